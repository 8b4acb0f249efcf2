#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// A title for a wrestler's favourite combination of moves.
class ComboStrData : public BaseData {
 public:
  // The title text takes a move name, and the combination's number.
  static constexpr int SPPROCTYPE_SET_ACTIONDATA = enums::combo_title_bits::TAKES_MOVE;
  static constexpr int SPPROCTYPE_SET_COMBONUM = enums::combo_title_bits::TAKES_NUMBER;

  ComboStrData() = default;
  explicit ComboStrData(const String& src);
  void Load(const String& src);
  // Binds the named titles by the role their row gives.
  static void Setting();
  // Names a combination from its steps {move id, 1 for the corner air kind}: the title and the
  // icon frame.
  static void Set_comboName(const Vector<Array<int>>& comboDataList, String& comboName,
                            int& comboIconIndex);

  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }

  String tag_;
  String name_;
  int spProcType_ = 0;
  int workSetDataId_ = 0;
  // Texts of the balloon and message table; one is picked for the title.
  Array<int> comment_dataId_{Array<int>(0)};
  int icon_ = 0;
  // A base score and, where used, a step per further element.
  Array<int> score_{Array<int>(0)};
  int attackType_ = -1;

// clang-format off
#define QUILMAR_COMBO_TITLES(X) \
  X(::quilmar::enums::combo_role::EVENLY, evenly) \
  X(::quilmar::enums::combo_role::ONE_BLOW, indi_blow) \
  X(::quilmar::enums::combo_role::ONE_THROW, indi_throw) \
  X(::quilmar::enums::combo_role::ONE_SUBMISSION, indi_submission) \
  X(::quilmar::enums::combo_role::ONE_AIR, indi_air) \
  X(::quilmar::enums::combo_role::ALL_BLOWS, type_blow) \
  X(::quilmar::enums::combo_role::ALL_THROWS, type_throw) \
  X(::quilmar::enums::combo_role::ALL_SUBMISSIONS, type_submission) \
  X(::quilmar::enums::combo_role::ALL_AIRS, type_air) X(::quilmar::enums::combo_role::ROPE, rope) \
  X(::quilmar::enums::combo_role::CORNER, corner1) \
  X(::quilmar::enums::combo_role::CORNER_TOP, corner2) \
  X(::quilmar::enums::combo_role::BLOW_THROW, typeC_blow_throw) \
  X(::quilmar::enums::combo_role::BLOW_SUBMISSION, typeC_blow_submission) \
  X(::quilmar::enums::combo_role::BLOW_AIR, typeC_blow_air) \
  X(::quilmar::enums::combo_role::THROW_SUBMISSION, typeC_throw_submission) \
  X(::quilmar::enums::combo_role::THROW_AIR, typeC_throw_air) \
  X(::quilmar::enums::combo_role::SUBMISSION_AIR, typeC_submission_air) \
  X(::quilmar::enums::combo_role::BLOW_CHAIN, typeContinue_blow) \
  X(::quilmar::enums::combo_role::THROW_CHAIN, typeContinue_throw) \
  X(::quilmar::enums::combo_role::SUBMISSION_CHAIN, typeContinue_submission) \
  X(::quilmar::enums::combo_role::AIR_CHAIN, typeContinue_air) \
  X(::quilmar::enums::combo_role::NAMED, useName_temp) \
  X(::quilmar::enums::combo_role::NAMED_BLOW, useName_blow) \
  X(::quilmar::enums::combo_role::NAMED_THROW, useName_throw) \
  X(::quilmar::enums::combo_role::NAMED_SUBMISSION, useName_submission) \
  X(::quilmar::enums::combo_role::NAMED_AIR, useName_air)
  // clang-format on

  // The named titles; none until the tables are bound.
#define QUILMAR_COMBO_TITLE_FIELD(key, name) static inline Ptr<ComboStrData> data_##name;
  QUILMAR_COMBO_TITLES(QUILMAR_COMBO_TITLE_FIELD)
#undef QUILMAR_COMBO_TITLE_FIELD
};

}  // namespace quilmar::data
