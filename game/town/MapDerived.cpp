#include "framework/foundation/Core.h"
#include "game/town/Map.h"

namespace quilmar::game {

void Map::Proc_updateMapchip(const String& /*fromStr*/, bool /*eff*/) {
  NotBuilt("Map::Proc_updateMapchip");
}
void Map::Update_isNotRoute_mapchip_node(const String& /*fromStr*/) {
  NotBuilt("Map::Update_isNotRoute_mapchip_node");
}
void Map::Update_roadCompretion() { NotBuilt("Map::Update_roadCompretion"); }
bool Map::Check_equalTenantData(int /*e_x*/, int /*e_y*/, int /*tenantDataId*/,
                                int /*dataLayerIndex*/) {
  NotBuilt("Map::Check_equalTenantData");
  return false;
}
void Map::Proc_setExtendArea() { NotBuilt("Map::Proc_setExtendArea"); }
void Map::Set_zooWallInfo(bool /*updateOldArea*/) { NotBuilt("Map::Set_zooWallInfo"); }
void Map::Set_appearPoint2() { NotBuilt("Map::Set_appearPoint2"); }
void Map::Set_bridgeAddInfo() { NotBuilt("Map::Set_bridgeAddInfo"); }
void Map::Proc_fixBridgeRoute() { NotBuilt("Map::Proc_fixBridgeRoute"); }

}  // namespace quilmar::game
