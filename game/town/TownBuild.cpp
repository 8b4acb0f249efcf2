// The town's build rules: which cells accept a build, a move or a removal, and the cells in
// range of a facility's neighbour bonus.
#include "game/town/TownBuild.h"

#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::TenantData;
using main::AppData;

namespace {

// Null when there is no map yet, so callers test the result before reading it.
Ptr<Mapchip> Cell(int x, int y) {
  const auto map = AppData::GetInstance()->map_;
  return map ? map->Get_mapchip(x, y) : nullptr;
}

bool InGrid(int x, int y) {
  return x >= 0 && y >= 0 && x < Map::MAPCHIP_WNUM && y < Map::MAPCHIP_HNUM;
}

bool Refuse(bool updateHelpMsg, const char* message) {
  if (updateHelpMsg) TenantData::SetHelpMsg(form::MyFormBase::LT(message));
  return false;
}

// Scans the whole list, so cells the caller had already put there also count as duplicates.
void AddOnce(Vector<FixedArray<int, 2>>& list, FixedArray<int, 2> cell) {
  for (int i = 0; i < list.Size(); i++) {
    if (list.ElementAt(i) == cell) return;
  }
  list.AddElement(cell);
}

// Lays the pattern on each footprint tile in turn and appends to `list` without clearing it. For a
// footprint of (0, 0) and (1, 0) at (5, 5) and the four-neighbour pattern, the eight hits include
// (6, 5) and (5, 5), the facility's own tiles; without `include_myTenantMapchip` the other six
// remain.
Vector<FixedArray<int, 2>>& AroundCells(FixedArray<int, 2> address, const TenantData& tenantData,
                                        bool include_myTenantMapchip, int rotate,
                                        const Array<Array<int>>& pattern,
                                        Vector<FixedArray<int, 2>>& list) {
  const Array<TenantData::Offset>& footprint =
      TenantData::SETMAPCHIP_ADDRESS(tenantData.mapchipPattern_, rotate);
  for (int f = 0; f < footprint.Length(); f++) {
    const int fx = address[0] + footprint[f].x;
    const int fy = address[1] + footprint[f].y;
    for (int p = 0; p < pattern.Length(); p++) {
      const FixedArray<int, 2> cell{fx + pattern[p][0], fy + pattern[p][1]};
      if (!InGrid(cell[0], cell[1])) continue;
      // The test covers the whole footprint, not just tile f, because an offset from one tile can
      // land on another tile of the same facility.
      if (!include_myTenantMapchip) {
        bool own = false;
        for (int o = 0; o < footprint.Length() && !own; o++) {
          own = cell[0] == address[0] + footprint[o].x && cell[1] == address[1] + footprint[o].y;
        }
        if (own) continue;
      }
      AddOnce(list, cell);
    }
  }
  return list;
}

}  // namespace

// The order of the tests decides which message the player sees, since the first failing one
// returns. A mode outside the switch accepts any cell in the grid.
bool TownBuild::Ch_build(int x, int y, int mode, bool updateHelpMsg) {
  if (!InGrid(x, y)) return Refuse(updateHelpMsg, "マップ内を選択してください");
  const Ptr<Mapchip> cell = Cell(x, y);
  switch (mode) {
    // Moving a facility is judged like building one, so its own old cells would count as occupied
    // here; Ch_buildAll skips them before it calls.
    case TenantData::TBMODE_B_TENANT:
    case TenantData::TBMODE_B_TENANT2:
    case TenantData::TBMODE_M_TENANT2:
      if (cell && (cell->tenant_ || cell->state_ == Mapchip::STATE_TENANT ||
                   cell->state_ == Mapchip::STATE_MAPCHIPOBJ)) {
        return Refuse(updateHelpMsg, "建設物があります");
      }
      if (!Map::Is_inMap(x, y)) return Refuse(updateHelpMsg, "マップ内を選択してください");
      if (!Map::Is_inParactice(x, y, false)) {
        return Refuse(updateHelpMsg, "練習場内を選択しましょう");
      }
      if (cell && cell->Is_frontEntrance())
        return Refuse(updateHelpMsg, "入口の前は建設できません");
      return true;
    case TenantData::TBMODE_B_ROAD1:
      if (!Map::Is_inMap(x, y)) return Refuse(updateHelpMsg, "マップ内を選択してください");
      if (Map::Is_inParactice(x, y, false)) return true;
      return Refuse(updateHelpMsg, "練習場内を選択しましょう");
    // The road's two ends are judged, this cell and firstSelectAddress, so the first selection
    // must be stored before this mode is asked.
    case TenantData::TBMODE_B_ROAD2: {
      const FixedArray<int, 2> first = TenantData::firstSelectAddress;
      if (Map::Is_inParactice(x, y, false) && Map::Is_inParactice(first[0], first[1], false)) {
        return true;
      }
      return Refuse(updateHelpMsg, "そこは建設できません");
    }
    case TenantData::TBMODE_D_TENANT:
      if (!Map::Is_inMap(x, y)) return Refuse(updateHelpMsg, "マップ内を選択してください");
      [[fallthrough]];
    case TenantData::TBMODE_D_ROAD1:
    case TenantData::TBMODE_D_ROAD2:
      if (Map::Is_inParactice(x, y, false)) return true;
      return Refuse(updateHelpMsg, "そこは撤去できません");
    default: return true;
  }
}

// Stops at the first refused cell, so the help line speaks of that one. The rotation comes from
// the static tenantBuildRotate, which must be current, and a null `tenantData` takes footprint
// pattern 0.
bool TownBuild::Ch_buildAll(int x, int y, int mode, const TenantData* tenantData,
                            bool updateHelpMsg) {
  const int pattern = tenantData ? tenantData->mapchipPattern_ : 0;
  const Array<TenantData::Offset>& footprint =
      TenantData::SETMAPCHIP_ADDRESS(pattern, TenantData::tenantBuildRotate);
  // Relies on the removal modes being numbered in one run from TBMODE_D_TENANT to TBMODE_D_ROAD2.
  // Removal tests the chosen cell itself instead of spreading over a footprint.
  const bool removal = mode >= TenantData::TBMODE_D_TENANT && mode <= TenantData::TBMODE_D_ROAD2;
  const FixedArray<int, 2> first = TenantData::firstSelectAddress;
  const Ptr<Mapchip> firstCell = Cell(first[0], first[1]);
  for (int i = 0; i < footprint.Length(); i++) {
    const int cx = removal ? x : x + footprint[i].x;
    const int cy = removal ? y : y + footprint[i].y;
    // Lets a facility move onto ground it already covers. One on (5, 5) and (6, 5) moved to (6, 5)
    // needs (6, 5) and (7, 5): the first holds the same object id and is skipped, the second goes
    // through Ch_build. Cells outside the map are not skipped, so Ch_build can refuse them.
    if (mode == TenantData::TBMODE_M_TENANT2 && Map::Is_inMap(cx, cy)) {
      if (cx == first[0] && cy == first[1]) continue;
      const Ptr<Mapchip> cell = Cell(cx, cy);
      if (cell && cell->tenant_ && firstCell && firstCell->tenant_ &&
          cell->tenant_->Get_objId() == firstCell->tenant_->Get_objId()) {
        continue;
      }
    }
    if (!Ch_build(cx, cy, mode, updateHelpMsg)) return false;
  }
  return true;
}

Vector<FixedArray<int, 2>>& TownBuild::Get_buildAroundBonusRect(FixedArray<int, 2> address,
                                                                const TenantData& tenantData,
                                                                bool include_myTenantMapchip,
                                                                int rotate,
                                                                Vector<FixedArray<int, 2>>& list) {
  const int kind = tenantData.effectAroundTenantBuild_;
  // A kind outside the table, such as a negative one, means no range: the list comes back as it
  // was given.
  if (kind < 0 || kind >= BUILDAROUNDBONUS_RECT_DATA.Length()) return list;
  return AroundCells(address, tenantData, include_myTenantMapchip, rotate,
                     BUILDAROUNDBONUS_RECT_DATA[kind], list);
}

// Uses the four direct neighbours whatever range kind the facility's own data names.
Vector<FixedArray<int, 2>>& TownBuild::Get_buildAroundBonusRect_4direct(
    FixedArray<int, 2> address, const TenantData& tenantData, bool include_myTenantMapchip,
    int rotate, Vector<FixedArray<int, 2>>& list) {
  static const Array<Array<int>> directions = [] {
    // The four directions; the table's last entry is the cell itself.
    Array<Array<int>> out(4);
    for (int i = 0; i < out.Length(); i++) {
      out[i] = Array<int>{GameUtil::DRAW_DIRECT[i][0], GameUtil::DRAW_DIRECT[i][1]};
    }
    return out;
  }();
  return AroundCells(address, tenantData, include_myTenantMapchip, rotate, directions, list);
}

}  // namespace quilmar::game
