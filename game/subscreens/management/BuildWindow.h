#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The building window, whose cells the facility shop shares.
struct BuildWindow {
  static inline const FixedArray<String, 3> BUILD_YOKO_CATEGORY_NAME{"設備", "選手", "特殊"};
  // Left "情報" for a kind, blank for a tool or an empty cell; right "戻る".
  static void UpdateSoftKeyBuildWIndow(SubForm& f, int tenantDataId);
};

}  // namespace quilmar::form
