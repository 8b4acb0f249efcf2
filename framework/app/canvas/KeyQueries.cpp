// What forms ask about the keys, the presses that code makes, and the guards over both.
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/input/KInput.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/thread/JSystem.h"
#include "platform/Input.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {
namespace {

using java::lang::JSystem;

constexpr int NO_KEY = static_cast<int>(Keys::None);
// A guard further ahead than this means that the clock was set back.
constexpr int64_t LONGEST_GUARD_MS = 10000;
// Counted from the frame in which the stick is found at rest: a guard let go in frame 100 still
// holds in 100 and 101 and is open in 102.
constexpr int JOYSTICK_GUARD_FRAMES = 2;

// The triggers work through the key rows, where they press the third and the fourth soft key.
int SoftKeyOfTrigger(int key) {
  // The 0 for other keys is what the callers' if statements read as "not a trigger".
  if (key == Canvas::KEY_ZL) return Canvas::KEY_SOFT3;
  return key == Canvas::KEY_ZR ? Canvas::KEY_SOFT4 : 0;
}

}  // namespace

// False when the query is to be answered with no.
bool Canvas::BeginQuery(int key) {
  // Counted before the guard is asked, so a query for up or down is counted even when it is then
  // refused.
  if (key == KEY_UP || key == KEY_DOWN) checkUpDownKeyCount_++;
  return key != NO_KEY && !CheckInputGuard();
}

bool Canvas::CheckKeyState(int key) {
  // The same two tests as BeginQuery but without its count, so asking whether up or down is held
  // leaves checkUpDownKeyCount_ alone.
  if (key == NO_KEY || CheckInputGuard()) return false;
  const Keypad& keypad = *CurrentKeypad();
  if (const int softKey = SoftKeyOfTrigger(key))
    return keypad.CheckKeyState(softKey) || keypad.CheckKeyState(key);
  // A key with a joystick index is answered by the stick alone; the keypad is not asked. An index
  // of -1 means an ordinary key.
  if (const int index = GetJoystickIndex(key); index != -1) return GetJoystickPress(index);
  // Select also counts as held while A is held, or B when the keys are reversed. When that button
  // is up, the query falls through to the keypad's own select bit.
  if (key == KEY_SELECT && keyStateSelectToAButton_ &&
      CheckKeyState(joystickKeyReverse_ ? KEY_B : KEY_A))
    return true;
  return keypad.CheckKeyState(key);
}

bool Canvas::CheckKeyPulse(int key) {
  if (!BeginQuery(key)) return false;
  Keypad& keypad = *CurrentKeypad();
  if (const int softKey = SoftKeyOfTrigger(key))
    return keypad.CheckKeyPulse(softKey) || keypad.CheckKeyPulse(key);
  // A pulse of a joystick key comes from GetJoystickUp, whereas CheckKeyRepeat takes
  // GetJoystickDown, so the two answer at different moments of one push.
  if (const int index = GetJoystickIndex(key); index != -1) return GetJoystickUp(index);
  return keypad.CheckKeyPulse(key);
}

// Goes straight to the keypad: neither the soft keys of the triggers nor the joystick index is
// looked up here, unlike in CheckKeyPulse.
bool Canvas::GetKeyPulse(int key) { return BeginQuery(key) && CurrentKeypad()->GetKeyPulse(key); }

bool Canvas::CheckKeyRepeat(int key, int interval) {
  if (!BeginQuery(key)) return false;
  const Keypad& keypad = *CurrentKeypad();
  if (const int softKey = SoftKeyOfTrigger(key)) {
    return keypad.CheckKeyRepeat(softKey, interval) || keypad.CheckKeyRepeat(key, interval);
  }
  // The interval has no effect on a joystick key.
  if (const int index = GetJoystickIndex(key); index != -1) return GetJoystickDown(index);
  return keypad.CheckKeyRepeat(key, interval);
}

bool Canvas::CheckKeyDouble(int key, int interval) {
  return BeginQuery(key) && CurrentKeypad()->CheckKeyDouble(key, interval);
}

// Presses are written to the keypad in focus, while the queries above read the current one. The
// state bit stays set until KeyUp clears it. With pulse false the key is marked in
// keyPulseInvalid_, and a later press with pulse true takes that mark away again.
void Canvas::KeyDown(int key, bool pulse) {
  if (key == NO_KEY) return;
  Keypad& keypad = *GetFocusKeypad();
  keypad.keyStateWork_ |= key;
  keypad.keyEventState_ |= key;
  keypad.keyPulseInvalid_ = pulse ? keypad.keyPulseInvalid_ & ~key : keypad.keyPulseInvalid_ | key;
  keypad.physicalInputWork_ = beginPhysicalInput_;
  if (surfaceManager_) surfaceManager_->OnKeyDown(key);
}

void Canvas::KeyUp(int key) {
  if (key == NO_KEY) return;
  Keypad& keypad = *GetFocusKeypad();
  // Only the held bit goes. The bit in keyEventState_ stays, so a press and release that follow
  // closely still leave their event behind.
  keypad.keyStateWork_ &= ~key;
  keypad.physicalInputWork_ = beginPhysicalInput_;
  if (surfaceManager_) surfaceManager_->OnKeyUp(key);
}

void Canvas::KeyClick(int key) {
  if (key == NO_KEY) return;
  Keypad& keypad = *GetFocusKeypad();
  // The held bit is not touched, so a click needs no KeyUp after it.
  keypad.keyEventState_ |= key;
  keypad.physicalInputWork_ = beginPhysicalInput_;
  ClickOnSurfaces(key);
}

void Canvas::KeyClickImmediate(int key) {
  if (key == NO_KEY) return;
  Keypad& keypad = *GetFocusKeypad();
  // Writes keyPulse_ and physicalInput_ themselves, where KeyClick writes keyEventState_ and
  // physicalInputWork_.
  keypad.keyPulse_ |= key;
  keypad.physicalInput_ = beginPhysicalInput_;
  ClickOnSurfaces(key);
}

void Canvas::ClickOnSurfaces(int key) {
  if (!surfaceManager_) return;
  surfaceManager_->OnKeyDown(key);
  surfaceManager_->OnKeyUp(key);
}

bool Canvas::IsKeyboardKeyDown(int key) const {
  for (int row = 0; row < VALID_KEYS.Length() && row < onValidKeys_.Length(); row++) {
    // Only the first entry of a row gives the row its key ID, which is then read as a bit number:
    // ID 4 is looked for in the mask as 16.
    const int id = GetKeyID(VALID_KEYS[row].front());
    // The range keeps the shift defined and off the sign bit; a row whose ID lies outside it can't
    // match.
    if (onValidKeys_[row] && id >= 0 && id < 31 && (key & (1 << id)) != 0) return true;
  }
  return false;
}

void Canvas::ClearKeyBuffer() {
  IApplication::RunOnUiThread([this] {
    repeatedFinger_.reset();
    // The wish to spare a click is used up by this one clearing, whether or not a press is found.
    if (std::exchange(spareNextClick_, false)) {
      // Sent to the screen that was and not yet let go, or pressed in this frame's input.
      const platform::Input& devices = context::Devices();
      // True in the frame the press began and in the next one: a press of frame 100 counts in 100
      // and 101.
      const bool justBegun = IApplication::TotalFrames() - pressBegunFrame_ <= 1;
      const auto& fingers = devices.Touches();
      const auto finger = std::ranges::find_if(fingers, [&](const platform::Touch& touch) {
        return touch.phase == platform::TouchPhase::Began ||
               (justBegun && touch.phase != platform::TouchPhase::Ended &&
                touch.phase != platform::TouchPhase::Canceled);
      });
      // This has to run before onMouseButton_ is cleared below. A mouse press already sent comes
      // first, then one that is new in this frame's input, then a finger. The mouse cases leave
      // the finger ID empty, by which RepeatSparedClick tells them apart.
      if (onMouseButton_ && justBegun) {
        sparedClick_ = {onMousePosition_.x, onMousePosition_.y};
      } else if (!onMouseButton_ && devices.GetMouseButtonDown(0)) {
        sparedClick_ = {devices.MouseX(), devices.MouseY()};
      } else if (finger != fingers.end()) {
        sparedClick_ = {finger->x, finger->y, finger->fingerId};
      }
    }
    CurrentKeypad()->ClearKeyBuffer();
    if (surfaceManager_) {
      for (const Ref<surface::SurfaceBase>& surface : surfaceManager_->GetSurfaceList()) {
        surface->ClearTouchEvent();
        surface->touch_ = false;
      }
    }
    // The press that closed one screen must not end as a release on the next.
    invalidTouch_ = true;
    // Cleared without an ACTION_UP. MovePointer then has no press to end, and invalidTouch_ keeps
    // it from taking the button, if still held, for a new press.
    onMouseButton_ = false;
    DropCancelledTouches();
  });
}

void Canvas::RepeatSparedClick() {
  // Emptied as it is read, so one spared click is repeated once at most.
  const auto click = std::exchange(sparedClick_, std::nullopt);
  if (!click) return;
  const auto [x, y, finger] = *click;
  IApplication::RunOnUiThread([this, x, y, finger] {
    if (finger) {
      repeatedFinger_ = finger;
      platform::Machine::Current().input().PostTapFirst(*finger, x, y);
    } else {
      platform::Machine::Current().input().PostClickFirst(x, y);
    }
  });
}

// Replaces an earlier end time, even a later one. Keep ms within LONGEST_GUARD_MS, since
// CheckInputGuard drops a guard that lies further ahead.
void Canvas::SetInputGuard(int64_t ms) { inputGuardTime_ = JSystem::CurrentTimeMillis() + ms; }

void Canvas::SetInputGuard(form::FormBase& form, bool guard) {
  // Removing the form first keeps it from being listed twice, and is all that happens when guard
  // is false. The list holds weak references, so it doesn't keep a form alive.
  std::erase_if(inputGuardForms_,
                [&](const Weak<form::FormBase>& guarded) { return guarded.Lock() == &form; });
  if (guard) inputGuardForms_.push_back(RefTo(&form));
}

// Tries the key guard, the timed guard and the form guards in that order. Asking also tidies up:
// guards that have run out are cleared here, so this is not a plain getter.
bool Canvas::CheckInputGuard() {
  if (inputGuardAnyKey_ && KInput::anyKey) return true;
  inputGuardAnyKey_ = false;

  if (inputGuardTime_ != 0) {
    // A guard of 300 ms set at 5000 ends at 5300: at 5100 there are 200 left and input is refused,
    // at 5300 there are 0 and the guard is cleared.
    const int64_t left = inputGuardTime_ - JSystem::CurrentTimeMillis();
    if (left > 0 && left <= LONGEST_GUARD_MS) return true;
    inputGuardTime_ = 0;
  }

  std::erase_if(inputGuardForms_, [](const Weak<form::FormBase>& guarded) {
    const Ref<form::FormBase> form = guarded.Lock();
    return !form || form->GetProcessMode() == form::FormBase::MODE_FINISH;
  });
  // A listed form blocks input only while it is on top. Entries that lock to null were swept out
  // just above, so a missing top form matches none.
  return std::ranges::any_of(inputGuardForms_, [](const Weak<form::FormBase>& guarded) {
    return guarded.Lock() == context::TopForm();
  });
}

void Canvas::HoldOffPresses(int64_t ms) {
  // Can only lengthen the wait: a shorter request leaves a later end time in place.
  pressesHeldOffUntil_ = std::max(pressesHeldOffUntil_, JSystem::CurrentTimeMillis() + ms);
}

int64_t Canvas::PressesHeldOffFor() const {
  const int64_t left = pressesHeldOffUntil_ - JSystem::CurrentTimeMillis();
  return left > 0 && left <= LONGEST_GUARD_MS ? left : 0;
}

void Canvas::HoldOffPressesOutside(int64_t ms, float left, float top, float right, float bottom) {
  // Unlike HoldOffPresses, a new call replaces both the end time and the rectangle, even if the
  // old wait was longer.
  pressesOutsideHeldOffUntil_ = JSystem::CurrentTimeMillis() + ms;
  pressesTakenInside_ = {left, top, right, bottom};
}

int64_t Canvas::PressesOutsideHeldOffFor() const {
  const int64_t left = pressesOutsideHeldOffUntil_ - JSystem::CurrentTimeMillis();
  return left > 0 && left <= LONGEST_GUARD_MS ? left : 0;
}

bool Canvas::CheckJoystickGuard() {
  if (inputGuardJoystick_) {
    if (KInput::anyJoystick) return true;
    inputGuardJoystick_ = false;
    // Restamped at the moment the guard is let go, which starts the short wait that the last line
    // measures.
    inputGuardJoystickAppFrame_ = IApplication::TotalFrames();
  }
  return IApplication::TotalFrames() - inputGuardJoystickAppFrame_ < JOYSTICK_GUARD_FRAMES;
}

}  // namespace pivra::morla::ui
