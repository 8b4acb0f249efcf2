/*
 * Samples the devices into static fields and tells the canvas which kind of device the player is
 * using. Key queries bypass the sample and ask the devices directly.
 */
#include "framework/app/input/KInput.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/InputContext.h"
#include "platform/Input.h"

namespace pivra::morla::ui {
namespace {

using context::Devices;

// Any button from A to the pad's Down counts, or any stick axis that is not exactly 0.
bool IsControllerInUse(const Canvas& canvas) {
  for (int button = Canvas::JOYSTICK_INDEX_A; button <= Canvas::JOYSTICK_INDEX_Down; button++) {
    if (canvas.GetJoystickButton(button)) return true;
  }
  for (int axis : {Canvas::JOYSTICK_INDEX_StickLLeft, Canvas::JOYSTICK_INDEX_StickLUp,
                   Canvas::JOYSTICK_INDEX_StickRLeft, Canvas::JOYSTICK_INDEX_StickRUp}) {
    if (canvas.GetJoystickAxis(axis) != 0) return true;
  }
  return false;
}

}  // namespace

void KInput::Update() {
  anyKey = Devices().AnyKey();
  // Cleared here and set by the canvas later, so Update has to come before the key decision.
  anyKeyboard = false;
  wheel_ = Devices().Wheel();
  if (mouseWheelMoveWait_ > 0 && --mouseWheelMoveWait_ == 0) mouseWheelMove_ = false;

  Canvas& canvas = *Canvas::GetInstance();
  anyJoystick = IsControllerInUse(canvas);
  if (anyJoystick) canvas.SetCurrentInputDevice(Canvas::InputDevices::Joystick);

  if (canvas.IsFingerTouch() && !Devices().Touches().empty()) {
    // The first finger alone is noted. The shift comes off while y still counts upwards: at a
    // height of 1000, y 700 and shift 50 give 350.
    const platform::Touch& finger = Devices().Touches().front();
    canvas.NotePointingDevice(Canvas::InputDevices::Touch, finger.x,
                              context::FlipY(finger.y - canvas.GetStatusBarTouchShift()));
  }
}

bool KInput::GetKey(platform::KeyCode key) { return Devices().GetKey(key); }
bool KInput::GetKeyDown(platform::KeyCode key) { return Devices().GetKeyDown(key); }
bool KInput::GetKeyUp(platform::KeyCode key) { return Devices().GetKeyUp(key); }

}  // namespace pivra::morla::ui
