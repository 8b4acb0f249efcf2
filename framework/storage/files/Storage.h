#pragma once

#include <string>

#include "framework/foundation/Core.h"

namespace pivra::morla::io {

// The one door to stored files: a medium, and a name within it. A missing file is no error.
// A denied access is a NotPermitException and any other failure an IOException, as is a name
// that would lead out of the medium's folder.
class Storage {
 public:
  static constexpr int MEDIA_MEMORY = 0;
  static constexpr int MEDIA_DATAFOLDER = 1;
  static constexpr int MEDIA_HEAP = 2;
  static constexpr int MEDIA_RESOURCE = 3;  // packaged, read-only
  static constexpr int MEDIA_RECORDSTORE = 4;

  static constexpr int ACCESS_UIM = 1;
  static constexpr int ACCESS_PLATFORM = 2;
  static constexpr int ACCESS_SERIES = 4;
  static constexpr int SHARE_APPLICATION = 8;
  static constexpr int SHARE_CONTENTS_PROVIDER = 16;

  static void Setup(int access, int share, const String& root);

  // Null for an unknown medium. A plug-in assembly gets a subfolder of its own.
  static Ref<Storage> Open(int media, int security, const String& assemblyName = nullptr);
  Storage(int media, int security, const String& folder)
      : folder_(folder), media_(media), security_(security) {}
  void Close() { folder_ = nullptr; }

  // Absent when there is no such file.
  Bytes Read(const String& name) const;
  // A name that ends in "/" means a folder, here and in Write and Delete.
  bool Exists(const String& name) const;
  // A write that fails or is cut off leaves the old file. False when nothing was stored, because
  // the medium is read-only or input is being recorded or replayed.
  bool Write(const String& name, const Bytes& data);
  void Delete(const String& name);
  int GetSize(const String& name) const;
  // Every file, those in subfolders too; absent for the packaged medium.
  Array<String> GetFiles() const;
  int GetSecurity() const { return security_; }

  static Bytes Read(int media, int security, const String& name);
  static bool Exists(int media, const String& name);
  static bool Write(int media, int security, const String& name, const Bytes& data);
  static void Delete(int media, const String& name);

  // Absent for a medium that is not a folder.
  static String GetFolder(int media);
  // Whether a name from outside can be trusted to mean a file below the medium's folder.
  static bool StaysInFolder(const String& name);
  // Whether a name has the 8.3 form.
  static bool _filenameCheck(const String& name);

  // What Setup was given.
  static inline int access_ = 0;
  static inline int share_ = 0;
  static inline String root_;

 private:
  std::string PathOf(const String& name) const;

  String folder_;
  int media_;
  int security_;
};

}  // namespace pivra::morla::io
