#include "game/match/MapchipMatchData.h"

#include "framework/resources/packs/ResourceManager.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"

namespace quilmar::data {

MapchipMatchData::MapchipMatchData(const String& src) { Load(src); }

void MapchipMatchData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  name_ = cells.Text(1);
  spProcType_ = cells.Int(2);
  spProcType2_ = cells.Int(3);
  img_ = cells.Int(4);
  seb_ = cells.Int(5);
  depth_ = cells.Int(6);
  tenantDataId_ = cells.Int(7);
  dataState_ = cells.Int(8);
  groundAy_ = cells.Int(9);
  mapchipGroundImgId_ = cells.IntList(10);
  mapchipOverWriteImgId_groundUp_ = cells.IntList(11);
  mapchipOverWriteImgId_ = cells.IntList(12);
  mapchipRoadBlockImgId_ = cells.IntList(13);
  mapchipLightImgId_ = cells.IntList(14);
  criffImgId_ = cells.IntList(15);
  workValue_ = cells.Int(16);
  addDepth_ = cells.IntList(17);
  layerId_ = cells.Int(18);
  boundType_ = cells.Int(19);
  addCost_ = cells.Int(20);
  posEva_ = cells.Int(21);
  controlRate_ = cells.Int(22);
  miniMapSebF_ = cells.Int(23);
  lakeAnimeDataId_ = cells.Int(24);
  flag_ = cells.Int(25);
}

Ptr<TenantData> MapchipMatchData::Get_tenantData() const {
  if (tenantDataId_ == -1) return nullptr;
  return apdat().tenantData_[tenantDataId_];
}

namespace {

void DrawPair(main::AppData& hub, Graphics& g, float x, float y, const Array<int>& pair,
              int frame) {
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
  int frame = facility->Check(TenantData::FLAG_ROTATE) ? rotate : 0;
  // Roads and rivers with edges show their straight piece outside the build window.
  const bool edged =
      (facility->type_ == TenantData::TYPE_ROAD || facility->type_ == TenantData::TYPE_RIVER) &&
      facility->IsSpProc(TenantData::SPPROCTYPE_EDGE_ROAD);
  if (edged && !isBuild_mainWindow) frame = rotate == 1 ? 1 : 11;
  for (int i = 0; i < cells.Length(); i++) {
    const Ptr<MapchipData> tile = hub.mapchipData_[facility->mapchipDataId_[i]];
    const float x = static_cast<float>(dx2 + 30 * cells[i].x + 30 * cells[i].y);
    const float y = static_cast<float>(dy + 15 * cells[i].x - 15 * cells[i].y);
    DrawPair(hub, g, x, y, tile->mapchipGroundImgId_, frame);
    DrawPair(hub, g, x, y, tile->mapchipOverWriteImgId_groundUp_, frame);
    hub.resMapChip_->DrawSeb(g, x, y, tile->seb_, frame);
    if (facility != TenantData::data_benchPress) {
      DrawPair(hub, g, x, y, tile->mapchipOverWriteImgId_, frame);
    }
  }
}

}  // namespace quilmar::data
