// How far a drawing reaches: the box of the pixels it shows, measured without showing them.
#pragma once

#include <functional>

#include "framework/foundation/Core.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"

namespace quilmar::game {

// The box around the visible pixels of what `draw` draws, as left, top, right and bottom from
// (ox, oy) in the drawing's terms; all 0 when nothing shows. The drawing is made under an empty
// clip at (ox, oy), so nothing of it reaches the screen. With `counts`, only the pieces of the
// images it accepts are measured.
FixedArray<int, 4> DrawnReach(pivra::morla::ui::Graphics& g, int ox, int oy,
                              const std::function<void()>& draw,
                              const std::function<bool(pivra::morla::ui::Image&)>& counts = {});

}  // namespace quilmar::game
