// Other applications on the device: which are installed, the install-bonus flow, and the
// companion app's screens.
#include "framework/app/canvas/Canvas.h"
#include "framework/services/client/PivraClub.h"
#include "framework/services/native/bridge/Bridge.h"
#include "framework/services/native/util/AsyncThread.h"
#include "framework/services/native/util/StringUtil.h"

namespace pivra::morla::native {

using namespace bridge;
using system::PivraClub;

namespace {

constexpr int LOBI_TYPE_CHAT = 0;
constexpr int LOBI_TYPE_RANKING = 1;
constexpr int LOBI_DATA_VERSION = 100;
// What a bonus flow answers when there is none to run.
constexpr const char* NO_BONUS_FLOW = "-2";

void OpenLobiGuide() { ui::Canvas::OpenBrowser(PivraClub::SITE_URL()); }

}  // namespace

bool PivraPlugin::IsInstalledApplication(const String& packageName) {
  return Ask([&](NativePlugin& plugin) { return plugin.IsInstalledApplication(packageName); },
             false);
}

String PivraPlugin::InstalledApplicationList() {
  return Ask(&NativePlugin::InstalledApplicationList, nullptr);
}

// Starts from the answer for a missing flow and overwrites it item by item with what the reply
// holds, so callers can index three items in every case.
Array<String> PivraPlugin::LaunchBonusFlow(const String& data, int requestCode) {
  const Array<String> result{NO_BONUS_FLOW, "", nullptr};
  if (!IsDeviceBuild()) return result;
  const String reply = util::AsyncThread::CallStatic(
      [&](NativePlugin& plugin) { return plugin.LaunchBonusFlowAsync(data, requestCode); });
  // A flow that answers less than its three items keeps the defaults for the rest.
  const Array<String> items = util::StringUtil::GetStrArray(reply);
  // A reply of "0" and "ok" gives "0", "ok" and absent. An absent item leaves its default in
  // place, and items past the third are dropped.
  for (int i = 0; items && i < items.Length() && i < result.Length(); i++) {
    if (items[i]) result[i] = items[i];
  }
  // Empty bonus data is turned into absent, so callers have one case to test for.
  if (result[2] && result[2].IsEmpty()) result[2] = nullptr;
  return result;
}

Ref<Intent> PivraPlugin::CreateLobiIntent(const String& data, int type, int64_t /*number*/) {
  if (!IsDeviceBuild()) return nullptr;
  const auto intent = MakeRef<Intent>();
  // Any type other than 0 or 1 gets the plain main action.
  intent->action = type == LOBI_TYPE_CHAT      ? "net.lumbrel.android.LOBI_CHAT"
                   : type == LOBI_TYPE_RANKING ? "net.lumbrel.android.LOBI_RANKING"
                                               : Intent::ACTION_MAIN;
  intent->package = PivraClub::PACKAGE_NAME();
  intent->className = PivraClub::LOBI_CLASS_NAME();
  // Android honours the clear-task flag only together with the new-task one; the pair empties an
  // existing task of the app before the screen starts.
  intent->flags = Intent::FLAG_ACTIVITY_NEW_TASK | Intent::FLAG_ACTIVITY_CLEAR_TASK;
  intent->intExtras["net.lumbrel.android.LobiDataVersion"] = LOBI_DATA_VERSION;
  intent->textExtras["net.lumbrel.android.LobiData"] = data;
  return intent;
}

void PivraPlugin::LaunchLobi(const String& data, int type, int64_t number) {
  OnUiThread([&] {
    // This test must come first: off the device CreateLobiIntent returns null, and the intent is
    // dereferenced below.
    if (!IsDeviceBuild()) return OpenLobiGuide();
    const Ref<Intent> intent = CreateLobiIntent(data, type, number);
    // Asking before starting lets a device where nothing answers the intent fall back to the guide
    // page.
    if (Plugin().QueryIntentActivities(*intent) == 0) return OpenLobiGuide();
    Plugin().StartActivity(*intent);
  });
}

bool PivraPlugin::ClosePivraClub() {
  // The editor reports success without asking the plug-in.
  if (Config::MORLA_EDITOR) return true;
  return Ask(&NativePlugin::ClosePivraClub, false);
}

}  // namespace pivra::morla::native
