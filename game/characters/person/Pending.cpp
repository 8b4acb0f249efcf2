// Operations of a person that the town and match sides call and that are still being written.
#include "game/characters/Character2.h"

namespace quilmar::game {

void Character2::Draw_vehicle(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                              int /*vehicleId*/, int /*direct*/, int /*updateCnt*/,
                              int /*vehicleParam*/) {
  NotBuilt("Character2::Draw_vehicle");
}

}  // namespace quilmar::game
