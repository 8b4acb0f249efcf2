// The building window and the facility information screen, driven by keys.
#include <gtest/gtest.h>

#include "framework/storage/records/Property.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/FacilityInfo.h"
#include "game/subscreens/management/InfoScreens.h"
#include "game/town/Tenant.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::TenantData;
using quilmar::form::FacilityInfo;
using quilmar::form::InfoScreens;
using quilmar::game::Tenant;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::Canvas;

constexpr int FACILITY_CELLS = 66;

// A facility row of defaults, known and buildable, with the given cells: 3 special processing,
// 9 category, 10 and 11 the work kinds, 15 the build cost, 36 the order in lists, 52 recovery.
Ref<TenantData> Kind(int id, std::initializer_list<std::pair<int, std::string>> given) {
  std::vector<std::pair<int, std::string>> cells{{1, "Kind"}, {31, "explain"}, {65, "4"}};
  for (const int list : {12, 28, 30, 33, 34, 38, 39, 40, 41, 42, 46, 47,
                         49, 53, 54, 55, 56, 58, 59, 60, 61, 62, 63}) {
    cells.push_back({list, ""});
  }
  cells.push_back({0, std::to_string(id)});
  cells.insert(cells.end(), given.begin(), given.end());
  std::vector<std::string> line(FACILITY_CELLS, "0");
  for (const auto& [index, text] : cells) line[static_cast<size_t>(index)] = text;
  std::string text;
  for (size_t i = 0; i < line.size(); i++) text += (i ? "\t" : "") + line[i];
  const auto row = MakeRef<TenantData>(String(text));
  row->state_ = 1;
  return row;
}

class FacilityWindowsTest : public SubScreenMachine {
 protected:
  FacilityWindowsTest() {
    AppData& hub = *AppData::GetInstance();
    hub.save_ = AppData::NewGameRecord();
    hub.sysSave_ = AppData::NewSystemRecord();
    UserData::GetInstance()->tenantList_.Clear();
  }
  ~FacilityWindowsTest() override {
    UserData::GetInstance()->tenantList_.Clear();
    AppData::GetInstance()->tenantData_ = nullptr;
  }

  static void Kinds(std::initializer_list<Ref<TenantData>> rows) {
    AppData::GetInstance()->tenantData_ = Array<Ref<TenantData>>(rows);
  }
  static std::vector<int> TabOf(const SubForm& window, int page) {
    std::vector<int> ids;
    for (int i = 0; i < window.buildList_[page].Size(); i++)
      ids.push_back(window.buildList_[page][i]);
    return ids;
  }
  Ref<SubForm> Open(int type) {
    const auto window = MakeRef<SubForm>(type);
    Push(window);
    Step(1);
    return window;
  }
};

TEST_F(FacilityWindowsTest, TheFirstTabHoldsTheToolsBehindItsFirstKindAndTabsFillToTwoRows) {
  // Kinds 1 to 3 in tab 1 with orders 2, 1, 1: equal orders do not keep their first order.
  Kinds({Kind(0, {}), Kind(1, {{9, "1"}, {36, "2"}}), Kind(2, {{9, "1"}, {36, "1"}}),
         Kind(3, {{9, "1"}, {36, "1"}}), Kind(4, {{9, "3"}})});
  const auto window = Open(SubForm::TYPE_BUILD_YOKO2);
  EXPECT_EQ(TabOf(*window, 0), (std::vector<int>{0, -10, -11, -1, -1, -1}));
  EXPECT_EQ(TabOf(*window, 1), (std::vector<int>{3, 2, 1, -1, -1, -1}));
  EXPECT_EQ(TabOf(*window, 2), (std::vector<int>(6, -1)));
  EXPECT_EQ(window->GetLeftSoftLabel(), String(AppData::softLabels_[AppData::SOFT_INFO]));
  // With no kind in a tab the tools come first.
  Kinds({Kind(0, {{9, "1"}})});
  const auto bare = Open(SubForm::TYPE_BUILD_YOKO2);
  EXPECT_EQ(TabOf(*bare, 0), (std::vector<int>{-10, -11, -1, -1, -1, -1}));
  EXPECT_EQ(bare->GetLeftSoftLabel(), String(""));
}

TEST_F(FacilityWindowsTest, KeysWaitForTheWindowThenWrapRowsAndTurnTabs) {
  Kinds(
      {Kind(0, {}), Kind(1, {}), Kind(2, {}), Kind(3, {}), Kind(4, {}), Kind(5, {}), Kind(6, {})});
  const auto window = Open(SubForm::TYPE_BUILD_YOKO2);
  ASSERT_EQ(window->buildList_[0].Size(), 9);
  // The first updates ignore every key.
  Press(Keys::KEY_RIGHT);
  Step(1);
  EXPECT_EQ(window->select_, 0);
  Step(2);
  PressAndStep(Keys::KEY_UP);
  EXPECT_EQ(window->select_, 6);
  EXPECT_EQ(window->scrollValue_, 1);
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(window->select_, 0);
  EXPECT_EQ(window->scrollValue_, 0);
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(window->page_, 2);
  EXPECT_EQ(window->select_, 2);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(window->page_, 0);
  EXPECT_EQ(window->select_, 0);
  EXPECT_EQ(window->scrollValue_, 0);
}

TEST_F(FacilityWindowsTest, ACostThatTheMoneyDoesNotCoverKeepsTheWindowOpen) {
  Kinds({Kind(0, {{15, "500"}})});
  const auto window = Open(SubForm::TYPE_BUILD_YOKO2);
  Step(3);
  // Relocation, the third entry, costs 50 of the money that the new game does not have.
  AppData::GetInstance()->save_->lngs[AppData::SAVEL_MONEY] = 10;
  PressAndStep(Keys::KEY_RIGHT);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(window->buildList_[0][window->select_], TenantData::TENANTMOVE_TENANTID);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_TRUE(OnStack(window));
  EXPECT_EQ(TenantData::tenantBuildId, -1);
  TakeErrors();
}

TEST_F(FacilityWindowsTest, AKindShowsOnlyTheRowsOfItsWork) {
  struct Case {
    std::initializer_list<std::pair<int, std::string>> cells;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {{{11, "2"}}, {6}},                       // cooking: its set alone
      {{{10, "6"}, {11, "3"}}, {7}},            // register: the goods set
      {{{11, "4"}}, {8}},                       // plant: the bonus it gives
      {{{10, "7"}, {11, "3"}}, {0, 3, 4, 9}},   // shelf: price and stock
      {{{3, "64"}, {52, "20"}}, {0, 1, 5, 9}},  // a room that heals
  };
  for (const Case& c : cases) {
    const auto kind = Kind(0, c.cells);
    const auto rows = FacilityInfo::Init_tenantInfoDrawElement(*kind);
    std::vector<int> ids;
    for (int i = 0; i < rows.Size(); i++) ids.push_back(rows[i]);
    EXPECT_EQ(ids, c.rows);
  }
  EXPECT_EQ(FacilityInfo::Get_tenantInfo_scrollNum(0), 2);
  EXPECT_EQ(FacilityInfo::Get_tenantInfo_scrollNum(6), 2);
  EXPECT_EQ(FacilityInfo::Get_tenantInfo_scrollNum(7), 3);
}

TEST_F(FacilityWindowsTest, SevenBonusesScrollOverThreePositionsAndPagingNeedsTwoFacilities) {
  Kinds({Kind(0, {}), Kind(1, {})});
  const auto placed = MakeRef<Tenant>();
  placed->tenantDataId_ = 0;
  for (int i = 0; i < 7; i++) placed->tenantBonusList_.Add({1, 0});
  UserData::GetInstance()->tenantList_.Add(placed);
  const auto info = FacilityInfo::Open(placed);
  Push(info);
  Step(1);
  PressAndStep(Keys::KEY_UP);
  EXPECT_EQ(info->scrollValue_, 2);
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(info->scrollValue_, 0);
  // One placed facility: the paging keys change nothing.
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(info->tenant_, placed);
  const auto other = MakeRef<Tenant>();
  other->tenantDataId_ = 1;
  UserData::GetInstance()->tenantList_.Add(other);
  info->Init();
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(info->tenant_, other);
  EXPECT_EQ(info->tenantData_->id_, 1);
  EXPECT_EQ(info->scrollValue_, 0);
  PressAndStep(Keys::KEY_SOFT2);
  Step(1);
  EXPECT_FALSE(OnStack(info));
}

}  // namespace
// A kind for the facility shop: sold from rank 0 at the given price, or never sold.
Ref<TenantData> OnSale(int id, int price, int sellRank = 0) {
  const auto kind = Kind(id, {});
  kind->sellTownRank_ = sellRank;
  kind->buyCost_ = price;
  return kind;
}

TEST_F(FacilityWindowsTest, TheFacilityShopSellsForPointsOnceAndClosesWhenNothingIsLeft) {
  Kinds({OnSale(0, 5), OnSale(1, 9, -1)});
  UserData& state = *UserData::GetInstance();
  state.Set_researchPoint(UserData::RESEARCHP_SATISFY, 4);
  const auto shop = Open(SubForm::TYPE_SHOPPING_TENANT);
  // Short of one point: nothing is taken and the shop stays as it was.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(state.Get_researchPoint(UserData::RESEARCHP_SATISFY), 4);
  EXPECT_EQ(Top().get(), shop.get());
  EXPECT_EQ(shop->page_, 0);
  TakeErrors();
  // Exactly the price: the points go to 0 and the prize scene takes the kind.
  state.Set_researchPoint(UserData::RESEARCHP_SATISFY, 5);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(state.Get_researchPoint(UserData::RESEARCHP_SATISFY), 0);
  EXPECT_EQ(shop->page_, 1);
  EXPECT_TRUE(SubForm::Is_exsitSubFormType(SubForm::TYPE_GETOBJ_EVENT));
  const auto& kinds = AppData::GetInstance()->tenantData_;
  EXPECT_TRUE(kinds[0]->Check_gameFlag(TenantData::GAMEFLAG_IS_SHOPSEE));
  EXPECT_FALSE(kinds[1]->Check_gameFlag(TenantData::GAMEFLAG_IS_SHOPSEE));
  // Once the scene has made the kind buildable, the shop has nothing left to sell and closes.
  kinds[0]->state_ = TenantData::STATE_HAVE;
  auto* scene = dynamic_cast<SubForm*>(Top().get());
  ASSERT_NE(scene, nullptr);
  scene->Pop();
  Step(3);
  EXPECT_FALSE(OnStack(shop));
  TakeErrors();
}

TEST_F(FacilityWindowsTest, LeavingTheFacilityShopMarksEveryKindOnSaleAsSeen) {
  Kinds({OnSale(0, 5), OnSale(1, 7)});
  const auto shop = Open(SubForm::TYPE_SHOPPING_TENANT);
  PressAndStep(Keys::KEY_SOFT2);
  Step(1);
  EXPECT_FALSE(OnStack(shop));
  for (const auto& kind : AppData::GetInstance()->tenantData_) {
    EXPECT_TRUE(kind->Check_gameFlag(TenantData::GAMEFLAG_IS_SHOPSEE)) << kind->id_;
  }
}

TEST_F(FacilityWindowsTest, TheFacilityListNumbersEachKindInPlacementOrderAndSortsByKind) {
  // Kind 0 is drawn after kind 1; kind 2 is no facility and stays off the list.
  Kinds({Kind(0, {}), Kind(1, {}), Kind(2, {})});
  const auto& kinds = AppData::GetInstance()->tenantData_;
  kinds[0]->drawOrder_ = 2;
  kinds[1]->drawOrder_ = 1;
  kinds[0]->type_ = kinds[1]->type_ = TenantData::TYPE_TENANT;
  for (const int id : {0, 2, 0, 1, 0}) {
    const auto placed = MakeRef<Tenant>();
    placed->tenantDataId_ = id;
    UserData::GetInstance()->tenantList_.Add(placed);
  }
  const auto list = InfoScreens::Create_infoTenantList();
  std::vector<std::pair<int, int>> rows;
  for (int i = 0; i < list.Size(); i++)
    rows.push_back({list[i]->tenantDataId_, list[i]->tenantNum_});
  EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{1, 1}, {0, 1}, {0, 2}, {0, 3}}));
  // The first of a kind goes by the kind's name; the later ones carry their number set apart.
  const char* const names[] = {"Kind", "Kind", "Kind 2", "Kind 3"};
  for (int i = 0; i < list.Size(); i++) {
    EXPECT_EQ(InfoScreens::Get_tenantRowName(*list[i]), String(names[i])) << i;
  }
}

TEST_F(FacilityWindowsTest, TheIncomeReportSumsThisMonthOrThisYearOnly) {
  AppData::GetInstance()->save_->ints[AppData::SAVEI_MONTH] = 2;
  auto& records = UserData::GetInstance()->records_;
  records = {};
  records[0][2][0] = {100, 150};  // this month: a loss of 50
  records[0][5][3] = {80, 0};     // later this year
  records[1][2][0] = {9999, 0};   // last year's block is never shown
  EXPECT_EQ(InfoScreens::Get_incomeRecord(false, 0, 1), 150);
  EXPECT_EQ(InfoScreens::Get_incomeTotal(false), -50);
  EXPECT_EQ(InfoScreens::Get_incomeTotal(true), 30);
  records = {};
  EXPECT_EQ(InfoScreens::Get_incomeTotal(true), 0);
}

}  // namespace test
