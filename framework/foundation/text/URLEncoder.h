#pragma once

#include "framework/foundation/Core.h"

namespace java::net {

// The percent form of a query value. Our servers expect letters and digits escaped too: only
// "*", "-", "." and "_" stay readable, and a space becomes "+".
class URLEncoder {
 public:
  static String Encode(const String& s, const String& enc = "UTF-8");
};

}  // namespace java::net
