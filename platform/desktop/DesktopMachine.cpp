/*
 * Builds the parts of a desktop machine in the order in which they need each other, and turns a
 * runtime error on the way into a StartupError. OpenFiles comes early because it yields the
 * settings that shape the window. Command-line options, settings and built-in defaults are merged
 * here. During play KeepSetting writes single changes back to the settings file.
 */
#include "platform/desktop/DesktopMachine.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <sstream>
#include <vector>

#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/FreeTypeFonts.h"
#include "platform/desktop/GlGpu.h"
#include "platform/desktop/LargeBlocks.h"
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
  // A relative path in the variable is ignored, and the folder below HOME is used instead.
  if (base && base[0] == '/') return std::string(base) + "/quilmar";
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/" + belowHome + "/quilmar" : "";
}

// The settings file with NAME=value set among the lines before the first section, and every other
// line as it was.
std::string WithSetting(const std::string& text, const std::string& name,
                        const std::string& value) {
  // Names are compared without regard to case, as Settings does.
  const auto lower = [](std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
  };
  const auto trim = [](const std::string& word) {
    const size_t first = word.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    return word.substr(first, word.find_last_not_of(" \t\r") - first + 1);
  };
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  size_t insertAt = lines.size();
  for (size_t i = 0; i < lines.size(); i++) {
    const std::string line = trim(lines[i]);
    if (!line.empty() && line[0] == '[') {
      // A new line must go above the first section, or Settings::Parse would put the section's
      // name before it. With A=1, [Sound], x=2 the new line becomes the second.
      insertAt = i;
      break;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos || line[0] == '#' || line[0] == ';') continue;
    if (lower(trim(line.substr(0, equals))) != lower(name)) continue;
    lines[i] = name + "=" + value;
    // Marks the setting as replaced in place, so nothing is inserted below.
    insertAt = std::string::npos;
    break;
  }
  // Without a section or a match this is the end of the file; an empty text becomes a single line.
  if (insertAt != std::string::npos) lines.insert(lines.begin() + insertAt, name + "=" + value);
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// Better now than after an hour of play, at the first save.
void CheckWritable(Files& files) {
  if (files.DataFolder().empty()) throw StartupError("no folder for saves: HOME is not set");
  try {
    const std::string probe = files.DataFolder() + "/.writable";
    // An empty file is enough to show that the folder takes writes, and it is removed at once.
    files.Write(probe, {});
    files.Remove(probe);
  } catch (const FileError& error) {
    throw StartupError("cannot write to the data folder " + files.DataFolder() + " (" +
                       error.what() + ")");
  }
}

}  // namespace

DesktopMachine::DesktopMachine(DesktopOptions options) {
  // The base constructor has already made this machine the current one, but each part's pointer is
  // null until its line below has run.
  GiveLargeBlocksBack();
  try {
    clock_ = MakeSystemClock();
    OpenFiles(options);
    device_ = MakeLinuxDevice();
    http_ = MakeCurlHttp();
    input_ = std::make_shared<Input>();
    fonts_ = MakeFreeTypeFonts(files_->PackageFolder());
    // For controllers and fullscreen the file wins over the option, which serves as the fallback.
    options.window.controllers = settings_->GetBool("JOYSTICK_ENABLE", options.window.controllers);
    // For the scale a chosen option of 1 or more wins. Otherwise WINDOW_SCALE=3 gives 3, while 20
    // is out of range, is reported and leaves 0.
    if (options.window.scale < 1) {
      options.window.scale = settings_->GetInt("WINDOW_SCALE", 0, 1, MAX_WINDOW_SCALE);
    }
    options.window.fullscreen = settings_->GetBool("FULLSCREEN", options.window.fullscreen);
    options.window.onFullscreen = [this](bool on) { KeepSetting("FULLSCREEN", on ? "on" : "off"); };
    window_ = MakeSdlWindow(options.window);
    // Comes after the window, which holds the GPU's context and tells the size to draw at.
    gpu_ = MakeGlGpu(window_->Width(), window_->Height());
    OpenSound();
  } catch (const std::runtime_error& error) {
    // A StartupError from OpenFiles is a runtime_error as well and passes through here with its
    // message unchanged.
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
  // Comes before the lock and the preferences, so an unusable data folder is reported as such.
  CheckWritable(*files_);
  try {
    // Taken before the preferences are read, so a start that meets FolderInUse ends without
    // loading them.
    folderLock_ = std::make_unique<FolderLock>(files_->DataFolder());
  } catch (const FolderInUse& error) {
    throw StartupError(error.what());
  }
  preferences_ = std::make_shared<Preferences>(*files_, files_->DataFolder() + "/preferences.txt");

  settingsFile_ =
      chosen(options.settingsFile, XdgFolder("XDG_CONFIG_HOME", ".config") + "/settings.ini");
  const std::string& settingsFile = settingsFile_;
  // Stays empty when there is no file; the settings then hold no values and each getter returns
  // its fallback.
  std::vector<uint8_t> text;
  if (files_->IsFile(settingsFile)) text = files_->Read(settingsFile);
  settings_ = std::make_shared<Settings>(Settings::Parse(std::string(text.begin(), text.end())));
}

// A setting the player changed in play, kept for the next start. A file that cannot be written
// leaves the setting as it was there; the game goes on.
void DesktopMachine::KeepSetting(const std::string& name, const std::string& value) {
  if (settingsFile_.empty()) return;
  try {
    // The file is read afresh, so lines edited while the game runs are kept. settings_ is not
    // touched: a lookup in this run still gives the value from the start.
    std::string text;
    if (files_->IsFile(settingsFile_)) {
      const std::vector<uint8_t> bytes = files_->Read(settingsFile_);
      text.assign(bytes.begin(), bytes.end());
    }
    const std::string kept = WithSetting(text, name, value);
    files_->Write(settingsFile_,
                  std::span(reinterpret_cast<const uint8_t*>(kept.data()), kept.size()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quilmar: %s could not be written (%s)\n", settingsFile_.c_str(),
                 error.what());
  }
}

void DesktopMachine::OpenSound() {
  audio_ = MakeOpenAlAudio();
  // A null result means no sound device could be used, and silent audio takes its place. It counts
  // time in milliseconds, so 2500000 microseconds become 2500. The function holds its own share of
  // the clock, which therefore lives as long as the audio needs it.
  if (!audio_)
    audio_ = MakeSilentAudio([clock = clock_] { return clock->MonotonicMicros() / 1000; });
}

}  // namespace platform
