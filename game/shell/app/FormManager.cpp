#include "game/shell/app/FormManager.h"

#include <algorithm>
#include <utility>

#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/thread/JSystem.h"
#include "game/characters/Character2.h"
#include "game/screens/GamePad.h"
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

FormManager::OpeningByItself::OpeningByItself() : before_(GetInstance()->GetForms()) {}

FormManager::OpeningByItself::~OpeningByItself() {
  const auto manager = GetInstance();
  for (const Ref<pf::FormBase>& form : manager->GetForms()) {
    if (std::ranges::find(before_, form) == before_.end()) {
      manager->openedByItself_.push_back(form);
    }
  }
}

void FormManager::TakeNextWindowAsAnswer() {
  nextWindowAnswers_ = true;
  // Every window's coming clears the input, the press still down with it, so that a press meant
  // for what stood before reaches nothing; a click that follows the asking press that closely
  // (the clicks of a busy machine come one a frame) was meant for the window, and is spared.
  Canvas::GetInstance()->SpareNextClick();
}

bool FormManager::AnswersPlayer(const pf::FormBase& shown, bool byItself) const {
  const auto canvas = Canvas::GetInstance();
  int64_t held = canvas->LastHeldTime();
  Ref<pf::FormBase> over = canvas->LastHeldOver();
  // A key still down as this window came is noted over it: the press is the one made a frame
  // ago, over the window then on top, when that was a window of his; a key first pressed as it
  // came opened nothing. A key or a drag held on the town as a window comes is no answer: the
  // town's own scripts open windows while he scrolls it.
  if (over.get() == &shown) {
    held = heldBefore_;
    over = heldOverBefore_.Lock();
    if (over && over->GetId() == AppData::FORMID_GAME) return false;
  }
  // A press answered so soon; or the window comes next in the chain that press began, after a
  // wipe or a row's flash, however long that took: the press asks, the window comes. The town's
  // own turn is no part of the chain.
  const bool soon = held != 0 && java::lang::JSystem::CurrentTimeMillis() - held <= ANSWER_MS;
  if (!soon && (byItself || !ComesInChain(held))) return false;
  if (!over || over.get() == &shown) return false;
  // The press went to the town, or closed the window that stood over it, and then the town's own
  // turn opened this one: it goes on with nothing the player pressed.
  if (byItself && (over->GetId() == AppData::FORMID_GAME || GetFormIndex(over) < 0)) return false;
  if (GetFormIndex(over) >= 0 && over->GetProcessMode() != pf::FormBase::MODE_FINISH) return true;
  // The press closed the window it was made over. The screen it opens in its place (a question's
  // Yes, a page's OK, a row's choice) is his answer; a talk read through only goes on with the
  // same talk.
  return !byItself && (!IsTalk(*over) || IsTalk(shown));
}

bool FormManager::ComesInChain(int64_t held) const {
  const Ref<pf::FormBase> chain = chainTop_.Lock();
  const Ref<pf::FormBase> before = lastForms_.empty() ? nullptr : lastForms_.back().Lock();
  return held != 0 && held == chainPressAt_ && chain && chain == before && GetFormsNum() > 0 &&
         chainBottom_.Lock() == GetForm(0);
}

void FormManager::FollowPress() {
  const auto canvas = Canvas::GetInstance();
  const int64_t held = canvas->LastHeldTime();
  if (held == chainPressAt_) return;
  chainPressAt_ = held;
  const Ref<pf::FormBase> over = canvas->LastHeldOver();
  // A press on the town or the bout begins no chain (their own scripts open windows while he
  // scrolls), nor one in the first moments of a window that opened by itself, which was aimed at
  // what lay there before.
  const bool aimedElsewhere = unaskedWindowOn_ && over == unaskedWindow_.Lock() &&
                              java::lang::JSystem::CurrentTimeMillis() < unaskedWindowAimEndsAt_;
  const bool window = over && over->GetId() == AppData::FORMID_SUB && GetFormIndex(over) >= 0;
  chainTop_ = window && !aimedElsewhere ? over : nullptr;
  chainBottom_ = GetFormsNum() > 0 ? GetForm(0) : nullptr;
}

bool FormManager::TakesThePlaceOfClosedWindow(const pf::FormBase& shown) const {
  const auto canvas = Canvas::GetInstance();
  const int64_t held = canvas->LastHeldTime();
  if (held == 0 || java::lang::JSystem::CurrentTimeMillis() - held > ANSWER_MS) return false;
  // The window on top in the last frame, which the press closed; a key still down as this one
  // came is noted over this one.
  const Ref<pf::FormBase> before = topAfterUpdate_.Lock();
  const Ref<pf::FormBase> over = canvas->LastHeldOver();
  if (!before || before.get() == &shown || before->GetId() == AppData::FORMID_GAME) return false;
  if (over != before && over.get() != &shown) return false;
  return GetFormIndex(before) < 0 || before->GetProcessMode() == pf::FormBase::MODE_FINISH;
}

void FormManager::HoldOffPressesOverNewWindow() {
  const auto forms = GetForms();
  const Ref<pf::FormBase> top = forms.Length() > 0 ? forms[forms.Length() - 1] : nullptr;
  const bool wasThere = std::ranges::any_of(
      lastForms_, [&](const Weak<pf::FormBase>& form) { return form.Lock() == top; });
  // The menu that the player's kept ask opened for the town answers him.
  const auto* topSub =
      top && top->GetId() == AppData::FORMID_SUB ? static_cast<SubForm*>(top.get()) : nullptr;
  const bool askedMenu =
      topSub &&
      (keptAskPressed_ == Ask::Save ? topSub->type_ == SubForm::TYPE_SAVE : topSub->IsMenu()) &&
      java::lang::JSystem::CurrentTimeMillis() - keptMenuKeyPressedAt_ <= ANSWER_MS;
  const bool answer = std::exchange(nextWindowAnswers_, false) || askedMenu;
  const bool byItself =
      top && std::ranges::any_of(openedByItself_, [&](const Weak<pf::FormBase>& form) {
        return form.Lock() == top;
      });
  std::erase_if(openedByItself_, [&](const Weak<pf::FormBase>& form) {
    const Ref<pf::FormBase> kept = form.Lock();
    return !kept || kept == top || GetFormIndex(kept) < 0;
  });
  // A window that has stood on top before (a list under a question the player opened from it) is
  // his to come back to.
  const bool firstOnTop =
      top && std::ranges::none_of(
                 wasOnTop_, [&](const Weak<pf::FormBase>& form) { return form.Lock() == top; });
  std::erase_if(wasOnTop_, [&](const Weak<pf::FormBase>& form) {
    const Ref<pf::FormBase> kept = form.Lock();
    return !kept || GetFormIndex(kept) < 0;
  });
  if (firstOnTop) wasOnTop_.push_back(top);
  // The first screen, and a screen that replaces all others, is no window over another.
  const bool newOnTop = top && !wasThere && forms.Length() > 1 && !lastForms_.empty();
  const bool unasked = newOnTop && !answer && !AnswersPlayer(*top, byItself);
  if (newOnTop && answer) {
    clickWaitsFor_ = top;
  } else if (newOnTop) {
    clickWaitsFor_ = nullptr;
    Canvas::GetInstance()->ForgetSparedClick();
  } else if (top && clickWaitsFor_.Lock() == top) {
    // It has drawn itself once, and its spots are known.
    clickWaitsFor_ = nullptr;
    Canvas::GetInstance()->RepeatSparedClick();
  }
  if (newOnTop) {
    // The window goes on with the chain of the press it answers; one that opened by itself ends
    // it.
    chainTop_ = unasked ? nullptr : top;
    if (!unasked) chainBottom_ = forms[0];
  }
  if (unasked) {
    unaskedWindow_ = top;
    unaskedWindowOn_ = true;
    unaskedWindowPushedAt_ = java::lang::JSystem::CurrentTimeMillis();
    StartFirstMoments(*top);
  } else if (top && wasThere && firstOnTop && forms.Length() > 1 &&
             top->GetId() == AppData::FORMID_SUB && TakesThePlaceOfClosedWindow(*top)) {
    // A window that was waiting under the one the player just read through, such as the
    // secretary's word after a visitor's, or the town paper's page and then the word on it after
    // "Ring News is out!", shows at once: a click or a key he planned for the town meets it before
    // he has seen it.
    followingWindow_ = top;
    followingWindowShownAt_ = java::lang::JSystem::CurrentTimeMillis();
  }
  FollowPress();
  lastForms_.assign(forms.begin(), forms.end());
  heldBefore_ = Canvas::GetInstance()->LastHeldTime();
  heldOverBefore_ = Canvas::GetInstance()->LastHeldOver();
}

void FormManager::StartFirstMoments(pf::FormBase& form) {
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  unaskedWindowShownAt_ = now;
  unaskedWindowAimEndsAt_ = now + UNASKED_WINDOW_AIM_MS;
  Canvas::GetInstance()->HoldOffPresses(UNASKED_WINDOW_HOLD_MS);
  // Until the window has drawn its frame, no spot is known to be on it.
  Canvas::GetInstance()->HoldOffPressesOutside(UNASKED_WINDOW_AIM_MS, 0, 0, 0, 0);
  if (IsTalk(form)) static_cast<SubForm&>(form).pagesTurnFrom_ = unaskedWindowAimEndsAt_;
}

void FormManager::Shown(pf::FormBase& form) {
  if (followingWindow_.Lock() == &form) {
    followingWindowShownAt_ = java::lang::JSystem::CurrentTimeMillis();
  }
  if (!unaskedWindowOn_ || unaskedWindow_.Lock() != &form) return;
  StartFirstMoments(form);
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
  auto& sub = static_cast<SubForm&>(*top);
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  // A press the player made in the window's first moments, before he could have read it, was
  // planned for what lay there before; so is the next one that follows it closely.
  const int64_t held = Canvas::GetInstance()->LastHeldTime();
  if (now < unaskedWindowAimEndsAt_ && held >= unaskedWindowShownAt_ &&
      held < unaskedWindowShownAt_ + UNASKED_WINDOW_AIM_MS) {
    unaskedWindowAimEndsAt_ = std::max(unaskedWindowAimEndsAt_, held + UNASKED_WINDOW_FOLLOW_MS);
    if (IsTalk(sub)) sub.pagesTurnFrom_ = unaskedWindowAimEndsAt_;
  }
  const int64_t left = unaskedWindowAimEndsAt_ - now;
  const auto view = surface::SurfaceManager::view_;
  if (left <= 0 || !sub.drawn_ || !view) return;
  // The newspaper names its page's edge for the balloons under it, but a click anywhere turns its
  // page, as on a screen that is all window.
  if (!sub.hasShownWindow_ || sub.type_ == SubForm::TYPE_NEWS) {
    // A screen without a window of its own is all window: a click anywhere would answer it, so
    // none does until its first moments are past.
    Canvas::GetInstance()->HoldOffPressesOutside(left, 0, 0, 0, 0);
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

namespace {

// The soft key that shows the town's Save, -1 when none does.
int SaveSoftKey(const Canvas& canvas) {
  const String save(AppData::softLabels_[AppData::SOFT_SAVE]);
  if (canvas.GetSoftLabelL() == save) return Canvas::KEY_SOFT1;
  if (canvas.GetSoftLabelR() == save) return Canvas::KEY_SOFT2;
  return -1;
}

// Whether the window on top shows a soft key of its own where the soft key softKey stood.
bool HasKeyOfItsOwn(const Canvas& canvas, int softKey) {
  const int label = softKey == Canvas::KEY_SOFT1   ? Canvas::SOFT_KEY_1
                    : softKey == Canvas::KEY_SOFT2 ? Canvas::SOFT_KEY_2
                                                   : -1;
  const String shown = label >= 0 ? canvas.GetSoftLabel(label) : String();
  return shown && !shown.IsEmpty();
}

// Whether the soft key softKey shows a key other than the town's key `kind` (SOFT_MENU, SOFT_SAVE).
bool ShowsOtherKey(const Canvas& canvas, int softKey, int kind) {
  const int label = softKey == Canvas::KEY_SOFT1   ? Canvas::SOFT_KEY_1
                    : softKey == Canvas::KEY_SOFT2 ? Canvas::SOFT_KEY_2
                                                   : -1;
  if (label < 0) return false;
  const String shown = canvas.GetSoftLabel(label);
  return shown && !shown.IsEmpty() && shown != String(AppData::softLabels_[kind]);
}

}  // namespace

void FormManager::KeepMenuKeyForTown() {
  const auto canvas = Canvas::GetInstance();
  const bool unanswered = canvas->TakeUnansweredMenuKey();
  const int64_t menuKeyAt = canvas->MenuKeyPressedAt();
  const bool menuKeyNew = menuKeyAt != menuKeySeenAt_;
  menuKeySeenAt_ = menuKeyAt;
  const int64_t saveKeyAt = canvas->SoftKeyTypedAt(saveSoftKey_);
  const bool saveKeyNew = saveKeyAt != saveKeySeenAt_;
  saveKeySeenAt_ = saveKeyAt;
  const Ref<pf::FormBase> top = GetTopForm();
  if (!top) return;
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  const int64_t heldOffAt = canvas->HeldOffPressAt();
  const bool heldOffNew = heldOffAt != heldOffSeenAt_;
  heldOffSeenAt_ = heldOffAt;
  if (top->GetId() == AppData::FORMID_GAME) {
    canvas->HoldOffPressesOn(nullptr);
    // Where a click asks the town for its menu or its save question, as it stood when the player
    // last saw it.
    if (keptAsk_ == Ask::None) {
      const int menuKey = canvas->GetShowMenuSoftKey();
      const int saveKey = SaveSoftKey(*canvas);
      // Another key where the Menu or the Save key stands as it comes back (Back, as the placing
      // of a facility is left) was what a press begun there a moment ago aimed at.
      const bool otherThanMenu = ShowsOtherKey(*canvas, menuKeyShownAt_, AppData::SOFT_MENU);
      const bool otherThanSave = ShowsOtherKey(*canvas, saveKeyShownAt_, AppData::SOFT_SAVE);
      if (otherThanMenu) otherThanMenuAt_ = now;
      if (otherThanSave) otherThanSaveAt_ = now;
      // The town shows no keys in its first frame back on top, and a window of its own may come
      // before it does (after the bout): its keys stand where the player last saw them.
      if (menuKey == -1 && saveKey == -1 && !otherThanMenu && !otherThanSave &&
          lastTopFormId_ != AppData::FORMID_GAME) {
        return;
      }
      menuSoftKey_ = menuKey;
      saveSoftKey_ = saveKey;
      if (menuSoftKey_ != -1) menuKeyShownAt_ = menuSoftKey_;
      if (saveSoftKey_ != -1) saveKeyShownAt_ = saveSoftKey_;
      surface::GamePad::KeepSpotsOfSoftKey(menuSoftKey_, saveSoftKey_);
      return;
    }
    // The town offers its soft keys again a frame or two after the window has gone; a town busy
    // with something else (building) shows no menu and the press is let go.
    const int key = keptAsk_ == Ask::Menu ? canvas->GetShowMenuSoftKey() : SaveSoftKey(*canvas);
    if (key != -1) {
      if (keptAsk_ == Ask::Menu) {
        canvas->PressMenuKey();
      } else {
        canvas->KeyDown(key);
      }
      keptAskPressed_ = std::exchange(keptAsk_, Ask::None);
      keptMenuKeyPressedAt_ = now;
    } else if (++menuKeyKeptFrames_ > MENU_KEY_KEPT_FRAMES) {
      keptAsk_ = Ask::None;
    }
    return;
  }
  // A window stands over the town again: the town's frames without its key are counted afresh
  // once it comes back, however long the chain.
  menuKeyKeptFrames_ = 0;
  const bool overTown = GetFormsNum() > 1 && GetForm(0)->GetId() == AppData::FORMID_GAME;
  // The ask for the menu was for the town as the player last saw it: a chain that leaves the town
  // for another screen, such as the bout, has answered him with something else, and the town that
  // comes back long after opens no menu by itself. An ask to save still stands through the bout:
  // the game is saved once the town stands alone again, and the save screen says so. A way out of
  // the game (the title) ends it.
  const int bottom = GetForm(0)->GetId();
  if (bottom != AppData::FORMID_GAME &&
      (keptAsk_ == Ask::Menu || bottom != AppData::FORMID_MATCH)) {
    keptAsk_ = Ask::None;
  }
  const bool early = now < unaskedWindowAimEndsAt_;
  const int64_t asItCame = unaskedWindowPushedAt_ - ANSWER_MS;
  // An M that found the town's Menu key just before the window came, in the frame it opened, or
  // before the window had put up its own soft keys, did nothing for the town either.
  const bool pressedAsItCame = menuKeyNew && menuKeyAt >= asItCame;
  // So did a click on the town's Menu key that the window held off.
  const auto point = canvas->HeldOffPressPoint();
  // A spot counts only where the town's key had stood a moment before the window came: a click on
  // the Back key of the placing, which the Menu key replaced as it was let go, asked for no menu.
  const bool menuStood = otherThanMenuAt_ < asItCame;
  const bool saveStood = otherThanSaveAt_ < asItCame;
  // A press the window held off came down over it, after Back had gone: a new click on the key.
  const bool heldOffMenuStood = menuStood || heldOffAt > otherThanMenuAt_;
  const bool heldOffSaveStood = saveStood || heldOffAt > otherThanSaveAt_;
  const bool clickedMenu =
      heldOffNew && heldOffMenuStood && surface::GamePad::WasSpotOfKeptSoftKey(point[0], point[1]);
  // And so did a click that came down on it in the frames before the window was put up, and is let
  // go over the window, where the town's key no longer stands.
  const int64_t begunAt = canvas->PressBegunAt();
  const bool begunNew = begunAt != pressBegunSeenAt_;
  pressBegunSeenAt_ = begunAt;
  const auto begunPoint = canvas->PressBegunPoint();
  const bool begunAsItCame = begunNew && begunAt >= asItCame && begunAt <= unaskedWindowPushedAt_;
  const bool clickedMenuAsItCame =
      begunAsItCame && menuStood &&
      surface::GamePad::WasSpotOfKeptSoftKey(begunPoint[0], begunPoint[1]);
  // The same holds for the town's Save key: its key, held off or pressed where the window has no
  // soft key of its own, or a click on its spots.
  const bool typedSave =
      saveKeyNew && saveKeyAt >= asItCame && !HasKeyOfItsOwn(*canvas, saveSoftKey_);
  const bool clickedSave =
      (heldOffNew && heldOffSaveStood &&
       surface::GamePad::WasSpotOfKeptSoftKey(point[0], point[1], true)) ||
      (begunAsItCame && saveStood &&
       surface::GamePad::WasSpotOfKeptSoftKey(begunPoint[0], begunPoint[1], true));
  if (overTown && unaskedWindow_.Lock() == top && early) {
    const bool menu = unanswered || pressedAsItCame || clickedMenu || clickedMenuAsItCame;
    if (menu || typedSave || clickedSave) {
      keptAsk_ = menu ? Ask::Menu : Ask::Save;
      menuKeyKeptFrames_ = 0;
    }
  }
  // In the first moments of a window that took the place of the one he closed, the town's Menu or
  // Save key was meant for the town likewise: by its key, where the window has no key of its own
  // (an M that found no Menu key did nothing for it), or by a click on its spot, which is held off
  // even where the window shows a key of its own, such as the Match Card's Back, unseen.
  const bool following = overTown && followingWindow_.Lock() == top &&
                         now < followingWindowShownAt_ + UNASKED_WINDOW_AIM_MS;
  const bool menuFree = !HasKeyOfItsOwn(*canvas, menuSoftKey_);
  const bool saveFree = !HasKeyOfItsOwn(*canvas, saveSoftKey_);
  if (following && keptAsk_ == Ask::None) {
    const bool typed = saveKeyNew && saveKeyAt >= followingWindowShownAt_ && saveFree;
    const bool menu = unanswered || (heldOffNew && heldOffMenuStood &&
                                     surface::GamePad::WasSpotOfKeptSoftKey(point[0], point[1]));
    const bool clicked = heldOffNew && heldOffSaveStood &&
                         surface::GamePad::WasSpotOfKeptSoftKey(point[0], point[1], true);
    if (menu || typed || clicked) {
      keptAsk_ = menu ? Ask::Menu : Ask::Save;
      menuKeyKeptFrames_ = 0;
    }
  }
  // Later, while such a window stands, an M or the save key that it has no key of its own for is
  // still the player's ask of the town, and so is a click on the town's key's empty plate there:
  // he planned it for the town as he last saw it, and is answered once the town stands alone. The
  // key does nothing for the window; the click turns a talk's page, as a click anywhere on it does.
  const bool standing = overTown && keptAsk_ == Ask::None &&
                        (unaskedWindow_.Lock() == top || followingWindow_.Lock() == top);
  const bool clickedFreeMenu = standing && menuFree && begunNew && menuStood &&
                               surface::GamePad::WasSpotOfKeptSoftKey(begunPoint[0], begunPoint[1]);
  const bool clickedFreeSave =
      standing && saveFree && begunNew && saveStood &&
      surface::GamePad::WasSpotOfKeptSoftKey(begunPoint[0], begunPoint[1], true);
  const bool askedMenu = unanswered || clickedFreeMenu;
  if (standing && (askedMenu || (saveKeyNew && saveFree) || clickedFreeSave)) {
    keptAsk_ = askedMenu ? Ask::Menu : Ask::Save;
    menuKeyKeptFrames_ = 0;
  }
  // While the menu or the save question he asked for waits, a click where the town's key for it
  // stood asks for it again: it turns no page of a window that has no key of its own there.
  const bool save = keptAsk_ == Ask::Save;
  if (keptAsk_ != Ask::None && overTown &&
      !HasKeyOfItsOwn(*canvas, save ? saveSoftKey_ : menuSoftKey_)) {
    canvas->HoldOffPressesOn(
        [save](float x, float y) { return surface::GamePad::WasSpotOfKeptSoftKey(x, y, save); });
  } else if (following) {
    // Meanwhile a click on either key's spot is held off, to be taken as that ask.
    canvas->HoldOffPressesOn([](float x, float y) {
      return surface::GamePad::WasSpotOfKeptSoftKey(x, y) ||
             surface::GamePad::WasSpotOfKeptSoftKey(x, y, true);
    });
  } else {
    canvas->HoldOffPressesOn(nullptr);
  }
}

void FormManager::PreUpdate() {
  FormManagerBase::PreUpdate();
  HoldOffPressesOverNewWindow();
  HoldOffPressesAimedElsewhere();
  KeepMenuKeyForTown();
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
  const Ref<pf::FormBase> top = GetTopForm();
  if (top && top->GetId() == AppData::FORMID_GAME && topAfterUpdate_.Lock() != top) {
    townBackOnTopAt_ = java::lang::JSystem::CurrentTimeMillis();
  }
  topAfterUpdate_ = top;
}

bool FormManager::TownJustBackOnTop() const {
  const Ref<pf::FormBase> top = GetTopForm();
  return top && top->GetId() == AppData::FORMID_GAME &&
         java::lang::JSystem::CurrentTimeMillis() - townBackOnTopAt_ < BACK_ON_TOWN_MS;
}

}  // namespace quilmar::form
