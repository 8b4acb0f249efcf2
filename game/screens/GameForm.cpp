#include "game/screens/GameForm.h"

#include "game/shell/AppData.h"

namespace quilmar::form {

GameForm::GameForm() : MyFormBase(main::AppData::FORMID_GAME) {}

}  // namespace quilmar::form

namespace quilmar::form {

void GameForm::SetScale(int /*percent*/) { NotBuilt("GameForm::SetScale"); }

}  // namespace quilmar::form
