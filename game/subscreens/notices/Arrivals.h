#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class CharacterData;
}

namespace quilmar::form {

// A rival who returns stronger from training, with his HP before and after.
struct CharaReappear {
  static Ref<SubForm> Open(const Ptr<data::CharacterData>& rival, int hpBefore, int hpAfter);
};

}  // namespace quilmar::form
