/*
 * Turns text into byte blocks of big-endian 32-bit values. Render shapes the text, stamps its
 * glyphs into a Coverage mask, and then writes width, height and one ARGB pixel after another, row
 * by row from the top. Measure writes only the text's width and height, as floats.
 */
#include "framework/services/native/FontBlocks.h"

#include <bit>
#include <cmath>

#include "platform/Fonts.h"
#include "platform/Machine.h"

namespace pivra::morla::native {
namespace {

using platform::FontStyle;
using platform::Typeface;

// Descenders reach this far below a line's box, in sizes.
constexpr float DESCENT = 0.25f;

class Coverage {
 public:
  Coverage(int width, int height) : width(width), height(height), ink_(width * height) {}

  // Reads outside the mask give 0, which lets MostWithin look past the edges.
  uint8_t At(int x, int y) const { return Holds(x, y) ? ink_[y * width + x] : 0; }

  void Stamp(const platform::GlyphBitmap& glyph, int left, int top) {
    for (int y = 0; y < glyph.height; y++) {
      for (int x = 0; x < glyph.width; x++) {
        if (!Holds(left + x, top + y)) continue;
        uint8_t& ink = ink_[(top + y) * width + left + x];
        // The stronger value is kept instead of the sum, so overlapping glyphs cannot overflow the
        // byte.
        ink = std::max(ink, glyph.coverage.at(static_cast<size_t>(y * glyph.width + x)));
      }
    }
  }

  // The outline's strength: the strongest ink in a square of 2 * radius + 1 pixels a side. The
  // centre is included, so the result is never below the pixel's own ink, and radius 0 returns
  // just that.
  uint8_t MostWithin(int radius, int x, int y) const {
    uint8_t most = 0;
    for (int dy = -radius; dy <= radius; dy++) {
      for (int dx = -radius; dx <= radius; dx++) most = std::max(most, At(x + dx, y + dy));
    }
    return most;
  }

  const int width;
  const int height;

 private:
  bool Holds(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  Bytes ink_;
};

Typeface& Face() { return platform::Machine::Current().fonts().BuiltIn(); }

float HeightOf(const String& text, int size) {
  const auto lineFeeds = static_cast<float>(std::ranges::count(text, u'\n'));
  return static_cast<float>(size) * (1 + DESCENT + lineFeeds * Typeface::LINE_STEP);
}

void Append(std::vector<uint8_t>& block, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    block.push_back(static_cast<uint8_t>(value >> shift));
}

// The text's colour, `ink` strong, over a black outline `cover` strong.
uint32_t PixelOf(uint32_t argb, uint32_t ink, uint32_t cover) {
  // Nothing to draw here, and the colour step below divides by `cover`.
  if (cover == 0) return 0;
  uint32_t pixel = ((argb >> 24) * cover / 255) << 24;
  // `ink` must not exceed `cover`, or a channel would spill into its neighbour. White with ink 64
  // and cover 128 gives alpha 128 and channels of 127, thus 0x807F7F7F.
  for (int shift = 0; shift < 24; shift += 8)
    pixel |= ((argb >> shift & 255) * ink / cover) << shift;
  return pixel;
}

}  // namespace

Bytes FontBlocks::Render(const String& text, int argb, int size, int outlineWidth) {
  if (size < 1) return Bytes(0);
  const int margin = std::max(outlineWidth, 0);
  const int width = ToInt(std::ceil(Face().Measure(text.Units(), size, FontStyle::Normal)));
  if (width < 1) return Bytes(0);

  // The margin is added on both sides, so the outline is not cut off. Text 41.2 wide at size 20
  // without line feeds, with an outline of 2, makes 46 by 29 pixels.
  Coverage coverage(width + 2 * margin, ToInt(std::ceil(HeightOf(text, size))) + 2 * margin);
  std::vector<platform::PlacedGlyph> glyphs;
  Face().Shape(text.Units(), size, FontStyle::Normal, glyphs);
  for (const platform::PlacedGlyph& placed : glyphs) {
    const platform::PenPixel pen = platform::PenPixelOf(placed.x);
    const platform::GlyphBitmap glyph = Face().Rasterize(placed.glyph, size, pen.step);
    coverage.Stamp(glyph, margin + pen.pixel + glyph.left,
                   margin + ToInt(std::round(placed.y)) + glyph.top);
  }

  std::vector<uint8_t> block;
  Append(block, static_cast<uint32_t>(coverage.width));
  Append(block, static_cast<uint32_t>(coverage.height));
  for (int y = 0; y < coverage.height; y++) {
    for (int x = 0; x < coverage.width; x++) {
      Append(block, PixelOf(static_cast<uint32_t>(argb), coverage.At(x, y),
                            coverage.MostWithin(margin, x, y)));
    }
  }
  return Bytes::CopyOf(block);
}

// The floats go out as their bit patterns, unrounded and without any outline margin, unlike the
// whole pixel sizes that Render writes.
Bytes FontBlocks::Measure(const String& text, int size) {
  std::vector<uint8_t> block;
  Append(block, std::bit_cast<uint32_t>(Face().Measure(text.Units(), size, FontStyle::Normal)));
  Append(block, std::bit_cast<uint32_t>(HeightOf(text, size)));
  return Bytes::CopyOf(block);
}

}  // namespace pivra::morla::native
