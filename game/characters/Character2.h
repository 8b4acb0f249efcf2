#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

// A person in the town or the ring.
class Character2 {
 public:
  static void Update_chara_animeDrawInfoAll();
};

}  // namespace quilmar::game
