#include "framework/unreached/reflection/ReflectionUtil.h"

#include <mutex>
#include <optional>
#include <regex>

namespace pivra::morla::util {
namespace {

struct Assemblies {
  std::mutex mutex;
  std::map<String, Ref<Module>> byName;
  std::map<std::type_index, Ptr<TypeInfo>> byHandle;
};

Assemblies& Registry() {
  static Assemblies registry;
  return registry;
}

// "[Mod] a.B" gives "Mod" and "a.B"; any other name gives none.
std::optional<std::pair<String, String>> Bracketed(const String& typeFullName) {
  static const std::regex pattern(R"(\[([a-zA-Z0-9_.]+)\]\s*([a-zA-Z0-9_.]+))");
  const std::string text = typeFullName.Utf8();
  std::smatch match;
  if (!std::regex_search(text, match, pattern)) return std::nullopt;
  return std::pair<String, String>{match[1].str(), match[2].str()};
}

template <class Member>
const Member* FindPublic(const std::vector<Member>& members, const String& name) {
  for (const bool isStatic : {true, false}) {
    for (const Member& member : members) {
      if (member.IsPublic && member.IsStatic == isStatic && member.Name == name) return &member;
    }
  }
  return nullptr;
}

bool TakesExactly(const MethodInfo& method, const Array<Object>& args) {
  if (static_cast<int>(method.Parameters.size()) != args.Length()) return false;
  for (int i = 0; i < args.Length(); i++) {
    // An argument of none says nothing of its type, and so matches no parameter.
    if (!args[i] || method.Parameters[i] != std::type_index(args[i].Type())) return false;
  }
  return true;
}

}  // namespace

Module& Module::Register(const String& name) {
  auto& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  Ref<Module>& assembly = registry.byName[name];
  if (!assembly) {
    assembly = MakeRef<Module>();
    assembly->Name = name;
  }
  return *assembly;
}

Ptr<Module> Module::Load(const String& name) {
  auto& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  const auto found = registry.byName.find(name);
  return found == registry.byName.end() ? nullptr : Ptr<Module>(found->second);
}

TypeInfo& Module::AddType(const String& fullName, const std::type_index& handle) {
  const auto type = MakeRef<TypeInfo>();
  type->FullName = fullName;
  const int cut = std::max(fullName.LastIndexOf(u'.'), fullName.LastIndexOf(u'+'));
  type->Name = fullName.Substring(cut + 1);
  type->Owner = this;
  types_.push_back(type);
  if (handle != typeid(void)) {
    auto& registry = Registry();
    const std::lock_guard lock(registry.mutex);
    registry.byHandle[handle] = type;
  }
  return *type;
}

Ptr<TypeInfo> Module::GetType(const String& fullName) const {
  for (const Ref<TypeInfo>& type : types_) {
    if (type->FullName == fullName) return type;
  }
  return nullptr;
}

std::vector<Ptr<TypeInfo>> Module::GetTypes() const { return {types_.begin(), types_.end()}; }

Ptr<TypeInfo> Module::TypeFor(const std::type_index& handle) {
  auto& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  const auto found = registry.byHandle.find(handle);
  return found == registry.byHandle.end() ? nullptr : found->second;
}

Module& ReflectionUtil::GetAssembly(const String& typeFullName) {
  const int dot = typeFullName.IndexOf(u'.');
  if (dot < 0) throw ArgumentException("No assembly in the type name " + typeFullName);
  const auto bracketed = Bracketed(typeFullName);
  const String name = bracketed ? bracketed->first : typeFullName.Substring(0, dot);
  const Ptr<Module> assembly = Module::Load(name);
  if (!assembly) throw Exception("DLLが見つかりません:" + name);
  return *assembly;
}

TypeInfo& ReflectionUtil::GetType(const String& typeFullName) {
  const Module& assembly = GetAssembly(typeFullName);
  const auto bracketed = Bracketed(typeFullName);
  const String typeName = bracketed ? bracketed->second : typeFullName;
  String name = typeName;
  for (;;) {
    if (const Ptr<TypeInfo> type = assembly.GetType(name)) return *type;
    const int dot = name.LastIndexOf(u'.');
    if (dot < 0) break;
    name = name.Substring(0, dot) + "+" + name.Substring(dot + 1);
  }
  throw Exception("クラスが見つかりません:" + typeName);
}

const MethodInfo& ReflectionUtil::GetMethod(const String& typeFullName, const String& methodName,
                                            const Array<Object>& args) {
  return GetMethod(GetType(typeFullName), methodName, args);
}

const MethodInfo& ReflectionUtil::GetMethod(const TypeInfo& type, const String& methodName,
                                            const Array<Object>& args) {
  const int bracket = methodName.LastIndexOf(u'(');
  const String name = bracket >= 0 ? methodName.Substring(0, bracket) : methodName;
  if (args) {
    for (const MethodInfo& method : type.Methods) {
      if (method.IsPublic && method.Name == name && TakesExactly(method, args)) return method;
    }
  } else if (const MethodInfo* method = FindPublic(type.Methods, name)) {
    return *method;
  }
  throw Exception("メソッド名が見つかりません:" + type.FullName + "." + methodName);
}

const FieldInfo& ReflectionUtil::GetField(const String& typeFullName, const String& name) {
  return GetField(GetType(typeFullName), name);
}

const FieldInfo& ReflectionUtil::GetField(const TypeInfo& type, const String& name) {
  if (const FieldInfo* field = FindPublic(type.Fields, name)) return *field;
  throw Exception("フィールド名が見つかりません:" + type.FullName + "." + name);
}

const PropertyInfo& ReflectionUtil::GetProperty(const String& typeFullName, const String& name) {
  return GetProperty(GetType(typeFullName), name);
}

const PropertyInfo& ReflectionUtil::GetProperty(const TypeInfo& type, const String& name) {
  if (const PropertyInfo* property = FindPublic(type.Properties, name)) return *property;
  throw Exception("プロパティ名が見つかりません:" + type.FullName + "." + name);
}

void ReflectionUtil::SetValue(const String& typeFullName, const String& name, const Object& value) {
  const TypeInfo& type = GetType(typeFullName);
  try {
    const FieldInfo& field = GetField(type, name);
    if (!field.SetValue) throw InvalidOperationException("The field " + name + " is read-only.");
    return field.SetValue(nullptr, value);
  } catch (const Exception&) {
    // No writable field of that name: a property is looked for next, and its absence throws.
  }
  const PropertyInfo& property = GetProperty(type, name);
  if (!property.SetValue)
    throw InvalidOperationException("The property " + name + " is read-only.");
  property.SetValue(nullptr, value);
}

void ReflectionUtil::SetValueOn(const Object& obj, const String& name, const Object& value) {
  const TypeInfo& type = TypeOf(obj);
  try {
    const FieldInfo& field = GetField(type, name);
    if (!field.SetValue) throw InvalidOperationException("The field " + name + " is read-only.");
    return field.SetValue(obj, value);
  } catch (const Exception&) {
    // No writable field of that name: a property is looked for next, and its absence throws.
  }
  const PropertyInfo& property = GetProperty(type, name);
  if (!property.SetValue)
    throw InvalidOperationException("The property " + name + " is read-only.");
  property.SetValue(obj, value);
}

Object ReflectionUtil::GetEnum(const String& typeFullName, int value) {
  const TypeInfo& type = GetType(typeFullName);
  if (!type.EnumValue) throw ArgumentException(type.FullName + " is no enumeration.");
  return type.EnumValue(value);
}

const TypeInfo& ReflectionUtil::TypeOf(const Object& obj) {
  if (!obj) throw NullReferenceException("No object to reach members of.");
  const Ptr<TypeInfo> type = Module::TypeOf(obj);
  if (!type) throw Exception("クラスが見つかりません:" + String(obj.Type().name()));
  return *type;
}

Object ReflectionUtil::InvokeStatic(const String& typeFullName, const String& methodName,
                                    const Array<Object>& args) {
  const MethodInfo& method = GetMethod(typeFullName, methodName, args);
  return method.Invoke(nullptr, args ? args : Array<Object>(0));
}

Object ReflectionUtil::InvokeOn(const Object& obj, const String& methodName,
                                const Array<Object>& args) {
  const MethodInfo& method = GetMethod(TypeOf(obj), methodName, args);
  return method.Invoke(method.IsStatic ? Object() : obj, args ? args : Array<Object>(0));
}

Object ReflectionUtil::ReadField(const TypeInfo& type, const Object& obj, const String& name) {
  return GetField(type, name).GetValue(obj);
}

Object ReflectionUtil::ReadProperty(const TypeInfo& type, const Object& obj, const String& name) {
  const PropertyInfo& property = GetProperty(type, name);
  if (!property.GetValue)
    throw InvalidOperationException("The property " + name + " is write-only.");
  return property.GetValue(obj);
}

}  // namespace pivra::morla::util
