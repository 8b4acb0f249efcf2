// What the town map does every frame: the automatic doors and the guests' free-walk values; and
// the cache of guest routes that spares repeated searches.
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::MapchipData;
using data::TenantData;

namespace {

Ptr<main::AppData> Hub() { return main::AppData::GetInstance(); }

Ptr<Mapchip> Tile(int x, int y) {
  const auto& grid = Hub()->mapchip_;
  if (!grid || y < 0 || y >= grid.Length() || x < 0 || x >= grid[y].Length()) return nullptr;
  return grid[y][x];
}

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

void Map::Init_guestRouteCache() {
  const auto map = Hub()->map_;
  if (map) map->guestRouteCacheList.RemoveAllElements();
}

// Node ids are not compared: the start is the last element, the goal the first.
bool Map::Is_guestRouteCache(int startNodeAddressX, int startNodeAddressY, int endNodeAddressX,
                             int endNodeAddressY) const {
  for (int i = 0; i < guestRouteCacheList.Size(); i++) {
    const auto route = guestRouteCacheList[i];
    const RouteStep goal = route[0];
    const RouteStep start = route[route.Size() - 1];
    if (start[0] == startNodeAddressX && start[1] == startNodeAddressY &&
        goal[0] == endNodeAddressX && goal[1] == endNodeAddressY) {
      return true;
    }
  }
  return false;
}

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
    }
    return;
  }
}

void Map::Create_guestRouteCache(int startNodeAddressX, int startNodeAddressY, int startNodeId,
                                 int endNodeAddressX, int endNodeAddressY, int endNodeId) {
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
  guestRouteCacheList.AddElement(route);
}

}  // namespace quilmar::game
