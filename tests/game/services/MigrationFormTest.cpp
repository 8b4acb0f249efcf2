// The migration page and its worker: sending, receiving with the checks before anything is
// written, and the pending migration's cancel and state workers. The service's answers are
// put in by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/panel/Dialog.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/services/client/PivraAccount.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/files/Prefbox.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/services/migration/MigrationForm.h"
#include "game/services/migration/MyMigration.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/services/OnlineMachine.h"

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

std::string Text(const Bytes& bytes) {
  return bytes ? std::string(bytes.begin(), bytes.end()) : std::string("(none)");
}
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

TEST_F(MigrationFormTest, AFailedUploadLeavesNothingPendingAndThePageCanBeLeft) {
  startFails = true;
  mig->SetForce(1);
  const auto page = OpenPage();
  Select();
  Select();
  ASSERT_TRUE(
      StepUntil(100, [&] { return page->GetThreadState() == MigrationForm::THSTATE_NONE; }));
  Step(1);
  EXPECT_EQ(uploads.size(), 1u);
  EXPECT_EQ(mig->GetState(), PivraBase::MIGRATION_NONE);
  EXPECT_EQ(mig->GetForce(), 0);
  EXPECT_TRUE(TopDialog()) << "the error is shown over the page";
  EXPECT_EQ(Canvas::GetInstance()->GetSoftLabelR(), AppData::softLabels_[AppData::SOFT_MODORU])
      << "the page still offers its way back";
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
  EXPECT_EQ(Stored(AppData::RSSYS_SYSSAVE), Text(Record(theirSystem)));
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

}  // namespace
