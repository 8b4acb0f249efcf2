#include "platform/desktop/DiskFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Files being written. A crash can leave one behind, so listings pass over them.
constexpr std::string_view UNFINISHED_PREFIX = ".unfinished-";
constexpr int LEFT_OVER_DEPTH = 3;  // folders below the data folder that the start looks into

[[noreturn]] void Fail(const std::string& path, int code) {
  FileError::Kind kind = FileError::Kind::Other;
  if (code == ENOENT || code == ENOTDIR) kind = FileError::Kind::NotFound;
  if (code == EACCES || code == EPERM || code == EROFS) kind = FileError::Kind::Denied;
  throw FileError(kind, path + ": " + std::generic_category().message(code));
}

void Check(const std::string& path, const std::error_code& error) {
  if (error) Fail(path, error.value());
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : fd_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (fd_ < 0) Fail(path, errno);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(fd_); }

  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder;
}

// A new or removed name is on the disk only once its folder is. Some file systems cannot sync a
// folder, and by now the change has been made, so a failure is not reported.
void SyncFolderOf(const std::string& path) {
  const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

void WriteSynced(const std::string& path, std::span<const uint8_t> data) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  while (!data.empty()) {
    const ssize_t written = write(file.fd(), data.data(), data.size());
    if (written < 0 && errno != EINTR) Fail(path, errno);
    if (written > 0) data = data.subspan(static_cast<size_t>(written));
  }
  if (fsync(file.fd()) != 0) Fail(path, errno);
}

// The writer of an unfinished file is named in it: ".unfinished-PID-SERIAL". Its file is left over
// once that process has gone; a name that names no process is not ours.
bool IsLeftOver(const std::string& name) {
  if (!name.starts_with(UNFINISHED_PREFIX)) return false;
  const char* first = name.data() + UNFINISHED_PREFIX.size();
  const char* last = name.data() + name.size();
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(first, last, writer);
  if (error != std::errc() || end == last || *end != '-' || writer <= 0) return false;
  return kill(writer, 0) != 0 && errno == ESRCH;
}

// A program killed while it saved leaves its unfinished file behind; the next start removes it.
// Files of a writer still running stay, since another program may be saving into the folder.
void RemoveLeftOvers(const std::string& folder) {
  std::error_code error;
  std::vector<fs::path> leftOvers;
  for (fs::recursive_directory_iterator entry(folder, error), end; entry != end;
       entry.increment(error)) {
    // Saves lie at most a few folders down ("rs/" and a plug-in's folder in it).
    if (entry.depth() >= LEFT_OVER_DEPTH) entry.disable_recursion_pending();
    if (entry->is_regular_file(error) && IsLeftOver(entry->path().filename())) {
      leftOvers.push_back(entry->path());
    }
  }
  for (const fs::path& path : leftOvers) {
    if (fs::remove(path, error)) SyncFolderOf(path);
  }
}

}  // namespace

DiskFiles::DiskFiles(std::string dataFolder, std::string packageFolder)
    : dataFolder_(std::move(dataFolder)), packageFolder_(std::move(packageFolder)) {
  RemoveLeftOvers(dataFolder_);
}

std::string DiskFiles::DefaultPackageFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/quilmar";
}

bool DiskFiles::IsFile(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool DiskFiles::IsFolder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

int64_t DiskFiles::Size(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  Check(path, error);
  return static_cast<int64_t>(size);
}

std::vector<uint8_t> DiskFiles::Read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  std::vector<uint8_t> data;
  // Room for what the file holds now; a file that grows meanwhile is still read to its end.
  struct stat status {};
  if (fstat(file.fd(), &status) == 0 && status.st_size > 0) {
    data.reserve(static_cast<size_t>(status.st_size));
  }
  uint8_t block[32768];
  while (const ssize_t count = read(file.fd(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) Fail(path, errno);
    if (count > 0) data.insert(data.end(), block, block + count);
  }
  return data;
}

void DiskFiles::Write(const std::string& path, std::span<const uint8_t> data) {
  static std::atomic<unsigned> serial = 0;
  const std::string folder = FolderOf(path);
  MakeFolders(folder);
  const std::string unfinished =
      fmt::format("{}/{}{}-{}", folder, UNFINISHED_PREFIX, getpid(), serial++);
  try {
    WriteSynced(unfinished, data);
    Rename(unfinished, path);
  } catch (const FileError&) {
    unlink(unfinished.c_str());
    throw;
  }
}

bool DiskFiles::Remove(const std::string& path) {
  std::error_code error;
  const auto count = fs::remove_all(path, error);
  Check(path, error);
  if (count > 0) SyncFolderOf(path);
  return count > 0;
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail(to, errno);
  SyncFolderOf(to);
}

void DiskFiles::MakeFolders(const std::string& path) {
  std::error_code error;
  if (fs::create_directories(path, error)) SyncFolderOf(path);
  Check(path, error);
}

std::vector<std::string> DiskFiles::ListFiles(const std::string& folder) {
  return List(folder, false);
}

std::vector<std::string> DiskFiles::ListFolders(const std::string& folder) {
  return List(folder, true);
}

std::vector<std::string> DiskFiles::List(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  if (!IsFolder(folder)) return names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    const bool wanted = folders ? IsFolder(entry->path()) : IsFile(entry->path());
    if (wanted && !name.starts_with(UNFINISHED_PREFIX)) names.push_back(name);
  }
  Check(folder, error);
  std::ranges::sort(names);
  return names;
}

FolderLock::FolderLock(const std::string& folder) {
  const std::string path = folder + "/" + FILE_NAME;
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) Fail(path, errno);
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int code = errno;
    close(fd_);
    if (code == EWOULDBLOCK) {
      throw FolderInUse("another game is running on the data folder " + folder +
                        "; close it first");
    }
    Fail(path, code);
  }
}

FolderLock::~FolderLock() { close(fd_); }

}  // namespace platform
