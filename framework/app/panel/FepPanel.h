#pragma once

#include "framework/app/panel/Components.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::panel {

// A prompt, a text box and two buttons, shown as the device's input panel. Make it with MakeRef:
// polled input keeps the panel alive until its action has run.
class FepPanel : public Shareable {
 public:
  static constexpr int SOFT_KEY_1 = 0;
  static constexpr int SOFT_KEY_2 = 1;
  static constexpr int BUTTON_PRESSED = 1;
  static constexpr int SELECTION_CHANGED = 2;
  static constexpr int TEXT_CHANGED = 3;

  // The device's panel shows and hides itself, so there is no display to switch.
  struct Display {
    template <class PanelOrCanvas>
    static void SetCurrent(const PanelOrCanvas& /*shown*/) {}
  };

  virtual ~FepPanel() = default;

  // The panel whose polled input is running.
  static Ref<FepPanel> Current();
  // Drops it unanswered, when the application ends.
  static void ClearCurrent();

  // Half-width characters count 1, all others 2.
  static int GetStringLength(const String& text);
  static bool IsSimpleChara(char16_t c);

  int GetWidth() const { return 240; }
  int GetHeight() const { return 240; }
  void SetLayoutManager(const Object& /*manager*/) {}
  void SetComponentListener(Ptr<FepPanel> /*listener*/) {}
  void SetSoftLabel(int /*key*/, const String& /*text*/) {}
  // The first button is the positive one.
  void Add(const Ref<Component>& component);

  // Blocks until the player has answered and ComponentAction has run.
  void Show();
  // Starts polled input. The form manager calls Update each frame; it is true once, at the end.
  void Start();
  bool Update();

  virtual void ComponentAction(Ptr<Component> component, int type, int param) = 0;

 private:
  void TakeResult(const Array<String>& result);

  Ref<Label> label_;
  Ref<TextBox> text_;
  Ref<Button> btn1_;
  Ref<Button> btn2_;
  int delay_ = 0;  // polls still to skip in the editor
};

}  // namespace pivra::morla::panel
