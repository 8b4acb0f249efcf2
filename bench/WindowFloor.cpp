/*
 * Measures what an empty window costs by starting this same program again as a child and reading
 * its figures back through a pipe. MeasureFloor builds the command and parses the output;
 * RunEmptyWindow, in the child, draws frames and prints one line that begins with "floor". The two
 * share only that line, so its printf and sscanf formats have to change together.
 */
#include "bench/WindowFloor.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/Gpu.h"
#include "platform/Input.h"
#include "platform/desktop/GlGpu.h"
#include "platform/desktop/SdlWindow.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// This program's own start, near enough: before main.
const Clock::time_point PROGRAM_START = Clock::now();

double Seconds(timeval time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

bool Short() {
  const char* value = std::getenv("QUILMAR_BENCH_SHORT");
  return value && *value && std::string(value) != "0";
}

int RunEmptyWindow(double seconds) {
  const auto window = platform::MakeSdlWindow({.scale = WINDOW_SCALE});
  const auto gpu = platform::MakeGlGpu(window->Width(), window->Height());
  platform::Input input;
  const auto frame = [&] {
    if (window->Pump(input).terminate) return false;
    gpu->Clear({.color = platform::Color::Black(), .depth = true, .stencil = true});
    window->Show(*gpu);
    return true;
  };
  // Drawn before the CPU is first read, so opening the window counts towards the start time and
  // not towards the cores.
  frame();
  const double first = std::chrono::duration<double>(Clock::now() - PROGRAM_START).count();
  const double cpuBefore = CpuSeconds();
  const auto start = Clock::now();
  auto due = start;
  while (Clock::now() - start < std::chrono::duration<double>(seconds) && frame()) {
    // The due time moves on by a fixed 50 ms, so a frame that takes 8 ms sleeps about 42 and the
    // rate does not drift.
    due += std::chrono::milliseconds(50);
    std::this_thread::sleep_until(due);
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("floor %f %f %ld\n", first, (CpuSeconds() - cpuBefore) / wall, PeakKiB());
  return 0;
}

Floor MeasureFloor(double seconds) {
  char self[4096] = {};
  // readlink adds no terminating zero; the zeroed buffer and the byte held back supply it.
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return {};
  const std::string command =
      "'" + std::string(self) + "' --empty-window=" + std::to_string(seconds) + " 2>/dev/null";
  std::fflush(nullptr);
  FILE* child = popen(command.c_str(), "r");
  if (!child) return {};
  Floor floor;
  char line[256] = {};
  while (std::fgets(line, sizeof line, child)) {
    std::sscanf(line, "floor %lf %lf %ld", &floor.secondsToFirstFrame, &floor.cores,
                &floor.peakKiB);
  }
  pclose(child);
  return floor;
}

}  // namespace bench
