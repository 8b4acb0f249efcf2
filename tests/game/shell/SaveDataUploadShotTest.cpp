// The upload screen over the title, on real pixels, in a portrait and a landscape window: waiting
// for the select key, then sending. With QUILMAR_SHOTS set, the frames are kept for a look.
#include <gtest/gtest.h>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/app/host/Overlay.h"
#include "framework/app/panel/Dialog.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "platform/Gpu.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using pivra::morla::host::Overlay;
using pivra::morla::ui::Canvas;
using quilmar::main::AppData;

struct Window {
  const char* name;
  int width, height;
};

class SaveDataUploadShotTest : public test::MachineTest,
                               public ::testing::WithParamInterface<Window> {
 protected:
  SaveDataUploadShotTest()
      : MachineTest({.width = GetParam().width,
                     .height = GetParam().height,
                     .graphics = Drawing::OnDemand}) {}
  ~SaveDataUploadShotTest() override {
    Overlay::Get().onModalFrame = nullptr;
    test::ForgetTheEndedGame();
  }

  // The share of the screen's pixels in the upload's dark blue.
  double Background() {
    const platform::Bitmap screen = Screen();
    int blue = 0;
    for (int y = 0; y < screen.height; y++) {
      for (int x = 0; x < screen.width; x++) {
        const auto p = screen.At(x, y);
        if (p.r == 0 && p.g == 0 && p.b == 64) blue++;
      }
    }
    return static_cast<double>(blue) / (screen.width * screen.height);
  }

  Ref<pivra::morla::native::ScriptedPlugin> player =
      MakeRef<pivra::morla::native::ScriptedPlugin>();
};

TEST_P(SaveDataUploadShotTest, TheUploadScreenFillsTheWindow) {
  Host host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<quilmar::main::Main>()); },
            player);
  const auto onTitle = [] {
    const auto top = FormManagerBase::GetInstance()->GetTopForm();
    return top && top->GetId() == AppData::FORMID_TITLE;
  };
  for (int frame = 0; frame < 600 && !onTitle(); frame++) host.Step();
  ASSERT_TRUE(onTitle()) << "the title never came";
  for (int frame = 0; frame < 60; frame++) host.Step();

  machine.gpu().SetRasterising(true);
  const Ptr<AppData> hub = AppData::GetInstance();
  int frames = 0;
  double waiting = 0, sending = 0;
  Overlay::Get().onModalFrame = [&] {
    frames++;
    if (frames == 3) {
      waiting = Background();
      KeepShot(std::string("upload-waiting-") + GetParam().name);
      Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    }
    if (hub->sendState_ == AppData::SENDSTATE_CONNECTING && sending == 0) {
      sending = Background();
      KeepShot(std::string("upload-sending-") + GetParam().name);
    }
  };
  // No server is set: the first chunk fails, and the player declines to retry.
  player->dialogAnswers = {pivra::morla::ui::Dialog::BUTTON_NO};
  hub->SendSaveData("Send SYSTEM:", AppData::SENDTYPE_SYSTEM_AND_SLOT);
  // Most of the window is the upload's colour, apart from its texts.
  EXPECT_GT(waiting, 0.9);
  EXPECT_GT(sending, 0.9);
  ASSERT_EQ(player->dialogs.size(), 1u);
  host.Quit();
  TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Windows, SaveDataUploadShotTest,
                         ::testing::Values(Window{"portrait", 480, 600},
                                           Window{"landscape", 800, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
