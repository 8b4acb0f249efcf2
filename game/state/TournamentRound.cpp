#include "game/state/TournamentRound.h"

#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::game {

void TournamentRound::Init() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  paramI_ = Array<int>(PARAMI_MAX);
  memberInfoList_ = Vector<Array<int>>();
  battleInfoAry_ = Array<Array<int>>(0);
}
void TournamentRound::Setting() { NotBuilt("TournamentRound::Setting"); }
Ptr<data::OrganizationData> TournamentRound::Get_organizationData() {
  NotBuilt("TournamentRound::Get_organizationData");
  return nullptr;
}
void TournamentRound::Add_memberInfo(Ptr<data::CharacterData> /*charaData*/, bool /*isUser*/) {
  NotBuilt("TournamentRound::Add_memberInfo");
}
void TournamentRound::Set_battleResult(int /*index*/, int /*winner*/) {
  NotBuilt("TournamentRound::Set_battleResult");
}
void TournamentRound::Serialize(java::io::OutputStream& /*os*/) {
  NotBuilt("TournamentRound::Serialize");
}
void TournamentRound::Deserialize(java::io::InputStream& /*is*/) {
  NotBuilt("TournamentRound::Deserialize");
}
void TournamentRound::Create_battleInfo() { NotBuilt("TournamentRound::Create_battleInfo"); }
void TournamentRound::Battle_roundNpc_top() { NotBuilt("TournamentRound::Battle_roundNpc_top"); }
void TournamentRound::Battle_npc(int /*index*/) { NotBuilt("TournamentRound::Battle_npc"); }
String TournamentRound::Get_roundStr() {
  NotBuilt("TournamentRound::Get_roundStr");
  return "";
}
void TournamentRound::Start_tournament(Ptr<data::OrganizationData> /*organizationData*/,
                                       Ptr<data::CharacterData> /*charaData*/,
                                       int /*matchFormat*/) {
  NotBuilt("TournamentRound::Start_tournament");
}
void TournamentRound::FinishRound_tournament(bool /*isUserWin*/) {
  NotBuilt("TournamentRound::FinishRound_tournament");
}
void TournamentRound::Finish_tournament_auto_noneUser() {
  NotBuilt("TournamentRound::Finish_tournament_auto_noneUser");
}
Ptr<data::CharacterData> TournamentRound::Get_user_matchEnemyData(int /*roundIndex*/) {
  NotBuilt("TournamentRound::Get_user_matchEnemyData");
  return nullptr;
}

}  // namespace quilmar::game
