#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class CharacterData;
}

namespace quilmar::form {

class SubForm;

// The item list of a purpose, one of ITEMLIST_PROCTYPE_*; chara is the wrestler who is
// given the item (none for the development's lists).
struct ItemList {
  // The item list's purposes.
  static constexpr int ITEMLIST_PROCTYPE_USEITEM = 0, ITEMLIST_PROCTYPE_MAGICPOT = 2,
                       ITEMLIST_PROCTYPE_MAGICPOT_ALLIN = 3, ITEMLIST_PROCTYPE_MAGICPOT2 = 4,
                       ITEMLIST_PROCTYPE_CHECK = 5;
  static Ref<SubForm> Open(int procType, const Ptr<data::CharacterData>& chara);
};

}  // namespace quilmar::form
