// What the input code asks of its surroundings, over and over.
#pragma once

#include "framework/foundation/Core.h"

namespace platform {
class Input;
}
namespace pivra::morla::form {
class FormBase;
class FormManagerBase;
}  // namespace pivra::morla::form

namespace pivra::morla::ui::context {

const platform::Input& Devices();
// The window's size in pixels.
int ScreenWidth();
int ScreenHeight();
// Devices count y upwards; surfaces count it downwards.
float FlipY(float y);

// All three are null while there is none.
Ptr<form::FormManagerBase> FormManager();
Ref<form::FormBase> TopForm();
Ref<form::FormBase> CurrentForm();

// Whether the root shows its own dialog or text field, which then has the keyboard.
bool IsGuiMode();
bool IsShiftHeld();

}  // namespace pivra::morla::ui::context
