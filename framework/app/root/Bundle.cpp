/*
 * Parses launch text into an ordered list of key and value texts and converts them on request. The
 * constructor takes tokens in turn as key and value, and lookups search the list from the front.
 * Numbers are parsed at each call, and the getters with a default build on the throwing ones.
 */
#include "framework/app/root/Bundle.h"

#include <optional>

#include "framework/foundation/lang/JFloat.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/lang/JLong.h"

namespace pivra::morla::ui {
namespace {

bool IsSeparator(char16_t unit) {
  return unit == u' ' || unit == u',' || unit == u'=' || unit == u'\u3000';
}

// The token at `position`, which moves past it; absent when only separators are left.
String ReadToken(const String& text, int& position) {
  while (position < text.Length() && IsSeparator(text[position])) position++;
  if (position >= text.Length()) return nullptr;

  const bool quoted = text[position] == u'"';
  if (quoted) position++;
  const int start = position;
  const auto ends = [&](int i) {
    // The opening quote precedes start, so i - 1 is a valid index even for the first unit, and ""
    // ends at once as an empty token.
    return quoted ? text[i] == u'"' && text[i - 1] != u'\\' : IsSeparator(text[i]);
  };
  while (position < text.Length() && !ends(position)) position++;
  // The increment steps over the closing quote or separator; at the end of the text it leaves
  // position one beyond the length, which the comparisons above allow for.
  return text.Substring(start, position++ - start).Replace("\\\"", "\"").Replace("\\\\", "\\");
}

template <class T, class Get>
T OrDefault(T defaultValue, Get get) {
  try {
    return get();
  } catch (const Exception&) {
    return defaultValue;  // a value of another kind, or none
  }
}

}  // namespace

Bundle::Bundle(const String& text) {
  int position = 0;
  while (const String key = ReadToken(text, position)) {
    // Separators are interchangeable, so an empty value before another key must be written as "":
    // the text a=, b=1 reads as a with the value b, then 1 with the empty text.
    Put(key, ReadToken(text, position).OrEmpty());
  }
}

void Bundle::Put(const String& key, const String& value) {
  // A repeated key keeps its first place and takes the last value.
  for (auto& entry : data_) {
    if (entry.first != key) continue;
    entry.second = value;
    return;
  }
  data_.emplace_back(key, value);
}

String Bundle::GetString(const String& key) const {
  if (const String value = GetString(key, nullptr)) return value;
  throw KeyNotFoundException(key);
}

String Bundle::GetString(const String& key, const String& defaultValue) const {
  for (const auto& [name, value] : data_) {
    if (name == key) return value;
  }
  return defaultValue;
}

int Bundle::GetInt(const String& key) const {
  return java::lang::JInteger::ParseInt(GetString(key));
}

int64_t Bundle::GetLong(const String& key) const {
  return java::lang::JLong::ParseLong(GetString(key));
}

float Bundle::GetFloat(const String& key) const {
  return java::lang::JFloat::ParseFloat(GetString(key));
}

int Bundle::GetInt(const String& key, int defaultValue) const {
  return OrDefault(defaultValue, [&] { return GetInt(key); });
}

int64_t Bundle::GetLong(const String& key, int64_t defaultValue) const {
  return OrDefault(defaultValue, [&] { return GetLong(key); });
}

float Bundle::GetFloat(const String& key, float defaultValue) const {
  return OrDefault(defaultValue, [&] { return GetFloat(key); });
}

Array<String> Bundle::Keys() const {
  Vector<String> keys;
  for (const auto& entry : data_) keys.Add(entry.first);
  return keys.ToArray();
}

}  // namespace pivra::morla::ui
