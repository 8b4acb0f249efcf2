#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace pivra::morla::util {
class JarInflater;
}

namespace pivra::morla::ui {

// Strings by number: a packaged system table, and a user table that hands out numbers at run time
// and can be saved, so that a record may store a number in place of a text.
class TextTable {
 public:
  static constexpr int USERHEAD = 1000000;  // the first number of the user table

  // The tag under which Regist files texts, and whose texts Clear removes.
  static void SetTag(const String& tag);
  static int Regist(const String& text);
  // Absent for an unknown number.
  static String Get(int id);
  static void Clear();

  static void Load(util::JarInflater& jar);
  static void Serialize(java::io::OutputStream& out);
  static void Deserialize(java::io::InputStream& in);
};

}  // namespace pivra::morla::ui
