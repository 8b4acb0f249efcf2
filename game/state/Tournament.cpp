#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

Ptr<TournamentRound> UserData::Get_nextTournamentRound() {
  NotBuilt("UserData::Get_nextTournamentRound");
  return {};
}

void UserData::Check_tournamentEnemy() { NotBuilt("UserData::Check_tournamentEnemy"); }

Ptr<data::CharacterData> UserData::Get_createPlayerData() {
  NotBuilt("UserData::Get_createPlayerData");
  return {};
}

}  // namespace quilmar::game
