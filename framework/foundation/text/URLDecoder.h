#pragma once

#include "framework/foundation/Core.h"

namespace java::net {

// Reads the percent form of a query value. A "%" without a hexadecimal byte behind it is an error.
class URLDecoder {
 public:
  static String Decode(const String& s, const String& enc = "UTF-8");
};

}  // namespace java::net
