#include "game/services/account/LoginForm.h"

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/services/client/PivraAccount.h"
#include "framework/storage/files/Prefbox.h"

namespace quilmar::system::form {

using pivra::common::cfg::Config;
using pivra::morla::io::Prefbox;
using pivra::morla::system::PivraAccount;
using pivra::morla::ui::IApplication;
using pivra::morla::util::Log;

LoginForm::LoginForm(int /*type*/) : MyFormBase(FORMID_LOGIN) { touchBegin = 0; }

String LoginForm::GetUsrObjId() {
  return IApplication::RunOnUiThread([] { return Prefbox::GetString(PREF_USR_OBJ_ID); });
}

String LoginForm::GetKey() { return PivraAccount::Key(); }

void LoginForm::SetKey() {
  Prefbox::SetString(PREF_KEY, "");
  PivraAccount::Key();
}

void LoginForm::ResetUsrObjId() {
  PivraAccount::ForgetUserObjectId();
  if (Config::PRINT) Log::Println("アカウント連携をリセットしました");
}

}  // namespace quilmar::system::form
