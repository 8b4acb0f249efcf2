#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class CharacterData;
class SkillData;
class TypeData;
}  // namespace quilmar::data

namespace quilmar::form {

class SubForm;

// The page of a wrestler's type with its skill terms, and the hints of one skill.
struct TypeLearn {
  // learned: the type was just learned (the stamp and the rewards), else it is browsed.
  static Ref<SubForm> Open(const Ptr<data::TypeData>& type, const Ptr<data::CharacterData>& chara,
                           bool learned);
  static Ref<SubForm> OpenHints(const Ptr<data::SkillData>& skill,
                                const Ptr<data::CharacterData>& chara);
};

}  // namespace quilmar::form
