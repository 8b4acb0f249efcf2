#pragma once

#include <atomic>
#include <functional>

#include "framework/app/form/LibraryFormBase.h"

namespace pivra::morla::ui {
class TextLayout;
}

namespace pivra::morla::form {

// The framework's message box as a form: a title, a message with markup, and buttons in a row or
// a column. Types and answers are those of Dialog.
class DialogForm : public LibraryFormBase {
 public:
  static constexpr int RESULT_NONE = -99;
  static constexpr int RESULT_BACK = -1;

  static constexpr int FRAME_MAX = 24;
  static constexpr int TITLE_H = 21;
  static constexpr int BUTTON_H = 21;
  static constexpr int DEFAULT_WINDOW_W = 200;
  static constexpr int BUTTON_PADING = 6;

  using OnClosed = std::function<void(int result)>;

  // The texts are already translated. `cmds` is a comma-separated list of labels, or absent.
  DialogForm(int type, const String& title, const String& message, const String& cmds = nullptr,
             bool cmdsVertical = false);

  // Pushes a dialog. `onClosed` hears its answer when it leaves the stack.
  static void Start(int type, const String& title, const String& message, const String& cmds,
                    OnClosed onClosed = nullptr);
  static bool IsEnd();
  static int GetResult() { return dialogResult_; }

  String GetTypeName() const override { return "DialogForm"; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
  bool Update() override;
  bool Finish() override;

  void SetDrawBG(bool draw) { bgDraw_ = draw; }
  // A `lineSpace` of -1 is worked out from the message.
  void ResizeWindow(int width, int height, int lineSpace = -1);
  void Decide(int /*unused*/ = 0) { End(buttonResults_[select_]); }
  void Back() { End(RESULT_BACK); }

  // The answer of the dialog that ended last.
  static inline std::atomic<int> dialogResult_ = RESULT_NONE;

  // A tag for the opener's own use.
  int number_ = 0;
  int result_ = RESULT_NONE;
  int buttonWidth_ = 0;
  FixedArray<int, 2> windowSize_;

 private:
  int ButtonCount() const { return buttonTexts_.Length(); }
  int HeightWithoutMessage() const;
  void SetMessage(const String& message);
  void End(int result);
  void CountRemovePress();
  void DrawButtons(ui::Graphics& g, int x, int y);

  int frame_ = 0;
  bool end_ = false;
  bool bgDraw_ = true;
  bool cmdsVertical_;
  String title_;
  String message_;
  Ref<ui::TextLayout> textLay_;
  Array<int> buttonResults_;
  Array<String> buttonTexts_;
  FixedArray<int, 2> messageSize_;
  int removeCount_ = 0;
  OnClosed onClosed_;
};

}  // namespace pivra::morla::form
