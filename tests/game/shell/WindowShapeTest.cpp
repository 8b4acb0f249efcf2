// The town in a window whose size and shape the player changes while it plays.
#include "framework/app/canvas/Canvas.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"

namespace test {
namespace {

using quilmar::surface::GamePad;
using quilmar::surface::GameView;

class WindowShapeTest : public TownPlayTest {};

TEST_F(WindowShapeTest, TheLayoutTakesEachNewShapeAndScaleOfTheWindow) {
  StartGame();
  Settle();
  struct Case {
    int width, height;
    bool wide;  // the pad over the view, which fills the window
    int scale;  // the largest whole multiple of the game that fits
  };
  // The last two: the narrowest window on its side at three times, and the smallest upright.
  const Case cases[] = {
      {1100, 620, true, 2},   {800, 1000, false, 3}, {960, 540, true, 2},
      {480, 600, false, 2},   {250, 700, false, 1},  {1280, 1024, true, 4},
      {1200, 1500, false, 5}, {730, 720, true, 3},   {240, 300, false, 1},
  };
  for (const Case& c : cases) {
    machine.headlessWindow().Resize(c.width, c.height);
    Play(5);
    const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
    const auto view = GameView::GetInstance();
    const auto pad = GamePad::GetInstance();
    EXPECT_EQ(view->GetScaleRatio(), 100.0f * c.scale) << where;
    EXPECT_EQ(pad->GetWidth(), c.width) << where;
    EXPECT_EQ(pad->GetHeight(), c.height) << where;
    if (c.wide) {
      EXPECT_EQ(pad->GetMode(), GamePad::MODE_OVERLAP) << where;
      EXPECT_EQ(view->GetX(), 0) << where;
      EXPECT_EQ(view->GetY(), 0) << where;
      EXPECT_EQ(view->GetWidth(), c.width) << where;
      EXPECT_EQ(view->GetHeight(), c.height) << where;
    } else {
      EXPECT_NE(pad->GetMode(), GamePad::MODE_OVERLAP) << where;
      EXPECT_EQ(view->GetWidth(), 240 * c.scale) << where;
      EXPECT_EQ(view->GetX(), (c.width - view->GetWidth()) / 2) << where;
      EXPECT_GE(view->GetY(), 0) << where;
      EXPECT_LT(view->GetY() + view->GetHeight(), c.height) << where << ": no strip for the keys";
    }
    // The windows are laid out in a square of 240 game pixels in the middle of the view: every
    // shape of the window shows it whole.
    EXPECT_GE(view->GetGameWidth(), 240) << where;
    EXPECT_GE(view->GetGameHeight(), 240) << where;
    // The soft keys stand at the sides of the view, under it or over its corners.
    int softKeys = 0;
    const float ratio = pad->GetScaleRatio() / 100;
    for (int i = 0; i < pad->GetComponentLength(); i++) {
      const auto key = pad->GetComponent(i);
      if (key->id != GamePad::ID_SOFT1 && key->id != GamePad::ID_SOFT2) continue;
      softKeys++;
      // A region reaches a little past its key, so its middle stands for the key.
      const float middle =
          static_cast<float>(pad->GetX()) +
          (static_cast<float>(key->x) + static_cast<float>(key->width) / 2) * ratio;
      const float quarter = static_cast<float>(view->GetWidth()) / 4;
      const float from = static_cast<float>(view->GetX());
      const bool atItsSide = key->id == GamePad::ID_SOFT1
                                 ? middle > from && middle < from + quarter
                                 : middle > from + 3 * quarter && middle < from + 4 * quarter;
      EXPECT_TRUE(atItsSide) << where << " key " << key->id << " at " << middle;
    }
    EXPECT_EQ(softKeys, 2) << where;
  }
}

// A corner key takes the clicks on what it draws, and none on the town around it: a click on the
// town just above the Save plate saved the game at once, over the slot, without a question.
TEST_F(WindowShapeTest, ACornerKeyTakesNoClickOnTheTownAboveWhatItDraws) {
  using quilmar::form::SubForm;
  StartGame();
  Settle();
  struct Shape {
    int width, height;
  };
  for (const Shape shape :
       {Shape{480, 600}, Shape{720, 900}, Shape{1100, 620}, Shape{1280, 720}, Shape{730, 720}}) {
    machine.headlessWindow().Resize(shape.width, shape.height);
    Play(5);
    Settle();
    const auto view = GameView::GetInstance();
    const auto pad = GamePad::GetInstance();
    const float unit = pad->GetScaleRatio() / 100;
    // The top of what the keys draw, in the window's pixels from its top: in a wide window the
    // dark frame round each plate over the view's corner (the plate 39 units above the bottom and
    // 37 tall, its frame 7 higher; in a small side view 3 above the plate made small), else the
    // strip under the view.
    const float bottom = static_cast<float>(pad->GetY() + pad->GetHeight());
    const float side = pad->GetSideViewRatio();
    float drawnTop = static_cast<float>(view->GetY() + view->GetHeight());
    if (pad->GetMode() == GamePad::MODE_OVERLAP) {
      drawnTop = side > 0 ? bottom - (39 - 37 + static_cast<int>(side * 37) + 3) * unit
                          : bottom - 46 * unit;
    }
    for (const char* key : {"Save", "Menu"}) {
      const int asked = key == std::string("Save") ? SubForm::TYPE_SAVE : SubForm::TYPE_MAIN_MENU;
      for (const float rise : {6.0f, 4 * unit}) {
        for (const bool above : {true, false}) {
          SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + ", " +
                       key + (above ? ", above" : ", on") + " by " + std::to_string(rise));
          const auto areas = TextsAfter(2);
          ASSERT_TRUE(areas.contains(key));
          const auto& label = areas.at(key);
          const float x = (label.left + label.right) / 2;
          const float y = above ? drawnTop - rise : drawnTop + rise;
          ClickAt(x, static_cast<float>(shape.height) - y, 1, 2 * KEY_FRAMES);
          Step(4);
          if (above) {
            EXPECT_NE(TopType(), asked) << "the key took a click on the town";
          } else {
            EXPECT_EQ(TopType(), asked) << "the key took no click on what it draws";
          }
          for (int i = 0; i < 40 && TopType() == SubForm::TYPE_SAVE; i++) Step(1);
          PopToTheTown();
        }
      }
    }
  }
  machine.headlessWindow().Resize(480, 600);
  Settle();
}

}  // namespace
}  // namespace test
