// Bars of a head, a repeated middle and a tail, and the windows made of two such bars. A head that
// starts before the set's origin puts the caps outside the given length; otherwise they lie within
// it, and the length is at least theirs.
#include <optional>

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"

namespace pivra::morla::ui {

using type::Rect;

namespace {

using WrapModes = Seb::WrapModes;

// Stands for the sprite's own size across a bar or an edge. It differs from an empty thickness,
// which leaves the parts unscaled.
constexpr float OWN_SIZE = -1;

// The values are added to the first frame or layer, so the art must follow this order.
enum BarPart { HEAD, MIDDLE, TAIL };
// The top row and the bottom row are bars themselves. The bottom one starts at 6, and
// DrawHorizontal finds its middle and tail at 7 and 8.
enum WindowPart { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT };
enum class Axis { Horizontal, Vertical };

// Where a bar or a window finds its parts: in successive frames, or successive layers of one.
struct Parts {
  static Parts Frames(Seb& seb, int head) { return {seb, false, head, 0}; }
  static Parts Layers(Seb& seb, int frame, int headLayer) { return {seb, true, frame, headLayer}; }

  int Frame(int part) const { return byLayer ? frame : frame + part; }
  int Layer(int part) const { return byLayer ? layer + part : 0; }
  Rect Measure(int part) const {
    return byLayer ? seb.GetBRect(frame, Layer(part)) : seb.GetBRect(Frame(part));
  }
  void Draw(Graphics& g, int part, float x, float y) const {
    // With parts in frames, a cap is drawn with all its layers, whereas Repeat below takes just
    // layer 0.
    seb.Draw(g, x, y, Frame(part), byLayer ? Layer(part) : Seb::ALL_LAYERS);
  }
  void Repeat(Graphics& g, int part, float x, float y, float width, float height) const {
    seb.DrawRepeatLayer(g, x, y, width, height, Frame(part), Layer(part));
  }

  Seb& seb;
  bool byLayer;
  int frame;
  int layer;
};

// A bar is laid out lying down, with x along it and y across; an upright one is turned over.
struct BarLayout {
  struct Place {
    float x, y;
  };
  Place head, middle, tail;
  float middleLength;
};

// Swaps the two directions, so that the layouts need to deal with one of them only.
Rect LyingDown(const Rect& r, Axis axis) {
  return axis == Axis::Horizontal ? r : Rect(r.Y, r.X, r.Height, r.Width);
}

// Each frame is drawn about its own origin.
BarLayout LayOutFrames(float length, const Rect& head, const Rect& tail) {
  if (head.X < 0) {
    // With length 100, a head from -8 to 4 and a tail starting at -4, the middle runs from 4 for
    // 92 and the tail's origin is at 100.
    const float headEnd = head.X + head.Width;
    return {{0, 0}, {headEnd, 0}, {length, 0}, length + tail.X - headEnd};
  }
  // The caps are never squeezed: with caps of 10 and 12, a length of 15 becomes 22 and the middle
  // vanishes.
  length = std::max<float>(length, head.Width + tail.Width);
  return {
      {0, 0}, {float(head.Width), 0}, {length - tail.Width, 0}, length - head.Width - tail.Width};
}

// Layers stand side by side in their frame, so their own offsets are taken out.
BarLayout LayOutLayers(float length, const Rect& head, const Rect& middle, const Rect& tail) {
  const auto at = [](float x, float y) { return BarLayout::Place{x, y}; };
  if (head.X < 0) {
    return {at(0, -head.Y), at(head.X + head.Width, -middle.Y), at(length - tail.X, -tail.Y),
            length};
  }
  length = std::max<float>(length, head.Width + tail.Width);
  // Taking out an offset puts the part's pixels where they belong. With length 100, a tail 10 wide
  // at x 40 is drawn from 50, so its pixels start at 90.
  return {at(-head.X, -head.Y), at(head.Width - middle.X, -middle.Y),
          at(length - tail.X - tail.Width, -tail.Y), length - head.Width - tail.Width};
}

// With a thickness, all three parts are scaled to it.
void DrawBar(Graphics& g, const Parts& parts, Axis axis, float x, float y, float length,
             std::optional<float> thickness = {}) {
  // The call is given the addresses of x and y and may change them, so it must come before they
  // are used.
  g.BeginLocalCoordination(&x, &y);
  Finally endLocal([&] { g.EndLocalCoordination(); });

  const bool upright = axis == Axis::Vertical;
  const Rect head = LyingDown(parts.Measure(HEAD), axis);
  const Rect middle = LyingDown(parts.Measure(MIDDLE), axis);
  const Rect tail = LyingDown(parts.Measure(TAIL), axis);
  // An empty thickness does not equal OWN_SIZE and stays empty; the middle sets the size for all
  // three parts otherwise.
  if (thickness == OWN_SIZE) thickness = middle.Height;

  BarLayout layout =
      parts.byLayer ? LayOutLayers(length, head, middle, tail) : LayOutFrames(length, head, tail);
  if (parts.byLayer && upright && head.X >= 0) {
    // Such a bar keeps its parts' sideways offsets, but for a scaled middle.
    layout.head.y = layout.tail.y = 0;
    // These are still lying-down terms, so x runs down the bar and y is the sideways offset. A
    // scaled middle starts at the head's end and keeps the sideways correction from the layout.
    if (thickness) {
      layout.middle.x = head.X + head.Width;
    } else {
      layout.middle.y = 0;
    }
  }

  // Lays a part out in screen directions. For an upright bar the place, the size and the wrap
  // modes must be swapped together, so that the middle repeats downward and is scaled sideways.
  // The place is a copy, so the layout stays as it was.
  const auto draw = [&](int part, BarLayout::Place at, float along) {
    float across = thickness.value_or(OWN_SIZE);
    WrapModes horizontal = part == MIDDLE ? WrapModes::Repeat : WrapModes::Scale;
    WrapModes vertical = WrapModes::Scale;
    if (upright) {
      std::swap(at.x, at.y);
      std::swap(along, across);
      std::swap(horizontal, vertical);
    }
    if (thickness) {
      parts.seb.DrawRectLayer(g, x + at.x, y + at.y, along, across, parts.Frame(part),
                              parts.Layer(part), horizontal, vertical);
    } else if (part == MIDDLE) {
      parts.Repeat(g, part, x + at.x, y + at.y, along, across);
    } else {
      parts.Draw(g, part, x + at.x, y + at.y);
    }
  };
  // The middle goes first, so that the caps cover it where they overlap. Its length can be zero or
  // less when the caps meet, and it is then left out.
  if (layout.middleLength > 0) draw(MIDDLE, layout.middle, layout.middleLength);
  draw(HEAD, layout.head, head.Width);
  draw(TAIL, layout.tail, tail.Width);
}

}  // namespace

void Seb::DrawHorizontal(Graphics& g, float x, float y, float width, int head) {
  DrawBar(g, Parts::Frames(*this, head), Axis::Horizontal, x, y, width);
}

void Seb::DrawHorizontalRect(Graphics& g, float x, float y, float width, float height, int head) {
  DrawBar(g, Parts::Frames(*this, head), Axis::Horizontal, x, y, width, height);
}

void Seb::DrawHorizontalLayer(Graphics& g, float x, float y, float width, int frame,
                              int headLayer) {
  DrawBar(g, Parts::Layers(*this, frame, headLayer), Axis::Horizontal, x, y, width);
}

void Seb::DrawHorizontalRectLayer(Graphics& g, float x, float y, float width, float height,
                                  int frame, int headLayer) {
  DrawBar(g, Parts::Layers(*this, frame, headLayer), Axis::Horizontal, x, y, width, height);
}

void Seb::DrawVertical(Graphics& g, float x, float y, float height, int head) {
  DrawBar(g, Parts::Frames(*this, head), Axis::Vertical, x, y, height);
}

void Seb::DrawVerticalRect(Graphics& g, float x, float y, float width, float height, int head) {
  // For an upright bar the height is the length and the width is the thickness, hence the changed
  // order.
  DrawBar(g, Parts::Frames(*this, head), Axis::Vertical, x, y, height, width);
}

void Seb::DrawVerticalLayer(Graphics& g, float x, float y, float height, int frame, int headLayer) {
  DrawBar(g, Parts::Layers(*this, frame, headLayer), Axis::Vertical, x, y, height);
}

void Seb::DrawVerticalRectLayer(Graphics& g, float x, float y, float width, float height, int frame,
                                int headLayer) {
  DrawBar(g, Parts::Layers(*this, frame, headLayer), Axis::Vertical, x, y, height, width);
}

void Seb::DrawRect(Graphics& g, float x, float y, float width, float height, int head) {
  g.BeginLocalCoordination(&x, &y);
  Finally endLocal([&] { g.EndLocalCoordination(); });

  const Parts parts = Parts::Frames(*this, head);
  const Rect topLeft = parts.Measure(TOP_LEFT);
  const Rect topRight = parts.Measure(TOP_RIGHT);
  const Rect bottomLeft = parts.Measure(BOTTOM_LEFT);
  if (topLeft.X < 0) {
    // The gap between the two rows: height 100, a top corner from -8 to 4 and a bottom one
    // starting at -4 leave 100 - 4 - 4 = 92.
    const float side = height + bottomLeft.Y - (topLeft.Y + topLeft.Height);
    if (side > 0) {
      parts.Repeat(g, LEFT, x, y + topLeft.Y + topLeft.Height, OWN_SIZE, side);
      // The centre fills the whole given size and reaches under the edges of the rows, which
      // therefore have to be drawn after it.
      parts.Repeat(g, CENTRE, x, y, width, height);
      parts.Repeat(g, RIGHT, x + width, y + topRight.Y + topRight.Height, OWN_SIZE, side);
    }
    DrawHorizontal(g, x, y, width, head);
    DrawHorizontal(g, x, y + height, width, head + BOTTOM_LEFT);
    return;
  }

  width = std::max<float>(width, topLeft.Width + topRight.Width);
  height = std::max<float>(height, topLeft.Height + bottomLeft.Height);
  // What the corners leave free: a window of 100 by 60 with corners of 10 by 10 has a centre of 80
  // by 40, starting at (10, 10).
  const float inside = width - topLeft.Width - topRight.Width;
  const float side = height - topLeft.Height - bottomLeft.Height;
  if (inside > 0 && side > 0) {
    parts.Repeat(g, LEFT, x, y + topLeft.Height, OWN_SIZE, side);
    parts.Repeat(g, CENTRE, x + topLeft.Width, y + topLeft.Height, inside, side);
    parts.Repeat(g, RIGHT, x + width - topRight.Width, y + topRight.Height, OWN_SIZE, side);
  }
  DrawHorizontal(g, x, y, width, head);
  DrawHorizontal(g, x, y + height - bottomLeft.Height, width, head + BOTTOM_LEFT);
}

// Here the edges and the centre are put in place by their sprites' own offsets.
void Seb::DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame,
                        int headLayer) {
  g.BeginLocalCoordination(&x, &y);
  Finally endLocal([&] { g.EndLocalCoordination(); });

  const Parts parts = Parts::Layers(*this, frame, headLayer);
  const Rect topLeft = parts.Measure(TOP_LEFT);
  const Rect topRight = parts.Measure(TOP_RIGHT);
  if (topLeft.X < 0) {
    if (height > 0) {
      // In this form the sides run the full height instead of the gap between the corners.
      parts.Repeat(g, LEFT, x, y + topLeft.Y + topLeft.Height, OWN_SIZE, height);
      parts.Repeat(g, CENTRE, x, y, width, height);
      parts.Repeat(g, RIGHT, x + width - topRight.X, y + topRight.Y + topRight.Height, OWN_SIZE,
                   height);
    }
    DrawHorizontalLayer(g, x, y + topLeft.Y, width, frame, headLayer);
    DrawHorizontalLayer(g, x, y + height, width, frame, headLayer + BOTTOM_LEFT);
    return;
  }

  const Rect bottomLeft = parts.Measure(BOTTOM_LEFT);
  width = std::max<float>(width, topLeft.Width + topRight.Width);
  height = std::max<float>(height, topLeft.Height + bottomLeft.Height);
  const float inside = width - topLeft.Width - topRight.Width;
  const float side = height - topLeft.Height - bottomLeft.Height;
  if (inside > 0 && side > 0) {
    parts.Repeat(g, LEFT, x, y, OWN_SIZE, side);
    parts.Repeat(g, CENTRE, x, y, inside, side);
    // The right edge already has an offset within its frame, so that is taken off. At width 100,
    // with an offset of 20 and a corner 10 wide, it is moved by 70 and its pixels start at 90.
    parts.Repeat(g, RIGHT, x + width - parts.Measure(RIGHT).X - topRight.Width, y, OWN_SIZE, side);
  }
  DrawHorizontalLayer(g, x, y, width, frame, headLayer);
  // The rows need no such correction, as LayOutLayers takes out their parts' offsets; y is where
  // the corner's pixels begin.
  DrawHorizontalLayer(g, x, y + height - bottomLeft.Height, width, frame, headLayer + BOTTOM_LEFT);
}

}  // namespace pivra::morla::ui
