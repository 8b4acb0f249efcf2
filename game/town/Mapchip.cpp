/*
 * Keeps one tile of the town map: its layers of piece ids and frames, the facility on it, and the
 * route nodes that path searches run over. The layers are the source from which state_ and
 * routeState_ are derived, so building and destruction change the layers first and set the states
 * after. The static methods work on the whole grid held by AppData, for the guests' walk values,
 * the area marks and the search for a near node. Loading takes two steps: Deserialize reads the
 * record, with the facility as an object id, and Deserialize_final then turns that id into the
 * facility.
 */
#include "game/town/Mapchip.h"

#include "framework/foundation/diagnostics/Log.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/match/MapchipMatchData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"
#include "game/town/TownBuild.h"

namespace quilmar::game {

using data::MapchipData;
using data::TenantData;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

namespace {

Ptr<main::AppData> Hub() { return main::AppData::GetInstance(); }

}  // namespace

Mapchip::Mapchip(int x, int y) : Mapchip(x, y, nullptr) {}

// Nodes passed in are reset and used again, and missing ones are made. Init has to come first,
// because it clears the address and the node array that are filled after it.
Mapchip::Mapchip(int x, int y, const Array<Ref<Node>>& nodes) {
  udat_ = UserData::GetInstance();
  Init();
  address_ = {x, y};
  routeNodeAry_ = Array<Ref<Node>>(NODE_NUM);
  for (int id = 0; id < NODE_NUM; id++) {
    Ref<Node> node = nodes ? nodes[id] : nullptr;
    if (node) {
      // As Node(id, x, y) makes it.
      node->Renew();
      node->Set_id(id);
      node->address_ = {x, y};
      node->Set_nodeAddress();
    } else {
      node = MakeRef<Node>(id, x, y);
    }
    // Done for reused and new nodes alike, since the position depends on the tile's address and
    // the node id.
    node->pos_.Set(Get_mapchipPass_gpos(address_, id));
    routeNodeAry_[id] = node;
  }
}

// The temporary takes the present node objects into its own array before the assignment replaces
// this tile's fields, so the nodes outlive the renewal.
void Mapchip::Renew(int x, int y) { *this = Mapchip(x, y, routeNodeAry_); }

void Mapchip::Init() {
  tenant_ = nullptr;
  // -1 marks an empty slot here and in mapchipDataId_; 0 would already name a data row.
  tenantDataId_ = {-1, -1, -1, -1, -1};
  state_ = 0;
  routeState_ = 0;
  mapchipDataId_ = {-1, -1, -1, -1, -1};
  mapchipFrame_ = {};
  address_ = {};
  routeSp_ = {};
  gameFlag_ = 0;
  sideLineFlag_ = 0;
  bridgeFlag_ = 0;
  wallSebF_ = Array<int>(0);
  paramI_ = Array<int>(PARAMI_MAX);
  routeNodeAry_ = nullptr;
  is4Ground_ = {};
  Reset_routeSp();
  paramI_[PARAMI_CROSSING01_SEBF] = -1;
}

// Layer -1 asks for the first occupied layer and gives -1 when the tile has none. Other values
// index the array directly, so they must be real layers.
int Mapchip::Get_mapchipDataId(int layer) const {
  if (layer == -1) {
    const int first = Get_existDataLayer();
    return first == -1 ? -1 : mapchipDataId_[first];
  }
  return mapchipDataId_[layer];
}

// The states are derived again on each call, so a caller that wants a different state has to set
// it afterwards, as Build_backObj does.
void Mapchip::Set_mapchipDataId(int id, int layer, int frame) {
  mapchipDataId_[layer] = id;
  mapchipFrame_[layer] = frame;
  Change_state(Get_groundState());
}

// Layers whose id has no data row are passed over. The ground layer is the fallback and its frame
// is returned without that test.
int Mapchip::Get_mapchipFrame() const {
  for (int layer = 0; layer < DATALAYER_GROUND; layer++) {
    if (Get_mapchipData(layer)) return mapchipFrame_[layer];
  }
  return mapchipFrame_[DATALAYER_GROUND];
}

Ptr<data::MapchipData> Mapchip::Get_mapchipData(int layer) const {
  if (layer == -1) {
    layer = Get_existDataLayer();
    // On a tile without pieces the ground layer is asked; its id is then -1, so the result is
    // null.
    if (layer == -1) layer = DATALAYER_GROUND;
  }
  const int id = mapchipDataId_[layer];
  const auto& rows = Hub()->mapchipData_;
  if (id < 0 || !rows || id >= rows.Length()) return nullptr;
  return rows[id];
}

Ptr<data::MapchipMatchData> Mapchip::Get_mapchipMatchData(int layer) const {
  if (layer == -1) {
    layer = Get_existDataLayer();
    if (layer == -1) layer = DATALAYER_GROUND;
  }
  const int id = mapchipDataId_[layer];
  if (id == -1) return nullptr;
  return Hub()->mapchipMatchData_[id];
}

int Mapchip::Get_existDataLayer() const {
  for (int layer = 0; layer < DATALAYER_MAX; layer++) {
    if (mapchipDataId_[layer] != -1) return layer;
  }
  return -1;
}

// Layer -1 searches the facility ids and not the pieces, so the layer it finds need not be the one
// Get_existDataLayer names.
Ptr<data::TenantData> Mapchip::Get_tenantData(int layer) const {
  if (layer == -1) {
    for (int k = 0; k < DATALAYER_MAX; k++) {
      if (tenantDataId_[k] >= 0) return Hub()->tenantData_[tenantDataId_[k]];
    }
    return nullptr;
  }
  if (tenantDataId_[layer] < 0) return nullptr;
  return Hub()->tenantData_[tenantDataId_[layer]];
}

// The first layer with a data row decides the state. The river test comes before the layer tests,
// so a river piece counts as river on whichever layer it lies. A tile without such a piece is
// plain.
int Mapchip::Get_groundState() const {
  int layer = 0;
  Ptr<MapchipData> piece;
  for (; layer < DATALAYER_MAX && !piece; layer++) piece = Get_mapchipData(layer);
  if (!piece) return STATE_PLAIN;
  // The loop steps once more after it has found the piece: one found on layer 1 leaves layer at 2,
  // and this sets it back.
  layer--;
  const Ptr<TenantData> row = piece->Get_tenantData();
  if (row && row->type_ == TenantData::TYPE_RIVER) return STATE_RIVER;
  if (layer == DATALAYER_OBJ2) return STATE_ROAD;
  if (layer != DATALAYER_RINGOBJ) return STATE_PLAIN;
  return row ? STATE_TENANT : STATE_MAPCHIPOBJ;
}

// Sets both states together. For a facility or a map object, the piece's FLAG_NOTROUTE_TENANT
// chooses between the two closed route states, and a missing piece gives ROUTESTATE_NOTPASS. A
// state without a case falls to ROUTESTATE_NOTIN.
void Mapchip::Change_state(int state) {
  state_ = state;
  switch (state) {
    case STATE_TENANT:
    case STATE_MAPCHIPOBJ: {
      const Ptr<MapchipData> piece = Get_mapchipData(DATALAYER_RINGOBJ);
      routeState_ = piece && piece->Check(MapchipData::FLAG_NOTROUTE_TENANT) ? ROUTESTATE_NOTIN
                                                                             : ROUTESTATE_NOTPASS;
      break;
    }
    case STATE_ROAD: routeState_ = ROUTESTATE_ROAD; break;
    case STATE_PLAIN: routeState_ = ROUTESTATE_PLAIN; break;
    case STATE_RIVER: routeState_ = ROUTESTATE_NOTPASS; break;
    default: routeState_ = ROUTESTATE_NOTIN; break;
  }
}

// The result refers to one static vector that the next call overwrites, so use or copy it before
// calling again.
const Mapchip::Vector3D& Mapchip::Get_mapchipPass_gpos(const FixedArray<int, 2>& address, int id) {
  static Vector3D work_gpos;
  Camera::ConvertAddressToGlobal(address, work_gpos);
  work_gpos.x_ += static_cast<float>(MAPCHIP_PASS_OFF_GPOS[id][0]);
  work_gpos.z_ += static_cast<float>(MAPCHIP_PASS_OFF_GPOS[id][1]);
  return work_gpos;
}

// Shares one static result between calls, like the method above. The address holds the column
// first, while MAPCHIP_SPOS is indexed by row first.
const FixedArray<int, 2>& Mapchip::Get_mapchipPass_spos(const FixedArray<int, 2>& address, int id) {
  static FixedArray<int, 2> work_spos{};
  const FixedArray<int, 2> anchor = Map::MAPCHIP_SPOS[address[1]][address[0]];
  work_spos = {anchor[0] + MAPCHIP_PASS_OFF[id][0], anchor[1] + MAPCHIP_PASS_OFF[id][1]};
  return work_spos;
}

void Mapchip::Build_tenant(Ref<Tenant> tenant, int tenantDataId, int mapchipDataId, int frame) {
  Hub()->tenantData_[tenantDataId];  // must name a facility row
  tenant_ = std::move(tenant);
  tenantDataId_[DATALAYER_OBJ] = tenantDataId;
  Set_mapchipDataId(mapchipDataId, DATALAYER_OBJ, frame);
  Change_state(Get_groundState());
}

// The piece's data row names the layer to fill, so roads and rivers take the same path through
// this method.
void Mapchip::Build_road(int tenantDataId) {
  const Ref<TenantData> row = Hub()->tenantData_[tenantDataId];
  const Ref<MapchipData> piece = Hub()->mapchipData_[row->mapchipDataId_[0]];
  const int layer = piece->layerId_;
  tenantDataId_[layer] = tenantDataId;
  // An edge road keeps the frame already on its layer; other pieces start at frame 0.
  const int frame = row->IsSpProc(TenantData::SPPROCTYPE_EDGE_ROAD) ? mapchipFrame_[layer] : 0;
  Set_mapchipDataId(piece->id_, layer, frame);
  if (row->IsSpProc(TenantData::SPPROCTYPE_TENANT_RIVER)) {
    // A river clears the other layers from DATALAYER_OBJ2 to DATALAYER_GROUND2, so that no road or
    // ground piece is left there. The arrays are written directly, which is why Change_state has
    // to run once more after this loop.
    for (int k = DATALAYER_OBJ2; k <= DATALAYER_GROUND2; k++) {
      if (k == layer) continue;
      tenantDataId_[k] = -1;
      mapchipDataId_[k] = -1;
      mapchipFrame_[k] = 0;
    }
  }
  Change_state(Get_groundState());
}

void Mapchip::Build_backObj(int tenantDataId, int rotate) {
  const Ref<TenantData> row = Hub()->tenantData_[tenantDataId];
  tenantDataId_[DATALAYER_OBJ] = tenantDataId;
  Set_mapchipDataId(row->mapchipDataId_[0], DATALAYER_RINGOBJ, rotate);
  if (row->type_ == TenantData::TYPE_BRIDGE) {
    // Set_mapchipDataId has just derived a route state from the piece. A bridge must be walkable,
    // so the road state is written over it, and it has to come after that call. A later
    // Change_state would replace it again.
    routeState_ = ROUTESTATE_ROAD;
    Set_routeSp(mapchipFrame_[DATALAYER_RINGOBJ]);
  } else {
    Change_state(STATE_MAPCHIPOBJ);
  }
}

// Entries 0 and 2 share one value and entries 1 and 3 the other: rotations 0 and 2 give true,
// false, true, false, and rotations 1 and 3 the reverse.
void Mapchip::Set_routeSp(int rotate) {
  const bool even = rotate % 2 == 0;
  routeSp_ = {even, !even, even, !even};
}

void Mapchip::Reset_routeSp() { routeSp_ = {true, true, true, true}; }

void Mapchip::Destruct_tenant(bool effect) {
  tenant_ = nullptr;
  tenantDataId_[DATALAYER_OBJ] = -1;
  Set_mapchipDataId(-1, DATALAYER_OBJ, 0);
  // With the facility's layer empty, the state falls back to what the remaining pieces give.
  Change_state(Get_groundState());
  if (effect) {
    const FixedArray<int, 2> s = Map::MAPCHIP_SPOS[address_[1]][address_[0]];
    Hub()->AddEffectSatSmokeDestruct(0, s[0] + 30, s[1] - 15);
  }
}

// The layer comes from the shared TenantData::firstSelectLayer and not from a parameter, so the
// selection must be made before the call. The id found there is removed from each layer that holds
// it, and the smoke appears only if a piece was really removed.
void Mapchip::Destruct_road(bool effect) {
  const int layer = TenantData::firstSelectLayer;
  tenantDataId_[layer] = -1;
  // Read before the loop clears the entry, because the loop compares the layers with it.
  const int d = mapchipDataId_[layer];
  bool emptied = false;
  if (d != -1) {
    for (int k = 0; k < DATALAYER_MAX; k++) {
      if (mapchipDataId_[k] != d) continue;
      mapchipDataId_[k] = -1;
      mapchipFrame_[k] = 0;
      emptied = true;
    }
  }
  Change_state(Get_groundState());
  if (emptied && effect) {
    const FixedArray<int, 2> s = Map::MAPCHIP_SPOS[address_[1]][address_[0]];
    Hub()->AddEffectSatSmokeDestruct(0, s[0] + 30, s[1] - 15);
  }
}

// Refuses to build the same thing twice: when the base piece already lies on its layer with a
// facility id, or when the road on the tile belongs to the same facility row. A different road may
// replace a road or river.
bool Mapchip::Is_buildRoadAble(int tenantDataId, int /*x*/, int /*y*/) const {
  if (tenantDataId == -1) return false;
  const Ref<TenantData> row = Hub()->tenantData_[tenantDataId];
  const Ptr<MapchipData> base = row->Get_buildBaseMapchipData();
  const int layer = base->layerId_;
  if (Get_tenantData(layer) && mapchipDataId_[layer] == base->id_) return false;
  if (!Is_state(STATE_RIVER) && !Is_state(STATE_ROAD)) return true;
  const Ptr<MapchipData> road = Get_mapchipData(DATALAYER_OBJ2);
  if (road) {
    const Ptr<TenantData> roadRow = road->Get_tenantData();
    if (roadRow && roadRow->id_ == tenantDataId) return false;
  }
  return true;
}

// The tile's own fields play no part: TownBuild judges the given address under the shared build
// mode.
bool Mapchip::Is_buildTenantAble(int /*tenantDataId*/, int x, int y) const {
  return TownBuild::Ch_build(x, y, data::TenantData::tenantBuildMode, false);
}

// True for the three tiles one column to the left of a door: a door at (10, 6) makes (9, 5), (9,
// 6) and (9, 7) front tiles. These are the same offsets that Map::Set_gateInfoList uses for its
// gates.
bool Mapchip::Is_frontEntrance() const {
  for (int i = 0; i < Map::autoDoorList_.Size(); i++) {
    const auto door = Map::autoDoorList_[i];
    const int dy = door[Map::AUTODOOR_INDEX_ADDRESS_Y] - address_[1];
    if (door[Map::AUTODOOR_INDEX_ADDRESS_X] == address_[0] + 1 && dy >= -1 && dy <= 1) return true;
  }
  return false;
}

// The nearest node in two passes, linked nodes first; none when no node off the map edge is
// passable.
Ref<Node> Mapchip::Get_nearRouteNode_tile(const Vector3D& pos) const {
  const int x = address_[0];
  const int y = address_[1];
  // The ids run in rows of three, 0 to 2, 3 to 5 and 6 to 8, so column 0 of the map leaves out 0,
  // 3 and 6. The -1 entries match no id, so an inner tile leaves out none.
  FixedArray<int, 3> edge{-1, -1, -1};
  if (x == 0) {
    edge = {0, 3, 6};
  } else if (x == Map::MAPCHIP_WNUM - 1) {
    edge = {2, 5, 8};
  } else if (y == 0) {
    edge = {6, 7, 8};
  } else if (y == Map::MAPCHIP_HNUM - 1) {
    edge = {0, 1, 2};
  }
  for (int pass = 0; pass < 2; pass++) {
    Ref<Node> best;
    float bestDis = 0;
    for (int id = 0; id < NODE_NUM; id++) {
      const Ref<Node> node = routeNodeAry_[id];
      if (pass == 0 && node->passList_.Size() == 0) continue;
      if (!node->isPassAble_) continue;
      if (id == edge[0] || id == edge[1] || id == edge[2]) continue;
      const float dx = pos.x_ - node->pos_.x_;
      const float dz = pos.z_ - node->pos_.z_;
      // The squared distance is enough for comparing. With the strict test below, the lower id
      // wins when two nodes are equally near.
      const float dis = dx * dx + dz * dz;
      if (!best || dis < bestDis) {
        best = node;
        bestDis = dis;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

// The tile's own nodes are asked first, as the fallback walks the whole grid.
Ref<Node> Mapchip::Get_nearRouteNode(const Vector3D& pos) {
  const Ref<Node> node = Get_nearRouteNode_tile(pos);
  return node ? node : Get_nearRouteNode_all(pos);
}

// The whole-map look-up hands the nearest tile with a linked node back to the tile look-up once;
// when that tile has nothing to offer either, or no tile has a link, there is no node.
Ref<Node> Mapchip::Get_nearRouteNode_all(const Vector3D& pos) {
  Log::Info("■Mapchip Get_nearRouteNode_all() ★★★★★★ メソッドの実行(重い処理)");
  FixedArray<int, 2> a{};
  Camera::ConvertGlobalToAddress(pos, a);
  const auto& grid = Hub()->mapchip_;
  if (!grid) return nullptr;
  struct Candidate {
    Ptr<Mapchip> tile;
    int dis = 0;
  };
  std::vector<Candidate> candidates;
  bool stop = false;
  for (int y = 0; y < grid.Length() && !stop; y++) {
    for (int x = 0; x < grid[y].Length() && !stop; x++) {
      const Ref<Mapchip> tile = grid[y][x];
      bool linked = false;
      // One linked node is enough to make the tile a candidate.
      for (const auto& node : tile->routeNodeAry_) linked = linked || node->passList_.Size() > 0;
      if (!linked) continue;
      const int dis = Abs(x - a[0]) + Abs(y - a[1]);
      candidates.push_back({tile, dis});
      // Distances count columns plus rows, so a tile at distance 1 is a direct neighbour and ends
      // the scan. The tile at distance 0 is collected too but does not end it.
      stop = dis == 1;
    }
  }
  if (candidates.empty()) return nullptr;
  // The exchange order of the game: the first candidate when it is nearest, else the last of the
  // nearest.
  const int n = static_cast<int>(candidates.size());
  // Only the front entry is used afterwards. Distances 3, 2, 2 bring the last entry to the front,
  // and the strict test then keeps it there; 2, 3, 2 leave the first in place. std::sort promises
  // no order among equal distances and could pick another tile.
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (candidates[j].dis < candidates[i].dis) std::swap(candidates[i], candidates[j]);
    }
  }
  // Calls the tile look-up directly, because Get_nearRouteNode would come back here when the tile
  // has no answer and could repeat without end.
  return candidates[0].tile->Get_nearRouteNode_tile(pos);
}

void Mapchip::Update_guestFreeWalkMap() {
  const auto& grid = Hub()->mapchip_;
  if (!grid) return;
  // The values are sums, so each update starts them at 0; otherwise they would grow from frame to
  // frame.
  for (const auto& row : grid) {
    for (const auto& tile : row) tile->paramI_[PARAMI_GUEST_FREEWALK_VALUE] = 0;
  }
  auto add = [&](int x, int y, int value) {
    // The offsets around a facility or character at the border lead off the map, and those are
    // dropped.
    if (y < 0 || y >= grid.Length() || x < 0 || x >= grid[y].Length()) return;
    grid[y][x]->paramI_[PARAMI_GUEST_FREEWALK_VALUE] += value;
  };
  const auto& around = TenantData::MAPCHIPPATTERN_AROUND_ADDRESSLIST;
  const auto& tenants = UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ref<Tenant> tenant = tenants[i];
    const Ptr<TenantData> row = tenant->Get_tenantData();
    const auto offsets = around[row->mapchipPattern_][tenant->Get_rotate()];
    // Contributions add up: a tile around one ordinary facility and two characters gets 10 + 50 +
    // 50 = 110.
    const int value = row->Is_data_practiceRing() ? 70 : 10;
    for (const auto& d : offsets)
      add(tenant->baseAddress_[0] + d.x, tenant->baseAddress_[1] + d.y, value);
  }
  const auto& persons = Hub()->charaList_;
  for (int i = 0; i < persons.Size(); i++) {
    const auto address = persons[i]->address_;
    // Characters have no pattern or rotation of their own, so they use the surroundings of pattern
    // 0, unrotated.
    for (const auto& d : around[0][0]) add(address[0] + d.x, address[1] + d.y, 50);
  }
}

// Queues one debug line for each link of each node, with a depth taken from the node's own camera
// row.
void Mapchip::Draw_nodePath() {
  const auto hub = Hub();
  for (const auto& node : routeNodeAry_) {
    FixedArray<int, 2> c1{};
    Camera::ConvertGlobalToCamera(node->pos_, c1);
    for (int i = 0; i < node->passList_.Size(); i++) {
      FixedArray<int, 2> c2{};
      Camera::ConvertGlobalToCamera(node->passList_[i]->pos_, c2);
      hub->InsertGameObject(main::AppData::GOBJTYPE_DEBUG_DRAWLINE, 0, DEPTH_LAYER_DATA[0] + c1[1],
                            c2[0], c2[1], 0, c1[0], c1[1], 255, 100);
    }
  }
}

void Mapchip::Draw_nodePathAll() {
  const auto& grid = Hub()->mapchip_;
  if (!grid) return;
  for (const auto& row : grid) {
    for (const auto& tile : row) tile->Draw_nodePath();
  }
}

void Mapchip::BackUp_mapchipDataId() {
  // Walks the grid and keeps nothing: the map file is the backup.
}

void Mapchip::Set_areaInfoAll() {
  const auto& grid = Hub()->mapchip_;
  if (!grid) return;
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      // Stores 0 where Is_inParactice holds and 1 elsewhere, the reverse of the boolean.
      grid[y][x]->paramI_[PARAMI_AREAINFO] = Map::Is_inParactice(x, y, true) ? 0 : 1;
    }
  }
}

// A tile with nothing on this layer counts as inside. With a piece on it, only a facility marked
// SPPROCTYPE_TENANT_BRIDGE does.
bool Mapchip::Is_inCourseObj() const {
  const Ptr<MapchipData> piece = Get_mapchipData(DATALAYER_RINGOBJ);
  if (!piece) return true;
  const Ptr<TenantData> row = piece->Get_tenantData();
  return row && row->IsSpProc(TenantData::SPPROCTYPE_TENANT_BRIDGE);
}

int Mapchip::Get_mapchipEva() const {
  const Ptr<MapchipData> piece = Get_mapchipData(-1);
  return piece ? piece->posEva_ : 0;
}

bool Mapchip::Is_haveWallInfo() const {
  // Init leaves this array with length 0, so the length test comes first and such a tile answers
  // false.
  for (int i = 0; i < wallSebF_.Length() && i < 4; i++) {
    if (wallSebF_[i] != -1) return true;
  }
  return false;
}

// Deserialize reads the same fields in the same order and widths, so a change here needs its
// counterpart there. Parameters and nodes are preceded by their counts. wallSebF_ is not, so the
// tile read into must already hold an array of the same length.
void Mapchip::Serialize(java::io::OutputStream& os) const {
  StreamUtil::WriteInt(os, tenant_ ? tenant_->Get_objId() : -1);
  for (const int id : tenantDataId_) StreamUtil::WriteShort(os, id);
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteShort(os, routeState_);
  for (const int id : mapchipDataId_) StreamUtil::WriteShort(os, id);
  for (const int frame : mapchipFrame_) StreamUtil::WriteShort(os, frame);
  StreamUtil::WriteShort(os, address_[0]);
  StreamUtil::WriteShort(os, address_[1]);
  for (const bool flag : routeSp_) StreamUtil::WriteBoolean(os, flag);
  StreamUtil::WriteInt(os, gameFlag_);
  StreamUtil::WriteInt(os, sideLineFlag_);
  StreamUtil::WriteInt(os, bridgeFlag_);
  for (const int frame : wallSebF_) StreamUtil::WriteShort(os, frame);
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteShort(os, routeNodeAry_.Length());
  for (const auto& node : routeNodeAry_) node->Serialize(os);
}

void Mapchip::Deserialize(java::io::InputStream& is) {
  // Only the object id is kept for now; Deserialize_final_tenant looks up the facility later.
  deserializeFinal_tenantObjId_ = StreamUtil::ReadInt(is);
  for (int& id : tenantDataId_) id = StreamUtil::ReadShort(is);
  state_ = StreamUtil::ReadShort(is);
  routeState_ = StreamUtil::ReadShort(is);
  for (int& id : mapchipDataId_) id = StreamUtil::ReadShort(is);
  for (int& frame : mapchipFrame_) frame = StreamUtil::ReadShort(is);
  address_[0] = StreamUtil::ReadShort(is);
  address_[1] = StreamUtil::ReadShort(is);
  for (bool& flag : routeSp_) flag = StreamUtil::ReadBoolean(is);
  gameFlag_ = StreamUtil::ReadInt(is);
  sideLineFlag_ = StreamUtil::ReadInt(is);
  bridgeFlag_ = StreamUtil::ReadInt(is);
  for (int& frame : wallSebF_) frame = StreamUtil::ReadShort(is);
  const int count = StreamUtil::ReadShort(is);
  // A record with fewer parameters than PARAMI_MAX is accepted, and the entries past its count are
  // not read. A larger count would write beyond the array, so it is refused.
  if (count < 0 || count > PARAMI_MAX) throw IOException("tile record: parameter count");
  paramI_ = Array<int>(PARAMI_MAX);
  for (int i = 0; i < count; i++) paramI_[i] = StreamUtil::ReadInt(is);
  // Every user of a tile indexes its nine nodes.
  const int nodes = StreamUtil::ReadShort(is);
  if (nodes != NODE_NUM) throw IOException("tile record: node count");
  // A load reads thousands of nodes: those that the tile was made with are read into again.
  const Array<Ref<Node>> made = routeNodeAry_;
  const bool renew = made && made.Length() == NODE_NUM;
  routeNodeAry_ = Array<Ref<Node>>(NODE_NUM);
  for (int i = 0; i < NODE_NUM; i++) {
    Ref<Node> node = renew ? made[i] : nullptr;
    // A node that cannot be renewed is left untouched, and a new one takes its place in this tile.
    if (node && node->CanRenew()) {
      node->Renew();
    } else {
      node = MakeRef<Node>(0, 0, 0);
    }
    node->Deserialize(is);
    routeNodeAry_[i] = node;
  }
}

// Needs the facilities to be loaded already, since the stored id is looked up among them; -1
// stands for no facility.
void Mapchip::Deserialize_final_tenant() {
  tenant_ = deserializeFinal_tenantObjId_ == -1
                ? nullptr
                : Tenant::Get_tenant_fromObjId(deserializeFinal_tenantObjId_);
}

// Runs after Deserialize, whose object id and nodes it completes.
void Mapchip::Deserialize_final() {
  Deserialize_final_tenant();
  for (const auto& node : routeNodeAry_) node->Deserialize_final();
}

}  // namespace quilmar::game
