// The install bonus: the description sent, the rules that accept a bonus once per campaign, and
// the web flow's code and bonus against a live quilmar-serve on 127.0.0.1.
#include <string>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/services/http/Http.h"
#include "game/services/install/InstallManager.h"
#include "platform/Settings.h"
#include "tests/game/services/BonusRecord.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ServeFixture.h"
#include "tests/support/TestService.h"

namespace test {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::io::Http;
using quilmar::system::install::ui::BonusItem;
using quilmar::system::install::ui::InstallManager;

// A bonus item of the campaign `campaign`, with one other app of the maker's.
Bytes Item(int bonus, int64_t at, int campaign) {
  return BonusRecord(bonus, at, campaign, {{7, 3}});
}

class NoTable final : public InstallManager {
 public:
  Array<Array<int>> GetBonusItemRateTable() override { return nullptr; }
};

// The most that the base manager lets a bonus be.
constexpr int BASE_BONUS_MAX = 100;

class InstallBonusTest : public MachineTest {
 protected:
  InstallBonusTest() : MachineTest({.realClock = true, .realHttp = true}) {
    // The game's own manager raises the shared maximum for the rest of a process; these tests
    // are of the base manager's rules.
    InstallManager::BONUS_MAX = BASE_BONUS_MAX;
    Http::Reset();
    manager.Init();
  }
  ~InstallBonusTest() override { Http::Reset(); }

  TestService client;
  InstallManager manager;
};

TEST_F(InstallBonusTest, TheSendDataStartsWithASpaceForNoIdAndSkipsAMissingTable) {
  const Bytes withTable = manager.WriteSendData(nullptr);
  ASSERT_GE(withTable.Length(), 5);
  EXPECT_EQ(std::string(withTable.begin(), withTable.begin() + 5), std::string("\0\0\0\1 ", 5));
  NoTable bare;
  bare.Init();
  const Bytes without = bare.WriteSendData("id");
  // Two rows of two numbers: a count, and per row a length and its numbers.
  // The id "id" is one byte longer than " "; the table is a count and two rows of a length and
  // two numbers.
  EXPECT_EQ(withTable.Length() + 1 - without.Length(), 4 + 2 * (4 + 8));
}

TEST_F(InstallBonusTest, ACampaignIsAppliedOnceAndOnlyThePendingItemIsRecorded) {
  const auto first = MakeRef<BonusItem>(Item(5000, 1'000, 4));
  EXPECT_TRUE(manager.EnableBonusItemData(first));
  manager.SetIbBonus(first);
  EXPECT_TRUE(manager.ExecuteApplyBonus(first));
  EXPECT_EQ(first->GetBonusValue(), BASE_BONUS_MAX) << "lowered to the maximum";
  ASSERT_EQ(manager.installList.size(), 1u);
  EXPECT_EQ(manager.installList[0].gid, 4);
  EXPECT_EQ(manager.lastReceivedTimeMillis, 1'000);
  EXPECT_EQ(manager.state, 0) << "the state follows the item's";
  ASSERT_EQ(manager.gameAppliStateList.size(), 1u);
  EXPECT_FALSE(manager.GetIbBonus());

  const auto again = MakeRef<BonusItem>(Item(10, 2'000, 4));
  EXPECT_FALSE(manager.EnableBonusItemData(again)) << "the campaign was received";
  const auto stranger = MakeRef<BonusItem>(Item(10, 3'000, 9));
  manager.Provisioning(stranger);
  EXPECT_EQ(manager.installList.size(), 1u) << "not the pending item: nothing recorded";
  EXPECT_EQ(manager.lastReceivedTimeMillis, 1'000);
  EXPECT_THROW(BonusItem(Bytes(6)), Exception);
}

TEST_F(InstallBonusTest, TheRecordKeepsTheReceiptsAndAnEmptyOneChangesNothing) {
  const auto item = MakeRef<BonusItem>(Item(50, 7'000, 12));
  manager.SetIbBonus(item);
  manager.ExecuteApplyBonus(item);
  const Bytes record = manager.Write();
  EXPECT_TRUE(client.Check(0x1)) << "the record's flag";
  InstallManager back;
  back.Init();
  back.Load(record);
  ASSERT_EQ(back.installList.size(), 1u);
  EXPECT_EQ(back.installList[0].gid, 12);
  EXPECT_EQ(back.installList[0].gottenTime, 7'000);
  EXPECT_EQ(back.lastReceivedTimeMillis, 7'000);
  EXPECT_EQ(back.state, 0);
  ASSERT_EQ(back.gameAppliStateList.size(), 1u);
  EXPECT_EQ(back.gameAppliStateList[0].flag, 3);

  InstallManager fresh;
  fresh.Init();
  back.Load(fresh.installSave->ToByteArray());
  EXPECT_EQ(back.installList.size(), 1u) << "empty arrays keep what was there";
  EXPECT_EQ(back.WriteGame().Length(), 0);
}

TEST_F(InstallBonusTest, TodaysBonusWaitsForTheNextLocalMidnight) {
  EXPECT_TRUE(manager.EnableTodayBonus()) << "never received";
  manager.lastReceivedTimeMillis = -5;
  EXPECT_FALSE(manager.EnableTodayBonus());
  manager.lastReceivedTimeMillis = pivra::morla::util::ClockTime::GetTime();
  EXPECT_FALSE(manager.EnableTodayBonus()) << "received just now";
  manager.lastReceivedTimeMillis = pivra::morla::util::ClockTime::GetTime() - 2 * 86'400'000LL;
  EXPECT_TRUE(manager.EnableTodayBonus());
}

TEST_F(InstallBonusTest, TheCodeIsEncodedSoItCannotAddParameters) {
  EXPECT_EQ(InstallManager::CodeQuery("ab&mode=x#/"), String("?code=ab%26mode%3Dx%23%2F"));
  EXPECT_TRUE(InstallManager::InstallListUrl("c&d").Contains(String("installList.php?code=c%26d")));
}

TEST_F(InstallBonusTest, TheServicesCodeEarnsOneBonus) {
  ServeFixture serve;
  serve.Start();
  machine.settings().Set("service.url", serve.Url());
  client.SetHost(serve.Url());
  client.login_ = true;
  const String server = Config::PIVRA_ACOUNT_SERVER;
  Config::PIVRA_ACOUNT_SERVER = String(serve.Url()) + "web/";
  const String code = manager.ConnectOneTimeCode("obj-1");
  ASSERT_FALSE(code.IsEmpty());
  EXPECT_TRUE(manager.ConnectBonus(code, "obj-1"));
  ASSERT_TRUE(manager.GetIbResult());
  EXPECT_EQ(manager.GetIbResult()->GetResponse(), 0);
  EXPECT_EQ(manager.installList.size(), 1u);
  EXPECT_FALSE(manager.ConnectBonus(code, "obj-1")) << "a used code earns nothing";
  EXPECT_FALSE(manager.ConnectBonus(manager.ConnectOneTimeCode("obj-1"), "obj-1"))
      << "one bonus for this game";
  Config::PIVRA_ACOUNT_SERVER = server;
}

}  // namespace
}  // namespace test
