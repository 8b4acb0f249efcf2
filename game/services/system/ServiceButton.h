// The round buttons of the online services on the game's screens: drawn at half size, a little
// larger and lighter while held, with their touch area from the first frame of a sprite set.
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
class Seb;
}  // namespace pivra::morla::ui

namespace quilmar::system {

// Draws `icon` at `frame` and registers the touch area of `area`'s first frame as (kind, value).
void DrawServiceButton(pivra::morla::ui::Graphics& g, int x, int y,
                       const Ref<pivra::morla::ui::Seb>& icon, int frame,
                       const Ref<pivra::morla::ui::Seb>& area, int kind, int value);

}  // namespace quilmar::system
