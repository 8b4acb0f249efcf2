#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::lurro {
struct PivraFrameworkFieldAttribute;
}

namespace pivra::morla::util {

// What a type shows of itself by name. Types and members are entered here by the code that
// declares them; nothing is found by looking into the program. An instance is handed around as
// an Object holding the Ref (or value) that the type was registered for; statics take none.
struct MemberInfo {
  String Name;
  bool IsStatic = false;
  bool IsPublic = true;
};

struct FieldInfo : MemberInfo {
  std::type_index FieldType = typeid(void);
  bool CanBeNone = false;   // a handle or a text, as opposed to a number
  bool IsReadOnly = false;  // also constants
  std::function<Object(const Object& target)> GetValue;
  std::function<void(const Object& target, const Object& value)> SetValue;
  Ptr<const lurro::PivraFrameworkFieldAttribute> Attribute;  // none when unmarked
};

struct PropertyInfo : MemberInfo {
  std::type_index PropertyType = typeid(void);
  std::function<Object(const Object& target)> GetValue;  // none when it cannot be read
  std::function<void(const Object& target, const Object& value)> SetValue;
};

struct MethodInfo : MemberInfo {
  std::vector<std::type_index> Parameters;
  std::function<Object(const Object& target, const Array<Object>& args)> Invoke;
};

class Module;

class TypeInfo {
 public:
  // The namespace, a dot and the name; a nested type follows its outer type after a "+".
  String FullName;
  String Name;
  Ptr<Module> Owner;
  std::vector<FieldInfo> Fields;
  std::vector<PropertyInfo> Properties;
  std::vector<MethodInfo> Methods;             // in the order entered, overloads too
  std::function<Object(int value)> EnumValue;  // none unless an enumeration

  // A field of a class C with a member `C::*member`, or a static with `&C::member_`. The
  // type's handle (Ref<C>) is what instance members are reached through.
  template <class C, class T>
  TypeInfo& Field(const String& name, T C::*member, bool isPublic = true) {
    FieldInfo field = MakeField<T>(name, isPublic);
    field.GetValue = [member](const Object& target) { return Object(Instance<C>(target).*member); };
    if constexpr (!std::is_const_v<T>) {
      field.SetValue = [member](const Object& target, const Object& value) {
        Instance<C>(target).*member = value.As<T>();
      };
    }
    Fields.push_back(std::move(field));
    return *this;
  }
  template <class T>
  TypeInfo& StaticField(const String& name, T* variable, bool isPublic = true) {
    FieldInfo field = MakeField<T>(name, isPublic);
    field.IsStatic = true;
    field.GetValue = [variable](const Object&) { return Object(*variable); };
    if constexpr (!std::is_const_v<T>) {
      field.SetValue = [variable](const Object&, const Object& value) {
        *variable = value.As<T>();
      };
    }
    Fields.push_back(std::move(field));
    return *this;
  }
  TypeInfo& Add(PropertyInfo property) {
    Properties.push_back(std::move(property));
    return *this;
  }
  TypeInfo& Add(MethodInfo method) {
    Methods.push_back(std::move(method));
    return *this;
  }
  // The last field entered takes the mark.
  TypeInfo& Mark(const lurro::PivraFrameworkFieldAttribute& attribute) {
    Fields.back().Attribute = &attribute;
    return *this;
  }
  template <class E>
  TypeInfo& Enumeration() {
    EnumValue = [](int value) { return Object(static_cast<E>(value)); };
    return *this;
  }

  // The C behind an instance handle: a Ref<C> or a Ptr<C>.
  template <class C>
  static C& Instance(const Object& target) {
    if (target.Is<Ptr<C>>()) return *target.As<Ptr<C>>();
    return *target.As<Ref<C>>();
  }

 private:
  template <class T>
  static FieldInfo MakeField(const String& name, bool isPublic) {
    FieldInfo field;
    field.Name = name;
    field.IsPublic = isPublic;
    field.FieldType = typeid(std::remove_const_t<T>);
    field.CanBeNone = std::is_convertible_v<std::nullptr_t, std::remove_const_t<T>>;
    field.IsReadOnly = std::is_const_v<T>;
    return field;
  }
};

// A named group of types: the framework, or one game.
class Module {
 public:
  // The assembly of that name, made on the first call.
  static Module& Register(const String& name);
  // None for a name that nobody registered.
  static Ptr<Module> Load(const String& name);

  // Enters a type, and makes its instances known by the handle type H (Ref<C> as a rule).
  template <class H = void>
  TypeInfo& AddType(const String& fullName) {
    TypeInfo& type = AddType(fullName, typeid(H));
    return type;
  }
  // None for an unknown name.
  Ptr<TypeInfo> GetType(const String& fullName) const;
  // In the order entered.
  std::vector<Ptr<TypeInfo>> GetTypes() const;
  // The type registered for the handle that an Object holds; none when there is none.
  static Ptr<TypeInfo> TypeOf(const Object& instance) { return TypeFor(instance.Type()); }
  static Ptr<TypeInfo> TypeFor(const std::type_index& handle);

  String Name;

 private:
  TypeInfo& AddType(const String& fullName, const std::type_index& handle);

  std::vector<Ref<TypeInfo>> types_;
};

}  // namespace pivra::morla::util
