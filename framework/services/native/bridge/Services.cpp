/*
 * Wraps the plug-in's device functions as plain static calls. Calls that need an answer go through
 * Ask, whose second argument is the answer to give when the plug-in supplies none; calls without
 * one go through Tell. The fallbacks differ on purpose between absent, empty, zero and true, and
 * callers such as NotifyManager test for them. A few methods do more than forward: they search the
 * referrer text, turn a delay into a clock time, or settle an empty permission name themselves.
 */
#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/services/native/bridge/Bridge.h"
#include "platform/Device.h"

namespace pivra::morla::native {

using namespace bridge;
using java::lang::JSystem;

// True means that the plug-in was reached and its SetClockTime returned; the lambda has no success
// value of its own to pass on. The numbered log lines show how far a call got: 1 without 1-1 means
// that the lambda did not start.
bool PivraPlugin::SetClockTime(int64_t time, int precision) {
  LogAndroidOnly("[PivraPlugin.SetClockTime] 1");
  const bool kept = Ask(
      [&](NativePlugin& plugin) {
        LogAndroidOnly("[PivraPlugin.SetClockTime] [RunOnUiThread] 1-1");
        LogAndroidOnly("[PivraPlugin.SetClockTime] [RunOnUiThread] 1-2");
        plugin.SetClockTime(time, precision);
        LogAndroidOnly("[PivraPlugin.SetClockTime] [RunOnUiThread] 1-3");
        return true;
      },
      false);
  LogAndroidOnly("[PivraPlugin.SetClockTime] 2");
  return kept;
}

int64_t PivraPlugin::GetClockTime() {
  // The fallback is an ordinary argument, so the system clock is read on each call, even when the
  // plug-in answers.
  return Ask(&NativePlugin::GetClockTime, JSystem::CurrentTimeMillis());
}

Array<int> PivraPlugin::GetBatteryInfo() { return Ask(&NativePlugin::GetBatteryInfo, {0, 0}); }

void PivraPlugin::Vibrator(const Array<int64_t>& pattern) {
  Tell(&NativePlugin::Vibrator, pattern);
}

void PivraPlugin::StartAdvertisingId() { Tell(&NativePlugin::StartAdvertisingId); }

int PivraPlugin::CheckAdvertisingId() { return Ask(&NativePlugin::CheckAdvertisingId, 0); }

String PivraPlugin::GetAdvertisingId() {
  // In the editor the device's name stands in for the id, and the plug-in is not asked.
  if (Config::MORLA_EDITOR) return platform::Machine::Current().device().Name();
  return Ask(&NativePlugin::GetAdvertisingId, "");
}

bool PivraPlugin::LaunchApplication(const String& pkg, const String& args,
                                    bool notInstalledMarket) {
  return Ask(
      [&](NativePlugin& plugin) {
        const bool launched = plugin.LaunchApplication(pkg, args);
        // Opening the market page does not change the result: the caller still gets false, because
        // the application itself was not launched.
        if (!launched && notInstalledMarket) ui::Canvas::OpenBrowser("market://details?id=" + pkg);
        return launched;
      },
      false);
}

String PivraPlugin::GetLaunchArguments() { return Ask(&NativePlugin::GetLaunchArguments, ""); }

void PivraPlugin::ShowDetailsSettings() { Tell(&NativePlugin::ShowDetailsSettings); }

void PivraPlugin::ShowShareChooser(const String& text, const String& url, const String& imagePath) {
  // Text and address travel as one argument with a tab between them; without an address the text
  // goes alone, with no trailing tab.
  Tell(&NativePlugin::ShowShareChooser, url.IsNullOrEmpty() ? text : text + "\t" + url, imagePath);
}

// Looks up one value in a text of name=value pairs joined by "&"; without a key the whole text
// comes back. For "a=1&b=2" and key "b", the first round finds "a" and moves position to 4; the
// second finds "=" at 5 and no "&", so end is the length 7 and the result is "2". The first match
// wins, and the value is returned without decoding or trimming.
String PivraPlugin::GetInstallReferrer(const String& key) {
  const String text = Ask(&NativePlugin::GetInstallReferrer, nullptr);
  if (!text || !key) return text;
  for (int position = 0; position < text.Length();) {
    const int equals = text.IndexOf(u'=', position);
    if (equals < 0) break;
    const int ampersand = text.IndexOf(u'&', equals);
    const int end = ampersand < 0 ? text.Length() : ampersand;
    if (text.Substring(position, equals - position).Trim() == key) {
      return text.Substring(equals + 1, end - equals - 1);
    }
    position = end + 1;
  }
  // An absent result means that the key was not found, while a pair such as "b=" gives an empty
  // text.
  return nullptr;
}

void PivraPlugin::SendNotification(int64_t delay, const String& text, const String& option) {
  Tell([&](NativePlugin& plugin) {
    // The plug-in takes a point in time, not a delay. With the clock at 1,000,000 and a delay of
    // 5,000 it receives 1,005,000.
    plugin.SendNotification(JSystem::CurrentTimeMillis() + delay, text, option);
  });
}

void PivraPlugin::CancelNotifications(bool notify, bool ararm) {
  // With both flags false there is nothing to cancel, so the plug-in is not called.
  if (notify || ararm) Tell(&NativePlugin::CancelNotifications, notify, ararm);
}

String PivraPlugin::GetGCMRegistrationId() {
  return Ask(&NativePlugin::GetGCMRegistrationId, nullptr);
}

void PivraPlugin::SetGCMRegistrationId(const String& regId) {
  Tell(&NativePlugin::SetGCMRegistrationId, regId);
}

bool PivraPlugin::CheckPlayServices() { return Ask(&NativePlugin::CheckPlayServices, false); }

Array<String> PivraPlugin::GetNotificationData() {
  return Ask(&NativePlugin::GetNotificationData, nullptr);
}

// Asks the same plug-in method as GetNotificationData, but falls back to an empty array, so that
// case needs no check for absence.
Array<String> PivraPlugin::GetNotificationDataDirect() {
  return Ask(&NativePlugin::GetNotificationData, Array<String>(0));
}

void PivraPlugin::RemoveNotificationData() { Tell(&NativePlugin::RemoveNotificationData); }

void PivraPlugin::SetNotificationFilter(int filterLevel) {
  Tell(&NativePlugin::SetNotificationFilter, filterLevel);
}

int PivraPlugin::GetNotificationFilter() { return Ask(&NativePlugin::GetNotificationFilter, 0); }

void PivraPlugin::SetNotificationBackground(bool enable) {
  Tell(&NativePlugin::SetNotificationBackground, enable);
}

void PivraPlugin::RequestPermission(const String& permissionName, bool changeReboot) {
  ui::IApplication::GetCurrentApp()->RequestPermission(permissionName, nullptr, changeReboot,
                                                       nullptr);
}

void PivraPlugin::RequestPermission2(const String& permissionName) {
  if (!permissionName.IsNullOrEmpty()) Tell(&NativePlugin::RequestPermission, permissionName);
}

// An empty name counts as granted without a call, and so does a missing answer.
bool PivraPlugin::HasPermission(const String& permissionName) {
  return permissionName.IsNullOrEmpty() ||
         Ask([&](NativePlugin& plugin) { return plugin.HasPermission(permissionName); }, true);
}

// The defaults are the reverse of HasPermission: an empty name or a missing answer gives false.
bool PivraPlugin::CheckPermissionConfirmAfter(const String& permissionName) {
  return !permissionName.IsNullOrEmpty() &&
         Ask([&](NativePlugin& p) { return p.CheckPermissionConfirmAfter(permissionName); }, false);
}

void PivraPlugin::LaunchSetting() { Tell(&NativePlugin::LaunchSetting); }

}  // namespace pivra::morla::native
