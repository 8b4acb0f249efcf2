#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "platform/KeyCode.h"

namespace platform {

// Sticks and the direction pad run from -1 (left, up) to 1 (right, down);
// triggers from 0 to 1.
enum class Axis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, DpadX, DpadY };
inline constexpr int AXIS_COUNT = 8;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions and deltas are screen pixels with y upwards; deltaTime is in
// seconds.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  float x = 0, y = 0;
  float deltaX = 0, deltaY = 0;
  float deltaTime = 0;
};

// What a GUI pass of the root is called for.
enum class GuiEvent { MouseDown, MouseDrag, MouseUp, Repaint };

// One step of editing a text: typed or pasted characters, or (with an empty
// text) a key press, auto-repeats included.
struct Keystroke {
  std::string text;
  KeyCode key = KeyCode::None;
  bool control = false;
  bool shift = false;
};

// Keys, mouse, fingers and controller as one frame sees them. The window or a
// script posts what happens; BeginFrame applies at most one change to each key
// or finger and keeps the rest queued, so a tap shorter than a frame is seen as
// held for one frame, exactly once. UI thread only.
class Input {
 public:
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  // Whether any key, mouse button or controller button is held.
  bool AnyKey() const { return held_.any(); }

  // Button 0 is the left one, 1 the right one.
  bool GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
  bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
  bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }
  // Screen pixels, y upwards.
  float MouseX() const { return mouseX_; }
  float MouseY() const { return mouseY_; }
  // This frame's sum: 0.1 for each notch away from the player.
  float Wheel() const { return wheel_; }

  // Real fingers only: the mouse is never listed here.
  const std::vector<Touch>& Touches() const { return touches_; }
  float GetAxis(Axis axis) const { return axes_.at(static_cast<size_t>(axis)); }
  bool HasController() const { return hasController_; }

  const std::vector<Keystroke>& Keystrokes() const { return keystrokes_; }
  // The characters typed this frame, in UTF-8.
  std::string TypedText() const;
  // What the input method shows but has not committed yet.
  const std::string& Composition() const { return composition_; }

  // At most one event a frame, so that a GUI pass never meets the same touches
  // twice.
  const std::vector<GuiEvent>& PointerEvents() const { return pointerEvents_; }

  // The feeding side. Positions are as above.
  void PostKey(KeyCode key, bool down);
  void PostMouseMove(float x, float y);
  void PostMouseButton(int button, bool down) { PostKey(MouseKey(button), down); }
  void PostWheel(float notches);
  void PostTouch(int fingerId, TouchPhase phase, float x, float y);
  void PostAxis(Axis axis, float value);
  void PostKeystroke(Keystroke keystroke);
  void PostComposition(std::string text);
  void SetHasController(bool connected) { hasController_ = connected; }
  // Puts a click of the left button at (x, y) before everything queued, as if it came again: a
  // button held now is let go first and pressed there, to be let go by the release still to
  // come; the pointer then goes back to where it is now.
  void PostClickFirst(float x, float y);
  // The same for a finger: its touch at (x, y) before everything queued; the finger, when down
  // now, is lifted first, to be lifted again by its own end still to come.
  void PostTapFirst(int fingerId, float x, float y);

  void BeginFrame(float deltaSeconds);
  // Whether posted events are still waiting for a frame.
  bool HasPending() const { return !queue_.empty(); }
  // Lets go of everything and forgets what is queued, as when a dialog takes or
  // returns the input.
  void Reset();
  // Passes what is queued on to another Input, but for the fingers that Reset has cancelled.
  void DivertTo(Input& other);

 private:
  struct Event {
    enum class Kind { Key, MouseMove, Wheel, Touch, Axis, Keystroke, Composition };
    Kind kind = Kind::Key;
    int id = 0;  // key, finger or axis
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;
    Keystroke keystroke = {};
  };

  static KeyCode MouseKey(int button);
  void AgeTouches(float deltaSeconds);
  // Each answers false when the event has to wait for the next frame.
  bool Apply(const Event& event, float deltaSeconds);
  bool ApplyKey(const Event& event);
  bool ApplyMouseMove(const Event& event);
  bool ApplyTouch(const Event& event, float deltaSeconds);
  bool ApplyAxis(const Event& event);
  void FindPointerEvent(bool mouseMoved);

  std::deque<Event> queue_;
  std::bitset<KEY_CODE_COUNT> held_, changed_;
  float mouseX_ = 0, mouseY_ = 0, wheel_ = 0;
  std::vector<Touch> touches_;
  std::array<float, AXIS_COUNT> axes_{};
  std::bitset<AXIS_COUNT> axisCrossed_;
  bool hasController_ = false;
  std::vector<Keystroke> keystrokes_;
  std::string composition_;
  std::vector<GuiEvent> pointerEvents_;
};

}  // namespace platform
