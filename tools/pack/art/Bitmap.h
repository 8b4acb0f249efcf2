#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/pack/source/Source.h"

namespace pack {

// 0xAARRGGBB, with straight alpha.
using Colour = uint32_t;
inline constexpr Colour CLEAR = 0;

constexpr int AlphaOf(Colour colour) { return static_cast<int>(colour >> 24); }

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A picture without edges to fall over: outside it, reading gives CLEAR and writing does nothing.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Pair size, Colour fill = CLEAR)
      : size_(size), pixels_(static_cast<size_t>(size.x) * size.y, fill) {}

  static Bitmap FromPng(const Path& file, const Place& place);
  std::string ToPng() const;

  Pair Size() const { return size_; }
  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }
  Colour At(int x, int y) const { return Contains(x, y) ? pixels_[y * size_.x + x] : CLEAR; }
  void Set(int x, int y, Colour colour) {
    if (Contains(x, y)) pixels_[y * size_.x + x] = colour;
  }
  const std::vector<Colour>& Pixels() const { return pixels_; }

  void Fill(Box box, Colour colour);
  // Lays another picture over this one, with its top left corner at x, y.
  void Draw(const Bitmap& other, int x, int y);

  // The smallest box that holds all pixels that are not clear.
  Box Bounds() const;
  Bitmap Cropped(Box box) const;
  Bitmap Scaled(int factor) const;
  Bitmap FlippedX() const;
  Bitmap FlippedY() const;
  // A quarter turn clockwise.
  Bitmap Turned() const;

  // A new picture whose pixel x, y is `pixel(x, y)`.
  template <class Pixel>
  static Bitmap Generate(Pair size, Pixel pixel) {
    Bitmap result(size);
    for (int y = 0; y < size.y; y++) {
      for (int x = 0; x < size.x; x++) result.pixels_[y * size.x + x] = pixel(x, y);
    }
    return result;
  }

 private:
  Pair size_;
  std::vector<Colour> pixels_;
};

}  // namespace pack
