/*
 * Reads and writes a region's values through its component first and the top form second. The
 * component is held weakly, so one that is gone is treated like one that does not know the type. A
 * top form must exist whenever the component does not answer.
 */
#include "framework/app/surface/OwnerValues.h"

#include "framework/app/component/UIComponent.h"
#include "framework/app/form/FormBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchValue.h"

namespace pivra::morla::surface {

int GetOwnerValue(const TouchComponent& region, int type) {
  if (const auto owner = region.component.Lock()) {
    if (const TouchValue value = owner->DoGetTouchValue(type, 0); value.Active) return value.Value;
  }
  return ui::context::TopForm()->DoGetTouchValue(type, 0);
}

void SetOwnerValue(const TouchComponent& region, int type, int value) {
  const auto owner = region.component.Lock();
  if (!owner || !owner->DoSetTouchValue(type, value))
    ui::context::TopForm()->DoSetTouchValue(type, value);
}

}  // namespace pivra::morla::surface
