#include "game/screens/GameForm.h"

#include "game/shell/AppData.h"

namespace quilmar::form {

GameForm::GameForm() : FormBase(main::AppData::FORMID_GAME) {}

}  // namespace quilmar::form
