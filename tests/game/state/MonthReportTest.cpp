#include <gtest/gtest.h>

#include "framework/app/canvas/Canvas.h"
#include "tests/game/state/StateFixture.h"

namespace {

using pivra::morla::ui::Canvas;
using quilmar::game::UserData;

class MonthReportTest : public test::StateTest {
 protected:
  MonthReportTest() {
    SetDate(0, 4, 3);
    state.memberPlayerDataList_.AddElement(hub.characterData_[1]);
    state.memberPlayerDataList_.AddElement(hub.characterData_[2]);
  }
  // Income and expense of this month in one money category.
  void Book(int category, int income, int expense) {
    state.records_[0][4][category][0] = income;
    state.records_[0][4][category][1] = expense;
  }
  int Entry(int index) { return state.monthWindowData_[index]; }
  bool High(int index) { return state.monthDispDataHighFlg_[index]; }
};

TEST_F(MonthReportTest, TheReportTakesTheSalesCategoriesOfThisMonth) {
  Book(UserData::RECORD_ID_MATCH, 9999, 9999);
  Book(1, 500, 900);
  Book(3, 200, 0);
  state.records_[1][4][1][0] = 7777;  // last year
  state.Start_monthWindowData();
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_INCOME_ADD), 700);
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_INCOME_SUB), 900);
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_INCOME_SUM), -200);
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_CHARANUM), 2);
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_ORGANIZATION_POPULAR), state.Get_townPopularPoint());
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_TENANTBONUS_ROOT), 0);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_COST_MONTHUPKEEP_CHARA],
            Person(1).Get_salary() + Person(2).Get_salary());
  EXPECT_EQ(state.paramI_[UserData::PARAMI_COST_MONTHUPKEEP_TENANT], 0);
  EXPECT_EQ(state.Get_monthSellTop(), 700);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_INCOME);
  EXPECT_TRUE(state.Check_gameFlag(UserData::GAMEFLAG_START_MONTHWINDOW));
}

TEST_F(MonthReportTest, ANewRecordNeedsAnEarlierPositiveHigh) {
  Book(1, 300, 200);
  state.Start_monthWindowData();
  for (int i = 0; i < UserData::MONTHWINDOW_MAX; i++) EXPECT_FALSE(High(i)) << i;
  // A better total on a smaller income marks the total only.
  Book(1, 200, 50);
  state.Start_monthWindowData();
  EXPECT_TRUE(High(UserData::MONTHWINDOW_INCOME_SUM));
  EXPECT_FALSE(High(UserData::MONTHWINDOW_INCOME_ADD));
  EXPECT_EQ(state.monthDispDataHigh_[UserData::MONTHWINDOW_INCOME_SUM], 150);
  EXPECT_EQ(state.monthDispDataHigh_[UserData::MONTHWINDOW_INCOME_ADD], 300);
  EXPECT_EQ(state.Get_monthSellTop(), 300);
  Book(1, 100, 50);
  state.Start_monthWindowData();
  EXPECT_FALSE(High(UserData::MONTHWINDOW_INCOME_SUM));
}

TEST_F(MonthReportTest, EachPageLastsAHundredFramesOrEndsOnSelect) {
  state.Start_monthWindowData();
  for (int i = 0; i < 99; i++) state.Update_monthWindow();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_INCOME);
  state.Update_monthWindow();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_TENANTBONUS);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATECNT], 0);
  state.Update_monthWindow();
  Canvas::GetInstance()->KeyClickImmediate(Canvas::KEY_SELECT);
  state.Update_monthWindow();
  TakeErrors();  // the point currency may not be written yet
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_NOTDISP);
  // A bonus of 0 still shows its popup.
  EXPECT_TRUE(hub.Cheack_existPopup(22));
  state.Update_monthWindow();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_NOTDISP);
}

TEST_F(MonthReportTest, TheTicketPriceAddsItsBonuses) {
  EXPECT_EQ(state.Get_ticketPrice(), UserData::TICKET_PRICE_INIT);
  state.Add_ticketPrice(15);
  state.paramI_[UserData::PARAMI_TICKET_PRICE_SPCONNER] = 20;
  EXPECT_EQ(state.Get_ticketPrice(), 135);
}

}  // namespace
