#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
}

namespace pivra::morla::io {

// Reads the packaged files below "Data/" and the root folder, preferring the variants for the
// screen's density and the current language. Safe on any thread.
class AssetReader {
 public:
  static constexpr int DPI_LDPI = 0;
  static constexpr int DPI_MDPI = 1;
  static constexpr int DPI_HDPI = 2;
  static constexpr int DPI_XHDPI = 3;
  static constexpr FixedArray<const char*, 4> DPI_FOLDERS{"drawable-ldpi", "drawable-mdpi",
                                                          "drawable-hdpi", "drawable-xhdpi"};

  // Looks for the name itself, not for its variants.
  static bool Exist(const String& file);
  // The first variant found, or absent. Top-level ".dat" and ".bytes" files are deciphered.
  static Bytes GetData(const String& file);
  static Ref<java::io::InputStream> GetInputStream(const String& file);
  static Bytes GetCustomResource(const String& customFolder, const String& file);
  // The variants of a name, the most wanted first.
  static Array<String> GetAccessFilesList(const String& file);

  // `encrypt` says that the packaged archives are enciphered.
  static void SetSecurity(const Array<int64_t>& table, bool encrypt);
  // The packaged file "filelist" answers Exist. With `reload` it is read again at the next
  // question; without, it stays empty and the files themselves answer.
  static void ResetFileList(bool reload);

  static int GetDpiBucket(float density);
};

}  // namespace pivra::morla::io
