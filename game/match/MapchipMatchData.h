#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

class TenantData;

// A tile kind of the match venue map. The columns that the match does not read mirror the town's
// tile table and are kept as they come.
class MapchipMatchData : public BaseData {
 public:
  // The tile on which the ring's left-bottom corner stands.
  static constexpr int SPPROCTYPE_RING_LEFTBTM = enums::venue_tile_bits::RING_LEFT_BOTTOM;
  static constexpr int FLAG_GROUND = enums::venue_tile_flag::GROUND;
  static constexpr int FLAG_DEPTH_ROAD = enums::venue_tile_flag::ROAD_DEPTH;
  static constexpr int FLAG_NOTROUTE_TENANT = enums::venue_tile_flag::NO_ROUTE;

  MapchipMatchData() = default;
  explicit MapchipMatchData(const String& src);
  void Load(const String& src);
  static void Setting() {}

  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }
  bool IsSpProc2(int bits) const { return (spProcType2_ & bits) != 0; }
  // Draws the tile footprint of a facility kind with the town's tile kinds at (dx2, dy), as the
  // town's facility preview does.
  static void Draw_mapchip(Graphics& g, int dx2, int dy, int tenantDataId, int rotate,
                           int updateCnt, bool isBuild_mainWindow);
  // The facility kind the tile carries, or none.
  Ptr<TenantData> Get_tenantData() const;

  String name_;
  int spProcType_ = 0;
  int spProcType2_ = 0;
  int img_ = 0;
  int seb_ = 0;
  int depth_ = 0;
  int tenantDataId_ = -1;
  int dataState_ = 0;
  // Height offset of a person standing on the tile.
  int groundAy_ = 0;
  // {image, sprite set} pairs; empty for none.
  Array<int> mapchipGroundImgId_{Array<int>(0)};
  Array<int> mapchipOverWriteImgId_groundUp_{Array<int>(0)};
  Array<int> mapchipOverWriteImgId_{Array<int>(0)};
  Array<int> mapchipRoadBlockImgId_{Array<int>(0)};
  Array<int> mapchipLightImgId_{Array<int>(0)};
  Array<int> criffImgId_{Array<int>(0)};
  int workValue_ = 0;
  // Extra depth of the overwrite pictures by the tile's frame (or a facility's direction).
  Array<int> addDepth_{Array<int>(0)};
  int layerId_ = 0;
  int boundType_ = 0;
  int addCost_ = 0;
  int posEva_ = 0;
  int controlRate_ = 0;
  int miniMapSebF_ = 0;
  int lakeAnimeDataId_ = 0;
};

}  // namespace quilmar::data
