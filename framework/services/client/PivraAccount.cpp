#include "framework/services/client/PivraAccount.h"

#include <random>

#include "framework/app/root/IApplication.h"
#include "framework/app/root/Routine.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/storage/files/Prefbox.h"

namespace pivra::morla::system {
namespace {

using common::cfg::Config;
using io::Prefbox;
using ui::IApplication;

constexpr int KEY_LENGTH = 12;

// "scheme://host/...": an address of a server that the settings name.
bool NamesAHost(const String& url) {
  const int scheme = url.OrEmpty().IndexOf("://");
  return scheme > 0 && scheme + 3 < url.Length() && url[scheme + 3] != u'/';
}

}  // namespace

String PivraAccount::Key() {
  String key = Prefbox::GetString(PREF_KEY);
  if (!key.IsEmpty()) return key;
  std::random_device random;
  std::string digits;
  while (static_cast<int>(digits.size()) < KEY_LENGTH) digits += "0123456789abcdef"[random() % 16];
  key = String(digits);
  Prefbox::SetString(PREF_KEY, key);
  // The browser's sign-in is bound to this key: it must outlive the process.
  Prefbox::Save();
  return key;
}

String PivraAccount::UserObjectId() {
  if (userObjectId_) return userObjectId_;
  userObjectId_ = IApplication::RunOnUiThread([] { return Prefbox::GetString(PREF_USROBJID); });
  return userObjectId_;
}

void PivraAccount::ForgetUserObjectId() {
  IApplication::RunOnUiThread([] {
    Prefbox::SetString(PREF_USROBJID, "");
    Prefbox::Save();
    userObjectId_ = String();
  });
}

Ref<ui::Routine> PivraAccount::UserObjectIdRoutine() {
  Ref<ui::Routine> post;
  return MakeRef<ui::Routine>([post]() mutable {
    if (!post) {
      const String url = Config::NUMB_SERVER + "getUsrObjId.php";
      if (!NamesAHost(url)) {
        util::Log::Info("no account server: " + url);
        IsOpendLoginPage = false;
        return false;
      }
      post = IApplication::instance_->DoProcOnSrv(url, {Key()});
    }
    if (post->MoveNext()) return true;
    const String answer = IApplication::GetRetOfSrvProc();
    if (!answer.IsNullOrEmpty()) {
      Prefbox::SetString(PREF_USROBJID, answer);
      Prefbox::Save();
      userObjectId_ = answer;
    }
    IsOpendLoginPage = false;
    return false;
  });
}

void PivraAccount::UpdateUserObjectId() {
  // The root runs the routines; without one there is no one to ask and no sign-in to wait for.
  const auto app = IApplication::instance_;
  if (!app) {
    IsOpendLoginPage = false;
    return;
  }
  app->StartCoroutine(UserObjectIdRoutine());
}

}  // namespace pivra::morla::system
