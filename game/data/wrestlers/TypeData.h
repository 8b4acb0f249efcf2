// The wrestler types of "typeData.txt" (karate fighter, judoka, cook, clerk and the rest). A
// wrestler equips up to three; each changes parameters, growth and tactics and carries one skill.
#pragma once

#include <variant>

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace java::io {
// InputStream, OutputStream and Graphics are only passed by reference in this header, so their
// names are enough here. A source file that calls into them has to include their own headers.
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {
class UserData;
}

namespace quilmar::data {

// ActionData appears only inside Ptr and CharacterData only by reference, so neither definition is
// pulled in. Adding a member of either type by value would need its full header.
class ActionData;
class CharacterData;

// One row of the type table. The public fields from `tag_` to `explain_` are its columns;
// `paramI_`, `value1_` and `value2_` stand apart from them as working values. The static members
// belong to the table as a whole and are shared by all rows.
class TypeData : public BaseData {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;

  static constexpr int SPPROCTYPE_INIT_SELECTABLE = enums::type_bits::SELECTABLE;
  static constexpr int FLAG_INIT = enums::row_flag::FOUND;
  static constexpr int FLAG_INIT_LISTUP_OK = enums::row_flag::LISTED;
  static constexpr int STATE_UNFINDED = 0;
  static constexpr int STATE_FINDED = 1;
  // Index into `paramI_`. PARAMI_MAX is one past the last index, so a further slot would take 1
  // and raise PARAMI_MAX to 2.
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_MAX = 1;
  static constexpr int GAMEFLAG_LISTUP_OK = 1;

  // Kinds of learning term: {kind, id, minimum}.
  static constexpr int LEARNTYPE_PARAM = enums::term_kind::PARAMETER;
  static constexpr int LEARNTYPE_ATTACKLV = enums::term_kind::ATTACK_LEVEL;
  static constexpr int LEARNTYPE_SKILL = enums::term_kind::SKILL;

  // Skill kinds (`skillInfo_` entry 0).
  static constexpr int SKILLTYPE_PARAM_UP = enums::skill_kind::PARAM_UP;
  static constexpr int SKILLTYPE_ATTACKTYPEDAMAGE_UP = enums::skill_kind::ATTACK_DAMAGE_UP;
  static constexpr int SKILLTYPE_FOUL = enums::skill_kind::FOUL;
  static constexpr int SKILLTYPE_CRITICALHIT_UP = enums::skill_kind::CRITICAL_UP;
  static constexpr int SKILLTYPE_RECOVER_UP = enums::skill_kind::RECOVER_UP;
  static constexpr int SKILLTYPE_COOK_UP = enums::skill_kind::COOK_UP;
  static constexpr int SKILLTYPE_SERVICE_UP = enums::skill_kind::SERVICE_UP;
  static constexpr int SKILLTYPE_TAG_UP = enums::skill_kind::TAG_UP;
  static constexpr int SKILLTYPE_INTERVIEW = enums::skill_kind::INTERVIEW_UP;
  // Number of kinds above, written by hand while the kinds themselves come from Enums.h. A tenth
  // kind added there does not change it, so the two have to be kept in step.
  static constexpr int SKILLTYPE_MAX = 9;

  // Sprite sets of the wrestling common pack.
  static constexpr int RESWRESTLINGCOM_SEB_ICON_TYPE_L_BACK = 125;
  static constexpr int RESWRESTLINGCOM_SEB_ICON_TYPE_S = 126;
  static constexpr int RESWRESTLINGCOM_SEB_ICON_TYPE_S_BACK = 127;
  static constexpr int BACKICON_EMPTY = 9;

  // What a skill bonus is asked about: nothing, a parameter id, or a move row.
  using SkillObject = std::variant<std::monostate, int, Ptr<ActionData>>;

  TypeData();
  explicit TypeData(const String& line);

  void Load(const String& line);
  void Init();
  static void Setting();
  // Lets go of the named rows, as when their table is replaced.
  static void Forget_namedRows();
  void NewGame();
  // The new game of every row, in table order.
  static void NewGameAll();
  void ChangeState(int nextState);
  // Has to agree with Deserialize on the order and width of the values: a stream carries no field
  // names, so one value more or less on either side shifts all that follow.
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;
  bool Check_gameFlag(int flag) const;
  void On_gameFlag(int flag);
  void Off_gameFlag(int flag);
  // True when at least one bit of the mask is set, not necessarily all of them: with `spProcType_`
  // 5, a mask of 6 shares bit 4 and passes. A mask of 0 gives false.
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }

  int Get_termNum() const;
  Array<int> Get_termAry(int termIndex) const;
  // Judges a single term, so a check of the whole row has to go through the indices below
  // Get_termNum().
  bool Is_termOk(int termIndex, CharacterData& charaData) const;
  int Get_glowSebF_fromGlowRate(int paramId) const;
  // Static, unlike the method before it: it works from a value the caller already has and needs no
  // row.
  static int Get_glowSebF_fromParamRate_value(int value);
  String Get_skillStr() const;
  // A default SkillObject holds std::monostate, the "nothing" case. A plain int is taken as a
  // parameter id, so a move has to be handed over as its Ptr and not as its number.
  int Get_typeSkillBonus(const SkillObject& obj, int skillType, int value) const;
  int Get_newGameChara_initParam(int paramId) const;
  String Get_pic() const;
  String Get_name(bool pic = false) const;
  void Draw_icon(Graphics& g, int ox, int oy, bool isBig) const;
  // Static, so it can be called for an equipment slot that holds no type and hence has no row.
  static void Draw_notEquipIcon(Graphics& g, int ox, int oy, bool isBig);

  // Columns of "typeData.txt", in cell order.
  String tag_;
  String name_;
  int xlsEva_ = 0;
  // The named rows go by ids 0 to 38, so the default of -1 matches none of them.
  int setDataId_ = -1;
  int spProcType_ = 0;
  int icon_ = 0;
  int backIcon_ = 0;
  // Each inner array is one term in the {kind, id, minimum} form, its kind being one of the
  // LEARNTYPE_ values.
  Array<Array<int>> learnTermAry_{};
  int baseWeightEva_ = 0;
  int baseWeightEva_work_ = 0;
  int starNum_ = 0;
  Array<int> glow_rate_{};
  Array<int> param_rate_{};
  Array<int> glow_eva_{};
  Array<int> attackType_add_{};
  Array<int> tactice_off_{};
  Array<int> learnBonus_{};
  Array<int> releaseListUpTerm_type_{};
  int releaseListUpTerm_rank_ = -1;
  Array<int> skillInfo_{};
  String explain_;

  Array<int> paramI_;
  // Scratch values that the wrestler set-up borrows.
  int value1_ = 0;
  // Held by the row and not by a wrestler, so whoever has a pointer to the same row sees the same
  // scratch value. Set it right before use and do not expect it to last.
  int value2_ = 0;

  // Named rows by set-data id 0 to 38.
  static Ptr<TypeData> data_karate;
  // Each name is one static slot for the whole program. A copy of the pointer taken before the
  // table is replaced does not follow the new binding, so ask for the name again after a reload.
  static Ptr<TypeData> data_boxer;
  static Ptr<TypeData> data_punchKing;
  static Ptr<TypeData> data_strongArm;
  static Ptr<TypeData> data_judo;
  static Ptr<TypeData> data_jujutu;
  static Ptr<TypeData> data_gymnast;
  static Ptr<TypeData> data_ninja;
  static Ptr<TypeData> data_hayabusa;
  static Ptr<TypeData> data_luchadore;
  static Ptr<TypeData> data_sumo;
  static Ptr<TypeData> data_idol;
  static Ptr<TypeData> data_bodyBilder;
  static Ptr<TypeData> data_robot;
  static Ptr<TypeData> data_jumbo;
  static Ptr<TypeData> data_superHuman;
  static Ptr<TypeData> data_beast;
  static Ptr<TypeData> data_kingCong;
  static Ptr<TypeData> data_tiger;
  static Ptr<TypeData> data_noble;
  static Ptr<TypeData> data_emperor;
  static Ptr<TypeData> data_superHero;
  static Ptr<TypeData> data_samurai;
  static Ptr<TypeData> data_yankee;
  static Ptr<TypeData> data_rampage;
  static Ptr<TypeData> data_pirate;
  static Ptr<TypeData> data_evil;
  static Ptr<TypeData> data_overLord;
  static Ptr<TypeData> data_demonKing;
  static Ptr<TypeData> data_spy;
  static Ptr<TypeData> data_assassin;
  static Ptr<TypeData> data_foulKing;
  static Ptr<TypeData> data_cook;
  static Ptr<TypeData> data_gamer;
  static Ptr<TypeData> data_clerk;
  static Ptr<TypeData> data_doctor;
  static Ptr<TypeData> data_teacher;
  static Ptr<TypeData> data_magician;
  static Ptr<TypeData> data_piero;

  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
};

}  // namespace quilmar::data
