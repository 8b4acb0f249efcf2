// The comments a wrestler can make at the press conference before a match
// ("pressCommentData.txt"): each runs a script, raises voltage and a skill, and may hit the rival.
#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {
class UserData;
}

namespace quilmar::data {

class CharacterData;
class SkillData;
class TagData;
class TypeData;

class PressCommentData : public BaseData {
 public:
  using Script = Array<Array<int>>;

  static constexpr int FLAG_INIT = enums::row_flag::FOUND;
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_MAX = 1;
  static constexpr int SPEFFINDEX_DAMAGE = 0;
  static constexpr int SPEFFINDEX_POWERUP = 1;
  // The item-use window's modes: power-up only, damage and power-up.
  static constexpr int ITEMUSE_MODE_POWERUP = 1;
  static constexpr int ITEMUSE_MODE_DAMAGE = 2;
  static constexpr FixedArray<float, 4> COMBIBONUS_DATA{1.5f, 1.0f, 0.7f, 0.3f};

  PressCommentData();
  explicit PressCommentData(const String& line);

  void Load(const String& line);
  static void Setting();
  void Init();
  void NewGame();
  void ChangeState(int nextState);
  bool Check_gameFlag(int bits) const;
  void On_gameFlag(int bits);
  void Off_gameFlag(int bits);
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }

  Ptr<SkillData> Get_upSkillData() const;
  bool Is_heelComment() const;
  bool Is_PowerupComment() const;
  void Proc_event(CharacterData& charaData, Ptr<CharacterData> enemyCharaData,
                  Ptr<TagData> tagData);
  static void Proc_enemyCommentToItemUseWindow(Ptr<CharacterData> userCharaData,
                                               CharacterData& enemyCharaData, Ptr<TagData> tagData);
  int Get_typeBonusValue(int value) const;
  int Get_combiSeF_fromTypeData(const TypeData& typeData) const;
  int Get_combiBonus_fromTypeData(const TypeData& typeData, int value) const;

  // Columns of "pressCommentData.txt", in cell order.
  String tag_;
  String name_;
  Array<int> xlsEva_{};
  int spProcType_ = 0;
  Script execsScript_{};
  int skillDataId_ = 0;
  int skillUp_ = 0;
  int voltage_ = 0;
  int popular_ = 0;
  int friendPoint_ = 0;
  Array<int> spEff_{};
  String itemUse_name_;
  Array<int> itemUse_iconParam_{};
  Array<int> commentAfterFukidashi_dataId_{};
  int typeDataId_ = 0;

  Array<int> paramI_;

  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
};

}  // namespace quilmar::data
