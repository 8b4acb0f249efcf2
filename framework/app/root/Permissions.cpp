/*
 * Asks the player for device permissions and passes the answer on to whoever asked. A request
 * waits in requestPermissionTable_ until OnPermit or OnNotPermit takes it out by name and calls
 * its callback. A permission already granted, or one the device no longer asks about, is answered
 * at once and never enters the table. The callback's return value matters only for a refusal,
 * where true asks for the error notice.
 */
#include <algorithm>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/files/Prefbox.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"

namespace pivra::morla::ui {
namespace {

using native::PivraPlugin;

Dialog Notice(const String& title, const String& text) {
  Dialog dialog(Dialog::DIALOG_INFO, title);
  dialog.SetText(text);
  return dialog;
}

// Which request for this permission this is, from 1, over the life of the installation.
int CountRequest(const String& permissionName) {
  auto& preferences = platform::Machine::Current().preferences();
  // The key uses the part after the last dot, such as REQUEST_WRITE_EXTERNAL_STORAGE; a name
  // without a dot is used whole, since LastIndexOf then gives -1 and the substring starts at 0.
  const std::string key =
      ("REQUEST_" + permissionName.Substring(permissionName.LastIndexOf(u'.') + 1)).Utf8();
  // What is stored is the number of the next request: the first call finds nothing, returns 1 and
  // stores 2.
  const int count = preferences.GetInt(key, 1);
  preferences.SetInt(key, count + 1);
  io::Prefbox::Save();
  return count;
}

}  // namespace

String IApplication::GetPermissionName(Permissions permission) {
  return permission == Permissions::WRITE_EXTERNAL_STORAGE
             ? "android.permission.WRITE_EXTERNAL_STORAGE"
             : "";
}

void IApplication::RequestPermission(Permissions permission, const String& message, bool reboot,
                                     const OnRequestPermissionResult& callback) {
  RequestPermission(GetPermissionName(permission), message, reboot, callback);
}

void IApplication::RequestPermission(const String& permissionName, const String& message,
                                     bool reboot, const OnRequestPermissionResult& callback) {
  RunOnUiThread([&] {
    if (PivraPlugin::HasPermission(permissionName)) {
      if (callback) callback(true);
      return;
    }
    // CountRequest changes the stored count, so its place in this chain matters: it runs once for
    // each named request not yet granted. A first request gets 1 and goes on to the device without
    // the second check.
    if (!permissionName.IsNullOrEmpty() && CountRequest(permissionName) > 1 &&
        PivraPlugin::CheckPermissionConfirmAfter(permissionName)) {
      // The player has told the device not to ask again.
      if (callback && callback(false)) ShowPermissionError(nullptr, message);
      return;
    }
    if (message) Notice("確認", message).ShowSelection();
    // The record is added before the plug-in is asked, so that even an immediate answer finds it.
    requestPermissionTable_.push_back({permissionName, reboot, false, callback});
    PivraPlugin::RequestPermission2(permissionName);
  });
}

std::optional<IApplication::RequestPermissionRecord> IApplication::TakePermissionRequest(
    const String& name) {
  // The search stops at the first match, so two open requests for one name are answered in the
  // order they were made.
  const auto oldest =
      std::ranges::find(requestPermissionTable_, name, &RequestPermissionRecord::name_);
  if (oldest == requestPermissionTable_.end()) return std::nullopt;
  RequestPermissionRecord request = std::move(*oldest);
  // Removed before the caller runs the callback, which may therefore ask for the same permission
  // again and add a fresh record.
  requestPermissionTable_.erase(oldest);
  return request;
}

void IApplication::OnPermit(const String& permissionName) {
  lastPermitPermissionName_ = permissionName;
  const auto request = TakePermissionRequest(permissionName);
  if (!request) return;
  if (request->method_) request->method_(true);
  if (request->reboot_) {
    Notice("確認", "アプリを再起動してください。").Show([this](int) { CloseAllForms(); });
  }
}

void IApplication::OnNotPermit(const String& permissionName) {
  lastNotPermitPermissionName_ = permissionName;
  const auto request = TakePermissionRequest(permissionName);
  if (!request) return;
  if (request->method_ && request->method_(false)) ShowPermissionError(nullptr, nullptr);
  if (request->alwaysReboot_) CloseAllForms();
}

void IApplication::CloseAllForms() {
  const auto manager = GetFormManager();
  manager->RemoveAllForms();
  // Ends the program only if no form is left after the removal.
  if (manager->GetFormsNum() == 0) Terminate();
}

// With a message, shows it and then opens the settings page. Without one, as after a refusal in
// OnNotPermit, it shows the fixed instructions and opens nothing.
void IApplication::ShowPermissionError(const String& /*permissionName*/, const String& message) {
  if (!message) {
    Notice("ｴﾗｰ", "アプリ情報>権限から権限を許可して頂く必要があります。").ShowSelection();
    return;
  }
  Notice("確認", message).ShowSelection();
  PivraPlugin::ShowDetailsSettings();
}

}  // namespace pivra::morla::ui
