// Without an ad service the full-screen ad neither loads nor shows, and never holds its caller.
#include "framework/language/Language.h"
#include "framework/services/ads/InterstitialAd.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::ad::InterstitialAd;

class AdsTest : public MachineTest {};

TEST_F(AdsTest, WithoutAnAdServiceNothingLoadsOrShows) {
  InterstitialAd ad;
  EXPECT_THROW(ad.Load(), ArgumentException) << "no unit id";
  ad.SetAdUnitId("@ja ca-ja-1 @en ca-en-2");
  EXPECT_FALSE(ad.Load());
  EXPECT_EQ(ad.GetState(), static_cast<int>(InterstitialAd::State::None));
  EXPECT_FALSE(ad.IsLoaded());
  ad.Show();  // returns at once: no count-down without an ad
}

}  // namespace
}  // namespace test
