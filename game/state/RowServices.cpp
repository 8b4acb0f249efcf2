// What the game state offers the master-data rows.
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

// Treats the id as a position in characterData_: no row's own id is compared, so the answer is
// right only while the rows stand in id order, starting from 0 and without gaps. Rows that are
// sorted, filtered or inserted in the middle would make this return another person without any
// sign of it.
Ptr<data::CharacterData> UserData::Get_playerData(int id) {
  const auto& rows = main::AppData::GetInstance()->characterData_;
  // Both ends are tested: with 40 rows, ids 0 to 39 reach the array, while 40 and -1 give null.
  // With no rows at all the length is 0, so no id passes. Callers have to check for null before
  // they use the result.
  if (id < 0 || id >= rows.Length()) return nullptr;
  return rows[id];
}

bool UserData::Is_matchForm() {
  NotBuilt("UserData::Is_matchForm");
  return false;
}

bool UserData::CheckPay_costType_value(int /*costType*/, int /*value*/, bool /*actEvent*/,
                                       bool /*pay*/, int /*recordId*/) {
  NotBuilt("UserData::CheckPay_costType_value");
  return false;
}

void UserData::Regist_effectBtmBar(int /*wait*/, int /*add*/) {
  NotBuilt("UserData::Regist_effectBtmBar");
}

void UserData::Regist_bonusReport(int /*type*/, int /*dataId*/, const Array<int>& /*paramsAry*/) {
  NotBuilt("UserData::Regist_bonusReport");
}

void UserData::Count_testLogParam(int /*testLogId*/, int /*add*/) {
  NotBuilt("UserData::Count_testLogParam");
}

void UserData::Set_appearCnt_chara(int /*value*/) { NotBuilt("UserData::Set_appearCnt_chara"); }

int UserData::Get_trainingCharaDataId(int /*index*/) {
  NotBuilt("UserData::Get_trainingCharaDataId");
  return -1;
}

void UserData::Set_trainingCharaDataId(int /*index*/, int /*id*/) {
  NotBuilt("UserData::Set_trainingCharaDataId");
}

Ptr<data::CharacterData> UserData::Get_matchEntry_charaData(int /*index*/) {
  NotBuilt("UserData::Get_matchEntry_charaData");
  return nullptr;
}

void UserData::Set_matchEntry_charaDataId(int /*index*/, Ptr<data::CharacterData> /*charaData*/) {
  NotBuilt("UserData::Set_matchEntry_charaDataId");
}

bool UserData::Is_menuOpenFlag(int /*menuOpenId*/, bool /*checkNew*/) {
  NotBuilt("UserData::Is_menuOpenFlag");
  return false;
}

void UserData::Add_researchPoint(int /*researchId*/, int /*add*/) {
  NotBuilt("UserData::Add_researchPoint");
}

Vector<Ptr<data::DevelItemData>> UserData::Get_develItemList_cook(int /*develId*/) {
  NotBuilt("UserData::Get_develItemList_cook");
  return Vector<Ptr<data::DevelItemData>>();
}

int UserData::Get_ticketPrice() {
  NotBuilt("UserData::Get_ticketPrice");
  return 0;
}

int UserData::Get_btmBarAy(int /*type*/) {
  NotBuilt("UserData::Get_btmBarAy");
  return 0;
}

void UserData::Draw_chara_fromData(Graphics& /*g*/, int /*x*/, int /*y*/, int /*dataId*/,
                                   Ptr<data::CharaSebSetData> /*seb*/, int /*direction*/,
                                   int /*flags*/) {
  NotBuilt("UserData::Draw_chara_fromData");
}

void UserData::Set_drawSubWindowCharaParam(Ptr<data::CharacterData> /*charaData*/, int /*x*/,
                                           int /*y*/, int /*direction*/, int /*option*/,
                                           int /*persona*/) {
  NotBuilt("UserData::Set_drawSubWindowCharaParam");
}

void UserData::Draw_subWindowChara(Graphics& /*g*/, int /*num*/) {
  NotBuilt("UserData::Draw_subWindowChara");
}

void UserData::Draw_subWindowChara_images(Graphics& /*g*/, int /*x*/, int /*y*/,
                                          const Array<int>& /*images*/, int /*direction*/,
                                          int /*option*/) {
  NotBuilt("UserData::Draw_subWindowChara");
}

void UserData::Draw_meter(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*meterId*/,
                          const Array<int>& /*meterValues*/) {
  NotBuilt("UserData::Draw_meter");
}

void UserData::Draw_coinIcon(Graphics& /*g*/, int /*ox*/, int /*oy*/) {
  NotBuilt("UserData::Draw_coinIcon");
}

}  // namespace quilmar::game
