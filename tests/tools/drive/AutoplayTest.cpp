/*
 * Checks Autoplay's decisions by handing it one made-up Sight and reading the commands that Next
 * returns, with no game running. The match test asks whether the first command is the select key,
 * the town test which text is clicked first. Each sight gets a new player, so nothing carries over
 * from one case to the next.
 */
#include <gtest/gtest.h>

#include "tools/drive/Autoplay.h"

namespace drive {
namespace {

// What the player answers in a match: select, or nothing (the match is watched).
bool PressesSelect(Autoplay& player, const PlayState& play) {
  Sight sight;
  sight.forms = {"GameForm:0,-1,0", "MatchForm:0,-1,0"};
  sight.texts = {"TIME", "Settings"};
  sight.play = play;
  const std::vector<Command> steps = player.Next(sight);
  // Only the first command counts, and an empty list means that the player just watches.
  return !steps.empty() && steps.front().name == "key" && steps.front().words.front() == "select";
}

PlayState InMatch(bool pin, int elapsed, int targetHp, int voltage, int wins, int termVoltage) {
  PlayState play;
  play.matchButton = true;
  play.pinOffered = pin;
  play.elapsed = elapsed;
  play.targetHp = targetHp;
  play.voltage = voltage;
  play.wins = wins;
  play.termVoltage = termVoltage;
  return play;
}

TEST(AutoplayTest, KicksOutAtOnceAndPinsAWornDownOpponentOnceTheCrowdIsWarm) {
  struct Case {
    const char* what;
    PlayState play;
    bool select;
  };
  // The numbers after the pin flag are elapsed, targetHp, voltage, wins and termVoltage. The third
  // and fourth cases differ only in wins, 0 against 3, which turns the answer. In the sixth,
  // voltage 300 is short of the 350 asked for; in the last, 100 against 900 no longer matters at
  // elapsed 80.
  const std::vector<Case> cases{
      {"a kick-out of the count", InMatch(false, 5, 100, 0, 3, 0), true},
      {"a fresh opponent", InMatch(true, 40, 80, 500, 3, 0), false},
      {"the first win, as soon as he is worn down", InMatch(true, 10, 30, 50, 0, 0), true},
      {"later wins wait for the match to run a while", InMatch(true, 10, 30, 50, 3, 0), false},
      {"a worn-down opponent later on", InMatch(true, 40, 30, 200, 3, 0), true},
      {"the excitement that the terms ask for", InMatch(true, 40, 30, 300, 3, 350), false},
      {"late in the match, whatever the state", InMatch(true, 80, 90, 100, 3, 900), true},
  };
  for (const Case& c : cases) {
    Autoplay player(1);
    EXPECT_EQ(PressesSelect(player, c.play), c.select) << c.what;
  }
  Autoplay player(1);
  // The same state as the fifth case, which does press select, so the missing button alone
  // decides.
  PlayState quiet = InMatch(true, 40, 30, 200, 3, 0);
  quiet.matchButton = false;
  EXPECT_FALSE(PressesSelect(player, quiet)) << "no button is offered";
}

// In the town with nothing booked, the first errand is a booking, unless every wrestler is worn
// out: then the promotion rests and does something else.
TEST(AutoplayTest, BooksOnlyWhenAWrestlerHasHisStrengthBack) {
  const auto firstErrand = [](int fitness) {
    Autoplay player(1);
    Sight sight;
    sight.forms = {"GameForm:0,-1,0"};
    sight.texts = {"Popularity", "Save", "Menu"};
    PlayState play;
    play.year = 0;
    play.month = 3;
    play.money = 10000;
    play.fitness = fitness;
    sight.play = play;
    const std::vector<Command> steps = player.Next(sight);
    for (const Command& step : steps) {
      if (step.name == "click") return step.words.front();
    }
    // No click at all gives an empty name, which fails the first expectation below and meets the
    // second.
    return std::string();
  };
  EXPECT_EQ(firstErrand(90), "Match");
  EXPECT_NE(firstErrand(20), "Match");
}

}  // namespace
}  // namespace drive
