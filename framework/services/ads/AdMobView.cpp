/*
 * Passes banner calls on to AdMobPlugin for the one view that all instances share, and works out
 * the room it takes.
 */
#include "framework/services/ads/AdMobView.h"

#include <string>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/device/DisplayMetrics.h"
#include "framework/services/ads/AdMobPlugin.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::ad {

using native::AdMobPlugin;

// Empties the shared handle, so every instance is without a view afterwards.
void AdMobView::Dispose() { AdMobPlugin::RemoveAdMobView(std::exchange(admob_, nullptr)); }

bool AdMobView::IsLoad() const { return AdMobPlugin::IsLoad(admob_); }

bool AdMobView::IsStart() const { return AdMobPlugin::IsStart(admob_); }

void AdMobView::Start() { AdMobPlugin::Start(admob_); }

int AdMobView::GetAdHeight() {
  constexpr int BANNER_HEIGHT_DP = 50;
  if (common::cfg::Config::AD_SIZE == AdSize::SMART_BANNER) {
    // Only the device's view knows the height of this kind.
    adHeight_ = admob_ ? AdMobPlugin::GetAdHeight(admob_) : 0;
  } else if (adHeight_ == -1) {
    adHeight_ = ToInt(util::DisplayMetrics::Density() * BANNER_HEIGHT_DP);
  }
  // The ratio is a percentage: 150 pixels at 50 give 75. The 0.01 keeps a product just under a
  // whole number from losing a unit.
  return ToInt(ui::IApplication::instance_->resolutionScaleRatio_ * adHeight_ / 100 + 0.01f);
}

void AdMobView::SetAdmobPosition(int pos) {
  const std::string text = std::to_string(pos);
  // Stored before the old view is removed, so that the position is in place when the canvas makes
  // a new one.
  native::PivraPlugin::PutPreference("ADMOB_POSITION", Bytes::CopyOf(text));
  if (const auto canvas = ui::Canvas::GetInstance(false)) canvas->RemoveAdMobView();
}

}  // namespace pivra::morla::ad
