// Registering touch regions, and asking about them and their events.
#include "framework/app/component/UIComponent.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/graphics/context/Graphics.h"

namespace pivra::morla::surface {
namespace {

using component::UIComponent;
using ui::Graphics;

// Options have a pool of their own. If only the region were locked, its option could be handed out
// again and change under it.
void Lock(TouchComponent& component) {
  component.isLock = true;
  if (component.option) component.option->Lock = true;
}

// A scroll background's arguments are its row unit and whether it lies horizontally.
Ref<TouchOption> ScrollBgOption(Ref<TouchOption> option, bool horizontal) {
  if (!option) option = MakeRef<TouchOption>();
  // Writes both arguments every time, so OnScrollBg can read them without checking. An option with
  // {3} on a vertical bar becomes {3, 0}; one without arguments gets a row unit of 1.
  const int rowUnit = option->args ? option->args[0] : 1;
  return option->Arg({rowUnit, horizontal ? 1 : 0});
}

// The first match in list order wins. Once DoBegin has sorted the regions, that is the one with
// the lowest priority.
template <class Test>
Ref<TouchComponent> FindComponent(const Vector<Ref<TouchComponent>>& components, Test test) {
  for (const Ref<TouchComponent>& component : components) {
    if (test(*component)) return component;
  }
  return nullptr;
}

template <class Test>
int FindPoint(const SurfaceBase::TouchList& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

auto HasId(int id) {
  return [id](const TouchComponent& c) { return c.id == id; };
}
auto HasKey(int64_t key) {
  return [key](const TouchComponent& c) { return c.GetKey() == key; };
}
auto HasFlag(int flag) {
  return [flag](const TouchComponent& c) { return c.Check(flag); };
}

bool IsOfType(const TouchEvent& e, int type) {
  return type == SurfaceBase::ANY_TYPE || e.type == type;
}

template <class Test>
Vector<Ref<TouchEvent>> AllEvents(Span<const Ref<TouchEvent>> events, int type, Test test) {
  Vector<Ref<TouchEvent>> found;
  for (const Ref<TouchEvent>& e : events) {
    if (IsOfType(*e, type) && test(*e->component)) found.Add(e);
  }
  return found;
}

template <class Test>
Ref<TouchEvent> FirstEvent(Span<const Ref<TouchEvent>> events, int type, Test test) {
  for (const Ref<TouchEvent>& e : events) {
    if (IsOfType(*e, type) && test(*e->component)) return e;
  }
  return nullptr;
}

}  // namespace

// True between BeginTouchRegist and EndTouchRegist, and whenever the current graphics is not the
// GUI's.
bool SurfaceBase::registTouch() const {
  // Offscreens are drawn outside the repaint, and register their regions then.
  const Ptr<Graphics> g = Graphics::GetCurrent();
  return registTouch_ || (g && !g->IsGUI());
}

// First frees every region that no offscreen image holds, then locks again those still registered
// or named in a touch list. The other way round, regions in use would be free to be overwritten
// while the new ones are drawn.
void SurfaceBase::BeginTouchRegist(Graphics&) {
  for (const Ref<TouchComponent>& component : componentBuffer_) {
    if (component->hasCount < 1) component->isLock = false;
  }
  for (const Ref<TouchComponent>& component : components_) Lock(*component);
  for (const TouchPoint& point : startTouchList_) Lock(*point.component);
  for (const TouchPoint& point : lastTouchList_) Lock(*point.component);
  registTouch_ = true;
}

void SurfaceBase::EndTouchRegist(Graphics&) { registTouch_ = false; }

Ref<TouchComponent> SurfaceBase::AddTouchComponent(int id, int x, int y, int width, int height,
                                                   int value, Ref<TouchOption> option) {
  // Captures by reference, so the changes made below to the option, position and size reach the
  // region, provided `fill` is called after them.
  const auto fill = [&](const Ref<TouchComponent>& component) {
    component->surface_ = this;
    component->id = id;
    component->x = x;
    component->y = y;
    component->width = width;
    component->height = height;
    component->value = value;
    component->option = option;
    component->isLock = true;
    component->component = RefTo(UIComponent::Current);
    return component;
  };

  if (id == scrollBgComponent_) {
    option = ScrollBgOption(option, width > height);
    // The background only ever answers the start of a touch.
    if (touch_) return fill(MakeRef<TouchComponent>());
    // Lines the background up with the bar across its width, or across its height when it lies
    // horizontally. The bar has to be registered already, otherwise the given rectangle stays.
    if (const Ref<TouchComponent> bar = GetScrollBarComponent(); bar && height > width) {
      x = bar->x;
      width = bar->width;
    } else if (bar) {
      y = bar->y;
      height = bar->height;
    }
  }
  if (!registTouch()) return nullptr;

  // Only the horizontal axis is stretched. With a scale of 1.5 and an area x of 20, an x of 10
  // becomes 35 and a width of 40 becomes 60.
  if (const auto area = Graphics::GetStretchArea()) {
    x = ToInt(area->scale * x + area->x);
    width = ToInt(area->scale * width);
  }
  return AddTouchComponent(fill(TakePooledComponent()));
}

Ref<TouchComponent> SurfaceBase::AddTouchComponent(const Ref<TouchComponent>& component) {
  if (!registTouch()) return nullptr;
  // The region is returned even if it is not added, so a result other than null does not prove
  // that it is registered. ExistTouchComponent tells.
  if (CanRegistComponent()) components_.Add(component);
  return component;
}

// The region comes back unlocked. `fill` has to lock it, or the next call would hand out the same
// one.
Ref<TouchComponent> SurfaceBase::TakePooledComponent() {
  for (const Ref<TouchComponent>& component : componentBuffer_) {
    if (component->isLock) continue;
    component->Init();
    return component;
  }
  return componentBuffer_.emplace_back(MakeRef<TouchComponent>());
}

bool SurfaceBase::ExistTouchComponent(const TouchComponent& component) const {
  return GetComponent(component.id, component.value) != nullptr;
}

void SurfaceBase::SetScrollComponent(int bgId, const Array<int>& barIds) {
  scrollBgComponent_ = bgId;
  scrollBarComponents_ = barIds;
}

Ref<TouchComponent> SurfaceBase::GetComponent(int id, int value) const {
  return FindComponent(components_, HasKey(TouchComponent::GetKey(id, value)));
}

Ref<TouchComponent> SurfaceBase::GetComponentId(int id) const {
  return FindComponent(components_, HasId(id));
}

// With several bars, the order of the registered regions decides, not the order of the ids given
// to SetScrollComponent.
Ref<TouchComponent> SurfaceBase::GetScrollBarComponent() const {
  if (!scrollBarComponents_) return nullptr;
  return FindComponent(components_, [&](const TouchComponent& c) {
    return std::ranges::count(scrollBarComponents_, c.id) > 0;
  });
}

// A touch requested through TouchDown counts as pressed at once, before ProcessTouchDown has begun
// it. The same holds for the three checks that follow.
bool SurfaceBase::CheckTouch(int id, int value) const {
  const int64_t key = TouchComponent::GetKey(id, value);
  return (touchDownComponent_ && touchDownComponent_->GetKey() == key) ||
         CheckTouchKey(lastTouchList_, key);
}

bool SurfaceBase::CheckTouch(int id) const {
  return (touchDownComponent_ && touchDownComponent_->id == id) || CheckTouchId(lastTouchList_, id);
}

bool SurfaceBase::CheckFirstTouch(int id, int value) const {
  const int64_t key = TouchComponent::GetKey(id, value);
  return (touchDownComponent_ && touchDownComponent_->GetKey() == key) ||
         CheckTouchKey(startTouchList_, key);
}

bool SurfaceBase::CheckFirstTouch(int id) const {
  return (touchDownComponent_ && touchDownComponent_->id == id) ||
         CheckTouchId(startTouchList_, id);
}

int SurfaceBase::SearchTouchKey(const TouchList& list, int64_t key) {
  return FindPoint(list, [&](const TouchPoint& point) { return point.key == key; });
}

// Matches only regions registered by the component that is current now, so two components using
// the same id do not see each other's touches. SearchTouchKey makes no such distinction.
int SurfaceBase::SearchTouchId(const TouchList& list, int id) {
  return FindPoint(list, [&](const TouchPoint& point) {
    return point.id == id && UIComponent::Current == point.component->component.Lock();
  });
}

// DeliverEvents takes events out of touchEvents_ as it goes, so the answer depends on when this is
// asked. The events found are pooled and get overwritten after the next DoBegin.
Vector<Ref<TouchEvent>> SurfaceBase::GetTouchEventsId(int id, int type) const {
  return AllEvents(touchEvents_, type, HasId(id));
}

Vector<Ref<TouchEvent>> SurfaceBase::GetTouchEventsKey(int64_t key, int type) const {
  return AllEvents(touchEvents_, type, HasKey(key));
}

Vector<Ref<TouchEvent>> SurfaceBase::GetTouchEventsFlag(int flag, int type) const {
  return AllEvents(touchEvents_, type, HasFlag(flag));
}

// The first match in order of delivery, or null if there is none.
Ref<TouchEvent> SurfaceBase::GetTouchEventId(int id, int type) const {
  return FirstEvent(touchEvents_, type, HasId(id));
}

Ref<TouchEvent> SurfaceBase::GetTouchEventKey(int64_t key, int type) const {
  return FirstEvent(touchEvents_, type, HasKey(key));
}

Ref<TouchEvent> SurfaceBase::GetTouchEventFlag(int flag, int type) const {
  return FirstEvent(touchEvents_, type, HasFlag(flag));
}

}  // namespace pivra::morla::surface
