#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Add_researchPoint(int /*researchId*/, int /*add*/) {
  NotBuilt("UserData::Add_researchPoint");
}

void UserData::Sub_researchPoint(int /*researchId*/, int /*sub*/) {
  NotBuilt("UserData::Sub_researchPoint");
}

bool UserData::Check_payResearchPoint(int /*researchId*/, int /*cost*/) const {
  NotBuilt("UserData::Check_payResearchPoint");
  return {};
}

String UserData::RESEARCHP_NAME(int /*researchPointId*/) {
  NotBuilt("UserData::RESEARCHP_NAME");
  return {};
}

String UserData::RESEARCHP_NAME_BIG(int /*researchPointId*/) {
  NotBuilt("UserData::RESEARCHP_NAME_BIG");
  return {};
}

void UserData::Draw_researchPointIcon(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*researchId*/) {
  NotBuilt("UserData::Draw_researchPointIcon");
}

void UserData::Draw_researchPoint(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*value*/,
                                  int /*researchId*/, int /*numberStyle*/, int /*digitSpacing*/,
                                  int /*anchor*/, int /*unused*/) {
  NotBuilt("UserData::Draw_researchPoint");
}

void UserData::Draw_costType_value(Graphics& /*g*/, int /*costType*/, int /*value*/, int /*x*/,
                                   int /*y*/, int /*seb*/, int /*anchor*/) {
  NotBuilt("UserData::Draw_costType_value");
}

void UserData::Draw_pointAndCheckPay(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*costType*/,
                                     int /*cost*/, int /*anchor*/) {
  NotBuilt("UserData::Draw_pointAndCheckPay");
}

}  // namespace quilmar::game
