#include "framework/services/client/PivraAccount.h"

#include <random>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/Routine.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/language/Language.h"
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

bool PivraAccount::OpenLoginPage() {
  if (IApplication::CheckUiThread()) throw Exception("UIスレッドからは開けません");
  IsOpendLoginPage = true;
  error_ = nullptr;
  IApplication::RunOnUiThread(
      [] {
        if (const auto app = IApplication::instance_) {
          app->StartCoroutine(LoginRoutine());
        } else {
          IsOpendLoginPage = false;
        }
      },
      false);
  while (IsOpendLoginPage) java::lang::JThread::Sleep(100);
  if (const auto error = error_) throw *error;
  return IsLogined();
}

Ref<ui::Routine> PivraAccount::LoginRoutine() {
  Ref<ui::Routine> post;
  return MakeRef<ui::Routine>([post]() mutable {
    const String key = Key();
    if (!post) {
      post = IApplication::instance_->DoProcOnSrv(Config::NUMB_SERVER + "getEncKeyOpenSSL.php",
                                                  {String::Of(Config::PID), ENC_KEY_0});
    }
    if (post->MoveNext()) return true;
    const String sealed = IApplication::GetRetOfSrvProc();
    if (sealed.IsNullOrEmpty()) {
      error_ = std::make_shared<Exception>(util::StringUtil::Replace(
          util::Language::LT("サーバーエラーが発生しました。") + "\n(<0>)", ENC_PID_ERR_01));
      IsOpendLoginPage = false;
      return false;
    }
    const String url = Config::NUMB_SERVER +
                       "html/login.html?keyword1=" + java::net::URLEncoder::Encode(sealed) +
                       "&keyword2=" + key;
    if (!ui::Canvas::OpenBrowser(url)) {
      // No browser came up, so no return from it would end the wait.
      error_ = std::make_shared<Exception>("the login page could not be opened");
      IsOpendLoginPage = false;
    }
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
