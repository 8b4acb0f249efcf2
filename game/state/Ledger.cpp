#include "framework/storage/records/Property.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::RecordAddMoney(int64_t add, int recordId) {
  if (!main::AppData::Exists()) return;  // no game runs before the hub is there
  const int month = main::AppData::GetInstance()->save_->ints[main::AppData::SAVEI_MONTH];
  records_[0][month][recordId][0] += static_cast<int>(add);
}

void UserData::RecordSubMoney(int64_t sub, int recordId) {
  if (!main::AppData::Exists()) return;  // no game runs before the hub is there
  const int month = main::AppData::GetInstance()->save_->ints[main::AppData::SAVEI_MONTH];
  records_[0][month][recordId][1] += static_cast<int>(sub);
}

void UserData::RecordReset() { NotBuilt("UserData::RecordReset"); }

int64_t UserData::Get_yearSales(bool /*isUpdateMonth*/) {
  NotBuilt("UserData::Get_yearSales");
  return {};
}

int64_t UserData::Get_monthSales() {
  NotBuilt("UserData::Get_monthSales");
  return {};
}

bool UserData::CheckPay_costType_value(int /*costType*/, int /*value*/, bool /*actEvent*/,
                                       bool /*pay*/, int /*recordId*/) {
  NotBuilt("UserData::CheckPay_costType_value");
  return {};
}

void UserData::Buy_item(Ptr<data::ItemData> /*itemData*/,
                        const Vector<Ptr<data::ItemData>>& /*itemList*/, int /*num*/) {
  NotBuilt("UserData::Buy_item");
}

void UserData::Sell_item(Ptr<data::ItemData> /*itemData*/,
                         const Vector<Ptr<data::ItemData>>& /*itemList*/, int /*num*/) {
  NotBuilt("UserData::Sell_item");
}

void UserData::Present_item(Ptr<data::ItemData> /*itemData*/, int /*itemNum*/,
                            const Vector<Ptr<data::ItemData>>& /*itemList*/) {
  NotBuilt("UserData::Present_item");
}

void UserData::Stock_shopItem(bool /*popup*/) { NotBuilt("UserData::Stock_shopItem"); }

void UserData::Count_testLogParam(int /*testLogId*/, int /*add*/) {
  NotBuilt("UserData::Count_testLogParam");
}

void UserData::Add_userStoreSaleInfo(int /*popular*/, int /*monthSale*/) {
  NotBuilt("UserData::Add_userStoreSaleInfo");
}

int UserData::Get_saleValue_fromUserStoreSaleInfo(int /*popular*/) {
  NotBuilt("UserData::Get_saleValue_fromUserStoreSaleInfo");
  return {};
}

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
