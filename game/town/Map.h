// The town's tile map: the map file, the tile grid that the hub holds, the map-wide tables that
// other parts read, what is derived from the tiles after every change, the automatic doors, the
// guest route cache and the two drawing passes. Most of its state is class-level; the hub keeps the
// one object.
#pragma once

#include <functional>

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::data {
class MapchipData;
class TenantData;
}  // namespace quilmar::data

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class Mapchip;
struct MapFile;
class Node;
class Tenant;
class UserData;

class Map {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;
  using Int2 = FixedArray<int, 2>;
  // Two opposite corners of a rectangle of tiles.
  using Rect = FixedArray<Int2, 2>;
  // A cached route element: column, row, node id, cost.
  using RouteStep = FixedArray<int, 4>;

  static constexpr int STEP_W = 60;
  static constexpr int STEP_H = 30;
  static constexpr int SAVE_LINEINDEX_LAYER_TENANT = 1;
  static constexpr int SAVE_LINEINDEX_LAYER_ROAD = 2;
  static constexpr int SAVE_LINEINDEX_LAYER_GROUND3 = 3;
  static constexpr int SAVE_LINEINDEX_LAYER_GROUND2 = 4;
  static constexpr int SAVE_LINEINDEX_LAYER_GROUND1 = 5;
  static constexpr int SAVE_LINEINDEX_APPEAR = 6;
  static constexpr int SAVE_LINEINDEX_CONNER = 8;
  static constexpr int SAVE_LINEINDEX_EXTEND_START = 10;
  static constexpr int SAVE_LINEINDEX_GAMESTARTRANGE = 12;
  static constexpr int SAVE_LINEINDEX_PORT = 14;
  static constexpr int MAPPLAINOBJ_NONE = 99;

  // Automatic doors: one int[4] entry a door tile.
  static constexpr int AUTODOOR_INDEX_ADDRESS_X = 0;
  static constexpr int AUTODOOR_INDEX_ADDRESS_Y = 1;
  // How far the door is closed: 0 open .. AUTODOOR_OPENTIME closed.
  static constexpr int AUTODOOR_INDEX_DOORCNT = 2;
  static constexpr int AUTODOOR_INDEX_OPENWAIT = 3;
  static constexpr int AUTODOOR_INDEX_MAX = 4;
  static constexpr int AUTODOOR_OPENTIME = 10;
  static constexpr int AUTODOOR_OPENWAIT = 40;

  static constexpr int GUEST_ROUTE_CACHE_MAX = 50;

  // The end frames of the construction worker's four steps; the last is the loop length.
  static constexpr FixedArray<int, 4> BUILD_ANIME{14, 17, 23, 24};
  // Road joint frame by the mask of joined directions.
  static constexpr FixedArray<int, 16> CONVERT_MRC{0,  13, 15, 3,  14, 11, 5, 7,
                                                   12, 9,  1,  10, 4,  8,  6, 2};
  // Per direction: the node of this tile and the node of the neighbour that a link joins.
  static constexpr FixedArray<FixedArray<Int2, 3>, 4> NODE_PASS_ADDRESS_DIFFER{{
      {{{0, 6}, {1, 7}, {2, 8}}},
      {{{2, 0}, {5, 3}, {8, 6}}},
      {{{6, 0}, {7, 1}, {8, 2}}},
      {{{0, 2}, {3, 5}, {6, 8}}},
  }};
  // Per direction: the three nodes of a tile's side that faces that way.
  static constexpr FixedArray<FixedArray<int, 3>, 4> NODE_NOTPASS_WALL{
      {{0, 1, 2}, {2, 5, 8}, {6, 7, 8}, {0, 3, 6}}};
  static constexpr FixedArray<float, 9> ROUTENODE_BASE_MULTI{2, 2, 2, 2, 1, 2, 2, 2, 2};

  // Node ids linked inside a tile, per node.
  static const FixedArray<Array<int>, 9>& NODE_PASS_ADDRESS_SAME();

  // Creating and loading.
  static void CreateMap();
  void Init();
  // Builds the town from a map file; a damaged file throws after the map is left unloaded.
  void LoadMap(const Bytes& source);
  void Set_mapPlainObj();
  // Drops the grid and cuts the links of its nodes.
  static void ReleaseGrid();
  // Gives every loaded tile its loaded facility, before any stored node link is resolved.
  static void Link_loadedTenants();

  // Lookups.
  // The cell at (xi, yi), or none outside the map.
  Ptr<Mapchip> Get_mapchip(int xi, int yi) const;
  static bool Is_inMap(int xi, int yi);
  bool InMap(const Int2& address) const;
  bool InMap(int xi, int yi) const;
  static Vector3D& GetGlobalPosFromAddress(const Int2& address, Vector3D& global_pos);
  static Vector3D& GetGlobalPosFromAddress(int xi, int yi, Vector3D& global_pos);
  static const Vector3D& ChangeScreenToGlobal(int sx, int sy);
  // Whether the cell lies in the practice area.
  static bool Is_inParactice(int xi, int yi, bool includeWall);
  // The cell lies outside the practice area.
  static bool Is_outZoo(int xi, int yi);
  static void Spread_town() {}
  // Helpers that the town keeps without using: they set up nothing the game reads.
  static void Create_extendBaseAddressList() {}
  static void Load2() {}
  static void Proc_crossingSebF() {}
  static void Create_routeSearchMapchipList() {}
  // The tile rectangle that the view shows around the camera, into DISP_RECT.
  static void SetDispRectAddress();
  static void Get_criffSebF(const Mapchip& mapchip, int index, int& sebId, int& imgId, int& sebF);
  // Three tiles in the row below the lowest appearance point: the left edge, the middle, the right
  // edge.
  void Set_busAddress();
  static void Proc_updateBusMapchip();
  // During opening hours, marks the tiles on which own persons stand or are about to step.
  static void Proc_updateExistCharaInfo();
  static void Proc_setLightAlphaId();
  // The tiles of the entrance, (x, y, row id), and the tiles beside them.
  static void Set_gateInfoList();
  // The entrance tile nearest in column, and the tile of gate 0 to 2 beside it.
  static Int2 Get_returnGateAddress(const Int2& nowAddress, int gateIndex);

  // What is derived from the tiles.
  static void Proc_updateMapchip(const String& fromStr, bool eff);
  static void Update_isNotRoute_mapchip_node(const String& fromStr);
  static void Update_isNotRoute(const String& fromStr) { Update_isNotRoute_mapchip_node(fromStr); }
  static void Update_roadCompretion();
  static bool Check_equalTenantData(int e_x, int e_y, int tenantDataId, int dataLayerIndex);
  static void Proc_setExtendArea();
  static void Set_zooWallInfo(bool updateOldArea);
  void Set_appearPoint2();
  const Vector<Int2>& Get_appearPoint() const { return appearPoint2_; }
  static void Set_bridgeAddInfo();
  // Resets the special route flags of every tile.
  static void Proc_fixBridgeRoute();
  static void Set_stopProcUpdateMapchip(bool isStop) { is_stop_procUpdateMapchip = isStop; }
  static bool Is_stopProcUpdateMapchip() { return is_stop_procUpdateMapchip; }

  // Per frame.
  void Update();
  static void Update_autoDoor();
  static void Search_autoDoorAndSet();
  static void Regist_autoDoor(int addressX, int addressY);

  // The guest route cache.
  static void Init_guestRouteCache();
  bool Is_guestRouteCache(int startNodeAddressX, int startNodeAddressY, int endNodeAddressX,
                          int endNodeAddressY) const;
  void Reflect_guestRouteCache(int startNodeAddressX, int startNodeAddressY, int endNodeAddressX,
                               int endNodeAddressY);
  void Create_guestRouteCache(int startNodeAddressX, int startNodeAddressY, int startNodeId,
                              int endNodeAddressX, int endNodeAddressY, int endNodeId);

  // Drawing.
  void Draw_staticRender(pivra::morla::ui::Graphics& g);
  void Draw_dynamicRender(pivra::morla::ui::Graphics& g);
  // The depth just behind the facility's own pictures on its cells, where a mark on its floor
  // stays under it; 0 when none of its cells draws one.
  static int Get_underFacilityDepth(const Tenant& tenant);
  // The depth just over the facility's own pictures on its cells, under what stands in front of
  // it; 0 when none of its cells draws one.
  static int Get_overFacilityDepth(const Tenant& tenant);
  // A practice ring's mat stands raised over the front of the cells along its two far sides, and
  // its far ropes and post stand on them. A facility on such a cell sorts this much lower, under
  // the ring's far tiles and ropes, though still over what stands on the cells behind it.
  static constexpr int BEHIND_RING_ADDDEPTH = -10;
  // BEHIND_RING_ADDDEPTH for a cell along a practice ring's far sides, not itself the ring's; 0
  // elsewhere.
  static int Get_behindRingAddDepth(int x, int y);
  // The part of a tile's picture that a second queued copy of it draws, in the record's id: all
  // of it, or only what rises above its cell's far edge on the left or on the right half, or
  // into the cell straight behind its top.
  static constexpr int RAISED_EDGE_NONE = 0, RAISED_EDGE_LEFT = 1, RAISED_EDGE_RIGHT = 2,
                       RAISED_EDGE_TOP = 3;
  // Runs `draw`, the drawing of a tile whose cell's point is at (x, y), clipped to that part.
  static void Draw_raisedEdge(pivra::morla::ui::Graphics& g, int part, float x, float y,
                              const std::function<void()>& draw);
  void Draw_autoDoor(pivra::morla::ui::Graphics& g);
  void Draw_mat(pivra::morla::ui::Graphics& g);
  void QueueRaisedMatEdges(const Tenant& tenant, const data::MapchipData& row, int x, int y,
                           int frame, int alpha);
  void DrawBuildAnimeChara(pivra::morla::ui::Graphics& g, int dx, int dy, int depth,
                           const Tenant& tenant, const data::TenantData& tenantData,
                           int buildingSebF, const Int2& address);

  // Save.
  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;
  // Grid width W and height H, from the map file.
  static inline int MAPCHIP_WNUM = 0;
  static inline int MAPCHIP_HNUM = 0;
  // The screen anchor of every tile, [y][x]: (30 (x + y), 15 (y - x) + 15).
  static inline Array<Array<Int2>> MAPCHIP_SPOS;
  // Corner 0 (smallest column, largest row), corner 1 (largest column, smallest row).
  static inline Array<Rect> EXTENDSTART_ADDRESS;
  // The town's land per extension step: corner 0 (smallest column, smallest row), corner 1 the
  // largest.
  static inline Array<Rect> EXTEND_RANGE;
  static inline Rect DISP_RECT{};
  static inline Vector<Array<int>> gateInfoList_;
  static inline Vector<Array<int>> returnGateInfoList_;
  static inline Array<Rect> PORT_ADDRESS;
  // Never set in the town: no corner pair.
  static inline Array<Array<int>> ZOOWALL_ADDRESS;
  // Set while the map file is loaded.
  static inline bool IS_LOADMAP_PROC = false;
  // While set, the tile update returns at once.
  static inline bool is_stop_procUpdateMapchip = false;
  // The base points {x, y} of the land extensions.
  static inline Vector<Array<int>> extendBaseAddressList_;
  static inline Vector<FixedArray<int, AUTODOOR_INDEX_MAX>> autoDoorList_;

  // Every tile of the file's appearance rectangles, in file order, and the same points moved into
  // the current extension: where guests arrive and leave.
  Vector<Int2> appearPoint_;
  FixedArray<Int2, 3> busAddress_{};
  Vector<Int2> appearPoint2_;
  Array<Array<int8_t>> mapPlainSmallObj_;
  Vector<Ptr<Mapchip>> routeSearchMapchipList_in_;
  Vector<Ptr<Mapchip>> routeSearchMapchipList_out_;
  // Construction worker offsets by construction frame.
  FixedArray<Int2, 3> BACHARA_OFF{{{13, 12}, {42, 6}, {15, -2}}};
  Int2 camera_pos{};
  Int2 camera_pos_depth{};
  Vector3D autoDoor_gPos;
  Int2 autoDoor_cameraPos{};
  Int2 autoDoor_cameraPos_depth{};
  // Routes from the goal node back to the start node; at most GUEST_ROUTE_CACHE_MAX.
  Vector<Vector<RouteStep>> guestRouteCacheList;

 private:
  // The steps of the dynamic pass: the camera anchor and depth of a tile (false when it is off
  // screen), construction sites with their worker, the stock of a shelf, and a facility's own
  // pictures and animations.
  bool Place_dynamicTile(int x, int y, const data::MapchipData& row);
  void Draw_buildingSite(pivra::morla::ui::Graphics& g, const Tenant& tenant,
                         const data::TenantData& row, int alpha);
  void Draw_shelf(Tenant& tenant, const data::TenantData& row, int alpha);
  void Draw_facilityAnime(Tenant& tenant, const Ptr<data::TenantData>& row, int alpha, int frame);
  static bool IsRenewable(const Array<Array<Ref<Mapchip>>>& grid, int width, int height);
  void CreateGrid(const MapFile& file);
  static void Fill_mapchipSpos();
  void BuildFromTiles();
  static void BuildBase(data::TenantData& row, const Int2& address, int rotate);
};

}  // namespace quilmar::game
