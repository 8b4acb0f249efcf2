/*
 * Checks the match director's crowd voltage, combo display, hit records, camera shake and zoom.
 * Gains enter a queue as side, amount and wait; Update_combo_voltage lets them ripen, shows them
 * as one figure and then counts that figure into the voltage. Tests stand in for the game loop by
 * calling an update method once per frame, so the loop counts are the timing under test. The
 * director is a singleton and the commentary rows are statics, so what a test changes there has to
 * be put back.
 */
#include <gtest/gtest.h>

#include "game/data/rivals/OrganizationData.h"
#include "game/match/ActionInfo.h"
#include "game/town/Camera.h"
#include "tests/game/match/RingFixture.h"

namespace {

using quilmar::data::ActionData;
using quilmar::game::Character2;
using quilmar::game::MatchInfo;
using quilmar::game::UserData;
using MatchManager = quilmar::game::MatchManager;

class VoltageTest : public test::RingTest {
 protected:
  // Init comes first because the director is shared by all tests of the process and may hold
  // values of the one before. The match flag must be on, since without it gains are not queued and
  // the shake does not start.
  VoltageTest() : director(*MatchManager::GetInstance()) {
    director.Init();
    director.matchInfoList_.Add(MakeRef<MatchInfo>());
    // Eight organisations; the booked one is the weakest but one, so the gauge's scale is 500.
    hub.organizationData_ = decltype(hub.organizationData_)(8);
    for (int i = 0; i < 8; i++) {
      hub.organizationData_[i] = MakeRef<quilmar::data::OrganizationData>();
      hub.organizationData_[i]->id_ = i;
    }
    state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_ORGANIZATIONDATAID] = 1;
    state.On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
    TakeErrors();
  }
  // The flag and the director's state would otherwise reach the next test.
  ~VoltageTest() override {
    state.Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
    director.Init();
  }
  // Rest is the part of the shown figure that is not yet counted into the voltage. Drawn is the
  // whole figure, which stays on show after Rest has reached 0.
  int Rest() const { return director.paramI_[MatchManager::PARAMI_VOLTAGE_TEAM1_ADD_REST]; }
  int Drawn() const { return director.paramI_[MatchManager::PARAMI_VOLTAGE_TEAM1_ADD_DRAW]; }

  MatchManager& director;
};

TEST_F(VoltageTest, TheGaugeIconClimbsByFifthsOfTheScale) {
  EXPECT_EQ(MatchManager::Get_voltageDrawMax(true), 500);
  // With false the result is 33 percent of the scale: 500 x 0.33 = 165.
  EXPECT_EQ(MatchManager::Get_voltageDrawMax(false), 165);
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_ORGANIZATIONDATAID] = 7;
  EXPECT_EQ(MatchManager::Get_voltageDrawMax(true), 1200);
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_ORGANIZATIONDATAID] = 1;
  // Each row holds voltage, animation counter and expected frame. A fifth of 500 is 100, so 99
  // gives frame 1, 100 gives frame 2 and 400 gives frame 5. In the top fifth and at the full scale
  // the counter switches between two frames, 5 and 6 or 7 and 8. A negative voltage shows the
  // lowest frame.
  const std::vector<std::tuple<int, int, int>> cases{
      {0, 0, 1},   {99, 0, 1},  {100, 0, 2},  {399, 0, 4}, {400, 0, 5},
      {499, 6, 6}, {500, 0, 7}, {900, 11, 8}, {-50, 0, 1},
  };
  for (const auto& [voltage, cnt, frame] : cases) {
    EXPECT_EQ(MatchManager::Get_voltageIconSebF(voltage, cnt, true, true), frame) << voltage;
  }
  EXPECT_EQ(MatchManager::Get_voltageValueRate(250, true), 50);
  // The rate is a percentage and stops at 100, even though 900 is beyond the scale of 500.
  EXPECT_EQ(MatchManager::Get_voltageValueRate(900, true), 100);
}

TEST_F(VoltageTest, GainsOfOneFrameAreCountedInTogether) {
  director.Set_voltageValue(0, 100);
  // Both gains wait 3 updates. They ripen in the same one, so a single figure of 15 + 10 = 25
  // appears.
  director.Regist_combo_voltage(0, 15, 3);
  director.Regist_combo_voltage(1, 10, 3);
  for (int i = 0; i < 2; i++) director.Update_combo_voltage();
  EXPECT_EQ(Drawn(), 0);
  director.Update_combo_voltage();
  EXPECT_EQ(Drawn(), 25);
  EXPECT_TRUE(director.registVoltageList_.IsEmpty());
  // Each side keeps what it gained for its combo display.
  EXPECT_EQ(director.Get_combo_voltage(0), 15);
  EXPECT_EQ(director.Get_combo_voltage(1), 10);
  EXPECT_EQ(director.Get_matchGuestVoltage(), 25);
  // The figure jumps and waits (frames 1-19); it is counted in over frames 20-39 and then
  // stays until frame 60.
  for (int i = 0; i < 18; i++) director.Update_combo_voltage();
  EXPECT_EQ(director.Get_voltageValue(0), 100);
  for (int i = 0; i < 20; i++) director.Update_combo_voltage();
  EXPECT_EQ(director.Get_voltageValue(0), 125);
  EXPECT_EQ(Rest(), 0);
  for (int i = 0; i < 20; i++) director.Update_combo_voltage();
  EXPECT_EQ(Drawn(), 25);
  // 1 + 18 + 20 + 20 = 59 frames have passed, so this update is frame 60 and takes the figure
  // away.
  director.Update_combo_voltage();
  EXPECT_EQ(Drawn(), 0);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(VoltageTest, AGainInTheCountingRestartsTheFigureWithTheRest) {
  director.Set_voltageValue(0, 0);
  director.Regist_addVoltage(0, 20);
  // Frame 30 lies inside the counting of frames 20 to 39, so some of the 20 has been counted, but
  // not all of it.
  for (int i = 0; i < 30; i++) director.Update_combo_voltage();
  const int counted = director.Get_voltageValue(0);
  EXPECT_GT(counted, 0);
  EXPECT_LT(counted, 20);
  director.Regist_addVoltage(0, 10);
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_VOLTAGE_TEAM1_CNT], 0);
  // The new figure is what was left of the first gain plus the second: (20 - counted) + 10. What
  // was already counted stays in the voltage and is not counted twice.
  EXPECT_EQ(Rest(), 30 - counted);
  for (int i = 0; i < 60; i++) director.Update_combo_voltage();
  EXPECT_EQ(director.Get_voltageValue(0), 30);
  // A loss of voltage shows as a figure, but the counting moves only gains.
  director.Regist_addVoltage(0, -100);
  for (int i = 0; i < 60; i++) director.Update_combo_voltage();
  EXPECT_EQ(director.Get_voltageValue(0), 30);
  // Added directly, the loss does reach the voltage: 30 - 100 stops at 0 and does not go negative.
  director.Add_voltageValue(0, -100);
  EXPECT_EQ(director.Get_voltageValue(0), 0);
  // The whole match has one voltage, whichever side is named.
  director.Add_voltageValue(1, 40);
  EXPECT_EQ(director.Get_voltageValue(0), 40);
  director.Set_voltageValue(1, 70);
  EXPECT_EQ(director.Get_voltageValue(0), 70);
  EXPECT_EQ(director.Get_voltageValue(1), 70);
  // A value set for side 1 is kept in the slot of team 1, and the slot of team 2 stays unused.
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_VOLTAGEVALUE_TEAM2], 0);
}

TEST_F(VoltageTest, ASpecialSituationQueuesItsGainAfterItsGuestComment) {
  const Ref<quilmar::data::CommentaryData> cheer = MakeRef<quilmar::data::CommentaryData>();
  cheer->registWait_ = 12;
  // This static row supplies the wait, so the gain of the escape is held back for 12 updates.
  quilmar::data::CommentaryData::data_guest_submissionEscape = cheer;
  director.Regist_addVoltage_spSituation(1, MatchManager::ADDVOLTAGE_ID_SUBMISSION_ESCAPE, "",
                                         false, nullptr);
  director.Regist_addVoltage_spSituation(0, MatchManager::ADDVOLTAGE_ID_MATCH_DRAW, "", false,
                                         nullptr);
  director.Regist_addVoltage_spSituation(0, MatchManager::ADDVOLTAGE_ID_COSTUME, "", false,
                                         nullptr);
  ASSERT_EQ(director.registVoltageList_.Size(), 3);
  // An entry is side, gain, wait. A draw costs 100 voltage, and the costume's gain has no wait at
  // all.
  EXPECT_TRUE(director.registVoltageList_[0].SameElements(Array<int>{1, 5, 12}));
  EXPECT_TRUE(director.registVoltageList_[1].SameElements(Array<int>{0, -100, 10}));
  EXPECT_TRUE(director.registVoltageList_[2].SameElements(Array<int>{0, 15, 0}));
  ASSERT_TRUE(director.guestCommentDelay_.has_value());
  EXPECT_EQ(director.guestCommentDelay_->teamId, 1);
  // The static outlives the test, so it goes back to the fixture's row; otherwise later tests
  // would find this one with its wait of 12.
  quilmar::data::CommentaryData::data_guest_submissionEscape = moment_;
  // Outside a match nothing is queued.
  state.Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  director.Regist_addVoltage_spSituation(0, MatchManager::ADDVOLTAGE_ID_COSTUME, "", false,
                                         nullptr);
  EXPECT_EQ(director.registVoltageList_.Size(), 3);
}

TEST_F(VoltageTest, AThrowThatHurtsRaisesTheCrowdAndTheSideDisplay) {
  Teams(1, 1);
  director.Set_battleThread(battle);
  const Ref<Character2> thrower = Member(0, 0);
  const Ref<ActionData> slam = hub.actionData_[1];
  const Ref<quilmar::data::CommentaryData> gasp = MakeRef<quilmar::data::CommentaryData>();
  gasp->registWait_ = 7;
  quilmar::data::CommentaryData::data_guest_damage_throw = gasp;
  // No performer is passed, yet the hit, the damage and the move still show up in the display of
  // side 1.
  director.Regist_comboInfo(nullptr, 1, slam, 1, 40, "");
  ASSERT_EQ(director.registVoltageList_.Size(), 1);
  const int gain = director.registVoltageList_[0][1];
  // The gain is checked as a range of 18 to 22, not as one exact number.
  EXPECT_TRUE(gain >= 18 && gain < 23) << gain;
  EXPECT_EQ(director.registVoltageList_[0][2], 7);
  EXPECT_EQ(director.Get_combo_hitNum(1), 1);
  EXPECT_EQ(director.Get_combo_damage(1), 40);
  EXPECT_EQ(director.Get_combo_actionData(1).get(), slam.get());
  // A hit without damage counts, but the crowd only reacts to a hurt.
  director.Regist_comboInfo(thrower, 0, slam, 1, 0, "");
  EXPECT_EQ(thrower->Get_hitNum(), 1);
  EXPECT_EQ(director.Get_combo_hitNum(0), 1);
  EXPECT_EQ(director.registVoltageList_.Size(), 1);
  quilmar::data::CommentaryData::data_guest_damage_throw = moment_;
  // The display holds 60 frames after its last change and comes down in the next.
  thrower->paramI_[Character2::PARAMI_COMBO_ACTID] = 3;
  // The display takes the side's performer from this slot, which is how it finds whose combo id to
  // reset.
  battle->update_mainChara_[0] = thrower;
  for (int i = 0; i < 60; i++) director.Update_comboInfo_newVer();
  EXPECT_EQ(director.Get_combo_hitNum(0), 1);
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_COMBO_TEAM1_SLIDECNT], 60);
  director.Update_comboInfo_newVer();
  EXPECT_EQ(director.Get_combo_hitNum(0), 0);
  EXPECT_FALSE(director.Get_combo_actionData(0));
  EXPECT_EQ(thrower->paramI_[Character2::PARAMI_COMBO_ACTID], -1);
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_COMBO_TEAM1_SLIDECNT], 0);
  TakeErrors();
}

TEST_F(VoltageTest, AHitRecordGoesTwentyFreeFramesAfterItsTargetIsLeftAlone) {
  Teams(1, 1);
  director.Set_battleThread(battle);
  const Ref<Character2> target = Member(1, 0);
  // The second entry of a record is the object id of its target. No one in the ring has the id 99,
  // so the other record loses its target at the first update.
  director.comboInfo_.Add(Array<int>{1, target->Get_objId(), 0, 1, 0, 10});
  director.comboInfo_.Add(Array<int>{1, 99, 0, 1, 0, 10});
  // Flying high, the target is still under attack and its record waits.
  target->pos_.SetY(30.0f);
  director.Update_comboInfo();
  // The record of a target that is not in the ring is gone at once.
  ASSERT_EQ(director.comboInfo_.Size(), 1);
  for (int i = 0; i < 30; i++) director.Update_comboInfo();
  // The counter stays at 0 for as long as the target is in the air, so the twenty frames start
  // only after it is down.
  EXPECT_EQ(director.comboInfo_[0][MatchManager::COMBOINFO_IDX_UPDATECNT], 0);
  target->pos_.SetY(0.0f);
  for (int i = 0; i < 19; i++) director.Update_comboInfo();
  EXPECT_EQ(director.comboInfo_.Size(), 1);
  director.Update_comboInfo();
  EXPECT_TRUE(director.comboInfo_.IsEmpty());
  TakeErrors();
}

TEST_F(VoltageTest, TheCameraShakesTwoPixelsEachWayDuringAHitStop) {
  quilmar::game::Camera::pos.Set(50.0f, 20.0f, 0.0f);
  director.Start_shake();
  std::vector<int> xs;
  for (int i = 0; i < 6; i++) {
    director.Update_shake();
    xs.push_back(static_cast<int>(quilmar::game::Camera::pos.GetX()));
  }
  // The offsets run -2, +2, +2, -2 and then repeat. They are measured from the start at 50, so the
  // camera stays between 48 and 52 and does not drift.
  EXPECT_EQ(xs, (std::vector<int>{48, 52, 52, 48, 48, 52}));
  // The last step left the camera at 52, so the finish has to put the starting position back.
  director.Finish_shake();
  EXPECT_EQ(quilmar::game::Camera::pos.GetX(), 50.0f);
  // Outside a match nothing shakes.
  state.Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  director.Start_shake();
  director.Update_shake();
  EXPECT_EQ(quilmar::game::Camera::pos.GetX(), 50.0f);
}

TEST_F(VoltageTest, TheZoomAimsAtThePerformerOfTheMove) {
  using quilmar::game::ActionInfo;
  using quilmar::game::Camera;
  Teams(1, 1);
  director.Set_battleThread(battle);
  const Ref<Character2> diver = Member(0, 0);
  const Ref<Character2> target = Member(1, 0);
  battle->update_mainChara_[0] = diver;
  battle->update_mainChara_[1] = target;
  const Ref<ActionData> dive = hub.actionData_[1];
  dive->attackType_ = ActionData::ATTACKTYPE_AIR;
  const auto info = MakeRef<ActionInfo>();
  info->Set_actionDataId(dive->id_, 0);
  info->Set_chara_target(target);
  diver->screen_pos_ = {40, 60};
  target->screen_pos_ = {120, 90};
  // This saved position is where the zoom starts, and also where it aims when neither side has a
  // move.
  Camera::saveInitSPos.Set(10.0f, 20.0f, 0.0f);
  // A dive too: the zoom looks at the one who performs it, not at the one it lands on.
  diver->now_actionInfo_ = info;
  diver->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = dive->id_;
  director.Start_scaleEff();
  EXPECT_EQ(director.scaleEffState_, MatchManager::SCALEEFFSTATE_SCALE);
  // 40 is the diver's own x; aiming at the target would give 120.
  EXPECT_EQ(director.scaleEff_goalSpos.GetX(), 40.0f);
  EXPECT_EQ(director.scaleEff_goalSpos.GetY(), 75.0f);
  EXPECT_EQ(director.scaleEff_startSpos.GetX(), 10.0f);
  EXPECT_EQ(director.Get_matchGuestVoltage(), 10);
  // Without a move of team 0's performer, team 1's is looked at; with neither, the start.
  diver->now_actionInfo_ = nullptr;
  target->now_actionInfo_ = info;
  director.Start_scaleEff();
  EXPECT_EQ(director.scaleEff_goalSpos.GetX(), 120.0f);
  target->now_actionInfo_ = nullptr;
  director.Start_scaleEff();
  EXPECT_EQ(director.scaleEff_goalSpos.GetX(), 10.0f);
  EXPECT_EQ(director.scaleEff_goalSpos.GetY(), 20.0f);
}

}  // namespace
