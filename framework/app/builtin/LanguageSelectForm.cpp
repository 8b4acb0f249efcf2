/*
 * Runs the language choice as a small state machine: Update moves the selection, and a confirmed
 * index is left as text in results_[0] before the form pops. In debug builds the list also leads
 * to writing template CSV files, or to the sheet list and on to loading. There LoadLangPack starts
 * a worker on Run, which fills receiveBytes_ and thSuccess_ and clears th_ last; UpdateLoading
 * leaves both alone until then. Notices are kept in dialogForm_, whose number_ tells the next
 * Update what follows.
 */
#include "framework/app/builtin/LanguageSelectForm.h"

#include "framework/app/builtin/DialogForm.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/JCalendar.h"
#include "framework/language/Language.h"
#include "framework/services/http/Http.h"
#include "platform/Machine.h"
#include "platform/Settings.h"
#include "platform/Window.h"

namespace pivra::morla::form {
namespace {

using common::cfg::Config;
using ui::Canvas;
using ui::Dialog;
using util::Language;
using util::Log;

constexpr int MOST_IN_ONE_COLUMN = 6;
constexpr const char* LABEL_CANCEL = "ｷｬﾝｾﾙ";
constexpr const char* LABEL_EXPORT = "CSV出力";
constexpr const char* LABEL_IMPORT = "CSV入力";

// What is to follow a notice.
constexpr int THEN_NOTHING = 0;
constexpr int THEN_RESTART = 39;
constexpr int THEN_LIST = 99;

// Packs that are translated from the Japanese, and not from the English.
struct EastAsianPack {
  const char* title;
  const char* suffix;
};
constexpr FixedArray<EastAsianPack, 4> EAST_ASIAN_PACKS{
    {{"日本語", "_ja"}, {"中文(简体)", "_SC"}, {"中文(繁體)", "_TC"}, {"한국어", "_ko"}}};

// Line ends are first brought down to "\n" and then widened. Without the first step a "\r\n"
// already in the text would become "\r\r\n".
void WriteCsv(const String& path, const String& text) {
  const String lines = text.Replace("\r\n", "\n").Replace("\n", "\r\n");
  util::FileAccess::Write(path, Bytes::CopyOf(lines.Utf8()));
}

}  // namespace

// Opens with the language in use highlighted. Six languages still fit one column, seven take two.
LanguageSelectForm::LanguageSelectForm(const Array<String>& languages, int index,
                                       const String& customPackLocation)
    : LibraryFormBase(FORMID_LANGUAGESELECT),
      langs_(languages.Clone()),
      index_(index),
      location_(customPackLocation),
      draw2rows_(languages.Length() > MOST_IN_ONE_COLUMN) {
  // langs_ is a clone, so this change of spelling stays out of the caller's array.
  std::replace(langs_.begin(), langs_.end(), String("हिंदी"), String("हिन्दी"));
  select_ = index;
  Log::Info(String("langs_.Length = ") + langs_.Length() + "    draw2rows_[" + draw2rows_ + "]");
}

bool LanguageSelectForm::Init() {
  LibraryFormBase::Init();
  receiveBytes_ = nullptr;
  dialogForm_ = nullptr;
  thSuccess_ = false;
  accessID_ = Config::CSV_ID;
  // "A/B" gives two sheets. Without a setting the array has length 0, which
  // CheckSpreadsheetSetting turns down before the sheet list can open.
  sheets_ = Config::CSV_NAMES.IsNullOrEmpty() ? Array<String>(0) : Config::CSV_NAMES.Split(u'/');
  sheetSelect_ = 0;
  ChangeState(STATE_SELECT);
  return true;
}

void LanguageSelectForm::ChangeState(int state) {
  // The CSV tools are reached through these soft labels, so leaving the labels out is what keeps
  // the tools from other builds and states.
  if (state == STATE_SELECT && Config::DEBUG) {
    SetSoftLabel(LABEL_EXPORT, LABEL_BACK, LABEL_IMPORT);
  } else {
    SetSoftLabel("", state == STATE_LOADING ? LABEL_CANCEL : LABEL_BACK);
  }
  frame_ = 0;
  state_ = state;
}

int LanguageSelectForm::GetTouchValue(int type, int index) {
  return TypeOf(type) == VALUE_SELMENU ? sheetSelect_ : LibraryFormBase::GetTouchValue(type, index);
}

void LanguageSelectForm::SetTouchValue(int type, int value) {
  // The sheet list keeps a selection of its own; the base class is handed the value in either
  // case.
  if (TypeOf(type) == VALUE_SELMENU) sheetSelect_ = value;
  LibraryFormBase::SetTouchValue(type, value);
}

bool LanguageSelectForm::Update() {
  LibraryFormBase::Update();
  // A dialogForm_ that is still set counts as a notice that has been answered. Its follow-up is
  // carried out and the states wait until the next update.
  if (dialogForm_) {
    TakeDialogAnswer();
    return true;
  }
  frame_ = (frame_ + 1) % FRAME_MAX;
  switch (state_) {
    case STATE_SELECT: UpdateLanguageList(); break;
    case STATE_SHEET_SELECT: UpdateSheetList(); break;
    case STATE_LOADING: UpdateLoading(); break;
    default: break;
  }
  return true;
}

void LanguageSelectForm::PushNotice(const String& title, const String& message, int number) {
  dialogForm_ = MakeRef<DialogForm>(Dialog::DIALOG_INFO, title, message);
  dialogForm_->SetDrawBG(false);
  dialogForm_->number_ = number;
  Push(dialogForm_);
}

void LanguageSelectForm::TakeDialogAnswer() {
  // The member is cleared first, so that the next Update returns to the states. THEN_NOTHING
  // matches neither test and leaves the form as it was.
  const int then = std::exchange(dialogForm_, nullptr)->number_;
  if (then == THEN_RESTART) app_->Gameover();
  if (then == THEN_LIST) ChangeState(STATE_SELECT);
}

void LanguageSelectForm::Cancel() {
  results_ = Array<String>(2);
  Pop();
}

void LanguageSelectForm::MoveHighlight() {
  // `step` reports whether its key moved the selection, and the chain below stops at the first
  // that did, so two columns take at most one move per update. A row there holds 2 entries: up
  // from 5 goes to 3, in the same column.
  const auto step = [&](int key, int by) { return StepOnKey(key, select_, by, langs_.Length()); };
  if (!draw2rows_) {
    step(Canvas::KEY_UP, -1);
    step(Canvas::KEY_DOWN, 1);
  } else if (!step(Canvas::KEY_UP, -2) && !step(Canvas::KEY_DOWN, 2) &&
             !step(Canvas::KEY_LEFT, -1)) {
    step(Canvas::KEY_RIGHT, 1);
  }
}

void LanguageSelectForm::UpdateLanguageList() {
  MoveHighlight();
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    results_[0] = String::Of(select_);
    Pop();
  } else if (IsPushSoftLabel(LABEL_EXPORT)) {
    CreateLangPack();
  } else if (IsPushSoftLabel(LABEL_IMPORT)) {
    if (CheckSpreadsheetSetting()) return ChangeState(STATE_SHEET_SELECT);
    // Quotes both settings as they stand. The state does not change, so the list is there again
    // after the notice.
    PushNotice("CSV ERROR",
               "下記の設定を見直してください。\nConfig.CSV_ID = \"" + Config::CSV_ID +
                   "\"\nConfig.CSV_NAMES = \"" + Config::CSV_NAMES + "\"",
               THEN_NOTHING);
  } else if (IsPushBack()) {
    Cancel();
  }
}

// Loading a pack from a spreadsheet

void LanguageSelectForm::UpdateSheetList() {
  StepOnKey(Canvas::KEY_UP, sheetSelect_, -1, sheets_.Length());
  StepOnKey(Canvas::KEY_DOWN, sheetSelect_, 1, sheets_.Length());
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The state has to change before the worker starts: Run gives up at once in any other state,
    // and the back label it sets at its end would be overwritten by the cancel label.
    ChangeState(STATE_LOADING);
    LoadLangPack();
  } else if (IsPushBack()) {
    ChangeState(STATE_SELECT);
  }
}

void LanguageSelectForm::UpdateLoading() {
  // While the worker runs, only the cancel is heeded. A failure notice ends in THEN_LIST, which
  // leaves this state, so it is not pushed over and over. A received sheet waits for confirmation,
  // and the restart follows only if SetLanguagePack accepts it.
  if (th_) {
    if (IsPushSoftLabel(LABEL_CANCEL)) Cancel();
  } else if (!thSuccess_) {
    PushNotice("CSV ERROR", "CSV読込に失敗しました。", THEN_LIST);
  } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (Language::SetLanguagePack("CustomCsv", receiveBytes_[0], true)) {
      PushNotice("CSV OK", "CSV読込が完了しました。", THEN_RESTART);
    }
  } else if (IsPushBack()) {
    ChangeState(STATE_SELECT);
  }
}

bool LanguageSelectForm::CheckSpreadsheetSetting() const {
  return !accessID_.IsNullOrEmpty() && sheets_.Length() > 0;
}

String LanguageSelectForm::GetSpreadsheetURL(const String& deployId, const String& sheetName) {
  const String host = platform::Machine::Current().settings().GetString("spreadsheet.url");
  return host + "/macros/s/" + deployId + "/exec?sheetName=" + sheetName;
}

void LanguageSelectForm::LoadLangPack() {
  receiveBytes_ = nullptr;
  thSuccess_ = false;
  // Must be set before the start. If it were still false, UpdateLoading would take the load for
  // finished and report a failure.
  th_ = true;
  // The captured reference keeps the form alive until Run returns, even if a cancel has popped it
  // in the meantime.
  java::lang::JThread::StartNew([self = RefTo(this)] { self->Run(); });
}

void LanguageSelectForm::Run() {
  // Runs on each way out, the early return and a failure included. th_ goes last, because clearing
  // it lets the other thread go on to the results.
  Finally ended([&] {
    SetSoftLabel("", LABEL_BACK);
    th_ = false;
  });
  if (state_ != STATE_LOADING) return;
  try {
    // Brings the selection into range: with 3 sheets, 4 means index 1. The list opens only with at
    // least one sheet, so the divisor is not 0.
    const String sheet = sheets_[Mod(sheetSelect_, sheets_.Length())];
    receiveBytes_ = io::Http::Connect(GetSpreadsheetURL(accessID_, sheet), nullptr, false, false);
    // Readers use receiveBytes_[0], so exactly one reply is accepted. The throw skips the
    // assignment below, and thSuccess_ stays false.
    if (receiveBytes_.Length() != 1) {
      throw IOException(String("受信データの数が違います( receiveBytes_.Length=") +
                        receiveBytes_.Length() + " )");
    }
    thSuccess_ = true;
  } catch (const Exception& e) {
    Log::Info(e);
    Dialog dialog(Dialog::DIALOG_INFO, "ｴﾗｰ");
    dialog.SetPlainText(LT("エラーが発生しました。") + (Config::DEBUG ? "\n" + e.ToString() : ""));
    dialog.Show();
  }
}

// Writing a template for translators

void LanguageSelectForm::CreateLangPack() {
  using java::util::JCalendar;
  // Goes by index_, the language in use, and not by the highlighted one.
  const auto* pack = std::ranges::find(EAST_ASIAN_PACKS, langs_[index_],
                                       [](const EastAsianPack& p) { return String(p.title); });
  const bool fromJapanese = pack != EAST_ASIAN_PACKS.end();
  auto today = JCalendar::GetInstance();
  // A YEAR of 2030 and a MONTH of 4 give 203004.
  const int version = today.Get(JCalendar::YEAR) * 100 + today.Get(JCalendar::MONTH);

  String file, original, copy;
  Language::MakeLangPackTemplate(fromJapanese, version, file, original, copy, true);
  // For Korean, "_ja" in the file name becomes "_ko"; for Japanese the replacement changes
  // nothing.
  if (fromJapanese) file = file.Replace("_ja", pack->suffix);

  const String folder = app_->GetDataPath() + "/Localize/";
  // An empty `copy` means a single file. Otherwise the name is cut at its last dot, so
  // "pack.v2.csv" gives "pack.v2(org).csv" and "pack.v2(cpy).csv".
  if (copy.IsNullOrEmpty()) {
    WriteCsv(folder + file, original);
  } else {
    const String stem = file.Contains(u'.') ? file.Substring(0, file.LastIndexOf(u'.')) : file;
    WriteCsv(folder + stem + "(org).csv", original);
    WriteCsv(folder + stem + "(cpy).csv", copy);
  }
  platform::Machine::Current().window().OpenUrl(("file://" + folder).Utf8());
  Log::Info("outputCSV[" + folder + "]");
}

}  // namespace pivra::morla::form
