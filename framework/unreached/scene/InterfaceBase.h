#pragma once

#include "framework/unreached/reflection/TypeInfo.h"
#include "framework/unreached/scene/SceneObject.h"

namespace pivra::morla::ui {
class IApplication;
}

namespace pivra::morla::lurro {

// A setter for a marked field that has no property of its name.
struct PivraFrameworkFieldAccessor {
  String Name;
  std::function<Object()> GetMethod;
  std::function<void(const Object& value)> SetMethod;
};

// What InterfaceBase does that does not depend on its service's class.
class InterfaceSupport {
 public:
  static Ptr<ui::IApplication> App();
  // "PivraSoundInterface" lives on the object "Sound", any other class on its own name.
  static String ObjectName(const String& className);
  static Ref<scene::SceneObject> FrameworkObject();
  // Reads "SerializedObjects/" + the class's name into its non-public fields.
  static void LoadSerializedObjects(const util::TypeInfo& type, const Object& instance);
  // Lines of "field = value"; a line that fails is logged and skipped.
  static void ApplySerializedText(const util::TypeInfo& type, const Object& instance,
                                  const String& text);
  // Pushes the marked fields of that step into their properties or accessors.
  static void InitField(const util::TypeInfo& type, const Object& instance, bool onCreate,
                        const Array<PivraFrameworkFieldAccessor>& accessors);
  static bool InEditor();
};

// The base of a framework service that lives as a component on a scene object of its own. T is
// the service's class, entered in the type registry with Ref<T> as its handle, so that its
// fields can be set from the text resource and pushed into its properties.
template <class T>
class InterfaceBase : public scene::Component {
 public:
  static Ptr<ui::IApplication> App() { return InterfaceSupport::App(); }
  static String Name() { return InterfaceSupport::ObjectName(Type().Name); }

  // Finds or makes the scene object that carries the service.
  static Ref<scene::SceneObject> Instantiate() {
    Ref<scene::SceneObject> parent;
    if (Type().FullName.Contains("framework")) parent = InterfaceSupport::FrameworkObject();
    Ref<scene::SceneObject> object = scene::SceneObject::Find(Name());
    if (!object) {
      object = scene::SceneObject::Create(Name());
      if (parent) object->SetParent(parent);
      object->template AddComponent<T>();
      return object;
    }
    if (object->LiveComponents() > 0) return object;
    object->template AddComponent<T>()->LoadSerializedObjects();
    return object;
  }
  static bool Exist() { return static_cast<bool>(scene::SceneObject::Find(Name())); }
  // None without its scene object.
  static Ref<T> GetInstance() {
    const Ref<scene::SceneObject> object = scene::SceneObject::Find(Name());
    return object ? object->template GetComponent<T>() : nullptr;
  }

  void Start() override {
    if (!initialized_) LoadSerializedObjects();
    InitField(false);
  }
  void LoadSerializedObjects() { InterfaceSupport::LoadSerializedObjects(Type(), Self()); }
  Array<PivraFrameworkFieldAccessor> GetFieldAccessor() {
    fieldAccessors_ = Vector<PivraFrameworkFieldAccessor>();
    OnInitFieldAccessor();
    return fieldAccessors_.ToArray();
  }

 protected:
  // For the service's Awake: once only, loads the text values outside the editor and runs Init.
  void OnCreate() {
    if (std::exchange(initialized_, true)) return;
    if (!InterfaceSupport::InEditor()) LoadSerializedObjects();
    Init();
  }
  virtual void Init() { InitField(true); }
  // A service calls Add here for the marked fields that have no property.
  virtual void OnInitFieldAccessor() {}
  void Add(const String& fieldName, std::function<Object()> getMethod,
           std::function<void(const Object&)> setMethod) {
    fieldAccessors_.AddElement({fieldName, std::move(getMethod), std::move(setMethod)});
  }

 private:
  static const util::TypeInfo& Type() {
    const Ptr<util::TypeInfo> type = util::Module::TypeFor(typeid(Ref<T>));
    if (!type) throw InvalidOperationException("A framework service's class is not registered.");
    return *type;
  }
  Object Self() { return Object(RefTo(static_cast<T*>(this))); }
  void InitField(bool onCreate) {
    InterfaceSupport::InitField(Type(), Self(), onCreate, GetFieldAccessor());
  }

  bool initialized_ = false;
  Vector<PivraFrameworkFieldAccessor> fieldAccessors_;
};

}  // namespace pivra::morla::lurro
