/*
 * Follows money and goods through the game state: amounts are booked by category, costs are
 * checked and paid, items are bought, sold and given away, and the shop is restocked. In
 * state.records_ the first index is 0 for this year and 1 for the last, then come the month and
 * the category, and finally 0 for income or 1 for spending. The base fixture supplies events
 * without effects and lists queued popups, so the tests can tell which event or popup a call led
 * to.
 */
#include <gtest/gtest.h>

#include "game/data/items/ItemData.h"
#include "tests/game/state/EventsFixture.h"

namespace {

using quilmar::data::ItemData;
using quilmar::game::UserData;

class LedgerTest : public test::EventsTest {
 protected:
  ItemData& Item(int id) { return *hub.itemData_[id]; }
  // An item of the shop: its price, its stock and the units owned.
  ItemData& ShopItem(int id, int money, int points, int stock, int owned) {
    // This is the table's own item, so a second call with the same id resets what an earlier
    // reference sees.
    ItemData& item = Item(id);
    item.price_money_ = money;
    item.price_animalPoint_ = points;
    item.Set_restNum(stock);
    item.Set_haveNum(owned);
    return item;
  }
};

TEST_F(LedgerTest, TheYearChangeMovesTheLedgerAndTheSalesFollowTheMonth) {
  SetMonth(11);
  hub.Add_money(500, UserData::RECORD_ID_TENANT);
  hub.Add_money(40, UserData::RECORD_ID_CHARA);
  hub.Add_money(7, UserData::RECORD_ID_SHOP);  // no sales
  hub.Sub_money(30, UserData::RECORD_ID_TENANT);
  // Sales are 500 + 40. The shop's 7 does not count, and the 30 spent is not taken off.
  EXPECT_EQ(state.Get_monthSales(), 540);
  EXPECT_EQ(state.Get_yearSales(true), 540);
  // Last year's place receives the ledger, and this year's entries start again from zero.
  state.RecordReset();
  EXPECT_EQ(state.records_[1][11][UserData::RECORD_ID_TENANT][0], 500);
  EXPECT_EQ(state.records_[1][11][UserData::RECORD_ID_TENANT][1], 30);
  EXPECT_EQ(state.records_[0][11][UserData::RECORD_ID_TENANT][0], 0);
  EXPECT_EQ(state.records_[0][11][UserData::RECORD_ID_TENANT][1], 0);
  SetMonth(0);
  hub.Add_money(9, UserData::RECORD_ID_TENANT);
  // From the first month the year that just ended; otherwise this one.
  EXPECT_EQ(state.Get_yearSales(true), 540);
  EXPECT_EQ(state.Get_yearSales(false), 9);
  // A change without a category books nothing.
  hub.Add_money(1000, -1);
  EXPECT_EQ(state.Get_monthSales(), 9);
}

TEST_F(LedgerTest, ThePaymentCheckPaysOnlyWhatCanBePaidAndAsksForTheShortfallEvent) {
  Money() = -100;
  // A cost of 0 can be paid even in debt, while a cost of 1 fails and runs event 11.
  EXPECT_TRUE(state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, 0, true, true, 0));
  EXPECT_FALSE(state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, 1, true, true, 0));
  EXPECT_EQ(Runs(11), 1);
  Money() = 50;
  // The first flag asks for the shortfall event and the second for the payment itself. With the
  // second false, the call just answers and the money stays at 50.
  EXPECT_TRUE(state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, 50, true, false, 0));
  EXPECT_EQ(Money(), 50);
  EXPECT_TRUE(state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, 50, true, true,
                                            UserData::RECORD_ID_MATCH));
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(state.records_[0][3][UserData::RECORD_ID_MATCH][1], 50);

  // Training costs draw on the first number and activity costs on the second, each with its own
  // shortfall event.
  state.researchPoint_ = {5, 3};
  EXPECT_TRUE(state.CheckPay_costType_value(UserData::COSTTYPE_RP_TRAINING, 5, true, true, 0));
  EXPECT_EQ(state.Get_researchPoint(0), 0);
  EXPECT_FALSE(state.CheckPay_costType_value(UserData::COSTTYPE_RP_TRAINING, 1, false, true, 0));
  EXPECT_EQ(Runs(12), 0);  // not asked for
  EXPECT_FALSE(state.CheckPay_costType_value(UserData::COSTTYPE_RP_ACTIVITY, 4, true, true, 0));
  EXPECT_EQ(Runs(13), 1);
  EXPECT_EQ(state.Get_researchPoint(1), 3);
  // This cost type is refused even at 0, unlike money.
  EXPECT_FALSE(state.CheckPay_costType_value(UserData::COSTTYPE_POLTANMEDAL, 0, true, true, 0));
}

TEST_F(LedgerTest, BuyingPaysEachUnitFirstAndTakesOnlyWhatCanBePaidAndHeld) {
  Money() = 250;
  ItemData& rice = ShopItem(0, 100, 0, 5, 0);
  state.Buy_item(hub.itemData_[0], nullptr, 3);
  // Two units are paid; the third cannot be, so it stays in the shop and is not handed over.
  EXPECT_EQ(Money(), 50);
  EXPECT_EQ(rice.Get_haveNum(), 2);
  EXPECT_EQ(rice.Get_restNum(), 3);
  EXPECT_EQ(state.records_[0][3][UserData::RECORD_ID_SHOP][1], 200);
  // The log adds up units asked for, not units received, so it shows 3 although 2 were bought.
  EXPECT_EQ(state.testLogParam_[26], 3);

  // Sold out after one unit: one is bought, and the log still counts what was asked for.
  Money() = 1000;
  ShopItem(0, 100, 0, 1, 0);
  state.Buy_item(hub.itemData_[0], nullptr, 3);
  EXPECT_EQ(rice.Get_haveNum(), 1);
  EXPECT_EQ(rice.Get_restNum(), 0);
  EXPECT_EQ(Money(), 900);
  EXPECT_EQ(state.testLogParam_[26], 6);

  // A full hand takes nothing and pays nothing.
  ShopItem(0, 100, 0, 4, ItemData::HAVE_NUM_MAX);
  state.Buy_item(hub.itemData_[0], nullptr, 2);
  EXPECT_EQ(Money(), 900);
  EXPECT_EQ(rice.Get_restNum(), 4);
}

TEST_F(LedgerTest, AnItemThatTurnsIntoMoneyIsPaidInPointsAndBookedAsShopIncome) {
  ItemData& coin = ShopItem(1, 300, 7, 2, 0);
  // With both flags set the item costs its 7 points and its money price of 300 is paid out. It
  // leaves the shop's stock but never enters the player's hands.
  coin.spProcType_ =
      ItemData::SPPROCTYPE_EXCHANGE_MONEY | ItemData::SPPROCTYPE_COSTTYPE_ANIMALPOINT;
  Money() = 0;
  state.researchPoint_ = {10, 0};
  state.Buy_item(hub.itemData_[1], nullptr, 2);
  EXPECT_EQ(Money(), 300);  // the second unit cannot be paid
  // 10 - 7 leaves 3 points, too few for the second unit.
  EXPECT_EQ(state.Get_researchPoint(0), 3);
  EXPECT_EQ(coin.Get_haveNum(), 0);
  EXPECT_EQ(coin.Get_restNum(), 1);
  EXPECT_EQ(state.records_[0][3][UserData::RECORD_ID_SHOP][0], 300);
}

TEST_F(LedgerTest, SellingAndGivingStopAtTheLastUnitAndDropTheRow) {
  ItemData& chair = ShopItem(2, 41, 0, 0, 2);
  Vector<Ptr<ItemData>> list{hub.itemData_[0], hub.itemData_[2]};
  Money() = 0;
  // Five are asked for but two are owned, so the sale stops there. Losing the last unit also takes
  // the item's row out of the list passed in.
  state.Sell_item(hub.itemData_[2], list, 5);
  EXPECT_EQ(chair.Get_haveNum(), 0);
  EXPECT_EQ(Money(), 40);  // half the price, rounded down, twice
  EXPECT_EQ(list.Size(), 1);
  chair.Set_haveNum(3);
  list.AddElement(hub.itemData_[2]);
  // One unit remains after this gift, so the row stays; the next gift uses it up and removes the
  // row.
  state.Present_item(hub.itemData_[2], 2, list);
  EXPECT_EQ(chair.Get_haveNum(), 1);
  EXPECT_EQ(list.Size(), 2);
  state.Present_item(hub.itemData_[2], 4, list);
  EXPECT_EQ(chair.Get_haveNum(), 0);
  EXPECT_EQ(list.Size(), 1);
}

TEST_F(LedgerTest, RestockingNeverPassesTheMaximumAndAddsAtMostOneForOneMissing) {
  state.paramI_[UserData::PARAMI_TOWN_RANK] = 1;
  ItemData& rice = Item(0);
  // Rank 0 is within the town's rank of 1, so the item is on sale. Below, rank 2 takes it off
  // sale.
  rice.rank_shop_ = 0;
  rice.stockMax_ = 10;
  // The amount added can vary from call to call, so the limit is checked over many rounds.
  for (int round = 0; round < 200; round++) {
    const int before = rice.Get_restNum();
    state.Stock_shopItem(false);
    ASSERT_LE(rice.Get_restNum(), 10);
    // One unit is missing at 9, so a usual delivery of several would pass the maximum.
    if (before == 9) {
      ASSERT_LE(rice.Get_restNum() - before, 1);
    }
  }
  // Not sold at this rank: never stocked.
  rice.Set_restNum(0);
  rice.rank_shop_ = 2;
  for (int round = 0; round < 20; round++) state.Stock_shopItem(false);
  EXPECT_EQ(rice.Get_restNum(), 0);
}

TEST_F(LedgerTest, TheStoreSaleListKeepsTheTenNewestPairs) {
  EXPECT_EQ(state.Get_saleValue_fromUserStoreSaleInfo(5), 0);
  // Twelve pairs go in and the two oldest drop out, which makes the pair for 3 the first.
  for (int i = 1; i <= 12; i++) state.Add_userStoreSaleInfo(i, 100 * i);
  ASSERT_EQ(state.userStoreSaleInfoList_.Size(), 10);
  EXPECT_EQ(state.userStoreSaleInfoList_[0][0], 3);
  // Sales 7500 over popularity 75: 100 a point.
  EXPECT_EQ(state.Get_saleValue_fromUserStoreSaleInfo(2), 200);
}

}  // namespace

namespace {

class ShopStockTest : public LedgerTest {};

TEST_F(ShopStockTest, RestockingTellsOfNewGoodsOnlyWhileTheShopIsOpen) {
  // With every other item off sale, the popups counted below can come from rice alone.
  for (const auto& row : hub.itemData_) row->rank_shop_ = -1;  // nothing else is sold
  ItemData& rice = Item(0);
  rice.rank_shop_ = 0;
  rice.stockMax_ = 10;
  rice.state_ = 0;
  rice.Set_restNum(0);
  state.Stock_shopItem(true);
  EXPECT_GE(rice.Get_restNum(), 3);  // a need of 10 always adds 3 to 5
  EXPECT_TRUE(PopupIds().empty());   // the shop is not open yet
  state.On_menuOpenFlag(UserData::MENUOPENID_03_SHOP, false);
  // The shelf is emptied again so that the next call has something to deliver.
  rice.Set_restNum(0);
  state.Stock_shopItem(true);
  rice.state_ = 1;
  rice.Set_restNum(0);
  state.Stock_shopItem(true);
  // Both restocks after the opening queue one popup: 4 first, then 3 once state_ is 1.
  EXPECT_EQ(PopupIds(), (std::vector<int>{4, 3}));
}

}  // namespace
