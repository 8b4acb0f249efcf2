// The offerwall without an offerwall service: every show fails, and the balance is the one kept in
// the preference store.
#include "framework/storage/files/Prefbox.h"
#include "game/services/tapjoy/MyTapjoy.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::io::Prefbox;
using quilmar::system::tapjoy::MyTapjoy;
using quilmar::system::tapjoy::ui::Tapjoy;

class TapjoyTest : public MachineTest {};

TEST_F(TapjoyTest, EveryShowFailsAtOnce) {
  Tapjoy wall("key", "wall", true);
  // The constructor makes the new offerwall the current instance, even one on the stack.
  EXPECT_EQ(Tapjoy::GetInstance().get(), &wall);
  EXPECT_EQ(wall.GetOfferState(), Tapjoy::OfferState::None);
  EXPECT_FALSE(wall.ShowOffers());
  EXPECT_EQ(static_cast<int>(wall.GetOfferState()), 2);
  EXPECT_FALSE(wall.ShowMovie());
  EXPECT_FALSE(wall.ShowFreeMovie());
  EXPECT_EQ(wall.GetOfferState(), Tapjoy::OfferState::Failed);
}

TEST_F(TapjoyTest, TheBalanceIsStoredAtEveryChangeAndNeverGoesBelowZero) {
  Prefbox::SetInt(Tapjoy::PREFS_KEY, 3);
  Tapjoy wall("key", "wall", false);
  EXPECT_EQ(wall.GetBalance(), 0) << "read only by Init";
  wall.Init();
  EXPECT_EQ(wall.GetBalance(), 3);
  // 3 - 10 would be -7; the balance stops at 0, and that 0 is stored. Reading with a default of -1
  // tells a stored 0 from a missing key.
  wall.SubBalance(10);
  EXPECT_EQ(wall.GetBalance(), 0);
  EXPECT_EQ(Prefbox::GetInt(Tapjoy::PREFS_KEY, -1), 0);
  wall.AddBalance(5);
  EXPECT_EQ(wall.GetBalance(), 5);
  EXPECT_EQ(Prefbox::GetInt(Tapjoy::PREFS_KEY, -1), 5);
  // Changes the store without the offerwall knowing. A second Init that read again would give 40
  // and drop the balance held in memory.
  Prefbox::SetInt(Tapjoy::PREFS_KEY, 40);
  wall.Init();
  EXPECT_EQ(wall.GetBalance(), 5) << "once per offerwall";
}

TEST_F(TapjoyTest, TheGamesOfferwallIsMadeOnce) {
  const auto first = MyTapjoy::GetInstance();
  ASSERT_TRUE(first);
  EXPECT_EQ(MyTapjoy::GetInstance(), first);
  // The game's own offerwall is also the one that the base class hands out.
  EXPECT_EQ(Tapjoy::GetInstance(), first);
}

}  // namespace
}  // namespace test
