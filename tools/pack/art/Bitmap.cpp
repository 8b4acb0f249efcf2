/*
 * Reads, combines and reshapes the pictures that the packer works on. Fill and Draw change a
 * bitmap in place and leave clipping to the bounds checks of At and Set. Cropping, scaling,
 * flipping and turning build a new bitmap through Generate, which asks for the source pixel of
 * each target pixel.
 */
#include "tools/pack/art/Bitmap.h"

#include <algorithm>

#include "platform/ImageCodec.h"

namespace pack {
namespace {

Colour Over(Colour top, Colour bottom) {
  const int topAlpha = AlphaOf(top);
  if (topAlpha == 0) return bottom;
  if (topAlpha == 255 || AlphaOf(bottom) == 0) return top;
  // The bottom counts only as far as the top lets it through. With top alpha 128 over an opaque
  // bottom, the share is 127 and the sum 255, so a channel of 200 over 100 gives (25600 + 12700) /
  // 255 = 150. The sum cannot be 0, as a clear top has returned already.
  const int bottomShare = AlphaOf(bottom) * (255 - topAlpha) / 255;
  const Colour alpha = topAlpha + bottomShare;
  Colour mixed = alpha << 24;
  for (const int shift : {0, 8, 16}) {
    mixed |= ((top >> shift & 255) * topAlpha + (bottom >> shift & 255) * bottomShare) / alpha
             << shift;
  }
  return mixed;
}

}  // namespace

Bitmap Bitmap::FromPng(const Path& file, const Place& place) {
  if (!exists(file)) throw SourceError(place, file.string() + " is missing");
  const std::string bytes = ReadFile(file);
  const auto decoded =
      platform::DecodeImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  if (!decoded) throw SourceError(place, file.string() + " is no picture");
  return Generate({decoded->width, decoded->height}, [&](int x, int y) {
    const Colour pixel = decoded->At(x, y).ToArgb();
    // Invisible pixels may carry any colour in a file. They become CLEAR here because Bounds,
    // Outline and others compare with that value and not with the alpha.
    return AlphaOf(pixel) == 0 ? CLEAR : pixel;
  });
}

std::string Bitmap::ToPng() const {
  platform::Bitmap bitmap(size_.x, size_.y);
  std::ranges::transform(pixels_, bitmap.pixels.begin(), platform::Rgba::FromArgb);
  const std::vector<uint8_t> bytes = platform::EncodePng(bitmap);
  return {bytes.begin(), bytes.end()};
}

// Overwrites without blending, so filling with CLEAR erases.
void Bitmap::Fill(Box box, Colour colour) {
  for (int y = box.y; y < box.y + box.height; y++) {
    for (int x = box.x; x < box.x + box.width; x++) Set(x, y, colour);
  }
}

void Bitmap::Draw(const Bitmap& other, int x, int y) {
  for (int v = 0; v < other.Height(); v++) {
    for (int u = 0; u < other.Width(); u++)
      Set(x + u, y + v, Over(other.At(u, v), At(x + u, y + v)));
  }
}

Box Bitmap::Bounds() const {
  // Starting beyond both ends lets the first drawn pixel set every limit, and a high that is still
  // -1 means an empty picture. Pixels at 2,3 and 5,3 give a box at 2,3 of 4 by 1.
  Pair low = size_;
  Pair high{-1, -1};
  for (int y = 0; y < size_.y; y++) {
    for (int x = 0; x < size_.x; x++) {
      if (At(x, y) == CLEAR) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), std::max(high.y, y)};
    }
  }
  return high.x < 0 ? Box() : Box{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

Bitmap Bitmap::Cropped(Box box) const {
  // A box that reaches outside the picture is padded with CLEAR.
  return Generate({box.width, box.height}, [&](int x, int y) { return At(box.x + x, box.y + y); });
}

Bitmap Bitmap::Scaled(int factor) const {
  return Generate({size_.x * factor, size_.y * factor},
                  [&](int x, int y) { return At(x / factor, y / factor); });
}

Bitmap Bitmap::FlippedX() const {
  return Generate(size_, [&](int x, int y) { return At(size_.x - 1 - x, y); });
}

Bitmap Bitmap::FlippedY() const {
  return Generate(size_, [&](int x, int y) { return At(x, size_.y - 1 - y); });
}

Bitmap Bitmap::Turned() const {
  // The sides swap, and the new top left pixel comes from the old bottom left, which makes the
  // turn clockwise.
  return Generate({size_.y, size_.x}, [&](int x, int y) { return At(y, size_.y - 1 - x); });
}

}  // namespace pack
