#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::native::util {

// Every UTF-8 byte but ASCII letters, digits, "-" and "_" becomes "%XX".
String PercentEncode(const String& text);
// A "%" without two hexadecimal digits stays as it is, and so does "+".
String PercentDecode(const String& text);

}  // namespace pivra::morla::native::util
