#pragma once

#include "tools/pack/art/Bitmap.h"

namespace pack {

// What one layer shows in one frame.
struct Sprite {
  int frame = 0;
  int layer = 0;
  Bitmap bitmap;
  // The pixel that lands on the drawing point.
  Pair origin;
};

struct Picture {
  Place place;
  int frames = 1;
  // In the order of frames, then layers.
  std::vector<Sprite> sprites;
  // How many sprites share a row of the packed sheet; 0 for as many as fit.
  int columns = 0;
  // Of a font: the character of each frame.
  std::string glyphs;

  // Null for a frame that the picture does not have.
  const Sprite* Find(int frame) const {
    for (const Sprite& sprite : sprites) {
      if (sprite.frame == frame) return &sprite;
    }
    return nullptr;
  }
};

}  // namespace pack
