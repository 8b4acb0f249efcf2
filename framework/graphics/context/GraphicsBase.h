#pragma once

#include "framework/foundation/Core.h"
#include "platform/GpuTypes.h"

namespace pivra::morla::ui {

// Where a drawing's x, y lies on it; no bit means its top left corner.
struct Anchor {
  static constexpr int Left = 1;
  static constexpr int Center = 2;
  static constexpr int Right = 4;
  static constexpr int Top = 16;
  static constexpr int Middle = 32;
  static constexpr int Bottom = 64;
};

// What Graphics offers without a target: its modes, colour values and anchor placement.
// A colour is an int with alpha in the top byte, then red, green and blue.
class GraphicsBase {
 public:
  static constexpr int FLIP_NONE = 0;
  static constexpr int FLIP_HORIZONTAL = 1;
  static constexpr int FLIP_VERTICAL = 2;
  static constexpr int FLIP_ROTATE = 3;  // both mirrors: a half turn
  static constexpr int FLIP_ROTATE_LEFT = 4;
  static constexpr int FLIP_ROTATE_RIGHT = 5;

  static constexpr int OP_REPL = 0;
  static constexpr int OP_ADD = 1;
  static constexpr int OP_SUB = 2;

  static constexpr int BLEND_NONE = 0;
  static constexpr int BLEND_COLOR = 1;      // colours move toward the blend colour
  static constexpr int BLEND_LIGHT = 2;      // colours are multiplied by it
  static constexpr int BLEND_GRAYSCALE = 3;  // images turn grey; shapes do not

  static constexpr int ANCHOR_LEFT = Anchor::Left;
  static constexpr int ANCHOR_CENTER = Anchor::Center;
  static constexpr int ANCHOR_RIGHT = Anchor::Right;
  static constexpr int ANCHOR_TOP = Anchor::Top;
  static constexpr int ANCHOR_MIDDLE = Anchor::Middle;
  static constexpr int ANCHOR_BOTTOM = Anchor::Bottom;
  static constexpr int ANCHOR_DEFAULT = ANCHOR_LEFT | ANCHOR_TOP;
  static constexpr int ANCHOR_HORIZONTAL = ANCHOR_LEFT | ANCHOR_CENTER | ANCHOR_RIGHT;
  static constexpr int ANCHOR_VERTICAL = ANCHOR_TOP | ANCHOR_MIDDLE | ANCHOR_BOTTOM;

  static constexpr int AQUA = 0xFF00FFFF;
  static constexpr int BLACK = 0xFF000000;
  static constexpr int BLUE = 0xFF0000FF;
  static constexpr int FUCHSIA = 0xFFFF00FF;
  static constexpr int GRAY = 0xFF808080;
  static constexpr int GREEN = 0xFF008000;
  static constexpr int LIME = 0xFF00FF00;
  static constexpr int MAROON = 0xFF800000;
  static constexpr int NAVY = 0xFF000080;
  static constexpr int OLIVE = 0xFF808000;
  static constexpr int PURPLE = 0xFF800080;
  static constexpr int RED = 0xFFFF0000;
  static constexpr int SILVER = 0xFFC0C0C0;
  static constexpr int TEAL = 0xFF008080;
  static constexpr int WHITE = 0xFFFFFFFF;
  static constexpr int YELLOW = 0xFFFFFF00;

  struct ARGB {
    int A = 0, R = 0, G = 0, B = 0;
  };

  static constexpr int GetColorOfName(int name) { return name; }
  // Each component is clamped to 0-255.
  static constexpr int GetColorOfRGB(int r, int g, int b, int a = 255) {
    return ClampByte(a) << 24 | ClampByte(r) << 16 | ClampByte(g) << 8 | ClampByte(b);
  }
  static constexpr ARGB GetColorElements(int color) {
    return {color >> 24 & 0xFF, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF};
  }
  static constexpr platform::Color ArgbToColor(int argb) {
    const ARGB c = GetColorElements(argb);
    return {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f};
  }
  static constexpr platform::Color RgbToColor(int rgb) { return ArgbToColor(rgb | BLACK); }
  static constexpr int ColorToArgb(const platform::Color& c) {
    return GetColorOfRGB(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  }
  static constexpr int ColorToRgb(const platform::Color& c) { return ColorToArgb(c) | BLACK; }

  // The top-left corner of a box whose anchor point is (x, y).
  static constexpr FixedArray<int, 2> GetAnchorPosition(int x, int y, int width, int height,
                                                        int anchor) {
    return {x - AnchorShift(width, anchor & ANCHOR_CENTER, anchor & ANCHOR_RIGHT),
            y - AnchorShift(height, anchor & ANCHOR_MIDDLE, anchor & ANCHOR_BOTTOM)};
  }
  // Half a size is a whole number here too, so centred pixel art stays on the grid.
  static constexpr FixedArray<float, 2> GetAnchorPositionF(float x, float y, float width,
                                                           float height, int anchor) {
    return {x - AnchorShift(width, anchor & ANCHOR_CENTER, anchor & ANCHOR_RIGHT),
            y - AnchorShift(height, anchor & ANCHOR_MIDDLE, anchor & ANCHOR_BOTTOM)};
  }

 private:
  static constexpr int ClampByte(int value) { return std::clamp(value, 0, 255); }
  static constexpr int ToByte(float component) { return ToInt(component * 255 + 0.001f); }
  template <class T>
  static constexpr T AnchorShift(T size, bool centre, bool far) {
    if (centre) return ToInt(size / 2);
    return far ? size : 0;
  }
};

}  // namespace pivra::morla::ui
