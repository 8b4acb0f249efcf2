// The outline that the build mode draws around the facility under the cursor, and where a table
// shows its dish.
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"
#include "game/town/TownBuild.h"

namespace quilmar::game {

using data::TenantData;

namespace {

// Clearing walks bits 0 to 7, so an outline flag numbered 8 or higher would stay behind from one
// selection to the next.
constexpr int SIDELINE_BITS = 8;
// The row index of the table below is added to this to get the corner's flag, so rows and corner
// flags must keep the same order.
constexpr int CORNER_FIRST = Mapchip::SIDELINEFLAG_LEFT_UP;

// For each inner corner, the two neighbours that must both carry their edge for the corner to be
// drawn: (dx, dy, edge).
constexpr FixedArray<FixedArray<FixedArray<int, 3>, 2>, 4> SELECT_SIDELINE_SP2{{
    {{{-1, 0, 0}, {0, 1, 3}}},
    {{{0, 1, 1}, {1, 0, 0}}},
    {{{1, 0, 2}, {0, -1, 1}}},
    {{{0, -1, 3}, {-1, 0, 2}}},
}};

// Wipes the whole grid, so nobody has to remember which tiles were outlined. The work flag goes
// too, because Set_selectSideLine leaves it on.
void ClearOutlines() {
  const auto& grid = main::AppData::GetInstance()->mapchip_;
  if (!grid) return;
  for (const auto& row : grid) {
    for (const auto& tile : row) {
      for (int bit = 0; bit < SIDELINE_BITS; bit++) tile->Off_sideLineFlag_animalSpace(bit);
      tile->Off_gameFlag(Mapchip::GAMEFLAG_WORK_FLAG);
    }
  }
}

bool Covers(const Tenant& tenant, int x, int y) {
  for (const Ptr<Mapchip>& tile : tenant.mapchips_) {
    if (tile->address_[0] == x && tile->address_[1] == y) return true;
  }
  return false;
}

}  // namespace

// Takes the first facility in the list that covers the address and redraws only when it differs
// from the remembered one. With no facility there, or when the camera check fails, the outline is
// removed.
void Tenant::Check_selectSideLine(int addressX, int addressY, bool /*isForceUpdate*/) {
  UserData& state = *UserData::GetInstance();
  const Vector<Ref<Tenant>>& tenants = state.tenantList_;
  Ref<Tenant> found;
  for (int i = 0; i < tenants.Size() && !found; i++) {
    if (Covers(*tenants[i], addressX, addressY)) found = tenants[i];
  }
  if (found && Camera::GetInstance()->Check_drawCursor2()) {
    // Moving within one facility ends here, so the stored address stays the tile where it was
    // selected: going from (3,4) to (4,4) keeps (3,4).
    if (state.paramI_[UserData::PARAMI_SIDELINE_TENANTOBJID] == found->Get_objId()) return;
    found->Set_selectSideLine();
    state.paramI_[UserData::PARAMI_SIDELINE_TENANTOBJID] = found->Get_objId();
    state.paramI_[UserData::PARAMI_SIDELINE_ADDRESSX] = addressX;
    state.paramI_[UserData::PARAMI_SIDELINE_ADDRESSY] = addressY;
    return;
  }
  // Forgetting the id lets the next pass over the same facility draw its outline again instead of
  // stopping at the comparison above.
  state.paramI_[UserData::PARAMI_SIDELINE_TENANTOBJID] = -1;
  ClearOutlines();
}

void Tenant::Set_selectSideLine() {
  ClearOutlines();
  const Ptr<Map> map = main::AppData::GetInstance()->map_;
  // The whole footprint is marked before a neighbour is tested; otherwise edges would appear
  // between tiles of the same facility.
  for (const Ptr<Mapchip>& tile : mapchips_) tile->On_gameFlag(Mapchip::GAMEFLAG_WORK_FLAG);
  for (const Ptr<Mapchip>& tile : mapchips_) {
    for (int k = 0; k < std::ssize(GameUtil::DIRECT); k++) {
      const Ptr<Mapchip> next = map->Get_mapchip(tile->address_[0] + GameUtil::DIRECT[k][0],
                                                 tile->address_[1] + GameUtil::DIRECT[k][1]);
      // Beyond the map there is no tile, which counts as outside, so a facility at the border
      // still gets its edge there.
      if (!next || !next->Check_gameFlag(Mapchip::GAMEFLAG_WORK_FLAG)) {
        tile->On_sideLineFlag_animalSpace(k);
      }
    }
  }
  // Corners need their own pass because they read the edges of neighbours, which are complete only
  // now. Corner 0 of tile (5,5) needs edge 0 on (4,5) and edge 3 on (5,6).
  for (const Ptr<Mapchip>& tile : mapchips_) {
    for (int corner = 0; corner < std::ssize(SELECT_SIDELINE_SP2); corner++) {
      bool both = true;
      for (const FixedArray<int, 3>& probe : SELECT_SIDELINE_SP2[corner]) {
        const Ptr<Mapchip> next =
            map->Get_mapchip(tile->address_[0] + probe[0], tile->address_[1] + probe[1]);
        both = both && next && next->Check_sideLineFlag_animalSpace(probe[2]);
      }
      if (both) tile->On_sideLineFlag_animalSpace(CORNER_FIRST + corner);
    }
  }
}

void Tenant::Proc_setAroundTenantList() {
  static Vector<FixedArray<int, 2>> drawAddressList_4direct;
  // The buffer is static and keeps the addresses of the previous call, whichever facility made it.
  drawAddressList_4direct.Clear();
  TownBuild::Get_buildAroundBonusRect_4direct(baseAddress_, *Get_tenantData(), false, Get_rotate(),
                                              drawAddressList_4direct);
  aroundTenantList_.Clear();
  const Ptr<Map> map = main::AppData::GetInstance()->map_;
  for (int i = 0; i < drawAddressList_4direct.Size(); i++) {
    const FixedArray<int, 2> at = drawAddressList_4direct[i];
    const Ptr<Mapchip> tile = map->Get_mapchip(at[0], at[1]);
    const Ref<Tenant> other = tile ? tile->Get_tenant() : nullptr;
    if (!other || other.get() == this || other->Is_building()) continue;
    bool known = false;
    for (int k = 0; k < aroundTenantList_.Size(); k++) {
      // A large neighbour can touch the border with several tiles; comparing object ids enters it
      // once.
      known = known || aroundTenantList_[k]->Get_objId() == other->Get_objId();
    }
    if (!known) aroundTenantList_.Add(other);
  }
}

const FixedArray<int, 2>& Tenant::Get_tableFoodOffPos(int mapchipPattern, int direct,
                                                      int mapIndex) {
  using Places = Array<FixedArray<int, 2>>;
  // Entry 0 has no dish places; entry 1 is a table of two tiles, entry 2 one of four.
  static const Array<Array<Places>> TABLE_FOOD_OFFSET{
      Array<Places>(0),
      Array<Places>{Places{{31, -14}, {13, -5}}, Places{{31, -5}, {13, -14}},
                    Places{{13, -5}, {31, -14}}, Places{{13, -14}, {31, -5}}},
      Array<Places>{Places{{19, -4}, {37, -13}, {9, -9}, {27, -18}},
                    Places{{19, -4}, {37, -13}, {9, -9}, {27, -18}},
                    Places{{25, -4}, {35, -9}, {7, -13}, {17, -18}},
                    Places{{25, -4}, {35, -9}, {7, -13}, {17, -18}}}};
  const int entry = mapchipPattern == TenantData::MAPCHIPPATTERN_1_2   ? 1
                    : mapchipPattern == TenantData::MAPCHIPPATTERN_2_2 ? 2
                                                                       : 0;
  // Entry 0 is empty, so the pattern must be one of the two table patterns. For the table of four
  // tiles, direction 2 and index 1 give (35, -9).
  return TABLE_FOOD_OFFSET[entry][direct][mapIndex];
}

bool Tenant::Is_tableItemDrawAble(int mapchipIndex) const {
  if (!Get_tableItemData()) return false;
  const int pattern = Get_tenantData()->mapchipPattern_;
  if (pattern != TenantData::MAPCHIPPATTERN_1_2 && pattern != TenantData::MAPCHIPPATTERN_2_2) {
    return false;
  }
  int place = mapchipIndex;
  if (pattern == TenantData::MAPCHIPPATTERN_2_2) {
    // The rotation swaps two of the four places.
    const bool low = Get_rotate() == 0 || Get_rotate() == 1;
    const int a = low ? 0 : 1;
    // Rotations 0 and 1 swap places 0 and 1, the others swap places 1 and 2. Tile 0 therefore
    // tests place 1 at rotation 0 but stays place 0 at rotation 3.
    const int b = low ? 1 : 2;
    if (place == a) {
      place = b;
    } else if (place == b) {
      place = a;
    }
  }
  // Keeps the shift below within the four dish flags, which lie on consecutive bits.
  if (place < 0 || place > 3) return false;
  return Check_gameFlag(GAMEFLAG_TABLE_DRAW_ITEM0 << place);
}

}  // namespace quilmar::game
