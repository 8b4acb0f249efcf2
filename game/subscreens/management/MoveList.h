#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class CharacterData;
}

namespace quilmar::form {

// A wrestler's moves by attack type, on the first type's page.
struct MoveList {
  // The moves page's purposes.
  static constexpr int CHARAINFO_S1_ACTIONLIST_PROCTYPE_EDIT = 0,
                       CHARAINFO_S1_ACTIONLIST_PROCTYPE_SET_FINISHACTION = 1;
  // The moves to power up with the wrestler's points.
  static Ref<SubForm> Open(const Ptr<data::CharacterData>& chara);
  // The move chosen becomes the wrestler's finisher in slot 0 or 1.
  static Ref<SubForm> OpenFinisher(const Ptr<data::CharacterData>& chara, int slot);
  // The move ids of each attack type 1-4 (index type − 1) that the wrestler uses, each once; one
  // step of the points to add, within 0 … pool.
  static FixedArray<Vector<int>, 4> Create_actionPageLists(const data::CharacterData& chara);
  static int Step_actionPoint(int points, int step, int pool);
  // The moves to power up, on the page of attack type `page` (0 to 3).
  static Ref<SubForm> Open(const Ptr<data::CharacterData>& chara, int page);
};

}  // namespace quilmar::form
