#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class SkillData;
class TypeData;
}  // namespace quilmar::data

namespace quilmar::form {

// The page of a wrestler's type with its skill terms, and the hints of one skill.
struct TypeLearn {
  // learned: the type was just learned (the stamp and the rewards), else it is browsed.
  static Ref<SubForm> Open(const Ptr<data::TypeData>& type, const Ptr<data::CharacterData>& chara,
                           bool learned);
  static Ref<SubForm> OpenHints(const Ptr<data::SkillData>& skill,
                                const Ptr<data::CharacterData>& chara);
  // One key step over a grid of three columns, empty cells appended to full rows of at least
  // three (the skill pages share the grid); the hints of a skill, sorted by kind and value; the
  // listed types, listing up by rank and marking learned types found.
  static int Step_grid(int select, int key, int size);
  static void Pad_grid(Vector<int>& cells);
  static void Set_typeLearnHint(const Ptr<data::SkillData>& skillData, Vector<Array<int>>& list);
  static Vector<Ptr<data::TypeData>> Create_typeLearnList(const Ptr<data::CharacterData>& chara);
  // The green part of a skill's experience bar.
  static int Get_skillBarWidth(int exp, int need, int width);
  // The list of a wrestler's skills.
  static Ref<SubForm> OpenSkills(const Ptr<data::CharacterData>& chara);
};

}  // namespace quilmar::form
