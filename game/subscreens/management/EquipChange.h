#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The equipment page of a wrestler.
struct EquipChange {
  // The held items that can be put on, masks, then costumes, then the rest, each by id; an item
  // put in a slot, the one there going back (false, and nothing changed, when that one's held
  // count is full).
  static Vector<Ptr<data::ItemData>> Create_equipCandidateList();
  static bool Put_equip(const Ptr<data::CharacterData>& chara, int slot,
                        const Ptr<data::ItemData>& item);
};

}  // namespace quilmar::form
