#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

bool UserData::Is_menuOpenFlag(int /*menuOpenId*/, bool /*checkNew*/) {
  NotBuilt("UserData::Is_menuOpenFlag");
  return {};
}

void UserData::On_menuOpenFlag(int /*menuOpenId*/, bool /*checkNew*/) {
  NotBuilt("UserData::On_menuOpenFlag");
}

void UserData::Off_menuOpenFlag(int /*menuOpenId*/, bool /*checkNew*/) {
  NotBuilt("UserData::Off_menuOpenFlag");
}

void UserData::Open_menu(int /*menuId*/, bool /*drawNew*/, bool /*drawPopUp*/) {
  NotBuilt("UserData::Open_menu");
}

void UserData::Open_allMenu() { NotBuilt("UserData::Open_allMenu"); }

int UserData::GetGameStartWeekNum() {
  NotBuilt("UserData::GetGameStartWeekNum");
  return {};
}

void UserData::RefreshNewItem() { NotBuilt("UserData::RefreshNewItem"); }

void UserData::RefreshNewTenantData() { NotBuilt("UserData::RefreshNewTenantData"); }

void UserData::SetIsExistBuildNew() { NotBuilt("UserData::SetIsExistBuildNew"); }

bool UserData::IsExistBuildNew() {
  NotBuilt("UserData::IsExistBuildNew");
  return {};
}

bool UserData::IsExistCharaNew() {
  NotBuilt("UserData::IsExistCharaNew");
  return {};
}

bool UserData::Is_existItemNew() {
  NotBuilt("UserData::Is_existItemNew");
  return {};
}

bool UserData::IsExist_shopSeeItem(bool /*isBuyCook*/, int /*costType*/) {
  NotBuilt("UserData::IsExist_shopSeeItem");
  return {};
}

bool UserData::IsExist_shopSeeTenant() {
  NotBuilt("UserData::IsExist_shopSeeTenant");
  return {};
}

void UserData::Proc_openGameElement(int /*openGameType*/) {
  NotBuilt("UserData::Proc_openGameElement");
}

int UserData::GetUpParamEva(int /*nowRank*/, int /*nextRank*/, int /*jobType*/, int /*objType*/) {
  NotBuilt("UserData::GetUpParamEva");
  return {};
}

int UserData::GetUpParamEva_Item(int /*combi*/, int /*itemScore*/) {
  NotBuilt("UserData::GetUpParamEva_Item");
  return {};
}

}  // namespace quilmar::game
