#pragma once

#include "framework/app/panel/MainPanel.h"
#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::system::form {

// Asks for one line of text with the text panel and closes; the caller reads inputID, resultText
// and isChange after it has left the stack.
class KeyboardForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_KEYBOARD = 910;

  KeyboardForm() : MyFormBase(FORMID_KEYBOARD) {}
  static Ref<KeyboardForm> MakeKeyboardForm(int inputID, const String& title, const String& text,
                                            int maxLength);
  String GetTypeName() const override { return "KeyboardForm"; }
  String ToString() const override { return "KeyboardForm"; }
  bool Init() override;
  bool Update() override;

  int frame = 0;
  int inputID = -1;
  String title;
  String text;
  int maxLength = 0;
  String resultText;
  bool isChange = false;
};

}  // namespace quilmar::system::form

namespace quilmar::system::panel {

// The game's text-entry panel over the framework's.
class InputPanel final : public jvq::panel::MainPanel {
 public:
  InputPanel() = default;
  InputPanel(const String& label, const String& defaultText, int maxLength, int inputMode,
             const String& itemName)
      : MainPanel(label, defaultText, maxLength, inputMode, itemName) {}
};

}  // namespace quilmar::system::panel
