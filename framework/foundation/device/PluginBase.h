#pragma once

#include <functional>
#include <map>

#include "framework/foundation/Core.h"

namespace java::native {

// A class or an object of a device's own library: methods and fields by name.
struct NativeObject {
  std::map<String, std::function<Object(const Array<Object>& args)>> methods;
  std::map<String, Object> fields;
};

// Calls by name on the UI thread, for plug-ins that have no typed interface. The caller waits and
// gets the call's error; an unknown name is a KeyNotFoundException.
class PluginBase {
 public:
  template <class T = Object>
  static T Call(const NativeObject& javaObject, const String& methodName,
                const Array<Object>& args) {
    return Invoke(javaObject, methodName, args).As<T>();
  }
  template <class T = Object>
  static T CallStatic(const NativeObject& javaClass, const String& methodName,
                      const Array<Object>& args) {
    return Call<T>(javaClass, methodName, args);
  }
  template <class T>
  static T Get(const NativeObject& javaObject, const String& fieldName) {
    return Read(javaObject, fieldName).As<T>();
  }
  template <class T>
  static T GetStatic(const NativeObject& javaClass, const String& fieldName) {
    return Get<T>(javaClass, fieldName);
  }

 private:
  static Object Invoke(const NativeObject& target, const String& name, const Array<Object>& args);
  static Object Read(const NativeObject& target, const String& name);
};

}  // namespace java::native
