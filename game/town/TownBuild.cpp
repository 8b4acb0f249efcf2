// The town's build rules: which cells accept a build, a move or a removal, and the cells in
// range of a facility's neighbour bonus.
#include "game/town/TownBuild.h"

#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::TenantData;
using main::AppData;
using Int2 = Camera::Int2;
using Vector3D = Camera::Vector3D;

namespace {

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

void AddOnce(Vector<FixedArray<int, 2>>& list, FixedArray<int, 2> cell) {
  for (int i = 0; i < list.Size(); i++) {
    if (list.ElementAt(i) == cell) return;
  }
  list.AddElement(cell);
}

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

// Whether the cell holds anything built, leaving out the facility being moved.
bool BuiltOn(int x, int y, const Tenant* moving) {
  const Ptr<Mapchip> cell = Cell(x, y);
  if (!cell) return false;
  if (cell->tenant_) return !moving || cell->tenant_->Get_objId() != moving->Get_objId();
  return cell->state_ == Mapchip::STATE_TENANT || cell->state_ == Mapchip::STATE_MAPCHIPOBJ;
}

// The facility being moved, in the second step of a move; none otherwise.
Ptr<Tenant> Moving(int mode) {
  if (mode != TenantData::TBMODE_M_TENANT2) return nullptr;
  const FixedArray<int, 2> first = TenantData::firstSelectAddress;
  const Ptr<Mapchip> cell = Cell(first[0], first[1]);
  return cell ? cell->tenant_ : nullptr;
}

// A register's clerk and customer, a shelf's shopper and the like stand in the cell beside their
// facility. A facility put there would have them standing inside it, so that cell stays clear.
bool IsUsersPlace(int x, int y, const Tenant* moving) {
  const Ptr<game::UserData> udat = game::UserData::GetInstance();
  if (!udat) return false;
  const Vector<Ref<Tenant>> tenants = udat->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ref<Tenant> tenant = tenants[i];
    if (!tenant || (moving && tenant->Get_objId() == moving->Get_objId())) continue;
    for (int n = 0; n < tenant->nodeList_.Size(); n++) {
      Int2 at;
      Camera::ConvertGlobalToAddress(tenant->nodeList_[n]->pos_, at);
      if (at[0] != x || at[1] != y) continue;
      const Ptr<Mapchip> cell = Cell(x, y);
      if (!cell || cell->tenant_ != tenant) return true;
    }
  }
  return false;
}

// Whether the users of a facility placed at the address would stand on something built.
bool UsersBlocked(int x, int y, const TenantData& row, int rotate, const Tenant* moving) {
  const Array<Array<int>> positions = row.Get_usePosInfoAry(rotate);
  if (!positions) return false;
  const Array<TenantData::Offset>& footprint =
      TenantData::SETMAPCHIP_ADDRESS(row.mapchipPattern_, rotate);
  Vector3D base;
  Camera::ConvertAddressToGlobal(x, y, base);
  for (int i = 0; i < positions.Length(); i++) {
    const Array<int> position = positions[i];
    const Vector3D stand(base.x_ + static_cast<float>(position[TenantData::USEPOSINFO_OFF_GX]),
                         base.y_,
                         base.z_ + static_cast<float>(position[TenantData::USEPOSINFO_OFF_GZ]));
    Int2 at;
    Camera::ConvertGlobalToAddress(stand, at);
    bool own = false;
    for (int f = 0; f < footprint.Length() && !own; f++) {
      own = at[0] == x + footprint[f].x && at[1] == y + footprint[f].y;
    }
    if (own) continue;
    if (!Map::Is_inMap(at[0], at[1]) || BuiltOn(at[0], at[1], moving)) return true;
  }
  return false;
}

}  // namespace

bool TownBuild::Ch_build(int x, int y, int mode, bool updateHelpMsg) {
  if (!InGrid(x, y)) return Refuse(updateHelpMsg, "マップ内を選択してください");
  const Ptr<Mapchip> cell = Cell(x, y);
  switch (mode) {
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
      if (IsUsersPlace(x, y, Moving(mode).get())) {
        return Refuse(updateHelpMsg, TenantData::TBMODE_HELPMSG_USEPLACE);
      }
      return true;
    case TenantData::TBMODE_B_ROAD1:
      if (!Map::Is_inMap(x, y)) return Refuse(updateHelpMsg, "マップ内を選択してください");
      if (Map::Is_inParactice(x, y, false)) return true;
      return Refuse(updateHelpMsg, "練習場内を選択しましょう");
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

bool TownBuild::Ch_buildAll(int x, int y, int mode, const TenantData* tenantData,
                            bool updateHelpMsg) {
  const int pattern = tenantData ? tenantData->mapchipPattern_ : 0;
  const Array<TenantData::Offset>& footprint =
      TenantData::SETMAPCHIP_ADDRESS(pattern, TenantData::tenantBuildRotate);
  const bool removal = mode >= TenantData::TBMODE_D_TENANT && mode <= TenantData::TBMODE_D_ROAD2;
  const FixedArray<int, 2> first = TenantData::firstSelectAddress;
  const Ptr<Mapchip> firstCell = Cell(first[0], first[1]);
  for (int i = 0; i < footprint.Length(); i++) {
    const int cx = removal ? x : x + footprint[i].x;
    const int cy = removal ? y : y + footprint[i].y;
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
  const bool placing = mode == TenantData::TBMODE_B_TENANT ||
                       mode == TenantData::TBMODE_B_TENANT2 || mode == TenantData::TBMODE_M_TENANT2;
  if (placing && tenantData &&
      UsersBlocked(x, y, *tenantData, TenantData::tenantBuildRotate, Moving(mode).get())) {
    return Refuse(updateHelpMsg, TenantData::TBMODE_HELPMSG_USEPLACE);
  }
  return true;
}

Vector<FixedArray<int, 2>>& TownBuild::Get_buildAroundBonusRect(FixedArray<int, 2> address,
                                                                const TenantData& tenantData,
                                                                bool include_myTenantMapchip,
                                                                int rotate,
                                                                Vector<FixedArray<int, 2>>& list) {
  const int kind = tenantData.effectAroundTenantBuild_;
  if (kind < 0 || kind >= BUILDAROUNDBONUS_RECT_DATA.Length()) return list;
  return AroundCells(address, tenantData, include_myTenantMapchip, rotate,
                     BUILDAROUNDBONUS_RECT_DATA[kind], list);
}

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
