/*
 * Keeps the money books and runs the shop's trade on them. Payments go through
 * CheckPay_costType_value, which tests and, if asked, takes the price; the hub's money calls carry
 * a record id that names the ledger row. The ledger holds two years of twelve months, and the
 * sales totals read its income side. Restocking the shop and the short history of store sales,
 * used to estimate a sale from popularity, are kept here too.
 */
#include "Rows.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

// Shortfall events: money, then the two point currencies.
constexpr int PUPID_SHOP_STOCK = 3;
constexpr int PUPID_SHOP_NEW = 4;
// The developer log's count of items bought.
constexpr int TESTLOG_58_SHOP_ITEM_NUM = 26;
// The sale history holds at most this many entries; the oldest goes first.
constexpr int USERSTORESALEINFO_MAX = 10;

// Counted from 0, so it indexes the ledger's months directly.
int CurrentMonth() { return main::AppData::GetInstance()->save_->ints[main::AppData::SAVEI_MONTH]; }

}  // namespace

// Year 0 of records_ is the running year. In each cell, slot 0 gathers what came in and slot 1
// what went out, so the two never cancel out.
void UserData::RecordAddMoney(int64_t add, int recordId) {
  if (!main::AppData::Exists()) return;  // no game runs before the hub is there
  records_[0][CurrentMonth()][recordId][0] += static_cast<int>(add);
}

void UserData::RecordSubMoney(int64_t sub, int recordId) {
  if (!main::AppData::Exists()) return;  // no game runs before the hub is there
  records_[0][CurrentMonth()][recordId][1] += static_cast<int>(sub);
}

// Turns the year: each month of the running year overwrites last year's and is then cleared. The
// copy has to come before the clearing, and a second call in a row would leave both years empty.
void UserData::RecordReset() {
  for (int m = 0; m < 12; m++) {
    for (int c = 0; c < RECORD_ID_MAX; c++) {
      records_[1][m][c] = records_[0][m][c];
      records_[0][m][c] = {0, 0};
    }
  }
}

// Adds up the income slots of the rows in RECORD_INCOMELIST; spending is not taken off. With
// isUpdateMonth set, month 0 reads last year, while month 5 still reads the running one.
int64_t UserData::Get_yearSales(bool isUpdateMonth) {
  // Seen from the first month, the year that just ended.
  const int year = isUpdateMonth && CurrentMonth() == 0 ? 1 : 0;
  int64_t sum = 0;
  for (int m = 0; m < 12; m++) {
    for (int i = 0; i < RECORD_INCOMELIST.Length(); i++) {
      sum += records_[year][m][RECORD_INCOMELIST[i]][0];
    }
  }
  return sum;
}

int64_t UserData::Get_monthSales() {
  int64_t sum = 0;
  for (int i = 0; i < RECORD_INCOMELIST.Length(); i++) {
    sum += records_[0][CurrentMonth()][RECORD_INCOMELIST[i]][0];
  }
  return sum;
}

// Tells whether the price can be met, and takes it only when pay is set. With actEvent a shortfall
// also starts the matching event. The recordId matters for money alone, since points have no
// ledger row, and a cost type not handled here is refused.
bool UserData::CheckPay_costType_value(int costType, int value, bool actEvent, bool pay,
                                       int recordId) {
  main::AppData& hub = *main::AppData::GetInstance();
  if (costType == COSTTYPE_RP_TRAINING || costType == COSTTYPE_RP_ACTIVITY) {
    if (Get_researchPoint(costType) >= value) {
      if (pay) Sub_researchPoint(costType, value);
      return true;
    }
    if (actEvent) {
      hub.ExecEvent(costType == COSTTYPE_RP_TRAINING ? rows::EVENT_SHORT_OF_TRAINING_POINTS
                                                     : rows::EVENT_SHORT_OF_SATISFACTION_POINTS,
                    String(), Array<int>(0), 0, -1, -1, -1);
    }
    return false;
  }
  if (costType == COSTTYPE_MONEY) {
    // A price of zero passes without a money call, so nothing is booked for it.
    if (value == 0) return true;
    if (hub.ChPayMoney(value)) {
      if (pay) hub.Sub_money(value, recordId);
      return true;
    }
    if (actEvent) hub.ExecEvent(rows::EVENT_SHORT_OF_MONEY, String(), Array<int>(0), 0, -1, -1, -1);
    return false;
  }
  return false;
}

void UserData::Buy_item(Ptr<data::ItemData> itemData,
                        const Vector<Ptr<data::ItemData>>& /*itemList*/, int num) {
  data::ItemData& item = *itemData;
  // An exchange item turns into money on purchase and is never held, which is why the limit on
  // held items does not apply to it.
  const bool toMoney = item.IsSpProc(data::ItemData::SPPROCTYPE_EXCHANGE_MONEY);
  const int costType = item.Get_buyCostType();
  for (int n = 0; n < num; n++) {
    // Tested anew for each unit, as the stock falls by one with each purchase.
    if (item.Get_restNum() <= 0) continue;
    // A unit that cannot be held is not bought.
    if (!toMoney && item.Get_haveNum() >= data::ItemData::HAVE_NUM_MAX) continue;
    // Each unit is paid before it is handed over; one that cannot be paid stays in the shop.
    if (!CheckPay_costType_value(costType, item.Get_price(true, costType), false, true,
                                 RECORD_ID_SHOP)) {
      continue;
    }
    item.Add_restNum(-1);
    if (toMoney) {
      main::AppData::GetInstance()->Add_money(item.price_money_, RECORD_ID_SHOP);
    } else {
      item.AddItem(1);
    }
  }
  Count_testLogParam(TESTLOG_58_SHOP_ITEM_NUM, num);
}

// Sells up to num units and stops early when none are left. Each sale is booked on the shop row.
// The list may be null; otherwise the item leaves it with the last unit.
void UserData::Sell_item(Ptr<data::ItemData> itemData, const Vector<Ptr<data::ItemData>>& itemList,
                         int num) {
  data::ItemData& item = *itemData;
  for (int n = 0; n < num && item.Get_haveNum() > 0; n++) {
    item.Sub_item(1);
    if (item.Get_haveNum() == 0 && itemList) itemList.RemoveElement(itemData);
    main::AppData::GetInstance()->Add_money(item.Get_price(false, COSTTYPE_MONEY), RECORD_ID_SHOP);
  }
}

// Gives units away with no money booked, and drops the item from the list once the last one is
// gone.
void UserData::Present_item(Ptr<data::ItemData> itemData, int itemNum,
                            const Vector<Ptr<data::ItemData>>& itemList) {
  data::ItemData& item = *itemData;
  for (int n = 0; n < itemNum && item.Get_haveNum() > 0; n++) {
    item.Sub_item(1);
    if (item.Get_haveNum() == 0) {
      if (itemList) itemList.RemoveElement(itemData);
      return;
    }
  }
}

// Refills the shelves by chance, within the town rank, and notes whether anything came in.
// Emptying an item's shelf is drawn separately from refilling it, so an item can sell out and come
// back in the same call.
void UserData::Stock_shopItem(bool popup) {
  main::AppData& hub = *main::AppData::GetInstance();
  const auto& items = hub.itemData_;
  // value1_ serves as a mark for this pass: 1 for a friend bonus item of a member. Clearing it
  // first drops the marks of members who have left.
  for (int i = 0; i < items.Length(); i++) items[i]->value1_ = 0;
  for (int i = 0; i < memberPlayerDataList_.Size(); i++) {
    const Ptr<data::ItemData> bonus = memberPlayerDataList_[i]->Get_friendBonusItemData();
    if (bonus) bonus->value1_ = 1;
  }
  const int rank = Get_townRank();
  bool restocked = false;
  bool restockedNew = false;
  for (int i = 0; i < items.Length(); i++) {
    data::ItemData& item = *items[i];
    if (item.IsSpProc(data::ItemData::SPPROCTYPE_MASK_ITEM) ||
        item.IsSpProc(data::ItemData::SPPROCTYPE_COSTUME_ITEM)) {
      // This draw comes before the rank test, so a mask or costume the town cannot restock may
      // still sell out. Other items pass the rank test first.
      if (GameUtil::Random(100) <= 32) item.Set_restNum(0);
      if (!item.Check_gameFlag(data::ItemData::GAMEFLAG_MAGICPOT_CREATE) &&
          (item.rank_shop_ == -1 || item.rank_shop_ > rank)) {
        continue;
      }
      // The chance is twice the drop rate: with a rate of 10, draws below 20 go on.
      if (GameUtil::Random(100) >= 2 * item.equipItemDropRate_) continue;
    } else {
      // A shop rank of -1 keeps an ordinary item out unless it is marked as a friend bonus.
      if ((item.rank_shop_ == -1 && item.value1_ != 1) || item.rank_shop_ > rank) continue;
      if (GameUtil::Random(100) <= 19) item.Set_restNum(0);
    }
    const int need = item.stockMax_ - item.Get_restNum();
    if (need < 1) continue;
    const int drawn = GameUtil::Random(3);
    // With 10 missing this is drawn + 3; with 2 missing it is drawn - 1, so a draw of 0 or 1 adds
    // nothing. The clamp keeps the shelf from passing stockMax_.
    const int add = std::clamp(drawn + need * 4 / 10 - 1, 0, need);
    if (add > 0) {
      item.Add_restNum(add);
      restocked = true;
      if (item.state_ == 0) restockedNew = true;
    }
  }
  // At most one message per call, and news of a new item wins over a plain restock.
  if (popup && Is_menuOpenFlag(MENUOPENID_03_SHOP, false)) {
    if (restockedNew) {
      hub.AddPopupMessage(PUPID_SHOP_NEW, String(""));
    } else if (restocked) {
      hub.AddPopupMessage(PUPID_SHOP_STOCK, String(""));
    }
  }
}

void UserData::Count_testLogParam(int testLogId, int add) { testLogParam_[testLogId] += add; }

void UserData::Add_userStoreSaleInfo(int popular, int monthSale) {
  Array<int> entry(2);
  entry[USERSTORESALEINFOIDX_POPULAR] = popular;
  entry[USERSTORESALEINFOIDX_SALE] = monthSale;
  userStoreSaleInfoList_.AddElement(entry);
  if (userStoreSaleInfoList_.Size() > USERSTORESALEINFO_MAX) {
    userStoreSaleInfoList_.RemoveElementAt(0);
  }
}

int UserData::Get_saleValue_fromUserStoreSaleInfo(int popular) {
  int popularSum = 0;
  int saleSum = 0;
  for (int i = 0; i < userStoreSaleInfoList_.Size(); i++) {
    popularSum += userStoreSaleInfoList_[i][USERSTORESALEINFOIDX_POPULAR];
    saleSum += userStoreSaleInfoList_[i][USERSTORESALEINFOIDX_SALE];
  }
  // Covers an empty history too, and keeps the division below from a zero divisor.
  if (popularSum == 0) return 0;
  // The rate per point of popularity comes first: sales of 250 over a popularity of 50 give 5, so
  // a popularity of 40 yields 200.
  return Div(saleSum, popularSum) * popular;
}

// Sums one parameter over the town's tenants, counting only those whose data supports it.
// Init_buildEff takes its starting values from here.
int UserData::Get_clubHouseAllParam(int tenantParamId) {
  int sum = 0;
  for (int i = 0; i < tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = tenantList_[i];
    if (tenant->Get_tenantData()->Is_paramAble(tenantParamId)) {
      sum += tenant->Get_param(tenantParamId, true);
    }
  }
  return sum;
}

}  // namespace quilmar::game
