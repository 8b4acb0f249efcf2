#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quilmar::main {

// Enters `main.Main` among the root types of the program's assembly, where the application
// manager and the test driver look for the game.
void RegisterGame();

// The calendar and the money of the game being played, as the game record holds them: the
// month is an index from 0 and the week one of the month's four.
struct PlayState {
  int year = 0;
  int month = 0;
  int week = 0;
  int64_t money = 0;
  bool matchBooked = false;
  // The promotion's rank, and its matches and wins so far.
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
  // Their names, in the order of the member list.
  std::vector<std::string> roster;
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

// None unless the town or the match screen is on the form stack with a game record loaded.
std::optional<PlayState> CurrentPlay();

}  // namespace quilmar::main
