#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::SetNegotiateResult(int /*init_value*/, int /*difficultEva*/, int /*subFormType*/) {
  NotBuilt("UserData::SetNegotiateResult");
}

void UserData::SetSponsorItemIndex() { NotBuilt("UserData::SetSponsorItemIndex"); }

int UserData::GetFeelPtEf(int /*frame*/, int /*time*/, int /*form*/) {
  NotBuilt("UserData::GetFeelPtEf");
  return {};
}

Array<int> UserData::GetAddFeelPtEf(int /*frame*/, int /*time*/) {
  NotBuilt("UserData::GetAddFeelPtEf");
  return {};
}

Array<int> UserData::GetFeelPtEfCommentParam(int /*frame*/, int /*time*/) {
  NotBuilt("UserData::GetFeelPtEfCommentParam");
  return {};
}

String UserData::GetFeelPtEfRetStr(int /*retFeelPt*/) {
  NotBuilt("UserData::GetFeelPtEfRetStr");
  return {};
}

}  // namespace quilmar::game
