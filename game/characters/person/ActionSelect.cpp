// Which action record a ring person carries out this frame (a damage reaction, a plan or its step
// of an exchange), its preparation on the first frame, and the small helpers the handlers share.
#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"

namespace quilmar::game {

using data::ActionData;

namespace {

// A slide loses this share of its speed every frame.
constexpr float SLIDE_KEEP = 0.7f;
// Spare distance that Get_moveArriveTime subtracts from the way to go, by itself or on top of the
// reach of a counter move.
constexpr int ARRIVE_MARGIN = 4;

// Compares by object id, so two handles to one person match. A null handle matches nobody.
bool SameId(const Ref<Character2>& a, const Character2& b) {
  return a && a->Get_objId() == b.Get_objId();
}

}  // namespace

// Picks one record by rank: a damage reaction first, then a plan, then a step of an exchange. A
// lower source is looked at only when the higher list is empty. The record stays in its list, so
// calling this again in the same state picks it again. GAMEFLAG_INIT keeps the preparation in the
// second half to one run per record.
void Character2::Set_actionInfo() {
  now_actionInfo_ = nullptr;
  int root = ACTIONINFOROOT_NONE;
  int stepIndex = -1;
  int stepMax = -1;
  Ref<SynchroAction> synchro;
  if (!damageActionInfoList_.IsEmpty()) {
    now_actionInfo_ = damageActionInfoList_[0];
    root = ACTIONINFOROOT_DAMAGE;
  } else if (!planningActionInfoList_.IsEmpty()) {
    now_actionInfo_ = planningActionInfoList_[0];
    root = ACTIONINFOROOT_PLANNING;
  } else if (battleThread_ && !Is_objTypeMatchGuest()) {
    const Vector<Ref<SynchroAction>> list = battleThread_->synchroActionList_;
    // The search goes on after a match, so if this person appears in several groups the last one
    // found wins. The step numbers come from that same exchange.
    for (int i = 0; list && i < list.Size(); i++) {
      const Ref<ActionInfoGroup> group = list[i]->Get_now_actionInfoGroup();
      if (!group) continue;
      for (int k = 0; k < group->actionInfoList_.Size(); k++) {
        const Ref<ActionInfo> info = group->actionInfoList_[k];
        if (!SameId(info->Get_chara_my(), *this)) continue;
        now_actionInfo_ = info;
        synchro = list[i];
        root = ACTIONINFOROOT_SYNCHROACTION;
        stepIndex = list[i]->Get_actionStep();
        stepMax = list[i]->actionInfoGroupList_.Size();
      }
    }
  }
  // Written before the early return, so a person without a record gets root NONE and -1 for both
  // step values, not those of an earlier frame.
  paramI_[PARAMI_ACTIONINFO_ROOT] = root;
  paramI_[PARAMI_ACTIONINFO_SYNCHRO_STEPINDEX] = stepIndex;
  paramI_[PARAMI_ACTIONINFO_SYNCHRO_STEPMAX] = stepMax;
  const Ref<ActionInfo> action = now_actionInfo_;
  if (!action || action->Check_gameFlag(ActionInfo::GAMEFLAG_INIT)) return;

  const Ptr<ActionData> move = action->Get_actionData();
  const bool onePerson = move && move->Get_charaNum() <= 1;
  // A move for several people ends the corner wait. If the flag stayed, Update_anime would put the
  // person back into the corner pose when the move runs out.
  if (Check_gameFlag2(GAMEFLAG2_CORNER_WAIT) && move && move->Get_charaNum() > 1) {
    Off_gameFlag2(GAMEFLAG2_CORNER_WAIT);
  }
  // After a head butt, a stance record would at once replace the stagger of someone in the middle
  // damage posture. The stagger is started here and the record marked to continue it. The running
  // row must be read again because Start_anime has changed it, while move still names the stance
  // that the tests below need.
  Ptr<ActionData> running = Get_actionData();
  if (running && running.get() == ActionData::data_headButt.get() && move &&
      move->Is_action_stance() && Get_nowPostureType() == POSTURETYPE_DAMAGE_MIDDLE) {
    action->On_gameFlag(ActionInfo::GAMEFLAG_CONTINUE_MIDDLEDAMAGE);
    Start_anime(ActionData::data_middleDamage->id_, 0);
    running = Get_actionData();
  }
  const bool keepDown = action->Check_gameFlag(ActionInfo::GAMEFLAG_CONTINUE_DOWN) &&
                        Is_downAction() && move && !move->Is_action_down() && onePerson;
  const bool keepMiddle = action->Check_gameFlag(ActionInfo::GAMEFLAG_CONTINUE_MIDDLEDAMAGE) &&
                          running && running->Is_action_middleDamage() && move &&
                          !move->Is_action_middleDamage() && !move->Is_action_assemble() &&
                          onePerson;
  const bool keepCorner =
      Check_gameFlag2(GAMEFLAG2_CORNER_WAIT) && move && !move->Is_action_damage() && onePerson;
  // If one of the three poses is kept, neither the animation nor the direction is touched, yet the
  // rest of the preparation still runs and the record still counts as prepared.
  if (!keepDown && !keepMiddle && !keepCorner) {
    Start_anime(action->Get_actionDataId(), action->Get_actionCharaIndex());
    Set_direct_type(action, false);
    // All partners of a shared move take the direction of the exchange. This comes after
    // Set_direct_type so that it has the last word.
    if (root == ACTIONINFOROOT_SYNCHROACTION && move && move->Get_charaNum() > 1 &&
        move.get() != ActionData::data_assembleLeave.get() && synchro &&
        Get_direct() != synchro->Get_synchroDirect()) {
      Change_direct(synchro->Get_synchroDirect());
    }
  }
  // Check_attackJudge sets this flag once a move has connected. Clearing it here lets the new
  // action connect once in its turn.
  Off_gameFlag2(GAMEFLAG2_ATTACK_JUDGE);
  if (action->Check_gameFlag(ActionInfo::GAMEFLAG_SET_EXTERNALFORCE)) {
    Ref<Character2> source = action->Get_chara_target();
    if (!source) source = Get_nearTarget();
    // The push points from the source to this person. With the source 30 away along x and a force
    // of 60, the vector is (60, 0, 0), which Regist_externalForce turns into a speed of 3 per
    // frame. Without a source there is no push, but the flag is still cleared.
    if (source) {
      const Vector3D push = Get_externalForce_moveDis(
          source->pos_, pos_,
          static_cast<float>(action->paramI_[ActionInfo::PARAMI_EXTERNALFORCE]));
      Regist_externalForce(push, 0);
    }
    action->Off_gameFlag(ActionInfo::GAMEFLAG_SET_EXTERNALFORCE);
  }
  const Ptr<RingObj> ring = Get_ringObj();
  const int ropeBits = action->Get_ropeBoundFlag();
  // One bit per ring side: a value of 5 (binary 101) shakes sides 0 and 2.
  for (int side = 0; ring && side < 4; side++) {
    if ((ropeBits & (1 << side)) != 0) ring->Set_ropeBound(side);
  }
  if (action->Get_actionType() == ActionInfo::ACTIONTYPE_GRAPPRING &&
      action->Get_actionCharaIndex() == 1) {
    const bool pin = move && move->Is_action_holdDown();
    MatchManager::GetInstance()->Check_autoButton_changeChara(
        pin ? MatchManager::AUTOBUTTON_FROMID_3COUNT : MatchManager::AUTOBUTTON_FROMID_SUBMISSION,
        Get_teamId());
  }
  // Set last. From now on this record returns early above, so pushes, ropes and the animation
  // start are not repeated each frame.
  action->On_gameFlag(ActionInfo::GAMEFLAG_INIT);
}

// Raises both step permissions. Update_anime checks these flags before it lets a looping move end.
void Character2::Update_actionInfo_wait() {
  On_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO | GAMEFLAG2_STEPOK_PLANNING);
}

// Looks through the opposing side for the closest person on the ground plane and ignores height.
// Gives null without a match runner or when that side is empty.
Ref<Character2> Character2::Get_nearTarget() {
  work_nearTargetList.Clear();
  if (!battleThread_) return nullptr;
  const Vector<Ref<Character2>> side0 = battleThread_->Get_teamCharaList(0);
  const Vector<Ref<Character2>> side1 = battleThread_->Get_teamCharaList(1);
  bool onSide0 = false;
  for (int i = 0; side0 && i < side0.Size(); i++) onSide0 = onSide0 || SameId(side0[i], *this);
  bool onSide1 = false;
  for (int i = 0; !onSide0 && side1 && i < side1.Size(); i++) {
    onSide1 = onSide1 || SameId(side1[i], *this);
  }
  // Someone on neither side gets side 0 as opponents, since only membership of side 0 selects side
  // 1.
  const Vector<Ref<Character2>> others = onSide0 ? side1 : side0;
  (void)onSide1;
  Ref<Character2> best;
  float bestDis = 0;
  for (int i = 0; others && i < others.Size(); i++) {
    const float dis = GameUtil::Get_posDis_xz(pos_, others[i]->pos_);
    // The best distance is compared as an integer, so a gain of a fraction may not be enough. A
    // tie keeps the earlier entry: with both at 50, 50 < 50 fails.
    if (!best || dis < static_cast<float>(ToInt(bestDis))) {
      best = others[i];
      bestDis = dis;
    }
  }
  return best;
}

// Adds up the steps before the first one marked for judging. With steps of 6+2 and 4+0 frames
// ahead of the marked one, the answer is 12. Without a marked step it is the whole length of the
// move, and without a move 0.
int Character2::Get_startAttackJudgeTime() const {
  const Ptr<ActionData> move = Get_actionData();
  if (!move) return 0;
  int time = 0;
  for (int i = 0; i < move->Get_animeNum(); i++) {
    if (i < move->attack_judge_.Length() && move->attack_judge_[i] == 1) return time;
    time += move->Get_common_animeTime(i) + move->common_animeTimeWait_[i];
  }
  return time;
}

// Estimates the frames until the target is reached, or -1 if there is no record, no target or no
// speed. At distance 100 with a stop length of 20, the plain margin of 4 and speed 4, 76 / 4 + 1
// gives 20. A way already covered makes d negative and the result at most 1.
int Character2::Get_moveArriveTime(int counterActionDataId) const {
  const Ref<ActionInfo> action = now_actionInfo_;
  if (!action) return -1;
  const Ref<Character2> target = action->Get_chara_target();
  if (!target) return -1;
  int margin = ARRIVE_MARGIN;
  if (counterActionDataId != -1) {
    margin = apdat_->actionData_[counterActionDataId]->Get_attackJudgeDisMax() + ARRIVE_MARGIN;
  }
  const float d = GameUtil::Get_posDis_xz(pos_, target->pos_) -
                  static_cast<float>(action->paramI_[ActionInfo::PARAMI_MOVE_TOTARGET_LEN]) -
                  static_cast<float>(margin);
  const float s = Get_baseMoveSpeed(action->Get_speedEva());
  if (s == 0) return -1;
  return ToInt(d / s) + 1;
}

// Sums a slide that loses speed before its first step. From speed 10 over 3 frames it covers 7 +
// 4.9 + 3.43 = 15.33. However long the time, it stays below about 2.33 times the starting speed.
float Character2::Get_inertiaMoveDis(int speedEva, int checkTime) const {
  if (checkTime < 1) return 0;
  const float s = Get_baseMoveSpeed(speedEva);
  float sum = 0;
  float step = s;
  for (int k = 1; k <= checkTime; k++) {
    step *= SLIDE_KEEP;
    sum += step;
  }
  return sum;
}

int Character2::Get_mapchipDepth() const {
  // The venue's grid on the match screen, the town's map elsewhere.
  Ptr<Mapchip> cell;
  if (udat_->Is_matchForm()) {
    const auto& grid = apdat_->mapchipMatch_;
    const int x = address_[0];
    const int y = address_[1];
    // The grid is indexed row first, then column. Each bound is tested before use because a person
    // may stand outside the venue grid, which leaves the cell null and the depth 0.
    if (grid && y >= 0 && y < grid.Length() && grid[y] && x >= 0 && x < grid[y].Length()) {
      cell = grid[y][x];
    }
  } else if (const Ref<Map> map = apdat_->map_) {
    cell = map->Get_mapchip(address_[0], address_[1]);
  }
  if (!cell) return 0;
  // Layers count from 1 in the cell and from 0 in the table. Layer 3 reads entry 2, while 0 and 1
  // both read entry 0.
  const int layer = cell->Get_existDataLayer() - 1;
  return Mapchip::DEPTH_LAYER_DATA[layer > 0 ? layer : 0];
}

}  // namespace quilmar::game
