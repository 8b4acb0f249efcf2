// The beginning and the end of a touch cycle; HitTest.cpp has the middle.
#include "framework/app/form/FormBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/surface/OwnerValues.h"
#include "framework/app/surface/SurfaceBase.h"
#include "platform/Input.h"

namespace pivra::morla::surface {
namespace {

namespace context = ui::context;

bool IsPinch(const Ref<TouchEvent>& e) {
  return e->type == TouchEvent::TYPE_PINCH_START || e->type == TouchEvent::TYPE_PINCH;
}

// The fingers of a pinch must not also click or drag what lies under them.
bool SurvivesPinch(const Ref<TouchEvent>& e) {
  // The pinch types are numbered below TYPE_ON, so the last comparison does not cover them and
  // they need their own test. DOWN, UP, ENTER, MOVE, CLICK and the drags are dropped. LEAVE, LOST
  // and CANCEL stay, so that a region pressed before the pinch still learns that its press is
  // over.
  return IsPinch(e) || e->type == TouchEvent::TYPE_LEAVE || e->type == TouchEvent::TYPE_LOST ||
         e->type == TouchEvent::TYPE_CANCEL || e->type > TouchEvent::TYPE_ON;
}

}  // namespace

// The buffer grows to the largest number of events one cycle has needed. DoBegin winds the counter
// back, after which the same objects are overwritten. The assignment replaces the whole event, so
// no field of an earlier cycle shows through.
Ref<TouchEvent> SurfaceBase::CreateTouchEvent(int type, const Ref<TouchComponent>& component) {
  if (touchEventBufferNum_ == touchEventBuffer_.size())
    touchEventBuffer_.push_back(MakeRef<TouchEvent>());
  const Ref<TouchEvent>& e = touchEventBuffer_[touchEventBufferNum_++];
  *e = TouchEvent(type, component);
  return e;
}

SurfaceBase::TouchPoint SurfaceBase::CreateTouchPoint(int64_t key, float x, float y,
                                                      const Ref<TouchComponent>& component) {
  return {key, TouchComponent::GetId(key), TouchComponent::GetValue(key), x, y, x, y, component};
}

void SurfaceBase::DoBegin() {
  {
    // From here until CloseCycle, OnReceiveTouchEvent puts arriving records into delay_, so the
    // rest of the cycle can read start_ and last_ without holding the lock.
    const std::lock_guard guard(receiveLock_);
    lock_ = true;
  }
  touchEvents_.clear();
  taskBuffer_.clear();
  // CancelVanished already takes events from the front of the buffer again, so both lists have to
  // be emptied before this.
  touchEventBufferNum_ = 0;
  CancelVanished(startTouchList_);
  CancelVanished(lastTouchList_);
  TouchComponent::SortByPriority(components_);
  if (!last_.IsEmpty()) {
    const Position at = ToLocal(last_.x, last_.y);
    lastTouchX = at[0];
    lastTouchY = at[1];
  }
}

// All or nothing: a single point whose region is still registered keeps the whole list as it is.
// If none is left, each point gets a CANCEL, the last one first, with the region stored in the
// point, since components_ can no longer supply it.
void SurfaceBase::CancelVanished(TouchList& list) {
  for (const TouchPoint& point : list) {
    if (GetComponent(point.id, point.value)) return;
  }
  for (; !list.empty(); list.pop_back()) {
    touchEvents_.push_back(CreateTouchEvent(TouchEvent::TYPE_CANCEL, list.back().component));
  }
}

// Starts the touch that TouchDown asked for. The position is that of the newest input, or of the
// last cycle that had any. The request is emptied before BeginTouchOn runs, so it starts one touch
// only.
void SurfaceBase::ProcessTouchDown() {
  if (!touchDownComponent_) return;
  const MotionEventRecord& record = last_.IsEmpty() ? last2_ : last_;
  BeginTouchOn(std::exchange(touchDownComponent_, nullptr),
               record.IsEmpty() ? Position{} : ToLocal(record.x, record.y));
}

void SurfaceBase::DoEnd() {
  // Also after an error in a handler, or the next cycle would deliver the same click again.
  Finally close([&] { CloseCycle(); });

  // The order matters from here on. This step may empty last_ and replace touchEvents_, so the
  // count is taken after it. EmitHeld needs the lastTouchList_ that SettleTouchLists rebuilds, and
  // stamping waits until all events are in place.
  DropInvalidInput();
  const size_t firstNewEvent = touchEvents_.size();
  if (!last_.IsEmpty() && !clearTouchEvent_) SettleTouchLists();
  EmitHeld(firstNewEvent);
  StampEvents();
  DeliverEvents();
}

// ClearTouchEvent sets the count to 2. The first cycle tells the pressed regions, forgets the
// touch, delivers what taskBuffer_ holds and leaves the count at 1. The second delivers nothing
// from before this step and leaves 0. In both, last_ is emptied, so the lists are not settled and
// CloseCycle does not keep the record in last2_.
void SurfaceBase::DropInvalidInput() {
  if (clearTouchEvent_) {
    EmitLeaves();
    ForgetTouchPoints();
    touchEvents_ = taskBuffer_;
  }
  if (invalidTouchFrames_ > 0) {
    invalidTouchFrames_--;
    last_.action = MotionEventRecord::EMPTY;
    if (!clearTouchEvent_) touchEvents_.clear();
  }
}

// Tells every region that was pressed, and no longer is.
void SurfaceBase::EmitLeaves() {
  for (auto point = lastTouchList_.rbegin(); point != lastTouchList_.rend(); ++point) {
    // Searching from the back finds the region's latest event, which alone decides whether it is
    // still pressed.
    const auto newest = std::find_if(
        taskBuffer_.rbegin(), taskBuffer_.rend(),
        [&](const Ref<TouchEvent>& e) { return e->component->GetKey() == point->key; });
    const bool hasEvent = newest != taskBuffer_.rend();
    const Ref<TouchComponent> component = GetComponent(point->id, point->value);
    if (!component || (hasEvent && (*newest)->IsPositive())) continue;

    // The base() of a reverse iterator points just behind its element, so LEAVE directly follows
    // the region's own latest event. With UP of A and CLICK of B in the buffer, the result is UP
    // A, LEAVE A, CLICK B, and LOST A comes before CLICK B if the touch began on A.
    const auto leave = taskBuffer_.insert(hasEvent ? newest.base() : taskBuffer_.end(),
                                          CreateTouchEvent(TouchEvent::TYPE_LEAVE, component));
    if (CheckTouchKey(startTouchList_, point->key)) {
      taskBuffer_.insert(leave + 1, CreateTouchEvent(TouchEvent::TYPE_LOST, component));
    }
  }
}

void SurfaceBase::SettleTouchLists() {
  // Has to see both lists as the previous cycle left them: lastTouchList_ to know what was
  // pressed, startTouchList_ to decide about LOST.
  EmitLeaves();

  lastTouchList_.clear();
  const Position at = ToLocal(last_.x, last_.y);
  for (const Ref<TouchComponent>& component : components_) {
    const int64_t key = component->GetKey();
    const auto presses = [&](const Ref<TouchEvent>& e) {
      return e->IsPositive() && e->component->GetKey() == key;
    };
    // One positive event is enough, and a region with several still gets one point.
    if (std::ranges::any_of(taskBuffer_, presses))
      lastTouchList_.push_back(CreateTouchPoint(key, at[0], at[1], component));
  }
  std::erase_if(startTouchList_,
                [&](const TouchPoint& point) { return !CheckTouchKey(lastTouchList_, point.key); });

  pinchStart_ = false;
  // Asked of the whole buffer beforehand, because a click may stand ahead of the pinch event that
  // rules it out.
  const bool pinching = std::ranges::any_of(taskBuffer_, IsPinch);
  for (const Ref<TouchEvent>& e : taskBuffer_) {
    if (!pinching || SurvivesPinch(e)) touchEvents_.push_back(e);
  }

  touch_ = last_.action == MotionEvent::ACTION_DOWN || last_.action == MotionEvent::ACTION_MOVE;
  // Any other action ends the touch. With the lists empty, EmitHeld adds no ON in the cycle of the
  // release.
  if (!touch_) ForgetTouchPoints();
}

// Puts ON behind the first press event of this cycle, so that a DOWN arrives before it, or at the
// end if there is none. The place is searched anew for each point because inserting invalidates
// iterators. Without new input lastTouchList_ stays as it was, which is why a resting finger keeps
// producing ON.
void SurfaceBase::EmitHeld(size_t from) {
  for (const TouchPoint& point : lastTouchList_) {
    auto place = std::find_if(touchEvents_.begin() + from, touchEvents_.end(),
                              [](const Ref<TouchEvent>& e) { return e->IsPositive(); });
    if (place != touchEvents_.end()) ++place;
    const Ref<TouchComponent> registered = GetComponent(point.id, point.value);
    touchEvents_.insert(
        place, CreateTouchEvent(TouchEvent::TYPE_ON, registered ? registered : point.component));
  }
}

// A cycle without input uses the previous record, so the ON events of a resting finger still have
// a position. Speed is distance over time: a deltaX of 12 in a deltaTime of 4 gives 3, and a
// deltaTime of 0 gives 0 instead of a division by zero.
void SurfaceBase::StampEvents() {
  const MotionEventRecord& record = last_.IsEmpty() ? last2_ : last_;
  if (record.IsEmpty()) return;
  const Position at = ToLocal(record.x, record.y);
  for (const Ref<TouchEvent>& e : touchEvents_) {
    if (e->type == TouchEvent::TYPE_CANCEL) continue;
    e->x = at[0];
    e->y = at[1];
    e->speedX = record.deltaTime > 0 ? record.deltaX / record.deltaTime : 0;
    e->speedY = record.deltaTime > 0 ? record.deltaY / record.deltaTime : 0;
  }
}

// Hooks of closed or finishing forms are removed on the way. Of the rest, the latest one
// registered for the top form is used; hooks of forms beneath it stay registered but are not
// called.
SurfaceBase::OnTouchEventDelegate SurfaceBase::FindActiveHook() {
  std::erase_if(touchEventHooks_, [](const TouchEventHook& hook) {
    const Ref<form::FormBase> form = hook.form_.Lock();
    return !form || form->GetProcessMode() == form::FormBase::MODE_FINISH;
  });
  const Ref<form::FormBase> top = context::TopForm();
  for (auto hook = touchEventHooks_.rbegin(); hook != touchEventHooks_.rend(); ++hook) {
    if (hook->form_.Lock() == top) return hook->method_;
  }
  return nullptr;
}

void SurfaceBase::DeliverEvents() {
  // A handler may close the form whose hook is in use.
  const Ref<form::FormBase> hookOwner = context::TopForm();
  const OnTouchEventDelegate hook = FindActiveHook();
  while (!touchEvents_.empty()) {
    const Ref<TouchEvent> e = touchEvents_.front();
    // Removed before its handler runs, so a handler that asks for events finds only those still to
    // come. The reference in `e` keeps this one alive.
    touchEvents_.erase(touchEvents_.begin());

    const TouchComponent& component = *e->component;
    if (component.Check(TouchOption::FLAG_CANCEL_TOUCH)) continue;
    if (component.option && component.option->onTouchEvent) {
      // A copy, since the callback may replace itself.
      TouchOption::OnTouchEventDelegate(component.option->onTouchEvent)(*e);
      continue;
    }
    // A hook that returns false swallows the event. PassesCancelOnce is then not asked, so a
    // swallowed DOWN does not end the cancelling.
    if ((hook && !hook(*e)) || !PassesCancelOnce(*e)) continue;
    if (component.id == scrollBgComponent_) {
      OnScrollBg(*e);
    } else {
      OnTouchEvent(*e);
    }
  }
}

// While touchCancelOnce is set, events are held back until a DOWN, LEAVE or CANCEL, which clears
// it and is itself let through.
bool SurfaceBase::PassesCancelOnce(const TouchEvent& e) {
  if (e.type == TouchEvent::TYPE_DOWN || e.type == TouchEvent::TYPE_LEAVE ||
      e.type == TouchEvent::TYPE_CANCEL) {
    touchCancelOnce = false;
  }
  return !touchCancelOnce;
}

// A press beside the knob of a scroll bar brings the knob under the finger, ready to be dragged.
void SurfaceBase::OnScrollBg(const TouchEvent& e) {
  const Ref<TouchComponent> bar = GetScrollBarComponent();
  if (e.type != TouchEvent::TYPE_DOWN || !bar || !bar->option || !bar->option->args) return;
  const Array<int> list = bar->option->args;
  const int total = list[0];
  const int visible = list[1];
  if (visible >= total) return;

  const TouchComponent& bg = *e.component;
  const int rowUnit = bg.option->args[0];
  const bool horizontal = bg.option->args[1] != 0;
  // The row under the finger becomes the middle of the page. With 20 rows, 5 visible and a press
  // 100 units down a bar 200 high, row is 10 and top is 10 - 2 = 8; the largest top possible is
  // 15.
  const int row =
      horizontal ? Div(total * (e.x - bg.x), bg.width) : Div(total * (e.y - bg.y), bg.height);
  const int top = std::clamp(row - visible / 2, 0, std::max(0, total - visible));

  // The cursor of the list has to stay among the rows shown.
  if (list.Length() > 2 && list[2] != -1) {
    const int cursorType = ValueType(list[2]);
    const int cursor = GetOwnerValue(*bar, cursorType);
    if (cursor < rowUnit * top || cursor > rowUnit * (visible + top) - 1) {
      const int lastItem = rowUnit * total - 1;
      // Moves the cursor to the first row shown but keeps its place within the row. With a rowUnit
      // of 3 and a top of 8 the page holds items 24 to 38, so a cursor of 10 becomes 24 + 1 = 25.
      // The cap matters when the last row is not full up to that column.
      const int moved = std::min(rowUnit * top, lastItem) + Mod(cursor, rowUnit);
      SetOwnerValue(*bar, cursorType, std::min(moved, lastItem));
    }
  }
  SetOwnerValue(*bar, ValueType(bar->value), top);
  // Only leaves a request; the touch on the bar begins when ProcessTouchDown next runs.
  TouchDown(bar->id);
}

void SurfaceBase::CloseCycle() {
  std::vector<MotionEventRecord> delayed;
  {
    const std::lock_guard guard(receiveLock_);
    if (!last_.IsEmpty()) last2_ = last_;
    start_.action = last_.action = MotionEventRecord::EMPTY;
    lock_ = clearTouchEvent_ = false;
    delayed.swap(delay_);
  }
  // Replayed after lock_ is cleared, or the records would go straight back into delay_, and
  // outside the guarded block, since the call takes receiveLock_ itself.
  for (const MotionEventRecord& record : delayed) OnReceiveTouchEvent(record);

  // The id outlives the release by a cycle, which is when the release reaches the surface.
  if (std::exchange(delayEraseTouchDownComponentId_, false)) {
    touchDownComponentId_ = -1;
  } else if (touchDownComponentId_ != -1) {
    delayEraseTouchDownComponentId_ =
        context::Devices().Touches().empty() && !context::Devices().GetMouseButton(0);
  }
}

}  // namespace pivra::morla::surface
