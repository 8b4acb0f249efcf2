#include <gtest/gtest.h>

#include "framework/app/canvas/Canvas.h"
#include "game/data/town/TenantData.h"
#include "game/town/Camera.h"
#include "game/town/Tenant.h"
#include "tests/game/state/StateFixture.h"

namespace {

using pivra::morla::ui::Canvas;
using quilmar::data::TenantData;
using quilmar::game::Camera;
using quilmar::game::Tenant;
using quilmar::game::UserData;

// A facility row of 66 cells with an upkeep of `upkeep` at every level.
String Facility(int id, int upkeep) {
  std::vector<std::pair<int, std::string>> cells{{0, std::to_string(id)}, {1, "Kind"}, {31, "x"}};
  for (const int list : {12, 28, 30, 33, 34, 38, 39, 40, 41, 42, 46, 47,
                         49, 53, 54, 55, 56, 58, 59, 60, 61, 62, 63}) {
    cells.push_back({list, ""});
  }
  cells.push_back({23, std::to_string(upkeep)});
  cells.push_back({24, std::to_string(upkeep)});
  std::vector<std::string> line(66, "0");
  for (const auto& [index, text] : cells) line[static_cast<size_t>(index)] = text;
  std::string text;
  for (size_t i = 0; i < line.size(); i++) text += (i ? "\t" : "") + line[i];
  return String(text);
}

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

// The box's figures are the whole month's money, so its total is what the balance moved by;
// the best month's sales count only wrestlers and facilities.
TEST_F(MonthReportTest, TheReportTakesEveryCategoryOfThisMonth) {
  Book(UserData::RECORD_ID_MATCH, 900, 500);
  Book(1, 500, 900);
  Book(UserData::RECORD_ID_BUILD, 0, 1500);
  Book(3, 200, 0);
  Book(UserData::RECORD_ID_SHOP, 100, 400);
  Book(UserData::RECORD_ID_ELSE, 50, 0);
  state.records_[1][4][1][0] = 7777;  // last year
  state.records_[0][3][0][0] = 7777;  // last month
  state.Start_monthWindowData();
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_INCOME_ADD), 1750);
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_INCOME_SUB), 3300);
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_INCOME_SUM), -1550);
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

// Plants and equipment cost upkeep but are no facility of the count; a kind counts once.
TEST_F(MonthReportTest, FacilitiesPayUpkeepAndEachKindGivesItsBonusOnce) {
  hub.tenantData_ = Array<Ref<TenantData>>{MakeRef<TenantData>(Facility(0, 9)),
                                           MakeRef<TenantData>(Facility(1, 4))};
  hub.tenantData_[0]->buildBonus_ = 30;
  hub.tenantData_[1]->buildBonus_ = 5;
  hub.tenantData_[1]->wType2_ = TenantData::WTYPE2_PLANT;
  for (const int row : {0, 0, 1}) {
    const auto tenant = MakeRef<Tenant>();
    tenant->tenantDataId_ = row;
    state.tenantList_.AddElement(tenant);
  }
  state.Start_monthWindowData();
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_TENANTNUM), 2);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_COST_MONTHUPKEEP_TENANT], 9 + 9 + 4);
  EXPECT_EQ(state.tenantList_[0]->paramI_[Tenant::PARAMI_RECORD], -9);
  EXPECT_EQ(state.tenantList_[2]->paramI_[Tenant::PARAMI_RECORD], -4);
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_TENANTBONUS_ROOT), 2);
  EXPECT_EQ(Entry(UserData::MONTHWINDOW_TENANTBONUS_BONUS), 35);
  state.tenantList_.RemoveAllElements();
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

// The type-learned banner stands where the report does and hides it; the report waits under it,
// neither running out its page nor taking a press, and shows its page whole once the banner goes.
TEST_F(MonthReportTest, APageWaitsUnseenWhileTheBannerCoversIt) {
  state.Start_monthWindowData();
  for (int i = 0; i < 10; i++) state.Update_monthWindow();
  state.Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, 1, Array<int>{0});
  for (int i = 0; i < 200; i++) {
    if (i == 50) Canvas::GetInstance()->KeyClickImmediate(Canvas::KEY_SELECT);
    state.Update_monthWindow();
  }
  TakeErrors();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_INCOME);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATECNT], 10);
  // The press belonged to its frame; the next frames have none.
  Canvas::GetInstance()->ClearKeyBuffer();
  Canvas::GetInstance()->DecideKeyState();
  state.bonusReportList_.RemoveAllElements();
  for (int i = 0; i < 89; i++) state.Update_monthWindow();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_INCOME);
  state.Update_monthWindow();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_TENANTBONUS);
}

// A click on a facility or a person of the town arrives as a select press that opens it; it is
// the town's, and the page it lands on keeps its time. A press with nothing picked ends the page.
TEST_F(MonthReportTest, ASelectPressThatPicksInTheTownLeavesThePageStanding) {
  const auto camera = Camera::GetInstance();
  state.Start_monthWindowData();
  for (int i = 0; i < 10; i++) state.Update_monthWindow();
  camera->cursorTenant_ = MakeRef<Tenant>();
  Canvas::GetInstance()->KeyClickImmediate(Canvas::KEY_SELECT);
  state.Update_monthWindow();
  camera->cursorTenant_ = nullptr;
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_INCOME);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATECNT], 11);
  Canvas::GetInstance()->ClearKeyBuffer();
  Canvas::GetInstance()->DecideKeyState();
  Canvas::GetInstance()->KeyClickImmediate(Canvas::KEY_SELECT);
  state.Update_monthWindow();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_TENANTBONUS);
}

// At the fast speed the town takes two steps a frame; the report counts only the first, so each
// page stands as long as at the normal speed, and a press is taken once.
TEST_F(MonthReportTest, APageCountsFramesNotStepsAtTheFastSpeed) {
  state.Start_monthWindowData();
  for (int frame = 0; frame < 99; frame++) {
    for (const bool first : {true, false}) {
      state.monthWindowFrameStep_ = first;
      state.Update_monthWindow();
    }
  }
  state.monthWindowFrameStep_ = true;
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_INCOME);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATECNT], 99);
  state.Update_monthWindow();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE], UserData::MWSTATE_TENANTBONUS);
}

TEST_F(MonthReportTest, TheTicketPriceAddsItsBonuses) {
  EXPECT_EQ(state.Get_ticketPrice(), UserData::TICKET_PRICE_INIT);
  state.Add_ticketPrice(15);
  state.paramI_[UserData::PARAMI_TICKET_PRICE_SPCONNER] = 20;
  EXPECT_EQ(state.Get_ticketPrice(), 135);
}

}  // namespace
