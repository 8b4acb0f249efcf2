#include "game/screens/GameForm.h"

#include "game/shell/AppData.h"

namespace quilmar::form {

GameForm::GameForm() : FormBase(main::AppData::FORMID_GAME) {}

}  // namespace quilmar::form

namespace quilmar::form {

void GameForm::SetScale(int /*percent*/) { NotBuilt("GameForm::SetScale"); }
void GameForm::Set_allDraw(int /*frames*/) { NotBuilt("GameForm::Set_allDraw"); }

}  // namespace quilmar::form
