#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class CharacterData;
}

namespace quilmar::form {

class SubForm;

// The item list of a purpose, one of SubForm::ITEMLIST_PROCTYPE_*; chara is the wrestler who is
// given the item (none for the development's lists).
struct ItemList {
  static Ref<SubForm> Open(int procType, const Ptr<data::CharacterData>& chara);
};

}  // namespace quilmar::form
