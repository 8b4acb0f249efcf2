// Operations of a person that the town and match sides call and that are still being written.
#include "game/characters/Character2.h"

namespace quilmar::game {

void Character2::Draw_vehicle(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                              int /*vehicleId*/, int /*direct*/, int /*updateCnt*/,
                              int /*vehicleParam*/) {
  NotBuilt("Character2::Draw_vehicle");
}

bool Character2::Check_ropeType(int /*actionType*/, int /*stepsBack*/) {
  NotBuilt("Character2::Check_ropeType");
  return false;
}

void Character2::Collision_rope() { NotBuilt("Character2::Collision_rope"); }

void Character2::Set_routeMove_referee(Ref<Node> /*startNode*/, Ref<Node> /*goalNode*/,
                                       int /*moveState*/, int /*finishState*/) {
  NotBuilt("Character2::Set_routeMove_referee");
}

}  // namespace quilmar::game
