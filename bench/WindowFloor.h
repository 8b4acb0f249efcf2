#pragma once

namespace bench {

// The window of the game's benches: three times the game's pixels, 720 x 900.
constexpr int WINDOW_SCALE = 3;

// What an empty window of that size takes, with its OpenGL ES 3 context and a screen buffer
// cleared and shown at the game's 20 frames a second.
struct Floor {
  double secondsToFirstFrame = 0;  // from the start of its program
  double cores = 0;                // its CPU, all threads, after the first frame
  long peakKiB = 0;
};

// Measured in a process of its own (this program, run again with --empty-window), over `seconds`
// of frames. All zero when it could not open.
Floor MeasureFloor(double seconds);
// What --empty-window runs: prints the figures of a Floor on one line; the exit status.
int RunEmptyWindow(double seconds);

// The CPU of all the threads of this process so far, and its peak resident memory.
double CpuSeconds();
long PeakKiB();
// True when QUILMAR_BENCH_SHORT asks for the short forms.
bool Short();

}  // namespace bench
