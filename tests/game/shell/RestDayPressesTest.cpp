// A held event read through by Return, a press at a time: each press takes one step, so the one
// that closes the results lands on the event list and starts nothing, however quickly they come.
#include <gtest/gtest.h>

#include <string>

#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;
using quilmar::game::UserData;

class RestDayPressesTest : public test::TownPlayTest {};

TEST_F(RestDayPressesTest, ThePressThatClosesTheResultsStartsNoSecondRun) {
  StartGame();
  Settle();
  const auto state = UserData::GetInstance();
  constexpr int TRAINING_POINTS = 0;
  state->Add_researchPoint(TRAINING_POINTS, 100);
  const auto list = MakeRef<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_SELECT);
  ASSERT_TRUE(OpenOverTheTown(list));
  Step(20);
  // The Rest Day is the list's second row.
  TapKey(platform::KeyCode::DownArrow, 30);
  for (const int gap : {90, 8}) {
    SCOPED_TRACE("presses " + std::to_string(gap) + " frames apart");
    const int points = state->Get_researchPoint(TRAINING_POINTS);
    TapKey(platform::KeyCode::Return, gap);
    ASSERT_EQ(TopType(), SubForm::TYPE_SCHOOLACTIVITY_DECIDE);
    EXPECT_EQ(state->Get_researchPoint(TRAINING_POINTS), points) << "paid on the row";
    TapKey(platform::KeyCode::Return, gap);
    const int paid = points - state->Get_researchPoint(TRAINING_POINTS);
    EXPECT_GT(paid, 0) << "Run did not run it";
    // Through the event and its results until the list stands on top again.
    int presses = 0;
    while (presses < 60 && TopType() != SubForm::TYPE_SCHOOLACTIVITY_SELECT) {
      TapKey(platform::KeyCode::Return, gap);
      presses++;
    }
    ASSERT_EQ(TopType(), SubForm::TYPE_SCHOOLACTIVITY_SELECT) << "the list never came back";
    Step(60);
    EXPECT_EQ(TopType(), SubForm::TYPE_SCHOOLACTIVITY_SELECT) << "the list opened its row again";
    EXPECT_EQ(state->Get_researchPoint(TRAINING_POINTS), points - paid) << "it ran twice";
  }
}

}  // namespace
