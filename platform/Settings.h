#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// The values that belong to an installation, read from settings.ini: "name =
// value" lines, with comment lines that begin with "#" or ";". Under a
// "[section]" line a name becomes "section.name". Letter case does not count in
// names.
class Settings {
 public:
  static Settings Parse(std::string_view text);

  bool Has(const std::string& name) const;
  std::string GetString(const std::string& name, const std::string& fallback = "") const;
  // A value that is not of the type asked for counts as missing.
  int GetInt(const std::string& name, int fallback = 0) const;
  // true, yes, on, 1; false, no, off, 0.
  bool GetBool(const std::string& name, bool fallback = false) const;

  // For start-up and tests, before other threads run.
  void Set(const std::string& name, const std::string& value);

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace platform
