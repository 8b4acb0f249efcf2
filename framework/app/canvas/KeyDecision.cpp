// From the physical keys to the bits of a keypad.
#include "framework/app/canvas/Canvas.h"
#include "framework/app/component/UIComponent.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/input/KInput.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/geometry/Point.h"
#include "framework/foundation/thread/JSystem.h"
#include "platform/Input.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using component::DisplayModes;
using component::UIComponent;
using context::Devices;
using platform::KeyCode;
using enum platform::KeyCode;

// Lifts a floating component above the ordinary ones in GetFocusKeypad, as long as their layers
// differ by less than 1000.
constexpr int FLOAT_LAYER_OFFSET = 1000;
constexpr int WHEEL_VERTICAL = 1;

// Relies on the ten digits having consecutive codes, as IsDigit and GetKeyID do too.
KeyCode Digit(KeyCode zero, int digit) {
  return static_cast<KeyCode>(static_cast<int>(zero) + digit);
}
bool IsDigit(KeyCode code, KeyCode zero) { return code >= zero && code <= Digit(zero, 9); }
bool IsAnyOf(KeyCode code, std::initializer_list<KeyCode> codes) {
  return std::ranges::count(codes, code) > 0;
}
bool IsArrow(KeyCode code) { return IsAnyOf(code, {UpArrow, RightArrow, DownArrow, LeftArrow}); }

// In paint mode Shift belongs to the ruler, and Control takes over the soft keys.
bool ControlIsSoftKey() {
  // Whenever this holds, ShiftIsSoftKey holds as well, since both need the meta key here. Code
  // that chooses between the two must therefore ask this one first.
  return !Config::JOYSTICK_ENABLE && IApplication::IsPaintModeEnable() &&
         IApplication::IsMetaKeyEnable();
}

}  // namespace

bool Canvas::ShiftIsSoftKey() { return Config::JOYSTICK_ENABLE || IApplication::IsMetaKeyEnable(); }

namespace {

bool IsControlShift(KeyCode shift) {
  // Both keys have to be on the same side of the keyboard; left Shift with right Control doesn't
  // count.
  if (shift == LeftShift) return KInput::GetKey(LeftShift) && KInput::GetKey(LeftControl);
  return shift == RightShift && KInput::GetKey(RightShift) && KInput::GetKey(RightControl);
}

// A Shift that is a soft key presses it when let go, and only when no other key went down while it
// was held: Shift is also how a keyboard types "+" and the other shifted signs, which must never
// press a soft key. The flags say which Shift, left or right, has been part of such a chord.
bool shiftChorded[2] = {false, false};

bool IsShiftTapped(KeyCode shift) {
  bool& chorded = shiftChorded[shift == LeftShift ? 0 : 1];
  // Cleared before the keystrokes are read, so a key that goes down in the same frame as Shift
  // still makes a chord.
  if (KInput::GetKeyDown(shift)) chorded = false;
  for (const platform::Keystroke& stroke : Devices().Keystrokes()) {
    if (stroke.key != None && stroke.key != LeftShift && stroke.key != RightShift) chorded = true;
  }
  // True only in the frame in which Shift is let go. DecideKeyState then sends the soft key down
  // in that round and up in the next.
  return KInput::GetKeyUp(shift) && !chorded;
}

}  // namespace

// The first key of a row is the one that is sent on for the whole row, and the others are
// alternatives to it: W is sent as UpArrow, Alpha7 as Keypad7. GetKeyID therefore needs to know
// only the first keys.
void Canvas::BuildKeyTable() {
  std::vector<KeyRow> rows;
  for (int digit = 0; digit <= 9; digit++)
    rows.push_back({Digit(Keypad0, digit), Digit(Alpha0, digit)});
  rows.insert(rows.end(), {{Asterisk},
                           {Hash},
                           {KeypadMultiply},
                           {KeypadDivide},
                           {UpArrow, W},
                           {RightArrow, D},
                           {DownArrow, S},
                           {LeftArrow, A},
                           {Escape},
                           {Home},
                           {Backspace},
                           {M},
                           {F11, Z},
                           {F12, C}});
  // Tested before Shift, because ShiftIsSoftKey is also true whenever Control is the soft key.
  if (Config::MORLA_EDITOR && ControlIsSoftKey()) {
    rows.insert(rows.end(), {{LeftControl}, {RightControl}, {KeypadEnter, Space, Z, Return}});
  } else if (ShiftIsSoftKey()) {
    rows.insert(rows.end(), {{LeftShift}, {RightShift}, {KeypadEnter, Space, Z, Return}});
  } else {
    rows.insert(rows.end(), {{Z}, {X}, {KeypadEnter, Space, Return}});
  }
  // Each branch adds three rows to the 10 digits and the 14 fixed ones, so the table has 27
  // whichever applies. heldOffRows_ is sized only once and relies on that: a branch with another
  // number of rows would make it the wrong length.
  VALID_KEYS = Array<KeyRow>::CopyOf(rows);
  onValidKeys_ = Array<bool>(VALID_KEYS.Length());
}

// Gives the number of the key's bit in a keypad, or -1 for a key that has none. Escape and M have
// none and act through PressBackOrMenu instead. Keypad7 gives KEYID_0 + 7.
int Canvas::GetKeyID(KeyCode keyCode) const {
  if (IsDigit(keyCode, Keypad0))
    return KEYID_0 + static_cast<int>(keyCode) - static_cast<int>(Keypad0);
  switch (keyCode) {
    case Asterisk:
    case KeypadMultiply: return KEYID_ASTERISK;
    case Hash:
    case KeypadDivide: return KEYID_POUND;
    case LeftArrow: return KEYID_LEFT;
    case UpArrow: return KEYID_UP;
    case RightArrow: return KEYID_RIGHT;
    case DownArrow: return KEYID_DOWN;
    case Return:
    case Space:
    case KeypadEnter: return KEYID_SELECT;
    case Z:
    case F11: return KEYID_SOFT3;
    case C:
    case F12: return KEYID_SOFT4;
    // In the form editor Backspace sets no bit, though OnKeyDown still passes it to
    // PressBackOrMenu.
    case Backspace: return Config::USE_FORMEDITOR ? -1 : KEYID_B_BACK;
    case LeftShift: return ShiftIsSoftKey() ? KEYID_SOFT1 : -1;
    case RightShift: return ShiftIsSoftKey() ? KEYID_SOFT2 : -1;
    case LeftControl: return ControlIsSoftKey() ? KEYID_SOFT1 : -1;
    case RightControl: return ControlIsSoftKey() ? KEYID_SOFT2 : -1;
    default: return -1;
  }
}

void Canvas::DecideKeyState() {
  IApplication::RunOnUiThread([this] {
    if (Config::JOYSTICK_ENABLE) {
      // The controller is brought up to date first, because Decide reads its buttons.
      updateJoystickStateEnded();
      updateJoystickStateBegin();
    }
    // The keys note their device in the work field during Decide, so a key pressed in this round
    // shows in lastInputDevice_ from the next one.
    lastInputDevice_ = lastInputDeviceWork_;
    Decide();
    // Cleared only after Decide, where IsTurnedByWheel uses the count to choose between vertical
    // and sideways.
    checkUpDownKeyCount_ = 0;
  });
}

void Canvas::Decide() {
  // Allows repeats again for this round; IsTurnedByWheel forbids them if the wheel stands in for
  // an arrow.
  Keypad::InvalidKeyRepeat = false;
  isReplayInput_ = false;
  ReleaseWheelLock();
  const auto& fingers = Devices().Touches();
  // A press once held off stays invalid until all fingers and the mouse button are up.
  if (fingers.empty() && !Devices().GetMouseButton(0)) invalidTouch_ = false;
  // The touch that comes again for the screen it was meant for begins alone, the finger that made
  // it lifted the frame before; it is the player's, not one left over from the cleared screen.
  if (repeatedFinger_ && std::ranges::any_of(fingers, [&](const platform::Touch& touch) {
        return touch.fingerId == *repeatedFinger_ && touch.phase == platform::TouchPhase::Began;
      })) {
    // With a second finger or the button down, the touches stay invalid. The finger is forgotten
    // in either case, so the exception is made once.
    if (fingers.size() == 1 && !Devices().GetMouseButton(0)) invalidTouch_ = false;
    repeatedFinger_.reset();
  }
  NotePressBegun();
  // Has to follow the two releases above, which would otherwise clear the invalidTouch_ that it
  // sets.
  HoldOffNewTouches();

  // Controller and focus are read once, so all rows of this round are judged by the same frame and
  // sent to the same keypad.
  const ControllerFrame controller = ReadControllerFrame();
  const Ptr<Keypad> focus = GetFocusKeypad();
  const int wheelMode = GetMouseWheelMode();
  if (context::IsGuiMode() && KInput::GetKey(Escape)) {
    IApplication::GetCurrentApp()->CancelGUI_Dialog();
    SetInputGuardKey();
  }

  bool keyHeld = false;
  // Rows that aren't pressed go through the loop as well: that is how IsRowLetThrough ends a hold
  // and SetRowPressed sends the key up.
  for (int row = 0; row < VALID_KEYS.Length(); row++) {
    const KeyCode canonical = VALID_KEYS[row].front();
    const bool typed = IsRowHeld(VALID_KEYS[row], wheelMode) || IsRowPressedByEditorPad(canonical);
    // Counts rows per round, not presses: two rows held for three rounds add 6. Controller buttons
    // aren't counted.
    if (typed) pressKeyboardCount_++;
    const bool pressed = typed || IsRowPressedByController(canonical, controller);
    // Taken before the hold-off is applied, so NoteHeld also hears of keys that aren't let
    // through.
    keyHeld = keyHeld || pressed;
    SetRowPressed(row, IsRowLetThrough(row, pressed), focus);
  }
  NoteHeld(keyHeld);

  if (Config::MORLA_EDITOR && KInput::GetKeyUp(F6)) ChangeJoystickButtonType();
  DecideZoom(wheelMode);
  DecideControllerButtons(controller, focus);
  DecideMouse(wheelMode);
  // Comes after the rows, the controller and the mouse, so that the bits they set in keyStateWork_
  // are there when the keypad decides.
  CurrentKeypad()->DecideKeyState();

  // Asked at the end because IsRowHeld and IsKeyHeld set anyKeyboard while the rows are read.
  if (KInput::anyKeyboard || KInput::anyJoystick || !Devices().Touches().empty()) {
    IApplication::SetMouseCursor(type::Point::Null);
  }
}

void Canvas::NotePressBegun() {
  const bool buttonDown = Devices().GetMouseButton(0);
  const bool buttonCame = buttonDown && !buttonWasDown_;
  // Updated before the early return, so that a button held down counts as new in its first round
  // only.
  buttonWasDown_ = buttonDown;
  const auto fingers = Devices().Touches();
  const auto finger = std::ranges::find_if(fingers, [](const platform::Touch& touch) {
    return touch.phase == platform::TouchPhase::Began;
  });
  if (finger == fingers.end() && !buttonCame) return;
  pressBegunAt_ = java::lang::JSystem::CurrentTimeMillis();
  pressBegunFrame_ = IApplication::TotalFrames();
  // The button goes first when both came at once. Without it, the return above has made sure that
  // finger points to a touch.
  pressBegunPoint_ = buttonCame ? std::array<float, 2>{Devices().MouseX(), Devices().MouseY()}
                                : std::array<float, 2>{finger->x, finger->y};
}

// Marks a press that begins now as invalid if all presses are held off, if it lies outside the
// area still allowed, or if heldOffSpot_ claims its place. A finger counts only in its Began
// phase, so one that was already down isn't cut short.
void Canvas::HoldOffNewTouches() {
  if (invalidTouch_) return;
  const bool all = PressesHeldOffFor() > 0;
  const bool outside = PressesOutsideHeldOffFor() > 0;
  if (!all && !outside && !heldOffSpot_) return;
  const auto [left, top, right, bottom] = pressesTakenInside_;
  const auto heldOff = [&](float x, float y) {
    // Right and bottom edges are outside: with left 0 and right 100, an x of 99 is allowed and 100
    // is held off.
    return all || (outside && (x < left || x >= right || y < top || y >= bottom)) ||
           (heldOffSpot_ && heldOffSpot_(x, y));
  };
  // Taken off the finger's y for the test alone; the mouse needs no shift, and heldOffPressPoint_
  // keeps the y that the device gave.
  const float shift = GetStatusBarTouchShift();
  const auto fingers = Devices().Touches();
  const auto finger = std::ranges::find_if(fingers, [&](const platform::Touch& touch) {
    return touch.phase == platform::TouchPhase::Began && heldOff(touch.x, touch.y - shift);
  });
  const bool buttonDown = Devices().GetMouseButton(0) && !onMouseButton_ &&
                          heldOff(Devices().MouseX(), Devices().MouseY());
  if (finger == fingers.end() && !buttonDown) return;
  invalidTouch_ = true;
  heldOffPressAt_ = java::lang::JSystem::CurrentTimeMillis();
  heldOffPressPoint_ = buttonDown ? std::array<float, 2>{Devices().MouseX(), Devices().MouseY()}
                                  : std::array<float, 2>{finger->x, finger->y};
}

// Decides at the moment of pressing and sticks to it. A key pressed during a hold-off stays
// blocked until it is let go, even if the hold-off ends first, and a key that was already down
// when the hold-off began goes on working.
bool Canvas::IsRowLetThrough(int row, bool pressed) {
  if (!heldOffRows_) heldOffRows_ = Array<bool>(VALID_KEYS.Length());
  if (!pressed) {
    heldOffRows_[row] = false;
    return false;
  }
  // Neither down nor blocked means a fresh press. The time of a soft key is noted before the
  // hold-off is looked at, so a blocked press leaves its time as well.
  if (!onValidKeys_[row] && !heldOffRows_[row]) {
    const int id = GetKeyID(VALID_KEYS[row].front());
    if (id == KEYID_SOFT1 || id == KEYID_SOFT2) {
      softKeyTypedAt_[id == KEYID_SOFT1 ? 0 : 1] = java::lang::JSystem::CurrentTimeMillis();
    }
  }
  if (!onValidKeys_[row] && !heldOffRows_[row] && PressesHeldOffFor() > 0) {
    heldOffRows_[row] = true;
    // The same flag that PressBackOrMenu raises when it finds nothing to answer the menu key.
    if (VALID_KEYS[row].front() == M) menuKeyUnanswered_ = true;
  }
  return !heldOffRows_[row];
}

void Canvas::NoteHeld(bool keyHeld) {
  // With nothing held the old values stay, so they tell when something was last held and over
  // which top form.
  if (!keyHeld && !Devices().GetMouseButton(0) && Devices().Touches().empty()) return;
  lastHeldTime_ = java::lang::JSystem::CurrentTimeMillis();
  const Ptr<form::FormManagerBase> forms = context::FormManager();
  lastHeldOver_ = forms && forms->GetFormsNum() > 0 ? forms->GetTopForm() : nullptr;
}

void Canvas::ReleaseWheelLock() {
  if (!verticalWheelScrollLock_) return;
  // The lock belongs to the form that was on top when it was set. Another form on top, a
  // controller or any key ends it.
  if (verticalWheelScrollDialog_.Lock() != context::TopForm() || KInput::anyJoystick ||
      KInput::anyKey) {
    verticalWheelScrollLock_ = false;
    verticalWheelScrollDialog_ = nullptr;
  }
}

bool Canvas::IsRowHeld(const KeyRow& row, int wheelMode) {
  return std::ranges::any_of(row, [&](KeyCode code) {
    // In GUI mode only the arrows and Return get through to the keypads.
    if (context::IsGuiMode() && !IsArrow(code) && code != Return) return false;
    // These keys then move and press the cursor.
    if (IsScreenCursor() && (IsArrow(code) || IsAnyOf(code, {KeypadEnter, Return, W, A, S, D})))
      return false;
    if ((code == LeftShift || code == RightShift) && ShiftIsSoftKey()) {
      // Shift is answered only by a tap, so it skips IsKeyHeld and has to note the keyboard as the
      // last device itself.
      if (!IsShiftTapped(code)) return false;
      KInput::anyKeyboard = true;
      lastInputDeviceWork_ = InputDevices::Keyboard;
      return true;
    }
    // While the wheel zooms, it doesn't stand in for the arrows; DecideZoom gets it instead.
    return IsKeyHeld(code) || (wheelMode != WHEEL_MODE_ZOOM && IsTurnedByWheel(code));
  });
}

bool Canvas::IsKeyHeld(KeyCode code) {
  if (!KInput::GetKey(code)) return false;
  // Noted before the chord is ruled out, since Control and Shift are use of the keyboard even when
  // they press nothing.
  KInput::anyKeyboard = true;
  lastInputDeviceWork_ = InputDevices::Keyboard;
  // Control and Shift together turn the wheel sideways, and press no soft key.
  return !IsControlShift(code);
}

bool Canvas::IsTurnedByWheel(KeyCode code) {
  const float wheel = KInput::GetMouseWheel();
  if (wheel == 0 || !IsArrow(code)) return false;

  const bool sideways = IsControlShift(LeftShift) || IsControlShift(RightShift);
  const Ptr<surface::SurfaceBase> view = GetFirstSurface();
  const int orientation = view ? view->GetMouseWheelOrientation() : 0;
  // A surface with an orientation of its own settles the matter, even against Control and Shift.
  // With 0, the wheel is vertical only if up or down was asked about since the last round, no
  // chord is held and no lock is set.
  const bool vertical = orientation != 0
                            ? orientation == WHEEL_VERTICAL
                            : checkUpDownKeyCount_ > 0 && !sideways && !verticalWheelScrollLock_;
  const KeyCode forward = vertical ? DownArrow : RightArrow;
  const KeyCode backward = vertical ? UpArrow : LeftArrow;
  // A negative turn means down or right. With orientation 0 and a count of 0, a wheel of -1
  // answers for RightArrow and no other arrow.
  if (code != (wheel < 0 ? forward : backward)) return false;

  Keypad::InvalidKeyRepeat = true;
  // A turn that went sideways without the chord locks the wheel to sideways, so that it doesn't
  // change direction under the same form when the count rises later.
  if (!vertical && !sideways) {
    verticalWheelScrollLock_ = true;
    verticalWheelScrollDialog_ = context::TopForm();
  }
  return true;
}

void Canvas::SetRowPressed(int row, bool pressed, Ptr<Keypad> focus) {
  // Stores the new state and stops unless it differs from the old one, so a held key is sent down
  // once and up once.
  if (std::exchange(onValidKeys_[row], pressed) == pressed) return;
  const KeyCode canonical = VALID_KEYS[row].front();
  // From here on IsKeyOfAbsentKeyboard lets E, Q, F11 and F12 through.
  if (pressed && canonical == KeypadEnter) hasKeyboard_ = true;
  SendPhysicalKey(canonical, pressed, focus);
}

void Canvas::SendPhysicalKey(KeyCode code, bool down, Ptr<Keypad> keypad) {
  BeginPhysicalInput();
  // Ends the physical input even if a handler throws. OnKeyDown copies beginPhysicalInput_ into
  // the keypads, so it must run between the two calls.
  Finally end([&] { EndPhysicalInput(); });
  if (down) {
    OnKeyDown(code, KeyEvent(KeyEvent::ACTION_DOWN, static_cast<int>(code)), {keypad});
  } else {
    OnKeyUp(code, KeyEvent(KeyEvent::ACTION_UP, static_cast<int>(code)), {keypad});
  }
}

bool Canvas::OnKeyDown(KeyCode keyCode, const KeyEvent& evt, Span<const Ptr<Keypad>> keypads) {
  // Without a list the canvas's own keypad gets the key.
  if (keypads.Length() == 0) return OnKeyDown(keyCode, evt, {&keypad_});
  if (IsKeyOfSubForm(keyCode)) return true;
  if (IsKeyOfAbsentKeyboard(keyCode)) return false;
  // The surfaces hear of the key before repeats are dropped, so they get those too; the keypads
  // and the back key don't.
  if (surfaceManager_) surfaceManager_->OnKeyDown(keyCode, evt);
  if (evt.GetRepeatCount() != 0) return true;

  if (const int id = GetKeyID(keyCode); id != -1 && !(disableKeyBits_ & Bit(id))) {
    for (const Ptr<Keypad> keypad : keypads) {
      keypad->keyStateWork_ |= Bit(id);
      keypad->physicalInputWork_ = beginPhysicalInput_;
    }
    if (surfaceManager_) surfaceManager_->OnKeyDown(Bit(id));
  }
  // Outside the test for the bit, so back and menu work for keys without a bit or with a disabled
  // one. Backspace can do both: set its bit and go back.
  if (IsAnyOf(keyCode, {Backspace, Escape, M})) PressBackOrMenu(keyCode);
  return true;
}

bool Canvas::OnKeyUp(KeyCode keyCode, const KeyEvent& evt, Span<const Ptr<Keypad>> keypads) {
  if (keypads.Length() == 0) return OnKeyUp(keyCode, evt, {&keypad_});
  if (IsKeyOfSubForm(keyCode)) return true;
  if (IsKeyOfAbsentKeyboard(keyCode)) return false;
  const int id = GetKeyID(keyCode);
  if (evt.GetRepeatCount() != 0 || id == -1 || (disableKeyBits_ & Bit(id))) return true;

  // Clears this key's bit alone; other keys held at the same time keep theirs.
  for (const Ptr<Keypad> keypad : keypads) keypad->keyStateWork_ &= ~Bit(id);
  if (surfaceManager_) surfaceManager_->OnKeyUp(Bit(id));
  return true;
}

// Windows made in the form editor have no use for the phone's number keys.
bool Canvas::IsKeyOfSubForm(KeyCode keyCode) const {
  if (!Config::USE_FORMEDITOR || Config::MORLA_EDITOR) return false;
  const Ref<form::FormBase> top = context::TopForm();
  return top && top->IsSubFormEx() &&
         (IsDigit(keyCode, Alpha0) || IsDigit(keyCode, Keypad0) ||
          IsAnyOf(keyCode, {Hash, Asterisk, KeypadDivide, KeypadMultiply}));
}

// Some phones send these from their side buttons, so they count only once a keyboard is known.
bool Canvas::IsKeyOfAbsentKeyboard(KeyCode keyCode) const {
  return IsAnyOf(keyCode, {E, Q, F11, F12}) && !hasKeyboard_ && !hasJoystick_ &&
         Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::MORLA_EDITOR;
}

void Canvas::PressBackOrMenu(KeyCode keyCode) {
  if (const Ptr<IApplication> app = IApplication::GetCurrentApp(); app && app->IsTermination())
    return;
  const bool back = keyCode != M;
  // Set even if a soft key takes the press below, so the keypad in focus learns of it either way.
  if (back) GetFocusKeypad()->keyBackWork_ = true;

  // A soft key whose label means back or menu goes first; -1 means that none is shown. Only then
  // does back go to the form manager, and an unanswered menu key raises its flag.
  const int softKey =
      FindSoftKey(back ? backSoftLabels_ : menuSoftLabels_, showSoftLabel_.Length());
  if (!back && softKey != -1) menuKeyPressedAt_ = java::lang::JSystem::CurrentTimeMillis();
  if (softKey == KEY_SOFT1 || softKey == KEY_SOFT2) {
    KeyDown(softKey);
  } else if (softKey != -1) {
    // A keypad lets go of only the first two soft keys by itself.
    KeyClick(softKey);
  } else if (back && context::FormManager() && !CheckInputGuard()) {
    // Under the input guard a back press without a soft key is dropped. The argument tells Escape
    // from Backspace.
    context::FormManager()->ProcessBackKey(keyCode == Escape);
  } else if (!back) {
    menuKeyUnanswered_ = true;
  }
}

// Finds the keypad that physical keys go to: that of the visible, enabled component with the
// highest layer, or the canvas's own if no component has one.
Ptr<Keypad> Canvas::GetFocusKeypad() {
  Ptr<Keypad> focus = &keypad_;
  const Ptr<form::FormManagerBase> manager = context::FormManager();
  if (!manager) return focus;

  int bestLayer = std::numeric_limits<int>::min();
  try {
    const Array<Ref<form::FormBase>> forms = manager->GetForms();
    for (int i = 0; i < forms.Length(); i++) {
      for (const Ref<UIComponent>& candidate : forms[i]->Components()) {
        const bool floats = candidate->DisplayMode == DisplayModes::Float;
        const bool modal = candidate->Visible() && candidate->Enable && candidate->GetKeypad();
        const int layer = candidate->Layer + (floats ? FLOAT_LAYER_OFFSET : 0);
        // Forms below the top one take part only with floating components. On equal layers the
        // later one wins. A floating component on layer 0 counts as 1000 and so beats an ordinary
        // one on layer 5.
        if (!modal || (!floats && i < forms.Length() - 1) || layer < bestLayer) continue;
        focus = candidate->GetKeypad();
        bestLayer = layer;
      }
    }
  } catch (const Exception& e) {
    // The best keypad found before the failure is still returned, so the keys keep a target.
    util::Log::Info("GetFocusKeypad", e);
  }
  return focus;
}

}  // namespace pivra::morla::ui
