#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

#include "framework/foundation/Core.h"

namespace java::native {

// Locale, time zone and memory of the device. A device build asks the machine; the editor, other
// targets and a machine that does not know get Japan. Any thread may ask, without waiting.
class JavaPlugin {
 public:
  // The machine is always at hand, so there is nothing to bind: each query asks it directly.
  static void Init() { init_ = true; }

  // Language code and country code.
  static Array<String> GetDefaultLocale();
  static String GetDefaultTimeZone();
  // Milliseconds from UTC, without daylight saving; 0 for an unknown zone.
  static int GetUtcOffset(const String& timezone);
  static int64_t FreeMemory();
  static int64_t TotalMemory();
  // The standard offsets of every zone the database knows, with the older ids and the offsets
  // that times were stored with before the database changed them.
  static void CreateUtcOffsetTable();

 private:
  static int FindOffset(const String& timezone);

  static inline std::atomic<bool> init_ = false;
  static inline std::mutex tableMutex_;  // guards the table
  static inline std::map<String, int> utcOffsetTable_;
};

}  // namespace java::native
