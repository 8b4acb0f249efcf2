#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Set_develParamIndex(int /*develId*/, int& /*paramIIndex_lv*/,
                                   int& /*paramIIndex_exp*/) {
  NotBuilt("UserData::Set_develParamIndex");
}

int UserData::Get_devel_lv(int /*develId*/) {
  NotBuilt("UserData::Get_devel_lv");
  return {};
}

int UserData::Get_devel_exp(int /*develId*/) {
  NotBuilt("UserData::Get_devel_exp");
  return {};
}

int UserData::Get_devel_nextLvUpExp(int /*nowLv*/) {
  NotBuilt("UserData::Get_devel_nextLvUpExp");
  return {};
}

int UserData::Get_develLvMax(int /*develId*/) {
  NotBuilt("UserData::Get_develLvMax");
  return {};
}

bool UserData::Is_devel_lvMax(int /*develId*/) {
  NotBuilt("UserData::Is_devel_lvMax");
  return {};
}

int UserData::Get_devel_exp_meterRate(int /*develId*/) {
  NotBuilt("UserData::Get_devel_exp_meterRate");
  return {};
}

void UserData::Add_devel_exp(int /*develId*/, int /*add*/) { NotBuilt("UserData::Add_devel_exp"); }

void UserData::Add_devel_lv(int /*develId*/, int /*add*/) { NotBuilt("UserData::Add_devel_lv"); }

Vector<Ptr<data::DevelItemData>> UserData::Get_develItemList_cook(int /*develId*/) {
  NotBuilt("UserData::Get_develItemList_cook");
  return {};
}

int UserData::Get_develItemNum(int /*develId*/) {
  NotBuilt("UserData::Get_develItemNum");
  return {};
}

Vector<Ptr<data::ItemData>> UserData::Get_goodsItemDataList() {
  NotBuilt("UserData::Get_goodsItemDataList");
  return {};
}

void UserData::Change_develState(int /*state*/) { NotBuilt("UserData::Change_develState"); }

void UserData::Start_devel(Ptr<data::MagicPotRecipeData> /*magicPotRecipeData*/,
                           int /*goalSecond*/) {
  NotBuilt("UserData::Start_devel");
}

Ptr<data::MagicPotRecipeData> UserData::Get_develRecipeData() {
  NotBuilt("UserData::Get_develRecipeData");
  return {};
}

int UserData::Get_develSecondRate() {
  NotBuilt("UserData::Get_develSecondRate");
  return {};
}

int UserData::Get_develSecondRate(int /*value*/) {
  NotBuilt("UserData::Get_develSecondRate");
  return {};
}

int UserData::Add_develSecond(int /*value*/) {
  NotBuilt("UserData::Add_develSecond");
  return {};
}

void UserData::Set_magicPotParam(Ptr<data::ItemData> /*itemData*/, int /*itemNum*/,
                                 const Vector<Ptr<data::ItemData>>& /*itemDataList*/) {
  NotBuilt("UserData::Set_magicPotParam");
}

int UserData::Get_magicPotParam(int /*index*/) {
  NotBuilt("UserData::Get_magicPotParam");
  return {};
}

void UserData::SubMagicPotPoint(Ptr<data::MagicPotRecipeData> /*mpotRecipe*/) {
  NotBuilt("UserData::SubMagicPotPoint");
}

bool UserData::ChPayMagicPotPoint(Ptr<data::MagicPotRecipeData> /*mpotRecipe*/) {
  NotBuilt("UserData::ChPayMagicPotPoint");
  return {};
}

int UserData::Is_openMPotDevelWindow() {
  NotBuilt("UserData::Is_openMPotDevelWindow");
  return {};
}

void UserData::Draw_magicPot(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*mpLv*/,
                             int /*updateFrame*/, int /*speed*/, bool /*isAnime*/) {
  NotBuilt("UserData::Draw_magicPot");
}

void UserData::Draw_develMPot(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*updateCnt*/) {
  NotBuilt("UserData::Draw_develMPot");
}

}  // namespace quilmar::game
