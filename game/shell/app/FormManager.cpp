#include "game/shell/app/FormManager.h"

#include <utility>

#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/thread/JSystem.h"
#include "game/characters/Character2.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::form {

using main::AppData;

FormManager::FormManager() { tagFps_ = 20; }

Ptr<FormManager> FormManager::GetInstance() {
  if (!instance_) instance_ = MakeRef<FormManager>();
  return instance_;
}

namespace {

using pivra::morla::ui::Canvas;

bool IsTalk(const pf::FormBase& form) {
  // Only sub-screens carry that id.
  return form.GetId() == AppData::FORMID_SUB &&
         static_cast<const SubForm&>(form).type_ == SubForm::TYPE_TALK;
}

}  // namespace

bool FormManager::AnswersPlayer(const pf::FormBase& shown) const {
  const auto canvas = Canvas::GetInstance();
  const int64_t held = canvas->LastHeldTime();
  if (held == 0 || java::lang::JSystem::CurrentTimeMillis() - held > ANSWER_MS) return false;
  const Ref<pf::FormBase> over = canvas->LastHeldOver();
  if (!over || over.get() == &shown) return false;
  if (GetFormIndex(over) >= 0 && over->GetProcessMode() != pf::FormBase::MODE_FINISH) return true;
  return IsTalk(*over) && IsTalk(shown);
}

void FormManager::HoldOffPressesOverNewWindow() {
  const auto forms = GetForms();
  const Ref<pf::FormBase> top = forms.Length() > 0 ? forms[forms.Length() - 1] : nullptr;
  const bool wasThere = std::ranges::any_of(
      lastForms_, [&](const Weak<pf::FormBase>& form) { return form.Lock() == top; });
  const bool answer = std::exchange(nextWindowAnswers_, false);
  // The first screen, and a screen that replaces all others, is no window over another.
  if (top && !wasThere && forms.Length() > 1 && !lastForms_.empty() && !answer &&
      !AnswersPlayer(*top)) {
    Canvas::GetInstance()->HoldOffPresses(UNASKED_WINDOW_HOLD_MS);
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    unaskedWindow_ = top;
    unaskedWindowOn_ = true;
    unaskedWindowShownAt_ = now;
    // Until the window has drawn its frame, no spot is known to be on it.
    Canvas::GetInstance()->HoldOffPressesOutside(UNASKED_WINDOW_AIM_MS, 0, 0, 0, 0);
    if (IsTalk(*top)) static_cast<SubForm&>(*top).pagesTurnFrom_ = now + UNASKED_WINDOW_AIM_MS;
  }
  lastForms_.assign(forms.begin(), forms.end());
}

void FormManager::HoldOffPressesAimedElsewhere() {
  const Ref<pf::FormBase> top = GetTopForm();
  if (!unaskedWindowOn_) return;
  if (!top || unaskedWindow_.Lock() != top || top->GetId() != AppData::FORMID_SUB) {
    // Gone, or under another: the screen now on top takes clicks anywhere.
    Canvas::GetInstance()->HoldOffPressesOutside(0, 0, 0, 0, 0);
    unaskedWindowOn_ = false;
    return;
  }
  const int64_t left =
      unaskedWindowShownAt_ + UNASKED_WINDOW_AIM_MS - java::lang::JSystem::CurrentTimeMillis();
  const auto& sub = static_cast<const SubForm&>(*top);
  const auto view = surface::SurfaceManager::view_;
  if (left <= 0 || !sub.drawn_ || !view) return;
  if (!sub.hasShownWindow_) {
    // A screen without a window of its own: only the first moments' hold stands.
    Canvas::GetInstance()->HoldOffPressesOutside(0, 0, 0, 0, 0);
    unaskedWindowOn_ = false;
    return;
  }
  const auto& window = sub.shownWindow_;
  const auto from =
      view->LocalTouchToScreen(static_cast<float>(window.left), static_cast<float>(window.top));
  const auto to =
      view->LocalTouchToScreen(static_cast<float>(window.right), static_cast<float>(window.bottom));
  Canvas::GetInstance()->HoldOffPressesOutside(
      left, static_cast<float>(from[0]), static_cast<float>(from[1]), static_cast<float>(to[0]),
      static_cast<float>(to[1]));
}

void FormManager::PreUpdate() {
  FormManagerBase::PreUpdate();
  HoldOffPressesOverNewWindow();
  HoldOffPressesAimedElsewhere();
  const Ref<pf::FormBase> top = GetTopForm();
  if (!top) return;
  if (top->GetId() == AppData::FORMID_SUB) {
    // Only sub-screens carry that id.
    if (const Ptr<SubForm> sub = static_cast<SubForm*>(top.get())) {
      const int firstChara = sub->humanCharaIndex_ && sub->humanCharaIndex_.Length() > 0
                                 ? sub->humanCharaIndex_[0]
                                 : 0;
      if (lastTopFormId_ == AppData::FORMID_GAME && sub->type_ == SubForm::TYPE_TALK) {
        sub->touchInvalidTime_ = java::lang::JSystem::CurrentTimeMillis();
      } else if (lastTopFormId_ == AppData::FORMID_SUB && lastTopFormType_ == SubForm::TYPE_TALK &&
                 sub->type_ == SubForm::TYPE_TALK && sub->humanCharaIndex_ &&
                 sub->humanCharaIndex_.Length() > 0 && firstChara != lastTopFormChara_) {
        sub->wait_ = SPEAKER_CHANGE_WAIT;
      }
      lastTopFormType_ = sub->type_;
      lastTopFormChara_ = firstChara;
    }
  }
  lastTopFormId_ = top->GetId();
}

void FormManager::Updated() {
  if (pause_ || capturing_) game::Character2::Update_chara_animeDrawInfoAll();
  loopCounter_ = loopCounter_ >= 2147483646 ? 0 : loopCounter_ + 1;
  FormManagerBase::Updated();
}

}  // namespace quilmar::form
