#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

// A party of visitors that walks the town together.
class Group {
 public:
  static void Proc_checkDeleteGroupAll(bool force);
};

}  // namespace quilmar::game
