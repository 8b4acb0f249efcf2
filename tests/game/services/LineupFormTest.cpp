// The other-games page: its selection among the entries and the command, its reveal steps and
// its touch values.
#include <gtest/gtest.h>

#include "game/services/lineup/LineupForm.h"

namespace test {
namespace {

using quilmar::system::form::LineupForm;

TEST(LineupFormTest, UpAndDownCycleThroughTheEntriesAndTheCommand) {
  // One entry: the two alternate either way.
  EXPECT_EQ(LineupForm::StepSelect(1, 1, false), 0);
  EXPECT_EQ(LineupForm::StepSelect(0, 1, false), 1);
  EXPECT_EQ(LineupForm::StepSelect(1, 1, true), 0);
  EXPECT_EQ(LineupForm::StepSelect(0, 1, true), 1);
  // Three: from the command downwards entry 0, 1, 2, then the command again; up goes back.
  int select = 3;
  std::string order;
  for (int i = 0; i < 4; i++) {
    select = LineupForm::StepSelect(select, 3, false);
    order += std::to_string(select);
  }
  EXPECT_EQ(order, "0123");
  EXPECT_EQ(LineupForm::StepSelect(0, 3, true), 3);
  EXPECT_EQ(LineupForm::StepSelect(3, 3, true), 2);
}

TEST(LineupFormTest, TheTextHeightChoosesTwoOrThreeRevealSteps) {
  struct Case {
    int height;
    int steps;
  };
  for (const Case c :
       {Case{36, 3}, Case{37, 2}, Case{40, 2}, Case{46, 2}, Case{47, 3}, Case{20, 3}}) {
    const Array<int> steps = LineupForm::RevealSteps(c.height);
    ASSERT_EQ(steps.Length(), c.steps) << c.height;
    EXPECT_EQ(steps[steps.Length() - 1], 58) << "the last step shows the whole box";
  }
  EXPECT_EQ(LineupForm::RevealSteps(40)[0], 29);
  EXPECT_EQ(LineupForm::RevealSteps(20)[1], 38);
}

TEST(LineupFormTest, SelectionTouchesWriteAndReadTheSelection) {
  LineupForm form(0);
  EXPECT_EQ(form.ToString(), String("LineupForm:0"));
  EXPECT_EQ(form.GetSelect(), 0);
  form.SetTouchValue(0x20000, 1);
  EXPECT_EQ(form.GetSelect(), 1);
  EXPECT_EQ(form.GetTouchValue(0x20005, 0), 1);
}

}  // namespace
}  // namespace test
