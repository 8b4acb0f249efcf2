#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class CharacterData;
}

namespace quilmar::form {

class SubForm;

// The tactics editor of a wrestler. Before a match (thenTypes) its decision goes on to the
// wrestler's types; elsewhere it closes.
struct TacticsEdit {
  static Ref<SubForm> Open(const Ptr<data::CharacterData>& chara, bool thenTypes);
};

}  // namespace quilmar::form
