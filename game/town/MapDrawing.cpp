// How the town map is put into the hub's depth-sorted list: the static pass (tiles, their overlays
// and the door mats), which the town screen keeps in its static layer, and the dynamic pass of
// every drawn frame (construction sites with their worker, shelves, facility animations and the
// door panels).
#include <algorithm>
#include <optional>

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::MapchipData;
using data::TenantData;
using main::AppData;

namespace {

constexpr int FACILITY_LAYER = Mapchip::DATALAYER_OBJ;
constexpr auto& DLD = Mapchip::DEPTH_LAYER_DATA;
// Kinds of the depth-sorted list used by the map.
constexpr int KIND_WRESTLINGCOM = AppData::GOBJTYPE_WRESTLINGCOM_SEB;
constexpr int KIND_TILE = AppData::GOBJTYPE_MAPCHIP;
constexpr int KIND_LIGHT = AppData::GOBJTYPE_MAPCHIP_LIGHT;
constexpr int KIND_FACILITY = AppData::GOBJTYPE_MAPCHIP_DRAW;
constexpr int KIND_ZORVIKCOM = AppData::GOBJTYPE_ZORVIKCOM_SEB;
constexpr int KIND_IMAGEELSE = AppData::GOBJTYPE_IMAGEELSE_SEB;

constexpr int IMG_CROSSING = 75;
constexpr int IMG_BUILDER = 133;
constexpr int IMG_BUILDING_SITE = 148;
constexpr int IMG_DOOR_PANEL = 511;
constexpr int IMG_DOOR_MAT = 512;
// A tile's picture is taken to end this many pixels below its anchor.
constexpr int TILE_BOTTOM = 29;

Ptr<Mapchip> Tile(int x, int y) {
  const auto& grid = AppData::GetInstance()->mapchip_;
  if (!grid || y < 0 || y >= grid.Length() || x < 0 || x >= grid[y].Length()) return nullptr;
  return grid[y][x];
}

// The first layer of the tile that holds a row, or -1.
int FirstLayer(const Mapchip& tile) {
  for (int k = 0; k < Mapchip::DATALAYER_MAX; k++) {
    if (tile.Get_mapchipData(k)) return k;
  }
  return -1;
}

int AtOr(const Array<int>& list, int index, int fallback) {
  return list && index >= 0 && index < list.Length() ? list[index] : fallback;
}

void Queue(int kind, int depth, int img, int seb, int frame, const Map::Int2& at, int alpha) {
  AppData::GetInstance()->InsertGameObject(kind, 0, depth, img, seb, frame, at[0], at[1], alpha,
                                           100);
}

}  // namespace

// Whether the tile anchor at (cx, cy) in camera pixels, with a picture of height h, meets the view.
static bool OnScreen(int cx, int cy, int h) {
  const main::screens::SceneArea town = main::screens::TownArea();
  return cx + 60 >= town.x && town.x + town.gameW >= cx && cy + TILE_BOTTOM >= town.y &&
         town.y + town.gameH >= cy + TILE_BOTTOM - h;
}

// The depth at which the static pass lays the facility's piece on cell (x, y), or none when no
// facility but the ring `ring` stands there.
static std::optional<int> PieceDepth(int x, int y, const Tenant& ring) {
  const Ptr<Mapchip> tile = Tile(x, y);
  if (!tile || !tile->tenant_ || tile->tenant_.get() == &ring) return std::nullopt;
  const Ptr<MapchipData> row = tile->Get_mapchipData(FACILITY_LAYER);
  if (!row) return std::nullopt;
  Map::Int2 at{};
  Camera::ConvertScreenToCamera(Map::MAPCHIP_SPOS[y][x], at);
  return at[1] + DLD[FACILITY_LAYER] + row->depth_ +
         AtOr(row->addDepth_, tile->tenant_->Get_rotate(), 0) + Map::Get_behindRingAddDepth(x, y) +
         15;
}

// A practice ring's mat stands raised, so its picture reaches over the front of the cells along
// its far sides. Its corner pieces sort low, under a wrestler on the apron in front of them, and a
// facility on such a cell would paint over the mat's edge. The part of the piece above its cell's
// far edge is laid once more just over that facility's piece, so each stands at its own depth.
void Map::QueueRaisedMatEdges(const Tenant& tenant, const MapchipData& row, int x, int y, int frame,
                              int alpha) {
  const Ptr<TenantData> tenantRow = tenant.Get_tenantData();
  if (!tenantRow || !tenantRow->Is_data_practiceRing()) return;
  // The far neighbours: up left one column back, up right one row on, and straight up behind
  // the cell's top.
  const FixedArray<FixedArray<int, 3>, 3> sides{
      {{{-1, 0, RAISED_EDGE_LEFT}}, {{0, 1, RAISED_EDGE_RIGHT}}, {{-1, 1, RAISED_EDGE_TOP}}}};
  for (const FixedArray<int, 3>& side : sides) {
    const int dx = side[0], dy = side[1], part = side[2];
    const std::optional<int> behind = PieceDepth(x + dx, y + dy, tenant);
    if (!behind) continue;
    AppData::GetInstance()->InsertGameObject(KIND_TILE, part, *behind + 1, row.img_, row.seb_,
                                             frame, camera_pos[0], camera_pos[1], alpha, 100);
  }
}

void Map::Draw_raisedEdge(pivra::morla::ui::Graphics& g, int part, float x, float y,
                          const std::function<void()>& draw) {
  if (part == RAISED_EDGE_NONE) {
    draw();
    return;
  }
  // The far edges of a cell run from its left corner (x, y + 15) up to its top (x + 30, y) and down
  // to its right corner (x + 60, y + 15), a row for every two columns; the cell behind its top
  // meets it only there, its near edges rising from the top to either side. The part is laid in
  // strips two columns wide, each cut at its edge; the end strips take in what lies beyond the
  // corners.
  constexpr float TOP = 200;
  constexpr float BEYOND = 8;
  const int strips = part == RAISED_EDGE_TOP ? 30 : 15;
  for (int i = 0; i < strips; i++) {
    float from = x + 2.0f * i;
    float edge = 0;
    switch (part) {
      case RAISED_EDGE_LEFT: edge = y + 15 - i; break;
      case RAISED_EDGE_RIGHT:
        from += 30;
        edge = y + i;
        break;
      default: edge = i < 15 ? y - 15 + i : y + 15 - i; break;
    }
    const float before = i == 0 && part != RAISED_EDGE_RIGHT ? BEYOND : 0;
    const float after = i == strips - 1 && part != RAISED_EDGE_LEFT ? BEYOND : 0;
    g.ClipRect(from - before, edge - TOP, 2 + before + after, TOP, true);
    draw();
    g.PopClip();
  }
}

void Map::Draw_staticRender(pivra::morla::ui::Graphics& g) {
  const auto hub = AppData::GetInstance();
  const auto state = UserData::GetInstance();
  const auto& grid = hub->mapchip_;
  if (!grid) return;
  const int alpha0 = state->Get_timeDayLightAlpha(0);
  const int alpha1 = state->Get_timeDayLightAlpha(1);
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      const Ref<Mapchip> tile = grid[y][x];
      tile->paramI_[Mapchip::PARAMI_FENCEDEPTH_BACK] = -1000000;
      tile->paramI_[Mapchip::PARAMI_FENCEDEPTH_FRONT] = 1000000;
      if (tile->paramI_[Mapchip::PARAMI_IS_EXTENDAREA] == 1) continue;
      const int alpha = tile->paramI_[Mapchip::PARAMI_LIGHTALPHAID] != 0 ? alpha1 : alpha0;
      Camera::ConvertScreenToCamera(MAPCHIP_SPOS[y][x], camera_pos);
      const int cy = camera_pos[1];
      const Ref<Tenant> tenant = tile->tenant_;
      const int behindRing = tenant ? Get_behindRingAddDepth(x, y) : 0;
      for (int k = 0; k < Mapchip::DATALAYER_MAX; k++) {
        const Ptr<MapchipData> row = tile->Get_mapchipData(k);
        if (!row) continue;
        const int f = tile->Get_mapchipFrame(k);
        const int base = cy + DLD[k] + row->depth_;
        int depth = base;
        if (tenant) {
          if (k == FACILITY_LAYER) {
            const Ptr<TenantData> tenantRow = tenant->Get_tenantData();
            if (tenant->Is_building() ||
                (tenantRow && tenantRow->IsSpProc(TenantData::SPPROCTYPE_NOTDRAW_STATICRENDER))) {
              continue;
            }
          }
          depth = base + AtOr(row->addDepth_, tenant->Get_rotate(), 0) + behindRing;
        }
        Queue(KIND_TILE, depth + 15, row->img_, row->seb_, f, camera_pos, alpha);
        if (k == FACILITY_LAYER && tenant) QueueRaisedMatEdges(*tenant, *row, x, y, f, alpha);
        if (k <= FACILITY_LAYER && alpha <= 200 && row->mapchipLightImgId_ != -1) {
          Queue(KIND_LIGHT, depth + 16, row->mapchipLightImgId_, row->mapchipLightImgId_, f,
                camera_pos, alpha);
        }
      }
      const int crossing = tile->paramI_[Mapchip::PARAMI_CROSSING01_SEBF];
      if (crossing != -1) {
        Queue(KIND_IMAGEELSE, cy + DLD[3], IMG_CROSSING, IMG_CROSSING, crossing, camera_pos, alpha);
      }
    }
  }
  for (int y = 0; y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      const Ref<Mapchip> tile = grid[y][x];
      if (tile->tenant_ && tile->tenant_->Is_building()) continue;
      Camera::ConvertScreenToCamera(MAPCHIP_SPOS[y][x], camera_pos);
      const int cy = camera_pos[1];
      for (int k = 0; k < Mapchip::DATALAYER_MAX; k++) {
        const Ptr<MapchipData> row = tile->Get_mapchipData(k);
        if (!row) continue;
        const int f = tile->Get_mapchipFrame(k);
        if (row->mapchipGroundImgId_ && row->mapchipGroundImgId_.Length() >= 2) {
          Queue(KIND_IMAGEELSE, cy + DLD[3] + 38, row->mapchipGroundImgId_[0],
                row->mapchipGroundImgId_[1], f, camera_pos, alpha1);
        }
        if (row->mapchipOverWriteImgId_ && row->mapchipOverWriteImgId_.Length() >= 2 &&
            row->Get_tenantData() != TenantData::data_benchPress) {
          Queue(KIND_IMAGEELSE,
                cy + DLD[k] + row->depth_ + AtOr(row->addDepth_, f, 0) +
                    row->mapchipOverWriteAddDepth_ + 22 +
                    (tile->tenant_ ? Get_behindRingAddDepth(x, y) : 0),
                row->mapchipOverWriteImgId_[0], row->mapchipOverWriteImgId_[1], f, camera_pos,
                alpha1);
        }
        if (row->mapchipOverWriteImgId_groundUp_ &&
            row->mapchipOverWriteImgId_groundUp_.Length() >= 2) {
          Queue(KIND_IMAGEELSE, cy + DLD[3] + AtOr(row->addDepth_, f, 0) + 8,
                row->mapchipOverWriteImgId_groundUp_[0], row->mapchipOverWriteImgId_groundUp_[1], f,
                camera_pos, alpha1);
        }
      }
    }
  }
  Draw_mat(g);
}

void Map::Draw_mat(pivra::morla::ui::Graphics& /*g*/) {
  const int alpha = UserData::GetInstance()->Get_timeDayLightAlpha(1);
  for (int i = 0; i < autoDoorList_.Size(); i++) {
    const auto door = autoDoorList_[i];
    const int x = door[AUTODOOR_INDEX_ADDRESS_X] - 1;
    for (int m = 0; m < 3; m++) {
      const int y = door[AUTODOOR_INDEX_ADDRESS_Y] - 1 + m;
      if (!Is_inMap(x, y)) continue;
      Int2 at{};
      Camera::ConvertScreenToCamera(MAPCHIP_SPOS[y][x], at);
      Queue(KIND_IMAGEELSE, at[1] + DLD[4] + 17, IMG_DOOR_MAT + m, IMG_DOOR_MAT + m, 0, at, alpha);
    }
  }
}

void Map::Draw_autoDoor(pivra::morla::ui::Graphics& /*g*/) {
  const int alpha = UserData::GetInstance()->Get_timeDayLightAlpha(1);
  for (int i = 0; i < autoDoorList_.Size(); i++) {
    const auto door = autoDoorList_[i];
    const int cnt = door[AUTODOOR_INDEX_DOORCNT];
    float slide = 0;
    if (cnt < 0) {
      slide = -60;
    } else if (cnt <= AUTODOOR_OPENTIME) {
      slide = static_cast<float>(cnt) * 60.0f / static_cast<float>(AUTODOOR_OPENTIME) - 60.0f;
    }
    const float gx = 100.0f * static_cast<float>(door[AUTODOOR_INDEX_ADDRESS_X]);
    const float gz = 100.0f * static_cast<float>(door[AUTODOOR_INDEX_ADDRESS_Y]);
    for (const float z : {gz + 20.0f + slide, gz + 88.0f - slide}) {
      const Camera::Vector3D panel(gx, 0, z);
      Int2 at{};
      Int2 depthAt{};
      Camera::ConvertGlobalToCamera(panel, at);
      Camera::ConvertGlobalToCamera_dynamicRender(panel, depthAt);
      Queue(KIND_IMAGEELSE, DLD[2] + depthAt[1] - 1, IMG_DOOR_PANEL, IMG_DOOR_PANEL, 0, at, alpha);
    }
  }
}

namespace {

// The step of a training machine's animation, from how long its user has been on it; `progress`
// takes the user's count within one run of the animation. The step is kept in the facility for the
// next frame.
int MachineAnimeStep(Tenant& tenant, const Ptr<TenantData>& row, int& progress) {
  const auto& anime = row->animeDrawParamAry_;
  const bool machine = row != TenantData::data_balanceBall;
  const int useState = tenant.paramI_[Tenant::PARAMI_TENANTUSE_STATE];
  int u = tenant.tenantUserList_.Size() > 0
              ? tenant.tenantUserList_.ElementAt(0)->paramI_[Character2::PARAMI_USETENANT_CNT]
              : 0;
  if (machine && useState >= 7) u = 0;
  int total = 0;
  for (int i = 0; i < anime.Length(); i++) total += AtOr(anime[i], 4, 0);
  progress = u > 0 && total > 0 ? Mod(u, total) : total == 0 ? u : 0;
  int left = progress;
  int s = anime.Length() - 1;
  for (int i = 0; i < anime.Length(); i++) {
    const int duration = AtOr(anime[i], 4, 0);
    if (duration > left) {
      s = i;
      break;
    }
    left -= duration;
  }
  if (useState >= (machine ? 8 : 6) &&
      Mod(tenant.paramI_[Tenant::PARAMI_TENANTUSE_FAN_ANIMEINDEX], 2) == 0) {
    s = 0;
  }
  tenant.paramI_[Tenant::PARAMI_TENANTUSE_FAN_ANIMEINDEX] = s;
  return s;
}

// Whether some decoration of the facility or of its first user marks it in use.
bool Is_optionDrawInUse(const Tenant& tenant) {
  bool inUse = false;
  for (int i = 0; i < tenant.optionDrawList_.Size() && !inUse; i++) {
    inUse = AtOr(tenant.optionDrawList_.ElementAt(i), 1, 0) == 1;
  }
  if (!inUse && tenant.tenantUserList_.Size() > 0) {
    const auto& list = tenant.tenantUserList_.ElementAt(0)->optionDrawList_;
    for (int i = 0; list && i < list.Size() && !inUse; i++) {
      inUse = AtOr(list.ElementAt(i), 1, 0) == 1;
    }
  }
  return inUse;
}

}  // namespace

int Map::Get_behindRingAddDepth(int x, int y) {
  const auto isRing = [](int cx, int cy) {
    const Ptr<Mapchip> tile = Tile(cx, cy);
    const Ptr<TenantData> row =
        tile && tile->tenant_ ? tile->tenant_->Get_tenantData() : Ptr<TenantData>();
    return row && row->Is_data_practiceRing();
  };
  if (isRing(x, y)) return 0;
  // The cells in front of a cell lie one column further or one row nearer; the far corner's cell
  // touches the ring only at its corner.
  return isRing(x + 1, y) || isRing(x, y - 1) || isRing(x + 1, y - 1) ? BEHIND_RING_ADDDEPTH : 0;
}

namespace {

// The lowest and the highest depth at which the static pass lays the facility's pictures of its
// cells; false when none of its cells draws one.
bool FacilityDepths(const Tenant& tenant, int& lowest, int& highest) {
  bool found = false;
  for (int i = 0; tenant.mapchips_ && i < tenant.mapchips_.Length(); i++) {
    const Ptr<Mapchip> tile = tenant.mapchips_[i];
    if (!tile) continue;
    const Ptr<MapchipData> row = tile->Get_mapchipData(FACILITY_LAYER);
    if (!row) continue;
    Map::Int2 at{};
    Camera::ConvertScreenToCamera_dynamicRender(
        Map::MAPCHIP_SPOS[tile->address_[1]][tile->address_[0]], at);
    const int d = at[1] + DLD[FACILITY_LAYER] + row->depth_ +
                  AtOr(row->addDepth_, tenant.Get_rotate(), 0) + 15 +
                  Map::Get_behindRingAddDepth(tile->address_[0], tile->address_[1]);
    lowest = found ? std::min(lowest, d) : d;
    highest = found ? std::max(highest, d) : d;
    found = true;
  }
  return found;
}

}  // namespace

int Map::Get_underFacilityDepth(const Tenant& tenant) {
  int lowest = 0, highest = 0;
  return FacilityDepths(tenant, lowest, highest) ? lowest - 1 : 0;
}

int Map::Get_overFacilityDepth(const Tenant& tenant) {
  int lowest = 0, highest = 0;
  return FacilityDepths(tenant, lowest, highest) ? highest + 1 : 0;
}

void Map::Draw_dynamicRender(pivra::morla::ui::Graphics& g) {
  const auto state = UserData::GetInstance();
  const int alpha = state->Get_timeDayLightAlpha(1);
  const int frame = state->frame_;
  for (int t = 0; t < state->tenantList_.Size(); t++) {
    const Ref<Tenant> tenant = state->tenantList_.ElementAt(t);
    const Ptr<TenantData> row = tenant->Get_tenantData();
    if (!row) continue;
    if (tenant->Is_building()) {
      Draw_buildingSite(g, *tenant, *row, alpha);
      continue;
    }
    if (const Ref<RingObj> ring = tenant->ringObj_) ring->Draw_ringObj_insert();
    tenant->Draw_optionDraw(g);
    if (row == TenantData::data_shelf) Draw_shelf(*tenant, *row, alpha);
    Draw_facilityAnime(*tenant, row, alpha, frame);
  }
  Draw_autoDoor(g);
}

bool Map::Place_dynamicTile(int x, int y, const MapchipData& row) {
  const auto hub = AppData::GetInstance();
  Camera::ConvertScreenToCamera(MAPCHIP_SPOS[y][x], camera_pos);
  Camera::ConvertScreenToCamera_dynamicRender(MAPCHIP_SPOS[y][x], camera_pos_depth);
  // Only facilities are drawn here.
  camera_pos_depth[1] += Get_behindRingAddDepth(x, y);
  int h = 0;
  if (hub->resMapChip_ && row.img_ >= 0 && row.img_ < hub->resMapChip_->img.Length()) {
    if (const auto& image = hub->resMapChip_->img[row.img_]) h = image->GetHeight();
  }
  return OnScreen(camera_pos[0], camera_pos[1], h);
}

void Map::Draw_buildingSite(pivra::morla::ui::Graphics& g, const Tenant& tenant,
                            const TenantData& row, int alpha) {
  for (int i = 0; tenant.mapchips_ && i < tenant.mapchips_.Length(); i++) {
    const Ptr<Mapchip> tile = tenant.mapchips_[i];
    if (!tile) continue;
    const int layer = FirstLayer(*tile);
    if (layer < 0) continue;
    const int x = tile->address_[0];
    const int y = tile->address_[1];
    if (!Place_dynamicTile(x, y, *tile->Get_mapchipData(layer))) continue;
    // The facility's own build time, taken from its row when construction began.
    const int buildTime = tenant.buildTime_;
    int c = 2;
    if (buildTime != 1) {
      c = tenant.stateCnt_ < buildTime / 3 ? 0 : tenant.stateCnt_ < 2 * buildTime / 3 ? 1 : 2;
    }
    int depth = camera_pos_depth[1] + DLD[2] + 15;
    if (const Ptr<Mapchip> behind = Tile(x, y - 1)) {
      const int bl = FirstLayer(*behind);
      if (bl >= 0 &&
          behind->Get_mapchipData(bl)->IsSpProc(MapchipData::SPPROCTYPE_INDOORWALL_TEMP) &&
          c % 2 == 0) {
        depth -= 2;
      }
    }
    Queue(KIND_ZORVIKCOM, depth, IMG_BUILDING_SITE, IMG_BUILDING_SITE, c, camera_pos, alpha);
    DrawBuildAnimeChara(g, camera_pos[0], camera_pos[1], depth + 2, tenant, row, c, tile->address_);
  }
}

void Map::Draw_shelf(Tenant& tenant, const TenantData& row, int alpha) {
  const int r = tenant.Get_rotate();
  for (int i = 0; tenant.mapchips_ && i < tenant.mapchips_.Length(); i++) {
    const Ptr<Mapchip> tile = tenant.mapchips_[i];
    if (!tile) continue;
    const int layer = FirstLayer(*tile);
    if (layer < 0) continue;
    const Ptr<MapchipData> chip = tile->Get_mapchipData(layer);
    if (!Place_dynamicTile(tile->address_[0], tile->address_[1], *chip)) continue;
    const int depth = camera_pos_depth[1] + DLD[2] + chip->depth_ + 15;
    const int n = tenant.Get_stockRate_iconNum();
    if (n == 3) {
      Queue(KIND_TILE, depth, chip->img_, chip->seb_, r, camera_pos, alpha);
    } else {
      Queue(KIND_FACILITY, depth, row.id_, r, n, camera_pos, alpha);
    }
  }
}

void Map::Draw_facilityAnime(Tenant& tenant, const Ptr<TenantData>& row, int alpha, int frame) {
  const int r = tenant.Get_rotate();
  const Ptr<MapchipData> base = row->Get_buildBaseMapchipData();
  const Int2 at = tenant.baseAddress_;
  const Ptr<Mapchip> baseTile = Tile(at[0], at[1]);
  if (!base || !baseTile) return;
  const int f = baseTile->Get_mapchipFrame(FACILITY_LAYER);
  const int baseDepth = base->depth_ + AtOr(base->addDepth_, r, 0) + 15;
  if (row->IsSpProc(TenantData::SPPROCTYPE_DRAW_DYNAMICRENDER)) {
    if (!Place_dynamicTile(at[0], at[1], *base)) return;
    const int depth = camera_pos_depth[1] + DLD[2] + baseDepth;
    if (Is_optionDrawInUse(tenant)) {
      if (base->mapchipOverWriteImgId_ && base->mapchipOverWriteImgId_.Length() >= 2) {
        Queue(KIND_IMAGEELSE, depth + base->mapchipOverWriteAddDepth_,
              base->mapchipOverWriteImgId_[0], base->mapchipOverWriteImgId_[1], f, camera_pos,
              alpha);
      }
      return;
    }
    if (row == TenantData::data_aquarium && Mod(frame, 40) >= 20 && row->animeDrawParamAry_ &&
        row->animeDrawParamAry_.Length() > 0) {
      const Array<int> entry = row->animeDrawParamAry_[0];
      Queue(KIND_IMAGEELSE, depth, entry[0], entry[1], f, camera_pos, alpha);
    } else {
      Queue(KIND_TILE, depth, base->img_, base->seb_, f, camera_pos, alpha);
    }
  }
  if (row == TenantData::data_fan) {
    if (!Place_dynamicTile(at[0], at[1], *base)) return;
    const int s = alpha == 255 ? Mod(frame, 140) / 35 : 0;
    if (row->animeDrawParamAry_ && s < row->animeDrawParamAry_.Length()) {
      const Array<int> entry = row->animeDrawParamAry_[s];
      Queue(KIND_IMAGEELSE, camera_pos_depth[1] + DLD[2] + baseDepth, entry[0], entry[1], f,
            camera_pos, alpha);
    }
  }
  const auto& anime = row->animeDrawParamAry_;
  if (!anime || anime.Length() == 0 || row == TenantData::data_aquarium ||
      row == TenantData::data_fan) {
    return;
  }
  int s = 0;
  int p = frame;
  if (row == TenantData::data_balanceBall || row == TenantData::data_legmachine ||
      row == TenantData::data_rodeomachine) {
    s = MachineAnimeStep(tenant, row, p);
  }
  for (const auto* list : {&row->animeDrawParamAry_, &row->animeDrawParamAry2_}) {
    if (!*list || list->Length() == 0) continue;
    const Array<int> entry = (*list)[s];
    if (!entry || entry.Length() == 0) continue;
    if (row == TenantData::data_fountain) {
      const int duration = entry[4];
      if (Div(Mod(p, 2 * duration), duration) != 1) continue;
    }
    if (!Place_dynamicTile(at[0], at[1], *base)) break;
    Queue(KIND_IMAGEELSE, entry[3] + camera_pos_depth[1] + DLD[2] + baseDepth, entry[0], entry[1],
          r + 4 * entry[2], camera_pos, alpha);
  }
}

void Map::DrawBuildAnimeChara(pivra::morla::ui::Graphics& /*g*/, int dx, int dy, int depth,
                              const Tenant& tenant, const data::TenantData& tenantData,
                              int buildingSebF, const Int2& address) {
  if (tenantData.mapchipPattern_ != 0 && address != tenant.baseAddress_) return;
  const int count = Mod(UserData::GetInstance()->frame_, BUILD_ANIME[BUILD_ANIME.Length() - 1]);
  int step = 0;
  while (step < BUILD_ANIME.Length() - 1 && count >= BUILD_ANIME[step]) step++;
  int f = 2 * step;
  if (f == 6 && tenant.stateCnt_ + 24 >= tenant.buildTime_) f = 4;
  if (buildingSebF != 1) f += 1;
  const Int2 off = BACHARA_OFF[buildingSebF];
  Queue(KIND_WRESTLINGCOM, depth, IMG_BUILDER, IMG_BUILDER, f, Int2{dx + off[0], dy + off[1]},
        UserData::GetInstance()->Get_timeDayLightAlpha(1));
}

}  // namespace quilmar::game
