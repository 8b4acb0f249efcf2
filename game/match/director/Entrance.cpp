// The entrance: both sides and the referee are created, the camera pans to each corner while its
// side walks in, the announcer introduces the sides, the partners go to their corners and the
// bell rings.
#include <cmath>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Node.h"

namespace quilmar::game {

using data::ActionData;
using data::CommentaryData;
using pivra::morla::util::Language;

namespace {

// Entrance nodes of the ring: where each side starts, and the first of its path ends.
constexpr FixedArray<int, 2> ENTER_START_NODE{12, 14};
// The path end of wrestler i on side t is node 6 + 3 * t + i. The first wrestler of side 0 ends at
// node 6, the second wrestler of side 1 at 6 + 3 + 1 = 10. The step of 3 leaves room for three
// wrestlers a side before the two ranges meet.
constexpr int ENTER_END_NODE = 6;
// The introduction's voltage for each side.
constexpr int INTRODUCE_VOLTAGE = 10;
// Set on the ring moves of the entrance walk. The partners' later walk to their corners does not
// set a speed.
constexpr int ENTER_SPEEDEVA = 300;
// Updates between two wrestlers of a side leaving for the ring.
constexpr int ENTER_LEAVE_GAP = 10;
// The screen offset of a pan's target from the side's first wrestler.
constexpr int PAN_OFFSET_X = 103;
// A direction type and an offset share one int: the offset is added to the base type, so the sum
// must be passed on whole as the direction argument.
constexpr int DIRECTTYPE_GOPOS_NOFRAME =
    Character2::DIRECTTYPE_GOPOS + Character2::DIRECTTYPE_OFF_UPDATEFRAME;

// Any id other than 0 gives the second word. The result goes into the announcer's lines as an
// argument.
String SideWord(int teamId) { return Language::LT(teamId == 0 ? "赤" : "青"); }

// Reads through the pointer, so the row has to be loaded before this is called.
int ActionId(Ptr<ActionData> row) { return row->id_; }

// Keeps the person on its animation's first frame for this update.
void Hold(Character2& chara) { chara.paramI_[Character2::PARAMI_ANIME_CNT] = 0; }

// Starts the move unless the person shows it already.
void Show(Character2& chara, Ptr<ActionData> row) {
  // The step work calls this on every update. Starting the move again each time would put the
  // animation back to its beginning, so a move that is already shown is left to run.
  if (chara.paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] != ActionId(row)) {
    chara.Start_anime(ActionId(row), 0);
  }
}

// Compares ids only, so it is also true while Hold keeps that move on its first frame.
bool Shows(const Character2& chara, Ptr<ActionData> row) {
  return chara.paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] == ActionId(row);
}

}  // namespace

// Creates the wrestlers of both sides from the match info, places them at their start nodes, hands
// the two lists to the battle flow and then creates the referee. Without match info no wrestler is
// made, but the referee still is.
void MatchManager::Init_enterChara() {
  MatchInfo* info = Get_matchInfo();
  FixedArray<Vector<Ref<Character2>>, 2> teams{Vector<Ref<Character2>>(),
                                               Vector<Ref<Character2>>()};
  // Without a battle flow there is no ring to place anyone in. The wrestlers are still created,
  // with their positions left as they were generated.
  const Ref<RingObj> ring = battleThread_ ? battleThread_->Get_ringObj() : nullptr;
  for (int t = 0; t < 2 && info; t++) {
    const Vector<Ptr<data::CharacterData>> rows = info->charaList[t];
    for (int i = 0; i < rows.Size(); i++) {
      const Ptr<data::CharacterData> row = rows[i];
      const Ref<Character2> chara = Character2::Generate_chara(Character2::OBJTYPE_MATCHCHARA,
                                                               row->id_, row->Get_maskTeamId(t));
      if (ring) {
        // The side stands in a diagonal row around its start node, with the same offset on x and
        // z. Side 0 stands at +50, +35 and +20 for i = 0, 1, 2; side 1 mirrors this with -50, -35
        // and -20.
        const float c = t == 0 ? 50.0f : -50.0f;
        const float d = i >= 1 ? static_cast<float>(t == 0 ? -15 * i : 15 * i) : 0.0f;
        chara->pos_.Set(ring->nodeAry_[ENTER_START_NODE[t]]->pos_);
        chara->pos_.Add(c + d, 0, c + d);
      }
      // Numbers the places 0, 1, 2 for side 0 and 3, 4, 5 for side 1. Enter_afterStep uses the
      // same number to look up a partner's corner position, so the two must stay in step. A fourth
      // wrestler on side 0 would get 3, the number of side 1's first.
      chara->Set_reserve_ringCharaId(3 * t + i);
      chara->Change_direct(t == 0 ? 1 : 2);
      chara->Change_ropeInfo(Character2::ROPEINFO_OUT);
      chara->Set_matchHp(row->Get_gameHp(t), t);
      teams[t].Add(chara);
      // Done after the equipment of side 0 is known but before the costume copy below, which
      // changes the equipment set of side 1.
      row->Proc_updateMatchActionDataList();
      chara->On_gameFlag3(Character2::GAMEFLAG3_COSTUME);
      // The costume copy below is for side 1 alone; side 0 already wears set 0.
      if (t != 1) continue;
      // The opponent's side shows the costumes the wrestler wears on the player's side.
      for (int s = 0; s < 4; s++) {
        const Ptr<data::ItemData> own = row->Get_equipData(s, 0);
        // Empty slots and items that are not costumes are passed over, so the rest of side 1's
        // equipment does not come from set 0.
        if (!own || !own->Is_costumeItem()) continue;
        for (int s2 = 0; s2 < 4; s2++) {
          const Ptr<data::ItemData> worn = row->Get_equipData(s2, 1);
          // A slot of set 1 can take the costume if it is empty or already holds a costume. A slot
          // with another kind of item is kept, and the search goes on to the next one. If four
          // such items fill the set, nothing is copied.
          if (!worn || worn->Is_costumeItem()) {
            row->Set_equip(s2, own->id_, 1);
            break;
          }
        }
      }
    }
  }
  // The lists are handed over once both are complete. The later entrance steps read the sides back
  // through Get_teamCharaList, in the order built here, so index 0 is the wrestler who is
  // introduced and followed by the camera.
  if (battleThread_) battleThread_->Set_team_charaList(teams[0], teams[1]);
  const Ref<Character2> referee = Character2::Generate_chara(
      Character2::OBJTYPE_REFEREE, data::CharacterData::data_referee->id_, 0);
  // The referee takes the battle flow first: its place is found from the flow's ring.
  referee->battleThread_ = battleThread_;
  referee->Init_referee();
  referee->Update_animeDrawInfo(true);
}

// Queues the whole walk of one side as plans on its wrestlers and returns at once. Enter_afterStep
// calls it just before the walking step begins, and that step lasts until the plans have run out.
// The battle flow and its ring must exist.
void MatchManager::Set_enterChara_actionInfo(int teamId) {
  const int t = teamId == 0 ? 0 : 1;
  const Ref<RingObj> ring = battleThread_->Get_ringObj();
  const Ref<Node> start = ring->nodeAry_[ENTER_START_NODE[t]];
  const Vector<Ref<Character2>> side = battleThread_->Get_teamCharaList(t);
  const int dir = t == 0 ? 1 : 2;
  // One wrestler with a costume image is enough to set this for the side. Then the others stop at
  // the first node and get the change plan too, so the side stays together.
  bool costume = false;
  for (int i = 0; i < side.Size(); i++) {
    if (side[i]->Get_characterData()->Get_costumeImgId(t) != -1) costume = true;
  }
  const int walk = ActionId(ActionData::data_move);
  for (int i = 0; i < side.Size(); i++) {
    const Ref<Character2> w = side[i];
    // The first wrestler leaves at once. The second waits 10 * 1 = 10 updates and the third 20, so
    // that they do not walk inside one another. The wait has to be queued before the moves because
    // the plans are added in walking order.
    if (i > 0) {
      const Ref<ActionInfo> wait = w->Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAITACTION,
                                                             walk, 0, nullptr, dir, 0, false);
      if (wait) wait->Set_waitAction(0, ENTER_LEAVE_GAP * i, -1, -1, -1);
    }
    w->Set_routeMove_path(1, start, ring->nodeAry_[ENTER_END_NODE + 3 * t + i],
                          Vector<Ref<Node>>(nullptr));
    const Vector<Ref<Node>> path = w->nodeList_;
    // Entry 0 of the path gets no move, so the walk begins at entry 1. A path with fewer than two
    // entries adds no move at all.
    for (int k = 1; k < path.Size(); k++) {
      const bool last = k == path.Size() - 1;
      // On the first leg the wrestler keeps the side's fixed facing. On later legs the facing
      // comes from the direction of travel.
      const int directType = k == 1 ? dir : DIRECTTYPE_GOPOS_NOFRAME;
      // The last leg alone carries the stop flag, and further down the goal facing, so a wrestler
      // does not halt or turn at the nodes between.
      const int flag = last ? ActionInfo::GAMEFLAG_FINISH_STOP : 0;
      const auto ringMove = [&](const Vector3D& pos) {
        const Ref<ActionInfo> move = w->Add_planningActionInfo(
            ActionInfo::ACTIONTYPE_RINGAROUND_MOVE, walk, 0, nullptr, directType, flag, false);
        // A plan that could not be added is skipped, and the walk goes on with the next leg.
        if (!move) return;
        move->Set_pos(pos);
        move->Set_speedEva(ENTER_SPEEDEVA);
        if (last) move->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT] = dir;
      };
      const Vector3D& node = path[k]->pos_;
      if (k == 1 && costume) {
        // The side lines up at the first node to change, side by side along the diagonal.
        Vector3D first(node);
        if (i > 0) {
          // Followers change beside the first wrestler. On side 0 the second stands at -35 and the
          // third at -70 on both x and z; on side 1 the signs are turned round.
          const float o = static_cast<float>(t == 0 ? -35 * i : 35 * i);
          first.Add(o, 0, o);
        }
        ringMove(first);
        w->Add_planningActionInfo(ActionInfo::ACTIONTYPE_CHANGE_COSTUME, walk, 0, nullptr, -1, 0,
                                  false);
        // Followers stopped beside the node, so they step onto it before going on. The first
        // wrestler changed on the node itself and needs no extra move.
        if (i > 0) ringMove(node);
      } else {
        ringMove(node);
      }
    }
    // The camera follows the leader of the side. Enter_afterStep and Enter_cameraPan take this
    // chase off again when the walk is over.
    if (i == 0) {
      const Ptr<Camera> camera = Camera::GetInstance();
      camera->ChangeState(Camera::STATE_CHASE);
      camera->Set_cursorChara(w);
    }
  }
}

// One update of the entrance: the current step does its work, then is asked whether it ends. If it
// does, the step number and its counter move on before the follow-up work runs, so that work gets
// the number of the ended step as an argument and must not read it from the match.
void MatchManager::Update_enter() {
  const int s = Get_step();
  const int n = paramI_[PARAMI_STEPCNT];
  Enter_stepWork(s, n);
  if (!Enter_stepEnds(s, n)) return;
  paramI_[PARAMI_STEP] = s + 1;
  paramI_[PARAMI_STEPCNT] = 0;
  Enter_afterStep(s);
  // Once the last step has ended the match leaves the entrance. The follow-up of that last step
  // has already run by then.
  if (s + 1 >= ENTERSTEP_MAX) Change_state(STATE_PREPARE);
}

// Does what has to be repeated on each update of a step: poses, the audience and the voltage of
// the walk. One-time events at a change of step belong in Enter_afterStep. n is the step's update
// counter, so an event tied to one moment is written as an equality test.
void MatchManager::Enter_stepWork(int step, int n) {
  main::AppData& hub = *apdat_;
  const Vector<Ref<Character2>> persons = hub.matchCharaList_;
  if (step == ENTERSTEP_0_WAIT) {
    for (int i = 0; i < persons.Size(); i++) persons[i]->Off_gameFlag(Character2::GAMEFLAG_NOTDISP);
  }
  if (step == ENTERSTEP_103_ENTER_RED || step == ENTERSTEP_123_ENTER_BLUE) {
    const int t = step == ENTERSTEP_103_ENTER_RED ? 0 : 1;
    for (int i = 0; i < persons.Size(); i++) {
      // A wrestler without a plan has either not started or already arrived, and is kept on one
      // frame so that he does not walk on the spot. Those with a plan are left to it.
      if (!persons[i]->Is_objTypeReferee() && !persons[i]->now_actionInfo_) Hold(*persons[i]);
    }
    // Tested for equality so that the side's voltage is registered once in the step and not on
    // each later update.
    if (n == main::screens::RingEntranceWait()) {
      if (const MatchInfo* info = Get_matchInfo()) Regist_addVoltage(t, info->voltage[t]);
    }
    Ref<Character2> guest;
    const Vector<Ref<Character2>> audience = hub.matchGuestList_;
    for (int i = 0; i < audience.Size() && !guest; i++) {
      const Ref<Character2> g = audience[i];
      // The guest who calls out is found in two ways: for side 0 by a flag of the character data,
      // which may be absent, and for side 1 by a flag of the guest itself. The first match in the
      // list wins. With no match there is no voice and no speech bubble.
      const bool first = t == 0 ? g->Get_characterData() &&
                                      g->Get_characterData()->Check_gameFlag(
                                          data::CharacterData::GAMEFLAG_MATCHENTER_FIRSTVOICE)
                                : g->Check_gameFlag3(Character2::GAMEFLAG3_MATCHGUEST_FIRSTVOICE);
      if (first) guest = g;
    }
    if (guest && n == 40) guest->Change_matchGuestState(Character2::MATCHGUEST_STATE_A_VOICE, 70);
    // The bubble follows the voice by 10 updates, at 50 after 40, and names a wrestler picked at
    // random from the side now walking in. The side must not be empty, as the pick is used as an
    // index.
    if (guest && n == 50) {
      const Vector<Ref<Character2>> side = battleThread_->Get_teamCharaList(t);
      const int pick = GameUtil::Random(side.Size());
      guest->Regist_charaFukidashi(8, 0, side[pick]->Get_name(true, false, 0), true);
    }
    return;
  }
  if (step == ENTERSTEP_3_INTRODUCE_TEAM1 || step == ENTERSTEP_5_INTRODUCE_TEAM2) {
    const int introduced = step == ENTERSTEP_3_INTRODUCE_TEAM1 ? 0 : 1;
    // m becomes the index of the first table entry above n, or 2 when no entry is above it. While
    // m is 0 or 1 the introduced side still holds its pose; from 2 on it cheers.
    int m = 2;
    for (int k = 0; k < static_cast<int>(ENTERSTEP_INTORODUCE_ANIME.size()); k++) {
      if (ENTERSTEP_INTORODUCE_ANIME[k] > n) {
        m = k;
        break;
      }
    }
    for (int t = 0; t < 2; t++) {
      const Vector<Ref<Character2>> side = battleThread_->Get_teamCharaList(t);
      for (int i = 0; i < side.Size(); i++) {
        // The side that is not being introduced holds the first frame of the walking move for the
        // whole step.
        if (t != introduced || m < 2) {
          Show(*side[i], ActionData::data_move);
          Hold(*side[i]);
        } else {
          Show(*side[i], ActionData::data_cheer);
        }
      }
    }
    return;
  }
  // Reached by the steps that did not return above, step 0 among them. The referee is left out
  // because its pose is not set here.
  for (int i = 0; i < persons.Size(); i++) {
    Character2& p = *persons[i];
    if (p.Is_objTypeReferee()) continue;
    if (step == ENTERSTEP_7_BATTLEPOS) {
      // A partner still on the way to his corner has a plan that drives his animation. Once it is
      // done, he is held still outside the ropes, or takes the stance if he is inside.
      if (p.now_actionInfo_) continue;
      if (!p.Is_ropeInfo(Character2::ROPEINFO_IN)) {
        Hold(p);
      } else {
        Show(p, ActionData::data_stance);
      }
    } else if (!Shows(p, ActionData::data_stance)) {
      Show(p, ActionData::data_move);
      Hold(p);
    }
  }
}

// A time in the table ends the step by its counter: with a time of 30 it ends on the update where
// n is 30. A time of -1 means that the step ends on a condition below.
bool MatchManager::Enter_stepEnds(int step, int n) {
  const int time = ENTERSTEP_TIME[step];
  if (time != -1) return n >= time;
  switch (step) {
    case ENTERSTEP_101_ENTER_CAMERAMOVE_RED:
    case ENTERSTEP_110_ENTER_CAMERARETURN:
    case ENTERSTEP_121_ENTER_CAMERAMOVE_BLUE:
    // These steps move the camera as part of the question, so asking twice in one update would pan
    // twice as far.
    case ENTERSTEP_130_ENTER_CAMERARETURN: return Enter_cameraPan();
    case ENTERSTEP_103_ENTER_RED:
    case ENTERSTEP_123_ENTER_BLUE:
    case ENTERSTEP_7_BATTLEPOS: {
      const Vector<Ref<Character2>> persons = apdat_->matchCharaList_;
      for (int i = 0; i < persons.Size(); i++) {
        // One person with a plan left is enough to keep the step going. The referee is not left
        // out of this check.
        if (persons[i]->now_actionInfo_) return false;
      }
      // The partners may reach their corners before the announcer is done, so this step also waits
      // for the length of his line.
      return step != ENTERSTEP_7_BATTLEPOS ||
             n >= CommentaryData::data_match_priStart->commentary_time_;
    }
    // A step with time -1 and no case above would never end, so a new one needs its own condition
    // here.
    default: return false;
  }
}

// Moves the camera one update's worth towards work_spos and returns true once it is there.
// work_spos has to be set before the pan step begins, which Enter_afterStep does at the end of the
// step before. The chase is switched off first, since it would pull the camera elsewhere.
bool MatchManager::Enter_cameraPan() {
  main::screens::EndRingEntrance();
  const Ptr<Camera> camera = Camera::GetInstance();
  camera->ChangeState(Camera::STATE_NORMAL);
  camera->Set_cursorChara(nullptr);
  const float dx = static_cast<float>(work_spos[0]) - Camera::pos.x_;
  const float dy = static_cast<float>(work_spos[1]) - Camera::pos.y_;
  const float d = std::sqrt(dx * dx + dy * dy);
  // The step length is worked out anew from the distance still to go, with distances of 10 to 150
  // set against lengths of 5 to 26.
  const float sp = GameUtil::RateConvert(d, 10.0f, 150.0f, 5.0f, 26.0f, true);
  const float gx = static_cast<float>(work_spos[0]);
  const float gy = static_cast<float>(work_spos[1]);
  Camera::cursor_pos.Set(gx, gy, Camera::cursor_pos.z_);
  // The move keeps its direction and has length sp: with dx 30, dy 40 and sp 10, d is 50 and v is
  // (6, 8). When less than one step is left, the camera is put on the target instead, so it cannot
  // overshoot.
  if (d >= sp) {
    camera->v.Set(dx * sp / d, dy * sp / d, 0);
    Camera::pos.Add(camera->v);
    Camera::cursor_pos.Add(camera->v);
    return false;
  }
  Camera::pos.Set(gx, gy, Camera::pos.z_);
  Camera::cursor_pos.Set(gx, gy, Camera::cursor_pos.z_);
  return true;
}

// Does nothing when the match has no referee, so callers need no check of their own.
void MatchManager::Enter_referee_direct(int direct) {
  if (const Ref<Character2> referee = Get_referee()) referee->Change_direct(direct);
}

// Runs once when a step ends and sets up the next one: lines for the announcer, music, the target
// of a pan, the plans of a walk. Steps without a case need no set-up. The helpers below rely on
// each side having at least one wrestler, since they read index 0.
void MatchManager::Enter_afterStep(int endedStep) {
  const MatchInfo* info = Get_matchInfo();
  const auto say = [&](Ptr<CommentaryData> row, const String& arg) {
    Regist_commentary_fromCommentData(row, arg, 40, 0);
  };
  const auto teamName = [&](int t) { return info ? info->teamName[t] : String(""); };
  const auto firstOf = [&](int t) { return battleThread_->Get_teamCharaList(t)[0]; };
  const auto panTo = [&](int t, int offset) {
    const Ref<Character2> first = firstOf(t);
    // The position is taken once, at this moment, and stays the target of the whole pan. The
    // offset is +103 for side 0 and -103 for side 1.
    work_spos = {first->screen_pos_[0] + offset, first->screen_pos_[1]};
    Camera::work_spos = work_spos;
  };
  const auto panBack = [&]() {
    main::screens::EndRingEntrance();
    Camera::GetInstance()->ChangeState(Camera::STATE_NORMAL);
    Camera::GetInstance()->Set_cursorChara(nullptr);
    // Without a referee the camera returns to where it stands.
    if (const Ref<Character2> referee = Get_referee()) work_spos = referee->screen_pos_;
  };
  // Picks the tournament's own music for side 1's entrance and for the bell; side 0's entrance
  // music is the same in both cases.
  const bool tour = udat_->Is_tournamentMatchEntry();
  switch (endedStep) {
    case ENTERSTEP_0_WAIT:
      // Two arguments travel in one string, parted by a tab: the side's word, then the team name,
      // which is empty without match info.
      say(CommentaryData::data_match_enterFromCorner, SideWord(0) + "\t" + teamName(0));
      Enter_referee_direct(2);
      break;
    case ENTERSTEP_100_ENTER_ANOUNCE_RED: panTo(0, PAN_OFFSET_X); break;
    case ENTERSTEP_102_ENTER_WAIT:
    case ENTERSTEP_122_ENTER_WAIT: {
      const int t = endedStep == ENTERSTEP_102_ENTER_WAIT ? 0 : 1;
      // The plans must be queued here, before the walking step's first check. That check ends the
      // step as soon as nobody has a plan, so without them the side would not walk in.
      Set_enterChara_actionInfo(t);
      apdat_->PlayBgm(t == 0 ? 196 : (tour ? 198 : 197));
      say(CommentaryData::data_match_entrance, "");
      Regist_guestComment(t, CommentaryData::data_guest_enter,
                          firstOf(t)->Get_name(false, false, t));
      break;
    }
    case ENTERSTEP_103_ENTER_RED:
    case ENTERSTEP_123_ENTER_BLUE: panBack(); break;
    case ENTERSTEP_110_ENTER_CAMERARETURN: {
      say(CommentaryData::data_match_enter_continue, "");
      // Two lines are registered at the same moment, so the second is given the length of the
      // first plus 10 as its last argument, where the first has 0. A first line of length 60 gives
      // 70.
      const int time = CommentaryData::data_match_enter_continue->commentary_time_;
      Regist_commentary_fromCommentData(CommentaryData::data_match_enterFromCorner,
                                        SideWord(1) + "\t" + teamName(1), time, time + 10);
      Enter_referee_direct(1);
      break;
    }
    case ENTERSTEP_120_ENTER_ANOUNCE_BLUE: panTo(1, -PAN_OFFSET_X); break;
    case ENTERSTEP_2_WAIT:
      Enter_introduce(0);
      Enter_referee_direct(2);
      break;
    case ENTERSTEP_4_WAIT:
      Enter_introduce(1);
      Enter_referee_direct(1);
      break;
    case ENTERSTEP_6_WAIT: {
      const Ref<RingObj> ring = battleThread_->Get_ringObj();
      const int walk = ActionId(ActionData::data_move);
      for (int t = 0; t < 2; t++) {
        const Vector<Ref<Character2>> side = battleThread_->Get_teamCharaList(t);
        // Starts at 1 because the first wrestler of a side stays in the ring to fight.
        for (int i = 1; i < side.Size(); i++) {
          const Ref<Character2> w = side[i];
          const int r = w->Get_reserve_ringCharaId();
          const Ref<ActionInfo> toRopes = w->Add_planningActionInfo(
              ActionInfo::ACTIONTYPE_RINGAROUND_MOVE, walk, 0, nullptr, DIRECTTYPE_GOPOS_NOFRAME,
              ActionInfo::GAMEFLAG_NOTCHECK_ROPEHIT, false);
          // The way out has two legs: first to the changing place at the ropes for this wrestler's
          // number, then to his standing place outside. The rope check is turned off on both,
          // since the path crosses the ropes.
          if (toRopes) toRopes->Set_pos(ring->Get_changeCharaPos(r));
          const Ref<ActionInfo> toCorner = w->Add_planningActionInfo(
              ActionInfo::ACTIONTYPE_RINGAROUND_MOVE, walk, 0, nullptr, DIRECTTYPE_GOPOS_NOFRAME,
              ActionInfo::GAMEFLAG_NOTCHECK_ROPEHIT | ActionInfo::GAMEFLAG_FINISH_STOP, false);
          if (toCorner) {
            toCorner->Set_pos(ring->charaPosData_[r]);
            // At the corner, side 0 faces 1 and side 1 faces 2, the same facings they were created
            // with.
            toCorner->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT] = t == 0 ? 1 : 2;
          }
        }
      }
      say(CommentaryData::data_match_priStart, "");
      Enter_referee_direct(2);
      break;
    }
    case ENTERSTEP_8_WAIT:
      // The bell: the referee starts the fight, if there is one, and the logo, sound, music and
      // opening line follow whether or not there is one.
      if (const Ref<Character2> referee = Get_referee()) {
        referee->Change_refereeState(Character2::REFEREE_STATE_BREAK);
      }
      Regist_matchLogo(LOGO_FIGHT, 50);
      apdat_->PlaySe(136);
      apdat_->PlayBgm(tour ? 203 : 202);
      battleThread_->Reset_actionOk();
      say(CommentaryData::data_match_start, "");
      break;
    default: break;
  }
}

// Introduces one side: the corner's name at once, then the name line, the guests' cheer and a rise
// in voltage. It needs match info and at least one wrestler on the side.
void MatchManager::Enter_introduce(int teamId) {
  const MatchInfo* info = Get_matchInfo();
  Regist_commentary_fromCommentData(CommentaryData::data_match_cornerName, SideWord(teamId), 40, 0);
  const Ptr<data::CharacterData> first = info->charaList[teamId][0];
  const int w = first->Get_paramDraw(data::CharacterData::PARAMID_WEIGHT);
  // The weight is held in tenths, so 1054 is spoken as 105 and 4, "105.4". The digits are joined
  // by hand, which keeps one decimal even for a round weight: 1000 gives "100.0".
  const String arg = info->teamName[teamId] + "\t" + String::Of(w / 10) + "." + String::Of(w % 10);
  const int time = CommentaryData::data_match_cornerName->commentary_time_;
  const bool singles = udat_->Get_matchEntry_enemy_matchFormat() == 1;
  // The name line comes after the corner line by taking that line's length, plus 10, as its last
  // argument. Match format 1 uses the wording for one against one, any other the tag wording.
  Regist_commentary_fromCommentData(
      singles ? CommentaryData::data_match_name : CommentaryData::data_match_name_tag, arg, time,
      time + 10);
  Regist_guestComment(teamId, CommentaryData::data_guest_charaNameCheer, arg);
  // The voltage is given the same wait value as the guests' cheer, so that the two stay together
  // if the data changes.
  Regist_combo_voltage(teamId, INTRODUCE_VOLTAGE,
                       CommentaryData::data_guest_charaNameCheer->registWait_);
}

}  // namespace quilmar::game
