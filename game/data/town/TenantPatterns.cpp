/*
 * Works out which map cells a facility covers for each pattern and quarter turn, which cells
 * surround it, and how far its picture is shifted. The footprints are built once on first use. The
 * surrounding lists are derived from them by `Set_setMapchipAroundAddress`, which has to run
 * before `MAPCHIPPATTERN_AROUND_ADDRESSLIST` is read.
 */
#include "game/data/town/TenantData.h"

namespace quilmar::data {

Array<Array<Array<TenantData::Offset>>> TenantData::MAPCHIPPATTERN_AROUND_ADDRESSLIST;

namespace {

using Offset = TenantData::Offset;

// Width and length of each pattern; lines have width 1, squares equal sides.
constexpr FixedArray<FixedArray<int, 2>, TenantData::MAPCHIPPATTERN_MAX> PATTERN_SIZE{
    {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {3, 4}, {4, 4}}};

bool IsLine(int pattern) { return pattern >= 1 && pattern <= 3; }
bool IsSquare(int pattern) { return pattern == 0 || pattern == 4 || pattern == 7 || pattern == 9; }

// Offsets are relative to the anchor cell {0, 0}, which is part of each footprint. Patterns that
// are neither line nor square need one loop pair per rotation, because their width and length swap
// axes.
Array<Offset> MakeOffsets(int pattern, int rotate) {
  const int w = PATTERN_SIZE[pattern][0];
  const int l = PATTERN_SIZE[pattern][1];
  std::vector<Offset> cells;
  if (IsLine(pattern)) {
    // A line starts at the anchor and steps away from it: pattern 2 (1 x 3) at rotation 2 gives
    // {0, 0}, {0, -1}, {0, -2}.
    constexpr FixedArray<Offset, 4> STEP{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    for (int k = 0; k < l; k++) cells.push_back({STEP[rotate].x * k, STEP[rotate].y * k});
  } else if (IsSquare(pattern)) {
    // Squares ignore the rotation. Pattern 4 (2 x 2) gives {-1, 1}, {-1, 0}, {0, 1}, {0, 0}.
    for (int x = -(l - 1); x <= 0; x++) {
      for (int y = l - 1; y >= 0; y--) cells.push_back({x, y});
    }
  } else if (rotate == 0) {
    for (int x = -(w - 1); x <= 0; x++) {
      for (int y = l - 1; y >= 0; y--) cells.push_back({x, y});
    }
  } else if (rotate == 1) {
    // Here the length runs along x: pattern 5 (2 x 3) covers x 0 to 2 and y 1 to 0.
    for (int y = w - 1; y >= 0; y--) {
      for (int x = 0; x <= l - 1; x++) cells.push_back({x, y});
    }
  } else if (rotate == 2) {
    for (int x = -(w - 1); x <= 0; x++) {
      for (int y = 0; y >= -(l - 1); y--) cells.push_back({x, y});
    }
  } else {
    for (int y = w - 1; y >= 0; y--) {
      for (int x = -(l - 1); x <= 0; x++) cells.push_back({x, y});
    }
  }
  return Array<Offset>::CopyOf(cells);
}

}  // namespace

// The indexes are not checked: the pattern must be below MAPCHIPPATTERN_MAX and the rotation 0 to
// 3. The returned reference stays valid, as the table is static and is not rebuilt.
const Array<Offset>& TenantData::SETMAPCHIP_ADDRESS(int pattern, int rotate) {
  static const auto table = [] {
    FixedArray<FixedArray<Array<Offset>, 4>, MAPCHIPPATTERN_MAX> built{};
    for (int p = 0; p < MAPCHIPPATTERN_MAX; p++) {
      for (int r = 0; r < 4; r++) built[p][r] = MakeOffsets(p, r);
    }
    return built;
  }();
  return table[pattern][rotate];
}

void TenantData::Set_setMapchipAroundAddress() {
  MAPCHIPPATTERN_AROUND_ADDRESSLIST = Array<Array<Array<Offset>>>(MAPCHIPPATTERN_MAX);
  for (int p = 0; p < MAPCHIPPATTERN_MAX; p++) {
    MAPCHIPPATTERN_AROUND_ADDRESSLIST[p] = Array<Array<Offset>>(4);
    for (int r = 0; r < 4; r++) {
      std::vector<Offset> around;
      for (const Offset& cell : SETMAPCHIP_ADDRESS(p, r)) {
        for (int dy = -1; dy <= 1; dy++) {
          for (int dx = -1; dx <= 1; dx++) {
            const Offset near{cell.x + dx, cell.y + dy};
            // Neighbours of adjacent cells overlap, so each offset is kept once, in the order
            // first met. The footprint's own cells are included: a 1 x 1 facility yields 9
            // offsets, a 1 x 2 one 12.
            if (std::find(around.begin(), around.end(), near) == around.end()) {
              around.push_back(near);
            }
          }
        }
      }
      MAPCHIPPATTERN_AROUND_ADDRESSLIST[p][r] = Array<Offset>::CopyOf(around);
    }
  }
}

// The result refers to one shared array that the next call overwrites, so copy the values before
// asking again.
FixedArray<int, 2>& TenantData::Get_drawOffsetPos(int pattern, int rotate, bool isSpos) {
  static FixedArray<int, 2> DRAW_OFFPOS{};
  if (pattern == MAPCHIPPATTERN_1_1) {
    DRAW_OFFPOS = {0, -31};
  } else if (pattern == MAPCHIPPATTERN_2_2) {
    DRAW_OFFPOS = {0, -45};
  } else if (pattern == MAPCHIPPATTERN_1_2) {
    DRAW_OFFPOS[0] = rotate == 0 || rotate == 1 ? 15 : -15;
    DRAW_OFFPOS[1] = rotate == 0 || rotate == 3 ? -41 : -26;
  } else {
    DRAW_OFFPOS = {0, -65};
  }
  // Each branch above sets the y value afresh, so the flip does not build up over calls. A 1 x 2
  // at rotation 0 gives {15, -41}, or {15, 41} with the flag.
  if (isSpos) DRAW_OFFPOS[1] = -DRAW_OFFPOS[1];
  return DRAW_OFFPOS;
}

}  // namespace quilmar::data
