#pragma once

#include <stdexcept>
#include <string>

#include "platform/Files.h"

namespace platform {

// The real file system.
class DiskFiles : public Files {
 public:
  DiskFiles(std::string dataFolder, std::string packageFolder);

  // "share/quilmar" beside the folder of the running program.
  static std::string DefaultPackageFolder();

  std::string DataFolder() const override { return dataFolder_; }
  std::string PackageFolder() const override { return packageFolder_; }
  bool IsFile(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  int64_t Size(const std::string& path) override;
  std::vector<uint8_t> Read(const std::string& path) override;
  void Write(const std::string& path, std::span<const uint8_t> data) override;
  bool Remove(const std::string& path) override;
  void Rename(const std::string& from, const std::string& to) override;
  void MakeFolders(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& folder) override;
  std::vector<std::string> ListFolders(const std::string& folder) override;

 private:
  std::vector<std::string> List(const std::string& folder, bool folders);

  std::string dataFolder_;
  std::string packageFolder_;
};

// One game at a time on a data folder: an advisory lock on a file in it, held while the object
// lives. The system lets go of it when the process ends, however it ends.
class FolderLock {
 public:
  // Throws FolderInUse when another process holds the folder, FileError when the lock's file
  // cannot be opened.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  static constexpr const char* FILE_NAME = ".lock";

 private:
  int fd_;
};

class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
