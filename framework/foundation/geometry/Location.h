/*
 * Names a grid cell by whole column, row and level, and converts implicitly to and from Point in
 * both directions. The empty flag survives either conversion.
 */
#pragma once

#include "framework/foundation/geometry/Point.h"

namespace pivra::morla::type {

// The address of a cell on a tile grid: column, row and height level.
class Location : public Triple<Location, int> {
 public:
  static const Location Null;

  constexpr Location() = default;
  constexpr Location(int xi, int yi, int hi = 0, bool empty = false)
      : Triple(empty), Xi(xi), Yi(yi), Hi(hi) {}
  constexpr Location(const Point& point) : Location(point.X, point.Y, point.H, point.empty_) {}
  constexpr operator Point() const { return {Xi, Yi, Hi, empty_}; }

  // Cell (1, 2, 3) gives 1002003. Cells stay distinct while Yi and Hi are within 0 to 999; beyond
  // that they can share a value, as (0, 1, 0) and (0, 0, 1000) do.
  constexpr int GetHashCode() const { return Xi * 1'000'000 + Yi * 1'000 + Hi; }
  String ToString() const {
    return fields::Describe(
        empty_, {{"Xi", String::Of(Xi)}, {"Yi", String::Of(Yi)}, {"Hi", String::Of(Hi)}});
  }
  static constexpr auto Fields(auto& cell) { return std::tie(cell.Xi, cell.Yi, cell.Hi); }

  int Xi = 0;
  int Yi = 0;
  int Hi = 0;
};

inline constexpr Location Location::Null{0, 0, 0, true};

}  // namespace pivra::morla::type
