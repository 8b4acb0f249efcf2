// The handlers of an exchange's actions: waiting, reacting to a hit, moving, climbing a corner,
// closing in, striking, jumping, playing a motion, holding, guarding, countering, circling the
// opponent and the lock-up. Each runs one frame of the person's current action record.
#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::ActionData;
using data::CharacterData;
using pivra::morla::util::Log;

namespace {

// The waits show the split: an action from a synchro raises the first flag when it ends, one from
// the person's own plans the second. A handler that raises both ends its action whichever of the
// two it came from.
constexpr int BOTH_STEPOK =
    PersonConstants::GAMEFLAG2_STEPOK_SYNCHRO | PersonConstants::GAMEFLAG2_STEPOK_PLANNING;
constexpr int DIRECT_TARGET = 100;
constexpr int DIRECT_GOPOS_STAY = 110;
// SlideOf keeps this share of the speed on each frame, so a slide of any length stays below 0.7 /
// 0.3, about 2.33 times, the starting speed.
constexpr float SLIDE_KEEP = 0.7f;
// The voltage situations raised here.
constexpr int ADDVOLTAGE_ID_COMBOLAST_SUBMISSION = 1;
constexpr int ADDVOLTAGE_ID_3COUNT_ESCAPE = 4;
constexpr int ADDVOLTAGE_ID_SUBMISSION_ESCAPE = 5;
constexpr int HOLD_DAMAGE_EVERY = 15;
constexpr int HOLD_MAX_TIME = 119;
constexpr int SE_HOLD = 207;
constexpr int EFFECT_ASSEMBLE_LOST = 14;
constexpr int SYNCHRO_FROM_HELP_RUN = 13;
constexpr int SYNCHRO_FROM_ASSEMBLE_LOST = 14;
constexpr int ASSEMBLE_WIN = 1000;

int Cnt(const ActionInfo& action) { return action.paramI_[ActionInfo::PARAMI_ACTION_CNT]; }

// Rows are told apart by address, not by id or content. A null on either side gives false, so a
// person without a move matches no named row.
bool Is(const Ptr<ActionData>& row, const Ptr<ActionData>& named) {
  return row && named && row.get() == named.get();
}

// Ids can be -1 for no move, and anything outside the table gives null, so callers test the result
// before they use it.
Ptr<ActionData> MoveOf(int id) {
  const auto& table = main::AppData::GetInstance()->actionData_;
  if (id < 0 || id >= table.Length()) return nullptr;
  return table[id];
}

// The point `len` from `to` on the side of `from`; `from` itself when the two coincide.
Character2::Vector3D PointShortOf(const Character2::Vector3D& from, const Character2::Vector3D& to,
                                  float len) {
  const float dx = from.GetX() - to.GetX();
  const float dz = from.GetZ() - to.GetZ();
  const float dis = GameUtil::Get_posDis_xz(from, to);
  // With no distance there is no direction to keep, and the division below would be by zero.
  if (dis <= 0) return {from.GetX(), 0, from.GetZ()};
  // From (10, 0, 0) to the origin with len 4 this gives (4, 0, 0). A len above the distance gives
  // a point farther out, with 15 (15, 0, 0), so a caller that must not step back compares the
  // distance first.
  return {to.GetX() + dx / dis * len, 0, to.GetZ() + dz / dis * len};
}

// How far a body that starts at `speed` still glides in `frames` frames. The speed is cut before
// it is added: 10 over 3 frames gives 7 + 4.9 + 3.43 = 15.33, and no frames give 0.
float SlideOf(float speed, int frames) {
  float sum = 0;
  float step = speed;
  for (int k = 1; k <= frames; k++) {
    step *= SLIDE_KEEP;
    sum += step;
  }
  return sum;
}

void InsertAfterCurrent(SynchroAction& synchro, const Ref<ActionInfoGroup>& group, int offset) {
  // Offset 0 is the step right after the one being played: at step 2 the group goes to index 3 and
  // what stood there moves back by one.
  const int at = synchro.Get_actionStep() + 1 + offset;
  if (at >= synchro.actionInfoGroupList_.Size()) {
    synchro.actionInfoGroupList_.Add(group);
  } else {
    synchro.actionInfoGroupList_.InsertElementAt(group, at);
  }
}

}  // namespace

// Each wait type only settles whether the wait is over. The flag that lets the person go on is
// raised in one place after the switch, so a type that falls to the default never ends here.
void Character2::Update_actionInfo_waitAction() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Ref<Character2> target = action->Get_chara_target();
  const int cnt = Cnt(*action);
  bool ends = false;
  switch (action->paramI_[ActionInfo::PARAMI_WAITACTION_TYPE]) {
    case ActionInfo::WAITACTIONTYPE_TIME:
      ends = cnt >= action->paramI_[ActionInfo::PARAMI_COMMON_ACTIONTIME];
      break;
    case ActionInfo::WAITACTIONTYPE_TARGET_DOWN: {
      int attackType = 0;
      bool corner = false;
      const Ref<SynchroAction> synchro = Get_synchroAction();
      if (synchro) synchro->Set_afterStep_attackType(attackType, corner);
      const Ptr<ActionData> targetMove = target ? target->Get_actionData() : nullptr;
      const bool targetDown = target && target->Is_downAction();
      if (synchro && target && !(targetMove && targetMove->Is_action_damage()) &&
          attackType == ActionData::ATTACKTYPE_AIR && !targetDown) {
        // The target got up before the air attack.
        Finish_synchroAction(0, nullptr);
      }
      // The wait lasts only while all of this holds: there is a target, he is still up, an air
      // attack comes next and the count is at most 39. So it gives up at count 40 even if he never
      // falls.
      ends = !(target && !targetDown && cnt <= 39 && attackType == ActionData::ATTACKTYPE_AIR);
      break;
    }
    case ActionInfo::WAITACTIONTYPE_NOT_DAMAGE: {
      const Ptr<ActionData> targetMove = target ? target->Get_actionData() : nullptr;
      // A missing target, or one without a move, counts as not being hurt, so the wait cannot hang
      // on him.
      ends = !(targetMove && targetMove->Is_action_damage());
      break;
    }
    case ActionInfo::WAITACTIONTYPE_REGIST_ROPEMOVE: {
      // Within a synchro the end of this wait raises this same flag, so while it is up a further
      // frame does not queue the two plans below again.
      if (Check_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO)) break;
      const int stance = ActionData::data_stance->id_;
      const Ref<ActionInfo> wait =
          Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAITACTION, stance, 0, target,
                                 DIRECT_TARGET, ActionInfo::GAMEFLAG_ALLFRAME_SYNCHROSTEPOK, false);
      wait->Set_waitAction(ActionInfo::WAITACTIONTYPE_TIME, 10, -1, -1, -1);
      const Ref<ActionInfo> back = Add_planningActionInfo(
          ActionInfo::ACTIONTYPE_MOVE_SETPOS, stance, 0, nullptr, DIRECT_GOPOS_STAY,
          ActionInfo::GAMEFLAG_ALLFRAME_SYNCHROSTEPOK, false);
      // The position is read without a test, so a wait of this type must be given one when it is
      // made.
      back->Set_pos(*action->Get_pos());
      ends = true;
      break;
    }
    default: break;
  }
  if (!ends) return;
  // Only the flag of the action's own source is raised, unlike in the handlers that use
  // BOTH_STEPOK, so the other queue is not moved on by a wait it did not start.
  On_gameFlag2(Is_actionInfoRoot(ACTIONINFOROOT_SYNCHROACTION) ? GAMEFLAG2_STEPOK_SYNCHRO
                                                               : GAMEFLAG2_STEPOK_PLANNING);
  if (action->Check_gameFlag(ActionInfo::GAMEFLAG_REGIST_COMMENT_CC_TOUCH)) {
    MatchManager::GetInstance()->Regist_commentary_fromCommentData(
        data::CommentaryData::data_changeChara_touch, Get_name(true, false, Get_teamId()), 40, 0);
  }
}

// A hit reaction ends when its animation time is up, or earlier when the opponent in the same
// synchro is ready for the next step.
void Character2::Update_actionInfo_damage() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const int time = action->Get_animeTime();
  const int cnt = Cnt(*action);
  const Ref<SynchroAction> synchro = Get_synchroAction();
  const Ref<Character2> enemy = synchro ? Get_enemy_target() : nullptr;
  // The early end needs a step to follow, and one that is not the lock-up. On the last step, or
  // before a lock-up, the reaction runs for its full time through the test at the end.
  if (synchro && enemy && enemy->Check_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO) &&
      !synchro->Is_actionStepLastStep() &&
      synchro->Get_nextStep_actionDataId() != ActionData::data_assemble->id_) {
    // In a fist fight the opponent's readiness alone is not enough: the reaction is also played
    // out before the step is released.
    if (!synchro->Check_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT) || cnt >= time) {
      On_gameFlag2(BOTH_STEPOK);
    }
    return;
  }
  if (cnt >= time) On_gameFlag2(BOTH_STEPOK);
}

// Chooses a goal on the ground from the action and move type, then lets Proc_move take one frame
// towards it. Without a goal, as when the target is missing, nothing moves and no flag is raised.
void Character2::Update_actionInfo_move() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Ref<Character2> target = action->Get_chara_target();
  const float len = static_cast<float>(action->paramI_[ActionInfo::PARAMI_MOVE_TOTARGET_LEN]);
  Vector3D goal;
  bool hasGoal = true;
  if (action->Get_actionType() == ActionInfo::ACTIONTYPE_MOVE_TOTARGET) {
    if (target) {
      // This kind of move settles at exactly `len` from the target, so one who stands too near
      // steps back: at distance 20 with len 30 the goal is 10 farther away.
      goal = PointShortOf(pos_, target->pos_, len);
    } else {
      hasGoal = false;
    }
  } else {
    const int moveType = action->paramI_[ActionInfo::PARAMI_MOVETYPE];
    if (moveType == MatchManager::MOVETYPE_ACTIONINFOPOS) {
      goal = *action->Get_pos();
      goal.SetY(0);
    } else if (moveType == MatchManager::MOVETYPE_TARGET) {
      if (!target) {
        hasGoal = false;
      } else if (GameUtil::Get_posDis_xz(pos_, target->pos_) < len) {
        // Already nearer than `len`, he keeps his place. PointShortOf would give a point behind
        // him here and make him back off.
        goal.Set(pos_.GetX(), 0, pos_.GetZ());
      } else {
        goal = PointShortOf(pos_, target->pos_, len);
      }
    } else if (moveType == MatchManager::MOVETYPE_CENTER) {
      // Without a target the middle is his own position, so he stays where he is.
      const Vector3D other = target ? target->pos_ : pos_;
      const Vector3D middle((pos_.GetX() + other.GetX()) / 2, 0, (pos_.GetZ() + other.GetZ()) / 2);
      if (GameUtil::Get_posDis_xz(pos_, middle) < len) {
        goal.Set(pos_.GetX(), 0, pos_.GetZ());
      } else {
        // Half of `len` is left on his side of the middle, so two who both do this end `len`
        // apart. At distance 100 with len 20 each walks 40 and the gap left is 20.
        goal = PointShortOf(pos_, middle, len / 2);
      }
    }
  }
  if (hasGoal) {
    const bool stop = action->Check_gameFlag(ActionInfo::GAMEFLAG_FINISH_STOP);
    // The test for lying down comes first, so a downed person finishes at once and Proc_move is
    // not called for him.
    if (Is_downAction() || Proc_move(goal, action->Get_speedEva(), stop)) {
      On_gameFlag2(BOTH_STEPOK);
      const Ref<ActionInfo> next = Get_nextActionInfo();
      // The speed is dropped on arrival unless the next action asks for inertia, in which case it
      // is left in place to carry him on.
      if (!next || !next->Check_gameFlag(ActionInfo::GAMEFLAG_MOVE_INERTIA)) {
        v_.SetX(0);
        v_.SetZ(0);
      }
      // This also applies to one who finished because he is down: he is put on the goal without
      // having walked there.
      if (action->Check_gameFlag(ActionInfo::GAMEFLAG_FINISH_SETGOAL)) pos_.Set(goal);
      if (action->Check_gameFlag(ActionInfo::GAMEFLAG_FINISH_ADDSYNCHROCOMBO) && target) {
        // Both leave the synchro they are in before the new one between them is added. In the
        // other order these calls would come after the new synchro was set up.
        Finish_synchroAction(SYNCHRO_FROM_HELP_RUN, nullptr);
        target->Finish_synchroAction(SYNCHRO_FROM_HELP_RUN, nullptr);
        const Ptr<MatchManager> director = MatchManager::GetInstance();
        const Ref<SynchroAction> synchro =
            director->Add_synchroAction(Self(), target, nullptr, SYNCHRO_FROM_HELP_RUN);
        director->Decide_Action_newVer(Self(), synchro, Get_ringObj(), 0);
        Set_direct_type(DIRECTTYPE_TARGET, &target->pos_, false);
      }
    }
  }
  Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
}

// Works in two phases told apart by GAMEFLAG_CORNERUP_MOVEOK: a run to the foot of the corner,
// then a climb in a straight line to the top over the length of the climbing animation. The action
// needs both of its positions, which are read untested.
void Character2::Update_actionInfo_cornerUp() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Vector3D foot = *action->Get_pos();
  const Vector3D top = *action->Get_pos2();
  if (!action->Check_gameFlag(ActionInfo::GAMEFLAG_CORNERUP_MOVEOK)) {
    const Ptr<ActionData> running = Get_actionData();
    // Started only when he is not running yet, since a start on each frame would hold the run at
    // its beginning.
    if (!Is(running, ActionData::data_run)) Start_anime(ActionData::data_run->id_, 0);
    if (!Proc_move(foot, action->Get_speedEva(),
                   action->Check_gameFlag(ActionInfo::GAMEFLAG_FINISH_STOP))) {
      // The count is held at 0 during the run, so that the climb, which is timed by it, begins on
      // arrival and not partway up.
      action->paramI_[ActionInfo::PARAMI_ACTION_CNT] = 0;
      return;
    }
    action->On_gameFlag(ActionInfo::GAMEFLAG_CORNERUP_MOVEOK);
    if (Get_actionData().get() != action->Get_actionData().get()) {
      Start_anime(action->Get_actionDataId(), action->Get_actionCharaIndex());
    }
  }
  On_gameFlag2(GAMEFLAG2_IS_AIR);
  Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
  const Ptr<ActionData> climb = action->Get_actionData();
  const int total = climb ? climb->Get_sumAnimeTime() : 0;
  const int cnt = Cnt(*action);
  // This also catches a missing climbing move, whose total is 0: he is put on the top at once and
  // the division below is never by zero.
  if (cnt >= total) {
    pos_.Set(top);
    On_gameFlag2(BOTH_STEPOK);
    return;
  }
  const float t = static_cast<float>(cnt) / static_cast<float>(total);
  // At count 5 of 20 he is a quarter of the way from the foot to the top.
  pos_.Set(foot + (top - foot) * t);
}

// Runs at the target until the strike named in the action would reach him, then hands the strike
// over: as the next step of the synchro if there is one, otherwise as a planned action of his own.
void Character2::Update_actionInfo_moveAttack() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Ref<Character2> target = action->Get_chara_target();
  const Ptr<ActionData> strike =
      MoveOf(action->paramI_[ActionInfo::PARAMI_NEXTACTION_ACTIONDATAID]);
  if (!strike || !target) {
    On_gameFlag2(BOTH_STEPOK);
    return;
  }
  int flags = action->paramI_[ActionInfo::PARAMI_NEXTACTION_GAMEFLAG];
  // The ground he will still cover between starting the strike and its first hitting frame, if he
  // glides from the base speed of this approach.
  const float slide =
      SlideOf(Get_baseMoveSpeed(action->Get_speedEva()), strike->Get_startAttackTime());
  const float reach = strike->Get_attackLen();
  const float d = GameUtil::Get_posDis_xz(pos_, target->pos_);
  const bool moving = v_.GetX() * v_.GetX() + v_.GetZ() * v_.GetZ() > 0;
  // The strike is already playing, so it was handed over before. Ending here keeps it from being
  // queued a second time.
  if (Get_actionData().get() == strike.get()) {
    On_gameFlag2(BOTH_STEPOK);
    return;
  }
  // A moving person may start sooner because the slide brings him closer. With a reach of 30 and a
  // slide of 15.33 he strikes below 70.33, while one who stands still strikes below 50.
  if (d < reach + (moving ? slide + 25 : 20)) {
    action->On_gameFlag(ActionInfo::GAMEFLAG_MOVE_INERTIA);
    flags |= ActionInfo::GAMEFLAG_KILL_SYNCHROACTION_HITATTACK;
    const bool sub = strike->IsSpProc(ActionData::SPPROCTYPE_SUBMISSION);
    const Ref<SynchroAction> synchro = Get_synchroAction();
    if (synchro) {
      // A submission gets a group of its own kind. Other strikes get an attack group whose hit
      // reaction is the middle one, and both are built for the posture the target has at this
      // moment.
      const Ref<ActionInfoGroup> group =
          sub ? MatchManager::Create_actionInfoGroup_submission(Self(), target, strike, 0, flags,
                                                                target->Get_nowPostureType())
              : MatchManager::Create_actionInfoGroup_attack(Self(), target, strike, 0, 100, flags,
                                                            ActionData::data_hit_middle->id_,
                                                            target->Get_nowPostureType(), 0, -1);
      InsertAfterCurrent(*synchro, group, 0);
      On_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO);
    } else {
      const Ref<ActionInfo> plan = Add_planningActionInfo(
          sub ? ActionInfo::ACTIONTYPE_GRAPPRING : ActionInfo::ACTIONTYPE_ATTACK, strike->id_, 0,
          target, DIRECT_TARGET, flags, false);
      plan->Regist_nextAction(ActionInfo::NEXTACTION_TYPE_DAMAGE, ActionData::data_hit_middle->id_,
                              flags, ActionData::data_hit_middle->Get_sumAnimeTime(), 1, 0, 0);
    }
    // Raised on both paths, so within a synchro both flags are up by now, while outside one only
    // this flag is.
    On_gameFlag2(GAMEFLAG2_STEPOK_PLANNING);
    return;
  }
  // The target's height is left out, so that he runs along the ground even at one who is in the
  // air.
  Proc_move(Vector3D(target->pos_.GetX(), 0, target->pos_.GetZ()), action->Get_speedEva(),
            action->Check_gameFlag(ActionInfo::GAMEFLAG_FINISH_STOP));
  Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
}

// Plays a strike or throw: repeats its loop frames as often as asked, judges the hit on each frame
// and brings a partner into a move for two. It ends when the count reaches the length of the
// animation.
void Character2::Update_actionInfo_attack() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Ptr<ActionData> move = action->Get_actionData();
  const Ref<Character2> target = action->Get_chara_target();
  if (!move) {
    On_gameFlag2(BOTH_STEPOK);
    return;
  }
  // During this move the attacker stands still and the target is turned his way on each frame, so
  // the two cannot drift out of the pose.
  if (Is(move, ActionData::data_bite)) {
    v_.SetX(0);
    v_.SetZ(0);
    if (target) target->Change_direct(Get_direct());
  }
  const Array<int>& loop = move->loopRangeIndex_;
  const int animeIndex = move->Get_animeIndex(paramI_[PARAMI_ANIME_CNT]);
  // The rewind happens once the animation has passed the last loop frame, so that frame is shown
  // in full. A move with fewer than two loop entries is not repeated.
  if (action->paramI_[ActionInfo::PARAMI_LOOP_CNT] < action->paramI_[ActionInfo::PARAMI_LOOP_NUM] &&
      loop.Length() >= 2 && animeIndex > loop[1]) {
    const int back = move->Get_animeCnt_fromAnimeIndex(loop[0]);
    // The action count goes back together with both animation counts. Otherwise the move would
    // reach its end by time in the middle of a loop, or the two bodies would fall out of step.
    action->paramI_[ActionInfo::PARAMI_ACTION_CNT] = back;
    paramI_[PARAMI_ANIME_CNT] = back;
    if (target) target->paramI_[PARAMI_ANIME_CNT] = back;
    const int before = action->paramI_[ActionInfo::PARAMI_LOOP_CNT];
    const int half = action->paramI_[ActionInfo::PARAMI_LOOP_NUM] / 2;
    // The remark comes at half of the turns but not before two are done: 8 turns give it after 4,
    // and 3 turns, whose half is 1, after 2.
    if (Is(move, ActionData::data_giangSwing) && before == (half > 2 ? half : 2)) {
      MatchManager::GetInstance()->Regist_commentary_fromCommentData(
          data::CommentaryData::data_jiantSwing, "", 40, 0);
    }
    action->paramI_[ActionInfo::PARAMI_LOOP_CNT] = before + 1;
  }
  Check_attackJudge(action);
  const int total = move->Get_sumAnimeTime();
  const int cnt = Cnt(*action);
  // The leader pulls his partner into the shared move if he is still playing something else, but
  // only in the first half: with a total of 40, at counts below 20. After that the partner may
  // leave it without being drawn back.
  if (action->Get_actionCharaIndex() == 0 && move->Get_charaNum() > 1 && target &&
      Get_actionData().get() == move.get() && cnt < total / 2 &&
      target->Get_actionData().get() != move.get()) {
    target->Start_anime(move->id_, 1);
  }
  if (cnt < total) return;
  On_gameFlag2(BOTH_STEPOK);
  if (Is(move, ActionData::data_toRope) && action->Get_actionCharaIndex() == 0) {
    const Ref<ActionInfo> wait = Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAITACTION,
                                                        move->id_, 0, nullptr, 0, 0, false);
    const int seb = move->chara_seb_.Length() > 0 && move->chara_seb_[0].Length() > 0
                        ? move->chara_seb_[0][0]
                        : -1;
    wait->Set_waitAction(ActionInfo::WAITACTIONTYPE_TIME, 10, seb, 1,
                         paramI_[PARAMI_ANIME_IS_FACERIGHT] == 1 ? 1 : 2);
    // The wait just planned must still be played, so the planning flag raised above is taken back.
    // The synchro flag stays up and the exchange can go on meanwhile.
    Off_gameFlag2(GAMEFLAG2_STEPOK_PLANNING);
  }
}

// In each frame the order is: give up or wait while still on the ground, take off on the first
// jump frame, hold the pose to the flight, judge the hit, move, and look for the landing. The
// flight is moved here by hand, so the common movement is switched off for it.
void Character2::Update_actionInfo_jumpAttack() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Ptr<ActionData> move = action->Get_actionData();
  const Ref<Character2> target = action->Get_chara_target();
  On_gameFlag3(GAMEFLAG3_WORK);
  if (!move) {
    On_gameFlag2(BOTH_STEPOK);
    return;
  }
  const float ground = Get_groundPosY();
  const bool targetDown = target && target->Is_downAction();
  // On the ground with a target who is up, or with none, the jump is not made. A target still in
  // his hit reaction is waited for until he falls; otherwise the action ends in the stance. One
  // who stands on a corner is above the ground and passes.
  if (!targetDown && !Is_air() && pos_.GetY() <= ground) {
    if (target && Is(target->Get_actionData(), ActionData::data_hit_middle)) {
      const Ref<ActionInfo> wait =
          Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAITACTION, ActionData::data_stance->id_, 0,
                                 target, DIRECT_TARGET, 0, false);
      wait->Set_waitAction(ActionInfo::WAITACTIONTYPE_TARGET_DOWN, 0, -1, -1, -1);
      // The move and the role in it are kept on the action, since the stance started next replaces
      // the animation that was playing.
      action->paramI_[ActionInfo::PARAMI_PLANNING_BACKANIME_ID] = move->id_;
      action->paramI_[ActionInfo::PARAMI_PLANNING_BACKANIME_CHARAINDEX] =
          action->Get_actionCharaIndex();
      Start_anime(ActionData::data_stance->id_, 0);
      return;
    }
    Start_anime(ActionData::data_stance->id_, 0);
    On_gameFlag2(BOTH_STEPOK);
    return;
  }
  const Array<int>& jumps = move->jumpAnimeIndex_;
  const int animeIndex = move->Get_animeIndex(paramI_[PARAMI_ANIME_CNT]);
  // The flag makes this happen once per action, although the first jump frame can be on show for
  // several counts and a second take-off would restart the flight.
  if (!action->Check_gameFlag(ActionInfo::GAMEFLAG_START_JUMPACTION) && jumps.Length() > 0 &&
      animeIndex == jumps[0]) {
    int height = move->jumpAttackHeight_;
    int time = move->jumpAttackTime_;
    if (action->Check_gameFlag(ActionInfo::GAMEFLAG_FROM_CORNER) && target) {
      const int d = ToInt(GameUtil::Get_posDis_xz(pos_, target->pos_));
      // From a corner the flight follows the distance and not the move's own values: the farther
      // the target, the higher and longer the jump, with the time kept at 8 or more.
      height =
          ToInt(GameUtil::RateConvert(static_cast<float>(d), 50.0f, 200.0f, 20.0f, 35.0f, true));
      const float t =
          GameUtil::RateConvert(static_cast<float>(d), 50.0f, 200.0f, 12.0f, 18.0f, false);
      time = ToInt(t > 8 ? t : 8.0f);
    }
    // The time is a divisor below, so 0 must not get through.
    if (time < 1) time = 1;
    const int r = move->chara_rotate_.Length() > 0 && move->chara_rotate_[0].Length() > 0
                      ? move->chara_rotate_[0][0]
                      : 0;
    const Vector3D goal = target ? target->pos_ : pos_;
    const float ft = static_cast<float>(time);
    // The way is spread evenly over the flight: a target 60 away and 15 frames give 4 a frame. He
    // aims at where the target is at take-off and does not follow him later.
    v_.SetX((goal.GetX() - pos_.GetX()) / ft);
    v_.SetZ((goal.GetZ() - pos_.GetZ()) / ft);
    v_.SetY(GameUtil::SetVStop(static_cast<float>(height), time / 2) -
            (target ? target->pos_.GetY() : 0) / ft);
    a_.Set(0, GameUtil::SetAStop(static_cast<float>(height), time / 2), 0);
    paramI_[PARAMI_JUMP_CNT] = 0;
    // The division is whole: 350 degrees over 15 frames give 23 a frame, or 345 in all. The exact
    // end angle is kept separately below.
    paramI_[PARAMI_JUMP_ROTATE_V] = r / time;
    paramI_[PARAMI_JUMP_TIME] = time;
    paramI_[PARAMI_JUMP_ROTATE_END] = r;
    On_gameFlag2(GAMEFLAG2_IS_AIR);
    action->On_gameFlag(ActionInfo::GAMEFLAG_START_JUMPACTION);
  }
  if (Is_air() && action->Check_gameFlag(ActionInfo::GAMEFLAG_START_JUMPACTION) &&
      jumps.Length() > 0) {
    const int number = jumps.Length();
    // The flight is shared out among the jump frames: 15 counts over 3 frames make 5 counts each.
    // The lower limit of 1 keeps a flight shorter than its frames from dividing by zero.
    const int per = paramI_[PARAMI_JUMP_TIME] / number > 1 ? paramI_[PARAMI_JUMP_TIME] / number : 1;
    paramI_[PARAMI_JUMP_CNT] += 1;
    int k = paramI_[PARAMI_JUMP_CNT] / per;
    k = k < 0 ? 0 : k > number - 1 ? number - 1 : k;
    // If the next count would show a frame beyond the one due at this point of the flight, the
    // animation is held, so a long jump does not run out of pictures before the landing.
    if (jumps[0] + k < move->Get_animeIndex(paramI_[PARAMI_ANIME_CNT] + 1)) {
      On_gameFlag2(GAMEFLAG2_NOT_ANIME);
    }
  }
  Check_attackJudge(action);
  v_.Add(a_);
  pos_.Add(v_);
  On_gameFlag2(GAMEFLAG2_IS_AIR);
  Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
  // Being at ground height is not enough, as the take-off starts there too. He must also have
  // stopped rising.
  const bool landed = pos_.GetY() <= ground && v_.GetY() <= 0;
  // One who rises with no vertical acceleration would never come down, so he too is taken as
  // landed and set on the ground.
  const bool take = a_.GetY() == 0 && v_.GetY() > 0 ? landed || pos_.GetY() > ground : landed;
  if (!take) return;
  a_ = {};
  v_ = {};
  pos_.SetY(ground);
  Off_gameFlag2(GAMEFLAG2_IS_AIR);
  paramI_[PARAMI_LANDING_CNT] += 1;
  // After touching down he stays in the action until the landing count reaches 20, and only then
  // are the steps released.
  if (paramI_[PARAMI_LANDING_CNT] < 20) return;
  On_gameFlag2(BOTH_STEPOK);
  if (move->regist_finishAnimeDataId_ != -1) {
    Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAIT, move->regist_finishAnimeDataId_, 0, nullptr,
                           DIRECT_TARGET, 0, false);
  }
}

void Character2::Update_actionInfo_anime() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Ptr<ActionData> move = action->Get_actionData();
  if (!move || Cnt(*action) >= move->Get_sumAnimeTime()) On_gameFlag2(BOTH_STEPOK);
  if (Is_air()) Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
}

// Index 0 is the one who holds and index 1 the one held. The holder only reports when both are in
// the hold, while the held one's side rolls for the end and the escape, takes the damage and
// settles the result.
void Character2::Update_actionInfo_grappring() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Ref<Character2> attacker = action->Get_chara_target();
  const Ptr<ActionData> move = action->Get_actionData();
  if (!attacker || !move) {
    Log::Info(String("a hold without a target ends: ") + Get_name(true, false, Get_teamId()));
    On_gameFlag2(BOTH_STEPOK);
    return;
  }
  const int index = action->Get_actionCharaIndex();
  const bool submission = move->attackType_ == ActionData::ATTACKTYPE_SUBMISSION;
  // The change shows from the next frame on, because `index` was read before it and the rest of
  // this frame uses the old value.
  if (index != 1 && !submission) action->Set_actionDataId(move->id_, 1);
  Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
  if (index == 0) {
    const Ref<ActionInfo> held = attacker->Get_actionInfo();
    if (attacker->Get_actionData().get() == move.get() && held &&
        held->Get_actionType() == ActionInfo::ACTIONTYPE_GRAPPRING) {
      On_gameFlag2(BOTH_STEPOK);
    }
    return;
  }
  if (index != 1) return;
  const int cnt = Cnt(*action);
  // A synchro flag still up from before the hold would release the next step at once, so it is
  // cleared on the first count.
  if (cnt == 1 && Check_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO))
    Off_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO);
  const int e = Get_postureTypeEva();
  // Rates are in thousandths per frame and grow with the time held: 11 at count 0, 14 at 50, 17 at
  // 100.
  const int base = GameUtil::RateConvert(cnt, 0, 100, 11, 17, false);
  const int endRate = base;
  // At count 50, with a base of 14, a posture value of 1000 gives 14 * 64 / 100 = 8 and a value of
  // 0 gives 4. The lower value also has to wait longer below, until count 60 instead of 30.
  int escapeRate = GameUtil::RateConvert(e, 1000, 0, base * 64 / 100, base * 32 / 100, true);
  const int endFrom = 30;
  const int escapeFrom = GameUtil::RateConvert(e, 1000, 0, 30, 60, true);
  const bool pin = move->Is_action_holdDown();
  const int endRoll = GameUtil::Random(1000);
  bool end = endRoll < endRate && cnt >= endFrom;
  if (!pin) {
    // A hold that is neither a pin nor a submission ends straight away. A submission is cut off at
    // count 120 if no roll ended it sooner.
    end = end || !submission || cnt > HOLD_MAX_TIME;
    // With no match points left the rate is 0, so no roll can be below it and the held one cannot
    // break free.
    if (Get_matchHp() == 0) escapeRate = 0;
  }
  const int escapeRoll = GameUtil::Random(1000);
  bool escape = escapeRoll < escapeRate && cnt >= escapeFrom;
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  const bool matchForm = udat_->Is_matchForm();
  if (pin && matchForm) {
    // In a match the roll never ends a pin. It lasts until the escape below or until something
    // outside this handler stops it.
    end = false;
    const Ref<Character2> referee = director->Get_referee();
    const int count = referee ? referee->Get_referee_3countCnt() : 0;
    const int kickOut = director->Get_returnFallCnt();
    // Below the kick-out count, or with -1 for none, an escape needs both the roll and the escape
    // flag. From that count on it is certain.
    if (count < kickOut || kickOut == -1) {
      escape = escape && director->Check_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE);
      // Cleared on each frame whether the roll succeeded or not, so one raising of the flag serves
      // for one attempt.
      director->Off_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE);
    } else {
      escape = true;
    }
  }
  // Damage falls at counts 15, 30 and so on. A submission held to its limit takes it eight times,
  // the last at count 120 in the same frame in which it ends.
  if (!pin && cnt > 0 && cnt % HOLD_DAMAGE_EVERY == 0) {
    // The damage chain of the attacker's side, as for strikes and throws.
    const Ptr<CharacterData> data = attacker->Get_characterData();
    // Decided once, so that the damage and the picture of its figures agree.
    const bool critical = attacker->Is_critical();
    const int value =
        data->Get_damageValue(attacker->Get_actionData(), true, 0, false, false, critical);
    const int damage =
        attacker->Proc_tagBonusDamage(data->Get_powerUpValue(attacker->Get_teamId(), value));
    Add_matchHp(-damage, true, Get_teamId(), move->Get_damageFontImageId(false, false, critical));
    attacker->Add_grappingDamage(damage);
    Add_staminaValue(-move->decreStamina_target_);
    attacker->Regist_hitInfo(move->attackType_, true);
    director->Regist_commentary_fromActionData(move, 1, attacker, 40, 0, 0, nullptr);
    director->Regist_comboInfo(attacker, attacker->Get_teamId(), move, false, damage,
                               attacker->Get_name(true, false, attacker->Get_teamId()));
    udat_->Regist_hitStopCnt(3, move);
    if (damage > 0) {
      const int se = SE_HOLD + GameUtil::Random(3);
      if (matchForm) {
        apdat_->PlaySe(se);
      } else {
        PlaySe_inDisp(se);
      }
    }
  }
  // In a match an escape counts only in the main state. Elsewhere the roll is enough.
  const bool escapes = escape && (!matchForm || director->Is_state(MatchManager::STATE_MAIN));
  if (escapes) {
    Add_planningActionInfo(ActionInfo::ACTIONTYPE_ANIME, ActionData::data_repressed->id_, 0,
                           nullptr, DIRECT_TARGET, 0, false);
    attacker->Add_planningActionInfo(ActionInfo::ACTIONTYPE_ANIME,
                                     ActionData::data_assembleLeaveOne->id_, 0, nullptr,
                                     DIRECT_TARGET, 0, false);
    director->Regist_addVoltage_spSituation(
        Get_teamId(), pin ? ADDVOLTAGE_ID_3COUNT_ESCAPE : ADDVOLTAGE_ID_SUBMISSION_ESCAPE,
        Get_name(true, false, Get_teamId()), false, this);
    // Done after both reactions are planned: the freed one and the holder each have their next
    // animation when the shared exchange ends.
    Finish_synchroAction(0, nullptr);
    if (pin) director->Add_returnFallNum_action();
  }
  // Booked once per hold, also when the held one escapes on its first frame.
  if (!action->Check_gameFlag(ActionInfo::GAMEFLAG_REGIST_SUBMISSION_COMBOINFO)) {
    action->On_gameFlag(ActionInfo::GAMEFLAG_REGIST_SUBMISSION_COMBOINFO);
    director->Add_comboInfo(this, move->id_, Get_grappingDamage());
    attacker->Get_characterData()->Add_matchAttackTypeNum(move);
  }
  // An escape does not end the hold the ordinary way.
  if (escapes || !end) return;
  On_gameFlag2(BOTH_STEPOK);
  int posture = move->Get_postureDamage(false, false, -1);
  Update_postureDamage(posture);
  Add_postureDamage(posture);
  const Ref<SynchroAction> synchro = Get_synchroAction();
  // The extra excitement is for a submission that closes the exchange after a combination of at
  // least three hits.
  if (submission && synchro && synchro->Is_actionStepLastStep() &&
      director->Get_combo_hitNum(attacker->Get_teamId()) > 2) {
    director->Regist_addVoltage_spSituation(
        attacker->Get_teamId(), ADDVOLTAGE_ID_COMBOLAST_SUBMISSION,
        attacker->Get_name(true, false, attacker->Get_teamId()), false, attacker);
  }
  // Read after the posture damage was added, so the closing animation fits the posture this hold
  // has brought him to.
  const int type = Get_nowPostureType();
  if (type == POSTURETYPE_DAMAGE_DOWN1 || type == POSTURETYPE_DAMAGE_DOWN2) {
    if (move->regist_finishAnimeDataId_damage_ != -1) {
      Start_anime(move->regist_finishAnimeDataId_damage_, 0);
    }
  } else if (type == POSTURETYPE_DAMAGE_MIDDLE) {
    Start_anime(ActionData::data_middleDamage->id_, 0);
  }
}

void Character2::Update_actionInfo_guard() {
  const Ref<ActionInfo> action = now_actionInfo_;
  // Once his posture is broken he cannot go on guarding, so the action ends before anything is
  // planned.
  if (Get_nowPostureType() != POSTURETYPE_NORMAL) {
    On_gameFlag2(BOTH_STEPOK);
    return;
  }
  // The synchro may go on from the first frame of the guard, while his own plans are held back
  // until the animation is over.
  On_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO);
  const Ref<Character2> target = action->Get_chara_target();
  const int cnt = Cnt(*action);
  // The guard pose is planned three counts ahead of the blow: if the target's hit is judged from
  // 20, this holds from count 17.
  if (target && cnt + 3 >= target->Get_startAttackJudgeTime()) {
    Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAIT, ActionData::data_guard->id_, 0, nullptr,
                           DIRECT_TARGET, 0, false);
  }
  const Ptr<ActionData> move = action->Get_actionData();
  if (!move || cnt >= move->Get_sumAnimeTime()) On_gameFlag2(GAMEFLAG2_STEPOK_PLANNING);
}

// Waits for an approaching target and times the counter so that its hit meets his arrival. The
// synchro is free to go on all the while.
void Character2::Update_actionInfo_cournerAttack() {
  const Ref<ActionInfo> action = now_actionInfo_;
  On_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO);
  const Ref<Character2> target = action->Get_chara_target();
  const Ptr<ActionData> counter = MoveOf(action->paramI_[ActionInfo::PARAMI_COUNTERATTACK_DATAID]);
  if (!target || !counter) return;
  const int flags = action->paramI_[ActionInfo::PARAMI_NEXTACTION_GAMEFLAG];
  const int arrive = target->Get_moveArriveTime(counter->id_);
  bool fire;
  if (Is(counter, ActionData::data_headButt)) {
    fire = arrive < 3 || GameUtil::Get_posDis_xz(pos_, target->pos_) < 100;
  } else {
    // A counter that first hits at 6 is started once the target is 7 or fewer frames away, which
    // leaves one frame to get it going.
    fire = counter->Get_startAttackTime() + 1 >= arrive;
  }
  if (!fire) return;
  const Ref<SynchroAction> synchro = Get_synchroAction();
  // A counter for one person, or one outside a synchro, becomes a plan of his own. Only a move for
  // two within a synchro is put in as a shared step below.
  if (!synchro || counter->Get_charaNum() <= 1) {
    const Ref<ActionInfo> plan = Add_planningActionInfo(ActionInfo::ACTIONTYPE_ATTACK, counter->id_,
                                                        0, target, DIRECT_TARGET, flags, false);
    plan->Regist_nextAction(ActionInfo::NEXTACTION_TYPE_DAMAGE, ActionData::data_hit_middle->id_,
                            flags, ActionData::data_hit_middle->Get_sumAnimeTime(), 0, 0, 0);
    return;
  }
  // The firing condition can stay true over several frames, and the flag keeps the group from
  // being inserted again on each of them.
  if (action->Check_gameFlag(ActionInfo::GAMEFLAG_WORK_SETPARAM)) return;
  action->On_gameFlag(ActionInfo::GAMEFLAG_WORK_SETPARAM);
  InsertAfterCurrent(*synchro,
                     MatchManager::Create_actionInfoGroup_attack(
                         Self(), target, counter, 0, 100, 0, ActionData::data_hit_small->id_,
                         target->Get_nowPostureType(), 0, -1),
                     0);
  On_gameFlag2(BOTH_STEPOK);
}

void Character2::Update_actionInfo_walk_targetAround() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Ref<Character2> target = action->Get_chara_target();
  if (target) {
    // The 360 changes nothing by itself, but keeps the sum positive when 10 degrees are taken off.
    // From angle 5, the right turn gives 355 and the left one 15.
    int add = 360;
    const int type = action->paramI_[ActionInfo::PARAMI_WALKAROUND_TYPE];
    if (type == ActionInfo::WALKAROUND_TYPE_RIGHT) add = 350;
    if (type == ActionInfo::WALKAROUND_TYPE_LEFT) add = 370;
    const int angle = Mod(GameUtil::Get_degreeFromV(pos_ - target->pos_) + add, 360);
    const float keep = static_cast<float>(action->paramI_[ActionInfo::PARAMI_WALKAROUND_KEEPDIS]);
    // The next point on a circle around the target, taken anew each frame, so he keeps the
    // distance even when the target moves.
    Vector3D point(target->pos_.GetX() + GameUtil::Cos(angle) * keep, target->pos_.GetY(),
                   target->pos_.GetZ() + GameUtil::Sin(angle) * keep);
    if (const Ptr<RingObj> ring = Get_ringObj()) ring->Proc_updateInRingPos(point, 30);
    // Reaching the point does not matter, as a new one lies ahead in the next frame. Only the time
    // below ends the walk, and it does so without a target too.
    Proc_move(point, action->paramI_[ActionInfo::PARAMI_WALKAROUND_SPEEDEVA], false);
  }
  if (Cnt(*action) >= action->paramI_[ActionInfo::PARAMI_COMMON_ACTIONTIME]) {
    On_gameFlag2(BOTH_STEPOK);
  }
}

// The lock-up is decided by one value: 1000 is a win and ends the action, 0 is a loss, and
// anything between leaves it running with nothing done here.
void Character2::Update_actionInfo_assemble() {
  const Ref<ActionInfo> action = now_actionInfo_;
  const Ref<Character2> target = action->Get_chara_target();
  const int value = Get_assembleStateValue();
  if (!target || value == ASSEMBLE_WIN || value == 0) Change_assembleState(ASSEMBLESTATE_NONE);
  if (!target || value == ASSEMBLE_WIN) {
    On_gameFlag2(BOTH_STEPOK);
    return;
  }
  if (value != 0) return;
  // The loser sets up the parting, so it is added from one side only. No step flag is raised on
  // this path.
  MatchManager::GetInstance()->Add_synchroAction(Self(), target, ActionData::data_assembleLeave,
                                                 SYNCHRO_FROM_ASSEMBLE_LOST);
  const Ref<Character2> enemy = Get_enemy_target();
  FixedArray<int, 2> mine{};
  FixedArray<int, 2> theirs{};
  Camera::ConvertGlobalToScreen(pos_, mine);
  // Without an opponent his own position stands in, which puts the effect over himself instead of
  // midway between the two.
  Camera::ConvertGlobalToScreen(enemy ? enemy->pos_ : pos_, theirs);
  apdat_->Add_effectAnime(EFFECT_ASSEMBLE_LOST, 2, (mine[0] + theirs[0]) / 2, mine[1], 0);
  // Losing costs 30 percent of the full stamina, whatever is left of it: with a maximum of 200
  // that is 60.
  Add_staminaValue(-(Get_staminaValueMax() * 30 / 100));
}

}  // namespace quilmar::game
