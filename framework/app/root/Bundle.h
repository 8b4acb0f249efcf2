#pragma once

#include <utility>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// Named texts handed to the application at launch, as in:  mode=2, name="Big \"Al\""
class Bundle {
 public:
  Bundle() = default;
  // A last key without a value gets the empty text.
  explicit Bundle(const String& text);

  // A missing key, or a text that is no number, is an error unless a default is given.
  String GetString(const String& key) const;
  String GetString(const String& key, const String& defaultValue) const;
  int GetInt(const String& key) const;
  int GetInt(const String& key, int defaultValue) const;
  int64_t GetLong(const String& key) const;
  int64_t GetLong(const String& key, int64_t defaultValue) const;
  float GetFloat(const String& key) const;
  float GetFloat(const String& key, float defaultValue) const;

  bool ContainsKey(const String& key) const { return static_cast<bool>(GetString(key, nullptr)); }
  bool IsEmpty() const { return data_.empty(); }
  // In the order of their first mention.
  Array<String> Keys() const;

 private:
  void Put(const String& key, const String& value);

  std::vector<std::pair<String, String>> data_;
};

}  // namespace pivra::morla::ui
