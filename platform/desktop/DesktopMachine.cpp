#include "platform/desktop/DesktopMachine.h"

#include <cstdlib>

#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/FreeTypeFonts.h"
#include "platform/desktop/GlGpu.h"
#include "platform/desktop/LinuxDevice.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/desktop/SystemClock.h"
#include "platform/headless/SilentAudio.h"

namespace platform {
namespace {

// As the command line's --scale allows.
constexpr int MAX_WINDOW_SCALE = 16;

// Empty when the user has no home.
std::string XdgFolder(const char* variable, const char* belowHome) {
  const char* base = std::getenv(variable);
  if (base && base[0] == '/') return std::string(base) + "/quilmar";
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/" + belowHome + "/quilmar" : "";
}

// Better now than after an hour of play, at the first save.
void CheckWritable(Files& files) {
  if (files.DataFolder().empty()) throw StartupError("no folder for saves: HOME is not set");
  try {
    const std::string probe = files.DataFolder() + "/.writable";
    files.Write(probe, {});
    files.Remove(probe);
  } catch (const FileError& error) {
    throw StartupError("cannot write to the data folder " + files.DataFolder() + " (" +
                       error.what() + ")");
  }
}

}  // namespace

DesktopMachine::DesktopMachine(DesktopOptions options) {
  try {
    clock_ = MakeSystemClock();
    OpenFiles(options);
    device_ = MakeLinuxDevice();
    http_ = MakeCurlHttp();
    input_ = std::make_shared<Input>();
    fonts_ = MakeFreeTypeFonts(files_->PackageFolder());
    options.window.controllers = settings_->GetBool("JOYSTICK_ENABLE", options.window.controllers);
    if (options.window.scale < 1) {
      options.window.scale = settings_->GetInt("WINDOW_SCALE", 0, 1, MAX_WINDOW_SCALE);
    }
    window_ = MakeSdlWindow(options.window);
    gpu_ = MakeGlGpu(window_->Width(), window_->Height());
    OpenSound();
  } catch (const std::runtime_error& error) {
    throw StartupError(error.what());
  }
}

DesktopMachine::~DesktopMachine() = default;

void DesktopMachine::OpenFiles(const DesktopOptions& options) {
  const auto chosen = [](const std::string& path, const std::string& usual) {
    return path.empty() ? usual : path;
  };
  files_ = std::make_shared<DiskFiles>(
      chosen(options.dataFolder, XdgFolder("XDG_DATA_HOME", ".local/share")),
      chosen(options.packageFolder, DiskFiles::DefaultPackageFolder()));
  CheckWritable(*files_);
  try {
    folderLock_ = std::make_unique<FolderLock>(files_->DataFolder());
  } catch (const FolderInUse& error) {
    throw StartupError(error.what());
  }
  preferences_ = std::make_shared<Preferences>(*files_, files_->DataFolder() + "/preferences.txt");

  const std::string settingsFile =
      chosen(options.settingsFile, XdgFolder("XDG_CONFIG_HOME", ".config") + "/settings.ini");
  std::vector<uint8_t> text;
  if (files_->IsFile(settingsFile)) text = files_->Read(settingsFile);
  settings_ = std::make_shared<Settings>(Settings::Parse(std::string(text.begin(), text.end())));
}

void DesktopMachine::OpenSound() {
  audio_ = MakeOpenAlAudio();
  if (!audio_)
    audio_ = MakeSilentAudio([clock = clock_] { return clock->MonotonicMicros() / 1000; });
}

}  // namespace platform
