// The shop: its top (type 88), the item list of one shopping type (89), the quantity dialog of a
// purchase or sale (90) and the older quantity dialog with which the item list chooses how many
// units to give a wrestler (26).
#include "game/subscreens/shop/Shop.h"

#include "Rows.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameView.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/Offers.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ManageKit.h"

namespace quilmar::form {

using data::ItemData;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

constexpr int SE_CHANGE = 6, SE_BOUGHT = 1;
constexpr int ROWS = 6;
// The list's item icons stand far enough into the row to leave the hand room inside the list's
// box, which stands a little inside the wooden frame, clear of the box's grey border; the names
// follow them, up to seven pixels before a two-figure count.
constexpr int ICON_X = 37, NAME_ROOM = 73;
// The middle of the count column, under its heading; the count's figures are 8 wide. It stands far
// enough right of the names that the longest reads as apart from its count, with the price's room
// still well clear of three figures.
constexpr int COUNT_CENTRE = 144;
// How much of a sold-out row the white veil hides.
constexpr int SOLD_OUT_VEIL_ALPHA = 170;
constexpr int NUMBER_PLAIN = 3, COLOR_OK = 2, COLOR_SHORT = 6;

bool IsBuy(const SubForm& f) { return f.value1_ < Shop::SHOPPINGTYPE_SELL; }

struct ListState {
  Vector<Ptr<ItemData>> items;
  // The names that the list's size is fitted to: its own and those of the buying lists, so that
  // goods, food and what is sold stand at one size.
  Vector<String> fitted;
};

// The price of one unit in the currency it is paid in.
int UnitCostType(const ItemData& item, bool isBuy) {
  return isBuy ? item.Get_buyCostType() : UserData::COSTTYPE_MONEY;
}

bool CanPay(int costType, int value) {
  return SubForm::udat_->CheckPay_costType_value(costType, value, false, false, 0);
}

}  // namespace

// ---- Rules

int Shop::Get_shopUnitPrice(const ItemData& item, bool isBuy) {
  return item.Get_price(isBuy, UnitCostType(item, isBuy));
}

int Shop::Get_shopQuantityBound(const ItemData& item, int shoppingType) {
  if (shoppingType == Shop::SHOPPINGTYPE_SELL) return std::max(item.Get_haveNum(), 0);
  const int stock = std::max(item.Get_restNum(), 0);
  // A money-exchange unit is never held; any other unit must fit under the held maximum.
  if (item.IsSpProc(ItemData::SPPROCTYPE_EXCHANGE_MONEY)) return stock;
  return std::clamp(ItemData::HAVE_NUM_MAX - item.Get_haveNum(), 0, stock);
}

int Shop::Step_quantity(int count, int step, int bound) {
  if (bound <= 0) return 0;
  const int next = count + step;
  if (next < 1) return bound;
  if (next > bound) return 1;
  return next;
}

SubForm::QuantityKeys SubForm::Update_quantityKeys(int& count, int bound) {
  count = bound <= 0 ? 0 : std::clamp(count, 1, bound);
  if (Repeat(*this, KeyBits::KEY_UP) || Repeat(*this, KeyBits::KEY_DOWN)) select_ = 1 - select_;
  if (select_ == 0) {
    const int old = count;
    if (Repeat(*this, KeyBits::KEY_LEFT)) count = Shop::Step_quantity(count, -1, bound);
    if (Repeat(*this, KeyBits::KEY_RIGHT)) count = Shop::Step_quantity(count, 1, bound);
    if (count != old) apdat_->PlaySe(SE_CHANGE);
  }
  if (!canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) return QuantityKeys::NONE;
  if (select_ == 0) {
    select_ = 1;
    return QuantityKeys::HANDLED;
  }
  return count <= 0 ? QuantityKeys::HANDLED : QuantityKeys::CONFIRMED;
}

void Shop::SetHelpMsg(const String& helpMsg, int price, Ptr<ItemData> itemData) {
  Shop::shopMode_helpMsg = helpMsg;
  Shop::shopMode_helpMsgCnt = Shop::SHOP_HELPMSG_TIME;
  Shop::shopMode_helpMsgMoney = price;
  Shop::shopMode_helpMsgDataId = itemData ? itemData->id_ : -1;
}

void Shop::SetHelpMsgInit(bool /*isBuy*/) {
  Shop::shopMode_helpMsgCnt = 0;
  Shop::shopMode_helpMsgDataId = -1;
}

void Shop::UpdateHelpMsg(bool isBuy) {
  if (Shop::shopMode_helpMsgCnt < 1) return;
  Shop::shopMode_helpMsgCnt--;
  if (Shop::shopMode_helpMsgCnt == 0) SetHelpMsgInit(isBuy);
}

void Shop::Mark_shopOfferSeen() {
  for (const int type : {Shop::SHOPPINGTYPE_BUY_COOK, Shop::SHOPPINGTYPE_BUY_GOODS}) {
    Vector<Ptr<ItemData>> offer;
    game::Offers::Create_shopItemList(offer, type);
    for (int i = 0; i < offer.Size(); i++) offer[i]->On_gameFlag(ItemData::GAMEFLAG_SHOP_SEE);
  }
  Vector<Ptr<data::TenantData>> kinds;
  game::Offers::Create_shopTenantList(kinds);
  for (int i = 0; i < kinds.Size(); i++)
    kinds[i]->On_gameFlag(data::TenantData::GAMEFLAG_IS_SHOPSEE);
}

namespace {

// ---- Shop top (88)

// How far the shopkeeper stands above the counter's line, so that his mouth and chin show.
constexpr int CLERK_RAISE = 5;

// The top has no set-up of its own.
void Init_type_shop_top(SubForm& /*f*/) {}

void Update_type_shop_top(SubForm& f) {
  StepUpDown(f, f.select_, Shop::SHOPTOP_ID_MAX);
  if (SelectRepeat(f)) {
    if (f.select_ == Shop::SHOPTOP_ID_TENANT) {
      SubForm::apdat_->Push(MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TENANT));
    } else {
      SubForm::apdat_->Push(MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, f.select_));
    }
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    Shop::Mark_shopOfferSeen();
    f.Pop();
  }
}

void Draw_type_shop_top(SubForm& f, Graphics& g) {
  AppData& hub = *SubForm::apdat_;
  // An upright view has the item list's 213 rows under the money plate: there the top is as
  // tall, so that it stands below the plate as the lists it opens do, the plate in sight.
  const auto view = surface::SurfaceManager::view_;
  const bool upright = view && view->GetGameWidth() < view->GetGameHeight();
  hub.Draw_window_wrestling_shop(g, 179, upright ? 213 : 215, f.LT("ショップ"));
  UserData& state = *SubForm::udat_;
  // The buttons stand clear of the awning, whose scallops reach 39 pixels below the window's top,
  // with room for the new mark above the first one; the last stays above the shopkeeper's strip.
  constexpr int BUTTONS_DROP = 8;
  for (int i = 0; i < Shop::SHOPTOP_ID_MAX; i++) {
    const int y = 52 + BUTTONS_DROP + 39 * i;
    f.Draw_systemButton1_select(g, 124, y, f.LT(Shop::SHOPTOP_ID_NAME[i]), 120, i, f.select_ == i);
    bool isNew = false;
    if (i == Shop::SHOPTOP_ID_BUY_GOODS) isNew = state.IsExist_shopSeeItem(false, -1);
    if (i == Shop::SHOPTOP_ID_BUY_COOK) isNew = state.IsExist_shopSeeItem(true, -1);
    if (i == Shop::SHOPTOP_ID_TENANT) isNew = state.IsExist_shopSeeTenant();
    // On the button's top left corner, as a new button's own mark: inside, it met the label.
    if (isNew) SubForm::Draw_newMark(g, 124 - 120 / 2 - 5, y - 5, f.frame2_, Graphics::ANCHOR_LEFT);
  }
  // The strip shows the shopkeeper's whole head, from the crown of his hair to his chin, over the
  // counter: it reaches up into the room under the last button.
  g.ClipRect(44, 203 - CLERK_RAISE, 40, 17 + CLERK_RAISE, true);
  SubForm::Draw_windowChara(g, SubForm::WINDOWCHARAID_TOLLEN, SubForm::WINDOWCHARA_SEB_TATI, 64,
                            243 - CLERK_RAISE);
  g.PopClip();
  Text(g, f.LT("いらっしゃいませ!"), 130, 205, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER,
       120);
}

// ---- Item list (89)

void Init_type_shop_itemSelect(SubForm& f) {
  ListState& s = f.Local<ListState>();
  const bool isBuy = IsBuy(f);
  if (isBuy) {
    game::Offers::Create_shopItemList(s.items, f.value1_);
  } else {
    const auto& items = SubForm::apdat_->itemData_;
    for (int i = 0; i < items.Length(); i++) {
      if (items[i]->Get_haveNum() > 0) s.items.Add(items[i]);
    }
  }
  if (s.items.IsEmpty()) {
    SubForm::apdat_->ExecEvent(isBuy ? rows::EVENT_NOTHING_TO_BUY : rows::EVENT_NOTHING_TO_SELL,
                               nullptr, nullptr, -1, -1, 0, -1);
    f.Pop();
    return;
  }
  if (!isBuy) f.SetSoftLabel("", AppData::softLabels_[AppData::SOFT_MODORU], nullptr, nullptr);
  for (int i = 0; i < s.items.Size(); i++) s.fitted.Add(s.items[i]->Get_name());
  // Every list of the shop takes the size of the buying lists' names, the sell list too, so that
  // a name does not change size from one list to the next.
  for (const int type : {Shop::SHOPPINGTYPE_BUY_GOODS, Shop::SHOPPINGTYPE_BUY_COOK}) {
    if (type == f.value1_) continue;
    Vector<Ptr<ItemData>> other;
    game::Offers::Create_shopItemList(other, type);
    for (int i = 0; i < other.Size(); i++) s.fitted.Add(other[i]->Get_name());
  }
  Shop::SetHelpMsgInit(isBuy);
}

void AfterDeal(SubForm& f, ListState& s, const Ptr<ItemData>& row, int n) {
  const bool isBuy = IsBuy(f);
  UserData& state = *SubForm::udat_;
  if (isBuy) {
    state.Buy_item(row, s.items, n);
  } else {
    state.Sell_item(row, s.items, n);
  }
  const int size = s.items.Size();
  if (f.select_ >= size) f.select_ = 0;
  KeepInView(f.select_, f.scrollValue_, size, ROWS);
  SubForm::apdat_->PlaySe(SE_BOUGHT);
  if (s.items.IsEmpty()) {
    SubForm::apdat_->ExecEvent(rows::EVENT_LAST_SOLD, nullptr, nullptr, -1, -1, 0, -1);
    f.Pop();
    return;
  }
  Shop::SetHelpMsg(f.LT("まいどあり!"), n * Shop::Get_shopUnitPrice(*row, isBuy), row);
}

void Update_type_shop_itemSelect(SubForm& f) {
  ListState& s = f.Local<ListState>();
  const bool isBuy = IsBuy(f);
  if (f.subForm_) {
    const Ref<SubForm> dialog = f.subForm_;
    f.subForm_ = nullptr;
    const Ptr<ItemData> row = dialog->itemData_;
    if (dialog->result_ == 0 && row && dialog->value2_ > 0) {
      AfterDeal(f, s, row, dialog->value2_);
      if (f.GetProcessMode() == pivra::morla::form::FormBase::MODE_FINISH) return;
    }
  }
  Shop::UpdateHelpMsg(isBuy);
  const int n = s.items.Size();
  if (StepUpDown(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, ROWS);
  if (SelectRepeat(f)) {
    if (Shop::shopMode_helpMsgCnt > 0) {
      Shop::shopMode_helpMsgCnt = 0;
      Shop::SetHelpMsgInit(isBuy);
      return;
    }
    if (n == 0) return;
    const Ptr<ItemData> row = s.items[std::clamp(f.select_, 0, n - 1)];
    if (isBuy) {
      if (Shop::Get_shopQuantityBound(*row, f.value1_) <= 0) return;
      if (row->rank_shop_ > SubForm::udat_->Get_townRank()) return;
      if (!SubForm::udat_->CheckPay_costType_value(
              row->Get_buyCostType(), Shop::Get_shopUnitPrice(*row, true), true, false, 0)) {
        return;
      }
    }
    const auto dialog = MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT2, f.value1_);
    dialog->itemData_ = row;
    f.subForm_ = dialog;
    SubForm::apdat_->Push(dialog);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    const int rank = SubForm::udat_->Get_townRank();
    for (int i = 0; i < n; i++) {
      if (!isBuy || s.items[i]->rank_shop_ <= rank) {
        s.items[i]->On_gameFlag(ItemData::GAMEFLAG_SHOP_SEE);
      }
    }
    f.Pop();
  } else if (isBuy && SoftKey(AppData::SOFT_CHANGE)) {
    f.page_ = 1 - f.page_;
  }
}

// The price in its own currency: money, or training points with their mark.
void DrawPrice(Graphics& g, const ItemData& item, bool isBuy, int value, int x, int y, int color) {
  SubForm::udat_->Draw_costType_value(g, UnitCostType(item, isBuy), value, x, y, color,
                                      Graphics::ANCHOR_RIGHT);
}

void Draw_type_shop_itemSelect(SubForm& f, Graphics& g) {
  ListState& s = f.Local<ListState>();
  AppData& hub = *SubForm::apdat_;
  const bool isBuy = IsBuy(f);
  hub.Draw_window_wrestling_shop(g, 232, 213, f.LT(Shop::SHOPTOP_ID_NAME[f.value1_ & 3]));
  hub.Draw_box(g, 18, 65, 196, 150);
  const bool showStock = isBuy && f.page_ == 0;
  SubForm::DrawString_colorAndFontSize(g, f.LT(showStock ? "在庫" : "所持"), COUNT_CENTRE, 51,
                                       AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_CENTER);
  SubForm::DrawString_colorAndFontSize(g, f.LT("価格"), 188, 51, AppData::COLOR_YELLOW_BACKRED, 10,
                                       Graphics::ANCHOR_CENTER);
  const int n = s.items.Size();
  KeepInView(f.select_, f.scrollValue_, n, ROWS);
  // The names of the whole list share one size, the one that the longest needs in its room, so
  // that a long name neither stands small among the others nor changes size as the list scrolls;
  // the shop's lists share it, so that a name does not change size from one list to another.
  Vector<String> names;
  for (int i = 0; i < n; i++) names.Add(s.items[i]->Get_name());
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, s.fitted, 10, NAME_ROOM, 7);
  for (int row = 0; row < ROWS && f.scrollValue_ + row < n; row++) {
    const int index = f.scrollValue_ + row;
    const ItemData& item = *s.items[index];
    const int y = 69 + 20 * row;
    ListRow(f, g, 24, y - 2, 185, 18, index, index == f.select_, 67, 128, false);
    item.Draw_icon(g, ICON_X, y - 1, false, false);
    SubForm::DrawString_colorAndFittedSize(g, names[index], ICON_X + 19, y + 1,
                                           AppData::COLOR_BLACK, 10, nameSize,
                                           Graphics::ANCHOR_LEFT);
    // The count stands centred under its heading, as three figures stand: two ended a few pixels
    // after the longest name and read as run into it.
    const int count = showStock ? item.Get_restNum() : item.Get_haveNum();
    hub.DrawNumImageComma2(g, NUMBER_PLAIN, count, COUNT_CENTRE + 4 * AppData::GetFig(count), y + 2,
                           0, 0, Graphics::ANCHOR_RIGHT);
    const int price = Shop::Get_shopUnitPrice(item, isBuy);
    const bool shortOf = isBuy && !CanPay(UnitCostType(item, true), price);
    DrawPrice(g, item, isBuy, price, 207, y + 2, shortOf ? COLOR_SHORT : COLOR_OK);
    // A sold-out row stays listed but can no longer be bought: it fades under a white veil.
    if (isBuy && item.Get_restNum() <= 0) {
      g.FillRect(24, y - 2, 185, 18, Graphics::GetColorOfRGB(255, 255, 255, SOLD_OUT_VEIL_ALPHA));
    }
    if (isBuy && !item.Check_gameFlag(ItemData::GAMEFLAG_SHOP_SEE)) {
      SubForm::Draw_newMark(g, 11, y + 4, f.frame2_, Graphics::ANCHOR_LEFT);
    }
    // The hand stands inside the wooden frame, clear of the item's icon.
    if (index == f.select_) ListCursor(f, g, ICON_X - 4, y - 2, 18);
  }
  f.Draw_scrollBar(g, 215, 65, 130, n - 1, ROWS);
  g.SetColor(Rgb(222, 222, 222));
  g.FillRect(19, 193, 196, 1);
  if (Shop::shopMode_helpMsgCnt > 0) {
    const int digits = AppData::GetFig(Shop::shopMode_helpMsgMoney);
    Text(g, Shop::shopMode_helpMsg, 112, 199, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_RIGHT,
         140 - 8 * digits);
    if (isBuy) {
      hub.Draw_minusMoney2(g, 116, 199, Shop::shopMode_helpMsgMoney, COLOR_SHORT,
                           Graphics::ANCHOR_LEFT);
    } else {
      hub.Draw_plusMoney2(g, 116, 199, Shop::shopMode_helpMsgMoney, COLOR_OK, Graphics::ANCHOR_LEFT,
                          0);
    }
  } else if (n > 0) {
    s.items[std::clamp(f.select_, 0, n - 1)]->Draw_itemExplain(g, 120, 196);
  }
}

// ---- Quantity dialog (90)

int& Count(SubForm& f) {
  if (!f.workI_ || f.workI_.Length() < 2) f.workI_ = Array<int>(2);
  return f.workI_[0];
}

void Init_type_shop_itemSelect2(SubForm& f) {
  Count(f) = 1;
  f.result_ = -1;
  if (f.itemData_ && Shop::Get_shopQuantityBound(*f.itemData_, f.value1_) == 1) f.select_ = 1;
}

void Update_type_shop_itemSelect2(SubForm& f) {
  if (!f.itemData_) {
    f.Pop();
    return;
  }
  const ItemData& item = *f.itemData_;
  const int bound = Shop::Get_shopQuantityBound(item, f.value1_);
  int& count = Count(f);
  const SubForm::QuantityKeys keys = f.Update_quantityKeys(count, bound);
  if (keys == SubForm::QuantityKeys::CONFIRMED) {
    if (IsBuy(f) &&
        !SubForm::udat_->CheckPay_costType_value(
            item.Get_buyCostType(), count * Shop::Get_shopUnitPrice(item, true), true, false, 0)) {
      return;
    }
    f.result_ = 0;
    f.value2_ = count;
    f.Pop();
  } else if (keys == SubForm::QuantityKeys::NONE && SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

// The hand points at the row from inside the window's frame, its tip two pixels clear of the
// icon at iconX at the forward step of its bob: the food's icons fill their square to its edge,
// and against the curry's plate the tip read as lying on it.
constexpr int COUNT_ICON_CLEAR = 2;
void DrawCountRow(SubForm& f, Graphics& g, int y, int fieldX, int fieldW, int count, int bound,
                  int iconX) {
  g.SetColor(AppData::COLOR_SELECTRECT);
  g.FillRect(fieldX, y - 2, fieldW, 16);
  Fraction(g, count, bound, fieldX + fieldW / 2, y - 1, Graphics::ANCHOR_CENTER);
  ArrowAreas(g, fieldX - 8, fieldX + fieldW + 8, y - 2, 16);
  if (f.select_ == 0) {
    SubForm::Draw_cursorClearOfFrame(g, iconX - COUNT_ICON_CLEAR - 6, y + 6, f.frame2_);
  }
}

void Draw_type_shop_itemSelect2(SubForm& f, Graphics& g) {
  if (!f.itemData_) return;
  AppData& hub = *SubForm::apdat_;
  const ItemData& item = *f.itemData_;
  const bool isBuy = IsBuy(f);
  static constexpr const char* TITLE[3] = {"雑貨を買う", "ご飯を買う", "アイテムを売る"};
  hub.Draw_window_wrestling(g, 208, 118, f.LT(TITLE[std::clamp(f.value1_, 0, 2)]), 21, 0);
  hub.Draw_box(g, 21, 86, 198, 53);
  // The row's icon stands clear of the hand that points at the row from the window's rim.
  constexpr int ICON_X = 42;
  item.Draw_icon(g, ICON_X, 90, false, false);
  Text(g, item.Get_name(), ICON_X + 19, 93, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_LEFT, 64);
  const int bound = Shop::Get_shopQuantityBound(item, f.value1_);
  const int count = Count(f);
  DrawCountRow(f, g, 93, 140, 60, count, bound, ICON_X);
  g.SetColor(Rgb(223, 222, 255));
  g.FillRect(23, 116, 194, 21);
  Text(g, f.LT(isBuy ? "価格" : "売却価格"), 28, 121, AppData::COLOR_BLUE, 12,
       Graphics::ANCHOR_LEFT, 70);
  const int total = count * Shop::Get_shopUnitPrice(item, isBuy);
  const bool shortOf = isBuy && !CanPay(UnitCostType(item, true), total);
  DrawPrice(g, item, isBuy, total, 211, 122, shortOf ? COLOR_SHORT : COLOR_OK);
  f.Draw_systemButton1_select(g, 120, 144, f.LT("決定"), 82, 1, f.select_ == 1);
}

// ---- Older quantity dialog (26)

int Bound26(const SubForm& f) {
  const ItemData& item = *f.itemData_;
  if (f.procType_ == Shop::PROCTYPE_ITEMSELECT2_USEITEM) return std::max(item.Get_haveNum(), 0);
  return Shop::Get_shopQuantityBound(item, f.value1_);
}

void Init_type_shop_itemSelect2_old(SubForm& f) {
  Count(f) = 0;
  f.workI_[1] = 1;
  f.result_ = -1;
  if (!f.itemData_) return;
  const int bound = Bound26(f);
  Count(f) = std::min(1, bound);
  if (bound == 1) f.select_ = 1;
}

void Update_type_shop_itemSelect2_old(SubForm& f) {
  if (!f.itemData_) {
    f.Pop();
    return;
  }
  const bool useMode = f.procType_ == Shop::PROCTYPE_ITEMSELECT2_USEITEM;
  const int bound = Bound26(f);
  int& count = Count(f);
  count = std::clamp(count, std::min(1, bound), std::max(bound, 0));
  const bool up = Repeat(f, KeyBits::KEY_UP), down = Repeat(f, KeyBits::KEY_DOWN);
  if (up || down) {
    if (f.select_ == 0) {
      f.select_ = useMode ? f.workI_[1] : 1;
    } else {
      f.workI_[1] = f.select_;
      f.select_ = 0;
    }
  } else {
    const bool left = Repeat(f, KeyBits::KEY_LEFT), right = Repeat(f, KeyBits::KEY_RIGHT);
    if (left || right) {
      if (f.select_ == 0) {
        count = Shop::Step_quantity(count, left ? -1 : 1, bound);
      } else if (useMode) {
        f.select_ = f.select_ == 1 ? 2 : 1;
        f.workI_[1] = f.select_;
      }
      SubForm::apdat_->PlaySe(SE_CHANGE);
    }
  }
  if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (f.select_ == 0) {
      f.select_ = 1;
    } else if (f.select_ == 1) {
      if (!useMode) {
        if (count <= 0) return;
        if (IsBuy(f) && !SubForm::udat_->CheckPay_costType_value(
                            f.itemData_->Get_buyCostType(),
                            count * Shop::Get_shopUnitPrice(*f.itemData_, true), true, false, 0)) {
          return;
        }
      }
      f.result_ = 0;
      f.value2_ = count;
      f.Pop();
    } else {
      if (count > 0) {
        f.result_ = 1;
        f.value2_ = count;
        SubForm::apdat_->PlaySe(SE_CHANGE);
      }
      f.Pop();
    }
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

void Draw_type_shop_itemSelect2_old(SubForm& f, Graphics& g) {
  if (!f.itemData_) return;
  AppData& hub = *SubForm::apdat_;
  const ItemData& item = *f.itemData_;
  hub.Draw_window_wrestling(g, 216, 117, f.LT("個数を選択"), 21, 0);
  const bool useMode = f.procType_ == Shop::PROCTYPE_ITEMSELECT2_USEITEM;
  const int rowY = useMode ? 110 : 94;
  if (useMode && f.charaData_) {
    const String name = f.charaData_->Get_name(0);
    const int w = std::min(SubForm::Get_strLen(g, name, 10), 150);
    f.charaData_->Draw_faceIcon2(g, 120 - (w + 18) / 2, 84, 2, 0, 0, 0, true);
    Text(g, name, 120 - (w + 18) / 2 + 18, 88, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT,
         150);
  } else if (!useMode) {
    Text(g, f.LT("購入する個数を選択してください"), 120, 75, AppData::COLOR_BLUE, 10,
         Graphics::ANCHOR_CENTER, 190);
  }
  hub.Draw_box(g, 21, rowY - 5, 198, 23);
  g.SetColor(Rgb(115, 115, 115));
  g.FillRect(21 + 107, rowY - 4, 1, 21);
  // The row's icon stands far enough in that the hand pointing at the row keeps clear of the row
  // box's grey border, which stands inside the window frame's inner line, at the outer step of its
  // bob, and of the icon at the forward step; on the border, its cuff read as lying on it. The
  // name keeps two pixels before the divider.
  constexpr int QUANTITY_ICON_X = 42;
  item.Draw_icon(g, QUANTITY_ICON_X, rowY - 3, false, false);
  Text(g, item.Get_name(), QUANTITY_ICON_X + 18, rowY, AppData::COLOR_BLACK, 10,
       Graphics::ANCHOR_LEFT, 67);
  DrawCountRow(f, g, rowY, 140, 66, Count(f), Bound26(f), QUANTITY_ICON_X);
  if (useMode) {
    // As a question's buttons: the hand at the first stands inside the window's frame, a column
    // of its face clear of the dark shade along the frame's inner line, the one at the second
    // between them.
    f.Draw_systemButton1_select(g, 73, 138, f.LT("ｱｲﾃﾑを使う"), 72, 1, f.select_ == 1);
    f.Draw_systemButton1_select(g, 167, 138, f.LT("続けて選択"), 72, 2, f.select_ == 2);
  } else {
    f.Draw_systemButton1_select(g, 120, 140, f.LT("決定"), 82, 1, f.select_ == 1);
  }
}

}  // namespace

Ref<SubForm> Shop::OpenQuantity(const Ptr<ItemData>& item, int procType,
                                const Ptr<data::CharacterData>& chara) {
  const auto dialog = MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT2_OLD);
  dialog->itemData_ = item;
  dialog->procType_ = procType;
  dialog->charaData_ = chara;
  return dialog;
}

namespace subform {
extern const ScreenOps kShopTop{Init_type_shop_top, Draw_type_shop_top, Update_type_shop_top};
extern const ScreenOps kShopItemSelect{Init_type_shop_itemSelect, Draw_type_shop_itemSelect,
                                       Update_type_shop_itemSelect};
extern const ScreenOps kShopItemSelect2{Init_type_shop_itemSelect2, Draw_type_shop_itemSelect2,
                                        Update_type_shop_itemSelect2};
extern const ScreenOps kShopItemSelect2Old{Init_type_shop_itemSelect2_old,
                                           Draw_type_shop_itemSelect2_old,
                                           Update_type_shop_itemSelect2_old};
}  // namespace subform

}  // namespace quilmar::form
