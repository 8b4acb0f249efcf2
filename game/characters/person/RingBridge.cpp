// The person's condition and ring calls that the match director and the battle flow make.
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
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

void Character2::Add_postureDamage(int add) {
  const int damage = paramI_[PARAMI_POSTURE_DAMAGE] + add;
  paramI_[PARAMI_POSTURE_DAMAGE] = damage < 0 ? 0 : (damage > 100 ? 100 : damage);
  if (add > 0) Change_postureState(POSTURESTATE_DAMAGE);
}

void Character2::Change_postureState(int state) {
  paramI_[PARAMI_POSTURE_STATE] = state;
  paramI_[PARAMI_POSTURE_STATECNT] = 0;
}

int Character2::Get_nowPostureType() const {
  NotBuilt("Character2::Get_nowPostureType");
  return POSTURETYPE_NORMAL;
}

// ---- Ring place, team and exchange steps ----

void Character2::Set_reserve_ringCharaId(int id) {
  paramI_[PARAMI_RESERVE_RINGCHARAID] = id;
  paramI_[PARAMI_SYNCHROACTION_NUM] = 0;
}

int Character2::Get_reserve_ringCharaId() const {
  for (int i = 0; i < planningActionInfoList_.Size(); i++) {
    const int slot =
        planningActionInfoList_[i]->paramI_[ActionInfo::PARAMI_SET_RESERVE_RINGCHARAID];
    if (slot != -1) return slot;
  }
  return paramI_[PARAMI_RESERVE_RINGCHARAID];
}

bool Character2::IsExist_changeReserveRingCharaId() const {
  for (int i = 0; i < planningActionInfoList_.Size(); i++) {
    if (planningActionInfoList_[i]->paramI_[ActionInfo::PARAMI_SET_RESERVE_RINGCHARAID] != -1) {
      return true;
    }
  }
  return false;
}

void Character2::Finish_synchroAction(int /*workFromId*/, Ptr<data::ActionData> /*actionData*/) {
  NotBuilt("Character2::Finish_synchroAction");
}

void Character2::Add_damageActionInfo(int /*actionDataId*/, int /*directType*/, int /*gameFlag*/,
                                      int /*time*/, const std::optional<Vector3D>& /*v*/,
                                      int /*externalForce*/, int /*externalJumpTime*/) {
  NotBuilt("Character2::Add_damageActionInfo");
}

void Character2::Remove_planning_onlyFreeWalk() {
  NotBuilt("Character2::Remove_planning_onlyFreeWalk");
}

void Character2::Set_direct_type(const Ref<ActionInfo>& /*actionInfo*/, bool /*isUpdateFrame*/) {
  NotBuilt("Character2::Set_direct_type");
}

bool Character2::Is_action_down() const {
  NotBuilt("Character2::Is_action_down");
  return false;
}

float Character2::Get_groundPosY() const {
  NotBuilt("Character2::Get_groundPosY");
  return 0;
}

float Character2::Get_groundPosY(const Vector3D& /*pos*/) {
  NotBuilt("Character2::Get_groundPosY");
  return 0;
}

void Character2::Regist_comboInfoDamage(int /*damage*/) {
  NotBuilt("Character2::Regist_comboInfoDamage");
}

void Character2::ParamUp_afterPracticeRing() { NotBuilt("Character2::ParamUp_afterPracticeRing"); }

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
