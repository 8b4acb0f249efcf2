/*
 * Links the installation to a web account through routines that advance a step at a time. At the
 * bottom a server call leaves its answer in a Reply of its own; EncipherAll runs such calls in
 * sequence, and OpenPage builds a browser address from the results. CheckOpenPage fetches and
 * stores the object id first, then picks the page by whether an id is stored, so that preference
 * alone decides what counts as linked. The hold timer and the login flag are static, shared by all
 * instances. A tap on the button takes the CheckOpenPage path, while a long hold unlinks and goes
 * straight to the login page.
 */
#include "game/services/account/LoginForm.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/Routine.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/foundation/time/TimeUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/services/client/PivraAccount.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/files/Prefbox.h"
#include "game/screens/GameView.h"
#include "game/services/system/ServiceButton.h"
#include "game/services/system/WebPage.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system::form {

using pivra::common::cfg::Config;
using pivra::morla::form::FormManagerBase;
using pivra::morla::io::Prefbox;
using pivra::morla::surface::TouchEvent;
using pivra::morla::system::PivraAccount;
using pivra::morla::system::PivraBase;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Matrix;
using pivra::morla::ui::Routine;
using pivra::morla::util::Log;
using pivra::morla::util::TimeUtil;
using R::Library::Pivralib;

namespace {

// Escapes a value for a query string; an "&" inside it would otherwise begin a new parameter.
String U(const String& value) { return java::net::URLEncoder::Encode(value); }

// Empty when there is no client or it has no id. The empty text still goes to the server to be
// enciphered, because the callers name a kind for it.
String FriendId() {
  const auto client = PivraBase::instance_;
  return client ? client->GetFriendId().OrEmpty() : String("");
}

String ProductId() { return String::Of(cfg::MyConfig::PID); }

// Without an application object the routine is dropped and none of its steps run.
void StartOnApplication(const Ref<Routine>& routine) {
  if (const auto app = IApplication::instance_) app->StartCoroutine(routine);
}

}  // namespace

// The argument is ignored. touchBegin is static, so building any LoginForm also stops the timing
// of a hold under way; the next press starts it anew.
LoginForm::LoginForm(int /*type*/) : MyFormBase(FORMID_LOGIN), main_(IApplication::instance_) {
  app_ = IApplication::instance_;
  formMan_ = quilmar::form::FormManager::GetInstance();
  touchBegin = 0;
}

String LoginForm::GetUsrObjId() {
  // The preference is read on the UI thread and its value handed back, which is what lets other
  // threads call this.
  return IApplication::RunOnUiThread([] { return Prefbox::GetString(PREF_USR_OBJ_ID); });
}

String LoginForm::GetKey() { return PivraAccount::Key(); }

void LoginForm::SetKey() {
  Prefbox::SetString(PREF_KEY, "");
  // Called for its effect on the preference just emptied; the returned key is not needed here.
  PivraAccount::Key();
}

void LoginForm::ResetUsrObjId() {
  PivraAccount::ForgetUserObjectId();
  if (Config::PRINT) Log::Println("アカウント連携をリセットしました");
}

Ref<Routine> LoginForm::Call(const String& url, const Array<String>& values,
                             std::shared_ptr<Reply> reply) {
  Ref<Routine> post;
  // The request is made in the first step, not when Call returns, so a routine can be built early
  // without sending anything. `post` lives in the mutable lambda and carries the request from step
  // to step.
  return MakeRef<Routine>([=]() mutable {
    if (!post) {
      const auto app = IApplication::instance_;
      if (!app) {
        // An empty text is how callers recognise failure, so a missing application looks to them
        // like a failed call.
        reply->text = "";
        return false;
      }
      post = app->DoProcOnSrv(url, values);
    }
    // True from MoveNext means there is more to do; the routines here pass it up so that they are
    // stepped again next frame.
    if (post->MoveNext()) return true;
    // Read in the step in which the call ended, before any other routine can fill the slot.
    reply->text = IApplication::GetRetOfSrvProc().OrEmpty();
    return false;
  });
}

Ref<Routine> LoginForm::Encipher(const String& value, const String& kind,
                                 std::shared_ptr<Reply> reply) {
  return Call(Config::NUMB_SERVER + "getEncKeyOpenSSL.php", {value, kind}, std::move(reply));
}

Ref<Routine> LoginForm::GetUsrObjIdFromSrv(const String& key) {
  const auto reply = std::make_shared<Reply>();
  const Ref<Routine> call = Call(Config::NUMB_SERVER + "getUsrObjId.php", {key}, reply);
  return MakeRef<Routine>([call, reply]() {
    if (call->MoveNext()) return true;
    // An empty reply leaves the stored id alone, so an installation that was linked stays linked
    // when the call fails.
    if (!reply->text.IsEmpty()) {
      IApplication::RunOnUiThread([&] {
        Prefbox::SetString(PREF_USR_OBJ_ID, reply->text);
        Prefbox::Save();
      });
      // Dropped only after the new id is stored, so that a later lookup does not go on with the
      // old one.
      PivraAccount::ForgetCachedUserObjectId();
    }
    // Cleared whether or not an id came back: the end of a fetch ends the wait for the login page
    // either way.
    flgLogin = false;
    // The id alone opens the account's data: it is never logged.
    if (Config::PRINT) Log::Println(String("★") + (reply->text.IsEmpty() ? "(none)" : "(linked)"));
    return false;
  });
}

Ref<Routine> LoginForm::CheckOpenPage() {
  const Ref<LoginForm> self = RefTo(this);
  const Ref<Routine> fetch = GetUsrObjIdFromSrv(GetKey());
  return MakeRef<Routine>([self, fetch]() {
    if (fetch->MoveNext()) return true;
    // The page routine must be made here, after the fetch has ended: OpenMyPage reads the stored
    // id as soon as it is called, and IsLogined has to see what the fetch wrote.
    const Ref<Routine> open = IsLogined() ? self->OpenMyPage() : self->OpenLoginPage();
    // The page runs as a routine of its own, and this one ends in the same step.
    if (self->main_) self->main_->StartCoroutine(open);
    return false;
  });
}

Ref<Routine> LoginForm::EncipherAll(std::vector<Plain> values,
                                    std::function<void(const String&)> fail,
                                    std::function<void(const std::vector<String>&)> done) {
  auto texts = std::make_shared<std::vector<String>>();
  auto reply = std::make_shared<Reply>();
  Ref<Routine> call;
  return MakeRef<Routine>([=]() mutable {
    // The number of finished texts is also the index of the next value. With kinds "3", none, "4",
    // the first request may take many frames; the step that ends it also adds the empty second
    // text and starts the third value. Results keep the positions of the values, which the address
    // functions rely on.
    while (texts->size() < values.size()) {
      const Plain& next = values[texts->size()];
      if (!next.kind) {
        texts->push_back("");
        continue;
      }
      // Made once for each value and kept while it runs; clearing it below lets the next value
      // start its own request. One Reply is enough because the calls never overlap.
      if (!call) call = Encipher(next.value, *next.kind, reply);
      if (call->MoveNext()) return true;
      call = nullptr;
      if (reply->text.IsEmpty()) {
        fail(next.error);
        return false;
      }
      texts->push_back(reply->text);
    }
    done(*texts);
    return false;
  });
}

Ref<Routine> LoginForm::OpenPage(std::vector<Plain> values,
                                 std::function<String(const std::vector<String>&)> address,
                                 bool setLogin) {
  // The failure callback holds this reference, so the form outlives a caller that drops it while
  // the requests run.
  const Ref<LoginForm> self = RefTo(this);
  return EncipherAll(
      std::move(values), [self](const String& code) { self->ShowError(code); },
      [address = std::move(address), setLogin](const std::vector<String>& enciphered) {
        // Set before the browser is asked to open, so that the flags already stand if the player
        // leaves the application at once.
        if (setLogin) {
          flgLogin = true;
          PivraAccount::IsOpendLoginPage = true;
        }
        if (!OpenWebPage(address(enciphered))) {
          // No browser came up, so no return from it will ask for the id.
          Log::Info("the account page could not be opened");
          flgLogin = false;
          PivraAccount::IsOpendLoginPage = false;
        }
      });
}

Ref<Routine> LoginForm::OpenLoginPage() {
  const String key = GetKey();
  return OpenPage(
      {{ProductId(), ENC_KEY_0, ENC_PID_ERR_01}, {FriendId(), ENC_KEY_4, ENC_FRIID_ERR_01}},
      [key](const std::vector<String>& e) {
        // The texts follow the order of the list above, not the keyword numbers: the key goes in
        // as keyword2, so e[1], the friend id, becomes keyword3.
        return Config::NUMB_SERVER + "html/login.html?keyword1=" + U(e[0]) + "&keyword2=" + key +
               "&keyword3=" + U(e[1]);
      },
      true);
}

Ref<Routine> LoginForm::OpenMyPage() {
  const String key = GetKey();
  return OpenPage(
      {{GetUsrObjId(), ENC_KEY_3, ENC_USRID_ERR_01},
       {ProductId(), ENC_KEY_0, ENC_PID_ERR_02},
       {FriendId(), ENC_KEY_4, ENC_FRIID_ERR_02}},
      [key](const std::vector<String>& e) {
        return Config::PIVRA_ACOUNT_SERVER + "mypage.php?keyword=" + U(e[0]) +
               "&keyword1=" + U(e[1]) + "&keyword2=" + key + "&keyword3=" + U(e[2]);
      },
      true);
}

Ref<Routine> LoginForm::OpenFriendSearch() {
  const String key = GetKey();
  return OpenPage(
      {{GetUsrObjId(), ENC_KEY_3, ENC_USRID_ERR_01}, {ProductId(), ENC_KEY_0, ENC_PID_ERR_02}},
      [key](const std::vector<String>& e) {
        return Config::PIVRA_ACOUNT_SERVER + "friend_find.php?keyword=" + U(e[0]) +
               "&keyword1=" + U(e[1]) + "&keyword2=" + key;
      },
      false);
}

void LoginForm::ShowError(const String& code) {
  // The code goes on a second line in brackets, such as (E111), and tells which value failed to
  // encipher.
  msg = LT("サーバーエラーが発生しました。") + "\n(" + code + ")";
  if (const auto forms = FormManagerBase::GetInstance()) {
    forms->Push(quilmar::form::SubForm::MakeDialog(msg, "", 0));
  }
}

void LoginForm::DrawButton(Graphics& g, int x, int y) {
  const Ref<pivra::morla::ui::Seb> icon = IsLogined() ? Pivralib::Linked() : Pivralib::Unlinked();
  // The linked mark gives the touch area of both marks.
  DrawServiceButton(g, x, y, icon, icon ? icon->GetCurFrame() : 0, Pivralib::Linked(), BUTTON_KIND,
                    BUTTON_VALUE);
}

void LoginForm::UnlinkByHold() {
  const auto form = MakeRef<LoginForm>(-1);
  form->ResetUsrObjId();
  // OpenLoginPage is started directly, because CheckOpenPage would first ask the server for the id
  // and could link the installation again.
  StartOnApplication(form->OpenLoginPage());
}

bool LoginForm::OnTouchEvent(const TouchEvent& e) {
  if (!e.component || e.component->id != BUTTON_KIND || e.component->value != BUTTON_VALUE) {
    return true;
  }
  const int64_t now = TimeUtil::GetTimeMillis();
  switch (e.type) {
    case TouchEvent::TYPE_DOWN:
      touchBegin = now;
      holdUnlinked_ = false;
      return false;
    case TouchEvent::TYPE_ON:
      // Zero means no hold is being timed, so one press unlinks at most once. The limit is strict:
      // pressed at 10000, the button does nothing at 15000 and unlinks at 15001.
      if (touchBegin > 0 && now - touchBegin > UNLINK_HOLD_MS) {
        touchBegin = 0;
        holdUnlinked_ = true;
        UnlinkByHold();
        return true;
      }
      return false;
    case TouchEvent::TYPE_UP: {
      // The release that ends an unlinking hold would fetch the id again and undo it.
      if (std::exchange(holdUnlinked_, false)) return false;
      const auto form = MakeRef<LoginForm>(-1);
      StartOnApplication(form->CheckOpenPage());
      return false;
    }
    default: return false;
  }
}

}  // namespace quilmar::system::form
