// The special-training menus of "trainingData.txt": each raises parameters, attack-type and skill
// experience for up to three wrestlers, or restores HP, and has its own level 1 to 5.
#pragma once

#include "Columns.h"
#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace java::io {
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

class CharacterData;

class TrainingData : public BaseData {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;

  static constexpr int FLAG_INIT = enums::row_flag::FOUND;
  // These values are written to the save as they stand, so renumbering them would change the
  // meaning of existing saves.
  static constexpr int STATE_UNFINDED = 0;
  static constexpr int STATE_FINDED = 1;
  static constexpr int SPPROCTYPE_RECOVER = enums::training_bits::REST;
  static constexpr int PARAMI_GAMEFLAG = 0;
  // Points gathered since the last level-up, not a running total, because Add_exp subtracts each
  // threshold it passes.
  static constexpr int PARAMI_EXP = 1;
  static constexpr int PARAMI_LV = 2;
  // Also the largest number of values that Deserialize accepts from a save.
  static constexpr int PARAMI_MAX = 3;
  static constexpr int LV_MAX = 5;
  static constexpr int COSTTYPE_FANSERVICE = 0;
  static constexpr int COSTTYPE_IDEA = 1;
  static constexpr int PARAM_NUM = 7;
  // Positions within one entry of learnSkillInfo_.
  static constexpr int LEARNINFO_IDX_DATAID = 0;
  static constexpr int LEARNINFO_IDX_EVAMAX_ACTNUM = 1;
  static constexpr int LEARNINFO_IDX_EVAMAX_PARAM = 2;
  // Load refuses a line with fewer cells than this.
  static constexpr int CELL_NUM = columns::training::COUNT;
  // Upper limits of the steps 1 to 5 returned by GetTrainingAddParamNum; they must stay in rising
  // order, because the first match wins.
  static constexpr FixedArray<int, 5> TADDPARAM{3, 8, 14, 19, 25};

  TrainingData();
  explicit TrainingData(const String& line);

  void Load(const String& line);
  static void Setting() {}
  void Init();
  void NewGame();
  void ChangeState(int state);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;
  bool Check_gameFlag(int bits) const;
  void On_gameFlag(int bits);
  void Off_gameFlag(int bits);
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  bool Is_data_rest() const { return IsSpProc(SPPROCTYPE_RECOVER); }
  int Get_lv() const { return paramI_[PARAMI_LV]; }
  // Stores the value without a limit, a report or any change to the points, unlike Add_lv. The
  // caller must keep it between 1 and LV_MAX.
  void Set_lv(int value) { paramI_[PARAMI_LV] = value; }
  int Get_exp() const { return paramI_[PARAMI_EXP]; }
  bool IsNew() const { return new_; }
  static bool IsExistNew();
  static void RemoveNew();
  // The argument is ignored, and the name comes back without icon tags either way.
  String Get_name(bool /*pic*/ = false) const { return name_; }
  void Draw_icon(Graphics& g, int ox, int oy) const;

  static int Get_nextLvUpExp(int nowLv);
  bool Add_exp(int add);
  void Add_lv(int add);
  int Get_exp_meterRate() const;
  // Tests for exactly LV_MAX, so it relies on the level never being set higher.
  bool Is_lvMax() const { return Get_lv() == LV_MAX; }
  int Get_cost(bool isPowerUp) const;
  int Get_hpDecre() const;
  int Get_recoverRate(bool isAura) const;
  Array<int> Get_addAttackTypeAry() const;
  static int GetTrainingAddParamNum(int eva);

  void Proc_learnSkill(CharacterData& /*charaData*/) {}
  bool Is_skillLearnSuccess(CharacterData& /*charaData*/) const { return false; }
  void Proc_learnSkill_pri(CharacterData& charaData, bool aura) const;

  void Add_checkDataList(int type, const Array<int>& ary);
  void Reset_checkDataList() { checkDataList.Clear(); }
  String Get_checkDataStr() const { return ""; }
  String Get_iconPicStr() const { return ""; }

  // Columns of "trainingData.txt", in cell order.
  String tag_;
  String name_;
  int spProcType_ = 0;
  int findFromItemDataId_ = 0;
  int icon_ = 0;
  int tMode_ = 0;
  int charaOptionDrawId_ = -1;
  // For each parameter: the gain at level 1 and at level 5.
  FixedArray<FixedArray<int, 2>, PARAM_NUM> eff_{};
  // Get_addAttackTypeAry hands out the first list of this column, or null if there is none.
  Array<Array<int>> xls_addAttackTypeAry_{};
  int costType_ = 0;
  int cost_ = 0;
  int xls_decreHp_ = 0;
  // Each entry begins with the index of a move in the action table, and the order of the entries
  // is the order in which they are tried.
  Array<Array<int>> learnSkillInfo_{};
  Array<Array<int>> xls_addSkillAry_{};
  int order_ = 0;
  String explain_;

  // Per-play state; absent until the first new game or load.
  Array<int> paramI_;
  // Rows of a type followed by its values. The list is not part of the save, and it grows until
  // Reset_checkDataList empties it.
  Vector<Array<int>> checkDataList;

  // Shared by all menus and set again by each constructor; Proc_learnSkill_pri reads the action
  // table through it.
  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
};

}  // namespace quilmar::data
