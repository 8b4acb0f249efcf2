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

// ---- Combinations ----

void Character2::Regist_comboInfoDamage(int /*damage*/) {
  NotBuilt("Character2::Regist_comboInfoDamage");
}

// ---- The referee and the audience ----

void Character2::Init_referee() { NotBuilt("Character2::Init_referee"); }

void Character2::Change_refereeState(int /*refereeState*/) {
  NotBuilt("Character2::Change_refereeState");
}

void Character2::Proc_setRouteMove() { NotBuilt("Character2::Proc_setRouteMove"); }

void Character2::Change_matchGuestState(int /*matchGuestState*/, int /*actionTime*/) {
  NotBuilt("Character2::Change_matchGuestState");
}

}  // namespace quilmar::game
