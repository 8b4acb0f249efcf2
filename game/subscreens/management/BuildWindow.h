#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The building window, whose cells the facility shop shares.
struct BuildWindow {
  static inline const FixedArray<String, 3> BUILD_YOKO_CATEGORY_NAME{"設備", "選手", "特殊"};
};

}  // namespace quilmar::form
