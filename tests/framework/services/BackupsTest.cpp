// Backups of the player's data: when one is due, how it goes up, and how long the client waits
// after a failure.
#include <memory>
#include <string>

#include "framework/foundation/time/ClockTime.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/codec/Compressor.h"
#include "framework/storage/files/Prefbox.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"

namespace test {
namespace {

using pivra::morla::io::Http;
using pivra::morla::io::Prefbox;
using pivra::morla::system::PivraBase;

// Runs the backup client on the test machine's clock, from the schedule through the upload to the
// pause that follows it. Update starts a backup when the stored times make one due or when one is
// reserved; the work and the pause belong to a thread, and IsBackupRunning stays true until that
// pause is over. The tests therefore measure pauses by advancing the clock and looking at that
// flag. The reservation and the times live in preferences, where the tests read and change them
// between updates. The client class counts calls of Save and has its start and login flags set by
// hand.
class Service final : public PivraBase {
 public:
  Service() {
    instance_ = this;
    start_ = true;
    login_ = true;
  }
  void Save() override { saves++; }
  void SaveAll() override {}

  int saves = 0;
};

// The backup preferences hold whole seconds, while the clock gives milliseconds.
int Now() { return static_cast<int>(pivra::morla::util::ClockTime::GetTime() / 1000); }

class BackupsTest : public MachineTest {
 protected:
  explicit BackupsTest(const std::string& settings = "")
      : MachineTest({.settings = settings}), server(std::make_shared<ScriptedHttp>()) {
    machine.SetHttp(server);
    Http::Reset();
  }
  // The thread has to end here, while the client and the scripted server still exist; members are
  // destroyed only after this body.
  ~BackupsTest() override {
    Finish();
    Http::Reset();
  }

  // Lets the backup thread's wait run out, and says whether it was at least `millis` long.
  bool WaitedAtLeast(int64_t millis) {
    // Stops one second short: for 300,000 it advances 299,000, and a thread that still runs then
    // has the longer pause. A true result sets no upper limit, and a false one returns without
    // calling Finish.
    Advance(millis - 1000);
    if (!client.IsBackupRunning()) return false;
    Finish();
    return true;
  }
  void Finish() {
    // The loop covers at most 2,000 seconds. That is enough after an hour's pause too, because
    // WaitedAtLeast has by then used up all but its last second.
    for (int i = 0; i < 2000 && client.IsBackupRunning(); i++) Advance(1000);
  }
  static bool Reserved() { return Prefbox::GetInt(PivraBase::BACKUP_RESERVE_PREF) == 1; }

  std::shared_ptr<ScriptedHttp> server;
  Service client;
};

TEST_F(BackupsTest, OnlyDataThatShrinksGoesUpCompressed) {
  EXPECT_FALSE(PivraBase::Compress(nullptr, true));
  EXPECT_EQ(PivraBase::Compress(Bytes(0), true).Length(), 0);
  Bytes mixed(64);
  // Since 37 is odd, the 64 products cut to a byte are all different. With no repeats to use,
  // packing does not pay, and the data comes back as it was, without the ZIP mark.
  for (int i = 0; i < mixed.Length(); i++) mixed[i] = static_cast<uint8_t>(i * 37);
  EXPECT_TRUE(PivraBase::Compress(mixed, true).SameElements(mixed));

  const Bytes plain = Bytes::CopyOf(std::string(4000, 'a') + "end");
  const Bytes packed = PivraBase::Compress(plain, true);
  ASSERT_LT(packed.Length(), plain.Length());
  EXPECT_EQ(std::string(packed.begin(), packed.begin() + 3), "ZIP");
  // The three letters of the mark are not part of the packed stream, so they are cut off before it
  // is expanded.
  const Bytes rest = Bytes::CopyOf(std::span(packed.begin() + 3, packed.end()));
  EXPECT_TRUE(pivra::morla::util::Compressor::Expand(rest).SameElements(plain));
}

TEST_F(BackupsTest, TheScheduleReservesABackupOnceTheIntervalHasPassed) {
  client.SetBackupMethod([] { return Bytes::CopyOf(std::string("record")); }, 10'000);
  // The interval is given in milliseconds and stored in seconds: 10,000 becomes 10.
  EXPECT_EQ(Prefbox::GetInt(PivraBase::BACKUP_INTERVAL_PREF), 10);
  client.Update();
  EXPECT_EQ(Prefbox::GetInt(PivraBase::BACKUP_LASTTIME_PREF), Now()) << "the interval starts";

  // A clock that went back starts the interval again instead of reserving.
  Prefbox::SetInt(PivraBase::BACKUP_LASTTIME_PREF, Now() + 100);
  client.Update();
  EXPECT_EQ(Prefbox::GetInt(PivraBase::BACKUP_LASTTIME_PREF), Now());
  // Nine of the ten seconds have passed, so nothing may start yet. The two seconds added further
  // down make eleven.
  Advance(9'000);
  client.Update();
  EXPECT_FALSE(client.IsBackupRunning());
  EXPECT_FALSE(Reserved());

  // Due: without a backup host it fails before sending, stays reserved, and waits longer each
  // time until an upload succeeds.
  Advance(2'000);
  client.Update();
  EXPECT_TRUE(client.IsBackupRunning());
  EXPECT_FALSE(Prefbox::HasKey(PivraBase::BACKUP_INTERVAL_PREF)) << "the next one is drawn anew";
  // The pauses after failures in a row are five, ten and thirty minutes, and then one hour.
  EXPECT_TRUE(WaitedAtLeast(300'000));
  EXPECT_TRUE(Reserved());
  client.Update();
  EXPECT_TRUE(WaitedAtLeast(600'000));
  client.Update();
  EXPECT_TRUE(WaitedAtLeast(1'800'000));
  // The fourth and the fifth failure, counted from zero: the pause stays at an hour and grows no
  // further.
  for (int failure = 3; failure < 5; failure++) {
    client.Update();
    EXPECT_TRUE(WaitedAtLeast(3'600'000)) << failure;
  }
  // All five attempts failed before any request was made, so neither of the times of a last backup
  // has been set.
  EXPECT_TRUE(server->requests.empty());
  EXPECT_EQ(Prefbox::GetInt(PivraBase::BACKUP_LASTDATE_PREF), 0);
  EXPECT_EQ(client.GetLastBackupTime(), 0);
}

TEST_F(BackupsTest, WithAutomaticBackupsOffOnlyARequestStartsOne) {
  client.SetBackupMethod([] { return Bytes(); }, 10'000);
  client.SetAutoBackup(false);
  client.Update();
  // Twice the interval passes. With the schedule off, the updates do not even store a time from
  // which to count.
  Advance(20'000);
  client.Update();
  EXPECT_FALSE(client.IsBackupRunning());
  EXPECT_FALSE(Prefbox::HasKey(PivraBase::BACKUP_LASTTIME_PREF));

  // Nothing to back up: reserved again, and tried after half a minute.
  client.BackupUploadReserve();
  client.Update();
  EXPECT_TRUE(client.IsBackupRunning());
  // False means that the thread was gone after 59 seconds, which rules out the five-minute pause
  // of other failures.
  EXPECT_FALSE(WaitedAtLeast(60'000));
  EXPECT_TRUE(Reserved());
}

class BackupServerTest : public BackupsTest {
 protected:
  BackupServerTest() : BackupsTest("[backup]\nurl = https://backup.test\n") {}
};

TEST_F(BackupServerTest, ADueBackupGoesUpToTheServerThatHoldsTheUser) {
  client.SetBackupMethod([] { return Bytes::CopyOf(std::string(3000, 'w')); }, 10'000);
  // The first reply names a host in its second line, and the upload then goes to that host instead
  // of the configured one.
  server->answers = {{.body = "OK\nsave3.test"}, {.body = "OK"}};
  // Taken before the clock moves, because the stored date is the second in which the backup
  // started.
  const int started = Now();
  client.BackupUploadReserve();
  client.Update();
  Advance(10);
  ASSERT_EQ(server->requests.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this compares the prefix
  // and leaves the rest of the query open.
  EXPECT_EQ(server->requests[0].url.rfind("https://backup.test/cgi/server.php?_1=", 0), 0u)
      << server->requests[0].url;
  EXPECT_EQ(server->requests[1].url.rfind("https://save3.test/cgi/savedata.php?_1=", 0), 0u)
      << server->requests[1].url;
  const std::vector<uint8_t>& body = *server->requests[1].body;
  EXPECT_EQ(std::string(body.begin(), body.begin() + 3), "ZIP");
  EXPECT_LT(body.size(), 3000u);

  EXPECT_FALSE(Reserved());
  EXPECT_EQ(Prefbox::GetInt(PivraBase::BACKUP_LASTDATE_PREF), started);
  // The product needs 64 bits: a present-day time in milliseconds does not fit into an int.
  EXPECT_EQ(client.GetLastBackupTime(), started * int64_t{1000});
  EXPECT_EQ(client.saves, 1);
  EXPECT_TRUE(WaitedAtLeast(180'000)) << "the pause after a success";

  // A refused upload is a failure: waits start again from five minutes.
  server->answers = {{.body = "OK"}, {.body = "NG\n9\nfull"}};
  client.BackupUploadReserve();
  client.Update();
  EXPECT_TRUE(WaitedAtLeast(300'000));
  // The call above let the thread end, and no update has run since, so there is nothing left to
  // wait for.
  EXPECT_FALSE(WaitedAtLeast(300'000)) << "only one thread at a time";
  EXPECT_TRUE(Reserved());
  EXPECT_EQ(server->requests.size(), 4u);
}

}  // namespace
}  // namespace test
