// The commentary bar on real pixels, with the packed match interface.
#include "framework/graphics/context/Graphics.h"
#include "game/match/MatchManager.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "platform/ImageCodec.h"
#include "tests/game/shell/PackShot.h"

namespace {

using pivra::morla::ui::Graphics;
using quilmar::game::MatchManager;
using quilmar::main::AppData;

class CommentaryShotTest : public test::PackShotTest {
 protected:
  CommentaryShotTest() : PackShotTest(&AppData::resMatchUI_, AppData::RSRES_MATCH_UI, 240, 280) {
    g_.BeginGLRender(false);
    g_.FillRect(0, 0, 240, 280, 0xff406080);
  }
  ~CommentaryShotTest() override { MatchManager::GetInstance()->Init(); }
  int Dark(int x, int y, int w, int h) {
    int count = 0;
    for (int py = y; py < y + h; py++) {
      for (int px = x; px < x + w; px++) {
        const auto c = screen_.At(px, py);
        count += c.r < 110 && c.g < 110 && c.b < 110;
      }
    }
    return count;
  }
};

TEST_F(CommentaryShotTest, TheLineSitsOnThePlateAtTheFootOfTheScreen) {
  MatchManager& director = *MatchManager::GetInstance();
  director.Init();
  director.paramS_[MatchManager::PARAMS_COMMENTARY_STR] = "ボディスラムだ！";
  const int w = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const int h = quilmar::surface::GameView::GetInstance()->GetGameHeight();
  director.Draw_commentary(g_, 3);
  g_.EndGLRender(true);
  screen_ = Screen();
  KeepShot("commentary_bar");
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 36);
  // The black text lies on the plate, in its lower part; nothing is drawn above the band.
  EXPECT_GT(Dark(w / 2 - 60, h - 16, 120, 12), 10);
  // The plate around the line stays light.
  EXPECT_LT(Dark(w / 2 - 60, h - 16, 120, 12), 200);
  EXPECT_EQ(Dark(0, 0, w, h - 60), 0);
  TakeErrors();
}

}  // namespace
