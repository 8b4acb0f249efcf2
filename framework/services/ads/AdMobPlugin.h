#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::native {

// The bridge to the device's ad views. This program links no ad service, so it answers as every
// device without one does: no banner, no full-screen ad, nothing loaded.
class AdMobPlugin {
 public:
  static void Init() {}
  // The device's banner view; none when it offers none.
  static Object CreateAdMobView(int adSize, const String& adUnitId, int location);
  static void RemoveAdMobView(const Object& /*view*/) {}
  static void Start(const Object& /*view*/) {}
  static bool IsStart(const Object& /*view*/) { return false; }
  static bool IsLoad(const Object& /*view*/) { return false; }
  // In screen pixels, for the banner kind whose height only the view knows.
  static int GetAdHeight(const Object& /*view*/) { return 0; }

  // The full-screen ad of the unit; none when none can be had.
  static Object LoadInterstitialAd(const String& /*adUnitId*/) { return nullptr; }
  // An InterstitialAd::State.
  static int GetInterstitialAdState(const Object& /*ad*/) { return -1; }
  static void ShowInterstitialAd(const Object& /*ad*/) {}
  static void SetWeakOmit(bool /*flag*/) {}
  static void ResetAdMobView() {}
};

}  // namespace pivra::morla::native
