// The condition's read-outs and setters that the frame itself does not need: the posture as an
// evaluation and a name, the stamina maximum and rate, a full match HP and the lock-up value.
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

namespace {

constexpr int ASSEMBLE_VALUE_MAX = 1000;

}  // namespace

String Character2::Get_nowPostureTypeName() const { return POSTURETYPE_NAME[Get_nowPostureType()]; }

int Character2::Get_postureTypeEva() const {
  return GameUtil::RateConvert(Get_nowPostureType(), 0, 3, 1000, 0, true);
}

void Character2::Set_staminaValueMax() {
  const int eva = Get_characterData()->Get_paramEva(data::CharacterData::PARAMID_STAMINA);
  paramI_[PARAMI_STAMINA_VALUE_MAX] =
      GameUtil::RateConvert(eva, 0, 1000, STAMINAVALUE_MAX[0], STAMINAVALUE_MAX[1], false);
}

int Character2::Get_staminaRate() const {
  const int max = Get_staminaValueMax();
  return max == 0 ? 0 : Get_staminaValue() * 100 / max;
}

void Character2::Init_matchHp() {
  paramI_[PARAMI_MATCHHP_NOW] = Get_matchHpMax();
  Change_matchHpState(MATCHHP_STATE_NONE);
}

void Character2::Add_assembleStateValue(int add) {
  const int value = paramI_[PARAMI_ASSEMBLE_VALUE] + add;
  paramI_[PARAMI_ASSEMBLE_VALUE] =
      value < 0 ? 0 : (value > ASSEMBLE_VALUE_MAX ? ASSEMBLE_VALUE_MAX : value);
}

}  // namespace quilmar::game
