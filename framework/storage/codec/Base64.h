#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// Standard Base64, with padding and without line breaks.
class Base64 {
 public:
  static String Encode(const Bytes& bytes);
  static String Encode(const String& str);
  // Absent for anything that is not Base64. White space is passed over.
  static Bytes Decode(const String& str);
  static Bytes Decode(const Bytes& bytes);
};

}  // namespace pivra::morla::util
