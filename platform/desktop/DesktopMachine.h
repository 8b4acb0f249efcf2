#pragma once

#include <memory>
#include <string>

#include "platform/Machine.h"
#include "platform/desktop/SdlWindow.h"

namespace platform {

class FolderLock;

// An empty path stands for the usual place.
struct DesktopOptions {
  WindowOptions window;
  std::string dataFolder;     // $XDG_DATA_HOME/quilmar
  std::string settingsFile;   // $XDG_CONFIG_HOME/quilmar/settings.ini
  std::string packageFolder;  // share/quilmar beside the program's folder
};

// The player's computer. Of the settings it reads JOYSTICK_ENABLE, WINDOW_SCALE and FULLSCREEN,
// and it writes FULLSCREEN whenever the player switches it.
class DesktopMachine final : public Machine {
 public:
  // Throws StartupError without a display, OpenGL ES 3, a font or a writable data folder. Without
  // a sound device the game is silent.
  // One game holds a data folder: a second start on it throws StartupError before it reads or
  // writes anything there.
  explicit DesktopMachine(DesktopOptions options = {});
  ~DesktopMachine() override;

 private:
  void OpenFiles(const DesktopOptions& options);
  void OpenSound();
  void KeepSetting(const std::string& name, const std::string& value);

  std::unique_ptr<FolderLock> folderLock_;
  std::string settingsFile_;
};

}  // namespace platform
