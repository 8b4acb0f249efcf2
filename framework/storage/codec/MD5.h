#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

class MD5 {
 public:
  // The digest as 32 lower-case hexadecimal digits.
  static String GetValue(Span<const uint8_t> buf);
};

}  // namespace pivra::morla::util
