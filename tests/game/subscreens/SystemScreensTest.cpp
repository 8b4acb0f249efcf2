/*
 * Drives the save, fade and camera screens frame by frame, and hands touch events straight to a
 * list form. The frame counts matter: one step too many or too few would look at another state of
 * the screen.
 */
#include <gtest/gtest.h>

#include "framework/app/surface/TouchEvent.h"
#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using pivra::morla::surface::TouchEvent;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::Canvas;

class SystemScreensTest : public SubScreenMachine {};

TEST_F(SystemScreensTest, AFailedSaveTellsItsStepAndKeepsTheLastPartOfTheErrorLog) {
  auto hub = AppData::GetInstance();
  hub->sysSave_ = AppData::NewSystemRecord();
  hub->save_ = nullptr;  // no game to save: the save fails
  // A nearly full log: the failure message takes it over 1024 characters, so the oldest ones must
  // go and the end must survive.
  hub->sysSave_->strs[AppData::SYSSAVES_ERROR] = String(std::string(1000, 'x').c_str());
  const auto save = MakeRef<SubForm>(SubForm::TYPE_SAVE);
  Push(save);
  Step(1);
  // The first frame only shows the saving text; the save itself runs and fails in the second.
  EXPECT_EQ(save->saveState_, 1);
  EXPECT_EQ(save->text_, SubForm::LT("ゲームセーブ中"));
  Step(1);
  EXPECT_EQ(save->saveState_, 2);
  EXPECT_TRUE(save->text_.StartsWith(
      SubForm::LT("セーブに失敗しました【<0>】", String::Of(hub->saveLine_))));
  const String log = hub->sysSave_->strs[AppData::SYSSAVES_ERROR];
  EXPECT_EQ(log.Length(), 1024);
  EXPECT_TRUE(log.EndsWith(":" + save->text_));
  EXPECT_TRUE(OnStack(save));
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(save));
  // Takes away what the failed save logged, since the fixture reports errors left at its end as
  // test failures.
  TakeErrors();
}

TEST_F(SystemScreensTest, AFadeOfNoFramesAndACameraMoveWithoutTargetCloseAtOnce) {
  for (const int type : {SubForm::TYPE_FADEIN, SubForm::TYPE_FADEOUT, SubForm::TYPE_CAMERAMOVE}) {
    // The second argument is the length in frames, here none.
    const auto screen = MakeRef<SubForm>(type, 0);
    Push(screen);
    Step(2);
    EXPECT_FALSE(OnStack(screen)) << type;
  }
  const auto fade = MakeRef<SubForm>(SubForm::TYPE_FADEOUT, 3);
  Push(fade);
  // Its third update is its last.
  Step(2);
  EXPECT_TRUE(OnStack(fade));
  Step(1);
  EXPECT_FALSE(OnStack(fade));
}

TEST_F(SystemScreensTest, AShortDragKeepsRowTouchesAndALongOneEndsThem) {
  // Never pushed: the touch handler is called directly. The values below let the scroll run from 0
  // to -50.
  SubForm list(SubForm::TYPE_CHARA_LIST);
  list.listAreaH_ = 100;
  list.touchScrollMin_ = 50;
  TouchEvent down(TouchEvent::TYPE_DOWN, nullptr);
  list.OnTouchCamera(down.type, 0, down);
  TouchEvent drag(TouchEvent::TYPE_GRID_DRAG, nullptr);
  drag.dy = -3;
  list.OnTouchCamera(drag.type, 0, drag);
  EXPECT_TRUE(list.listTouchComponentEnable_);
  EXPECT_EQ(list.touchScroll_, -3);
  drag.dy = -60;
  list.OnTouchCamera(drag.type, 0, drag);
  EXPECT_FALSE(list.listTouchComponentEnable_);
  // The scroll stops at the list's end.
  EXPECT_EQ(list.touchScroll_, -50);
  TouchEvent up(TouchEvent::TYPE_UP, nullptr);
  up.dy = -70;
  list.OnTouchCamera(up.type, 0, up);
  // The speed is the way since the last drag event, -70 - (-60) = -10. It is taken from the finger
  // and not from the scroll stopped at -50, which would give -20.
  EXPECT_EQ(list.touchScroll_speed_, -10.0F);
  EXPECT_FALSE(list.touchDragCamera_);
}

}  // namespace
}  // namespace test
