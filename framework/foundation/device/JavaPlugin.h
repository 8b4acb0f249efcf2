#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"

namespace java::native {

// Locale, time zone and memory of the device. A device build asks the machine; the editor, other
// targets and a machine that does not know get Japan. Any thread may ask, without waiting.
class JavaPlugin {
 public:
  // The machine is always at hand, so there is nothing to bind.
  static void Init() {}

  // Language code and country code.
  static Array<String> GetDefaultLocale();
  static String GetDefaultTimeZone();
  // Milliseconds from UTC, without daylight saving; 0 for an unknown zone.
  static int GetUtcOffset(const String& timezone);
  static int64_t FreeMemory();
  static int64_t TotalMemory();
};

}  // namespace java::native
