// The wrestler skills of "skillData.txt": name, icon and the special ways of earning each, and the
// texts and icons of the skill-hint screen.
#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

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

class TenantData;

class SkillData : public BaseData {
 public:
  using Graphics = pivra::morla::ui::Graphics;

  static constexpr int FLAG_INIT = enums::row_flag::FOUND;
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_MAX = 1;

  // Special ways of earning a skill.
  static constexpr int SPPROCTYPE_EAT = enums::skill_bits::EAT;
  static constexpr int SPPROCTYPE_COOK = enums::skill_bits::COOK;
  static constexpr int SPPROCTYPE_SERVICE = enums::skill_bits::SERVICE;
  static constexpr int SPPROCTYPE_INTERVIEW_BABY = enums::skill_bits::INTERVIEW_BABY;
  static constexpr int SPPROCTYPE_MASK = enums::skill_bits::MASK;
  static constexpr int SPPROCTYPE_INTERVIEW_HEAL = enums::skill_bits::INTERVIEW_HEEL;

  // Hint kinds {kind, value}.
  static constexpr int SKILLHINT_ELSE = 0;
  static constexpr int SKILLHINT_ITEM = 1;
  static constexpr int SKILLHINT_CLUBACTIVITY = 2;
  static constexpr int SKILLHINT_TRAINING = 3;
  static constexpr int SKILLHINT_TENANT = 4;
  static constexpr int SKILLHINT_ITEM_EQUIP = 5;
  static constexpr int SKILLHINTELSE_EAT = 0;
  static constexpr int SKILLHINTELSE_COOK = 1;
  static constexpr int SKILLHINTELSE_SERVICE = 2;
  static constexpr int SKILLHINTELSE_INTERVIEW_BABY = 3;
  static constexpr int SKILLHINTELSE_INTERVIEW_HEAL = 4;
  static constexpr int SKILLHINTELSE_MASK = 5;
  static const FixedArray<const char*, 6> SKILLHINTELSE_STR;
  static constexpr const char* HINT_HIDDEN = "？？？？？";
  static constexpr const char* HINT_HIDDEN_EQUIP = "？？？を装備して試合に出場";

  static constexpr int RESWRESTLINGCOM_SEB_ICON_PERSONALITY = 39;
  static constexpr int RESWRESTLINGCOM_SEB_ICON_EVENT = 180;
  // The frame of the events' icons that marks the eating and cooking hints.
  static constexpr int HINTICON_EAT_COOK = 1;
  static constexpr int RESWRESTLINGCOM_SEB_ICON_RANKUP = 189;

  SkillData();
  explicit SkillData(const String& line);

  void Load(const String& line);
  static void Setting();
  void Init();
  void NewGame();
  void ChangeState(int nextState);
  bool Check_gameFlag(int bits) const;
  void On_gameFlag(int bits);
  void Off_gameFlag(int bits);
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  String Get_name() const { return name_; }
  void Draw_icon(Graphics& g, int ox, int oy) const;
  // The hint's text, and whether it may be shown openly; an unknown kind leaves both as they came.
  static void Set_drawInfo(int skillHintId, int skillHintValue, String& name, bool& drawHintOk);
  static void Draw_hintIcon(Graphics& g, int ox, int oy, int skillHintId, int skillHintValue);

  String tag_;
  String name_;
  int setDataId_ = -1;
  int spProcType_ = 0;
  int icon_ = 0;
  String explain_;

  Array<int> paramI_;

  static Ptr<SkillData> data_hero;
  static Ptr<SkillData> data_heel;
  static Ptr<SkillData> data_cook;
  static Ptr<SkillData> data_service;
  static Ptr<SkillData> data_gluttony;
  static Ptr<SkillData> data_maskMan;
  // The facilities on sale, refilled by the hint of kind 4.
  static Vector<Ptr<TenantData>> workDrawInfoList;

  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
};

}  // namespace quilmar::data
