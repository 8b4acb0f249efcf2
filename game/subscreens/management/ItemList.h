#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The item list of a purpose, one of ITEMLIST_PROCTYPE_*; chara is the wrestler who is
// given the item (none for the development's lists).
struct ItemList {
  using Graphics = pivra::morla::ui::Graphics;

  // The item list's purposes.
  static constexpr int ITEMLIST_PROCTYPE_USEITEM = 0, ITEMLIST_PROCTYPE_MAGICPOT = 2,
                       ITEMLIST_PROCTYPE_MAGICPOT_ALLIN = 3, ITEMLIST_PROCTYPE_MAGICPOT2 = 4,
                       ITEMLIST_PROCTYPE_CHECK = 5;
  static Ref<SubForm> Open(int procType, const Ptr<data::CharacterData>& chara);
  // The all-at-once development input: one entry per unit, used while MAGICPOT_USE_ALLINITEM is
  // set.
  static inline Vector<Ptr<data::ItemData>> magicPotAllInItemDataList;
  static void Create_itemList(const Vector<Ptr<data::ItemData>>& list, int procType);
  static void Init_type_itemList(SubForm& f);
  static void Draw_type_itemList(SubForm& f, Graphics& g);
  static void Update_type_itemList(SubForm& f);
};

}  // namespace quilmar::form
