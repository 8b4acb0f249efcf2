// The facility's parameters at its level, its stock, level, record and small counters.
#include "game/data/items/ItemData.h"
#include "game/data/promotion/SpecialConnerData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::TenantData;

namespace {

// Parameters are shown on a scale of 0 to 1000 where the row gives 0 to 100.
constexpr int PUPID_MONTH_BONUSITEM = 10;

int ToEvaScale(int value, bool clamp) {
  return GameUtil::RateConvert(value, 0, 100, 0, 1000, clamp);
}

}  // namespace

// Reads the row's value at the current level and, on request, adds what the surroundings give.
// Parameters other than environment, price and stock come back unchanged either way.
int Tenant::Get_param(int tenantParamId, bool includeBonus) const {
  const Ptr<TenantData> row = Get_tenantData();
  const int base = row->Get_param(tenantParamId, Get_lv());
  if (!includeBonus) return base;
  // Only the environment bonus enters the values; the price follows it in whole tens.
  const int environment =
      row->Get_param(TenantData::TENANTPARAM_ENVIRONMENT, Get_lv()) + bonusValue_[1];
  switch (tenantParamId) {
    case TenantData::TENANTPARAM_ENVIRONMENT: return environment;
    // With a base of 120 and an environment of 37 the price is 120 + 37 - 7 = 150. The remainder
    // keeps the sign, so -7 adds nothing rather than taking off ten.
    case TenantData::TENANTPARAM_PRICE: return base + environment - environment % 10;
    case TenantData::TENANTPARAM_STOCK: return base + environment;
    default: return base;
  }
}

// Only the environment has a value on this scale. The 0 for other parameters means that they are
// not rated, not that they are low.
int Tenant::Get_paramEva(int tenantParamId, bool includeBonus) const {
  if (tenantParamId != TenantData::TENANTPARAM_ENVIRONMENT) return 0;
  return ToEvaScale(Get_param(tenantParamId, includeBonus), false);
}

// Environment and stock are put on the wide scale with clamping, unlike in Get_paramEva; the rest
// are returned as plain values.
int Tenant::Get_evaParam(int tenantParamId) const {
  switch (tenantParamId) {
    case TenantData::TENANTPARAM_ENVIRONMENT:
    case TenantData::TENANTPARAM_STOCK: return ToEvaScale(Get_param(tenantParamId, true), true);
    default: return Get_param(tenantParamId, true);
  }
}

void Tenant::Add_stock(int add) {
  // A negative amount takes stock out. What exceeds the maximum is lost: 8 of 10 plus 5 gives 10.
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  paramI_[PARAMI_STOCK] = std::clamp(Get_stockNum() + add, 0, std::max(0, Get_stockMax()));
}

// The maximum includes the environment bonus, so it moves when the surroundings change. Stock
// already held is fitted to it at the next Add_stock.
int Tenant::Get_stockMax() const { return Get_param(TenantData::TENANTPARAM_STOCK, true); }

int Tenant::Get_stockRate() const { return Div(Get_stockNum() * 100, Get_stockMax()); }

int Tenant::Get_stockRate_iconNum() const {
  // An empty shelf is answered before dividing by a maximum that may be 0.
  if (Get_stockNum() == 0) return 0;
  return Get_stockRate_iconNum(Get_stockNum(), Get_stockMax());
}

int Tenant::Get_stockRate_iconNum(int stockNum, int stockNumMax) {
  const int rate = Div(stockNum * 100, stockNumMax);
  // At low drawing quality the shelf has two looks, full or empty. Otherwise 39 percent shows one
  // icon, 40 shows two and 80 shows three.
  if (!main::AppData::GetInstance()->Is_qualityDraw()) return rate > 0 ? 3 : 0;
  if (rate >= 80) return 3;
  if (rate >= 40) return 2;
  return rate > 0 ? 1 : 0;
}

bool Tenant::Is_stockTenant() const {
  const Ptr<data::MapchipData> base = Get_tenantData()->Get_buildBaseMapchipData();
  return base && base->IsSpProc(data::MapchipData::SPPROCTYPE_SHELF);
}

// At the highest level a further call changes nothing.
void Tenant::Add_lv() { paramI_[PARAMI_LV] = std::min(Get_lv() + 1, Get_tenantData()->xlsMaxLv_); }

int Tenant::GetNextLvUpNum() const {
  const Ptr<TenantData> row = Get_tenantData();
  // Runs from the first number at level 1 to the second at the highest level. With 10 and 50 and a
  // highest level of 5, level 3 needs 30.
  return GameUtil::RateConvert(Get_lv(), 1, row->xlsMaxLv_, row->lvUpNum_[0], row->lvUpNum_[1],
                               true);
}

int Tenant::Get_lvUpBonusValue() const { return Get_tenantData()->lvUpBonus_; }

// Facilities do not level up by use.
void Tenant::AddTenantUserNum(int /*num*/) {}

void Tenant::Change_ringState(int ringState) {
  paramI_[PARAMI_RING_STATE] = ringState;
  // The counter restarts even if the state stays the same, so calling this in each frame holds the
  // count down.
  paramI_[PARAMI_RING_STATECNT] = 0;
}

void Tenant::Change_getBonus_effState(int state) {
  paramI_[PARAMI_GETBONUS_EFF_STATE] = state;
  paramI_[PARAMI_GETBONUS_EFF_STATECNT] = 0;
}

void Tenant::Proc_getTenantBonusItem() {
  // A second touch while items are flying would lose the ones already on their way.
  if (paramI_[PARAMI_GETBONUS_EFF_STATE] != GETBONUS_EFFSTATE_NONE) return;
  if (paramI_[PARAMI_TENANTUSE_GETBONUS_HAVENUM] <= 0) return;
  // Collecting everything uses this snapshot as the count while the effect runs, so it has to be
  // taken whenever that state begins.
  paramI_[PARAMI_GETBONUS_EFF_START_HAVENUM] = paramI_[PARAMI_TENANTUSE_GETBONUS_HAVENUM];
  Change_getBonus_effState(GETBONUS_EFFSTATE_EFFECT);
}

// Empties the boxes of the facilities in the list at once and shows one message with the sum.
void Tenant::Proc_getBonusItem_collectAll() {
  main::AppData& hub = *main::AppData::GetInstance();
  const Vector<Ref<Tenant>> tenants = UserData::GetInstance()->tenantList_;
  int total = 0;
  for (int i = 0; i < tenants.Size(); i++) {
    Tenant& tenant = *tenants[i];
    // Items already flying from the box are the player's too: they are collected with the rest
    // and the effect ends.
    // While flying, the items being picked up include those still waiting; once all have flown,
    // items that came later wait apart from them.
    const int state = tenant.paramI_[PARAMI_GETBONUS_EFF_STATE];
    int count = tenant.paramI_[PARAMI_TENANTUSE_GETBONUS_HAVENUM];
    if (state == GETBONUS_EFFSTATE_EFFECT)
      count = tenant.paramI_[PARAMI_GETBONUS_EFF_START_HAVENUM];
    // With 2 items in the box and a start count of 7, waiting gives 9, flying gives 7 and no
    // effect gives 2.
    if (state == GETBONUS_EFFSTATE_WAIT) count += tenant.paramI_[PARAMI_GETBONUS_EFF_START_HAVENUM];
    // Proc_getTenantBonusItem starts a pickup only from the NONE state.
    if (state != GETBONUS_EFFSTATE_NONE) tenant.Change_getBonus_effState(GETBONUS_EFFSTATE_NONE);
    if (count > 0) {
      hub.itemData_[tenant.Get_presentBoxItemDataId()]->AddItem(count);
      total += count;
    }
    // Both counts are cleared, or the next collection could hand out the same items again.
    tenant.paramI_[PARAMI_TENANTUSE_GETBONUS_HAVENUM] = 0;
    tenant.paramI_[PARAMI_GETBONUS_EFF_START_HAVENUM] = 0;
  }
  if (total > 0) hub.AddPopupMessage(PUPID_MONTH_BONUSITEM, String("") + total);
}

int Tenant::Get_guestSelectValue(bool isSameRate, int practicePolicy) const {
  if (isSameRate || practicePolicy < 1 || practicePolicy > 4) return 1;
  // Policies 1 and 2 share row 0, policy 3 uses row 1 and policy 4 row 2.
  const int row = practicePolicy <= 2 ? 0 : practicePolicy - 2;
  return TenantData::WTYPE2_PRACTICEPOLICY_RATE[row][Get_tenantData()->wType2_];
}

void Tenant::Set_tableItemData(int itemDataId, int charaNum) {
  paramI_[PARAMI_TABLE_ITEMDATAID] = itemDataId;
  paramI_[PARAMI_TABLE_CHARANUM] = charaNum;
}

Ptr<data::ItemData> Tenant::Get_tableItemData() const {
  const int id = paramI_[PARAMI_TABLE_ITEMDATAID];
  // -1 stands for an empty table; another id is used as an index directly and must exist.
  if (id == -1) return nullptr;
  return main::AppData::GetInstance()->itemData_[id];
}

namespace {

// The membership word and bit of a special corner; an id outside the five words has none.
bool CornerBit(int id, int& word, int& bit) {
  if (id < 0 ||
      id >= 32 * (Tenant::PARAMI_SPECIALCONNER_FLAG04 - Tenant::PARAMI_SPECIALCONNER_FLAG00 + 1)) {
    return false;
  }
  // Id 70 falls in the third word, since 70 / 32 is 2, on bit 6.
  word = Tenant::PARAMI_SPECIALCONNER_FLAG00 + id / 32;
  bit = 1 << (id % 32);
  return true;
}

}  // namespace

void Tenant::Regist_specialConnerData(const data::SpecialConnerData& specialConnerData) {
  int word = 0;
  int bit = 0;
  if (CornerBit(specialConnerData.id_, word, bit)) paramI_[word] |= bit;
}

bool Tenant::Is_specialConnerData(const data::SpecialConnerData& specialConnerData) const {
  int word = 0;
  int bit = 0;
  // The test is against 0 and not for a positive number, because bit 31 is the sign bit.
  return CornerBit(specialConnerData.id_, word, bit) && (paramI_[word] & bit) != 0;
}

Vector<int>& Tenant::Get_check_specialConnerDataId_objectArea(int /*combiType*/) {
  // Callers share this one list, and a new call empties it for those still holding the reference.
  static Vector<int> checkDataIdList;
  checkDataIdList.Clear();
  return checkDataIdList;
}

void Tenant::Clear_specialConnerData() {
  work_specialConnerTenantList_ = Vector<Ref<Tenant>>();
  for (int w = PARAMI_SPECIALCONNER_FLAG00; w <= PARAMI_SPECIALCONNER_FLAG04; w++) paramI_[w] = 0;
}

void Tenant::Clear_specialConnerData_objectArea() {
  work_specialConnerObjList_ = Vector<Ref<Mapchip>>();
  // These are the same words that Clear_specialConnerData resets, so either call drops the
  // memberships of both kinds.
  for (int w = PARAMI_SPECIALCONNER_FLAG00; w <= PARAMI_SPECIALCONNER_FLAG04; w++) paramI_[w] = 0;
}

int Tenant::Get_recoverRate() const {
  const float rate = GameUtil::RateConvert(
      static_cast<float>(Get_paramEva(TenantData::TENANTPARAM_ENVIRONMENT, true)), 0.0f, 1000.0f,
      1.0f, 2.0f, true);
  // The environment raises the rate from one to two times the row's value and no further. A row
  // value of 40 at environment 50 is rated 500, which gives 1.5 and so 60.
  return ToInt(static_cast<float>(Get_tenantData()->recoverRate_) * rate);
}

void Tenant::Change_tenantUseState(int nextState) {
  paramI_[PARAMI_TENANTUSE_STATE] = nextState;
  paramI_[PARAMI_TENANTUSE_STATECNT] = 0;
}

}  // namespace quilmar::game
