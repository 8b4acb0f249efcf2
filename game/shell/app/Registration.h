#pragma once

#include <cstdint>
#include <optional>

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
};

// None unless the town or the match screen is on the form stack with a game record loaded.
std::optional<PlayState> CurrentPlay();

}  // namespace quilmar::main
