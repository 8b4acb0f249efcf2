// The online ranking: registering a score with the account server and opening its pages.
#include "game/services/account/RankingForm.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/Routine.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/resources/sprites/Seb.h"
#include "game/services/account/LoginForm.h"
#include "game/services/system/ServiceButton.h"
#include "game/services/system/WebPage.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system::form {

using pivra::common::cfg::Config;
using pivra::morla::surface::TouchEvent;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Routine;
using pivra::morla::util::Log;
using R::Library::Pivralib;

namespace {

using Reply = LoginForm::Reply;
// References to LoginForm's strings, not copies, so both classes send the same kinds.
const String& ENC_KEY_1 = LoginForm::ENC_KEY_1;
const String& ENC_KEY_2 = LoginForm::ENC_KEY_2;
const String& ENC_KEY_3 = LoginForm::ENC_KEY_3;
const String& ENC_KEY_4 = LoginForm::ENC_KEY_4;

String U(const String& value) { return java::net::URLEncoder::Encode(value); }

// Null, empty and exactly "0" all count as having no score to register.
bool Nothing(const String& value) { return value.IsNullOrEmpty() || value == "0"; }

void Open(const String& url) {
  // A browser that fails to open is only logged; the player sees no dialog.
  if (!OpenWebPage(url)) Log::Info("the ranking page could not be opened");
}

}  // namespace

RankingForm::RankingForm() : MyFormBase(FORMID_RANKING) {
  // The constructor also fills the shared main_ and formMan_, which Start and ShowError use
  // without an instance. Some RankingForm must have been built before either can do anything.
  app_ = IApplication::instance_;
  main_ = IApplication::instance_;
  formMan_ = quilmar::form::FormManager::GetInstance();
}

void RankingForm::Start(const Ref<Routine>& routine) {
  if (main_) main_->StartCoroutine(routine);
}

void RankingForm::ShowError(const String& code) {
  msg_ = LT("サーバーエラーが発生しました。") + "\n(" + code + ")";
  if (formMan_) formMan_->Push(quilmar::form::SubForm::MakeDialog(msg_, "", 0));
}

void RankingForm::DoProcRanking(int proc, const String& type, const String& value) {
  // Building the form sets up what Start needs. The form itself may go at the end of this call:
  // the routines carry copies of their arguments, and the one that needs the form holds a
  // reference.
  const auto form = MakeRef<RankingForm>();
  const String pid = String::Of(cfg::MyConfig::PID);
  switch (proc) {
    case PROC_TYPE_OPEN: return Start(form->OpenRankPage(type, pid));
    // The registering methods take the value before the type, the reverse of this method. Both are
    // strings, so the compiler would not notice a swap.
    case PROC_TYPE_SET: return Start(form->SetRankData(value, type, pid));
    case PROC_TYPE_SET_VIEW: return Start(form->SetAndViewRankData(value, type, pid));
    case PROC_TYPE_SET_OPEN: return Start(form->SetAndOpenRankData(value, type, pid));
    default: return;
  }
}

Ref<Routine> RankingForm::OpenRankPage(const String& type, const String& pid) {
  // Read once, so that the value and its kind agree. When not linked, the second value has no
  // kind: it is sent as an empty keyword2 without a request, and the page still opens.
  const bool linked = LoginForm::IsLogined();
  return LoginForm::EncipherAll(
      {{pid, ENC_KEY_1, ENC_PID_ERR_02},
       {linked ? LoginForm::GetUsrObjId() : String(""),
        linked ? std::optional<String>(ENC_KEY_3) : std::nullopt, ENC_USRID_ERR_02}},
      ShowError, [type](const std::vector<String>& e) {
        Open(Config::PIVRA_ACOUNT_SERVER + "ranking.php?keyword1=" + U(e[0]) +
             "&keyword2=" + U(e[1]) + "&keyword3=" + type);
      });
}

Ref<Routine> RankingForm::Register(const String& value, const String& type, const String& pid,
                                   std::shared_ptr<bool> registered) {
  *registered = false;
  // The link and the value are checked when Register is called, not when the routine runs. A
  // refusal still returns a routine, one that logs the reason in its only step, so callers can
  // step every result alike.
  if (!LoginForm::IsLogined()) {
    return MakeRef<Routine>([] {
      Log::Println("ランキング登録にはピヴラアカウント連携が必要です。");
      return false;
    });
  }
  if (Nothing(value)) {
    return MakeRef<Routine>([] {
      Log::Println("登録するランキングデータがありません。");
      return false;
    });
  }
  // The server gets bare digits: "12,500" is sent as 12500.
  const String score = value.Replace(",", "");
  auto reply = std::make_shared<Reply>();
  auto keys = std::make_shared<std::vector<String>>();
  // The two texts reach the posting step through the shared `keys`, filled in one assignment: it
  // holds both or none.
  const Ref<Routine> seal = LoginForm::EncipherAll(
      {{pid, ENC_KEY_2, ENC_PID_ERR_01}, {LoginForm::GetUsrObjId(), ENC_KEY_3, ENC_USRID_ERR_01}},
      ShowError, [keys](const std::vector<String>& e) { *keys = e; });
  Ref<Routine> post;
  return MakeRef<Routine>([=]() mutable {
    // Two phases in one routine: until `post` exists each step advances the enciphering, and
    // afterwards only the post is stepped.
    if (!post) {
      if (seal->MoveNext()) return true;
      // Still empty after the enciphering has ended means it failed; ShowError has already told
      // the player, so this ends quietly.
      if (keys->empty()) return false;
      post = LoginForm::Call(Config::NUMB_SERVER + "ranking/accessRankData.php",
                             {(*keys)[0], (*keys)[1], type, score}, reply);
    }
    if (post->MoveNext()) return true;
    // ret_ is shared by all instances and keeps the answer for SetAndViewRankData to show. A
    // failed post overwrites it too, with an empty text.
    ret_ = reply->text;
    if (Config::PRINT) Log::Println(ret_);
    if (ret_.IsEmpty()) {
      ShowError(ENC_RET_ERR_01);
      return false;
    }
    *registered = true;
    return false;
  });
}

Ref<Routine> RankingForm::SetRankData(const String& value, const String& type, const String& pid) {
  // Register writes to the flag at once, so it needs a real one even here, where nobody reads it.
  return Register(value, type, pid, std::make_shared<bool>());
}

Ref<Routine> RankingForm::SetAndViewRankData(const String& value, const String& type,
                                             const String& pid) {
  if (!LoginForm::IsLogined()) return MakeRef<Routine>([] { return false; });
  // Having no score is not a failure here: the registration becomes a routine that ends at once,
  // and an answer kept from an earlier registration can still be shown.
  const bool registering = !Nothing(value);
  auto registered = std::make_shared<bool>(false);
  const Ref<Routine> registration =
      registering ? Register(value, type, pid, registered) : MakeRef<Routine>([] { return false; });
  Ref<Routine> view;
  return MakeRef<Routine>([=]() mutable {
    // `view` is made only once the registration has ended, since it needs the answer that leaves
    // in ret_.
    if (!view) {
      if (registration->MoveNext()) return true;
      // A registration that failed has no answer of its own; an earlier one is not shown as its.
      if (registering && !*registered) return false;
      // No answer is waiting, so there is no page to open.
      if (ret_.IsEmpty()) return false;
      // The text is built apart, so that a failed try leaves the answer as it was.
      const String answer = ret_ + "#" + value;
      // The value keeps its commas here, unlike in the registration: an answer "57" with the value
      // "1,200" is enciphered as "57#1,200".
      view = LoginForm::EncipherAll(
          {{answer, ENC_KEY_4, ENC_RET_ERR_02}}, ShowError, [](const std::vector<String>& e) {
            Open(Config::PIVRA_ACOUNT_SERVER + "retSetRanking.php?keyword=" + U(e[0]));
            // Used up once its page has been asked for, so a later call without a score does not
            // show it again.
            ret_ = "";
          });
    }
    return view->MoveNext();
  });
}

Ref<Routine> RankingForm::SetAndOpenRankData(const String& value, const String& type,
                                             const String& pid) {
  const Ref<RankingForm> self = RefTo(this);
  return MakeRef<Routine>([self, value, type, pid] {
    // Both run side by side, each with replies of its own.
    if (LoginForm::IsLogined() && !Nothing(value)) Start(self->SetRankData(value, type, pid));
    Start(self->OpenRankPage(type, pid));
    return false;
  });
}

Ref<Routine> RankingForm::OpenAllRankPage() {
  const bool linked = LoginForm::IsLogined();
  // As in OpenRankPage, an installation that is not linked sends an empty keyword without a
  // request.
  return LoginForm::EncipherAll(
      {{linked ? LoginForm::GetUsrObjId() : String(""),
        linked ? std::optional<String>(ENC_KEY_3) : std::nullopt, ENC_USRID_ERR_03}},
      ShowError, [](const std::vector<String>& e) {
        Open(Config::PIVRA_ACOUNT_SERVER + "scoreRanking.php?keyword=" + U(e[0]));
      });
}

Ref<Routine> RankingForm::SetAndOpenAllRankData() {
  return MakeRef<Routine>([] { return false; });
}

void RankingForm::DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc) {
  // The touch event brings only the button's region, so the score, type and action are kept here
  // at drawing time. A release acts on what the latest draw stored.
  value_ = value;
  type_ = String::Of(type);
  proc_ = proc;
  const Ref<pivra::morla::ui::Seb> icon = Pivralib::Ranking();
  DrawServiceButton(g, x, y, icon, icon ? icon->GetCurFrame() : 0, icon, BUTTON_KIND, BUTTON_VALUE);
}

bool RankingForm::OnTouchEvent(const TouchEvent& e) {
  if (!e.component || e.component->id != BUTTON_KIND || e.component->value != BUTTON_VALUE) {
    return true;
  }
  // Only the release acts; presses and holds on the button return false without doing anything.
  if (e.type == TouchEvent::TYPE_UP) DoProcRanking(proc_, type_, value_);
  return false;
}

}  // namespace quilmar::system::form
