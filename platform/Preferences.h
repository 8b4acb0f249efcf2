#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace platform {

class Files;

// Small player settings by key, kept in one text file. A getter answers its
// fallback for a missing key and for a value of another type. Safe on any
// thread.
class Preferences {
 public:
  // Lives in memory only.
  Preferences() = default;
  // Lines of the file that cannot be understood are dropped.
  Preferences(Files& files, std::string path);

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the file when something has changed; the host also does so at quit.
  // Throws FileError.
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(const std::string& key, const T& fallback) const;
  void Set(const std::string& key, Value value);
  void ReadLine(const std::string& line);

  Files* files_ = nullptr;
  std::string path_;
  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
};

}  // namespace platform
