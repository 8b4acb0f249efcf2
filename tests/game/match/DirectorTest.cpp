#include <gtest/gtest.h>

#include <cmath>

#include "game/data/rivals/OrganizationData.h"
#include "game/match/ActionInfo.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/town/Camera.h"
#include "game/town/Node.h"
#include "tests/game/match/RingFixture.h"

namespace {

using quilmar::game::Character2;
using quilmar::game::DamageSaveInfo;
using quilmar::game::MatchInfo;
using quilmar::game::RingObj;
using quilmar::game::UserData;
using BattleThread = quilmar::game::BattleThread;
using CharacterData = quilmar::data::CharacterData;
using MatchManager = quilmar::game::MatchManager;

class DirectorTest : public test::RingTest {
 protected:
  DirectorTest() : director(*MatchManager::GetInstance()) {
    director.Init();
    director.matchInfoList_.Add(MakeRef<MatchInfo>());
    // The booked opponent: a promotion of id 0, whose clock runs at the common pace.
    hub.organizationData_ =
        decltype(hub.organizationData_){MakeRef<quilmar::data::OrganizationData>()};
    Format(1);
    for (int i = 0; i < 3; i++) state.Set_matchEntry_charaDataId(i, hub.characterData_[i + 1]);
    TakeErrors();
  }
  void Format(int format) { state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT] = format; }
  void Tournament(bool tour) {
    state.paramI_[UserData::PARAMI_MATCHENTRY_STATE] = UserData::MATCHENTRY_STATE_ENTRY;
    state.paramI_[UserData::PARAMI_MATCHENTRY_ISTOURNAMENTMATCH] = tour ? 1 : 0;
  }
  // Runs the bout's state until the clock ends it; the number of steps that took.
  int RunToTimeUp() {
    state.On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
    battle->Init_environmentMap();
    director.Set_battleThread(battle);
    director.Change_state(MatchManager::STATE_MAIN);
    int steps = 0;
    while (director.Is_state(MatchManager::STATE_MAIN) && steps < 10000) {
      director.Update();
      steps++;
      if (steps % 500 == 0) TakeErrors();
    }
    TakeErrors();
    return steps;
  }
  std::string Clock(float elapsed) {
    director.Set_gameTime(elapsed);
    int minutes = 0;
    int seconds = 0;
    director.Get_gameTimeDisp(minutes, seconds);
    return std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
  }

  MatchManager& director;
};

// The clock counts in single precision; its display shows the limit, then whole seconds of the
// limit less one, and 0:00 at the end.
TEST_F(DirectorTest, TheClockReadsDownFromItsLimit) {
  EXPECT_EQ(Clock(0), "30:00");
  EXPECT_EQ(Clock(0.71428573f), "30:00");
  EXPECT_EQ(Clock(1), "29:58");
  EXPECT_EQ(Clock(59.9f), "29:00");
  EXPECT_EQ(Clock(60), "28:59");
  EXPECT_EQ(Clock(1799.5f), "0:00");
  EXPECT_EQ(Clock(1800), "0:00");
  EXPECT_EQ(Clock(2000), "0:00");
  Format(3);
  EXPECT_EQ(Clock(0), "50:00");
  EXPECT_EQ(director.Get_matchTime(), 3000);
  director.Set_gameTime(1500);
  EXPECT_EQ(director.Get_progressTimeRate(), 50);
  TakeErrors();
}

TEST_F(DirectorTest, TimeUpComesAtTheStepTheFloatClockReachesTheLimit) {
  struct Case {
    int format;
    int steps;
  } cases[] = {{1, 2521}, {2, 3361}, {3, 4200}};
  for (const Case& c : cases) {
    director.Init();
    director.matchInfoList_.Add(MakeRef<MatchInfo>());
    battle = BattleThread::Generate_battleThread(true, nullptr);
    Format(c.format);
    EXPECT_EQ(RunToTimeUp(), c.steps) << c.format;
    EXPECT_TRUE(director.Is_state(MatchManager::STATE_RESULT));
    EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_1_BREAK));
    EXPECT_EQ(director.paramI_[MatchManager::PARAMI_MATCHRESULT],
              MatchManager::MATCHRESULTTYPE_DRAW);
    EXPECT_EQ(director.Get_winTeamId(), -1);
    EXPECT_EQ(director.Get_matchInfo()->finishMatchTime, director.Get_matchTime() / 60);
    // Every step without an exchange counted as idle.
    EXPECT_EQ(director.paramI_[MatchManager::PARAMI_IDLE_CNT], c.steps);
  }
}

// A tournament's time-up only fills the record: its judged result is booked once, later.
TEST_F(DirectorTest, ATimeUpIsBookedOnceOutsideATournamentAndNotYetInOne) {
  for (const bool tour : {false, true}) {
    state.paramI_[UserData::PARAMI_MATCH_NUM] = 0;
    state.paramI_[UserData::PARAMI_MATCH_DRAWNUM] = 0;
    Person(1).paramI_[CharacterData::PARAMI_LOSENUM] = 0;
    director.Init();
    director.matchInfoList_.Add(MakeRef<MatchInfo>());
    battle = BattleThread::Generate_battleThread(true, nullptr);
    Tournament(tour);
    RunToTimeUp();
    EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCH_NUM], tour ? 0 : 1) << tour;
    EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCH_DRAWNUM], tour ? 0 : 1) << tour;
    // A draw is a loss in the wrestler's own record.
    EXPECT_EQ(Person(1).paramI_[CharacterData::PARAMI_LOSENUM], tour ? 0 : 1) << tour;
    EXPECT_TRUE(director.Check_gameFlag(MatchManager::GAMEFLAG_MATCH_FINISH));
  }
}

// A pin won by the player: the result is booked once, the winners walk and wait 20 updates, cheer
// with the win logo, and 100 updates later the after-match screens take over.
TEST_F(DirectorTest, AWinIsBookedAndCheeredBeforeTheAfterMatchScreens) {
  LoadPackedMoves();
  Tournament(false);
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_CHARADATAID] = 2;
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_TAGDATAID] = -1;
  Teams(1, 1);
  const Ref<RingObj> ring = RingObj::Create_ringObj(false, {6, 6});
  battle->Init_info(ring);
  battle->Init_environmentMap();
  director.Set_battleThread(battle);
  const Ref<Character2> referee = Wrestler(9);
  referee->Set_objType(Character2::OBJTYPE_REFEREE);
  referee->paramI_[Character2::PARAMI_REFEREE_STATE] = Character2::REFEREE_STATE_WIN;

  director.Change_state(MatchManager::STATE_RESULT);
  director.Set_winTeam(Member(0, 0), 0, MatchManager::MATCHRESULTTYPE_WIN_3COUNT);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCH_WINNUM], 1);
  EXPECT_EQ(Person(1).paramI_[CharacterData::PARAMI_WINNUM], 1);
  EXPECT_EQ(director.Get_winTeamChara(), Member(0, 0));
  director.Change_step(MatchManager::STATERESULT_STEP_2_MOVE);
  director.Update();
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_3_WAIT));
  for (int i = 0; i < 20; i++) director.Update();
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_4_CHEER));
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_LOGO_IMGID], MatchManager::LOGO_WIN);
  for (int i = 0; i < 99; i++) director.Update();
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_4_CHEER));
  director.Update();
  TakeErrors();
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_5_END));
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHINFO_WINTEAMID], 0);
  // Booked once, at the win.
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCH_NUM], 1);
}

// The developer's endings: a KO win with the backdrop for either side, the referee breaking it up;
// the draw entry only runs the clock out, and the next step ends the match by time.
TEST_F(DirectorTest, TheDevelopersEndingsWinForASideOrRunTheClockOut) {
  LoadPackedMoves();
  Tournament(false);
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_CHARADATAID] = 2;
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_TAGDATAID] = -1;
  state.On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  battle->Init_environmentMap();
  director.Set_battleThread(battle);
  director.Change_state(MatchManager::STATE_MAIN);
  director.Debug_matchEnd(MatchManager::DEBUG_MATCHEND_TIMEUP);
  EXPECT_TRUE(director.Is_state(MatchManager::STATE_MAIN));
  director.Update();
  EXPECT_TRUE(director.Is_state(MatchManager::STATE_RESULT));
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_MATCHRESULT], MatchManager::MATCHRESULTTYPE_DRAW);

  // The draw's flow goes with the next set-up; the wins get one with wrestlers.
  director.Init();
  battle = BattleThread::Generate_battleThread(true, nullptr);
  battle->Init_environmentMap();
  Teams(1, 1);
  const Ref<Character2> referee = Wrestler(9);
  referee->Set_objType(Character2::OBJTYPE_REFEREE);
  director.Set_battleThread(battle);
  for (const int side : {0, 1}) {
    director.matchInfoList_.Clear();
    director.matchInfoList_.Add(MakeRef<MatchInfo>());
    director.Change_state(MatchManager::STATE_MAIN);
    director.Debug_matchEnd(side);
    EXPECT_TRUE(director.Is_state(MatchManager::STATE_RESULT)) << side;
    EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_1_BREAK)) << side;
    EXPECT_EQ(director.Get_winTeamId(), side);
    EXPECT_EQ(director.Get_winTeamChara(), Member(side, 0));
    EXPECT_EQ(director.paramI_[MatchManager::PARAMI_MATCHRESULT],
              MatchManager::MATCHRESULTTYPE_WIN_KO);
    EXPECT_EQ(director.Get_matchInfo()->finishActionDataId,
              quilmar::data::ActionData::data_backdrop->id_);
    EXPECT_EQ(director.Get_nowRefereeState(), Character2::REFEREE_STATE_BREAK) << side;
  }
  TakeErrors();
}

// A draw outside a tournament: the time-up logo after 20 updates, the after-match chain 60 later.
TEST_F(DirectorTest, ADrawShowsItsLogoThenHandsOverToTheAfterMatchScreens) {
  Tournament(false);
  hub.organizationData_ =
      decltype(hub.organizationData_){MakeRef<quilmar::data::OrganizationData>()};
  battle->Init_environmentMap();
  director.Set_battleThread(battle);
  director.Change_state(MatchManager::STATE_RESULT);
  director.Change_step(MatchManager::STATERESULT_STEP_DRAW_1_WAIT);
  director.Get_matchInfo()->finishWinTeamId = -1;
  state.paramI_[UserData::PARAMI_MATCHINFO_WINTEAMID] = 5;
  for (int i = 0; i < 19; i++) director.Update();
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_DRAW_1_WAIT));
  director.Update();
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_DRAW_2_LOGO));
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_LOGO_IMGID], MatchManager::LOGO_TIMEUP);
  for (int i = 0; i < 59; i++) director.Update();
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_DRAW_2_LOGO));
  director.Update();
  TakeErrors();
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_5_END));
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHINFO_WINTEAMID], -1);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHINFO_ISTOURNAMENTMATCH], 0);
  EXPECT_TRUE(state.Is_matchEntryState(0));
  // The logo stays up until something replaces it.
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_LOGO_IMGID], MatchManager::LOGO_TIMEUP);
}

// A singles booking: the player's wrestler against the opponent, the advertising and entrance
// values of each side, and no result yet.
TEST_F(DirectorTest, ABookedBoutBecomesTheMatchRecord) {
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_CHARADATAID] = 2;
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_TAGDATAID] = -1;
  Person(1).paramI_[CharacterData::PARAMI_POPULAR] = 30;
  Person(2).paramI_[CharacterData::PARAMI_POPULAR] = 12;
  director.Init_matchInfoList();
  director.Regist_matchInfoList(2);
  TakeErrors();
  ASSERT_EQ(director.matchInfoList_.Size(), 1);
  const MatchInfo& info = *director.Get_matchInfo();
  ASSERT_EQ(info.charaList[0].Size(), 1);
  EXPECT_EQ(info.charaList[0][0]->id_, 1);
  EXPECT_EQ(info.charaList[1][0]->id_, 2);
  EXPECT_EQ(info.teamName[0], Person(1).Get_name(0));
  EXPECT_EQ(info.popular[0], 30);
  EXPECT_EQ(info.popular[1], 12);
  EXPECT_EQ(info.advertise[0], 150);
  EXPECT_EQ(info.voltage[1], 8);
  EXPECT_EQ(info.finishWinTeamId, 0);
  EXPECT_EQ(info.finishActionDataId, 0);
  // Below two wrestlers nobody stands in the record.
  director.Init_matchInfoList();
  director.Regist_matchInfoList(1);
  EXPECT_TRUE(director.Get_matchInfo()->charaList[1].IsEmpty());
}

// Hits go to the ring whose flow is passed in, before any match has a flow of its own; only the
// first hit of a step is applied.
TEST_F(DirectorTest, APracticeRingsHitsAreTakenBeforeAnyMatch) {
  Teams(1, 1);
  ASSERT_FALSE(director.Get_battleThread());
  const Ref<Character2> hit = Member(1, 0);
  hit->damageSaveInfoList_.Add(DamageSaveInfo{{0, 1, 0, 10, 0, 0}, {}});
  hit->damageSaveInfoList_.Add(DamageSaveInfo{{1, 1, 0, 10, 0, 0}, {}});
  director.Collision(battle);
  TakeErrors();
  EXPECT_TRUE(hit->damageSaveInfoList_.IsEmpty());
  director.Collision(nullptr);
}

TEST_F(DirectorTest, TheRecordAnswersBySideAndForTheWholeMatch) {
  MatchInfo& info = *director.Get_matchInfo();
  info.teamName = {String("赤組"), String("青組")};
  info.voltage = {25, 8};
  info.finishWinTeamId = 1;
  EXPECT_EQ(director.Get_matchInfoParam(1, MatchManager::MATCHINFO_IDX_TEAMNAME).As<String>(),
            String("青組"));
  EXPECT_EQ(director.Get_matchInfoParam(0, MatchManager::MATCHINFO_IDX_VOLTAGE).As<int>(), 25);
  for (const int team : {0, 1, 7}) {
    EXPECT_EQ(
        director.Get_matchInfoParam(team, MatchManager::MATCHINFO_IDX_FINISH_WINTEAMID).As<int>(),
        1);
  }
  EXPECT_FALSE(director.Get_matchInfoParam(0, 10));
  EXPECT_TRUE(director.Is_winTeam(1));
}

// What was still waiting when a match ended must not fire in the next.
TEST_F(DirectorTest, ANewMatchForgetsTheLastOnesQueuedGainsAndGuestComment) {
  director.registVoltageList_.Add(Array<int>{0, 10, 5});
  director.guestCommentDelay_ = quilmar::game::GuestCommentDelay{5, 1, nullptr, String("")};
  director.Set_battleThread(battle);
  director.Init();
  EXPECT_TRUE(director.registVoltageList_.IsEmpty());
  EXPECT_FALSE(director.guestCommentDelay_.has_value());
  EXPECT_FALSE(director.Get_battleThread());
  EXPECT_EQ(director.Get_returnFallCnt(), -1);
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_COMBO_TEAM2_ACTIONDATAID], -1);
  EXPECT_TRUE(director.Is_state(MatchManager::STATE_INIT));
}

// The winners line up beside the ring's centre, at least 100 from the loser; a loser standing
// right on that place still leaves a place to walk to.
TEST_F(DirectorTest, TheWinnersPlaceKeepsItsDistanceFromTheLoser) {
  Teams(1, 1);
  const Ref<RingObj> ring = RingObj::Create_ringObj(false, {6, 6});
  battle->Init_info(ring);
  battle->Update_mainSubCharaList();
  director.Set_battleThread(battle);
  const Ref<Character2> winner = Member(0, 0);
  const Ref<Character2> loser = Member(1, 0);
  director.Get_matchInfo()->finishWinTeamId = 0;
  director.Get_matchInfo()->finishCharaObjId = winner->Get_objId();
  const Character2::Vector3D c = ring->centerPos_;
  for (const float apart : {0.0f, 40.0f}) {
    winner->pos_.Set(c.x_, 16, c.z_);
    loser->pos_.Set(c.x_ + apart, 16, c.z_);
    director.Set_moveWinPos();
    const auto& p = MatchManager::base_moveWinPos;
    const float dx = p.x_ - loser->pos_.x_;
    const float dz = p.z_ - loser->pos_.z_;
    EXPECT_NEAR(std::sqrt(dx * dx + dz * dz), 100.0f, 0.01f) << apart;
    EXPECT_FALSE(std::isnan(p.x_));
    // The finisher's own place is one slot along the diagonal.
    EXPECT_FLOAT_EQ(winner->goalPos_.x_, p.x_ - 19);
  }
  TakeErrors();
}

// In a tag win the partner first walks to the spot in front of its corner, then to its place; the
// finisher walks straight to the middle of the line.
TEST_F(DirectorTest, TheWinnersWalkToTheirLineThePartnerByItsCorner) {
  Format(2);
  Teams(2, 2);
  const Ref<RingObj> ring = RingObj::Create_ringObj(false, {6, 6});
  battle->Init_info(ring);
  director.Set_battleThread(battle);
  const Ref<Character2> finisher = Member(0, 1);
  const Ref<Character2> partner = Member(0, 0);
  partner->Set_reserve_ringCharaId(0);
  director.Get_matchInfo()->finishWinTeamId = 0;
  director.Get_matchInfo()->finishCharaObjId = finisher->Get_objId();
  const Character2::Vector3D c = ring->centerPos_;
  finisher->pos_.Set(c.x_ - 60, 16, c.z_ - 60);
  director.Set_moveWinPos();
  TakeErrors();
  const auto& p = MatchManager::base_moveWinPos;
  EXPECT_FLOAT_EQ(p.x_, c.x_ - 30);
  ASSERT_EQ(finisher->planningActionInfoList_.Size(), 1);
  ASSERT_EQ(partner->planningActionInfoList_.Size(), 2);
  const Ref<quilmar::game::ActionInfo> toCorner = partner->planningActionInfoList_[0];
  EXPECT_FLOAT_EQ(toCorner->Get_pos()->x_, ring->Get_changeCharaPos(0).x_);
  // Two a side: the partner 38 before the finisher along the diagonal.
  EXPECT_FLOAT_EQ(partner->planningActionInfoList_[1]->Get_pos()->x_, p.x_ - 38);
  EXPECT_FLOAT_EQ(finisher->planningActionInfoList_[0]->Get_pos()->z_, p.z_);
  for (const auto& walker : {finisher, partner}) {
    const Ref<quilmar::game::ActionInfo> last = walker->planningActionInfoList_.LastElement();
    EXPECT_EQ(last->Get_actionType(), quilmar::game::ActionInfo::ACTIONTYPE_RINGAROUND_MOVE);
    EXPECT_TRUE(last->Check_gameFlag(quilmar::game::ActionInfo::GAMEFLAG_FINISH_STOP));
    EXPECT_EQ(last->paramI_[quilmar::game::ActionInfo::PARAMI_SET_GOALDIRECT], 1);
  }
}

// Everybody lines up across the ring's centre for the judges: the player's side on one side of
// the referee, the opponent's on the other.
TEST_F(DirectorTest, TheJudgingLinePutsTheSidesEitherSideOfTheCentre) {
  Format(2);
  Teams(2, 2);
  const Ref<RingObj> ring = RingObj::Create_ringObj(false, {6, 6});
  battle->Init_info(ring);
  director.Set_battleThread(battle);
  director.Set_moveDrawPos();
  const Character2::Vector3D c = ring->centerPos_;
  // Two a side: offsets 35 and 35 + 4 * 38 from the centre, along the diagonal.
  const float offsets[2][2] = {{-35, -187}, {35, 187}};
  for (int t = 0; t < 2; t++) {
    for (int i = 0; i < 2; i++) {
      EXPECT_FLOAT_EQ(Member(t, i)->goalPos_.x_, c.x_ + offsets[t][i]) << t << i;
      EXPECT_FLOAT_EQ(Member(t, i)->goalPos_.z_, c.z_ + offsets[t][i]) << t << i;
    }
  }
  TakeErrors();
}

// The entrance creates both sides at their corners' entrances and the referee with them.
TEST_F(DirectorTest, TheEntranceCreatesBothSidesAndTheReferee) {
  LoadPackedMoves();
  Format(2);
  CharacterData::data_referee = hub.characterData_[0];
  MatchInfo& info = *director.Get_matchInfo();
  info.charaList = {Vector<Ptr<CharacterData>>{hub.characterData_[1], hub.characterData_[2]},
                    Vector<Ptr<CharacterData>>{hub.characterData_[3], hub.characterData_[1]}};
  const Ref<RingObj> ring = RingObj::Create_ringObj(false, {6, 6});
  battle->Init_info(ring);
  director.Set_battleThread(battle);
  director.Change_state(MatchManager::STATE_ENTER);
  TakeErrors();
  const Character2::Vector3D red = ring->nodeAry_[12]->pos_;
  const Character2::Vector3D blue = ring->nodeAry_[14]->pos_;
  for (int t = 0; t < 2; t++) {
    const Vector<Ref<Character2>> side = battle->Get_teamCharaList(t);
    ASSERT_EQ(side.Size(), 2);
    for (int i = 0; i < 2; i++) {
      const Character2& w = *side[i];
      const float shift = t == 0 ? 50.0f - 15.0f * i : -50.0f + 15.0f * i;
      const Character2::Vector3D& start = t == 0 ? red : blue;
      EXPECT_FLOAT_EQ(w.pos_.x_, start.x_ + shift) << t << i;
      EXPECT_FLOAT_EQ(w.pos_.z_, start.z_ + shift) << t << i;
      EXPECT_EQ(w.Get_reserve_ringCharaId(), 3 * t + i);
      EXPECT_EQ(w.Get_direct(), t == 0 ? 1 : 2);
      EXPECT_EQ(w.Get_teamId(), t);
      EXPECT_TRUE(w.Is_ropeInfo(Character2::ROPEINFO_OUT));
      EXPECT_TRUE(w.Check_gameFlag3(Character2::GAMEFLAG3_COSTUME));
      EXPECT_EQ(w.battleThread_, battle);
    }
  }
  // Row 1 stands on both sides: one person a side.
  EXPECT_NE(Member(0, 0), Member(1, 1));
  EXPECT_EQ(Member(1, 1)->Get_dataId(), 1);
  const Ref<Character2> referee = director.Get_referee();
  ASSERT_TRUE(referee);
  EXPECT_EQ(referee->battleThread_, battle);
  // The referee starts by the ring: the cell two in from the ring's base, moved 100 along x and z.
  Character2::Vector3D spot;
  const FixedArray<int, 2>& base = ring->Get_ring_baseAddress();
  quilmar::game::Camera::ConvertAddressToGlobal(base[0] + 2, base[1] + 2, spot);
  EXPECT_FLOAT_EQ(referee->pos_.x_, spot.x_ - 100);
  EXPECT_FLOAT_EQ(referee->pos_.z_, spot.z_ + 100);
  EXPECT_FLOAT_EQ(referee->pos_.y_, 16);
  EXPECT_EQ(hub.matchCharaList_.Size(), 5);
}

// A pan moves at least 5 pixels an update and snaps onto a target that is closer than its speed.
TEST_F(DirectorTest, TheEntrancePanSnapsOntoACloseTarget) {
  using quilmar::game::Camera;
  director.paramI_[MatchManager::PARAMI_STATE] = MatchManager::STATE_ENTER;
  director.paramI_[MatchManager::PARAMI_STEP] = MatchManager::ENTERSTEP_101_ENTER_CAMERAMOVE_RED;
  Camera::GetInstance();
  Camera::pos.Set(100, 50, 0);
  MatchManager::work_spos = {108, 50};
  director.Update();
  EXPECT_FLOAT_EQ(Camera::pos.x_, 105);
  EXPECT_TRUE(director.Is_step(MatchManager::ENTERSTEP_101_ENTER_CAMERAMOVE_RED));
  director.Update();
  EXPECT_FLOAT_EQ(Camera::pos.x_, 108);
  EXPECT_TRUE(director.Is_step(MatchManager::ENTERSTEP_102_ENTER_WAIT));
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_STEPCNT], 0);
  EXPECT_TRUE(director.Is_teamEnterStep(0) == false && director.Is_speedUpStep());
  TakeErrors();
}

}  // namespace
