#pragma once

#include <optional>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/geometry/Rect.h"
#include "framework/resources/sprites/Sprite.h"

namespace java::io {
class InputStream;
}

namespace pivra::morla::ui {

// The smallest rectangle around all that it is given.
class Bounds {
 public:
  void Add(int x, int y, int width, int height);
  void Add(const Sprite& s) { Add(s.X(), s.Y(), s.W(), s.H()); }
  void Add(const type::Rect& r) { Add(r.X, r.Y, r.Width, r.Height); }
  bool IsEmpty() const { return empty_; }
  // All zeros while empty.
  type::Rect ToRect() const { return type::Rect(left_, top_, right_ - left_, bottom_ - top_); }

 private:
  bool empty_ = true;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

// The contents of a sprite-set file, packed for memory. Nothing changes them once they are read,
// so copies of a set share them.
class SebData {
 public:
  // Throws for a damaged file.
  static SebData Read(java::io::InputStream& stream);
  // What a disposed set keeps: those who still hold it may measure it.
  SebData BoundsOnly() const;

  int FrameCount() const { return static_cast<int>(boundingRects_.size()); }
  int LayerCount() const { return static_cast<int>(layerHeads_.size()); }

  // The keys that a layer's sprite at some frame comes from; the same one at a key frame.
  struct Keys {
    int previous, next;
  };
  std::optional<Keys> FindKeys(int frame, int layer) const;
  Sprite Unpack(int index) const;
  // `previous`, moved as far toward `next` as `frame` lies between them.
  static Sprite Interpolate(Sprite previous, const Sprite& next, int frame);

  type::Rect FrameRect(int frame) const;
  std::optional<type::Rect> PixelRect(int frame) const;

  type::Rect boundingRect_;
  std::optional<type::Rect> pixelBoundingRect_;

 private:
  // Most sprites fit these eight bytes. The others have EXTENDED in place of the texture id, and
  // the index of their ExtendedSprite in the four bytes after it.
  enum { SPBUF_TEX, SPBUF_X, SPBUF_Y, SPBUF_U, SPBUF_V, SPBUF_W, SPBUF_H, SPBUF_FLAG, SPBUF_END };
  enum {
    SPBUFEX_TEX,
    SPBUFEX_X,
    SPBUFEX_Y,
    SPBUFEX_U,
    SPBUFEX_V,
    SPBUFEX_W,
    SPBUFEX_H,
    SPBUFEX_END
  };
  static constexpr int8_t EXTENDED = -128;
  using PackedSprite = FixedArray<int8_t, SPBUF_END>;
  struct ExtendedSprite {
    FixedArray<int16_t, SPBUFEX_END> values;
    int color;
  };
  // Likewise x, y, width and height, or EXTENDED and an index in the next two bytes.
  using PackedRect = FixedArray<int8_t, 4>;

  void AddSprite(const Sprite& sprite);
  void AddFrameRect(const type::Rect& rect);
  void MeasureFrames(int frameCount);
  void ReadChunk(const Bytes& chunk);
  int LayerEnd(int layer) const;

  std::vector<int> layerHeads_;  // the first sprite of each layer
  std::vector<int16_t> spriteFrames_;
  std::vector<PackedSprite> spriteBuffer_;
  std::vector<ExtendedSprite> spritesBufferEx_;
  std::vector<PackedRect> boundingRects_;
  std::vector<FixedArray<int16_t, 4>> boundingRectsEx_;
  std::vector<type::Rect> pixelBoundingRects_;
};

}  // namespace pivra::morla::ui
