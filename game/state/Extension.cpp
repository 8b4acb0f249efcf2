#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

int UserData::Get_extendIndex() {
  NotBuilt("UserData::Get_extendIndex");
  return {};
}

void UserData::Set_extendIndex(int /*extendIndex*/) { NotBuilt("UserData::Set_extendIndex"); }

void UserData::Proc_extend(int /*extendIndex*/) { NotBuilt("UserData::Proc_extend"); }

void UserData::End_extend() { NotBuilt("UserData::End_extend"); }

void UserData::Init_buildEff() { NotBuilt("UserData::Init_buildEff"); }

void UserData::Update_buildEff() { NotBuilt("UserData::Update_buildEff"); }

}  // namespace quilmar::game
