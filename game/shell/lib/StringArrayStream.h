#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"

namespace quilmar::ext::util {

// Reads values one after another from a text cut into cells, as a stream reads numbers from bytes.
// Arrays are a count cell followed by their element cells; a negative count means absent. Every
// separator starts a new cell, so empty cells count; an absent or empty text has none.
class StringArrayStream {
 public:
  explicit StringArrayStream(const String& text) : StringArrayStream(text, "\t") {}
  StringArrayStream(const String& text, const String& separator) { Init(text, separator); }

  void Init(const String& text, const String& separator);
  void Close();
  bool IsRead() const { return stream && pos < stream.Length(); }

  // Reading past the last cell, or a cell that is no number, throws; pos has moved past it.
  String GetString();
  int GetInt();
  int16_t GetShort();
  int8_t GetByte();
  Array<int> GetIntArray();
  Array<int16_t> GetShortArray();
  Array<int8_t> GetByteArray();
  Array<String> GetStringArray();
  Array<Array<int>> GetDoubleArray();
  Array<Array<int16_t>> GetShortDoubleArray();
  Array<Array<int8_t>> GetByteDoubleArray();
  // A reader over the next cell.
  StringArrayStream GetStringArrayStream() { return StringArrayStream(GetString()); }
  StringArrayStream GetStringArrayStream(const String& separator) {
    return StringArrayStream(GetString(), separator);
  }
  void Show() const;

  Array<String> stream;
  int pos = 0;
};

}  // namespace quilmar::ext::util
