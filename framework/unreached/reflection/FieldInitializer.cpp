#include "framework/unreached/reflection/FieldInitializer.h"

#include "framework/app/manager/Assembly.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/resources/packs/ResourceManager.h"

namespace pivra::morla::util {
namespace {

// How a simple field type is compared, copied and written in the report.
struct SimpleType {
  String name;
  bool isArray;
  bool (*equals)(const Object& a, const Object& b);
  Object (*copy)(const Object& value);
  String (*text)(const Object& value);
};

template <class T>
SimpleType Scalar(const char* name) {
  return {name, false, [](const Object& a, const Object& b) { return a.As<T>() == b.As<T>(); },
          [](const Object& value) { return value; },
          [](const Object& value) { return value.ToString(); }};
}

template <class T>
SimpleType ArrayOf(const char* name) {
  return {String(name) + "[]", true,
          [](const Object& a, const Object& b) {
            const auto x = a.As<Array<T>>(), y = b.As<Array<T>>();
            if (!x || !y) return !x && !y;
            return x.SameElements(y);
          },
          [](const Object& value) {
            const auto array = value.As<Array<T>>();
            return Object(array ? array.Clone() : array);
          },
          [](const Object& value) {
            const auto array = value.As<Array<T>>();
            if (!array) return String("null");
            String text = "";
            for (int i = 0; i < array.Length(); i++) {
              text += (i > 0 ? ", " : "") + Object(array[i]).ToString();
            }
            return text;
          }};
}

template <class T>
void Enter(std::map<std::type_index, SimpleType>& types, const char* name) {
  types.emplace(typeid(T), Scalar<T>(name));
  types.emplace(typeid(Array<T>), ArrayOf<T>(name));
}

const SimpleType* FindSimpleType(const std::type_index& type) {
  static const std::map<std::type_index, SimpleType> TYPES = [] {
    std::map<std::type_index, SimpleType> types;
    Enter<uint8_t>(types, "byte");
    Enter<int8_t>(types, "sbyte");
    Enter<bool>(types, "bool");
    Enter<int16_t>(types, "short");
    Enter<uint16_t>(types, "ushort");
    Enter<int32_t>(types, "int");
    Enter<uint32_t>(types, "uint");
    Enter<int64_t>(types, "long");
    Enter<uint64_t>(types, "ulong");
    Enter<float>(types, "float");
    Enter<double>(types, "double");
    Enter<String>(types, "string");
    return types;
  }();
  const auto found = TYPES.find(type);
  return found == TYPES.end() ? nullptr : &found->second;
}

// The fields that a snapshot covers: statics of a type, or the instance fields of an object.
std::vector<const FieldInfo*> Listed(const TypeInfo& type, bool statics) {
  std::vector<const FieldInfo*> fields;
  for (const FieldInfo& field : type.Fields) {
    if (field.IsStatic == statics && !field.IsReadOnly && field.SetValue) fields.push_back(&field);
  }
  return fields;
}

std::vector<FieldInitializer::Data> TakeSnapshot(const TypeInfo& type, const Object& target) {
  std::vector<FieldInitializer::Data> saved;
  for (const FieldInfo* field : Listed(type, !target)) {
    const Object value = field->GetValue(target);
    const SimpleType* simple = FindSimpleType(field->FieldType);
    if (!field->CanBeNone || value) {
      if (!simple) continue;
      saved.push_back({field->Name, field->FieldType, simple->copy(value)});
    } else {
      saved.push_back({field->Name, field->FieldType, nullptr});
    }
  }
  return saved;
}

bool Differs(const SimpleType* simple, const Object& now, const Object& saved) {
  if (simple && simple->isArray) return !simple->equals(now, saved);
  if (!now || !saved) return static_cast<bool>(now) != static_cast<bool>(saved);
  return simple && !simple->equals(now, saved);
}

void Restore(const TypeInfo& type, const Object& target,
             const std::vector<FieldInitializer::Data>& snapshot) {
  std::vector<String> lines;
  for (const FieldInfo* field : Listed(type, !target)) {
    for (const FieldInitializer::Data& saved : snapshot) {
      if (saved.name_ != field->Name) continue;
      const Object now = field->GetValue(target);
      const SimpleType* simple = FindSimpleType(field->FieldType);
      if (!Differs(simple, now, saved.value_)) continue;

      if (simple) {
        field->SetValue(target, simple->copy(saved.value_));
      } else {
        if (now.Is<Ref<ui::ResourceManager>>()) now.As<Ref<ui::ResourceManager>>()->Dispose();
        field->SetValue(target, nullptr);
      }
      String line =
          StringUtil::FormatString(simple ? simple->name : String("object"), 15, u' ', true) +
          " : " + StringUtil::FormatString(field->Name, 20, u' ', true);
      if (simple && simple->isArray) {
        line += " ( " + simple->text(saved.value_) + " )";
      } else {
        line += " ( " + now.ToString() + " ⇒ " + saved.value_.ToString() + " )";
      }
      lines.push_back(line);
    }
  }
  if (lines.empty()) return;
  String report = "[RESTORE FIELDS]  " + type.Name + " (" + static_cast<int>(lines.size()) + ")";
  for (const String& line : lines) report += "\n" + line;
  Log::Info(report);
}

Ptr<TypeInfo> TypeOf(const Object& obj) {
  const Ptr<TypeInfo> type = Module::TypeOf(obj);
  if (!type) throw InvalidOperationException("The object's type is not registered.");
  return type;
}

}  // namespace

void FieldInitializer::BackupFields(const Object& obj) {
  if (!obj) return;
  auto snapshot = TakeSnapshot(*TypeOf(obj), obj);
  for (auto& [held, saved] : instanceFields_) {
    if (held == obj) {
      saved = std::move(snapshot);
      return;
    }
  }
  instanceFields_.emplace_back(obj, std::move(snapshot));
}

void FieldInitializer::BackupFields(const TypeInfo& type) {
  staticFields_[&type] = TakeSnapshot(type, nullptr);
}

void FieldInitializer::RestoreFields(const Object& obj) {
  if (!obj) return;
  for (const auto& [held, saved] : instanceFields_) {
    if (held == obj) return Restore(*TypeOf(obj), obj, saved);
  }
}

void FieldInitializer::RestoreFields(const TypeInfo& type) {
  if (const auto found = staticFields_.find(&type); found != staticFields_.end()) {
    Restore(type, nullptr, found->second);
  }
}

bool FieldInitializer::IsBackupFields(const Object& obj) {
  if (!obj) return false;
  for (const auto& entry : instanceFields_) {
    if (entry.first == obj) return true;
  }
  return false;
}

bool FieldInitializer::IsBackupFields(const TypeInfo& type) {
  return staticFields_.contains(&type);
}

void FieldInitializer::Execute(const Object& obj) {
  if (!obj) return;
  IsBackupFields(obj) ? RestoreFields(obj) : BackupFields(obj);
}

void FieldInitializer::Execute(const TypeInfo& type) {
  IsBackupFields(type) ? RestoreFields(type) : BackupFields(type);
}

void FieldInitializer::BackupAllFields() {
  if (const Ptr<Module> main = Module::Load(ui::Assembly::ROOT_NAME)) {
    for (const Ptr<TypeInfo>& type : main->GetTypes()) BackupFields(*type);
  }
  backupAssembly_ = true;
}

void FieldInitializer::RestoreAllFields() {
  if (const Ptr<Module> main = Module::Load(ui::Assembly::ROOT_NAME)) {
    for (const Ptr<TypeInfo>& type : main->GetTypes()) RestoreFields(*type);
  }
}

void FieldInitializer::ExecuteAll() { backupAssembly_ ? RestoreAllFields() : BackupAllFields(); }

}  // namespace pivra::morla::util
