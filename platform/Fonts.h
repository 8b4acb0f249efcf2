#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FontStyle { Normal, Bold, Italic };

// Names one outline, in one style, among all the font files that are open.
using GlyphId = uint32_t;

// A glyph with its pen position: on the baseline, in pixels from the top-left corner of the text.
struct PlacedGlyph {
  GlyphId glyph = 0;
  float x = 0;
  float y = 0;
};

// Coverage from 0 to 255, top row first. `left` and `top` lead from the pen to the first pixel.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

// A pen seldom stands on a whole pixel. A glyph is placed on the whole pixel at or left of it and
// drawn moved on by none, a quarter, a half or three quarters of a pixel, whichever brings it
// nearest: on whole pixels alone, the letters of small text stand unevenly, and a gap reads as a
// space.
constexpr int PEN_STEPS = 4;  // per pixel

struct PenPixel {
  int pixel = 0;  // the whole pixel at or left of the pen
  int step = 0;   // from 0 to PEN_STEPS - 1: how far on from that pixel, in steps
};

inline PenPixel PenPixelOf(float x) {
  const long steps = std::lround(x * PEN_STEPS);
  const long pixel = steps >= 0 ? steps / PEN_STEPS : -((-steps + PEN_STEPS - 1) / PEN_STEPS);
  return {static_cast<int>(pixel), static_cast<int>(steps - pixel * PEN_STEPS)};
}

// A font, backed by other installed fonts for the characters that it lacks. Safe on any thread.
//
// A line of size N fills a box N pixels high, as a kanji does; only descenders reach below it.
// Widths grow in exact proportion to the size, so that lines break alike in every window. A space
// is as wide as a full stop. A line feed starts a new line, and nothing else does.
class Typeface {
 public:
  static constexpr float LINE_STEP = 1.125f;  // from one line to the next, in sizes

  virtual ~Typeface() = default;

  virtual const std::string& Name() const = 0;

  // The width of the widest line, in pixels.
  virtual float Measure(std::u16string_view text, int size, FontStyle style) = 0;

  // Appends the glyphs of the text to `out`.
  virtual void Shape(std::u16string_view text, int size, FontStyle style,
                     std::vector<PlacedGlyph>& out) = 0;

  // Empty for a glyph without ink. The glyph is drawn `step` steps of a pixel right of the pen
  // (see PEN_STEPS); its `left` and `top` still lead from the pen itself.
  virtual GlyphBitmap Rasterize(GlyphId glyph, int size, int step) = 0;
};

// The machine's fonts. Typefaces live as long as this object, and one name always gives the same.
class Fonts {
 public:
  virtual ~Fonts() = default;

  // A font by resource name, such as "Fonts/default" or "Fonts/default-zh-cn"; null if unknown.
  virtual Typeface* Load(std::string_view name) = 0;

  // The font for whoever has no other: dialogs, and labels without a typeface.
  virtual Typeface& BuiltIn() = 0;
};

}  // namespace platform
