/*
 * Copies, blanks and orders touch regions. GetPriority turns a region's flags and hold count into
 * a number, and SortByPriority puts the lowest first, so whoever offers a touch starts at the end.
 */
#include "framework/app/surface/TouchComponent.h"

namespace pivra::morla::surface {

// The option is duplicated, so using up the handler in one leaves the other's alone. The copy is
// locked whatever the source was, and hasCount is not carried over.
TouchComponent::TouchComponent(const TouchComponent& other)
    : surface_(other.surface_),
      id(other.id),
      x(other.x),
      y(other.y),
      width(other.width),
      height(other.height),
      value(other.value),
      option(other.option ? MakeRef<TouchOption>(*other.option) : nullptr),
      paintX(other.paintX),
      paintY(other.paintY),
      paintFrame(other.paintFrame),
      isLock(true),
      component(other.component) {}

void TouchComponent::SortByPriority(const Vector<Ref<TouchComponent>>& components) {
  // An insertion sort: most regions share one priority, and nothing is allocated.
  for (int next = 1; next < components.Size(); next++) {
    const Ref<TouchComponent> moving = components[next];
    int i = next;
    // Only a strictly greater neighbour moves up, which keeps equals in order: 1, 3, 1 becomes 1,
    // 1, 3 with the two ones unswapped.
    for (; i > 0 && components[i - 1]->GetPriority() > moving->GetPriority(); i--) {
      components.SetElementAt(components[i - 1], i);
    }
    components.SetElementAt(moving, i);
  }
}

void TouchComponent::Init() {
  surface_ = nullptr;
  id = -1;
  x = y = width = height = value = 0;
  option = nullptr;
  SetPaint(NOT_PAINTED, NOT_PAINTED, 0);
  isLock = false;
  hasCount = 0;
  component = nullptr;
}

void TouchComponent::SetPaint(int px, int py) {
  paintX = px;
  paintY = py;
}

void TouchComponent::SetPaint(int px, int py, int frame) {
  SetPaint(px, py);
  paintFrame = frame;
}

int TouchComponent::GetPriority() const {
  // Flags are tested from the top and come before the hold count, so a held region with a flag
  // keeps that flag's rank.
  const int flag = option ? option->flag : 0;
  if (flag & TouchOption::FLAG_TOP_PRIORITY) return 3;
  if (flag & TouchOption::FLAG_MAX_PRIORITY) return 2;
  if (flag & TouchOption::FLAG_MIN_PRIORITY) return 0;
  // A held region was drawn into an offscreen, which lies beneath everything on the screen.
  return hasCount >= 1 ? -10 : 1;
}

}  // namespace pivra::morla::surface
