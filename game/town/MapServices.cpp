#include "framework/foundation/Core.h"
#include "game/town/Map.h"

namespace quilmar::game {

void Map::Update() { NotBuilt("Map::Update"); }
void Map::Update_autoDoor() { NotBuilt("Map::Update_autoDoor"); }
void Map::Search_autoDoorAndSet() { NotBuilt("Map::Search_autoDoorAndSet"); }
void Map::Regist_autoDoor(int /*addressX*/, int /*addressY*/) { NotBuilt("Map::Regist_autoDoor"); }
void Map::Init_guestRouteCache() { NotBuilt("Map::Init_guestRouteCache"); }
bool Map::Is_guestRouteCache(int, int, int, int) const {
  NotBuilt("Map::Is_guestRouteCache");
  return false;
}
void Map::Reflect_guestRouteCache(int, int, int, int) { NotBuilt("Map::Reflect_guestRouteCache"); }
void Map::Create_guestRouteCache(int, int, int, int, int, int) {
  NotBuilt("Map::Create_guestRouteCache");
}
void Map::Draw_staticRender(pivra::morla::ui::Graphics&) { NotBuilt("Map::Draw_staticRender"); }
void Map::Draw_dynamicRender(pivra::morla::ui::Graphics&) { NotBuilt("Map::Draw_dynamicRender"); }
void Map::Draw_autoDoor(pivra::morla::ui::Graphics&) { NotBuilt("Map::Draw_autoDoor"); }
void Map::Draw_mat(pivra::morla::ui::Graphics&) { NotBuilt("Map::Draw_mat"); }
void Map::DrawBuildAnimeChara(pivra::morla::ui::Graphics&, int, int, int, const Tenant&,
                              const data::TenantData&, int, const Int2&) {
  NotBuilt("Map::DrawBuildAnimeChara");
}

}  // namespace quilmar::game
