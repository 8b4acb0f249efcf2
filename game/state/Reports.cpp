#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Regist_bonusReport(int /*type*/, int /*dataId*/, const Array<int>& /*paramsAry*/) {
  NotBuilt("UserData::Regist_bonusReport");
}

void UserData::Update_bonusReport() { NotBuilt("UserData::Update_bonusReport"); }

void UserData::Draw_bonusReport(Graphics& /*g*/) { NotBuilt("UserData::Draw_bonusReport"); }

bool UserData::Is_exist_bonusReportType(int /*type*/) {
  NotBuilt("UserData::Is_exist_bonusReportType");
  return {};
}

bool UserData::Is_summerVacation() {
  NotBuilt("UserData::Is_summerVacation");
  return {};
}

void UserData::Regist_actClubActivityDataList(Ptr<data::ClubActivityData> /*clubActivityData*/) {
  NotBuilt("UserData::Regist_actClubActivityDataList");
}

void UserData::Clear_actClubActivityDataList() {
  NotBuilt("UserData::Clear_actClubActivityDataList");
}

void UserData::Add_popular_clubActivity(int /*add*/) {
  NotBuilt("UserData::Add_popular_clubActivity");
}

void UserData::Add_townRank(int /*add*/) { NotBuilt("UserData::Add_townRank"); }

bool UserData::Is_existNoUserTable() {
  NotBuilt("UserData::Is_existNoUserTable");
  return {};
}

bool UserData::Is_review() {
  NotBuilt("UserData::Is_review");
  return {};
}

bool UserData::Is_review_getPrezent() {
  NotBuilt("UserData::Is_review_getPrezent");
  return {};
}

void UserData::Update_testLogMonth() { NotBuilt("UserData::Update_testLogMonth"); }

void UserData::Set_testLogParam(int /*testLogId*/, int /*value*/) {
  NotBuilt("UserData::Set_testLogParam");
}

Ptr<data::CharacterData> UserData::Get_topWinCharaData() {
  NotBuilt("UserData::Get_topWinCharaData");
  return {};
}

String UserData::LogOut_test_group(Ptr<Group> /*group*/, const String& /*groupName*/) {
  NotBuilt("UserData::LogOut_test_group");
  return {};
}

String UserData::LogOut_test_groupAndMember(Ptr<Group> /*group*/, const String& /*groupName*/) {
  NotBuilt("UserData::LogOut_test_groupAndMember");
  return {};
}

String UserData::LogOut_test_chara(Ptr<Character2> /*chara*/) {
  NotBuilt("UserData::LogOut_test_chara");
  return {};
}

void UserData::Update_testValue() { NotBuilt("UserData::Update_testValue"); }

void UserData::Update_testChara() { NotBuilt("UserData::Update_testChara"); }

void UserData::Add_test_assemble_matchNum(bool /*isWin*/, int /*teamId*/) {
  NotBuilt("UserData::Add_test_assemble_matchNum");
}

void UserData::Set_test_assemble_eva(int /*teamId*/, const String& /*eva*/) {
  NotBuilt("UserData::Set_test_assemble_eva");
}

}  // namespace quilmar::game
