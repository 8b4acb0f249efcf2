#pragma once

#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// A move of the move table: what the match does, and what a wrestler needs to learn it.
class ActionData : public BaseData {
 public:
  static constexpr int FLAG_MATCHSEB = 2;
  static constexpr int FLAG_NOTUSE = 4;

  static constexpr int ATTACKTYPE_NONE = 0;
  static constexpr int ATTACKTYPE_BLOW = 1;
  static constexpr int ATTACKTYPE_THROW = 2;
  static constexpr int ATTACKTYPE_SUBMISSION = 3;
  static constexpr int ATTACKTYPE_AIR = 4;
  static constexpr int ATTACKTYPE_NUM = 5;
  // Source texts by attack type; translate them where they are shown.
  static constexpr FixedArray<const char*, ATTACKTYPE_NUM> ATTACKTYPE_NAME{"", "打撃", "投げ",
                                                                           "関節", "空中"};

  static constexpr int SPPROCTYPE_SUBMISSION = 64;
  static constexpr int SPPROCTYPE_START_ABLE_GROUND = 128;
  static constexpr int SPPROCTYPE_START_ABLE_CORNER = 256;
  static constexpr int SPPROCTYPE_EQUIP_ATTACK = 512;
  static constexpr int SPPROCTYPE_WEAPONATTACK = 1024;
  static constexpr int SPPROCTYPE_POISONMIST = 2048;
  static constexpr int SPPROCTYPE_HEEL_ACTION = 32768;

  // After-match experience per use of each attack type.
  static constexpr FixedArray<float, ATTACKTYPE_NUM> ATTACKTYPE_MATCH_ADDEXPRATE{0.0f, 0.5f, 1.0f,
                                                                                 1.0f, 1.5f};

  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }
  // The move does posture damage.
  bool Is_attackData() const {
    NotBuilt("ActionData::Is_attackData");
    return false;
  }
  // Frames before the first hit.
  int Get_startAttackTime() const {
    NotBuilt("ActionData::Get_startAttackTime");
    return 0;
  }
  int Get_charaNum() const {
    NotBuilt("ActionData::Get_charaNum");
    return 1;
  }
  static void Draw_categoryIcon(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*anchor*/,
                                int /*attackType*/, int /*backW*/, int /*backH*/) {
    NotBuilt("ActionData::Draw_categoryIcon");
  }

  int attackType_ = 0;
  int spProcType_ = 0;
  int baseDamage_ = 0;
  // Seven weights, one per wrestler parameter.
  Array<int> calDamageRateAry_{Array<int>(7)};
  // Rows {attack type, level}, {move id, points} and {skill id, level} a wrestler must reach.
  Array<Array<int>> learn_attackTypeLv_{Array<Array<int>>(0)};
  Array<Array<int>> learn_actionLv_{Array<Array<int>>(0)};
  Array<Array<int>> learn_skillLv_{Array<Array<int>>(0)};

  static inline Ptr<ActionData> data_punch;
  static inline Ptr<ActionData> data_ropeBound;
  static inline Ptr<ActionData> data_elbowDrop;
  static inline Ptr<ActionData> data_stance;
  static inline Ptr<ActionData> data_connerStay_side;
  static inline Ptr<ActionData> data_holdDown;
  static inline Ptr<ActionData> data_poisonMist;
  static inline Ptr<ActionData> data_weaponAttack;
  // Per attack type 1 to 4 (index 0 to 3) and learning branch, the moves in table order.
  static inline FixedArray<Array<Vector<Ptr<ActionData>>>, 4> actionRootList;
};

}  // namespace quilmar::data
