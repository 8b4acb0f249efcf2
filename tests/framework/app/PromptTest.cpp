// The built-in dialog and text panel, as a player sees and works them.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/host/Host.h"
#include "framework/app/host/Overlay.h"
#include "framework/app/host/Prompt.h"
#include "framework/app/panel/Components.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "platform/Gpu.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::host::Overlay;
using pivra::morla::native::PivraPlugin;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Dialog;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;
using platform::KeyCode;

// Stripes that stand for a game's last frame.
class StripesRoot : public IApplication {
 public:
  void OnUpdate() override {}
  void OnDraw() override {
    const auto canvas = Canvas::GetInstance();
    const auto g = canvas->BeginPaint();
    if (!g) return;
    Finally end([&] { canvas->EndPaint(); });
    for (int y = 0; y < g->height_; y += 40) {
      g->FillRect(0, y, g->width_, 20, Graphics::TEAL);
      g->FillRect(0, y + 20, g->width_, 20, Graphics::OLIVE);
    }
  }
};

class PromptTest : public MachineTest {
 protected:
  PromptTest()
      : MachineTest({.width = 480,
                     .height = 560,
                     .graphics = Drawing::Real,
                     .packageFolder = EmptyFolder()}) {
    IApplication::TerminateCheckEnable = false;
    plugin_->showDialogs = true;
    host_ =
        std::make_unique<pivra::morla::host::Host>([] { return MakeRef<StripesRoot>(); }, plugin_);
    ExpectError("pivralib");
    host_->StepAndCapture();
    machine.gpu().SetRasterising(true);
  }
  ~PromptTest() override {
    Overlay::Get().onModalFrame = nullptr;
    host_.reset();
    IApplication::TerminateCheckEnable = true;
  }
  static std::string EmptyFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "quilmar-no-packs";
    std::filesystem::create_directories(folder);
    return folder.string();
  }
  void Tap(KeyCode key) {
    machine.input().PostKey(key, true);
    machine.input().PostKey(key, false);
  }

  Ref<pivra::morla::native::ScriptedPlugin> plugin_ =
      MakeRef<pivra::morla::native::ScriptedPlugin>();
  std::unique_ptr<pivra::morla::host::Host> host_;
};

TEST_F(PromptTest, ADialogBlocksAndIsAnsweredByKeys) {
  int frames = 0;
  platform::Bitmap shown;
  Overlay::Get().onModalFrame = [&] {
    if (++frames == 3) {
      shown = Screen();
      KeepShot("dialog");
      // The first button has the focus; the arrow moves it to "No".
      Tap(KeyCode::RightArrow);
      Tap(KeyCode::Return);
    }
  };
  const int answer = PivraPlugin::ShowDialog(
      Dialog::DIALOG_YESNO, "Overwrite save?",
      "Slot 2 already holds a promotion in its third year. Save over it?", nullptr);
  EXPECT_EQ(answer, Dialog::BUTTON_NO);
  ASSERT_EQ(shown.width, 480);
  // The stripes show, dimmed, round the dialog, and not behind it.
  const platform::Rgba around = shown.At(2, 10);
  EXPECT_TRUE(around.r < 0x10 && around.g > 0x20 && around.g < 0x80 && around.b > 0x20 &&
              around.b < 0x80);
  const platform::Rgba middle = shown.At(240, 280);
  EXPECT_GT(middle.r + middle.g + middle.b, 3 * 0xC0);
}

// The quit question opens on "No". A mouse that rests over "Yes" as it opens lights nothing, so
// that one button alone is pointed at; once it moves over "Yes", that is the button lit and the
// one Return would press; an arrow key takes the light back from the mouse.
TEST_F(PromptTest, OneButtonIsLitWhereTheMouseRestsOverAnotherAsTheQuestionOpens) {
  const auto ask = [](const std::function<void(int)>& onFrame) {
    Overlay::Get().onModalFrame = [onFrame, frames = 0]() mutable { onFrame(++frames); };
    Dialog dialog(Dialog::DIALOG_YESNO, "Quit");
    dialog.SetText("Quit the game?");
    dialog.SetFocus(1);
    return dialog.ShowSelection();
  };
  // Where the buttons stand: the face of the chosen "No", right of the middle, is gold like the
  // box's frame, and "Yes" mirrors it.
  int left = 480, top = 560, bottom = 0;
  ask([&](int frame) {
    if (frame != 3) return;
    const platform::Bitmap shown = Screen();
    const auto gold = [&](int x, int y) {
      const platform::Rgba c = shown.At(x, y);
      return c.r == 0xF6 && c.g == 0xC4 && c.b == 0x45;
    };
    for (int y = 0; y < shown.height; y++) {
      // The frame's top and bottom run through the middle; the buttons stand apart there.
      if (gold(240, y)) continue;
      for (int x = 240; x < 400; x++) {
        if (!gold(x, y)) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    Tap(KeyCode::Escape);
  });
  ASSERT_LT(left, 300);
  ASSERT_GT(bottom, top);
  const int middle = (top + bottom) / 2;
  const int noX = left + 2, yesX = 479 - left - 2;
  const auto face = [&](const platform::Bitmap& shown, int x) {
    const platform::Rgba c = shown.At(x, middle);
    if (c.r == 0xFF && c.g == 0xFF && c.b == 0xFF) return "plain";
    if (c.r > 0xF0 && c.b < 0x90) return "lit";
    if (c.r == 0xB7 && c.g == 0xD9 && c.b == 0xF7) return "under the mouse";
    return "other";
  };
  // The pointer shares the screen's y the other way up.
  machine.input().PostMouseMove(static_cast<float>(yesX), static_cast<float>(560 - middle));
  host_->Step();
  std::vector<std::string> seen;
  const int answer = ask([&](int frame) {
    if (frame == 3 || frame == 6 || frame == 9) {
      const platform::Bitmap shown = Screen();
      seen.push_back(std::string(face(shown, yesX)) + "/" + face(shown, noX));
    }
    if (frame == 3) {
      machine.input().PostMouseMove(static_cast<float>(yesX - 3), static_cast<float>(560 - middle));
    }
    if (frame == 6) Tap(KeyCode::RightArrow);
    if (frame == 9) Tap(KeyCode::Return);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"plain/lit", "lit/plain", "plain/lit"}));
  EXPECT_EQ(answer, Dialog::BUTTON_NO);
}

TEST_F(PromptTest, AnErrorReportShowsTheWholeTextAndOpensNothing) {
  int frames = 0;
  Overlay::Get().onModalFrame = [&] {
    if (++frames == 3) {
      KeepShot("error");
      Tap(KeyCode::Return);
    }
  };
  const String text =
      "IndexOutOfRangeException: slot 7 of 6\tat ShowRoster()\nhttps://example.invalid/help";
  IApplication::GetCurrentApp()->Error(Exception(text));
  ASSERT_EQ(plugin_->dialogs.size(), 1u);
  EXPECT_NE(plugin_->dialogs[0].message.IndexOf("at ShowRoster()"), -1);
  EXPECT_NE(plugin_->dialogs[0].message.IndexOf("example.invalid"), -1);
  host_->Step();
  EXPECT_TRUE(machine.headlessWindow().openedUrls.empty());
  TakeErrors();
}

TEST_F(PromptTest, TheTextPanelTakesTypingAndIme) {
  PivraPlugin::StartFepPanel("Ring name", "Kid", pivra::morla::panel::TextBox::KANA, "OK", "Back",
                             12);
  host_->Step();
  // The offered text starts selected; the End key keeps it.
  machine.input().PostKeystroke({.key = KeyCode::End});
  host_->Step();
  machine.input().PostKeystroke({.text = " Comet"});
  host_->Step();
  machine.input().PostComposition("ほし");
  host_->Step();
  host_->Step();
  KeepShot("text-panel");
  // Return belongs to the input method while it composes.
  machine.input().PostComposition("");
  machine.input().PostKeystroke({.text = "ほし"});
  Tap(KeyCode::Return);
  host_->Step();
  host_->Step();
  EXPECT_FALSE(PivraPlugin::IsFepPanelFinish());
  // A tab is no part of a name.
  machine.input().PostKeystroke({.text = "\t!"});
  host_->Step();
  Tap(KeyCode::Return);
  for (int i = 0; i < 5 && !PivraPlugin::IsFepPanelFinish(); i++) host_->Step();
  ASSERT_TRUE(PivraPlugin::IsFepPanelFinish());
  const auto result = PivraPlugin::GetFepPanelResult();
  ASSERT_EQ(result.Length(), 2);
  EXPECT_TRUE(result[0]);
  // What passes the limit of 12, where a wide character counts twice, is not taken.
  EXPECT_EQ(result[1], "Kid Cometほ!");
}

}  // namespace
}  // namespace test
