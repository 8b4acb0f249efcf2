/*
 * Answers the input code's questions by asking the current machine or application anew at each
 * call. Nothing is kept here, so a resized window or a replaced form shows in the next answer.
 */
#include "framework/app/input/InputContext.h"

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::ui::context {

using platform::KeyCode;
using platform::Machine;

const platform::Input& Devices() { return Machine::Current().input(); }
int ScreenWidth() { return Machine::Current().window().Width(); }
int ScreenHeight() { return Machine::Current().window().Height(); }
// The same formula converts both ways: at a height of 720, 100 becomes 620 and 620 becomes 100.
float FlipY(float y) { return ScreenHeight() - y; }

Ptr<form::FormManagerBase> FormManager() {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app ? app->GetFormManager() : nullptr;
}

// Without an application there is no form manager, and that null is passed on as a null form.
Ref<form::FormBase> TopForm() {
  const Ptr<form::FormManagerBase> forms = FormManager();
  return forms ? forms->GetTopForm() : nullptr;
}

Ref<form::FormBase> CurrentForm() {
  const Ptr<form::FormManagerBase> forms = FormManager();
  return forms ? forms->GetCurrentForm() : nullptr;
}

bool IsGuiMode() {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app && app->guiMode_ != IApplication::GUI_MODE_NONE;
}

bool IsShiftHeld() {
  return Devices().GetKey(KeyCode::LeftShift) || Devices().GetKey(KeyCode::RightShift);
}

}  // namespace pivra::morla::ui::context
