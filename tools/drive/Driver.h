// Plays the game headless from a script, on the virtual clock, and reports what went wrong.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "framework/foundation/Core.h"
#include "tools/drive/Script.h"

namespace pivra::morla::ui {
class IApplication;
}

namespace drive {

using RootFactory = std::function<Ref<pivra::morla::ui::IApplication>()>;

// The calendar and money of a game in play, for `state`, and what `autoplay` reads besides.
struct PlayState {
  int year = 0;
  int month = 0;
  int week = 0;
  int64_t money = 0;
  bool matchBooked = false;
  int rank = 0;
  int matches = 0;
  int wins = 0;
  int facilities = 0;
  // The match screen offers its bottom button: a pin to start, or a count to kick out of.
  bool matchButton = false;
  // Rival organizations found, singles tournaments won, and whether the last rival's is one.
  int rivalsFound = 0;
  int tournamentsWon = 0;
  bool lastRivalBeaten = false;
  // The newest rival found lets the promotion enter its singles tournament.
  bool tournamentOpen = false;
  int popularity = 0;
  int wrestlers = 0;
  // The wrestler with the most of his strength in hand in town, and that share in percent of
  // his full: a match leaves a wrestler with what he had at its end, and the days give it back.
  std::string freshest;
  int fitness = 100;
  // In a match: the bottom button offers the pin (not a kick-out), the excitement of the
  // player's side, and the share of the match time gone, in percent.
  bool pinOffered = false;
  int voltage = 0;
  int elapsed = 0;
  // The strength left to the opponent who is down, in percent of the full.
  int targetHp = 100;
  // And to the player's own wrestler in the ring.
  int ownHp = 100;
  // The newest rival found: its friendship level, and what its tournament's terms still ask: a
  // win over one of its wrestlers, a win over one of its teams, the excitement to reach (0: none).
  int rivalLevel = 0;
  bool termWrestler = false;
  bool termTeam = false;
  int termVoltage = 0;
  // The names of that wrestler and that team, as the opponent list shows them.
  std::string termWrestlerName;
  std::string termTeamName;
};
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
};

// The root that the game registers as "main.Main" with the root assembly; empty without a game.
RootFactory FindGameRoot();

// Runs the script to its end or to the first failure, which goes to `err` with its line. What
// `texts` and `state` print goes to `out`.
Status Drive(const std::vector<Command>& script, const Options& options, const RootFactory& root,
             std::ostream& out, std::ostream& err);

}  // namespace drive
