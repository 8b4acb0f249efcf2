/*
 * Looks up the tournament round that follows the current one and keeps the player's booked match
 * in line with the bracket, replacing a differing opponent id.
 */
#include "framework/foundation/diagnostics/Log.h"
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::util::Log;

Ptr<TournamentRound> UserData::Get_nextTournamentRound() {
  const int index = Get_tournamentRound() + 1;
  // With three rounds, index 3 after the last one gives null, which FinishRound_tournament reads
  // as the final.
  if (index < 0 || index >= tournamentRoundList_.Size()) return nullptr;
  return tournamentRoundList_[index];
}

// The bracket is the authority for whom the player meets.
void UserData::Check_tournamentEnemy() {
  if (!Is_tournamentMatchEntry()) return;
  const Ptr<data::CharacterData> booked = Get_matchEntry_enemy_charaData();
  const Ptr<data::CharacterData> bracket =
      TournamentRound::Get_user_matchEnemyData(Get_tournamentRound());
  // A missing side leaves the booking alone, so the log line can use both names.
  if (!booked || !bracket || booked == bracket) return;
  paramI_[PARAMI_MATCHENTRY_ENEMY_CHARADATAID] = bracket->id_;
  Log::Info(String("tournament opponent ") + booked->Get_name(0) + " replaced by " +
            bracket->Get_name(0));
}

Ptr<data::CharacterData> UserData::Get_createPlayerData() {
  return main::AppData::GetInstance()->characterData_[0];
}

}  // namespace quilmar::game
