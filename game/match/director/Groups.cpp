// The builders of an exchange's steps: walking in, striking, throwing, holding, jumping, waiting,
// running into the ropes, whipping into a corner, climbing a post and tagging a partner; opening a
// new exchange, and the two plans queued straight on one wrestler (a partner's help, the walk out).
#include "framework/foundation/math/Graph.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::ActionData;
using data::CharacterData;
using Vector3D = MatchManager::Vector3D;

namespace {

// Direction codes for the records. Values below 100 are fixed facings, as the rope bounce passes 0
// to 3; 100 stands for the target and 200 for the goal position. Adding 10 selects the form that
// is renewed on every frame.
constexpr int DIRECT_TARGET = 100;
constexpr int DIRECT_TARGET_EVERYFRAME = 110;
constexpr int DIRECT_GOPOS = 200;
constexpr int DIRECT_GOPOS_EVERYFRAME = 210;
// The standing, running and dashing speeds given to Set_speedEva. The run back from the rope and
// the charge into a corner use the dash, the way out to rope or corner the run.
constexpr int SPEED_NORMAL = 500;
constexpr int SPEED_RUN = 600;
constexpr int SPEED_DASH = 750;
// One attack in five on a one-person move is guarded.
constexpr int GUARD_RATE = 19;
// How far short of a floored wrestler the pinner stops before the pin. The pin draws the pinned one
// from the pinner's place, so the pinner runs right up to him: a stride away, the pinned one would
// be seen sliding over the mat into the pose while the referee counts.
constexpr float PIN_WALKIN_LEN = 5;

// A new record for `my` aimed at `target`.
Ref<ActionInfo> NewInfo(const Ref<Character2>& my, const Ref<Character2>& target, int actionType,
                        int actionDataId, int actionCharaIndex, int directType, int gameFlag) {
  // Fills in what every record needs. Position, speed, move type and next action are not set here,
  // so a builder that needs them must add them before the record is used.
  const Ref<ActionInfo> info = MakeRef<ActionInfo>();
  info->Set_actionType(actionType);
  info->Set_actionDataId(actionDataId, actionCharaIndex);
  info->Set_chara_my(my);
  info->Set_chara_target(target);
  info->Set_directType(directType);
  info->On_gameFlag(gameFlag);
  return info;
}

// Order matters: the first record is chara1's, who acts, and the second is that of the partner in
// the same step. The builders in this document keep to this.
Ref<ActionInfoGroup> NewGroup(const Ref<ActionInfo>& first, const Ref<ActionInfo>& second) {
  const Ref<ActionInfoGroup> group = MakeRef<ActionInfoGroup>();
  group->Add_actionInfo(first);
  group->Add_actionInfo(second);
  return group;
}

// A missing row becomes -1, the value that the builders also use for "no move".
int IdOf(const Ptr<ActionData>& row) { return row ? row->id_ : -1; }

// The length of the small hit, used as the time of a damage reaction where the builder does not
// look up the actual damage move.
int HitSmallTime() { return ActionData::data_hit_small->Get_sumAnimeTime(); }

// The waiting partner of a rope run or a corner whip: stands by, facing the runner.
Ref<ActionInfo> StandBy(const Ref<Character2>& my, const Ref<Character2>& target, int flags) {
  // The facing is renewed on every frame because the runner passes from one side of the waiter to
  // the other.
  const Ref<ActionInfo> info =
      NewInfo(my, target, ActionInfo::ACTIONTYPE_WAIT, IdOf(ActionData::data_stance), 0,
              DIRECT_TARGET_EVERYFRAME, flags);
  info->Set_speedEva(SPEED_NORMAL);
  return info;
}

}  // namespace

// Turns a damage posture into the flags that let a wrestler stay hurt or floored during the next
// step. Without them a builder's record would carry nothing to say that the posture goes on.
int MatchManager::Get_postureDamageType_to_actionInfoFlag(int postureDamageType) {
  if (postureDamageType == Character2::POSTURETYPE_DAMAGE_MIDDLE) {
    return ActionInfo::GAMEFLAG_CONTINUE_MIDDLEDAMAGE;
  }
  if (postureDamageType == Character2::POSTURETYPE_DAMAGE_DOWN1 ||
      postureDamageType == Character2::POSTURETYPE_DAMAGE_DOWN2) {
    // Lying down includes being hurt, so both flags are set. Code that asks for the middle damage
    // flag alone therefore also finds floored wrestlers.
    return ActionInfo::GAMEFLAG_CONTINUE_DOWN | ActionInfo::GAMEFLAG_CONTINUE_MIDDLEDAMAGE;
  }
  return 0;
}

// ---- Single groups ----

Ref<ActionInfoGroup> MatchManager::Create_actionInfoGroup_move(Ref<Character2> chara1,
                                                               Ref<Character2> chara2,
                                                               float attackLen, int moveType,
                                                               int moveActionDataId,
                                                               int postureDamageType) {
  // A walk to the target faces the target, a walk to the centre faces its goal, and both are
  // renewed as the wrestler moves. Any other move type uses the fixed facing 0.
  const int direct = moveType == MOVETYPE_TARGET   ? DIRECT_TARGET_EVERYFRAME
                     : moveType == MOVETYPE_CENTER ? DIRECT_GOPOS_EVERYFRAME
                                                   : 0;
  const int flags = Get_postureDamageType_to_actionInfoFlag(postureDamageType);
  const Ref<ActionInfo> first = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_MOVE_SETPOS,
                                        moveActionDataId, 0, direct, flags);
  // In a walk to the target only chara1 moves, so chara2 stands in the stance. In the other types
  // chara2 shows the walking move as well.
  const int waitMove =
      moveType == MOVETYPE_TARGET ? IdOf(ActionData::data_stance) : moveActionDataId;
  const Ref<ActionInfo> second =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, waitMove, 0, direct, flags);
  // Both records carry the move type and the length, although chara2's is a waiting one. The
  // length is cut to a whole number, so a fraction in attackLen is lost.
  for (const Ref<ActionInfo>& info : {first, second}) {
    info->paramI_[ActionInfo::PARAMI_MOVETYPE] = moveType;
    info->paramI_[ActionInfo::PARAMI_MOVE_TOTARGET_LEN] = ToInt(attackLen);
  }
  return NewGroup(first, second);
}

// Builds one strike or throw: chara1 attacks, and chara2 guards, takes part in the move or stands
// and takes it. The random draws happen here, while the step is being built, so building the same
// step twice can give different results.
Ref<ActionInfoGroup> MatchManager::Create_actionInfoGroup_attack(
    Ref<Character2> chara1, Ref<Character2> chara2, Ptr<ActionData> actionData, int attackIndex,
    int externalForce, int addGameFlag, int damageActionDataId, int postureDamageType,
    int isSetFistFight, int updateDirectType) {
  // -1 asks for the usual facing towards the target; any other value is used as the direction code
  // for both wrestlers.
  const int direct = updateDirectType == -1 ? DIRECT_TARGET : updateDirectType;
  const int type = actionData->Is_action_assemble() ? ActionInfo::ACTIONTYPE_ASSEMBLE
                                                    : ActionInfo::ACTIONTYPE_ATTACK;
  const Ref<ActionInfo> first =
      NewInfo(chara1, chara2, type, actionData->id_, attackIndex, direct, addGameFlag);
  // The damage is stored on the attacker's record as what comes next for the target. Its time is
  // that of the small hit, whichever damage move is passed; the jump attack uses the length of its
  // own damage move instead.
  first->Regist_nextAction(ActionInfo::NEXTACTION_TYPE_DAMAGE, damageActionDataId, 0,
                           HitSmallTime(), 0, externalForce, 0);
  // A move with a loop range repeats a number of times that grows with the attacker's power, from
  // 2 up to 5, with power capped at 1000. The roll then leaves it as it is half of the time and
  // changes it by one up or down in a quarter each: 3 becomes 3, 4 or 2.
  if (actionData->loopRangeIndex_.Length() > 0) {
    const int power = chara1->Get_characterData()->Get_paramEva(CharacterData::PARAMID_POWER);
    const int n = pivra::morla::graph::Graph::Easing(2, 5, 1000, power > 1000 ? 1000 : power, 50);
    const int roll = GameUtil::Random(100);
    const int d = roll < 50 ? 0 : roll < 75 ? 1 : -1;
    first->paramI_[ActionInfo::PARAMI_LOOP_CNT] = 0;
    first->paramI_[ActionInfo::PARAMI_LOOP_NUM] = n + d;
  }
  bool guard = false;
  // Moves for two are not guarded, because the target has a part of his own to play in them. Rolls
  // 0 to 19 of 0 to 99 pass, which is 20 in 100. A fist fight turns the guard off.
  if (actionData->Get_charaNum() == 1 && !cfg::MyConfig::DEBUG_CHECK_NOGUARD) {
    const bool roll = GameUtil::Random(100) <= GUARD_RATE;
    guard = roll && chara1->Get_matchHp() >= 1 && isSetFistFight == 0;
  }
  Ref<ActionInfo> second;
  if (guard) {
    // A guarding target gets no posture flags, so the hurt or floored state is not carried into
    // the guard.
    second = NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_GUARD, IdOf(ActionData::data_stance), 0,
                     direct, 0);
  } else if (actionData->Get_charaNum() >= 2) {
    // In a move for two, both show the same move: the attacker with the index passed in, the
    // target with index 1. The target's waiting record therefore holds the move's id and not the
    // stance.
    second = NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, actionData->id_, 1, direct,
                     Get_postureDamageType_to_actionInfoFlag(postureDamageType));
  } else {
    // Against a move for one, the target just stands, and his flags keep him hurt or floored if
    // the posture says so.
    second = NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, IdOf(ActionData::data_stance), 0,
                     direct, Get_postureDamageType_to_actionInfoFlag(postureDamageType));
  }
  return NewGroup(first, second);
}

// Both wait with the same move and flags. With a wait action type of -1 the wait is a plain one;
// otherwise chara1 alone gets the time and sound values, and chara2 keeps a plain wait beside him.
Ref<ActionInfoGroup> MatchManager::Create_actionInfoGroup_wait(
    Ref<Character2> chara1, Ref<Character2> chara2, int actionDataId, int postureDamageType,
    int waitActionType, int waitTime, int waitSeb, int waitSebF) {
  const int flags = Get_postureDamageType_to_actionInfoFlag(postureDamageType);
  const int type =
      waitActionType != -1 ? ActionInfo::ACTIONTYPE_WAITACTION : ActionInfo::ACTIONTYPE_WAIT;
  const Ref<ActionInfo> first =
      NewInfo(chara1, chara2, type, actionDataId, 0, DIRECT_TARGET, flags);
  if (waitActionType != -1) first->Set_waitAction(waitActionType, waitTime, waitSeb, waitSebF, -1);
  const Ref<ActionInfo> second =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, actionDataId, 0, DIRECT_TARGET, flags);
  return NewGroup(first, second);
}

// A hold is one move shown by both, chara1 as person 0 and chara2 as person 1, with the same flags
// on both records. The attack index and the posture passed in have no effect, so a caller who
// needs the target to stay down must set the flag on the records afterwards.
Ref<ActionInfoGroup> MatchManager::Create_actionInfoGroup_submission(
    Ref<Character2> chara1, Ref<Character2> chara2, Ptr<ActionData> actionData, int /*attackIndex*/,
    int addGameFlag, int /*postureDamageType*/) {
  const Ref<ActionInfo> first = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_GRAPPRING,
                                        actionData->id_, 0, DIRECT_TARGET, addGameFlag);
  const Ref<ActionInfo> second = NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_GRAPPRING,
                                         actionData->id_, 1, DIRECT_TARGET, addGameFlag);
  return NewGroup(first, second);
}

// Builds a leap at the target's place. Unlike a plain attack it has no guard roll, and the
// external force passed in is not used.
Ref<ActionInfoGroup> MatchManager::Create_actionInfoGroup_jumpAttack(
    Ref<Character2> chara1, Ref<Character2> chara2, Ptr<ActionData> actionData, int attackIndex,
    int /*externalForce*/, int addGameFlag, int damageActionDataId, int postureDamageType) {
  const Ref<ActionInfo> first = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_JUMPATTACK,
                                        actionData->id_, attackIndex, DIRECT_TARGET, addGameFlag);
  // The landing point is on the floor below the target, not at his present height, so a target in
  // the air does not lift the landing. It is read now and does not follow him if he moves later.
  first->Set_pos(Vector3D(chara2->pos_.GetX(), chara2->Get_groundPosY(), chara2->pos_.GetZ()));
  // -1 stands for no damage move and must not be used as an index. The reaction then has a length
  // of 0.
  const Ptr<ActionData> damage =
      damageActionDataId == -1 ? nullptr : apdat_->actionData_[damageActionDataId];
  first->Regist_nextAction(ActionInfo::NEXTACTION_TYPE_DAMAGE, damageActionDataId, 0,
                           damage ? damage->Get_sumAnimeTime() : 0, 0, 0, 0);
  const bool two = actionData->Get_charaNum() >= 2;
  // The target shares the move as person 1 if it is for two or more, and stands in the stance
  // otherwise. His flags join his posture with the attacker's extra flags.
  const Ref<ActionInfo> second =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT,
              two ? actionData->id_ : IdOf(ActionData::data_stance), two ? 1 : 0, DIRECT_TARGET,
              Get_postureDamageType_to_actionInfoFlag(postureDamageType) | addGameFlag);
  // The target's record points back at the attacker's place on the floor, the counterpart of the
  // attacker's own goal.
  second->Set_pos(Vector3D(chara1->pos_.GetX(), chara1->Get_groundPosY(), chara1->pos_.GetZ()));
  return NewGroup(first, second);
}

// Sets up a leap from the corner without building it. Both stand in the stance in this step, and
// the leap's move is kept on chara1's record as the next action, so it must be a move that suits a
// jump attack.
Ref<ActionInfoGroup> MatchManager::Create_actionInfoGroup_prepareCornerAttack(
    Ref<Character2> chara1, Ref<Character2> chara2, int actionDataId, int postureDamageType) {
  const int flags = Get_postureDamageType_to_actionInfoFlag(postureDamageType);
  const int stance = IdOf(ActionData::data_stance);
  const Ref<ActionInfo> first = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_PREPARE_CORNERATTACK,
                                        stance, 0, DIRECT_TARGET, flags);
  first->Regist_nextAction(ActionInfo::ACTIONTYPE_JUMPATTACK, actionDataId, 0, 0, 0, 0, 0);
  const Ref<ActionInfo> second =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, stance, 0, DIRECT_TARGET, flags);
  return NewGroup(first, second);
}

// Sets up a run into the ropes. The follow-up combo is written to both records, so it can be read
// from either wrestler's. nextAry is read without a test and must reach both the combo and the
// move index, unlike in the moveRope builder, which accepts a null or short array.
Ref<ActionInfoGroup> MatchManager::Create_actionInfoGroup_prepareRope(
    Ref<Character2> chara1, Ref<Character2> chara2, int /*actionDataId*/, int postureDamageType,
    const Array<int>& nextAry, int counterOk) {
  const int flags = Get_postureDamageType_to_actionInfoFlag(postureDamageType);
  const int stance = IdOf(ActionData::data_stance);
  const Ref<ActionInfo> first =
      NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_PREPARE_ROPE, stance, 0, DIRECT_TARGET, flags);
  const Ref<ActionInfo> second =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, stance, 0, DIRECT_TARGET, flags);
  for (const Ref<ActionInfo>& info : {first, second}) {
    info->paramI_[ActionInfo::PARAMI_NEXTCOMBOINFO_COMBOID] = nextAry[COMBIINFO_IDX_COMBOID];
    info->paramI_[ActionInfo::PARAMI_NEXTCOMBOINFO_ACTIONDATAID] =
        nextAry[COMBIINFO_IDX_ACTIONDATAID];
    info->paramI_[ActionInfo::PARAMI_COUNTER_OK] = counterOk;
  }
  return NewGroup(first, second);
}

// The step before the target is sent into the ropes. Both records carry the counter move and
// whether a counter is allowed. The posture passed in is not used, so neither record asks for a
// hurt or floored state to go on.
Ref<ActionInfoGroup> MatchManager::Create_actionInfoGroup_prepareRopeTarget(
    Ref<Character2> chara1, Ref<Character2> chara2, int /*actionDataId*/, int /*postureDamageType*/,
    int counterAttackDataId, int counterOk) {
  const int stance = IdOf(ActionData::data_stance);
  const Ref<ActionInfo> first = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_PREPARE_ROPE_TARGET,
                                        stance, 0, DIRECT_TARGET, 0);
  const Ref<ActionInfo> second =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, stance, 0, DIRECT_TARGET, 0);
  for (const Ref<ActionInfo>& info : {first, second}) {
    info->Set_counterAttack(counterAttackDataId);
    info->paramI_[ActionInfo::PARAMI_COUNTER_OK] = counterOk;
  }
  return NewGroup(first, second);
}

// The step before the target is sent into a corner. The move that will follow him there is kept on
// both records; -1 means no charge, as the moveCorner builder reads it.
Ref<ActionInfoGroup> MatchManager::Create_actionInfoGroup_prepareCornerTarget(
    Ref<Character2> chara1, Ref<Character2> chara2, int /*actionDataId*/, int /*postureDamageType*/,
    int moveAttackDataId) {
  const int stance = IdOf(ActionData::data_stance);
  const Ref<ActionInfo> first = NewInfo(
      chara1, chara2, ActionInfo::ACTIONTYPE_PREPARE_CORNER_TARGET, stance, 0, DIRECT_TARGET, 0);
  const Ref<ActionInfo> second =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, stance, 0, DIRECT_TARGET, 0);
  for (const Ref<ActionInfo>& info : {first, second}) {
    info->paramI_[ActionInfo::PARAMI_MOVE_ATTACKDATAID] = moveAttackDataId;
  }
  return NewGroup(first, second);
}

// ---- Lists of groups ----

Vector<Ref<ActionInfoGroup>>& MatchManager::Create_actionInfoGroupList_charaChange(
    Ref<Character2> chara1, Ref<Character2> chara2) {
  // The list builders fill this one shared list and return a reference to it. The next builder
  // call clears it, so the groups must be taken out before another list is built.
  work_actionInfoGroupList.Clear();
  const Ptr<RingObj> ring = chara1->Get_ringObj();
  // The two places are read at the start and swapped through the records: with chara1 on place 0
  // and chara2 on 1, the third group gives chara1 place 1 and chara2 place 0. Nothing here changes
  // the wrestlers' own numbers.
  const int inSlot = chara1->Get_reserve_ringCharaId();
  const int outSlot = chara2->Get_reserve_ringCharaId();
  const int hand = IdOf(ActionData::data_ringSide_hand);
  const int rope = ActionInfo::GAMEFLAG_NOTCHECK_ROPEHIT;

  // chara1 runs to the changing place beside his partner's spot. The rope check is off because
  // that place lies at the ropes, where a hit would otherwise be looked for.
  const Ref<ActionInfo> run = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_MOVE_SETPOS,
                                      IdOf(ActionData::data_run), 0, DIRECT_GOPOS, rope);
  run->paramI_[ActionInfo::PARAMI_MOVETYPE] = MOVETYPE_ACTIONINFOPOS;
  run->Set_pos(ring->Get_changeCharaPos(outSlot));
  run->Set_speedEva(SPEED_RUN);
  // The partner holds his hand out for the whole run, and the touch step then shows the same move
  // for both.
  const Ref<ActionInfo> waitHand =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, hand, 0, DIRECT_TARGET, 0);
  work_actionInfoGroupList.Add(NewGroup(run, waitHand));

  // Both wait with the same time of 10, so that the touch ends for the two together.
  const Ref<ActionInfo> touch1 =
      NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_WAITACTION, hand, 0, DIRECT_TARGET, rope);
  touch1->Set_waitAction(ActionInfo::WAITACTIONTYPE_TIME, 10, -1, -1, -1);
  // One of the two records carries the comment flag. With it on both, the touch would be reported
  // twice.
  const Ref<ActionInfo> touch2 =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAITACTION, hand, 0, DIRECT_TARGET,
              rope | ActionInfo::GAMEFLAG_REGIST_COMMENT_CC_TOUCH);
  touch2->Set_waitAction(ActionInfo::WAITACTIONTYPE_TIME, 10, -1, -1, -1);
  work_actionInfoGroupList.Add(NewGroup(touch1, touch2));

  const int move = IdOf(ActionData::data_move);
  // The two change over in one group: chara1 goes on to the standing place outside while chara2
  // comes in to the spot that chara1 ran to. Each record also carries the place number its
  // wrestler takes over.
  const Ref<ActionInfo> leave = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_RINGAROUND_MOVE,
                                        move, 0, DIRECT_GOPOS, ActionInfo::GAMEFLAG_FINISH_STOP);
  leave->Set_pos(ring->charaPosData_[outSlot]);
  leave->paramI_[ActionInfo::PARAMI_SET_RESERVE_RINGCHARAID] = outSlot;
  // Outside, team 1 faces 2 and the other team 1, as at the entrance.
  leave->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT] = chara1->Get_teamId() == 1 ? 2 : 1;
  const Ref<ActionInfo> enter =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_RINGAROUND_MOVE, move, 0, DIRECT_GOPOS, 0);
  enter->Set_pos(ring->Get_changeCharaPos(outSlot));
  enter->paramI_[ActionInfo::PARAMI_SET_RESERVE_RINGCHARAID] = inSlot;
  work_actionInfoGroupList.Add(NewGroup(leave, enter));

  // Leaves both in their new roles: chara1 in the ringside pose, chara2 in the stance with a
  // facing that follows the other.
  const Ref<ActionInfo> rest = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_WAIT,
                                       IdOf(ActionData::data_ringSide_wait), 0, DIRECT_TARGET, 0);
  const Ref<ActionInfo> ready =
      NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_WAIT, IdOf(ActionData::data_stance), 0,
              DIRECT_TARGET_EVERYFRAME, 0);
  work_actionInfoGroupList.Add(NewGroup(rest, ready));
  return work_actionInfoGroupList;
}

// Builds three groups: chara1 runs to the rope, bounces off and runs back at chara2. With toRope 0
// he runs for an attack of his own, and the length of the way back allows for its reach; with 1 he
// was sent, and chara2 may answer with counterAttackDataId. The returned list is the shared one.
Vector<Ref<ActionInfoGroup>>& MatchManager::Create_actionInfoGroupList_moveRope(
    Ref<Character2> chara1, Ref<Character2> chara2, int ropeDirect, const Array<int>& nextComboInfo,
    int postureDamageType, int toRope, int counterAttackDataId, int counterOk) {
  work_actionInfoGroupList.Clear();
  const Ptr<RingObj> ring = chara1->Get_ringObj();
  // The index is wrapped, so a direction outside the range still finds a rope.
  // Get_ropeDamageStancePos does not wrap and refuses such a direction.
  const Vector3D ropePos = ring->ropeCenterPos_[Mod(ropeDirect, RingObj::ROPE_MAX)];
  // A null array or one too short to hold the move index counts as having no follow-up, and both
  // values become -1.
  const bool hasNext = nextComboInfo && nextComboInfo.Length() > COMBIINFO_IDX_ACTIONDATAID;
  const int nextCat = hasNext ? nextComboInfo[COMBIINFO_IDX_COMBOID] : -1;
  const int nextMoveId = hasNext ? nextComboInfo[COMBIINFO_IDX_ACTIONDATAID] : -1;
  const Ptr<ActionData> nextMove = nextMoveId == -1 ? nullptr : apdat_->actionData_[nextMoveId];
  const bool noCounterMove = counterAttackDataId == -1;
  const bool down = postureDamageType == Character2::POSTURETYPE_DAMAGE_DOWN1 ||
                    postureDamageType == Character2::POSTURETYPE_DAMAGE_DOWN2;
  // A wrestler who was sent can be countered when a counter move was passed. One who runs by
  // himself can be countered when counterOk is 1 and the waiter is not floored. So toRope 0 with
  // counterOk 1 and a DOWN1 posture gives a plain wait.
  const bool counter = (toRope == 1 && !noCounterMove) || (toRope == 0 && counterOk == 1 && !down);
  const int flags = Get_postureDamageType_to_actionInfoFlag(postureDamageType);
  const int rope = ActionInfo::GAMEFLAG_NOTCHECK_ROPEHIT;
  const int runId = IdOf(ActionData::data_run);

  // Group 0: the run to the rope; the waiter may step aside to the middle line.
  const Ref<ActionInfo> run =
      NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_MOVE_SETPOS, runId, 0, DIRECT_GOPOS, rope);
  run->paramI_[ActionInfo::PARAMI_MOVETYPE] = MOVETYPE_ACTIONINFOPOS;
  run->Set_pos(ropePos);
  run->Set_speedEva(SPEED_RUN);
  // Starts as a plain wait and is turned into a move below if the waiter should shift.
  Ref<ActionInfo> wait0 = StandBy(chara2, chara1, flags);
  const Ptr<ActionData> waiterMove = chara2->Get_actionData();
  // The position test comes first because it also fills in the goal. The shift is kept to a waiter
  // in the normal posture who is not showing a middle damage move, since a hurt one could not walk
  // there.
  if (Get_ropeDamageStancePos(ropeDirect, work_ropeDamageStancePos, chara2) &&
      !(waiterMove && waiterMove->Is_action_middleDamage()) &&
      chara2->Get_nowPostureType() == Character2::POSTURETYPE_NORMAL) {
    wait0->Set_actionType(ActionInfo::ACTIONTYPE_MOVE_SETPOS);
    wait0->Set_pos(work_ropeDamageStancePos);
  }
  work_actionInfoGroupList.Add(NewGroup(run, wait0));

  // Group 1: the bounce off the rope.
  const Ref<ActionInfo> bound =
      NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_ANIME, IdOf(ActionData::data_ropeBound), 0,
              Mod(ropeDirect + 2, 4), rope);
  // The rope is marked as a single bit, so rope 2 gives 1 << 2 = 4, and the wrap by 32 keeps the
  // shift within an int's width. The facing passed above is the one opposite the rope: for rope 3,
  // (3 + 2) mod 4 = 1.
  bound->Set_ropeBoundFlag(1 << Mod(ropeDirect, 32));
  bound->Set_speedEva(SPEED_RUN);
  work_actionInfoGroupList.Add(NewGroup(bound, StandBy(chara2, chara1, flags)));

  // Group 2: the run back at the waiter.
  const Ref<ActionInfo> back =
      NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_MOVE_TOTARGET, runId, 0, 210, 0);
  // The goal is the waiter's place while the list is being built. If group 0 shifts him, this
  // value does not change with him.
  back->Set_pos(chara2->pos_);
  back->Set_speedEva(SPEED_DASH);
  // How far from the waiter the run should end. It starts with the distance the runner still
  // slides at dash speed, less a correction that goes from 20 at a distance of 100 down to 0 at
  // 200, as a short way back leaves less room.
  float len = chara1->Get_inertiaMoveDis(SPEED_DASH, 10) -
              GameUtil::RateConvert(GameUtil::Get_posDis_xz(ropePos, chara2->pos_), 100.0f, 200.0f,
                                    20.0f, 0.0f, true);
  // An attack of his own adds its reach and 25 more. A blow that comes next uses its own reach,
  // anything else that of the punch. With 60 from above and a reach of 35 the sum is 120, and a
  // next move that is not a blow halves the whole to 60.
  if (toRope == 0) {
    const Ptr<ActionData> reach =
        nextCat == COMBOID_BLOW && nextMove ? nextMove : ActionData::data_punch;
    len += reach->Get_attackLen() + 25;
    if (nextMove && nextMove->attackType_ != ActionData::ATTACKTYPE_BLOW) len *= 0.5f;
  } else if (counterOk == 1) {
    // A runner who was sent but may counter turns his way back into an attack: he strikes with the
    // punch on arrival, flagged as a counter that breaks off the current exchange.
    back->Set_actionType(ActionInfo::ACTIONTYPE_MOVE_ATTACK);
    back->Regist_nextAction(
        ActionInfo::ACTIONTYPE_ATTACK, IdOf(ActionData::data_punch),
        ActionInfo::GAMEFLAG_COUNTER_ATTACK | ActionInfo::GAMEFLAG_KILL_SYNCHROACTION_HITATTACK, 0,
        0, 0, 0);
  }
  back->paramI_[ActionInfo::PARAMI_MOVE_TOTARGET_LEN] = ToInt(len);
  Ref<ActionInfo> wait2;
  // Without a counter move passed in, one is derived from the first move in chara2's work list, so
  // that list must be filled by then.
  if (counter) {
    int counterId = counterAttackDataId;
    if (noCounterMove) {
      counterId = CharacterData::Get_counterActionDataId(
          chara2->Get_characterData()->work_actionDataList[0]);
    }
    // The flags that mark a counter and break off the exchange are set only for the derived
    // counter. A counter move passed in is part of the plan and gets none.
    const int counterFlags = noCounterMove ? ActionInfo::GAMEFLAG_COUNTER_ATTACK |
                                                 ActionInfo::GAMEFLAG_KILL_SYNCHROACTION_HITATTACK
                                           : 0;
    wait2 = NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_COUNTER_ATTACK,
                    IdOf(ActionData::data_stance), 0, DIRECT_TARGET_EVERYFRAME, counterFlags);
    wait2->Set_counterAttack(counterId);
    // The runner's reaction is stored with the counter, with the same flags, so that both are
    // treated alike.
    wait2->Regist_nextAction(ActionInfo::NEXTACTION_TYPE_DAMAGE, IdOf(ActionData::data_hit_small),
                             counterFlags, HitSmallTime(), 0, 0, 0);
    wait2->Set_speedEva(SPEED_NORMAL);
  } else {
    wait2 = StandBy(chara2, chara1, flags);
  }
  work_actionInfoGroupList.Add(NewGroup(back, wait2));
  return work_actionInfoGroupList;
}

// Builds the whip into a corner: chara1 runs there and leans on the post while chara2 looks on,
// then chara2 may charge after him. The list has two groups without a charge and three with one.
// The follow-up combo and toRope have no effect here.
Vector<Ref<ActionInfoGroup>>& MatchManager::Create_actionInfoGroupList_moveCorner(
    Ref<Character2> chara1, Ref<Character2> chara2, int cornerDirect,
    const Array<int>& /*nextComboInfo*/, int postureDamageType, int /*toRope*/,
    int moveAttackDataId) {
  work_actionInfoGroupList.Clear();
  const Ptr<RingObj> ring = chara1->Get_ringObj();
  const int flags = Get_postureDamageType_to_actionInfoFlag(postureDamageType);
  const Ref<ActionInfo> run = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_MOVE_SETPOS,
                                      IdOf(ActionData::data_run), 0, DIRECT_GOPOS, 0);
  run->paramI_[ActionInfo::PARAMI_MOVETYPE] = MOVETYPE_ACTIONINFOPOS;
  run->Set_pos(ring->Get_cornerDirectPos(cornerDirect));
  run->Set_speedEva(SPEED_RUN);
  work_actionInfoGroupList.Add(NewGroup(run, StandBy(chara2, chara1, flags)));

  // The leaning pose depends on the corner's direction: 0 and 2 have their own, 1 and 3 share the
  // side one. Any other direction gives id 0, which is not the -1 used for no move.
  const int stay = cornerDirect == 0                        ? IdOf(ActionData::data_connerStay_up)
                   : cornerDirect == 2                      ? IdOf(ActionData::data_connerStay_down)
                   : cornerDirect == 1 || cornerDirect == 3 ? IdOf(ActionData::data_connerStay_side)
                                                            : 0;
  const Ref<ActionInfo> hit = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_ANIME, stay, 0,
                                      DIRECT_TARGET, ActionInfo::GAMEFLAG_ON_CORNERWAIT);
  hit->Set_speedEva(SPEED_RUN);
  // The pose and facing are also stored on the wrestler himself, so they outlast the record. This
  // happens at once, while the list is being built, and not when the run reaches the corner.
  chara1->paramI_[Character2::PARAMI_CORNERWAIT_ACTIONDATAID] = stay;
  chara1->paramI_[Character2::PARAMI_CORNERWAIT_DIRECTTYPE] = DIRECT_TARGET;
  work_actionInfoGroupList.Add(NewGroup(hit, StandBy(chara2, chara1, flags)));

  // -1 means that nobody follows up. Otherwise chara1 stands in the corner and chara2 runs at him,
  // with the attack kept as the next action, to be used on arrival.
  if (moveAttackDataId != -1) {
    const Ref<ActionInfo> stand = NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_WAIT,
                                          IdOf(ActionData::data_stance), 0, DIRECT_TARGET, 0);
    stand->Set_speedEva(SPEED_NORMAL);
    const Ref<ActionInfo> charge =
        NewInfo(chara2, chara1, ActionInfo::ACTIONTYPE_MOVE_ATTACK, IdOf(ActionData::data_run), 0,
                DIRECT_TARGET_EVERYFRAME, flags);
    charge->Regist_nextAction(ActionInfo::ACTIONTYPE_ATTACK, moveAttackDataId, 0, 0, 0, 0, 0);
    charge->Set_speedEva(SPEED_DASH);
    work_actionInfoGroupList.Add(NewGroup(stand, charge));
  }
  return work_actionInfoGroupList;
}

// Builds the climb: a run to the foot of the post, then the way up. chara2 stands by in both
// groups. The follow-up combo is not used, so an attack from the top has to be built by another
// call.
Vector<Ref<ActionInfoGroup>>& MatchManager::Create_actionInfoGroupList_moveConnerUp(
    Ref<Character2> chara1, Ref<Character2> chara2, int cornerId,
    const Array<int>& /*nextComboInfo*/, int postureDamageType) {
  work_actionInfoGroupList.Clear();
  const Ptr<RingObj> ring = chara1->Get_ringObj();
  const int flags = Get_postureDamageType_to_actionInfoFlag(postureDamageType);
  // The flag selects the foot or the top of the same post, so the two points must come from one
  // cornerId. The id is also an index into the climbing directions and has to be a valid one.
  const Vector3D cornerPos = ring->Get_cornerPos(cornerId, false);
  const Vector3D topPos = ring->Get_cornerPos(cornerId, true);
  const Ref<ActionInfo> run =
      NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_MOVE_SETPOS, IdOf(ActionData::data_run), 0,
              DIRECT_GOPOS, ActionInfo::GAMEFLAG_NOTCHECK_ROPEHIT);
  // Tells the move to use the position set in the record. No speed is given for this run, unlike
  // the runs to the rope and into the corner.
  run->paramI_[ActionInfo::PARAMI_MOVETYPE] = MOVETYPE_ACTIONINFOPOS;
  run->Set_pos(cornerPos);
  work_actionInfoGroupList.Add(NewGroup(run, StandBy(chara2, chara1, flags)));
  const Ref<ActionInfo> climb =
      NewInfo(chara1, chara2, ActionInfo::ACTIONTYPE_MOVE_CORNERUP, IdOf(ActionData::data_upCorner),
              0, ring->cornerUpDirect_[cornerId], 0);
  // The climb has two points: it starts at the foot, where the run ended, and goes to the top as
  // the second position.
  climb->Set_pos(cornerPos);
  climb->Set_pos2(topPos);
  work_actionInfoGroupList.Add(NewGroup(climb, StandBy(chara2, chara1, flags)));
  return work_actionInfoGroupList;
}

// Works out a line across the ring for the waiter and returns whether he stands beyond it, seen
// from the rope. The goal is written even when the answer is false, so a caller must look at the
// result first. Only x and z are set; y keeps what it held before.
bool MatchManager::Get_ropeDamageStancePos(int ropeDirect, Vector3D& ropeDamageStancePos,
                                           Ptr<Character2> chara) {
  const Ptr<RingObj> ring = chara->Get_ringObj();
  // A direction outside 0 to 3, or no ring, gives the point (0, 0) on x and z and the answer
  // false.
  if (!ring || ropeDirect < 0 || ropeDirect > 3) {
    ropeDamageStancePos.SetX(0);
    ropeDamageStancePos.SetZ(0);
    return false;
  }
  const FixedArray<Vector3D, RingObj::ROPE_MAX>& r = ring->ropeCenterPos_;
  const Vector3D& c = ring->centerPos_;
  const Vector3D& p = chara->pos_;
  bool result = false;
  if (ropeDirect == 0 || ropeDirect == 2) {
    const int far = ropeDirect == 0 ? 2 : 0;
    // The line lies 35 in 100 of the way from the far rope towards the one being run at. With rope
    // 0 at z 100 and rope 2 at -100, running at rope 0 gives -100 + 200 * 0.35 = -30: a waiter at
    // -50 should shift, one at 0 should not.
    const float z0 = r[far].GetZ() + (r[ropeDirect].GetZ() - r[far].GetZ()) * 0.35f;
    // The comparison turns round with the rope. In the same ring, running at rope 2 gives 100 -
    // 200 * 0.35 = 30, and the answer is true above 30.
    result = ropeDirect == 0 ? p.GetZ() < z0 : p.GetZ() > z0;
    // The goal is on the ring's centre line along the other axis, so the waiter ends up in the
    // middle of the rope's length.
    ropeDamageStancePos.SetX(c.GetX());
    ropeDamageStancePos.SetZ(z0);
  } else {
    // Ropes 1 and 3 work in the same way with x and z exchanged.
    const int far = ropeDirect == 1 ? 3 : 1;
    const float x0 = r[far].GetX() + (r[ropeDirect].GetX() - r[far].GetX()) * 0.35f;
    result = ropeDirect == 1 ? p.GetX() < x0 : p.GetX() > x0;
    ropeDamageStancePos.SetX(x0);
    ropeDamageStancePos.SetZ(c.GetZ());
  }
  return result;
}

// ---- A new exchange ----

Ref<SynchroAction> MatchManager::Add_synchroAction(Ref<Character2> chara, Ref<Character2> target,
                                                   Ptr<ActionData> actionData, int fromId) {
  // Both wrestlers have to leave the exchange they are in before a new one takes them, or they
  // would belong to two at once. The same source id and move are given to both.
  chara->Finish_synchroAction(fromId, actionData);
  target->Finish_synchroAction(fromId, actionData);
  Vector<Ref<Character2>> list1;
  list1.Add(chara);
  Vector<Ref<Character2>> list2;
  list2.Add(target);
  // An exchange is made between two lists; here each holds one wrestler. It takes the battle flow
  // of chara.
  const Ref<SynchroAction> synchro =
      SynchroAction::Create_synchroAction(list1, list2, chara->Get_battleThread());
  if (actionData) {
    // The positions of both are put aside while the groups are being built, and brought back
    // below. The two pairs belong together, so a return added between them would leave the
    // positions pushed.
    chara->Push_synchroActionPos();
    target->Push_synchroActionPos();
    // Rows are compared by address, so the argument must be the shared row and not a copy with the
    // same id. Only the two moves tested here get steps of their own; for another move, or none,
    // the exchange is returned with an empty list for the caller to fill.
    if (actionData.get() == ActionData::data_assembleLeave.get()) {
      synchro->actionInfoGroupList_.Add(Create_actionInfoGroup_attack(
          chara, target, actionData, 0, 0, 0, IdOf(ActionData::data_hit_small), 0, 0, -1));
      // Marks the exchange so that breaking a hold does not count as a new result of the phase.
      synchro->On_gameFlag(SynchroAction::GAMEFLAG_NOTCHANGE_PHASERESULT);
    } else if (actionData.get() == ActionData::data_holdDown.get()) {
      // The pin has two groups: the run up to the floored wrestler, stopping 5 short, then the
      // hold. The posture is passed as 0, so the walk's records have no damage flags yet.
      const Ref<ActionInfoGroup> walk = Create_actionInfoGroup_move(
          chara, target, PIN_WALKIN_LEN, MOVETYPE_TARGET, IdOf(ActionData::data_run), 0);
      for (const Ref<ActionInfo>& info : walk->actionInfoList_) {
        // Adds the flag that the posture 0 above left out. Without it the target could get up
        // while the pinner is still on his way.
        info->On_gameFlag(ActionInfo::GAMEFLAG_CONTINUE_DOWN);
      }
      synchro->actionInfoGroupList_.Add(walk);
      synchro->actionInfoGroupList_.Add(
          Create_actionInfoGroup_submission(chara, target, actionData, 0, 0, 0));
    }
    chara->Back_synchroActionPos();
    target->Back_synchroActionPos();
  }
  // The step and its counter are reset before the first group is applied.
  synchro->paramI_[SynchroAction::PARAMI_ACTIONSTEP] = 0;
  synchro->paramI_[SynchroAction::PARAMI_ACTIONSTEPCNT] = 0;
  // An empty list has no group 0 to apply, so this is left to whoever adds the first one.
  if (!synchro->actionInfoGroupList_.IsEmpty()) synchro->Set_actionParam(0);
  return synchro;
}

// ---- Plans queued on one wrestler ----

void MatchManager::Add_planningActionInfo_helpAttack(Ref<Character2> chara1, Ref<Character2> chara2,
                                                     Ref<Character2> target,
                                                     bool isFinishSynchroAction) {
  // Queues two plans on chara2, the partner who comes in: the way through the ropes, then the run
  // at the target. chara1 only lends his place number.
  const Ptr<RingObj> ring = chara2->Get_ringObj();
  const Ref<ActionInfo> enter = chara2->Add_planningActionInfo(
      ActionInfo::ACTIONTYPE_RINGAROUND_MOVE, IdOf(ActionData::data_move), 0, target, DIRECT_GOPOS,
      ActionInfo::GAMEFLAG_REGIST_COMMENT_CC_INTRUSION, false);
  // The number handed over is chara1's, while the goal on the next line is found from the number
  // chara2 still has at this moment. The goal must be the changing place nearest his own corner.
  enter->paramI_[ActionInfo::PARAMI_SET_RESERVE_RINGCHARAID] = chara1->Get_reserve_ringCharaId();
  enter->Set_pos(ring->Get_changeCharaPos(chara2->Get_reserve_ringCharaId()));
  // There are two kinds of help. With the flag set, chara2 runs up to the target and the end of
  // that run carries the flag for adding a combo. Without it, he runs in with a punch marked as a
  // help attack.
  if (isFinishSynchroAction) {
    const Ref<ActionInfo> run = chara2->Add_planningActionInfo(
        ActionInfo::ACTIONTYPE_MOVE_TOTARGET, IdOf(ActionData::data_run), 0, target,
        DIRECT_TARGET_EVERYFRAME, ActionInfo::GAMEFLAG_FINISH_ADDSYNCHROCOMBO, false);
    run->Set_speedEva(SPEED_DASH);
    // He stops 50 short of the target, whose position is read now, while the plan is being queued.
    run->paramI_[ActionInfo::PARAMI_MOVE_TOTARGET_LEN] = 50;
    run->Set_pos(target->pos_);
  } else {
    const Ref<ActionInfo> run = chara2->Add_planningActionInfo(
        ActionInfo::ACTIONTYPE_MOVE_ATTACK, IdOf(ActionData::data_run), 0, target,
        DIRECT_TARGET_EVERYFRAME, 0, false);
    run->Set_speedEva(SPEED_DASH);
    // The help flag goes on the punch and not on the run, so it comes into play with the strike.
    run->Regist_nextAction(ActionInfo::ACTIONTYPE_ATTACK, IdOf(ActionData::data_punch),
                           ActionInfo::GAMEFLAG_HELP_ATTACK, 0, 0, 0, 0);
  }
}

// Queues the way back out of the ring to the given place: a run to the changing place at the
// ropes, then the walk to the spot outside. Both points are looked up with the same number, so
// they belong to the same corner.
void MatchManager::Add_planningActionInfo_backRingOut(Ref<Character2> chara1,
                                                      int reserve_ringCharaId) {
  const Ptr<RingObj> ring = chara1->Get_ringObj();
  const Ref<ActionInfo> run =
      chara1->Add_planningActionInfo(ActionInfo::ACTIONTYPE_MOVE_SETPOS, IdOf(ActionData::data_run),
                                     0, nullptr, DIRECT_GOPOS, 0, false);
  run->paramI_[ActionInfo::PARAMI_MOVETYPE] = MOVETYPE_ACTIONINFOPOS;
  run->Set_speedEva(SPEED_RUN);
  run->Set_pos(ring->Get_changeCharaPos(reserve_ringCharaId));
  // The second plan ends the exchange and stops the wrestler when it finishes. These flags are not
  // on the run, so the exchange is not ended before he is through the ropes.
  const Ref<ActionInfo> out = chara1->Add_planningActionInfo(
      ActionInfo::ACTIONTYPE_RINGAROUND_MOVE, IdOf(ActionData::data_move), 0, nullptr, DIRECT_GOPOS,
      ActionInfo::GAMEFLAG_FINISH_KILL_SYNCHROACTION | ActionInfo::GAMEFLAG_FINISH_STOP, false);
  // The place number is carried by the last plan, along with the facing outside: 2 for team 1 and
  // 1 for the other.
  out->paramI_[ActionInfo::PARAMI_SET_RESERVE_RINGCHARAID] = reserve_ringCharaId;
  out->Set_pos(ring->charaPosData_[reserve_ringCharaId]);
  out->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT] = chara1->Get_teamId() == 1 ? 2 : 1;
}

}  // namespace quilmar::game
