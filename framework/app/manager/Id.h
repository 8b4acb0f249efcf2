#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/io/ISerializable.h"

namespace pivra::morla::ui {

// A number with a name, for events and tasks. It compares as its number does:
//
//   static inline const Id FADE{1, "form.TitleForm", "FADE"};
class Id : public util::ISerializable {
 public:
  static constexpr int NONE = -1;
  static const Id Empty;

  // `type` is the full name of the declaring class, `name` that of the field.
  explicit Id(int id = NONE, const String& type = nullptr, const String& name = nullptr);

  // Interns a text, so that equal keys share their storage.
  static String Regist(const String& s);

  String Name() const { return name_ ? name_ : "Unknown"; }
  operator int() const { return Value; }
  bool Equals(const Object& other) const;
  String ToString() const;
  void Serialize(java::io::OutputStream& out) override;
  void Deserialize(java::io::InputStream& in) override;

  int Value;
  String Type;  // empty without a declaring class
  String Key;   // the class and the value; empty for NONE

 private:
  String name_;
};

}  // namespace pivra::morla::ui
