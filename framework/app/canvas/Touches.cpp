// From the fingers on the screen to the motion events that the surfaces understand.
#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/input/KInput.h"
#include "framework/app/manager/ActionReplay.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/device/DisplayMetrics.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Input.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using context::Devices;
using native::PivraPlugin;
using platform::Touch;
using platform::TouchPhase;
using surface::MotionEvent;
using Fingers = Span<const Touch>;

// The screen's size is still settling before this frame.
constexpr int FIRST_TOUCH_FRAME = 11;
// So many fingers call a gesture off in a debug build.
constexpr int CANCELLING_FINGERS = 3;

std::vector<Touch> InPhase(const std::vector<Touch>& fingers, TouchPhase phase) {
  std::vector<Touch> found;
  std::ranges::copy_if(fingers, std::back_inserter(found),
                       [&](const Touch& finger) { return finger.phase == phase; });
  return found;
}

int ScreenX(const Touch& finger) { return ToInt(finger.x); }
// The device counts y upwards from the bottom edge, the surfaces downwards from the top: on a
// screen 1920 high, a finger at 100 is sent as 1820.
int ScreenY(const Touch& finger) { return context::ScreenHeight() - ToInt(finger.y); }

// Packs all the given fingers into one event, or sends none for an empty list. The arrays run in
// step: finger 1 has id entry 1, position entries 2 and 3, and movement entries 3 to 5.
void Send(Canvas& canvas, int action, Fingers fingers) {
  const int count = fingers.Length();
  if (count == 0) return;
  const bool namesFingers =
      action == MotionEvent::ACTION_POINTER_DOWN || action == MotionEvent::ACTION_POINTER_UP;
  MotionEvent evt(action, Array<int>(count), Array<float>(2 * count), Array<float>(3 * count),
                  false);
  for (int i = 0; i < count; i++) {
    const Touch& finger = fingers[i];
    // Fingers are marked above the low eight bits, which are left to the action. The marks are
    // joined with OR, so one event can name several fingers that came or went together.
    if (namesFingers) evt.action |= Bit(finger.fingerId) << 8;
    evt.pointerIds[i] = finger.fingerId;
    evt.pointerPos[2 * i] = ScreenX(finger);
    evt.pointerPos[2 * i + 1] = ScreenY(finger);
    evt.pointerDelta[3 * i] = finger.deltaX;
    evt.pointerDelta[3 * i + 1] = finger.deltaY;
    evt.pointerDelta[3 * i + 2] = finger.deltaTime;
  }
  canvas.OnTouchEvent(evt);
}

// A finger is the touch itself when it comes or goes while no other moves; else it is a further
// one.
void SendByPhase(Canvas& canvas, const std::vector<Touch>& fingers) {
  const std::vector<Touch> began = InPhase(fingers, TouchPhase::Began);
  const std::vector<Touch> moved = InPhase(fingers, TouchPhase::Moved);
  const std::vector<Touch> ended = InPhase(fingers, TouchPhase::Ended);
  // Takes at most one finger, and none when any finger moves; further() takes the rest. Two
  // fingers that begin together give ACTION_DOWN and ACTION_POINTER_DOWN, but if a third moves in
  // the same frame, both go out as ACTION_POINTER_DOWN.
  const auto first = [&](Fingers all) {
    return all.Slice(0, moved.empty() ? std::min(1, all.Length()) : 0);
  };
  const auto further = [&](Fingers all) {
    return all.Slice(first(all).Length(), all.Length() - first(all).Length());
  };

  // New fingers go out before moves and lifted ones after them, with ACTION_UP at the very end, so
  // further fingers are closed before the touch itself.
  Send(canvas, MotionEvent::ACTION_DOWN, first(began));
  for (const Touch& finger : first(began)) canvas.AddTouchEffect(ScreenX(finger), ScreenY(finger));
  Send(canvas, MotionEvent::ACTION_POINTER_DOWN, further(began));
  Send(canvas, MotionEvent::ACTION_MOVE, moved);
  Send(canvas, MotionEvent::ACTION_CANCEL, InPhase(fingers, TouchPhase::Canceled));
  Send(canvas, MotionEvent::ACTION_POINTER_UP, further(ended));
  Send(canvas, MotionEvent::ACTION_UP, first(ended));
}

bool IsReplayPlaying() { return ActionReplay::mode_ == ActionReplay::Modes::Play; }

}  // namespace

void Canvas::OnInputUpdate() {
  std::vector<Touch> fingers = Devices().Touches();
  if (invalidTouch_ || touchCancel_ || fingers.empty() ||
      IApplication::TotalFrames() < FIRST_TOUCH_FRAME)
    return;

  if (Config::DEBUG && std::ssize(fingers) >= CANCELLING_FINGERS) {
    touchCancel_ = true;
    onTouchPointer_.clear();
    // The surfaces have not heard of a finger that began in this frame, so it has nothing to
    // cancel. If all of them just began, Send gets an empty list and does nothing.
    std::erase_if(fingers, [](const Touch& finger) { return finger.phase == TouchPhase::Began; });
    return Send(*this, MotionEvent::ACTION_CANCEL, fingers);
  }

  const float shift = GetStatusBarTouchShift();
  for (Touch& finger : fingers) {
    // Shifted before FollowFinger, so that the positions remembered there and those sent to the
    // surfaces agree.
    finger.y -= shift;
    FollowFinger(finger);
  }
  SendByPhase(*this, fingers);
}

// Where the device reports next to no movement, the finger's own last position tells it.
void Canvas::FollowFinger(Touch& finger) {
  if (finger.phase == TouchPhase::Began) onTouchPointer_[finger.fingerId] = {};
  const auto known = onTouchPointer_.find(finger.fingerId);
  // A finger whose beginning was not seen, or whose record was cleared, keeps the movement that
  // the device reports.
  if (known == onTouchPointer_.end()) return;

  // Compares the squared length: 0.6 both ways gives 0.72 and is replaced, while 1 along one axis
  // gives 1 and is kept.
  if (finger.deltaX * finger.deltaX + finger.deltaY * finger.deltaY < 1) {
    finger.deltaX = (finger.x - known->second.x) * finger.deltaTime;
    finger.deltaY = (finger.y - known->second.y) * finger.deltaTime;
  }
  known->second = {finger.x, finger.y};
  if (finger.phase == TouchPhase::Ended || finger.phase == TouchPhase::Canceled)
    onTouchPointer_.erase(known);
}

// Reads the device directly and skips the checks in OnInputUpdate, so cancelled fingers are
// reported even while touchCancel_ is set.
void Canvas::DropCancelledTouches() {
  std::vector<Touch> cancelled = InPhase(Devices().Touches(), TouchPhase::Canceled);
  for (Touch& finger : cancelled) {
    onTouchPointer_.erase(finger.fingerId);
    finger.deltaX = finger.deltaY = finger.deltaTime = 0;
  }
  Send(*this, MotionEvent::ACTION_CANCEL, cancelled);
}

float Canvas::GetStatusBarTouchShift() const {
  constexpr int LAST_SDK = 25;
  constexpr int FIRST_ENGINE_VERSION = 540;
  constexpr int STATUS_BAR_DP = 25;

  // The build type is tested first, so PivraPlugin is asked only on Android. At a density of 2 the
  // shift is 50 pixels; if a single condition fails it is 0.
  const bool shifted =
      Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && PivraPlugin::GetSDK() <= LAST_SDK &&
      PivraPlugin::GetMorlaVarsion() >= FIRST_ENGINE_VERSION && !IsFullscreen() &&
      GetStatusBarPosition() == 0 && context::ScreenWidth() < context::ScreenHeight() &&
      !IApplication::GetCurrentApp()->IsIllegalHiddenStatusBar;
  return shifted ? STATUS_BAR_DP * util::DisplayMetrics::Density() : 0;
}

// Each surface gets the event, the last in the list first, and none can stop it on its way to the
// others.
bool Canvas::OnTouchEvent(const MotionEvent& evt) {
  if (!surfaceManager_) return true;
  const auto& surfaces = surfaceManager_->GetSurfaceList();
  for (int i = surfaces.Size() - 1; i >= 0; i--) surfaces[i]->OnReceiveTouchEvent(evt);
  return true;
}

bool Canvas::OnTrackballEvent(const MotionEvent& evt) {
  if (!surfaceManager_) return true;
  const auto& surfaces = surfaceManager_->GetSurfaceList();
  for (int i = surfaces.Size() - 1; i >= 0; i--) surfaces[i]->OnReceiveTrackballEvent(evt);
  return true;
}

// The right and lower edges lie outside: a view at 0 with a width of 240 holds 239 but not 240.
// Without a surface no point is inside.
bool Canvas::CheckInGameView(float x, float y) const {
  const Ptr<surface::SurfaceBase> view = GetFirstSurface();
  return view && x >= view->x_ && x < view->x_ + view->width_ && y >= view->y_ &&
         y < view->y_ + view->height_;
}

void Canvas::AddTouchEffect(float x, float y) {
  if (Config::TOUCH_EFFECT_FPS > 0) touchEffects_.push_back({ToInt(x), ToInt(y), 0});
}

void Canvas::DrawTouchEffect(Graphics& g) {
  // With a setting of 30 an effect is dropped when its count reaches 15. The count rises before
  // drawing, so the frames drawn are 1 to 14.
  const int frames = Config::TOUCH_EFFECT_FPS / 2;
  for (TouchEffect& effect : touchEffects_) effect.frame++;
  std::erase_if(touchEffects_, [&](const TouchEffect& effect) { return effect.frame >= frames; });
  for (auto effect = touchEffects_.rbegin(); effect != touchEffects_.rend(); ++effect) {
    R::Library::Pivralib::DrawTouchEffect(g, effect->x, effect->y, effect->frame, frames);
  }
}

// A point inside the view sets the device every time; one outside only fills in an unknown device
// and never replaces a known one.
void Canvas::NotePointingDevice(InputDevices device, float x, float y) {
  if (CheckInGameView(x, y)) {
    lastInputDeviceWork_ = device;
  } else if (lastInputDeviceWork_ == InputDevices::Unknown) {
    // Outside the view lies the pad, which stands for keys.
    lastInputDeviceWork_ = InputDevices::Keyboard;
  }
}

bool Canvas::IsPointingDevice() const {
  return lastInputDevice_ == InputDevices::Touch || lastInputDevice_ == InputDevices::Mouse ||
         IsScreenCursor();
}

// While a replay plays, fingers on the real screen are ignored and isReplayInput_ alone decides.
bool Canvas::IsFingerTouch() const {
  return isReplayInput_ || (!IsReplayPlaying() && !Devices().Touches().empty());
}

bool Canvas::IsAnyInput() const {
  return IsFingerTouch() || (!IsReplayPlaying() && (KInput::anyKey || KInput::anyJoystick));
}

}  // namespace pivra::morla::ui
