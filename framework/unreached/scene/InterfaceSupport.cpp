#include <map>
#include <regex>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/geometry/Rect.h"
#include "framework/foundation/lang/JDouble.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/lang/JLong.h"
#include "framework/foundation/math/Vector3D.h"
#include "framework/foundation/text/JString.h"
#include "framework/graphics/context/GraphicsBase.h"
#include "framework/storage/files/Storage.h"
#include "framework/unreached/reflection/PivraFrameworkFieldAttribute.h"
#include "framework/unreached/scene/InterfaceBase.h"

using java::lang::JDouble;
using java::lang::JInteger;
using java::lang::JLong;
using pivra::common::cfg::Config;
using pivra::morla::util::FieldInfo;
using pivra::morla::util::Log;
using pivra::morla::util::TypeInfo;

namespace pivra::morla::lurro {
namespace {

constexpr const char* FRAMEWORK_OBJECT = "PivraFramework";
// Text resources are packed with this ending.
constexpr const char* SERIALIZED_OBJECTS = "SerializedObjects/";
constexpr const char* TEXT_ENDING = ".txt";

// Invariant digits: blanks around, a sign in front or behind, a point and thousands separators.
double ParseInvariant(const String& value) {
  String text = value.Trim().Replace(",", "");
  if (text.EndsWith("-") || text.EndsWith("+")) {
    text = text.Substring(text.Length() - 1) + text.Substring(0, text.Length() - 1).Trim();
  }
  return JDouble::ParseDouble(text);
}

bool ParseBool(const String& value) {
  const String lower = value.ToLower();
  if (lower == "true") return true;
  if (lower == "false") return false;
  throw FormatException("\"" + value + "\" is neither True nor False.");
}

type::RectF ParseRect(const String& value) {
  static const std::regex pattern(
      R"(x\s*:\s*([0-9.]+).*y\s*:\s*([0-9.]+).*width\s*:\s*([0-9.]+).*height\s*:\s*([0-9.]+))");
  const std::string text = value.Utf8();
  std::smatch match;
  if (!std::regex_search(text, match, pattern)) {
    throw FormatException("\"" + value + "\" is no rectangle.");
  }
  const auto part = [&](int i) { return static_cast<float>(JDouble::ParseDouble(match[i].str())); };
  return {part(1), part(2), part(3), part(4)};
}

// The value for a field of that type; none for a type that is left alone.
Object Convert(const std::type_index& type, const String& value) {
  if (type == typeid(int)) return JInteger::ParseInt(value.Trim());
  if (type == typeid(int64_t)) return JLong::ParseLong(value.Trim());
  if (type == typeid(float)) return static_cast<float>(ParseInvariant(value));
  if (type == typeid(double)) return ParseInvariant(value);
  if (type == typeid(bool)) return ParseBool(value);
  if (type == typeid(String)) return value;
  if (type == typeid(type::RectF)) return ParseRect(value);
  if (type == typeid(platform::Color)) {
    return ui::GraphicsBase::ArgbToColor(JInteger::ParseInt(value.Trim()));
  }
  if (type == typeid(Ref<m3d4::util3d::Vector3D>) || type == typeid(m3d4::util3d::Vector3D) ||
      type == typeid(Ref<scene::SceneObject>) || type == typeid(Ptr<scene::SceneObject>)) {
    throw NotSupportedException("un suppoerted type");
  }
  return nullptr;
}

const FieldInfo* FindField(const TypeInfo& type, const String& name, bool isPublic) {
  for (const FieldInfo& field : type.Fields) {
    if (!field.IsStatic && field.IsPublic == isPublic && field.Name == name) return &field;
  }
  return nullptr;
}

void LoadLine(const TypeInfo& type, const Object& instance, const String& line) {
  const int equals = line.IndexOf(u'=');
  if (equals < 0) throw FormatException("No \"=\" in the line \"" + line + "\".");
  const String name = line.Substring(0, equals).Trim();
  const String value = line.Substring(equals + 1).Trim();
  const FieldInfo* field = FindField(type, name, false);
  if (!field) throw KeyNotFoundException(type.FullName + " has no field " + name + ".");
  const Object converted = Convert(field->FieldType, value);
  if (converted && field->SetValue) field->SetValue(instance, converted);
}

// "count_" is pushed into Count, "speed" into Speed.
String PropertyName(const String& fieldName) {
  String name =
      fieldName.EndsWith("_") ? fieldName.Substring(0, fieldName.Length() - 1) : fieldName;
  if (name.Length() == 0) return name;
  return name.Substring(0, 1).ToUpper() + name.Substring(1);
}

}  // namespace

Ptr<ui::IApplication> InterfaceSupport::App() { return ui::IApplication::GetCurrentApp(); }

String InterfaceSupport::ObjectName(const String& className) {
  static const std::regex pattern("Pivra([a-zA-Z0-9]+)Interface");
  const std::string text = className.Utf8();
  std::smatch match;
  return std::regex_search(text, match, pattern) ? String(match[1].str()) : className;
}

Ref<scene::SceneObject> InterfaceSupport::FrameworkObject() {
  const Ref<scene::SceneObject> found = scene::SceneObject::Find(FRAMEWORK_OBJECT);
  return found ? found : scene::SceneObject::Create(FRAMEWORK_OBJECT);
}

bool InterfaceSupport::InEditor() { return Config::MORLA_EDITOR; }

void InterfaceSupport::LoadSerializedObjects(const TypeInfo& type, const Object& instance) {
  String text;
  try {
    const Bytes bytes = io::Storage::Read(io::Storage::MEDIA_RESOURCE, 0,
                                          SERIALIZED_OBJECTS + type.Name + TEXT_ENDING);
    if (!bytes) return;
    text = java::lang::JString::New(bytes);
  } catch (const Exception& error) {
    Log::Info(error);
    return;
  }
  ApplySerializedText(type, instance, text);
}

void InterfaceSupport::ApplySerializedText(const TypeInfo& type, const Object& instance,
                                           const String& text) {
  for (const String& line : text.Split(u'\n')) {
    try {
      LoadLine(type, instance, line);
    } catch (const Exception& error) {
      Log::Info(error);
    }
  }
}

void InterfaceSupport::InitField(const TypeInfo& type, const Object& instance, bool onCreate,
                                 const Array<PivraFrameworkFieldAccessor>& accessors) {
  std::map<String, PivraFrameworkFieldAccessor> byName;
  for (const PivraFrameworkFieldAccessor& accessor : accessors) byName[accessor.Name] = accessor;

  for (const FieldInfo& field : type.Fields) {
    if (field.IsStatic || !field.Attribute || field.Attribute->OnCreate != onCreate) continue;
    const String propertyName = PropertyName(field.Name);
    const Object value = field.GetValue(instance);
    const util::PropertyInfo* property = nullptr;
    for (const util::PropertyInfo& candidate : type.Properties) {
      if (candidate.IsPublic && !candidate.IsStatic && candidate.Name == propertyName) {
        property = &candidate;
        break;
      }
    }
    if (property && property->SetValue) {
      property->SetValue(instance, value);
    } else if (const auto accessor = byName.find(field.Name); accessor != byName.end()) {
      if (accessor->second.SetMethod) accessor->second.SetMethod(value);
    } else {
      Log::Error("プロパティ「" + propertyName + "」が見つかりません");
    }
  }
}

}  // namespace pivra::morla::lurro
