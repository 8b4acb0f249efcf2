// The online ranking and the account deletion against a live service on 127.0.0.1. A linked
// installation registers a score, the ranking page that the browser is given lists it among the
// others in its place, and the result page tells its rank; failed steps show their code and no
// earlier answer. A deletion leaves nothing of the player, on the service or in the saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/builtin/AccountDeleteForm.h"
#include "framework/app/builtin/DialogForm.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/LibraryFormBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/services/http/Http.h"
#include "framework/storage/files/Prefbox.h"
#include "framework/storage/records/RecordStore.h"
#include "game/services/account/LoginForm.h"
#include "game/services/account/RankingForm.h"
#include "game/services/system/PivraService.h"
#include "game/services/system/PivraText.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"
#include "platform/Settings.h"
#include "tests/game/services/AccountServers.h"
#include "tests/game/services/OnlineMachine.h"
#include "tests/support/ServeFixture.h"

namespace {

using pivra::common::cfg::Config;
using pivra::morla::form::AccountDeleteForm;
using pivra::morla::form::DialogForm;
using pivra::morla::form::LibraryFormBase;
using pivra::morla::io::Prefbox;
using pivra::morla::io::RecordStore;
using pivra::morla::system::PivraBase;
using pivra::morla::ui::Canvas;
using quilmar::main::AppData;
using quilmar::system::form::LoginForm;
using quilmar::system::form::RankingForm;
using test::Text;

class AccountServeTest : public test::OnlineMachine {
 protected:
  AccountServeTest()
      : OnlineMachine(MakeRef<pivra::morla::native::ScriptedPlugin>(),
                      {.realClock = true, .realHttp = true}) {
    serve.Start();
    machine.settings().Set("service.url", serve.Url());
    AppData::GetInstance()->sysSave_ = AppData::NewSystemRecord();
    accounts.Use(serve.Url());
    Prefbox::SetString("KEY", "");
    accounts.Link("");
    RankingForm::ret_ = "";
    RankingForm::msg_ = "";
    quilmar::system::PivraService::GetInstance()->Init(127, "", String(serve.Url()), nullptr,
                                                       PivraBase::NETLEVEL_LOW);
  }
  ~AccountServeTest() override {
    RankingForm::ret_ = "";
    quilmar::system::PivraService::GetInstance()->Reboot();
  }

  std::string Fetch(const std::string& url) {
    return Text(pivra::morla::io::Http::Connect(String(url), nullptr, false));
  }

  // Links this installation to a new account named `name` through the browser's login page.
  void Link(const std::string& name) {
    ASSERT_TRUE(quilmar::system::PivraService::GetInstance()->ConnectLogin(true, false));
    const auto login = MakeRef<LoginForm>(-1);
    ASSERT_TRUE(RunsToAPage(login->OpenLoginPage()));
    const std::string address = Opened().back();
    const std::string query = address.substr(address.find('?') + 1);
    pivra::morla::io::Http::Connect(String(address), Bytes::CopyOf(query + "&name=" + name), false);
    RunRoutine(login->GetUsrObjIdFromSrv(LoginForm::GetKey()));
    ASSERT_TRUE(StepUntil(400, [] { return LoginForm::IsLogined(); }));
  }
  // Another player's best score in the ranking of `type`.
  void Rival(const std::string& id, const std::string& name, int type, int score) {
    auto& store = serve.store();
    store.Run(
        "INSERT INTO accounts (object_id, install_key, friend_id, name, created)"
        " VALUES (?, ?, ?, ?, 0)",
        {serve::Value::Text(id), serve::Value::Text("k" + id), serve::Value::Text("f" + id),
         serve::Value::Text(name)});
    store.Run(
        "INSERT INTO account_ranks (object_id, pid, type, value, at) VALUES (?, ?, ?, ?, 0)",
        {serve::Value::Text(id), serve::Value::Text(std::to_string(quilmar::cfg::MyConfig::PID)),
         serve::Value::Text(std::to_string(type)), serve::Value::Of(score)});
  }

  test::ServeFixture serve;
  test::AccountServers accounts;
};

TEST_F(AccountServeTest, ARegisteredScoreStandsInItsPlaceAndTheResultPageTellsItsRank) {
  Rival("rival0000000000000001", "Rival", 1, 9000);
  Rival("rookie000000000000001", "Rookie", 1, 1000);
  Rival("other0000000000000001", "Elsewhere", 2, 5000);
  Link("Ace");

  // Registering and opening run side by side, each with its own replies.
  size_t before = Opened().size();
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN, "1", "2,500");
  ASSERT_TRUE(OpensPage(before));
  ASSERT_TRUE(StepUntil(400, [] { return !RankingForm::ret_.IsEmpty(); }));
  EXPECT_EQ(RankingForm::ret_, String("2")) << "the registration's answer waits to be shown";
  const std::string ranking = Opened().back();
  EXPECT_EQ(ranking.rfind(Config::PIVRA_ACOUNT_SERVER.Utf8() + "ranking.php?keyword1=", 0), 0u)
      << ranking;
  EXPECT_NE(ranking.find("&keyword3=1"), std::string::npos) << ranking;
  EXPECT_EQ(ranking.find("&keyword2=&"), std::string::npos) << "linked: the account is named";
  const std::string page = Fetch(ranking);
  const size_t rival = page.find("Rival"), ace = page.find("Ace"), rookie = page.find("Rookie");
  ASSERT_NE(ace, std::string::npos) << page;
  EXPECT_LT(rival, ace) << page;
  EXPECT_LT(ace, rookie) << page;
  EXPECT_NE(page.find("2500"), std::string::npos) << "stored without its commas: " << page;
  EXPECT_EQ(page.find("Elsewhere"), std::string::npos) << "another ranking's score";

  // The result page shows the answer that waits, with the score given now.
  ASSERT_TRUE(RunsToAPage(MakeRef<RankingForm>()->SetAndViewRankData("0", "1", "31")));
  EXPECT_NE(Fetch(Opened().back()).find("Your score 0 is number 2."), std::string::npos);
  EXPECT_EQ(RankingForm::ret_, String(""));

  // A better score registered and shown at once.
  before = Opened().size();
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_VIEW, "1", "12,000");
  ASSERT_TRUE(OpensPage(before));
  EXPECT_NE(Fetch(Opened().back()).find("Your score 12,000 is number 1."), std::string::npos);
  EXPECT_EQ(RankingForm::msg_, String("")) << "no step failed";
}

TEST_F(AccountServeTest, AFailedRegistrationShowsItsCodeAndNoEarlierAnswer) {
  Link("Ace");
  struct Case {
    const char* objectId;  // stored in place of the linked one, or none
    const char* value;
    const char* code;
  };
  for (const Case& c : std::vector<Case>{
           {"nobody-knows-this-id", "300", "(E211)"},  // the object id is not enciphered
           {nullptr, "12x", "(E221)"},                 // the ranking script answers empty
       }) {
    const String linked = LoginForm::GetUsrObjId();
    if (c.objectId) Prefbox::SetString("USR_OBJ_ID", c.objectId);
    RankingForm::ret_ = "7";
    RankingForm::msg_ = "";
    const size_t before = Opened().size();
    RunRoutine(MakeRef<RankingForm>()->SetAndViewRankData(c.value, "1", "31"));
    ASSERT_TRUE(StepUntil(400, [] { return !RankingForm::msg_.IsEmpty(); })) << c.code;
    Step(10);
    EXPECT_EQ(Opened().size(), before) << c.code << ": no result page for an earlier answer";
    EXPECT_NE(RankingForm::msg_.Utf8().find(c.code), std::string::npos) << RankingForm::msg_.Utf8();
    Forms()->Pop();  // the error dialog
    Step(1);
    Prefbox::SetString("USR_OBJ_ID", linked);
  }
  EXPECT_EQ(serve.store().RowCount("account_ranks"), 0);

  // An answer that cannot be enciphered stays as it was for the next try.
  const String waiting = String(std::string(600, '9'));
  RankingForm::ret_ = waiting;
  RankingForm::msg_ = "";
  RunRoutine(MakeRef<RankingForm>()->SetAndViewRankData("0", "1", "31"));
  ASSERT_TRUE(StepUntil(400, [] { return !RankingForm::msg_.IsEmpty(); }));
  EXPECT_NE(RankingForm::msg_.Utf8().find("(E222)"), std::string::npos);
  EXPECT_EQ(RankingForm::ret_, waiting) << "no \"#\" and score left behind";
}

TEST_F(AccountServeTest, WithoutALinkTheRankingOpensUnnamedAndNothingIsRegistered) {
  for (int unbound : {RankingForm::PROC_TYPE_OPEN_ALL, RankingForm::PROC_TYPE_SET_OPEN_ALL}) {
    RankingForm::DoProcRanking(unbound, "1", "500");
  }
  Step(20);
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(serve.Server().Arrived("getEncKeyOpenSSL.php"), 0);

  const size_t before = Opened().size();
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN, "3", "500");
  ASSERT_TRUE(OpensPage(before));
  EXPECT_NE(Opened().back().find("&keyword2=&keyword3=3"), std::string::npos) << Opened().back();
  EXPECT_NE(Fetch(Opened().back()).find("<table>"), std::string::npos);
  Step(10);
  EXPECT_EQ(serve.Server().Arrived("accessRankData.php"), 0);
}

// On a desktop where no browser takes a page, the choice does not end in nothing: a message says
// that the page could not be opened, and the account link waits for no return from the browser.
TEST_F(AccountServeTest, WithoutABrowserTheRankingAndTheAccountPageSaySo) {
  machine.headlessWindow().opensUrls = false;
  const String told = quilmar::system::PivraText::LT(
      "ページを開けませんでした。\nブラウザが使えるか確認して下さい");
  const auto message = [&] {
    const auto* dialog = dynamic_cast<const quilmar::form::SubForm*>(Top().get());
    return dialog && dialog->text_ == told;
  };
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_OPEN, "1", "500");
  ASSERT_TRUE(StepUntil(400, message)) << "the ranking page";
  Forms()->Pop();
  Step(1);
  ASSERT_TRUE(quilmar::system::PivraService::GetInstance()->ConnectLogin(true, false));
  RunRoutine(MakeRef<LoginForm>(-1)->CheckOpenPage());
  ASSERT_TRUE(StepUntil(400, message)) << "the login page";
  EXPECT_FALSE(LoginForm::isOpenLoginPage());
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(RankingForm::msg_, String("")) << "no step of the service failed";
}

// The deletion form over the town, as the Online menu opens it.
class AccountDeleteServeTest : public AccountServeTest {
 protected:
  Ref<AccountDeleteForm> Open() {
    auto form = MakeRef<AccountDeleteForm>(AccountDeleteForm::TYPE_GAME_ACCOUNT, "delete", "",
                                           LibraryFormBase::ID_DLGCMD, LibraryFormBase::ID_SWITCH);
    Forms()->Push(form);
    Step(2);
    return form;
  }
  void Press(int key) {
    Canvas::GetInstance()->KeyClick(key);
    Step(2);
  }
  // What a tap on a button does: it chooses the button, then presses select.
  void Tap(AccountDeleteForm& form, int button) {
    form.SetTouchValue(LibraryFormBase::VALUE_SELECT, button);
    Press(Canvas::KEY_SELECT);
  }
  bool OnStack(const Ref<pivra::morla::form::FormBase>& form) {
    for (const auto& f : Forms()->GetForms()) {
      if (f == form) return true;
    }
    return false;
  }
  int Records() { return RecordStore::OpenRecordStore(0)->GetNumRecords(); }
  // Rows that the service holds, over the tables where a player leaves something.
  std::int64_t Held() {
    std::int64_t rows = 0;
    for (const char* table :
         {"players", "counters", "backups", "support_uploads", "friend_links", "scores",
          "migrations", "accounts", "account_migrations", "account_ranks", "onetime_codes",
          "bonuses", "user_operations", "push_tokens", "push_messages", "gamedata_rows",
          "gamedata_values", "cloud_data"}) {
      const std::int64_t held = serve.store().RowCount(table);
      EXPECT_EQ(held, 0) << table;
      rows += held;
    }
    return rows;
  }
};

TEST_F(AccountDeleteServeTest, KeysAloneOnlyLeadBackAndTheLocksCloseOnEveryReturn) {
  auto form = Open();
  EXPECT_EQ(form->MakePassword().Length(), 16);
  EXPECT_EQ(form->MakePassword().Utf8().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(form->MakePassword(), form->MakePassword());
  Press(Canvas::KEY_SELECT);
  EXPECT_FALSE(OnStack(form)) << "the highlight starts on no";

  form = Open();
  Tap(*form, AccountDeleteForm::SELECT_YES);
  ASSERT_EQ(form->GetPage(), AccountDeleteForm::PAGE_1_FOURCORNERS);
  form->SetTouchValue(LibraryFormBase::VALUE_BOOL, 0);
  form->SetTouchValue(LibraryFormBase::VALUE_BOOL, 3);
  EXPECT_FALSE(form->IsLocked(0));
  EXPECT_TRUE(form->IsLocked(1));
  Press(Canvas::KEY_SELECT);
  ASSERT_EQ(form->GetPage(), AccountDeleteForm::PAGE_0_SELECT);
  Tap(*form, AccountDeleteForm::SELECT_YES);
  for (int i = 0; i < 4; i++) EXPECT_TRUE(form->IsLocked(i)) << i;
}

TEST_F(AccountDeleteServeTest, TheDeletionTakesNoInputWhileItRunsAndLeavesNothingBehind) {
  Link("Ace");
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET, "1", "700");
  ASSERT_TRUE(StepUntil(400, [&] { return serve.store().RowCount("account_ranks") == 1; }));
  RecordStore::WriteRecord(0, 1, Bytes::CopyOf(std::string("a game in play")));
  const int records = Records();
  ASSERT_GT(records, 0);

  const auto form = Open();
  Tap(*form, AccountDeleteForm::SELECT_YES);
  for (int i = 0; i < 4; i++) form->SetTouchValue(LibraryFormBase::VALUE_BOOL, i);
  Tap(*form, AccountDeleteForm::SELECT_YES);
  ASSERT_EQ(form->GetPage(), AccountDeleteForm::PAGE_2_FINALANSWER);

  // The first request is refused: the retry dialog comes, and nothing local has gone.
  serve.Fault({.kind = serve::Fault::Kind::Ng, .script = "user_operation.php", .code = 2});
  Tap(*form, AccountDeleteForm::SELECT_YES);
  ASSERT_TRUE(StepUntil(400, [&] { return Top().As<DialogForm>() != nullptr; }));
  EXPECT_EQ(form->GetPage(), AccountDeleteForm::PAGE_3_DELETE);
  EXPECT_EQ(Records(), records);
  EXPECT_GE(serve.store().RowCount("players"), 1);
  TakeErrors();

  // Yes: page 3 again, slow this time. Select and back change nothing while it runs.
  serve.Fault({.kind = serve::Fault::Kind::Stall, .script = "user_operation.php", .stallMs = 800});
  Press(Canvas::KEY_SELECT);
  Step(2);
  ASSERT_EQ(Top(), Ref<pivra::morla::form::FormBase>(form));
  for (int key : {Canvas::KEY_SELECT, Canvas::KEY_SOFT1, Canvas::KEY_SOFT2, Canvas::KEY_SELECT}) {
    Press(key);
    EXPECT_EQ(form->GetPage(), AccountDeleteForm::PAGE_3_DELETE);
  }
  ASSERT_TRUE(StepUntil(400, [&] { return form->GetPage() == AccountDeleteForm::PAGE_4_EXIT; }));
  EXPECT_EQ(serve.Server().Arrived("user_operation.php"), 2)
      << "one refused, one that went through";
  EXPECT_EQ(Held(), 0) << "the service keeps nothing of the player";
  EXPECT_EQ(Records(), 0) << "nor do the saves";

  Press(Canvas::KEY_SELECT);
  EXPECT_EQ(form->result_, AccountDeleteForm::RESLUT_DELETE);
  Step(2);
  EXPECT_EQ(Forms()->GetFormsNum(), 0) << "every form ends, and with them the game";
}

}  // namespace
