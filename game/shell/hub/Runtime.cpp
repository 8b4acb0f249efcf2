/*
 * Small services of the hub: closing menu sub-screens, pausing for a collection, telling build and
 * language apart, opening store pages and lending a shared balloon. They are independent of one
 * another, and only the balloon is kept between calls.
 */
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Balloon.h"
#include "game/services/system/WebPage.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::main {

using pivra::common::cfg::Config;
using pivra::morla::form::FormManagerBase;
using pivra::morla::ui::Balloon;
using pivra::morla::ui::Canvas;
using pivra::morla::util::Language;

bool AppData::RemoveAllMenuForms() {
  const Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  const Array<Ref<pivra::morla::form::FormBase>> forms = manager->GetForms();
  // Going from the last form down means a pop cannot shift the indexes still to be visited.
  for (int i = forms.Length() - 1; i >= 0; i--) {
    if (forms[i]->GetId() != FORMID_SUB) continue;
    // Only sub-screens carry that id.
    if (static_cast<form::SubForm*>(forms[i].get())->IsMenu()) manager->Pop(forms[i]);
  }
  // The answer is true even when no menu was open.
  return true;
}

// Blocks the calling thread for about a tenth of a second, so it does not belong in per-frame
// code.
void AppData::Gc() {
  java::lang::JSystem::Gc();
  try {
    java::lang::JThread::Sleep(0);
    java::lang::JThread::Sleep(100);
  } catch (const ThreadInterruptedException&) {
    // An interruption only shortens the pause.
  }
}

bool AppData::IsAmazon() { return Config::BUILD_TYPE == Config::BUILDTYPE_AMAZON; }

// The match is exact: "zh-TW" or a bare "zh" gives false.
bool AppData::IsSC() { return Language::GetLanguageCode() == "zh-CN"; }

void AppData::OpenAmazonStoreBrowser(const String& destPackageName,
                                     const String& /*srcPackageName*/,
                                     const String& /*referrerName*/) {
  system::OpenWebPage(String("amzn://apps/android?p=<0>").Replace("<0>", destPackageName));
}

void AppData::OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                                    const String& referrerName) {
  // Only the part after the last dot names the source: "a.b.game" gives "game", and a name without
  // a dot is used whole.
  const int dot = srcPackageName.LastIndexOf(u'.');
  const String src = dot < 0 ? srcPackageName : srcPackageName.Substring(dot + 1);
  // The referrer is one parameter holding pairs of its own, so their = and & are written %3D and
  // %26. The two names go in as given and must already fit a URL.
  const String url =
      String(
          "market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad"
          "%26utm_content%3D") +
      src + "_" + referrerName + "%26utm_campaign%3Dbanner";
  system::OpenWebPage(url.Replace("<0>", destPackageName));
}

Balloon& AppData::balloon_() {
  constexpr int FONT_SIZE = 10;
  // Made on first use; later callers get the same object with whatever text, colour and spacing
  // were last set.
  if (!tmpBalloon_) {
    tmpBalloon_ = MakeRef<Balloon>("", COLOR_FUKIDASHI1);
    tmpBalloon_->SetFontSize(FONT_SIZE);
  }
  return *tmpBalloon_;
}

}  // namespace quilmar::main
