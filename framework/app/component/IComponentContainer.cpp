/*
 * Searches what a container can reach by exact class, by name or by both, and leaves the work of
 * removal to the component itself.
 */
#include "framework/app/component/IComponentContainer.h"

#include "framework/app/component/UIComponent.h"

namespace pivra::morla::component {

void IComponentContainer::RemoveComponent(UIComponent& component) {
  component.InvokeRemoveComponent(*this);
}

Vector<Ref<UIComponent>> IComponentContainer::GetComponents(const std::type_info& type) const {
  Vector<Ref<UIComponent>> matches;
  for (const Ref<UIComponent>& candidate : Reachable()) {
    const UIComponent& component = *candidate;
    // Applied to a reference, typeid gives the object's real class, so a subclass of the wanted
    // type does not match.
    if (typeid(component) == type) matches.Add(candidate);
  }
  return matches;
}

Ref<UIComponent> IComponentContainer::GetComponent(const std::type_info& type) const {
  return GetComponents(type).FirstElement();
}

Ref<UIComponent> IComponentContainer::GetComponent(const std::type_info& type,
                                                   const String& name) const {
  for (const Ref<UIComponent>& match : GetComponents(type)) {
    if (match->Name == name) return match;
  }
  return nullptr;
}

// Uses the template search, so a component of any class can match; the first with the name wins.
Ref<UIComponent> IComponentContainer::GetComponent(const String& name) const {
  return GetComponent<UIComponent>(name);
}

}  // namespace pivra::morla::component
