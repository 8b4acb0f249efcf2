/*
 * Describes convex solids as unit shapes behind an inverse map and finds where a ray runs through
 * them. Box, Wedge, Ball and Rod choose the map, the planes and the round surface; Transformed
 * changes only the map. Cross takes the ray into unit space, narrows an interval plane by plane,
 * lets CrossRound narrow it further and turns the normal back. The direction is not rescaled, so
 * enter and leave count in lengths of the caller's direction.
 */
#include "tools/pack/art/Solid.h"

#include <algorithm>
#include <numbers>

namespace pack {
namespace {

constexpr double FAR = 1e9;
constexpr double TINY = 1e-12;

Vec3 CrossProduct(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

Affine Affine::Rotate(int axis, double degrees) {
  const double c = std::cos(degrees * std::numbers::pi / 180);
  const double s = std::sin(degrees * std::numbers::pi / 180);
  if (axis == 0) return {{1, 0, 0}, {0, c, s}, {0, -s, c}};
  if (axis == 1) return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
  return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
}

Affine Affine::Inverse() const {
  const double volume = x.Dot(CrossProduct(y, z));
  // A solid without volume goes out of sight.
  if (std::abs(volume) < TINY) return {{}, {}, {}, {FAR, FAR, FAR}};
  const Vec3 a = CrossProduct(y, z) * (1 / volume);
  const Vec3 b = CrossProduct(z, x) * (1 / volume);
  const Vec3 c = CrossProduct(x, y) * (1 / volume);
  // The vectors a, b and c are the rows of the inverse, while Affine holds columns, hence the
  // transposing. Scaling by 2 and shifting by 6 turns into scaling by 0.5 and shifting by -3.
  Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
  inverse.shift = inverse.Direction(shift) * -1;
  return inverse;
}

Solid Solid::Box(Vec3 corner, Vec3 size) {
  Solid box(Affine::Shift(corner) * Affine::Scale(size));
  for (const Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
    box.planes_.push_back({axis, 1});
    box.planes_.push_back({axis * -1, 0});
  }
  return box;
}

Solid Solid::Wedge(Vec3 corner, Vec3 size, int axis, bool ridge) {
  Solid wedge = Box(corner, size);
  const Vec3 along = (axis == 0 ? Vec3{1, 0, 0} : Vec3{0, 1, 0}) * (ridge ? 2 : 1);
  // In unit space this is z <= x, so the height at x=0.25 is 0.25. With a ridge the limits z <= 2x
  // and z <= 2 - 2x meet at height 1 over x=0.5.
  wedge.planes_.push_back({Vec3{0, 0, 1} - along, 0});
  if (ridge) wedge.planes_.push_back({Vec3{0, 0, 1} + along, 2});
  return wedge;
}

Solid Solid::Ball(Vec3 centre, Vec3 radii) {
  Solid ball(Affine::Shift(centre) * Affine::Scale(radii));
  ball.round_ = Round::BALL;
  return ball;
}

Solid Solid::Rod(Vec3 from, Vec3 to, double fromRadius, double toRadius) {
  const Vec3 axis = to - from;
  // The helper vector must not be nearly parallel to the axis, or the cross product would shrink
  // to nothing. Side axes of length 1 keep the radii in the caller's units, while z runs from 0 to
  // 1 along the rod.
  const Vec3 side =
      CrossProduct(axis, std::abs(axis.Unit().z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0}).Unit();
  Solid rod(Affine{side, CrossProduct(axis.Unit(), side), axis, from});
  rod.planes_ = {{{0, 0, 1}, 1}, {{0, 0, -1}, 0}};
  rod.round_ = Round::CONE;
  rod.radius_ = fromRadius;
  rod.widening_ = toRadius - fromRadius;
  return rod;
}

Solid Solid::Transformed(const Affine& transform) const {
  Solid moved = *this;
  moved.toUnit_ = toUnit_ * transform.Inverse();
  return moved;
}

std::optional<Solid::Crossing> Solid::Cross(Vec3 start, Vec3 direction) const {
  start = toUnit_.Point(start);
  direction = toUnit_.Direction(direction);
  Crossing crossing{-FAR, FAR};
  for (const Plane& plane : planes_) {
    // Facing x <= 1, a ray from x=3 with direction -1 has speed -1 and room -2, so it enters at 2.
    const double speed = plane.normal.Dot(direction);
    const double room = plane.limit - plane.normal.Dot(start);
    if (std::abs(speed) < TINY) {
      if (room < 0) return std::nullopt;
    } else if (speed > 0) {
      crossing.leave = std::min(crossing.leave, room / speed);
    } else if (room / speed > crossing.enter) {
      crossing.enter = room / speed;
      crossing.normal = plane.normal;
    }
    if (crossing.enter > crossing.leave) return std::nullopt;
  }
  if (round_ != Round::NO && !CrossRound(start, direction, crossing)) return std::nullopt;
  // Normals go back through the transpose of toUnit_, which keeps them square to the surface under
  // uneven scaling.
  const Vec3 normal = crossing.normal;
  crossing.normal =
      Vec3{toUnit_.x.Dot(normal), toUnit_.y.Dot(normal), toUnit_.z.Dot(normal)}.Unit();
  return crossing;
}

// Narrows the crossing to where a t^2 + 2 b t + c <= 0.
bool Solid::CrossRound(Vec3 start, Vec3 direction, Crossing& crossing) const {
  const double depth = round_ == Round::BALL ? 1 : 0;
  const auto flat = [&](Vec3 v) { return Vec3{v.x, v.y, v.z * depth}; };
  const double radius = radius_ + widening_ * start.z;
  const double growth = widening_ * direction.z;
  double a = flat(direction).Dot(direction) - growth * growth;
  const double b = flat(direction).Dot(start) - radius * growth;
  const double c = flat(start).Dot(start) - radius * radius;
  // A ray along a cylinder has a=0; the tiny value puts its roots so far out that the end planes
  // decide.
  if (std::abs(a) < TINY) a = TINY;
  if (b * b < a * c) return false;
  double enter = (-b - std::sqrt(b * b - a * c)) / a;
  double leave = (-b + std::sqrt(b * b - a * c)) / a;
  // A ray steeper than the cone meets it once; the other root lies on the cone's mirror image.
  if (a < 0 && growth > 0) leave = FAR;
  if (a < 0 && growth <= 0) enter = -FAR;
  if (enter > crossing.enter) {
    const Vec3 point = start + direction * enter;
    crossing.enter = enter;
    crossing.normal = flat(point) - Vec3{0, 0, widening_ * (radius_ + widening_ * point.z)};
  }
  crossing.leave = std::min(crossing.leave, leave);
  return crossing.enter <= crossing.leave;
}

}  // namespace pack
