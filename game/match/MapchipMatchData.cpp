/*
 * Reads one row of the venue's tile table into a tile kind, finds the facility kind that a tile
 * carries, and draws a facility's footprint. Load fills the fields column by column, and the
 * facility id it stores is what Get_tenantData later looks up in the hub's table. The static
 * drawing uses none of these fields: it takes the facility, its cells and the town's tile kinds
 * from the hub.
 */
#include "game/match/MapchipMatchData.h"

#include "Columns.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"

namespace quilmar::data {

MapchipMatchData::MapchipMatchData(const String& src) { Load(src); }

void MapchipMatchData::Load(const String& src) {
  namespace column = columns::venue_tile;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  spProcType2_ = cells.Int(column::BITS2);
  img_ = cells.Int(column::IMG);
  seb_ = cells.Int(column::SEB);
  depth_ = cells.Int(column::DEPTH);
  tenantDataId_ = cells.Int(column::FACILITY);
  dataState_ = cells.Int(column::DATA_STATE);
  groundAy_ = cells.Int(column::GROUND_AY);
  mapchipGroundImgId_ = cells.IntList(column::UNDER);
  mapchipOverWriteImgId_groundUp_ = cells.IntList(column::OVER_UNDER);
  mapchipOverWriteImgId_ = cells.IntList(column::OVER);
  mapchipRoadBlockImgId_ = cells.IntList(column::BLOCK);
  mapchipLightImgId_ = cells.IntList(column::LIGHT);
  criffImgId_ = cells.IntList(column::CLIFF);
  workValue_ = cells.Int(column::WORK);
  addDepth_ = cells.IntList(column::ADD_DEPTH);
  layerId_ = cells.Int(column::LAYER);
  boundType_ = cells.Int(column::BOUND);
  addCost_ = cells.Int(column::COST);
  posEva_ = cells.Int(column::POSITION);
  controlRate_ = cells.Int(column::CONTROL);
  miniMapSebF_ = cells.Int(column::MINIMAP);
  lakeAnimeDataId_ = cells.Int(column::LAKE);
  flag_ = cells.Int(column::FLAG);
}

Ptr<TenantData> MapchipMatchData::Get_tenantData() const {
  // -1 marks a tile without a facility and must not reach the table as an index.
  if (tenantDataId_ == -1) return nullptr;
  return apdat().tenantData_[tenantDataId_];
}

namespace {

void DrawPair(main::AppData& hub, Graphics& g, float x, float y, const Array<int>& pair,
              int frame) {
  // An empty list means the tile has no such picture, so there is no pair[1] to read.
  if (pair.Length() == 0) return;
  hub.resImageElse_->DrawSeb(g, x, y, pair[1], frame);
}

}  // namespace

void MapchipMatchData::Draw_mapchip(Graphics& g, int dx2, int dy, int tenantDataId, int rotate,
                                    int /*updateCnt*/, bool isBuild_mainWindow) {
  main::AppData& hub = apdat();
  const Ptr<TenantData> facility = hub.tenantData_[tenantDataId];
  const Array<TenantData::Offset>& cells =
      TenantData::SETMAPCHIP_ADDRESS(facility->mapchipPattern_, rotate);
  // A facility without the rotate flag keeps frame 0 whichever way its footprint is turned.
  int frame = facility->Check(TenantData::FLAG_ROTATE) ? rotate : 0;
  // Roads and rivers with edges show their straight piece outside the build window.
  const bool edged =
      (facility->type_ == TenantData::TYPE_ROAD || facility->type_ == TenantData::TYPE_RIVER) &&
      facility->IsSpProc(TenantData::SPPROCTYPE_EDGE_ROAD);
  // This replaces the frame chosen above, flag or not: rotate 1 gives frame 1, any other rotate
  // frame 11.
  if (edged && !isBuild_mainWindow) frame = rotate == 1 ? 1 : 11;
  for (int i = 0; i < cells.Length(); i++) {
    // Tile ids run parallel to the footprint's cells, so the facility needs at least one id per
    // cell.
    const Ptr<MapchipData> tile = hub.mapchipData_[facility->mapchipDataId_[i]];
    // A step along either axis moves half a 60 by 30 tile: x goes right and down, y right and up.
    // From (100, 50), cell (2, 1) lands at (190, 65).
    const float x = static_cast<float>(dx2 + 30 * cells[i].x + 30 * cells[i].y);
    const float y = static_cast<float>(dy + 15 * cells[i].x - 15 * cells[i].y);
    // Later pictures cover earlier ones, so the order is ground, ground overlay, the tile itself,
    // then the top overlay.
    DrawPair(hub, g, x, y, tile->mapchipGroundImgId_, frame);
    DrawPair(hub, g, x, y, tile->mapchipOverWriteImgId_groundUp_, frame);
    hub.resMapChip_->DrawSeb(g, x, y, tile->seb_, frame);
    if (facility != TenantData::data_benchPress) {
      DrawPair(hub, g, x, y, tile->mapchipOverWriteImgId_, frame);
    }
  }
}

}  // namespace quilmar::data
