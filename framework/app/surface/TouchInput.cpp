// What reaches a surface between two touch cycles.
#include <cmath>

#include "framework/app/form/FormBase.h"
#include "framework/app/surface/SurfaceBase.h"

namespace pivra::morla::surface {
namespace {

// A copy with exactly `length` elements; those that the source lacks are 0.
Array<float> Resized(const Array<float>& source, int length) {
  Array<float> copy(length);
  if (source) std::copy_n(source.begin(), std::min(length, source.Length()), copy.begin());
  return copy;
}

bool IsLifted(int action, int pointerId) {
  const int lift =
      pointerId == 0 ? MotionEvent::ACTION_POINTER_1_UP : MotionEvent::ACTION_POINTER_2_UP;
  return (action & lift) == lift;
}

}  // namespace

// Copies the event into a record with arrays of its own, so the record can wait in delay_ after
// the caller is done with the event. Resizing guarantees two position and three delta values per
// pointer, whatever the source supplied.
void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& evt) {
  MotionEventRecord record;
  record.action = evt.GetAction();
  record.pointerCount = evt.GetPointerCount();
  record.pointerIds = evt.pointerIds.Clone();
  record.pointerPos = Resized(evt.pointerPos, 2 * record.pointerCount);
  record.pointerDelta = Resized(evt.pointerDelta, 3 * record.pointerCount);
  record.isMousePointer = evt.isMousePointer;
  record.isRightClick = evt.isRightClick;
  if (record.pointerCount > 0) {
    record.x = record.pointerPos[0];
    // Only y gets the offset; pointerPos stays as received, which is why TrackPinch adds the
    // offset again for itself.
    record.y = record.pointerPos[1] + (evt.isMousePointer ? 0 : GetTouchOffset());
    record.deltaX = record.pointerDelta[0];
    record.deltaY = record.pointerDelta[1];
    record.deltaTime = record.pointerDelta[2];
  }
  OnReceiveTouchEvent(record);
}

void SurfaceBase::OnReceiveTouchEvent(const MotionEventRecord& record) {
  // Asked before the lock is taken, since the answer may have to come from the UI thread.
  const int offset = record.isMousePointer ? 0 : GetTouchOffset();
  const std::lock_guard guard(receiveLock_);
  if (lock_) return delay_.push_back(record);
  // A DOWN followed by a MOVE before the next cycle leaves the DOWN in start_ and the MOVE in
  // last_. Records in between are overwritten and count only towards the pinch.
  if (start_.IsEmpty()) start_ = record;
  last_ = record;
  if (multiTouchEnable_) TrackPinch(record, offset);
}

// The old span has to be measured before the pointers are overwritten. The distance adds up the
// changes since the second finger came down: spans of 100, 130 and 120 give 0, 30 and 20. It
// returns to 0 once a finger is gone.
void SurfaceBase::TrackPinch(const MotionEventRecord& record, int touchOffset) {
  const int spanBefore = PinchSpan();
  pinchPointer_.Fill({});
  if (record.action != MotionEvent::ACTION_CANCEL && record.action != MotionEvent::ACTION_OUTSIDE) {
    for (int i = 0; i < std::min(record.pointerCount, pinchPointer_.Length()); i++) {
      const int id = record.pointerIds[i];
      if (id > 1 || IsLifted(record.action, id)) continue;
      pinchPointer_[i] = {ToInt(record.pointerPos[2 * i]),
                          ToInt(record.pointerPos[2 * i + 1]) + touchOffset, id};
    }
  }

  const int span = PinchSpan();
  if (span < 0) {
    pinchDistance_ = 0;
  } else if (spanBefore < 0) {
    pinchStartPoint_ = PinchPositions();
    pinchStart_ = true;
    pinchDistance_ = 0;
  } else {
    pinchDistance_ += span - spanBefore;
  }
}

// The distance between the two fingers; -1 without two.
int SurfaceBase::PinchSpan() const {
  const PinchPointer& a = pinchPointer_[0];
  const PinchPointer& b = pinchPointer_[1];
  if (a.id == -1 || b.id == -1) return -1;
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return ToInt(std::sqrt(dx * dx + dy * dy));
}

TouchEvent::PinchPoints SurfaceBase::PinchPositions() const {
  return {Position{pinchPointer_[0].x, pinchPointer_[0].y},
          Position{pinchPointer_[1].x, pinchPointer_[1].y}};
}

// Takes effect in DropInvalidInput, at the end of a cycle. Surfaces with "Pad" in their type name
// ignore the call.
void SurfaceBase::ClearTouchEvent() {
  if (GetTypeName().Contains("Pad")) return;
  invalidTouchFrames_ = 2;
  clearTouchEvent_ = true;
}

void SurfaceBase::ForgetTouchPoints() {
  startTouchList_.clear();
  lastTouchList_.clear();
}

void SurfaceBase::TouchDown(int componentId) {
  if (const Ref<TouchComponent> component = GetComponentId(componentId)) {
    // Copied because the pooled region may be filled with something else before ProcessTouchDown
    // uses it. An id that is not registered leaves an earlier request standing.
    touchDownComponent_ = MakeRef<TouchComponent>(*component);
  }
}

void SurfaceBase::RegistTouchEventHook(form::FormBase& form, OnTouchEventDelegate method) {
  touchEventHooks_.push_back({RefTo(&form), std::move(method)});
}

// Removes every hook of the form. Hooks whose form is already gone do not match here;
// FindActiveHook clears those.
void SurfaceBase::UnregistTouchEventHook(const form::FormBase& form) {
  std::erase_if(touchEventHooks_,
                [&](const TouchEventHook& hook) { return hook.form_.Lock() == &form; });
}

}  // namespace pivra::morla::surface
