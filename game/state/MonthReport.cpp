#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Start_monthWindowData() { NotBuilt("UserData::Start_monthWindowData"); }

void UserData::Update_monthWindow() { NotBuilt("UserData::Update_monthWindow"); }

void UserData::Draw_monthWindow(Graphics& /*g*/) { NotBuilt("UserData::Draw_monthWindow"); }

void UserData::ChangeMWState(int /*state*/) { NotBuilt("UserData::ChangeMWState"); }

int UserData::Get_ticketPrice() {
  NotBuilt("UserData::Get_ticketPrice");
  return {};
}

void UserData::Update_ticketPrice_spConner() { NotBuilt("UserData::Update_ticketPrice_spConner"); }

}  // namespace quilmar::game
