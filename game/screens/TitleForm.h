#pragma once

#include "framework/app/form/FormBase.h"

namespace quilmar::form {

class TitleForm final : public pivra::morla::form::FormBase {
 public:
  TitleForm();
  String GetTypeName() const override { return "Title"; }

  static void Set_newGameParam();
  static void Set_newGameParam_afterReflectContinueData();
  static inline bool isUse_continueGameData_ = false;
};

}  // namespace quilmar::form
