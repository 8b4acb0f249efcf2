#pragma once

#include "framework/unreached/reflection/TypeInfo.h"

namespace pivra::morla::util {

// An object's handle, as opposed to a type's name.
template <class H>
concept Instance = !std::is_convertible_v<H, String>;

// Reaches types and members by name, through what the Module registry holds, so that framework
// code keeps working when a member moves between versions. A type's full name may start with
// its assembly in brackets: "[Mod] a.B". Only public members are found, statics first.
class ReflectionUtil {
 public:
  // The assembly named before the first "." of the name, or in its brackets.
  static Module& GetAssembly(const String& typeFullName);
  // "a.B.C" is also tried as the nested types "a.B+C" and "a+B+C".
  static TypeInfo& GetType(const String& typeFullName);
  // With `args`, the method whose parameters have exactly their types; without, the first
  // static one of that name, else the first instance one. "Name()" means Name.
  static const MethodInfo& GetMethod(const String& typeFullName, const String& methodName,
                                     const Array<Object>& args = nullptr);
  static const MethodInfo& GetMethod(const TypeInfo& type, const String& methodName,
                                     const Array<Object>& args = nullptr);
  static const FieldInfo& GetField(const String& typeFullName, const String& name);
  static const FieldInfo& GetField(const TypeInfo& type, const String& name);
  static const PropertyInfo& GetProperty(const String& typeFullName, const String& name);
  static const PropertyInfo& GetProperty(const TypeInfo& type, const String& name);

  // A static method.
  static void Invoke(const String& typeFullName, const String& methodName,
                     const Array<Object>& args = nullptr) {
    InvokeStatic(typeFullName, methodName, args);
  }
  // A method of the object's registered type, on the object.
  template <Instance H>
  static void Invoke(const H& obj, const String& methodName, const Array<Object>& args = nullptr) {
    InvokeOn(Object(obj), methodName, args);
  }
  // The result of another type is an invalid cast; none is an absent T, or a null access.
  template <class T>
  static T Invoke(const String& typeFullName, const String& methodName,
                  const Array<Object>& args = nullptr) {
    return InvokeStatic(typeFullName, methodName, args).As<T>();
  }
  template <class T, Instance H>
  static T Invoke(const H& obj, const String& methodName, const Array<Object>& args = nullptr) {
    return InvokeOn(Object(obj), methodName, args).template As<T>();
  }

  // The field of that name, or, when that fails in any way, the property.
  static void SetValue(const String& typeFullName, const String& name, const Object& value);
  template <Instance H>
  static void SetValue(const H& obj, const String& name, const Object& value) {
    SetValueOn(Object(obj), name, value);
  }
  template <class T>
  static T GetValue(const String& typeFullName, const String& name) {
    const TypeInfo& type = GetType(typeFullName);
    try {
      return ReadField(type, nullptr, name).template As<T>();
    } catch (const Exception&) {
      return ReadProperty(type, nullptr, name).template As<T>();
    }
  }
  template <class T, Instance H>
  static T GetValue(const H& handle, const String& name) {
    const Object obj(handle);
    const TypeInfo& type = TypeOf(obj);
    try {
      return ReadField(type, obj, name).template As<T>();
    } catch (const Exception&) {
      return ReadProperty(type, obj, name).template As<T>();
    }
  }

  // The value of the enumeration whose number is `value`.
  static Object GetEnum(const String& typeFullName, int value);

 private:
  static const TypeInfo& TypeOf(const Object& obj);
  static Object InvokeStatic(const String& typeFullName, const String& methodName,
                             const Array<Object>& args);
  static Object InvokeOn(const Object& obj, const String& methodName, const Array<Object>& args);
  static void SetValueOn(const Object& obj, const String& name, const Object& value);
  static Object ReadField(const TypeInfo& type, const Object& obj, const String& name);
  static Object ReadProperty(const TypeInfo& type, const Object& obj, const String& name);
};

}  // namespace pivra::morla::util
