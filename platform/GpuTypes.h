#pragma once

#include <array>
#include <cstdint>

// The values that drawing code and the GPU pass between them.
namespace platform {

// Components run from 0 to 1; alpha is straight.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  bool operator==(const Color&) const = default;
};

struct Vector2 {
  float x = 0, y = 0;
  bool operator==(const Vector2&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3&) const = default;
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const Vector4&) const = default;
};

// Stored column by column; the identity by default. A * B applies B to a point first.
struct Matrix4 {
  std::array<float, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4 Translate(Vector3 by) { return TranslateScale(by, {1, 1, 1}); }
  // Scales, then moves.
  static constexpr Matrix4 TranslateScale(Vector3 by, Vector3 scale) {
    return {{scale.x, 0, 0, 0, 0, scale.y, 0, 0, 0, 0, scale.z, 0, by.x, by.y, by.z, 1}};
  }
  // Maps the box onto the whole target; `front` and `back` are the z values at the two ends of the
  // depth buffer.
  static Matrix4 Ortho(float left, float right, float bottom, float top, float front, float back);

  Matrix4 operator*(const Matrix4& first) const;
  Vector3 MultiplyPoint(Vector3 point) const;
  bool operator==(const Matrix4&) const = default;
};

// Whole pixels, measured from the bottom left corner as everything on the GPU is.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct Vertex {
  Vector3 position;
  Vector2 uv;  // v = 0 is the texture's first row
  Color color = Color::White();
};

// How the fragment colour comes from the texel t and the vertex colour v.
enum class Shading : uint8_t {
  Flat,           // v
  Texture,        // t
  TintedTexture,  // t * v
  BlendedTexture  // t moved towards the draw's blend colour, times v
};

// Which fragments are kept, by their final alpha.
enum class AlphaTest : uint8_t {
  All,
  Visible /* >= 0.01 */,
  Opaque /* > 0.99 */,
  Translucent /* <= 0.99 */
};

// With source s of alpha a over destination d.
enum class Blend : uint8_t {
  Off,            // s
  Alpha,          // s * a + d * (1 - a)
  Add,            // d + s * a
  Darken,         // d * (1 - a)
  Subtract,       // d - s * a
  CrossSubtract,  // as Subtract, but the destination's alpha is faded before the subtraction
  Sum             // d + s
};

enum class Depth : uint8_t {
  Ignore,
  Test,  // at equal depth the later draw wins
  TestAndWrite,
  Overwrite
};

enum class Stencil : uint8_t { Ignore, WhereSet, Set, Unset };

// The fixed part of a draw. The default is a plain translucent overlay.
struct RenderState {
  Shading shading = Shading::Flat;
  AlphaTest alphaTest = AlphaTest::All;
  Blend blend = Blend::Alpha;
  Depth depth = Depth::Ignore;
  Stencil stencil = Stencil::Ignore;
  bool writeColor = true;

  bool operator==(const RenderState&) const = default;
};

}  // namespace platform
