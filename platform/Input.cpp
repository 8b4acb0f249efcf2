/*
 * Turns posted events into the state that one frame sees. Posting only queues; BeginFrame ages the
 * last frame's state, applies events from the front until one has to wait, and then derives the
 * pointer event. The first event that waits holds back all behind it, which keeps their order
 * across keys, mouse, fingers and axes. The getters for keys, pointer and touches read the applied
 * state, so a post alone does not change their answers.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr float WHEEL_NOTCH = 0.1f;
// From here on an axis counts as a pressed button.
constexpr float AXIS_PRESSED = 0.5f;

// None is refused, so it can never be held. Numbers in the gaps between named keys pass, as they
// still fit the bitsets.
bool IsKnown(KeyCode key) { return key > KeyCode::None && static_cast<int>(key) < KEY_CODE_COUNT; }

size_t Slot(KeyCode key) { return static_cast<size_t>(key); }

bool IsLifted(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// Gives -1, 0 or 1; exactly 0.5 still counts as 0.
int PressedSide(float axis) { return (axis > AXIS_PRESSED) - (axis < -AXIS_PRESSED); }

}  // namespace

bool Input::GetKey(KeyCode key) const { return IsKnown(key) && held_[Slot(key)]; }

bool Input::GetKeyDown(KeyCode key) const { return GetKey(key) && changed_[Slot(key)]; }

bool Input::GetKeyUp(KeyCode key) const {
  return IsKnown(key) && !held_[Slot(key)] && changed_[Slot(key)];
}

KeyCode Input::MouseKey(int button) {
  // None makes the key queries answer false and PostKey drop the event.
  if (button < 0 || button > 2) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

std::string Input::TypedText() const {
  std::string text;
  for (const Keystroke& keystroke : keystrokes_) text += keystroke.text;
  return text;
}

void Input::PostKey(KeyCode key, bool down) {
  // ApplyKey indexes the bitsets without a check, so unknown keys must stop here.
  if (!IsKnown(key)) return;
  queue_.push_back({.kind = Event::Kind::Key, .id = static_cast<int>(key), .down = down});
}

void Input::PostMouseMove(float x, float y) {
  queue_.push_back({.kind = Event::Kind::MouseMove, .x = x, .y = y});
}

void Input::PostWheel(float notches) {
  queue_.push_back({.kind = Event::Kind::Wheel, .y = notches});
}

void Input::PostTouch(int fingerId, TouchPhase phase, float x, float y) {
  queue_.push_back({.kind = Event::Kind::Touch, .id = fingerId, .phase = phase, .x = x, .y = y});
}

// With the button up, frame one moves and presses, frame two releases, and frame three moves back,
// because a move waits while the button has changed. With it held, frame one releases, frame two
// moves and presses, and frame three moves back.
void Input::PostClickFirst(float x, float y) {
  const bool held = GetMouseButton(0);
  const auto button = static_cast<int>(MouseKey(0));
  std::vector<Event> click;
  if (held) click.push_back({.kind = Event::Kind::Key, .id = button, .down = false});
  click.push_back({.kind = Event::Kind::MouseMove, .x = x, .y = y});
  click.push_back({.kind = Event::Kind::Key, .id = button, .down = true});
  if (!held) click.push_back({.kind = Event::Kind::Key, .id = button, .down = false});
  if (x != mouseX_ || y != mouseY_) {
    click.push_back({.kind = Event::Kind::MouseMove, .x = mouseX_, .y = mouseY_});
  }
  // Inserted as one block, since pushing the events to the front singly would reverse them.
  queue_.insert(queue_.begin(), click.begin(), click.end());
}

void Input::PostTapFirst(int fingerId, float x, float y) {
  const auto touch = std::ranges::find(touches_, fingerId, &Touch::fingerId);
  const bool held = touch != touches_.end() && !IsLifted(*touch);
  std::vector<Event> tap;
  const auto phase = [&](TouchPhase phase, float atX, float atY) {
    tap.push_back({.kind = Event::Kind::Touch, .id = fingerId, .phase = phase, .x = atX, .y = atY});
  };
  // The lift happens where the finger is now, so it adds no movement. The new touch begins a frame
  // later, once the lifted one has been erased.
  if (held) phase(TouchPhase::Ended, touch->x, touch->y);
  phase(TouchPhase::Began, x, y);
  if (!held) phase(TouchPhase::Ended, x, y);
  queue_.insert(queue_.begin(), tap.begin(), tap.end());
}

void Input::PostAxis(Axis axis, float value) {
  queue_.push_back({.kind = Event::Kind::Axis, .id = static_cast<int>(axis), .x = value});
}

void Input::PostKeystroke(Keystroke keystroke) {
  queue_.push_back({.kind = Event::Kind::Keystroke, .keystroke = std::move(keystroke)});
}

void Input::PostComposition(std::string text) {
  queue_.push_back({.kind = Event::Kind::Composition, .keystroke = {.text = std::move(text)}});
}

// The marks of change must be cleared before the queue is applied, as they decide what waits. A
// press and release posted together show as down in this frame and up in the next.
void Input::BeginFrame(float deltaSeconds) {
  const float oldX = mouseX_;
  const float oldY = mouseY_;
  changed_.reset();
  axisCrossed_.reset();
  wheel_ = 0;
  keystrokes_.clear();
  AgeTouches(deltaSeconds);
  while (!queue_.empty() && Apply(queue_.front(), deltaSeconds)) queue_.pop_front();
  FindPointerEvent(mouseX_ != oldX || mouseY_ != oldY);
}

void Input::Reset() {
  Input fresh;
  fresh.mouseX_ = mouseX_;
  fresh.mouseY_ = mouseY_;
  fresh.hasController_ = hasController_;
  for (const Event& event : queue_) {
    // The pointer ends at the last queued position. Nothing has changed in the fresh state, so no
    // move is refused.
    if (event.kind == Event::Kind::MouseMove) fresh.ApplyMouseMove(event);
  }
  // Whoever follows a finger must hear that it has gone, so it is cancelled in the next frame.
  for (const Touch& touch : touches_) {
    if (IsLifted(touch)) continue;
    // The touch has to be listed, because ApplyTouch drops a cancellation for a finger it does not
    // know.
    fresh.touches_.push_back(touch);
    fresh.PostTouch(touch.fingerId, TouchPhase::Canceled, touch.x, touch.y);
  }
  *this = std::move(fresh);
}

void Input::DivertTo(Input& other) {
  // The queue is emptied before the loop, which may push events back into it.
  for (Event& event : std::exchange(queue_, {})) {
    // Only the phase is tested, so a cancellation posted by another caller stays here too.
    const bool ours = event.kind == Event::Kind::Touch && event.phase == TouchPhase::Canceled;
    (ours ? queue_ : other.queue_).push_back(std::move(event));
  }
}

void Input::AgeTouches(float deltaSeconds) {
  // A lifted finger is listed for one frame, then goes before new events are applied, which frees
  // its id.
  std::erase_if(touches_, IsLifted);
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaX = touch.deltaY = 0;
    touch.deltaTime = deltaSeconds;
  }
}

bool Input::Apply(const Event& event, float deltaSeconds) {
  switch (event.kind) {
    case Event::Kind::Key: return ApplyKey(event);
    case Event::Kind::MouseMove: return ApplyMouseMove(event);
    case Event::Kind::Touch: return ApplyTouch(event, deltaSeconds);
    case Event::Kind::Axis: return ApplyAxis(event);
    case Event::Kind::Wheel: wheel_ += event.y * WHEEL_NOTCH; break;
    case Event::Kind::Composition: composition_ = event.keystroke.text; break;
    case Event::Kind::Keystroke:
      keystrokes_.push_back(event.keystroke);
      // Committed text replaces the composition; a bare key press leaves it alone.
      if (!event.keystroke.text.empty()) composition_.clear();
      break;
  }
  return true;
}

bool Input::ApplyKey(const Event& event) {
  const auto slot = static_cast<size_t>(event.id);
  // A repeat of the current state is used up before the change check, so it never holds up the
  // queue.
  if (held_[slot] == event.down) return true;
  if (changed_[slot]) return false;
  held_[slot] = event.down;
  changed_[slot] = true;
  return true;
}

bool Input::ApplyMouseMove(const Event& event) {
  // A press or release is seen where it happened, not where the mouse has gone since.
  if (changed_[Slot(KeyCode::Mouse0)] || changed_[Slot(KeyCode::Mouse1)]) return false;
  mouseX_ = event.x;
  mouseY_ = event.y;
  return true;
}

bool Input::ApplyTouch(const Event& event, float deltaSeconds) {
  const auto touch = std::ranges::find(touches_, event.id, &Touch::fingerId);
  if (touch == touches_.end()) {
    // Only Began lists a new finger; other phases of an unknown one are swallowed.
    if (event.phase == TouchPhase::Began) {
      touches_.push_back({event.id, event.phase, event.x, event.y, 0, 0, deltaSeconds});
    }
    return true;
  }
  // Began is shown for a whole frame before a move or end may replace it, and a lifted finger's id
  // waits until AgeTouches erases it.
  if (touch->phase == TouchPhase::Began || IsLifted(*touch)) return false;
  // A second Began for a finger already down counts as a move, so no new press is reported.
  touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
  // Several moves in a frame add up: x from 10 to 14 to 11 gives 4 - 3 = 1.
  touch->deltaX += event.x - touch->x;
  touch->deltaY += event.y - touch->y;
  touch->x = event.x;
  touch->y = event.y;
  return true;
}

bool Input::ApplyAxis(const Event& event) {
  const auto slot = static_cast<size_t>(event.id);
  // Only one crossing of the threshold is let through per frame: from 0, a 0.9 applies but a
  // following 0.1 waits. A change from 0.6 to 0.9 stays on one side and passes freely.
  if (PressedSide(axes_.at(slot)) != PressedSide(event.x)) {
    if (axisCrossed_[slot]) return false;
    axisCrossed_[slot] = true;
  }
  axes_.at(slot) = event.x;
  return true;
}

// A press outranks a release, and a release a drag. When one finger lands as another lifts, only
// MouseDown is reported.
void Input::FindPointerEvent(bool mouseMoved) {
  const auto anyTouch = [&](TouchPhase phase) {
    return std::ranges::find(touches_, phase, &Touch::phase) != touches_.end();
  };
  pointerEvents_.clear();
  if (GetMouseButtonDown(0) || anyTouch(TouchPhase::Began)) {
    pointerEvents_.push_back(GuiEvent::MouseDown);
  } else if (GetMouseButtonUp(0) || std::ranges::any_of(touches_, IsLifted)) {
    pointerEvents_.push_back(GuiEvent::MouseUp);
  } else if ((mouseMoved && GetMouseButton(0)) || anyTouch(TouchPhase::Moved)) {
    pointerEvents_.push_back(GuiEvent::MouseDrag);
  }
}

}  // namespace platform
