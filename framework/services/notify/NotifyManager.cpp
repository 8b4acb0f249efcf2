/*
 * Schedules reminders, sends pushes and keeps the received notification values. The values live in
 * values_ and are mirrored to the device's store as one text with a line for each, which the
 * constructor reads back. Changes to the list are followed by SaveValues. DoNotify and OnNotify
 * form the reminder cycle, in which old schedules are cancelled before new ones are made. Token
 * registration is static and does not touch the instance.
 */
#include "framework/services/notify/NotifyManager.h"

#include <regex>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringEx.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/language/Language.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/client/ServiceHosts.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"

namespace pivra::morla::system::notification::ui {
namespace {

using native::PivraPlugin;
using util::Log;

// The values sit in the device's store under their own key, not under the game's prefix.
platform::Preferences& Store() { return platform::Machine::Current().preferences(); }

bool HasLevel(const String& customField) {
  static const std::regex level(R"(\b@level\s)");
  return std::regex_search(customField.OrEmpty().Utf8(), level);
}

bool Playing() { return PivraBase::GetInstance()->IsGamePlaying(); }

}  // namespace

NotifyManager::NotifyManager() {
  const String stored(Store().GetString(NOTIFY_DATA_PREFS));
  for (const String& line : stored.Split('\n')) {
    if (!line.IsEmpty()) values_.Add(line);
  }
  // This replaces the initial FilterLevel::All. PivraPlugin falls back to 0, so the level is then
  // None.
  filterLevel_ = PivraPlugin::GetNotificationFilter();
}

NotifyManager::~NotifyManager() {
  // Only the registered manager clears the pointer; destroying another one leaves instance_ alone.
  if (instance_ == this) instance_ = nullptr;
}

void NotifyManager::SendString(int id, int64_t delay, const String& text,
                               const String& customField) {
  const String field = HasLevel(customField) ? customField : "@level 0 " + customField.OrEmpty();
  PivraPlugin::SendNotification(delay, text, "@id " + String::Of(id) + " " + field);
}

void NotifyManager::SendText(int id, int64_t delay, const String& text, const String& customField) {
  // The caller's id travels inside the custom field, while SendString gets 0 for its own tag. With
  // id 5 and no custom field the options are "@id 0 @level 0 @id 5 @multiline on ".
  SendString(0, delay, text, "@id " + String::Of(id) + " @multiline on " + customField.OrEmpty());
}

void NotifyManager::DoNotify() {
  if (!Playing()) return;
  // Only the scheduled reminders are cancelled, not the ones already shown. This must come before
  // OnNotify, or it would remove the reminders that OnNotify has just scheduled.
  PivraPlugin::CancelNotifications(false, true);
  OnNotify();
}

void NotifyManager::DoCancel() { PivraPlugin::CancelNotifications(true, Playing()); }

String NotifyManager::GetValue(int index) const {
  return index >= 0 && index < values_.Size() ? values_[index] : String();
}

void NotifyManager::RemoveValues(const Array<int>& indices) {
  // Marking first makes a repeated index count once and lets the indices come in any order. Of
  // four values, the indices 2, 0, 2 leave the second and the fourth.
  Array<bool> marked(values_.Size());
  for (const int index : indices) {
    if (index >= 0 && index < values_.Size()) marked[index] = true;
  }
  // Going from the end keeps the positions still to be visited in step with marked, as each
  // removal shifts the later elements down.
  for (int i = values_.Size() - 1; i >= 0; i--) {
    if (marked[i]) values_.RemoveElementAt(i);
  }
  SaveValues();
}

void NotifyManager::ClearValues() {
  values_.Clear();
  SaveValues();
}

// Moves what the device has received into the list. The values are saved before the device is told
// to drop them, so an interruption between the two steps does not leave them in neither place.
// OnReceiveValue comes last, when the list is complete, and is not called when nothing arrived; an
// Exception from it is logged here too.
void NotifyManager::UpdateValues() {
  try {
    const Array<String> received = PivraPlugin::GetNotificationData();
    if (!received || received.Length() == 0) return;
    for (const String& value : received) values_.Add(value);
    SaveValues();
    PivraPlugin::RemoveNotificationData();
    OnReceiveValue();
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

void NotifyManager::SaveValues() {
  try {
    String text = "";
    for (const String& value : values_) {
      // The line break is the separator that the constructor splits at, so a value must not
      // contain one. Empty values are not restored, because the constructor skips empty lines.
      text = text + (text.IsEmpty() ? "" : "\n") + value.OrEmpty();
    }
    Store().SetString(NOTIFY_DATA_PREFS, text.Utf8());
    Store().Save();
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

void NotifyManager::SendPushString(int id, const String& friendId, const String& text,
                                   const String& customField) {
  const String field =
      HasLevel(customField) ? customField.OrEmpty() : "@level 1 " + customField.OrEmpty();
  // Without an initialised service client the message is dropped, and the caller is not told.
  if (!PivraBase::GetInstance() || !PivraBase::GetInstance()->IsInit()) return;
  const String message = "@id " + String::Of(id) + "@text " + text.OrEmpty() + " " + field;
  // An id of -1 is passed to the client as an absent id.
  PivraBase::ConnectNotificationSend(friendId, message, id == -1 ? String() : String::Of(id));
}

void NotifyManager::SendPushText(int id, const String& friendId, const String& text,
                                 const String& customField) {
  // The client gets the id 100 for each text push; the caller's id is only in the tags.
  SendPushString(100, friendId, text,
                 "@id " + String::Of(id) + " @multiline on " + customField.OrEmpty());
}

void NotifyManager::RegistFcmToken() {
  java::lang::JThread::StartNew([] { RegistFcmTokenNow(); });
}

void NotifyManager::RegistFcmTokenNow() {
  try {
    const String token = PivraPlugin::GetGCMRegistrationId();
    // Covers both an absent token, which is the plug-in wrapper's fallback, and an empty one.
    if (token.IsNullOrEmpty()) return;
    const auto locale = java::util::JLocale::GetDefault();
    const String code = util::Language::GetLanguageCode();
    // When the locale names no country or no language, the game's language code fills that field.
    const String country = locale.GetCountry().IsNullOrEmpty() ? code : locale.GetCountry();
    const String lang = locale.GetLanguage().IsNullOrEmpty() ? code : locale.GetLanguage();
    auto enc = [](const String& v) { return java::net::URLEncoder::Encode(v.OrEmpty(), "UTF-8"); };
    const String body = "fcm=" + enc(token) + "&adid=" + enc(PivraPlugin::GetAdvertisingId()) +
                        "&country=" + enc(country) +
                        "&pkg=" + enc(pivra::morla::ui::IApplication::GetPackageName()) +
                        "&pid=" + enc(String::Of(common::cfg::Config::PID)) + "&lang=" + enc(lang);
    // The notification server takes the body as it stands: this one request goes unmarked,
    // while the requests of other threads keep their marker.
    io::Http::ConnectUnmarked(ServiceHosts::Get(ServiceHosts::NOTIFICATION) + "notification.php",
                              java::lang::StringEx::GetBytes(body), false);
    // The token is stored only after the request has returned. If the request throws, the
    // previously stored token stays.
    Store().SetString(GCM_ID_PREFS, token.Utf8());
    Store().Save();
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

void NotifyManager::SetFilterLevel(int level) {
  // GetFilterLevel answers from this copy without asking the plug-in, so the level should be
  // changed through this method to keep the two in step.
  filterLevel_ = level;
  PivraPlugin::SetNotificationFilter(level);
}

}  // namespace pivra::morla::system::notification::ui
