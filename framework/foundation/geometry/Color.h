/*
 * Packs four eight-bit components into one int and reads or replaces them by shifting and masking.
 * It converts implicitly to and from int, so it can stand wherever a packed colour is expected.
 * The constructor clamps its components, while the single setters wrap them.
 */
#pragma once

#include <algorithm>

#include "framework/foundation/Core.h"
#include "framework/foundation/io/ISerializable.h"

namespace platform {
struct Color;
}

namespace pivra::morla::type {

// An ARGB int, as the drawing context takes it, with names for its components.
class Color {
 public:
  constexpr Color() = default;
  constexpr Color(int argb) : color_(argb) {}
  // A literal such as 0xFF000000 does not fit an int and is unsigned; this keeps its bits, so
  // opaque colours are negative as ints.
  constexpr Color(uint32_t argb) : color_(static_cast<int>(argb)) {}
  // The components are clamped to 0 to 255.
  constexpr Color(int r, int g, int b, int a = 255)
      : color_(Clamp(a) << ALPHA | Clamp(r) << RED | Clamp(g) << GREEN | Clamp(b) << BLUE) {}
  Color(const platform::Color& color);

  // Without an alpha the colour becomes opaque, whatever it was before.
  constexpr void Set(int r, int g, int b, int a = 255) { *this = Color(r, g, b, a); }

  constexpr int A() const { return Component(ALPHA); }
  constexpr int R() const { return Component(RED); }
  constexpr int G() const { return Component(GREEN); }
  constexpr int B() const { return Component(BLUE); }
  // These take the low eight bits.
  constexpr void SetA(int a) { SetComponent(ALPHA, a); }
  constexpr void SetR(int r) { SetComponent(RED, r); }
  constexpr void SetG(int g) { SetComponent(GREEN, g); }
  constexpr void SetB(int b) { SetComponent(BLUE, b); }

  constexpr int GetArgb() const { return color_; }
  platform::Color GetColor() const;
  constexpr operator int() const { return color_; }
  operator platform::Color() const;

  constexpr int GetHashCode() const { return color_; }
  String ToString() const;
  void Serialize(java::io::OutputStream& stream) const;
  void Deserialize(java::io::InputStream& stream);

 private:
  // The lowest bit of each component.
  static constexpr int ALPHA = 24, RED = 16, GREEN = 8, BLUE = 0;

  static constexpr int Clamp(int component) { return std::clamp(component, 0, 255); }
  // Shifting a negative int copies its sign bit downward, and the mask removes the copies:
  // 0xFF204060 shifted by 24 is -1, which gives 255.
  constexpr int Component(int shift) const { return color_ >> shift & 0xFF; }
  constexpr void SetComponent(int shift, int value) {
    // Clears the old byte, then puts in the new one. SetR(300) stores 44, where the constructor
    // would store 255.
    color_ = (color_ & ~(0xFF << shift)) | (value & 0xFF) << shift;
  }

  int color_ = 0;
};

}  // namespace pivra::morla::type
