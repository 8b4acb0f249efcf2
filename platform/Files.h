#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
 public:
  enum class Kind { NotFound, Denied, Other };

  FileError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

  Kind kind;
};

// Whole files and folders by UTF-8 path. A failure is a FileError. Safe on any
// thread.
class Files {
 public:
  virtual ~Files() = default;

  // Where the player's saves and preferences live. No folder name ends in "/".
  virtual std::string DataFolder() const = 0;
  // The read-only files that ship with the program; it holds "Data".
  virtual std::string PackageFolder() const = 0;

  virtual bool IsFile(const std::string& path) = 0;
  virtual bool IsFolder(const std::string& path) = 0;
  virtual int64_t Size(const std::string& path) = 0;
  virtual std::vector<uint8_t> Read(const std::string& path) = 0;
  // Makes missing folders. The data is on the disk when this returns, and a
  // failure or a crash leaves the old file as it was.
  virtual void Write(const std::string& path, std::span<const uint8_t> data) = 0;
  // Removes a file, or a folder with all that it holds. False when there was
  // nothing.
  virtual bool Remove(const std::string& path) = 0;
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  virtual void MakeFolders(const std::string& path) = 0;
  // The sorted names (not paths) directly inside a folder; none when the folder
  // is missing.
  virtual std::vector<std::string> ListFiles(const std::string& folder) = 0;
  virtual std::vector<std::string> ListFolders(const std::string& folder) = 0;
};

}  // namespace platform
