#pragma once

#include <atomic>

#include "framework/app/form/LibraryFormBase.h"

namespace pivra::morla::form {

class DialogForm;

// The list of languages to choose from. Debug builds add two tools for translators: writing a
// language-pack template, and loading a pack from a published spreadsheet.
class LanguageSelectForm : public LibraryFormBase {
 public:
  static constexpr int FRAME_MAX = 128;
  static constexpr int STATE_SELECT = 0;
  static constexpr int STATE_SHEET_SELECT = 1;
  static constexpr int STATE_LOADING = 2;
  static constexpr int STATE_TEST = 3;
  static constexpr int STATE_END = 4;

  LanguageSelectForm() : LibraryFormBase(FORMID_LANGUAGESELECT) {}
  // `index` is the language in use.
  LanguageSelectForm(const Array<String>& languages, int index, const String& customPackLocation);

  String GetTypeName() const override { return "LanguageSelectForm"; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
  bool Update() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  Array<String> GetResults() const { return results_; }
  void ChangeState(int state);

  bool CheckSpreadsheetSetting() const;
  static String GetSpreadsheetURL(const String& deployId, const String& sheetName);
  void LoadLangPack();
  void CreateLangPack();
  // The body of the worker that LoadLangPack starts.
  void Run();

  // The first entry is the chosen index as text; it is absent after a cancel.
  Array<String> results_ = Array<String>(2);

 private:
  void TakeDialogAnswer();
  void UpdateLanguageList();
  void MoveHighlight();
  void UpdateSheetList();
  void UpdateLoading();
  void Cancel();
  void PushNotice(const String& title, const String& message, int number);

  void DrawLanguageList(ui::Graphics& g, float width, float height);
  void DrawLanguageCell(ui::Graphics& g, int index, float x, float y, int width, int height);
  void DrawSheetList(ui::Graphics& g, float cx, float cy);
  void DrawConnecting(ui::Graphics& g, float cx, float cy);
  void DrawReceivedSheet(ui::Graphics& g, float cx, float cy);
  static void DrawLanguageTitle(ui::Graphics& g, const String& title, float x, float y, int width,
                                int height, int color, int fontOffset = 0);

  int frame_ = 0;
  int state_ = STATE_SELECT;
  Array<String> langs_;
  int index_ = 0;
  String location_;
  bool draw2rows_ = false;
  String accessID_;
  Array<String> sheets_;
  int sheetSelect_ = 0;
  Ref<DialogForm> dialogForm_;
  // Set while the worker runs. Clearing it hands over the two fields below.
  std::atomic<bool> th_ = false;
  bool thSuccess_ = false;
  Array<Bytes> receiveBytes_;
};

}  // namespace pivra::morla::form
