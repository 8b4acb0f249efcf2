// One tile of the town: five layers of tile pieces, the facility that stands on it, the states that
// building and walking read, and its nine route nodes.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::data {
class MapchipData;
class MapchipMatchData;
class TenantData;
}  // namespace quilmar::data

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class Node;
class Tenant;
class UserData;

class Mapchip {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int DATALAYER_RINGOBJ = 0;
  static constexpr int DATALAYER_OBJ2 = 1;
  static constexpr int DATALAYER_OBJ = 2;
  static constexpr int DATALAYER_GROUND2 = 3;
  static constexpr int DATALAYER_GROUND = 4;
  static constexpr int DATALAYER_MAX = 5;

  static constexpr int STATE_TENANT = 1;
  static constexpr int STATE_MAPCHIPOBJ = 2;
  static constexpr int STATE_ROAD = 3;
  static constexpr int STATE_PLAIN = 4;
  static constexpr int STATE_SEA = 11;
  static constexpr int STATE_RIVER = 13;

  static constexpr int ROUTESTATE_NOTPASS = 0;
  static constexpr int ROUTESTATE_ROAD = 1;
  static constexpr int ROUTESTATE_PLAIN = 2;
  static constexpr int ROUTESTATE_NOTIN = 3;
  static constexpr int ROUTESTATE_PASS = 4;

  static constexpr int PARAMI_AREAINFO = 0;
  static constexpr int PARAMI_SIDELINE_ANIMALSPACE = 1;
  static constexpr int PARAMI_IS_EXTENDAREA = 2;
  static constexpr int PARAMI_CROSSING01_SEBF = 3;
  static constexpr int PARAMI_LIGHTALPHAID = 4;
  static constexpr int PARAMI_FENCEDEPTH_BACK = 5;
  static constexpr int PARAMI_FENCEDEPTH_FRONT = 6;
  static constexpr int PARAMI_DRAW_DEPTH = 7;
  static constexpr int PARAMI_GUEST_FREEWALK_VALUE = 8;
  static constexpr int PARAMI_MAX = 9;

  static constexpr int AREAINFO_ZOO_IN = 0;
  static constexpr int AREAINFO_ZOO_OUT = 1;

  static constexpr int GAMEFLAG_BUILDABLE = 1;
  static constexpr int GAMEFLAG_WORK_FLAG = 2;
  static constexpr int GAMEFLAG_ZOO_BUSMAPCHIP = 4;

  static constexpr int SIDELINEFLAG_UP = 0;
  static constexpr int SIDELINEFLAG_RIGHT = 1;
  static constexpr int SIDELINEFLAG_DOWN = 2;
  static constexpr int SIDELINEFLAG_LEFT = 3;
  static constexpr int SIDELINEFLAG_LEFT_UP = 4;
  static constexpr int SIDELINEFLAG_UP_RIGHT = 5;
  static constexpr int SIDELINEFLAG_RIGHT_DOWN = 6;
  static constexpr int SIDELINEFLAG_DOWN_LEFT = 7;

  static constexpr int WORKI_DIS_PLAYER = 0;
  static constexpr int WORKI_EVA_SHOT = 6;
  static constexpr int WORKI_MAX = 7;

  // The nodes of a tile; a tile record holds exactly this many.
  static constexpr int NODE_NUM = 9;

  // Draw depth added per data layer.
  static constexpr FixedArray<int, DATALAYER_MAX> DEPTH_LAYER_DATA{100, 0, -100, -200, -300};
  // Global offsets (x, z) of the nine pass points inside a tile.
  static constexpr FixedArray<FixedArray<int, 2>, NODE_NUM> MAPCHIP_PASS_OFF_GPOS{
      {{15, 85}, {50, 85}, {85, 85}, {15, 50}, {50, 50}, {85, 50}, {15, 15}, {50, 15}, {85, 15}}};
  // Screen offsets of the pass points from the tile's anchor.
  static constexpr FixedArray<FixedArray<int, 2>, NODE_NUM> MAPCHIP_PASS_OFF{{{30, -3},
                                                                              {42, -9},
                                                                              {55, -15},
                                                                              {17, -9},
                                                                              {30, -15},
                                                                              {42, -21},
                                                                              {5, -15},
                                                                              {17, -21},
                                                                              {30, -27}}};
  // The node ids along each side of a tile.
  static constexpr FixedArray<FixedArray<int, 3>, 4> PASSABLEOK_TENANT{
      {{0, 1, 2}, {2, 5, 8}, {6, 7, 8}, {0, 3, 6}}};
  // Whether the tile-level searches may step from one route state [left] into another [entered].
  static constexpr FixedArray<FixedArray<bool, 5>, 5> CH_ROUTE{{{false, false, false, false, false},
                                                                {true, true, true, false, true},
                                                                {true, true, true, false, true},
                                                                {false, false, false, false, false},
                                                                {true, true, true, false, true}}};

  Mapchip(int x, int y);
  // Makes the tile what Mapchip(x, y) makes, in place, with its own nodes renewed; every node must
  // be one that can be renewed.
  void Renew(int x, int y);

  void Init();

  // Layers and states.
  int Get_mapchipDataId(int layer) const;
  void Set_mapchipDataId(int id, int layer, int frame);
  int Get_mapchipFrame(int layer) const { return mapchipFrame_[layer]; }
  // The frame of the first of the layers 0 to 3 that holds a piece, else of layer 4: the rotation
  // of what was built from the tile.
  int Get_mapchipFrame() const;
  void Set_mapchipFrame(int layer, int frame) { mapchipFrame_[layer] = frame; }
  // Layer -1 is the first layer that holds a piece.
  Ptr<data::MapchipData> Get_mapchipData(int layer) const;
  Ptr<data::MapchipMatchData> Get_mapchipMatchData(int layer) const;
  int Get_existDataLayer() const;
  void Set_tenantDataId(int id, int layer) { tenantDataId_[layer] = id; }
  // Layer -1 is the first layer that records a facility row.
  Ptr<data::TenantData> Get_tenantData(int layer) const;
  void SetTenant(Ref<Tenant> tenant) { tenant_ = std::move(tenant); }
  Ref<Tenant> Get_tenant() const { return tenant_; }
  int Get_groundState() const;
  void Change_state(int state);
  bool Is_state(int state) const { return state_ == state; }
  bool Is_routeState(int routeState) const { return routeState_ == routeState; }
  void Change_routeState(int routeState) { routeState_ = routeState; }

  bool Check_gameFlag(int bits) const { return (gameFlag_ & bits) != 0; }
  void On_gameFlag(int bits) { gameFlag_ |= bits; }
  void Off_gameFlag(int bits) { gameFlag_ &= ~bits; }
  bool Check_sideLineFlag(int n) const { return (sideLineFlag_ & Bit(n)) != 0; }
  void On_sideLineFlag(int n) { sideLineFlag_ |= Bit(n); }
  void Off_sideLineFlag(int n) { sideLineFlag_ &= ~Bit(n); }
  bool Check_sideLineFlag_animalSpace(int n) const {
    return (paramI_[PARAMI_SIDELINE_ANIMALSPACE] & Bit(n)) != 0;
  }
  void On_sideLineFlag_animalSpace(int n) { paramI_[PARAMI_SIDELINE_ANIMALSPACE] |= Bit(n); }
  void Off_sideLineFlag_animalSpace(int n) { paramI_[PARAMI_SIDELINE_ANIMALSPACE] &= ~Bit(n); }
  bool Is_passIndexAble(int /*id*/) const { return true; }

  // The global and screen position of a pass point, written into one shared object that the next
  // call overwrites.
  static const Vector3D& Get_mapchipPass_gpos(const FixedArray<int, 2>& address, int id);
  static const FixedArray<int, 2>& Get_mapchipPass_spos(const FixedArray<int, 2>& address, int id);

  // Placing and removing.
  void Build_tenant(Ref<Tenant> tenant, int tenantDataId, int mapchipDataId, int frame);
  void Build_road(int tenantDataId);
  void Build_backObj(int tenantDataId, int rotate);
  void Set_routeSp(int rotate);
  void Reset_routeSp();
  void Destruct_tenant(bool effect);
  void Destruct_road(bool effect);

  // Build checks.
  bool Is_buildRoadAble(int tenantDataId, int x, int y) const;
  bool Is_buildTenantAble(int tenantDataId, int x, int y) const;
  bool Is_frontEntrance() const;

  // The nearest passable node to a global position, none when the map has no linked node.
  Ref<Node> Get_nearRouteNode(const Vector3D& pos);
  static Ref<Node> Get_nearRouteNode_all(const Vector3D& pos);
  Ref<Node> Get_nearRouteNode_tile(const Vector3D& pos) const;

  static void Update_guestFreeWalkMap();
  void Draw_nodePath();
  static void Draw_nodePathAll();
  static void BackUp_mapchipDataId();

  // Without effect, or without callers.
  void Draw() {}
  void LogOut_info() {}
  bool Is_inCourseObj() const;
  bool Is_obstacleObj() const { return mapchipDataId_[DATALAYER_RINGOBJ] != -1; }
  int Get_mapchipEva() const;
  static void Set_areaInfoAll();
  int Get_areaInfo() const { return paramI_[PARAMI_AREAINFO]; }
  bool Is_haveWallInfo() const;

  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();
  // The first half of the second load phase: the facility by its stored id.
  void Deserialize_final_tenant();

  Ptr<UserData> udat_;
  // The facility on the tile, or none; cut when it is removed and when the grid is dropped.
  Ref<Tenant> tenant_;
  FixedArray<int, DATALAYER_MAX> tenantDataId_{};
  int state_ = 0;
  int routeState_ = 0;
  FixedArray<int, DATALAYER_MAX> mapchipDataId_{};
  FixedArray<int, DATALAYER_MAX> mapchipFrame_{};
  // The cell's address {x, y}.
  FixedArray<int, 2> address_{};
  // [0] allows a step that keeps the column, [1] one that changes it; [2], [3] are only stored.
  FixedArray<bool, 4> routeSp_{};
  int gameFlag_ = 0;
  int sideLineFlag_ = 0;
  int bridgeFlag_ = 0;
  // Always empty; saved as one short per element with no count.
  Array<int> wallSebF_{Array<int>(0)};
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // Node id = index; the tile owns its nodes.
  Array<Ref<Node>> routeNodeAry_;
  FixedArray<bool, DATALAYER_MAX> is4Ground_{};

  // Fields of the tile-level searches.
  bool work_flag_ = false;
  int work_value_ = 0;
  bool done_ = false;
  int cost_ = 0;
  Ptr<Mapchip> from_;
  int addCost_ = 0;
  int cost_h_ = 0;
  int cost_s_ = 0;
  int nodeState_ = 0;
  Array<int> workI_{Array<int>(WORKI_MAX)};
  // 1 when the tile uses its full node grid; written by the map's node rebuild.
  int work_value1_ = 0;
  int work_value2_ = 0;
  bool work_isFairWay_ = false;
  bool work_isCheck_ = false;
  int belongCourseObjId_ = 0;
  bool is_existChara_ = false;
  // Squared distance, scratch of a person's look for nearby tiles.
  float work_valueF_ = 0;
  int deserializeFinal_tenantObjId_ = -1;

 private:
  // With `nodes`, those nodes are renewed as the tile's own in place of new ones.
  Mapchip(int x, int y, const Array<Ref<Node>>& nodes);
};

}  // namespace quilmar::game
