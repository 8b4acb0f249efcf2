/*
 * Draws hard-edged shapes and applies filters, pixel by pixel. Boxes, ellipses and polygons give
 * FillWhere a test for pixel centres, and lines are rows of ellipses. The filters that change a
 * canvas build the result from the old canvas and assign it at the end, so no pixel sees a
 * neighbour that is already changed.
 */
#include "tools/pack/art/Brushes.h"

#include <algorithm>
#include <cmath>

namespace pack::brush {
namespace {

// `inside` is asked about the centre of each pixel, measured from the corner of the box.
template <class Inside>
void FillWhere(Bitmap& canvas, Box box, Colour colour, Inside inside) {
  for (int y = 0; y < box.height; y++) {
    for (int x = 0; x < box.width; x++) {
      if (inside(x + 0.5, y + 0.5)) canvas.Set(box.x + x, box.y + y, colour);
    }
  }
}

}  // namespace

void RoundedBox(Bitmap& canvas, Box box, int radius, Colour colour) {
  FillWhere(canvas, box, colour, [&](double x, double y) {
    // Distance into the corner zone, 0 between the corners. With radius 3, the centre 0.5,0.5 is
    // hypot(2.5, 2.5) = 3.54 away and stays empty, while 2.5,0.5 is 2.55 away, within 2.65, and is
    // filled. Radius 0 fills the whole box.
    const double dx = std::max({radius - x, x - (box.width - radius), 0.0});
    const double dy = std::max({radius - y, y - (box.height - radius), 0.0});
    return dx == 0 || dy == 0 || std::hypot(dx, dy) <= radius - 0.35;
  });
}

void Ellipse(Bitmap& canvas, Box box, Colour colour) {
  const double rx = box.width / 2.0;
  const double ry = box.height / 2.0;
  FillWhere(canvas, box, colour, [&](double x, double y) {
    // Radii shortened by 0.1 keep the corners off small shapes: at 4 by 4 the corner pixel gives
    // 1.12 and is left out, while its neighbour gives 0.83 and is drawn.
    return std::hypot((x - rx) / (rx - 0.1), (y - ry) / (ry - 0.1)) <= 1;
  });
}

void Line(Bitmap& canvas, Pair from, Pair to, Colour colour, int width) {
  // One step per pixel of the longer axis leaves no gaps. The minimum of 1 avoids dividing by zero
  // when both ends are the same.
  const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
  for (int i = 0; i <= steps; i++) {
    const auto along = [&](int a, int b) {
      // Rounds to the nearest pixel, with halves going down, then moves back by half the width to
      // centre the dot: width 3 at 10 covers 9 to 11.
      return static_cast<int>(std::floor(a + (b - a) * static_cast<double>(i) / steps + 0.499)) -
             width / 2;
    };
    Ellipse(canvas, {along(from.x, to.x), along(from.y, to.y), width, width}, colour);
  }
}

void Polygon(Bitmap& canvas, const std::vector<Pair>& corners, Colour colour) {
  FillWhere(canvas, {0, 0, canvas.Width(), canvas.Height()}, colour, [&](double x, double y) {
    bool inside = false;
    for (size_t i = 0; i < corners.size(); i++) {
      const Pair a = corners[i];
      const Pair b = corners[(i + 1) % corners.size()];
      // Counts the edges to the right of the point; an odd count is inside, so overlapping parts
      // cancel out. The first test also skips level edges, which would divide by zero. Centres lie
      // at .5 and corners on whole numbers, so no ray passes through a corner.
      if ((a.y > y) != (b.y > y) && x < a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y))
        inside = !inside;
    }
    return inside;
  });
}

void Bands(Bitmap& canvas, Box box, const std::vector<Colour>& colours) {
  for (int y = 0; y < box.height; y++) {
    for (int x = 0; x < box.width; x++) {
      // Every other pixel looks one row ahead. With two colours in 4 rows, half of row 1 reads row
      // 2 and takes the second colour, which makes the chequer. The limit keeps the last row
      // within the list.
      const int row = std::min(y + (x + y) % 2, box.height - 1);
      canvas.Set(box.x + x, box.y + y, colours[row * colours.size() / box.height]);
    }
  }
}

void Replace(Bitmap& canvas, const std::map<Colour, Colour>& replacements) {
  canvas = Bitmap::Generate(canvas.Size(), [&](int x, int y) {
    // Each pixel is looked up once, so two colours can be swapped and replacements do not chain.
    const auto found = replacements.find(canvas.At(x, y));
    return found == replacements.end() ? canvas.At(x, y) : found->second;
  });
}

void Outline(Bitmap& canvas, const Palette& palette, std::optional<Colour> colour) {
  canvas = Bitmap::Generate(canvas.Size(), [&](int x, int y) {
    if (canvas.At(x, y) != CLEAR) return canvas.At(x, y);
    for (const Pair step : {Pair{0, -1}, Pair{-1, 0}, Pair{1, 0}, Pair{0, 1}}) {
      const Colour neighbour = canvas.At(x + step.x, y + step.y);
      // Just opaque neighbours draw a line, and the first one found, from above to below, decides
      // its shade. The canvas does not grow, so a drawing at its edge gets no line there.
      if (AlphaOf(neighbour) == 255) return colour.value_or(palette.Darkest(neighbour));
    }
    return CLEAR;
  });
}

void Bevel(Bitmap& canvas, const Palette& palette, int width) {
  canvas = Bitmap::Generate(canvas.Size(), [&](int x, int y) {
    const auto rim = [&](int reach) {
      return canvas.At(x + reach, y) == CLEAR || canvas.At(x, y + reach) == CLEAR;
    };
    // The shadow reaches `width` pixels in from the lower right, the light a single pixel from the
    // upper left. A pixel on both rims, as in a line one pixel thick, keeps its shade.
    const bool shadow = rim(1) || rim(width);
    return palette.Shift(canvas.At(x, y), rim(-1) == shadow ? 0 : shadow ? -1 : 1);
  });
}

Bitmap Enlarged(const Bitmap& bitmap) {
  return Bitmap::Generate({bitmap.Width() * 2, bitmap.Height() * 2}, [&](int x, int y) {
    // Which quarter of the old pixel this is must be worked out before x and y are halved: x = 5
    // is the right half of column 2. The quarter takes its neighbours' colour when the two on its
    // side agree and differ from the opposite two.
    const int dx = x % 2 ? 1 : -1;
    const int dy = y % 2 ? 1 : -1;
    x /= 2;
    y /= 2;
    const Colour beside = bitmap.At(x + dx, y);
    const bool stair = beside == bitmap.At(x, y + dy) && beside != bitmap.At(x - dx, y) &&
                       beside != bitmap.At(x, y - dy);
    return stair ? beside : bitmap.At(x, y);
  });
}

}  // namespace pack::brush
