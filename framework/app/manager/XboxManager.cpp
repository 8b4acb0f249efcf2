/*
 * Reports a failed startup in a dialog and holds the calling thread until it is answered, then for
 * one more second. Outside the editor, Finish raises the stop flag.
 */
#include "framework/app/manager/XboxManager.h"

#include <fmt/format.h>

#include "framework/app/builtin/DialogForm.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/language/Language.h"

namespace pivra::morla::ui {

using java::lang::JThread;

void XboxManager::Finish() {
  if (!common::cfg::Config::MORLA_EDITOR) stopExecution_ = true;
}

void XboxManager::ShowErrorDialog(const String& title, int code) {
  constexpr int POLL_MS = 50;
  constexpr int PAUSE_BEFORE_RETRY_MS = 1000;

  const bool japanese = util::Language::Japanese();
  // Told by the form itself: it is finishing for too short a time to be caught by polling.
  const auto closed = MakeRef<std::atomic<bool>>(false);
  // Borrowing the title and code by reference works because this call waits for the dialog to
  // close. The answer callback shares ownership of the flag.
  IApplication::RunOnUiThread([&] {
    // The cast prints a negative code as its bits: -1 shows as ffffffff.
    form::DialogForm::Start(Dialog::DIALOG_INFO,
                            title + fmt::format(" {:x}", static_cast<uint32_t>(code)),
                            japanese ? "起動に失敗しました" : "Startup failed.",
                            japanese ? "再試行" : "Retry", [closed](int) { *closed = true; });
  });
  while (!*closed) JThread::Sleep(POLL_MS);
  JThread::Sleep(PAUSE_BEFORE_RETRY_MS);
}

}  // namespace pivra::morla::ui
