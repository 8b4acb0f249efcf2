#pragma once

#include "framework/foundation/Core.h"
#include "framework/graphics/image/Texture.h"

namespace pivra::morla::ui {

class Image;
class ImageAtlas;

// A rectangle of an atlas, measured from its top left corner: an image's place, a hint or a free
// space.
struct AtlasRegion {
  explicit AtlasRegion(Ptr<ImageAtlas> atlas = nullptr) : Atlas(atlas) {}

  // Detaches the region from its image and atlas, which cuts the cycle between region and image.
  void Dispose();
  bool IsValid() const { return Valid; }

  Ptr<ImageAtlas> Atlas;
  Ref<ui::Image> Image;
  int X = 0, Y = 0, Width = 0, Height = 0;
  graphics::Texture::Pixels Pixels;  // only while a placement or a compaction runs
  bool Valid = false;                // the pixels are in the atlas; for a space, it is free
  bool Hint = false;
  int AlphaType = 0;  // from the hint text
};

}  // namespace pivra::morla::ui
