#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "framework/foundation/Core.h"

namespace quilmar::system {

// Translates the texts of the online services: the language pack first, then a table of their
// own for texts no pack holds.
class PivraText {
 public:
  // Rows of a source text and its translation; this game brings none of its own.
  static inline std::vector<std::vector<String>> TRANSLATE_TABLE;

  static String LT(const String& text);
  // "<0>", "<1>", ... filled from the tab-separated parts of `arg`.
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int arg);

 private:
  // Whether the table's line breaks are already written as "<br>", as the texts it is matched
  // against are.
  static inline std::atomic<bool> convertTranslateTable_ = false;
  static inline std::mutex convertLock_;
};

}  // namespace quilmar::system
