#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Set_matchEntry_charaDataId(int /*index*/, Ptr<data::CharacterData> /*charaData*/) {
  NotBuilt("UserData::Set_matchEntry_charaDataId");
}

int UserData::Get_matchEntry_charaDataId(int /*index*/) {
  NotBuilt("UserData::Get_matchEntry_charaDataId");
  return {};
}

Ptr<data::CharacterData> UserData::Get_matchEntry_charaData(int /*index*/) {
  NotBuilt("UserData::Get_matchEntry_charaData");
  return {};
}

bool UserData::Is_matchCharaNumOk(int /*matchFormat*/) {
  NotBuilt("UserData::Is_matchCharaNumOk");
  return {};
}

Ptr<data::TagData> UserData::Get_matchEntry_tagData(int /*matchFormat*/) {
  NotBuilt("UserData::Get_matchEntry_tagData");
  return {};
}

void UserData::Regist_matchEntry(Ptr<data::OrganizationData> /*organizationData*/,
                                 int /*matchFormat*/, Ptr<data::CharacterData> /*charaData*/,
                                 Ptr<data::TagData> /*tagData*/, bool /*isTournamentMatch*/) {
  NotBuilt("UserData::Regist_matchEntry");
}

void UserData::Change_matchEntryState(int /*state*/) {
  NotBuilt("UserData::Change_matchEntryState");
}

bool UserData::Is_matchEntryState(int /*state*/) {
  NotBuilt("UserData::Is_matchEntryState");
  return {};
}

bool UserData::Is_tournamentMatchEntry() {
  NotBuilt("UserData::Is_tournamentMatchEntry");
  return {};
}

bool UserData::Is_equalMatchEntry(Ptr<data::OrganizationData> /*organizationData*/,
                                  int /*matchFormat*/, Ptr<data::CharacterData> /*charaData*/,
                                  Ptr<data::TagData> /*tagData*/) {
  NotBuilt("UserData::Is_equalMatchEntry");
  return {};
}

void UserData::Set_matchEntry_matchDay(int /*toMatch_weekNum*/) {
  NotBuilt("UserData::Set_matchEntry_matchDay");
}

bool UserData::Is_matchDay(int /*addWeek*/) {
  NotBuilt("UserData::Is_matchDay");
  return {};
}

bool UserData::Is_matchConference() {
  NotBuilt("UserData::Is_matchConference");
  return {};
}

bool UserData::Is_matchBattleInfo() {
  NotBuilt("UserData::Is_matchBattleInfo");
  return {};
}

int UserData::Get_matchEntry_enemy_matchFormat() {
  NotBuilt("UserData::Get_matchEntry_enemy_matchFormat");
  return {};
}

int UserData::Get_matchEntryCharaNum() {
  NotBuilt("UserData::Get_matchEntryCharaNum");
  return {};
}

Ptr<data::CharacterData> UserData::Get_matchEntry_enemy_charaData() {
  NotBuilt("UserData::Get_matchEntry_enemy_charaData");
  return {};
}

Ptr<data::TagData> UserData::Get_matchEntry_enemy_tagData() {
  NotBuilt("UserData::Get_matchEntry_enemy_tagData");
  return {};
}

Ptr<data::CharacterData> UserData::Get_matchEntry_enemy_charaData(int /*index*/) {
  NotBuilt("UserData::Get_matchEntry_enemy_charaData");
  return {};
}

Ptr<data::CharacterData> UserData::Get_matchEntry_enemy_leaderCharaData() {
  NotBuilt("UserData::Get_matchEntry_enemy_leaderCharaData");
  return {};
}

int UserData::Get_matchEntry_enemy_eva() {
  NotBuilt("UserData::Get_matchEntry_enemy_eva");
  return {};
}

Vector<Ptr<data::CharacterData>> UserData::Get_matchJoinCharaDataList(bool /*isMyTeam*/) {
  NotBuilt("UserData::Get_matchJoinCharaDataList");
  return {};
}

String UserData::Get_matchEntry_myTeam_name(bool /*isSingleOrganaizationName*/) {
  NotBuilt("UserData::Get_matchEntry_myTeam_name");
  return {};
}

String UserData::Get_matchEntry_enemy_name(bool /*isSingleOrganaizationName*/) {
  NotBuilt("UserData::Get_matchEntry_enemy_name");
  return {};
}

void UserData::Draw_matchEntry_icon(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*direct*/,
                                    int /*teamId*/, bool /*isLeftDraw*/) {
  NotBuilt("UserData::Draw_matchEntry_icon");
}

int UserData::Get_trainingCharaDataId(int /*index*/) {
  NotBuilt("UserData::Get_trainingCharaDataId");
  return {};
}

void UserData::Set_trainingCharaDataId(int /*index*/, int /*id*/) {
  NotBuilt("UserData::Set_trainingCharaDataId");
}

Ptr<data::CharacterData> UserData::Get_trainingCharaData(int /*index*/) {
  NotBuilt("UserData::Get_trainingCharaData");
  return {};
}

Ptr<data::CharacterData> UserData::Get_playerData(int id) {
  const auto& rows = main::AppData::GetInstance()->characterData_;
  if (id < 0 || id >= rows.Length()) return nullptr;
  return rows[id];
}

}  // namespace quilmar::game
