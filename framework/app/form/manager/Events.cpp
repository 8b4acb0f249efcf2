#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/services/web/WebBox.h"

namespace pivra::morla::form {
namespace {

using ui::AppEvent;
using ui::AppEventType;
using ui::Dialog;

Dialog QuitQuestion() {
  Dialog dialog(Dialog::DIALOG_YESNO, "確認");
  dialog.SetText("ゲームを終了します");
  // Return alone keeps the game running; quitting takes a move to "はい".
  dialog.SetFocus(1);
  return dialog;
}

Ref<ui::WebBox> FullscreenWebBox() {
  Ref<ui::WebBox> last;
  for (const auto& [key, box] : ui::WebBox::WebList) {
    if (box && box->Fullscreen && box->IsGree() && !box->IsDispose()) last = box;
  }
  return last;
}

// Offers something to the live forms from the top down, until one takes it.
template <class Offer>
bool OfferToForms(const Array<Ref<FormBase>>& forms, Offer offer) {
  for (int i = forms.Length() - 1; i >= 0; i--) {
    if (forms[i]->IsAlive() && offer(*forms[i])) return true;
  }
  return false;
}

}  // namespace

void FormManagerBase::ProcessEvent(AppEventType type, const Array<Object>& args) {
  const auto app = ui::IApplication::instance_;
  if (!app) return;
  if (const auto manager = app->GetFormManager()) manager->ProcessEvent(AppEvent(type, args));
}

void FormManagerBase::ProcessEvent(const AppEvent& evt) {
  if (evt.Type == AppEventType::Exit && std::exchange(notifiedExitEvent_, true)) return;
  OnProcessEvent(evt);
  OfferToForms(GetForms(), [&](FormBase& form) { return form.ProcessEvent(evt); });
}

void FormManagerBase::ProcessBackKey(bool terminate) {
  if (const auto box = FullscreenWebBox()) return box->Back();
  if (OfferToForms(GetForms(), [](FormBase& form) { return form.ProcessBackKey(); })) return;
  if (terminate) ShowTerminationDialog();
}

void FormManagerBase::ShowTerminationDialog() {
  showTerminationDialog_ = true;
  terminationPictureDrawn_ = false;
  endUpdateForm_ = nullptr;
}

bool FormManagerBase::DoTerminationDialog() {
  return QuitQuestion().ShowSelection() == Dialog::BUTTON_YES;
}

// True when the question has used up the frame.
bool FormManagerBase::AskToQuit() {
  if (!showTerminationDialog_) return false;
  // The question stands still over the last picture. One is drawn for it first, while the forms
  // can see that it is coming, so that nothing on it offers a key the question will not let by.
  if (!std::exchange(terminationPictureDrawn_, false)) return true;
  showTerminationDialog_ = false;
  if (common::cfg::Config::GUI_DIALOG) {
    QuitQuestion().Show([this](int answer) {
      if (answer == Dialog::BUTTON_YES) Quit();
    });
    return true;
  }
  if (!DoTerminationDialog()) return false;
  Quit();
  return true;
}

void FormManagerBase::Quit() {
  ProcessEvent(AppEvent(AppEventType::Exit));
  termination_ = true;
  RemoveAllForms();
}

}  // namespace pivra::morla::form
