// The transmission animation and the failure dialog over the title, on real pixels, in a portrait
// and a landscape window. With QUILMAR_SHOTS set, the frames are kept for a look.
#include <gtest/gtest.h>

#include <atomic>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "game/services/HttpForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using pivra::morla::io::Http;
using quilmar::main::AppData;
using quilmar::system::form::HttpForm;

// One window to run the test in. The name becomes part of the test's name and of the shots' names,
// so it has to be unique and made of characters that GoogleTest accepts.
struct Window {
  const char* name;
  int width, height;
};

class HttpFormShotTest : public test::MachineTest, public ::testing::WithParamInterface<Window> {
 protected:
  HttpFormShotTest()
      : MachineTest({.width = GetParam().width,
                     .height = GetParam().height,
                     .graphics = Drawing::OnDemand}) {}
  // Being in the destructor, this also runs when a failed ASSERT leaves the test early.
  ~HttpFormShotTest() override { test::ForgetTheEndedGame(); }

  // False while no form is on the stack yet, as in the first frames after the start.
  static bool OnTop(int id) {
    const auto top = FormManagerBase::GetInstance()->GetTopForm();
    return top && top->GetId() == id;
  }
  // Counts the pixels that differ between two frames inside a box around the middle.
  static int Changed(const platform::Bitmap& a, const platform::Bitmap& b, int halfWidth, int top,
                     int bottom) {
    // The box is given relative to the middle and excludes its right and bottom edges. For a 480
    // by 600 frame, 40, -60 and 30 give x 200 to 279 and y 240 to 329, so 7200 pixels. Both frames
    // must have the same size and contain the box, since b is read at positions taken from a.
    // Alpha is not compared.
    int changed = 0;
    for (int y = a.height / 2 + top; y < a.height / 2 + bottom; y++) {
      for (int x = a.width / 2 - halfWidth; x < a.width / 2 + halfWidth; x++) {
        const auto p = a.At(x, y), q = b.At(x, y);
        if (p.r != q.r || p.g != q.g || p.b != q.b) changed++;
      }
    }
    return changed;
  }

  Ref<pivra::morla::native::ScriptedPlugin> player =
      MakeRef<pivra::morla::native::ScriptedPlugin>();
};

TEST_P(HttpFormShotTest, TheAnimationStandsInTheMiddleAndTheFailureIsShown) {
  Host host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<quilmar::main::Main>()); },
            player);
  // Stops at the first frame with the title on top; 600 frames is the limit, so a start that hangs
  // fails the next check instead of looping forever.
  for (int frame = 0; frame < 600 && !OnTop(AppData::FORMID_TITLE); frame++) host.Step();
  ASSERT_TRUE(OnTop(AppData::FORMID_TITLE)) << "the title never came";
  // The logo settles before the menu shows.
  for (int frame = 0; frame < 120; frame++) host.Step();
  // The settled title is the reference for the comparison below. Taken earlier, the moving logo
  // could count as changed pixels.
  const platform::Bitmap title = host.StepAndCapture();

  // Atomic because the worker thread polls it while the test sets it. The work holds it by
  // reference, so no ASSERT belongs between the push and the release: returning there would end
  // its lifetime under a worker that still reads it.
  std::atomic<bool> release = false;
  FormManagerBase::GetInstance()->Push(MakeRef<HttpForm>(
      [&](HttpForm&, HttpForm::ResultData&) {
        while (!release) java::lang::JThread::Sleep(10);
        // An empty address makes the request fail, which brings the dialog that the second half
        // looks for.
        Http::Connect("", nullptr, false);
      },
      nullptr));
  // The work is still held back here, so the form cannot close before the capture.
  for (int frame = 0; frame < 7; frame++) host.Step();
  const platform::Bitmap working = host.StepAndCapture();
  KeepShot(std::string("transmission-") + GetParam().name);
  // The mark and "Transmission..." are drawn about the middle of the game's screen.
  EXPECT_GT(Changed(title, working, 40, -60, 30), 500);

  release = true;
  for (int frame = 0; frame < 40 && !OnTop(AppData::FORMID_SUB); frame++) host.Step();
  ASSERT_TRUE(OnTop(AppData::FORMID_SUB)) << "no error dialog";
  for (int frame = 0; frame < 20; frame++) host.Step();
  // The returned bitmap is not needed; the capture is made for the shot that is kept next.
  host.StepAndCapture();
  KeepShot(std::string("transmission-failed-") + GetParam().name);
  host.Quit();
  TakeErrors();
}

// The generator replaces the numeric suffix, so the two runs end in "portrait" and "landscape".
INSTANTIATE_TEST_SUITE_P(Windows, HttpFormShotTest,
                         ::testing::Values(Window{"portrait", 480, 600},
                                           Window{"landscape", 800, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
