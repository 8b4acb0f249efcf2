/*
 * Turns table rows into tile pieces and indexes the special ones. Load fills a single row and
 * rejects malformed image lists. Setting then walks the whole tile table, so it has to run after
 * the rows are in place; it binds the marked rows to static pointers and sorts others into the
 * extend lists. The static pointers to the application and user data are shared by all pieces and
 * set by the constructors.
 */
#include "game/data/town/MapchipData.h"

#include "Columns.h"
#include "game/data/BaseData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

// These pointers are null until Setting finds a row with the matching bit.
Ptr<MapchipData> MapchipData::data_indoorWall_leftBtm;
Ptr<MapchipData> MapchipData::data_indoorWall_rightTop;
Ptr<MapchipData> MapchipData::data_entranceWall;
Ptr<MapchipData> MapchipData::data_initGround;
Ptr<MapchipData> MapchipData::data_mapEdge_left;
Ptr<MapchipData> MapchipData::data_mapEdge_leftBtm;
Ptr<MapchipData> MapchipData::data_mapEdge_center;
Ptr<MapchipData> MapchipData::data_mapEdge_rightBtm;
Ptr<MapchipData> MapchipData::data_mapEdge_right;
Ptr<MapchipData> MapchipData::data_entranceObj;
Ptr<MapchipData> MapchipData::data_entranceBackObj;
// One list per hundred of extendValue_, with the last two digits as the slot.
FixedArray<Vector<Ptr<MapchipData>>, MapchipData::EXTEND_LIST_MAX>
    MapchipData::data_extendMapchip{};
Ptr<main::AppData> MapchipData::apdat_;
Ptr<game::UserData> MapchipData::udat_;

MapchipData::MapchipData() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
}

// Goes through the default constructor first, so the shared pointers are set before the row is
// read.
MapchipData::MapchipData(const String& line) : MapchipData() { Load(line); }

void MapchipData::Load(const String& line) {
  namespace column = columns::tile;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  spProcType2_ = cells.Int(column::BITS2);
  img_ = cells.Int(column::IMG);
  seb_ = cells.Int(column::SEB);
  depth_ = cells.Int(column::DEPTH);
  onMapchipAddDepth_ = cells.Int(column::ON_DEPTH);
  tenantDataId_ = cells.Int(column::FACILITY);
  dataState_ = cells.Int(column::DATA_STATE);
  groundAy_ = cells.Int(column::GROUND_AY);
  mapchipGroundImgId_ = cells.IntList(column::UNDER);
  mapchipOverWriteImgId_groundUp_ = cells.IntList(column::OVER_UNDER);
  mapchipOverWriteImgId_ = cells.IntList(column::OVER);
  mapchipOverWriteAddDepth_ = cells.Int(column::OVER_DEPTH);
  mapchipOverWriteImgId_optionDraw_ = cells.IntList(column::OPTION);
  mapchipOverWriteImgId_optionDraw_ground_ = cells.IntList(column::OPTION2);
  mapchipRoadBlockImgId_ = cells.Int(column::BLOCK);
  mapchipLightImgId_ = cells.Int(column::LIGHT);
  criffImgId_ = cells.Int(column::CLIFF);
  workValue_ = cells.Int(column::CHAIR);
  addDepth_ = cells.IntList(column::ADD_DEPTH);
  layerId_ = cells.Int(column::LAYER);
  boundType_ = cells.Int(column::BOUND);
  addCost_ = cells.Int(column::COST);
  posEva_ = cells.Int(column::POSITION);
  controlRate_ = cells.Int(column::CONTROL);
  miniMapSebF_ = cells.Int(column::MINIMAP);
  lakeAnimeDataId_ = cells.Int(column::LAKE);
  routeNotDirect_ = cells.IntList(column::CLOSED);
  enterOkPassAry_ = game::GameUtil::Load_intAry2(cells.Text(column::PASSES));
  drawInsteadMapchipDataId_ = cells.Int(column::INSTEAD);
  extendValue_ = cells.Int(column::EXTEND);
  charaAddDepth_ = cells.IntList(column::INSIDE);
  flag_ = cells.Int(column::FLAG);
  // These lists may be empty, meaning no image, but a single entry would be an image without its
  // sprite. The check comes after the fields are filled, so a rejected row has already taken its
  // new values.
  for (const Array<int>* pair :
       {&mapchipGroundImgId_, &mapchipOverWriteImgId_groundUp_, &mapchipOverWriteImgId_}) {
    if (pair->Length() == 1) {
      throw FormatException(String("tile ") + id_ + ": an image list needs image and sprite");
    }
  }
}

void MapchipData::Setting() {
  struct Binding {
    int bit;
    Ptr<MapchipData>* row;
  };
  // Pairs a bit with the address of the static pointer it fills, so a new special piece needs just
  // one more entry here.
  const Binding bindings[] = {
      {SPPROCTYPE_INDOORWALL_LEFTBTM, &data_indoorWall_leftBtm},
      {SPPROCTYPE_INDOORWALL_RIGHTTOP, &data_indoorWall_rightTop},
      {SPPROCTYPE_ENTRANCEWALL, &data_entranceWall},
      {SPPROCTYPE_INIT_GROUND, &data_initGround},
      {SPPROCTYPE_MAPEDGE_LEFT, &data_mapEdge_left},
      {SPPROCTYPE_MAPEDGE_LEFTBTM, &data_mapEdge_leftBtm},
      {SPPROCTYPE_MAPEDGE_CENTER, &data_mapEdge_center},
      {SPPROCTYPE_MAPEDGE_RIGHTBTM, &data_mapEdge_rightBtm},
      {SPPROCTYPE_MAPEDGE_RIGHT, &data_mapEdge_right},
  };
  const auto& table = main::AppData::GetInstance()->mapchipData_;
  for (int i = 0; i < table.Length(); i++) {
    for (const Binding& binding : bindings) {
      // A row may carry several bits and fill several pointers. If two rows carry the same bit,
      // the later one stays bound.
      if (table[i]->IsSpProc(binding.bit)) *binding.row = table[i];
    }
  }
  for (int k = 0; k < EXTEND_LIST_MAX; k++) {
    // List k holds the rows whose value lies in 100k to 100k + 99, each at its slot.
    const auto inList = [k](int value) { return value >= 100 * k && value < 100 * (k + 1); };
    // Found in a first pass because the list must have its full size before slots are set. If the
    // values are 200 and 205, list 2 gets size 6. A list with no rows still gets size 1, so its
    // slot 0 exists without a row.
    int highest = 0;
    for (int i = 0; i < table.Length(); i++) {
      const int value = table[i]->extendValue_;
      if (inList(value)) highest = std::max(highest, value % 100);
    }
    const Vector<Ptr<MapchipData>> list;
    list.SetSize(highest + 1);
    for (int i = 0; i < table.Length(); i++) {
      const int value = table[i]->extendValue_;
      // Value 205 goes to slot 5 of list 2. Of two rows with the same value the later one remains,
      // and slots no row names are left unfilled.
      if (inList(value)) list.SetElementAt(table[i], value % 100);
    }
    data_extendMapchip[k] = list;
  }
}

Ptr<TenantData> MapchipData::Get_tenantData() const {
  // -1 marks a piece without a facility; other values are used directly as an index into the
  // facility table.
  if (tenantDataId_ == -1) return nullptr;
  return apdat_->tenantData_[tenantDataId_];
}

// Reports the lowest closed direction: with directions 1 and 3 closed it returns 1. An empty list
// or one without a closed direction gives -1.
int MapchipData::Get_routeNotPassDirect() const {
  for (int i = 0; i < routeNotDirect_.Length(); i++) {
    if (routeNotDirect_[i] == ROUTE_NOT_PASS) return i;
  }
  return -1;
}

// Builds a label from the id rather than returning name_, so row 12 reads "id=12".
String MapchipData::Get_name() const { return String("id=") + id_; }

}  // namespace quilmar::data
