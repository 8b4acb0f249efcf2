#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Machine.h"

namespace platform {

class CountingGpu;
class HeadlessWindow;

struct HeadlessOptions {
  enum class Graphics {
    Counted,   // no pixels at all
    OnDemand,  // real offscreen GL, drawing only after gpu().SetRasterising(true)
    Real,      // real offscreen GL, drawing always
  };

  int width = 480;
  int height = 600;
  Graphics graphics = Graphics::Counted;
  bool realClock = false;
  // Without it every request fails, as on a computer that is offline.
  bool realHttp = false;
  // With real requests on the virtual clock: milliseconds of real time that each look at a
  // request still in flight waits for its answer, so that a busy computer's real service is not
  // outrun by the clock and timed out. 0 looks without waiting.
  int httpPatienceMs = 0;
  int64_t seed = 1;
  int64_t startUtcMillis = 1'711'972'800'000;  // 2024-04-01 12:00 UTC
  std::string language = "en";
  std::string country = "US";
  std::string timeZone = "UTC";
  std::string model = "Headless";
  // Empty: a fresh temporary folder, removed with the machine.
  std::string dataFolder;
  // Empty: share/quilmar beside the program's folder.
  std::string packageFolder;
  // A computer on mains power alone, without a battery.
  bool noBattery = false;
  // The text of settings.ini; the user's own file is never read.
  std::string settings;
};

// A machine without display or sound whose runs repeat exactly: see VirtualClock. Files and fonts
// are real. A script posts to input() and works the headlessWindow().
class HeadlessMachine final : public Machine {
 public:
  explicit HeadlessMachine(const HeadlessOptions& options = {});

  HeadlessWindow& headlessWindow();
  CountingGpu& countingGpu();

  // Asked before each file is written; true makes that write fail as on a full disk.
  std::function<bool(const std::string& path)> failWrite;

  // For tests that listen to the mix, or stand in for a server. Before the first use of either.
  void SetAudio(std::shared_ptr<Audio> audio) { audio_ = std::move(audio); }
  void SetHttp(std::shared_ptr<Http> http) { http_ = std::move(http); }

 private:
  void OpenGpu(const HeadlessOptions& options);
};

}  // namespace platform
