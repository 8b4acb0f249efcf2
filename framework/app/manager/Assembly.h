#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::plugin {
class IContainerPlugin;
class IRootPlugin;
}  // namespace pivra::morla::plugin

namespace pivra::morla::ui {

class IApplication;

// One game of the package. All of them are linked in, and each registers what the application
// manager may look up by name: no code is loaded at run time.
class Assembly {
 public:
  static constexpr const char* ROOT_NAME = "Assembly-Tessil";

  using RootFactory = std::function<Ref<IApplication>()>;

  // A static that is to start afresh at every boot of its game.
  struct StaticField {
    String typeName;  // with its namespace
    String name;
    std::function<Object()> read;
    std::function<void(const Object&)> write;
  };

  // The assembly of that name, made on the first call.
  static Assembly& Register(const String& name);
  // Null for an unknown name. The root application is always known.
  static Ptr<Assembly> Find(const String& name);
  static Assembly& Root() { return Register(ROOT_NAME); }

  // Arrays are copied at every depth; objects stay shared.
  template <class T>
  static T CopyValue(const T& value) {
    return value;
  }
  template <class T>
  static Array<T> CopyValue(const Array<T>& array) {
    if (!array) return nullptr;
    const Array<T> copy(array.Length());
    for (int i = 0; i < copy.Length(); i++) copy[i] = CopyValue(array[i]);
    return copy;
  }

  template <class T>
  void AddStaticField(const String& typeName, const String& name, T& field) {
    StaticFields.push_back({typeName, name, [&field] { return Object(CopyValue(field)); },
                            [&field](const Object& value) { field = CopyValue(value.As<T>()); }});
  }

  String Name;
  std::map<String, RootFactory> RootTypes;  // by full type name, such as "main.Main"
  std::function<Ref<plugin::IContainerPlugin>()> ContainerPlugin;
  std::function<Ref<plugin::IRootPlugin>()> RootPlugin;
  std::vector<StaticField> StaticFields;
};

}  // namespace pivra::morla::ui
