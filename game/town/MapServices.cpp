// What the town map does every frame: the automatic doors and the guests' free-walk values; and
// the cache of guest routes that spares repeated searches.
#include <algorithm>
#include <cstdlib>

#include "framework/app/surface/SurfaceBase.h"
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/RouteSearch.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::MapchipData;
using data::TenantData;

namespace {

Ptr<main::AppData> Hub() { return main::AppData::GetInstance(); }

// Null for an address off the map or while there is no grid.
Ptr<Mapchip> Tile(int x, int y) {
  const auto& grid = Hub()->mapchip_;
  if (!grid || y < 0 || y >= grid.Length() || x < 0 || x >= grid[y].Length()) return nullptr;
  return grid[y][x];
}

// A door also reacts to the column on its left: for a door at (5, 3), a character at (4, 3) or (5,
// 3) counts, one at (6, 3) does not.
bool StandsAt(const Vector<Ref<Character2>>& list, int x, int y) {
  for (int i = 0; i < list.Size(); i++) {
    const auto& a = list[i]->address_;
    if (a[1] == y && (a[0] == x || a[0] == x - 1)) return true;
  }
  return false;
}

}  // namespace

void Map::Update() {
  Update_autoDoor();
  Mapchip::Update_guestFreeWalkMap();
}

// The count falls to 0 while someone stands at the door and climbs back to AUTODOOR_OPENTIME once
// nobody does. The wait is set only when the count has reached 0, so a door left halfway turns
// back at once, while a fully open one first holds for AUTODOOR_OPENWAIT updates.
void Map::Update_autoDoor() {
  const auto hub = Hub();
  for (int i = 0; i < autoDoorList_.Size(); i++) {
    auto door = autoDoorList_[i];
    const int x = door[AUTODOOR_INDEX_ADDRESS_X];
    const int y = door[AUTODOOR_INDEX_ADDRESS_Y];
    int& cnt = door[AUTODOOR_INDEX_DOORCNT];
    int& wait = door[AUTODOOR_INDEX_OPENWAIT];
    if (StandsAt(hub->charaList_, x, y) || StandsAt(hub->guestList_, x, y)) {
      cnt = std::max(cnt - 1, 0);
      if (cnt == 0) wait = AUTODOOR_OPENWAIT;
    } else if (wait > 0) {
      wait--;
    } else {
      cnt = std::min(cnt + 1, AUTODOOR_OPENTIME);
    }
    autoDoorList_.SetElementAt(door, i);
  }
}

// Clearing first keeps a repeated call from registering a door twice. Without the entrance wall's
// row or the grid, the list stays empty.
void Map::Search_autoDoorAndSet() {
  autoDoorList_.RemoveAllElements();
  const Ptr<MapchipData> wall = MapchipData::data_entranceWall;
  if (!wall) return;
  const auto& grid = Hub()->mapchip_;
  if (!grid) return;
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      if (grid[y][x]->Get_mapchipDataId(wall->layerId_) == wall->id_) Regist_autoDoor(x, y);
    }
  }
}

void Map::Regist_autoDoor(int addressX, int addressY) {
  autoDoorList_.AddElement({addressX, addressY, AUTODOOR_OPENTIME, 0});
}

// Stored routes are snapshots of addresses, node ids and costs and do not follow later changes to
// the ways; emptying the list makes the next searches run afresh.
void Map::Init_guestRouteCache() {
  const auto map = Hub()->map_;
  if (map) map->guestRouteCacheList.RemoveAllElements();
}

// Node ids are not compared: the start is the last element, the goal the first.
bool Map::Is_guestRouteCache(int startNodeAddressX, int startNodeAddressY, int endNodeAddressX,
                             int endNodeAddressY) const {
  for (int i = 0; i < guestRouteCacheList.Size(); i++) {
    const auto route = guestRouteCacheList[i];
    // Stored routes have at least two steps, a rule Create_guestRouteCache keeps, so both ends can
    // be read without a size test.
    const RouteStep goal = route[0];
    const RouteStep start = route[route.Size() - 1];
    if (start[0] == startNodeAddressX && start[1] == startNodeAddressY &&
        goal[0] == endNodeAddressX && goal[1] == endNodeAddressY) {
      return true;
    }
  }
  return false;
}

// Puts back what a search leaves in the nodes: from the goal on, each gets its from_ link to the
// next step towards the start, and its cost. The start is only linked to, not written. Without a
// matching route nothing changes.
void Map::Reflect_guestRouteCache(int startNodeAddressX, int startNodeAddressY, int endNodeAddressX,
                                  int endNodeAddressY) {
  for (int i = 0; i < guestRouteCacheList.Size(); i++) {
    const auto route = guestRouteCacheList[i];
    const RouteStep goal = route[0];
    const RouteStep start = route[route.Size() - 1];
    if (start[0] != startNodeAddressX || start[1] != startNodeAddressY ||
        goal[0] != endNodeAddressX || goal[1] != endNodeAddressY) {
      continue;
    }
    for (int k = 0; k + 1 < route.Size(); k++) {
      const RouteStep step = route[k];
      const RouteStep next = route[k + 1];
      const Ref<Node> node = Tile(step[0], step[1])->routeNodeAry_[step[2]];
      node->from_ = Tile(next[0], next[1])->routeNodeAry_[next[2]];
      node->cost_ = step[3];
      // These nodes are written outside a search, so RouteSearch is told of each one.
      RouteSearch::Note_written(*node);
    }
    return;
  }
}

// Call this while the from_ links of a finished search still stand: it follows them from the goal
// back to the start, which is why the goal comes first in the stored route.
void Map::Create_guestRouteCache(int startNodeAddressX, int startNodeAddressY, int startNodeId,
                                 int endNodeAddressX, int endNodeAddressY, int endNodeId) {
  // A full list takes no new route and drops no old one.
  if (guestRouteCacheList.Size() >= GUEST_ROUTE_CACHE_MAX) return;
  const Ptr<Mapchip> endTile = Tile(endNodeAddressX, endNodeAddressY);
  if (!endTile) return;
  Vector<RouteStep> route;
  route.AddElement({endNodeAddressX, endNodeAddressY, endNodeId, 0});
  Ref<Node> node = endTile->routeNodeAry_[endNodeId];
  for (;;) {
    if (node->address_[0] == startNodeAddressX && node->address_[1] == startNodeAddressY &&
        node->Get_id() == startNodeId) {
      break;
    }
    node = RefTo(node->from_);
    // A chain that ends before the start is not stored.
    if (!node) return;
    route.AddElement({node->address_[0], node->address_[1], node->Get_id(), node->cost_});
  }
  // A route of the start node alone would write no cost back when reused, and the search's end
  // would then find no reached node: such a route is searched afresh each time.
  if (route.Size() < 2) return;
  guestRouteCacheList.AddElement(route);
}

void Map::SetDispRectAddress() {
  const auto view = main::screens::View();
  const int zoom = main::screens::TownZoom();
  // A zoom of 0 or less counts as 100, which also keeps the divisions below from dividing by 0. At
  // zoom 200, a view 400 wide gives hw = 200 * 100 / 200 = 100, half of what zoom 100 gives.
  const int scale = zoom > 0 ? zoom : 100;
  const int hw = view->GetGameWidth() / 2 * 100 / scale;
  const int hh = view->GetGameHeight() / 2 * 100 / scale;
  const int cx = ToInt(Camera::pos.x_);
  const int cy = ToInt(Camera::pos.y_);
  Int2 a{};
  Int2 lo{1 << 30, 1 << 30};
  Int2 hi{-(1 << 30), -(1 << 30)};
  // All four corners are converted, because any of them may hold the smallest or largest column or
  // row once turned into an address.
  for (const Int2& corner : {Int2{cx - hw, cy + hh}, Int2{cx + hw, cy + hh}, Int2{cx - hw, cy - hh},
                             Int2{cx + hw, cy - hh}}) {
    Camera::ConvertScreenToAddress(corner, a);
    lo = {std::min(lo[0], a[0]), std::min(lo[1], a[1])};
    hi = {std::max(hi[0], a[0]), std::max(hi[1], a[1])};
  }
  DISP_RECT = {lo, hi};
}

// The tile plays no part: the frame follows from the index alone, so index 3 gives frame 5.
void Map::Get_criffSebF(const Mapchip& /*mapchip*/, int index, int& sebId, int& imgId, int& sebF) {
  sebId = 56;
  imgId = 56;
  sebF = index + 2;
}

// The bus row lies just past the largest row of the appearance points: with points in rows 27 and
// 28 it is 29. An empty list gives row 0.
void Map::Set_busAddress() {
  int lowest = -1;
  for (int i = 0; i < appearPoint_.Size(); i++) lowest = std::max(lowest, appearPoint_[i][1]);
  const int y = lowest + 1;
  busAddress_ = {{{0, y}, {MAPCHIP_WNUM / 2, y}, {MAPCHIP_WNUM - 1, y}}};
}

void Map::Proc_updateBusMapchip() {
  const auto& grid = Hub()->mapchip_;
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      grid[y][x]->Off_gameFlag(Mapchip::GAMEFLAG_ZOO_BUSMAPCHIP);
    }
  }
}

// Outside opening hours the marks stay as they were; within them they are all cleared and set
// anew.
void Map::Proc_updateExistCharaInfo() {
  if (!game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_OPENING_HOURS)) return;
  const auto hub = Hub();
  const auto& grid = hub->mapchip_;
  if (!grid) return;
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) grid[y][x]->is_existChara_ = false;
  }
  const auto mark = [](const Int2& at) {
    if (const Ptr<Mapchip> tile = Tile(at[0], at[1])) tile->is_existChara_ = true;
  };
  for (int i = 0; i < hub->charaList_.Size(); i++) {
    const Ref<Character2> chara = hub->charaList_[i];
    mark(chara->address_);
    // Only characters in state 0 also mark the tiles ahead, at most two nodes from the current
    // route index. With index 4 and six nodes these are nodes 4 and 5, with index 5 only node 5,
    // and a negative index marks none.
    if (chara->Get_state() != 0) continue;
    const int next = chara->paramI_[Character2::PARAMI_NODE_ROUTEINDEX];
    for (int k = next; k < next + 2 && k >= 0 && k < chara->nodeList_.Size(); k++) {
      mark(chara->nodeList_[k]->address_);
    }
  }
}

void Map::Proc_setLightAlphaId() {
  const auto& grid = Hub()->mapchip_;
  const auto state = UserData::GetInstance();
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      grid[y][x]->paramI_[Mapchip::PARAMI_LIGHTALPHAID] = state->Get_timeDay_lightAlphaId(x, y);
    }
  }
}

// The two lists run in step: gate i owns entries i * 3 to i * 3 + 2 of returnGateInfoList_, and
// Get_returnGateAddress computes its index from that. A wall at (10, 6) adds (9, 5), (9, 6) and
// (9, 7).
void Map::Set_gateInfoList() {
  gateInfoList_.RemoveAllElements();
  returnGateInfoList_.RemoveAllElements();
  const auto& grid = Hub()->mapchip_;
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      const Ref<Mapchip> tile = grid[y][x];
      Ptr<MapchipData> first;
      // The lowest-numbered layer with a data row decides, so an entrance wall beneath another
      // piece is not taken as a gate.
      for (int k = 0; k < Mapchip::DATALAYER_MAX && !first; k++) first = tile->Get_mapchipData(k);
      if (!first || !first->IsSpProc(MapchipData::SPPROCTYPE_ENTRANCEWALL)) continue;
      gateInfoList_.AddElement(Array<int>{x, y, first->id_});
      // The gates are the tile's neighbours on the inner side, in rows y - 1 to y + 1.
      for (int g = 0; g < 3; g++) returnGateInfoList_.AddElement(Array<int>{x - 1, y - 1 + g});
    }
  }
}

// The nearest gate is chosen by column distance alone, and equal distances keep the earlier one.
// gateIndex is clamped to its three tiles: gate 1 with gateIndex 7 reads entry 1 * 3 + 2 = 5. With
// no gate registered, the given address comes back.
Map::Int2 Map::Get_returnGateAddress(const Int2& nowAddress, int gateIndex) {
  int best = -1;
  for (int i = 0; i < gateInfoList_.Size(); i++) {
    if (best < 0 || std::abs(gateInfoList_[i][0] - nowAddress[0]) <
                        std::abs(gateInfoList_[best][0] - nowAddress[0])) {
      best = i;
    }
  }
  if (best < 0) return nowAddress;
  const int index = best * 3 + std::clamp(gateIndex, 0, 2);
  if (index >= returnGateInfoList_.Size()) return nowAddress;
  const Array<int> gate = returnGateInfoList_[index];
  return {gate[0], gate[1]};
}

}  // namespace quilmar::game
