// Plays the game headless from a script, on the virtual clock, and reports what went wrong.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "framework/foundation/Core.h"
#include "game/shell/app/Registration.h"
#include "tools/drive/Script.h"

namespace pivra::morla::ui {
class IApplication;
}

namespace drive {

using RootFactory = std::function<Ref<pivra::morla::ui::IApplication>()>;

// The calendar and money of a game in play, for `state`, and what `autoplay` reads besides: the
// game's own account of itself, a plain struct that needs nothing of the game library.
using PlayState = quilmar::main::PlayState;
// None while no game is being played.
using PlayProbe = std::function<std::optional<PlayState>()>;

// What the program returns.
enum Status {
  PASSED = 0,
  FAILED = 1,
  // A bad command line, or a script that cannot be read.
  UNUSABLE = 2,
  // There is no game to drive. ctest counts a run that ends so as skipped.
  NO_GAME = 77,
};

struct Options {
  int64_t seed = 1;
  std::string language = "en";
  // Of the window, in screen pixels: the game's logical screen at twice its size.
  int width = 480;
  int height = 600;
  // Empty: a fresh temporary folder.
  std::string dataFolder;
  // Empty: share/quilmar beside the program's folder.
  std::string packageFolder;
  // Also fail on a stand-in drawn, a sprite frame beyond its set, or Japanese in an English run.
  bool strict = false;
  // Where `state` reads the game's date and money; empty for a root without a game.
  PlayProbe play;
  // Runs the game against a service of its own on 127.0.0.1, which `served` asks.
  bool serve = false;
  // Plays against this service ("http://HOST:PORT/") in place of one of its own.
  std::string serviceUrl;
  // Copied into the fresh data folder before the game starts: a kept game to play on from.
  std::string dataFrom;
  // The script's values to begin with, which `$NAME` in a command's text stands for.
  std::map<std::string, std::string> values;
  // Where the values go at the end, a NAME=VALUE a line; none when empty.
  std::string valuesOut;
  // The command line that runs this driver again, for `game`: the program's path.
  std::string program;
  // The folder of the script, against which `game` finds its scripts.
  std::string scriptFolder;
};

// The root that the game registers as "main.Main" with the root assembly; empty without a game.
RootFactory FindGameRoot();

// Runs the script to its end or to the first failure, which goes to `err` with its line. What
// `texts` and `state` print goes to `out`.
Status Drive(const std::vector<Command>& script, const Options& options, const RootFactory& root,
             std::ostream& out, std::ostream& err);

}  // namespace drive
