// The referee of a shown match: keeps out of the wrestlers' way on the ring's evaluation grid,
// runs to a pin or a hold, asks for the give-up, rules a KO, signals breaks, walks to the winner
// and raises the winner's arm. Its state drives the director's result steps.
#include "framework/foundation/math/Vector3D.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Node.h"
#include "game/town/RouteSearch.h"

namespace quilmar::game {

using data::ActionData;
using data::CharaSebSetData;

namespace {

// Ground distances under which the referee keeps off a wrestler.
constexpr float KEEPOFF_DIS = 50;
constexpr float GIVEUP_TOO_NEAR_DIS = 35;
// This one steers no movement: Update_refereeSeb uses it to pick the half-way animation set when
// main wrestler 0 is in a joint action closer than this.
constexpr float HALFWAY_WATCH_DIS = 200;
// The counter is raised before the handler runs and compared with >, so a quiet stay ends on the
// 80th update of the NORMAL state.
constexpr int NORMAL_STAY_MAX = 79;
constexpr int ROUTE_SPEED_WALK = 200;
constexpr int ROUTE_SPEED_RUN = 400;
constexpr int WIN_WALK_SPEED = 500;
constexpr int KO_RULING_TIME = 30;
// The question is registered when the state counter modulo 70 equals 30: at 30, 100, 170 and so
// on, for as long as the hold lasts.
constexpr int GIVEUP_BALLOON_CYCLE = 70;
constexpr int GIVEUP_BALLOON_AT = 30;
constexpr int REFEREE_START_SEB = 7;

bool Is_grappring(const Ref<Character2>& chara) {
  return chara && chara->now_actionInfo_ &&
         chara->now_actionInfo_->Get_actionType() == ActionInfo::ACTIONTYPE_GRAPPRING;
}

// Every pin is also a grapple, so callers have to test for the pin first when they treat the two
// differently.
bool Is_pin(const Ref<Character2>& chara) {
  if (!Is_grappring(chara)) return false;
  const Ptr<ActionData> move = chara->now_actionInfo_->Get_actionData();
  return move && move->Is_action_holdDown();
}

bool Is_sameCell(const Node& node, const Character2& chara) {
  return node.address_[0] == chara.nodeAddress_[0] && node.address_[1] == chara.nodeAddress_[1];
}

}  // namespace

// Places the referee and puts his state machine at its start. Without a ring his position is left
// as it was, but the animation, direction and state are set all the same.
void Character2::Init_referee() {
  if (const Ptr<RingObj> ring = Get_ringObj()) {
    const FixedArray<int, 2>& base = ring->Get_ring_baseAddress();
    Vector3D pos;
    Camera::ConvertAddressToGlobal(base[0] + 2, base[1] + 2, pos);
    // The offsets are in world units and apply after the grid address has been converted. The
    // height is fixed last, replacing whatever the conversion wrote.
    pos.SetX(pos.GetX() - 100);
    pos.SetZ(pos.GetZ() + 100);
    pos.SetY(16);
    pos_.Set(pos);
  }
  Change_seb(REFEREE_START_SEB);
  Change_direct(2);
  Change_refereeState(REFEREE_STATE_PREPARE);
  // Minus one means that no finish state is pending. Change_refereeState doesn't touch this field,
  // so it has to be cleared separately.
  Set_referee_moveFinishState(-1);
}

// Every change of the referee's state shown here goes through this method, because the handlers
// count on a zeroed counter and step. Entering the same state again restarts it. The finish state
// and the stored route are left alone.
void Character2::Change_refereeState(int refereeState) {
  paramI_[PARAMI_REFEREE_STATE] = refereeState;
  paramI_[PARAMI_REFEREE_STATECNT] = 0;
  paramI_[PARAMI_REFEREE_STATE_STEP] = 0;
  // Proc_setRouteMove picks between the give-up question and the KO by this step. Resetting it
  // when a pin begins lets a later hold lead to the question again.
  if (refereeState == REFEREE_STATE_MOVE_TO3COUNT && battleThread_) {
    battleThread_->Change_koStep(BattleThread::KO_STEP_NONE);
  }
  // This has to come after the counter is zeroed, since the count's list is measured in updates
  // from 0.
  if (refereeState == REFEREE_STATE_3COUNT) Init_refereeState_3count();
}

// Runs one update: counter, state handler, then animation and direction. The counter goes up
// first, so a handler entered by the previous update sees 1. Animation and direction come last so
// that they follow a state entered during this same update.
void Character2::Update_referee() {
  paramI_[PARAMI_REFEREE_STATECNT] += 1;
  const bool main = MatchManager::GetInstance()->Is_state(MatchManager::STATE_MAIN);
  switch (Get_refereeState()) {
    case REFEREE_STATE_PREPARE: Update_refereeState_prepare(); break;
    case REFEREE_STATE_NORMAL:
      if (main) Check_charaGrappring(false);
      // The check may have sent the referee off; the handler runs all the same.
      Update_refereeState_normal();
      break;
    case REFEREE_STATE_MOVE:
      // A hold noticed here replaces the stroll's route before the handler reads the state, so the
      // run to the wrestlers starts in the same update.
      if (main) Check_charaGrappring(false);
      Update_refereeState_move();
      break;
    // The hold isn't checked on the way. If it ends during the run, the referee still arrives, and
    // the count or the give-up handler finds the wrestlers apart and leaves its state at once.
    case REFEREE_STATE_MOVE_TO3COUNT:
    case REFEREE_STATE_MOVE_TOCHECK_GIVEUP:
    case REFEREE_STATE_MOVE_TOKO: Update_refereeState_move(); break;
    case REFEREE_STATE_3COUNT: Update_refereeState_3count(); break;
    case REFEREE_STATE_CHECK_GIVEUP:
      // A hold that turns into a pin with no release between them is counted, not watched on.
      if (main && battleThread_ &&
          (Is_pin(battleThread_->update_mainChara_[0]) ||
           Is_pin(battleThread_->update_mainChara_[1]))) {
        Proc_setRouteMove();
        break;
      }
      // If this sends him off to a new place, the handler below finds the state changed and takes
      // the question's balloon down.
      if (main) Check_charaGrappringAddress();
      Update_refereeState_checkGiveUp();
      break;
    case REFEREE_STATE_KO: Update_refereeState_ko(); break;
    case REFEREE_STATE_BREAK: Update_refereeState_break(); break;
    case REFEREE_STATE_MOVE_WIN: Update_refereeState_moveWin(); break;
    case REFEREE_STATE_WIN: Update_refereeState_win(); break;
    default: break;
  }
  Update_refereeSeb();
  Update_refereeDirect();
}

// Serves two opposite uses. With false it sends the referee to a hold that has begun and does
// nothing otherwise; with true it ends the current state once neither main wrestler is in a hold,
// and leaves a lasting hold alone. A broken pin count goes to the break signal, other states go
// straight back to NORMAL.
void Character2::Check_charaGrappring(bool isCancel) {
  if (!battleThread_) return;
  const bool grappring = Is_grappring(battleThread_->update_mainChara_[0]) ||
                         Is_grappring(battleThread_->update_mainChara_[1]);
  if (grappring) {
    if (!isCancel) Proc_setRouteMove();
    return;
  }
  if (!isCancel) return;
  Change_refereeState(Is_refereeState(REFEREE_STATE_3COUNT) ? REFEREE_STATE_BREAK
                                                            : REFEREE_STATE_NORMAL);
}

// Moves the referee to a new watching place when a main wrestler shares his cell or comes closer
// than 35. Both tests are needed: two positions can lie in one cell and be more than 35 apart, or
// be close together across a cell border. It returns on the first match, so one call plans at most
// one route.
void Character2::Check_charaGrappringAddress() {
  if (!battleThread_) return;
  for (int i = 0; i < 2; i++) {
    const Ref<Character2> chara = battleThread_->update_mainChara_[i];
    if (!chara) continue;
    const bool sameCell =
        nodeAddress_[0] == chara->nodeAddress_[0] && nodeAddress_[1] == chara->nodeAddress_[1];
    if (sameCell || GameUtil::Get_posDis_xz(pos_, chara->pos_) < GIVEUP_TOO_NEAR_DIS) {
      return Proc_setRouteMove();
    }
  }
}

// Chooses where a hold sends the referee: a pin to the count, another hold to the give-up
// question, or to the KO ruling when a KO step is already set. Wrestler 0 decides if he is in a
// hold, otherwise wrestler 1.
void Character2::Proc_setRouteMove() {
  if (!battleThread_) return;
  const Ref<Character2> first = Is_grappring(battleThread_->update_mainChara_[0])
                                    ? battleThread_->update_mainChara_[0]
                                    : battleThread_->update_mainChara_[1];
  const bool pin = Is_pin(first);
  const int state = Get_refereeState();
  // A new route would reset the state and its counter, so a count in progress would be dropped and
  // laid out afresh on arrival.
  if (state == REFEREE_STATE_MOVE_TO3COUNT || state == REFEREE_STATE_3COUNT) return;
  // A KO ruling gives way to a pin but not to another hold.
  if ((state == REFEREE_STATE_MOVE_TOKO || state == REFEREE_STATE_KO) && !pin) return;
  const Ref<Node> start = battleThread_->Get_environmentMapNode(pos_);
  const Ref<Node> goal = battleThread_->Get_3countRefereeMiniNode(pos_);
  if (pin) {
    Set_routeMove_referee(start, goal, REFEREE_STATE_MOVE_TO3COUNT, REFEREE_STATE_3COUNT);
  } else if (battleThread_->Is_koStep(BattleThread::KO_STEP_NONE)) {
    Set_routeMove_referee(start, goal, REFEREE_STATE_MOVE_TOCHECK_GIVEUP,
                          REFEREE_STATE_CHECK_GIVEUP);
  } else {
    Set_routeMove_referee(start, goal, REFEREE_STATE_MOVE_TOKO, REFEREE_STATE_KO);
  }
}

// Stores a route and enters the moving state. When either end is missing the list is left empty,
// and Update_refereeState_move then treats the walk as finished at once: a referee sent to a pin
// starts counting where he stands.
void Character2::Set_routeMove_referee(Ref<Node> startNode, Ref<Node> goalNode, int moveState,
                                       int finishState) {
  paramI_[PARAMI_NODE_ROUTEINDEX] = 0;
  if (startNode && goalNode && battleThread_) {
    // The search runs over the grid of the referee's own ring.
    const Ptr<RouteSearch> search = RouteSearch::GetInstance();
    // The search is a shared instance, so its map has to be set before each search and not just
    // once.
    search->environmentMap_ = battleThread_->environmentMap_;
    const Vector<Ref<Node>>& route =
        search->Get_node_route(RouteSearch::NODESEARCHTYPE_REFEREE, std::move(startNode),
                               std::move(goalNode), *this, Vector<Ref<Node>>());
    // The search's list is refilled by the next search: the referee keeps a copy.
    nodeList_ = Vector<Ref<Node>>::CopyOf(route.ToArray());
  } else {
    nodeList_ = Vector<Ref<Node>>();
  }
  Change_refereeState(moveState);
  // Minus one leaves the stored finish state as it is; it doesn't clear it.
  if (finishState != -1) Set_referee_moveFinishState(finishState);
}

// Plans a stroll to the cell the battle thread rates highest. On an early return the state and its
// counter stay as they are, so a referee in NORMAL tries again on the next update once his stay
// has run out.
void Character2::Set_routeMove_referee() {
  if (!battleThread_) return;
  const Ref<Node> start = battleThread_->Get_environmentMapNode(pos_);
  const Ref<Node> goal = battleThread_->Get_environmentMap_highEva();
  // No free cell on the grid: a search without a goal would lead nowhere, so stay and watch.
  if (!start || !goal) return;
  Set_routeMove_referee(start, goal, REFEREE_STATE_MOVE, -1);
}

// Holds the animation counter at 0 in every update, so the opening pose doesn't advance. Nothing
// here ends the state; another call to Change_refereeState has to.
void Character2::Update_refereeState_prepare() { paramI_[PARAMI_SEBCNT] = 0; }

// Starts a stroll at once from a yellow-zone cell, otherwise after the stay has run out. Standing
// off the grid, with no cell under him, doesn't count as being in the zone.
void Character2::Update_refereeState_normal() {
  if (!battleThread_) return;
  const Ref<Node> under = battleThread_->Get_environmentMapNode(pos_);
  const bool noGo = under && under->Check_gameFlag(Node::GAMEFLAG_YELLOW_ZONE);
  if (noGo || paramI_[PARAMI_REFEREE_STATECNT] > NORMAL_STAY_MAX) Set_routeMove_referee();
}

// Follows the stored route by one step per update. It heads straight for the last cell when the
// line there is free and otherwise goes cell by cell, testing the line again each time. The step
// field holds 1 once the straight walk is granted, and the finish state is entered on arrival.
void Character2::Update_refereeState_move() {
  const int state = Get_refereeState();
  const bool toW = state == REFEREE_STATE_MOVE_TO3COUNT ||
                   state == REFEREE_STATE_MOVE_TOCHECK_GIVEUP || state == REFEREE_STATE_MOVE_TOKO;
  const Ref<Character2> a = battleThread_ ? battleThread_->update_mainChara_[0] : nullptr;
  const Ref<Character2> b = battleThread_ ? battleThread_->update_mainChara_[1] : nullptr;
  const Ref<Node> under = battleThread_ ? battleThread_->Get_environmentMapNode(pos_) : nullptr;
  int& routeIndex = paramI_[PARAMI_NODE_ROUTEINDEX];
  int& walkStep = paramI_[PARAMI_REFEREE_STATE_STEP];
  // A stroll that strays into the yellow zone is planned anew, but not before index 4. Without
  // that threshold a stroll beginning inside the zone would be planned again on every update and
  // never get a step done.
  if (routeIndex >= 4 && !toW && under && under->Check_gameFlag(Node::GAMEFLAG_YELLOW_ZONE)) {
    return Set_routeMove_referee();
  }
  // An empty route gives -1, which skips the walking block and falls through to the finish state.
  const int last = nodeList_.Size() - 1;
  bool reached = true;
  bool straight = true;
  int k = last;
  if (last >= 0) {
    // Once granted, the straight walk isn't tested again; only a new state, which zeroes the step,
    // ends it early.
    if (walkStep == 1) {
      k = last;
    } else if (routeIndex < last) {
      bool blocked = !under;
      if (under) {
        const Vector<Ref<Node>> line = battleThread_->Get_lineNodeList(under, nodeList_[last]);
        for (int i = 0; !blocked && i < line.Size(); i++) {
          const Node& cell = *line[i];
          // On a run to the wrestlers their cells block the line and the yellow zone doesn't
          // matter, since the hold lies there to be approached. On a stroll only the yellow zone
          // blocks.
          if (toW) {
            blocked =
                (i < line.Size() - 1 && a && Is_sameCell(cell, *a)) || (b && Is_sameCell(cell, *b));
          } else {
            blocked = cell.Check_gameFlag(Node::GAMEFLAG_YELLOW_ZONE);
          }
        }
      }
      if (!blocked) {
        walkStep = 1;
        k = last;
      } else {
        k = routeIndex;
        straight = false;
      }
    } else {
      // The index has reached the last cell without a straight line. With five cells, reaching
      // cell 3 makes the index 4 and returns; reaching cell 4 makes it 5, which is no longer below
      // the size, and the walk ends.
      k = routeIndex < last ? routeIndex : last;
      straight = false;
    }
    const Ref<Node> node = nodeList_[k];
    // The goal takes his own height, so the walk stays level whatever height the cell has.
    const Vector3D goal(node->pos_.GetX(), pos_.GetY(), node->pos_.GetZ());
    // True when he is already within 50 of the wrestler and the step would bring him closer still.
    // At 40 from the wrestler, a goal 20 from him is refused, while one 60 from him is allowed, so
    // he can always walk away.
    const auto nearer = [&](const Ref<Character2>& w) {
      if (!w) return false;
      const float now = GameUtil::Get_posDis_xz(pos_, w->pos_);
      return now < KEEPOFF_DIS && GameUtil::Get_posDis_xz(goal, w->pos_) < now;
    };
    // A refused step leaves reached at true. The cell then counts as done without a move: a
    // cell-by-cell walk goes on to the next one, and a straight walk ends where he stands.
    if (!nearer(a) && !nearer(b)) {
      reached = Proc_move(goal, toW ? ROUTE_SPEED_RUN : ROUTE_SPEED_WALK, toW && k == last);
    }
    if (!reached) return;
    if (walkStep == 0) routeIndex += 1;
    if (!straight && routeIndex < nodeList_.Size()) return;
  }
  const int finish = paramI_[PARAMI_REFEREE_STATE_MOVEFINISH];
  // With 3COUNT as the finish state, this call also lays out the whole count.
  Change_refereeState(finish == -1 ? REFEREE_STATE_NORMAL : finish);
  Set_referee_moveFinishState(-1);
}

// The hold is checked before the question, so no balloon is registered in the update in which the
// wrestlers part.
void Character2::Update_refereeState_checkGiveUp() {
  Check_charaGrappring(true);
  if (!Is_refereeState(REFEREE_STATE_CHECK_GIVEUP)) {
    // The hold is over, and his question with it: left standing, it hung over the two wrestlers
    // as they broke apart, beside their own words.
    Remove_charaFukidashi(CF_ID_WRESTLING_REFEREE_GIVEUP);
    return;
  }
  if (paramI_[PARAMI_REFEREE_STATECNT] % GIVEUP_BALLOON_CYCLE == GIVEUP_BALLOON_AT) {
    Regist_charaFukidashi(CF_ID_WRESTLING_REFEREE_GIVEUP, 0, "", false);
  }
}

// Turns to the wrestler who is down and rules on the 30th update. Wrestler 0 is tested first, so
// with both down wrestler 1 wins.
void Character2::Update_refereeState_ko() {
  if (!battleThread_) return;
  const Ref<Character2> a = battleThread_->update_mainChara_[0];
  const Ref<Character2> b = battleThread_->update_mainChara_[1];
  Ref<Character2> winner = b;
  if (a && a->Is_downAction()) {
    Change_direct(Get_direct_fromGPos(pos_, a->pos_));
    winner = b;
  } else if (b && b->Is_downAction()) {
    Change_direct(Get_direct_fromGPos(pos_, b->pos_));
    winner = a;
  }
  // The exact comparison, together with the change to BREAK below, keeps the ruling to a single
  // update.
  if (paramI_[PARAMI_REFEREE_STATECNT] != KO_RULING_TIME || !winner) return;
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  director->Change_state(MatchManager::STATE_RESULT);
  // The break handler advances the result only from this step, so state and step have to be set
  // before BREAK runs.
  director->Change_step(MatchManager::STATERESULT_STEP_1_BREAK);
  director->Set_winTeam(winner, winner->Get_finishActionData(1)->id_,
                        MatchManager::MATCHRESULTTYPE_WIN_KO);
  director->Proc_gameFinishGong();
  Change_refereeState(REFEREE_STATE_BREAK);
  const String name = winner->Get_name(true, false, winner->Get_teamId());
  director->Regist_commentary_fromCommentData(data::CommentaryData::data_ko_win_pri, name,
                                              KO_RULING_TIME, 0);
  director->Regist_commentary_fromCommentData(data::CommentaryData::data_ko_win, name, 40,
                                              KO_RULING_TIME);
}

// Holds the signal for three lengths of the break gesture, or for none when that data is absent,
// then decides what follows: back to NORMAL when the match goes on, the walk to the winner, or the
// draw. The length comes from the break gesture even when Update_refereeSeb shows the match-end
// set.
void Character2::Update_refereeState_break() {
  const Ptr<CharaSebSetData> gesture = CharaSebSetData::data_referee_break;
  const int length = gesture ? 3 * gesture->Get_allAnimeTime() : 0;
  if (paramI_[PARAMI_REFEREE_STATECNT] < length) return;
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  if (!director->Is_state(MatchManager::STATE_RESULT) ||
      !director->Is_step(MatchManager::STATERESULT_STEP_1_BREAK)) {
    return Change_refereeState(REFEREE_STATE_NORMAL);
  }
  // A team id of -1 stands for no winner, and the code below then sets up the draw.
  if (director->Get_winTeamId() != -1) {
    director->Change_step(MatchManager::STATERESULT_STEP_2_MOVE);
    return Change_refereeState(REFEREE_STATE_MOVE_WIN);
  }
  if (battleThread_) {
    const Vector<Ref<SynchroAction>>& list = battleThread_->synchroActionList_;
    for (int i = 0; list && i < list.Size(); i++) list[i]->Set_killSynchroAction();
  }
  director->Change_step(MatchManager::STATERESULT_STEP_DRAW_1_WAIT);
  for (int t = 0; battleThread_ && t < 2; t++) {
    const Vector<Ref<Character2>> team = battleThread_->Get_teamCharaList(t);
    for (int i = 0; i < team.Size(); i++) {
      const Ref<Character2> chara = team[i];
      // Wrestlers outside the ropes and those in a damage or down action keep what they are doing;
      // the others take their stance.
      if (!chara->Is_ropeInfo(ROPEINFO_IN)) continue;
      const Ptr<ActionData> move = chara->Get_actionData();
      if (move && (move->Is_action_damage() || move->Is_action_down())) continue;
      chara->Start_anime(ActionData::data_stance->id_, 0);
    }
  }
  // Update_referee has no handler for this state, so the referee waits in it until another call
  // changes it.
  Change_refereeState(REFEREE_STATE_DRAW_WAIT);
}

// Walks to goalPos_, which has to be set by then. On arrival the position is set to the goal
// exactly, so no remainder of the last step stays.
void Character2::Update_refereeState_moveWin() {
  if (!Proc_move(goalPos_, WIN_WALK_SPEED, true)) return;
  Change_direct(2);
  Change_refereeState(REFEREE_STATE_WIN);
  paramI_[PARAMI_SEBCNT] = 0;
  pos_.Set(goalPos_);
}

// Controls the arm raise through the animation counter. Outside the two cheer steps the counter is
// held at 0; during them it may run up to the first animation time and is pinned there, so with a
// mark of 12 a counter of 13 goes back to 12 and the pose holds.
void Character2::Update_refereeState_win() {
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  const bool result = director->Is_state(MatchManager::STATE_RESULT);
  const bool cheer = result && director->Is_step(MatchManager::STATERESULT_STEP_4_CHEER);
  const bool drawCheer = result && director->Is_step(MatchManager::STATERESULT_STEP_DRAW_32_CHEER);
  if (cheer || drawCheer) {
    const Ptr<CharaSebSetData> armUp = CharaSebSetData::data_referee_matchEnd;
    const int mark = armUp ? armUp->Get_animeTime(0) : 0;
    if (paramI_[PARAMI_SEBCNT] > mark) paramI_[PARAMI_SEBCNT] = mark;
  } else {
    paramI_[PARAMI_SEBCNT] = 0;
  }
  // Update_refereeDirect returns early on this flag, so it can't turn him back towards the
  // wrestlers.
  On_gameFlag(GAMEFLAG_NOTCHANGE_DIRECT);
  Change_direct(drawCheer && !director->Is_winTeam(0) ? 1 : 2);
}

// Picks the animation set from the state, with the walk as the fallback for states that name none.
void Character2::Update_refereeSeb() {
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  const bool result = director->Is_state(MatchManager::STATE_RESULT);
  Ptr<CharaSebSetData> set = CharaSebSetData::data_referee_walk;
  switch (Get_refereeState()) {
    case REFEREE_STATE_NORMAL: {
      const Ref<Character2> a = battleThread_ ? battleThread_->update_mainChara_[0] : nullptr;
      if (a && a->Get_synchroAction() &&
          GameUtil::Get_posDis_xz(pos_, a->pos_) < HALFWAY_WATCH_DIS) {
        set = CharaSebSetData::data_referee_moveHalfWay;
      }
      break;
    }
    case REFEREE_STATE_MOVE_TO3COUNT:
    case REFEREE_STATE_MOVE_TOCHECK_GIVEUP:
    case REFEREE_STATE_MOVE_TOKO: set = CharaSebSetData::data_referee_run; break;
    case REFEREE_STATE_3COUNT:
      set = CharaSebSetData::data_referee_count;
      // The hand's phase comes from the count's list, so it is worked out here in every update of
      // the count, and the flag is raised with it.
      Set_referee3CountAnimeIndex();
      On_gameFlag2(GAMEFLAG2_REFEREE_3COUNT_ANIMEINDEX);
      break;
    case REFEREE_STATE_CHECK_GIVEUP:
    case REFEREE_STATE_KO: set = CharaSebSetData::data_referee_moveHalfWay; break;
    case REFEREE_STATE_BREAK:
      set = result && director->Is_step(MatchManager::STATERESULT_STEP_1_BREAK)
                ? CharaSebSetData::data_referee_matchEnd
                : CharaSebSetData::data_referee_break;
      break;
    case REFEREE_STATE_WIN:
      if (result && (director->Is_step(MatchManager::STATERESULT_STEP_4_CHEER) ||
                     director->Is_step(MatchManager::STATERESULT_STEP_DRAW_32_CHEER))) {
        set = CharaSebSetData::data_referee_charaArmRaise;
      }
      break;
    default: break;
  }
  // Changing only on a difference keeps a set that is already in use from being set again on every
  // update.
  if (set && !Is_seb(set->id_)) Change_seb(set->id_);
}

// Faces the nearer of main wrestler 0 and his target during the main part of the match. At equal
// distances the target wins, and if either is missing the direction stays as it was.
void Character2::Update_refereeDirect() {
  if (Check_gameFlag(GAMEFLAG_NOTCHANGE_DIRECT) || !battleThread_) return;
  if (!MatchManager::GetInstance()->Is_state(MatchManager::STATE_MAIN)) return;
  const Ref<Character2> a = battleThread_->update_mainChara_[0];
  const Ref<Character2> target = battleThread_->update_target_[0];
  if (!a || !target) return;
  const bool nearer =
      GameUtil::Get_posDis_xz(pos_, a->pos_) < GameUtil::Get_posDis_xz(pos_, target->pos_);
  Change_direct(GameUtil::Get_moveDirect(pos_, nearer ? a->pos_ : target->pos_));
}

// Finds the move to credit with the win by going back through the wrestler's attack list. Type 1
// starts at the newest entry, other types at the one before: with five entries that is index 4 or
// 3, and with a single entry both start at 0. Empty entries, ids outside the table, the hold-down
// itself and moves of attack type 0 are passed over. The hold-down is the fallback, as the callers
// read the result's id without a test.
Ptr<ActionData> Character2::Get_finishActionData(int actionType) const {
  const Ptr<ActionData> holdDown = ActionData::data_holdDown;
  const int size = attackDataList_ ? attackDataList_.Size() : 0;
  if (size == 0) return holdDown;
  int start = actionType == 1 ? size - 1 : size - 2;
  if (start < 0) start = 0;
  const auto& rows = apdat_->actionData_;
  for (int i = start; i >= 0; i--) {
    const Array<int>& entry = attackDataList_[i];
    if (!entry || entry.Length() == 0) continue;
    const int id = entry[0];
    if (id < 0 || id >= rows.Length()) continue;
    const Ptr<ActionData> move = rows[id];
    if (move && move != holdDown && move->attackType_ != 0) return move;
  }
  return holdDown;
}

}  // namespace quilmar::game
