// Where a person of the town goes next: a facility by its role or by a weighted free choice, a
// spot to stand or stroll on, an appearance point on the way home, the entrance or its own room.
#include <cstdlib>
#include <utility>
#include <vector>

#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::TenantData;

namespace {

// A random element, one draw of the list size; no draw and nothing from an empty list.
template <class T>
T RandomOf(const Vector<T>& list) {
  if (list.IsEmpty()) return T();
  return list[GameUtil::Random(list.Size())];
}

// Counts steps along the grid: from (2, 3) to (5, 1) is 3 + 2 = 5, and a diagonal neighbour is 2
// away.
int ManhattanTo(const FixedArray<int, 2>& from, const FixedArray<int, 2>& to) {
  return std::abs(from[0] - to[0]) + std::abs(from[1] - to[1]);
}

// The facility's first tile, the tile a chosen facility is walked to.
Ptr<Mapchip> FirstTile(const Tenant& tenant) { return tenant.mapchips_[0]; }

// The exchange sort of the role choices, by key, then its first element: the first candidate when
// it has the smallest key, otherwise the last of those with the smallest key.
template <class Key>
Ref<Tenant> SmallestKeyPick(const Vector<Ref<Tenant>>& list, Key key) {
  const int n = list.Size();
  if (n == 0) return nullptr;
  std::vector<Ref<Tenant>> order;
  std::vector<int> keys;
  for (int i = 0; i < n; i++) {
    order.push_back(list[i]);
    keys.push_back(key(*list[i]));
  }
  // The pass with i = 0 already settles the result, as later passes leave element 0 alone. Since j
  // runs from the end and only strictly smaller keys swap, keys 3, 1, 1 bring the third candidate
  // to the front, while 1, 2, 1 leave the first one there.
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (keys[static_cast<size_t>(j)] < keys[static_cast<size_t>(i)]) {
        std::swap(keys[static_cast<size_t>(j)], keys[static_cast<size_t>(i)]);
        std::swap(order[static_cast<size_t>(j)], order[static_cast<size_t>(i)]);
      }
    }
  }
  return order[0];
}

// Checks all tiles of the facility, so a person anywhere on a large one counts as standing on it,
// not just on its first tile.
bool StandsOn(const Tenant& tenant, const FixedArray<int, 2>& address) {
  for (const Ptr<Mapchip>& tile : tenant.mapchips_) {
    if (tile->address_ == address) return true;
  }
  return false;
}

// Every tile of the map, row by row, that passes the test.
template <class Test>
void CollectTiles(const Vector<Ptr<Mapchip>>& out, Test test) {
  // The grid is indexed by row and then column, the reverse of address_, which holds x first. The
  // output vector acts as a handle, so adding through the constant reference fills the caller's
  // list.
  const auto& grid = main::AppData::GetInstance()->mapchip_;
  if (!grid) return;
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      const Ref<Mapchip>& tile = grid[y][x];
      if (test(*tile)) out.Add(tile);
    }
  }
}

bool IsOpenPracticeTile(const Mapchip& tile) {
  return !tile.tenant_ && Map::Is_inParactice(tile.address_[0], tile.address_[1], false);
}

}  // namespace

// Chooses the tile to walk to next. Entrance, passenger and homeward trips have their own pickers
// and return before facilities are considered. A free trip first gathers the usable facilities,
// asks the role for a target and falls back to the weighted free choice when the role offers none.
// Both candidate lists are members that outlive the call, so they are emptied up front.
Ptr<Mapchip> Character2::Decide_nextMapchip(int goType) {
  moveAble_elseTenantList_.RemoveAllElements();
  moveAble_elseTenantList2_.RemoveAllElements();
  if (goType == GOTYPE_GO_ENTRANCE) return Get_goMapchip_entrance();
  if (goType == GOTYPE_PASSENGER) return Get_goMapchip_passenger();
  if (goType == GOTYPE_GOHOME) return Get_goMapchip_return();
  const Vector<Ref<Tenant>>& tenants = udat_->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ref<Tenant> tenant = tenants[i];
    const Ptr<TenantData> row = tenant->Get_tenantData();
    // The facility underfoot is left out so that the person moves on to a different one. Cook
    // tables and registers are exempt and can be chosen again from where the person stands.
    if (StandsOn(*tenant, address_) && row != TenantData::data_cookTable &&
        row != TenantData::data_regi) {
      continue;
    }
    if (tenant->state_ != Tenant::STATE_NORMAL) continue;
    if (row->IsSpProc(TenantData::SPPROCTYPE_NOTUSE)) continue;
    if (row->Is_data_practiceRing() && !Is_ringCandidate(*tenant)) continue;
    moveAble_elseTenantList_.Add(tenant);
  }
  if (goType != GOTYPE_FREE) return nullptr;
  const Ptr<Mapchip> tile = Get_role_goMapchip(moveAble_elseTenantList_);
  if (!tile) return Get_goMapchip_free();
  const Ref<Tenant> tenant = tile->tenant_;
  if (tenant) {
    // Registering at once matters for whoever decides next: the size of roleCharaList_ is the
    // staff count by which Get_role_goMapchip spreads workers over cooking facilities and
    // registers.
    if (Is_role(ROLEID_COOK) || Is_role(ROLEID_GUESTSERVICE)) {
      roleTenant_ = tenant;
      tenant->Regist_roleCharaList(Self());
    }
    // The link is made in both directions. The mark on the facility is what lets the next person
    // looking for a table prefer one nobody is heading for.
    go_useTenant_ = tenant;
    tenant->Set_go_useChara(Self());
  }
  return tile;
}

// A ring is offered only to a CHARA, only if more than one member exists, and only while it is
// recruiting with fewer than two people registered.
bool Character2::Is_ringCandidate(const Tenant& ring) const {
  if (!Is_objTypeChara()) return false;
  if (udat_->memberPlayerDataList_.Size() == 1) return false;
  if (!ring.Is_ringState(Tenant::RINGSTATE_RECRUIT)) return false;
  if (ring.roleCharaList_.Size() > 1) return false;
  const Ptr<Mapchip> near = ring.Get_nearMapchip(address_);
  // A distance of 0 or 1 means the person is on the nearest ring tile or directly beside it; such
  // a ring is skipped, while a diagonal neighbour at 2 still qualifies.
  if (near && ManhattanTo(near->address_, address_) < 2) return false;
  // Where a cooking facility exists, the meal comes first: the ring stays closed to this person
  // until GAMEFLAG3_EAT_MEAL is set. Without one the condition does not apply.
  return !(udat_->Is_exist_cookTenant() && !Check_gameFlag3(GAMEFLAG3_EAT_MEAL));
}

// Finds the target that the current role and role step call for. Null means the role has nothing
// to offer, and Decide_nextMapchip then turns to the free choice.
Ptr<Mapchip> Character2::Get_role_goMapchip(const Vector<Ref<Tenant>>& candidates) {
  workTenantList1.RemoveAllElements();
  workTenantList2.RemoveAllElements();
  // A reservation overrides the role, but only if the facility passed the candidate filter; one
  // that is out of service or underfoot is ignored and the role decides as usual.
  if (reserve_useTenant_) {
    for (int i = 0; i < candidates.Size(); i++) {
      if (candidates[i]->Get_objId() == reserve_useTenant_->Get_objId()) {
        return FirstTile(*reserve_useTenant_);
      }
    }
  }
  const FixedArray<int, 2> here = address_;
  const auto distance = [here](const Tenant& t) { return ManhattanTo(here, t.baseAddress_); };
  const auto staff = [](const Tenant& t) { return t.roleCharaList_.Size(); };
  const auto collect = [&candidates](const Vector<Ref<Tenant>>& out, auto test) {
    for (int i = 0; i < candidates.Size(); i++) {
      if (test(*candidates[i])) out.Add(candidates[i]);
    }
  };
  const auto isRow = [](Ptr<TenantData> wanted) {
    return [wanted](const Tenant& t) { return wanted && t.Get_tenantData() == wanted; };
  };
  const auto pick = [](const Ref<Tenant>& t) { return t ? FirstTile(*t) : nullptr; };
  const int step = Get_roleStep();
  switch (paramI_[PARAMI_ROLE_ID]) {
    case ROLEID_COOK:
      if (step == ROLESTEP_COOK_MOVE_COOKTABLE) {
        collect(workTenantList1, isRow(TenantData::data_cookTable));
        if (workTenantList1.IsEmpty()) {
          // With no cook table to put the dish on, the cook gives it up, so the item does not stay
          // in hand during the free choice that follows.
          Set_haveItemDataId(-1);
          return nullptr;
        }
        return pick(SmallestKeyPick(workTenantList1, distance));
      }
      if (step == ROLESTEP_COOK_MOVE_COOKTENANT) {
        collect(workTenantList1,
                [](const Tenant& t) { return t.Get_tenantData()->Is_cookTenant(); });
        // Picks the cooking facility with the fewest workers. The strict comparison keeps the
        // earliest on a tie: counts 2, 1, 1 select the second, where SmallestKeyPick would return
        // the third.
        Ref<Tenant> best;
        for (int i = 0; i < workTenantList1.Size(); i++) {
          if (!best || staff(*workTenantList1[i]) < staff(*best)) best = workTenantList1[i];
        }
        return pick(best);
      }
      return nullptr;
    case ROLEID_GUESTSERVICE:
      if (step == ROLESTEP_SERVIECE_MOVE_REGI) {
        collect(workTenantList1,
                [](const Tenant& t) { return t.Get_tenantData()->Is_data_regi(); });
        return pick(SmallestKeyPick(workTenantList1, staff));
      }
      if (step == ROLESTEP_SERVIECE_MOVE_SHELF) {
        collect(workTenantList1, [](const Tenant& t) {
          return t.Get_tenantData() == TenantData::data_shelf && t.Is_stock0();
        });
        return pick(RandomOf(workTenantList1));
      }
      return nullptr;
    case ROLEID_NONE:
      if (step == ROLESTEP_NONE_MOVE_TABLE) {
        collect(workTenantList1, isRow(TenantData::data_table));
        if (workTenantList1.IsEmpty()) {
          Set_haveItemDataId(-1);
          return nullptr;
        }
        // Tables nobody is heading for are preferred. If all are spoken for, the full list is
        // used, so the person shares the nearest table rather than finding none.
        for (int i = 0; i < workTenantList1.Size(); i++) {
          if (!workTenantList1[i]->Get_go_useChara()) workTenantList2.Add(workTenantList1[i]);
        }
        const Vector<Ref<Tenant>>& tables =
            workTenantList2.IsEmpty() ? workTenantList1 : workTenantList2;
        return pick(SmallestKeyPick(tables, distance));
      }
      if (step == ROLESTEP_NONE_MOVE_COOKTABLE) {
        collect(workTenantList1, isRow(TenantData::data_cookTable));
        return pick(SmallestKeyPick(workTenantList1, distance));
      }
      return nullptr;
    case ROLEID_GUEST:
      if (step == ROLESTEP_GUEST_RETURN) return Get_goMapchip_return();
      if (step != ROLESTEP_GUEST_BUY) return nullptr;
      // Shopping ends when the return check succeeds. A guest who owes nothing goes straight home;
      // one with purchases switches to the register step and is sent to a random register.
      if (Check_return_useTenant()) {
        if (Get_tenantUse_buyMoney() == 0) return Get_goMapchip_return();
        Change_roleStep(ROLESTEP_GUEST_REGI);
        collect(workTenantList1,
                [](const Tenant& t) { return t.Get_tenantData()->Is_data_regi(); });
        return pick(RandomOf(workTenantList1));
      }
      // Draws 0 to 39 out of 100 send the guest strolling, so roughly two in five decisions visit
      // no facility.
      if (GameUtil::Random(100) < 40) return Get_guestFreeWalkMapchip();
      collect(workTenantList1,
              [](const Tenant& t) { return t.Get_tenantData()->Is_guestUseTenant(); });
      return pick(RandomOf(workTenantList1));
    default: return nullptr;
  }
}

// Settles on the practice ring first, then on going home, and only then draws among the remaining
// facilities. Expects moveAble_elseTenantList_ to have been filled by Decide_nextMapchip.
Ptr<Mapchip> Character2::Get_goMapchip_free() {
  goPlaceInfoList.RemoveAllElements();
  const Vector<Ref<Tenant>>& candidates = moveAble_elseTenantList_;
  int freePlaces = 0;
  Ref<Tenant> ring;
  for (int i = 0; i < candidates.Size(); i++) {
    const Ref<Tenant> tenant = candidates[i];
    if (tenant->Get_tenantData()->Is_data_practiceRing() &&
        tenant->Is_ringState(Tenant::RINGSTATE_RECRUIT)) {
      // Each recruiting ring counts for two places less its present users, so an empty ring and
      // one with a single user make 3. The last recruiting ring found is the one that will be
      // walked to.
      freePlaces += 2 - tenant->tenantUserList_.Size();
      ring = tenant;
    }
  }
  bool ringChosen = false;
  bool ringPolicy = false;
  if (Is_objTypeChara() && ring) {
    // People whose policy is the ring always take it. Others do so only if places remain beyond
    // the counter: with 2 free places, a count of 1 lets this person in and a count of 2 does not.
    ringPolicy = Get_characterData()->Is_practicePolicy(data::CharacterData::PRACTICEPOLICY_RING);
    ringChosen =
        ringPolicy || udat_->paramI_[UserData::PARAMI_POLICYRING_NOTUSECHARANUM] < freePlaces;
  }
  // The draw is made also for a person who keeps to the ring, and then not used.
  const bool goHome = Check_return_useTenant();
  if (goHome && !ringChosen) return Get_goMapchip_return();
  if (ringChosen) return FirstTile(*ring);

  const int policy = Is_objTypeChara() ? Get_characterData()->Get_practicePolicy() : -1;
  const Vector<Ref<Tenant>>& weighted = moveAble_elseTenantList2_;
  weighted.RemoveAllElements();
  std::vector<int> weights;
  int sum = 0;
  for (int i = 0; i < candidates.Size(); i++) {
    const Ref<Tenant> tenant = candidates[i];
    const Ptr<TenantData> row = tenant->Get_tenantData();
    // Rings were dealt with above and take no part in the draw. The weights are pushed together
    // with the facilities, so the same index must refer to both lists.
    if (row->Is_data_practiceRing()) continue;
    if (Is_objTypeChara() && !row->IsSpProc(TenantData::SPPROCTYPE_USE_FREEOK_CHARA)) continue;
    if (Is_objTypeGuest() && !row->IsSpProc(TenantData::SPPROCTYPE_USE_FREEOK_GUEST)) continue;
    weighted.Add(tenant);
    weights.push_back(tenant->Get_guestSelectValue(false, policy));
    sum += weights.back();
  }
  // Covers both an empty list and one whose weights are all zero, where there is no range to draw
  // from.
  if (sum == 0) return nullptr;
  // Walks the weights until the draw falls inside one. For weights 5, 3, 2 and a draw of 6, the
  // first is passed leaving 1, which is below 3, so the second facility is taken. A weight of zero
  // cannot be hit.
  int r = GameUtil::Random(sum);
  for (int i = 0; i < weighted.Size(); i++) {
    const int w = weights[static_cast<size_t>(i)];
    if (r < w) return FirstTile(*weighted[i]);
    r -= w;
  }
  return nullptr;
}

// Decides by chance whether the person has had enough. It stays false before the first facility
// visit and for a cook who is due to get up. Each call makes a new draw, so a caller needing the
// answer twice has to store it.
bool Character2::Check_return_useTenant() {
  if (usePlaceNum_[USEPLACE_TENANT] < 1 || Is_cook_getUp()) return false;
  // The visit count indexes USEPLACE_RETURNARY, so it is capped at 8; the ninth and later visits
  // use the same percentage as the eighth.
  const int n = main::AppData::Clamp(usePlaceNum_[USEPLACE_TENANT], 0, 8);
  const int draw = GameUtil::Random(100);
  if (draw < USEPLACE_RETURNARY[n]) return true;
  // A guest whose draw said to stay still leaves once the selectable play time is over.
  return Is_objTypeGuest() &&
         !game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY);
}

bool Character2::Is_cook_getUp() const {
  return Is_rolePro(ROLEID_COOK) &&
         game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_COOK_GETUP) &&
         udat_->Is_exist_cookTenant();
}

// Guests go straight to the appearance points. A CHARA tries other places first: during selectable
// play it only takes a pause on an open tile, otherwise it heads for its own room, and failing
// that for the entrance if its route information asks for it.
Ptr<Mapchip> Character2::Get_goMapchip_return() {
  if (Is_objTypeChara()) {
    if (game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY)) {
      const Ptr<Mapchip> spot = Get_goMapchip_pause();
      // The role falls back to the base role only when a spot was found; without one the role
      // stays and null is returned.
      if (spot) Change_baseRole();
      return spot;
    }
    const Ref<Tenant> room = Get_characterData()->Get_myRoom();
    if (room && !Check_gameFlag3(GAMEFLAG3_NOTRETURN_MYROOM)) return FirstTile(*room);
    if (Get_routeInfo() == ROUTEINFO_ENTRANCE_TO_IN) {
      const Ptr<Mapchip> entrance = Get_goMapchip_entrance();
      if (entrance) return entrance;
    }
  }
  const Ref<Map> map = apdat_->map_;
  const Vector<FixedArray<int, 2>>& points = map->appearPoint2_;
  returnAddressList.RemoveAllElements();
  // A person already at an entrance is not sent to the point it stands on, provided there is
  // another. With a single point that one stays eligible.
  if (points.Size() > 1 && Arrive_entrance(address_)) {
    for (int i = 0; i < points.Size(); i++) {
      if (points[i] != address_) returnAddressList.Add(points[i]);
    }
  } else {
    for (int i = 0; i < points.Size(); i++) returnAddressList.Add(points[i]);
  }
  // Tested before drawing because RandomOf would return a default address for an empty list, which
  // cannot be told apart from a real one.
  if (returnAddressList.IsEmpty()) return nullptr;
  const FixedArray<int, 2> point = RandomOf(returnAddressList);
  return map->Get_mapchip(point[0], point[1]);
}

// Looks for an open practice tile in the 7 by 7 square around the person, its own tile included,
// and searches the whole map only if that square has none. The null test covers positions for
// which the map returns no tile.
Ptr<Mapchip> Character2::Get_goMapchip_pause() {
  returnMapchipList.RemoveAllElements();
  const Ref<Map> map = apdat_->map_;
  for (int dy = -3; dy <= 3; dy++) {
    for (int dx = -3; dx <= 3; dx++) {
      const Ptr<Mapchip> tile = map->Get_mapchip(address_[0] + dx, address_[1] + dy);
      if (tile && IsOpenPracticeTile(*tile)) returnMapchipList.Add(tile);
    }
  }
  if (returnMapchipList.IsEmpty()) CollectTiles(returnMapchipList, IsOpenPracticeTile);
  return RandomOf(returnMapchipList);
}

// Strolls on open tiles with a non-zero free-walk value, or on any open tile if none has one. The
// value only admits a tile; a higher one does not make it more likely.
Ptr<Mapchip> Character2::Get_guestFreeWalkMapchip() {
  returnMapchipList.RemoveAllElements();
  CollectTiles(returnMapchipList, [](const Mapchip& tile) {
    return IsOpenPracticeTile(tile) && tile.paramI_[Mapchip::PARAMI_GUEST_FREEWALK_VALUE] != 0;
  });
  if (returnMapchipList.IsEmpty()) CollectTiles(returnMapchipList, IsOpenPracticeTile);
  return RandomOf(returnMapchipList);
}

// Prefers points more than 4 steps away, so that someone who has just appeared crosses the town
// instead of leaving where it came in. From (10, 0), a point at (12, 2) is 4 away and passed over,
// while (13, 2) at 5 qualifies. If all are close, any of them may be drawn.
Ptr<Mapchip> Character2::Get_goMapchip_passenger() {
  const Ref<Map> map = apdat_->map_;
  const Vector<FixedArray<int, 2>>& points = map->appearPoint2_;
  returnAddressList.RemoveAllElements();
  for (int i = 0; i < points.Size(); i++) {
    if (ManhattanTo(points[i], address_) > 4) returnAddressList.Add(points[i]);
  }
  if (returnAddressList.IsEmpty()) {
    for (int i = 0; i < points.Size(); i++) returnAddressList.Add(points[i]);
  }
  if (returnAddressList.IsEmpty()) return nullptr;
  const FixedArray<int, 2> point = RandomOf(returnAddressList);
  return map->Get_mapchip(point[0], point[1]);
}

// The entrance is the first automatic door in the list; further doors are not considered.
// Is_goMapchip_entrance tests against the same door, so the two must change together.
Ptr<Mapchip> Character2::Get_goMapchip_entrance() {
  if (Map::autoDoorList_.IsEmpty()) return nullptr;
  const auto& door = Map::autoDoorList_[0];
  return main::AppData::GetInstance()->map_->Get_mapchip(door[Map::AUTODOOR_INDEX_ADDRESS_X],
                                                         door[Map::AUTODOOR_INDEX_ADDRESS_Y]);
}

bool Character2::Is_goMapchip_entrance() const {
  if (Map::autoDoorList_.IsEmpty()) return false;
  const auto& door = Map::autoDoorList_[0];
  return address_[0] == door[Map::AUTODOOR_INDEX_ADDRESS_X] &&
         address_[1] == door[Map::AUTODOOR_INDEX_ADDRESS_Y];
}

// Sends the person to a point on its own side of the map. With a width of 40, h is 20: from x = 25
// the points above 20 qualify, from x = 10 those below 20, and a point at exactly 20 belongs to
// neither side. If the side has no point, all of them are eligible.
Ptr<Mapchip> Character2::Get_goMapchip_return_afterGate() {
  const Ref<Map> map = apdat_->map_;
  const Vector<FixedArray<int, 2>>& points = map->appearPoint2_;
  const int h = Map::MAPCHIP_WNUM / 2;
  returnAddressList.RemoveAllElements();
  for (int i = 0; i < points.Size(); i++) {
    const bool sameHalf = address_[0] >= h ? points[i][0] > h : points[i][0] < h;
    if (sameHalf) returnAddressList.Add(points[i]);
  }
  if (returnAddressList.IsEmpty()) {
    for (int i = 0; i < points.Size(); i++) returnAddressList.Add(points[i]);
  }
  if (returnAddressList.IsEmpty()) return nullptr;
  const FixedArray<int, 2> point = RandomOf(returnAddressList);
  return map->Get_mapchip(point[0], point[1]);
}

}  // namespace quilmar::game
