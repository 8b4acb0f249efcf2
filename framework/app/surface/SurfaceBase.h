#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "framework/app/surface/MotionEvent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/Core.h"
#include "platform/KeyCode.h"

namespace pivra::morla::form {
class FormBase;
}
namespace pivra::morla::type {
class Padding;
class Point;
}  // namespace pivra::morla::type
namespace pivra::morla::ui {
class Graphics;
class KeyEvent;
}  // namespace pivra::morla::ui

namespace pivra::morla::surface {

// A rectangle of the screen that forms draw into and take touches from. They register touch regions
// while they draw; the canvas feeds in pointer input; and once per update the surface manager runs
// the touch cycle (DoBegin, DoEvent, DoEnd), which turns the two into touch events.
class SurfaceBase {
 public:
  // Answers false to swallow the event.
  using OnTouchEventDelegate = std::function<bool(TouchEvent&)>;
  using Position = FixedArray<int, 2>;  // x, y

  static constexpr int ANY_TYPE = -1;
  // The side of the screen that the sensor housing is on.
  static constexpr int HOUSING_LEFT = 1;
  static constexpr int HOUSING_RIGHT = 3;

  // The touch on one region.
  struct TouchPoint {
    int64_t key = 0;
    int id = 0, value = 0;
    float x = 0, y = 0;
    float dragBaseX = 0, dragBaseY = 0;  // follows the finger in whole grid steps
    Ref<TouchComponent> component;
  };
  using TouchList = std::vector<TouchPoint>;

  // A motion event as the surface keeps it until the next cycle.
  struct MotionEventRecord {
    static constexpr int EMPTY = -1;

    bool IsEmpty() const { return action == EMPTY; }

    int action = EMPTY;
    float x = 0, y = 0;  // the first pointer; a finger's y includes the touch offset
    float deltaX = 0, deltaY = 0, deltaTime = 0;
    int pointerCount = 0;
    Array<int> pointerIds;
    Array<float> pointerPos;
    Array<float> pointerDelta;
    bool isMousePointer = false, isRightClick = false;
  };

  SurfaceBase();
  SurfaceBase(const SurfaceBase&) = delete;
  SurfaceBase& operator=(const SurfaceBase&) = delete;
  virtual ~SurfaceBase();

  // What each surface supplies

  // The class's name. "GameView" in it marks the forms' view; "Pad" a surface whose touches outlive
  // a change of form.
  virtual String GetTypeName() const = 0;
  virtual void OnTouchEvent(TouchEvent& e) = 0;
  virtual void Draw(ui::Graphics& g) = 0;
  virtual bool IsGameSurface() = 0;
  virtual void RotateClear() = 0;

  virtual void OnKeyDown(int /*key*/) {}
  void OnKeyUp(int /*key*/) {}
  virtual void OnKeyDown(platform::KeyCode, const ui::KeyEvent&) {}
  virtual void OnKeyUp(platform::KeyCode, const ui::KeyEvent&) {}
  virtual bool CanRegistComponent() { return true; }
  virtual bool CanRegistComponent(Ptr<form::FormBase>) { return false; }
  virtual bool CanRegistTouch(Ptr<form::FormBase>) { return true; }
  virtual bool CanForceRegistTouch(Ptr<form::FormBase>) { return false; }
  bool CanForceRegistTouch();
  // 1 scrolls, 2 zooms; 0 lets the canvas choose.
  virtual int GetMouseWheelMode() { return 0; }
  // 1 is vertical, 2 horizontal; 0 lets the canvas choose.
  virtual int GetMouseWheelOrientation() { return 0; }

  // Touch regions (TouchRegions.cpp)

  bool registTouch() const;
  void SetRegistTouch(bool open) { registTouch_ = open; }
  virtual void SetTouchRegistEnable(bool enable) { registTouch_ = enable; }
  virtual void BeginTouchRegist(ui::Graphics& g);
  virtual void EndTouchRegist(ui::Graphics& g);
  // Both answer null while registration is closed.
  Ref<TouchComponent> AddTouchComponent(int id, int x, int y, int width, int height, int value = 0,
                                        Ref<TouchOption> option = nullptr);
  Ref<TouchComponent> AddTouchComponent(const Ref<TouchComponent>& component);
  bool ExistTouchComponent(const TouchComponent& component) const;
  void ClearTouchComponent() { components_.Clear(); }
  void SetScrollComponent(int bgId, const Array<int>& barIds);

  int GetComponentLength() const { return components_.Size(); }
  Ref<TouchComponent> GetComponent(int index) const { return components_[index]; }
  Ref<TouchComponent> GetComponent(int id, int value) const;
  Ref<TouchComponent> GetComponentId(int id) const;
  Ref<TouchComponent> GetScrollBarComponent() const;
  Ref<TouchComponent> GetScrollBgComponent() const { return GetComponentId(scrollBgComponent_); }

  // Whether a region is being pressed, and whether the present touch began on it.
  bool CheckTouch(int id, int value) const;
  bool CheckTouch(int id) const;
  bool CheckFirstTouch(int id, int value) const;
  bool CheckFirstTouch(int id) const;
  static int SearchTouchKey(const TouchList& list, int64_t key);
  static bool CheckTouchKey(const TouchList& list, int64_t key) {
    return SearchTouchKey(list, key) >= 0;
  }
  // Only regions of the current UI component count.
  static int SearchTouchId(const TouchList& list, int id);
  static bool CheckTouchId(const TouchList& list, int id) { return SearchTouchId(list, id) >= 0; }

  // The events of this cycle that are still waiting to be delivered; for use in a touch handler.
  Vector<Ref<TouchEvent>> GetTouchEventsId(int id, int type = ANY_TYPE) const;
  Vector<Ref<TouchEvent>> GetTouchEventsKey(int64_t key, int type = ANY_TYPE) const;
  Vector<Ref<TouchEvent>> GetTouchEventsFlag(int flag, int type = ANY_TYPE) const;
  Ref<TouchEvent> GetTouchEventId(int id, int type = ANY_TYPE) const;
  Ref<TouchEvent> GetTouchEventKey(int64_t key, int type = ANY_TYPE) const;
  Ref<TouchEvent> GetTouchEventFlag(int flag, int type = ANY_TYPE) const;

  // Pointer input (TouchInput.cpp)

  virtual void OnReceiveTouchEvent(const MotionEvent& evt);
  void OnReceiveTouchEvent(const MotionEventRecord& record);
  void OnReceiveTrackballEvent(const MotionEvent&) {}
  bool IsTouch() const { return touch_; }
  bool IsMultiTouchEnable() const { return multiTouchEnable_; }
  const MotionEventRecord& Last() const { return last_; }
  // Lets go of every pressed region and ignores the input of two cycles.
  void ClearTouchEvent();
  // Forgets the pressed regions without telling them.
  void ForgetTouchPoints();
  // Makes the first region with this id pressed from the next cycle on.
  void TouchDown(int componentId);
  // While `form` is on top, `method` sees each event before the surface does.
  void RegistTouchEventHook(form::FormBase& form, OnTouchEventDelegate method);
  void UnregistTouchEventHook(const form::FormBase& form);

  // The touch cycle (TouchCycle.cpp, HitTest.cpp)

  virtual void DoBegin();
  void ProcessTouchDown();
  // Offers the touch to one region; true when the region takes it.
  virtual bool DoEvent(const Ref<TouchComponent>& component);
  virtual void DoEnd();
  Ref<TouchEvent> CreateTouchEvent(int type, const Ref<TouchComponent>& component = nullptr);
  static TouchPoint CreateTouchPoint(int64_t key, float x, float y,
                                     const Ref<TouchComponent>& component);
  // x, y are screen pixels.
  bool CheckTouchComponent(const TouchComponent& component, float x, float y) const;
  static bool CheckHitPointRect(int x, int y, int rx, int ry, int rw, int rh) {
    return x >= rx && y >= ry && x < rx + rw && y < ry + rh;
  }

  // Geometry and drawing (SurfaceBase.cpp)

  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  float GetScaleRatio() const { return scaleRatio_; }
  void SetX(int x) { x_ = x; }
  void SetY(int y) { y_ = y; }
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }
  void SetScaleRatio(float percent) { scaleRatio_ = percent; }
  void SetLocation(int x, int y);
  void SetSize(int width, int height);
  virtual int GetGameWidth();
  virtual int GetGameHeight();

  // Pixels added to a finger's y: people touch a little below what they aim at.
  int GetTouchOffset() const;
  Position ScreenTouchToLocal(float x, float y) const;
  Position LocalTouchToScreen(float x, float y) const;

  void OnDraw(ui::Graphics& g);
  // Until EndWindow, shrinks what is drawn so that a view of this size fits the surface.
  void BeginWindow(ui::Graphics& g);
  void BeginWindow(ui::Graphics& g, int viewWidth, int viewHeight);
  void EndWindow();
  bool IsWindowMode() const { return !windows_.empty(); }

  bool IsBezelless() const;
  int GetSensorHousing() const;
  type::Padding GetBezellessSafeArea() const;

  type::Point GetMouseCursor() const;
  // The mouse as a position on a map that is shown at viewX, viewY with this camera and zoom.
  type::Point GetMouseCursor(int viewX, int viewY, int cursorX, int cursorY, int camX, int camY,
                             int zoom) const;

  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;  // screen pixels
  float scaleRatio_ = 100;                      // percent: pixels to a game unit
  // This frame's regions in the order of registration, until DoBegin sorts them by priority.
  Vector<Ref<TouchComponent>> components_;
  Ptr<ui::Graphics> graphics_;  // set while OnDraw runs
  int touchOffset_ = -18;       // pixels at 320 dpi
  int lastTouchX = 0, lastTouchY = 0;
  bool touch_ = false;
  bool registTouch_ = false;
  // Drops events until the next DOWN, LEAVE or CANCEL.
  bool touchCancelOnce = false;

 protected:
  TouchList startTouchList_;  // the regions on which the present touch went down
  TouchList lastTouchList_;   // the regions pressed at the end of the last cycle
  int touchDownComponentId_ = -1;

 private:
  using EventList = std::vector<Ref<TouchEvent>>;

  struct TouchEventHook {
    Weak<form::FormBase> form_;
    OnTouchEventDelegate method_;
  };
  struct PinchPointer {
    int x = 0, y = 0;
    int id = -1;
  };
  struct WindowScale {
    Ptr<ui::Graphics> graphics;
    float scale;
  };

  Position ToLocal(float x, float y) const;
  int ToGameSize(int pixels) const;
  Ref<TouchComponent> TakePooledComponent();
  void TrackPinch(const MotionEventRecord& record, int touchOffset);
  TouchEvent::PinchPoints PinchPositions() const;
  int PinchSpan() const;

  void CancelVanished(TouchList& list);
  void Emit(const Ref<TouchComponent>& component, std::initializer_list<int> types);
  void BeginTouchOn(const Ref<TouchComponent>& component, Position at);
  void OnPointerDown(const Ref<TouchComponent>& component, Position at);
  void OnPointerMove(const Ref<TouchComponent>& component, Position at);
  void OnPointerUp(const Ref<TouchComponent>& component, Position at);
  bool WentDownThisCycle(const TouchComponent& component) const;
  void EmitDrag(const Ref<TouchComponent>& component, TouchPoint& start, Position at);
  void EmitMotion(int type, const Ref<TouchComponent>& component, int dx, int dy);
  void EmitPinch(const Ref<TouchComponent>& component, size_t index);

  void DropInvalidInput();
  void EmitLeaves();
  void SettleTouchLists();
  void EmitHeld(size_t from);
  void StampEvents();
  OnTouchEventDelegate FindActiveHook();
  void DeliverEvents();
  bool PassesCancelOnce(const TouchEvent& e);
  void OnScrollBg(const TouchEvent& e);
  void CloseCycle();

  std::vector<Ref<TouchComponent>> componentBuffer_;
  Array<int> scrollBarComponents_;
  int scrollBgComponent_ = -1;

  // Guards the records and the pinch while input arrives.
  std::mutex receiveLock_;
  // The first and the newest record since the last cycle, and the newest before that.
  MotionEventRecord start_, last_, last2_;
  std::vector<MotionEventRecord> delay_;  // arrived while a cycle ran
  bool lock_ = false;                     // a cycle is running

  bool multiTouchEnable_ = true;
  FixedArray<PinchPointer, 2> pinchPointer_;
  TouchEvent::PinchPoints pinchStartPoint_;
  int pinchDistance_ = 0;  // pixels not reported yet
  bool pinchStart_ = false;

  EventList taskBuffer_;   // what the hit tests of this cycle found
  EventList touchEvents_;  // what is to be delivered
  EventList touchEventBuffer_;
  size_t touchEventBufferNum_ = 0;
  std::vector<TouchEventHook> touchEventHooks_;
  Ref<TouchComponent> touchDownComponent_;
  bool delayEraseTouchDownComponentId_ = false;
  int invalidTouchFrames_ = 0;
  bool clearTouchEvent_ = false;

  std::vector<WindowScale> windows_;
};

}  // namespace pivra::morla::surface
