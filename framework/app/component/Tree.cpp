/*
 * Keeps components linked to their containers, parent and form as they are added, removed and
 * disposed of. A component that loses its last container through removal is disposed of, and its
 * children with it unless it is kept.
 */
#include "framework/app/component/UIComponent.h"
#include "framework/app/form/FormBase.h"
#include "framework/foundation/config/Config.h"

namespace pivra::morla::component {

UIComponent::~UIComponent() {
  for (const Ref<UIComponent>& child : components_) child->ForgetContainer(*this);
}

void UIComponent::Attach(const Ref<UIComponent>& component, DisplayModes mode, int layer) {
  // The form does the whole attachment of a floating component. Without a form yet, it stays in
  // this component's own list.
  if (mode == DisplayModes::Float && Form) {
    Form->AddComponent(component, mode, layer);
    return;
  }
  component->DisplayMode = mode;
  component->Layer = layer;
  components_.Add(component);
  component->Parent = this;
  component->SetForm(Form);
  AddComponentHierarchy(*component);
  component->InvokeAddComponent(*this);
}

// Only the editor keeps a scene tree to mirror components in, and the desktop has no editor.
void UIComponent::AddComponentHierarchy(UIComponent& /*component*/) {}

// A whole subtree always belongs to one form.
void UIComponent::SetForm(Ptr<form::FormBase> form) {
  Form = form;
  for (const Ref<UIComponent>& child : components_) child->SetForm(form);
}

void UIComponent::InvokeAddComponent(IComponentContainer& parent) {
  // Must come before ResetOffscreen, which makes no target while this list is empty.
  ParentContainers.Add(&parent);
  OnAddComponent(parent);
  Offscreen.ResetOffscreen();
}

void UIComponent::InvokeRemoveComponent(IComponentContainer& parent) {
  // Holds the component until the end, as leaving the container may drop the last other reference.
  const auto self = RefTo(this);
  ParentContainers.RemoveElement(&parent);
  OnRemoveComponent(parent);
  parent.Components().RemoveElement(self);
  if (ParentContainers.IsEmpty()) return Dispose();
  ForgetContainer(parent);
  Offscreen.ResetOffscreen();
}

void UIComponent::ForgetContainer(IComponentContainer& parent) {
  ParentContainers.RemoveElement(&parent);
  if (Parent.get() == &parent) Parent = nullptr;
  if (Form.get() == &parent || ParentContainers.IsEmpty()) SetForm(nullptr);
}

void UIComponent::Detach() {
  for (const Ptr<IComponentContainer> container : ParentContainers) {
    container->Components().RemoveElement(this);
  }
  ParentContainers.Clear();
  Parent = nullptr;
  SetForm(nullptr);
  Offscreen.ResetOffscreen();
}

void UIComponent::Dispose() {
  const auto self = RefTo(this);
  Detach();
  // A kept component has left its containers by now, but holds on to its children and can be added
  // again.
  if (keep_) return;

  // Works on a copy, since each child takes itself out of its containers while it is disposed of.
  const auto children = components_.ToArray();
  for (int i = children.Length() - 1; i >= 0; i--) children[i]->Dispose();
  OnDispose();
  IsDispose = true;
}

void UIComponent::SetKeep(bool keep) {
  keep_ = keep;
  if (keep && !keepComponents_.Contains(this)) keepComponents_.Add(RefTo(this));
}

void UIComponent::RemoveKeepComponents() {
  while (const auto kept = keepComponents_.LastElement()) {
    keepComponents_.RemoveElement(kept);
    // SetKeep(false) leaves the entry in the list, so a component may have been disposed of
    // already.
    if (kept->IsDispose) continue;
    kept->SetKeep(false);
    kept->Dispose();
  }
}

}  // namespace pivra::morla::component
