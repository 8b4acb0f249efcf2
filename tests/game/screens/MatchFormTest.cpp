#include <gtest/gtest.h>

#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/storage/records/Property.h"
#include "game/match/ActionInfo.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "tests/game/match/RingFixture.h"

namespace {

using pivra::morla::ui::Canvas;
using quilmar::form::MatchForm;
using quilmar::game::UserData;

class MatchFormTest : public test::RingTest {
 protected:
  MatchFormTest() {
    Teams(1, 1);
    director = MatchManager::GetInstance();
    director->Set_battleThread(battle);
    director->Change_state(MatchManager::STATE_MAIN);
    MatchForm::Setting();
    MatchForm::udat_ = &state;
    hub.frmMatch_ = form;
    battle->update_mainChara_[0] = Member(0, 0);
    battle->update_target_[0] = Member(1, 0);
    down = hub.actionData_[4]->id_;
    quilmar::main::AppData::canvas_ = Canvas::GetInstance();
    TakeErrors();
  }
  ~MatchFormTest() override {
    director->Set_battleThread(nullptr);
    director->Change_state(MatchManager::STATE_INIT);
    hub.frmMatch_ = nullptr;
    MatchForm::udat_ = nullptr;
    quilmar::main::AppData::canvas_ = nullptr;
  }

  // The opponent lies down after a throw, and the flow judges the throw.
  void OpponentFloored(int afterglow) {
    Member(1, 0)->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = down;
    Member(1, 0)->paramI_[Character2::PARAMI_AFTERGLOW_TIME] = afterglow;
    battle->Change_phase(BattleThread::PHASE_RESULT);
    battle->paramI_[BattleThread::PARAMI_PHASECNT] = 12;
  }
  // The referee counts over the player's wrestler, who lies under the pin.
  Ref<Character2> PlayerPinned() {
    auto referee = MakeRef<Character2>();
    referee->Init_param(Character2::OBJTYPE_REFEREE, 90, 0, 0);
    referee->paramI_[Character2::PARAMI_REFEREE_STATE] = Character2::REFEREE_STATE_3COUNT;
    referee->paramI_[Character2::PARAMI_REFEREE_STATECNT] = 33;
    hub.matchCharaList_.Add(referee);
    Member(0, 0)->now_actionInfo_ = MakeRef<quilmar::game::ActionInfo>();
    Member(0, 0)->paramI_[Character2::PARAMI_ANIME_ACTION_CHARAINDEX] = 1;
    return referee;
  }
  int ButtonCnt() const { return director->paramI_[MatchManager::PARAMI_BUTTON_CNT]; }

  Ptr<MatchManager> director;
  Ref<MatchForm> form = MakeRef<MatchForm>();
  int down = 0;
};

TEST_F(MatchFormTest, TheFallButtonIsOfferedOverAFlooredOpponentAndStoresThePhaseCount) {
  director->paramI_[MatchManager::PARAMI_BUTTON_CNT] = 99;
  EXPECT_FALSE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL));
  EXPECT_EQ(ButtonCnt(), 0);
  OpponentFloored(0);
  EXPECT_FALSE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL));
  OpponentFloored(1);
  EXPECT_TRUE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL));
  EXPECT_EQ(ButtonCnt(), 12);
  // A player's wrestler that is down itself gets no button, and the count stays as it was.
  Member(0, 0)->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = down;
  EXPECT_FALSE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL));
  EXPECT_EQ(ButtonCnt(), 12);
  // Outside the engine's main state, or without a flow, nothing is offered or stored.
  Member(0, 0)->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = 0;
  director->Change_state(MatchManager::STATE_RESULT);
  EXPECT_FALSE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL));
  director->Change_state(MatchManager::STATE_MAIN);
  director->Set_battleThread(nullptr);
  EXPECT_FALSE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL));
  EXPECT_EQ(ButtonCnt(), 12);
  EXPECT_FALSE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_SPECIAL_ACTION));
}

TEST_F(MatchFormTest, TheEscapeButtonIsOfferedToThePinnedWrestlerWithTheRefereesCount) {
  EXPECT_FALSE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_3COUNT_ESCAPE));
  const Ref<Character2> referee = PlayerPinned();
  EXPECT_TRUE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_3COUNT_ESCAPE));
  EXPECT_EQ(ButtonCnt(), 33);
  // The one who pins is the first character of the move: no button for it.
  Member(0, 0)->paramI_[Character2::PARAMI_ANIME_ACTION_CHARAINDEX] = 0;
  EXPECT_FALSE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_3COUNT_ESCAPE));
  EXPECT_EQ(ButtonCnt(), 0);
  // The special button has a label and no situation.
  EXPECT_FALSE(MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_SPECIAL_ACTION));
  referee->Dispose();
}

TEST_F(MatchFormTest, APressSetsTheFlagsOfTheOfferedButtonAndTheFallWins) {
  // No button offered: only the pressed look.
  form->Proc_touchBtmButton(0);
  EXPECT_EQ(director->Get_buttonTouchDownCnt(), 3);
  EXPECT_FALSE(director->Check_gameFlag(MatchManager::GAMEFLAG_RESERVE_P1_FALL));
  EXPECT_FALSE(director->Check_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE));
  const Ref<Character2> referee = PlayerPinned();
  // Keys other than the first press nothing but the look.
  form->Proc_touchBtmButton(2);
  EXPECT_FALSE(director->Check_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE));
  form->Proc_touchBtmButton(0);
  EXPECT_TRUE(director->Check_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE));
  EXPECT_TRUE(state.Check_gameFlag(UserData::GAMEFLAG_FIRSTBUTTON_ESCAPE));
  EXPECT_FALSE(state.Check_gameFlag(UserData::GAMEFLAG_FIRSTBUTTON_FALL));
  director->Off_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE);
  // With both offered, the fall is pressed.
  OpponentFloored(5);
  form->Proc_touchBtmButton(0);
  EXPECT_TRUE(director->Check_gameFlag(MatchManager::GAMEFLAG_RESERVE_P1_FALL));
  EXPECT_FALSE(director->Check_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE));
  EXPECT_TRUE(state.Check_gameFlag(UserData::GAMEFLAG_FIRSTBUTTON_FALL));
  referee->Dispose();
  TakeErrors();
}

TEST_F(MatchFormTest, TheZoomStaysWithinItsRangeAndOnlyAChangeAsksForRerenders) {
  MatchForm::isUpdateStaticRender = false;
  form->Set_scale(100);
  EXPECT_FALSE(MatchForm::isUpdateStaticRender);
  for (const auto& [asked, got] : {std::pair{250, 200}, {20, 50}, {120, 120}, {200, 200}}) {
    form->Set_scale(asked);
    EXPECT_EQ(form->Get_scale(), got) << asked;
  }
  EXPECT_TRUE(MatchForm::isUpdateStaticRender);
  EXPECT_EQ(MatchForm::updateStaticRenderNum, 2);
  EXPECT_EQ(MatchForm::Get_scaleMax(), 200);
}

TEST_F(MatchFormTest, TheFastForwardLabelGainsADotEveryFiveSkippedFrames) {
  const String base = MatchForm::Get_skipLabel(true, 4);
  EXPECT_FALSE(base.IsNullOrEmpty());
  EXPECT_TRUE(MatchForm::Get_skipLabel(true, 3).IsNullOrEmpty());
  EXPECT_TRUE(MatchForm::Get_skipLabel(false, 10).IsNullOrEmpty());
  for (const auto& [count, dots] :
       {std::pair{7, 0}, {8, 1}, {12, 1}, {13, 2}, {18, 3}, {22, 3}, {23, 0}, {28, 1}}) {
    String expected = base;
    for (int i = 0; i < dots; i++) expected = expected + ".";
    EXPECT_EQ(MatchForm::Get_skipLabel(true, count), expected) << count;
  }
}

TEST_F(MatchFormTest, TheIdleGlowGrowsInFadesOutAndRests) {
  struct Case {
    int cnt, scale, alpha, frame;
  };
  for (const Case& c :
       {Case{0, 150, 51, 0}, Case{3, 115, 153, 0}, Case{6, 100, 255, 1}, Case{8, 100, 119, 1},
        Case{9, 100, 255, -1}, Case{12, 100, 255, -1}, Case{13, 150, 51, 0}}) {
    const auto glow = MatchForm::Get_btmButtonEffect(c.cnt);
    EXPECT_EQ(glow[0], c.scale) << c.cnt;
    EXPECT_EQ(glow[1], c.alpha) << c.cnt;
    EXPECT_EQ(glow[2], c.frame) << c.cnt;
  }
}

TEST_F(MatchFormTest, TheIntroductionPanelPacksItsRowsAboveTheCommentaryPlate) {
  struct Case {
    int viewH, rows, plateH, top, pitch;
  };
  for (const Case& c :
       {Case{252, 1, 36, 187, 21}, Case{252, 2, 36, 177, 19}, Case{252, 3, 36, 158, 19},
        Case{300, 3, 36, 206, 19}, Case{300, 3, 20, 213, 19}, Case{300, 2, 20, 211, 21},
        Case{252, 3, 20, 165, 19}}) {
    const auto layout = MatchForm::Get_admissionLayout(c.viewH, c.rows, c.plateH);
    EXPECT_EQ(layout[0], c.top) << c.viewH << " " << c.rows << " " << c.plateH;
    EXPECT_EQ(layout[1], c.pitch) << c.viewH << " " << c.rows << " " << c.plateH;
    // The last row ends above the plate and above the 29 pixels the panel always leaves free.
    EXPECT_LE(layout[0] + layout[1] * (c.rows - 1) + 19, c.viewH - std::max(29, c.plateH));
  }
}

TEST_F(MatchFormTest, TheIntroductionRowsWeightKeepsItsPartsApartAndInsideThePlate) {
  // "kg" at sizes 10 to 7, and weights of two and three figures before the point (8-pixel
  // digits): a lightweight, a heavyweight and the heaviest a wrestler can be.
  constexpr int PLATE_RIGHT = 215, HP_METER_RIGHT = 123, LABEL_ROOM = 30;
  for (const int kg : {13, 12, 10}) {
    for (const int figures : {28, 36}) {
      const auto at = MatchForm::Get_admissionWeightLayout(kg, figures);
      SCOPED_TRACE(std::to_string(kg) + " " + std::to_string(figures));
      // A column of paper between the figures' ink plates and the words on either side.
      EXPECT_GE(at.kgRight - kg - at.figuresRight, 2);
      EXPECT_GE(at.figuresRight - figures - at.labelRight, 2);
      // Clear of the plate's rounded end, and the name's room clear of the HP meter.
      EXPECT_LE(at.kgRight, PLATE_RIGHT - 6);
      EXPECT_GT(at.labelRight - LABEL_ROOM, HP_METER_RIGHT);
    }
  }
}

TEST_F(MatchFormTest, HoldingSelectSpeedsUpOnlyTheEntrance) {
  const auto canvas = Canvas::GetInstance();
  form->canvas_ = canvas;
  form->ChangeState(MatchForm::STATE_BACK);
  // Straight into the entrance, without its set-up.
  director->paramI_[MatchManager::PARAMI_STATE] = MatchManager::STATE_ENTER;
  canvas->KeyDown(Canvas::KEY_SELECT);
  canvas->DecideKeyState();
  form->Update();
  EXPECT_EQ(MatchForm::FRAME_SKIP, 4);
  form->Update();
  EXPECT_EQ(director->paramI_[MatchManager::PARAMI_SKIP_CNT], 2);
  EXPECT_EQ(form->stateCnt_, 8);
  // Once the bout is on, the held key speeds nothing up and the count starts again.
  director->Change_state(MatchManager::STATE_MAIN);
  form->Update();
  EXPECT_EQ(MatchForm::FRAME_SKIP, 1);
  EXPECT_EQ(director->paramI_[MatchManager::PARAMI_SKIP_CNT], 0);
  canvas->KeyUp(Canvas::KEY_SELECT);
  canvas->DecideKeyState();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHUPDATE_CNT_MATCH], 3);
  form->canvas_ = nullptr;
}

TEST_F(MatchFormTest, TheCountersWrapToZeroAndStateChangesRestartTheCount) {
  form->ChangeState(MatchForm::STATE_BACK);
  form->stateCnt_ = 2147483646;
  form->frame_ = 2147483646;
  form->Update();
  EXPECT_EQ(form->stateCnt_, 0);
  EXPECT_EQ(form->frame_, 0);
  form->ChangeState(MatchForm::STATE_MAIN);
  EXPECT_EQ(form->stateCnt_, 0);
  EXPECT_EQ(form->state_, MatchForm::STATE_MAIN);
  EXPECT_EQ(form->ToString(), "MatchForm:0,-1,0");
}

}  // namespace
