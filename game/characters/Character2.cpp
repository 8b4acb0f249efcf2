/*
 * Defines one static method, which only passes its name to NotBuilt.
 */
#include "game/characters/Character2.h"

namespace quilmar::game {

void Character2::Update_chara_animeDrawInfoAll() {
  NotBuilt("Character2::Update_chara_animeDrawInfoAll");
}

}  // namespace quilmar::game
