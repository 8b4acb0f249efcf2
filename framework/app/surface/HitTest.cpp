// The middle of a touch cycle: the events that the newest pointer record means for one region.
#include <cmath>

#include "framework/app/surface/OwnerValues.h"
#include "framework/app/surface/SurfaceBase.h"

namespace pivra::morla::surface {
namespace {

using Position = SurfaceBase::Position;
using TouchPoint = SurfaceBase::TouchPoint;

// A release nearer than this to the press is a click.
constexpr float CLICK_RADIUS = 15;

// Keeps a list's drag within the rows that it can still scroll by.
void BoundGridDrag(const TouchComponent& component, const TouchPoint& start) {
  TouchOption& option = *component.option;
  // NaN marks a bound as unset. Once set, the bounds hold for the rest of the drag, though
  // dragBaseX and dragBaseY move with each step.
  if (!std::isnan(option.dragTop) || !std::isnan(option.dragLeft)) return;
  if (component.value == 0 || component.value == -1 || !option.args) return;

  // ValueType drops the low 16 bits and the mask drops the top one, so 0x80030005 asks for type
  // 0x00030000.
  const int before = GetOwnerValue(component, ValueType(component.value) & 0x7FFFFFFF);
  // With args of 20 and 8 and a present value of 5, 5 steps remain before and 20 - 5 - 8 = 7
  // after.
  const int after = option.args[0] - before - option.args[1];
  if (option.dragGridH > 0) {
    option.dragTop = ToInt(start.dragBaseY - option.dragGridH * before - 1);
    // The extra pixel keeps rounding from losing the last step. With a base of 300, rows of 40 and
    // 7 left, the bound is 581, and 281 / 40 still gives 7.
    option.dragBottom = ToInt(option.dragGridH * after + start.dragBaseY + 1);
  } else {
    option.dragLeft = ToInt(start.dragBaseX - option.dragGridW * before - 1);
    option.dragRight = ToInt(option.dragGridW * after + start.dragBaseX + 1);
  }
}

// The whole steps from `base`, which follows. An unset bound compares false and so does nothing.
int TakeGridSteps(float position, float low, float high, float step, float& base) {
  if (step <= 0) return 0;
  if (position < low) position = low;
  if (position > high) position = high;
  const int steps = ToInt((position - base) / step);
  // The base moves by whole steps only, so the remainder counts towards the next one. From a base
  // of 300 with steps of 40, a position of 385 gives 2 steps and a base of 380.
  base += step * steps;
  return steps;
}

// The column (axis 0) or row (axis 1) of a cell array that a point is over.
int CellAt(const Array<int>& cells, Position at, int axis) {
  // The array holds x, y, width, height, columns and rows, then optionally the start and length of
  // a merged run.
  const int count = cells[4 + axis];
  int cell = 0;
  if (count >= 2)
    cell = ToInt((at[axis] - cells[axis]) / (static_cast<float>(cells[2 + axis]) / count));
  if (cells.Length() >= 8) {
    const int mergeStart = cells[6];
    const int mergeCount = cells[7];
    // A merged run counts as one cell, and those after it move up. With start 2 and length 3,
    // cells 2 to 4 all become 2, and 5 becomes 3.
    if (cell >= mergeStart + mergeCount) {
      cell -= mergeCount - 1;
    } else if (cell > mergeStart) {
      cell = mergeStart;
    }
  }
  // A finger that has left the array stays on its edge cell. A count of 0 gives cell 0.
  return std::max(0, std::min(cell, count - 1));
}

}  // namespace

// Takes screen coordinates, while the region's rectangle is in the surface's local units.
bool SurfaceBase::CheckTouchComponent(const TouchComponent& component, float x, float y) const {
  const Position at = ToLocal(x, y);
  return CheckHitPointRect(at[0], at[1], component.x, component.y, component.width,
                           component.height);
}

// Returns whether the region keeps the pointer to itself, which depends on the hit and the flags
// and not on whether an event was emitted.
bool SurfaceBase::DoEvent(const Ref<TouchComponent>& component) {
  if (last_.IsEmpty() || !CheckTouchComponent(*component, last_.x, last_.y)) return false;
  // An id of -1 means that no region has been pressed. A region with FLAG_SAME_ID ignores moves
  // and releases of a touch that began on another id, but never a press.
  const bool beganOnOtherId = touchDownComponentId_ != -1 && touchDownComponentId_ != component->id;
  if (last_.action != MotionEvent::ACTION_DOWN && beganOnOtherId &&
      component->Check(TouchOption::FLAG_SAME_ID)) {
    return false;
  }

  // Marks where this region's events start in the shared buffer, so EmitPinch can place its own
  // among them.
  const size_t firstEvent = taskBuffer_.size();
  const Position at = ToLocal(last_.x, last_.y);
  switch (last_.action) {
    case MotionEvent::ACTION_DOWN: OnPointerDown(component, at); break;
    case MotionEvent::ACTION_MOVE: OnPointerMove(component, at); break;
    case MotionEvent::ACTION_UP: OnPointerUp(component, at); break;
    default: break;
  }
  EmitPinch(component, firstEvent);
  return !component->Check(TouchOption::FLAG_THROUGH);
}

void SurfaceBase::OnPointerDown(const Ref<TouchComponent>& component, Position at) {
  // Regions in lastTouchList_ were already under the pointer, so they get nothing new. One found
  // only in startTouchList_ was pressed earlier and left, so it is merely entered again.
  if (CheckTouchKey(lastTouchList_, component->GetKey())) return;
  if (CheckTouchKey(startTouchList_, component->GetKey()))
    return Emit(component, {TouchEvent::TYPE_ENTER});
  BeginTouchOn(component, at);
}

void SurfaceBase::OnPointerMove(const Ref<TouchComponent>& component, Position at) {
  const int start = SearchTouchKey(startTouchList_, component->GetKey());
  if (CheckTouchKey(lastTouchList_, component->GetKey())) {
    if (start < 0) return Emit(component, {TouchEvent::TYPE_MOVE});
    return EmitDrag(component, startTouchList_.at(start), at);
  }
  // The region is new to the pointer. Unless the press also fell on it in this same cycle, the
  // pointer has just slid in.
  if (!WentDownThisCycle(*component)) return Emit(component, {TouchEvent::TYPE_ENTER});

  // Drops an older start with the same key, so later searches find the one that BeginTouchOn adds.
  if (start >= 0) startTouchList_.erase(startTouchList_.begin() + start);
  BeginTouchOn(component, at);
  const Position from = ToLocal(start_.x, start_.y);
  // Press and move came in one cycle, so the way already covered is reported at once: from 100,50
  // to 112,50 gives 12,0.
  EmitMotion(TouchEvent::TYPE_DRAG, component, at[0] - from[0], at[1] - from[1]);
}

void SurfaceBase::OnPointerUp(const Ref<TouchComponent>& component, Position at) {
  using E = TouchEvent;
  if (!CheckTouchKey(lastTouchList_, component->GetKey())) {
    // The end of the cycle will not see this region leave, since it never saw it pressed.
    if (!WentDownThisCycle(*component))
      return Emit(component, {E::TYPE_ENTER, E::TYPE_UP, E::TYPE_LEAVE});
    // Press and release fell into one cycle, so the whole sequence is emitted here. BeginTouchOn
    // is not used, and the id has to be set by hand.
    touchDownComponentId_ = component->id;
    return Emit(component, {E::TYPE_DOWN, E::TYPE_CLICK, E::TYPE_UP, E::TYPE_LEAVE, E::TYPE_LOST});
  }

  if (const int index = SearchTouchKey(startTouchList_, component->GetKey()); index >= 0) {
    TouchPoint& start = startTouchList_.at(index);
    const float dx = at[0] - start.x;
    const float dy = at[1] - start.y;
    // Compares squares, which avoids a root. An offset of 9,11 gives 202 and is a click; 9,12
    // gives exactly 225 and is a drag, whose last position is reported before the UP.
    if (dx * dx + dy * dy < CLICK_RADIUS * CLICK_RADIUS) {
      Emit(component, {E::TYPE_CLICK});
    } else {
      EmitDrag(component, start, at);
    }
  }
  Emit(component, {E::TYPE_UP});
}

bool SurfaceBase::WentDownThisCycle(const TouchComponent& component) const {
  return start_.action == MotionEvent::ACTION_DOWN &&
         CheckTouchComponent(component, start_.x, start_.y);
}

void SurfaceBase::BeginTouchOn(const Ref<TouchComponent>& component, Position at) {
  Emit(component, {TouchEvent::TYPE_ENTER, TouchEvent::TYPE_DOWN});
  touchDownComponentId_ = component->id;
  // Later moves and the click test measure from this point, found again by the region's key.
  startTouchList_.push_back(CreateTouchPoint(component->GetKey(), at[0], at[1], component));
}

void SurfaceBase::Emit(const Ref<TouchComponent>& component, std::initializer_list<int> types) {
  for (const int type : types) taskBuffer_.push_back(CreateTouchEvent(type, component));
}

void SurfaceBase::EmitMotion(int type, const Ref<TouchComponent>& component, int dx, int dy) {
  Emit(component, {type});
  // Amends the event that Emit has just appended, so nothing may be appended in between.
  taskBuffer_.back()->dx = dx;
  taskBuffer_.back()->dy = dy;
}

// Tries grid steps, then cells, then a plain drag. `start` is changed, because TakeGridSteps moves
// its bases along.
void SurfaceBase::EmitDrag(const Ref<TouchComponent>& component, TouchPoint& start, Position at) {
  const Ptr<TouchOption> option = component->option;
  if (option && (option->dragGridW > 0 || option->dragGridH > 0)) {
    BoundGridDrag(*component, start);
    const int dx = TakeGridSteps(at[0], option->dragLeft, option->dragRight, option->dragGridW,
                                 start.dragBaseX);
    const int dy = TakeGridSteps(at[1], option->dragTop, option->dragBottom, option->dragGridH,
                                 start.dragBaseY);
    // Less than a whole step on both axes falls through, and is reported as a cell or plain drag.
    if (dx != 0 || dy != 0) return EmitMotion(TouchEvent::TYPE_GRID_DRAG, component, dx, dy);
  }
  if (option && option->dragCell) {
    return EmitMotion(TouchEvent::TYPE_CELL_DRAG, component, CellAt(option->dragCell, at, 0),
                      CellAt(option->dragCell, at, 1));
  }
  // Counted from the press and not from the last event, unlike the grid steps above.
  EmitMotion(TouchEvent::TYPE_DRAG, component, ToInt(at[0] - start.x), ToInt(at[1] - start.y));
}

void SurfaceBase::EmitPinch(const Ref<TouchComponent>& component, size_t index) {
  // Converts screen pixels to local units: 30 pixels at a ratio of 150 are 20.
  const double distance = pinchDistance_ / (scaleRatio_ / 100.0);
  if (!multiTouchEnable_ || distance == 0) return;
  for (const Position& finger : pinchStartPoint_) {
    // Both ends of the pinch must lie on the region. Otherwise pinchDistance_ is left as it is for
    // another region to take.
    if (!CheckTouchComponent(*component, finger[0], finger[1])) return;
  }

  while (index < taskBuffer_.size() && taskBuffer_[index]->IsPositive()) index++;
  const auto insert = [&](int type, int pinch) {
    const Ref<TouchEvent> e = CreateTouchEvent(type, component);
    e->pinch = pinch;
    e->pinchPointBegin_ = pinchStartPoint_;
    e->pinchPointNow_ = PinchPositions();
    // Moving the index on keeps PINCH_START ahead of PINCH, and both ahead of the events that were
    // not positive.
    taskBuffer_.insert(taskBuffer_.begin() + index++, e);
  };
  if (pinchStart_) insert(TouchEvent::TYPE_PINCH_START, 0);
  insert(TouchEvent::TYPE_PINCH, ToInt(distance));
  // Zero marks the pinch as used, so no further region reports it.
  pinchDistance_ = 0;
}

}  // namespace pivra::morla::surface
