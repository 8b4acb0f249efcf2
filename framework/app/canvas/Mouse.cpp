// The mouse as a finger, and the wheel, the zoom keys and the right stick as a pinch of two.
#include "framework/app/canvas/Canvas.h"
#include "framework/app/component/UIComponent.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/input/KInput.h"
#include "framework/app/manager/ActionReplay.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/render/Offscreen.h"
#include "platform/Input.h"

namespace pivra::morla::ui {

// The mouse in one decision, live or replayed.
struct MouseState {
  float ScreenX() const { return ToInt(x); }
  // Turns the upward y into a downward one: on a screen 1080 high, y = 100 becomes 980.
  float ScreenY() const { return context::ScreenHeight() - ToInt(y); }

  bool left = false, right = false;
  float x = 0, y = 0;  // y upwards
  float wheel = 0;
  bool capture = false;
  // Passed on to isReplayInput_ when a button is down.
  bool replayed = false;
};

namespace {

using common::cfg::Config;
using context::Devices;
using context::ScreenHeight;
using context::ScreenWidth;
using java::lang::JSystem;
using platform::KeyCode;
using surface::MotionEvent;

// The zoom keys' pinch is measured on a screen of this width, and scaled to the real one.
constexpr int REFERENCE_WIDTH = 1920;
// The keys and the stick scale this to the real screen; the wheel's pinch uses it as plain pixels.
constexpr int PINCH_SPAN = 500;
// The distance for one call of DecideZoom at full zoom, in units of the reference width.
constexpr int ZOOM_STEP = 20;
// Pixels for a wheel value of 1, which is ten notches.
constexpr int WHEEL_PINCH = 200;
// The imaginary fingers are lifted when they have rested this long.
constexpr int64_t PINCH_REST_MS = 500;

// -1 zooms in and 1 zooms out.
float ZoomOfKeys() {
  // Minus is asked first and wins when both are held.
  if (context::IsGuiMode()) return 0;
  if (KInput::GetKey(KeyCode::Minus) || KInput::GetKey(KeyCode::KeypadMinus)) return 1;
  return KInput::GetKey(KeyCode::Plus) || KInput::GetKey(KeyCode::KeypadPlus) ? -1 : 0;
}

// On most keyboards the plus sign shares its key with one of these.
bool IsUnshiftedPlusHeld() {
  // Asked last in DecideZoom, after the zoom keys and the right stick have given nothing.
  return !context::IsGuiMode() &&
         (KInput::GetKey(KeyCode::Equals) ||
          KInput::GetKey(Config::MORLA_EDITOR ? KeyCode::Caret : KeyCode::Colon));
}

bool IsZoomingScreen() {
  const Ptr<form::FormManagerBase> forms = context::FormManager();
  // Exactly one form must be open. With a second one on top, the wheel goes back to scrolling.
  const Ref<form::FormBase> only =
      forms && forms->GetFormsNum() == 1 ? forms->GetTopForm() : nullptr;
  if (!only) return false;
  for (const Ref<component::UIComponent>& part : only->Components()) {
    // Matched by the type's name as text, so renaming that component would change what the wheel
    // does without a build error.
    if (part->GetTypeName() == "WorldComponent") return true;
  }
  return graphics::Offscreen::IsLaidOutBy(*only);
}

void ReplayMouse(MouseState& mouse) {
  const Ptr<form::FormManagerBase> forms = context::FormManager();
  if (ActionReplay::mode_ == ActionReplay::Modes::None || (forms && forms->IsCapturing())) return;
  if (ActionReplay::mode_ == ActionReplay::Modes::Record && !(forms && forms->IsPause()))
    ActionReplay::Push(mouse.capture);

  // A record replaces the whole live state, except that the capture flag stays live unless
  // captureEnable_ is set.
  if (const auto record = ActionReplay::Pop()) {
    mouse = {record->button_[0],
             record->button_[1],
             record->position_[0],
             record->position_[1],
             record->wheel_,
             ActionReplay::captureEnable_ ? record->capture_ : mouse.capture,
             true};
  } else if (ActionReplay::IsExhausted()) {
    IApplication::GetCurrentApp()->Terminate();
  }
}

}  // namespace

int Canvas::GetMouseWheelMode() const {
  const Ptr<surface::SurfaceBase> view = GetFirstSurface();
  const int asked = view ? view->GetMouseWheelMode() : 0;
  // A surface's wish counts only if it is one of these two modes; otherwise the kind of screen
  // decides.
  if (asked == WHEEL_MODE_SCROLL || asked == WHEEL_MODE_ZOOM) return asked;
  return IsZoomingScreen() ? WHEEL_MODE_ZOOM : WHEEL_MODE_SCROLL;
}

bool Canvas::IsGameSkip() const {
  const bool control =
      KInput::GetKey(KeyCode::LeftControl) || KInput::GetKey(KeyCode::RightControl);
  return Config::MORLA_EDITOR &&
         (Devices().GetMouseButton(1) || (control && IApplication::IsMetaKeyEnable()));
}

// Asks the zoom keys, then the right stick, then the unshifted plus, and takes the first that
// isn't zero. A full press on a screen 1280 wide moves the pinch by about 13 pixels a call.
void Canvas::DecideZoom(int wheelMode) {
  float zoom = ZoomOfKeys();
  if (zoom == 0 && Config::JOYSTICK_ENABLE) zoom = GetJoystickAxis(JOYSTICK_INDEX_StickRUp);
  if (zoom == 0 && IsUnshiftedPlusHeld()) zoom = -1;
  // This also ends a pinch begun by the wheel, since DecideMouse itself doesn't call EndIdlePinch.
  // DecideZoom must therefore go on being called while nothing is pressed.
  if (wheelMode != WHEEL_MODE_ZOOM || Abs(zoom) < JOYSTICK_AXIS_ASOBI) return EndIdlePinch();

  const float distance = zoom * -ZOOM_STEP * ScreenWidth() / REFERENCE_WIDTH;
  if (!onMousePinch_) {
    const int middle = ScreenWidth() / 2;
    const int span = ScreenWidth() * PINCH_SPAN / REFERENCE_WIDTH;
    // Zooming out starts with the fingers twice as far apart, to leave room for closing. At a
    // width of 1280 they start at 307 and 973, but at 640 and 973 for zooming in.
    StartPinch(distance < 0 ? middle - span : middle, middle + span);
  }
  MovePinch(distance);
}

void Canvas::DecideMouse(int wheelMode) {
  // The ruler of the paint mode has the mouse.
  if (Config::MORLA_EDITOR && !Config::JOYSTICK_ENABLE && IApplication::IsPaintModeEnable() &&
      context::IsShiftHeld())
    return;

  const MouseState mouse = ReadMouse();
  if (mouse.capture) TakeScreenshot();
  if (mouse.left || mouse.right) {
    isReplayInput_ = mouse.replayed;
    NotePointingDevice(InputDevices::Mouse, mouse.ScreenX(), mouse.ScreenY());
    AbandonPinch();
  }
  // The right button acts as a finger only over something that CheckTouchRightComponent accepts;
  // elsewhere it reaches DecideRightButton alone.
  MovePointer(mouse,
              mouse.right && surfaceManager_ &&
                  surfaceManager_->CheckTouchRightComponent(mouse.ScreenX(), mouse.ScreenY()));
  DecideRightButton(mouse.right);

  // MovePointer has already run, so onMouseButton_ is up to date and the wheel is ignored during a
  // press.
  if (wheelMode != WHEEL_MODE_ZOOM || mouse.wheel == 0 || mouse.right || onMouseButton_) return;
  if (!onMousePinch_) {
    const int left = (ScreenWidth() - IApplication::GetCurrentApp()->GetWidth()) / 2;
    // Leaves room for a wheel value of 1 before the screen's edge. With screen and app both 600
    // wide, the second finger starts at 399, not 500, and can reach 599.
    StartPinch(left, std::min(left + PINCH_SPAN, ScreenWidth() - WHEEL_PINCH - 1));
  }
  MovePinch(mouse.wheel * WHEEL_PINCH);
}

MouseState Canvas::ReadMouse() {
  // Reading the capture request clears it, so one request gives one capture.
  MouseState mouse{Devices().GetMouseButton(0), Devices().GetMouseButton(1),
                   Devices().MouseX(),          Devices().MouseY(),
                   KInput::GetMouseWheel(),     std::exchange(cpatureStart_, false)};
  // Must come before ReplayMouse, which records nothing while the forms are paused.
  if (mouse.capture) context::FormManager()->SetPause(false);
  if (Config::MORLA_EDITOR) ReplayMouse(mouse);
  return mouse;
}

void Canvas::TakeScreenshot() {
  form::FormManagerBase& forms = *context::FormManager();
  if (forms.IsCapturing()) return;
  util::Log::Info(String("Screen(") + ScreenWidth() + "," + ScreenHeight() + ")");
  // Stays empty for a screen of another size than the two below.
  Array<String> table;
  if (ScreenWidth() == 1280 && ScreenHeight() == 720) table = {"1280:720,_1280_720_switch"};
  if (ScreenWidth() == 1920 && ScreenHeight() == 1080) table = {"1920:1080,_1920_1080_androidLand"};
  forms.Capture(GetFirstSurface(), table, nullptr, false, true);
}

// Sends at most one event a call. A press needs invalidTouch_ to be clear, but a release doesn't.
// If the mouse moved and was let go between two calls, the release carries the new position and no
// move is sent.
void Canvas::MovePointer(const MouseState& mouse, bool rightTouch) {
  const bool pressed = mouse.left || rightTouch;
  if (!onMouseButton_ && pressed && !invalidTouch_) {
    onMouseButton_ = true;
    SendMouseEvent(MotionEvent::ACTION_DOWN, mouse, rightTouch);
    AddTouchEffect(mouse.ScreenX(), mouse.ScreenY());
  } else if (onMouseButton_ && !pressed) {
    onMouseButton_ = false;
    SendMouseEvent(MotionEvent::ACTION_UP, mouse, rightTouch);
  } else if (onMouseButton_ && (ToInt(mouse.x - onMousePosition_.x) != 0 ||
                                ToInt(mouse.y - onMousePosition_.y) != 0)) {
    // Smaller movements leave onMousePosition_ as it was, so slow steps add up until they make a
    // whole pixel.
    SendMouseEvent(MotionEvent::ACTION_MOVE, mouse, rightTouch);
  }
}

void Canvas::SendMouseEvent(int action, const MouseState& mouse, bool rightTouch) {
  // Kept in raw coordinates, y upwards. The next move is measured from here, and ClearKeyBuffer
  // spares a click at this place.
  onMousePosition_ = {mouse.x, mouse.y};
  MotionEvent evt(action, {0}, {mouse.ScreenX(), mouse.ScreenY()}, nullptr, true);
  evt.isRightClick = rightTouch;
  OnTouchEvent(evt);
}

void Canvas::DecideRightButton(bool held) {
  // Acts only when the button changes. The exchange stands first so that onMouseRight_ is kept up
  // to date even without joystick support.
  if (std::exchange(onMouseRight_, held) != held && Config::JOYSTICK_ENABLE)
    SendPhysicalKey(KeyCode::Keypad4, held, &keypad_);
}

void Canvas::StartPinch(float x0, float x1) {
  const float y = ScreenHeight() / 2;
  onMousePinch_ = true;
  onMousePinchPointer_ = {x0, y, x1, y};
  // The first finger goes down alone and the second joins it, the order in which a touch screen
  // reports two fingers. The positions are stored beforehand because SendPinchEvent reads them.
  OnTouchEvent(MotionEvent(MotionEvent::ACTION_DOWN, {0}, {x0, y}, nullptr, true));
  SendPinchEvent(MotionEvent::ACTION_POINTER_2_DOWN);
}

void Canvas::MovePinch(float distance) {
  // Only the second finger's x moves, and it stops at the first finger, so the two can't cross.
  onMousePinchPointer_[2] = std::max(onMousePinchPointer_[2] + distance, onMousePinchPointer_[0]);
  SendPinchEvent(MotionEvent::ACTION_MOVE);
  onMousePinchTime_ = JSystem::CurrentTimeMillis();
}

void Canvas::EndIdlePinch() {
  // The rest time lets separate wheel notches or key steps carry on one pinch instead of starting
  // a new one for each.
  if (!onMousePinch_ || JSystem::CurrentTimeMillis() - onMousePinchTime_ < PINCH_REST_MS) return;
  onMousePinch_ = false;
  SendPinchEvent(MotionEvent::ACTION_POINTER_2_UP);
}

// A press takes over at once, and is not to be mistaken for the pinch's first finger.
void Canvas::AbandonPinch() {
  // No release is sent; the surfaces just forget the points. The flag is cleared even without a
  // surface manager.
  if (!std::exchange(onMousePinch_, false) || !surfaceManager_) return;
  for (const Ref<surface::SurfaceBase>& surface : surfaceManager_->GetSurfaceList())
    surface->ForgetTouchPoints();
}

void Canvas::SendPinchEvent(int action) {
  // Sends a copy of the positions, so a later MovePinch can't change an event that was already
  // handed out.
  OnTouchEvent(
      MotionEvent(action, {0, 1}, Array<float>::CopyOf(onMousePinchPointer_), nullptr, true));
}

}  // namespace pivra::morla::ui
