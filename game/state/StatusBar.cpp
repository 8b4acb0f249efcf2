#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Set_btmBarDrawInfo(bool /*isDrawAble*/) { NotBuilt("UserData::Set_btmBarDrawInfo"); }

int UserData::Get_btmBarAy(int /*type*/) {
  NotBuilt("UserData::Get_btmBarAy");
  return {};
}

void UserData::Set_formViewInfo(int& /*x*/, int& /*y*/, int& /*w*/, int& /*h*/, int& /*gameViewW*/,
                                int& /*gameViewH*/) {
  NotBuilt("UserData::Set_formViewInfo");
}

void UserData::Draw_btmBarMsg(Graphics& /*g*/) { NotBuilt("UserData::Draw_btmBarMsg"); }

void UserData::Draw_meter(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*meterId*/,
                          const Array<int>& /*meterValues*/) {
  NotBuilt("UserData::Draw_meter");
}

String UserData::LT(const String& /*text*/, const String& /*arg*/) {
  NotBuilt("UserData::LT");
  return {};
}

void UserData::Draw_coinIcon(Graphics& /*g*/, int /*ox*/, int /*oy*/) {
  NotBuilt("UserData::Draw_coinIcon");
}

void UserData::Init_mrGetItem() { NotBuilt("UserData::Init_mrGetItem"); }

void UserData::Update_mrGetItem() { NotBuilt("UserData::Update_mrGetItem"); }

void UserData::Regist_btmBarMsg(int /*mode*/, int /*charaDataId*/) {
  NotBuilt("UserData::Regist_btmBarMsg");
}

void UserData::Update_btmBarMsg() { NotBuilt("UserData::Update_btmBarMsg"); }

}  // namespace quilmar::game
