#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The promotion's line-up of a booking.
struct LineUp {
  using Graphics = pivra::morla::ui::Graphics;

  static inline bool MATCHENTRYMYTOP_TEMPNAME_UPDATE = false;
  static inline String matchEntryMyTop_tempName = "";
  // The team-work rating icon for a team-work meter value of 0-100.
  static void Draw_icon_teamWorkEva(Graphics& g, int ox, int oy, int teamWorkEva);
};

}  // namespace quilmar::form
