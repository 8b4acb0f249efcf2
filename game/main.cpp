// quilmar: the game in a window of its own.
#include "game/shell/app/Main.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "framework/app/host/Host.h"
#include "platform/desktop/DesktopMachine.h"

// The options start with their defaults and parsing overwrites just those given on the command
// line, so it has to come before the host starts.
int main(int argc, char** argv) {
  platform::DesktopOptions options;

  CLI::App app(
      "Quilmar: run a wrestling promotion in a small town.\n"
      "Saves and preferences are kept in $XDG_DATA_HOME/quilmar (~/.local/share/quilmar),\n"
      "settings of this installation in $XDG_CONFIG_HOME/quilmar/settings.ini.",
      "quilmar");
  app.set_version_flag("--version", "quilmar " QUILMAR_VERSION);
  // Both ends are allowed: 16 passes, while 17 makes the parse below throw and no window opens.
  app.add_option("--scale", options.window.scale,
                 "Opens the window at this multiple of the game's 240x300 pixels; by default the "
                 "largest that fits the desktop")
      ->check(CLI::Range(1, 16));
  app.add_option("--data-dir", options.dataFolder,
                 "Keeps saves and preferences in this folder in place of the usual one");
  app.add_option("--settings", options.settingsFile,
                 "Reads the installation's settings from this file in place of the usual one");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version requests arrive here as exceptions too; exit prints their text and returns
    // 0, and a nonzero code for real errors.
    return app.exit(error);
  }
  // The host gets a function that makes the game, so Main is built when the host calls it.
  return pivra::morla::host::Host::RunOnDesktop(
      [] { return Ref<pivra::morla::ui::IApplication>(MakeRef<quilmar::main::Main>()); }, options);
}
