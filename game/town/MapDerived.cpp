// What the map derives from its tiles after every change: route nodes, road joints, the land
// outside the town, the map edges, the fence and the guests' appearance points.
#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::MapchipData;
using data::TenantData;
using pivra::morla::util::Log;

namespace {

// The address steps of the four directions, and the opposite of each.
constexpr FixedArray<FixedArray<int, 2>, 4> DIRECT{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
// Works because DIRECT keeps each step two places from its negation: k = 3, step (-1, 0), gives 5
// % 4 = 1, step (1, 0). Reordering DIRECT would break the wall and link passes that rely on this.
constexpr int Opposite(int k) { return (k + 2) % 4; }
// A practice ring marks its tile and the four around it.
constexpr FixedArray<FixedArray<int, 2>, 5> DRAW_DIRECT{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {0, 0}}};

Ptr<main::AppData> Hub() { return main::AppData::GetInstance(); }

// Gives null for an address off the map or before the grid exists, so callers can ask for
// neighbours without checking bounds first. The grid is indexed row first, and x is checked
// against the length of its own row.
Ptr<Mapchip> Tile(int x, int y) {
  const auto& grid = Hub()->mapchip_;
  if (!grid || y < 0 || y >= grid.Length() || x < 0 || x >= grid[y].Length()) return nullptr;
  return grid[y][x];
}

// Hands f a reference to each cell's tile, so every cell of the grid must hold one. Without a grid
// nothing runs.
template <class F>
void EachTile(F f) {
  const auto& grid = Hub()->mapchip_;
  if (!grid) return;
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) f(*grid[y][x], x, y);
  }
}

// The row whose walls a tile shows: its indoor wall, else its first piece.
Ptr<MapchipData> WallRow(const Mapchip& tile, int wallLayer) {
  const Ptr<MapchipData> wall = tile.Get_mapchipData(wallLayer);
  if (wall && wall->Is_data_indoorWall()) return wall;
  return tile.Get_existDataLayer() == -1 ? nullptr : tile.Get_mapchipData(-1);
}

// A null row blocks nothing, so a tile without a wall row counts as open on all four sides.
bool Blocks(const Ptr<MapchipData>& row, int k) {
  return row && row->routeNotDirect_[k] == MapchipData::ROUTE_NOT_PASS;
}

int Extend_index() { return UserData::GetInstance()->Get_extendIndex(); }

// Both corners are inclusive: [0] holds the lowest x and y of the town, [1] the highest.
Map::Rect Current_range() { return Map::EXTEND_RANGE[Extend_index()]; }

// The layer comes from the row itself, so pieces of different layers can be put on one cell one
// after the other, as the fence does. Cells off the map are skipped.
void Put(int x, int y, const Ptr<MapchipData>& row) {
  const Ptr<Mapchip> tile = Tile(x, y);
  if (tile) tile->Set_mapchipDataId(row->id_, row->layerId_, 0);
}

// The hundreds pick the group and the rest the entry: 15 is group 0, entry 15, and 104 is group 1,
// entry 4.
Ptr<MapchipData> Piece(int v) { return MapchipData::data_extendMapchip[v / 100][v % 100]; }

}  // namespace

// Rebuilds the derived data in a fixed order: node links first, then the users and routes that
// depend on them, then roads, selection and map edges, and the redraw last. While
// is_stop_procUpdateMapchip is set the whole update is skipped, so a change made meanwhile needs a
// later call. The eff argument only reaches the log.
void Map::Proc_updateMapchip(const String& fromStr, bool eff) {
  if (is_stop_procUpdateMapchip) return;
  if (cfg::MyConfig::DEBUG_WORK) {
    Log::Info(String("■Map Proc_updateMapchip() eff = ") + (eff ? "true" : "false") + " " +
              fromStr);
  }
  Update_isNotRoute_mapchip_node(fromStr);
  // A facility put down where another's users stand sends them round to a free side of it.
  const Ptr<UserData> users = UserData::GetInstance();
  for (int i = 0; users && i < users->tenantList_.Size(); i++)
    users->tenantList_[i]->Settle_useSpots();
  // Routes found over the old links would lead through what now stands there.
  Init_guestRouteCache();
  Character2::Renew_brokenRoutes();
  Update_roadCompretion();
  const Ptr<UserData> udat = UserData::GetInstance();
  udat->Set_sideLiine_courseObjId(-1, true);
  udat->paramI_[UserData::PARAMI_SIDELINE_TENANTOBJID] = -1;
  Tenant::Check_selectSideLine(Camera::camera_address[0], Camera::camera_address[1], false);
  Set_bridgeAddInfo();
  Proc_setExtendArea();
  main::screens::RedrawTown(2);
}

// Rebuilds the route graph from nothing in separate passes: which tiles use their full node grid,
// which nodes are open, which of them walls close, the links, and the costs. The passes can't be
// merged, because a tile writes to its neighbours' nodes and links are made from the neighbours'
// finished state.
void Map::Update_isNotRoute_mapchip_node(const String& /*fromStr*/) {
  // Cleared in a pass of its own: a ring also marks tiles that come later in the walk, and
  // clearing those on arrival would lose the mark.
  EachTile([](Mapchip& tile, int, int) { tile.work_value1_ = 0; });
  // Tiles with a facility use their full node grid; a practice ring lends it to its neighbours.
  EachTile([](Mapchip& tile, int x, int y) {
    if (!tile.tenant_) return;
    const Ptr<TenantData> row = tile.tenant_->Get_tenantData();
    if (row && row->Is_data_practiceRing()) {
      for (const auto& d : DRAW_DIRECT) {
        const Ptr<Mapchip> around = Tile(x + d[0], y + d[1]);
        if (around) around->work_value1_ = 1;
      }
    } else {
      tile.work_value1_ = 1;
    }
  });
  EachTile([](Mapchip& tile, int, int) {
    for (int n = 0; n < Mapchip::NODE_NUM; n++) {
      const Ref<Node>& node = tile.routeNodeAry_[n];
      node->isPassAble_ = true;
      node->passList_.RemoveAllElements();
    }
    // From here on only tiles without the full grid remain. They keep node 4 as their single node,
    // and a gate that bars routes loses that one too.
    if (tile.work_value1_ == 1) return;
    for (int n = 0; n < Mapchip::NODE_NUM; n++) {
      if (n != 4) tile.routeNodeAry_[n]->isPassAble_ = false;
    }
    const Ptr<MapchipData> first = tile.Get_mapchipData(-1);
    if (first && first->IsSpProc(MapchipData::SPPROCTYPE_NOTROUTE_GATE)) {
      tile.routeNodeAry_[4]->isPassAble_ = false;
    }
  });
  const int wallLayer = MapchipData::data_indoorWall_leftBtm->layerId_;
  EachTile([wallLayer](Mapchip& tile, int x, int y) {
    for (int n = 0; n < Mapchip::NODE_NUM; n++) {
      const Ref<Node>& node = tile.routeNodeAry_[n];
      // Only open nodes are tested, so one that an earlier tile's wall has closed is not opened
      // again.
      if (node->isPassAble_) node->isPassAble_ = tile.Is_passIndexAble(n);
    }
    // WallRow can give null for such a tile, and wall is dereferenced below.
    if (tile.Get_existDataLayer() == -1) return;
    const Ptr<MapchipData> wall = WallRow(tile, wallLayer);
    for (int k = 0; k < 4; k++) {
      if (!Blocks(wall, k)) continue;
      const Ptr<Mapchip> next = Tile(x + DIRECT[k][0], y + DIRECT[k][1]);
      if (!next) continue;
      // A wall also shuts the nodes on the far side of the border. For k = 0 the neighbour is (x,
      // y + 1), and the nodes closed are those listed for its side 2, facing back to this tile.
      for (const int n : NODE_NOTPASS_WALL[Opposite(k)])
        next->routeNodeAry_[n]->isPassAble_ = false;
    }
    // An entrance wall leaves only nodes 3 to 5 of its tile usable and closes nodes 2 and 8 of the
    // tile at x - 1.
    if (wall->IsSpProc(MapchipData::SPPROCTYPE_ENTRANCEWALL)) {
      for (int n = 0; n < Mapchip::NODE_NUM; n++) {
        if (n < 3 || n > 5) tile.routeNodeAry_[n]->isPassAble_ = false;
      }
      const Ptr<Mapchip> left = Tile(x - 1, y);
      if (left) {
        left->routeNodeAry_[2]->isPassAble_ = false;
        left->routeNodeAry_[8]->isPassAble_ = false;
      }
    }
  });
  // Runs once every node has its final open or closed state. Links are one-way: this tile adds
  // only its own, and the neighbour adds those leading back on its turn.
  EachTile([wallLayer](Mapchip& tile, int x, int y) {
    const Ptr<MapchipData> wall = WallRow(tile, wallLayer);
    for (int k = 0; k < Mapchip::NODE_NUM; k++) {
      const Ref<Node>& node = tile.routeNodeAry_[k];
      if (!node->isPassAble_) continue;
      for (const int m : NODE_PASS_ADDRESS_SAME()[k]) {
        if (tile.routeNodeAry_[m]->isPassAble_) node->passList_.AddElement(tile.routeNodeAry_[m]);
      }
    }
    const bool full = tile.work_value1_ == 1;
    for (int k = 0; k < 4; k++) {
      if (Blocks(wall, k)) continue;
      const Ptr<Mapchip> next = Tile(x + DIRECT[k][0], y + DIRECT[k][1]);
      if (!next) continue;
      const bool nextFull = next->work_value1_ == 1;
      const Ptr<MapchipData> nextWall = WallRow(*next, wallLayer);
      // Either tile's wall is enough to cut the border, so both rows are checked.
      if (Blocks(nextWall, Opposite(k))) continue;
      // A full tile tries the three node pairs of the side; another tile makes one turn with p =
      // 1, from node 4. A neighbour without the full grid is always entered at its node 4, so two
      // such tiles are joined 4 to 4.
      for (int p = full ? 0 : 1; p < (full ? 3 : 2); p++) {
        const int u = full ? NODE_PASS_ADDRESS_DIFFER[k][p][0] : 4;
        const int v = nextFull ? NODE_PASS_ADDRESS_DIFFER[k][p][1] : 4;
        const Ref<Node>& from = tile.routeNodeAry_[u];
        const Ref<Node>& to = next->routeNodeAry_[v];
        if (from->isPassAble_ && to->isPassAble_) from->passList_.AddElement(to);
      }
    }
  });
  const Rect range = Current_range();
  const int a = range[0][0];
  const int b = range[0][1];
  const int l = range[1][1];
  EachTile([a, b, l](Mapchip& tile, int x, int y) {
    const Ptr<MapchipData> row = tile.Get_mapchipData(-1);
    // The costs below are read from this row, so every tile must hold a piece before the map is
    // updated.
    if (!row) throw InvalidOperationException("a tile of the map holds no piece");
    const int c = row->addCost_;
    const int r = tile.tenant_ ? tile.tenant_->Get_rotate() : 0;
    bool wallExtra = false;
    for (const int v : row->routeNotDirect_) wallExtra = wallExtra || v != 0;
    const bool outside = (x < a && y >= b) || (x >= a && y > l);
    for (int n = 0; n < Mapchip::NODE_NUM; n++) {
      const int base = ToInt(ROUTENODE_BASE_MULTI[n] * static_cast<float>(c));
      const int m = row->enterOkPassAry_[r][n];
      // With base 3, m = 0 costs 300, m = 1 costs 30, m = 2 costs 6 and other values 3. The
      // additions come after the factor: the 6 becomes 1006 outside the town, and 1056 if the row
      // also has a nonzero route flag.
      int cost = m == 0 ? base * 100 : m == 1 ? base * 10 : m == 2 ? base * 2 : base;
      if (outside) cost += 1000;
      if (wallExtra) cost += 50;
      tile.routeNodeAry_[n]->paramI_[Node::PARAMI_ADDCOST_GUEST] = cost;
      tile.routeNodeAry_[n]->paramI_[Node::PARAMI_ADDCOST_CHARA] = cost;
    }
    const Ptr<TenantData> facility = tile.tenant_ ? tile.tenant_->Get_tenantData() : nullptr;
    if (!facility) return;
    const Array<Array<int>> positions = facility->Get_usePosInfoAry(r);
    if (!positions) return;
    for (int i = 0; i < positions.Length(); i++) {
      const Array<int> passList = facility->Get_usePosInfoPassList(r, i);
      if (!passList) continue;
      const int slot =
          positions[i][3] == 0 ? Node::PARAMI_ADDCOST_GUEST : Node::PARAMI_ADDCOST_CHARA;
      if (positions[i][3] != 0 && positions[i][3] != 1) continue;
      // Entry 3 of a position picks who pays: 0 guests, 1 characters, others nobody. The surcharge
      // adds up, so a node listed by two positions of the same kind goes from 6 to 1006. It does
      // not grow from update to update, since both slots are assigned afresh above.
      for (const int id : passList) tile.routeNodeAry_[id]->paramI_[slot] += 500;
    }
  });
}

// A cell off the map or without a tenant row on that layer counts as different, so roads end at
// the map's rim.
bool Map::Check_equalTenantData(int e_x, int e_y, int tenantDataId, int dataLayerIndex) {
  const Ptr<Mapchip> tile = Tile(e_x, e_y);
  if (!tile) return false;
  const Ptr<TenantData> row = tile->Get_tenantData(dataLayerIndex);
  return row && row->id_ == tenantDataId;
}

void Map::Update_roadCompretion() {
  EachTile([](Mapchip& tile, int x, int y) {
    for (int layer = 1; layer <= 3; layer++) {
      const Ptr<TenantData> row = tile.Get_tenantData(layer);
      if (!row || !row->IsSpProc(TenantData::SPPROCTYPE_EDGE_ROAD)) continue;
      // Bit k is set when the neighbour in direction k has the same road on the same layer.
      // Neighbours at (x, y + 1) and (x - 1, y) give 1 + 8 = 9, and CONVERT_MRC[9] is the frame.
      int mask = 0;
      for (int k = 0; k < 4; k++) {
        if (Check_equalTenantData(x + DIRECT[k][0], y + DIRECT[k][1], row->id_, layer)) {
          mask |= 1 << k;
        }
      }
      tile.Set_mapchipFrame(layer, CONVERT_MRC[mask]);
    }
  });
  // Finds two by two blocks of one road and flags the cell with the lower x and higher y: roads on
  // (4, 5), (5, 5), (4, 6) and (5, 6) flag (4, 6). The bounds leave out cells that have no column
  // x + 1 or row y - 1.
  for (int y = MAPCHIP_HNUM - 1; y >= 1; y--) {
    for (int x = 0; x <= MAPCHIP_WNUM - 2; x++) {
      const Ptr<Mapchip> tile = Tile(x, y);
      if (!tile) continue;
      for (int layer = 0; layer < Mapchip::DATALAYER_MAX; layer++) {
        tile->is4Ground_[layer] = false;
        const Ptr<TenantData> row = tile->Get_tenantData(layer);
        if (!row || !row->IsSpProc(TenantData::SPPROCTYPE_EDGE_ROAD)) continue;
        tile->is4Ground_[layer] = Check_equalTenantData(x + 1, y, row->id_, layer) &&
                                  Check_equalTenantData(x + 1, y - 1, row->id_, layer) &&
                                  Check_equalTenantData(x, y - 1, row->id_, layer);
      }
    }
  }
  main::screens::RedrawTown(2);
}

void Map::Proc_setExtendArea() {
  const Rect range = Current_range();
  const int a = range[0][0];
  const int l = range[1][1];
  EachTile([a, l](Mapchip& tile, int x, int y) {
    // With a = 10 and l = 20, columns up to 8 and rows from 22 on are marked, while column 9 and
    // row 21 stay unmarked because the fence stands there. Draw_staticRender skips the layers of
    // marked tiles in its first pass.
    tile.paramI_[Mapchip::PARAMI_IS_EXTENDAREA] = x <= a - 2 || y >= l + 2 ? 1 : 0;
  });
  const int w = MAPCHIP_WNUM;
  for (int x = a - 1; x <= w - 1; x++) {
    const Ptr<MapchipData> edge = x == a - 1   ? MapchipData::data_mapEdge_left
                                  : x == w - 1 ? MapchipData::data_mapEdge_center
                                               : MapchipData::data_mapEdge_leftBtm;
    Put(x, 0, edge);
  }
  // With l = 0 the loop has no turns and the end piece lands on row 1.
  if (l >= 0) {
    for (int y = 1; y <= l; y++) Put(w - 1, y, MapchipData::data_mapEdge_rightBtm);
    Put(w - 1, l + 1, MapchipData::data_mapEdge_right);
  }
}

// Lays the fence on the ring of cells just outside the current range. With updateOldArea set, it
// first turns the newly gained land into plain ground and removes the previous stage's fence.
// Stage 0 has no previous range, so that part is skipped.
void Map::Set_zooWallInfo(bool updateOldArea) {
  const int index = Extend_index();
  const Rect range = EXTEND_RANGE[index];
  const int a = range[0][0], b = range[0][1], e = range[1][0], l = range[1][1];
  if (updateOldArea && index > 0) {
    const Rect old = EXTEND_RANGE[index - 1];
    const int oa = old[0][0], ob = old[0][1], oe = old[1][0], ol = old[1][1];
    for (int y = b; y <= l; y++) {
      for (int x = a; x <= e; x++) {
        // Land already inside the old range keeps what stands on it.
        if (x >= oa && x <= oe && y >= ob && y <= ol) continue;
        Put(x, y, MapchipData::data_initGround);
      }
    }
    const int layer0 = Piece(1)->layerId_;
    const int layer1 = Piece(101)->layerId_;
    auto clear = [](int x, int y, int layer) {
      const Ptr<Mapchip> tile = Tile(x, y);
      if (tile) tile->Set_mapchipDataId(-1, layer, 0);
    };
    // The old fence must go before the new one is laid: where a side has not moved, both use the
    // same cells, and clearing later would remove new pieces.
    for (int y = ob; y <= ol; y++) clear(oa - 1, y, layer0);
    clear(oa - 1, ob - 1, layer1);
    clear(oa - 1, ob, layer1);
    for (int x = oa; x <= oe; x++) clear(x, ol + 1, layer0);
    clear(oe, ol + 1, layer1);
    clear(oe + 1, ol + 1, layer1);
    for (int x = oa; x <= oe; x++) clear(x, ob - 1, layer0);
    for (int x = oa - 1; x <= oe + 1; x++) clear(x, ob - 1, layer1);
    for (int y = ob; y <= ol; y++) clear(oe + 1, y, layer0);
    for (int y = ob - 1; y <= ol + 1; y++) clear(oe + 1, y, layer1);
  }
  for (int y = b; y <= l; y++) {
    const int k = y - b;
    // With b = 0 and l = 20, rows 0 to 3 take pieces 5, 4, 3, 2, rows 4 to 16 take 1, and rows 17
    // to 20 take 4, 3, 2, 1.
    Put(a - 1, y, Piece(k < 4 ? 5 - k : y < l - 3 ? 1 : l - y + 1));
  }
  Put(a - 1, b - 1, Piece(102));
  Put(a - 1, b, Piece(101));
  for (int x = a; x <= e; x++) {
    const int k = x - a;
    // The first four columns take 6 to 9, the middle 6, and the last five, from e - 4 to e, take 6
    // to 10.
    Put(x, l + 1, Piece(k < 4 ? 6 + k : x < e - 4 ? 6 : x - e + 10));
  }
  Put(e, l + 1, Piece(109));
  Put(e + 1, l + 1, Piece(108));
  for (int x = a; x <= e; x++) {
    const int k = x - a;
    Put(x, b - 1, Piece(k < 4 ? 11 + k : x < e - 3 ? 15 : x - e + 15));
  }
  for (int x = a - 1; x <= e + 1; x++) {
    Put(x, b - 1, Piece(x == a - 1 ? 102 : x == e + 1 ? 104 : 103));
  }
  for (int y = b; y <= l; y++) {
    const int k = y - b;
    // The tests run in order, so the last row gets 23 only when it lies more than eight rows past
    // b; on a shorter side the fixed pattern wins.
    const int v = k == 0 ? 16 : k <= 6 ? 15 + k : k == 7 ? 18 : k == 8 ? 22 : y == l ? 23 : 16;
    Put(e + 1, y, Piece(v));
  }
  for (int y = b - 1; y <= l + 1; y++) {
    const int k = y - b + 1;
    // Here k counts from the corner row b - 1, one more than in the loop above. Rows with k = 5 to
    // 7 give 201 to 203, entries 1 to 3 of group 2.
    const int v = k == 0       ? 104
                  : k <= 3     ? 105
                  : k == 4     ? 106
                  : k <= 7     ? 196 + k
                  : k == 8     ? 107
                  : y == l + 1 ? 108
                               : 105;
    Put(e + 1, y, Piece(v));
  }
  const auto map = Hub()->map_;
  if (map) map->Set_appearPoint2();
  // Comes last, so that routes and edges are derived from the finished fence and ground.
  Proc_updateMapchip("", false);
}

void Map::Set_appearPoint2() {
  if (appearPoint_.Size() == 0) return;
  const Rect range = Current_range();
  const int a = range[0][0];
  const int l = range[1][1];
  appearPoint2_ = Vector<Int2>();
  for (int i = 0; i < appearPoint_.Size(); i++) {
    const Int2 p = appearPoint_[i];
    // Pulls points beyond the fence back onto its line: with a = 10 and l = 20, (4, 25) becomes
    // (9, 21), while (12, 5) stays. appearPoint_ itself is left alone, so after an extension the
    // points are worked out again from their original places.
    appearPoint2_.AddElement({std::max(p[0], a - 1), std::min(p[1], l + 1)});
  }
}

void Map::Set_bridgeAddInfo() {
  // Runs on every map update, so a flag set elsewhere lasts only until the next one.
  EachTile([](Mapchip& tile, int, int) { tile.bridgeFlag_ = 0; });
}

void Map::Proc_fixBridgeRoute() {
  EachTile([](Mapchip& tile, int, int) { tile.Reset_routeSp(); });
}

}  // namespace quilmar::game
