/*
 * Builds the tile map of a match venue, answers lookups on it and queues its pictures for drawing.
 * CreateMap picks the map by the enemy organization, then calls Init and LoadMap in that order,
 * because LoadMap uses the apdat_ that Init sets. The tile grid lives in AppData, while its size,
 * screen positions and appear points belong to MapMatch, so LoadMap replaces them together. The
 * static pass queues the tiles with their computed depths, and the dynamic pass adds the ring.
 */
#include "game/match/MapMatch.h"

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/JString.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/MapchipMatchData.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/MapFile.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::MapchipMatchData;
using java::lang::JString;
using pivra::morla::io::RecordStore;
using pivra::morla::util::JarInflater;
using pivra::morla::util::Log;

namespace {

// Depth bases of the static pass.
constexpr int TILE_DRAW_DEPTH_NONE = -10000;
constexpr int TILE_ADD_DEPTH = 15;
constexpr int GROUND_IMAGE_ADD_DEPTH = 38;
constexpr int OVERWRITE_ADD_DEPTH = 22;
constexpr int OVERWRITE_GROUNDUP_ADD_DEPTH = 8;
constexpr int FENCEDEPTH_BACK_NONE = -1000000;
constexpr int FENCEDEPTH_FRONT_NONE = 1000000;

// Callers read entries 0 and 1, so an array shorter than two counts as no picture.
bool HasPicture(const Array<int>& imgSeb) { return imgSeb && imgSeb.Length() >= 2; }

// The index is the tenant's rotation in the first drawing pass and the tile's frame in the second.
// Outside the array the addition is 0: with {0, 6}, index 1 gives 6 and index 2 gives 0.
int AddDepth(const MapchipMatchData& kind, int index) {
  const Array<int>& add = kind.addDepth_;
  return add && index >= 0 && index < add.Length() ? add[index] : 0;
}

}  // namespace

// The zero is a fixed part of the name, not padding: id 3 gives match03.gamemap, id 12 gives
// match012.gamemap.
String MapMatch::Get_mapFileName(int mapId) { return String("match0") + mapId + ".gamemap"; }

void MapMatch::CreateMap() {
  JarInflater archive(
      RecordStore::ReadRecord(main::AppData::RS_RESOURCE, main::AppData::RSRES_MAP));
  // Closes the archive on every way out, including the throw for a map that is not in it.
  Finally close([&] { archive.Close(); });
  const Ref<MapMatch> map = MakeRef<MapMatch>();
  main::AppData::GetInstance()->mapMatch_ = map;
  map->Init();
  const Ptr<data::OrganizationData> org = udat_->Get_matchEntry_enemy_organizationData();
  // Without an enemy organization the venue falls back to map 0, which is match00.gamemap.
  const String name = Get_mapFileName(org ? org->mapId_ : 0);
  const Bytes source = archive.GetData(name);
  if (!source) throw FormatException(String("no venue map ") + name);
  map->LoadMap(source);
}

void MapMatch::ReleaseGrid() {
  auto& grid = main::AppData::GetInstance()->mapchipMatch_;
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (const auto& tile : grid[y]) {
      if (!tile) continue;
      // With counted references, nodes that refer to each other through passList_ and from_ would
      // keep themselves alive, so these links are cut before the grid drops its tiles.
      for (const auto& node : tile->routeNodeAry_) {
        if (!node) continue;
        node->passList_.RemoveAllElements();
        node->from_ = nullptr;
      }
    }
  }
  grid = nullptr;
}

void MapMatch::Init() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  matchManager_ = MatchManager::GetInstance();
  paramI_ = Array<int>(PARAMI_MAX);
}

void MapMatch::LoadMap(const Bytes& source) {
  const MapFile file = MapFile::ParseVenue(JString::New(source));
  const auto& kinds = apdat_->mapchipMatchData_;
  // Every cell must name a venue tile kind before the grid is replaced.
  for (const auto& cells : file.layers) {
    for (int i = 0; i < cells.Size(); i++) {
      const int id = cells[i].id;
      if (!kinds || id < 0 || id >= kinds.Length() || !kinds[id]) {
        throw FormatException(String("venue map: no venue tile kind ") + id);
      }
    }
  }
  if (file.portError) Log::Info(String("■MapMatch LoadMap() ") + file.portError);
  MAPCHIP_WNUM = file.width;
  MAPCHIP_HNUM = file.height;
  Array<Array<Ref<Mapchip>>> grid(file.height);
  for (int y = 0; y < file.height; y++) {
    grid[y] = Array<Ref<Mapchip>>(file.width);
    // Every position gets a tile, even one that no layer fills, because the drawing passes
    // dereference grid[y][x] without a test.
    for (int x = 0; x < file.width; x++) grid[y][x] = MakeRef<Mapchip>(x, y);
  }
  for (const auto& cells : file.layers) {
    for (int i = 0; i < cells.Size(); i++) {
      const MapFile::Cell cell = cells[i];
      const Ref<MapchipMatchData> kind = kinds[cell.id];
      // The layer comes from the tile kind, not from the list in the file that held the cell.
      grid[cell.y][cell.x]->Set_mapchipDataId(kind->id_, kind->layerId_, cell.frame);
    }
  }
  // This must come before the assignment: ReleaseGrid works on the grid held by AppData and would
  // otherwise clear the new one.
  ReleaseGrid();
  apdat_->mapchipMatch_ = grid;
  appearPoint_ = Vector<Int2>::CopyOf(file.appearPoints);
  appearPoint2_ = Vector<Int2>();
  // Keeps one zero pair per appear point, so both lists share their indices.
  for (int i = 0; i < appearPoint_.Size(); i++) appearPoint2_.AddElement({0, 0});
  EXTENDSTART_ADDRESS = file.extendStart;
  EXTEND_RANGE = file.extendRange;
  PORT_ADDRESS = file.port;
  MAPCHIP_SPOS = Array<Array<Int2>>(MAPCHIP_HNUM);
  for (int y = 0; y < MAPCHIP_HNUM; y++) {
    MAPCHIP_SPOS[y] = Array<Int2>(MAPCHIP_WNUM);
    // A step in x adds 30 across and takes 15 off the height value; a step in y adds 30 and 15.
    // Tile x=3, y=1 lands at {120, -15}, and tile 0, 0 at {0, 15}.
    for (int x = 0; x < MAPCHIP_WNUM; x++) MAPCHIP_SPOS[y][x] = {30 * (x + y), 15 * (y - x) + 15};
  }
  if (const Ptr<Camera> camera = Camera::GetInstance()) camera->Set_initPos();
  main::screens::RedrawRing(2);
}

void MapMatch::Update() {
  if (ringObj_) ringObj_->Update_rope();
}

// Measures the grid that is in place now, taking the first row's width for all rows, and also
// works before Init has set apdat_. Is_inMap compares with the size stored by the last LoadMap
// instead.
bool MapMatch::InMap(int xi, int yi) const {
  const auto& grid = apdat_ ? apdat_->mapchipMatch_ : main::AppData::GetInstance()->mapchipMatch_;
  if (!grid || grid.Length() == 0 || !grid[0]) return false;
  return xi >= 0 && xi < grid[0].Length() && yi >= 0 && yi < grid.Length();
}

bool MapMatch::Is_inMap(int xi, int yi) {
  return xi >= 0 && xi < MAPCHIP_WNUM && yi >= 0 && yi < MAPCHIP_HNUM;
}

Ptr<Mapchip> MapMatch::Get_mapchip(int xi, int yi) const {
  if (!Is_inMap(xi, yi)) return nullptr;
  const auto& grid = main::AppData::GetInstance()->mapchipMatch_;
  // ReleaseGrid leaves the stored size as it was, so passing Is_inMap does not prove that a grid
  // exists.
  if (!grid || yi >= grid.Length() || !grid[yi] || xi >= grid[yi].Length()) return nullptr;
  return grid[yi][xi];
}

void MapMatch::Draw_staticRender(Graphics& /*g*/) {
  main::AppData& hub = *main::AppData::GetInstance();
  const auto& grid = hub.mapchipMatch_;
  if (!grid || !MAPCHIP_SPOS) return;
  // Grid and positions are held in different places, so both passes stay within the smaller of the
  // two.
  const int rows = grid.Length() < MAPCHIP_SPOS.Length() ? grid.Length() : MAPCHIP_SPOS.Length();
  for (int y = 0; y < rows; y++) {
    for (int x = 0; x < grid[y].Length() && x < MAPCHIP_SPOS[y].Length(); x++) {
      Mapchip& tile = *grid[y][x];
      // The fence depths are reset before the extend area test, so tiles skipped there get them
      // too, but keep their old draw depth.
      tile.paramI_[Mapchip::PARAMI_FENCEDEPTH_BACK] = FENCEDEPTH_BACK_NONE;
      tile.paramI_[Mapchip::PARAMI_FENCEDEPTH_FRONT] = FENCEDEPTH_FRONT_NONE;
      if (tile.paramI_[Mapchip::PARAMI_IS_EXTENDAREA] == 1) continue;
      Camera::ConvertScreenToCamera(MAPCHIP_SPOS[y][x], camera_pos);
      tile.paramI_[Mapchip::PARAMI_DRAW_DEPTH] = TILE_DRAW_DEPTH_NONE;
      const Ref<Tenant> tenant = tile.Get_tenant();
      for (int layer = 0; layer < Mapchip::DATALAYER_MAX; layer++) {
        const Ptr<MapchipMatchData> kind = tile.Get_mapchipMatchData(layer);
        if (!kind) continue;
        // For a camera height of 200, a kind depth of 2 and a rotation addition of 4, the result
        // is 200 + 2 + 4 + 15 = 221 plus the layer's base.
        int depth = camera_pos[1] + Mapchip::DEPTH_LAYER_DATA[layer] + kind->depth_;
        if (tenant) {
          // A tile with a building leaves out only layer 0 here; the second pass skips such a tile
          // entirely.
          if (layer == 0 && tenant->Is_building()) continue;
          depth += AddDepth(*kind, tenant->Get_rotate());
        }
        depth += TILE_ADD_DEPTH;
        hub.InsertGameObject(main::AppData::GOBJTYPE_MAPCHIP_MATCH, 0, depth, kind->img_,
                             kind->seb_, tile.Get_mapchipFrame(layer), camera_pos[0], camera_pos[1],
                             255, 100);
        // The tile remembers the greatest depth among its queued layers, or -10000 when none was
        // queued.
        if (depth > tile.paramI_[Mapchip::PARAMI_DRAW_DEPTH]) {
          tile.paramI_[Mapchip::PARAMI_DRAW_DEPTH] = depth;
        }
      }
    }
  }
  for (int y = 0; y < rows; y++) {
    for (int x = 0; x < grid[y].Length() && x < MAPCHIP_SPOS[y].Length(); x++) {
      Mapchip& tile = *grid[y][x];
      const Ref<Tenant> tenant = tile.Get_tenant();
      if (tenant && tenant->Is_building()) continue;
      // camera_pos is shared scratch space that the first pass left at its last tile, so the
      // position is converted again.
      Camera::ConvertScreenToCamera(MAPCHIP_SPOS[y][x], camera_pos);
      for (int layer = 0; layer < Mapchip::DATALAYER_MAX; layer++) {
        const Ptr<MapchipMatchData> kind = tile.Get_mapchipMatchData(layer);
        if (!kind) continue;
        const int f = tile.Get_mapchipFrame(layer);
        const auto insert = [&](const Array<int>& imgSeb, int depth) {
          if (!HasPicture(imgSeb)) return;
          hub.InsertGameObject(main::AppData::GOBJTYPE_IMAGEELSE_SEB, 0, depth, imgSeb[0],
                               imgSeb[1], f, camera_pos[0], camera_pos[1], 255, 100);
        };
        // These extra pictures use fixed layer bases, 4 for the ground and 2 for the two
        // overwrites, whichever layer the kind sits on. They do not change the tile's stored draw
        // depth.
        insert(kind->mapchipGroundImgId_,
               camera_pos[1] + Mapchip::DEPTH_LAYER_DATA[4] + GROUND_IMAGE_ADD_DEPTH);
        insert(kind->mapchipOverWriteImgId_, camera_pos[1] + Mapchip::DEPTH_LAYER_DATA[2] +
                                                 AddDepth(*kind, f) + OVERWRITE_ADD_DEPTH);
        insert(kind->mapchipOverWriteImgId_groundUp_, camera_pos[1] + Mapchip::DEPTH_LAYER_DATA[2] +
                                                          AddDepth(*kind, f) +
                                                          OVERWRITE_GROUNDUP_ADD_DEPTH);
      }
    }
  }
}

void MapMatch::Draw_dynamicRender(Graphics& /*g*/) {
  // Tiles are not queued again here; without a ring object this pass adds nothing.
  if (ringObj_) ringObj_->Draw_ringObj_insert();
}

}  // namespace quilmar::game
