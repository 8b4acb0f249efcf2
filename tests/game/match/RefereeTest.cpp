#include <gtest/gtest.h>

#include <array>
#include <set>

#include "game/data/character/CharaSebData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/ActionInfo.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/town/Node.h"
#include "tests/game/match/RingFixture.h"

namespace {

using quilmar::data::ActionData;
using quilmar::data::CharaSebSetData;
using quilmar::game::ActionInfo;
using quilmar::game::Character2;
using quilmar::game::MatchInfo;
using quilmar::game::Node;
using quilmar::game::UserData;
using MatchManager = quilmar::game::MatchManager;
using Entry = FixedArray<int, Character2::REFEREECOUNTARY_MAX>;

class RefereeTest : public test::RingTest {
 protected:
  RefereeTest() : director(*MatchManager::GetInstance()) {
    director.Init();
    director.matchInfoList_.Add(MakeRef<MatchInfo>());
    state.paramI_[UserData::PARAMI_MATCHENTRY_STATE] = UserData::MATCHENTRY_STATE_ENTRY;
    state.paramI_[UserData::PARAMI_MATCHENTRY_ISTOURNAMENTMATCH] = 0;
    state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT] = 1;
    hub.organizationData_ =
        decltype(hub.organizationData_){MakeRef<quilmar::data::OrganizationData>()};
    // The booking reads the hub of this test.
    UserData::apdat_ = &hub;
    for (int i = 0; i < 3; i++) state.Set_matchEntry_charaDataId(i, hub.characterData_[i + 1]);
    Teams(1, 1);
    battle->Init_environmentMap();
    battle->update_mainChara_ = {Member(0, 0), Member(1, 0)};
    battle->update_target_ = {Member(1, 0), Member(0, 0)};
    director.Set_battleThread(battle);
    referee = Wrestler(9);
    referee->Set_objType(Character2::OBJTYPE_REFEREE);
    referee->Set_battleThread(battle);
    referee->Change_refereeState(Character2::REFEREE_STATE_NORMAL);
    for (int t = 0; t < 2; t++) Hp(t, 100);
    TakeErrors();
  }
  void Hp(int team, int percent) {
    Character2& w = *Member(team, 0);
    w.paramI_[Character2::PARAMI_MATCHHP_NOW] = w.Get_matchHpMax() * percent / 100;
  }
  // Team 0 holds team 1 in the given move: team 0 leads, team 1 is the second person.
  void Hold(int actionDataId) {
    for (int t = 0; t < 2; t++) {
      auto info = MakeRef<ActionInfo>();
      info->Set_actionType(ActionInfo::ACTIONTYPE_GRAPPRING);
      info->Set_actionDataId(actionDataId, t);
      Member(t, 0)->now_actionInfo_ = info;
    }
  }
  void Release() {
    for (int t = 0; t < 2; t++) Member(t, 0)->now_actionInfo_ = nullptr;
  }
  std::vector<int> Totals() const {
    std::vector<int> totals;
    for (const Entry& e : referee->refereeCountList_) {
      totals.push_back(e[Character2::REFEREECOUNTARY_TOTALTIME]);
    }
    return totals;
  }
  // A full count at the fastest speed.
  void FastFullCount() {
    const int totals[] = {6, 10, 18, 28, 32, 44, 58, 62, 98};
    const int shown[] = {0, 0, 1, 1, 1, 2, 2, 2, 3};
    const int anime[] = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    referee->refereeCountList_.Clear();
    for (int i = 0; i < 9; i++)
      referee->refereeCountList_.Add(Entry{shown[i], totals[i], anime[i]});
    director.Set_returnFallCnt(-1);
  }

  MatchManager& director;
  Ref<Character2> referee;
};

// The list's phases for one, two and three, at the three speeds that worn-out wrestlers at the
// start of a match can get, and each ending: a full count, a kick-out or a near kick-out.
TEST_F(RefereeTest, TheCountIsLaidOutAtItsSpeedWithItsEnding) {
  const std::vector<std::vector<int>> speeds = {
      {8, 12, 22, 36, 40, 56, 76, 80},  // e 500
      {7, 11, 20, 32, 36, 50, 67, 71},  // e 250
      {6, 10, 18, 28, 32, 44, 58, 62},  // e 50, as fast as e 0
  };
  const int added3[] = {14, 11, 8};
  Hp(0, 0);
  Hp(1, 0);
  Hold(ActionData::data_holdDown->id_);
  std::set<int> seen;
  int kickOuts = 0;
  int nearOnes = 0;
  const int runs = 400;
  for (int seed = 1; seed <= runs; seed++) {
    quilmar::game::GameUtil::random.SetSeed(seed);
    referee->Init_refereeCountList();
    std::vector<int> totals = Totals();
    ASSERT_GE(totals.size(), 9u);
    std::vector<int> head(totals.begin(), totals.begin() + 8);
    int speed = -1;
    for (int s = 0; s < 3; s++) {
      if (head == speeds[s]) speed = s;
    }
    ASSERT_NE(speed, -1) << seed;
    seen.insert(speed);
    const auto& list = referee->refereeCountList_;
    const Entry& ninth = list[8];
    const int ninthTime = totals[8] - totals[7];
    const int kickOutFrame = director.Get_returnFallCnt();
    if (list.Size() == 10) {
      nearOnes++;
      EXPECT_EQ(ninth[0], 2);
      EXPECT_EQ(ninth[2], 3);
      EXPECT_GE(ninthTime, added3[speed] + 8 + 10);
      EXPECT_LE(ninthTime, added3[speed] + 8 + 20);
      EXPECT_EQ(list[9][0], 3);
      EXPECT_EQ(totals[9] - totals[8], added3[speed] + 28);
      EXPECT_EQ(kickOutFrame, -1);
    } else if (ninth[2] == 3) {
      kickOuts++;
      EXPECT_EQ(ninth[0], 2);
      EXPECT_GE(ninthTime, added3[speed] + 8 + 5);
      EXPECT_LE(ninthTime, added3[speed] + 8 + 15);
      // Evaluation 450: between 49% and 77% of the count.
      EXPECT_GE(kickOutFrame, 49 * totals[8] / 100) << seed;
      EXPECT_LE(kickOutFrame, 77 * totals[8] / 100) << seed;
    } else {
      EXPECT_EQ(ninth[0], 3);
      EXPECT_EQ(ninthTime, added3[speed] + 28);
      EXPECT_EQ(kickOutFrame, -1);
    }
  }
  EXPECT_EQ(seen.size(), 3u);
  // At 0 match HP the pinned wrestler keeps 40% of its chance of 70%.
  EXPECT_GT(kickOuts, runs * 18 / 100);
  EXPECT_LT(kickOuts, runs * 38 / 100);
  // A near kick-out in 15% of the rest.
  EXPECT_GT(nearOnes, (runs - kickOuts) * 8 / 100);
  EXPECT_LT(nearOnes, (runs - kickOuts) * 22 / 100);
}

// Fresh wrestlers at the start: the fastest count, and a certain kick-out early in it.
TEST_F(RefereeTest, AFreshWrestlerKicksOutEarlyInAFastCount) {
  Hold(ActionData::data_holdDown->id_);
  for (int seed = 1; seed <= 50; seed++) {
    quilmar::game::GameUtil::random.SetSeed(seed);
    referee->Init_refereeCountList();
    const std::vector<int> totals = Totals();
    ASSERT_EQ(totals.size(), 9u);
    EXPECT_EQ(std::vector<int>(totals.begin(), totals.begin() + 8),
              (std::vector<int>{6, 10, 18, 28, 32, 44, 58, 62}));
    EXPECT_EQ(referee->refereeCountList_[8][2], 3);
    const int frame = director.Get_returnFallCnt();
    EXPECT_GE(frame, 10 * totals[8] / 100);
    EXPECT_LE(frame, 50 * totals[8] / 100);
  }
}

TEST_F(RefereeTest, WithoutAPinnedWrestlerTheCountIsEmptyAndBreaksAtOnce) {
  director.Set_returnFallCnt(17);
  Hold(ActionData::data_holdDown->id_);
  Member(1, 0)->now_actionInfo_ = nullptr;  // nobody is held as the second person
  director.Change_state(MatchManager::STATE_MAIN);
  referee->Change_refereeState(Character2::REFEREE_STATE_3COUNT);
  EXPECT_TRUE(referee->refereeCountList_.IsEmpty());
  EXPECT_EQ(director.Get_returnFallCnt(), 17);
  EXPECT_EQ(referee->Get_3countTotalTime(), 0);
  referee->Update_referee();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_BREAK));
  EXPECT_TRUE(director.Is_state(MatchManager::STATE_MAIN));
  TakeErrors();
}

// A full count: one at update 10, two at 32, three at 62, which wins the match for the pinning
// side once; the count state ends at 98 with a break and the director's first result step.
TEST_F(RefereeTest, ThreeWinsTheMatchOnceAndTheCountEndsWithABreak) {
  Hold(ActionData::data_holdDown->id_);
  director.Change_state(MatchManager::STATE_MAIN);
  referee->Change_refereeState(Character2::REFEREE_STATE_3COUNT);
  FastFullCount();
  std::vector<int> firstAt(4, -1);
  int resultAt = -1;
  for (int update = 1; update <= 98; update++) {
    referee->Update_referee();
    const int shown = referee->paramI_[Character2::PARAMI_REFEREE_3COUNT_DRAW];
    if (firstAt[shown] == -1) firstAt[shown] = update;
    if (resultAt == -1 && director.Is_state(MatchManager::STATE_RESULT)) resultAt = update;
    if (update < 98) {
      ASSERT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_3COUNT)) << update;
      // A new grappling does not send a counting referee off.
      referee->Proc_setRouteMove();
    }
  }
  EXPECT_EQ(firstAt[1], 10);
  EXPECT_EQ(firstAt[2], 32);
  EXPECT_EQ(firstAt[3], 62);
  EXPECT_EQ(resultAt, 62);
  EXPECT_EQ(director.Get_winTeamId(), 0);
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_BREAK));
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_1_BREAK));
  EXPECT_EQ(referee->Get_referee_3countCnt(), 0);
  TakeErrors();
}

TEST_F(RefereeTest, AReleaseDuringTheCountBreaksAndDuringTheGiveUpCheckWatches) {
  Hold(ActionData::data_holdDown->id_);
  director.Change_state(MatchManager::STATE_MAIN);
  referee->Change_refereeState(Character2::REFEREE_STATE_3COUNT);
  FastFullCount();
  for (int i = 0; i < 20; i++) referee->Update_referee();
  EXPECT_EQ(referee->Get_referee_3countCnt(), 20);
  Release();
  referee->Update_referee();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_BREAK));
  EXPECT_TRUE(director.Is_state(MatchManager::STATE_MAIN));

  referee->Change_refereeState(Character2::REFEREE_STATE_CHECK_GIVEUP);
  referee->pos_.Set(1000, 16, 1000);  // well away from both wrestlers, on a cell of its own
  referee->nodeAddress_[0] = 7;
  referee->nodeAddress_[1] = 7;
  Hold(ActionData::data_punch->id_);
  referee->Update_referee();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_CHECK_GIVEUP));
  Release();
  referee->Update_referee();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_NORMAL));
  // A hold that becomes a pin with no release between them goes to the count.
  referee->Change_refereeState(Character2::REFEREE_STATE_CHECK_GIVEUP);
  Hold(ActionData::data_holdDown->id_);
  referee->Update_referee();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_MOVE_TO3COUNT));
  TakeErrors();
}

// The referee's "Give up?" goes when the hold ends, so that it does not stand over the two
// wrestlers beside the words they say as they break apart; held on, it stays.
TEST_F(RefereeTest, TheGiveUpQuestionGoesWhenTheHoldEnds) {
  const int giveUp = Character2::CF_ID_WRESTLING_REFEREE_GIVEUP;
  hub.charaFukidashiData_[giveUp]->comment_dataId_ = Array<int>{0};
  const auto balloons = [&] {
    int n = 0;
    for (int i = 0; i < referee->effect_.Size(); i++) {
      if (referee->effect_[i][0] == Character2::EFF_CHARAFUKIDASHI) n++;
    }
    return n;
  };
  director.Change_state(MatchManager::STATE_MAIN);
  referee->Change_refereeState(Character2::REFEREE_STATE_CHECK_GIVEUP);
  referee->pos_.Set(1000, 16, 1000);
  referee->nodeAddress_[0] = 7;
  referee->nodeAddress_[1] = 7;
  Hold(ActionData::data_punch->id_);
  ASSERT_TRUE(referee->Regist_charaFukidashi(giveUp, 0, "", true));
  for (int i = 0; i < 5; i++) referee->Update_referee();
  EXPECT_EQ(balloons(), 1);
  Release();
  referee->Update_referee();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_NORMAL));
  EXPECT_EQ(balloons(), 0);
  TakeErrors();
}

// A hold that is no pin sends the referee to the give-up check; a pin later sends it to count,
// and a referee already on its way to a pin is not sent elsewhere.
TEST_F(RefereeTest, HoldsAndPinsSendTheRefereeToTheRightCheck) {
  director.Change_state(MatchManager::STATE_MAIN);
  Hold(ActionData::data_punch->id_);
  referee->Update_referee();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_MOVE_TOCHECK_GIVEUP));
  EXPECT_EQ(referee->paramI_[Character2::PARAMI_REFEREE_STATE_MOVEFINISH],
            Character2::REFEREE_STATE_CHECK_GIVEUP);
  Hold(ActionData::data_holdDown->id_);
  referee->Proc_setRouteMove();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_MOVE_TO3COUNT));
  const int route = referee->nodeList_.Size();
  Hold(ActionData::data_punch->id_);
  referee->Proc_setRouteMove();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_MOVE_TO3COUNT));
  EXPECT_EQ(referee->nodeList_.Size(), route);
  // In the KO states only a pin re-routes.
  referee->Change_refereeState(Character2::REFEREE_STATE_KO);
  referee->Proc_setRouteMove();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_KO));
  Hold(ActionData::data_holdDown->id_);
  referee->Proc_setRouteMove();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_MOVE_TO3COUNT));
  // The run ends in the count.
  for (int i = 0; i < 400 && !referee->Is_refereeState(Character2::REFEREE_STATE_3COUNT); i++) {
    referee->Update_referee();
  }
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_3COUNT));
  TakeErrors();
}

TEST_F(RefereeTest, AWatchingRefereeMovesOnAfterEightyUpdatesUnlessNoCellIsFree) {
  referee->pos_.Set(battle->environmentMap_[3][3]->pos_);
  for (int i = 0; i < 80; i++) {
    ASSERT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_NORMAL)) << i;
    referee->Update_referee();
  }
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_MOVE));
  EXPECT_FALSE(referee->nodeList_.IsEmpty());

  // Every cell a no-go cell: no goal, so the referee stays and keeps watching.
  referee->Change_refereeState(Character2::REFEREE_STATE_NORMAL);
  referee->nodeList_.Clear();
  for (auto& row : battle->environmentMap_) {
    for (auto& node : row) node->On_gameFlag(Node::GAMEFLAG_YELLOW_ZONE);
  }
  const auto before = referee->pos_;
  for (int i = 0; i < 100; i++) referee->Update_referee();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_NORMAL));
  EXPECT_TRUE(referee->nodeList_.IsEmpty());
  EXPECT_EQ(referee->pos_.GetX(), before.GetX());
  EXPECT_EQ(referee->pos_.GetZ(), before.GetZ());
}

// The KO is ruled at update 30 for the wrestler that is not down.
TEST_F(RefereeTest, TheKoIsRuledAtUpdateThirtyForTheWrestlerStillStanding) {
  director.Change_state(MatchManager::STATE_MAIN);
  Member(0, 0)->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = ActionData::data_punch->id_;
  Member(1, 0)->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] =
      ActionData::data_down_supine_headBack->id_;
  referee->Change_refereeState(Character2::REFEREE_STATE_KO);
  for (int i = 0; i < 29; i++) referee->Update_referee();
  EXPECT_TRUE(director.Is_state(MatchManager::STATE_MAIN));
  referee->Update_referee();
  EXPECT_TRUE(director.Is_state(MatchManager::STATE_RESULT));
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_1_BREAK));
  EXPECT_EQ(director.Get_winTeamId(), 0);
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_BREAK));
  TakeErrors();
}

// The break lasts three plays of its gesture; then the referee watches again, or in the result
// walks to the winner and raises its arm, or without a winner stops the bout and waits.
TEST_F(RefereeTest, AfterTheBreakTheRefereeWatchesGoesToTheWinnerOrWaits) {
  auto gesture = MakeRef<CharaSebSetData>();
  gesture->id_ = 30;
  gesture->animeFrame_ = Array<int>{4, 10};
  CharaSebSetData::data_referee_break = gesture;
  battle->Init_info(quilmar::game::RingObj::Create_ringObj(false, {6, 6}));
  battle->Init_environmentMap();
  const auto breakFor = [&](int updates) {
    referee->Change_refereeState(Character2::REFEREE_STATE_BREAK);
    for (int i = 0; i < updates; i++) referee->Update_referee();
  };
  breakFor(29);
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_BREAK));
  referee->Update_referee();
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_NORMAL));

  // A judged win: off to the winner's side, then the arm goes up there.
  director.Change_state(MatchManager::STATE_RESULT);
  director.Change_step(MatchManager::STATERESULT_STEP_1_BREAK);
  director.Get_matchInfo()->finishWinTeamId = 0;
  breakFor(30);
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_MOVE_WIN));
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_2_MOVE));
  referee->goalPos_.Set(referee->pos_.GetX() + 30, 16, referee->pos_.GetZ());
  for (int i = 0; i < 100 && !referee->Is_refereeState(Character2::REFEREE_STATE_WIN); i++) {
    referee->Update_referee();
  }
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_WIN));
  EXPECT_FLOAT_EQ(referee->pos_.GetX(), referee->goalPos_.GetX());
  EXPECT_EQ(referee->Get_direct(), 2);

  // No winner: the exchanges stop, the director waits for the draw and so does the referee.
  auto exchange = MakeRef<quilmar::game::SynchroAction>();
  battle->synchroActionList_.Add(exchange);
  Member(1, 0)->Change_ropeInfo(Character2::ROPEINFO_OUT);
  director.Change_step(MatchManager::STATERESULT_STEP_1_BREAK);
  director.Get_matchInfo()->finishWinTeamId = -1;
  breakFor(30);
  EXPECT_TRUE(referee->Is_refereeState(Character2::REFEREE_STATE_DRAW_WAIT));
  EXPECT_TRUE(director.Is_step(MatchManager::STATERESULT_STEP_DRAW_1_WAIT));
  EXPECT_TRUE(exchange->Is_killSynchroAction());
  // The wrestler inside the ropes takes its stance; the one outside is left alone.
  EXPECT_EQ(Member(0, 0)->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID],
            ActionData::data_stance->id_);
  EXPECT_NE(Member(1, 0)->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID],
            ActionData::data_stance->id_);
  battle->synchroActionList_.Clear();
  TakeErrors();
}

// In the bout the referee faces main wrestler 0 when it is strictly nearer than team 0's target,
// else the target; a held facing and the other states leave it be.
TEST_F(RefereeTest, TheRefereeFacesTheNearerOfTheFirstMainWrestlerAndItsTarget) {
  director.Change_state(MatchManager::STATE_MAIN);
  Member(0, 0)->pos_.Set(100, 16, 0);   // to the right of the referee
  Member(1, 0)->pos_.Set(-300, 16, 0);  // far to its left
  referee->pos_.Set(0, 16, 0);
  const int right = quilmar::game::GameUtil::Get_moveDirect(referee->pos_, Member(0, 0)->pos_);
  const int left = quilmar::game::GameUtil::Get_moveDirect(referee->pos_, Member(1, 0)->pos_);
  ASSERT_NE(right, left);
  referee->Update_refereeDirect();
  EXPECT_EQ(referee->Get_direct(), right);
  Member(1, 0)->pos_.Set(-100, 16, 0);  // as near: the target wins the tie
  referee->Update_refereeDirect();
  EXPECT_EQ(referee->Get_direct(), left);
  referee->Change_direct(right);
  referee->On_gameFlag(Character2::GAMEFLAG_NOTCHANGE_DIRECT);
  referee->Update_refereeDirect();
  EXPECT_EQ(referee->Get_direct(), right);
  referee->Off_gameFlag(Character2::GAMEFLAG_NOTCHANGE_DIRECT);
  director.Change_state(MatchManager::STATE_RESULT);
  referee->Update_refereeDirect();
  EXPECT_EQ(referee->Get_direct(), right);
  TakeErrors();
}

// Finishing move: a KO searches from the last attack, a pin from the one before; hold-downs and
// moves without an attack type are passed over.
TEST_F(RefereeTest, TheFinishingMoveIsTheLastRealAttack) {
  Character2& w = *Member(0, 0);
  const Ptr<ActionData> holdDown = ActionData::data_holdDown;
  EXPECT_EQ(w.Get_finishActionData(1), holdDown);
  const auto list = [&](std::initializer_list<int> ids) {
    w.attackDataList_.Clear();
    for (int id : ids) w.attackDataList_.Add(Array<int>{id, 0});
  };
  hub.actionData_[4]->attackType_ = 0;
  list({0, 1, 2});
  EXPECT_EQ(w.Get_finishActionData(1)->id_, 2);
  EXPECT_EQ(w.Get_finishActionData(3)->id_, 1);
  list({1, 0, 4});  // the last is the hold-down, without attack type
  EXPECT_EQ(w.Get_finishActionData(1)->id_, 0);
  list({4});
  EXPECT_EQ(w.Get_finishActionData(3), holdDown);
}

// ---- The audience ----

class AudienceTest : public RefereeTest {
 protected:
  AudienceTest() {
    for (auto* slot : Slots()) {
      auto set = MakeRef<CharaSebSetData>();
      set->id_ = 20 + static_cast<int>(sebs_.size());
      sebs_.push_back(set);
      *slot = set;
    }
    hub.characterData_[3]->spProcType_ |= quilmar::data::CharacterData::SPPROCTYPE_MATCH_GUEST;
  }
  // The sets go with the test, so the slots that name them forget them.
  ~AudienceTest() override {
    for (auto* slot : Slots()) *slot = nullptr;
  }
  static std::array<decltype(&CharaSebSetData::data_sit), 4> Slots() {
    return {&CharaSebSetData::data_sit, &CharaSebSetData::data_sit_voice,
            &CharaSebSetData::data_sit_cheer, &CharaSebSetData::data_sit_armRaise};
  }
  Ref<Character2> Seated(int dataId) {
    auto person = MakeRef<Character2>();
    person->Init_param(Character2::OBJTYPE_MATCHGUEST, 50 + dataId, dataId, 0);
    person->Change_matchGuestState(Character2::MATCHGUEST_STATE_NORMAL, 0);
    return person;
  }
  std::vector<Ref<CharaSebSetData>> sebs_;
};

// Spectators swap sprite sets and wrestlers play seated moves; a reaction of time t ends in its
// t-th frame, its face brightened while it lasts.
TEST_F(AudienceTest, ReactionsLastTheirTimeAndShowAsSetsOrMoves) {
  const Ref<Character2> fan = Seated(3);
  const Ref<Character2> wrestler = Seated(1);
  wrestler->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = 0;
  fan->Change_matchGuestState(Character2::MATCHGUEST_STATE_A_CHEER, 40);
  wrestler->Change_matchGuestState(Character2::MATCHGUEST_STATE_A_CHEER, 40);
  EXPECT_TRUE(fan->Is_seb(CharaSebSetData::data_sit_cheer->id_));
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID],
            ActionData::data_data_practice_sit_cheer->id_);
  EXPECT_FALSE(wrestler->Is_seb(CharaSebSetData::data_sit_cheer->id_));
  EXPECT_TRUE(fan->Check_gameFlag(Character2::GAMEFLAG_FACE_SMILE));
  for (int frame = 1; frame <= 40; frame++) {
    ASSERT_EQ(fan->paramI_[Character2::PARAMI_MATCHGUEST_STATE],
              Character2::MATCHGUEST_STATE_A_CHEER)
        << frame;
    fan->Update_matchGuestAction();
  }
  EXPECT_EQ(fan->paramI_[Character2::PARAMI_MATCHGUEST_STATE], Character2::MATCHGUEST_STATE_NORMAL);
  EXPECT_TRUE(fan->Is_seb(CharaSebSetData::data_sit->id_));
  EXPECT_FALSE(fan->Check_gameFlag(Character2::GAMEFLAG_FACE_SMILE));
  TakeErrors();
}

// Calm crowds react rarely, spectators less than watching wrestlers; each reaction lasts 30 to 80
// frames; a count of three excites everyone.
TEST_F(AudienceTest, ExcitementRaisesTheChanceOfAReaction) {
  const auto reactions = [&](int dataId, int frames) {
    const Ref<Character2> person = Seated(dataId);
    int count = 0;
    for (int i = 0; i < frames; i++) {
      person->Update_matchGuestAction();
      if (person->paramI_[Character2::PARAMI_MATCHGUEST_STATECNT] == 0 &&
          person->paramI_[Character2::PARAMI_MATCHGUEST_STATE] != 0) {
        count++;
        const int time = person->paramI_[Character2::PARAMI_MATCHGUEST_TIME];
        EXPECT_GE(time, 30);
        EXPECT_LE(time, 80);
        person->Change_matchGuestState(Character2::MATCHGUEST_STATE_NORMAL, 0);
      }
    }
    return count;
  };
  const int frames = 100000;
  const int calmFan = reactions(3, frames);
  const int calmWrestler = reactions(1, frames);
  EXPECT_GT(calmFan, 60);  // 10 in 10000
  EXPECT_LT(calmFan, 140);
  EXPECT_GT(calmWrestler, 950);  // 110 in 10000
  EXPECT_LT(calmWrestler, 1250);
  referee->Change_refereeState(Character2::REFEREE_STATE_3COUNT);
  const int excitedFan = reactions(3, frames);
  EXPECT_GT(excitedFan, 900);  // 100 in 10000
  EXPECT_LT(excitedFan, 1100);
  TakeErrors();
}

}  // namespace
