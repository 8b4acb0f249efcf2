// quilmar-empty-window: the yardstick of the game's memory. It opens the window that the game
// opens, of the same size, with its OpenGL ES 3 context and a screen buffer, shows it for a few
// seconds and prints its peak resident memory, so that the game's own peak can be set against it.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/Gpu.h"
#include "platform/Input.h"
#include "platform/desktop/GlGpu.h"
#include "platform/desktop/SdlWindow.h"

int main() {
  const auto window = platform::MakeSdlWindow({});
  const auto gpu = platform::MakeGlGpu(window->Width(), window->Height());
  platform::Input input;
  // As long as the game takes to show its title: three seconds at 20 frames a second.
  for (int frame = 0; frame < 60; frame++) {
    if (window->Pump(input).terminate) break;
    gpu->Clear({.color = platform::Color::Black(), .depth = true, .stencil = true});
    window->Show(*gpu);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%dx%d window, peak resident memory %ld KiB\n", window->Width(), window->Height(),
              usage.ru_maxrss);
  return 0;
}
