/*
 * Builds a machine from its options, choosing for each service between a fixed or simulated one,
 * which lets runs repeat, and the real desktop one. The constructor's order matters: preferences
 * and fonts take their folders from the files, and the audio reads its time from the clock. Files
 * are written to a folder that is removed again unless the options name one. Requests fail at
 * once, or go out for real and may be waited for in real time.
 */
#include "platform/headless/HeadlessMachine.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/FreeTypeFonts.h"
#include "platform/desktop/GlGpu.h"
#include "platform/desktop/GlWindow.h"
#include "platform/desktop/LargeBlocks.h"
#include "platform/desktop/SystemClock.h"
#include "platform/headless/CountingGpu.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/SilentAudio.h"
#include "platform/headless/VirtualClock.h"

namespace platform {
namespace {

std::string MakeTemporaryFolder() {
  // mkdtemp replaces the six X in this string's own buffer, so the path returned is the folder
  // made, and each call makes a new one.
  std::string path = std::filesystem::temp_directory_path() / "quilmar-XXXXXX";
  if (!mkdtemp(path.data())) throw StartupError("cannot make the folder " + path);
  return path;
}

class HeadlessFiles final : public DiskFiles {
 public:
  // The machine is still under construction here, so only its reference is kept. Its failWrite is
  // looked up at each write and can be set or changed later; nothing may be written through this
  // object once the machine is gone.
  HeadlessFiles(const HeadlessOptions& options, const HeadlessMachine& machine)
      : DiskFiles(options.dataFolder.empty() ? MakeTemporaryFolder() : options.dataFolder,
                  options.packageFolder.empty() ? DefaultPackageFolder() : options.packageFolder),
        temporary_(options.dataFolder.empty()),
        machine_(machine) {}

  ~HeadlessFiles() override {
    std::error_code ignored;
    // Only a folder made here is removed, never one the options named. The error code keeps a
    // failed removal from throwing out of the destructor.
    if (temporary_) std::filesystem::remove_all(DataFolder(), ignored);
  }

  void Write(const std::string& path, std::span<const uint8_t> data) override {
    // Asked before DiskFiles does anything, so a refused write leaves an existing file as it was.
    if (machine_.failWrite && machine_.failWrite(path)) {
      throw FileError(FileError::Kind::Other, path + ": No space left on device");
    }
    DiskFiles::Write(path, data);
  }

 private:
  const bool temporary_;
  const HeadlessMachine& machine_;
};

class FixedDevice final : public Device {
 public:
  explicit FixedDevice(const HeadlessOptions& options)
      : options_(options), seeds_(static_cast<uint64_t>(options.seed)) {}

  std::string Language() override { return options_.language; }
  std::string Country() override { return options_.country; }
  std::string TimeZoneId() override { return options_.timeZone; }
  std::string Model() override { return options_.model; }
  std::string Name() override { return "headless"; }
  int ProcessorCount() override { return 4; }
  int64_t FreeMemory() override { return int64_t{1} << 30; }
  int64_t TotalMemory() override { return int64_t{2} << 30; }
  Battery GetBattery() override { return {.present = !options_.noBattery}; }

  int64_t NextSeed() override {
    const std::lock_guard lock(mutex_);
    // Dropping the lowest bit keeps the seed from being negative: the largest draw, 2^64 - 1,
    // becomes 2^63 - 1. The same `seed` option gives the same sequence, but threads that race for
    // seeds may share it out differently.
    return static_cast<int64_t>(seeds_() >> 1);
  }

 private:
  const HeadlessOptions options_;
  std::mutex mutex_;
  std::mt19937_64 seeds_;
};

class OfflineHttp final : public Http {
 public:
  std::unique_ptr<HttpTransfer> Start(const HttpRequest& /*request*/) override {
    return std::make_unique<Failed>();
  }

 private:
  // Done from the start, so the first look already finds the error, with status 0 and an empty
  // body.
  struct Failed final : HttpTransfer {
    bool IsDone() override { return true; }
    std::string Error() const override { return "The network is unreachable"; }
    int Status() const override { return 0; }
    const std::vector<uint8_t>& Body() const override { return nothing; }

    std::vector<uint8_t> nothing;
  };
};

// Real requests, each look at one in flight waiting a little for its answer in real time.
class PatientHttp final : public Http {
 public:
  PatientHttp(std::unique_ptr<Http> real, int patienceMs)
      : real_(std::move(real)), patience_(patienceMs) {}

  std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
    return std::make_unique<Transfer>(real_->Start(request), patience_);
  }

 private:
  struct Transfer final : HttpTransfer {
    Transfer(std::unique_ptr<HttpTransfer> real, std::chrono::milliseconds patience)
        : real(std::move(real)), patience(patience) {}
    bool IsDone() override {
      // Blocks the caller for up to about `patience`, asking every millisecond. With 50 ms, an
      // answer that comes after 20 ms is found by this look; one that takes 80 ms is left for the
      // next. The transfer is asked at least once, even if no patience is left.
      const auto until = std::chrono::steady_clock::now() + patience;
      while (!real->IsDone()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      return true;
    }
    std::string Error() const override { return real->Error(); }
    int Status() const override { return real->Status(); }
    const std::vector<uint8_t>& Body() const override { return real->Body(); }

    std::unique_ptr<HttpTransfer> real;
    std::chrono::milliseconds patience;
  };

  std::unique_ptr<Http> real_;
  std::chrono::milliseconds patience_;
};

// Finding the fonts takes longer than most tests do, so it waits until one is asked for. They are
// then kept for the process, since text layouts cached by one machine outlive it.
class FontsOnDemand final : public Fonts {
 public:
  explicit FontsOnDemand(std::string folder) : folder_(std::move(folder)) {}

  Typeface* Load(std::string_view name) override { return Real().Load(name); }
  Typeface& BuiltIn() override { return Real().BuiltIn(); }

 private:
  Fonts& Real() {
    static std::mutex mutex;
    // Never deleted, so typefaces stay valid until the process ends, even for static objects
    // destroyed late. Machines with the same package folder share one entry.
    static auto& byFolder = *new std::map<std::string, std::unique_ptr<Fonts>>;
    const std::lock_guard lock(mutex);
    std::unique_ptr<Fonts>& fonts = byFolder[folder_];
    // If making the fonts throws, the entry stays null and the next call tries again. The lock
    // covers only this lookup, not the use of the fonts afterwards.
    if (!fonts) fonts = MakeFreeTypeFonts(folder_);
    return *fonts;
  }

  const std::string folder_;
};

}  // namespace

HeadlessMachine::HeadlessMachine(const HeadlessOptions& options) {
  GiveLargeBlocksBack();
  clock_ = options.realClock ? MakeSystemClock()
                             : std::make_unique<VirtualClock>(options.startUtcMillis);
  files_ = std::make_shared<HeadlessFiles>(options, *this);
  preferences_ = std::make_shared<Preferences>(*files_, files_->DataFolder() + "/preferences.txt");
  settings_ = std::make_shared<Settings>(Settings::Parse(options.settings));
  device_ = std::make_shared<FixedDevice>(options);
  if (!options.realHttp) {
    http_ = std::make_unique<OfflineHttp>();
  } else if (options.httpPatienceMs > 0 && !options.realClock) {
    http_ = std::make_unique<PatientHttp>(MakeCurlHttp(), options.httpPatienceMs);
  } else {
    http_ = MakeCurlHttp();
  }
  input_ = std::make_shared<Input>();
  window_ = std::make_shared<HeadlessWindow>(options.width, options.height);
  OpenGpu(options);
  fonts_ = std::make_shared<FontsOnDemand>(files_->PackageFolder());
  // The lambda shares ownership of the clock, so voices can ask the time for as long as they live.
  // Microseconds are cut to whole milliseconds: 1999 becomes 1.
  audio_ = MakeSilentAudio([clock = clock_] { return clock->MonotonicMicros() / 1000; });
}

void HeadlessMachine::OpenGpu(const HeadlessOptions& options) {
  std::shared_ptr<GlWindow> context;
  std::unique_ptr<Gpu> real;
  if (options.graphics != HeadlessOptions::Graphics::Counted) {
    // GL calls need a context, so the offscreen window is made before the GPU. With Counted
    // neither exists.
    context = std::make_shared<GlWindow>(GlWindow::Display::Offscreen, "");
    real = MakeGlGpu(options.width, options.height);
  }
  // The deleter holds the context, which must outlive the GPU.
  gpu_.reset(new CountingGpu(options.width, options.height, std::move(real)),
             [context](CountingGpu* gpu) { delete gpu; });
  // OnDemand starts switched off, so targets drawn before the switch are marked stale.
  gpu_->SetRasterising(options.graphics == HeadlessOptions::Graphics::Real);
}

// The cast is unchecked and relies on window_ still being the one the constructor made; the same
// goes for gpu_ below.
HeadlessWindow& HeadlessMachine::headlessWindow() { return static_cast<HeadlessWindow&>(*window_); }

CountingGpu& HeadlessMachine::countingGpu() { return static_cast<CountingGpu&>(*gpu_); }

}  // namespace platform
