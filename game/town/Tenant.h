#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

// A facility standing in the town.
class Tenant {
 public:
  static void Check_debug_noDraw();
};

}  // namespace quilmar::game
