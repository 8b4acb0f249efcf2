// A standard window's title on real pixels, with the packed common pack of the game.
#include "framework/graphics/context/Graphics.h"
#include "game/shell/AppData.h"
#include "game/town/BalloonRoom.h"
#include "platform/ImageCodec.h"
#include "tests/game/shell/PackShot.h"

namespace {

using pivra::morla::ui::Graphics;
using quilmar::main::AppData;

class WindowTitleShotTest : public test::PackShotTest {
 protected:
  WindowTitleShotTest()
      : PackShotTest(&AppData::resWrestlingCom_, AppData::RSRES_RESTLING_COM, 240, 240) {}

  // Draws the standard window of the given size and title, and keeps the screen.
  void DrawWindow(int w, int h, const char* title) {
    g_.BeginGLRender(false);
    g_.FillRect(0, 0, 240, 240, 0xff406080);
    hub_->Draw_window_wrestling(g_, w, h, title, 21, 0);
    g_.EndGLRender(true);
    screen_ = Screen();
  }

  // The white title, smoothed into what lies under it: light in all three colours, where the
  // band's top line is light red and the rim light blue.
  bool IsTitle(int x, int y) const {
    const auto c = screen_.At(x, y);
    return c.r > 200 && c.g > 150 && c.b > 140;
  }
  // The band is red: its light top line, its face and its shaded foot, and its dark rules.
  bool IsBand(int x, int y) const {
    const auto c = screen_.At(x, y);
    return c.r > c.b + 30 || (c.r < 60 && c.g < 60 && c.b < 70);
  }
};

// The title stands 6 rows below the window's top at size 10, and its descenders reach about 19
// rows down: the red band holds every pixel of the line, so none hangs over the window's body.
TEST_F(WindowTitleShotTest, TheBandHoldsTheTitlesDescenders) {
  struct Case {
    const char* title;
    int w, h;
  };
  for (const Case& c : {Case{"Opponent Info", 216, 190}, Case{"Choose Opponent", 240, 210},
                        Case{"Item List (giving)", 210, 200}, Case{"対戦相手の情報", 216, 190}}) {
    SCOPED_TRACE(c.title);
    DrawWindow(c.w, c.h, c.title);
    KeepShot("window_title");
    const int left = 120 - c.w / 2, top = 120 - c.h / 2;
    int titlePixels = 0, lowest = 0;
    for (int y = top + 5; y < top + 30; y++) {
      for (int x = left + 8; x < left + c.w - 8; x++) {
        if (!IsTitle(x, y)) continue;
        titlePixels++;
        lowest = y;
        EXPECT_TRUE(IsBand(x, y + 1) || IsTitle(x, y + 1))
            << "the title's pixel at (" << x << ", " << y << ") stands over the window's body";
      }
    }
    EXPECT_GT(titlePixels, 40);
    // The band reaches to the line's foot, not past the window's first rows of content.
    EXPECT_LE(lowest, top + 19);
    for (int x = left + 8; x < left + c.w - 8; x++) {
      EXPECT_TRUE(IsBand(x, top + 19) || IsTitle(x, top + 19)) << x;
      EXPECT_FALSE(IsBand(x, top + 21)) << x;
    }
  }
  TakeErrors();
}

// A window over the town, such as a talk that opens as the camera moves in, leaves out the town's
// balloons whose places lie under it, wholly or in part, rather than show them cut by its frame;
// those clear of it stay where they are.
TEST_F(WindowTitleShotTest, AWindowLeavesOutTheBalloonsUnderItsFrame) {
  using quilmar::game::BalloonRoom;
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, false, 240, 240);
  DrawWindow(216, 120, "");
  // The window stands from (12, 60) to (228, 180).
  BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 1.0f);
  struct Case {
    const char* what;
    BalloonRoom::Box balloon;
    bool hidden;
  };
  for (const Case& c : {Case{"across the frame's left edge", {0, 100, 60, 120}, true},
                        Case{"under the window", {80, 100, 140, 120}, true},
                        Case{"below the window", {80, 200, 140, 220}, false}}) {
    EXPECT_EQ(BalloonRoom::Place(c.balloon, 0).hidden, c.hidden) << c.what;
  }
  BalloonRoom::Close();
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, false, 240, 240);
  TakeErrors();
}

}  // namespace
