#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Update_appear_manage() { NotBuilt("UserData::Update_appear_manage"); }

void UserData::Update_appearCnt_chara() { NotBuilt("UserData::Update_appearCnt_chara"); }

int UserData::Get_charaAppearEva() {
  NotBuilt("UserData::Get_charaAppearEva");
  return {};
}

int UserData::Get_charaAppearAbleNum(int /*appearEva*/) {
  NotBuilt("UserData::Get_charaAppearAbleNum");
  return {};
}

int UserData::Get_charaAppearNum() {
  NotBuilt("UserData::Get_charaAppearNum");
  return {};
}

int UserData::Get_charaAppearRate(int /*appearEva*/) {
  NotBuilt("UserData::Get_charaAppearRate");
  return {};
}

Vector<Ptr<data::CharacterData>> UserData::Get_notAppear_charaDataList() {
  NotBuilt("UserData::Get_notAppear_charaDataList");
  return {};
}

Ref<Group> UserData::Proc_charaAppear(
    int /*objType*/, int /*guestNum*/, bool /*isFirstGuest*/, bool /*isPassenger*/,
    Array<int> /*appearAddress*/,
    const Vector<Ptr<data::CharacterData>>& /*appearAbleCharaDataList*/) {
  NotBuilt("UserData::Proc_charaAppear");
  return {};
}

void UserData::SetInitPosData(const Array<int>& /*appearAddress*/, Character2& /*chara*/) {
  NotBuilt("UserData::SetInitPosData");
}

Ptr<data::CharacterData> UserData::Get_guestData() {
  NotBuilt("UserData::Get_guestData");
  return {};
}

Ptr<data::CharacterData> UserData::Get_passengerData() {
  NotBuilt("UserData::Get_passengerData");
  return {};
}

void UserData::Create_guestDataList() { NotBuilt("UserData::Create_guestDataList"); }

void UserData::Create_passengerDataList() { NotBuilt("UserData::Create_passengerDataList"); }

void UserData::Proc_guestAppearFirstEvent() { NotBuilt("UserData::Proc_guestAppearFirstEvent"); }

Vector<Ptr<data::CharacterData>> UserData::Get_randomCharacterDataList() {
  NotBuilt("UserData::Get_randomCharacterDataList");
  return {};
}

}  // namespace quilmar::game
