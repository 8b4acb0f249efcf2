#include <gtest/gtest.h>

#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/PopularBonusData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "tests/game/state/EventsFixture.h"

namespace {

using quilmar::game::UserData;

class PopularityTest : public test::EventsTest {
 protected:
  // Runs the pending flow for a number of frames.
  void Flow(int frames) {
    for (int i = 0; i < frames; i++) state.Update_effectBtmBar();
  }
  int& Pending() { return state.paramI_[UserData::PARAMI_POPULARBONUS_REST_ADD]; }
};

TEST_F(PopularityTest, AGainFlowsInAfterItsAnimationFasterWhileMuchIsLeft) {
  state.townPopuarPoint_ = 0;
  state.Regist_effectBtmBar(20, 120);
  // The animation starts at -20 and the flow waits until it has counted to 15.
  Flow(34);
  EXPECT_EQ(state.townPopuarPoint_, 0);
  Flow(1);
  EXPECT_EQ(state.townPopuarPoint_, 3);
  EXPECT_EQ(state.townPopuarMaxRecord_, 3);
  Flow(200);
  EXPECT_EQ(state.townPopuarPoint_, 120);
  EXPECT_EQ(Pending(), 0);
  EXPECT_TRUE(state.effBtmBarList_.IsEmpty());  // gone after 50 counts
}

TEST_F(PopularityTest, GainsRegisteredCloseTogetherShowAsOneSum) {
  state.Regist_effectBtmBar(20, 30);
  Flow(10);
  state.Regist_effectBtmBar(20, 12);
  ASSERT_EQ(state.effBtmBarList_.Size(), 1);
  EXPECT_EQ(state.effBtmBarList_[0][UserData::EFFBTMBAR_INDEX_ADD], 42);
  EXPECT_EQ(state.effBtmBarList_[0][UserData::EFFBTMBAR_INDEX_WAIT], 4 - 20);
  EXPECT_EQ(Pending(), 42);
}

TEST_F(PopularityTest, ALossStopsAtMinusFiftyAndStillDrains) {
  state.Regist_effectBtmBar(0, -100);
  Flow(100);
  EXPECT_EQ(state.townPopuarPoint_, -50);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(state.townPopuarMaxRecord_, 0);
}

TEST_F(PopularityTest, QueuedPopularityArrivesAfterItsWaitAndLeavesTheQueue) {
  state.townPopuarPoint_ = 10;
  state.Add_townPopularPoint_regist(5, false, UserData::TPPID_CHARA);         // 10 frames
  state.Add_townPopularPoint_regist(7, false, UserData::TPPID_TENANT_BUILD);  // 25 frames
  state.Add_townPopularPoint_regist(0, false, UserData::TPPID_CHARA);         // nothing
  ASSERT_EQ(state.addTPPList_.Size(), 2);
  for (int frame = 1; frame <= 9; frame++) state.Update_addTPP();
  EXPECT_EQ(state.townPopuarPoint_, 10);
  state.Update_addTPP();
  EXPECT_EQ(state.townPopuarPoint_, 15);
  for (int frame = 11; frame <= 24; frame++) state.Update_addTPP();
  EXPECT_EQ(state.townPopuarPoint_, 15);
  state.Update_addTPP();
  EXPECT_EQ(state.townPopuarPoint_, 22);
  EXPECT_TRUE(state.addTPPList_.IsEmpty());
  // With its animation it goes the pending way.
  state.Add_townPopularPoint_regist(9, true, UserData::TPPID_CHARA);
  for (int frame = 0; frame < 10; frame++) state.Update_addTPP();
  EXPECT_EQ(Pending(), 9);
}

TEST_F(PopularityTest, TheGiftPastTheTableFallsBackToTheDefaultItemWithNoListedGift) {
  hub.itemData_ = Array<Ref<quilmar::data::ItemData>>(53);
  for (int i = 0; i < 53; i++) {
    hub.itemData_[i] = MakeRef<quilmar::data::ItemData>();
    hub.itemData_[i]->id_ = i;
  }
  hub.itemData_[52]->price_money_ = 100;
  hub.organizationData_ = {MakeRef<quilmar::data::OrganizationData>()};
  state.townPopuarMaxRecord_ = 450;
  int item = -1;
  int count = -1;
  state.Set_popularBonusOverMax(item, count);
  EXPECT_EQ(item, 52);
  EXPECT_EQ(count, 450 * 3 / 100 + 1);
  hub.itemData_[52]->price_money_ = 0;
  state.Set_popularBonusOverMax(item, count);
  EXPECT_EQ(count, 1);
}

// Without any visitor kind found nobody can bring a gift: it is granted at once, with no talk.
TEST_F(PopularityTest, AGiftActWithNobodyToBringItGrantsItDirectly) {
  hub.eventData_[400]->execsScript_ =
      Array<Array<int>>{{3, 10}, {3, 11}, {3, 12}, {3, 13}, {3, 14}};
  quilmar::data::CharacterData::data_guestList = Vector<Ptr<quilmar::data::CharacterData>>();
  auto& item = *hub.itemData_[2];
  item.Set_haveNum(0);
  state.Proc_townPopularEvent(Array<int>{40, UserData::TOWNPOPULAR_ACT_ITEM, 2});
  EXPECT_EQ(item.Get_haveNum(), 1);
  state.Proc_townPopularEvent(Array<int>{40, UserData::TOWNPOPULAR_ACT_ITEM_MULTI, 2, 4});
  EXPECT_EQ(item.Get_haveNum(), 5);
  EXPECT_TRUE(hub.delayEvents_.IsEmpty());
}

TEST_F(PopularityTest, TheMeterFillsBetweenTheThresholds) {
  // With no bonus row the meter runs over the hundred above the given one.
  hub.popularBonusData_ = decltype(hub.popularBonusData_)(0);
  state.paramI_[UserData::PARAMI_POPULARBONUS_ACHIVEVALUE] = 300;
  EXPECT_EQ(state.Get_townPopularMeterRate(350), 50);
  EXPECT_EQ(state.Get_townPopularMeterRate(500), 100);
  EXPECT_EQ(state.Get_townPopularMeterRate(100), 0);
}

TEST_F(PopularityTest, PointCurrenciesStayWithinTheirRangeAndCountEveryGain) {
  state.researchPoint_ = {9950, 5};
  state.Add_researchPoint(UserData::RESEARCHP_TRAINING, 100);
  EXPECT_EQ(state.Get_researchPoint(0), 9999);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_NUM_GETANIMALPOINT], 100);
  state.Add_researchPoint(UserData::RESEARCHP_SATISFY, 3);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_NUM_GETANIMALPOINT], 100);
  state.Sub_researchPoint(UserData::RESEARCHP_SATISFY, 50);
  EXPECT_EQ(state.Get_researchPoint(1), 0);
  EXPECT_TRUE(state.Check_payResearchPoint(1, 0));
  EXPECT_FALSE(state.Check_payResearchPoint(0, 10000));
}

}  // namespace

namespace {

using quilmar::data::PopularBonusData;

// Bonus rows at 50, 100 and 200; each opens a menu of its own so that its run can be seen.
class PopularityBonusTest : public PopularityTest {
 protected:
  PopularityBonusTest() {
    PopularBonusData::apdat_ = &hub;
    PopularBonusData::udat_ = &state;
    const int terms[] = {50, 100, 200};
    const int menus[] = {1, 2, 4};
    hub.popularBonusData_ = decltype(hub.popularBonusData_)(3);
    for (int i = 0; i < 3; i++) {
      auto row = MakeRef<PopularBonusData>();
      row->id_ = i;
      row->termValue_ = terms[i];
      row->execsScriptAry_ = Array<Array<int>>{{41, menus[i]}};
      hub.popularBonusData_[i] = row;
    }
    state.townPopuarPoint_ = 0;
  }
  // Flows a gain in, and counts the frames on which a bonus opened.
  int FlowAndCountBonusFrames(int gain) {
    state.Regist_effectBtmBar(0, gain);
    int frames = 0;
    for (int i = 0; i < 300; i++) {
      const int before = Runs(397);
      state.Update_effectBtmBar();
      if (Runs(397) > before) frames++;
      EXPECT_LE(Runs(397) - before, 1);
    }
    return frames;
  }
};

TEST_F(PopularityBonusTest, EachThresholdGivesItsBonusOnceAndPastTheLastEveryNewHundred) {
  EXPECT_EQ(FlowAndCountBonusFrames(250), 3);
  EXPECT_EQ(state.townPopuarPoint_, 250);
  for (const int menu : {1, 2, 4}) EXPECT_TRUE(state.Is_menuOpenFlag(menu, false)) << menu;
  EXPECT_EQ(Runs(398), 3);
  EXPECT_EQ(Runs(399), 2);  // not after the first row
  EXPECT_TRUE(state.townPopularBarLock_);
  for (int i = 0; i < 3; i++) EXPECT_EQ(hub.popularBonusData_[i]->Get_findState(), 1);
  // 251 to 299 give nothing; crossing 300 gives the last row's bonus again.
  EXPECT_EQ(FlowAndCountBonusFrames(40), 0);
  EXPECT_EQ(FlowAndCountBonusFrames(20), 1);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_POPULARBONUS_ACHIVEVALUE], 300);
  EXPECT_EQ(FlowAndCountBonusFrames(80), 0);
  EXPECT_EQ(FlowAndCountBonusFrames(20), 1);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_POPULARBONUS_ACHIVEVALUE], 400);
}

// The panel's corner in a window whose view has the given scale, size and pad layout, the pad
// at the scale a window of that size gives it.
class PopularityCornerTest : public test::EventsTest {
 protected:
  ~PopularityCornerTest() override {
    quilmar::form::GameForm::VIEW_W = viewW_;
    quilmar::form::GameForm::VIEW_H = viewH_;
    pad_->SetMode(padMode_);
    pad_->SetScaleRatio(padRatio_);
    view_->SetScaleRatio(viewRatio_);
  }
  void Window(int viewRatio, int viewW, int viewH, int mode) {
    view_->SetScaleRatio(viewRatio);
    view_->SetSize(viewW * viewRatio / 100, viewH * viewRatio / 100);
    pad_->SetScaleRatio(viewRatio * 0.75f);
    pad_->SetMode(mode);
    quilmar::form::GameForm::VIEW_W = viewW;
    quilmar::form::GameForm::VIEW_H = viewH;
  }
  const Ref<quilmar::surface::GameView> view_ = quilmar::surface::GameView::GetInstance();
  const Ref<quilmar::surface::GamePad> pad_ = quilmar::surface::GamePad::GetInstance();
  const int viewW_ = quilmar::form::GameForm::VIEW_W, viewH_ = quilmar::form::GameForm::VIEW_H;
  const int padMode_ = pad_->GetMode();
  const float padRatio_ = pad_->GetScaleRatio(), viewRatio_ = view_->GetScaleRatio();
};

TEST_F(PopularityCornerTest, InALandscapeWindowThePanelStaysAboveTheMenuClockAndTheSoftKey) {
  using quilmar::surface::GamePad;
  // 800 x 480 and 1280 x 720 windows: the view at scales 2 and 3, both 240 units high.
  for (const int ratio : {200, 300}) {
    const int viewW = ratio == 200 ? 400 : 427;
    Window(ratio, viewW, 240, GamePad::MODE_OVERLAP);
    const auto corner = state.Get_townPopularCorner();
    EXPECT_EQ(corner[0], viewW);
    // In screen pixels from the bottom: the panel's bottom, the clock's top and the key's top.
    const float bottom = (240 - (corner[1] - 5)) * ratio / 100.0f;
    const float pad = ratio * 0.75f / 100;
    EXPECT_GT(bottom, GamePad::CORNER_TOP * pad) << ratio;
    EXPECT_GT(bottom, GamePad::SOFT_H * pad) << ratio;
    // And no higher than the clock needs.
    EXPECT_LT(bottom, (GamePad::CORNER_TOP + 6) * pad) << ratio;
  }
}

}  // namespace
