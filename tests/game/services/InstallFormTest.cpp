// The install bonus as the player meets it: the companion app's flow, whose answers the scripted
// plug-in gives, and the web pages, whose one-time code and bonus come from a live quilmar-serve
// on 127.0.0.1.
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/language/Language.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/util/StringUtil.h"
#include "framework/storage/codec/IntentUtil.h"
#include "game/services/install/InstallForm.h"
#include "game/services/install/MyInstall.h"
#include "game/services/system/PivraService.h"
#include "game/services/system/PivraText.h"
#include "game/subscreens/SubForm.h"
#include "platform/Settings.h"
#include "tests/game/services/AccountServers.h"
#include "tests/game/services/BonusRecord.h"
#include "tests/game/services/OnlineMachine.h"
#include "tests/support/ServeFixture.h"

namespace test {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::native::NativeTask;
using pivra::morla::native::ScriptedPlugin;
using pivra::morla::system::PivraBase;
using pivra::morla::util::IntentUtil;
using pivra::morla::util::Language;
using quilmar::form::SubForm;
using quilmar::system::PivraService;
using quilmar::system::form::InstallForm;
using quilmar::system::install::MyInstall;
using quilmar::system::install::ui::BonusItem;

String Packed(const Bytes& item) { return IntentUtil::PackSendData(item); }

// A plug-in whose bonus flow answers as the companion app would, and which may have its screen
// open.
class CompanionPlugin final : public ScriptedPlugin {
 public:
  class Done final : public NativeTask {
   public:
    explicit Done(String result) : result_(std::move(result)) {}
    bool IsRunning() override { return false; }
    String GetResult() override { return result_; }

   private:
    String result_;
  };

  Ref<NativeTask> LaunchBonusFlowAsync(const String& data, int requestCode) override {
    sent = data;
    code = requestCode;
    return MakeRef<Done>(pivra::morla::native::util::StringUtil::GetString(answer));
  }
  bool ClosePivraClub() override { return std::exchange(screenOpen, false); }

  Array<String> answer{"-2", "", ""};
  bool screenOpen = false;
  String sent;
  int code = 0;
};

class InstallFlowTest : public OnlineMachine {
 protected:
  InstallFlowTest() : OnlineMachine(MakeRef<CompanionPlugin>()) {
    companion = static_cast<CompanionPlugin*>(player.get());
    MyInstall::Dispose();
    manager = MyInstall::GetInstance();
    manager->Init();
  }
  ~InstallFlowTest() override { MyInstall::Dispose(); }

  bool DialogSays(const String& text) {
    const auto top = Top().As<SubForm>();
    return top && top->text_ == text;
  }

  Ptr<CompanionPlugin> companion;
  Ptr<MyInstall> manager;
};

TEST_F(InstallFlowTest, TheCompanionsBonusIsShownUnclampedAndRecordedOnce) {
  EXPECT_EQ(MyInstall::BONUS_MAX, 999);
  companion->answer = {"0", "ok", Packed(BonusRecord(5000, 1'000, 7))};
  EXPECT_TRUE(manager->LaunchBonusFlow());
  EXPECT_EQ(companion->code, 11000);
  // What the app received is the game's description, packed for an intent, with no account.
  const Bytes sent = IntentUtil::UnpackReceivedData(companion->sent);
  EXPECT_EQ(std::string(sent.begin(), sent.begin() + 5), std::string("\0\0\0\1 ", 5));
  Step(2);
  EXPECT_TRUE(DialogSays(Language::LT("ボーナスを<0>受け取りました!", 5000)));
  ASSERT_EQ(manager->installList.size(), 1u);
  EXPECT_EQ(manager->installList[0].gid, 7);
  EXPECT_EQ(manager->lastReceivedTimeMillis, 1'000);
  EXPECT_TRUE(PivraService::GetInstance()->reserveSaveEnable) << "switched on again";

  // The same campaign again: the item arrives but is never applied.
  Forms()->ChangeCurrentForm(main);
  Step(2);
  companion->answer = {"0", "ok", Packed(BonusRecord(20, 9'000, 7))};
  EXPECT_TRUE(manager->LaunchBonusFlow());
  Step(2);
  EXPECT_EQ(Top(), main) << "no dialog";
  EXPECT_EQ(manager->installList[0].gottenTime, 1'000);
  EXPECT_EQ(manager->lastReceivedTimeMillis, 1'000);
  EXPECT_FALSE(manager->GetIbBonus());
}

TEST_F(InstallFlowTest, WithoutAFlowTheGuidePageOpensAndTheFlowFails) {
  // The desktop's own answer: -2, nothing else.
  companion->answer = {"-2", "", ""};
  try {
    manager->LaunchBonusFlow();
    ADD_FAILURE() << "a failure without an item ends in an error";
  } catch (const IOException& e) {
    EXPECT_EQ(e.Message(), String("-2,"));
  }
  EXPECT_TRUE(PivraService::GetInstance()->reserveSaveEnable);
  const auto guide = Top().As<InstallForm>();
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->GetType(), InstallForm::TYPE_NO_INSTALL);
  const size_t opened = Opened().size();
  // No guide page is configured here: the browser has nothing to open, and the player is told.
  ASSERT_TRUE(StepUntil(10, [&] { return Top().As<SubForm>() != nullptr; }));
  EXPECT_EQ(Top().As<SubForm>()->text_, quilmar::system::PivraText::LT("通信に失敗しました"));
  EXPECT_EQ(Opened().size(), opened);
  EXPECT_EQ(Below(1), guide);
  Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
  EXPECT_TRUE(StepUntil(20, [&] { return Top() == main; })) << "the guide page closes after it";

  // A failure code that brings an item all the same is applied.
  Forms()->ChangeCurrentForm(main);
  Step(2);
  companion->answer = {"3", "late", Packed(BonusRecord(40, 2'000, 8))};
  EXPECT_TRUE(manager->LaunchBonusFlow());
  EXPECT_EQ(manager->installList.size(), 1u);
}

TEST_F(InstallFlowTest, AnUnreadableItemOrCodeFailsTheFlowAndStillSaves) {
  companion->answer = {"0", "", "not a packed item"};
  try {
    manager->LaunchBonusFlow();
    ADD_FAILURE() << "an unreadable item gives -1 and no item";
  } catch (const IOException& e) {
    EXPECT_EQ(e.Message(), String("-1,Failed to read install bonus data."));
  }
  ASSERT_TRUE(manager->GetIbResult());
  EXPECT_EQ(manager->GetIbResult()->GetResponse(), -1);

  companion->answer = {"x", "", ""};
  EXPECT_THROW(manager->LaunchBonusFlow(), Exception);
  EXPECT_TRUE(PivraService::GetInstance()->reserveSaveEnable);
  EXPECT_TRUE(manager->installList.empty());
}

TEST_F(InstallFlowTest, AnOpenCompanionScreenIsClosedBehindAWaitingPage) {
  companion->screenOpen = true;
  companion->answer = {"0", "", Packed(BonusRecord(3, 5'000, 2))};
  InstallForm::close_ = false;
  EXPECT_TRUE(manager->LaunchBonusFlow());
  EXPECT_FALSE(companion->screenOpen);
  EXPECT_TRUE(InstallForm::close_) << "the waiting page is told to close";
  Step(3);
  for (const auto& form : Forms()->GetForms()) {
    EXPECT_FALSE(form.As<InstallForm>()) << "the waiting page left the stack";
  }
  EXPECT_EQ(manager->installList.size(), 1u);
}

TEST(InstallFormOrigin, ThePageIsCentredOnALargeViewAndRisesOverTheTown) {
  struct Case {
    int w, h;
    bool town;
    int x, y;
  };
  for (const Case c :
       {Case{320, 240, false, 40, 0}, Case{320, 240, true, 40, 13}, Case{240, 280, false, 0, 20},
        Case{240, 240, true, 0, 13}, Case{241, 200, false, 0, -20}}) {
    const auto origin = InstallForm::PageOrigin(InstallForm::TYPE_WEB, c.w, c.h, c.town);
    EXPECT_EQ(origin[0], c.x) << c.w << "x" << c.h;
    EXPECT_EQ(origin[1], c.y) << c.w << "x" << c.h;
  }
}

// The web pages against the live service.
class InstallServeTest : public OnlineMachine {
 protected:
  InstallServeTest()
      : OnlineMachine(MakeRef<ScriptedPlugin>(), {.realClock = true, .realHttp = true}) {
    serve.Start();
    machine.settings().Set("service.url", serve.Url());
    accounts.Use(serve.Url());
    quilmar::main::AppData::GetInstance()->sysSave_ = quilmar::main::AppData::NewSystemRecord();
    PivraService::GetInstance()->Init(127, "", String(serve.Url()), nullptr,
                                      PivraBase::NETLEVEL_LOW);
    MyInstall::Dispose();
    manager = MyInstall::GetInstance();
    manager->Init();
    accounts.Link("obj-9");
  }
  ~InstallServeTest() override {
    MyInstall::Dispose();
    PivraService::GetInstance()->Reboot();
  }
  bool NoInstallPage() {
    for (const auto& f : Forms()->GetForms()) {
      if (f.As<InstallForm>()) return false;
    }
    return true;
  }

  test::ServeFixture serve;
  test::AccountServers accounts;
  Ptr<MyInstall> manager;
};

TEST_F(InstallServeTest, TheCodeOpensTheAppListAndThenEarnsTheBonus) {
  const auto page = MakeRef<InstallForm>();
  Forms()->Push(page);
  ASSERT_TRUE(StepUntil(400, [&] { return Gone(page); }));
  EXPECT_EQ(serve.Server().Arrived("oneTimePassword.php"), 1u);
  // The web page is on top, the bonus-wait page below it.
  const auto webPage = Top().As<InstallForm>();
  ASSERT_TRUE(webPage);
  EXPECT_EQ(webPage->GetType(), InstallForm::TYPE_WEB);
  const auto wait = Below(1).As<InstallForm>();
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->GetType(), InstallForm::TYPE_BOOT_WAIT);
  EXPECT_EQ(wait->GetArg().Length(), 16);

  // The web page opened the list in the browser and closed; the bonus-wait page asked for the
  // bonus, and its dialog stands over the page until the player has read it.
  ASSERT_TRUE(StepUntil(400, [&] { return Top().As<SubForm>() != nullptr; }));
  EXPECT_EQ(Below(1), wait);
  const auto dialog = Top().As<SubForm>();
  EXPECT_EQ(dialog->text_,
            Language::LT("ボーナスを<0>受け取りました!", serve.Options().installBonus));
  EXPECT_EQ(serve.Server().Arrived("getBonus.php"), 1u);
  ASSERT_FALSE(Opened().empty());
  const std::string address = Opened().back();
  // The web view asks for the page over https.
  const std::string list =
      Config::PIVRA_ACOUNT_SERVER.Replace("http://", "https://").Utf8() + "installList.php?code=";
  EXPECT_EQ(address.rfind(list, 0), 0u) << address;
  EXPECT_NE(address.find("&tmzone="), std::string::npos) << address;
  EXPECT_NE(address.find("&_lh="), std::string::npos) << address;
  // The browser's view of the page; the service here speaks plain HTTP.
  const Bytes html = pivra::morla::io::Http::Connect(String(address).Replace("https://", "http://"),
                                                     nullptr, false);
  EXPECT_NE(std::string(html.begin(), html.end()).find("Our games"), std::string::npos);

  Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
  ASSERT_TRUE(StepUntil(400, [&] { return NoInstallPage() && Top() == main; }));
  ASSERT_EQ(manager->installList.size(), 1u);
  EXPECT_FALSE(manager->EnableTodayBonus()) << "received today";
  EXPECT_EQ(serve.store().Run("SELECT COUNT(*) FROM bonuses WHERE object_id = 'obj-9'")[0][0].i, 1);

  // Later the same day the page opens only the list; no bonus is asked for.
  Forms()->ChangeCurrentForm(main);
  Step(2);
  Forms()->Push(MakeRef<InstallForm>());
  ASSERT_TRUE(StepUntil(400, [&] { return NoInstallPage(); }));
  EXPECT_EQ(serve.Server().Arrived("oneTimePassword.php"), 2u);
  EXPECT_EQ(serve.Server().Arrived("getBonus.php"), 1u);
  EXPECT_EQ(Top(), main);
}

TEST_F(InstallServeTest, LoggedOutThePageOpensTheLoginAndAsksNothing) {
  accounts.Link("");
  // The login page names the player's friend id, which the game service's login gives.
  ASSERT_TRUE(PivraService::GetInstance()->ConnectLogin(true, false));
  const auto page = MakeRef<InstallForm>();
  Forms()->Push(page);
  ASSERT_TRUE(StepUntil(40, [&] { return Gone(page); }));
  ASSERT_TRUE(StepUntil(400, [&] { return !Opened().empty(); }));
  EXPECT_NE(Opened().back().find("html/login.html?"), std::string::npos) << Opened().back();
  EXPECT_EQ(serve.Server().Arrived("oneTimePassword.php"), 0u);
}

TEST_F(InstallServeTest, AFailedCodeRequestClosesThePageQuietly) {
  serve.Fault({.kind = serve::Fault::Kind::Empty, .script = "oneTimePassword.php"});
  const auto page = MakeRef<InstallForm>();
  Forms()->Push(page);
  ASSERT_TRUE(StepUntil(400, [&] { return Gone(page); }));
  Step(2);
  EXPECT_EQ(Top(), main) << "no page follows and nothing is shown";
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(serve.Server().Arrived("getBonus.php"), 0u);
}

}  // namespace
}  // namespace test
