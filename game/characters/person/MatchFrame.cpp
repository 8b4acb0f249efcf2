// Every person's frame, and the match state that the ring's other parts read and write: the
// action lists with their step-done flags, the after-glow of a move, ring-side idling, the main
// wrestler of a side and the choice between starting an exchange and walking around.
#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/MapchipData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MapchipMatchData.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::ActionData;
using pivra::morla::util::Log;

// Indexed by root number. The synchro root gets its name from Get_actionInfoRootName together with
// its step, so that function reads only the entries before it.
const FixedArray<const char*, 4> Character2::ACTIONINFOROOT_NAME{"NONE", "DAMAGE", "PLANNING",
                                                                 "SYNCHROACTION"};

namespace {

// A ring wrestler of each side stands in slot 0 or 3; the others wait outside.
constexpr int RING_SLOT_TEAM1 = 0;
constexpr int RING_SLOT_TEAM2 = 3;
// Beyond this ground distance from the target no attack is started.
constexpr float ATTACK_START_DIS = 140;
// An attack may follow a walk-around from this caller.
constexpr int SYNCHRO_FROM_FREEWALK = 12;
// The walk-around faces its target every frame.
constexpr int WALKAROUND_DIRECTTYPE = 110;
// After-glow time of a move started from the frame.
constexpr int AFTERGLOW_DOWN_TIME = 52;
// Getting up from a down action takes this much posture damage off.
constexpr int GETUP_POSTURE_RECOVER = -20;
// A bump target counts as stuck after this many frames in a row.
constexpr int COLLISION_NG_NUM = 4;
// An exchange that finishes while the referee is in one of these two states counts as an escape in
// Finish_synchroAction.
constexpr int REFEREE_STATE_3COUNT = 6;
constexpr int REFEREE_STATE_CHECK_GIVEUP = 7;
// Raised ground (the ring canvas) is this high.
constexpr float RAISED_GROUND_Y = 16;

// Entries are read without a null test, so a list passed in must have no empty slots.
bool Holds(const Vector<Ref<Character2>>& list, const Character2& chara) {
  for (int i = 0; list && i < list.Size(); i++) {
    if (list[i]->Get_objId() == chara.Get_objId()) return true;
  }
  return false;
}

}  // namespace

// Having no current action counts as not being down. Facing, attacking and the after-glow all
// depend on this answer.
bool Character2::Is_downAction() const {
  const Ptr<ActionData> action = Get_actionData();
  return action && action->Is_action_down();
}

// Runs one frame in a fixed order: marks and counters, the action, its animation, the common move,
// ropes, then posture and stamina. Only wrestlers who pass the role tests at the end go on to
// choose their next action. The debug form keeps just the counter, action, animation and move.
void Character2::Update_top() {
  // These marks last for one frame. They fall before the action runs, so whatever still needs them
  // must raise them again.
  Off_gameFlag2(GAMEFLAG2_DRAW_SYNCHRO_ACTER | GAMEFLAG2_DRAW_SYNCHRO_NOTDRAW |
                GAMEFLAG2_NOT_ANIME | GAMEFLAG2_REFEREE_3COUNT_ANIMEINDEX);
  Off_gameFlag(GAMEFLAG_NOTDISP);
  if (udat_->Is_debugForm()) {
    paramI_[PARAMI_SEBCNT] += 1;
    Update_actionInfo();
    Update_anime();
    Update_commonMove();
    return;
  }
  Update_effect();
  // Both start raised and the action may lower them, so this has to come before Update_actionInfo;
  // Update_commonMove reads the first of them later in the frame.
  On_gameFlag2(GAMEFLAG2_USE_COMMONMOVE | GAMEFLAG2_CHECK_ROPEHIT);
  Off_gameFlag(GAMEFLAG_NOTCHANGE_DIRECT);
  paramI_[PARAMI_SEBCNT] += 1;
  paramI_[PARAMI_SEBCNT2] += 1;
  paramI_[PARAMI_SEBCNT_FACE] += 1;
  paramI_[PARAMI_ROPEINFO_CNT] += 1;
  // Cell, screen place and map node are worked out from the position before this frame's movement.
  Camera::ConvertGlobalToAddress(pos_, address_);
  Camera::ConvertGlobalToScreen(pos_, screen_pos_);
  if (battleThread_) battleThread_->Get_environmentMapAddress(pos_, nodeAddress_);

  // A town person practising in a match role takes the wrestler's path; the others of that type
  // run Update_practice in place of an action and leave before the ring turn.
  const bool townOnly = Is_objTypeChara() && !Check_gameFlag3(GAMEFLAG3_PLACTICE_MATCHCHARA);
  if (Is_objTypeGuest() || townOnly) {
    Update_practice();
  } else {
    Update_actionInfo();
  }
  Update_anime();
  Update_commonMove();
  const Ptr<RingObj> ring = Get_ringObj();
  // Ropes come after the common move, so they are tested against the position reached in this
  // frame.
  if (ring && (Is_objTypeMatchChara() || Check_gameFlag3(GAMEFLAG3_PLACTICE_MATCHCHARA))) {
    Collision_rope();
    ring->Proc_updateInRingPos_chara(this, 5);
  }
  Update_posture();
  Update_stamina();
  Update_matchHpEff();
  Update_assembleState();
  if (Is_objTypeReferee()) return Update_referee();
  if (Is_objTypeMatchGuest()) return Update_matchGuestAction();
  if (townOnly) return;
  Update_ringTurn();
}

// Steps 10 to 21 of the frame: what a wrestler in a ring does when it is free to choose.
void Character2::Update_ringTurn() {
  const bool matchForm = udat_->Is_matchForm();
  const Ptr<RingObj> ring = Get_ringObj();
  // Outside a match, a person with nothing planned must still be listed as a user of the tenant
  // under the ring's base cell, or he goes to Test_downPracticeRing. Any queued plan skips this
  // test and is played out first.
  if (!matchForm && planningActionInfoList_.IsEmpty()) {
    if (!Check_gameFlag3(GAMEFLAG3_PRACTICE_RING) || !battleThread_ || !ring) {
      return Test_downPracticeRing();
    }
    const FixedArray<int, 2>& base = ring->Get_ring_baseAddress();
    const Ptr<Mapchip> tile = apdat_->map_ ? apdat_->map_->Get_mapchip(base[0], base[1]) : nullptr;
    const Ref<Tenant> tenant = tile ? tile->Get_tenant() : nullptr;
    if (!tenant || !Holds(tenant->tenantUserList_, *this)) return Test_downPracticeRing();
  }
  const Ref<SynchroAction> synchro = Get_synchroAction();
  // A walk may be interrupted, but any other action, or a fist fight, keeps the turn and restarts
  // the idle count.
  if ((now_actionInfo_ && !now_actionInfo_->Is_actionType_freeWalk()) ||
      (synchro && synchro->Check_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT))) {
    paramI_[PARAMI_IDLE_STATECNT] = 0;
    return;
  }
  if (Is_ropeInfo(ROPEINFO_OUT)) return Update_ringSideAction();
  if (Is_ropeInfo(ROPEINFO_MOVE)) return;
  // Called before the match state is looked at, because the call itself advances the glow's
  // counter: the glow runs down even when the match is not in its main state.
  const bool done = Update_afterGlow();
  if (!done) return;
  if (matchForm && !MatchManager::GetInstance()->Is_state(MatchManager::STATE_MAIN)) return;
  const Ptr<ActionData> action = Get_actionData();
  if (action && !action->Is_action_stance()) {
    paramI_[PARAMI_ANIME_DRAW_AX] = 0;
    paramI_[PARAMI_ANIME_DRAW_AY] = 0;
    paramI_[PARAMI_ANIME_DRAW_ROTATE] = 0;
    // Read before Start_anime, which may replace the very action that this test looks at. Only a
    // person who was lying down recovers posture.
    const bool wasDown = Is_downAction();
    Start_anime(ActionData::data_stance->id_, 0);
    if (wasDown) Add_postureDamage(GETUP_POSTURE_RECOVER);
  }
  if (battleThread_ && battleThread_->Check_gameFlag(BattleThread::GAMEFLAG_PRACTICE_END)) return;
  Check_mainChara_reserveRingCharaId();
  const int team = Get_teamId();
  // Handing over automatically needs a count of at least 1. Set_reserve_ringCharaId resets that
  // count, so a person just given a new slot does not hand over at once.
  if (Get_synchroActionNum() >= 1 && MatchManager::GetInstance()->Check_autoButton_changeChara(
                                         MatchManager::AUTOBUTTON_FROMID_FREEWALK, team)) {
    return;
  }
  const bool canAct = Is_actionAbleChara(false);
  const bool canAttack = Is_actionAbleChara(true);
  const Ref<Character2> target = Get_enemy_target();
  if (!target || !canAct) return;
  // Practice can lose its tenant between frames. A person no longer on the tenant's user list
  // gives up the ring here before an exchange or a walk is started.
  if (!matchForm && (!practiceRingTenant_ || !Holds(practiceRingTenant_->tenantUserList_, *this))) {
    Test_downPracticeRing();
    Off_gameFlag3(GAMEFLAG3_PRACTICE_RING);
    return;
  }
  // The thread needs no null test here, since a target can only have come from it. Both wrestlers
  // must be on their feet, and this side must have the attack phase.
  if (canAttack && battleThread_->Is_attackPhaseOk(team) && !Is_downAction() &&
      !target->Is_downAction()) {
    Remove_planning_onlyFreeWalk();
    const Ptr<MatchManager> director = MatchManager::GetInstance();
    const Ref<SynchroAction> started =
        director->Add_synchroAction(Self(), target, nullptr, SYNCHRO_FROM_FREEWALK);
    director->Decide_Action_newVer(Self(), started, ring, 0);
    return;
  }
  // While a walk is playing, no further one is planned, so walks do not pile up in the list.
  if (now_actionInfo_) return;
  Plan_walkAround(target, *ring);
}

// Queues one walk around the ring's centre, facing the target, and announces it to the commentary.
// Distance, speed and time take separate rolls, so a wide circle can be quick or slow.
void Character2::Plan_walkAround(const Ref<Character2>& target, RingObj& ring) {
  const Ref<ActionInfo> walk =
      Add_planningActionInfo(ActionInfo::ACTIONTYPE_WALK_TARGETAROUND, ActionData::data_stance->id_,
                             0, target, WALKAROUND_DIRECTTYPE, 0, false);
  walk->Set_pos(ring.Get_centerPos());
  const int type = GameUtil::GetAryRateIndex2(WALKAROUND_TYPE_RATE);
  const int keepRoll = GameUtil::Random(100);
  // The roll of 0 to 99 is mapped onto 70 to 130; the speed below uses 50 to 130 and the time 25
  // to 75.
  const int keepDis = GameUtil::RateConvert(keepRoll, 0, 99, 70, 130, true);
  const int speedRoll = GameUtil::Random(100);
  const int speedEva = GameUtil::RateConvert(speedRoll, 0, 99, 50, 130, true);
  const int timeRoll = GameUtil::Random(100);
  const int time = GameUtil::RateConvert(timeRoll, 0, 99, 25, 75, true);
  walk->Set_walkAround(type, keepDis, speedEva, time);
  MatchManager::GetInstance()->Regist_commentary_fromCommentData(
      data::CommentaryData::data_freeWalk, "", 40, 0);
}

// Plays the record chosen for this frame. A script that is still running takes the whole frame.
// Otherwise the record's flags adjust facing, movement and marks first, and its handler runs last,
// so the handler sees the adjusted state.
void Character2::Update_actionInfo() {
  Script();
  if (!script_.IsEmpty()) return;
  Set_actionInfo();
  // The handlers may replace the current record; this frame keeps playing the one it chose.
  const Ref<ActionInfo> action = now_actionInfo_;
  if (!action) return;
  // The action's counter stands still in frames where the animation is held.
  if (!Check_gameFlag2(GAMEFLAG2_NOT_ANIME)) action->paramI_[ActionInfo::PARAMI_ACTION_CNT] += 1;
  Set_direct_type(action, true);
  // The slide loses a fifth of its speed per frame: 10 becomes 8, then 6.4. It moves the person in
  // addition to the common move, unless a test below switches that off.
  if (action->Check_gameFlag(ActionInfo::GAMEFLAG_MOVE_INERTIA)) {
    pos_.Add(v_);
    v_.SetX(v_.GetX() * 0.8f);
    v_.SetZ(v_.GetZ() * 0.8f);
  }
  // Only index 0 moves under its own speed. For the other roles speed and acceleration are wiped
  // and the common move is off, so neither gravity nor leftover speed shifts them away from the
  // person they are acting with.
  if (action->Get_actionCharaIndex() != 0) {
    v_ = {};
    a_ = {};
    Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
  }
  if (action->Check_gameFlag(ActionInfo::GAMEFLAG_CHARA_NOTCOMMONMOVE)) {
    Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
  }
  if (action->Check_gameFlag(ActionInfo::GAMEFLAG_NOTCHECK_ROPEHIT)) {
    Off_gameFlag2(GAMEFLAG2_CHECK_ROPEHIT);
  }
  // The flag is taken off the record at once, so the corner marks are raised a single time and not
  // again on later frames.
  if (action->Check_gameFlag(ActionInfo::GAMEFLAG_ON_CORNERWAIT)) {
    action->Off_gameFlag(ActionInfo::GAMEFLAG_ON_CORNERWAIT);
    On_gameFlag2(GAMEFLAG2_CORNER_WAIT);
    const Ref<Character2> target = action->Get_chara_target();
    if (target) target->On_gameFlag2(GAMEFLAG2_CORNER_BONUS);
  }
  if (action->Check_gameFlag(ActionInfo::GAMEFLAG_ALLFRAME_SYNCHROSTEPOK)) {
    On_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO);
    Log::Info(String("step done on every frame: ") + Get_actionInfoRootName());
  }
  if (action->Check_gameFlag(ActionInfo::GAMEFLAG_SET_NOTDRAW)) On_gameFlag(GAMEFLAG_NOTDISP);
  // An id of -1 means that nothing is waiting. Resetting it keeps the animation from restarting on
  // each frame of the record.
  if (action->paramI_[ActionInfo::PARAMI_PLANNING_BACKANIME_ID] != -1) {
    Start_anime(action->paramI_[ActionInfo::PARAMI_PLANNING_BACKANIME_ID],
                action->paramI_[ActionInfo::PARAMI_PLANNING_BACKANIME_CHARAINDEX]);
    action->paramI_[ActionInfo::PARAMI_PLANNING_BACKANIME_ID] = -1;
  }
  Run_actionHandler(action->Get_actionType());
  // Handlers report a finished plan through the flag. It is lowered before the record leaves, or
  // the next plan would be dropped unplayed; the list is tested because a handler may have emptied
  // it. The synchro flag is not consumed here.
  if (Is_actionInfoRoot(ACTIONINFOROOT_PLANNING) && Check_gameFlag2(GAMEFLAG2_STEPOK_PLANNING)) {
    Off_gameFlag2(GAMEFLAG2_STEPOK_PLANNING);
    if (!planningActionInfoList_.IsEmpty()) planningActionInfoList_.RemoveElementAt(0);
  }
}

// Handlers signal that their step is over through the step-done flags rather than a return value.
// A type without a case does nothing and raises no flag.
void Character2::Run_actionHandler(int actionType) {
  switch (actionType) {
    case ActionInfo::ACTIONTYPE_WAIT:
      // A wait is over at once. Both flags go up, so it ends whether the record came from an
      // exchange or from the plans.
      On_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO | GAMEFLAG2_STEPOK_PLANNING);
      break;
    case ActionInfo::ACTIONTYPE_WAITACTION: Update_actionInfo_waitAction(); break;
    case ActionInfo::ACTIONTYPE_DAMAGE: Update_actionInfo_damage(); break;
    case ActionInfo::ACTIONTYPE_MOVE_SETPOS:
    case ActionInfo::ACTIONTYPE_MOVE_TOTARGET: Update_actionInfo_move(); break;
    case ActionInfo::ACTIONTYPE_MOVE_CORNERUP: Update_actionInfo_cornerUp(); break;
    case ActionInfo::ACTIONTYPE_MOVE_ATTACK: Update_actionInfo_moveAttack(); break;
    case ActionInfo::ACTIONTYPE_ATTACK: Update_actionInfo_attack(); break;
    case ActionInfo::ACTIONTYPE_JUMPATTACK: Update_actionInfo_jumpAttack(); break;
    case ActionInfo::ACTIONTYPE_ANIME: Update_actionInfo_anime(); break;
    case ActionInfo::ACTIONTYPE_GRAPPRING: Update_actionInfo_grappring(); break;
    case ActionInfo::ACTIONTYPE_GUARD: Update_actionInfo_guard(); break;
    case ActionInfo::ACTIONTYPE_COUNTER_ATTACK: Update_actionInfo_cournerAttack(); break;
    case ActionInfo::ACTIONTYPE_WALK_TARGETAROUND: Update_actionInfo_walk_targetAround(); break;
    case ActionInfo::ACTIONTYPE_ASSEMBLE: Update_actionInfo_assemble(); break;
    case ActionInfo::ACTIONTYPE_RINGAROUND_MOVE: Update_actionInfo_ringAround_move(); break;
    case ActionInfo::ACTIONTYPE_RINGAROUND_SPMOVE: Update_actionInfo_ringAround_spMove(); break;
    case ActionInfo::ACTIONTYPE_PREPARE_CORNERATTACK:
      Update_actionInfo_prepare_cornerAttack();
      break;
    case ActionInfo::ACTIONTYPE_PREPARE_ROPE: Update_actionInfo_prepare_rope(); break;
    case ActionInfo::ACTIONTYPE_PREPARE_ROPE_TARGET: Update_actionInfo_prepare_ropeTarget(); break;
    case ActionInfo::ACTIONTYPE_PREPARE_CORNER_TARGET:
      Update_actionInfo_prepare_cornerTarget();
      break;
    case ActionInfo::ACTIONTYPE_CHANGE_CLOTHES: Update_actionInfo_changeClothes(); break;
    case ActionInfo::ACTIONTYPE_CHANGE_COSTUME: Update_actionInfo_changeCostume(); break;
    case ActionInfo::ACTIONTYPE_PERFORMANCE: Update_actionInfo_performance(); break;
    default: break;
  }
}

// Speed takes the acceleration first and then moves the person, so a push counts in the same
// frame. Friction works on x and z only, leaving the fall to gravity.
void Character2::Update_commonMove() {
  if (Is_objTypeMatchGuest() || !Check_gameFlag2(GAMEFLAG2_USE_COMMONMOVE)) return;
  // Normally the person's own vertical acceleration is ignored in favour of gravity; the extra
  // flag swaps it in until he lands.
  const float ay = Check_gameFlag2(GAMEFLAG2_EXTRA_MOVEY) ? a_.GetY() : DEFALUT_GRAVITY_AY;
  v_.SetX(v_.GetX() + a_.GetX());
  v_.SetY(v_.GetY() + ay);
  v_.SetZ(v_.GetZ() + a_.GetZ());
  pos_.Add(v_);
  v_.SetX(v_.GetX() * EXTERNALFORCE_BASE_FRICTION);
  v_.SetZ(v_.GetZ() * EXTERNALFORCE_BASE_FRICTION);
  // Looked up after the move, so stepping onto raised ground lifts him in the same frame.
  const float ground = Get_groundPosY();
  if (pos_.GetY() > ground) return;
  pos_.SetY(ground);
  v_.SetY(0);
  // Someone standing gets this far on ordinary frames too, because gravity keeps pulling him onto
  // the ground. Only a person who was in the air goes through the landing, which drops his
  // acceleration and cuts a sideways speed of 10 to 7.
  if (!Check_gameFlag2(GAMEFLAG2_IS_AIR)) return;
  Off_gameFlag2(GAMEFLAG2_IS_AIR | GAMEFLAG2_EXTRA_MOVEY);
  a_ = {};
  v_.SetX(v_.GetX() * 0.7f);
  v_.SetZ(v_.GetZ() * 0.7f);
}

// Queues a hit reaction at the end of the damage list; an id of -1 means no reaction and queues
// nothing. The push vector is handed over to the record.
void Character2::Add_damageActionInfo(int actionDataId, int directType, int gameFlag, int time,
                                      Ref<Vector3D> v, int externalForce, int externalJumpTime) {
  if (actionDataId == -1) return;
  const Ref<ActionInfo> info = MakeRef<ActionInfo>();
  info->Set_actionType(ActionInfo::ACTIONTYPE_DAMAGE);
  info->Set_actionDataId(actionDataId, 0);
  info->Set_chara_my(Self());
  info->Set_directType(directType);
  info->Set_v(std::move(v));
  info->Set_animeTime(time);
  info->On_gameFlag(gameFlag);
  info->Set_externalForce(externalForce, externalJumpTime, false);
  damageActionInfoList_.Add(info);
}

// Returns the queued record so that the caller can fill in the rest, or null for an id of -1,
// which a caller passing a variable id must test for.
Ref<ActionInfo> Character2::Add_planningActionInfo(int actionType, int actionDataId,
                                                   int actionCharaIndex, Ref<Character2> target,
                                                   int directType, int gameFlag, bool isInsert) {
  if (actionDataId == -1) return nullptr;
  const Ref<ActionInfo> info = MakeRef<ActionInfo>();
  info->Set_actionType(actionType);
  info->Set_actionDataId(actionDataId, actionCharaIndex);
  info->Set_chara_my(Self());
  info->Set_chara_target(target);
  info->Set_directType(directType);
  info->On_gameFlag(gameFlag);
  // Inserting puts the record at index 0, ahead of any plan now playing, which then resumes after
  // it.
  if (isInsert && !planningActionInfoList_.IsEmpty()) {
    planningActionInfoList_.InsertElementAt(info, 0);
  } else {
    planningActionInfoList_.Add(info);
  }
  // A done mark left by the earlier front record would otherwise remove the new one before it has
  // played.
  Off_gameFlag2(GAMEFLAG2_STEPOK_PLANNING);
  return info;
}

// The flag falls with the list, so that a plan added later is not taken as already finished.
void Character2::Clear_planningActionInfoList() {
  Off_gameFlag2(GAMEFLAG2_STEPOK_PLANNING);
  planningActionInfoList_.Clear();
}

void Character2::Remove_planning_onlyFreeWalk() {
  // Runs backwards, so removing an entry does not shift those still to be tested.
  for (int i = planningActionInfoList_.Size() - 1; i >= 0; i--) {
    if (planningActionInfoList_[i]->Is_actionType_freeWalk()) {
      planningActionInfoList_.RemoveElementAt(i);
    }
  }
}

// An exchange shows its step against the last index, not the count: step 2 of 5 reads SYNCHRO_2/4.
String Character2::Get_actionInfoRootName() const {
  const int root = Get_actionInfoRoot();
  if (root == ACTIONINFOROOT_SYNCHROACTION) {
    return String("SYNCHRO_") + paramI_[PARAMI_ACTIONINFO_SYNCHRO_STEPINDEX] + "/" +
           (paramI_[PARAMI_ACTIONINFO_SYNCHRO_STEPMAX] - 1);
  }
  if (root < 0 || root >= ACTIONINFOROOT_SYNCHROACTION) return "NONE";
  return ACTIONINFOROOT_NAME[root];
}

// Own plans come before the exchange. Entry 0 is the one in play, so a single plan gives null even
// when an exchange is waiting. In an exchange, only a record of the next step with this person as
// its actor counts, not one that targets him.
Ref<ActionInfo> Character2::Get_nextActionInfo() const {
  if (!planningActionInfoList_.IsEmpty()) {
    return planningActionInfoList_.Size() >= 2 ? planningActionInfoList_[1] : nullptr;
  }
  const Ref<SynchroAction> synchro = Get_synchroAction();
  if (!synchro) return nullptr;
  const int next = synchro->Get_actionStep() + 1;
  if (next >= synchro->actionInfoGroupList_.Size()) return nullptr;
  const Ref<ActionInfoGroup> group = synchro->actionInfoGroupList_[next];
  for (int i = 0; i < group->actionInfoList_.Size(); i++) {
    const Ref<ActionInfo> info = group->actionInfoList_[i];
    if (info->Get_chara_my().get() == this) return info;
  }
  return nullptr;
}

// The first exchange in the thread that lists him on either side; null without a thread or when he
// is in none.
Ref<SynchroAction> Character2::Get_synchroAction() const {
  if (!battleThread_) return nullptr;
  const Vector<Ref<SynchroAction>>& list = battleThread_->synchroActionList_;
  for (int i = 0; list && i < list.Size(); i++) {
    const Ref<SynchroAction> synchro = list[i];
    if (Holds(synchro->charaList_team1_, *this) || Holds(synchro->charaList_team2_, *this)) {
      return synchro;
    }
  }
  return nullptr;
}

// Leads from a partner's role back to the one in role 0. Any missing link on the way falls back to
// the person himself.
Ref<Character2> Character2::Get_synchroActionCharaIndex0() {
  const Ref<ActionInfo> action = now_actionInfo_;
  if (!action || action->Get_actionCharaIndex() == 0) return Self();
  const Ref<ActionInfoGroup> group = action->Get_actionInfoGroup();
  if (!group) return Self();
  const Ref<ActionInfo> anchor = group->Get_actionCharaIndex0_actionInfo();
  const Ref<Character2> actor = anchor ? anchor->Get_chara_my() : nullptr;
  return actor ? actor : Self();
}

// Old plans, draw offsets and hit records must not leak into the exchange about to start.
void Character2::Start_synchroAction() {
  Clear_planningActionInfoList();
  paramI_[PARAMI_ANIME_DRAW_AX] = 0;
  paramI_[PARAMI_ANIME_DRAW_AY] = 0;
  paramI_[PARAMI_ANIME_DRAW_ROTATE] = 0;
  Reset_attackData();
}

void Character2::Reset_attackData() {
  attackDataList_.Clear();
  hitInfoList.Clear();
}

// Outside a match the move also goes into a second list, which Reset_attackData leaves alone, so
// that list carries on across exchanges.
void Character2::Regist_attackData(Ptr<ActionData> action, int actionCharaIndex) {
  attackDataList_.Add(Array<int>{action->id_, actionCharaIndex});
  if (!udat_->Is_matchForm()) paramUpActionDataList_.Add(Array<int>{action->id_, actionCharaIndex});
}

// Ending an exchange during a count or a submission check means that the hold failed: the phase
// returns to the result and the commentary names the one who got out. The exchange is only marked
// as ended here, not taken off the thread's list. Both parameters are ignored.
void Character2::Finish_synchroAction(int /*workFromId*/, Ptr<ActionData> /*actionData*/) {
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  const int refereeState = director->Get_nowRefereeState();
  if ((refereeState == REFEREE_STATE_3COUNT || refereeState == REFEREE_STATE_CHECK_GIVEUP) &&
      battleThread_) {
    battleThread_->Change_phase(BattleThread::PHASE_RESULT);
    const Ref<Character2> escaper = battleThread_->Get_damageTeamChara();
    if (escaper) {
      const Ptr<data::CommentaryData> comment = refereeState == REFEREE_STATE_3COUNT
                                                    ? data::CommentaryData::data_3countEscape
                                                    : data::CommentaryData::data_giveUpEscape;
      director->Regist_commentary_fromCommentData(
          comment, escaper->Get_name(true, false, escaper->Get_teamId()), 40, 0);
    }
  }
  const Ref<SynchroAction> synchro = Get_synchroAction();
  if (synchro) synchro->Set_killSynchroAction();
}

// Changing the slot also restarts the count of exchanges that the automatic hand-over looks at.
void Character2::Set_reserve_ringCharaId(int id) {
  paramI_[PARAMI_RESERVE_RINGCHARAID] = id;
  Reset_synchroActionNum();
}

// A slot change waiting in the plans counts before it has happened: with 0 stored and a plan
// carrying 3, the answer is 3. The earliest such plan wins.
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

// Gives the main slot to the only wrestler of his side inside the ropes. If anyone on the side has
// a slot change planned, nothing is touched, so a hand-over in progress is not disturbed.
void Character2::Check_mainChara_reserveRingCharaId() {
  if (!battleThread_) return;
  const Vector<Ref<Character2>>& side = battleThread_->Get_teamCharaList(Get_teamId());
  int inside = 0;
  Ptr<Character2> only;
  for (int i = 0; side && i < side.Size(); i++) {
    if (side[i]->IsExist_changeReserveRingCharaId()) return;
    if (side[i]->Is_ropeInfo(ROPEINFO_IN)) {
      inside++;
      only = side[i];
    }
  }
  // With nobody or two persons inside there is no clear main wrestler, and a partner who is not
  // the one inside leaves it alone.
  if (inside != 1 || only.get() != this) return;
  const int slot = Get_teamId() == 0 ? RING_SLOT_TEAM1 : RING_SLOT_TEAM2;
  // The comparison matters because this is reached again and again: setting an unchanged slot
  // would reset the exchange count each time and hold off the automatic hand-over.
  if (Get_reserve_ringCharaId() != slot) Set_reserve_ringCharaId(slot);
}

// Answers two questions. Without checkAttack he must be inside or moving, hold a main slot and be
// on his feet. With it, he must also be idle or walking, past the opening delay, outside a
// knockout count and near enough to his target.
bool Character2::Is_actionAbleChara(bool checkAttack) {
  if (Is_ropeInfo(ROPEINFO_OUT)) return false;
  const int slot = Get_reserve_ringCharaId();
  if (slot != RING_SLOT_TEAM1 && slot != RING_SLOT_TEAM2) return false;
  if (Is_downAction() || Check_gameFlag3(GAMEFLAG3_KO_DOWN)) return false;
  if (!checkAttack) return true;
  // No attack begins until the thread's frame count reaches the opening delay.
  if (battleThread_ && battleThread_->paramI_[BattleThread::PARAMI_UPDATECNT] <
                           battleThread_->paramI_[BattleThread::PARAMI_FIRSTACTION_TIME]) {
    return false;
  }
  if (now_actionInfo_ && !now_actionInfo_->Is_actionType_freeWalk()) return false;
  if (udat_->Is_matchForm()) {
    const Ref<BattleThread>& match = MatchManager::GetInstance()->battleThread_;
    if (match && match->paramI_[BattleThread::PARAMI_KO_STEP] != BattleThread::KO_STEP_NONE) {
      return false;
    }
  }
  const Ref<Character2> target = Get_enemy_target();
  if (!target) return false;
  // Strictly below the limit: 139 starts an attack, 140 does not. Height plays no part in the
  // distance.
  return GameUtil::Get_posDis_xz(pos_, target->pos_) < ATTACK_START_DIS;
}

// The thread keeps one target per side, so partners on a side share it.
Ref<Character2> Character2::Get_enemy_target() {
  if (!battleThread_) return nullptr;
  return battleThread_->update_target_[Get_teamId() == 0 ? 0 : 1];
}

Ptr<RingObj> Character2::Get_ringObj() const {
  return battleThread_ ? battleThread_->ringObj_ : nullptr;
}

// Turns the record's direction type into a point to face and passes it on. If the type asks for a
// target or a place that the record lacks, no point is passed and the person keeps his facing.
void Character2::Set_direct_type(Ptr<ActionInfo> actionInfo, bool isUpdateFrame) {
  if (Is_downAction()) return;
  const int type = actionInfo->Get_directType();
  const Ref<Character2> target = actionInfo->Get_chara_target();
  Vector3D point;
  const Vector3D* at = nullptr;
  if (type >= DIRECTTYPE_TARGET && type < DIRECTTYPE_GOPOS && target) {
    point = target->pos_;
    at = &point;
  } else if (type >= DIRECTTYPE_GOPOS && type < DIRECTTYPE_TARGET_INVERSE) {
    if (actionInfo->Get_pos()) {
      point = *actionInfo->Get_pos();
      at = &point;
    }
  } else if (type >= DIRECTTYPE_TARGET_INVERSE && type < 400 && target) {
    point = GameUtil::Get_inversePos(pos_, target->pos_);
    at = &point;
  }
  Set_direct_type(type, at, isUpdateFrame);
}

void Character2::Set_direct_type(int directType, const Vector3D* gPos, bool isUpdateFrame) {
  if (directType == -1 || Is_downAction()) return;
  // The tens digit decides whether facing is renewed on each frame. For 110, 110 / 10 is 11 and
  // its last digit is 1, so he keeps turning; for 100 it is 0, so he turns only when called
  // outside the frame update.
  if (isUpdateFrame && Mod(directType / 10, 10) != 1) return;
  // Small values are the direction itself and need no point.
  if (directType >= -99 && directType <= 99) return Change_direct(directType);
  if (!gPos) return;
  Change_direct(GameUtil::Get_moveDirect(pos_, *gPos));
}

// Counts repeated bumps into the same object. A different object starts again at 0, not 1.
void Character2::Set_collisionTarget(int targetObjId) {
  if (targetObjId == paramI_[PARAMI_COLLISION_TARGET_OBJID]) {
    paramI_[PARAMI_COLLISION_TARGET_NUM] += 1;
  } else {
    paramI_[PARAMI_COLLISION_TARGET_NUM] = 0;
  }
  paramI_[PARAMI_COLLISION_TARGET_OBJID] = targetObjId;
}

// The first bump leaves the count at 0, so it passes 4 on the sixth in a row with the same object.
bool Character2::Check_collisionTarget_collisionNg(int targetObjId) const {
  return targetObjId == paramI_[PARAMI_COLLISION_TARGET_OBJID] &&
         paramI_[PARAMI_COLLISION_TARGET_NUM] > COLLISION_NG_NUM;
}

void Character2::Reset_collisionTarget() {
  paramI_[PARAMI_COLLISION_TARGET_OBJID] = -1;
  paramI_[PARAMI_COLLISION_TARGET_NUM] = 0;
}

// Only match roles feel the raised canvas; for the rest the ground is 0 wherever they stand.
float Character2::Get_groundPosY() const {
  if (Is_objTypeMatchChara() || Is_objTypeReferee() ||
      (Is_objTypeChara() && Check_gameFlag3(GAMEFLAG3_PLACTICE_MATCHCHARA))) {
    return Get_groundPosY(pos_);
  }
  return 0;
}

// Looks up the cell under the position, with address[1] as the row and address[0] as the column. A
// match has its own grid and the town uses its map; a cell that is missing or out of range counts
// as flat ground.
float Character2::Get_groundPosY(const Vector3D& pos) {
  FixedArray<int, 2> address{};
  Camera::ConvertGlobalToAddress(pos, address);
  main::AppData& hub = *main::AppData::GetInstance();
  if (UserData::GetInstance()->Is_matchForm()) {
    const auto& grid = hub.mapchipMatch_;
    if (!grid || address[1] < 0 || address[1] >= grid.Length()) return 0;
    const Array<Ref<Mapchip>>& row = grid[address[1]];
    if (!row || address[0] < 0 || address[0] >= row.Length() || !row[address[0]]) return 0;
    const Ptr<data::MapchipMatchData> data = row[address[0]]->Get_mapchipMatchData(-1);
    // The cell's value only says whether the ground is raised. Values of 1 and 30 both give the
    // same height of 16.
    return data && data->groundAy_ > 0 ? RAISED_GROUND_Y : 0;
  }
  if (!hub.map_) return 0;
  const Ptr<Mapchip> tile = hub.map_->Get_mapchip(address[0], address[1]);
  if (!tile) return 0;
  const Ptr<data::MapchipData> data = tile->Get_mapchipData(-1);
  return data && data->groundAy_ > 0 ? RAISED_GROUND_Y : 0;
}

// Sets how long he holds his pose after a move. Role 1 of a move with a finishing animation for
// the receiver goes on lying for the caller's time, while others take the move's own time.
// Clearing the flag is what makes Update_afterGlow count again.
void Character2::Set_afterGlowInfo(Ptr<ActionData> action, int actionCharaIndex,
                                   int setAfterGlowTime) {
  const bool down = action->regist_finishAnimeDataId_damage_ != -1 && actionCharaIndex == 1;
  paramI_[PARAMI_AFTERGLOW_TYPE] = down ? AFTERGLOWTYPE_DOWN : AFTERGLOWTYPE_ACTION;
  int time = down ? setAfterGlowTime : action->actionAfterglow_;
  const int posture = Get_nowPostureType();
  // Someone already lying in a damage posture gets the fixed time, whichever of the two was picked
  // above.
  if (Is_downAction() &&
      (posture == POSTURETYPE_DAMAGE_DOWN1 || posture == POSTURETYPE_DAMAGE_DOWN2)) {
    time = AFTERGLOW_DOWN_TIME;
  }
  paramI_[PARAMI_AFTERGLOW_TIME] = time;
  paramI_[PARAMI_AFTERGLOW_ACTIONID] = down ? action->regist_finishAnimeDataId_damage_ : -1;
  paramI_[PARAMI_AFTERGLOW_CNT] = 0;
  Off_gameFlag2(GAMEFLAG2_AFTERGLOW_OK);
}

// True once the glow is over, and it stays true until Set_afterGlowInfo starts another. Each call
// before that uses up one frame, so call it once per frame; a time of 52 ends on the 52nd call.
bool Character2::Update_afterGlow() {
  if (Check_gameFlag2(GAMEFLAG2_AFTERGLOW_OK)) return true;
  paramI_[PARAMI_AFTERGLOW_CNT] += 1;
  // If another animation has replaced the lying pose, it is put back for as long as the glow
  // lasts.
  if (paramI_[PARAMI_AFTERGLOW_TYPE] == AFTERGLOWTYPE_DOWN &&
      paramI_[PARAMI_ANIME_ACTIONDATAID] != paramI_[PARAMI_AFTERGLOW_ACTIONID]) {
    Start_anime(paramI_[PARAMI_AFTERGLOW_ACTIONID], 0);
  }
  // A knockout count keeps him down past his time. The counter goes on meanwhile, so he may be
  // released on the first frame after the count ends.
  if (udat_->Is_matchForm() && Is_downAction()) {
    const Ref<BattleThread>& match = MatchManager::GetInstance()->battleThread_;
    if (match && match->paramI_[BattleThread::PARAMI_KO_STEP] != BattleThread::KO_STEP_NONE) {
      return false;
    }
  }
  if (paramI_[PARAMI_AFTERGLOW_CNT] < paramI_[PARAMI_AFTERGLOW_TIME]) return false;
  On_gameFlag2(GAMEFLAG2_AFTERGLOW_OK);
  return true;
}

// Waits out the current gesture, then draws the next by weight, along with how long it is to last.
// The waiting time advances only in the match's main state.
void Character2::Update_ringSideAction() {
  if (!MatchManager::GetInstance()->Is_state(MatchManager::STATE_MAIN)) return;
  paramI_[PARAMI_RINGSIDEACTION_CNT] += 1;
  if (paramI_[PARAMI_RINGSIDEACTION_CNT] < paramI_[PARAMI_RINGSIDEACTION_TIME]) return;
  // The order must match the rows of RINGSIDEACTION_INFO, since the row drawn there is used as the
  // index here.
  const FixedArray<Ptr<ActionData>, 4> gestures{
      ActionData::data_ringSide_wait, ActionData::data_ringSide_hand,
      ActionData::data_ringSide_cheer, ActionData::data_ringSide_ringHand};
  int sum = 0;
  for (int i = 0; i < RINGSIDEACTION_INFO.Length(); i++) sum += RINGSIDEACTION_INFO[i][0];
  int roll = GameUtil::Random(sum);
  int pick = RINGSIDEACTION_INFO.Length() - 1;
  // Walks along the weights, taking off those passed. With weights 5, 3 and 2, a roll of 6 passes
  // the first, leaves 1 and stops at the second.
  for (int i = 0; i < RINGSIDEACTION_INFO.Length(); i++) {
    if (roll < RINGSIDEACTION_INFO[i][0]) {
      pick = i;
      break;
    }
    roll -= RINGSIDEACTION_INFO[i][0];
  }
  Start_anime(gestures[pick]->id_, 0);
  paramI_[PARAMI_RINGSIDEACTION_CNT] = 0;
  const int shortest = RINGSIDEACTION_INFO[pick][1];
  const int longest = RINGSIDEACTION_INFO[pick][2];
  // The added 1 lets the longest time come up as well: for 60 to 90 the draw is from 31 values, 0
  // to 30.
  paramI_[PARAMI_RINGSIDEACTION_TIME] = shortest + GameUtil::Random(longest - shortest + 1);
}

}  // namespace quilmar::game
