#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Add_matchVoltage(int /*add*/) { NotBuilt("UserData::Add_matchVoltage"); }

void UserData::MultiRate_matchVoltage(int /*multiRate*/) {
  NotBuilt("UserData::MultiRate_matchVoltage");
}

void UserData::Draw_icon_voltage(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*voltage*/,
                                 int /*updateCnt*/, bool /*isMatch*/) {
  NotBuilt("UserData::Draw_icon_voltage");
}

Ptr<TournamentRound> UserData::Get_nowTournamentRound() {
  NotBuilt("UserData::Get_nowTournamentRound");
  return {};
}

String UserData::Get_matchTitle1(bool /*isFlagCheck_tournamentMatch*/) {
  NotBuilt("UserData::Get_matchTitle1");
  return {};
}

void UserData::Add_matchLog() { NotBuilt("UserData::Add_matchLog"); }

void UserData::Set_matchDropItemDataList() { NotBuilt("UserData::Set_matchDropItemDataList"); }

void UserData::Change_qualityDrawLow() { NotBuilt("UserData::Change_qualityDrawLow"); }

}  // namespace quilmar::game
