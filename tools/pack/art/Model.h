// Small solid models, seen as the town is: x runs right and down the screen, y right and up, and
// z straight up. A tile is 30 by 30, which makes its diamond 60 by 30 pixels.
#pragma once

#include <functional>

#include "tools/pack/art/Palette.h"
#include "tools/pack/art/Solid.h"

namespace pack {

// Gives the colour at a point of a surface; CLEAR leaves what is there.
using Texture = std::function<Colour(Vec3 point)>;

struct ModelPart {
  Solid solid;
  Texture texture;
  // A coat is not seen itself: it colours the earlier parts where they lie inside it.
  bool coat = false;
  // A lamp or a screen, which no shade falls on.
  bool glows = false;
};

struct ModelView {
  Pair size;
  // The pixel of the point 0, 0, 0.
  Pair origin;
  // Applied to the whole model.
  Affine transform;
  // Keeps only what stands on this tile, for objects that cover several.
  std::optional<Pair> tile;
  // Whether parts throw shadows on one another.
  bool shadows = true;
};

Bitmap Render(const std::vector<ModelPart>& parts, const ModelView& view, const Palette& palette);

}  // namespace pack
