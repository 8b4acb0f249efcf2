/*
 * Shows one box over the game at a time, for text input or for a choice of buttons, and keeps its
 * answer for callers that poll for it. A Start call puts a new box in gui_ and sets guiMode_;
 * DrawGUI then takes keys, takes edits and draws until a result comes. The ways of closing shown
 * here all end in EndGUI_DialogButton. The box stays in gui_ afterwards so that its text can still
 * be read, and guiMode_ alone tells whether it is open.
 */
#include "framework/app/canvas/Canvas.h"
#include "framework/app/panel/GuiBox.h"
#include "framework/app/root/IApplication.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::ui {
namespace {

// So that the key or touch that closed the box does not reach the form.
constexpr int CLOSE_GUARD_MILLIS = 100;
constexpr int GUI_BASE_SIDE = 240;

}  // namespace

void IApplication::StartGUI_Input(const String& title, const String& text, int /*mode*/,
                                  const String& positive, const String& negative) {
  gui_ = MakeRef<GuiBox>(title, text, positive, negative);
  guiMode_ = GUI_MODE_INPUT;
  guiResult_ = 0;
  Canvas::GetInstance()->ClearKeyBuffer();
}

void IApplication::StartGUI_Dialog(int type, const String& title, const String& msg,
                                   const String& cmds) {
  gui_ = MakeRef<GuiBox>(title, msg, Dialog::ButtonsOf(type, cmds));
  guiMode_ = GUI_MODE_DIALOG;
  guiResult_ = 0;
  Canvas::GetInstance()->ClearKeyBuffer();
}

// True only on the call that closes the box. With no box open it answers false, so IsEndGUI has to
// test the mode first.
bool IApplication::UpdateGUI() {
  if (guiMode_ == GUI_MODE_NONE) return false;
  const std::optional<int> result = gui_->TakeKeys();
  if (result) EndGUI_DialogButton(*result);
  return result.has_value();
}

bool IApplication::IsEndGUI() { return guiMode_ == GUI_MODE_NONE || UpdateGUI(); }

String IApplication::GetGUI_InputText() const { return gui_ ? gui_->Text() : "Empty"; }

int IApplication::GetGUI_Result() const { return guiResult_; }

// No kind of box gives more than one text.
Array<String> IApplication::GetGUI_ResultTexts() const { return nullptr; }

void IApplication::EndGUI_DialogButton(int result) {
  guiMode_ = GUI_MODE_NONE;
  guiResult_ = result;
  platform::Machine::Current().window().StopTextInput();
  Canvas::GetInstance()->SetInputGuard(CLOSE_GUARD_MILLIS);
}

void IApplication::EndGUI_InputOK() { EndGUI_DialogButton(Dialog::BUTTON_OK); }

void IApplication::EndGUI_InputCancel() { EndGUI_DialogButton(Dialog::BUTTON_CANCEL); }

// Takes the box's own back answer as the result. With no box open, guiResult_ keeps the last
// answer.
void IApplication::CancelGUI_Dialog() {
  if (guiMode_ != GUI_MODE_NONE) EndGUI_DialogButton(gui_->BackResult());
}

void IApplication::InitGUI(float scale) {
  if (gui_) gui_->SetScale(ToInt(scale));
}

void IApplication::DrawGUI() {
  if (IsEndGUI()) return;
  // The division is between integers, so the scale is a whole number: a short side of 1080 gives
  // 1080 / 240 = 4, and one below 240 gives 0, which is raised to 1.
  InitGUI(static_cast<float>(std::max(std::min(GetWidth(), GetHeight()) / GUI_BASE_SIDE, 1)));
  if (const std::optional<int> result = gui_->TakeEdits(totalFrames_)) {
    EndGUI_DialogButton(*result);
  } else {
    gui_->Draw();
  }
}

}  // namespace pivra::morla::ui
