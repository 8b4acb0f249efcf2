/*
 * Shows a message box in one of two ways, chosen by GUI_DIALOG. The native way blocks and returns
 * the answer; the form way works on a shared copy of the dialog and answers through Finish. Open
 * copies are listed weakly, so the list never keeps a dialog alive.
 */
#include "framework/app/panel/Dialog.h"

#include <numeric>

#include "framework/app/builtin/DialogForm.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/config/Config.h"
#include "framework/language/Language.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::ui {

using common::cfg::Config;
using util::Language;

namespace {

// Dialogs whose forms are open, oldest first. Each is owned by its form.
std::vector<Weak<Dialog>> started;

Dialog::Buttons OwnButtonsOf(int type) {
  switch (type) {
    case Dialog::DIALOG_YESNO:
      return {{Language::LT("はい"), Language::LT("いいえ")},
              {Dialog::BUTTON_YES, Dialog::BUTTON_NO}};
    case Dialog::DIALOG_YESNOCANCEL:
      return {{Language::LT("はい"), Language::LT("いいえ"), Language::LT("中止")},
              {Dialog::BUTTON_YES, Dialog::BUTTON_NO, Dialog::BUTTON_CANCEL}};
    default: return {{Language::LT("了解")}, {Dialog::BUTTON_OK}};
  }
}

}  // namespace

// For DIALOG_YESNO, one label "Save" replaces only the first text, and the answers stay BUTTON_YES
// and BUTTON_NO. For a type outside the known range, "A,B,C" answers with the indexes 0, 1 and 2.
Dialog::Buttons Dialog::ButtonsOf(int type, const String& cmds) {
  Buttons buttons = OwnButtonsOf(type);
  if (!cmds) return buttons;
  const Array<String> labels = cmds.Split(u',');
  if (type < DIALOG_INFO || type > DIALOG_YESNOCANCEL) {
    buttons = {labels, Array<int>(labels.Length())};
    std::iota(buttons.results.begin(), buttons.results.end(), 0);
    return buttons;
  }
  // Labels beyond the type's answers are dropped, and missing ones stay the type's own.
  std::copy_n(labels.begin(), std::min(labels.Length(), buttons.texts.Length()),
              buttons.texts.begin());
  return buttons;
}

Ptr<Dialog> Dialog::Current() {
  // Drops entries whose dialog is gone without having passed through Finish, so the last one left
  // is alive.
  std::erase_if(started, [](const Weak<Dialog>& dialog) { return !dialog.Lock(); });
  return started.empty() ? nullptr : started.back().Lock().get();
}

Dialog::Dialog(int type, const String& title)
    : title_(Language::TranslateText(title, true)), type_(type) {}

void Dialog::SetText(const String& msg) {
  // "Read more\tpage" shows "Read more" and keeps "page" as the link, which is not translated.
  const int tab = msg.IndexOf(u'\t');
  msg_ = Language::TranslateText(tab < 0 ? msg : msg.Substring(0, tab), true).Replace("<br>", "\n");
  if (tab >= 0) url_ = msg.Substring(tab + 1);
}

void Dialog::SetPlainText(const String& msg) {
  msg_ = msg.OrEmpty();
  url_ = nullptr;
}

int Dialog::ShowSelection() {
  if (!Config::GUI_DIALOG) return ShowNative();
  // Cleared before Start copies this object, or a callback from an earlier Show would run again.
  onFinishMethod_ = nullptr;
  Start();
  return -1;
}

void Dialog::Show(OnFinishMethod onFinish) {
  if (Config::GUI_DIALOG) {
    onFinishMethod_ = std::move(onFinish);
    return Start();
  }
  const int result = ShowNative();
  if (onFinish) onFinish(result);
}

int Dialog::ShowNative() const {
  const int result = native::PivraPlugin::ShowDialog(type_, title_, msg_, JoinedButtons(), focus_);
  FollowLink(result);
  // Discards keys buffered while the native dialog was blocking. The canvas may not exist yet.
  if (const Ptr<Canvas> canvas = Canvas::GetInstance(false)) canvas->ClearKeyBuffer();
  return result;
}

void Dialog::Start() {
  // The closure owns the copy, so the original may go out of scope while the form is open.
  const auto shown = MakeRef<Dialog>(*this);
  started.emplace_back(shown);
  form::DialogForm::Start(type_, title_, msg_, JoinedButtons(),
                          [shown](int result) { shown->Finish(result); });
}

void Dialog::Finish(int result) {
  // Unlisted before the callback runs, so Current no longer finds this dialog there, even if the
  // callback opens another.
  std::erase_if(started, [this](const Weak<Dialog>& dialog) { return dialog.Lock() == this; });
  if (onFinishMethod_) onFinishMethod_(result);
  FollowLink(result);
}

String Dialog::JoinedButtons() const { return cmds_ ? String::Join(",", cmds_) : nullptr; }

void Dialog::FollowLink(int result) const {
  if (url_ && (result == BUTTON_YES || result == BUTTON_OK)) Canvas::OpenBrowser(url_);
}

}  // namespace pivra::morla::ui
