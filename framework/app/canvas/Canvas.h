#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/app/input/ControllerConstants.h"
#include "framework/app/input/KeyEvent.h"
#include "framework/app/input/Keypad.h"
#include "framework/app/input/Keys.h"
#include "framework/foundation/Core.h"
#include "platform/KeyCode.h"

namespace platform {
struct Touch;
}
namespace pivra::morla::ad {
class AdMobView;
}
namespace pivra::morla::surface {
class MotionEvent;
class SurfaceBase;
class SurfaceManagerBase;
}  // namespace pivra::morla::surface

namespace pivra::morla::ui {

struct EditorPad;
class Font;

class Graphics;
class IApplication;
struct MouseState;

// The screen, shaped after the canvas of a phone. It opens and closes paint passes, keeps the
// soft-key labels, and turns keys, controller, fingers and mouse into key bits and motion events.
// Forms never read a device themselves: they ask the canvas. Each group below has its source file.
class Canvas : public KeyBits, public ControllerConstants {
 public:
  using KeyCode = platform::KeyCode;

  enum class InputDevices { Unknown, Touch, Keyboard, Mouse, Joystick };

  static constexpr int SOFT_KEY_1 = 0;
  static constexpr int SOFT_KEY_2 = 1;
  static constexpr int SOFT_KEY_3 = 2;
  static constexpr int SOFT_KEY_4 = 3;

  static constexpr int WHEEL_MODE_SCROLL = 1;  // the wheel presses arrow keys
  static constexpr int WHEEL_MODE_ZOOM = 2;    // the wheel pinches

  // For code written against a phone's canvas; nothing here acts on them.
  static constexpr int OP_REPL = 0;
  static constexpr int OP_ADD = 1;
  static constexpr int OP_SUB = 2;
  static constexpr int TIMER_EXPIRED_EVENT = 0;
  static constexpr int RESUME_VM_EVENT = 1;
  static constexpr int KEY_RELEASED_EVENT = 2;
  static constexpr int KEY_PRESSED_EVENT = 3;

  // Screen, paint passes and soft labels (Canvas.cpp)

  static Ptr<Canvas> GetInstance(bool make = true);
  // Lets go of the canvas and what it holds. For the end of a run, while the GPU is still there.
  static void Shutdown();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  void SetSurfaceManager(Ref<surface::SurfaceManagerBase> surfaceManager) {
    surfaceManager_ = surfaceManager;
  }
  Ptr<surface::SurfaceManagerBase> GetSurfaceManager() const { return surfaceManager_; }
  // The surface that the forms draw on; null before the surfaces are set up.
  Ptr<surface::SurfaceBase> GetFirstSurface() const;
  void SetBackground(int c) { background_ = c; }
  void SetBackColor(int c) { background_ = c; }
  int GetBackColor() const { return background_; }

  int GetWidth() const;
  int GetHeight() const;
  int GetWidth2() const { return GetWidth(); }
  int GetHeight2() const { return GetHeight(); }
  // Makes the height follow the width, for screenshots; without arguments it is the device's again.
  void SetAspectRatio(int width, int height);
  void SetAspectRatio() { aspectRatio_ = std::numeric_limits<float>::quiet_NaN(); }
  int GetStatusBarHeight() const;
  int GetStatusBarPosition() const;
  bool IsGetStatusBarHeight() const { return true; }
  bool IsGetStatusBarPosition() const { return statusBarPosition_ != -1; }
  bool IsFullscreen() const;
  void Fullscreen(bool enable);
  bool IsLinearFilterEnable() const;

  // Without `g` the pass is on the screen, and the answer is null when that pass is already open.
  // A mesh id of -1 stands for all of the context's mesh managers.
  Ptr<Graphics> BeginPaint(Ptr<Graphics> g = nullptr, int meshId = -1);
  void EndPaint() { EndPaint(graphics_); }
  void EndPaint(Ptr<Graphics> g, int meshId = -1);
  // A pass that redraws parts of static meshes in place.
  Ptr<Graphics> BeginAlterStaticRender(Ptr<Graphics> g, int meshId = -1);
  void EndAlterStaticRender(Ptr<Graphics> g, int meshId = -1);
  Ptr<Graphics> GetGraphicsInstance() const { return graphics_; }

  // These labels show at the next UpdateSoftLabel; the one set by index shows at once.
  void SetSoftLabel(const String& sk1, const String& sk2, const String& sk3 = nullptr,
                    const String& sk4 = nullptr);
  void SetSoftLabel(int type, const String& label);
  void UpdateSoftLabel() { showSoftLabel_ = softLabel_; }
  String GetSoftLabel(int id) const { return showSoftLabel_[id]; }
  String GetSoftLabelL() const { return GetSoftLabel(SOFT_KEY_1); }
  String GetSoftLabelR() const { return GetSoftLabel(SOFT_KEY_2); }
  // The back and menu keys press the soft key that shows one of these labels, in any letter case.
  void RegistBackSoftLabel(const String& label);
  void RegistMenuSoftLabel(const String& label);
  void UnregistBackSoftLabel(const String& label) {
    backSoftLabels_.RemoveElement(label.ToLower());
  }
  void UnregistMenuSoftLabel(const String& label) {
    menuSoftLabels_.RemoveElement(label.ToLower());
  }
  // KEY_SOFT1, KEY_SOFT2 or -1.
  int GetShowBackSoftKey() const { return FindSoftKey(backSoftLabels_, 2); }
  int GetShowMenuSoftKey() const { return FindSoftKey(menuSoftLabels_, 2); }
  // The soft key among all that the back key (or the menu key) presses now, or -1.
  int GetBackOrMenuSoftKey(bool back) const {
    return FindSoftKey(back ? backSoftLabels_ : menuSoftLabels_, showSoftLabel_.Length());
  }

  // A phone's canvas needs these calls; this one does not.
  void SetDisplayCurrent(Ptr<IApplication>) {}
  void Paint(const Object&) {}
  void LockAndUnlock() {}
  void Update() {}
  void RemoveView() {}
  void SetLinearFilterEnable(bool) {}
  int GetSyncMillSecound(int /*framerate*/) const { return 0; }

  // From physical keys to keypads (KeyDecision.cpp)

  // Whether Left and Right Shift are the soft keys: with a controller, or where the meta keys are
  // on. Otherwise Z and X are.
  static bool ShiftIsSoftKey();

  // Reads every device and settles what the queries answer until the next call.
  void DecideKeyState();
  // Without `keypads` the canvas's own keypad gets the key.
  bool OnKeyDown(KeyCode keyCode, const KeyEvent& evt, Span<const Ptr<Keypad>> keypads = {});
  bool OnKeyUp(KeyCode keyCode, const KeyEvent& evt, Span<const Ptr<Keypad>> keypads = {});
  int GetKeyID(KeyCode keyCode) const;
  // The keypad that presses go to: that of the uppermost modal component, or the canvas's own.
  Ptr<Keypad> GetFocusKeypad();
  void SetDisableKeyBits(int keyBits) { disableKeyBits_ = keyBits; }
  void BeginPhysicalInput() { beginPhysicalInput_ = true; }
  void EndPhysicalInput() { beginPhysicalInput_ = false; }
  bool HasKeyboard() const { return pressKeyboardCount_ > 0; }

  // Key queries, presses by code and guards (KeyQueries.cpp). A key of -1 is no key.

  // The keypad that answers the queries.
  Ptr<Keypad> CurrentKeypad() { return currentKeypad_ ? currentKeypad_ : &keypad_; }
  void SetCurrentKeypad(Ptr<Keypad> keypad) { currentKeypad_ = keypad; }

  bool CheckKeyState(int key);
  // Reports a new press once; GetKeyPulse leaves it for the next caller.
  bool CheckKeyPulse(int key);
  bool GetKeyPulse(int key);
  bool CheckKeyRepeat(int key) { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
  bool CheckKeyRepeat(int key, int interval);
  bool CheckKeyDouble(int key) { return CheckKeyDouble(key, defaultKeyDoubleInterval_); }
  bool CheckKeyDouble(int key, int interval);
  int GetKeyState() { return CurrentKeypad()->GetKeyState(); }
  int GetKeypadState() { return CurrentKeypad()->GetKeypadState(); }
  bool CheckPhysicalKey() { return CurrentKeypad()->physicalInput_; }
  // Whether a keyboard key that gives `key` is down now. A change of screen empties the keypad's
  // state while the key stays down; this still sees it.
  bool IsKeyboardKeyDown(int key) const;
  void SetKeyRepeatInterval(int frame) { defaultKeyRepeatInterval_ = frame; }
  int GetKeyRepeatInterval() const { return defaultKeyRepeatInterval_; }
  void SetKeyDoubleInterval(int frame) { defaultKeyDoubleInterval_ = frame; }
  int GetKeyDoubleInterval() const { return defaultKeyDoubleInterval_; }

  void KeyDown(int key, bool pulse = true);
  void KeyUp(int key);
  // Holds the key for the next decision only.
  void KeyClick(int key);
  // Pulses the key without waiting for a decision.
  void KeyClickImmediate(int key);
  // Forgets all keys and ignores the pointer until it is lifted.
  void ClearKeyBuffer();
  // The next clearing spares a click of the mouse, or a finger's touch, that came down in this
  // frame or the last: the screen being put up answers the press before it, and that click was
  // the player's next, made before the screen could show. RepeatSparedClick makes it come again at
  // its spot, as that screen first draws itself; ForgetSparedClick lets it go.
  void SpareNextClick() { spareNextClick_ = true; }
  void RepeatSparedClick();
  void ForgetSparedClick() {
    spareNextClick_ = false;
    sparedClick_.reset();
  }

  bool CheckKeyState(Keys key) { return CheckKeyState(static_cast<int>(key)); }
  bool CheckKeyPulse(Keys key) {
    return !CheckInputGuard() && CheckKeyPulse(static_cast<int>(key));
  }
  bool GetKeyPulse(Keys key) { return !CheckInputGuard() && GetKeyPulse(static_cast<int>(key)); }
  bool CheckKeyRepeat(Keys key) { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
  bool CheckKeyRepeat(Keys key, int interval) {
    return !CheckInputGuard() && CheckKeyRepeat(static_cast<int>(key), interval);
  }
  bool CheckKeyDouble(Keys key) { return CheckKeyDouble(key, defaultKeyDoubleInterval_); }
  bool CheckKeyDouble(Keys key, int interval) {
    return !CheckInputGuard() && CheckKeyDouble(static_cast<int>(key), interval);
  }
  void KeyDown(Keys key, bool pulse = true) { KeyDown(static_cast<int>(key), pulse); }
  void KeyUp(Keys key) { KeyUp(static_cast<int>(key)); }
  void KeyClick(Keys key) { KeyClick(static_cast<int>(key)); }
  void KeyClickImmediate(Keys key) { KeyClickImmediate(static_cast<int>(key)); }

  // Guards silence the queries: for a time, while a form is on top, or until all is released.
  void SetInputGuard(int64_t ms);
  void SetInputGuard(form::FormBase& form, bool guard);
  void SetInputGuardKey() { inputGuardAnyKey_ = true; }
  void SetInputGuardJoystick() { inputGuardJoystick_ = true; }
  bool CheckInputGuard();
  bool CheckJoystickGuard();

  // For so long no press that begins reaches the game: a button, a finger or a key pressed
  // meanwhile counts for nothing until it is let go. Presses already down are not touched.
  void HoldOffPresses(int64_t ms);
  // How much longer new presses are held off, in ms; 0 when they are not.
  int64_t PressesHeldOffFor() const;
  // For so long a button or a finger that comes down outside the area (screen pixels, right and
  // bottom excluded) counts for nothing until it is let go; one inside it is taken. Keys are not
  // held off. A later call replaces the area.
  void HoldOffPressesOutside(int64_t ms, float left, float top, float right, float bottom);
  // How much longer presses outside that area are held off, in ms; 0 when they are not.
  int64_t PressesOutsideHeldOffFor() const;
  // While set, a button or a finger that comes down where it answers true (the devices' pixels)
  // counts for nothing until it is let go; null takes every press as before.
  void HoldOffPressesOn(std::function<bool(float x, float y)> spot) {
    heldOffSpot_ = std::move(spot);
  }
  // Whether the menu key was pressed since the last call while no soft key showed the menu, and
  // so did nothing; the call forgets it.
  bool TakeUnansweredMenuKey() { return std::exchange(menuKeyUnanswered_, false); }
  // When the menu key last pressed a soft key that showed the menu; 0 before it ever did.
  int64_t MenuKeyPressedAt() const { return menuKeyPressedAt_; }
  // When a button or a finger last came down while presses were held off there, and where (the
  // devices' pixels); 0 before one ever did.
  int64_t HeldOffPressAt() const { return heldOffPressAt_; }
  std::array<float, 2> HeldOffPressPoint() const { return heldOffPressPoint_; }
  // When a button or a finger last came down, held off or not, and where (the devices' pixels); 0
  // before one ever did.
  int64_t PressBegunAt() const { return pressBegunAt_; }
  std::array<float, 2> PressBegunPoint() const { return pressBegunPoint_; }
  // When a key last pressed the soft key softKey (KEY_SOFT1 or KEY_SOFT2), held off or not; 0
  // before one ever did.
  int64_t SoftKeyTypedAt(int softKey) const {
    return softKey == KEY_SOFT1   ? softKeyTypedAt_[0]
           : softKey == KEY_SOFT2 ? softKeyTypedAt_[1]
                                  : 0;
  }
  // Presses the menu key as the player's M does.
  void PressMenuKey() { PressBackOrMenu(KeyCode::M); }
  // When the player last held a button, a finger or a key down, and over which form.
  int64_t LastHeldTime() const { return lastHeldTime_; }
  Ref<form::FormBase> LastHeldOver() const { return lastHeldOver_.Lock(); }

  // The game controller (Controller.cpp)

  static bool IsJoystickEnable();
  // The controller input that a key such as KEY_A stands for, or -1.
  static int GetJoystickIndex(int key);
  void InitJoystick();
  void resetJoystickState();
  void updateJoystickStateEnded();
  void updateJoystickStateBegin();

  // The hardware as it is now.
  bool GetJoystickButton(int index, bool ignoreKeyCode = false) const;
  float GetJoystickAxis(int index) const;
  float GetJoystickAnalog(int index, bool asobi = true) const;
  // The left stick's x, y and length; absent inside the dead zone.
  Array<float> GetJoystickPointer(bool enableAsobi = true) const;
  void SetJoystickAsobi(float asobi) { joystickPointerAsobi_ = asobi; }

  // The state of the last decision.
  bool GetJoystickPress(int index);
  bool GetJoystickDown(int index);
  bool GetJoystickUp(int index);
  bool GetJoystickHoldDown(int index, int frame);
  bool GetJoystickAnalogPress(int index, bool asobi = true);
  int GetJoystickPressCount(int index) const;

  KeyCode GetJoystick2Keycode(int index) const;
  void SetJoystickKeyCode(KeyCode ZL = KeyCode::Keypad0, KeyCode ZR = KeyCode::Keypad4);
  void SetJoystickKeyReverse(bool r) { joystickKeyReverse_ = r; }
  int GetJoystickKeyOK() const { return joystickKeyReverse_ ? JOYSTICK_INDEX_B : JOYSTICK_INDEX_A; }
  int GetJoystickKeyCancel() const {
    return joystickKeyReverse_ ? JOYSTICK_INDEX_A : JOYSTICK_INDEX_B;
  }

  void ChangeControllerType();
  void SetControllerType(int controllerType);
  bool IsJoystick() const { return ControllerType() == CONTROLLER_TYPE_JOYSTICK; }
  bool IsRemocon() const { return ControllerType() == CONTROLLER_TYPE_REMOTECONTROLLER; }
  bool IsScreenCursor() const { return ControllerType() == CONTROLLER_TYPE_SCREENCURSOR; }
  bool IsPointingMode() const { return !IsJoystick(); }
  bool IsJcMouse() const { return false; }

  // The screen cursor and the button hints (ControllerOverlays.cpp)

  void InitScreenCursor();
  void SetScreenPointer(float pointerX, float pointerY);
  void SetScreenCursor(float cursorX, float cursorY);
  void JumpScreenCursor(float cursorX, float cursorY);
  // x, y; absent while the controller works the keys.
  Array<float> GetScreenCursor() const { return IsJoystick() ? nullptr : screenCursor_; }
  void DrawScreenCursor(Graphics& g);

  // Forms register their hints in every frame they draw.
  void SetJoystickButtonDraw(int button, int x, int y, int registerID = -1, int scale = 100);
  void ResetJoystickButtonDraw();
  // Brings the faded hints back.
  void RaiseJoystickButtonDraw();
  void DrawJoystickButtons(Graphics& g);
  void ChangeJoystickButtonType() {
    joystickButtonType_ = (joystickButtonType_ + 1) % JOYSTICK_BUTTON_MAX;
  }
  int GetJoystickButtonType() const { return joystickButtonType_; }
  void SetSteamOffsetEnable(bool enable) { steamOffsetEnable_ = enable; }
  bool IsSteamOffsetEnable() const { return steamOffsetEnable_; }

  // Fingers (Touches.cpp)

  // Sends the events of this frame's touches.
  void OnInputUpdate();
  bool OnTouchEvent(const surface::MotionEvent& evt);
  bool OnTrackballEvent(const surface::MotionEvent& evt);
  // Pixels to take off a finger's y (upwards) on phones that count the status bar in.
  float GetStatusBarTouchShift() const;
  bool CheckInGameView(float x, float y) const;

  void InitTouchEffect() { touchEffects_.clear(); }
  void AddTouchEffect(float x, float y);
  void DrawTouchEffect(Graphics& g);

  InputDevices GetCurrentInputDevice() const { return lastInputDevice_; }
  void SetCurrentInputDevice(InputDevices device) { lastInputDeviceWork_ = device; }
  // Notes a finger or a mouse button that is down at this screen point.
  void NotePointingDevice(InputDevices device, float x, float y);
  bool IsPointingDevice() const;
  bool IsFingerTouch() const;
  bool IsAnyInput() const;

  // The mouse and the emulated pinch (Mouse.cpp)

  int GetMouseWheelMode() const;
  bool IsGameSkip() const;
  bool IsTimeSkip() const { return false; }
  bool IsMessageSkip() const { return false; }
  // The next decision takes a screenshot.
  void CaptureStart() { cpatureStart_ = true; }

  // Browser, vibration and the ad banner (DeviceServices.cpp)

  // From any thread. True when the link was handed to the platform.
  static bool OpenBrowser(const String& url);
  // A page on the host that a setting names; absent while the installation names none.
  static String PageOn(const char* hostSetting, const String& path);
  static bool JumpReview();
  static bool JumpStore(int64_t /*ID*/) { return false; }
  static bool JumpStore(const String& /*ID*/) { return false; }
  static bool JumpStoreLumbrel() { return false; }
  static void VersionUp(const String& /*url*/) {}
  String ImeOnBlock(const String& text, int displayMode, int inputMode);
  static void Vibrator(bool flag);
  static void Vibrator(int ms) { Vibrator(static_cast<int64_t>(ms)); }
  static void Vibrator(int64_t ms);
  static void Vibrator(const Array<int64_t>& pattern);
  static void BackLight(bool /*on*/) {}

  // True when the banner is about to be made or removed.
  bool UpdateAdMobView();
  Ptr<ad::AdMobView> GetAdMobView() const { return admobView_; }
  void RemoveAdMobView();

  // Debug overlays (DebugOverlays.cpp)

  void DrawDebugInfo(Graphics& g, int dx = -1, int dy = -1);
  void DrawDebugForm(Graphics& g);
  void DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize, int textColor,
                    int bgColor, int anchor);

  // Fields that the root, the form manager and the components work with

  static inline int lastOpenBrowserFrame_ = -1;

  Ref<surface::SurfaceManagerBase> surfaceManager_;
  int background_ = 0;
  bool isAlterStaticRendering_ = false;
  Ptr<Keypad> currentKeypad_;  // a component's, for the length of its update
  bool touchCancel_ = false;   // fingers are ignored until the root sees none
  InputDevices lastInputDeviceWork_ = InputDevices::Unknown;
  bool InvalidJoystick = false;
  bool joystickSkip_ = false;
  int inputGuardJoystickAppFrame_ = 0;
  KeyCode assignedKeyCodeZL_ = KeyCode::Keypad0;
  KeyCode assignedKeyCodeZR_ = KeyCode::Keypad4;

 private:
  // Physical keys that mean the same; the first stands for them all.
  using KeyRow = std::vector<KeyCode>;

  // What the controller does to the key rows in one decision.
  struct ControllerFrame {
    float h = 0, v = 0;
    int okButton = -1, cancelButton = -1;
    Ref<form::FormBase> topForm;
  };
  struct ButtonHint {
    int button, registerID;
    bool displayed;
    int x, y;
    int life;
    int scale;  // percent
  };
  struct FingerPosition {
    float x = 0, y = 0;
  };
  struct TouchEffect {
    int x, y, frame;
  };

  Canvas();
  void Init();
  Ptr<Graphics> OpenScreenContext();
  Ptr<Graphics> PrepareContext(Graphics& g, int meshId);
  void FinishPass(Graphics& g);
  int FindSoftKey(const Vector<String>& labels, int softKeyCount) const;

  void BuildKeyTable();
  void Decide();
  void ReleaseWheelLock();
  // A mouse press or a finger that comes down while presses are held off is ignored as a whole.
  void HoldOffNewTouches();
  void NotePressBegun();
  // Whether the row counts as pressed: not when it went down while presses were held off.
  bool IsRowLetThrough(int row, bool pressed);
  void NoteHeld(bool keyHeld);
  bool IsRowHeld(const KeyRow& row, int wheelMode);
  bool IsKeyHeld(KeyCode code);
  bool IsTurnedByWheel(KeyCode code);
  void SetRowPressed(int row, bool pressed, Ptr<Keypad> focus);
  void SendPhysicalKey(KeyCode code, bool down, Ptr<Keypad> keypad);
  bool IsKeyOfSubForm(KeyCode keyCode) const;
  bool IsKeyOfAbsentKeyboard(KeyCode keyCode) const;
  void PressBackOrMenu(KeyCode keyCode);

  bool BeginQuery(int key);
  void ClickOnSurfaces(int key);

  int ControllerType() const { return CONTROLLER_TABLE[controllerIndex_]; }
  bool IsJoystickReadable();
  ControllerFrame ReadControllerFrame() const;
  bool IsRowPressedByController(KeyCode row, const ControllerFrame& frame);
  void DecideControllerButtons(const ControllerFrame& frame, Ptr<Keypad> focus);
  void LoadEditorPad();
  bool IsRowPressedByEditorPad(KeyCode row) const;
  void FadeButtonHints(int button);
  bool IsScreenCursorPressed();

  void FollowFinger(platform::Touch& finger);
  void DropCancelledTouches();

  void DecideZoom(int wheelMode);
  void DecideMouse(int wheelMode);
  MouseState ReadMouse();
  void TakeScreenshot();
  void MovePointer(const MouseState& mouse, bool rightTouch);
  void SendMouseEvent(int action, const MouseState& mouse, bool rightTouch);
  void DecideRightButton(bool held);
  void StartPinch(float x0, float x1);
  void MovePinch(float distance);
  void EndIdlePinch();
  void AbandonPinch();
  void SendPinchEvent(int action);

  static std::unique_ptr<Canvas> instance_;

  Ref<Graphics> graphicsBuffer_;
  Ptr<Graphics> graphics_;  // the screen's context while its pass is open
  Ref<Font> defaultFont_;
  int statusBarPosition_ = -1;
  float aspectRatio_ = std::numeric_limits<float>::quiet_NaN();  // height in percent of the width
  FixedArray<String, 4> softLabel_{"", ""};
  FixedArray<String, 4> showSoftLabel_{"", ""};
  Vector<String> backSoftLabels_, menuSoftLabels_;  // in lower case

  Array<KeyRow> VALID_KEYS;
  Array<bool> onValidKeys_;  // the rows pressed at the last decision
  Keypad keypad_;
  int disableKeyBits_ = 0;
  int defaultKeyRepeatInterval_ = 10;
  int defaultKeyDoubleInterval_ = 4;
  bool keyStateSelectToAButton_ = false;
  bool beginPhysicalInput_ = false;
  int pressKeyboardCount_ = 0;
  bool hasKeyboard_ = false;
  // A screen that asks about Up or Down gets the wheel as those keys; any other as Left and Right,
  // and then stays with them while the lock holds.
  int checkUpDownKeyCount_ = 0;
  bool verticalWheelScrollLock_ = false;
  Weak<form::FormBase> verticalWheelScrollDialog_;

  int64_t inputGuardTime_ = 0;
  bool inputGuardAnyKey_ = false;
  bool inputGuardJoystick_ = false;
  std::vector<Weak<form::FormBase>> inputGuardForms_;
  int64_t pressesHeldOffUntil_ = 0;
  int64_t pressesOutsideHeldOffUntil_ = 0;
  bool menuKeyUnanswered_ = false;
  int64_t menuKeyPressedAt_ = 0;
  int64_t heldOffPressAt_ = 0;
  std::array<float, 2> heldOffPressPoint_{};
  int64_t pressBegunAt_ = 0;
  std::array<float, 2> pressBegunPoint_{};
  int pressBegunFrame_ = 0;
  bool spareNextClick_ = false;
  // A click kept for the screen that answers the press before it, in the devices' pixels; a
  // finger's touch names the finger.
  struct SparedClick {
    float x = 0, y = 0;
    std::optional<int> finger;
  };
  std::optional<SparedClick> sparedClick_;
  // The finger whose touch comes again: it begins while the clearing still ignores every finger.
  std::optional<int> repeatedFinger_;
  std::array<int64_t, 2> softKeyTypedAt_{};
  bool buttonWasDown_ = false;
  std::function<bool(float, float)> heldOffSpot_;
  std::array<float, 4> pressesTakenInside_{};  // left, top, right, bottom
  Array<bool> heldOffRows_;  // key rows pressed while presses were held off, until let go
  int64_t lastHeldTime_ = 0;
  Weak<form::FormBase> lastHeldOver_;

  FixedArray<int, JOYSTICK_INDEX_MAX> joystickPress;  // decisions held
  FixedArray<bool, JOYSTICK_INDEX_MAX> joystickDown, joystickUp;
  bool hasJoystick_ = false;
  bool joystickKeyReverse_ = false;
  float joystickPointerAsobi_ = 0.1f;
  Array<float> joystickPointer_ = Array<float>(3);
  Weak<form::FormBase> pressedXButtonForm_, pressedYButtonForm_;
  int controllerIndex_ = 0;
  Ref<EditorPad> editorPad_;

  int joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
  bool showsButtonHints_ = false;
  std::vector<ButtonHint> joystickButtonDraw_;
  bool steamOffsetEnable_ = true;
  Array<float> screenPointer_ = Array<float>(2), screenCursor_ = Array<float>(2);
  int screenCursorResumptionFrame_ = 0;
  int screenCursorDrawFrame_ = 0;

  std::map<int, FingerPosition> onTouchPointer_;  // by finger id, y upwards
  bool invalidTouch_ = false;  // fingers and mouse are ignored until all are lifted
  std::vector<TouchEffect> touchEffects_;
  InputDevices lastInputDevice_ = InputDevices::Unknown;

  bool onMouseButton_ = false;      // the mouse stands for a finger that is down
  FingerPosition onMousePosition_;  // y upwards
  bool onMouseRight_ = false;
  bool onMousePinch_ = false;
  FixedArray<float, 4> onMousePinchPointer_;  // x0, y0, x1, y1
  int64_t onMousePinchTime_ = 0;
  bool isReplayInput_ = false;
  bool cpatureStart_ = false;

  Ref<ad::AdMobView> admobView_;
  std::atomic<bool> updateAdMobViewRun_ = false;
};

}  // namespace pivra::morla::ui
