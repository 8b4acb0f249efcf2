#include <gtest/gtest.h>

#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::game::UserData;
using Keys = pivra::morla::ui::Canvas;

class NoticesTest : public SubScreenMachine {};

constexpr int PRIZE_EXTEND = 3, GIVER_ASSOCIATION = 3;

bool ExtendGranted() {
  return (UserData::GetInstance()->paramI_[UserData::PARAMI_EVENTACTFLAG] &
          UserData::EVENTFLG_EXTEND) != 0;
}

TEST_F(NoticesTest, PressesSkipStepsAndOnlyTheLastOneGrantsAndCloses) {
  UserData::GetInstance()->paramI_[UserData::PARAMI_EVENTACTFLAG] = 0;
  const auto scene =
      SubForm::Make_getObj_event(0, Array<int>{PRIZE_EXTEND, 0, 0, GIVER_ASSOCIATION, 0, 0});
  EXPECT_EQ(scene->type_, SubForm::TYPE_GETOBJ_EVENT);
  EXPECT_EQ(scene->workI_.Length(), 8);
  Push(scene);
  Step(1);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(scene->animeAry_[SubForm::ANIME_STATE], 1);
  // Eight steps before the last, then the last one's time runs before a press counts.
  for (int i = 0; i < 7; i++) PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(scene->animeAry_[SubForm::ANIME_STATE], 8);
  EXPECT_FALSE(ExtendGranted());
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_TRUE(OnStack(scene));
  Step(10);
  EXPECT_TRUE(OnStack(scene));
  EXPECT_FALSE(ExtendGranted());
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(scene));
  EXPECT_TRUE(ExtendGranted());
  // The effect started once, when the prize came into view.
  EXPECT_EQ(scene->animeAry_[SubForm::ANIME_EFFECT1], 1);
}

TEST_F(NoticesTest, AnExtensionIsAlwaysNewAndAnUnknownPrizeNever) {
  SubForm scene(SubForm::TYPE_GETOBJ_EVENT);
  EXPECT_TRUE(scene.Is_getObjEvent_new(PRIZE_EXTEND, 0, 0));
  EXPECT_TRUE(scene.Is_getObjEvent_new(20, 0, 0));
  EXPECT_FALSE(scene.Is_getObjEvent_new(20, 1, 0));
  EXPECT_FALSE(scene.Is_getObjEvent_new(11, 0, 0));
}

}  // namespace
}  // namespace test
