#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::native {

// The bridge to the device's ad views. A desktop has none.
class AdMobPlugin {
 public:
  static void Init() {}
  // The device's banner view; none when it offers none.
  static Object CreateAdMobView(int adSize, const String& adUnitId, int location);
  static void RemoveAdMobView(const Object& /*view*/) {}
};

}  // namespace pivra::morla::native
