// What the match's command buttons ask of a wrestler: whether it may hand over to a partner now,
// whether a move occurs around it, and the pin.
#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/config/MyConfig.h"

namespace quilmar::game {

using data::ActionData;

namespace {

constexpr int CF_ID_MATCH_HOLDDOWN = 29;
constexpr int SYNCHRO_FROM_FALL = 15;

// Membership goes by object id, not by handle, and an unset list or an empty slot counts as no
// match.
bool Holds(const Vector<Ref<Character2>>& list, const Character2& chara) {
  for (int i = 0; list && i < list.Size(); i++) {
    if (list[i] && list[i]->Get_objId() == chara.Get_objId()) return true;
  }
  return false;
}

bool SameMove(const Ref<ActionInfo>& info, const Ptr<ActionData>& move) {
  return info && move && info->Get_actionDataId() == move->id_;
}

}  // namespace

bool Character2::Is_actionType_freeWalk() const {
  return now_actionInfo_ && now_actionInfo_->Is_actionType_freeWalk();
}

// Idle persons may always be swapped. Otherwise the walk-around must be the sole planned record
// and carry no ring slot change, so a walk with a second plan queued behind it gives false.
bool Character2::Is_changeCharaAble() const {
  if (!now_actionInfo_) return true;
  return !IsExist_changeReserveRingCharaId() && planningActionInfoList_.Size() == 1 &&
         now_actionInfo_->Get_actionType() == ActionInfo::ACTIONTYPE_WALK_TARGETAROUND;
}

// A walk followed by another plan stays here, unlike in Remove_planning_onlyFreeWalk, which picks
// walks out of a list of any length. Clearing through the helper also lowers the planning
// step-done flag.
void Character2::Reset_planning_onlyFreeWalk() {
  if (planningActionInfoList_.Size() == 1 && planningActionInfoList_[0]->Is_actionType_freeWalk()) {
    Clear_planningActionInfoList();
  }
}

bool Character2::Is_synchroAction_attack() const {
  const Ref<SynchroAction> synchro = Get_synchroAction();
  return synchro && Holds(synchro->charaList_team1_, *this);
}

bool Character2::Is_synchroAction_damage() const {
  const Ref<SynchroAction> synchro = Get_synchroAction();
  return synchro && Holds(synchro->charaList_team2_, *this);
}

// Team ids must be 0 or 1 for the subtraction to name the other side. The first fitting opponent
// in list order wins, not the nearest, and null means that none fits.
Ref<Character2> Character2::Get_actionAbleTarget(bool checkAttack) {
  if (!battleThread_) return nullptr;
  const Vector<Ref<Character2>> others = battleThread_->Get_teamCharaList(1 - Get_teamId());
  for (int i = 0; others && i < others.Size(); i++) {
    if (others[i]->Is_actionAbleChara(checkAttack)) return others[i];
  }
  return nullptr;
}

// Looks through the steps of the exchange, whether played or still to come, then through the
// person's own plans and pending damage. An index of -1 accepts any role. The index narrows the
// exchange records only; the two personal lists are matched by move id alone.
bool Character2::Check_includeActionData(Ptr<ActionData> actionData, int actionCharaIndex) const {
  if (!actionData) return false;
  if (const Ref<SynchroAction> synchro = Get_synchroAction()) {
    const Vector<Ref<ActionInfoGroup>> groups = synchro->actionInfoGroupList_;
    for (int g = 0; groups && g < groups.Size(); g++) {
      const Vector<Ref<ActionInfo>> infos = groups[g]->actionInfoList_;
      for (int i = 0; i < infos.Size(); i++) {
        const Ref<ActionInfo>& info = infos[i];
        if (actionCharaIndex != -1 && info->Get_actionCharaIndex() != actionCharaIndex) continue;
        const Ref<Character2> my = info->Get_chara_my();
        const Ref<Character2> target = info->Get_chara_target();
        // Being the target counts as much as being the actor, so a move done to this person is
        // found too.
        const bool mine = (my && my->Get_objId() == Get_objId()) ||
                          (target && target->Get_objId() == Get_objId());
        if (mine && SameMove(info, actionData)) return true;
      }
    }
  }
  for (int i = 0; i < planningActionInfoList_.Size(); i++) {
    if (SameMove(planningActionInfoList_[i], actionData)) return true;
  }
  for (int i = 0; i < damageActionInfoList_.Size(); i++) {
    if (SameMove(damageActionInfoList_[i], actionData)) return true;
  }
  return false;
}

// Returns true only once the pin is queued. It needs the result phase, a person free to act and an
// opponent lying in one of the two damage postures; an exchange already running is extended,
// otherwise a new one is started.
bool Character2::Proc_action_fall() {
  if (cfg::MyConfig::DEBUG_CHECK_MATCH_BATTLESKIP) return false;
  const Ref<Character2> opponent = Get_enemy_target();
  if (!opponent || !Is_actionAbleChara(false) || !battleThread_) return false;
  if (battleThread_->paramI_[BattleThread::PARAMI_PHASE] != BattleThread::PHASE_RESULT) {
    return false;
  }
  const int type = opponent->Get_nowPostureType();
  if (!opponent->Is_downAction() ||
      (type != POSTURETYPE_DAMAGE_DOWN1 && type != POSTURETYPE_DAMAGE_DOWN2)) {
    return false;
  }
  if (const Ref<SynchroAction> synchro = Get_synchroAction()) {
    const Ref<ActionInfoGroup> pin = MatchManager::Create_actionInfoGroup_submission(
        Self(), opponent, ActionData::data_holdDown, 0,
        ActionInfo::GAMEFLAG_FINISH_KILL_SYNCHROACTION, type);
    // The pin goes straight after the current step. At step 2 of 5 groups it lands at index 3 and
    // pushes the old group 3 to 4; at step 4 the index equals the size, so it is appended instead.
    const int at = synchro->Get_actionStep() + 1;
    if (at >= synchro->actionInfoGroupList_.Size()) {
      synchro->actionInfoGroupList_.Add(pin);
    } else {
      synchro->actionInfoGroupList_.InsertElementAt(pin, at);
    }
  } else {
    // Queued walks go from both wrestlers before the new exchange is added, while their other
    // plans stay.
    Remove_planning_onlyFreeWalk();
    opponent->Remove_planning_onlyFreeWalk();
    MatchManager::GetInstance()->Add_synchroAction(Self(), opponent, ActionData::data_holdDown,
                                                   SYNCHRO_FROM_FALL);
  }
  Regist_charaFukidashi(CF_ID_MATCH_HOLDDOWN, 0, "", false);
  return true;
}

}  // namespace quilmar::game
