/*
 * Sets up the game's install bonus and announces an applied bonus before handing it to the
 * inherited provisioning. GetInstance shares one manager until Dispose clears the pointer.
 */
#include "game/services/install/MyInstall.h"

#include "framework/language/Language.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system::install {

using pivra::morla::util::Language;

MyInstall::MyInstall() {
  LAYOUT_ID = 0;
  BONUS_NAME = Language::LT("メダル");
  BONUS_MAX = 999;
}

Ptr<MyInstall> MyInstall::GetInstance() {
  if (!instance) instance = MakeRef<MyInstall>();
  return static_cast<MyInstall*>(instance.get());
}

void MyInstall::Dispose() { instance = nullptr; }

bool MyInstall::ExecuteApplyBonus(const Ref<ui::BonusItem>& item) {
  const auto dialog = quilmar::form::SubForm::Make_dialog(
      Language::LT("ボーナスを<0>受け取りました!", item->GetBonusValue()), "", 0);
  // Without application data there is no dialog, yet the bonus is still provisioned.
  if (apdat) apdat->Push(dialog);
  Provisioning(item);
  return true;
}

}  // namespace quilmar::system::install
