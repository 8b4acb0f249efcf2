#include "game/data/rivals/OrganizationData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Add_townPopularPoint(int /*add*/) { NotBuilt("UserData::Add_townPopularPoint"); }

void UserData::Add_townPopularPointNow(int /*add*/, bool /*effect*/) {
  NotBuilt("UserData::Add_townPopularPointNow");
}

void UserData::Regist_effectBtmBar(int /*wait*/, int /*add*/) {
  NotBuilt("UserData::Regist_effectBtmBar");
}

void UserData::Update_effectBtmBar() { NotBuilt("UserData::Update_effectBtmBar"); }

void UserData::Add_townPopularPoint_regist(int /*add*/, bool /*effect*/, int /*fromId*/) {
  NotBuilt("UserData::Add_townPopularPoint_regist");
}

void UserData::Update_addTPP() { NotBuilt("UserData::Update_addTPP"); }

void UserData::Check_townPopularBonus() { NotBuilt("UserData::Check_townPopularBonus"); }

void UserData::Set_popularBonusOverMax(int& /*itemId*/, int& /*count*/) {
  NotBuilt("UserData::Set_popularBonusOverMax");
}

int UserData::Get_townPopularMeterRate(int /*value*/) {
  NotBuilt("UserData::Get_townPopularMeterRate");
  return {};
}

void UserData::Change_popularBonusEffState(int /*state*/) {
  NotBuilt("UserData::Change_popularBonusEffState");
}

void UserData::Update_popularBonusEff() { NotBuilt("UserData::Update_popularBonusEff"); }

int UserData::Get_popularBonusEffMax() {
  NotBuilt("UserData::Get_popularBonusEffMax");
  return {};
}

String UserData::Get_userOrganizationName(bool pic, bool isNews) {
  // The promotion's own row, row 0 of the organization table, bound when the table loads.
  const Ptr<data::OrganizationData> own = data::OrganizationData::data_userData;
  return own ? own->Get_name(pic, isNews) : String("");
}

void UserData::Draw_townPopular(Graphics& /*g*/) { NotBuilt("UserData::Draw_townPopular"); }

void UserData::Proc_townPopularEvent(const Array<int>& /*row*/) {
  NotBuilt("UserData::Proc_townPopularEvent");
}

}  // namespace quilmar::game
