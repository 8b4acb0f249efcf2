// Walking around the ring and through its ropes, the preparation steps that expand a rope or
// corner combination into the running exchange, and the three shows that run as queued commands.
#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::ActionData;

namespace {

// Moves a character between the floor, the ring edge and the inside of the ropes, and turns one
// preparation step of a running exchange into the concrete steps that follow it. The walk handler
// looks ahead each time it runs and, at a rope or a height edge, adds a passage action holding a
// start, an end and a heading; the passage handler then slides the character between those points
// by animation count. The preparation handlers insert their step groups behind the current step of
// the SynchroAction and raise the step flags last, which also keeps them from inserting twice. The
// shows only queue commands, so their flags go up when the queue is filled, not when it has
// played.
constexpr int BOTH_STEPOK =
    PersonConstants::GAMEFLAG2_STEPOK_SYNCHRO | PersonConstants::GAMEFLAG2_STEPOK_PLANNING;
// The ring's canvas stands this high above the floor.
constexpr float RING_GROUND_Y = 16;
constexpr int CF_ID_MATCH_GO_ROPE = 25;
constexpr int CF_ID_MATCH_PERFORMANCE = 34;
constexpr int ADDVOLTAGE_ID_COSTUME = 9;
constexpr int ADDVOLTAGE_ID_PWERFORMANCE = 10;
// One mask raises or clears both face bits. The shows drop the mouth bit alone between cheers, so
// the smile stays until the mask is cleared at the end.
constexpr int FACE_SMILE_MOUTH =
    PersonConstants::GAMEFLAG_FACE_SMILE | PersonConstants::GAMEFLAG_FACE_MOUTH_OPEN;

// The point `len` further from `from` toward `to` on the ground; `from` when they coincide.
Character2::Vector3D Toward(const Character2::Vector3D& from, const Character2::Vector3D& to,
                            float len, float height) {
  // A `len` beyond the distance overshoots `to`. From (0, 0) to (30, 40) the distance is 50, so a
  // `len` of 10 gives (6, 8). Both input heights are ignored in favour of `height`.
  const float dis = GameUtil::Get_posDis_xz(from, to);
  // Without this exit, coinciding points would divide by zero below.
  if (dis <= 0) return {from.GetX(), height, from.GetZ()};
  return {from.GetX() + (to.GetX() - from.GetX()) / dis * len, height,
          from.GetZ() + (to.GetZ() - from.GetZ()) / dis * len};
}

// Matches by row identity, not by id. These are the moves whose handler slides the position from
// start to end.
bool IsPassage(const Ptr<ActionData>& move) {
  for (const Ptr<ActionData>& row :
       {ActionData::data_ring_climb, ActionData::data_ring_down,
        ActionData::data_ropeThroughOut_back, ActionData::data_ropeThroughOut_front,
        ActionData::data_ropeThroughIn_back, ActionData::data_ropeThroughIn_front}) {
    // The test on `row` keeps a null move from matching a table entry that is itself null.
    if (row && move.get() == row.get()) return true;
  }
  return false;
}

// Has no null test of its own, unlike IsPassage, so the caller checks `move` first.
bool IsPassageOut(const Ptr<ActionData>& move) {
  return move.get() == ActionData::data_ropeThroughOut_back.get() ||
         move.get() == ActionData::data_ropeThroughOut_front.get();
}

bool IsPassageIn(const Ptr<ActionData>& move) {
  return move.get() == ActionData::data_ropeThroughIn_back.get() ||
         move.get() == ActionData::data_ropeThroughIn_front.get();
}

// Puts the groups one after another right after the current step, from `offset` on; the next
// free offset is returned.
int InsertSteps(SynchroAction& synchro, const Vector<Ref<ActionInfoGroup>>& groups, int offset) {
  for (int i = 0; i < groups.Size(); i++) {
    // With the current step at 2 and offset 0, two groups land at 3 and 4 and the result is 2, so
    // a following call with that offset starts at 5. The step index itself is not moved.
    const int at = synchro.Get_actionStep() + 1 + offset;
    // A slot at or past the end becomes an append, since there is no element to insert in front
    // of.
    if (at >= synchro.actionInfoGroupList_.Size()) {
      synchro.actionInfoGroupList_.Add(groups[i]);
    } else {
      synchro.actionInfoGroupList_.InsertElementAt(groups[i], at);
    }
    offset++;
  }
  return offset;
}

int RandomSide(const Vector<int>& sides) {
  // No usable list still yields a side: any of the four may be drawn.
  if (!sides || sides.IsEmpty()) return GameUtil::Random(4);
  return sides[GameUtil::Random(sides.Size())];
}

// Queues four waits of 6 on the cheer animation, the last argument going 1, 0, 1, 0. Nothing plays
// during this call.
void CheerTwice(Character2& chara) {
  const int cheer = ActionData::data_cheer->id_;
  for (int i = 0; i < 2; i++) {
    chara.Add_commandWaitSebStop(6, cheer, 1);
    chara.Add_commandWaitSebStop(6, cheer, 0);
  }
}

}  // namespace

void Character2::Update_actionInfo_ringAround_move() {
  const Ref<ActionInfo> action = now_actionInfo_;
  Off_gameFlag2(GAMEFLAG2_CHECK_ROPEHIT);
  // Copied by value, so the passages added below cannot shift the goal this call works with.
  const Vector3D goal = *action->Get_pos();
  const int now = Get_ropeInfo();
  const int there = Get_ropeInfo(goal);
  const int heading = GameUtil::Get_moveDirect(pos_, goal);
  const Ptr<RingObj> ring = Get_ringObj();
  const bool sameHeight = pos_.GetY() == goal.GetY();

  // Ropes come into play only if the goal lies on their other side. From outside at a different
  // height this is skipped, so the climb comes first and the ropes follow once the heights match.
  // From inside, the ropes come first even if the goal is down on the floor.
  if (ring && now != there && (sameHeight || now != ROPEINFO_OUT)) {
    // Going out, the rope ahead is the one on the heading side. Coming in, the character heads
    // away from the side it enters by, so the heading is inverted.
    const int side = now == ROPEINFO_IN ? heading : GameUtil::Get_inversionDirect(heading);
    const Vector3D& p = ring->ropePos_[side][0];
    // Distance to the crossing line along one axis, with an offset per side. For side 0 and a rope
    // at z 200 the line is at 150, so a character at z 155 gets 5.
    float h = 0;
    switch (side) {
      case 0: h = pos_.GetZ() - (p.GetZ() - 50); break;
      case 1: h = pos_.GetX() - (p.GetX() - 20); break;
      case 2: h = pos_.GetZ() - (p.GetZ() + 5); break;
      default: h = pos_.GetX() - p.GetX(); break;
    }
    h = h < 0 ? -h : h;
    // Farther away than this, the character keeps walking and the test repeats on the next call.
    if (h < 10) {
      const bool out = now == ROPEINFO_IN;
      const bool back = side == 0 || side == 3;
      const Ptr<ActionData> move =
          out ? (back ? ActionData::data_ropeThroughOut_back
                      : ActionData::data_ropeThroughOut_front)
              : (back ? ActionData::data_ropeThroughIn_back : ActionData::data_ropeThroughIn_front);
      const Ref<ActionInfo> passage =
          Add_planningActionInfo(ActionInfo::ACTIONTYPE_RINGAROUND_SPMOVE, move->id_, 0, nullptr,
                                 DIRECTTYPE_GOPOS, 0, true);
      // Start and end for the slide in the passage handler. The end is 10 beyond the measured gap,
      // so with a gap of 5 it lies 15 ahead, at canvas height.
      passage->Set_pos(pos_);
      passage->Set_pos2(Toward(pos_, goal, h + 10, RING_GROUND_Y));
      passage->paramI_[ActionInfo::PARAMI_RINGAROUNDMOVE_DIRECT] = heading;
      // Handed over because the passage sets the facing when it ends; -1 there means no facing is
      // asked for.
      passage->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT] =
          action->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT];
      // Stops the walking speed from carrying on into the passage, which sets the position itself.
      v_ = {};
      return;
    }
  }
  // Inside with a goal outside is left out here: the ropes must be passed before stepping down.
  if (!sameHeight && (now == there || now != ROPEINFO_IN)) {
    // Samples the ground 30 ahead. Standing at 16 with 0 ahead means stepping down, standing at 0
    // with 16 ahead means climbing; if both are on the same level no move is chosen and walking
    // goes on.
    const Vector3D probe = Toward(pos_, goal, 30, 0);
    const float probeY = Get_groundPosY(probe);
    Ptr<ActionData> move;
    float height = 0;
    if (pos_.GetY() >= RING_GROUND_Y && probeY < RING_GROUND_Y) {
      move = ActionData::data_ring_down;
      height = 0;
    } else if (pos_.GetY() < RING_GROUND_Y && probeY >= RING_GROUND_Y) {
      move = ActionData::data_ring_climb;
      height = RING_GROUND_Y;
    }
    if (move) {
      const Ref<ActionInfo> passage = Add_planningActionInfo(
          ActionInfo::ACTIONTYPE_RINGAROUND_SPMOVE, move->id_, 0, nullptr, heading, 0, true);
      passage->Set_pos(pos_);
      // A character object outside match form takes a short step of 10; the rest land 30 ahead, on
      // the spot that was probed.
      const bool ownInPractice = !udat_->Is_matchForm() && Is_objTypeChara();
      passage->Set_pos2(Toward(pos_, goal, ownInPractice ? 10.0f : 30.0f, height));
      passage->paramI_[ActionInfo::PARAMI_RINGAROUNDMOVE_DIRECT] = heading;
      Change_direct(heading);
      v_ = {};
      return;
    }
  }
  const bool stop = action->Check_gameFlag(ActionInfo::GAMEFLAG_FINISH_STOP);
  // The finishing work below runs only when Proc_move returns true. Both step flags are raised, so
  // the step counts as done for a synchro exchange and for planning alike.
  if (Proc_move(goal, action->Get_speedEva(), stop)) {
    On_gameFlag2(BOTH_STEPOK);
    if (stop) v_ = {};
    // Puts the character exactly on the goal, height included, instead of where the last movement
    // left it.
    if (action->Check_gameFlag(ActionInfo::GAMEFLAG_FINISH_SETGOAL)) pos_.Set(goal);
    // -1 stands for no slot to reserve, and likewise for no final facing below.
    const int slot = action->paramI_[ActionInfo::PARAMI_SET_RESERVE_RINGCHARAID];
    if (slot != -1) Set_reserve_ringCharaId(slot);
    const int direct = action->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT];
    if (direct != -1) Change_direct(direct);
    if (action->Check_gameFlag(ActionInfo::GAMEFLAG_FINISH_KILL_SYNCHROACTION)) {
      Finish_synchroAction(0, nullptr);
    }
    if (action->Check_gameFlag(ActionInfo::GAMEFLAG_REGIST_COMMENT_CC_INTRUSION)) {
      MatchManager::GetInstance()->Regist_commentary_fromCommentData(
          data::CommentaryData::data_changeChara_intrusion, Get_name(true, false, Get_teamId()), 40,
          0);
    }
  }
  Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
}

void Character2::Update_actionInfo_ringAround_spMove() {
  const Ref<ActionInfo> action = now_actionInfo_;
  Off_gameFlag2(GAMEFLAG2_CHECK_ROPEHIT);
  const Ptr<ActionData> move = action->Get_actionData();
  // A missing move gives a length of 0, so the action ends on its first call without sliding.
  const int total = move ? move->Get_sumAnimeTime() : 0;
  const int cnt = action->paramI_[ActionInfo::PARAMI_ACTION_CNT];
  if (move && IsPassage(move) && total > 0) {
    const Vector3D from = *action->Get_pos();
    const Vector3D to = *action->Get_pos2();
    // At count 10 of 40 this is 0.25, so a climb from 0 to 16 has reached height 4. The casts
    // matter, as integer division would give 0 until the end. The cap at 1 keeps a late count from
    // running past the end point.
    const float t = cnt >= total ? 1.0f : static_cast<float>(cnt) / static_cast<float>(total);
    pos_.Set(from + (to - from) * t);
  }
  // The rope side flips at the halfway count, 20 for a length of 41. Climbing and stepping down
  // match neither test and leave it alone.
  if (move && cnt == total / 2) {
    if (IsPassageOut(move)) Change_ropeInfo(ROPEINFO_OUT);
    if (IsPassageIn(move)) Change_ropeInfo(ROPEINFO_IN);
  }
  Off_gameFlag2(GAMEFLAG2_USE_COMMONMOVE);
  // The slide above has already run, so at the final count the character stands on the end point
  // before the step is released.
  if (cnt < total) return;
  // Only the flag of the list this action belongs to is raised, so the other list does not
  // advance.
  On_gameFlag2(Is_actionInfoRoot(ACTIONINFOROOT_SYNCHROACTION) ? GAMEFLAG2_STEPOK_SYNCHRO
                                                               : GAMEFLAG2_STEPOK_PLANNING);
  Start_anime(ActionData::data_move->id_, 0);
  // The travel heading is set first, and a requested goal facing then replaces it.
  Change_direct(action->paramI_[ActionInfo::PARAMI_RINGAROUNDMOVE_DIRECT]);
  const int goalDirect = action->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT];
  if (goalDirect != -1) Change_direct(goalDirect);
}

void Character2::Update_actionInfo_prepare_cornerAttack() {
  const Ref<ActionInfo> action = now_actionInfo_;
  // The flag is raised at the end of this method. Another call while it is still up would insert
  // the whole sequence a second time.
  if (Check_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO)) return;
  const Ref<SynchroAction> synchro = Get_synchroAction();
  const Ref<Character2> target = action->Get_chara_target();
  const Ptr<RingObj> ring = Get_ringObj();
  // Leaves without raising a flag, so the step is not reported as done.
  if (!synchro || !target || !ring) return;
  const int posture = target->Get_nowPostureType();
  const int corner = ring->Get_nearCornerId(target->pos_);
  const Vector<Ref<ActionInfoGroup>> climb =
      Vector<Ref<ActionInfoGroup>>::CopyOf(MatchManager::Create_actionInfoGroupList_moveConnerUp(
          Self(), target, corner, nullptr, posture));
  // The returned offset is threaded through the following inserts, which keeps the order climb,
  // wait, jump.
  int offset = InsertSteps(*synchro, climb, 0);
  const Ptr<ActionData> up = ActionData::data_upCorner;
  // First entry of the first row, or -1 if either is empty.
  const int upSeb =
      up->chara_seb_.Length() > 0 && up->chara_seb_[0].Length() > 0 ? up->chara_seb_[0][0] : -1;
  const Ref<ActionInfoGroup> wait = MatchManager::Create_actionInfoGroup_wait(
      Self(), target, ActionData::data_stance->id_, posture, ActionInfo::WAITACTIONTYPE_TIME, 20,
      upSeb, 2);
  for (const Ref<ActionInfo>& info : wait->actionInfoList_) {
    info->On_gameFlag(ActionInfo::GAMEFLAG_CHARA_NOTCOMMONMOVE);
  }
  offset = InsertSteps(*synchro, {wait}, offset);
  const int jumpId = action->paramI_[ActionInfo::PARAMI_NEXTACTION_ACTIONDATAID];
  // An id outside the table leaves out the jump; the climb and the wait are still inserted.
  if (jumpId >= 0 && jumpId < apdat_->actionData_.Length()) {
    InsertSteps(*synchro,
                {MatchManager::Create_actionInfoGroup_jumpAttack(
                    Self(), target, apdat_->actionData_[jumpId], 0, 100,
                    ActionInfo::GAMEFLAG_FROM_CORNER, ActionData::data_hit_small->id_, posture)},
                offset);
  }
  // Runs after the inserts so that the new steps are covered too. It walks the whole list,
  // including steps before the current one.
  for (const Ref<ActionInfoGroup>& group : synchro->actionInfoGroupList_) {
    for (const Ref<ActionInfo>& info : group->actionInfoList_) {
      info->On_gameFlag(ActionInfo::GAMEFLAG_NOTCHECK_ROPEHIT);
    }
  }
  On_gameFlag2(BOTH_STEPOK);
}

void Character2::Update_actionInfo_prepare_rope() {
  const Ref<ActionInfo> action = now_actionInfo_;
  if (Check_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO)) return;
  const Ref<SynchroAction> synchro = Get_synchroAction();
  if (!synchro) return;
  const Ref<Character2> target = action->Get_chara_target();
  const Ptr<RingObj> ring = Get_ringObj();
  if (!target || !ring) {
    pivra::morla::util::Log::Info("a rope run without a target does nothing");
    return;
  }
  // Only the combo id and the action id are filled in; the other four slots stay 0.
  const Array<int> next{action->paramI_[ActionInfo::PARAMI_NEXTCOMBOINFO_COMBOID],
                        action->paramI_[ActionInfo::PARAMI_NEXTCOMBOINFO_ACTIONDATAID],
                        0,
                        0,
                        0,
                        0};
  const Vector<int> sides = Vector<int>::CopyOf(ring->Get_ropeBoundAbleList(target->pos_, -1));
  // An empty list does not cancel the run, as RandomSide then draws from all four.
  const int side = RandomSide(sides);
  const Vector<Ref<ActionInfoGroup>> run =
      Vector<Ref<ActionInfoGroup>>::CopyOf(MatchManager::Create_actionInfoGroupList_moveRope(
          Self(), target, side, next, target->Get_nowPostureType(), 0, -1,
          action->paramI_[ActionInfo::PARAMI_COUNTER_OK]));
  InsertSteps(*synchro, run, 0);
  Regist_charaFukidashi(CF_ID_MATCH_GO_ROPE, 0, "", false);
  On_gameFlag2(BOTH_STEPOK);
}

namespace {

// The whip of types 19 (into the ropes) and 20 (into a corner).
void PrepareWhip(Character2& self, const Ref<Character2>& me, bool toCorner) {
  // Inserts three steps for the whip itself, then the run, in which the roles are swapped: the
  // target is the one who moves and `me` is the partner.
  const Ref<ActionInfo> action = self.now_actionInfo_;
  if (self.Check_gameFlag2(PersonConstants::GAMEFLAG2_STEPOK_SYNCHRO)) return;
  const Ref<SynchroAction> synchro = self.Get_synchroAction();
  const Ref<Character2> target = action->Get_chara_target();
  const Ptr<RingObj> ring = self.Get_ringObj();
  if (!synchro || !target || !ring) return;
  // Read once, so the steps built here all use the posture the target has now, not the one it will
  // have when they play.
  const int posture = target->Get_nowPostureType();
  const int d = self.Get_direct();
  // Starts as the facing and goes through the list call before it is compared below.
  int out = d;
  const Vector<int> sides =
      Vector<int>::CopyOf(toCorner ? ring->Get_cornerBoundAbleList2(self.pos_, out)
                                   : ring->Get_ropeBoundAbleList2(self.pos_, out));
  // Facings 0 and 1 expect 1, facings 2 and 3 expect 2. Should `out` still equal the facing, 1 and
  // 2 give the 100 in the last whip step, while 0 and 3 give 300.
  const int expected = d == 0 || d == 1 ? 1 : 2;
  const int stance = ActionData::data_stance->id_;
  const int hitSmall = ActionData::data_hit_small->id_;
  Vector<Ref<ActionInfoGroup>> steps;
  steps.Add(MatchManager::Create_actionInfoGroup_move(me, target, 60, MatchManager::MOVETYPE_TARGET,
                                                      stance, posture));
  // A target in this posture gets a short wait in place of the assemble step. Either way one group
  // is added, so the count stays at three.
  if (posture == PersonConstants::POSTURETYPE_DAMAGE_DOWN2) {
    steps.Add(MatchManager::Create_actionInfoGroup_wait(me, target, stance, 3, 2, 0, -1, -1));
  } else {
    steps.Add(MatchManager::Create_actionInfoGroup_attack(me, target, ActionData::data_assemble, 0,
                                                          0, 0, hitSmall, posture, 0, -1));
  }
  steps.Add(MatchManager::Create_actionInfoGroup_attack(me, target, ActionData::data_toRope, 0, 100,
                                                        0, hitSmall, posture, 0,
                                                        expected == out ? 100 : 300));
  Camera::ConvertGlobalToScreen(self.pos_, self.screen_pos_);
  Camera::ConvertGlobalToScreen(target->pos_, target->screen_pos_);
  const int side = RandomSide(sides);
  // Yields 3, so with the current step at 2 the whip takes 3 to 5 and the run starts at 6.
  const int offset = InsertSteps(*synchro, steps, 0);
  const Vector<Ref<ActionInfoGroup>> run =
      toCorner
          ? Vector<Ref<ActionInfoGroup>>::CopyOf(
                MatchManager::Create_actionInfoGroupList_moveCorner(
                    target, me, side, nullptr, posture, 1,
                    action->paramI_[ActionInfo::PARAMI_MOVE_ATTACKDATAID]))
          : Vector<Ref<ActionInfoGroup>>::CopyOf(MatchManager::Create_actionInfoGroupList_moveRope(
                target, me, side, nullptr, posture, 1,
                action->paramI_[ActionInfo::PARAMI_COUNTERATTACK_DATAID],
                action->paramI_[ActionInfo::PARAMI_COUNTER_OK]));
  InsertSteps(*synchro, run, offset);
  self.On_gameFlag2(BOTH_STEPOK);
}

}  // namespace

// Shares its body with the corner version; the flag selects the side list, the run builder and the
// parameters read from the action.
void Character2::Update_actionInfo_prepare_ropeTarget() { PrepareWhip(*this, Self(), false); }

void Character2::Update_actionInfo_prepare_cornerTarget() { PrepareWhip(*this, Self(), true); }

void Character2::Update_actionInfo_changeClothes() {
  const int d = Get_direct();
  Add_commandWait(10, 1);
  for (int i = 0; i < 4; i++) {
    // Steps the facing down by one each time and ends where it began: from 1 it goes 0, 3, 2, 1.
    // The added 3 keeps the value from going negative, as with facing 0 on the last turn.
    Add_commandChangeDirect(Mod(d - i + 3, 4), false);
    Add_commandWaitSebStop(
        3, i < 2 ? ActionData::data_cheer->id_ : ActionData::data_practice_cheer->id_, 1);
  }
  Add_commandGameFlagOff3(GAMEFLAG3_PLACTICE_MATCHCHARA);
  Add_commandChangeSeb(ActionData::data_practice_walk->id_);
  Add_commandWait(10, 1);
  // Takes effect during this call, whereas the commands around it wait in the queue.
  if (const Ref<Tenant> ring = Get_practiceRingTenant()) ring->Set_tenantOut(Self(), false, false);
  Add_commandGoTenant(0);
  On_gameFlag2(Is_actionInfoRoot(ACTIONINFOROOT_SYNCHROACTION) ? GAMEFLAG2_STEPOK_SYNCHRO
                                                               : GAMEFLAG2_STEPOK_PLANNING);
}

void Character2::Update_actionInfo_changeCostume() {
  const int costume = Get_characterData()->Get_costumeImgId(Get_teamId());
  const int d = Get_direct();
  Add_commandWait(20, 1);
  // Counts down so that the facings follow the same order as in the clothes change: from 1 they
  // are 0, 3, 2, 1.
  for (int n = 4; n >= 1; n--) {
    // With no costume image the turn is replaced by a plain wait of the same 3.
    if (costume == -1) {
      Add_commandWait(3, 1);
    } else {
      Add_commandChangeDirect(Mod(d + n - 1, 4), false);
      Add_commandWaitSebStop(3, ActionData::data_cheer->id_, 1);
    }
    // Queued after the third of four rounds, so one turn is still to come when the flag drops. It
    // is queued without a costume image too.
    if (n == 2) Add_commandGameFlagOff3(GAMEFLAG3_COSTUME);
  }
  Add_commandMatchVoltage(ADDVOLTAGE_ID_COSTUME);
  Add_commandChangeSeb(ActionData::data_move->id_);
  Add_commandWait(10, 1);
  Add_commandGameFlagOn(FACE_SMILE_MOUTH);
  CheerTwice(*this);
  Add_commandGameFlagOff(GAMEFLAG_FACE_MOUTH_OPEN);
  Add_commandWait(5, 1);
  // Facing 1 turns to 2; the other facings turn to 1.
  Add_commandChangeDirect(d == 1 ? 2 : 1, false);
  Add_commandWait(5, 1);
  Add_commandGameFlagOn(GAMEFLAG_FACE_MOUTH_OPEN);
  CheerTwice(*this);
  Add_commandChangeSeb(ActionData::data_move->id_);
  Add_commandGameFlagOff(GAMEFLAG_FACE_MOUTH_OPEN);
  Add_commandWait(10, 1);
  Add_commandGameFlagOff(FACE_SMILE_MOUTH);
  On_gameFlag2(Is_actionInfoRoot(ACTIONINFOROOT_SYNCHROACTION) ? GAMEFLAG2_STEPOK_SYNCHRO
                                                               : GAMEFLAG2_STEPOK_PLANNING);
}

void Character2::Update_actionInfo_performance() {
  int f = Get_direct();
  // Folds 0 into 1 and 3 into 2, so the show starts on 1 or 2 and the later turn can simply swap
  // the two.
  if (f == 0) f = 1;
  if (f == 3) f = 2;
  const int stance = ActionData::data_stance->id_;
  Add_commandChangeSeb(stance);
  Add_commandChangeDirect(f, false);
  Add_commandCharaFukidashi(CF_ID_MATCH_PERFORMANCE, 0);
  Add_commandGameFlagOn(FACE_SMILE_MOUTH);
  CheerTwice(*this);
  Add_commandGameFlagOff(GAMEFLAG_FACE_MOUTH_OPEN);
  Add_commandMatchVoltage(ADDVOLTAGE_ID_PWERFORMANCE);
  Add_commandChangeDirect(f == 1 ? 2 : 1, false);
  Add_commandGameFlagOn(GAMEFLAG_FACE_MOUTH_OPEN);
  CheerTwice(*this);
  Add_commandChangeSeb(stance);
  Add_commandGameFlagOff(GAMEFLAG_FACE_MOUTH_OPEN);
  // Clears the mouth bit again along with the smile, which had stayed up through both rounds of
  // cheering.
  Add_commandGameFlagOff(FACE_SMILE_MOUTH);
  Add_commandGameFlagOff3(GAMEFLAG3_PERFORMANCE_CHEER);
  On_gameFlag2(GAMEFLAG2_STEPOK_PLANNING);
}

}  // namespace quilmar::game
