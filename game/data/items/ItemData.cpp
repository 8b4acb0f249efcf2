/*
 * Holds the item rows: their table data, how many the player has, what the shop still stocks, and
 * how items are named, drawn, reserved and won. Load reads the columns and Setting picks out the
 * special rows that other methods compare against, so it must follow each load. NewGame or
 * Deserialize then fills paramI_, where the counts and flags live. ChangeState marks an item as
 * found and can set off the collection event. Items reserved for wrestlers sit in one shared list
 * until they are given back or dropped.
 */
#include "game/data/items/ItemData.h"

#include "Columns.h"
#include "Rows.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/draw/SubFormWidgets.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "slots/extra_com2.h"

using quilmar::game::GameUtil;

namespace quilmar::data {

using form::MyFormBase;
using form::SubFormText;
using form::SubFormWidgets;

ItemData::ItemData() = default;

ItemData::ItemData(const String& src) { Load(src); }

void ItemData::Load(const String& src) {
  namespace column = columns::item;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  xls_name_ = cells.Text(column::NAME);
  xlsEva_ = cells.Int(column::EVA);
  xlsVolume_ = cells.Int(column::VOLUME);
  spProcType_ = cells.Int(column::BITS);
  itemType_ = cells.Int(column::KIND);
  itemValue_ = cells.Int(column::VALUE);
  matchBonus_ = cells.IntList(column::BONUS);
  xls_iconParam_ = cells.IntList(column::ICON);
  rank_shop_ = cells.Int(column::SHOP_RANK);
  xls_setCharaParam_ = cells.IntList(column::SET_PARAMS);
  useCharaParam_ = cells.IntList(column::USE_PARAMS);
  recoverValue_ = cells.Int(column::RECOVER);
  xls_addAttackTypeAry_ = cells.IntTable(column::ATTACK);
  xls_addSkillAry_ = cells.IntTable(column::SKILLS);
  xls_equipSkillAry_ = cells.IntTable(column::EQUIP_SKILLS);
  init_haveNum_ = cells.Int(column::HAVE);
  init_restNum_ = cells.Int(column::STOCK);
  price_money_ = cells.Int(column::PRICE);
  price_animalPoint_ = cells.Int(column::POINTS);
  stockMax_ = cells.Int(column::STOCK_MAX);
  older_ = cells.Int(column::OLDER);
  xls_mpotValueRate_ = cells.IntList(column::DEVEL_RATE);
  mpotValue_ = cells.IntList(column::DEVEL);
  xls_paramAddRate_ = cells.IntList(column::ADD_RATE);
  paramAdd_ = cells.IntList(column::ADD_PARAMS);
  priceAdd_ = cells.Int(column::PRICE_ADD);
  stockAdd_ = cells.Int(column::STOCK_ADD);
  equipItemDropRate_ = cells.Int(column::DROP_RATE);
  weaponImgInfo_ = cells.Int(column::WEAPON_IMG);
  explain_ = cells.Text(column::EXPLAIN);
  flag_ = cells.Int(column::FLAG);
}

// The tests are independent, so one row can fill several roles. For the single pointers the last
// matching row wins, while the lists keep table order.
void ItemData::Setting() {
  data_magicItemList = Vector<Ptr<ItemData>>();
  data_weaponAttackItemList = Vector<Ptr<ItemData>>();
  data_poisonMistItemList = Vector<Ptr<ItemData>>();
  data_farmObjDefault = nullptr;
  for (const auto& row : apdat().itemData_) {
    const Ptr<ItemData> item = row;
    if (item->IsSpProc(SPPROCTYPE_FARM_DEFAULT)) data_farmObjDefault = item;
    if (item->IsSpProc(SPPROCTYPE_TRAMPOLINE)) data_trampoline = item;
    if (item->IsSpProc(SPPROCTYPE_PRESSCOMMENT_ITEM)) data_pressCommentItem = item;
    if (item->IsSpProc(SPPROCTYPE_FANLETTER)) data_fanletter = item;
    if (item->IsSpProc(SPPROCTYPE_BASE_GOODS)) data_baseGoods = item;
    if (item->IsSpProc(SPPROCTYPE_MIC)) data_mic = item;
    if (item->IsSpProc(SPPROCTYPE_VICTORY_TROPHY)) data_victoryTrophy = item;
    if (item->IsSpProc(SPPROCTYPE_DRESS)) data_dress = item;
    if (item->IsSpProc(SPPROCTYPE_TRAINING_MAGIC)) data_magicItemList.AddElement(item);
    if (item->IsSpProc(SPPROCTYPE_ATTACK_WEAPON)) data_weaponAttackItemList.AddElement(item);
    if (item->IsSpProc(SPPROCTYPE_ATTACK_POISONMIST)) data_poisonMistItemList.AddElement(item);
  }
}

void ItemData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  paramI_ = Array<int>(PARAMI_MAX);
  // From here on Get_iconParam may read the game flags; before that it falls back to the table
  // icon.
  paramReady_ = true;
  paramI_[PARAMI_HAVE_NUM] = init_haveNum_;
  paramI_[PARAMI_REST_NUM] = init_restNum_;
}

void ItemData::NewGame() {
  Init();
  if (Check(FLAG_INIT)) {
    ChangeState(STATE_FINDED);
    // ChangeState has just raised the mark, and an item owned from the start should not show as
    // new.
    new_ = false;
    On_gameFlag(GAMEFLAG_SHOP_SEE);
  }
  if (IsSpProc(SPPROCTYPE_FARM_OBJ) && IsSpProc(SPPROCTYPE_FARM_INIT)) {
    On_gameFlag(GAMEFLAG_FARM_FIND);
  }
}

// Besides setting the state, this raises the new mark on the first discovery and starts the
// completion event once the last wearable is found.
void ItemData::ChangeState(int state) {
  if (state == STATE_FINDED && state_ == STATE_UNFINDED) {
    new_ = true;
    if (IsSpProc(SPPROCTYPE_FARM_OBJ)) On_gameFlag(GAMEFLAG_FARM_FIND);
  }
  if (state == STATE_FINDED) {
    // Must precede the completeness check: state_ is still the old one at that point, so
    // Is_collectionAllOk counts this item only through the flag.
    On_gameFlag(GAMEFLAG_COLLECTION_OK);
    // The cheap conditions come first, so the scan over the whole item table runs only for masks
    // and costumes while the event is still open.
    if ((Is_maskItem() || Is_costumeItem()) && TenantData::data_pivra &&
        TenantData::data_pivra->state_ == TenantData::STATE_UNFINDED &&
        !apdat().CheckAlreadyEvent(rows::EVENT_COLLECTION_COMPLETE) && Is_collectionAllOk()) {
      apdat().ExecEvent(rows::EVENT_COLLECTION_COMPLETE, nullptr, nullptr, 0, -1, 0, 0);
    }
  }
  state_ = state;
  stateCnt_ = 0;
}

void ItemData::Serialize(OutputStream& os) { SerializeUsual(os, paramI_); }

void ItemData::Deserialize(InputStream& is) {
  paramI_ = DeserializeUsual(is, PARAMI_MAX);
  paramReady_ = true;
}

bool ItemData::Check_gameFlag(int bit) const { return (paramI_[PARAMI_GAMEFLAG] & bit) != 0; }

void ItemData::On_gameFlag(int bit) { paramI_[PARAMI_GAMEFLAG] |= bit; }

void ItemData::Off_gameFlag(int bit) { paramI_[PARAMI_GAMEFLAG] &= ~bit; }

void ItemData::Add_checkDataList(int type, const Array<int>& ary) {
  const int extra = ary ? ary.Length() : 0;
  Array<int> entry(1 + extra);
  entry[0] = type;
  for (int i = 0; i < extra; i++) entry[1 + i] = ary[i];
  checkDataList.AddElement(entry);
}

void ItemData::Reset_checkDataList() { checkDataList.RemoveAllElements(); }

int ItemData::Get_haveNum() const { return paramI_[PARAMI_HAVE_NUM]; }

void ItemData::Set_haveNum(int value) { paramI_[PARAMI_HAVE_NUM] = value; }

int ItemData::Get_restNum() const { return paramI_[PARAMI_REST_NUM]; }

void ItemData::Set_restNum(int value) { paramI_[PARAMI_REST_NUM] = value; }

// The count stays between 0 and HAVE_NUM_MAX: 2 held and -5 added gives 0. An unfound item becomes
// found by this call whatever the sign of add.
void ItemData::Add_haveNum(int add) {
  paramI_[PARAMI_HAVE_NUM] = std::clamp(paramI_[PARAMI_HAVE_NUM] + add, 0, HAVE_NUM_MAX);
  if (state_ == STATE_UNFINDED) ChangeState(STATE_FINDED);
}

// Only the lower bound is enforced here; the sum is not compared with stockMax_.
void ItemData::Add_restNum(int add) {
  paramI_[PARAMI_REST_NUM] = std::max(paramI_[PARAMI_REST_NUM] + add, 0);
}

int ItemData::Get_buyCostType() const {
  return IsSpProc(SPPROCTYPE_COSTTYPE_ANIMALPOINT) ? game::UserData::COSTTYPE_RP_TRAINING
                                                   : game::UserData::COSTTYPE_MONEY;
}

int ItemData::Get_price(bool isBuy, int costType) const {
  // Selling pays half the money price, rounded down, so 75 gives 37; costType plays no part in it.
  if (!isBuy) return price_money_ / 2;
  return costType == game::UserData::COSTTYPE_MONEY ? price_money_ : price_animalPoint_;
}

bool ItemData::Is_equipItem() const {
  return Is_maskItem() || Is_costumeItem() || Is_weaponAttackOrPoisonMistData();
}

// Returns just the first entry of the table, or null when there is none, which Draw_itemExplain
// uses to choose its layout.
Array<int> ItemData::Get_addAttackTypeAry() const {
  if (xls_addAttackTypeAry_.Length() == 0) return nullptr;
  return xls_addAttackTypeAry_[0];
}

bool ItemData::Is_existHaveItem() {
  for (const auto& item : apdat().itemData_) {
    if (item->Get_haveNum() > 0) return true;
  }
  return false;
}

bool ItemData::Is_existCookItem() {
  for (const auto& item : apdat().itemData_) {
    if (item->itemType_ == ITEMTYPE_COOK && item->Get_haveNum() > 0) return true;
  }
  return false;
}

// Adds up pieces, not rows: three of one item and two of another make 5.
int ItemData::Get_useAbleNum() {
  int sum = 0;
  for (const auto& item : apdat().itemData_) {
    if (item->itemType_ != ITEMTYPE_ELSE) sum += item->Get_haveNum();
  }
  return sum;
}

// True when no mask or costume is missing, leaving out rows marked as not part of the collection.
bool ItemData::Is_collectionAllOk() {
  for (const auto& item : apdat().itemData_) {
    if (item->IsSpProc(SPPROCTYPE_NOT_COLLECTION)) continue;
    if (!item->Is_maskItem() && !item->Is_costumeItem()) continue;
    // The flag counts as well as the state, so an item stays collected even if its state is not
    // the found one.
    if (item->state_ == STATE_FINDED || item->Check_gameFlag(GAMEFLAG_COLLECTION_OK)) continue;
    return false;
  }
  return true;
}

// The press comment item has no fixed name; it takes that of the comment row currently selected by
// pressCommentDataId_.
String ItemData::Get_name() const {
  if (data_pressCommentItem == this) {
    return MyFormBase::LT(Get_pressCommentData()->itemUse_name_);
  }
  return xls_name_;
}

String ItemData::Get_name(bool pic) const {
  return pic ? Get_iconPicStr() + Get_name() : Get_name();
}

Array<int> ItemData::Get_iconParam() const {
  // paramReady_ is tested before the flags, because Check_gameFlag reads paramI_, which is not
  // filled until Init or Deserialize has run.
  if (data_pressCommentItem != this || !paramReady_) return xls_iconParam_;
  if (Check_gameFlag(GAMEFLAG_PRESS_ENEMYATTACK)) return work_iconAry;
  return Get_pressCommentData()->itemUse_iconParam_;
}

void ItemData::Set_workIconAry(int value1, int value2, int value3) {
  work_iconAry[0] = value1;
  work_iconAry[1] = value2;
  work_iconAry[2] = value3;
}

// Builds a text mark that stands for the icon inside a string: {1, 2, 3} yields a name ending in
// ite1_2_3.
String ItemData::Get_iconPicStr() const {
  const Array<int> icon = Get_iconParam();
  return String("<pic=ite") + icon[0] + "_" + icon[1] + "_" + icon[2] + ">";
}

Ptr<PressCommentData> ItemData::Get_pressCommentData() const {
  return apdat().pressCommentData_[pressCommentDataId_];
}

// Returns the first development row that makes this item, or null if the item cannot be developed.
Ptr<DevelItemData> ItemData::Get_develItemData() const {
  for (const auto& devel : apdat().develItemData_) {
    if (devel->itemDataId_ == id_) return devel;
  }
  return nullptr;
}

namespace {

// An icon {image, sprite set, frame}: the sprite set drawn with the pack's image of that index.
void DrawIconFrom(Graphics& g, pivra::morla::ui::ResourceManager& pack, const Array<int>& icon,
                  int ox, int oy) {
  main::AppData::GetInstance()->DrawSeb(g, static_cast<float>(ox), static_cast<float>(oy),
                                        pack.seb[icon[1]], pack.img[icon[0]], icon[2]);
}

}  // namespace

void ItemData::Draw_icon(Graphics& g, int ox, int oy, bool drawBack, bool maskClip) const {
  main::AppData& hub = apdat();
  if (drawBack) hub.resVessaCom_->DrawSeb(g, ox, oy, RESVESSACOM_SEB_FACE_BORDER, 1);
  const Array<int> icon = Get_iconParam();
  if (Is_maskItem()) {
    // Keeps the head image within a 16 by 16 square; the matching PopClip must run before the
    // return, or later drawing stays clipped.
    if (maskClip) g.ClipRect(ox, oy, 16, 16, true);
    DrawIconFrom(g, *hub.resCharaWHead_, icon, ox, oy);
    if (maskClip) g.PopClip();
    return;
  }
  if (MyFormBase::Zh() && icon[1] == 83) {
    SubFormWidgets::Draw_icon_game01(g, ox, oy, icon[2], true);
    return;
  }
  DrawIconFrom(g, *hub.resWrestlingCom_, icon, ox, oy);
}

void ItemData::Draw_notEquipIcon(Graphics& g, int ox, int oy) {
  apdat().resVessaCom_->DrawSeb(g, ox, oy, RESVESSACOM_SEB_NOT_EQUIP, 1);
}

// Lists the effects as {parameter, value, number of plus signs}, skipping zeros. Values 1 to 3
// earn one plus, 4 to 6 two, and 7 or more three; a negative value gets none. Weight is listed
// only from 7 up.
Vector<Array<int>> ItemData::Get_explainInfoList(Ptr<CharacterData> charaData) const {
  Vector<Array<int>> entries;
  for (int i = 0; i < useCharaParam_.Length(); i++) {
    int value = useCharaParam_[i];
    if (value == 0) continue;
    const int plus = value >= 7 ? 3 : value >= 4 ? 2 : value >= 1 ? 1 : 0;
    if (i == CharacterData::PARAMID_WEIGHT && value < 7) continue;
    // Doubled after the plus signs are chosen, so a favourite item with value 4 shows 8 but keeps
    // two signs.
    if (charaData && charaData->favorItemDataId_ == id_) value *= 2;
    entries.AddElement(Array<int>{i, value, plus});
  }
  return entries;
}

void ItemData::Draw_itemExplain(Graphics& g, int ox, int oy) const {
  if (Is_maskItem() || Is_costumeItem()) {
    SubFormText::DrawString_colorAndFontSizeLimit(g, explain_, ox, oy + 3,
                                                  main::AppData::COLOR_BLACK, 10, 2, 183, 7);
    return;
  }
  const Vector<Array<int>> list = Get_explainInfoList(nullptr);
  const int n = list.Size();
  const Array<int> attack = Get_addAttackTypeAry();
  int x = 0;
  int step = 59;
  if (attack) {
    const int a = n == 3 ? 62 : 77;
    // Centres the row on ox. An attack icon with three effects is 3 * 2 + 41 * 3 + 62 = 191 wide,
    // so x starts 95 to the left. Each step is the 41 of one effect plus a gap of 3 or 18.
    x = ox - ((n == 3 ? 3 : 18) * (n - 1) + 41 * n + a) / 2;
    ActionData::Draw_categoryIcon(g, x, oy + 1, 1, attack[0], 39, 15);
    apdat().Draw_plus2(g, x + 49, oy + 4, 1, 2, 0, 4, 11);
    x += a;
    step = n == 3 ? 44 : 59;
  } else {
    // Without an attack icon the gap is 18, and the last one is taken off: two effects are 59 * 2
    // - 18 = 100 wide and start 50 to the left.
    x = ox - (59 * n - 18) / 2;
  }
  for (int i = 0; i < n; i++) {
    const Array<int> entry = list.ElementAt(i);
    CharacterData::Draw_paramIcon(g, x, oy, entry[ITEM_EXPLAININFO_IDX_PARAMID], 1, false);
    apdat().Draw_plus2(g, x + 17, oy + 4, entry[ITEM_EXPLAININFO_IDX_PLUSNUM], 2, 0, 1, 11);
    x += step;
  }
}

// Sums the four development values, counting the one for the item's own kind three times as much.
// For a mask with {2, 1, 0, 0} that is 2 * 10 + 1 * 30 = 50, and the final scaling makes it 150.
int ItemData::Get_develNewVer_add() const {
  for (int e = 0; e < 4 && e < mpotValue_.Length(); e++) work_develAddAry[e] = mpotValue_[e];
  const int own = Is_goodsData() ? 0 : Is_maskItem() ? 1 : 2;
  int value = 0;
  for (int e = 0; e < 4; e++) value += work_develAddAry[e] * (e == own ? 30 : 10);
  return value * 30 / 10;
}

// Reserves items and takes them out of the held count in the same step, merging with an existing
// entry for the same id. The caller must not ask for more than is held, since the held count stops
// at 0 while the entry keeps the full number.
void ItemData::Add_charaUseItemDataList(Ptr<ItemData> itemData, int addNum) {
  if (addNum == 0) return;
  bool added = false;
  for (int i = 0; i < charaUseItemDataList.Size(); i++) {
    const Array<int> entry = charaUseItemDataList.ElementAt(i);
    if (entry[CHARAUSEITEM_INDEX_DATAID] == itemData->id_) {
      // The local entry shares its storage with the one in the list, so this changes the list
      // itself.
      entry[CHARAUSEITEM_INDEX_NUM] += addNum;
      added = true;
      break;
    }
  }
  if (!added) charaUseItemDataList.AddElement(Array<int>{itemData->id_, addNum});
  itemData->Add_haveNum(-addNum);
}

bool ItemData::IsExist_charaUseItemDataList(Ptr<ItemData> itemData) {
  for (int i = 0; i < charaUseItemDataList.Size(); i++) {
    if (charaUseItemDataList.ElementAt(i)[CHARAUSEITEM_INDEX_DATAID] == itemData->id_) return true;
  }
  return false;
}

// Undoes the reservations by adding each number back, then empties the list so that a second call
// returns nothing twice.
void ItemData::Back_charaUseItemDataList() {
  for (int i = 0; i < charaUseItemDataList.Size(); i++) {
    const Array<int> entry = charaUseItemDataList.ElementAt(i);
    apdat().itemData_[entry[CHARAUSEITEM_INDEX_DATAID]]->Add_haveNum(entry[CHARAUSEITEM_INDEX_NUM]);
  }
  charaUseItemDataList.RemoveAllElements();
}

// Drops the entries without giving anything back, unlike Back_charaUseItemDataList.
void ItemData::Init_charaUseItemDataList() { charaUseItemDataList.RemoveAllElements(); }

// Draws one prize at random, weighted by the first value of matchBonus_; the second is the highest
// eva at which the item is offered.
Ptr<ItemData> ItemData::Get_matchBonusItem(int eva, Ptr<OrganizationData> organizationData) {
  Vector<Ptr<ItemData>> candidates;
  // Without an organization, or with id 0 or 1, masks and costumes are left out of the draw.
  const bool wearablesAllowed = organizationData && organizationData->id_ > 1;
  for (const auto& row : apdat().itemData_) {
    const Ptr<ItemData> item = row;
    if (item->matchBonus_.Length() < 2 || item->matchBonus_[0] == 0) continue;
    const int limit = item->matchBonus_[1];
    // A limit below 1 means no limit; a limit of 3 rules the item out from eva 4 on.
    if (limit >= 1 && limit < eva) continue;
    if (item == data_fanletter) continue;
    if (!wearablesAllowed && (item->Is_maskItem() || item->Is_costumeItem())) continue;
    candidates.AddElement(item);
  }
  const auto draw = Vector<Ptr<ItemData>>::CopyOf(candidates);
  // The fan letter was skipped above and joins here exactly once, whatever its limit or weight.
  if (data_fanletter) draw.AddElement(data_fanletter);
  // Mixes the order only; the odds still follow from the weights in the walk below.
  for (int i = 0; i < draw.Size(); i++) {
    const int j = GameUtil::Random(draw.Size());
    if (i == j) continue;
    const Ptr<ItemData> first = draw.ElementAt(i);
    draw.SetElementAt(draw.ElementAt(j), i);
    draw.SetElementAt(first, j);
  }
  int sum = 0;
  for (int i = 0; i < draw.Size(); i++) {
    const Array<int>& bonus = draw.ElementAt(i)->matchBonus_;
    sum += bonus.Length() > 0 ? bonus[0] : 0;
  }
  // With weights 5, 3 and 2 the sum is 10. A draw of 6 passes the first item, leaving 1, which is
  // below 3, so the second is chosen.
  int r = GameUtil::Random(sum);
  for (int i = 0; i < draw.Size(); i++) {
    const Array<int>& bonus = draw.ElementAt(i)->matchBonus_;
    const int weight = bonus.Length() > 0 ? bonus[0] : 0;
    if (r < weight) return draw.ElementAt(i);
    r -= weight;
  }
  // Reached when the list is empty, so the caller must be ready for a match without a prize.
  return nullptr;
}

}  // namespace quilmar::data
