/*
 * Builds the town's tile grid from the map file, turns its tiles into roads and facilities, and
 * answers tile and position queries. CreateMap stores the map in the hub and runs LoadMap, which
 * makes the grid first, then builds on it, then refreshes what is derived from the tiles. The grid
 * lives in the hub, while its width and height are class-level, so the two must change together.
 * Loading a save fills a grid that already exists: Deserialize reads each tile, then
 * Deserialize_final resolves links in a second pass.
 */
#include "game/town/Map.h"

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/JString.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/MapFile.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/RouteSearch.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::MapchipData;
using data::TenantData;
using java::lang::JString;
using pivra::morla::io::RecordStore;
using pivra::morla::util::JarInflater;
using pivra::morla::util::Log;

namespace {

Ptr<main::AppData> Hub() { return main::AppData::GetInstance(); }

}  // namespace

// The nodes of a tile form a 3 by 3 block, numbered row by row. Links run only between direct
// neighbours, never diagonally, and each is listed from both ends: node 4 in the middle has 1, 3,
// 5 and 7, and each of those lists 4.
const FixedArray<Array<int>, 9>& Map::NODE_PASS_ADDRESS_SAME() {
  static const FixedArray<Array<int>, 9> table{
      Array<int>{1, 3},    Array<int>{0, 2, 4},    Array<int>{1, 5},
      Array<int>{0, 4, 6}, Array<int>{1, 3, 5, 7}, Array<int>{2, 4, 8},
      Array<int>{3, 7},    Array<int>{4, 6, 8},    Array<int>{5, 7}};
  return table;
}

// Creating and loading.

void Map::CreateMap() {
  JarInflater archive(
      RecordStore::ReadRecord(main::AppData::RS_RESOURCE, main::AppData::RSRES_MAP));
  // Closes the archive on every way out, also when LoadMap throws on a damaged file.
  Finally close([&] { archive.Close(); });
  const Ref<Map> map = MakeRef<Map>();
  Hub()->map_ = map;
  // Init has to come before LoadMap, which works through apdat_ and udat_.
  map->Init();
  map->LoadMap(archive.GetData(cfg::MyConfig::DEBUG_CHECK_MAPFILE + ".gamemap"));
}

void Map::Init() {
  apdat_ = Hub();
  udat_ = UserData::GetInstance();
}

void Map::ReleaseGrid() {
  auto& grid = Hub()->mapchip_;
  // A grid whose load failed midway has rows, tiles or nodes still missing.
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; grid[y] && x < grid[y].Length(); x++) {
      const auto& tile = grid[y][x];
      if (!tile) continue;
      tile->tenant_ = nullptr;
      if (!tile->routeNodeAry_) continue;
      for (const auto& node : tile->routeNodeAry_) {
        if (!node) continue;
        // The links between nodes are cut while the grid still leads to every node; after the grid
        // is dropped they could no longer be reached from here.
        node->passList_.RemoveAllElements();
        node->from_ = nullptr;
      }
    }
  }
  // grid is a reference to the hub's own field, so this empties the hub. With both sizes at 0,
  // Is_inMap answers false for every address.
  grid = nullptr;
  MAPCHIP_WNUM = 0;
  MAPCHIP_HNUM = 0;
}

void Map::LoadMap(const Bytes& source) {
  IS_LOADMAP_PROC = true;
  Finally done([] { IS_LOADMAP_PROC = false; });
  // The map file does not change while the game runs, and every new game and load reads it: it
  // is parsed once, and the town takes copies of what it keeps.
  static Bytes parsedSource;
  static MapFile parsed;
  if (!parsedSource || !parsedSource.SameElements(source)) {
    // The key is cleared before parsing and set only after success. If Parse throws, no key is
    // left and the next call parses again.
    parsedSource = nullptr;
    parsed = MapFile::Parse(JString::New(source));
    parsedSource = source.Clone();
  }
  const MapFile& file = parsed;
  if (file.portError) Log::Info(String("■Map LoadMap() ") + file.portError);
  CreateGrid(file);
  appearPoint_ = Vector<Int2>::CopyOf(file.appearPoints);
  appearPoint2_ = Vector<Int2>();
  // One {0, 0} slot for each entry of appearPoint_, so both lists have the same length and an
  // index means the same point in each.
  for (int i = 0; i < appearPoint_.Size(); i++) appearPoint2_.AddElement({0, 0});
  EXTENDSTART_ADDRESS = file.extendStart.Clone();
  EXTEND_RANGE = file.extendRange.Clone();
  PORT_ADDRESS = file.port.Clone();
  Fill_mapchipSpos();
  BuildFromTiles();
  Set_mapPlainObj();
  Proc_updateMapchip("LoadMap", false);
  Set_zooWallInfo(true);
  Mapchip::BackUp_mapchipDataId();
  // An Exception from the route setup is logged and loading goes on, so the steps below still run.
  try {
    RouteSearch::Set_tenantRoute();
  } catch (const Exception& e) {
    Log::Info("■Map LoadMap() ★★★★★ error 入口が設定されていません", &e);
  }
  Proc_setExtendArea();
  udat_->Proc_updateExtendMapchip();
  Camera::GetInstance()->Set_initPos();
  const auto& rows = apdat_->tenantData_;
  for (const auto& row : rows) {
    // BuildFromTiles has raised the owned counts through BuildBase, so this reset must stay after
    // it. A row of this kind with three base tiles on the map would otherwise start with those
    // three counted.
    if (row->IsSpProc(TenantData::SPPROCTYPE_LOADMAP_HAVENUM0)) row->Set_haveNum(0);
  }
  main::screens::RedrawTown(2);
  TenantData::Update_tenantAroundBonus(false, nullptr);
  TenantData::UpdateTownPopular();
  const auto& tenants = udat_->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ref<Tenant> tenant = tenants[i];
    tenant->build_townPopular =
        rows[tenant->tenantDataId_]->paramI_[TenantData::PARAMI_BUILD_TOWNPOPULAR];
  }
  Search_autoDoorAndSet();
  Init_guestRouteCache();
}

// Whether every tile of the grid and every node of those tiles is there to be renewed.
bool Map::IsRenewable(const Array<Array<Ref<Mapchip>>>& grid, int width, int height) {
  // One wrong size, missing tile or node that cannot be renewed rejects the whole grid, so
  // CreateGrid never mixes renewed and new tiles.
  if (!grid || grid.Length() != height) return false;
  for (const auto& row : grid) {
    if (!row || row.Length() != width) return false;
    for (const auto& tile : row) {
      if (!tile || !tile->routeNodeAry_ || tile->routeNodeAry_.Length() != Mapchip::NODE_NUM) {
        return false;
      }
      for (const auto& node : tile->routeNodeAry_) {
        if (!node || !node->CanRenew()) return false;
      }
    }
  }
  return true;
}

void Map::CreateGrid(const MapFile& file) {
  // Every new game and load makes the grid of the same map file: the tiles of the last grid are
  // made anew in place, with their nodes, rather than freeing ten thousand nodes and allocating
  // as many. What the last game linked to them goes as ReleaseGrid would cut it.
  const Array<Array<Ref<Mapchip>>> last = apdat_->mapchip_;
  const bool renew = IsRenewable(last, file.width, file.height);
  // ReleaseGrid sets the map sizes to 0, so it must run before they are assigned below.
  if (!renew) ReleaseGrid();
  MAPCHIP_WNUM = file.width;
  MAPCHIP_HNUM = file.height;
  Array<Array<Ref<Mapchip>>> grid(file.height);
  for (int y = 0; y < file.height; y++) {
    grid[y] = Array<Ref<Mapchip>>(file.width);
    for (int x = 0; x < file.width; x++) {
      if (renew) {
        last[y][x]->Renew(x, y);
        grid[y][x] = last[y][x];
      } else {
        grid[y][x] = MakeRef<Mapchip>(x, y);
      }
    }
  }
  apdat_->mapchip_ = grid;
  const auto& rows = apdat_->mapchipData_;
  for (const auto& cells : file.layers) {
    for (int i = 0; i < cells.Size(); i++) {
      const MapFile::Cell cell = cells[i];
      const Ref<MapchipData> row = rows[cell.id];
      // The layer comes from the row's layerId_, not from the position of the cell list in
      // file.layers.
      grid[cell.y][cell.x]->Set_mapchipDataId(row->id_, row->layerId_, cell.frame);
    }
  }
}

void Map::Fill_mapchipSpos() {
  MAPCHIP_SPOS = Array<Array<Int2>>(MAPCHIP_HNUM);
  for (int y = 0; y < MAPCHIP_HNUM; y++) {
    MAPCHIP_SPOS[y] = Array<Int2>(MAPCHIP_WNUM);
    // A step of one column moves the anchor by (30, -15), a step of one row by (30, 15). Tile x 2,
    // y 1 gets (90, 0).
    for (int x = 0; x < MAPCHIP_WNUM; x++) MAPCHIP_SPOS[y][x] = {30 * (x + y), 15 * (y - x) + 15};
  }
}

// Facilities enter the facility list from the top map row down and, within a row, by column.
void Map::BuildFromTiles() {
  const auto& grid = apdat_->mapchip_;
  for (int y = MAPCHIP_HNUM - 1; y >= 0; y--) {
    for (int x = 0; x < MAPCHIP_WNUM; x++) {
      const Ref<Mapchip> tile = grid[y][x];
      for (int layer = 0; layer < Mapchip::DATALAYER_MAX; layer++) {
        const Ptr<MapchipData> piece = tile->Get_mapchipData(layer);
        if (!piece) continue;
        const int rotate = tile->Get_mapchipFrame();
        const Ptr<TenantData> row = piece->Get_tenantData();
        // Several pieces can name the same row, but only its base piece starts the build. Without
        // this test a facility made of four different pieces would be built four times.
        if (!row || row->Get_buildBaseMapchipData() != piece) continue;
        BuildBase(*row, {x, y}, rotate);
      }
      tile->Change_state(tile->Get_groundState());
    }
  }
}

void Map::BuildBase(TenantData& row, const Int2& address, int rotate) {
  if (row.state_ == 0 && !row.IsSpProc(TenantData::SPPROCTYPE_TENANT_RIVER)) {
    row.Add_haveNum(1);
    // Assigned after Add_haveNum, so the row's own flag decides the final value of new_.
    row.new_ = row.Check(TenantData::FLAG_INIT_NEW);
  }
  // Types outside these cases build nothing, though their row may already have been counted above.
  switch (row.type_) {
    case TenantData::TYPE_ROAD:
    case TenantData::TYPE_PLAIN:
    case TenantData::TYPE_SEA:
    case TenantData::TYPE_RIVER:
      TenantData::BuildRoadFirstSelect(address);
      TenantData::Build_road(address, row.id_, false, true);
      break;
    case TenantData::TYPE_MAPOBJ:
    case TenantData::TYPE_TENANT: TenantData::Build(address, row.id_, rotate, false, false); break;
    case TenantData::TYPE_BRIDGE:
      TenantData::Build_backGroundObj(address, row.id_, rotate, false, false);
      break;
    default: break;
  }
}

void Map::Set_mapPlainObj() {
  // Sized from MAPCHIP_HNUM and MAPCHIP_WNUM, so it has to be called again after CreateGrid
  // changes them.
  mapPlainSmallObj_ = Array<Array<int8_t>>(MAPCHIP_HNUM);
  for (int y = 0; y < MAPCHIP_HNUM; y++) {
    mapPlainSmallObj_[y] = Array<int8_t>::Filled(MAPCHIP_WNUM, MAPPLAINOBJ_NONE);
  }
}

// Lookups.

Ptr<Mapchip> Map::Get_mapchip(int xi, int yi) const {
  const auto& grid = Hub()->mapchip_;
  // The bounds come from the grid itself, so a missing grid or an address off the map gives null,
  // which callers must check.
  if (!grid || yi < 0 || yi >= grid.Length()) return nullptr;
  const auto& row = grid[yi];
  if (xi < 0 || xi >= row.Length()) return nullptr;
  return row[xi];
}

bool Map::Is_inMap(int xi, int yi) {
  // Tests the stored sizes only. CreateGrid sets them before the hub has the new grid, so true
  // does not promise that Get_mapchip finds a tile.
  return 0 <= xi && xi < MAPCHIP_WNUM && 0 <= yi && yi < MAPCHIP_HNUM;
}

bool Map::InMap(const Int2& address) const { return InMap(address[0], address[1]); }

bool Map::InMap(int xi, int yi) const {
  const auto& grid = Hub()->mapchip_;
  if (!grid || grid.Length() == 0) return false;
  return 0 <= xi && xi < grid[0].Length() && 0 <= yi && yi < grid.Length();
}

Map::Vector3D& Map::GetGlobalPosFromAddress(const Int2& address, Vector3D& global_pos) {
  Camera::ConvertAddressToGlobal(address, global_pos);
  global_pos.x_ += 50;
  global_pos.z_ += 50;
  return global_pos;
}

Map::Vector3D& Map::GetGlobalPosFromAddress(int xi, int yi, Vector3D& global_pos) {
  // A tile is 100 units wide and the 50 leads to its middle: address (3, 2) gives x 350 and z 250.
  // y_ keeps whatever the caller had in it.
  global_pos.x_ = static_cast<float>(100 * xi + 50);
  global_pos.z_ = static_cast<float>(100 * yi + 50);
  return global_pos;
}

const Map::Vector3D& Map::ChangeScreenToGlobal(int sx, int sy) {
  // All calls share this one vector. The next call overwrites the result, so a caller that needs
  // it longer must copy it.
  static Vector3D work_gpos;
  Camera::ConvertScreenToGlobal(Int2{sx, sy}, work_gpos);
  return work_gpos;
}

bool Map::Is_inParactice(int xi, int yi, bool /*includeWall*/) {
  const auto map = Hub()->map_;
  if (!map) return false;
  const Ptr<Mapchip> tile = map->Get_mapchip(xi, yi);
  // No map, no tile or no ground piece all count as not in the area, so Is_outZoo is true for
  // addresses off the map as well.
  if (!tile) return false;
  const Ptr<MapchipData> ground = tile->Get_mapchipData(Mapchip::DATALAYER_GROUND);
  return ground && ground->Check(MapchipData::FLAG_INPRACTICE);
}

bool Map::Is_outZoo(int xi, int yi) { return !Is_inParactice(xi, yi, false); }

// Save: the tiles row by row, with no count or size; the grid comes from the map file.

void Map::Serialize(java::io::OutputStream& os) const {
  const auto& grid = Hub()->mapchip_;
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[0].Length(); x++) grid[y][x]->Serialize(os);
  }
}

void Map::Deserialize(java::io::InputStream& is) {
  const auto& grid = Hub()->mapchip_;
  for (int y = 0; y < grid.Length(); y++) {
    // Nothing in the stream marks where a tile begins. The grid must have the size it had when
    // saved and be walked in the order of Serialize, or every later tile reads the wrong data.
    for (int x = 0; x < grid[0].Length(); x++) grid[y][x]->Deserialize(is);
  }
}

void Map::Deserialize_final() {
  // Runs over the whole grid before the loop below, because a node link may lead to a tile that
  // the loop has not reached yet.
  Link_loadedTenants();
  const auto& grid = Hub()->mapchip_;
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[0].Length(); x++) grid[y][x]->Deserialize_final();
  }
}

void Map::Link_loadedTenants() {
  const auto& grid = Hub()->mapchip_;
  if (!grid) return;
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[0].Length(); x++) grid[y][x]->Deserialize_final_tenant();
  }
}

}  // namespace quilmar::game
