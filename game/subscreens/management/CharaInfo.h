#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class CharacterData;
}
namespace quilmar::game {
class Character2;
}

namespace quilmar::form {

class SubForm;

// The wrestler information screen.
struct CharaInfo {
  // A wrestler's pages in one of the modes SubForm::PROCTYPE_CHARAINFO_*: from a list it pages
  // through the members, in the equipment and type modes it opens on that section.
  static Ref<SubForm> Open(const Ptr<data::CharacterData>& chara, int procType);
  // A person tapped in the town: it pages through the persons in the town and offers to chase
  // the one shown.
  static Ref<SubForm> Open(const Ref<game::Character2>& person);
};

}  // namespace quilmar::form
