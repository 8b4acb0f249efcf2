/*
 * Turns a colour-coded capture of text into a decorated picture with transparency. CropToText cuts
 * the text out, Smooth softens stepped edges, and Convert reads the channels as shares of body,
 * outline and background and puts the real colours in their place, over an optional shadow. The
 * first two work on coded pixels, so Convert comes last. At gives write access even through a
 * const Picture, so a full-size Crop serves as the copy where the source must survive.
 */
#include "framework/app/builtin/GraphicsFontConverter.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/foundation/collections/ArrayUtil.h"
#include "framework/foundation/geometry/Rect.h"
#include "framework/foundation/math/Graph.h"

namespace pivra::morla::form::font_converter {
namespace {

using Data = util::GraphicsFont::Data;

constexpr int NEIGHBOUR_THRESHOLD = 50;
constexpr int REPEAT_THRESHOLD = 100;
constexpr int SHADOW_DROP = 2;

bool IsTextRed(Color p) {
  constexpr float MARGIN = 30 / 255.0f;
  return p.r > p.g + MARGIN && p.r > p.b + MARGIN;
}

Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// `share` of a, and the rest of b.
Color Mix(Color a, Color b, float share, float alpha) {
  const auto mix = [&](float from, float other) { return from * share + other * (1 - share); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), alpha};
}

// Whether each pixel is like the next, up to the second edge.
std::vector<bool> StepPattern(Span<const Color> line, int start) {
  std::vector<bool> pattern;
  // A A B B A gives like, edge, like, edge and stops there. Near the line's end the pattern may
  // come out short, but then no room is left for a repeat.
  for (int i = start, edges = 0; i + 1 < line.Length() && edges < 2; i++) {
    pattern.push_back(CheckPixel(line[i], line[i + 1], NEIGHBOUR_THRESHOLD));
    if (!pattern.back()) edges++;
  }
  return pattern;
}

bool Repeats(Span<const Color> line, int at, const std::vector<bool>& pattern) {
  const int size = static_cast<int>(pattern.size());
  // The bound keeps line[at + 1] valid through the whole run. The first pixel must resemble its
  // counterpart one pattern earlier; after that only the order of likes and edges counts, and red
  // ends the match.
  if (at >= line.Length() - size || !CheckPixel(line[at], line[at - size], REPEAT_THRESHOLD)) {
    return false;
  }
  for (const bool alike : pattern) {
    if (IsTextRed(line[at]) || CheckPixel(line[at], line[at + 1], NEIGHBOUR_THRESHOLD) != alike) {
      return false;
    }
    at++;
  }
  return true;
}

// Of a pixel and its two neighbours, leaving the text's body out.
std::optional<Color> Average(Span<const Color> line, int centre) {
  // The alpha of sum counts the pixels used. It stays 0 when they are all red, and SmoothLine then
  // keeps the current colour.
  Color sum;
  for (int i = std::max(centre - 1, 0); i <= std::min(centre + 1, line.Length() - 1); i++) {
    if (!IsTextRed(line[i]))
      sum = {sum.r + line[i].r, sum.g + line[i].g, sum.b + line[i].b, sum.a + 1};
  }
  if (sum.a == 0) return std::nullopt;
  return Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1};
}

// Smooths one row or column, which begins at x, y and runs by dx, dy.
void SmoothLine(Picture& work, const Picture& original, int x, int y, int dx, int dy) {
  const int length = dx != 0 ? work.width : work.height;
  const Array<Color> line(length), source(length);
  for (int i = 0; i < length; i++) {
    line[i] = work.At(x + dx * i, y + dy * i);
    source[i] = original.At(x + dx * i, y + dy * i);
  }
  const Array<bool> marked(length);
  AntiAliasing(line, marked);
  for (int i = 0; i < length; i++) {
    // Marks come from the current picture but colours from the original, so a second pass does not
    // blur what is already averaged.
    if (marked[i]) work.At(x + dx * i, y + dy * i) = Average(source, i).value_or(line[i]);
  }
}

template <class IsEmpty>
type::Rect Bounds(const Picture& picture, IsEmpty isEmpty) {
  return util::ArrayUtil::GetTrimArea(picture.width, picture.height,
                                      [&](int x, int y) { return isEmpty(picture.At(x, y)); });
}

Color Gradient(Color from, Color to, int rows, int row, int easing) {
  const auto ease = [&](float a, float b) {
    return graph::Graph::Easing(a, b, static_cast<float>(rows), static_cast<float>(row),
                                static_cast<float>(easing));
  };
  return {ease(from.r, to.r), ease(from.g, to.g), ease(from.b, to.b), 1};
}

// One colour is flat, two span the body, and three split it: of 21 rows, 0 to 9 run from the first
// colour to the second and the other 11 from the second to the third. Convert also asks for rows
// outside the body, so row can be negative or exceed rows.
Color BodyColor(const Data& data, int rows, int row) {
  const int count = data.FontColors ? data.FontColors.Length() : 0;
  if (count < 2) return count == 0 ? Color::Black() : data.FontColors[0];

  const auto easing = [&](int index) {
    const int given = data.FontColorEasing ? data.FontColorEasing.Length() : 0;
    return given == 0 ? 0 : data.FontColorEasing[std::min(index, given - 1)];
  };
  const int upper = count == 2 ? rows : rows / 2;
  if (count == 2 || row < upper) {
    return Gradient(data.FontColors[0], data.FontColors[1], upper, row, easing(0));
  }
  return Gradient(data.FontColors[1], data.FontColors[2], rows - upper, row - upper, easing(1));
}

struct Outlines {
  Color first, second;
};

// Nothing for a colour that is no part of the code.
std::optional<Color> Recolor(Color p, Color body, const Outlines& outlines) {
  const auto& [first, second] = outlines;
  // With a second outline, green measures its share: (1, 0.25, 0.25) becomes a quarter outline and
  // three quarters body. With one outline, red is the body's share. With none, red is the alpha,
  // so edge pixels with more blue than red are let in too.
  if (p.r > p.g && p.a == 1 && (p.r > p.b || (first.a == 0 && second.a == 0))) {
    if (second.a != 0) return Mix(second, body, p.g, p.a);
    return first.a != 0 ? Mix(body, first, p.r, p.a) : WithAlpha(body, p.r);
  }
  if (p.r == 0 && p.g == 0 && p.b == 0) return WithAlpha(first, p.a);
  if (Abs(p.r - p.g) < 0.5f && Abs(p.r - p.b) < 0.5f) {
    return second.a <= 0 ? WithAlpha(first, p.a) : Mix(second, first, p.r, p.a);
  }
  if (p.r == p.g && p.r < p.b) {
    return second.a <= 0 ? WithAlpha(first, 1 - p.b) : WithAlpha(second, p.g);
  }
  return std::nullopt;
}

Picture CastShadow(const Picture& text, Color color, const Outlines& outlines) {
  Picture shadow(text.width, text.height);
  if (color.a <= 0) return shadow;
  for (int y = 0; y + SHADOW_DROP < text.height; y++) {
    for (int x = 0; x < text.width; x++) {
      const Color p = text.At(x, y);
      if (p.a <= 0) continue;
      // The shadow colour's own alpha only switches the shadow on. An opaque pixel of (0.75, 0,
      // 0.25) without a second outline casts 0.75, the part that is not blue.
      shadow.At(x, y + SHADOW_DROP) =
          WithAlpha(color, p.a >= 1 && outlines.second.a == 0 ? 1 - p.b : p.a);
    }
  }
  return shadow;
}

}  // namespace

Picture Picture::Crop(int x, int y, int w, int h, Color outside) const {
  Picture crop(w, h);
  crop.pixels.Fill(outside);
  // The loops cover only the overlap with the source; with x = -2, source column 0 lands in column
  // 2.
  for (int row = std::max(y, 0); row < std::min(y + h, height); row++) {
    for (int column = std::max(x, 0); column < std::min(x + w, width); column++) {
      crop.At(column - x, row - y) = At(column, row);
    }
  }
  return crop;
}

bool CheckPixel(Color p1, Color p2, int max) {
  return std::max({Abs(p1.r - p2.r), Abs(p1.g - p2.g), Abs(p1.b - p2.b)}) < max / 255.0f;
}

void AntiAliasing(Span<const Color> line, Span<bool> check) {
  for (int i = 0; i < line.Length(); i++) {
    if (IsTextRed(line[i])) continue;
    const std::vector<bool> pattern = StepPattern(line, i);
    const int size = static_cast<int>(pattern.size());
    if (size < 2 || size > 4) continue;
    // From this start the repeats are marked, but not the first pattern. Nothing is ever cleared,
    // so check must arrive all false.
    for (int at = i + size; Repeats(line, at, pattern); at += size) {
      std::ranges::fill(check.Slice(at, size), true);
    }
  }
}

Picture CropToText(const Picture& capture, int margin) {
  const type::Rect text = Bounds(capture, [](Color p) { return p == BACKGROUND; });
  return capture.Crop(text.X - margin, text.Y - margin, text.Width + 2 * margin,
                      text.Height + 2 * margin, BACKGROUND);
}

void Smooth(Picture& picture) {
  const Picture original = picture.Crop(0, 0, picture.width, picture.height);
  for (int pass = 0; pass < 2; pass++) {
    for (int y = 0; y < picture.height; y++) SmoothLine(picture, original, 0, y, 1, 0);
    for (int x = 0; x < picture.width; x++) SmoothLine(picture, original, x, 0, 0, 1);
  }
}

Picture Convert(const Data& data, const Picture& coded) {
  const Picture text = coded.Crop(0, 0, coded.width, coded.height);
  for (Color& p : text.pixels) {
    // Blue over black becomes black with the blue taken off its alpha: (0, 0, 0.25, 1) gets alpha
    // 0.75, and pure background gets 0. CastShadow and Recolor rely on that alpha, so this comes
    // first.
    if (p.r == 0 && p.g == 0 && p.b > 0 && p.a != 0) p = {0, 0, 0, 1 - p.b};
  }
  // Measures pure red alone, so the gradient spans the body and not its outlines.
  const type::Rect body = Bounds(text, [](Color p) { return p != Color{1, 0, 0, 1}; });
  const int outlineCount = data.OutlineColors ? data.OutlineColors.Length() : 0;
  const Outlines outlines{outlineCount > 0 ? data.OutlineColors[0] : Color(),
                          outlineCount > 1 ? data.OutlineColors[1] : Color()};

  const Picture result = CastShadow(text, data.ShadowColor, outlines);
  for (int y = 0; y < text.height; y++) {
    const Color bodyColor = BodyColor(data, body.Height, y - body.Y);
    for (int x = 0; x < text.width; x++) {
      const auto color = Recolor(text.At(x, y), bodyColor, outlines);
      if (!color) continue;
      Color& pixel = result.At(x, y);
      // A half transparent colour over an opaque shadow mixes evenly with it, and the summed alpha
      // of 1.5 is held to 1.
      const bool shadowShows = color->a < 1 && pixel.a > 0;
      pixel =
          shadowShows ? Mix(*color, pixel, color->a, std::min(color->a + pixel.a, 1.0f)) : *color;
    }
  }
  const type::Rect seen = Bounds(result, [](Color p) { return p.a == 0; });
  return result.Crop(seen.X, seen.Y, seen.Width, seen.Height);
}

}  // namespace pivra::morla::form::font_converter
