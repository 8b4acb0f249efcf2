// One piece that a tile of the town can carry (ground, roads, walls, map edges, the parts of each
// facility), from "mapchip_main.txt". Rows have no per-play state and are not saved.
#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {
class UserData;
}

namespace quilmar::data {

class TenantData;

class MapchipData : public BaseData {
 public:
  using Graphics = pivra::morla::ui::Graphics;

  // Special-processing bits (`spProcType_`).
  static constexpr int SPPROCTYPE_INDOORWALL_LEFTBTM = enums::tile_bits::INDOOR_WALL_LEFT;
  static constexpr int SPPROCTYPE_INDOORWALL_RIGHTTOP = enums::tile_bits::INDOOR_WALL_RIGHT;
  static constexpr int SPPROCTYPE_INDOORWALL_TEMP = enums::tile_bits::WALL;
  static constexpr int SPPROCTYPE_ENTRANCEWALL = enums::tile_bits::ENTRANCE_WALL;
  static constexpr int SPPROCTYPE_PRACTICE_RING = 16;
  static constexpr int SPPROCTYPE_SHELF = enums::tile_bits::SHELF;
  static constexpr int SPPROCTYPE_SUBWINDOW_DRAWCHAIR = enums::tile_bits::CHAIR;
  static constexpr int SPPROCTYPE_INIT_GROUND = enums::tile_bits::INITIAL_GROUND;
  static constexpr int SPPROCTYPE_NOTROUTE_GATE = enums::tile_bits::GATE;
  static constexpr int SPPROCTYPE_MAPEDGE_LEFT = enums::tile_bits::EDGE_LEFT;
  static constexpr int SPPROCTYPE_MAPEDGE_LEFTBTM = enums::tile_bits::EDGE_LEFT_BOTTOM;
  static constexpr int SPPROCTYPE_MAPEDGE_CENTER = enums::tile_bits::EDGE_CENTRE;
  static constexpr int SPPROCTYPE_MAPEDGE_RIGHTBTM = enums::tile_bits::EDGE_RIGHT_BOTTOM;
  static constexpr int SPPROCTYPE_MAPEDGE_RIGHT = enums::tile_bits::EDGE_RIGHT;

  // Row flag bits.
  static constexpr int FLAG_GROUND = enums::tile_flag::GROUND;
  static constexpr int FLAG_DEPTH_ROAD = enums::tile_flag::ROAD_DEPTH;
  static constexpr int FLAG_NOTROUTE_TENANT = enums::tile_flag::NO_ROUTE;
  static constexpr int FLAG_INPRACTICE = enums::tile_flag::PRACTICE;

  static constexpr int ROUTE_NOT_PASS = 1;
  static constexpr int EXTEND_LIST_MAX = 3;
  // Sprite sets of `resImageElse_` that draw a shelf's tiers and its goods.
  static constexpr int SHELF_TIER_SEB = 504;
  static constexpr int SHELF_GOODS_SEB = 505;
  static constexpr int SHELF_TIER_MAX = 3;

  struct Offset {
    int x = 0;
    int y = 0;
  };
  // Pixel offset of the goods on shelf tier j for rotation r.
  static constexpr FixedArray<FixedArray<Offset, SHELF_TIER_MAX>, 4> SHELFGOODS_OFFSET{{
      {{{16, -13}, {16, -22}, {16, -31}}},
      {{{14, -6}, {14, -15}, {14, -24}}},
      {{{2, -6}, {2, -15}, {2, -24}}},
      {{{0, -13}, {0, -22}, {0, -31}}},
  }};

  MapchipData();
  explicit MapchipData(const String& line);

  void Load(const String& line);
  static void Setting();
  // Draws the tiles of one facility at (ox, oy); `value1` is the number of shelf tiers that show
  // goods (-1 all three).
  static void Draw_mapchip(Graphics& g, float ox, float oy, int tenantDataId, int rotate,
                           int updateCnt, bool isBuild_mainWindow, int value1);
  // Draws only the facility's tile `cell` (its place in the facility's pattern), at its place
  // beside (ox, oy), as Draw_mapchip draws each of them.
  static void Draw_mapchipCell(Graphics& g, float ox, float oy, int tenantDataId, int rotate,
                               int cell, int value1);

  Ptr<TenantData> Get_tenantData() const;
  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }
  bool IsSpProc2(int bits) const { return (spProcType2_ & bits) != 0; }
  bool Is_data_indoorWall() const { return IsSpProc(SPPROCTYPE_INDOORWALL_TEMP); }
  int Get_routeNotPassDirect() const;
  String Get_name() const;

  // Columns of "mapchip_main.txt", in cell order.
  String name_;
  int spProcType_ = 0;
  int spProcType2_ = 0;
  int img_ = 0;
  int seb_ = 0;
  int depth_ = 0;
  int onMapchipAddDepth_ = 0;
  int tenantDataId_ = -1;
  int dataState_ = 0;
  int groundAy_ = 0;
  // The image and sprite pairs of `resImageElse_`: empty for none.
  Array<int> mapchipGroundImgId_{};
  Array<int> mapchipOverWriteImgId_groundUp_{};
  Array<int> mapchipOverWriteImgId_{};
  int mapchipOverWriteAddDepth_ = 0;
  Array<int> mapchipOverWriteImgId_optionDraw_{};
  Array<int> mapchipOverWriteImgId_optionDraw_ground_{};
  int mapchipRoadBlockImgId_ = 0;
  int mapchipLightImgId_ = -1;
  int criffImgId_ = 0;
  int workValue_ = 0;
  Array<int> addDepth_{};
  int layerId_ = 0;
  int boundType_ = 0;
  int addCost_ = 0;
  int posEva_ = 0;
  int controlRate_ = 0;
  int miniMapSebF_ = 0;
  int lakeAnimeDataId_ = 0;
  Array<int> routeNotDirect_{};
  // One weight per route node (9) for each facility rotation.
  Array<Array<int>> enterOkPassAry_{};
  int drawInsteadMapchipDataId_ = -1;
  int extendValue_ = -1;
  Array<int> charaAddDepth_{};

  // Rows bound by Setting, or none.
  static Ptr<MapchipData> data_indoorWall_leftBtm;
  static Ptr<MapchipData> data_indoorWall_rightTop;
  static Ptr<MapchipData> data_entranceWall;
  static Ptr<MapchipData> data_initGround;
  static Ptr<MapchipData> data_mapEdge_left;
  static Ptr<MapchipData> data_mapEdge_leftBtm;
  static Ptr<MapchipData> data_mapEdge_center;
  static Ptr<MapchipData> data_mapEdge_rightBtm;
  static Ptr<MapchipData> data_mapEdge_right;
  // Entrance pieces of an old venue-map format; no row binds them.
  static Ptr<MapchipData> data_entranceObj;
  static Ptr<MapchipData> data_entranceBackObj;
  // The border pieces around the town's extension range: three lists with empty slots.
  static FixedArray<Vector<Ptr<MapchipData>>, EXTEND_LIST_MAX> data_extendMapchip;

  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
};

}  // namespace quilmar::data
