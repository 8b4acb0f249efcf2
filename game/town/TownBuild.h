#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class TenantData;
}

namespace quilmar::game {

// The town's build rules as the town screen, the camera and the facilities ask them: which cells
// accept an action of the build mode, and the cells in range of a facility's neighbour bonus. The
// town screen derives from this, so they are spelt GameForm::Ch_build there too.
struct TownBuild {
  // Whether map cell (x, y) accepts an action of build mode `mode`; a refusal with
  // `updateHelpMsg` sets the help line.
  static bool Ch_build(int x, int y, int mode, bool updateHelpMsg);
  // Whether every cell of the facility's footprint at (x, y) accepts.
  static bool Ch_buildAll(int x, int y, int mode, const data::TenantData* tenantData,
                          bool updateHelpMsg);

  // The offsets (dx, dy) of the neighbour-bonus range kinds 0 to 4, applied to every tile of a
  // giving facility.
  static inline const FixedArray<Array<Array<int>>, 5> BUILDAROUNDBONUS_RECT_DATA{
      Array<Array<int>>{{0, 1}, {1, 0}, {0, -1}, {-1, 0}},
      Array<Array<int>>{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}},
      Array<Array<int>>{{0, 2},
                        {-1, 1},
                        {0, 1},
                        {1, 1},
                        {-2, 0},
                        {-1, 0},
                        {1, 0},
                        {2, 0},
                        {-1, -1},
                        {0, -1},
                        {1, -1},
                        {0, -2}},
      Array<Array<int>>{{-2, 2}, {-1, 2}, {0, 2},  {1, 2},   {2, 2},   {-2, 1}, {-1, 1},  {0, 1},
                        {1, 1},  {2, 1},  {-2, 0}, {-1, 0},  {1, 0},   {2, 0},  {-2, -1}, {-1, -1},
                        {0, -1}, {1, -1}, {2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2},  {2, -2}},
      Array<Array<int>>{{-2, 2},
                        {-1, 2},
                        {0, 2},
                        {1, 2},
                        {2, 2},
                        {-2, 1},
                        {2, 1},
                        {-2, 0},
                        {2, 0},
                        {-2, -1},
                        {2, -1},
                        {-2, -2},
                        {-1, -2},
                        {0, -2},
                        {1, -2},
                        {2, -2}},
  };
  // Fills `list` with the cells in range of a facility's neighbour bonus, each once, in the order
  // found, and returns it.
  static Vector<FixedArray<int, 2>>& Get_buildAroundBonusRect(FixedArray<int, 2> address,
                                                              const data::TenantData& tenantData,
                                                              bool include_myTenantMapchip,
                                                              int rotate,
                                                              Vector<FixedArray<int, 2>>& list);
  static Vector<FixedArray<int, 2>>& Get_buildAroundBonusRect_4direct(
      FixedArray<int, 2> address, const data::TenantData& tenantData, bool include_myTenantMapchip,
      int rotate, Vector<FixedArray<int, 2>>& list);
};

}  // namespace quilmar::game
