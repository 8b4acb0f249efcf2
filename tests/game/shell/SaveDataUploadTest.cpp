// The upload of the save data: the chunks that reach the web server, the retry question after a
// failure, and the end of the exchange.
#include <gtest/gtest.h>

#include <string>

#include "framework/app/host/Overlay.h"
#include "framework/app/panel/Dialog.h"
#include "framework/language/Language.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "platform/Settings.h"
#include "tests/game/services/OnlineMachine.h"

namespace {

using pivra::morla::host::Overlay;
using pivra::morla::io::RecordStore;
using pivra::morla::ui::Dialog;
using pivra::morla::util::Language;
using quilmar::main::AppData;

constexpr int SYSTEM_PLACE = 8192;

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
std::string SystemRecord() {
  return Text(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE));
}

class SaveDataUploadTest : public test::OnlineMachine {
 protected:
  SaveDataUploadTest() : hub(AppData::GetInstance()) {
    hub->sysSave_ = AppData::NewSystemRecord();
    hub->platform_ = "desk";
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE, Filled(100, 0x11));
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, Filled(50, 0x33));
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE2, Filled(3000, 0x22));
    // The player starts the sending at the first frame of the upload screen.
    Overlay::Get().onModalFrame = [this] {
      if (frames++ == 0) Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    };
  }
  ~SaveDataUploadTest() override {
    Overlay::Get().onModalFrame = nullptr;
    AppData::currentSaveSlot_ = 0;
  }

  static Bytes Filled(int length, uint8_t value) {
    Bytes bytes(length);
    for (uint8_t& b : bytes) b = value;
    return bytes;
  }
  void UseServer() { machine.settings().Set("web.url", "http://web.test/game"); }
  // Which chunk each request carried, as "file index".
  std::vector<std::string> Chunks() const {
    std::vector<std::string> chunks;
    for (size_t i = 0; i < server->requests.size(); i++) {
      const std::string url = server->Url(i);
      const size_t file = url.find("&file="), index = url.find("&index="),
                   date = url.find("&date=");
      chunks.push_back(url.substr(file + 6, index - file - 6) + " " +
                       url.substr(index + 7, date - index - 7));
    }
    return chunks;
  }
  int Questions(const char* text) const {
    int asked = 0;
    for (const auto& dialog : player->dialogs) {
      if (dialog.message == Language::TranslateText(text, true)) asked++;
    }
    return asked;
  }
  static constexpr const char* RETRY = "エラーが発生しました。リトライしますか？";

  Ptr<AppData> hub;
  int frames = 0;
};

TEST_F(SaveDataUploadTest, SendsTheSystemRecordAndTheChosenSlotInChunks) {
  UseServer();
  server->answers = {{.body = "OK"}, {.body = "OK"}, {.body = "OK"}};
  AppData::currentSaveSlot_ = 1;
  hub->SendSaveData("Send SYSTEM:log", AppData::SENDTYPE_SYSTEM_AND_SLOT);

  // The report, then 64,512 bytes in a chunk of 61,440 and the rest.
  ASSERT_EQ(Chunks(), (std::vector<std::string>{"info 0", "save 0", "save 1"}));
  const std::string url = server->Url(0);
  EXPECT_EQ(url.rfind("http://web.test/game/save.php?uid=1&sid=0000&pid=25&ver=127&file=info", 0),
            0u)
      << url;
  EXPECT_EQ(url.find("&date=(") + 7 + 19 + 1, url.size()) << "date as yyyy.MM.dd_HH.mm.ss";
  // Without a game in play the report begins with the empty promotion name.
  EXPECT_EQ(server->Body(0), "\ndev=desk\nver127\nSend SYSTEM:log\nscratchpad");
  const std::string first = server->Body(1), rest = server->Body(2);
  ASSERT_EQ(first.size(), 61440u);
  EXPECT_EQ(rest, std::string(3072, '\0'));
  EXPECT_EQ(first.substr(0, 100), std::string(100, '\x11'));
  EXPECT_EQ(first.substr(100, SYSTEM_PLACE - 100), std::string(SYSTEM_PLACE - 100, '\0'));
  // The slot in use, not the first one.
  EXPECT_EQ(first.substr(SYSTEM_PLACE, 3000), std::string(3000, '\x22'));
  EXPECT_EQ(first.substr(SYSTEM_PLACE + 3000), std::string(61440 - SYSTEM_PLACE - 3000, '\0'));

  // The end: the system record is written, and the player thanked.
  EXPECT_EQ(SystemRecord(), Text(hub->sysSave_->ToByteArray()));
  ASSERT_EQ(player->dialogs.size(), 1u);
  EXPECT_EQ(player->dialogs[0].title, Language::TranslateText("完了", true));
  EXPECT_EQ(hub->sendState_, AppData::SENDSTATE_CONNECTING);
}

TEST_F(SaveDataUploadTest, AFailedChunkIsSentAgainAloneOrEndsTheUploadWhenDeclined) {
  UseServer();
  server->answers = {{.body = "OK"}, {.error = "refused"}, {.body = "OK"}, {.body = "OK"}};
  player->dialogAnswers = {Dialog::BUTTON_YES};
  hub->SendSaveData("again", AppData::SENDTYPE_SYSTEM_AND_SLOT);
  EXPECT_EQ(Chunks(), (std::vector<std::string>{"info 0", "save 0", "save 0", "save 1"}));
  EXPECT_EQ(Questions(RETRY), 1);

  // An answer that is not "OK" fails as well; "no" ends the call, and nothing is written.
  server->requests.clear();
  player->dialogs.clear();
  frames = 0;
  const std::string before = SystemRecord();
  hub->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL] = 3;
  server->answers = {{.body = "OK"}, {.body = "NG\n1\nfull"}};
  player->dialogAnswers = {Dialog::BUTTON_NO};
  hub->SendSaveData("again", AppData::SENDTYPE_SYSTEM_AND_SLOT);
  EXPECT_EQ(Chunks(), (std::vector<std::string>{"info 0", "save 0"}));
  EXPECT_EQ(Questions(RETRY), 1);
  EXPECT_EQ(player->dialogs.size(), 1u) << "no thanks after a declined retry";
  EXPECT_EQ(SystemRecord(), before);
}

TEST_F(SaveDataUploadTest, TheTitlesHiddenKeySendsTheSelectedSlotWithTheErrorLog) {
  using quilmar::form::TitleForm;
  UseServer();
  server->answers = {{.body = "OK"}, {.body = "OK"}, {.body = "OK"}};
  hub->sysSave_->strs[AppData::SYSSAVES_ERROR] = "boom";
  const auto title = MakeRef<TitleForm>();
  TitleForm::apdat_ = hub.get();
  title->canvas_ = Canvas::GetInstance();
  title->titleFrame_ = TitleForm::title_anime[2];
  title->STAR = true;
  title->selectSave_ = 1;
  Canvas::GetInstance()->KeyClick(Canvas::KEY_1);
  Canvas::GetInstance()->DecideKeyState();
  title->Update();
  ASSERT_EQ(Chunks(), (std::vector<std::string>{"info 0", "save 0", "save 1"}));
  const std::string report = server->Body(0);
  EXPECT_EQ(report.substr(report.size() - 22), "SYSTEM:boom\nscratchpad") << report;
  EXPECT_EQ(server->Body(1).substr(SYSTEM_PLACE, 3000), std::string(3000, '\x22'));
  EXPECT_EQ(title->state_, TitleForm::STATE_MENU);
}

// Without a server, or without data, nothing reaches the network and the question comes; each
// yes collects and sends again from the start.
TEST_F(SaveDataUploadTest, FailuresBeforeTheSendingAskToRetry) {
  struct Case {
    const char* what;
    bool server;
    int type;
  };
  for (const Case& c : {Case{"no server", false, AppData::SENDTYPE_SYSTEM_AND_SLOT},
                        Case{"empty scratch pads", true, AppData::SENDTYPE_SCRATCHPADS},
                        Case{"no such type", true, 7}}) {
    if (c.server) UseServer();
    player->dialogs.clear();
    frames = 0;
    player->dialogAnswers = {Dialog::BUTTON_YES, Dialog::BUTTON_NO};
    hub->SendSaveData("x", c.type);
    EXPECT_TRUE(server->requests.empty()) << c.what;
    EXPECT_EQ(Questions(RETRY), 2) << c.what;
    EXPECT_EQ(player->dialogs.size(), 2u) << c.what;
  }
}

// The system record has 8,192 bytes of its own before the slot: a longer one is not cut into
// by the slot, it fails the step.
TEST_F(SaveDataUploadTest, ASystemRecordLongerThanItsPlaceIsNotSent) {
  UseServer();
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE,
                           Filled(SYSTEM_PLACE + 1, 0x11));
  player->dialogAnswers = {Dialog::BUTTON_NO};
  hub->SendSaveData("x", AppData::SENDTYPE_SYSTEM_AND_SLOT);
  EXPECT_TRUE(server->requests.empty());
  EXPECT_EQ(Questions(RETRY), 1);

  // One that fills its place exactly goes, and the slot follows it.
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE, Filled(SYSTEM_PLACE, 0x11));
  server->answers = {{.body = "OK"}, {.body = "OK"}, {.body = "OK"}};
  frames = 0;
  hub->SendSaveData("x", AppData::SENDTYPE_SYSTEM_AND_SLOT);
  ASSERT_EQ(Chunks(), (std::vector<std::string>{"info 0", "save 0", "save 1"}));
  const std::string first = server->Body(1);
  EXPECT_EQ(first.substr(0, SYSTEM_PLACE), std::string(SYSTEM_PLACE, '\x11'));
  EXPECT_EQ(first.substr(SYSTEM_PLACE, 50), std::string(50, '\x33'));
}

// The hub tells the player what the connection layer knows of the thread's last failure.
TEST_F(SaveDataUploadTest, TheErrorTextIsTheConnectionsOwn) {
  const String advice = Language::LT("通信できませんでした。<br>ネットワークを確認して下さい。");
  EXPECT_EQ(AppData::GetHttpErrorText(), advice) << "no failure yet";
  server->answers = {{.body = "NG\n6\nNo such|promotion"}, {.body = "OK"}};
  EXPECT_THROW(pivra::morla::io::Http::Connect("http://web.test/a.php", nullptr, true), Exception);
  EXPECT_EQ(AppData::GetHttpErrorText(), String("No such\npromotion"));
  pivra::morla::io::Http::Connect("http://web.test/a.php", nullptr, true);
  EXPECT_EQ(AppData::GetHttpErrorText(), advice) << "the last request went through";
}

// The system record is written after the last chunk; when that fails, a yes starts over.
TEST_F(SaveDataUploadTest, AFailedSystemWriteAsksAndAYesSendsEverythingAgain) {
  UseServer();
  server->answers = std::vector<test::ScriptedHttp::Answer>(6, {.body = "OK"});
  player->dialogAnswers = {Dialog::BUTTON_YES, Dialog::BUTTON_NO};
  machine.failWrite = [](const std::string&) { return true; };
  hub->SendSaveData("x", AppData::SENDTYPE_SYSTEM_AND_SLOT);
  machine.failWrite = nullptr;
  EXPECT_EQ(Chunks(),
            (std::vector<std::string>{"info 0", "save 0", "save 1", "info 0", "save 0", "save 1"}));
  EXPECT_EQ(Questions(RETRY), 2);
  EXPECT_EQ(player->dialogs.size(), 2u) << "no thanks";
}

TEST_F(SaveDataUploadTest, AnUnreadableSlotFallsBackToTheEmptyScratchPadAndFails) {
  UseServer();
  RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, Filled(10, 1));
  // A record that no longer matches its checksum.
  const String place = RecordStore::GetPlace(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1);
  FILE* file = std::fopen(place.Utf8().c_str(), "r+b");
  ASSERT_TRUE(file) << place.Utf8();
  std::fputc(0x5A, file);
  std::fclose(file);
  player->dialogAnswers = {Dialog::BUTTON_NO};
  hub->SendSaveData("slot");
  EXPECT_TRUE(server->requests.empty());
  EXPECT_EQ(Questions(RETRY), 1);
}

}  // namespace
