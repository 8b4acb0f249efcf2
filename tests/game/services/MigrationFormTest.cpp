// The migration page and its worker: sending, receiving with the checks before anything is
// written, and the pending migration's cancel and state workers. The service's answers are
// put in by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/Routine.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/services/client/PivraAccount.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "framework/storage/files/Prefbox.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/services/account/LoginForm.h"
#include "game/services/migration/MigrationForm.h"
#include "game/services/migration/MyMigration.h"
#include "game/services/system/PivraService.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "platform/Settings.h"
#include "tests/game/services/AccountServers.h"
#include "tests/game/services/OnlineMachine.h"
#include "tests/support/ServeFixture.h"

namespace {

using pivra::morla::io::Prefbox;
using pivra::morla::io::RecordStore;
using pivra::morla::system::PivraAccount;
using pivra::morla::system::PivraBase;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Dialog;
using pivra::morla::util::StreamUtil;
using quilmar::form::SubForm;
using quilmar::main::AppData;
using quilmar::system::form::MigrationForm;
using quilmar::system::migration::MyMigration;
using test::Text;

Bytes BytesOf(const std::string& text) { return Bytes::CopyOf(text); }
Bytes Head(const Bytes& bytes, size_t length) {
  return Bytes::CopyOf(std::span<const uint8_t>(bytes.data(), length));
}

Bytes Blocks(const std::vector<Bytes>& blocks) {
  java::io::ByteArrayOutputStream out;
  for (const Bytes& block : blocks) StreamUtil::Write(out, block, true);
  return out.ToByteArray();
}

class MigrationFormTest : public test::OnlineMachine {
 protected:
  MigrationFormTest() : hub(AppData::GetInstance()), mig(MyMigration::GetInstance()) {
    hub->sysSave_ = AppData::NewSystemRecord();
    Forget();
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE, ownSystem);
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, ownGame);
    MigrationForm::Calls().start = [this](const Bytes& data) {
      uploads.push_back(Text(data));
      if (startFails) throw IOException("refused");
      return String("CODE42");
    };
    MigrationForm::Calls().read = [this](const String& code) {
      calls.push_back("read " + code.Utf8());
      return download;
    };
    MigrationForm::Calls().complete = [this](const String& code) {
      calls.push_back("complete " + code.Utf8());
      return 1;
    };
    MigrationForm::Calls().cancel = [this](const String& code) {
      calls.push_back("cancel " + code.Utf8());
      return answer;
    };
    MigrationForm::Calls().state = [this](const String& code) {
      calls.push_back("state " + code.Utf8());
      return answer;
    };
  }
  ~MigrationFormTest() override {
    AppData::currentSaveSlot_ = 0;
    MigrationForm::ResetCalls();
    PivraBase::SetOfflineMode(false);
    Forget();
  }
  void Forget() {
    mig->SetState(PivraBase::MIGRATION_NONE);
    mig->SetCode("");
    mig->SetForce(0);
  }

  static Bytes Record(const Ref<pivra::morla::util::Property>& record) {
    return record->ToByteArray();
  }
  static std::string Stored(int record) {
    return Text(RecordStore::ReadRecord(AppData::RS_SYSTEM, record));
  }
  Ref<MigrationForm> OpenPage() {
    const auto page = MigrationForm::CreateMigration();
    Forms()->Push(page);
    Step(2);
    return page;
  }
  void Select() {
    Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    Step(2);
  }
  // Opens the page and answers its question to send with yes; true once its work has ended.
  bool AskToSend() {
    const auto page = OpenPage();
    Select();
    Select();
    const bool ended =
        StepUntil(100, [&] { return page->GetThreadState() == MigrationForm::THSTATE_NONE; });
    Step(1);
    return ended;
  }
  bool OnStack(const Ref<pivra::morla::form::FormBase>& form) {
    for (const auto& f : Forms()->GetForms()) {
      if (f == form) return true;
    }
    return false;
  }
  SubForm* TopDialog() { return dynamic_cast<SubForm*>(Top().get()); }

  Ptr<AppData> hub;
  Ptr<MyMigration> mig;
  const Bytes ownSystem = Record(AppData::NewSystemRecord());
  const Bytes ownGame = BytesOf("this device's game");
  std::vector<std::string> uploads;
  std::vector<std::string> calls;
  Bytes download;
  bool startFails = false;
  int answer = 1;
};

TEST_F(MigrationFormTest, SendingUploadsBothSavesAndLeavesTheCodePending) {
  const auto page = OpenPage();
  EXPECT_EQ(Canvas::GetInstance()->GetSoftLabelR(), AppData::softLabels_[AppData::SOFT_MODORU]);
  Select();  // row 0: the question, "はい" chosen at first
  const SubForm* question = TopDialog();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->dialogId_, MigrationForm::DLGID_MIG_START);
  Select();
  ASSERT_TRUE(StepUntil(100, [&] { return !OnStack(page); }));

  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0], Text(Blocks({ownSystem, ownGame})));
  EXPECT_EQ(mig->GetState(), PivraBase::MIGRATION_START);
  EXPECT_EQ(mig->GetCode(), "CODE42");
  EXPECT_TRUE(quilmar::system::migration::ui::Migration::IsMigrationStarted());
}

TEST_F(MigrationFormTest, AnEmptySaveOfTheSlotInPlayIsNeverSent) {
  // The second slot is played, and only the first was ever saved by hand.
  AppData::currentSaveSlot_ = 1;
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE2, Bytes(0));
  ASSERT_TRUE(AskToSend());
  EXPECT_TRUE(uploads.empty()) << "the first slot's game is not the one played";
  EXPECT_EQ(mig->GetState(), PivraBase::MIGRATION_NONE);
  EXPECT_TRUE(TopDialog()) << "the error is shown over the page";
}

TEST_F(MigrationFormTest, AFailedUploadLeavesNothingPendingAndThePageCanBeLeft) {
  startFails = true;
  mig->SetForce(1);
  ASSERT_TRUE(AskToSend());
  EXPECT_EQ(uploads.size(), 1u);
  EXPECT_EQ(mig->GetState(), PivraBase::MIGRATION_NONE);
  EXPECT_EQ(mig->GetForce(), 0);
  EXPECT_TRUE(TopDialog()) << "the error is shown over the page";
  EXPECT_EQ(Canvas::GetInstance()->GetSoftLabelR(), AppData::softLabels_[AppData::SOFT_MODORU])
      << "the page still offers its way back";
}

TEST_F(MigrationFormTest, TheErrorShownIsTheWorkersOwnNotAnotherRequests) {
  // A request of the frame loop's own thread failed first, and its error is still kept.
  server->answers = {{.body = "NG\n8\nelsewhere-refusal"}, {.body = "NG\n7\nworker-refusal"}};
  EXPECT_THROW(pivra::morla::io::Http::Connect("http://127.0.0.1:9/other.php", nullptr, true),
               Exception);
  MigrationForm::Calls().start = [](const Bytes&) -> String {
    return Text(pivra::morla::io::Http::Connect("http://127.0.0.1:9/migration.php", nullptr, true));
  };
  const auto page = OpenPage();
  Select();
  Select();
  ASSERT_TRUE(StepUntil(100, [&] { return TopDialog() != nullptr; }));
  const std::string shown = TopDialog()->text_.Utf8();
  EXPECT_NE(shown.find("worker-refusal"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("elsewhere-refusal"), std::string::npos) << shown;
  TakeErrors();
}

TEST_F(MigrationFormTest, ADownloadIsInstalledOnlyWhenBothBlocksLoad) {
  const Ref<pivra::morla::util::Property> theirSystem = AppData::NewSystemRecord();
  theirSystem->ints[AppData::SYSSAVEI_VER] = 4242;
  const Ref<pivra::morla::util::Property> theirGameRecord = AppData::NewGameRecord();
  const Bytes theirGame = Record(theirGameRecord);
  struct Case {
    const char* what;
    Bytes data;
  };
  const std::vector<Case> refused{
      {"nothing for the code", Bytes()},
      {"one block", Blocks({Record(theirSystem)})},
      {"an empty game save", Blocks({Record(theirSystem), Bytes(0)})},
      {"a game save that does not load", Blocks({Record(theirSystem), BytesOf("xyz")})},
      {"a system save that does not load", Blocks({BytesOf("garbage!"), theirGame})},
      {"a block cut short", Head(Blocks({Record(theirSystem), theirGame}), 20)},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    calls.clear();
    download = c.data;
    const auto page = OpenPage();
    player->textAnswers = {String("CODE42\b")};
    Canvas::GetInstance()->KeyClick(Canvas::KEY_DOWN);
    Step(1);
    ASSERT_EQ(page->GetSelect(), 1);
    Select();
    ASSERT_TRUE(
        StepUntil(100, [&] { return page->GetThreadState() == MigrationForm::THSTATE_NONE; }));
    Step(1);
    EXPECT_EQ(calls, std::vector<std::string>{"read CODE42"}) << "never reported complete";
    EXPECT_EQ(Stored(AppData::RSSYS_SYSSAVE), Text(ownSystem));
    EXPECT_EQ(Stored(AppData::RSSYS_SAVE1), Text(ownGame));
    EXPECT_TRUE(TopDialog()) << "the error dialog";
    EXPECT_EQ(Canvas::GetInstance()->GetSoftLabelR(), AppData::softLabels_[AppData::SOFT_MODORU]);
    Forms()->Pop();  // the dialog
    Forms()->Pop();  // the page
    Step(1);
  }

  calls.clear();
  download = Blocks({Record(theirSystem), theirGame});
  Prefbox::SetString("USR_OBJ_ID", "obj-1");
  player->textAnswers = {String("CODE42\b")};
  player->dialogAnswers = {Dialog::BUTTON_OK};
  const auto page = OpenPage();
  Canvas::GetInstance()->KeyClick(Canvas::KEY_UP);
  Step(1);
  Select();
  ASSERT_TRUE(StepUntil(100, [&] { return !OnStack(page); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"read CODE42", "complete CODE42"}));
  // The boot that follows may write the system save again; it is theirs all the same.
  const Ref<pivra::morla::util::Property> stored = AppData::NewSystemRecord();
  stored->Load(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE));
  EXPECT_EQ(stored->ints[AppData::SYSSAVEI_VER], 4242);
  EXPECT_EQ(Stored(AppData::RSSYS_SAVE1), Text(theirGame));
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_VER], 4242) << "the system save is reloaded";
  EXPECT_TRUE(MigrationForm::GetMigrationReboot());
  EXPECT_EQ(Prefbox::GetString("USR_OBJ_ID"), "") << "the account link is gone";
  EXPECT_FALSE(PivraAccount::IsLogined()) << "and not remembered either";
}

TEST_F(MigrationFormTest, TheCancelAndStateWorkersStoreOnlyWhatTheServiceAnswered) {
  mig->SetState(PivraBase::MIGRATION_START);
  mig->SetCode("CODE42");
  mig->SetForce(1);

  // Offline the client would answer "none" without asking: nothing was cancelled.
  PivraBase::SetOfflineMode(true);
  for (const int mode : {MigrationForm::THMODE_MIG_CANCEL, MigrationForm::THMODE_MIG_STATE}) {
    SCOPED_TRACE(mode);
    const auto worker = MigrationForm::CreateMigrationThread(mode, String("CODE42"));
    Forms()->Push(worker);
    ASSERT_TRUE(StepUntil(100, [&] { return !OnStack(worker); }));
    EXPECT_EQ(mig->GetState(), PivraBase::MIGRATION_START);
    EXPECT_EQ(mig->GetForce(), 1);
    if (mode == MigrationForm::THMODE_MIG_CANCEL) {
      EXPECT_TRUE(TopDialog()) << "a failed cancel is told";
      Forms()->Pop();
    } else {
      EXPECT_EQ(Top(), main) << "a failed state check is silent";
    }
  }
  EXPECT_TRUE(calls.empty());

  PivraBase::SetOfflineMode(false);
  answer = PivraBase::MIGRATION_COMPLETE;
  const auto worker =
      MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_STATE, String("CODE42"));
  Forms()->Push(worker);
  ASSERT_TRUE(StepUntil(100, [&] { return !OnStack(worker); }));
  EXPECT_EQ(calls, std::vector<std::string>{"state CODE42"});
  EXPECT_EQ(mig->GetState(), PivraBase::MIGRATION_COMPLETE);
  EXPECT_EQ(mig->GetForce(), 0);
}

// The same page against a live service on 127.0.0.1: what one installation sends under a code
// comes back whole to the page that is given the code, and the service then reports the move
// as complete to the sender's state check.
class MigrationServeTest : public test::OnlineMachine {
 protected:
  MigrationServeTest()
      : OnlineMachine(MakeRef<pivra::morla::native::ScriptedPlugin>(),
                      {.realClock = true, .realHttp = true}),
        hub(AppData::GetInstance()),
        mig(MyMigration::GetInstance()) {
    serve.Start();
    machine.settings().Set("service.url", serve.Url());
    hub->sysSave_ = AppData::NewSystemRecord();
    mig->SetState(PivraBase::MIGRATION_NONE);
    mig->SetCode("");
    MigrationForm::ResetCalls();
    const auto client = quilmar::system::PivraService::GetInstance();
    client->Init(127, "", String(serve.Url()), nullptr, PivraBase::NETLEVEL_LOW);
  }
  ~MigrationServeTest() override {
    AppData::currentSaveSlot_ = 0;
    mig->SetState(PivraBase::MIGRATION_NONE);
    mig->SetCode("");
    // The hub's start set the game's cancel label; later tests meet the singleton unstarted.
    mig->CANCEL_SOFT_KEY = AppData::SOFT_MODORU;
    // The client started against this service, which stops with the test.
    quilmar::system::PivraService::GetInstance()->Reboot();
  }
  Ref<MigrationForm> Run(const Ref<MigrationForm>& form) {
    Forms()->Push(form);
    Step(2);
    return form;
  }
  // Sends the saves in the record store as a player does, answering the page's two questions,
  // and gives the code the service handed out: empty when the move did not start.
  String Send() {
    const auto sender = Run(MigrationForm::CreateMigration());
    Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    Step(2);
    Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    if (!StepUntil(400, [&] { return Gone(sender); })) return "";
    return mig->GetState() == PivraBase::MIGRATION_START ? mig->GetCode() : String("");
  }
  // Opens the page and asks to receive; the code typed is the player's next text answer.
  Ref<MigrationForm> Receive() {
    const auto receiver = Run(MigrationForm::CreateMigration());
    Canvas::GetInstance()->KeyClick(Canvas::KEY_DOWN);
    Step(1);
    Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    return receiver;
  }

  test::ServeFixture serve;
  Ptr<AppData> hub;
  Ptr<MyMigration> mig;
};

// A player on the second slot moves that game. The other device finds it in its first slot and
// its title offers it there, though the sender's system record named the second slot and had
// the first one's entry deleted.
TEST_F(MigrationServeTest, TheSlotInPlayMovesAndArrivesInTheFirstSlot) {
  using pivra::morla::util::Property;
  const auto game = [](int year) {
    const Ref<Property> record = AppData::NewGameRecord();
    record->ints[AppData::SAVEI_YEAR] = year;
    return record->ToByteArray();
  };
  const Bytes firstSlot = game(3), secondSlot = game(8);
  hub->sysSave_->ints[AppData::SYSSAVEI_CURRENT_SAVE] = 1;
  hub->HideSlotEntry(AppData::RSSYS_SAVE1, true);
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE,
                           hub->sysSave_->ToByteArray());
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, firstSlot);
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE2, secondSlot);
  AppData::currentSaveSlot_ = 1;

  const String code = Send();
  ASSERT_FALSE(code.IsNullOrEmpty()) << "the move did not start";

  // The receiving device, on its own saves.
  hub->sysSave_ = AppData::NewSystemRecord();
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE,
                           hub->sysSave_->ToByteArray());
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, game(1));
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE2, game(1));
  mig->SetState(PivraBase::MIGRATION_NONE);
  player->textAnswers = {code + "\b"};
  player->dialogAnswers = {Dialog::BUTTON_OK};
  const auto receiver = Receive();
  ASSERT_TRUE(StepUntil(400, [&] { return Gone(receiver); }));

  EXPECT_EQ(Text(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1)),
            Text(secondSlot));
  EXPECT_EQ(Text(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE2)), Text(game(1)))
      << "the other slot stays this device's";
  const Ref<Property> stored = AppData::NewSystemRecord();
  stored->Load(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE));
  EXPECT_EQ(stored->ints[AppData::SYSSAVEI_CURRENT_SAVE], 0);
  EXPECT_EQ(stored->ints[AppData::SYSSAVEI_SAVE1_DATE], 8 * 10000 + 3 * 100)
      << "the first slot's entry shows the game that came";
  EXPECT_FALSE(hub->IsSlotEntryHidden(AppData::RSSYS_SAVE1));
  EXPECT_EQ(AppData::currentSaveSlot_, 0);
}

}  // namespace

namespace {

using pivra::common::cfg::Config;
using quilmar::system::form::LoginForm;

// The account link against the live service: the login page is opened with this installation's
// key, the browser links it to an account, and the next tap finds the link and opens my page.
class LoginServeTest : public MigrationServeTest {
 protected:
  LoginServeTest() {
    accounts.Use(serve.Url());
    Prefbox::SetString("KEY", "");
    accounts.Link("");
  }

  test::AccountServers accounts;
};

// One start of the client against the service serves both flows.
TEST_F(LoginServeTest, ASaveMovesUnderACodeAndTheBrowsersLoginLinksTheInstallation) {
  // ---- Moving a save
  const Ref<pivra::morla::util::Property> system = AppData::NewSystemRecord();
  system->ints[AppData::SYSSAVEI_VER] = 777;
  const Bytes sentSystem = system->ToByteArray();
  const Bytes sentGame = AppData::NewGameRecord()->ToByteArray();
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE, sentSystem);
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, sentGame);

  const String code = Send();
  ASSERT_FALSE(code.IsNullOrEmpty()) << "the move did not start";

  // The receiving side: its own saves, replaced by the sent ones once the code is typed.
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE,
                           AppData::NewSystemRecord()->ToByteArray());
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1,
                           Bytes::CopyOf(std::string("x")));
  const String pending = code;
  mig->SetState(PivraBase::MIGRATION_NONE);
  player->textAnswers = {String("WRONG1\b")};
  auto receiver = Receive();
  ASSERT_TRUE(StepUntil(400, [&] {
    return receiver->GetThreadState() == MigrationForm::THSTATE_NONE && !Gone(receiver) &&
           Top() != receiver;
  }));
  EXPECT_EQ(Text(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1)), "x")
      << "a wrong code changes nothing";
  Forms()->Pop();
  Forms()->Pop();
  Step(1);

  player->textAnswers = {pending + "\b"};
  player->dialogAnswers = {Dialog::BUTTON_OK};
  receiver = Receive();
  ASSERT_TRUE(StepUntil(400, [&] { return Gone(receiver); }));
  const Ref<pivra::morla::util::Property> arrived = AppData::NewSystemRecord();
  arrived->Load(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE));
  EXPECT_EQ(arrived->ints[AppData::SYSSAVEI_VER], 777) << "the sender's system save";
  EXPECT_EQ(Text(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1)),
            Text(sentGame));

  EXPECT_EQ(Top()->GetTypeName(), "BootForm") << "the game starts again from the new saves";
  // The sender's next state check hears of the completion. The receiver restarted its client,
  // which here is the sender's too.
  EXPECT_TRUE(MigrationForm::GetMigrationReboot());
  Forms()->ChangeCurrentForm(main);
  Step(2);
  quilmar::system::PivraService::GetInstance()->Init(127, "", String(serve.Url()), nullptr,
                                                     PivraBase::NETLEVEL_LOW);
  mig->SetState(PivraBase::MIGRATION_START);
  mig->SetCode(pending);
  const auto check =
      Run(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_STATE, pending));
  ASSERT_TRUE(StepUntil(400, [&] { return Gone(check); }));
  EXPECT_EQ(mig->GetState(), PivraBase::MIGRATION_COMPLETE);

  // ---- The account link
  Forms()->ChangeCurrentForm(main);
  Step(2);
  // Logged in to the game service, which gives the friend id the page shows.
  ASSERT_TRUE(quilmar::system::PivraService::GetInstance()->ConnectLogin(true, false));

  const auto login = MakeRef<LoginForm>(-1);
  LoginForm& form = *login;
  ASSERT_TRUE(RunsToAPage(form.OpenLoginPage()));
  const std::string address = Opened().back();
  const String key = Prefbox::GetString("KEY");
  ASSERT_EQ(key.Length(), 12) << "a key is made before its first use";
  EXPECT_EQ(address.rfind(Config::NUMB_SERVER.Utf8() + "html/login.html?keyword1=", 0), 0u)
      << address;
  EXPECT_NE(address.find("&keyword2=" + key.Utf8() + "&keyword3="), std::string::npos) << address;
  EXPECT_TRUE(LoginForm::isOpenLoginPage());

  // The player links the game on the page, as the browser would post it.
  const std::string query = address.substr(address.find('?') + 1);
  Bytes page;
  EXPECT_NO_THROW(
      page = pivra::morla::io::Http::Connect(String(address), BytesOf(query + "&name=Ace"), false));
  EXPECT_NE(Text(page).find("linked to the account Ace"), std::string::npos) << Text(page);

  // A tap asks for the id with the key, finds the link and opens my page.
  ASSERT_TRUE(RunsToAPage(form.CheckOpenPage()));
  EXPECT_TRUE(LoginForm::IsLogined());
  EXPECT_TRUE(LoginForm::isOpenLoginPage()) << "set again by my page";
  const std::string mine = Opened().back();
  EXPECT_EQ(mine.rfind(Config::PIVRA_ACOUNT_SERVER.Utf8() + "mypage.php?keyword=", 0), 0u) << mine;
  const Bytes myPage = pivra::morla::io::Http::Connect(String(mine), nullptr, false);
  EXPECT_NE(Text(myPage).find("Account: Ace"), std::string::npos) << Text(myPage);

  // An operation on the service account goes out with the player's id.
  EXPECT_TRUE(PivraBase::ConnectUser("check", ""));
  EXPECT_EQ(serve.Server().Arrived("user_operation.php"), 1);

  form.ResetUsrObjId();
  EXPECT_FALSE(LoginForm::IsLogined());
  EXPECT_FALSE(PivraAccount::IsLogined()) << "the account's cached id goes too";
}

}  // namespace
