#include <cstdio>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/Dialog.h"
#include "framework/foundation/diagnostics/Errors.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/app/Main.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/support/SpForm.h"
#include "platform/Files.h"
#include "platform/Machine.h"

// An error that reaches a frame ends the game. While a play is loaded it goes into the system
// record's error log first, so that it can be reported later.

namespace quilmar::main {

using pivra::common::cfg::Config;
using pivra::morla::ui::Dialog;
using pivra::morla::util::Language;
using pivra::morla::util::Log;
using pivra::morla::util::NotPermitException;

namespace {

constexpr const char* ERROR_TITLE = "ｴﾗｰ";
constexpr const char* ERROR_TEXT =
    "エラーが発生しました。\nアプリを消さずサポートに\nご連絡をお願い致します。";
// The packed content is read from a folder beside the program; a program copied away from it
// cannot start, and the player learns where it was looked for.
constexpr const char* NO_CONTENT_TEXT = "ゲームのデータが見つかりません。\n探した場所:\n<0>";
constexpr const char* REPORT_QUESTION =
    "エラーが発生しました。\n問題解決の為にエラー情報を送信して頂けませんか？\n"
    "（※個人情報は送信されません）";

String ReportName() {
  const String platform = cfg::MyConfig::Is_androidAppli() ? "and"
                          : cfg::MyConfig::Is_iOSAppli()   ? "ios"
                                                           : "";
  return String("error_") + platform + String::Of(AppData::APPLI_VERSION) + "_";
}

// The support form sends the store with the error log; it keeps the game running until it is
// left.
void OpenSupportForm(const Exception& e, const String& reportName) {
  form::FormManager::GetInstance()->Push(MakeRef<form::SpForm>(&e, reportName));
}

// The folder of the packed content when it is not there, else empty.
String MissingContentFolder() {
  platform::Files& files = platform::Machine::Current().files();
  const std::string folder = files.PackageFolder() + "/Data";
  return files.IsFolder(folder) ? String("") : String(folder);
}

}  // namespace

void Main::OnFrameError(const Exception& e) {
  const Ptr<form::FormManager> manager = form::FormManager::GetInstance();
  if (const auto* refused = dynamic_cast<const NotPermitException*>(&e)) {
    Dialog dialog(Dialog::DIALOG_INFO, Language::LT("確認"));
    dialog.SetText(Language::LT("起動できません。") + "<br>" + refused->DisplayMessage());
    dialog.Show();
    manager->RemoveAllForms();
    return EndAfterError();
  }
  std::fprintf(stderr, "quilmar: %s\n", e.ToString().Utf8().c_str());
  Log::Error(e);
  if (!AppData::GetInstance()->save_) {
    ShowErrorInfo(e);
  } else {
    RecordError(e);
    if (Language::GetLanguageCode() != "zh-CN" || cfg::MyConfig::DEBUG) {
      OfferErrorReport(e);
    } else {
      ShowErrorInfo(e);
    }
  }
  EndAfterError();
}

void Main::RecordError(const Exception& e) {
  const Ptr<AppData> apdat = AppData::GetInstance();
  String entry = String("ver") + String::Of(AppData::APPLI_VERSION) + ", " + e.ToString() + ":";
  for (const auto& form : form::FormManager::GetInstance()->GetForms()) {
    entry = entry + form->ToString() + "\n";
  }
  apdat->AppendErrorLog(entry);
  try {
    apdat->WriteSystem();
  } catch (const Exception& failure) {
    Log::Info(failure);
  }
}

void Main::ShowErrorInfo(const Exception& e) {
  Dialog dialog(Dialog::DIALOG_INFO, Language::LT(ERROR_TITLE));
  const String missing = MissingContentFolder();
  String text =
      missing.IsNullOrEmpty() ? Language::LT(ERROR_TEXT) : Language::LT(NO_CONTENT_TEXT, missing);
  if (Config::DEBUG) text = text + "\n" + e.ToString();
  dialog.SetPlainText(text);
  dialog.Show();
  form::FormManager::GetInstance()->RemoveAllForms();
}

void Main::OfferErrorReport(const Exception& e) {
  Dialog dialog(Dialog::DIALOG_YESNO, Language::LT(ERROR_TITLE));
  dialog.SetText(Language::LT(REPORT_QUESTION));
  const int answer = dialog.ShowSelection();
  form::FormManager::GetInstance()->RemoveAllForms();
  if (answer == Dialog::BUTTON_YES) OpenSupportForm(e, ReportName());
}

void Main::EndAfterError() {
  // Otherwise the marked forms go with the next frame, and the empty stack ends the game.
  if (form::FormManager::GetInstance()->GetFormsNum() == 0) Terminate();
}

}  // namespace quilmar::main
