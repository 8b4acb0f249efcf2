#pragma once

#include <algorithm>

#include "framework/foundation/geometry/Location.h"

namespace pivra::morla::type {

// The four directions of a grid, clockwise from up.
class Dir {
 public:
  static constexpr int UP = 0;
  static constexpr int RIGHT = 1;
  static constexpr int DOWN = 2;
  static constexpr int LEFT = 3;
  static constexpr int END = 4;

  using Steps = FixedArray<FixedArray<int, 2>, END>;
  static constexpr Steps CELL_OFFSET{{{{0, -1}}, {{1, 0}}, {{0, 1}}, {{-1, 0}}}};
  static constexpr Steps ISOMETRIC_OFFSET{{{{2, -1}}, {{2, 1}}, {{-2, 1}}, {{-2, -1}}}};
  static constexpr Steps VECTOR = CELL_OFFSET;

  static constexpr Location GetCellOffset(int dir) {
    return {CELL_OFFSET[dir][0], CELL_OFFSET[dir][1]};
  }
  static constexpr Point GetIsometricOffset(int dir) {
    return {ISOMETRIC_OFFSET[dir][0], ISOMETRIC_OFFSET[dir][1]};
  }

  // The direction to a neighbour, or without `adjacentOnly` to any cell of the same row or
  // column; -1 for every other cell.
  static constexpr int GetDirect(int xi1, int yi1, int xi2, int yi2, bool adjacentOnly = true) {
    Location step(xi2 - xi1, yi2 - yi1);
    if (!adjacentOnly) step.Set(std::clamp(step.Xi, -1, 1), std::clamp(step.Yi, -1, 1));
    for (int dir = 0; dir < END; dir++) {
      if (GetCellOffset(dir) == step) return dir;
    }
    return -1;
  }
  static constexpr int GetDirect(const Location& loc1, const Location& loc2,
                                 bool adjacentOnly = true) {
    return GetDirect(loc1.Xi, loc1.Yi, loc2.Xi, loc2.Yi, adjacentOnly);
  }
};

}  // namespace pivra::morla::type
