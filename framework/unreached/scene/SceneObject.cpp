#include "framework/unreached/scene/SceneObject.h"

#include <algorithm>
#include <mutex>

namespace pivra::morla::scene {
namespace {

// The scene: engine objects belong to the UI thread, so this needs no lock.
std::vector<Ref<SceneObject>>& Scene() {
  static std::vector<Ref<SceneObject>> objects;
  return objects;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(const String& name) {
  const auto object = MakeRef<SceneObject>(name);
  Scene().push_back(object);
  return object;
}

Ref<SceneObject> SceneObject::Find(const String& name) {
  for (const Ref<SceneObject>& object : Scene()) {
    if (object->Name == name) return object;
  }
  return nullptr;
}

void SceneObject::Destroy(const Ref<SceneObject>& object) {
  for (const Ref<SceneObject>& child : std::vector(object->children_)) Destroy(child);
  for (const Ref<Component>& component : object->components_) component->Destroy();
  if (object->parent_) std::erase(object->parent_->children_, object);
  std::erase(Scene(), object);
}

void SceneObject::StartAll() {
  // By index: a Start may add objects.
  for (size_t i = 0; i < Scene().size(); i++) {
    const Ref<SceneObject> object = Scene()[i];
    for (size_t j = 0; j < object->components_.size(); j++) {
      const Ref<Component> component = object->components_[j];
      if (component->IsAlive() && !std::exchange(component->started_, true)) component->Start();
    }
  }
}

void SceneObject::SetParent(const Ref<SceneObject>& parent) {
  if (parent_) std::erase(parent_->children_, RefTo(this));
  parent_ = parent;
  if (parent) parent->children_.push_back(RefTo(this));
}

int SceneObject::LiveComponents() const {
  return static_cast<int>(std::ranges::count_if(components_, &Component::IsAlive));
}

void SceneObject::Attach(const Ref<Component>& component) {
  component->object_ = this;
  components_.push_back(component);
  component->Awake();
}

}  // namespace pivra::morla::scene
