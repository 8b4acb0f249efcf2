#include "game/match/MapchipMatchData.h"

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

}  // namespace quilmar::data
