// The person's condition and ring calls that the match director and the battle flow make.
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

// ---- Condition ----

void Character2::Set_matchHp(int value, int teamId) {
  const int max = Get_matchHpMax();
  paramI_[PARAMI_MATCHHP_NOW] = value < 0 ? 0 : (value > max ? max : value);
  paramI_[PARAMI_MATCHHP_STATE] = MATCHHP_STATE_NONE;
  paramI_[PARAMI_MATCHHP_STATECNT] = 0;
  if (teamId == 0) {
    if (const Ptr<data::CharacterData> row = Get_characterData()) {
      row->Set_gameHp(0, paramI_[PARAMI_MATCHHP_NOW]);
    }
  }
}

int Character2::Get_matchHpRate(int value) const {
  return GameUtil::RateConvert(value, 0, Get_matchHpMax(), 0, 100, true);
}

}  // namespace quilmar::game
