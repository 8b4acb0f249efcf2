#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// One pixel, with straight (not premultiplied) alpha.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr Rgba FromArgb(uint32_t argb) {
    return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
  }
  constexpr uint32_t ToArgb() const { return uint32_t(a) << 24 | r << 16 | g << 8 | b; }
  bool operator==(const Rgba&) const = default;
};

// A picture in memory, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, Rgba fill = {})
      : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}

  // Throws std::out_of_range outside the picture.
  Rgba& At(int x, int y);
  const Rgba& At(int x, int y) const;

  // Turns the rows over, between our order and the GPU's.
  void FlipRows();
};

}  // namespace platform
