/*
 * Gives bounds-checked pixel access and reverses the row order in place.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

Rgba& Bitmap::At(int x, int y) { return const_cast<Rgba&>(std::as_const(*this).At(x, y)); }

const Rgba& Bitmap::At(int x, int y) const {
  // Without the x test, (4, 0) at width 4 would reach (0, 1).
  if (x < 0 || y < 0 || x >= width || y >= height)
    throw std::out_of_range("pixel outside the bitmap");
  return pixels.at(size_t(y) * width + x);
}

void Bitmap::FlipRows() {
  const auto row = [&](int y) { return pixels.begin() + ptrdiff_t(y) * width; };
  // Of 5 rows, 0 swaps with 4 and 1 with 3; 2 stays.
  for (int y = 0; y < height / 2; y++) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

}  // namespace platform
