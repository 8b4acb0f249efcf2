/*
 * Answers a request for a banner with no view, after logging the ad unit asked for.
 */
#include "framework/services/ads/AdMobPlugin.h"

#include "framework/foundation/diagnostics/Log.h"

namespace pivra::morla::native {

Object AdMobPlugin::CreateAdMobView(int /*adSize*/, const String& adUnitId, int /*location*/) {
  util::Log::Info("AdMobPlugin CreateAdMobView(" + adUnitId + ")");
  return nullptr;
}

}  // namespace pivra::morla::native
