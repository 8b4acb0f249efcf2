#pragma once

#include "framework/app/surface/TouchComponent.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::surface {

// What happened to one touch region in one touch cycle. Events are pooled: do not keep one.
class TouchEvent {
 public:
  static constexpr int TYPE_DOWN = 0;
  static constexpr int TYPE_UP = 1;
  static constexpr int TYPE_ENTER = 2;
  static constexpr int TYPE_LEAVE = 3;
  static constexpr int TYPE_MOVE = 4;  // of a touch that began elsewhere
  static constexpr int TYPE_CLICK = 5;
  static constexpr int TYPE_LOST = 6;  // follows LEAVE on the region where the touch began
  static constexpr int TYPE_DRAG = 7;
  static constexpr int TYPE_GRID_DRAG = 8;
  static constexpr int TYPE_CELL_DRAG = 9;
  static constexpr int TYPE_CANCEL = 10;  // the region is no longer registered
  static constexpr int TYPE_PINCH_START = 11;
  static constexpr int TYPE_PINCH = 12;
  static constexpr int TYPE_ON = 13;  // every cycle while the region is held

  // x, y of each of two fingers, in screen pixels.
  using PinchPoints = FixedArray<FixedArray<int, 2>, 2>;

  TouchEvent() = default;
  TouchEvent(int type, Ref<TouchComponent> component)
      : type(type), component(std::move(component)) {}

  void Init() { *this = TouchEvent(); }
  // Whether the event shows that its region is being pressed.
  static bool IsPositive(int type);
  bool IsPositive() const { return IsPositive(type); }
  String ToString() const;

  int type = TYPE_DOWN;
  int x = 0, y = 0;
  int dx = 0, dy = 0;  // a distance for DRAG, steps for GRID_DRAG, the cell for CELL_DRAG
  float speedX = 0, speedY = 0;
  int pinch = 0;
  PinchPoints pinchPointBegin_, pinchPointNow_;
  Ref<TouchComponent> component;
};

}  // namespace pivra::morla::surface
