// The end of a match: recording the result, the ending in the ring, the judgement of a drawn
// tournament match, and the chain of screens and career updates that follows.
#include <cmath>
#include <functional>

#include "Rows.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/shell/Screens.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::ActionData;
using data::CharacterData;
using data::CommentaryData;
using pivra::morla::util::Log;

namespace {

// Columns of the developer's monthly log.
constexpr int TESTLOG_521_MATCH_WIN = 18;
// These numbers are passed to Count_testLogParam at the end of Result_recordMatch, where one match
// raises exactly one of the three columns.
constexpr int TESTLOG_522_MATCH_LOSE = 19;
constexpr int TESTLOG_523_MATCH_DRAW = 20;
// Units between two places of the winners' line, and the least distance kept from the loser.
constexpr int WINPOS_SLOT = 19;
// Set_moveWinPos pushes the meeting point out to this distance when it falls nearer to the loser.
// It is measured on the ground plane, over x and z only.
constexpr float WINPOS_LOSER_DIS = 100.0f;
constexpr int DIRECTTYPE_GOPOS_NOFRAME =
    Character2::DIRECTTYPE_GOPOS + Character2::DIRECTTYPE_OFF_UPDATEFRAME;

// Linear search that returns the first character with this id. It returns null when nobody
// matches, so callers must be ready for a missing finisher.
Ref<Character2> FindByObjId(const Vector<Ref<Character2>>& list, int objId) {
  for (int i = 0; i < list.Size(); i++) {
    if (list[i]->Get_objId() == objId) return list[i];
  }
  return nullptr;
}

}  // namespace

// Books the result of a match. A null finishChara means nobody won: w and f become -1 and the draw
// counter is raised. A drawn tournament match comes through here twice. The first call, with
// MATCHRESULTTYPE_DRAW, fills the match info and sets the finish flag, then returns. The second
// comes from Result_judgeDraw with MATCHRESULTTYPE_DRAW_WIN, overwrites that info and goes on to
// the win and loss counters. Calling it again for a match already booked would count that match
// twice.
void MatchManager::Set_winTeam(Ptr<Character2> finishChara, int finishActionDataId,
                               int matchResult) {
  paramI_[PARAMI_MATCHRESULT] = matchResult;
  const int w = finishChara ? finishChara->Get_teamId() : -1;
  const int f = finishChara ? finishChara->Get_objId() : -1;
  Set_matchInfoParam(0, MATCHINFO_IDX_FINISH_WINTEAMID, w);
  Set_matchInfoParam(0, MATCHINFO_IDX_FINISH_CHARAOBJID, f);
  Set_matchInfoParam(0, MATCHINFO_IDX_FINISH_VOLTAGE, Get_voltageValue(0));
  Set_matchInfoParam(0, MATCHINFO_IDX_FINISH_ACTIONDATAID, finishActionDataId);
  // Integer division drops the remainder, so a game time of 150 is recorded as 2.
  Set_matchInfoParam(0, MATCHINFO_IDX_FINISH_MATCHTIME, ToInt(Get_gameTime()) / 60);
  Log::Info(String("match finish voltage ") + Get_voltageValue(0));
  // Set before the tournament return below, so a time-up marks the match as finished even while
  // its winner is still to be judged.
  On_gameFlag(GAMEFLAG_MATCH_FINISH);
  UserData& udat = *UserData::GetInstance();
  const bool tour = udat.Is_tournamentMatchEntry();
  // In a tournament the time-up only fills the record: the judged result is the one booked.
  if (tour && matchResult == MATCHRESULTTYPE_DRAW) return;
  bool firstWin = false;
  // A single opponent is looked up first, and the tag team only when there is none, so one match
  // never books a win on both kinds of record.
  if (const Ptr<CharacterData> enemy = udat.Get_matchEntry_enemy_charaData()) {
    int state = CharacterData::MATCHSTATE_NOT_WIN;
    if (w == 0) {
      enemy->Add_userWinNum();
      if (!tour) enemy->Add_userWinNum_oneMatch();
      // Read after the increment above, so in an ordinary match the first win over this opponent
      // gives 1 and the second gives 2. The flag is passed on to the organization's
      // Add_appearValue.
      firstWin = enemy->Get_userWinNum_oneMatch() == 1;
      state = CharacterData::MATCHSTATE_WIN;
    } else if (w == 1) {
      enemy->Add_userLoseNum();
    }
    if (!tour) enemy->Change_matchState(state);
  } else if (const Ptr<data::TagData> tag = udat.Get_matchEntry_enemy_tagData()) {
    int state = CharacterData::MATCHSTATE_NOT_WIN;
    if (w == 0) {
      tag->Add_userWinNum();
      if (!tour) tag->Add_userWinNum_oneMatch();
      firstWin = tag->Get_userWinNum_oneMatch() == 1;
      state = CharacterData::MATCHSTATE_WIN;
    } else if (w == 1) {
      tag->Add_userLoseNum();
    }
    tag->Change_matchState(state);
  }
  const Vector<Ptr<CharacterData>> mine = udat.Get_matchJoinCharaDataList(true);
  for (int i = 0; i < mine.Size(); i++) {
    mine[i]->paramI_[w == 0 ? CharacterData::PARAMI_WINNUM : CharacterData::PARAMI_LOSENUM]++;
  }
  const int format = udat.Get_matchEntry_enemy_matchFormat();
  if (const Ptr<data::OrganizationData> o = udat.Get_matchEntry_enemy_organizationData()) {
    o->Add_appearValue(format, w == 0, firstWin);
  }
  udat.paramI_[UserData::PARAMI_MATCH_NUM]++;
  // The draw must be tested first. With no finisher w is -1, which also satisfies w != 0, so the
  // other order would count a draw as a loss.
  if (!finishChara) {
    udat.paramI_[UserData::PARAMI_MATCH_DRAWNUM]++;
  } else if (w != 0) {
    udat.paramI_[UserData::PARAMI_MATCH_LOSENUM]++;
  } else {
    udat.paramI_[UserData::PARAMI_MATCH_WINNUM]++;
  }
  if (const Ptr<CharacterData> first = udat.Get_matchEntry_charaData(0)) {
    udat.paramI_[UserData::PARAMI_MATCH_LASTCHARADATAID] = first->id_;
  }
}

// Writes the counters back to zero. Update_result calls this again on each pass through a waiting
// step, so whatever the counters gained in between is taken away. With animeToo the animation
// counter is held as well as the other one.
void MatchManager::Result_hold(const Vector<Ref<Character2>>& list, bool animeToo) {
  for (int i = 0; i < list.Size(); i++) {
    list[i]->paramI_[Character2::PARAMI_SEBCNT] = 0;
    if (animeToo) list[i]->paramI_[Character2::PARAMI_ANIME_CNT] = 0;
  }
}

// Runs one pass of the ending's state machine. A won match goes from MOVE through WAIT and CHEER
// to Proc_matchProgress. A draw goes from DRAW_1 to DRAW_2, then either straight to
// Proc_matchProgress or, in a tournament, through the judging steps 30 to 32 first. The step and
// its counter are copied at the top, so a Change_step during a pass takes effect only in the next
// one.
void MatchManager::Update_result() {
  const int s = Get_step();
  const int n = paramI_[PARAMI_STEPCNT];
  const int w = Get_winTeamId();
  const Vector<Ref<Character2>> winners =
      battleThread_ ? battleThread_->Get_teamCharaList(w) : Vector<Ref<Character2>>();
  const Ref<Character2> referee = Get_referee();
  const auto refereeIs = [&](int state) {
    // False when there is no referee, so a step that waits for a referee state does not advance
    // without one.
    return referee && referee->paramI_[Character2::PARAMI_REFEREE_STATE] == state;
  };
  switch (s) {
    case STATERESULT_STEP_0_3COUNT:
      // The state is asked for only when the referee is not already in it, so later passes through
      // this step do not start it over. The step itself is left unchanged here.
      if (referee && !refereeIs(Character2::REFEREE_STATE_3COUNT)) {
        referee->Change_refereeState(Character2::REFEREE_STATE_3COUNT);
      }
      break;
    case STATERESULT_STEP_1_BREAK:
      if (referee && !refereeIs(Character2::REFEREE_STATE_BREAK)) {
        referee->Change_refereeState(Character2::REFEREE_STATE_BREAK);
      }
      break;
    case STATERESULT_STEP_2_MOVE: {
      for (int i = 0; i < winners.Size(); i++) {
        // One winner still busy with an action holds up the whole step, since the return also
        // skips the referee check below.
        if (winners[i]->now_actionInfo_) return;
        winners[i]->paramI_[Character2::PARAMI_SEBCNT] = 0;
      }
      // Both conditions have to hold: the winners have no current action and the referee has
      // reached the WIN state.
      if (refereeIs(Character2::REFEREE_STATE_WIN)) Change_step(STATERESULT_STEP_3_WAIT);
      break;
    }
    case STATERESULT_STEP_3_WAIT: {
      Result_hold(winners, false);
      // The winners stand still until the counter reaches 20, and only then does the cheering
      // start.
      if (n < 20) break;
      Change_step(STATERESULT_STEP_4_CHEER);
      const MatchInfo* info = Get_matchInfo();
      for (int i = 0; i < winners.Size(); i++) {
        winners[i]->Start_anime(ActionData::data_cheerWin->id_, 0);
        // The whole team plays the cheer, but only the character recorded as the finisher by
        // Set_winTeam also gets this call.
        if (info && winners[i]->Get_objId() == info->finishCharaObjId) {
          winners[i]->Regist_charaFukidashi(13, 0, "", false);
        }
      }
      Result_claimWin(w);
      break;
    }
    case STATERESULT_STEP_4_CHEER:
      // Proc_matchProgress writes STATERESULT_STEP_5_END into the step, and that value has no case
      // in this switch. This is what keeps the match from being booked again on the next pass.
      if (n > 99) Proc_matchProgress();
      break;
    case STATERESULT_STEP_DRAW_1_WAIT:
      if (n < 20) break;
      Change_step(STATERESULT_STEP_DRAW_2_LOGO);
      Regist_matchLogo(LOGO_TIMEUP, -1);
      Regist_commentary_fromCommentData(CommentaryData::data_call_draw_tournament, "", 40, 0);
      break;
    case STATERESULT_STEP_DRAW_2_LOGO:
      if (n < 60) break;
      // An ordinary draw ends here. A tournament needs a winner to go on, so it moves to the
      // judging steps instead.
      if (!udat_->Is_tournamentMatchEntry()) {
        Proc_matchProgress();
      } else {
        Change_step(STATERESULT_STEP_DRAW_30_MOVE);
      }
      break;
    case STATERESULT_STEP_DRAW_30_MOVE: {
      for (int i = 0; i < winners.Size(); i++) {
        if (winners[i]->now_actionInfo_) return;
        // Once the walk is over the character is put exactly on the goal chosen for it, removing
        // any small distance the walk left.
        winners[i]->pos_.Set(winners[i]->goalPos_);
        winners[i]->paramI_[Character2::PARAMI_SEBCNT] = 0;
      }
      if (referee && !referee->now_actionInfo_) {
        referee->pos_.Set(referee->goalPos_);
        Change_step(STATERESULT_STEP_DRAW_31_WAIT);
      }
      break;
    }
    case STATERESULT_STEP_DRAW_31_WAIT: {
      // Both teams and the referee are frozen completely, animation included, while the judgement
      // is announced.
      Result_hold(battleThread_->Get_teamCharaList(0), true);
      Result_hold(battleThread_->Get_teamCharaList(1), true);
      if (referee) Result_hold(Vector<Ref<Character2>>{referee}, true);
      const Ptr<CommentaryData> j1 = CommentaryData::data_tournament_judge1;
      const Ptr<CommentaryData> j2 = CommentaryData::data_tournament_judge2;
      // Both lines are registered in a single pass, the second with an offset of the first line's
      // time plus 10. The wait below uses the same sum: with times of 60 and 40 the offset is 70
      // and the step ends at 110. Change the gap of 10 in both places together.
      if (n == 1) {
        Regist_commentary_fromCommentData(j1, "", 40, 0);
        Regist_commentary_fromCommentData(j2, "", j2->commentary_time_, j1->commentary_time_ + 10);
      }
      if (n >= j1->commentary_time_ + 10 + j2->commentary_time_) {
        // The step changes before the judgement is made. The next pass then runs the cheer step,
        // which needs the winning team that Result_judgeDraw records.
        Change_step(STATERESULT_STEP_DRAW_32_CHEER);
        Result_judgeDraw();
      }
      break;
    }
    case STATERESULT_STEP_DRAW_32_CHEER:
      // Only the losing side stays frozen, so the winner's cheer can play. The subtraction relies
      // on the recorded team being 0 or 1.
      Result_hold(battleThread_->Get_teamCharaList(1 - Get_winTeamId()), true);
      if (n > 99) Proc_matchProgress();
      break;
    default: break;
  }
}

// Picks the winner of a drawn tournament match by comparing the strength rates of one character
// from each side, then books and announces it. With rates of 35 and 50 the second side wins. Equal
// rates are settled at random.
void MatchManager::Result_judgeDraw() {
  Ref<Character2> a = battleThread_->update_mainChara_[0];
  Ref<Character2> b = battleThread_->update_mainChara_[1];
  // If either main character is missing, both are replaced by the first of their team lists, so
  // the pair compared comes from one source.
  if (!a || !b) {
    const Vector<Ref<Character2>> team0 = battleThread_->Get_teamCharaList(0);
    const Vector<Ref<Character2>> team1 = battleThread_->Get_teamCharaList(1);
    a = team0.FirstElement();
    b = team1.FirstElement();
  }
  int j = 0;
  if (a && b) {
    const int rateA = a->Get_matchHpRate();
    const int rateB = b->Get_matchHpRate();
    if (rateA == rateB) {
      j = GameUtil::Random(2);
    } else {
      j = rateB > rateA ? 1 : 0;
    }
  }
  const Ref<Character2> winner = j == 0 ? a : b;
  // DRAW_WIN rather than DRAW is what gets past the early return in Set_winTeam, so that the
  // result is booked this time. The -1 stands where a finishing action's id would go, since no
  // move decided the match.
  Set_winTeam(winner, -1, MATCHRESULTTYPE_DRAW_WIN);
  if (winner) {
    winner->Start_anime(ActionData::data_cheerWin->id_, 0);
    winner->Regist_charaFukidashi(13, 0, "", false);
  }
  if (const Ref<Character2> referee = Get_referee()) {
    referee->Change_direct(j == 0 ? 2 : 1);
    referee->Change_refereeState(Character2::REFEREE_STATE_WIN);
  }
  Result_claimWin(j);
}

// The commentary names the winning team, while the logo and the jingle take the side of team 0,
// whose wins Set_winTeam books as the user's. A win by the other team therefore shows LOGO_LOSE
// with jingle 193.
void MatchManager::Result_claimWin(int teamId) {
  const MatchInfo* info = Get_matchInfo();
  const int k = teamId == 0 ? 0 : 1;
  Regist_commentary_fromCommentData(CommentaryData::data_claimWin,
                                    info ? info->teamName[k] : String(""), 40, 0);
  Regist_matchLogo(teamId == 0 ? LOGO_WIN : LOGO_LOSE, -1);
  apdat_->PlayJingle(teamId == 0 ? 195 : 193);
}

// Queues the walk to the goal as one or two planned moves. With viaChangePos the character first
// heads for its change position at the ring, so that leg has to be planned before the goal. Both
// legs carry the same final direction. If no action is created, that leg is skipped.
void MatchManager::Result_planWalk(Ptr<Character2> chara, const Vector3D& goal, int goalDirect,
                                   bool viaChangePos) {
  const int walk = ActionData::data_move->id_;
  const auto plan = [&](const Vector3D& pos) {
    const Ref<ActionInfo> move = chara->Add_planningActionInfo(
        ActionInfo::ACTIONTYPE_RINGAROUND_MOVE, walk, 0, nullptr, DIRECTTYPE_GOPOS_NOFRAME,
        ActionInfo::GAMEFLAG_FINISH_STOP, false);
    if (!move) return;
    move->Set_pos(pos);
    move->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT] = goalDirect;
  };
  if (viaChangePos) {
    plan(battleThread_->Get_ringObj()->Get_changeCharaPos(chara->Get_reserve_ringCharaId()));
  }
  plan(goal);
}

// Chooses where the winners gather and sends them there. The point starts halfway between the
// ring's centre and the finisher, or at the centre without one, and may then be shifted for a wide
// view and pushed away from the loser. The team and the referee are lined up through it along the
// diagonal on which x and z grow together.
void MatchManager::Set_moveWinPos() {
  const Ref<RingObj> ring = battleThread_->Get_ringObj();
  const Vector3D c = ring->centerPos_;
  const float y = Character2::Get_groundPosY(c);
  const int w = Get_winTeamId();
  const Vector<Ref<Character2>> list = battleThread_->Get_teamCharaList(w);
  const MatchInfo* info = Get_matchInfo();
  const Ref<Character2> finisher = FindByObjId(list, info ? info->finishCharaObjId : -1);
  const Ref<Character2> loser = battleThread_->update_mainChara_[w == 0 ? 1 : 0];
  const Ref<Character2> referee = Get_referee();
  Vector3D p = c;
  // For example, a finisher at x 60 with the centre at x 0 gives a meeting point at x 30.
  if (finisher) p.Set((finisher->pos_.x_ + c.x_) / 2, y, (c.z_ + finisher->pos_.z_) / 2);
  p.y_ = y;
  if (const auto view = main::screens::View();
      view && view->GetGameWidth() > view->GetGameHeight()) {
    FixedArray<int, 2> sc{};
    FixedArray<int, 2> sp{};
    Camera::ConvertGlobalToScreen(c, sc);
    Camera::ConvertGlobalToScreen(p, sp);
    // Only in a view wider than it is high, and only when the point projects to a larger second
    // screen coordinate than the centre does.
    if (sc[1] < sp[1]) p.Add(50, 0, -50);
  }
  if (loser) {
    const float dx = p.x_ - loser->pos_.x_;
    const float dz = p.z_ - loser->pos_.z_;
    const float dis = std::sqrt(dx * dx + dz * dz);
    // The point keeps its direction from the loser and only the distance is stretched. With dx 30
    // and dz 40 the distance is 50, so the offsets become 60 and 80, which is 100 away.
    if (dis < WINPOS_LOSER_DIS) {
      // At no distance there is no way out from the loser: step out along a fixed diagonal.
      if (dis == 0.0f) {
        p.Set(loser->pos_.x_ + WINPOS_LOSER_DIS / std::sqrt(2.0f), p.y_,
              loser->pos_.z_ + WINPOS_LOSER_DIS / std::sqrt(2.0f));
      } else {
        p.Set(loser->pos_.x_ + dx * WINPOS_LOSER_DIS / dis, p.y_,
              loser->pos_.z_ + dz * WINPOS_LOSER_DIS / dis);
      }
    }
  }
  base_moveWinPos.Set(p);
  const int n = list.Size();
  Vector<Ref<Character2>> line;
  for (int i = 0; i < n; i++) {
    if (list[i] != finisher) line.Add(list[i]);
  }
  // The finisher is added last, which gives him the place next to the referee, who takes the final
  // slot.
  if (finisher) line.Add(finisher);
  for (int j = 0; j <= n; j++) {
    // Spreads n + 1 places evenly around the point. With two winners the offsets are -38, 0 and
    // 38, applied to x and z alike: the partner, the finisher, then the referee.
    const int g = GameUtil::RateConvert(j, 0, n, -WINPOS_SLOT * n, WINPOS_SLOT * n, true);
    Vector3D goal(p);
    goal.Add(static_cast<float>(g), 0, static_cast<float>(g));
    if (j == n) {
      if (!referee) continue;
      referee->Finish_synchroAction(2, nullptr);
      // The referee is only given a goal here; unlike the winners, no walk is planned for him in
      // this method.
      referee->goalPos_.Set(goal);
      continue;
    }
    if (j >= line.Size()) continue;
    const Ref<Character2> member = line[j];
    member->Finish_synchroAction(2, nullptr);
    member->goalPos_.Set(goal);
    // Everyone but the finisher goes by way of the change position; the finisher walks straight to
    // his place.
    Result_planWalk(member, goal, 1, member != finisher);
  }
}

// Lines up both teams on either side of the ring's centre after a draw, with the referee in the
// middle. Indexes 0 to m - 1 are team 0, m to 2m - 1 are team 1, and 2m is the referee, who keeps
// offset 0.
void MatchManager::Set_moveDrawPos() {
  const Ref<RingObj> ring = battleThread_->Get_ringObj();
  const Vector3D c = ring->centerPos_;
  Vector3D p(c.x_, Character2::Get_groundPosY(c), c.z_);
  base_moveWinPos.Set(p);
  const int m = udat_->Get_matchEntryCharaNum();
  const Ref<Character2> referee = Get_referee();
  for (int i = 0; i <= 2 * m; i++) {
    Ref<Character2> person;
    int offset = 0;
    int goalDirect = 2;
    // Tested before any Mod by m, so with no entries the loop handles just the referee and never
    // divides by zero.
    if (i == 2 * m) {
      person = referee;
    } else {
      const int t = i < m ? 0 : 1;
      const Vector<Ref<Character2>> side = battleThread_->Get_teamCharaList(t);
      // A side with fewer people than the entry count leaves person null, and that place stays
      // empty.
      if (Mod(i, m) < side.Size()) person = side[Mod(i, m)];
      // Distance from the centre: 35 for the first of a team, with the others spread further out.
      // Two a side stand at 35 and 187, negative for team 0. A team of one is handled apart
      // because the range m - 1 would be zero.
      const int c2 =
          (m == 1 ? 0 : GameUtil::RateConvert(Mod(i, m), 0, m - 1, 0, 2 * m * 38, true)) + 35;
      offset = t == 0 ? -c2 : c2;
      goalDirect = t == 0 ? 1 : 2;
    }
    if (!person) continue;
    Vector3D goal(p);
    goal.Add(static_cast<float>(offset), 0, static_cast<float>(offset));
    person->Finish_synchroAction(2, nullptr);
    person->goalPos_.Set(goal);
    // Someone not inside the ropes has to come in by the change position first. The referee always
    // walks directly.
    const bool outside = !person->Is_ropeInfo(Character2::ROPEINFO_IN);
    Result_planWalk(person, goal, goalDirect, outside && !person->Is_objTypeReferee());
  }
}

// Closes the match once the ending has played. The organization and the first wrestler are fetched
// before the match entry's state is set to 0, then handed to the later steps. The tournament
// outcome comes first because its victory screen must be opened ahead of the usual chain, and
// because the talk afterwards depends on it.
void MatchManager::Proc_matchProgress() {
  UserData& udat = *udat_;
  const MatchInfo* info = Get_matchInfo();
  const int v = Get_winTeamId();
  const bool tour = udat.Is_tournamentMatchEntry();
  const Ptr<data::OrganizationData> o = udat.Get_matchEntry_enemy_organizationData();
  const Ptr<CharacterData> first = udat.Get_matchEntry_charaData(0);
  const bool victory = Result_tournamentOutcome(v, tour, o, first);
  udat.paramI_[UserData::PARAMI_MATCHINFO_WINTEAMID] = v;
  udat.paramI_[UserData::PARAMI_MATCHINFO_ISTOURNAMENTMATCH] = tour ? 1 : 0;
  udat.paramI_[UserData::PARAMI_MATCHINFO_ISTOURNAMENTVICTORY] = victory ? 1 : 0;
  Result_pushScreenChain(v, tour, o);
  Result_afterMatchEvents(v, tour, victory, o, first);
  paramI_[PARAMI_STEP] = STATERESULT_STEP_5_END;
  udat.Change_matchEntryState(0);
  Result_releaseEntries(info, v);
  Result_carryHp();
  Result_recordMatch(info, v, o);
}

// A tournament's state and trophy after the match, kept under the round's own format; true for
// the won final, whose victory screen opens the chain.
bool MatchManager::Result_tournamentOutcome(int v, bool tour, const Ptr<data::OrganizationData>& o,
                                            const Ptr<CharacterData>& first) {
  UserData& udat = *udat_;
  const Ptr<TournamentRound> round = udat.Get_nowTournamentRound();
  const int roundFormat = round ? round->Get_matchFormat() : 1;
  if (v == 0 && tour && o) {
    // Having no next round means the round just won was the final. A win in an earlier round
    // changes neither state nor trophy here and returns false.
    if (!udat.Get_nextTournamentRound()) {
      main::open::OpenTournamentVictory(o, first, roundFormat);
      o->Change_tournamentMatchState(2, roundFormat);
      o->Set_tournamentTrophy(1, roundFormat);
      return true;
    }
  } else if (v == 1 && tour && o) {
    o->Change_tournamentMatchState(1, roundFormat);
    const int number = round ? round->Get_round() : 0;
    // Losing in round number 1 gives trophy value 3 and in another round 2. Without a round the
    // number is 0 and the trophy is left alone.
    if (number != 0) o->Set_tournamentTrophy(number == 1 ? 3 : 2, roundFormat);
  }
  return false;
}

// The result, the prize, the growth, the organization's page, the tournament's end and the match's
// end, then back to the town.
void MatchManager::Result_pushScreenChain(int v, bool tour, const Ptr<data::OrganizationData>& o) {
  main::open::OpenAfterMatch(v, tour, o);
}

// The talk that follows the match, and the organization's own script once it is complete.
void MatchManager::Result_afterMatchEvents(int v, bool tour, bool victory,
                                           const Ptr<data::OrganizationData>& o,
                                           const Ptr<CharacterData>& first) {
  UserData& udat = *udat_;
  main::AppData& hub = *apdat_;
  const String firstName = first ? first->Get_name(0) : String("");
  if (tour) {
    // Anything but a win by team 0 counts as lost here, so this test has to come before the one
    // for victory.
    if (v != 0) {
      hub.ExecEvent(rows::EVENT_TOURNAMENT_LOST, firstName, nullptr, 0, -1, 0, 0);
    } else if (victory) {
      hub.ExecEvent(rows::EVENT_TOURNAMENT_WON, firstName, nullptr, 0, -1, 0, 0);
    } else {
      const Ptr<TournamentRound> next = udat.Get_nextTournamentRound();
      hub.ExecEvent(rows::EVENT_TOURNAMENT_ROUND_WON,
                    (next ? next->Get_roundStr() : String("")) + "\t2", nullptr, 0, -1, 0, 0);
    }
  } else {
    // The first-match talk is chosen until it has been run once; after that the general one is
    // used.
    hub.ExecEvent(hub.CheckAlreadyEvent(rows::EVENT_FIRST_MATCH_OVER)
                      ? rows::EVENT_MATCH_OVER
                      : rows::EVENT_FIRST_MATCH_OVER,
                  "", nullptr, 0, -1, 0, 0);
  }
  // The flag is set right after the script is started, so a completed organization does not play
  // it again after later matches.
  if (o && !o->Check_gameFlag(data::OrganizationData::GAMEFLAG_COMPLETE_EVENT) &&
      o->Is_complete()) {
    hub.ExecuteScript(o->execsScript_complete_, 0, udat.Get_userOrganizationName(true, false),
                      nullptr, 0, 0, o->id_ + 100, 0, -1, false);
    o->On_gameFlag(data::OrganizationData::GAMEFLAG_COMPLETE_EVENT);
  }
}

// The wrestlers and the team leave the match entry; a beaten opponent that had been powered up
// trains to come back, and each side's power-up is kept for the record and reset.
void MatchManager::Result_releaseEntries(const MatchInfo* info, int v) {
  for (int t = 0; t < 2 && info; t++) {
    const Vector<Ptr<CharacterData>> rows = info->charaList[t];
    for (int i = 0; i < rows.Size(); i++) {
      const Ptr<CharacterData> row = rows[i];
      row->Off_gameFlag(CharacterData::GAMEFLAG_MATCHENTRY_RECRUIT);
      // Has to be read before the reset below. A beaten opponent with a power-up of 12 is marked
      // for training, then 12 is saved and the live value returns to 0.
      if (t == 1 && v == 0 && row->Get_enemyPowerUpValue(1) > 0) {
        row->On_gameFlag(CharacterData::GAMEFLAG_REAPPEAR_TRAINING);
        row->paramI_[CharacterData::PARAMI_REAPPEAR_HOURCNT] = 0;
      }
      row->Set_enemyPowerUpValue_save(t, row->Get_enemyPowerUpValue(t));
      row->Set_enemyPowerUpValue(t, 0);
    }
  }
  // Format 1 has no tag team to release.
  if (udat_->Get_matchEntry_enemy_matchFormat() != 1) {
    if (const Ptr<data::TagData> tag = udat_->Get_matchEntry_enemy_tagData()) {
      tag->Off_gameFlag(data::TagData::GAMEFLAG_MATCHENTRY_RECRUIT);
    }
  }
}

// The player's wrestlers keep the strength they ended with, the opponents rest to 60%, and the
// people of the town take up their rows' strength again.
void MatchManager::Result_carryHp() {
  if (battleThread_) {
    const Vector<Ref<Character2>> team0 = battleThread_->Get_teamCharaList(0);
    const Vector<Ref<Character2>> team1 = battleThread_->Get_teamCharaList(1);
    for (int i = 0; i < team0.Size(); i++) {
      team0[i]->Get_characterData()->Set_gameHp(0, team0[i]->Get_matchHp());
    }
    for (int i = 0; i < team1.Size(); i++) {
      const Ptr<CharacterData> row = team1[i]->Get_characterData();
      // Multiplying before dividing keeps the integer result: a maximum of 99 gives 59, whereas 60
      // / 100 worked out first would give 0.
      row->Set_gameHp(1, row->Get_gameHpMax() * 60 / 100);
    }
  }
  const Vector<Ref<Character2>> town = apdat_->charaList_;
  for (int i = 0; i < town.Size(); i++) {
    const Ptr<CharacterData> row = town[i]->Get_characterData();
    if (!row) continue;
    // Reads the same slot 0 that was written for team 0 above, so the ring's values must be stored
    // first. A town character sharing a row with a wrestler then shows what the match left him.
    town[i]->Set_matchHp(row->Get_gameHp(0), 0);
    town[i]->Init_physical();
  }
}

// Teamwork, the best voltage, the dropped items, the first masked match, the club's applicants and
// the match logs.
void MatchManager::Result_recordMatch(const MatchInfo* info, int v,
                                      const Ptr<data::OrganizationData>& o) {
  UserData& udat = *udat_;
  main::AppData& hub = *apdat_;
  // Teamwork grows only when at least two of the player's wrestlers took part.
  if (info && info->charaList[0].Size() > 1) {
    Array<int> ids(info->charaList[0].Size());
    for (int i = 0; i < ids.Length(); i++) ids[i] = info->charaList[0][i]->id_;
    CharacterData::Add_teamWorkAll_event(5, ids);
  }
  // Without match info the voltage counts as 0, which leaves a record of 0 or more as it is.
  const int h = info ? info->finishVoltage : 0;
  if (udat.paramI_[UserData::PARAMI_MATCHVOLTAGE_MAX] < h) {
    udat.paramI_[UserData::PARAMI_MATCHVOLTAGE_MAX] = h;
  }
  if (o) o->Set_matchVoltageMax(h);
  udat.Set_matchDropItemDataList();
  // Asking about the event first avoids searching the equipment once it has already been shown.
  // One mask in any of the four slots of any own wrestler is enough.
  if (!hub.CheckAlreadyEvent(rows::EVENT_MASKED_WIN) && info) {
    bool masked = false;
    for (int i = 0; i < info->charaList[0].Size() && !masked; i++) {
      for (int s = 0; s < 4; s++) {
        const Ptr<data::ItemData> item = info->charaList[0][i]->Get_equipData(s, 0);
        if (item && item->Is_maskItem()) masked = true;
      }
    }
    if (masked) hub.ExecEvent(rows::EVENT_MASKED_WIN, "", nullptr, 0, -1, 0, 0);
  }
  data::ClubActivityData::Update_clubActivity_applicantList();
  udat.Count_testLogParam(
      v == 0 ? TESTLOG_521_MATCH_WIN : (v == 1 ? TESTLOG_522_MATCH_LOSE : TESTLOG_523_MATCH_DRAW),
      1);
  udat.Add_matchLog();
}

}  // namespace quilmar::game
