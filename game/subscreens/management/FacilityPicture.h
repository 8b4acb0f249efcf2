// A facility kind's picture in a cell or a page of a window: drawn as the cell places it, moved in
// as far as it reaches past the cell's edges, and when it is larger than the cell, smaller, whole
// and in the middle of the cell's room.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/graphics/context/Graphics.h"

namespace quilmar::form::facility_picture {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// How far the kind's picture in the given direction reaches from the point it is drawn at: left,
// top, right and bottom. Measured once for each kind and direction.
FixedArray<int, 4> Reach(pivra::morla::ui::Graphics& g, int tenantDataId, int direct);

// Draws the kind's picture from (x, y), moved in as far as it reaches past `whole`; a picture
// larger than `whole` is scaled down to fit `room` and centred in it.
void Draw(pivra::morla::ui::Graphics& g, int tenantDataId, int direct, int updateCnt, int x, int y,
          const Box& whole, const Box& room);

}  // namespace quilmar::form::facility_picture
