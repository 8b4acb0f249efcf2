// The loading screen on real pixels, in a window twice the size of the game's screen; the drawing
// context is the game's, in its logical pixels.
#include <gtest/gtest.h>

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/files/Storage.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/boot/BootForm.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::io::Storage;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::ResourceManager;
using quilmar::form::BootForm;
using quilmar::main::AppData;

class LoadingScreenShotTest : public test::GlTest {
 protected:
  LoadingScreenShotTest() : GlTest(480, 600) {
    AppData::SetInstance(MakeRef<AppData>());
    AppData::OpenStores();
    boot_->view_ = quilmar::surface::GameView::GetInstance().get();
    boot_->view_->SetSize(240, 280);
    boot_->resLoad_ = MakeRef<ResourceManager>();
    boot_->resLoad_->Load(Storage::Read(Storage::MEDIA_RESOURCE, 0, "load.dat"), 3);
    boot_->state_ = BootForm::STATE_LOAD;
    TakeErrors();
  }
  ~LoadingScreenShotTest() override {
    boot_->resLoad_->Dispose();
    AppData::SetInstance(nullptr);
  }

  Ref<BootForm> boot_ = MakeRef<BootForm>();
};

// The wrestler, the gauge and the logo stand in the middle of the game's screen, whatever the
// size of the window.
TEST_F(LoadingScreenShotTest, TheWrestlerAndTheLogoStandInTheGameScreen) {
  Graphics g;
  g.Init(nullptr);
  g.SetClip(0, 0, 240, 280);
  g.BeginGLRender(false);
  boot_->Draw(g);
  g.EndGLRender(true);
  const platform::Bitmap screen = Screen();
  KeepShot("loading_screen");
  // The background is tiled over the whole screen; what differs from its first tile in a box is
  // drawn over it.
  const int tile = boot_->resLoad_->img[BootForm::RESLOAD_IMG_LOADING_BACK]->GetWidth();
  ASSERT_GT(tile, 0);
  const auto drawnIn = [&](int left, int top, int right, int bottom) {
    int differing = 0;
    for (int y = top; y < bottom; y++) {
      for (int x = left; x < right; x++) {
        const auto c = screen.At(x, y), ground = screen.At(x % tile, y % tile);
        if (c.r != ground.r || c.g != ground.g || c.b != ground.b) differing++;
      }
    }
    return differing;
  };
  // The wrestler above the centre of the 240 x 280 screen, the logo below it.
  EXPECT_GT(drawnIn(90, 90, 150, 160), 200);
  EXPECT_GT(drawnIn(70, 195, 170, 225), 200);
}

}  // namespace
