/*
 * Runs the whole game against a scripted player and checks what the player is told when a frame
 * throws or the game data cannot be found. FrameErrorTest starts the host, pushes a form that
 * throws in its update, and steps on until the game ends or 100 frames have passed. A test sets up
 * the hub and queues the dialog answers before the failure, then reads the recorded dialogs and
 * the hub. The game leaves process-wide state behind, so both fixtures clear it in their
 * destructors.
 */
#include <gtest/gtest.h>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/shell/support/SpForm.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::form::FormBase;
using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using pivra::morla::native::ScriptedPlugin;
using quilmar::main::AppData;
using quilmar::main::Main;

// A screen whose first update fails.
class FailingForm : public FormBase {
 public:
  FailingForm() : FormBase(AppData::FORMID_DEBUG) {}
  // The log test looks for this name at the end of a line in the error log.
  String GetTypeName() const override { return "FailingForm"; }
  bool Update() override { throw InvalidOperationException("the ring collapsed"); }
};

class FrameErrorTest : public test::MachineTest {
 protected:
  ~FrameErrorTest() override { test::ForgetTheEndedGame(); }
  Host StartGame() {
    return Host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>()); }, player);
  }
  // Runs frames until the game has ended.
  bool Fail(Host& host) {
    host.Step();
    FormManagerBase::GetInstance()->Push(MakeRef<FailingForm>());
    // The bound turns a game that goes on into a plain false, which the accepted report test
    // relies on.
    for (int frame = 0; frame < 100; frame++) {
      if (!host.Step()) return true;
    }
    return false;
  }
  Ref<ScriptedPlugin> player = MakeRef<ScriptedPlugin>();
};

TEST_F(FrameErrorTest, WithoutAPlayOnlyTheSupportMessageShows) {
  Host host = StartGame();
  const Ptr<AppData> hub = AppData::GetInstance();
  EXPECT_TRUE(Fail(host)) << "the game went on";
  // The support message, and no offer of a report.
  ASSERT_FALSE(player->dialogs.empty());
  EXPECT_TRUE(player->dialogs.back().message.Contains("contact support"));
  for (const auto& dialog : player->dialogs) EXPECT_FALSE(dialog.message.Contains("report"));
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_ERROR], "");
  TakeErrors();
}

TEST_F(FrameErrorTest, DuringAPlayTheErrorGoesIntoTheLogAndAReportIsOffered) {
  Host host = StartGame();
  const Ptr<AppData> hub = AppData::GetInstance();
  host.Step();
  // The test without a play never sets save_; this record is what puts a game in play here.
  hub->save_ = AppData::NewGameRecord();
  // The log already holds 10000 characters, so the new entry must be found whole below while the
  // length stays within ERROR_LOG_MAX.
  hub->sysSave_->strs[AppData::SYSSAVES_ERROR] = String(std::string(10000, 'x'));
  // The answer is queued before the failure because the dialog is shown while Fail is still
  // stepping.
  player->dialogAnswers.push_back(8);  // no
  EXPECT_TRUE(Fail(host)) << "refusing the report ends the game";
  const String log = hub->sysSave_->strs[AppData::SYSSAVES_ERROR];
  EXPECT_LE(log.Length(), AppData::ERROR_LOG_MAX);
  EXPECT_TRUE(log.Contains("ver127, InvalidOperationException: the ring collapsed:"));
  EXPECT_TRUE(log.Contains("FailingForm\n"));
  // The log was written with the system record.
  const auto reader = MakeRef<AppData>();
  // A fresh AppData loads the stored record, so a log changed only in the memory of hub would fail
  // here.
  ASSERT_TRUE(reader->LoadSystem());
  EXPECT_EQ(reader->sysSave_->strs[AppData::SYSSAVES_ERROR], log);
  ASSERT_FALSE(player->dialogs.empty());
  EXPECT_FALSE(player->dialogs.back().buttons.empty());
  TakeErrors();
}

TEST_F(FrameErrorTest, AnAcceptedReportOpensTheSupportFormWhichKeepsTheGameUntilItIsLeft) {
  Host host = StartGame();
  const Ptr<AppData> hub = AppData::GetInstance();
  host.Step();
  hub->save_ = AppData::NewGameRecord();
  player->dialogAnswers.push_back(4);  // yes
  EXPECT_FALSE(Fail(host)) << "the game ended with the support form open";
  const auto top = FormManagerBase::GetInstance()->GetTopForm();
  ASSERT_TRUE(top);
  ASSERT_EQ(top->GetTypeName(), "SpForm");
  // The cast is unchecked and relies on the type name asserted just above.
  const auto& support = static_cast<const quilmar::form::SpForm&>(*top);
  EXPECT_TRUE(support.is_forceStopError_);
  EXPECT_TRUE(support.str_uid_.StartsWith("error_")) << support.str_uid_.Utf8();
  // A count of 1 means that FailingForm has left the stack too.
  EXPECT_EQ(FormManagerBase::GetInstance()->GetFormsNum(), 1) << "the other forms stayed";
  TakeErrors();
}

// The program copied away from its content: the player learns, in his language, that the data
// folder is missing and where it was looked for, not a request to contact support.
class ContentMissingTest
    : public test::MachineTest,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
 protected:
  // The parameter can be read here since gtest sets it before it constructs the fixture. The
  // std::string makes the comparison go by characters, where two const char pointers would compare
  // addresses.
  ContentMissingTest()
      : MachineTest({.language = GetParam().first,
                     .country = GetParam().first == std::string("ja") ? "JP" : "US",
                     .packageFolder = "/nonexistent/quilmar"}) {}
  ~ContentMissingTest() override { test::ForgetTheEndedGame(); }
  Ref<ScriptedPlugin> player = MakeRef<ScriptedPlugin>();
};

TEST_P(ContentMissingTest, TheErrorNamesTheFolderItLookedIn) {
  Host host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>()); }, player);
  bool ended = false;
  for (int frame = 0; frame < 100 && !ended; frame++) ended = !host.Step();
  EXPECT_TRUE(ended) << "the game went on without its content";
  ASSERT_FALSE(player->dialogs.empty());
  const String message = player->dialogs.back().message;
  EXPECT_TRUE(message.Contains(GetParam().second)) << message.Utf8();
  EXPECT_TRUE(message.Contains("/nonexistent/quilmar/Data")) << message.Utf8();
  TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Languages, ContentMissingTest,
                         ::testing::Values(std::pair{"en", "The game's data folder was not found."},
                                           std::pair{"ja", "ゲームのデータが見つかりません。"}));

}  // namespace
