/*
 * Turns the text of an ini file into a map from lower-case names to trimmed strings, and converts
 * a value only when a getter asks for it. Each lookup lowers the name in the same way as Set does.
 * A value that does not convert goes through Report, which passes on one message per name and
 * leaves the getter to return its fallback.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace platform {
namespace {

std::string Trimmed(std::string_view text) {
  constexpr std::string_view SPACE = " \t\r";
  const size_t first = text.find_first_not_of(SPACE);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

// Guards the one reporter that all Settings objects share.
std::mutex reporterLock;
Settings::Reporter& reporterOf() {
  static Settings::Reporter reporter;
  return reporter;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    // Changes ASCII letters only, so the result does not depend on the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

Settings Settings::Parse(std::string_view text) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());

  Settings settings;
  std::string prefix;
  while (!text.empty()) {
    // Without a line break find gives npos, and min makes the rest of the text the last line. The
    // same limit below keeps remove_prefix within the text.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string line = Trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      // After [Sound], the line Volume = 5 is stored as sound.volume with the value 5. The prefix
      // holds until the next section line.
      prefix = Trimmed(line.substr(1, line.size() - 2)) + ".";
    } else if (const size_t equals = line.find('='); equals != std::string::npos) {
      // Only the first equals sign splits, so a=b=c gives a the value b=c. A name that comes again
      // replaces the earlier value.
      settings.Set(prefix + Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
  }
  return settings;
}

bool Settings::Has(const std::string& name) const { return values_.contains(Lower(name)); }

std::string Settings::GetString(const std::string& name, const std::string& fallback) const {
  const auto entry = values_.find(Lower(name));
  return entry == values_.end() ? fallback : entry->second;
}

int Settings::GetInt(const std::string& name, int fallback, int low, int high) const {
  if (!Has(name)) return fallback;
  const std::string text = GetString(name);
  const char* end = text.data() + text.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text left over after the digits, as in 5x, counts as an error, and so does an empty value.
  if (error != std::errc() || stop != end) {
    Report(name, "is not a whole number");
    return fallback;
  }
  if (value < low || value > high) {
    Report(name, "is outside " + std::to_string(low) + " to " + std::to_string(high));
    return fallback;
  }
  return value;
}

bool Settings::GetBool(const std::string& name, bool fallback) const {
  if (!Has(name)) return fallback;
  const std::string text = Lower(GetString(name));
  if (text == "true" || text == "yes" || text == "on" || text == "1") return true;
  if (text == "false" || text == "no" || text == "off" || text == "0") return false;
  Report(name, "is neither on nor off");
  return fallback;
}

void Settings::SetReporter(Reporter reporter) {
  std::lock_guard lock(reporterLock);
  reporterOf() = std::move(reporter);
}

void Settings::Report(const std::string& name, const std::string& why) const {
  {
    // Copies of a Settings object share reported_, so a name reported through one copy stays quiet
    // in the others.
    std::lock_guard lock(reported_->lock);
    if (!reported_->names.insert(Lower(name)).second) return;
  }
  const std::string text = "The setting " + name + "=" + GetString(name) + " in settings.ini " +
                           why + "; its default is used";
  // The reporter is copied under the lock and called after it is released, so it may itself call
  // SetReporter without a deadlock.
  Reporter reporter;
  {
    std::lock_guard lock(reporterLock);
    reporter = reporterOf();
  }
  if (reporter) return reporter(text);
  std::fprintf(stderr, "%s\n", text.c_str());
}

void Settings::Set(const std::string& name, const std::string& value) {
  values_[Lower(name)] = value;
}

}  // namespace platform
