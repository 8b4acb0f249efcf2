/*
 * Makes and drops a component's render target, whose drawing and layout calls lead back to the
 * component.
 */
#include "framework/app/component/UIOffscreen.h"

#include "framework/app/component/UIComponent.h"
#include "framework/graphics/render/Offscreen.h"

namespace pivra::morla::component {

UIOffscreen::~UIOffscreen() { Release(); }

Ref<ui::Image> UIOffscreen::GetImage() const { return Object ? Object->GetImage() : nullptr; }

void UIOffscreen::Release() {
  // Object is emptied before the old target is disposed of, so nothing reached from Dispose finds
  // it here.
  if (const auto old = std::exchange(Object, nullptr)) old->Dispose();
}

void UIOffscreen::ResetOffscreen() {
  Release();
  if (!enable_ || com_.ParentContainers.IsEmpty()) return;

  // The callbacks hold a plain pointer to the component, so the target must be released before the
  // component is gone.
  Object = graphics::Offscreen::CreateOffscreen(
      std::bind_front(&UIComponent::DynamicRender, &com_),
      std::bind_front(&UIComponent::StaticRender, &com_),
      std::bind_front(&UIComponent::OffscreenLayout, &com_), order_, density_);
  Object->useLowDepthScaling_ = false;
}

}  // namespace pivra::morla::component
