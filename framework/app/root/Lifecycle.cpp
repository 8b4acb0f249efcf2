/*
 * Takes the application through focus, pause, resume, quit and fatal errors, and tells the forms,
 * the services and the game's own On methods about each change. Pause and ResumeFromPause are
 * counterparts and keep their steps in a fixed order. Ending goes through Terminate, whose
 * teardown runs once however many callers reach it. A stored bootError_ turns the focus and pause
 * events off.
 */
#include <cstdio>

#include "framework/app/builtin/GameoverForm.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/manager/ActionReplay.h"
#include "framework/app/manager/XboxManager.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/diagnostics/Errors.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/services/analytics/AnalyticsTracker.h"
#include "framework/services/client/PivraAccount.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/services/notify/NotifyManager.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"
#include "platform/Window.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using common::cfg::Platforms;
using form::CallMethodType;
using form::FormManagerBase;
using native::PivraPlugin;
using platform::Machine;
using system::notification::ui::NotifyManager;
using util::Log;

// The browser needs this long to take the link over.
constexpr int BROWSER_QUIT_DELAY_FRAMES = 3;

// Rethrows after logging, so the caller still sees the failure and the rest of the step is
// skipped.
template <class Step>
void LoggingErrors(Step step) {
  try {
    step();
  } catch (const Exception& e) {
    Log::Info(e.ToString());
    throw;
  }
}

void GoToBackground() {
  if (NotifyManager::instance_) NotifyManager::instance_->DoNotify();
  PivraPlugin::SetNotificationBackground(true);
}

void KeepRecording() {
  const String folder = ActionReplay::REPLAY_FOLDER;
  // The file is written before the question, so the recording is kept whichever button the player
  // presses.
  util::FileAccess::Write(folder + "/default.bin", ActionReplay::Save());
  Dialog dialog(Dialog::DIALOG_YESNO, "ﾒｯｾｰｼﾞ");
  dialog.SetText("リプレイが記録されました。\nフォルダを開きますか？");
  if (dialog.ShowSelection() == Dialog::BUTTON_YES)
    Machine::Current().window().OpenUrl(folder.Utf8());
}

}  // namespace

void IApplication::Deactivate() {
  if (const auto manager = GetFormManager()) manager->Deactivate();
}

void IApplication::OnApplicationFocus(bool focus) {
  if (bootError_) return;
  LoggingErrors([&] {
    // In the editor nothing else reports the trip to the browser, and the game runs on unfocused.
    if (Config::MORLA_EDITOR && openBrowsing_) {
      // Losing focus pauses and leaves openBrowsing_ true; the next gain of focus resumes and
      // clears it, so one trip gives one pause and one resume.
      OnApplicationPause(!focus);
      openBrowsing_ = !focus;
    }
    // The editor leaves here on a loss of focus, so isFocus_ and visible_ stay as they were and
    // the sound is not suspended.
    if (Config::MORLA_EDITOR && !focus) return;

    isFocus_ = focus;
    if (focus) {
      // OnRestart still finds visible_ false, while on the way out Deactivate and OnStop run after
      // it has been cleared.
      OnRestart();
      visible_ = true;
    } else {
      visible_ = false;
      Deactivate();
      OnStop();
      SoundPlayer::GetInstance()->Suspend();
    }
  });
}

void IApplication::OnApplicationPause(bool pause) {
  if (bootError_) return;
  isPause_ = pause;
  LoggingErrors([&] { pause ? Pause() : ResumeFromPause(); });
}

// The notifications are handed over first, then the forms hear of the pause through the event and
// their Suspend method, and the game's OnSuspend comes last.
void IApplication::Pause() {
  GoToBackground();
  FormManagerBase::ProcessEvent(AppEventType::Hidden);
  CallEveryForm(CallMethodType::Suspend);
  Deactivate();
  OnSuspend();
}

// Undoes GoToBackground before anything else, then wakes the forms, and only after them calls
// OnResume and starts the connection and the server time update.
void IApplication::ResumeFromPause() {
  if (NotifyManager::instance_) NotifyManager::instance_->DoCancel();
  PivraPlugin::SetNotificationBackground(false);
  FormManagerBase::ProcessEvent(AppEventType::Resume);
  analytics::AnalyticsTracker::DispatchPageView();
  CallEveryForm(CallMethodType::Resume);
  if (system::PivraAccount::IsOpendLoginPage) system::PivraAccount::Resume();
  OnResume();
  StartAsyncConnectThread();
  util::ClockTime::UpdateServerTime();
}

// Walks from the last form to the first. An Exception from one form is logged and dropped here, so
// the remaining forms still get the call.
void IApplication::CallEveryForm(CallMethodType method) {
  const auto manager = GetFormManager();
  if (!manager) return;
  const auto forms = manager->GetForms();
  for (int i = forms.Length() - 1; i >= 0; i--) {
    try {
      manager->DoMethod(*forms[i], method);
    } catch (const Exception& e) {
      Log::Info(e);
    }
  }
}

void IApplication::OnApplicationQuit() {
  LoggingErrors([&] {
    // A replay has set the player's saves aside, and they must come back whatever fails here.
    Finally restoreSaves([] { ActionReplay::Restore(); });
    // The plug-in is finished only after the steps from GoToBackground to OnDestroy have run. An
    // exception in any step skips the later ones, and PREF_RECORD then stays stored because its
    // deletion comes last.
    GoToBackground();
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    XboxManager::Finish();
    OnDestroy();
    PivraPlugin::Finish();
    if (ActionReplay::mode_ == ActionReplay::Modes::Record) KeepRecording();
    Machine::Current().preferences().DeleteKey(ActionReplay::PREF_RECORD);
  });
}

// True means that Terminate has been called. Without force, open forms or the Xbox splash prevent
// it; even with force, nothing happens while TerminateCheckEnable is false or a delayed quit is
// counting down.
bool IApplication::TerminateCheck(bool force) {
  if (!force && splash_ && Config::IsXbox()) return false;
  if (!TerminateCheckEnable || delayQuitFrames_ >= 1) return false;
  const auto manager = GetFormManager();
  if (!force && manager && manager->GetFormsNum() > 0) return false;

  Terminate();
  // A link opened in this same frame puts the quit off. Setting the counter to 3 also makes the
  // check above turn down further calls while it runs.
  if (Canvas::lastOpenBrowserFrame_ == totalFrames_) {
    delayQuitFrames_ = BROWSER_QUIT_DELAY_FRAMES;
  } else {
    Machine::Current().RequestQuit();
  }
  return true;
}

void IApplication::Terminate() {
  // The exchange returns the old value, so the first caller gets false and goes on, and later ones
  // leave at once.
  if (termination_.exchange(true)) return;
  // The flag is set before the notify, so a thread woken by it already finds abort_ true.
  java::lang::JThread::abort_ = true;
  java::lang::JThread::Notify();

  if (const auto manager = GetFormManager()) manager->RemoveAllForms();
  FormManagerBase::ProcessEvent(AppEventType::Exit);
  system::PivraBase::GetInstance()->Finish();
  util::ClockTime::Destroy();
}

// A console game may not end itself.
void IApplication::Gameover() {
  const Platforms target = Config::Platform();
  if (target != Platforms::NSwitch && target != Platforms::PS4 && !Config::IsXboxConsole()) {
    return Terminate();
  }
  if (const auto manager = GetFormManager()) manager->Push(MakeRef<form::GameoverForm>());
}

void IApplication::Error(const Exception& e) {
  // Also for the player's report, when the window cannot show the dialog.
  std::fprintf(stderr, "%s\n", e.ToString().Utf8().c_str());
  Log::Info(e);
  Dialog dialog(Dialog::DIALOG_ERROR, "ｴﾗｰ");
  dialog.SetPlainText(e.ToString());
  // The callback ignores which button was pressed: closing the dialog ends the program in any
  // case.
  dialog.Show([this](int) { Terminate(); });
}

void IApplication::BootError(const Exception& e) {
  if (!Config::GUI_DIALOG) return Error(e);
  Log::Info(e);
  // From here on the focus and pause events return early. A sign-in error keeps just its message,
  // with OrEmpty covering a missing one, while other errors keep their full text.
  bootError_ =
      dynamic_cast<const util::SignInException*>(&e) ? e.Message().OrEmpty() : e.ToString();
}

}  // namespace pivra::morla::ui
