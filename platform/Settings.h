#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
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
  // A value that is not of the type asked for, or outside low to high, gives the fallback, and
  // is named once to the reporter.
  int GetInt(const std::string& name, int fallback = 0, int low = INT_MIN,
             int high = INT_MAX) const;
  // true, yes, on, 1; false, no, off, 0.
  bool GetBool(const std::string& name, bool fallback = false) const;

  // Where a bad value is named; by default a line on stderr. The game hands it to its log.
  using Reporter = std::function<void(const std::string& text)>;
  static void SetReporter(Reporter reporter);

  // For start-up and tests, before other threads run.
  void Set(const std::string& name, const std::string& value);

 private:
  void Report(const std::string& name, const std::string& why) const;

  std::map<std::string, std::string> values_;
  // The names already reported; settings are read from any thread.
  struct Reported {
    std::mutex lock;
    std::set<std::string> names;
  };
  std::shared_ptr<Reported> reported_ = std::make_shared<Reported>();
};

}  // namespace platform
