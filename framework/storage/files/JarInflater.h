#pragma once

#include <unordered_map>
#include <vector>

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
}

namespace pivra::morla::util {

DECLARE_ERROR(JarFormatException, Exception);

// A resource archive, held in memory and read by entry name. Letter case does not count, and a
// name is tried in its density and language variants first.
class JarInflater {
 public:
  static constexpr int FLAG_DEFLATE = 1;

  explicit JarInflater(const Bytes& data);
  explicit JarInflater(java::io::InputStream& stream);
  // A library's own archive, packaged under its name. Loose files in "lib/" and that name
  // replace its entries.
  JarInflater(const String& assembly, const String& name);
  // The loose packaged files of a folder, with the archive of the same name behind them.
  explicit JarInflater(const String& directory);

  bool Exist(const String& name) const;
  // Both are absent when there is no such entry.
  Bytes GetData(const String& name) const;
  Ref<java::io::InputStream> GetInputStream(const String& name) const;
  // -1 when there is no such entry.
  int64_t GetSize(const String& name) const;
  // The names in lower case and in archive order; absent for a folder.
  Array<String> GetFiles() const;
  String GetDirectory() const { return directory_; }
  String ConvertExtension(const String& file) const;

  // A packaged file, also under the ending ".bytes". Any error counts as not found.
  static Ref<java::io::InputStream> GetResourceAsStream(const String& file);
  static bool CheckResourceAsStream(const String& file);

  void Close();
  void Dispose() { Close(); }

  // Whether entries pass through the active language pack.
  bool UseLanguagePack = true;
  // A packaged folder whose files replace single entries.
  String customFolder_;

 private:
  struct FileInfo {
    String Name;
    int Offset = 0;
    int Size = 0;
    uint8_t Flag = 0;
  };

  void _load(java::io::InputStream& stream);
  const FileInfo* _search(const String& name) const;
  Bytes CustomData(const FileInfo& file) const;
  Bytes EntryData(const String& name) const;

  std::unordered_map<String, FileInfo> files_;  // by lower-case name
  std::vector<String> order_;
  Bytes data_;
  String directory_;
};

}  // namespace pivra::morla::util
