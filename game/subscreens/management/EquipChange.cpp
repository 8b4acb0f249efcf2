// The equipment change page (type 68): the items that a wrestler can put on in one slot, with a
// preview of the change and of a mask on the wrestler's face.
#include "game/subscreens/management/EquipChange.h"

#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/ItemAnime.h"
#include "game/subscreens/management/ManageKit.h"

namespace quilmar::form {

using data::CharacterData;
using data::ItemData;
using main::AppData;
using namespace manage;

namespace {

// Shared by KeepInView, the drawing loop and the scroll bar; if they differed, the chosen row
// could leave the rows that are drawn.
constexpr int ROWS = 6;
// A name has the row up to the held count at its right end: a long one keeps the size of the
// others instead of shrinking alone.
constexpr int NAME_W = 140;
constexpr int SE_CHANGE = 6;
constexpr int WORKI_CI_S2_E_INIT_FACE = 0, WORKI_CI_S2_E_MAX = 1;

struct State {
  Vector<Ptr<ItemData>> items;
};

// Brings value1_ into the range of slots, so that -1 means slot 0 and a value too high means the
// last slot.
int Slot(const SubForm& f) { return std::clamp(f.value1_, 0, CharacterData::EQUIP_NUM - 1); }

}  // namespace

// The slot plays no part in the filter, so every slot offers the same items. A worn unit has left
// the held count, so an item whose only unit is being worn is not in the list.
Vector<Ptr<ItemData>> EquipChange::Create_equipCandidateList() {
  Vector<Ptr<ItemData>> list;
  const auto& items = SubForm::apdat_->itemData_;
  for (int i = 0; i < items.Length(); i++) {
    ItemData& item = *items[i];
    if (item.Get_haveNum() == 0 || item.IsSpProc(ItemData::SPPROCTYPE_PRESSCOMMENT_ITEM) ||
        item.itemType_ == ItemData::ITEMTYPE_COOK) {
      continue;
    }
    // Sort key: masks first, then costumes, then the rest, each by rising id. Mask 30 gets 2470,
    // costume 12 gets 1488 and another item with id 5 gets 495. The groups stay apart while ids
    // are below 1000. The key is written into the shared item data, replacing whatever value1_
    // held.
    item.value1_ =
        (item.Is_maskItem() ? 2000 : 0) + (item.Is_costumeItem() ? 1000 : 0) + 500 - item.id_;
    list.Add(items[i]);
  }
  // Highest key first, by the exchange order the game has always used.
  const int n = list.Size();
  for (int p = 0; p < n - 1; p++) {
    for (int q = n - 1; q > p; q--) {
      // Both places are read again at each step, since an exchange changes what stands at p.
      const Ptr<ItemData> atP = list[p];
      const Ptr<ItemData> atQ = list[q];
      if (atQ->value1_ > atP->value1_) {
        list.SetElementAt(atQ, p);
        list.SetElementAt(atP, q);
      }
    }
  }
  return list;
}

// Both pointers must be set, as they are used without a test. False means that the change was
// refused and nothing was altered; a bare slot gives a null old item and cannot be refused.
bool EquipChange::Put_equip(const Ptr<CharacterData>& chara, int slot, const Ptr<ItemData>& item) {
  CharacterData& c = *chara;
  const Ptr<ItemData> old = c.Get_equipData(slot, 0);
  // The held count stops at its maximum, so a unit taken off onto a full count would be lost: that
  // change is refused. The same kind again leaves the counts as they are.
  if (old && old != item && old->Get_haveNum() >= ItemData::HAVE_NUM_MAX) return false;
  // One unit goes each way: with 3 of the old kind and 2 of the new held, 4 and 1 remain. Without
  // this test, choosing the worn kind again would go through the counts for nothing.
  if (old != item) {
    if (old) {
      old->Add_haveNum(1);
      c.Set_equip(slot, -1, 0);
    }
    c.Set_equip(slot, item->id_, 0);
    item->Sub_item(1);
  }
  // Stands outside the block above, so it also runs when the item that is already worn is chosen
  // again.
  if (ItemData::data_dress && item == ItemData::data_dress)
    ItemAnime::Find_training_fromItem(chara, item);
  c.Update_equipMask(0);
  CharaInfo::Refresh_charaFigures(chara);
  return true;
}

namespace {

// Gives 0 when the wrestler's image info is missing or too short to have a face entry.
int FaceImg(CharacterData& c) {
  const Array<int> info = c.Get_imgInfo(0);
  return info && info.Length() > CharacterData::IMGINFO_FACE ? info[CharacterData::IMGINFO_FACE]
                                                             : 0;
}

void Init_type_chara_info_s2_equipList(SubForm& f) {
  State& s = f.Local<State>();
  // Leaves the item list empty, which makes the first update close the page.
  if (!f.charaData_) return;
  s.items = EquipChange::Create_equipCandidateList();
  if (s.items.IsEmpty()) {
    SubForm::apdat_->Push(SubForm::Make_dialog(f.LT("アイテムを持っていません"), "", 0));
    f.Pop();
    return;
  }
  f.workI_ = Array<int>(WORKI_CI_S2_E_MAX);
  // Taken before any preview, so this is the face to go back to when the page is left without a
  // change.
  f.workI_[WORKI_CI_S2_E_INIT_FACE] = FaceImg(*f.charaData_);
}

void Update_type_chara_info_s2_equipList(SubForm& f) {
  State& s = f.Local<State>();
  const int n = s.items.Size();
  // Must come before workI_ is read: when Init_type_chara_info_s2_equipList returns early, that
  // array has not been made by it.
  if (!f.charaData_ || n == 0) {
    f.Pop();
    return;
  }
  CharacterData& c = *f.charaData_;
  if (StepUpDown(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, ROWS);
  f.select_ = std::clamp(f.select_, 0, n - 1);
  const Ptr<ItemData> candidate = s.items[f.select_];
  const int saved = f.workI_[WORKI_CI_S2_E_INIT_FACE];
  const Array<int> icon = candidate->Get_iconParam();
  // A mask lends the first value of its icon as the face. Any other item gives the saved face, so
  // moving from a mask to a costume takes the preview off again.
  const int preview = candidate->Is_maskItem() && icon && icon.Length() > 0 ? icon[0] : saved;
  c.Set_imgInfoIndex(CharacterData::IMGINFO_FACE, preview, 0);
  if (SelectRepeat(f)) {
    // After a refusal the page stays open, without the sound and with the preview still on, so
    // another item can be chosen.
    if (!EquipChange::Put_equip(f.charaData_, Slot(f), candidate)) return;
    SubForm::apdat_->PlaySe(SE_CHANGE);
    f.Pop();
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    // The preview was written into the wrestler's own image info, so it has to be undone before
    // the page closes.
    c.Set_imgInfoIndex(CharacterData::IMGINFO_FACE, saved, 0);
    f.Pop();
  }
}

void Draw_type_chara_info_s2_equipList(SubForm& f, Graphics& g) {
  State& s = f.Local<State>();
  const int n = s.items.Size();
  if (!f.charaData_ || n == 0) return;
  AppData& hub = *SubForm::apdat_;
  f.select_ = std::clamp(f.select_, 0, n - 1);
  hub.Draw_window_wrestling(g, 240, 239, f.LT("装備の変更"), 21, 0);
  // Receives both the candidate and the item now in the slot, which it needs to show the change.
  f.Draw_charaInfo_commonTop(g, 2, 21, nullptr, false, s.items[f.select_],
                             f.charaData_->Get_equipData(Slot(f), 0));
  g.SetColor(Rgb(115, 115, 115));
  g.FillRect(5, 88, 221, 13);
  SubForm::DrawString_colorAndFontSize(g, f.LT("所持数"), 205, 89, AppData::COLOR_YELLOW_BACKRED,
                                       10, Graphics::ANCHOR_CENTER);
  hub.Draw_box(g, 5, 101, 221, 134);
  // Repeated here so that the chosen row is among those drawn even if the selection changed by
  // some way other than StepUpDown.
  KeepInView(f.select_, f.scrollValue_, n, ROWS);
  for (int r = 0; r < ROWS && f.scrollValue_ + r < n; r++) {
    const int index = f.scrollValue_ + r;
    const ItemData& item = *s.items[index];
    const int y = 105 + 20 * r;
    // The last two numbers are the top and height of the box drawn above, so they have to change
    // with it.
    ListRow(f, g, 9, y, 213, 18, index, index == f.select_, 101, 134);
    item.Draw_icon(g, 14, y + 1, false, false);
    Text(g, item.Get_name(), 34, y + 4, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, NAME_W);
    hub.Draw_multiValue2(g, 217, y + 5, item.Get_haveNum(), 3, AppData::NUMFRAME_TIMES, 0,
                         Graphics::ANCHOR_RIGHT, 0);
  }
  f.Draw_scrollBar(g, 225, 86, 154, n - 1, ROWS);
}

}  // namespace

namespace subform {
extern const ScreenOps kCharaInfoEquipList{Init_type_chara_info_s2_equipList,
                                           Draw_type_chara_info_s2_equipList,
                                           Update_type_chara_info_s2_equipList};
}  // namespace subform

}  // namespace quilmar::form
