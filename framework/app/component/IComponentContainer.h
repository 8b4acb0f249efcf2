#pragma once

#include <typeinfo>

#include "framework/foundation/Core.h"

namespace pivra::morla::component {

class UIComponent;

enum class DisplayModes {
  Form,    // Drawn and updated with its container.
  Float,   // Drawn above all forms, and found from any of them.
  Manual,  // Updated with its container, drawn by its owner.
};

// Something that holds components: a form, or another component.
class IComponentContainer {
 public:
  virtual ~IComponentContainer() = default;

  Vector<Ref<UIComponent>> Components() const { return components_; }
  void SetComponents(const Vector<Ref<UIComponent>>& components) { components_ = components; }

  template <class T>
  Ref<T> AddComponent(Ref<T> component, DisplayModes mode, int layer = 0) {
    Attach(component, mode, layer);
    return component;
  }
  template <class T>
  Ref<T> AddComponent(Ref<T> component) {
    return AddComponent(component, component->DefaultDisplayMode, component->DefaultLayer);
  }
  void RemoveComponent(UIComponent& component);

  // These match T and what derives from it.
  template <class T>
  Vector<Ref<T>> GetComponents() const {
    Vector<Ref<T>> matches;
    for (const Ref<UIComponent>& candidate : Reachable()) {
      if (const Ref<T> match = candidate.template As<T>()) matches.Add(match);
    }
    return matches;
  }
  template <class T>
  Ref<T> GetComponent() const {
    return GetComponents<T>().FirstElement();
  }
  template <class T>
  Ref<T> GetComponent(const String& name) const {
    for (const Ref<T>& match : GetComponents<T>()) {
      if (match->Name == name) return match;
    }
    return nullptr;
  }

  // These match exactly the given class.
  Vector<Ref<UIComponent>> GetComponents(const std::type_info& type) const;
  Ref<UIComponent> GetComponent(const std::type_info& type) const;
  Ref<UIComponent> GetComponent(const std::type_info& type, const String& name) const;
  Ref<UIComponent> GetComponent(const String& name) const;

 protected:
  virtual void Attach(const Ref<UIComponent>& component, DisplayModes mode, int layer) = 0;
  // What the searches look through, in order.
  virtual Vector<Ref<UIComponent>> Reachable() const { return components_; }

  Vector<Ref<UIComponent>> components_;
};

}  // namespace pivra::morla::component
