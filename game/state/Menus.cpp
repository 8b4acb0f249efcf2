/*
 * Opens the game's menus and answers which entries deserve a new mark. Each menu has an open bit
 * and a new bit in one flag word; opening one can queue a popup, and opening the shop also stocks
 * it and marks its goods as seen. The other checks read the data tables and the town's tenant list
 * to tell whether something is new, unseen or not yet built. An open-all mode unlocks nearly
 * everything at once, and two scoring helpers weigh upgrades and items.
 */
#include "Rows.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/SpecialConnerData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/EventData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/Offers.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

// Used both to queue an unlock notice and to take it back, so the two must share it.
constexpr int PUPID_ADD_MENU = 7;
// The opening event; the open-all mode keeps it from ever starting.
constexpr int TERM_NG = 0;
// Open-all mode: what every wrestler and team gets marked with, and the gifts.
constexpr int CHARA_GAMEFLAG_OPENALL = 0x4000;
constexpr int TAG_GAMEFLAG_OPENALL = 1;
constexpr int OPENALL_MONEY = 1000000;
constexpr int OPENALL_POINTS = 9999;

// The menu ids that exist, with the names their unlock popup shows.
constexpr FixedArray<int, 7> MENU_IDS{1, 2, 3, 4, 5, 6, 10};

// Returns null for an id without a name; callers then leave the popup alone.
const char* MenuName(int menuId) {
  switch (menuId) {
    case UserData::MENUOPENID_01_TRAINING: return "特別練習";
    case UserData::MENUOPENID_02_RANKUP: return "ﾗﾝｸｱｯﾌﾟ";
    case UserData::MENUOPENID_03_SHOP: return "ショップ";
    case UserData::MENUOPENID_04_TRADE: return "選手獲得";
    case UserData::MENUOPENID_05_ITEM: return "ｱｲﾃﾑをあげる";
    case UserData::MENUOPENID_06_DEVEL: return "ｸﾞｯｽﾞ開発";
    case UserData::MENUOPENID_10_MATCH: return "試合";
    default: return nullptr;
  }
}

// The flag word has room for ids 0 to 15; any other id owns no bit.
int MenuBit(int menuOpenId, bool checkNew) {
  // Each menu takes two neighbouring bits, open first and new second: id 3 uses bits 6 and 7, id
  // 10 bits 20 and 21. A saved word depends on this layout.
  const int bit = 2 * menuOpenId + (checkNew ? 1 : 0);
  // The shift is unsigned because id 15 puts its new mark in bit 31. An id out of range gives 0,
  // so it reads as closed, and setting or clearing it changes nothing.
  return bit >= 0 && bit < 32 ? static_cast<int>(1U << bit) : 0;
}

}  // namespace

bool UserData::Is_menuOpenFlag(int menuOpenId, bool checkNew) {
  return (paramI_[PARAMI_MENUOPENFLAG] & MenuBit(menuOpenId, checkNew)) != 0;
}

void UserData::On_menuOpenFlag(int menuOpenId, bool checkNew) {
  paramI_[PARAMI_MENUOPENFLAG] |= MenuBit(menuOpenId, checkNew);
}

// Clears one of the two bits; the other keeps its value, so a menu can lose its new mark and stay
// open.
void UserData::Off_menuOpenFlag(int menuOpenId, bool checkNew) {
  paramI_[PARAMI_MENUOPENFLAG] &= ~MenuBit(menuOpenId, checkNew);
  // The notice of a new entry waits behind the windows over the town; once the entry has been
  // opened it would tell the player what he has already used, so it goes with the new mark.
  if (!checkNew) return;
  const char* name = MenuName(menuOpenId);
  if (name) {
    // The notice is found by its text, so it must be built exactly as Open_menu built it.
    main::AppData::GetInstance()->RemovePopupMessages(PUPID_ADD_MENU, form::MyFormBase::LT(name));
  }
}

// Does its work only the first time: an open menu returns at once, so there is no second notice
// and no extra restock.
void UserData::Open_menu(int menuId, bool drawNew, bool drawPopUp) {
  if (Is_menuOpenFlag(menuId, false)) return;
  On_menuOpenFlag(menuId, false);
  if (drawNew) On_menuOpenFlag(menuId, true);
  if (drawPopUp) {
    const char* name = MenuName(menuId);
    if (!name) return;
    main::AppData::GetInstance()->AddPopupMessage(PUPID_ADD_MENU, form::MyFormBase::LT(name));
  }
  if (menuId != MENUOPENID_03_SHOP) return;
  // What is on sale when the shop opens carries no new mark.
  Stock_shopItem(false);
  Vector<Ptr<data::ItemData>> items;
  game::Offers::Create_shopItemList(items, true);
  for (int i = 0; i < items.Size(); i++) items[i]->On_gameFlag(data::ItemData::GAMEFLAG_SHOP_SEE);
  // A fresh list for the other kind of goods, so the second pass starts empty.
  items = Vector<Ptr<data::ItemData>>();
  game::Offers::Create_shopItemList(items, false);
  for (int i = 0; i < items.Size(); i++) items[i]->On_gameFlag(data::ItemData::GAMEFLAG_SHOP_SEE);
  Vector<Ptr<data::TenantData>> tenants;
  game::Offers::Create_shopTenantList(tenants);
  for (int i = 0; i < tenants.Size(); i++) {
    // Tenants have their own seen flag, which IsExist_shopSeeTenant reads.
    tenants[i]->On_gameFlag(data::TenantData::GAMEFLAG_IS_SHOPSEE);
  }
}

// Sets only the open bits: no new marks, no popups and no stocking of the shop, unlike Open_menu.
void UserData::Open_allMenu() {
  for (int i = 0; i < MENU_IDS.Length(); i++) On_menuOpenFlag(MENU_IDS[i], false);
}

// Weeks since the start, with four weeks to a month and 48 to a year, all counted from 0: year 1,
// month 2, week 3 gives 48 + 8 + 3 = 59.
int UserData::GetGameStartWeekNum() {
  const auto& ints = main::AppData::GetInstance()->save_->ints;
  return ints[main::AppData::SAVEI_YEAR] * 48 + ints[main::AppData::SAVEI_MONTH] * 4 +
         ints[main::AppData::SAVEI_WEEK];
}

void UserData::RefreshNewItem() {
  const auto& rows = main::AppData::GetInstance()->itemData_;
  for (int i = 0; rows && i < rows.Length(); i++) rows[i]->new_ = false;
}

// Takes the new marks off the tenant rows, then works out the build marks again; these do not
// depend on new_.
void UserData::RefreshNewTenantData() {
  const auto& rows = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; rows && i < rows.Length(); i++) rows[i]->new_ = false;
  SetIsExistBuildNew();
}

// Marks each category that has something the player could build but has not. The rows' built flags
// are rebuilt from tenantList_ first, so call this again after a tenant is added or removed.
void UserData::SetIsExistBuildNew() {
  const auto& rows = main::AppData::GetInstance()->tenantData_;
  isBuildNew.Fill(false);
  // Before the tables are loaded nothing can be new.
  if (!rows) return;
  // Cleared on every row before the standing ones are set, or a demolished tenant would still
  // count as built.
  for (int i = 0; i < rows.Length(); i++)
    rows[i]->Off_gameFlag(data::TenantData::GAMEFLAG_IS_BUILDNOW);
  for (int i = 0; i < tenantList_.Size(); i++) {
    tenantList_[i]->Get_tenantData()->On_gameFlag(data::TenantData::GAMEFLAG_IS_BUILDNOW);
  }
  for (int i = 0; i < rows.Length(); i++) {
    const data::TenantData& row = *rows[i];
    if (row.state_ == 0 || !row.Check(data::TenantData::FLAG_BUILDABLE)) continue;
    // Rows of this kind are limited by number, so with none in hand there is nothing to build.
    if (row.IsSpProc(data::TenantData::SPPROCTYPE_NUMTENANT) && row.Get_haveNum() <= 0) continue;
    if (row.type_ != data::TenantData::TYPE_MAPOBJ && row.type_ != data::TenantData::TYPE_TENANT) {
      continue;
    }
    // A single row not yet standing marks its whole category; category_ is the index itself.
    if (!row.Check_gameFlag(data::TenantData::GAMEFLAG_IS_BUILDNOW))
      isBuildNew[row.category_] = true;
  }
}

bool UserData::IsExistBuildNew() { return isBuildNew[0] || isBuildNew[1] || isBuildNew[2]; }

// Both conditions are needed: a new mark on a character whose state_ is 0 does not count.
bool UserData::IsExistCharaNew() {
  const auto& rows = main::AppData::GetInstance()->characterData_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    if (rows[i]->state_ != 0 && rows[i]->new_) return true;
  }
  return false;
}

bool UserData::Is_existItemNew() {
  const auto& rows = main::AppData::GetInstance()->itemData_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    if (rows[i]->state_ != 0 && rows[i]->new_) return true;
  }
  return false;
}

// Looks for stock on sale that has not been seen, stopping at the first find. isBuyCook picks
// either cooking items or all the others, and a costType of -1 accepts any currency.
bool UserData::IsExist_shopSeeItem(bool isBuyCook, int costType) {
  const auto& rows = main::AppData::GetInstance()->itemData_;
  const int rank = Get_townRank();
  for (int i = 0; rows && i < rows.Length(); i++) {
    const data::ItemData& item = *rows[i];
    if (item.Get_restNum() <= 0 || item.IsSpProc(data::ItemData::SPPROCTYPE_PRESSCOMMENT_ITEM)) {
      continue;
    }
    if ((item.itemType_ == data::ItemData::ITEMTYPE_COOK) != isBuyCook) continue;
    if (costType != -1 && item.Get_buyCostType() != costType) continue;
    // A shop rank of -1 passes this test, so a stocked friend bonus item counts as well.
    if (item.rank_shop_ > rank) continue;
    if (!item.Check_gameFlag(data::ItemData::GAMEFLAG_SHOP_SEE)) return true;
  }
  return false;
}

bool UserData::IsExist_shopSeeTenant() {
  const auto& rows = main::AppData::GetInstance()->tenantData_;
  const int rank = Get_townRank();
  for (int i = 0; rows && i < rows.Length(); i++) {
    const data::TenantData& row = *rows[i];
    if (row.Check(data::TenantData::FLAG_DEBUGMODE_NOTOPEN) ||
        row.state_ == data::TenantData::STATE_HAVE) {
      continue;
    }
    // Here -1 means not for sale, unlike the item check above, where such a row can pass.
    if (row.sellTownRank_ == -1 || row.sellTownRank_ > rank) continue;
    if (!row.Check_gameFlag(data::TenantData::GAMEFLAG_IS_SHOPSEE)) return true;
  }
  return false;
}

// Unlocks the game for the open-all mode. Amounts such as money and the pot parameters are added
// to what is there, so a second call would add them again.
void UserData::Proc_openGameElement(int /*openGameType*/) {
  main::AppData& hub = *main::AppData::GetInstance();
  // Null when the event table is too short to hold the opening event.
  const Ref<data::EventData> opening =
      rows::EVENT_OPENING < hub.eventData_.Length() ? hub.eventData_[rows::EVENT_OPENING] : nullptr;
  // An opening event that already has terms keeps them.
  if (opening && (!opening->termsScript_ || opening->termsScript_.Length() == 0)) {
    opening->termsScript_ = Array<Array<int>>{{TERM_NG, 0}};
  }
  On_gameFlag(GAMEFLAG_GUEST_COME);
  On_eventFlg(EVENTFLG_EXTEND);
  // No popup, as the whole game is being opened anyway.
  Stock_shopItem(false);
  hub.save_->lngs[main::AppData::SAVEL_MONEY] += OPENALL_MONEY;
  Set_researchPoint(RESEARCHP_TRAINING, OPENALL_POINTS);
  Set_researchPoint(RESEARCHP_SATISFY, OPENALL_POINTS);
  Open_allMenu();
  for (int i = 0; i < hub.characterData_.Length(); i++) {
    const Ref<data::CharacterData> row = hub.characterData_[i];
    if (row->state_ == 0) continue;
    row->Find_actionInfoAll();
    row->Find_typeDataAll();
    row->Add_attackType_point(1, 50);
  }
  for (int i = 0; i < hub.organizationData_.Length(); i++) {
    const Ref<data::OrganizationData> org = hub.organizationData_[i];
    org->ChangeState(1);
    const auto& roster = org->xls_belongCharaInfoAry_;
    for (int k = 0; roster && k < roster.Length(); k++) {
      // Empty entries are passed over, because the first number of each is read below as the row's
      // index.
      if (!roster[k] || roster[k].Length() == 0) continue;
      org->Proc_belongCharaFind(1, roster[k][0]);
      hub.characterData_[roster[k][0]]->On_gameFlag(CHARA_GAMEFLAG_OPENALL);
    }
    const auto& teams = org->xls_belongTagInfoAry_;
    for (int k = 0; teams && k < teams.Length(); k++) {
      if (!teams[k] || teams[k].Length() == 0) continue;
      org->Proc_belongCharaFind(2, teams[k][0]);
      hub.tagData_[teams[k][0]]->On_gameFlag(TAG_GAMEFLAG_OPENALL);
    }
    org->Change_tournament_findState(1, 1);
  }
  // With the shop check switched on, the tenants are not handed out, so they can still be tested
  // as goods on sale.
  if (!cfg::MyConfig::DEBUG_CHECK_SHOP_TENANT) {
    for (int i = 0; i < hub.tenantData_.Length(); i++) {
      if (!hub.tenantData_[i]->Check(data::TenantData::FLAG_DEBUGMODE_NOTOPEN)) {
        hub.tenantData_[i]->Add_haveNum(1);
      }
    }
  }
  for (int i = 0; i < hub.itemData_.Length(); i++) {
    const Ref<data::ItemData> item = hub.itemData_[i];
    // The press comment item is left as it was; the shop check skips its kind too.
    if (item == data::ItemData::data_pressCommentItem) continue;
    item->state_ = 1;
    item->Add_haveNum(data::ItemData::HAVE_NUM_MAX);
  }
  for (int i = 0; i < hub.clubActivityData_.Length(); i++) hub.clubActivityData_[i]->ChangeState(1);
  for (int i = 0; i < hub.tradeData_.Length(); i++) hub.tradeData_[i]->ChangeState(1);
  for (int i = 0; i < hub.specialConnerData_.Length(); i++) {
    hub.specialConnerData_[i]->ChangeState(1);
  }
  On_menuOpenFlag(MENUOPENID_03_SHOP, false);
  for (int i = 0; i < hub.businessActionData_.Length(); i++) {
    hub.businessActionData_[i]->ChangeState(1);
  }
  // These loops count through the ids, so each group must stay consecutive in the enum.
  for (int m = MPOTP_M1; m <= MPOTP_M4; m++) mpotParam_[m] += 100;
  for (int m = MPOTP_M1_ADD; m <= MPOTP_M4_ADD; m++) mpotParam_[m] += 32;
  mpotParam_[MPOTP_MATERIAL] += 4;
  // Sets the last look four weeks back, one game month. Early in a game this is negative: week 2
  // gives -2.
  mpotParam_[MPOTP_LASTSEE] = GetGameStartWeekNum() - 4;
  const auto& recipes = hub.magicPotRecipeData_;
  for (int i = 0; i < recipes.Length(); i++) {
    // Opens the recipes whose id lies in the lower half: with 11 rows, 11 / 2 is 5, so ids below
    // 5.
    if (recipes[i]->id_ < recipes.Length() / 2) recipes[i]->ChangeState(1);
  }
  for (int i = 0; i < hub.trainingData_.Length(); i++) hub.trainingData_[i]->ChangeState(1);
}

// Scores a training gain from two weighted parts: the ranks climbed, scaled from 0 to 3 onto 0 to
// 1000, and a table value for how the object type suits the job type. The parts are added as
// floats and made whole only at the end, so small shares are not lost on the way.
int UserData::GetUpParamEva(int nowRank, int nextRank, int jobType, int objType) {
  const int up = GameUtil::RateConvert(nextRank - nowRank, 0, 3, 0, 1000, true);
  return ToInt(w_upRank * static_cast<float>(up) +
               w_type * static_cast<float>(EVA_OBJTYPE[jobType][objType]));
}

// The same kind of score for an item. Only combi is rescaled, from 0 to 2 onto 0 to 1000;
// itemScore goes in as it is, so the caller must supply it on a scale that fits its weight.
int UserData::GetUpParamEva_Item(int combi, int itemScore) {
  const int combiEva = GameUtil::RateConvert(combi, 0, 2, 0, 1000, true);
  return ToInt(w_evaItem * static_cast<float>(itemScore) + w_combi * static_cast<float>(combiEva));
}

}  // namespace quilmar::game
