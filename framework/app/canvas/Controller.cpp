// Reading the game controller, and working the key rows with it.
#include <cmath>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/input/KInput.h"
#include "framework/app/root/EditorPad.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/language/Language.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using platform::Axis;
using platform::KeyCode;
using util::Log;
using C = Canvas;

// The button of each input; the others are axes, or not read at all.
constexpr FixedArray<KeyCode, C::JOYSTICK_INDEX_MAX> JOYSTICK_CODE{KeyCode::JoystickButton0,
                                                                   KeyCode::JoystickButton1,
                                                                   KeyCode::JoystickButton3,
                                                                   KeyCode::JoystickButton2,
                                                                   KeyCode::None,
                                                                   KeyCode::None,
                                                                   KeyCode::JoystickButton4,
                                                                   KeyCode::JoystickButton5};

// Ties one input number to a hardware axis. The sign lets two opposite directions share an axis: a
// DpadX value of -1 reads as 1 for Left and as -1 for Right, so just Left passes a "greater than"
// test.
struct AxisSource {
  int index;
  Axis axis;
  float sign;
  const char* loggedAs = nullptr;
};
// The Right and Down numbers of the sticks have no row here, so GetJoystickAxis gives 0 for them.
// Read the Left or Up number and use its sign instead.
constexpr AxisSource JOYSTICK_AXES[] = {
    {C::JOYSTICK_INDEX_ZL, Axis::LeftTrigger, 1},
    {C::JOYSTICK_INDEX_ZR, Axis::RightTrigger, 1},
    {C::JOYSTICK_INDEX_Left, Axis::DpadX, -1},
    {C::JOYSTICK_INDEX_Up, Axis::DpadY, -1, "dpad1_horizontal"},
    {C::JOYSTICK_INDEX_Right, Axis::DpadX, 1},
    {C::JOYSTICK_INDEX_Down, Axis::DpadY, 1, "dpad1_horizontal"},
    // A stick's two axes go by the numbers of its Left and Up.
    {C::JOYSTICK_INDEX_StickLLeft, Axis::LeftX, 1},
    {C::JOYSTICK_INDEX_StickLUp, Axis::LeftY, 1},
    {C::JOYSTICK_INDEX_StickRLeft, Axis::RightX, 1},
    {C::JOYSTICK_INDEX_StickRUp, Axis::RightY, 1},
};

struct KeyToJoystick {
  int key;
  int index;
};
// Order matters, because GetJoystickIndex takes the first row that matches: a key value holding
// the bits of both KEY_A and KEY_B yields the index of A.
constexpr KeyToJoystick KEY_TO_JOYSTICK[] = {
    {C::KEY_A, C::JOYSTICK_INDEX_A},
    {C::KEY_B, C::JOYSTICK_INDEX_B},
    {C::KEY_X, C::JOYSTICK_INDEX_X},
    {C::KEY_Y, C::JOYSTICK_INDEX_Y},
    {C::KEY_L, C::JOYSTICK_INDEX_L},
    {C::KEY_R, C::JOYSTICK_INDEX_R},
    {C::KEY_ZL, C::JOYSTICK_INDEX_ZL},
    {C::KEY_ZR, C::JOYSTICK_INDEX_ZR},
    {C::KEY_PLUS, C::JOYSTICK_INDEX_Plus},
    {C::KEY_MINUS, C::JOYSTICK_INDEX_Minus},
    {C::KEY_LEFT, C::JOYSTICK_INDEX_Left},
    {C::KEY_UP, C::JOYSTICK_INDEX_Up},
    {C::KEY_RIGHT, C::JOYSTICK_INDEX_Right},
    {C::KEY_DOWN, C::JOYSTICK_INDEX_Down},
    {C::KEY_LSTICK_LEFT, C::JOYSTICK_INDEX_StickLLeft},
    {C::KEY_LSTICK_UP, C::JOYSTICK_INDEX_StickLUp},
    {C::KEY_LSTICK_RIGHT, C::JOYSTICK_INDEX_StickLRight},
    {C::KEY_LSTICK_DOWN, C::JOYSTICK_INDEX_StickLDown},
    {C::KEY_RSTICK_LEFT, C::JOYSTICK_INDEX_StickRLeft},
    {C::KEY_RSTICK_UP, C::JOYSTICK_INDEX_StickRUp},
    {C::KEY_RSTICK_RIGHT, C::JOYSTICK_INDEX_StickRRight},
    {C::KEY_RSTICK_DOWN, C::JOYSTICK_INDEX_StickRDown},
};

// Each button of the editor's pad: its name in the settings file, and the key row that it presses.
struct PadButton {
  const char* name;
  // A pointer to member, so that one table serves both for filling a pad from the file and for
  // reading it back by row.
  String EditorPad::*field;
  KeyCode row;
};
// L and R each fill three rows through one shared field. Keep each key row unique, since the
// lookup by row stops at the first match.
constexpr PadButton PAD_BUTTONS[] = {
    {"Up", &EditorPad::Up, KeyCode::UpArrow},
    {"Right", &EditorPad::Right, KeyCode::RightArrow},
    {"Down", &EditorPad::Down, KeyCode::DownArrow},
    {"Left", &EditorPad::Left, KeyCode::LeftArrow},
    {"A", &EditorPad::A, KeyCode::KeypadEnter},
    {"B", &EditorPad::B, KeyCode::Backspace},
    {"L", &EditorPad::L, KeyCode::Z},
    {"L", &EditorPad::L, KeyCode::LeftShift},
    {"L", &EditorPad::L, KeyCode::LeftControl},
    {"R", &EditorPad::R, KeyCode::X},
    {"R", &EditorPad::R, KeyCode::RightShift},
    {"R", &EditorPad::R, KeyCode::RightControl},
    {"Num0", &EditorPad::Num0, KeyCode::Keypad0},
    {"Num1", &EditorPad::Num1, KeyCode::Keypad1},
    {"Num2", &EditorPad::Num2, KeyCode::Keypad2},
    {"Num3", &EditorPad::Num3, KeyCode::Keypad3},
    {"Num4", &EditorPad::Num4, KeyCode::Keypad4},
    {"Num5", &EditorPad::Num5, KeyCode::Keypad5},
    {"Num6", &EditorPad::Num6, KeyCode::Keypad6},
    {"Num7", &EditorPad::Num7, KeyCode::Keypad7},
    {"Num8", &EditorPad::Num8, KeyCode::Keypad8},
    {"Num9", &EditorPad::Num9, KeyCode::Keypad9},
    {"Mode", &EditorPad::Mode, KeyCode::None},
};

// The file counts buttons from 1, with 0 for none.
String PadButtonName(const String& value) {
  try {
    const int number = java::lang::JInteger::ParseInt(value);
    // "3" in the file becomes "2", and "0" becomes null, which LoadEditorPad skips.
    return number == 0 ? nullptr : String::Of(number - 1);
  } catch (const Exception&) {
    return value;  // a name, not a number: it stands as it is
  }
}

// Wraps numbers past the end back into the arrays. A negative index stays negative under %, so the
// -1 of GetJoystickIndex must be filtered out before it gets here.
int Slot(int index) { return index % C::JOYSTICK_INDEX_MAX; }

}  // namespace

bool Canvas::IsJoystickEnable() { return Config::JOYSTICK_ENABLE; }

int Canvas::GetJoystickIndex(int key) {
  if (key == static_cast<int>(Keys::None) || !(key & KEY_GAMEPAD)) return -1;
  for (const KeyToJoystick& row : KEY_TO_JOYSTICK) {
    // Every bit of the row must be present in the key; sharing some of them is not enough.
    if ((key & row.key) == row.key) return row.index;
  }
  return -1;
}

void Canvas::InitJoystick() {
  joystickPointerAsobi_ = 0.1f;
  joystickPointer_.Fill(0);
  showsButtonHints_ = Config::IsConsole() || util::Language::IsJoystickEmulation();
  joystickButtonDraw_.clear();
  joystickKeyReverse_ = false;
  joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
  // Stays false until updateJoystickStateBegin first finds an input held.
  hasJoystick_ = false;
}

// Zeroing the counts raises no release. A button still held afterwards looks newly pressed to the
// next updateJoystickStateBegin, which flags it as down again.
void Canvas::resetJoystickState() {
  joystickPress.Fill(0);
  updateJoystickStateEnded();
}

// Down and up are flags for one pass, and updateJoystickStateBegin sets them but never clears
// them. This has to run between two such passes, or old flags would be seen again. The hold counts
// survive it.
void Canvas::updateJoystickStateEnded() {
  joystickDown.Fill(false);
  joystickUp.Fill(false);
}

// Advances the hold count of each input, which is the number of passes it has been held, and
// derives the down and up flags from it. The readers of those flags must run after this and before
// updateJoystickStateEnded.
void Canvas::updateJoystickStateBegin() {
  for (int index = 0; index < JOYSTICK_INDEX_MAX; index++) {
    // In the form editor the keyboard's C and Z stand in for ZR and ZL.
    const bool heldByKey = (index == JOYSTICK_INDEX_ZR && KInput::GetKey(KeyCode::C)) ||
                           (index == JOYSTICK_INDEX_ZL && KInput::GetKey(KeyCode::Z));
    int& count = joystickPress[index];
    if (!GetJoystickButton(index) && !(Config::USE_FORMEDITOR && heldByKey)) {
      // The exchange resets the count and hands back the old one, so a release is flagged once,
      // and not for an input that was already idle.
      if (std::exchange(count, 0) > 0) joystickUp[index] = true;
      continue;
    }
    // Down is set on the first pass and then on each pass once the repeat interval is reached.
    // With an interval of 30, it is set at counts 0, 30, 31 and so on, but not at 1 to 29.
    if (count == 0 || count >= defaultKeyRepeatInterval_) joystickDown[index] = true;
    // The form on top at the moment of pressing is remembered, so that IsRowPressedByController
    // can ignore a release that lands on a different form. Held passes must not overwrite it,
    // hence the test for 0.
    if (count == 0 && index == JOYSTICK_INDEX_X) pressedXButtonForm_ = context::TopForm();
    if (count == 0 && index == JOYSTICK_INDEX_Y) pressedYButtonForm_ = context::TopForm();
    count++;
    hasJoystick_ = true;
  }
}

bool Canvas::GetJoystickButton(int index, bool) const {
  index = Slot(index);
  if (JOYSTICK_CODE[index] != KeyCode::None) return KInput::GetKey(JOYSTICK_CODE[index]);
  // An axis counts as a button once it is strictly beyond the threshold. Numbers above
  // JOYSTICK_INDEX_Down are never buttons here, however far the stick is tilted.
  return index <= JOYSTICK_INDEX_Down && GetJoystickAxis(index) > JOYSTICK_AXIS_ASOBI;
}

// Returns the signed value without a dead zone, and 0 for an index with no axis. It neither wraps
// the index nor checks JOYSTICK_ENABLE; callers do that.
float Canvas::GetJoystickAxis(int index) const {
  const auto source = std::ranges::find(JOYSTICK_AXES, index, &AxisSource::index);
  if (source == std::end(JOYSTICK_AXES)) return 0;
  const float value = context::Devices().GetAxis(source->axis) * source->sign;
  if (value != 0 && source->loggedAs && Config::PRINT && !Config::MORLA_EDITOR) {
    Log::Info(String("Input.GetAxis(") + source->loggedAs + ") = " + value);
  }
  return value;
}

float Canvas::GetJoystickAnalog(int index, bool asobi) const {
  const float value = Config::JOYSTICK_ENABLE ? GetJoystickAxis(Slot(index)) : 0;
  // With asobi set, small values in either direction become 0. A value exactly at the threshold is
  // kept, although GetJoystickButton does not yet count it as pressed.
  return asobi && Abs(value) < JOYSTICK_AXIS_ASOBI ? 0 : value;
}

// Element 2 is the length of the tilt. With enableAsobi set, a tilt shorter than
// joystickPointerAsobi_ gives null rather than zeros, so callers must test for it.
Array<float> Canvas::GetJoystickPointer(bool enableAsobi) const {
  return enableAsobi && joystickPointer_[2] < joystickPointerAsobi_ ? nullptr : joystickPointer_;
}

// The common gate of the press, down, up, hold and analog press queries. The counts and flags
// behind it keep updating while a guard is up; they are merely hidden.
bool Canvas::IsJoystickReadable() {
  return Config::JOYSTICK_ENABLE && !InvalidJoystick && !CheckInputGuard() && !CheckJoystickGuard();
}

bool Canvas::GetJoystickPress(int index) {
  return IsJoystickReadable() && joystickPress[Slot(index)] > 0;
}
bool Canvas::GetJoystickDown(int index) {
  return IsJoystickReadable() && joystickDown[Slot(index)];
}
bool Canvas::GetJoystickUp(int index) { return IsJoystickReadable() && joystickUp[Slot(index)]; }

bool Canvas::GetJoystickHoldDown(int index, int frame) {
  if (!IsJoystickReadable()) return false;
  const int count = joystickPress[Slot(index)];
  if (Config::PRINT && count >= 1)
    Log::Info(String("GetJoystickHoldDown(") + index + ")    " + count + "/" + frame);
  // Stays true for as long as the hold lasts, not just on the pass that reaches the limit. A frame
  // of 0 is met even by an idle input.
  return count >= frame;
}

bool Canvas::GetJoystickAnalogPress(int index, bool asobi) {
  return IsJoystickReadable() && GetJoystickAnalog(index, asobi) != 0;
}

// Unlike GetJoystickPress, this ignores the input guards and reports the raw count.
int Canvas::GetJoystickPressCount(int index) const {
  return Config::JOYSTICK_ENABLE ? joystickPress[Slot(index)] : 0;
}

KeyCode Canvas::GetJoystick2Keycode(int index) const {
  if (index == JOYSTICK_INDEX_ZL) return assignedKeyCodeZL_;
  return index == JOYSTICK_INDEX_ZR ? assignedKeyCodeZR_ : KeyCode::None;
}

// DecideControllerButtons looks the assignment up afresh for both press and release, so change it
// while the triggers are up; otherwise the release goes to the new key.
void Canvas::SetJoystickKeyCode(KeyCode ZL, KeyCode ZR) {
  assignedKeyCodeZL_ = ZL;
  assignedKeyCodeZR_ = ZR;
}

void Canvas::ChangeControllerType() {
  controllerIndex_ = (controllerIndex_ + 1) % CONTROLLER_TABLE.Length();
  joystickPointer_.Fill(0);
}

void Canvas::SetControllerType(int controllerType) {
  for (int i = 0; i < CONTROLLER_TABLE.Length(); i++) {
    // An unknown type leaves the current choice in place, yet the pointer below is cleared either
    // way.
    if (CONTROLLER_TABLE[i] == controllerType) controllerIndex_ = i;
  }
  joystickPointer_.Fill(0);
}

// Gathers the stick and the button roles once, so that all the key rows of a pass are judged on
// the same values.
Canvas::ControllerFrame Canvas::ReadControllerFrame() const {
  ControllerFrame frame;
  if (!Config::JOYSTICK_ENABLE) return frame;
  frame.h = GetJoystickAxis(JOYSTICK_INDEX_StickLLeft);
  frame.v = GetJoystickAxis(JOYSTICK_INDEX_StickLUp);
  frame.topForm = context::TopForm();
  if (!frame.topForm) return frame;
  // A form that has given A or B another use has no OK or no cancel button.
  if (frame.topForm->JoystickAKeycode() == KeyCode::KeypadEnter) frame.okButton = JOYSTICK_INDEX_A;
  if (frame.topForm->JoystickBKeycode() == KeyCode::Backspace)
    frame.cancelButton = JOYSTICK_INDEX_B;
  // Swapping comes last, after the form has had its say: with both roles set, B becomes OK and A
  // becomes cancel.
  if (joystickKeyReverse_) std::swap(frame.okButton, frame.cancelButton);
  return frame;
}

bool Canvas::IsRowPressedByController(KeyCode row, const ControllerFrame& frame) {
  if (!Config::JOYSTICK_ENABLE) return false;
  // Buttons act when they are released, which leaves holding them free for other uses.
  const auto released = [&](int button) { return button != -1 && GetJoystickUp(button); };
  // Directions hold for as long as the stick or the D-pad does, unlike the buttons, which act on
  // release.
  const auto tilted = [&](float stick, int dpad) {
    return IsJoystick() && (stick > JOYSTICK_AXIS_ASOBI || GetJoystickPress(dpad));
  };
  const Ptr<form::FormBase> top = frame.topForm;

  switch (row) {
    case KeyCode::Backspace: return released(frame.cancelButton);
    case KeyCode::M:
      // X works this row if the top form maps X to it and was also on top when X was pressed. A
      // form opened or uncovered while X is held therefore does not react to its release.
      return !IsRemocon() && released(JOYSTICK_INDEX_X) && top && top->JoystickXKeycode() == row &&
             top == pressedXButtonForm_.Lock();
    case KeyCode::KeypadEnter:
      if (!IsJoystick()) return false;
      return released(frame.okButton) ||
             (released(JOYSTICK_INDEX_Y) && top && top->JoystickYKeycode() == row &&
              top == pressedYButtonForm_.Lock());
    // Up is negative on the vertical axis, so a v of -0.8 is tested as 0.8.
    case KeyCode::UpArrow: return tilted(-frame.v, JOYSTICK_INDEX_Up);
    case KeyCode::DownArrow: return tilted(frame.v, JOYSTICK_INDEX_Down);
    case KeyCode::RightArrow: return tilted(frame.h, JOYSTICK_INDEX_Right);
    case KeyCode::LeftArrow: return tilted(-frame.h, JOYSTICK_INDEX_Left);
    case KeyCode::F11: return released(JOYSTICK_INDEX_ZL);
    case KeyCode::F12: return released(JOYSTICK_INDEX_ZR);
    case KeyCode::LeftShift: return released(JOYSTICK_INDEX_L);
    case KeyCode::RightShift: return released(JOYSTICK_INDEX_R);
    default: return false;
  }
}

// Needs the flags of the current pass, so it belongs between updateJoystickStateBegin and
// updateJoystickStateEnded.
void Canvas::DecideControllerButtons(const ControllerFrame& frame, Ptr<Keypad> focus) {
  if (!Config::JOYSTICK_ENABLE) return;
  if (IsJoystick()) {
    joystickPointer_[0] = frame.h;
    joystickPointer_[1] = frame.v;
    // The length of the tilt, which GetJoystickPointer compares with its dead zone: h 0.6 and v
    // 0.8 give 1.
    joystickPointer_[2] = std::sqrt(frame.h * frame.h + frame.v * frame.v);
  }
  for (int index = 0; index < JOYSTICK_INDEX_MAX; index++) {
    const KeyCode assigned = GetJoystick2Keycode(index);
    // As the down flag repeats during a long hold, the assigned key is sent as pressed repeatedly
    // too.
    if (assigned != KeyCode::None && GetJoystickDown(index)) SendPhysicalKey(assigned, true, focus);
    // No guard may hide the release, or the key would stay down.
    if (assigned != KeyCode::None && joystickUp[index]) SendPhysicalKey(assigned, false, focus);
    if (GetJoystickUp(index)) FadeButtonHints(index);
  }
}

void Canvas::LoadEditorPad() {
  platform::Files& files = platform::Machine::Current().files();
  const std::string path = files.DataFolder() + "/morla_joystick.ini";
  if (!files.IsFile(path)) return;

  // A fresh pad replaces the earlier one, so buttons missing from the file do not keep their old
  // settings. Without a file, the function returns before this and editorPad_ stays as it was.
  editorPad_ = MakeRef<EditorPad>();
  const std::vector<uint8_t> bytes = files.Read(path);
  for (const String& line : String(std::string(bytes.begin(), bytes.end())).Split(u'\n')) {
    const Array<String> parts = line.Split(u'=');
    // A line without "=" gives null and is skipped; "A = 3" gives "2" for A. Anything after a
    // second "=" is ignored.
    const String value = parts.Length() < 2 ? nullptr : PadButtonName(parts[1].Trim());
    if (value.IsNullOrEmpty()) continue;
    for (const PadButton& button : PAD_BUTTONS) {
      // Names must match exactly, including case. If a button is listed twice, the later usable
      // value wins, while a later 0 leaves the earlier one standing.
      if (parts[0].Trim() == button.name) *editorPad_.*button.field = value;
    }
  }
}

bool Canvas::IsRowPressedByEditorPad(KeyCode row) const {
  if (!Config::MORLA_EDITOR || !editorPad_) return false;
  // Finds the pad button for the row, then asks for the key stored in that button's field. Rows
  // absent from the table are never pressed.
  const auto button = std::ranges::find(PAD_BUTTONS, row, &PadButton::row);
  return button != std::end(PAD_BUTTONS) && EditorPad::GetKey(*editorPad_.*button->field);
}

}  // namespace pivra::morla::ui
