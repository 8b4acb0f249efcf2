// One tile of the town: five layers of tile pieces, the facility that stands on it and its route
// nodes. Only what other parts already call is declared here so far.
#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class MapchipData;
}

namespace quilmar::game {

class Node;
class Tenant;

class Mapchip {
 public:
  static constexpr int PARAMI_GUEST_FREEWALK_VALUE = 8;
  static constexpr int PARAMI_MAX = 9;
  static constexpr int DATALAYER_RINGOBJ = 0;
  static constexpr int DATALAYER_OBJ2 = 1;
  static constexpr int DATALAYER_OBJ = 2;
  static constexpr int DATALAYER_GROUND2 = 3;
  static constexpr int DATALAYER_GROUND = 4;
  static constexpr int DATALAYER_MAX = 5;

  // The tile-piece id of a layer, -1 for none; layer -1 is the first layer that holds one.
  int Get_mapchipDataId(int /*layer*/) const {
    NotBuilt("Mapchip::Get_mapchipDataId");
    return -1;
  }
  Ptr<data::MapchipData> Get_mapchipData(int /*layer*/) const {
    NotBuilt("Mapchip::Get_mapchipData");
    return nullptr;
  }
  void Build_tenant(Ref<Tenant> /*tenant*/, int /*tenantDataId*/, int /*mapchipDataId*/,
                    int /*frame*/) {
    NotBuilt("Mapchip::Build_tenant");
  }
  void Build_road(int /*tenantDataId*/) { NotBuilt("Mapchip::Build_road"); }
  void Build_backObj(int /*tenantDataId*/, int /*rotate*/) { NotBuilt("Mapchip::Build_backObj"); }
  void Destruct_road(bool /*effect*/) { NotBuilt("Mapchip::Destruct_road"); }
  void Destruct_tenant(bool /*effect*/) { NotBuilt("Mapchip::Destruct_tenant"); }
  bool Is_buildRoadAble(int /*tenantDataId*/, int /*x*/, int /*y*/) {
    NotBuilt("Mapchip::Is_buildRoadAble");
    return false;
  }
  bool Is_buildTenantAble(int /*tenantDataId*/, int /*x*/, int /*y*/) {
    NotBuilt("Mapchip::Is_buildTenantAble");
    return false;
  }

  // The facility on the tile, or none; cut when it is removed.
  Ref<Tenant> tenant_;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // The nine route nodes; index = node id.
  Array<Ref<Node>> routeNodeAry_;
  // The cell's address {x, y}.
  Array<int> address_{Array<int>(2)};
};

}  // namespace quilmar::game
