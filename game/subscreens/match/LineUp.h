#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The promotion's line-up of a booking.
struct LineUp {
  static inline bool MATCHENTRYMYTOP_TEMPNAME_UPDATE = false;
  static inline String matchEntryMyTop_tempName = "";
};

}  // namespace quilmar::form
