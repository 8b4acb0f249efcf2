// The support screen on the booted game: its questions, its transfers through a scripted server
// or none at all, and the installation of a downloaded save package.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/services/system/PivraText.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/shell/support/SavePackage.h"
#include "game/shell/support/SpForm.h"
#include "game/subscreens/SubForm.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/ImageCodec.h"
#include "platform/Settings.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"
#include "tests/support/ServeFixture.h"

namespace {

using pivra::common::cfg::Config;
using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using pivra::morla::io::RecordStore;
using pivra::morla::native::ScriptedPlugin;
using pivra::morla::util::Property;
using platform::KeyCode;
using quilmar::form::SavePackage;
using quilmar::form::SpForm;
using quilmar::main::AppData;

// Dialog answers to the question whether the system record is installed too. A message that only
// has to be acknowledged is answered with 1 in these tests.
constexpr int YES = 4, NO = 8;

// Keeps the length and any zero bytes, so whole records can be compared as strings.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A request without a body, such as a fetch, reads as an empty string.
std::string BodyOf(const platform::HttpRequest& request) {
  return request.body ? std::string(request.body->begin(), request.body->end()) : "";
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A game record of the given play date and promotion name.
Bytes GameRecord(int year, int month, int week, const char* name) {
  // A slot's summary holds this date as year * 10000 + month * 100 + week, so 7, 3, 2 is expected
  // back as 70302.
  const Ref<Property> record = AppData::NewGameRecord();
  record->ints[AppData::SAVEI_YEAR] = year;
  record->ints[AppData::SAVEI_MONTH] = month;
  record->ints[AppData::SAVEI_WEEK] = week;
  record->strs[AppData::SAVES_NAME] = name;
  return record->ToByteArray();
}

// Boots the whole game to its title over a scripted plugin and a scripted HTTP server. Questions
// inside the game are answered with keys through Answer, but dialogs, text prompts and web
// requests take their replies from queues in player and server, so a test fills those before the
// key press that leads to them.
class SupportFormTest : public test::MachineTest {
 protected:
  // Frames stepped after a key goes down and again after it comes up, so the game gets to see both
  // before the next key.
  static constexpr int KEY_FRAMES = 3;

  // A live test talks to a real service over the machine's own HTTP, on the real clock.
  explicit SupportFormTest(int width = 480, int height = 600, Drawing drawing = Drawing::Counted,
                           bool live = false)
      : MachineTest({.width = width,
                     .height = height,
                     .graphics = drawing,
                     .realClock = live,
                     .realHttp = live}),
        server(std::make_shared<test::ScriptedHttp>()),
        host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<quilmar::main::Main>()); },
             player) {
    // The scripted server goes in before the first frame, so it also takes what the game sends
    // while it boots. A live test keeps the machine's own HTTP.
    if (!live) machine.SetHttp(server);
    pivra::morla::io::Http::Reset();
    // The loop ends as soon as the title is on top. 3000 frames is only the limit, and a boot that
    // never got there is reported by Open.
    for (int frame = 0; frame < 3000 && !IsTop(AppData::FORMID_TITLE); frame++) host.Step();
    // Fetched after the boot, so this is the hub that the running game uses.
    hub = AppData::GetInstance();
    Config::POST_MARK = false;  // the bodies as the form gave them
  }
  ~SupportFormTest() override {
    // Config::URL_SITE outlives the test, so the value that OfferTheSite set aside is put back for
    // the tests that follow.
    if (site_) Config::URL_SITE = site_;
    host.Quit();
    test::ForgetTheEndedGame();
  }

  // Also false while there is no form manager or no form yet, so the constructor can ask from its
  // first frame on.
  static bool IsTop(int formId) {
    const auto forms = FormManagerBase::GetInstance();
    const auto top = forms ? forms->GetTopForm() : nullptr;
    return top && top->GetId() == formId;
  }
  // Compares the object itself, not its id, so another form of the same kind does not count.
  bool IsTop(const Ref<SpForm>& form) const {
    return FormManagerBase::GetInstance()->GetTopForm().get() == form.get();
  }

  // Pushes the form straight onto the title, which spares the long key hold that has tests of its
  // own. The frames after the push let the form settle before the first key.
  Ref<SpForm> Open() {
    EXPECT_TRUE(IsTop(AppData::FORMID_TITLE)) << "the title never showed";
    const auto form = MakeRef<SpForm>();
    FormManagerBase::GetInstance()->Push(form);
    Steps(3);
    return form;
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; i++) host.Step();
  }
  // As a player does, after the window that the game opened by itself has shown.
  void Press(KeyCode key) {
    while (pivra::morla::ui::Canvas::GetInstance()->PressesHeldOffFor() > 0) Steps(1);
    machine.input().PostKey(key, true);
    Steps(KEY_FRAMES);
    machine.input().PostKey(key, false);
    Steps(KEY_FRAMES);
  }
  // Frames until `done`, at most `limit`.
  bool StepUntil(const std::function<bool()>& done, int limit = 200) {
    // The condition is checked before each step, so one that already holds costs no frame. If the
    // host stops running, the answer is still what done() says at that moment.
    for (int frame = 0; frame < limit; frame++) {
      if (done()) return true;
      if (!host.Step()) return done();
    }
    return done();
  }
  // Waits for the worker to end and the form to ask its retry question.
  bool AwaitRetryQuestion(const Ref<SpForm>& form) {
    // Both parts are needed: the worker may end before the question opens, and a question on top
    // does not by itself show that the worker has ended.
    return StepUntil([&] { return !form->IsWorking() && IsTop(AppData::FORMID_SUB); });
  }
  // The in-game question on top, answered with its first or its second answer.
  void Answer(bool yes) {
    // The first answer is selected when the question opens, so yes is Return alone and no is one
    // step to the right before it. A failed ASSERT leaves only this helper, and the test that
    // called it goes on.
    ASSERT_TRUE(IsTop(AppData::FORMID_SUB)) << "no question is open";
    if (!yes) Press(KeyCode::RightArrow);
    Press(KeyCode::Return);
  }
  // Searches the titles and messages of all dialogs kept in player, old ones included, so a test
  // that checks several rounds has to clear the list between them.
  bool Told(const std::string& part) const {
    for (const auto& dialog : player->dialogs) {
      if (Has(dialog.message.Utf8(), part) || Has(dialog.title.Utf8(), part)) return true;
    }
    return false;
  }
  // Until this is set the form has no address and a transfer fails before any request goes out,
  // which is what the tests without a server rely on.
  void UseServer() { machine.settings().Set("support.url", "http://support.test"); }

  // A site for the title's "Site" key, as the portal's host in the settings makes one; the title
  // takes it when it comes back from its slots.
  static constexpr const char* SITE = "https://portal.test/android/en/?pid=25&from=app";
  void OfferTheSite() {
    site_ = Config::URL_SITE;
    Config::URL_SITE = SITE;
    // Return leaves the title for its slots, and the right shift key brings it back with the new
    // site.
    Press(KeyCode::Return);
    Press(KeyCode::RightShift);
  }
  // A click on the pad's left key in the strip under the picture (y counts upwards).
  void TapLeftKey() {
    machine.input().PostTouch(0, platform::TouchPhase::Began, 60, 60);
    Steps(KEY_FRAMES);
    machine.input().PostTouch(0, platform::TouchPhase::Ended, 60, 60);
    Steps(KEY_FRAMES);
  }
  // The URL_SITE from before OfferTheSite, kept for the destructor.
  String site_;

  // Every record of the save store, and the system record in memory.
  std::vector<std::string> Stored() const {
    std::vector<std::string> records;
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    // Entry r of the result is record r of the store, and the system record in memory comes last.
    // Comparing two of these lists therefore also finds a change that was made in memory but never
    // written.
    for (int r = 0; r < store->GetNumRecords(); r++) records.push_back(Text(store->ReadRecord(r)));
    records.push_back(Text(hub->sysSave_->ToByteArray()));
    return records;
  }
  // Changes the store alone. The slot's summary in sysSave_ stays as it was, so a test can see
  // whether an installation brings it up to date.
  static void WriteSlot(int r, const Bytes& record) {
    RecordStore::WriteRecord(AppData::RS_SYSTEM, r, record);
  }

  // Members are built in the order of their declaration, and the constructor of host takes player,
  // so player has to stand above it.
  Ref<ScriptedPlugin> player = MakeRef<ScriptedPlugin>();
  std::shared_ptr<test::ScriptedHttp> server;
  Host host;
  Ptr<AppData> hub;
};

// The title's "Site" key as a player meets it: none where the settings give no site, which is as
// shipped; with one, a click on the key opens it, and a desktop without a browser is told so.
TEST_F(SupportFormTest, TheTitlesSiteKeyIsOfferedOnlyWithASiteAndOpensIt) {
  Steps(120);  // the logo drops before the title takes input
  ASSERT_TRUE(IsTop(AppData::FORMID_TITLE));
  const auto canvas = pivra::morla::ui::Canvas::GetInstance();
  // A reference, so the counts below include the pages opened later on.
  const auto& opened = machine.headlessWindow().openedUrls;
  EXPECT_EQ(canvas->GetSoftLabelL(), String("")) << "a key with no site to open";
  TapLeftKey();
  Press(KeyCode::LeftShift);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(IsTop(AppData::FORMID_TITLE));

  OfferTheSite();
  EXPECT_EQ(canvas->GetSoftLabelL(), String("ｻｲﾄ"));
  TapLeftKey();
  ASSERT_EQ(opened.size(), 1u);
  // Only the beginning is compared, as the opened address may go on after SITE.
  EXPECT_EQ(opened.back().rfind(SITE, 0), 0u) << opened.back();
  Press(KeyCode::LeftShift);
  EXPECT_EQ(opened.size(), 2u) << "the key's keyboard press";

  // From here on the window refuses to open pages. The refused click adds nothing to openedUrls,
  // so the count below is still 2.
  machine.headlessWindow().opensUrls = false;
  TapLeftKey();
  const auto* message = dynamic_cast<const quilmar::form::SubForm*>(
      FormManagerBase::GetInstance()->GetTopForm().get());
  ASSERT_TRUE(message) << "nothing said the page did not open";
  EXPECT_EQ(message->text_, quilmar::system::PivraText::LT(
                                "ページを開けませんでした。\nブラウザが使えるか確認して下さい"));
  EXPECT_EQ(opened.size(), 2u);
  ExpectError("The link cannot be opened");
}

// As shipped the title has no "Site" key, and L held there still opens the support form.
TEST_F(SupportFormTest, HoldingLOnTheTitleOpensTheSupportForm) {
  ASSERT_TRUE(IsTop(AppData::FORMID_TITLE));
  machine.input().PostKey(KeyCode::JoystickButton4, true);  // the controller's L
  // Taken from the machine's clock, so the hold is measured in game time and not by how fast the
  // test runs.
  const int64_t start = machine.clock().UtcMillis();
  ASSERT_TRUE(StepUntil([&] { return !IsTop(AppData::FORMID_TITLE); }, 400));
  EXPECT_GT(machine.clock().UtcMillis() - start, 4000);
  machine.input().PostKey(KeyCode::JoystickButton4, false);
  const auto top = FormManagerBase::GetInstance()->GetTopForm();
  EXPECT_EQ(top->GetTypeName(), "SpForm");
  EXPECT_EQ(top->GetId(), SpForm::FORMID_SP);
  // Time for another form to show up, should the same hold be taken twice.
  Steps(3);
  EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm(), top) << "a second one opened";
}

TEST_F(SupportFormTest, HoldingTheWebKeyOfThePadOnTheTitleOpensTheSupportForm) {
  Steps(120);  // the logo drops before the title takes input
  ASSERT_TRUE(IsTop(AppData::FORMID_TITLE));
  OfferTheSite();
  // The left soft key reads "Site" on the title, which makes it the web key (y counts upwards).
  machine.input().PostTouch(0, platform::TouchPhase::Began, 60, 60);
  const int64_t start = machine.clock().UtcMillis();
  ASSERT_TRUE(StepUntil([&] { return !IsTop(AppData::FORMID_TITLE); }, 400));
  machine.input().PostTouch(0, platform::TouchPhase::Ended, 60, 60);
  // The bound for this key is 5000 ms, against 4000 ms for L in the test before.
  EXPECT_GT(machine.clock().UtcMillis() - start, 5000);
  EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm()->GetTypeName(), "SpForm");
}

TEST_F(SupportFormTest, WithoutAServerASendFailsAtOnceAndThePlayerCanLeave) {
  // A log waiting to be sent, so the end of the test can show that a failed send does not lose it.
  hub->sysSave_->strs[AppData::SYSSAVES_ERROR] = "ver127, the ring collapsed:";
  const Ref<SpForm> form = Open();
  EXPECT_EQ(form->state_, SpForm::STATE_MAIN);
  EXPECT_EQ(form->commands_.Size(), 2);

  Press(KeyCode::Return);  // the first row: everything
  Answer(true);            // "All data will be sent."
  EXPECT_EQ(form->state_, SpForm::STATE_SEND);
  ASSERT_TRUE(AwaitRetryQuestion(form)) << "no retry question";
  EXPECT_FALSE(form->succeed_);
  EXPECT_TRUE(server->requests.empty()) << "a request went out without an address";
  EXPECT_EQ(form->PendingChunks(), 2)
      << "the plan is kept for a retry: the information and the store";

  Answer(true);  // try again: it fails the same way
  ASSERT_TRUE(AwaitRetryQuestion(form));
  Answer(false);
  EXPECT_EQ(form->state_, SpForm::STATE_MAIN);
  EXPECT_FALSE(form->PendingChunks()) << "declining drops the plan";
  EXPECT_EQ(form->Progress(), 0);
  // The log goes only once it has reached support.
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_ERROR], "ver127, the ring collapsed:");

  Press(test::SoftRight());
  EXPECT_TRUE(IsTop(AppData::FORMID_TITLE)) << "the back key did not leave the form";
  EXPECT_TRUE(server->requests.empty());
}

TEST_F(SupportFormTest, WithoutAServerAFetchFailsAndThePromptKeepsTheCode) {
  const Ref<SpForm> form = Open();
  Press(KeyCode::UpArrow);  // from the first row up to the last
  EXPECT_EQ(form->select_, 1);
  player->textAnswers.push_back("4410");
  Press(KeyCode::Return);
  ASSERT_EQ(player->textPanels.size(), 1u);
  EXPECT_EQ(player->textPanels[0].text, "");
  EXPECT_EQ(form->state_, SpForm::STATE_RECV);
  ASSERT_TRUE(AwaitRetryQuestion(form));
  EXPECT_TRUE(server->requests.empty());
  Answer(false);
  EXPECT_EQ(form->state_, SpForm::STATE_MAIN);

  // The prompt offers the last code; cancelling it starts nothing.
  player->textAnswers.push_back(nullptr);
  Press(KeyCode::Return);
  ASSERT_EQ(player->textPanels.size(), 2u);
  EXPECT_EQ(player->textPanels[1].text, "4410");
  Steps(10);
  EXPECT_EQ(form->state_, SpForm::STATE_MAIN);
  EXPECT_FALSE(form->IsWorking());
}

// The upload has two pieces, the information and the store. The first passes and the second fails,
// so the retry may send only the second: three requests in all, with the progress at 1 of 2, or
// 50, in between.
TEST_F(SupportFormTest, AnUploadResumesWithThePieceThatFailed) {
  UseServer();
  hub->sysSave_->strs[AppData::SYSSAVES_ERROR] = "ver127, the ring collapsed:";
  WriteSlot(AppData::RSSYS_SAVE1, GameRecord(3, 4, 2, "Iron Harbour"));
  const Ref<SpForm> form = Open();
  EXPECT_EQ(form->Progress(), 0) << "nothing planned yet";
  server->answers = {{.body = "OK"}, {.error = "connection reset"}};
  Press(KeyCode::Return);
  Answer(true);
  ASSERT_TRUE(AwaitRetryQuestion(form));
  ASSERT_EQ(server->requests.size(), 2u);
  EXPECT_EQ(form->PendingChunks(), 1);
  EXPECT_EQ(form->Progress(), 50) << "one of two pieces is done";

  server->answers = {{.body = "OK"}};
  player->dialogAnswers.push_back(1);  // the completion message
  Answer(true);
  ASSERT_TRUE(StepUntil([&] { return IsTop(AppData::FORMID_TITLE); })) << "the form stayed";
  ASSERT_EQ(server->requests.size(), 3u) << "the information was sent twice";

  const auto& info = server->requests[0];
  // The address is fixed up to the date. The date and _ts depend on the clock, so they are matched
  // by their names only.
  EXPECT_TRUE(Has(info.url, "http://support.test/Wq3kZ9nE/save.php?pid=" +
                                std::to_string(Config::PID) + "&ver=127&file=info&index=0&date=("))
      << info.url;
  EXPECT_TRUE(Has(info.url, ")&uid=&_ts=")) << info.url;
  const std::string text = BodyOf(info);
  EXPECT_EQ(text.rfind("dev=", 0), 0u) << text;
  EXPECT_TRUE(Has(text, "\npkg=")) << text;
  // The word system follows the stored log directly, with no line break between them.
  EXPECT_TRUE(Has(text, "\nver=127,127\nver_cfg\nerr=ver127, the ring collapsed:system")) << text;
  // Request 1 is the try that failed and request 2 its repetition, so both must name the same file
  // and index.
  for (const int i : {1, 2}) {
    EXPECT_TRUE(Has(server->requests[i].url, "&file=save&index=0&")) << server->requests[i].url;
  }
  // The piece is the whole store as one package, every record as it is stored.
  const std::string body = BodyOf(server->requests[2]);
  const SavePackage package = SavePackage::Read(Bytes::CopyOf(body));
  EXPECT_EQ(package.kind, SavePackage::KIND_STORE);
  EXPECT_EQ(package.format, '0');
  const Ref<RecordStore> store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
  // There is one block for each record in the order of the store, so block r can be compared with
  // record r.
  ASSERT_EQ(static_cast<int>(package.blocks.size()), store->GetNumRecords());
  EXPECT_EQ(Text(package.blocks[1]), Text(store->ReadRecord(AppData::RSSYS_SAVE1)));

  EXPECT_TRUE(Told("has been sent"));
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_ERROR], "");
  // A second hub reads the system record from the store, which shows that the change was written
  // and not only made in memory.
  const auto reader = MakeRef<AppData>();
  ASSERT_TRUE(reader->LoadSystem());
  EXPECT_EQ(reader->sysSave_->strs[AppData::SYSSAVES_ERROR], "") << "the empty log was not saved";
}

TEST_F(SupportFormTest, APackageFetchedByCodeInstallsTheSlotsAndKeepsTheSystemRecord) {
  UseServer();
  // Each slot gets a date of its own, 2 + r, r, 1: record 1 becomes 30101, record 2 becomes 40201
  // and record 4 becomes 60401. Odd records are named Iron Harbour and even ones Salt Flats.
  for (int r = AppData::RSSYS_SAVE1; r <= AppData::RSSYS_AUTO2; r++) {
    WriteSlot(r, GameRecord(2 + r, r, 1, r % 2 ? "Iron Harbour" : "Salt Flats"));
  }
  const Bytes package = SavePackage::PackStore();
  const std::vector<std::string> sent = Stored();
  // The player's own saves since then.
  WriteSlot(AppData::RSSYS_SAVE1, GameRecord(9, 9, 3, "Other"));
  WriteSlot(AppData::RSSYS_AUTO2, GameRecord(9, 9, 3, "Other"));
  // A summary that fits no slot. It has to give way to 40201, the date of the slot that gets
  // installed.
  hub->sysSave_->ints[AppData::SYSSAVEI_SAVE2_DATE] = 123;

  const Ref<SpForm> form = Open();
  // A fetch asks first for the size, which comes as decimal text, and then for the bytes
  // themselves.
  server->answers = {{.body = std::to_string(package.Length())}, {.body = Text(package)}};
  player->textAnswers.push_back("307125");
  player->dialogAnswers = {NO, 1};  // keep the system record; the completion message
  Press(KeyCode::DownArrow);
  Press(KeyCode::Return);
  ASSERT_TRUE(StepUntil([&] { return IsTop(AppData::FORMID_TITLE); })) << "the form stayed";

  ASSERT_EQ(server->requests.size(), 2u);
  const std::string load =
      "&ver=127&load=" + java::net::URLEncoder::Encode("307125").Utf8() + ".bin";
  EXPECT_TRUE(Has(server->requests[0].url, load + "&size=1&")) << server->requests[0].url;
  EXPECT_TRUE(
      Has(server->requests[1].url, load + "&pos=0&len=" + std::to_string(package.Length())));
  EXPECT_FALSE(server->requests[0].body) << "a fetch is a GET";

  // The system record is left out of the comparison: even when the player keeps it, the
  // installation writes new slot summaries into it.
  const std::vector<std::string> now = Stored();
  for (int r = AppData::RSSYS_SAVE1; r <= AppData::RSSYS_AUTO2; r++) {
    EXPECT_EQ(now[r], sent[r]) << "record " << r;
  }
  // The summaries follow the installed slots; the system record stays this device's. A
  // promotion's name stands there marked as the player's own text, which no language translates.
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_SAVE1_DATE], 30101);
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_SAVE1_NAME], "Iron Harbour\b");
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_SAVE2_DATE], 40201);
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_AUTO1_DATE + 1], 60401);
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_AUTO1_NAME + 1], "Salt Flats\b");
  const auto reader = MakeRef<AppData>();
  ASSERT_TRUE(reader->LoadSystem());
  EXPECT_EQ(reader->sysSave_->ints[AppData::SYSSAVEI_SAVE1_DATE], 30101) << "not saved";
  EXPECT_TRUE(Told("has been received"));
  EXPECT_TRUE(host.IsRunning());
}

TEST_F(SupportFormTest, ALargeDownloadComesInPiecesThatJoinUp) {
  UseServer();
  // A bare game record longer than a piece.
  const Ref<Property> large = AppData::NewGameRecord();
  large->ints[AppData::SAVEI_YEAR] = 4;
  // A binary field of CHUNK_SIZE bytes fills a piece by itself, so the rest of the record pushes
  // the total into a second one.
  large->bins[0] = Bytes(SpForm::CHUNK_SIZE);
  large->bins[0][SpForm::CHUNK_SIZE - 1] = 7;
  const std::string record = Text(large->ToByteArray());
  ASSERT_GT(record.size(), static_cast<size_t>(SpForm::CHUNK_SIZE));
  const std::string rest = std::to_string(record.size() - SpForm::CHUNK_SIZE);
  // The size first, then one answer for each piece, cut where the form is expected to cut.
  server->answers = {{.body = std::to_string(record.size())},
                     {.body = record.substr(0, SpForm::CHUNK_SIZE)},
                     {.body = record.substr(SpForm::CHUNK_SIZE)}};
  const Ref<SpForm> form = Open();
  player->textAnswers.push_back("55");
  player->dialogAnswers = {1};
  Press(KeyCode::DownArrow);
  Press(KeyCode::Return);
  ASSERT_TRUE(StepUntil([&] { return IsTop(AppData::FORMID_TITLE); })) << "the form stayed";
  ASSERT_EQ(server->requests.size(), 3u);
  // CHUNK_SIZE is 5120000, so the first request takes that many bytes from 0, and the second
  // starts at 5120000 and asks only for what is left.
  EXPECT_TRUE(Has(server->requests[1].url, "&pos=0&len=5120000&")) << server->requests[1].url;
  EXPECT_TRUE(Has(server->requests[2].url, "&pos=5120000&len=" + rest + "&"))
      << server->requests[2].url;
  EXPECT_TRUE(Told("has been received"));
  EXPECT_EQ(Stored()[AppData::RSSYS_SAVE1], record) << "the pieces did not join up";
}

TEST_F(SupportFormTest, APieceOfTheWrongLengthFailsTheFetch) {
  UseServer();
  // The size announces 10 bytes, but the piece that comes has 11.
  server->answers = {{.body = "10"}, {.body = "0123456789A"}};
  const Ref<SpForm> form = Open();
  player->textAnswers.push_back("55");
  Press(KeyCode::DownArrow);
  Press(KeyCode::Return);
  ASSERT_TRUE(AwaitRetryQuestion(form));
  EXPECT_FALSE(form->succeed_);
  EXPECT_EQ(form->PendingChunks(), 1) << "the piece is asked for again on a retry";
}

TEST_F(SupportFormTest, InstallingTheSystemRecordTooEndsTheGame) {
  const Bytes package = SavePackage::PackStore();
  // Read before the date below is changed and saved, so the store differs from the package and the
  // installation has something to put back.
  const std::string system = Stored()[AppData::RSSYS_SYSSAVE];
  hub->sysSave_->ints[AppData::SYSSAVEI_SAVE2_DATE] = 123;
  hub->SaveSystem();
  const Ref<SpForm> form = Open();
  player->dialogAnswers = {YES, 1};
  // Restart is the result when the system record was replaced as well. With slots alone the result
  // is Installed, and the game runs on.
  EXPECT_EQ(form->Install(package), SpForm::InstallResult::Restart);
  EXPECT_EQ(Stored()[AppData::RSSYS_SYSSAVE], system);
  EXPECT_TRUE(Told("The game will now close."));
}

TEST_F(SupportFormTest, ADamagedDownloadIsRefusedAndTouchesNoRecord) {
  const Bytes whole = SavePackage::PackStore();
  // Writes a package of any kind with any blocks, so a case can combine parts that do not belong
  // together while the lengths still agree.
  const auto packageOf = [](int kind, const std::vector<Bytes>& blocks) {
    SavePackage package;
    package.kind = kind;
    package.blocks = blocks;
    return SavePackage::Write(package);
  };
  const auto cut = [](const Bytes& bytes, int drop) {
    return Bytes::CopyOf(std::span(bytes.begin(), bytes.end() - drop));
  };
  const Bytes game = GameRecord(5, 5, 1, "Iron Harbour");
  std::string longBlock = Text(packageOf(0, {game}));
  // The first block's length stands in bytes 7 to 10, highest byte first. Adding 1 to byte 10
  // makes it one too large, and the next case overwrites all four bytes to get a number below
  // zero.
  longBlock[10] = static_cast<char>(longBlock[10] + 1);  // the length claims one byte more
  std::string negative = Text(packageOf(SavePackage::KIND_STORE, {game}));
  negative.replace(7, 4, std::string("\xFF\xFF\xFF\xFB", 4));  // -5
  struct Case {
    const char* what;
    Bytes download;
    bool asksFirst;  // the whole store asks about the system record before it is checked
  };
  // The cases spoil one thing each: the number of blocks, a length, the kind or the contents.
  // Cutting off all but nine bytes leaves the seven before the first length and two of its four.
  const Case cases[] = {
      {"a header without its record", packageOf(0, {}), false},
      {"a block longer than the package", Bytes::CopyOf(longBlock), false},
      {"a block of negative length", Bytes::CopyOf(negative), false},
      {"a whole store cut short", cut(whole, 1), false},
      {"a whole store cut inside a length", cut(whole, whole.Length() - 9), false},
      {"scratch pads with one block", packageOf(SavePackage::KIND_SCRATCHPADS, {game}), false},
      {"fewer records than this device keeps", packageOf(SavePackage::KIND_STORE, {game}), true},
      {"a record that is no game record", packageOf(0, {Bytes::CopyOf(std::string("junk"))}),
       false},
      {"a kind that carries nothing", packageOf(-3, {}), false},
      {"a slot in the store that is no game record",
       [&] {
         // The good store is read and written again with one block replaced, so its lengths are
         // right and only the check of the contents can refuse it.
         SavePackage package = SavePackage::Read(whole);
         package.blocks[AppData::RSSYS_SAVE2] = Bytes::CopyOf(std::string("junk"));
         return SavePackage::Write(package);
       }(),
       true},
      {"three bytes that are no package", Bytes::CopyOf(std::string("abc")), false},
      {"a system record that is no system record",
       [&] {
         // The same with the system record. The case answers YES to installing it, as the player
         // has to want that block for it to matter.
         SavePackage package = SavePackage::Read(whole);
         package.blocks[0] = Bytes::CopyOf(std::string("junk"));
         return SavePackage::Write(package);
       }(),
       true},
  };
  const Ref<SpForm> form = Open();
  const std::vector<std::string> before = Stored();
  for (const Case& c : cases) {
    // Told searches every dialog in the list, so the message of the case before would pass for
    // this one's.
    player->dialogs.clear();
    if (c.asksFirst) player->dialogAnswers = {YES, 1};
    player->dialogAnswers.push_back(1);
    EXPECT_EQ(form->Install(c.download), SpForm::InstallResult::Stay) << c.what;
    // The list includes the system record in memory, so a refused download may not touch the slot
    // summaries either.
    EXPECT_EQ(Stored(), before) << c.what;
    EXPECT_TRUE(Told("damaged")) << c.what;
    EXPECT_FALSE(Told("has been received")) << c.what;
    // An answer left over from this case would be taken by the first dialog of the next one.
    player->dialogAnswers.clear();
  }

  player->dialogAnswers = {1};
  // An empty download has a message of its own and is not called damaged.
  EXPECT_EQ(form->Install(Bytes(0)), SpForm::InstallResult::Stay);
  EXPECT_TRUE(Told("not found"));
  EXPECT_EQ(Stored(), before);
}

// The title's summary follows each installed slot: its date, name and money, and no date for a
// slot that the package holds empty.
TEST_F(SupportFormTest, TheSlotSummariesFollowTheInstalledStore) {
  // Every slot starts with the date 20202, which is what the slots left alone in the package must
  // show at the end.
  for (int r = AppData::RSSYS_SAVE1; r <= AppData::RSSYS_AUTO2; r++) {
    WriteSlot(r, GameRecord(2, 2, 2, "Old"));
  }
  // The package is the store just written with two blocks exchanged: a slot with a name and money
  // in place of the first, and an empty one in place of the second.
  SavePackage package = SavePackage::Read(SavePackage::PackStore());
  const Ref<Property> rich = AppData::NewGameRecord();
  rich->ints[AppData::SAVEI_YEAR] = 3;
  rich->strs[AppData::SAVES_NAME] = "Iron Harbour";
  rich->lngs[AppData::SAVEL_MONEY] = 987654;
  package.blocks[AppData::RSSYS_SAVE1] = rich->ToByteArray();
  package.blocks[AppData::RSSYS_SAVE2] = Bytes(0);
  // Old summaries that the installation has to replace: the money 5 by 987654, and the second
  // slot's date by -1.
  hub->sysSave_->strs[AppData::SYSSAVES_SAVE1_MONEY] = "5";
  hub->sysSave_->ints[AppData::SYSSAVEI_SAVE2_DATE] = 20202;
  const Ref<SpForm> form = Open();
  player->dialogAnswers = {NO, 1};
  EXPECT_EQ(form->Install(SavePackage::Write(package)), SpForm::InstallResult::Installed);
  // Month and week are whatever a new game record starts with, so the expected date is worked out
  // from the record.
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_SAVE1_DATE],
            30000 + rich->ints[AppData::SAVEI_MONTH] * 100 + rich->ints[AppData::SAVEI_WEEK]);
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_SAVE1_NAME], "Iron Harbour\b");
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_SAVE1_MONEY], "987654");
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_SAVE2_DATE], -1) << "the title offers no save";
  // The empty block overwrites the old slot; it is not skipped.
  EXPECT_EQ(Stored()[AppData::RSSYS_SAVE2], "");
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_AUTO1_DATE], 20202);
}

TEST_F(SupportFormTest, ABareGameRecordBecomesTheFirstSlot) {
  const Ref<SpForm> form = Open();
  const Bytes record = GameRecord(7, 3, 2, "Salt Flats");
  // One answer is enough, for the closing message: a bare record carries no system record to ask
  // about.
  player->dialogAnswers = {1};
  EXPECT_EQ(form->Install(record), SpForm::InstallResult::Installed);
  EXPECT_EQ(Stored()[AppData::RSSYS_SAVE1], Text(record));
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_SAVE1_DATE], 70302);
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_SAVE1_NAME], "Salt Flats\b");
}

TEST_F(SupportFormTest, ASizeThatIsNoNumberFailsTheFetchAndTheServersRefusalToo) {
  UseServer();
  const Ref<SpForm> form = Open();
  // A size beyond any save is refused before anything is set aside for it.
  for (const char* answer : {"twelve", "-4", "NG no such code", "2000000000"}) {
    // No piece is scripted after the size, since a refused size has to end the fetch before any
    // piece is asked for.
    server->answers = {{.body = answer}};
    player->textAnswers.push_back("A1");
    Press(KeyCode::DownArrow);
    Press(KeyCode::Return);
    ASSERT_TRUE(AwaitRetryQuestion(form)) << answer;
    EXPECT_FALSE(form->succeed_) << answer;
    Answer(false);
    // Back to the first row, so the next DownArrow lands on the fetch again, in the next round as
    // well as after the loop.
    Press(KeyCode::UpArrow);
  }
  // An empty download: nothing to install.
  server->answers = {{.body = "0"}};
  player->textAnswers.push_back("A1");
  player->dialogAnswers = {1};
  Press(KeyCode::DownArrow);
  Press(KeyCode::Return);
  // With nothing installed the form stays open, so this waits for the message and not for the
  // title.
  ASSERT_TRUE(StepUntil([&] { return Told("not found"); }));
  Steps(2);
  EXPECT_EQ(form->state_, SpForm::STATE_MAIN);
  EXPECT_TRUE(IsTop(form));
}

// The support screen against the live service on 127.0.0.1, as a player uses it: everything
// goes up, and a save that support prepared comes down by its code.
class SupportServeTest : public SupportFormTest {
 protected:
  // By the time this body runs, the base constructor has booted the game and switched POST_MARK
  // off. The service's address therefore reaches the settings with the title already showing, and
  // the mark has to be switched on again here.
  SupportServeTest() : SupportFormTest(480, 600, Drawing::Counted, true) {
    serve.Start();
    machine.settings().Set("service.url", serve.Url());
    Config::POST_MARK = true;  // the service's bodies carry the mark
  }
  // Destroyed before the base destructor runs, so the service is gone by the time the game quits.
  test::ServeFixture serve;
};

TEST_F(SupportServeTest, TheStoreGoesUpAndAPreparedSaveComesDown) {
  hub->sysSave_->strs[AppData::SYSSAVES_ERROR] = "the ring collapsed:";
  WriteSlot(AppData::RSSYS_SAVE1, GameRecord(3, 4, 2, "Iron Harbour"));
  const Ref<SpForm> form = Open();
  player->dialogAnswers.push_back(1);  // the completion message
  Press(KeyCode::Return);
  Answer(true);
  ASSERT_TRUE(StepUntil([&] { return IsTop(AppData::FORMID_TITLE); }, 200))
      << "no end: state " << form->state_ << ", working " << form->IsWorking() << ", succeeded "
      << form->succeed_ << ", question " << IsTop(AppData::FORMID_SUB) << ", uploads "
      << serve.store().SupportUploads().size();
  const auto uploads = serve.store().SupportUploads();
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[0].file, "info");
  EXPECT_TRUE(Has(uploads[0].data, "\nerr=the ring collapsed:system")) << uploads[0].data;
  // The second upload is the whole store as one package, and the slot inside it has to match the
  // stored one byte for byte.
  const SavePackage sent = SavePackage::Read(Bytes::CopyOf(uploads[1].data));
  EXPECT_EQ(Text(sent.blocks[AppData::RSSYS_SAVE1]), Stored()[AppData::RSSYS_SAVE1]);
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_ERROR], "") << "the log went with it";

  // Support sends the save of another slot back under a code (of digits, as the prompt takes).
  const Bytes record = GameRecord(8, 1, 3, "Salt Flats");
  // Stored under the same code that the player types below.
  serve.store().PutSupportSave("4242", Text(record));
  // The first form closed itself when its upload was done, so the fetch needs a new one.
  const Ref<SpForm> again = Open();
  player->textAnswers.push_back("4242");
  player->dialogAnswers.push_back(1);
  Press(KeyCode::DownArrow);
  Press(KeyCode::Return);
  ASSERT_TRUE(StepUntil([&] { return IsTop(AppData::FORMID_TITLE); }, 200))
      << "no end: code " << again->recvDataId_.Utf8() << ", succeeded " << again->succeed_;
  // A bare record goes into the first slot, over the save that was uploaded before.
  EXPECT_EQ(Stored()[AppData::RSSYS_SAVE1], Text(record));
  EXPECT_EQ(hub->sysSave_->strs[AppData::SYSSAVES_SAVE1_NAME], "Salt Flats\b");
}

// The form while a transfer runs, in a portrait and a landscape window.
class SupportScreenTest : public SupportFormTest,
                          public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Real drawing, because this test takes pictures of the screen.
  SupportScreenTest() : SupportFormTest(GetParam().first, GetParam().second, Drawing::Real) {}
};

TEST_P(SupportScreenTest, WhileATransferRunsTheFormShowsItsProgressAndIgnoresKeys) {
  UseServer();
  const Ref<SpForm> form = Open();
  const std::string size =
      std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
  // Steps one frame, so the picture shows the current state. The screen is read on every run, but
  // a PNG is written only when QUILMAR_SHOTS names a folder.
  const auto keep = [&](const std::string& name) {
    host.Step();
    const platform::Bitmap shot = Screen();
    if (const char* folder = std::getenv("QUILMAR_SHOTS")) {
      machine.files().Write(std::string(folder) + "/support-" + name + "-" + size + ".png",
                            platform::EncodePng(shot));
    }
  };
  keep("commands");
  // Held answers keep the transfer under way until they are released, which leaves time to press
  // keys in the middle of it.
  server->answers = {{.body = "OK", .held = true}, {.body = "OK", .held = true}};
  Press(KeyCode::Return);
  Answer(true);
  ASSERT_TRUE(StepUntil([&] { return server->requests.size() == 1; }));
  Press(KeyCode::DownArrow);
  Press(test::SoftRight());
  EXPECT_EQ(form->state_, SpForm::STATE_SEND);
  EXPECT_TRUE(IsTop(form)) << "the back key left the form during a transfer";
  // The DownArrow pressed during the transfer must not have moved the selection.
  EXPECT_EQ(form->select_, 0);
  EXPECT_EQ(form->Progress(), 0);
  keep("sending");

  // Queued before the release, because the closing message can come up in any frame after it. The
  // one flag lets both held answers go.
  player->dialogAnswers.push_back(1);
  *server->released = true;
  ASSERT_TRUE(StepUntil([&] { return IsTop(AppData::FORMID_TITLE); }));
  EXPECT_EQ(server->requests.size(), 2u);
}

// Each pair is width and height, as the constructor passes them on. The size is also part of a
// picture's name, so the two windows do not overwrite each other's files.
INSTANTIATE_TEST_SUITE_P(Windows, SupportScreenTest,
                         testing::Values(std::pair{480, 600}, std::pair{800, 480}));

}  // namespace
