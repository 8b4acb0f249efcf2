/*
 * Checks the menu flags of the game state, the notices they queue, the shop's unseen-item test and
 * a few calendar and score formulas. Opening an entry sets bits in one flag word and may queue a
 * popup in the hub, and clearing its new mark takes that popup out again. The tests work on the
 * fixture's `state` and `hub`, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "game/data/items/ItemData.h"
#include "game/shell/form/MyFormBase.h"
#include "tests/game/state/EventsFixture.h"

namespace {

using quilmar::data::ItemData;
using quilmar::game::UserData;

class MenusTest : public test::EventsTest {};

TEST_F(MenusTest, AMenuOpensOnceWithItsNewMarkAndAPopupOnlyForTheKnownIds) {
  state.Open_menu(UserData::MENUOPENID_01_TRAINING, true, true);
  EXPECT_TRUE(state.Is_menuOpenFlag(1, false));
  EXPECT_TRUE(state.Is_menuOpenFlag(1, true));
  state.Open_menu(UserData::MENUOPENID_01_TRAINING, true, true);
  // The second opening finds entry 1 already open and queues nothing.
  EXPECT_EQ(PopupIds(), std::vector<int>{7});
  state.Open_menu(7, true, true);
  EXPECT_TRUE(state.Is_menuOpenFlag(7, true));
  EXPECT_EQ(PopupIds(), std::vector<int>{7});
  state.Off_menuOpenFlag(1, true);
  EXPECT_TRUE(state.Is_menuOpenFlag(1, false));
  EXPECT_FALSE(state.Is_menuOpenFlag(1, true));
  // Each id owns two bits, open at 2 * id and new at 2 * id + 1. Id 1 has lost bit 3 and keeps bit
  // 2, while id 7 holds 14 and 15.
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MENUOPENFLAG], (1 << 2) | (1 << 14) | (1 << 15));
  // An id past the flag word owns no bit.
  state.On_menuOpenFlag(16, false);
  // Id 16 would need bits 32 and 33.
  EXPECT_FALSE(state.Is_menuOpenFlag(16, false));
  state.Open_allMenu();
  for (const int id : {1, 2, 3, 4, 5, 6, 10}) EXPECT_TRUE(state.Is_menuOpenFlag(id, false)) << id;
  EXPECT_FALSE(state.Is_menuOpenFlag(3, true));
  EXPECT_FALSE(state.Check_eventFlg(0));
}

TEST_F(MenusTest, OpeningANewEntryDropsItsWaitingNoticeAndLeavesTheOthers) {
  state.Open_menu(UserData::MENUOPENID_01_TRAINING, true, true);
  state.Open_menu(UserData::MENUOPENID_04_TRADE, true, true);
  hub.AddPopupMessage(0, "310G");
  ASSERT_EQ(PopupIds(), (std::vector<int>{7, 7, 0}));
  // Special training is opened from the menu while both notices still wait behind its windows.
  state.Off_menuOpenFlag(UserData::MENUOPENID_01_TRAINING, true);
  ASSERT_EQ(PopupIds(), (std::vector<int>{7, 0}));
  // Both notices share popup id 7, so only the text tells that the trade one stayed.
  EXPECT_TRUE(hub.popupMessages_.ElementAt(0)->args == quilmar::form::MyFormBase::LT("選手獲得"));
  // Unlocking without the new mark leaves the notice of the entry to its time.
  state.Off_menuOpenFlag(UserData::MENUOPENID_02_RANKUP, false);
  EXPECT_EQ(PopupIds(), (std::vector<int>{7, 0}));
}

TEST_F(MenusTest, AStockedItemUnseenInTheShopCountsUntilItIsSeen) {
  ItemData& rice = *hub.itemData_[0];  // food
  ItemData& mask = *hub.itemData_[1];
  // Any other stocked item of the fixture could satisfy the query by itself.
  for (const auto& row : hub.itemData_) row->Set_restNum(0);
  rice.itemType_ = ItemData::ITEMTYPE_COOK;
  mask.itemType_ = ItemData::ITEMTYPE_COOK + 1;
  rice.rank_shop_ = -1;
  rice.Set_restNum(1);
  mask.rank_shop_ = 3;
  mask.Set_restNum(1);
  EXPECT_TRUE(state.IsExist_shopSeeItem(true, -1));
  // The second argument narrows the search to one currency, and -1 takes any.
  EXPECT_FALSE(state.IsExist_shopSeeItem(true, UserData::COSTTYPE_RP_TRAINING));
  EXPECT_FALSE(state.IsExist_shopSeeItem(false, -1));  // the mask is above the rank
  rice.On_gameFlag(ItemData::GAMEFLAG_SHOP_SEE);
  EXPECT_FALSE(state.IsExist_shopSeeItem(true, -1));
  // A town rank equal to the item's shop rank is enough.
  state.paramI_[UserData::PARAMI_TOWN_RANK] = 3;
  EXPECT_TRUE(state.IsExist_shopSeeItem(false, UserData::COSTTYPE_MONEY));
}

TEST_F(MenusTest, TheWeekCountAndTheScoresFollowTheirFormulas) {
  hub.save_->ints[quilmar::main::AppData::SAVEI_YEAR] = 2;
  SetMonth(5);
  hub.save_->ints[quilmar::main::AppData::SAVEI_WEEK] = 3;
  // A year has 48 weeks and a month 4, so this is 96 + 20 + 3 = 119.
  EXPECT_EQ(state.GetGameStartWeekNum(), 2 * 48 + 5 * 4 + 3);
  EXPECT_EQ(state.GetUpParamEva(0, 3, 0, 0), 1000);
  EXPECT_EQ(state.GetUpParamEva(1, 1, 0, 1), 0);
  EXPECT_EQ(state.GetUpParamEva_Item(1, 300), 400);
}

}  // namespace
