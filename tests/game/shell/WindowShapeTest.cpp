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

}  // namespace
}  // namespace test
