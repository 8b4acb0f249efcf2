// The install bonus's waiting page and its notice over the title, on real pixels, in both
// languages and both window shapes, against a live quilmar-serve on 127.0.0.1. With QUILMAR_SHOTS
// set, the frames are kept for a look.
#include <gtest/gtest.h>

#include <string>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "game/services/install/InstallForm.h"
#include "game/services/install/MyInstall.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/subscreens/SubForm.h"
#include "platform/Settings.h"
#include "tests/game/services/AccountServers.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ServeFixture.h"

namespace {

using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using quilmar::form::SubForm;
using quilmar::main::AppData;
using quilmar::system::form::InstallForm;
using quilmar::system::install::MyInstall;

// One case of the suite. The name ends up in the test's own name and in both frame names, so it
// must be unique and hold only letters, digits and underscores, as gtest demands.
struct Look {
  const char* name;
  int width, height;
  const char* language;
  // The words in front of the amount only; the test adds the amount and the language's ending.
  const char* notice;
};

class InstallFormShotTest : public test::MachineTest, public ::testing::WithParamInterface<Look> {
 protected:
  // The clock and HTTP are real because the service is a live one that stalls for real
  // milliseconds.
  InstallFormShotTest()
      : MachineTest({.width = GetParam().width,
                     .height = GetParam().height,
                     .graphics = Drawing::OnDemand,
                     .realClock = true,
                     .realHttp = true,
                     .language = GetParam().language}) {
    // The game starts offline, so nothing but the title comes up first.
    serve.Start();
  }
  // This body runs before the members are destroyed, so the install singleton goes while the
  // service and accounts still exist.
  ~InstallFormShotTest() override {
    MyInstall::Dispose();
    test::ForgetTheEndedGame();
  }

  static bool OnTop(int id) {
    const auto top = FormManagerBase::GetInstance()->GetTopForm();
    return top && top->GetId() == id;
  }

  test::ServeFixture serve;
  test::AccountServers accounts;
  Ref<pivra::morla::native::ScriptedPlugin> player =
      MakeRef<pivra::morla::native::ScriptedPlugin>();
};

TEST_P(InstallFormShotTest, TheWaitShowsLoadingAndTheBonusIsAnnouncedInTheWindow) {
  Host host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<quilmar::main::Main>()); },
            player);
  // Stops at the first frame with the title on top; 600 is only the limit before the test gives
  // up.
  for (int frame = 0; frame < 600 && !OnTop(AppData::FORMID_TITLE); frame++) host.Step();
  ASSERT_TRUE(OnTop(AppData::FORMID_TITLE))
      << "the title never came: "
      << FormManagerBase::GetInstance()->GetTopForm()->ToString().Utf8();
  for (int frame = 0; frame < 120; frame++) host.Step();

  // The code request below needs both the service's address and a linked account, so these come
  // first.
  accounts.Use(serve.Url());
  accounts.Link("obj-5");
  const auto manager = MyInstall::GetInstance();
  manager->Init();
  const String code = manager->ConnectOneTimeCode("obj-5");
  ASSERT_FALSE(code.IsEmpty());

  // The bonus request waits a while at the service, so the page shows its mark.
  serve.Fault({.kind = serve::Fault::Kind::Stall, .script = "getBonus.php", .stallMs = 1500});
  // Pushed directly with the code, so no browser page comes before it. The stall is set only after
  // the code was fetched and names getBonus.php alone.
  const auto wait = InstallForm::MakeInstallBootWait(code);
  FormManagerBase::GetInstance()->Push(wait);
  for (int frame = 0; frame < 4; frame++) host.Step();
  {
    // The block ends this recorder before the stepping goes on; the notice gets one of its own.
    test::DrawnTexts texts;
    host.StepAndCapture();
    EXPECT_TRUE(texts.areas.contains("Loading")) << "the loading mark while the worker runs";
    EXPECT_EQ(wait->GetRightSoftLabel(), String("")) << "no soft key during the request";
  }
  KeepShot(std::string("install-wait-") + GetParam().name);

  // These frames must outlast what is left of the 1500 ms stall.
  for (int frame = 0; frame < 400 && !OnTop(AppData::FORMID_SUB); frame++) host.Step();
  ASSERT_TRUE(OnTop(AppData::FORMID_SUB)) << "no notice of the bonus";
  for (int frame = 0; frame < 20; frame++) host.Step();
  test::DrawnTexts texts;
  host.StepAndCapture();
  KeepShot(std::string("install-notice-") + GetParam().name);
  // For English this gives "You received a bonus of 100!". The 100 has to equal the bonus the
  // service grants.
  const std::string notice = std::string(GetParam().notice) + "100" +
                             (std::string(GetParam().language) == "ja" ? "受け取りました!" : "!");
  // Without this flag the loop would pass when no drawn text matches.
  bool shown = false;
  for (const auto& [text, area] : texts.areas) {
    if (text.find(notice) == std::string::npos) continue;
    shown = true;
    // Whole inside the window.
    EXPECT_GE(area.left, 0) << text;
    // Only the horizontal extent is checked, against 480 or 800 by case.
    EXPECT_LE(area.right, GetParam().width) << text;
  }
  EXPECT_TRUE(shown) << notice;
  // The bonus must be recorded as well as announced, and just once.
  ASSERT_EQ(manager->installList.size(), 1u);
  host.Quit();
  TakeErrors();
}

// Two languages times two window shapes; the lambda makes the name the suffix, as in portrait_ja.
INSTANTIATE_TEST_SUITE_P(
    Looks, InstallFormShotTest,
    ::testing::Values(Look{"portrait_ja", 480, 600, "ja", "ボーナスを"},
                      Look{"landscape_ja", 800, 480, "ja", "ボーナスを"},
                      Look{"portrait_en", 480, 600, "en", "You received a bonus of "},
                      Look{"landscape_en", 800, 480, "en", "You received a bonus of "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
