#pragma once

#include <functional>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::scene {

class SceneObject;

// A service that lives on a scene object. The object runs Awake as the component is added, and
// Start once, at the first StartAll after that.
class Component : public Shareable {
 public:
  virtual ~Component() = default;
  virtual void Awake() {}
  virtual void Start() {}

  Ptr<SceneObject> GetSceneObject() const { return object_; }
  // False once the component has been destroyed.
  bool IsAlive() const { return alive_; }
  void Destroy() { alive_ = false; }

 private:
  friend class SceneObject;
  Ptr<SceneObject> object_;
  bool alive_ = true;
  bool started_ = false;
};

// A named node of the scene, holding components. The scene keeps every object until it is
// destroyed; objects are found by name, the oldest first.
class SceneObject : public Shareable {
 public:
  explicit SceneObject(const String& name) : Name(name) {}

  static Ref<SceneObject> Create(const String& name);
  // None when no object has that name.
  static Ref<SceneObject> Find(const String& name);
  // Forgets the object, its children and their components.
  static void Destroy(const Ref<SceneObject>& object);
  // Runs the Start of every component that has not started yet.
  static void StartAll();

  void SetParent(const Ref<SceneObject>& parent);
  Ptr<SceneObject> GetParent() const { return parent_; }
  const std::vector<Ref<SceneObject>>& GetChildren() const { return children_; }

  // Adds a component and runs its Awake.
  template <std::derived_from<Component> T>
  Ref<T> AddComponent() {
    const auto component = MakeRef<T>();
    Attach(component);
    return component;
  }
  // The first live component of that type; none without one.
  template <std::derived_from<Component> T>
  Ref<T> GetComponent() const {
    for (const Ref<Component>& component : components_) {
      if (component->IsAlive()) {
        if (const auto found = std::dynamic_pointer_cast<T>(component.Shared())) {
          return Ref<T>(found);
        }
      }
    }
    return nullptr;
  }
  int LiveComponents() const;

  const String Name;

 private:
  void Attach(const Ref<Component>& component);

  Ptr<SceneObject> parent_;  // The parent holds this object among its children.
  std::vector<Ref<SceneObject>> children_;
  std::vector<Ref<Component>> components_;
};

}  // namespace pivra::morla::scene
