// Numbers in digit sprites, on real pixels with the packed small-number pack.
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/RecordStore.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "platform/ImageCodec.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::io::RecordStore;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::ResourceManager;
using quilmar::main::AppData;

class NumbersShotTest : public test::GlTest {
 protected:
  NumbersShotTest() {
    AppData::SetInstance(MakeRef<AppData>());
    hub_ = AppData::GetInstance();
    hub_->resComNumber2_ = MakeRef<ResourceManager>();
    AppData::OpenStores();
    hub_->resComNumber2_->Load(
        RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_COMNUMBER2));
    quilmar::surface::GameView::GetInstance()->SetSize(240, 280);
    g_.Init(nullptr);
    g_.SetClip(0, 0, 240, 280);
    TakeErrors();
  }
  ~NumbersShotTest() override { AppData::SetInstance(nullptr); }

  // Draws value with the given sign frame, right-aligned at x 200, and gives the leftmost
  // column that the drawing changed (240 when it changed none).
  int LeftEdge(int value, int signFrame) {
    g_.BeginGLRender(false);
    g_.FillRect(0, 0, 240, 280, 0xff406080);
    hub_->Draw_multiValue2(g_, 200, 100, value, 3, signFrame, 0, Graphics::ANCHOR_RIGHT, 0);
    g_.EndGLRender(true);
    screen_ = Screen();
    const auto ground = screen_.At(0, 0);
    for (int x = 0; x < 240; x++) {
      for (int y = 90; y < 130; y++) {
        const auto c = screen_.At(x, y);
        if (c.r != ground.r || c.g != ground.g || c.b != ground.b) return x;
      }
    }
    return 240;
  }

  Ptr<AppData> hub_;
  Graphics g_;
  platform::Bitmap screen_;
};

// The match-day card draws its totals with no sign: a negative sign frame draws the number
// alone, and the sign frame of the times sign widens it to the left.
TEST_F(NumbersShotTest, ANumberWithoutSignDrawsOnlyItsDigits) {
  const int plain = LeftEdge(735, -1);
  KeepShot("number_without_sign");
  EXPECT_LT(plain, 200);
  EXPECT_GT(plain, 160);
  const int signed_ = LeftEdge(735, AppData::NUMFRAME_MINUS);
  EXPECT_LT(signed_, plain);
  TakeErrors();
}

}  // namespace
