#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Update() { NotBuilt("UserData::Update"); }

void UserData::Update_main_game() { NotBuilt("UserData::Update_main_game"); }

void UserData::Update_main_match() { NotBuilt("UserData::Update_main_match"); }

void UserData::Update_hitStopCnt() { NotBuilt("UserData::Update_hitStopCnt"); }

}  // namespace quilmar::game
