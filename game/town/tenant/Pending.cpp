// What the town calls of a facility before its frame update is written.
#include "game/characters/Character2.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

void Tenant::Check_selectSideLine(int /*addressX*/, int /*addressY*/, bool /*isForceUpdate*/) {
  NotBuilt("Tenant::Check_selectSideLine");
}

bool Tenant::Set_tenantOut(const Ref<Character2>& /*chara*/, bool /*setMoveScript*/,
                           bool /*fukidashi*/) {
  NotBuilt("Tenant::Set_tenantOut");
  return false;
}

Ref<Tenant> Tenant::Set_charaEatCook(const Ref<Character2>& /*chara*/, bool& isOk) {
  NotBuilt("Tenant::Set_charaEatCook");
  isOk = false;
  return nullptr;
}

void Tenant::Update() { NotBuilt("Tenant::Update"); }

void Tenant::Draw_optionDraw(Graphics& /*g*/) { NotBuilt("Tenant::Draw_optionDraw"); }

}  // namespace quilmar::game
