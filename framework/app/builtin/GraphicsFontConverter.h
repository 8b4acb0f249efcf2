// Makes the picture of a decorated text from a screenshot of it in a colour code: a red body,
// inside a black outline or a white and then a black one, on blue.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/resources/packs/GraphicsFont.h"

namespace pivra::morla::form::font_converter {

using platform::Color;

// Top row first.
struct Picture {
  Picture(int w, int h) : width(w), height(h), pixels(w * h) {}

  Color& At(int x, int y) const { return pixels[y * width + checks::Index(x, width)]; }
  // What lies outside this picture comes out as `outside`.
  Picture Crop(int x, int y, int w, int h, Color outside = {}) const;

  int width;
  int height;
  Array<Color> pixels;
};

inline constexpr Color BACKGROUND{0, 0, 1, 1};

// Whether the colours differ by less than max / 255 in each of red, green and blue.
bool CheckPixel(Color p1, Color p2, int max);
// Marks the runs of a line that repeat a short pattern, as the steps of a slanted edge do.
void AntiAliasing(Span<const Color> line, Span<bool> check);

// Whatever is not background, with a margin around it.
Picture CropToText(const Picture& capture, int margin);
void Smooth(Picture& picture);
// Recolours the code, and trims what is left transparent.
Picture Convert(const util::GraphicsFont::Data& data, const Picture& coded);

}  // namespace pivra::morla::form::font_converter
