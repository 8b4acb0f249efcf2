#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// The machine's files in the framework's types: a failure is an IOException. See platform::Files.
class FileAccess {
 public:
  static String DataFolder();
  static bool IsFile(const String& path);
  static bool IsFolder(const String& path);
  static Bytes Read(const String& path);
  static void Write(const String& path, Span<const uint8_t> data);
  static bool Remove(const String& path);
  static Array<String> ListFiles(const String& folder);
  static Array<String> ListFolders(const String& folder);
  static void MakeFolders(const String& path);
};

}  // namespace pivra::morla::util
