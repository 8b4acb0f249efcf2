// The item list (type 39, and type 99 for the development input): the promotion's items, given
// to one wrestler one kind at a time, several kinds collected first, or all at once; or fed into
// the running goods development.
#include "game/subscreens/management/ItemList.h"

#include "Rows.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ItemAnime.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/shop/Devel.h"
#include "game/subscreens/shop/Shop.h"

namespace quilmar::form {

using data::CharacterData;
using data::ItemData;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

constexpr int ROWS = 6;
// The rows' item icon, 26 pixels inside the window's edge, which leaves the hand that points at the
// chosen row room inside the list's box, a column of its white off the border, and two pixels of
// the highlight before an icon solid to its edge.
constexpr int ITEM_ICON_X = 38;
// How much of a used-up row the white veil hides.
constexpr int SPENT_VEIL_ALPHA = 170;
constexpr int DIALOG_ALLIN = 0, DIALOG_PARTSIN = 1;
constexpr int METER_DEVEL = 25;
// The developer log's counter of items given to wrestlers.
constexpr int TESTLOG_55_USEITEM_NUM = 23;

struct State {
  Vector<Ptr<ItemData>> items;
};

bool Listed(const ItemData& item, int procType) {
  if (item.IsSpProc(ItemData::SPPROCTYPE_PRESSCOMMENT_ITEM)) return false;
  const bool held = item.Get_haveNum() != 0;
  switch (procType) {
    case ItemList::ITEMLIST_PROCTYPE_USEITEM:
      return held && item.itemType_ != ItemData::ITEMTYPE_ELSE;
    case ItemList::ITEMLIST_PROCTYPE_MAGICPOT_ALLIN: return held && !item.Is_equipItem();
    case ItemList::ITEMLIST_PROCTYPE_CHECK: return true;
    default: return held;
  }
}

int QueuedTotal() {
  int total = 0;
  const Vector<Array<int>>& queue = ItemData::charaUseItemDataList;
  for (int i = 0; i < queue.Size(); i++) total += queue[i][ItemData::CHARAUSEITEM_INDEX_NUM];
  return total;
}

bool Queued(const ItemData& item) {
  const Vector<Array<int>>& queue = ItemData::charaUseItemDataList;
  for (int i = 0; i < queue.Size(); i++) {
    if (queue[i][ItemData::CHARAUSEITEM_INDEX_DATAID] == item.id_) return true;
  }
  return false;
}

bool IsDevel(const SubForm& f) {
  return f.procType_ == ItemList::ITEMLIST_PROCTYPE_MAGICPOT ||
         f.procType_ == ItemList::ITEMLIST_PROCTYPE_MAGICPOT2;
}

Ref<SubForm> PushAnime(SubForm& f, int procType) {
  const auto anime = ItemAnime::OpenMany(procType, f.charaData_);
  SubForm::apdat_->Push(anime);
  return anime;
}

}  // namespace

void ItemList::Create_itemList(const Vector<Ptr<ItemData>>& list, int procType) {
  const auto& items = SubForm::apdat_->itemData_;
  for (int i = 0; i < items.Length(); i++) {
    if (items[i] && Listed(*items[i], procType)) list.Add(items[i]);
  }
}

void SubForm::Use_item(Ptr<ItemData> itemData, int num, Ptr<CharacterData> charaData) {
  if (!itemData || num <= 0 || itemData->Get_haveNum() <= 0) return;
  // Never more units than are held.
  const int units = std::min(num, itemData->Get_haveNum());
  itemData->Sub_item(units);
  apdat_->Push(ItemAnime::Open(itemData, units, charaData, chara_));
  udat_->Count_testLogParam(TESTLOG_55_USEITEM_NUM, units);
  udat_->paramI_[UserData::PARAMI_USEITEM_NUM] += units;
  // Who has given an item needs no word on how to give one.
  apdat_->PassEvent(rows::EVENT_OPEN_ITEMS);
}

void SubForm::Set_magicPotAllInItemDataList(bool isAllInItem) {
  ItemList::magicPotAllInItemDataList = Vector<Ptr<ItemData>>();
  Devel::MAGICPOT_USE_ALLINITEM = isAllInItem;
  if (!isAllInItem) return;
  Vector<Ptr<ItemData>> candidates;
  ItemList::Create_itemList(candidates, ItemList::ITEMLIST_PROCTYPE_MAGICPOT_ALLIN);
  if (candidates.IsEmpty()) {
    apdat_->Push(Make_dialog(LT("使用できるｱｲﾃﾑがありません"), "", 0));
    return;
  }
  int sec = udat_->paramI_[UserData::PARAMI_DEVEL_SECOND];
  const int goal = udat_->paramI_[UserData::PARAMI_DEVEL_GOALSECOND];
  for (int i = 0; i < candidates.Size(); i++) {
    const Ptr<ItemData> item = candidates[i];
    for (int unit = 0; unit < item->Get_haveNum(); unit++) {
      ItemList::magicPotAllInItemDataList.Add(item);
      sec += item->Get_develNewVer_add();
      if (sec >= goal) return;
    }
  }
}

void ItemList::Init_type_itemList(SubForm& f) {
  State& s = f.Local<State>();
  Create_itemList(s.items, f.procType_);
  if (s.items.IsEmpty()) {
    SubForm::apdat_->Push(SubForm::Make_dialog(SubForm::LT("アイテムを持っていません"), "", 0));
    f.Pop();
    return;
  }
  if (f.procType_ == ItemList::ITEMLIST_PROCTYPE_USEITEM) {
    f.SetSoftLabel(AppData::softLabels_[AppData::SOFT_USEALL],
                   AppData::softLabels_[AppData::SOFT_MODORU], nullptr, nullptr);
  }
}

namespace {

void ReadAnswer(SubForm& f, State& s) {
  const Ref<SubForm> child = f.subForm_;
  f.subForm_ = nullptr;
  const int n = s.items.Size();
  const Ptr<ItemData> row = n > 0 ? s.items[std::clamp(f.select_, 0, n - 1)] : nullptr;
  const int answer = child->result_;
  const int count = child->value2_;
  if (child->type_ == SubForm::TYPE_SHOPPING_ITEMSELECT2_OLD) {
    if (!row) return;
    if (answer == 1 && count > 0) {
      ItemData::Add_charaUseItemDataList(row, count);
    } else if (answer == 0) {
      if (!ItemData::charaUseItemDataList.IsEmpty()) {
        if (count > 0) ItemData::Add_charaUseItemDataList(row, count);
        PushAnime(f, ItemAnime::PROCTYPE_CIA_PARTSIN);
      } else if (count > 0) {
        f.Use_item(row, count, f.charaData_);
      }
    }
  } else if (child->type_ == SubForm::TYPE_DIALOG && answer == 0) {
    if (f.procType_ == ItemList::ITEMLIST_PROCTYPE_USEITEM) {
      if (child->procType_ == DIALOG_PARTSIN) {
        PushAnime(f, ItemAnime::PROCTYPE_CIA_PARTSIN);
      } else {
        ItemData::Back_charaUseItemDataList();
        PushAnime(f, ItemAnime::PROCTYPE_CIA_ALLIN);
        f.Pop();
      }
    } else if (IsDevel(f)) {
      const auto anime = MakeRef<SubForm>(SubForm::TYPE_MAGICPOT_ANIME_NEW, 0);
      f.Set_magicPotAllInItemDataList(true);
      SubForm::apdat_->Push(anime);
    }
  } else if (child->type_ == SubForm::TYPE_MAGICPOT_ITEMSELECT2 && answer == 0) {
    f.Pop();
  }
}

int NonEquipHeld(const State& s) {
  int val = 0;
  for (int i = 0; i < s.items.Size(); i++) {
    if (!s.items[i]->Is_equipItem()) val += std::max(s.items[i]->Get_haveNum(), 0);
  }
  return val;
}

void UseAll(SubForm& f, State& s) {
  AppData& hub = *SubForm::apdat_;
  int val = NonEquipHeld(s);
  if (f.procType_ == ItemList::ITEMLIST_PROCTYPE_USEITEM) {
    val += QueuedTotal();
    if (val == 0) {
      hub.Push(SubForm::Make_dialog(f.LT("装備系以外のｱｲﾃﾑを<br>所持していません"), "", 0));
      return;
    }
    f.subForm_ = SubForm::Make_dialog(
        f.LT("装備系以外のｱｲﾃﾑを全てあげます<br>ｱｲﾃﾑ数 <0>個", AppData::CommaSeparate(val)),
        SubForm::BUTTONSTR_HAI_IIE, 0);
    f.subForm_->procType_ = DIALOG_ALLIN;
    hub.Push(f.subForm_);
    return;
  }
  bool any = false;
  for (int i = 0; i < s.items.Size(); i++) {
    const ItemData& item = *s.items[i];
    if (item.Get_haveNum() > 0 && !item.Is_maskItem() && !item.Is_costumeItem() &&
        !item.Is_equipItem()) {
      any = true;
    }
  }
  if (!any) {
    hub.Push(SubForm::Make_dialog(f.LT("装備系以外のｱｲﾃﾑを<br>所持していません"), "", 0));
    return;
  }
  f.Set_magicPotAllInItemDataList(true);
  if (ItemList::magicPotAllInItemDataList.IsEmpty()) return;
  f.subForm_ = SubForm::Make_dialog(
      f.LT("装備系以外のｱｲﾃﾑを<br>100%になるまで使用します<br>ｱｲﾃﾑ使用数<0>個 (総数<1>個)",
           AppData::CommaSeparate(ItemList::magicPotAllInItemDataList.Size()) + "\t" +
               AppData::CommaSeparate(val)),
      SubForm::BUTTONSTR_HAI_IIE, 0);
  hub.Push(f.subForm_);
}

}  // namespace

void ItemList::Update_type_itemList(SubForm& f) {
  State& s = f.Local<State>();
  AppData& hub = *SubForm::apdat_;
  const bool useMode = f.procType_ == ItemList::ITEMLIST_PROCTYPE_USEITEM;
  const String left = AppData::softLabels_[ItemData::charaUseItemDataList.IsEmpty() || !useMode
                                               ? AppData::SOFT_USEALL
                                               : AppData::SOFT_USEPARTS];
  if (f.procType_ != ItemList::ITEMLIST_PROCTYPE_CHECK && f.GetLeftSoftLabel() != left) {
    f.SetSoftLabel(left, AppData::softLabels_[AppData::SOFT_MODORU], nullptr, nullptr);
  }
  if (f.procType_ == ItemList::ITEMLIST_PROCTYPE_MAGICPOT2 &&
      !SubForm::udat_->Is_develState(UserData::DEVEL_STATE_DEVEL)) {
    f.Pop();
    return;
  }
  if (f.subForm_) {
    ReadAnswer(f, s);
    return;
  }
  const int n = s.items.Size();
  if (StepUpDown(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, ROWS);
  if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && n > 0) {
    f.select_ = std::clamp(f.select_, 0, n - 1);
    const Ptr<ItemData> row = s.items[f.select_];
    if (useMode) {
      if (row->Get_haveNum() <= 0 && ItemData::charaUseItemDataList.IsEmpty()) return;
      const auto dialog = Shop::OpenQuantity(row, Shop::PROCTYPE_ITEMSELECT2_USEITEM, f.charaData_);
      f.subForm_ = dialog;
      hub.Push(dialog);
    } else if (IsDevel(f)) {
      if (row->Get_haveNum() <= 0) return;
      const auto dialog = Devel::OpenQuantity(row);
      f.subForm_ = dialog;
      hub.Push(dialog);
    } else if (f.procType_ == ItemList::ITEMLIST_PROCTYPE_CHECK) {
      f.Pop();
    }
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    ItemData::Back_charaUseItemDataList();
    f.Pop();
  } else if (f.procType_ != ItemList::ITEMLIST_PROCTYPE_CHECK && SoftKey(AppData::SOFT_USEALL)) {
    UseAll(f, s);
  } else if (useMode && SoftKey(AppData::SOFT_USEPARTS)) {
    f.subForm_ = SubForm::Make_dialog(SubForm::LT("ｱｲﾃﾑをまとめてあげます<br>ｱｲﾃﾑ数 <0>個",
                                                  AppData::CommaSeparate(QueuedTotal())),
                                      SubForm::BUTTONSTR_HAI_IIE, 0);
    f.subForm_->procType_ = DIALOG_PARTSIN;
    hub.Push(f.subForm_);
  }
}

void ItemList::Draw_type_itemList(SubForm& f, Graphics& g) {
  State& s = f.Local<State>();
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 216, 203, f.LT("アイテム一覧"), 21, 0);
  hub.Draw_box(g, 18, 60, 196, 150);
  const bool useMode = f.procType_ == ItemList::ITEMLIST_PROCTYPE_USEITEM;
  if (useMode && f.charaData_) {
    // Two pixels under the header's middle, so that the hair above the face keeps off the title
    // band's foot; the face's square still ends above the list's box. A column of the header
    // stands between the face and the window's frame, and the name keeps three pixels from hair
    // that hangs past the square.
    f.charaData_->Draw_faceIcon2(g, 19, 43, 2, 0, 0, 0, true);
    Text(g, f.charaData_->Get_name(0), 40, 45, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT, 50);
    if (!ItemData::charaUseItemDataList.IsEmpty()) {
      Text(g, f.LT("<0>個選択中", QueuedTotal()), 135, 45, Rgb(94, 223, 255), 10,
           Graphics::ANCHOR_CENTER, 80);
    }
  } else if (f.procType_ == ItemList::ITEMLIST_PROCTYPE_MAGICPOT2 &&
             SubForm::udat_->Is_develState(UserData::DEVEL_STATE_DEVEL)) {
    SubForm::DrawString_colorAndFontSize(g, f.LT("進捗"), 22, 45, AppData::COLOR_YELLOW_BACKRED, 10,
                                         Graphics::ANCHOR_LEFT);
    const int rate = SubForm::udat_->Get_develSecondRate();
    game::UserData::Draw_meter(g, 50, 46, METER_DEVEL, Array<int>{rate});
    Percent(g, rate, 100, 45 - 1, Graphics::ANCHOR_LEFT);
  }
  SubForm::DrawString_colorAndFontSize(g, f.LT("所持"), 193, 45, AppData::COLOR_YELLOW_BACKRED, 10,
                                       Graphics::ANCHOR_CENTER);
  const int n = s.items.Size();
  KeepInView(f.select_, f.scrollValue_, n, ROWS);
  // The names of the whole list share one size, the one that the longest needs in its room, so
  // that a long name neither stands small among the others nor changes size as the list scrolls.
  Vector<String> names;
  for (int i = 0; i < n; i++) names.Add(s.items[i]->Get_name());
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 12, 80, 7);
  for (int r = 0; r < ROWS && f.scrollValue_ + r < n; r++) {
    const int index = f.scrollValue_ + r;
    const ItemData& item = *s.items[index];
    const int y = 63 + 20 * r;
    if (index == f.select_) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(22, y, 189, 22);
    }
    if (useMode && Queued(item)) {
      g.SetColor(Rgb(94, 223, 255));
      g.FillRect(24, y + 2, 185, 18);
    }
    // A first click on a row highlights it, a click on the highlighted row opens its count.
    f.AddScrollListTouch(g, 24, y + 2, 185, 18, 60, 150, index,
                         5 | pivra::morla::surface::TouchOption::FLAG_MARKER);
    item.Draw_icon(g, ITEM_ICON_X, y + 3, false, false);
    SubForm::DrawString_colorAndFittedSize(g, names[index], ITEM_ICON_X + 19, y + 6,
                                           AppData::COLOR_BLACK, 12, nameSize,
                                           Graphics::ANCHOR_LEFT);
    hub.Draw_multiValue2(g, 208, y + 7, std::max(item.Get_haveNum(), 0), 3, AppData::NUMFRAME_TIMES,
                         0, Graphics::ANCHOR_RIGHT, 0);
    // A row used up while the list is open stays until it is opened again, faded under a white
    // veil so that it no longer reads as something held; a queued row keeps its band instead.
    if (item.Get_haveNum() <= 0 && !(useMode && Queued(item))) {
      g.FillRect(24, y + 2, 185, 18, Graphics::GetColorOfRGB(255, 255, 255, SPENT_VEIL_ALPHA));
    }
    // The hand stands over its row's band and veil, whole: under the veil it read as greyed out
    // with the row. A question over the list points with its own hand.
    if (index == f.select_ && hub.IsTopForm(&f)) {
      SubForm::Draw_cursor(g, ITEM_ICON_X - 7, y + 11, f.frame2_);
    }
  }
  f.Draw_scrollBar(g, 213, 58, 157, n - 1, ROWS);
  g.SetColor(Rgb(222, 222, 222));
  g.FillRect(19, 188, 196, 1);
  if (n == 0) return;
  const ItemData& selected = *s.items[std::clamp(f.select_, 0, n - 1)];
  if (useMode) {
    selected.Draw_itemExplain(g, 116, 191);
  } else if (IsDevel(f)) {
    Text(g, f.LT("開発ｽﾋﾟｰﾄﾞUP"), 22, 196, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 63);
    for (int e = 0; e < 3; e++) {
      const int v =
          selected.mpotValue_ && selected.mpotValue_.Length() > e ? selected.mpotValue_[e] : 0;
      const int marks = v == 0 ? 0 : (v <= 4 ? 1 : (v <= 9 ? 2 : 3));
      data::MagicPotRecipeData::Draw_elementIcon(g, 88 + 43 * e, 193, e);
      for (int m = 0; m < marks; m++) {
        SubForm::DrawString_colorAndFontSize(g, "+", 104 + 43 * e + 6 * m, 196, AppData::COLOR_BLUE,
                                             10, Graphics::ANCHOR_LEFT);
      }
    }
  } else {
    Text(g, selected.explain_, 120, 194, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 190);
  }
}

Ref<SubForm> ItemList::Open(int procType, const Ptr<CharacterData>& chara) {
  const Ref<SubForm> list = MakeRef<SubForm>(SubForm::TYPE_ITEM_LIST);
  list->procType_ = procType;
  list->charaData_ = chara;
  return list;
}

namespace subform {
extern const ScreenOps kItemList{ItemList::Init_type_itemList, ItemList::Draw_type_itemList,
                                 ItemList::Update_type_itemList};
}  // namespace subform

}  // namespace quilmar::form
