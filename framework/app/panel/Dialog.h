#pragma once

#include <functional>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

class Font;

// A message box. It blocks as the device's own dialog or, with GUI_DIALOG, opens the framework's
// dialog form and answers later. It may live on the stack in both cases.
class Dialog {
 public:
  using OnFinishMethod = std::function<void(int result)>;

  static constexpr int DIALOG_INFO = 0;
  static constexpr int DIALOG_WARNING = 1;
  static constexpr int DIALOG_ERROR = 2;
  static constexpr int DIALOG_YESNO = 3;
  static constexpr int DIALOG_YESNOCANCEL = 4;

  static constexpr int BUTTON_OK = 1;
  static constexpr int BUTTON_CANCEL = 2;
  static constexpr int BUTTON_YES = 4;
  static constexpr int BUTTON_NO = 8;

  // The labels of a dialog and the answer of each, one for one.
  struct Buttons {
    Array<String> texts;
    Array<int> results;
  };

  // `cmds` is a comma-separated list of labels, or absent for the type's own.
  static Buttons ButtonsOf(int type, const String& cmds);
  // The newest dialog whose form is open.
  static Ptr<Dialog> Current();

  Dialog(int type, const String& title);

  // Translated. What follows a tab is a link, opened on yes or OK.
  void SetText(const String& msg);
  // Shown whole, as it is: for the text of an error.
  void SetPlainText(const String& msg);
  void SetButtons(const Array<String>& texts) { cmds_ = texts; }
  void SetFont(Ref<Font> font) { font_ = std::move(font); }
  void SetBackground(int argb) { background_ = argb; }
  void SetSoftLabel(int /*key*/, const String& /*label*/) {}
  // The button that has the focus first, by its index; a question that ends something starts on
  // the button that declines.
  void SetFocus(int index) { focus_ = index; }

  int Show() { return ShowSelection(); }
  // The answer; -1 when the dialog form is used.
  int ShowSelection();
  void Show(OnFinishMethod onFinish);

  // Opens the dialog form, which gets a copy of this dialog and finishes that when it closes.
  void Start();
  void Finish(int result);

 private:
  String JoinedButtons() const;
  int ShowNative() const;
  void FollowLink(int result) const;

  Ref<Font> font_;
  String title_;
  String msg_ = "";
  Array<String> cmds_;
  int background_ = static_cast<int>(0xff000000);
  int type_;
  int focus_ = 0;
  String url_;
  OnFinishMethod onFinishMethod_;
};

}  // namespace pivra::morla::ui
