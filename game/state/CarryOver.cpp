#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Set_continueGameData() { NotBuilt("UserData::Set_continueGameData"); }

void UserData::Reflect_continueGameData(bool /*isTitleForm*/) {
  NotBuilt("UserData::Reflect_continueGameData");
}

}  // namespace quilmar::game
