// What the town calls of a facility before its frame update is written.
#include "game/characters/Character2.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

void Tenant::Check_selectSideLine(int /*addressX*/, int /*addressY*/, bool /*isForceUpdate*/) {
  NotBuilt("Tenant::Check_selectSideLine");
}

}  // namespace quilmar::game
