#include "game/town/Map.h"

namespace quilmar::game {

void Map::CreateMap() { NotBuilt("Map::CreateMap"); }
void Map::Spread_town() { NotBuilt("Map::Spread_town"); }
void Map::Proc_updateMapchip(const String& /*label*/, bool /*force*/) {
  NotBuilt("Map::Proc_updateMapchip");
}
void Map::Set_zooWallInfo(bool /*update*/) { NotBuilt("Map::Set_zooWallInfo"); }
void Map::Init_guestRouteCache() { NotBuilt("Map::Init_guestRouteCache"); }
void Map::Serialize(java::io::OutputStream& /*os*/) { NotBuilt("Map::Serialize"); }
void Map::Deserialize(java::io::InputStream& /*is*/) { NotBuilt("Map::Deserialize"); }
void Map::Deserialize_final() { NotBuilt("Map::Deserialize_final"); }

Ptr<Mapchip> Map::Get_mapchip(int /*xi*/, int /*yi*/) {
  NotBuilt("Map::Get_mapchip");
  return nullptr;
}

bool Map::Is_outZoo(int /*xi*/, int /*yi*/) {
  NotBuilt("Map::Is_outZoo");
  return false;
}

}  // namespace quilmar::game
