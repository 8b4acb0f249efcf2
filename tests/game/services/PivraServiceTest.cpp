// The game's service hub: the blocks it adds to both records, its start step and the service
// texts. The server is scripted.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "framework/app/form/FormManagerBase.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/language/Language.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/services/friend/FriendForm.h"
#include "game/services/friend/MyFriend.h"
#include "game/services/lineup/MyLineup.h"
#include "game/services/migration/MyMigration.h"
#include "game/services/system/PivraService.h"
#include "game/services/system/PivraText.h"
#include "game/subscreens/SubForm.h"
#include "platform/Settings.h"
#include "tests/game/services/OnlineMachine.h"

namespace {

using pivra::morla::system::PivraBase;
using pivra::morla::util::StreamUtil;
using quilmar::form::SubForm;
using quilmar::system::PivraService;
using quilmar::system::PivraText;
using test::Text;

// The hub is fetched anew for each case, but the friend service, line-up and migration behind it
// are static members that outlive it. A case that relies on one of their values therefore sets
// that value first, and a case that needs an initialised hub calls Init itself.
class PivraServiceTest : public test::OnlineMachine {
 protected:
  PivraServiceTest() : hub(PivraService::GetInstance()) {}
  // Offline mode is a static switch of PivraBase. Resetting it here covers a case that ends early
  // at a failed ASSERT too, so the next fixture does not inherit it.
  ~PivraServiceTest() override { PivraBase::SetOfflineMode(false); }

  // A null `saved` starts the hub without a record. The version 127 lies above the 100 that
  // offline mode reports as the latest; the update case calls the hub's Init directly with 50 to
  // fall below it.
  void Init(const Bytes& saved = nullptr) {
    hub->Init(127, "", "svc.test", saved, PivraBase::NETLEVEL_LOW);
  }
  static Ptr<quilmar::system::friend_::MyFriend> Friends() { return PivraService::friend_; }

  Ptr<PivraService> hub;
};

// The base fields of a record of user "12" with no counters and an empty queue.
Bytes OldRecord(int flags, const Bytes& friendBlock, const Bytes& lineupBlock) {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteByte(out, 1);
  StreamUtil::WriteString(out, "12");
  StreamUtil::WriteString(out, "");
  StreamUtil::WriteByte(out, 1);
  StreamUtil::WriteInt(out, 3);
  StreamUtil::WriteInt(out, flags);
  StreamUtil::WriteByte(out, 0);
  StreamUtil::WriteByte(out, 0);
  StreamUtil::WriteInt(out, 0);
  // The old order is friend block, then line-up block, with nothing between them and the base
  // fields. Passing true writes a block so that Read(in, true) can take back exactly that block.
  StreamUtil::Write(out, friendBlock, true);
  StreamUtil::Write(out, lineupBlock, true);
  return out.ToByteArray();
}
// Counted from OldRecord: version byte 1, user id 4 + 2, empty string 4, byte 1, two ints 8, two
// bytes 2, and the last int 4, which makes 26. The sum holds only for a two-character user id and
// an empty second string, so changing either in OldRecord changes this number.
constexpr int BASE_FIELDS = 26;

TEST_F(PivraServiceTest, TheHubIsTheClientsOneInstance) {
  // The fixture asked for the hub through PivraService; the base class must hand out that same
  // object, because code that knows only PivraBase reaches the hub this way.
  EXPECT_EQ(PivraBase::GetInstance().get(), hub.get());
  EXPECT_TRUE(PivraService::Exists());
  EXPECT_EQ(PivraService::GetInstance().get(), hub.get());
  EXPECT_NE(PivraService::friend_.get(), nullptr);
  EXPECT_NE(PivraService::lineup_.get(), nullptr);
  EXPECT_NE(PivraService::migration_.get(), nullptr);
  // The friend service, the line-up and the migration live as long as the program, and an Init
  // of an earlier hub may have set them up; this hub's own has not run.
  EXPECT_FALSE(hub->IsInit());
}

TEST_F(PivraServiceTest, ARecordWithoutTheMigrationBlockIsReadAndTheNextOneCarriesAllThree) {
  PivraBase::SetOfflineMode(true);
  Init();
  // Checked before the load as well, so that the same check after it shows that a record whose
  // flags are 0 does not leave the bit clear.
  EXPECT_TRUE(hub->Check(PivraService::FLAG_MIGRATION_SYSTEM_SAVE_DATA)) << "set by OnInit";
  EXPECT_EQ(PivraService::migration_->CANCEL_SOFT_KEY, 9);

  // An earlier version's record: friend block, then the other-games block, and the bit clear.
  Friends()->SetFriendName("Rex\b");
  // The friend service writes its own block, and the name is then cleared, so the name found after
  // Load can only have come from the record.
  const Bytes friendBlock = Friends()->Write();
  Friends()->SetFriendName("");
  java::io::ByteArrayOutputStream counters;
  // The line-up block is a short with the number of entries, here 2, then one byte for each. The
  // byte 200 does not fit a signed byte and comes back as 200 - 256 = -56.
  StreamUtil::WriteShort(counters, 2);
  StreamUtil::WriteByte(counters, 5);
  StreamUtil::WriteByte(counters, 200);
  hub->Load(OldRecord(0, friendBlock, counters.ToByteArray()));

  EXPECT_EQ(Friends()->GetFriendName(), String("Rex\b"));
  EXPECT_TRUE(Friends()->CheckRegistFriend());
  const Array<int> shown = PivraService::lineup_->GetShowCount();
  ASSERT_EQ(shown.Length(), 2);
  EXPECT_EQ(shown[1], -56) << "a count byte reads back signed";
  EXPECT_EQ(hub->GetUserId(), String("12"));
  EXPECT_TRUE(hub->Check(PivraService::FLAG_MIGRATION_SYSTEM_SAVE_DATA));

  const Bytes written = hub->Write();
  java::io::ByteArrayInputStream in(written);
  // Skips the base fields. They are still 26 bytes long because the loaded user id is again "12"
  // and the counters and queue are empty.
  EXPECT_EQ(StreamUtil::Read(in, BASE_FIELDS).Length(), BASE_FIELDS);
  const Bytes migration = StreamUtil::Read(in, true);
  // After the migration block come the friend block and the line-up block. Each is compared with
  // what its service writes now, and the stream must then be used up, so a fourth block or a stray
  // byte would fail the case.
  EXPECT_EQ(Text(StreamUtil::Read(in, true)), Text(Friends()->Write()));
  EXPECT_EQ(Text(StreamUtil::Read(in, true)), Text(PivraService::lineup_->Write()));
  EXPECT_EQ(in.Available(), 0);
  ASSERT_TRUE(migration && migration.Length() > 0);

  // And it reads back whole, the migration block first.
  Friends()->SetFriendName("");
  hub->Load(written);
  EXPECT_EQ(Friends()->GetFriendName(), String("Rex\b"));
  EXPECT_EQ(PivraService::migration_->GetState(), -1);
  // Init, Load and Write work on local data only; none of them may reach the server.
  EXPECT_TRUE(server->requests.empty());
}

TEST_F(PivraServiceTest, TheGameRecordCarriesThePlaysFlagsAndAnEmptyFriendBlock) {
  Init();
  // Three bits with different lives: 0x1 stays out of the game record and survives NewGame, while
  // 0x10000 and the install bonus bit are written with the game.
  hub->On(0x1 | 0x10000 | PivraService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
  const Bytes game = hub->WriteGame();
  // Four bytes of flags and four for the empty friend block.
  ASSERT_EQ(game.Length(), 8);
  java::io::ByteArrayInputStream in(game);
  EXPECT_EQ(StreamUtil::ReadInt(in), 0x10000 | PivraService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
  EXPECT_EQ(StreamUtil::ReadInt(in), 0) << "four zero bytes";

  // Set by hand so that NewGame has something to clear; the false that follows would otherwise
  // prove nothing.
  Friends()->alreadyCheckNewFriendBonus_ = true;
  hub->NewGame(0);
  EXPECT_FALSE(hub->Check(0x10000));
  EXPECT_TRUE(hub->Check(0x1));
  EXPECT_FALSE(Friends()->alreadyCheckNewFriendBonus_);
  Friends()->alreadyCheckPlayTimeBonus_ = true;
  // The game record brings its flags back into the hub. The friend service's bonus mark is not in
  // the record, yet loading resets it, so a mark from the game played before does not carry over.
  hub->LoadGame(game);
  EXPECT_TRUE(hub->Check(PivraService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA));
  EXPECT_FALSE(Friends()->alreadyCheckPlayTimeBonus_);

  // A game saved without a service host holds only the flags, and loads once one is set.
  Friends()->alreadyCheckPlayTimeBonus_ = true;
  // Only the flag word is copied, so the record ends where the friend block would begin. LoadGame
  // must take that end as no block and still reset the bonus mark.
  Bytes offline(4);
  for (int i = 0; i < offline.Length(); i++) offline[i] = game[i];
  EXPECT_NO_THROW(hub->LoadGame(offline));
  EXPECT_TRUE(hub->Check(PivraService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA));
  EXPECT_FALSE(Friends()->alreadyCheckPlayTimeBonus_);
}

TEST_F(PivraServiceTest, TheStartStepRegistersTheNicknameAgainAndRefreshesTheFriends) {
  PivraBase::SetOfflineMode(true);
  Init();
  Friends()->SetFriendName("Rex\b");
  // The answers are used up in the order of the requests. A list entry starts with id, name, state
  // and minutes, parted by bars: state 3 puts Mia among the friends, state 1 puts Bo among those
  // who ask to be one.
  server->answers = {
      {.body = "OK\n"}, {.body = "OK\n41|Mia|3|90|1,42|Bo|1|5|1"}, {.body = "OK\n43|Zed|1|0|0"}};
  hub->OnStart();

  ASSERT_EQ(server->requests.size(), 3u);
  EXPECT_NE(server->Url(0).find("/friend/regist_friend.php?"), std::string::npos);
  EXPECT_NE(server->Url(1).find("/friend/friend_get.php?"), std::string::npos);
  EXPECT_NE(server->Url(2).find("/friend/friend_random.php?"), std::string::npos)
      << "fewer friends than the most";
  ASSERT_EQ(Friends()->GetFriendList().Size(), 1);
  EXPECT_EQ(Friends()->GetApplyList().Size(), 1);
  // Bo's 5 minutes are missing from the 90 because an asker's minutes do not count.
  EXPECT_EQ(Friends()->GetMinute(quilmar::system::friend_::MyFriend::FRISAVEI_MINUTE_TOTAL), 90)
      << "a friend seen for the first time brings all their minutes";
  EXPECT_EQ(Friends()->GetNewFriendList().Size(), 1);
  ASSERT_TRUE(Friends()->ExistRandomFriend());
  EXPECT_EQ(Friends()->GetRandomFriend()->GetFriendId(), String("43"));
  // The reply says "Zed"; the end mark "\b" is added when the entry is read, as in the player's
  // own nickname.
  EXPECT_EQ(Friends()->GetRandomFriend()->GetName(), String("Zed\b"));
}

TEST_F(PivraServiceTest, AFailedRefreshIsPassedOverAndTheRandomFriendStillAsked) {
  PivraBase::SetOfflineMode(true);
  Init();
  Friends()->SetFriendName("Rex\b");
  // The registration fails, so the list is not asked; nothing answers the random friend either.
  hub->OnStart();
  // Two requests instead of the three of a good start: the registration and the random friend.
  // OnStart also has to return normally, since an exception leaving it would fail the case.
  ASSERT_EQ(server->requests.size(), 2u);
  EXPECT_NE(server->Url(1).find("/friend/friend_random.php?"), std::string::npos);
  EXPECT_FALSE(Friends()->ExistRandomFriend());
}

TEST_F(PivraServiceTest, ANewerVersionAsksForTheUpdateOpensTheStoreAndEndsTheGame) {
  PivraBase::SetOfflineMode(true);
  // The store link becomes the page of the store that the settings name.
  machine.settings().Set("store.url", "https://store.test");
  hub->Init(50, "", "svc.test", nullptr, PivraBase::NETLEVEL_LOW);
  // The latest version has to be known before the start step compares it with the hub's 50, and
  // the ASSERT makes sure that the gate really has a newer version to find.
  hub->ConnectVersion();
  ASSERT_EQ(hub->GetLatestVersion(), 100) << "offline, the latest version is 100";
  std::atomic<bool> done = false;
  // OnStart blocks until the message is closed, while the frames and the key press that close it
  // come from this thread. Run here, it would wait for itself. `done` is atomic because both
  // threads use it.
  java::lang::JThread start([&] {
    hub->OnStart();
    done = true;
  });
  start.Start();
  ASSERT_TRUE(StepUntil(60, [&] { return dynamic_cast<SubForm*>(Top().get()) != nullptr; }));
  // Five more frames give OnStart time to run on if it did not wait for the message.
  Step(5);
  EXPECT_FALSE(done) << "the start waits for the message to close";
  Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
  ASSERT_TRUE(StepUntil(60, [&] { return done.load(); }));
  // The thread has ended before the opened links are read, so nothing is added to them meanwhile.
  start.Join();
  const auto& opened = Opened();
  ASSERT_EQ(opened.size(), 1u);
  // rfind with position 0 yields 0 only if the link starts with this text, so whatever follows the
  // package name is left open.
  EXPECT_EQ(opened[0].rfind("https://store.test/store/apps/details?id=" +
                                pivra::morla::ui::IApplication::GetPackageName().Utf8(),
                            0),
            0u)
      << opened[0];
  Step(2);
  EXPECT_EQ(Forms()->GetFormsNum(), 0) << "every form goes, which ends the game";
  EXPECT_TRUE(server->requests.empty()) << "no friend step after the gate";
}

TEST_F(PivraServiceTest, ServiceTextsComeFromThePackThenFromTheHubsTable) {
  if (pivra::morla::util::Language::Japanese()) GTEST_SKIP() << "Japanese texts stay as they are";
  pivra::morla::util::Language::SetTextTable({{"赤", "Red"}});
  // The second row has a key and no translation, so LT has to give back the key itself instead of
  // an empty text.
  PivraText::TRANSLATE_TABLE = {{"青\nい", "Blue"}, {"白"}};
  EXPECT_EQ(PivraText::LT("赤"), String("Red"));
  EXPECT_EQ(PivraText::LT("青\nい"), String("Blue")) << "line breaks match as <br>";
  EXPECT_EQ(PivraText::LT("白"), String("白"));
  // The arguments come in one string, parted by a tab, and are translated one by one: "赤" becomes
  // "Red" from the pack, while "青" stays because the table only knows the longer key "青\nい".
  EXPECT_EQ(PivraText::LT("<0>と<1>", "赤\t青"), String("Redと青"));
  EXPECT_EQ(PivraText::LT("第<0>", 3), String("第3"));
  // The table is static, so its rows would otherwise still be there for later cases.
  PivraText::TRANSLATE_TABLE.clear();
}

}  // namespace

namespace {

// Built on MachineTest directly, without the scripted server of the other fixtures.
class PivraServiceBootTest : public test::MachineTest {};

TEST_F(PivraServiceBootTest, WithoutAServiceHostTheBootMakesNoHubAndAsksNoOne) {
  // An earlier case may have left its hub behind, and Exists would then be true whatever the boot
  // does.
  PivraService::ReleaseInstance();
  bool heard = false;
  PivraService::BeginAtBoot();
  PivraService::EndAtBoot([&](int) { heard = true; });
  EXPECT_FALSE(heard);
  EXPECT_FALSE(PivraService::Exists());
  EXPECT_FALSE(PivraBase::GetInstance()->IsInit()) << "the placeholder answers";
}

}  // namespace

namespace {

// The boot's start on a thread of its own, as the boot's loader runs it, while the test's thread
// runs the frames that its requests wait for.
class PivraServiceBootOnlineTest : public test::OnlineMachine {
 protected:
  PivraServiceBootOnlineTest() {
    machine.settings().Set("service.url", "http://svc.test/");
    // The boot has read the system record before its start.
    quilmar::main::AppData::GetInstance()->InitSystemSaveData();
  }

  bool Boot() {
    std::atomic<bool> done = false;
    java::lang::JThread loader([&] {
      PivraService::BeginAtBoot();
      PivraService::EndAtBoot([](int) {});
      done = true;
    });
    loader.Start();
    // A first start with a user id asks for a nickname and waits for it; the player leaves it.
    const bool ended = StepUntil(400, [&] {
      // This runs again at every step because the page may come up at any time during the boot.
      // Only a FriendForm is popped; without that the loader would go on waiting for the nickname
      // and `done` would never be set.
      const auto top = pivra::morla::form::FormManagerBase::GetInstance()->GetTopForm();
      if (top && dynamic_cast<quilmar::system::form::FriendForm*>(top.get())) top->Pop();
      return done.load();
    });
    loader.Join();
    return ended;
  }
};

TEST_F(PivraServiceBootOnlineTest, AServiceThatDoesNotAnswerLeavesTheGameOfflineAndGoingOn) {
  ASSERT_TRUE(Boot()) << "the boot never came through";
  const auto hub = PivraService::GetInstance();
  EXPECT_TRUE(hub->IsInit());
  EXPECT_TRUE(hub->IsStart()) << "a failed login at the low level is passed over";
  EXPECT_FALSE(hub->IsLogin());
  // Tells a login that failed from one that was never attempted, since IsLogin is false for both.
  EXPECT_FALSE(server->requests.empty()) << "the login was tried";
}

TEST_F(PivraServiceBootOnlineTest, ALoginAtBootIsKeptInTheSystemRecord) {
  // The line "12" of the first reply is the one that comes back as the user id. The bare OK
  // replies serve the requests that follow the login.
  server->answers = {{.body = "OK\n127\n1700000000000\n12\n34\n5"},
                     {.body = "OK\n"},
                     {.body = "OK\n"},
                     {.body = "OK\n"},
                     {.body = "OK\n"}};
  ASSERT_TRUE(Boot());
  const auto hub = PivraService::GetInstance();
  EXPECT_TRUE(hub->IsLogin());
  EXPECT_EQ(hub->GetUserId(), String("12"));
  // The hub's record is looked for in the system record's service slot after this save, which puts
  // it there.
  quilmar::main::AppData::GetInstance()->SaveSystem();
  const Bytes record = quilmar::main::AppData::GetInstance()
                           ->sysSave_->bins[quilmar::main::AppData::SYSSAVEB_SERVICE];
  ASSERT_TRUE(record && record.Length() > 0);
  // The version takes byte 0 and the length bytes 1 to 4, so the id starts at 5, as in OldRecord.
  EXPECT_EQ(Text(record).find("12"), 5u) << "the user id after the version and its length";
}

}  // namespace
