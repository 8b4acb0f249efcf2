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
  // Binds the named titles by the key in column 4.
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
  X(0, evenly) X(1, indi_blow) X(2, indi_throw) X(3, indi_submission) X(4, indi_air) \
  X(5, type_blow) X(6, type_throw) X(7, type_submission) X(8, type_air) X(9, rope) \
  X(10, corner1) X(11, corner2) X(12, typeC_blow_throw) X(13, typeC_blow_submission) \
  X(14, typeC_blow_air) X(15, typeC_throw_submission) X(16, typeC_throw_air) \
  X(17, typeC_submission_air) X(18, typeContinue_blow) X(19, typeContinue_throw) \
  X(20, typeContinue_submission) X(21, typeContinue_air) X(22, useName_temp) \
  X(23, useName_blow) X(24, useName_throw) X(25, useName_submission) X(26, useName_air)
  // clang-format on

  // The named titles; none until the tables are bound.
#define QUILMAR_COMBO_TITLE_FIELD(key, name) static inline Ptr<ComboStrData> data_##name;
  QUILMAR_COMBO_TITLES(QUILMAR_COMBO_TITLE_FIELD)
#undef QUILMAR_COMBO_TITLE_FIELD
};

}  // namespace quilmar::data
