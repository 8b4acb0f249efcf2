// A town continued from its save lives on as it did before the quit: visitors keep walking in
// and out, and the wrestlers come back in the morning.
#include <gtest/gtest.h>

#include "game/shell/AppData.h"
#include "game/state/TownClock.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::game::TownClock;

class ContinuedTownTest : public test::TownPlayTest {
 protected:
  struct Life {
    int arrivals = 0;          // visitors who walked in
    int departures = 0;        // visitors who went home
    int wrestlerMornings = 0;  // play-time frames with one of our wrestlers on the map
    int playFrames = 0;
  };

  // Plays `frames` frames and counts what the town's people did meanwhile.
  Life Watch(int frames) {
    Life life;
    int guests = hub->guestList_.Size();
    for (int frame = 0; frame < frames; frame++) {
      Play(1);
      const int now = hub->guestList_.Size();
      if (now > guests) life.arrivals += now - guests;
      if (now < guests) life.departures += guests - now;
      guests = now;
      if (TownClock::Is_timeJudge(TownClock::TIMEJUDGE_SELECTABLE_PLAY)) {
        life.playFrames++;
        life.wrestlerMornings += hub->charaList_.Size() > 0;
      }
    }
    return life;
  }
};

TEST_F(ContinuedTownTest, VisitorsAndWrestlersComeAndGoAfterAContinue) {
  StartGame();
  Settle();
  constexpr int FRAMES = 8000;
  const Life before = Watch(FRAMES);
  ASSERT_GT(before.arrivals, 0) << "no visitor came even before the quit";
  QuitAndContinue();
  Settle();
  const Life after = Watch(FRAMES);
  TakeLoggedErrors();
  EXPECT_GT(after.arrivals, 0) << "no visitor came after the continue (before: " << before.arrivals
                               << ")";
  EXPECT_GT(after.departures, 0) << "no visitor went home after the continue (before: "
                                 << before.departures << ")";
  EXPECT_GT(after.arrivals * 3, before.arrivals)
      << "after: " << after.arrivals << ", before: " << before.arrivals;
  ASSERT_GT(after.playFrames, 0);
  EXPECT_GT(after.wrestlerMornings * 2, after.playFrames)
      << "our wrestlers stood on the map " << after.wrestlerMornings << " of " << after.playFrames
      << " play-time frames";
}

}  // namespace
