/*
 * Sends translated text and a link to the share chooser, and answers a screenshot request with a
 * delayed callback only.
 */
#include "framework/foundation/device/SNSShareUtil.h"

#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/language/Language.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::util {

using java::lang::JThread;

void SNSShareUtil::ShareText(const String& text, const String& url) {
  // Line breaks are replaced after translation, so that those in the translated text become real
  // ones too.
  const String shared = text.IsNullOrEmpty() ? "" : Language::LT(text, "").Replace("<br>", "\n");
  native::PivraPlugin::ShowShareChooser(shared, url.OrEmpty(), nullptr);
}

void SNSShareUtil::ShareScreenshot(const String& /*text*/, const String& /*url*/,
                                   OnCaptureCompleted method) {
  constexpr int CALLBACK_DELAY_MILLIS = 2000;
  Log::Info("ストレージにアクセス出来ないのでこの機能は廃止中");
  // The wait has a thread of its own, so the caller returns at once; the callback is moved in
  // because it must outlive this call.
  JThread::StartNew([method = std::move(method)] {
    JThread::Sleep(CALLBACK_DELAY_MILLIS);
    if (method) ui::IApplication::RunOnUiThread(method);
  });
}

}  // namespace pivra::morla::util
