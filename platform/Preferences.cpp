/*
 * Keeps typed values in a map and mirrors them to a text file. The constructor fills the map
 * through ReadLine; after that the getters and setters work on the map alone, and Save writes all
 * of it back. One mutex guards the map and changed_, which setters and deletions raise and a
 * completed Save clears.
 */
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "platform/Files.h"

// A line of the file is the type's letter, the key and the value, with tabs between them.
namespace platform {
namespace {

// Leaves no raw tab or line break in a key or value, so those in the file are separators alone.
// The backslash is doubled so that a real backslash followed by t does not read back as a tab.
std::string Escape(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\t': escaped += "\\t"; break;
      case '\n': escaped += "\\n"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string Unescape(std::string_view escaped) {
  std::string text;
  for (size_t i = 0; i < escaped.size(); i++) {
    char c = escaped[i];
    // Taking the pair in one step keeps a doubled backslash before an n from turning into a line
    // break. A lone backslash at the end stays as it is.
    if (c == '\\' && i + 1 < escaped.size()) {
      c = escaped[++i];
      if (c == 't') c = '\t';
      if (c == 'n') c = '\n';
    }
    text += c;
  }
  return text;
}

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must use up the whole text: 12 passes, but 12x, an empty text or a number too large
  // for the type fails, and ReadLine drops that line.
  return error == std::errc() && stop == end;
}

}  // namespace

Preferences::Preferences(Files& files, std::string path) : files_(&files), path_(std::move(path)) {
  if (!files.IsFile(path_)) return;
  const std::vector<uint8_t> bytes = files.Read(path_);
  std::istringstream lines(std::string(bytes.begin(), bytes.end()));
  for (std::string line; std::getline(lines, line);) ReadLine(line);
}

void Preferences::ReadLine(const std::string& line) {
  // For i, tab, lives, tab, 3 the second tab is at 7, so the key is the 5 characters from 2. A
  // line too short for this gives npos, and the return comes before line[1] is looked at.
  const size_t tab = line.find('\t', 2);
  if (tab == std::string::npos || line[1] != '\t') return;
  const std::string key = Unescape(line.substr(2, tab - 2));
  const std::string text = Unescape(line.substr(tab + 1));
  if (int whole = 0; line[0] == 'i' && ParseWhole(text, whole)) values_[key] = whole;
  if (float real = 0; line[0] == 'f' && ParseWhole(text, real)) values_[key] = real;
  if (line[0] == 's') values_[key] = text;
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
  const std::lock_guard lock(mutex_);
  const auto entry = values_.find(key);
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Preferences::Set(const std::string& key, Value value) {
  const std::lock_guard lock(mutex_);
  values_[key] = std::move(value);
  changed_ = true;
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) const {
  return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Preferences::HasKey(const std::string& key) const {
  const std::lock_guard lock(mutex_);
  return values_.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
  const std::lock_guard lock(mutex_);
  changed_ |= values_.erase(key) > 0;
}

void Preferences::DeleteAll() {
  const std::lock_guard lock(mutex_);
  changed_ |= !values_.empty();
  values_.clear();
}

void Preferences::Save() {
  const std::lock_guard lock(mutex_);
  if (!files_ || !changed_) return;
  std::string text;
  for (const auto& [key, value] : values_) {
    const std::string plain = std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
    // The letter is picked by the variant's index, so it depends on Value listing int, float and
    // string in that order.
    text += fmt::format("{}\t{}\t{}\n", "ifs"[value.index()], Escape(key), Escape(plain));
  }
  // If this throws, changed_ stays true and the next Save tries again.
  files_->Write(path_, std::vector<uint8_t>(text.begin(), text.end()));
  changed_ = false;
}

}  // namespace platform
