#pragma once

#include "game/shell/form/MyFormBase.h"

namespace quilmar::form {

class TitleForm final : public MyFormBase {
 public:
  TitleForm();
  String GetTypeName() const override { return "Title"; }

  static void Set_newGameParam();
  static void Set_newGameParam_afterReflectContinueData();
  static inline bool isUse_continueGameData_ = false;
};

}  // namespace quilmar::form
