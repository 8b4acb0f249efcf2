#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The new game's screens.
struct NewGame {
  // The new-game screens keep the carried-over name when the face changes.
  static inline bool NGC_CHANGENAME = false;
};

}  // namespace quilmar::form
