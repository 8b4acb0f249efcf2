#include "game/screens/TitleForm.h"

#include "game/shell/AppData.h"

namespace quilmar::form {

TitleForm::TitleForm() : MyFormBase(main::AppData::FORMID_TITLE) {}

}  // namespace quilmar::form

namespace quilmar::form {

void TitleForm::Set_newGameParam() { NotBuilt("TitleForm::Set_newGameParam"); }

void TitleForm::Set_newGameParam_afterReflectContinueData() {
  NotBuilt("TitleForm::Set_newGameParam_afterReflectContinueData");
}

}  // namespace quilmar::form
