// Achievements and leaderboards by the game's numbers, and the companion app's screens.
#include <string>

#include "framework/foundation/config/Config.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "framework/services/social/Achievement.h"
#include "framework/services/social/Leaderboard.h"
#include "framework/services/social/LobiManager.h"
#include "framework/storage/codec/IntentUtil.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::native::PivraPlugin;
using pivra::morla::native::ScriptedPlugin;
using pivra::morla::system::lobi::LobiManager;
using pivra::morla::system::social::Achievement;
using pivra::morla::system::social::Leaderboard;

// What the facades log is what they send: the platform's service itself answers nothing here.
class SocialTest : public MachineTest {
 protected:
  // The log is the evidence in these tests, so printing is switched on and stderr is captured
  // before the first call is made.
  SocialTest() {
    Config::PRINT = true;
    testing::internal::CaptureStderr();
  }
  // GoogleTest allows one stderr capture at a time, so the open one must be ended before the next
  // test begins its own. The two tables are static and would otherwise still be set there.
  ~SocialTest() override {
    testing::internal::GetCapturedStderr();
    Achievement::achievementDatas_ = nullptr;
    Leaderboard::leaderboardDatas_ = nullptr;
  }

  // What was logged since the last look.
  std::string Logged() {
    // Reading ends the capture, so a new one is begun at once. Each call hands out its text a
    // single time: a test that checks the same output twice must keep the result in a variable.
    const std::string text = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    return text;
  }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(SocialTest, AnUnlockIsSentClampedAndTimedOnce) {
  Achievement::SetData({"0\tkeyA", "1\tkeyB"});
  // 150 is cut to 100 before it is sent, and the first unlock also stamps the row with the time; a
  // row never unlocked keeps -1.
  Achievement::Unlock(1, 150, false);
  EXPECT_TRUE(Has(Logged(), "Achievement.Unlock( keyB / 100 )"));
  const int64_t unlockedAt = Achievement::GetData()[1].getDate_;
  EXPECT_NE(unlockedAt, -1);
  EXPECT_EQ(Achievement::GetData()[0].getDate_, -1);

  // With true as the last argument an achievement that already has a time is logged as ALREADY and
  // not sent. With false, below, the 50 is sent again, but the time stays.
  Achievement::Unlock(1, 50, true);
  std::string log = Logged();
  EXPECT_TRUE(Has(log, "Achievement.Unlock( keyB )    ALREADY"));
  EXPECT_FALSE(Has(log, "keyB / 50")) << log;
  // Moves the clock on, so that a time written a second time would differ from unlockedAt.
  Advance(1000);
  Achievement::Unlock(1, 50, false);
  EXPECT_TRUE(Has(Logged(), "Achievement.Unlock( keyB / 50 )"));
  EXPECT_EQ(Achievement::GetData()[1].getDate_, unlockedAt);

  // The table has rows 0 and 1, so number 2 is the first one past its end; the failed key lookup
  // also stops the send.
  Achievement::Unlock(2, 100, false);
  log = Logged();
  EXPECT_TRUE(Has(log, "Achievement.GetKey( 2 )    [ERROR]Array Over(2/2)")) << log;
  EXPECT_FALSE(Has(log, "Achievement.Unlock(")) << log;

  // The local time is cleared even though the platform's reset fails.
  Achievement::ResetAll();
  EXPECT_EQ(Achievement::GetData()[1].getDate_, -1);
  log = Logged();
  EXPECT_TRUE(Has(log, "AchievementResetAll failed")) << "no game service to reset";
  EXPECT_TRUE(Has(log, "[AchievementResetAll]End"));
}

TEST_F(SocialTest, WithoutATableNothingIsSentAndMalformedRowsAreRefused) {
  EXPECT_EQ(Achievement::GetKey(0), "");
  EXPECT_EQ(Achievement::GetUnlockPoint(), 0);
  const std::string log = Logged();
  EXPECT_TRUE(Has(log, "Achievement.GetKey( 0 )    [ERROR]Not Set Data"));
  EXPECT_TRUE(Has(log, "Achievement._getUnlockPoint(-1)    [ERROR]Not Set Data"));
  // The first row lacks its key column, the second has a number column that is no number.
  EXPECT_ANY_THROW(Achievement::SetData({"0"}));
  EXPECT_ANY_THROW(Leaderboard::SetData({"x\tkey"}));
  EXPECT_FALSE(Achievement::GetData()) << "a refused table is not kept";
}

TEST_F(SocialTest, DisabledLeaderboardsHaveNoKeyAndGetNoScore) {
  // The columns are number, key, flag and title, split by tabs. Flag 0 disables a row, while a row
  // without the column, like B, counts as enabled.
  Leaderboard::SetData({"0\tA\t0", "1\tB", "2\tC\t1\tTitle"});
  EXPECT_EQ(Leaderboard::GetAllKey(), "B|C");
  EXPECT_EQ(Leaderboard::GetData()[2].title_, "Title");
  EXPECT_EQ(Leaderboard::GetKey(0), "");
  EXPECT_TRUE(Has(Logged(), "Leaderboard.GetKey( 0 )    [ERROR]Flag Disable"));
  Leaderboard::Send(0, 5);
  EXPECT_FALSE(Has(Logged(), "SendS"));
  Leaderboard::Send(2, 5);
  EXPECT_TRUE(Has(Logged(), "Leaderboard.SendS( C / 5 )"));
  EXPECT_TRUE(Leaderboard::StartRankingLoad());
  EXPECT_TRUE(Has(Logged(), "StartRankingLoad(B|C)"));
  EXPECT_EQ(Leaderboard::IsEndRankingLoad(), Leaderboard::RESULT_CONNECTING);

  // One row is switched off and the other is switched on but has an empty key; neither gives a key
  // to load.
  Leaderboard::SetData({"0\tA\t0", "1\t\t1"});
  EXPECT_FALSE(Leaderboard::StartRankingLoad()) << "nothing enabled to load";
}

// A companion manager with a fixed score table, which makes itself the current instance for as
// long as it lives.
class Ranking final : public LobiManager {
 public:
  Ranking(bool global) : global_(global) { instance_ = this; }
  // Clears the shared instance whichever object holds it at the time. When two of these overlap,
  // the first one to go leaves none registered.
  ~Ranking() override { instance_ = nullptr; }
  // One list with a negative score and one that is empty, so that the sign and a zero length both
  // show up in the packed bytes.
  Array<Array<int64_t>> GetScoreList() override { return {{7, -1}, {}}; }
  bool IsGlobal() override { return global_; }

 private:
  bool global_;
};

TEST_F(SocialTest, LobiPacksTheScoresForTheRankingOnly) {
  Ranking lobi(false);
  // Has to come before the temporary Ranking(true) two lines below, which takes over the shared
  // instance and leaves it null when it is destroyed.
  EXPECT_EQ(LobiManager::GetInstance().get(), &lobi);
  EXPECT_FALSE(lobi.IsEnabled()) << "the test machine is in the US";
  EXPECT_TRUE(Ranking(true).IsEnabled());

  const Bytes chat = lobi.WriteSendData(LobiManager::TYPE_CHAT, 3);
  const Bytes ranking = lobi.WriteSendData(LobiManager::TYPE_RANKING, 3);
  // Writes each byte as two digits, high half first, so the expected text can be read field by
  // field.
  const auto hex = [](const Bytes& bytes) {
    std::string text;
    for (const uint8_t byte : bytes)
      text += "0123456789abcdef"[byte >> 4], text += "0123456789abcdef"[byte & 15];
    return text;
  };
  const std::string head = hex(chat);
  EXPECT_EQ(head,
            "00000019"
            "0000000000000003");
  // After the common head of 12 bytes come the number of lists (2), the length of the first (2),
  // its scores 7 and -1 in eight bytes each, and the length 0 of the empty one: 40 bytes in all,
  // high byte first.
  EXPECT_EQ(hex(ranking), head +
                              "00000002"
                              "00000002"
                              "0000000000000007"
                              "ffffffffffffffff"
                              "00000000");
}

// The scripted device first answers that no activity fits, and Open starts nothing. Once
// intentActivities is 1, the same call starts exactly one.
TEST_F(SocialTest, AnOpenLobiWithoutTheCompanionAppShowsItsGuide) {
  const auto device = MakeRef<ScriptedPlugin>();
  PivraPlugin::Install(device);
  Ranking lobi(true);
  lobi.Open(LobiManager::TYPE_RANKING, 3);
  EXPECT_TRUE(device->startedActivities.empty());
  device->intentActivities = 1;
  lobi.Open(LobiManager::TYPE_RANKING, 3);
  ASSERT_EQ(device->startedActivities.size(), 1u);
  // A missing extra makes at() throw, which fails the test here instead of passing an empty text
  // on to the unpacking.
  const String packed = device->startedActivities[0].textExtras.at("net.lumbrel.android.LobiData");
  const Bytes unpacked = pivra::morla::util::IntentUtil::UnpackReceivedData(packed);
  EXPECT_EQ(unpacked.Length(), lobi.WriteSendData(LobiManager::TYPE_RANKING, 3).Length());
  // The plugin is shared by the whole program, so the scripted device is taken out again for the
  // tests that follow.
  PivraPlugin::Install(nullptr);
}

}  // namespace
}  // namespace test
