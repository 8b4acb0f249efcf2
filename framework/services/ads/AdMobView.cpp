#include "framework/services/ads/AdMobView.h"

#include "framework/app/root/IApplication.h"
#include "framework/foundation/device/DisplayMetrics.h"
#include "framework/services/ads/AdMobPlugin.h"

namespace pivra::morla::ad {

void AdMobView::Dispose() { native::AdMobPlugin::RemoveAdMobView(std::exchange(admob_, nullptr)); }

int AdMobView::GetAdHeight() {
  constexpr int SMART_BANNER = 4;
  constexpr int BANNER_HEIGHT_DP = 50;
  if (common::cfg::Config::AD_SIZE == SMART_BANNER) {
    // Only the device's view knows the height of this kind.
    if (admob_) NotBuilt("AdMobView::GetAdHeight");
    adHeight_ = 0;
  } else if (adHeight_ == -1) {
    adHeight_ = ToInt(util::DisplayMetrics::Density() * BANNER_HEIGHT_DP);
  }
  return ToInt(ui::IApplication::instance_->resolutionScaleRatio_ * adHeight_ / 100 + 0.01f);
}

}  // namespace pivra::morla::ad
