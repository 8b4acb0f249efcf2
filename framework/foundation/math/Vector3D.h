#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/io/ISerializable.h"

namespace pivra::morla::m3d4::util3d {

// A position or a speed: x and z span the ground, y is the height. Most operations change it in
// place. Assignment copies, so where two holders must see one vector they share a Ref<Vector3D>.
class Vector3D {
 public:
  constexpr Vector3D() = default;
  constexpr Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}

  constexpr float GetX() const { return x_; }
  constexpr float GetY() const { return y_; }
  constexpr float GetZ() const { return z_; }
  constexpr void SetX(float x) { x_ = x; }
  constexpr void SetY(float y) { y_ = y; }
  constexpr void SetZ(float z) { z_ = z; }
  constexpr void Set(float x, float y, float z) { *this = {x, y, z}; }
  constexpr void Set(const Vector3D& v) { *this = v; }

  constexpr void Add(float x, float y, float z) { Add({x, y, z}); }
  constexpr void Add(const Vector3D& v) { *this = *this + v; }
  // This vector becomes u x v; either may be this vector itself.
  constexpr void Cross(const Vector3D& u, const Vector3D& v) {
    Set(u.y_ * v.z_ - u.z_ * v.y_, u.z_ * v.x_ - u.x_ * v.z_, u.x_ * v.y_ - u.y_ * v.x_);
  }
  constexpr void Cross(const Vector3D& v) { Cross(*this, v); }
  constexpr float Dot(const Vector3D& v) const { return x_ * v.x_ + y_ * v.y_ + z_ * v.z_; }
  static constexpr float Dot(const Vector3D& u, const Vector3D& v) { return u.Dot(v); }
  // The zero vector has no direction: that is an ArithmeticException.
  void Normalize();

  constexpr Vector3D operator+(const Vector3D& v) const {
    return {x_ + v.x_, y_ + v.y_, z_ + v.z_};
  }
  constexpr Vector3D operator-(const Vector3D& v) const {
    return {x_ - v.x_, y_ - v.y_, z_ - v.z_};
  }
  constexpr Vector3D operator*(float n) const { return {x_ * n, y_ * n, z_ * n}; }
  constexpr Vector3D operator/(float n) const { return {x_ / n, y_ / n, z_ / n}; }
  constexpr bool operator==(const Vector3D&) const = default;

  void Serialize(java::io::OutputStream& stream) const;
  void Deserialize(java::io::InputStream& stream);

  float x_ = 0;
  float y_ = 0;
  float z_ = 0;
};

}  // namespace pivra::morla::m3d4::util3d
