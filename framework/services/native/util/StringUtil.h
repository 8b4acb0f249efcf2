#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::native::util {

// Lists of texts as one text: quoted items joined by ",", lists of those by "&", and lists of those
// by "@". An absent item is written as nothing, and an absent list stays absent.
class StringUtil {
 public:
  static constexpr std::u16string_view ESCAPES = u",&@\\";

  static String Escape(const String& str);
  static String Unescape(const String& str);
  // At every separator that is not escaped. The parts keep their escapes.
  static Array<String> Split(const String& src, char16_t sep);

  static Array<String> GetStrArray(const String& src);
  static Array<Array<String>> GetStrArray2(const String& src);
  static Array<Array<Array<String>>> GetStrArray3(const String& src);
  static String GetString(const Array<String>& ary);
  static String GetString(const Array<Array<String>>& ary);
  static String GetString(const Array<Array<Array<String>>>& ary);
};

}  // namespace pivra::morla::native::util
