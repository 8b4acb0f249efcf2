// A form that asks for one line of text.
#include "game/services/KeyboardForm.h"

#include "framework/app/canvas/Canvas.h"
#include "game/shell/app/MainPanel.h"

namespace quilmar::system::form {

Ref<KeyboardForm> KeyboardForm::MakeKeyboardForm(int inputID, const String& title,
                                                 const String& text, int maxLength) {
  const auto form = MakeRef<KeyboardForm>();
  form->inputID = inputID;
  form->title = title;
  form->text = text;
  form->maxLength = maxLength;
  return form;
}

bool KeyboardForm::Init() {
  MyFormBase::Init();
  frame = 0;
  canvas_->SetSoftLabel("", "");
  return true;
}

bool KeyboardForm::Update() {
  MyFormBase::Update();
  // The counter goes back to 1 instead of overflowing, so 0 stands just for a form that has not
  // been updated yet.
  frame = frame >= 2147483647 ? 1 : frame + 1;
  quilmar::panel::MainPanel panel(title, text, maxLength);
  const String answer = panel.Show(canvas_);
  // A null answer means no new text, and the result falls back to the text the form was given.
  // Both fields are filled before Pop, since the caller reads them once the form has closed.
  isChange = answer != nullptr;
  resultText = isChange ? answer : text;
  Pop();
  return true;
}

}  // namespace quilmar::system::form
