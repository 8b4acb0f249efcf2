/*
 * Creates the one shared UserData when it is first asked for, and defines a group of its members
 * that each pass their own qualified name to NotBuilt. None of these members reads its arguments
 * or touches the object's state itself. Those with a result follow the call with a fixed neutral
 * value: 0, false, an empty string or null.
 */
#include "game/state/UserData.h"

namespace quilmar::game {

// The static instance_ holds the object between calls, so callers share one state until
// ReleaseInstance clears it; the next call then makes a fresh object with its starting values.
// Test and assignment run without a lock, so the first call has to finish before another thread
// asks.
Ptr<UserData> UserData::GetInstance() {
  if (!instance_) instance_ = MakeRef<UserData>();
  return instance_;
}

void UserData::NewGame(bool /*isGameStart*/) { NotBuilt("UserData::NewGame"); }
void UserData::Setting() { NotBuilt("UserData::Setting"); }
void UserData::Serialize(java::io::OutputStream& /*os*/) { NotBuilt("UserData::Serialize"); }
void UserData::Deserialize(java::io::InputStream& /*is*/) { NotBuilt("UserData::Deserialize"); }
void UserData::Deserialize_final() { NotBuilt("UserData::Deserialize_final"); }

int UserData::Get_extendIndex() {
  NotBuilt("UserData::Get_extendIndex");
  return 0;
}

String UserData::Get_userOrganizationName(int /*index*/, int /*kind*/) {
  NotBuilt("UserData::Get_userOrganizationName");
  return "";
}

// The amount is 64 bits wide, so a sum above 2,147,483,647 arrives here uncut.
void UserData::RecordAddMoney(int64_t /*add*/, int /*recordId*/) {
  NotBuilt("UserData::RecordAddMoney");
}
void UserData::RecordSubMoney(int64_t /*sub*/, int /*recordId*/) {
  NotBuilt("UserData::RecordSubMoney");
}
void UserData::Change_qualityDrawLow() { NotBuilt("UserData::Change_qualityDrawLow"); }

void UserData::Reflect_continueGameData(bool /*preview*/) {
  NotBuilt("UserData::Reflect_continueGameData");
}
void UserData::Proc_openGameElement(int /*openGameType*/) {
  NotBuilt("UserData::Proc_openGameElement");
}

// The result here is 0, so a caller must not divide by it untested.
int UserData::Get_cameraScalePinch() {
  NotBuilt("UserData::Get_cameraScalePinch");
  return 0;
}
void UserData::Set_cameraScalePinch(int /*value*/) { NotBuilt("UserData::Set_cameraScalePinch"); }

int UserData::Get_paramValue(int /*index*/) {
  NotBuilt("UserData::Get_paramValue");
  return 0;
}
void UserData::Set_paramValue(int /*index*/, int /*value*/) {
  NotBuilt("UserData::Set_paramValue");
}

// Neither argument affects the result: false comes back for cooking goods and for every cost type
// alike.
bool UserData::IsExist_shopSeeItem(bool /*isBuyCook*/, int /*costType*/) {
  NotBuilt("UserData::IsExist_shopSeeItem");
  return false;
}
bool UserData::IsExist_shopSeeTenant() {
  NotBuilt("UserData::IsExist_shopSeeTenant");
  return false;
}

void UserData::Draw_subWindowChara_newVer(pivra::morla::ui::Graphics& /*g*/, int /*x*/, int /*y*/,
                                          Ptr<data::ActionData> /*action*/, int /*animeIndex*/,
                                          int /*wrestlerId*/, int /*direction*/, int /*flags*/) {
  NotBuilt("UserData::Draw_subWindowChara_newVer");
}

void UserData::Draw_researchPointIcon(pivra::morla::ui::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                      int /*researchId*/) {
  NotBuilt("UserData::Draw_researchPointIcon");
}

void UserData::Add_townPopularPoint_regist(int /*add*/, int /*effect*/, int /*fromId*/) {
  NotBuilt("UserData::Add_townPopularPoint_regist");
}
void UserData::Proc_townPopularEvent(const Array<int>& /*row*/) {
  NotBuilt("UserData::Proc_townPopularEvent");
}
void UserData::Open_menu(int /*menuId*/, bool /*drawNew*/, bool /*drawPopUp*/) {
  NotBuilt("UserData::Open_menu");
}
void UserData::Set_fadeOutImgPattern(int /*pattern*/) {
  NotBuilt("UserData::Set_fadeOutImgPattern");
}
// The argument is a mask, not a bit number, as in On_gameFlag and Check_gameFlag.
// Update_hitStopCnt calls this before it tests its delay and count, so the call is made on each
// match frame.
void UserData::Off_gameFlag(int /*bits*/) { NotBuilt("UserData::Off_gameFlag"); }
void UserData::Proc_extend(int /*index*/) { NotBuilt("UserData::Proc_extend"); }
void UserData::Proc_guestAppearFirstEvent() { NotBuilt("UserData::Proc_guestAppearFirstEvent"); }
// The result can be null, so test it before use.
Ptr<TournamentRound> UserData::Get_nowTournamentRound() {
  NotBuilt("UserData::Get_nowTournamentRound");
  return nullptr;
}
int UserData::Get_eventValue() {
  NotBuilt("UserData::Get_eventValue");
  return 0;
}
bool UserData::Is_matchEntryState(int /*state*/) {
  NotBuilt("UserData::Is_matchEntryState");
  return false;
}
// The week offset plays no part in the result: 0 and 1 both give false.
bool UserData::Is_matchDay(int /*addWeek*/) {
  NotBuilt("UserData::Is_matchDay");
  return false;
}

}  // namespace quilmar::game
