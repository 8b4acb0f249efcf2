/*
 * Passes file work on to the machine's file service, with paths turned into UTF-8 and results into
 * the framework's types. Calls that read, list or change files run inside WithOurErrors, so that
 * callers meet the framework's exceptions; the other queries go straight through.
 */
#include "framework/foundation/device/FileAccess.h"

#include "platform/Files.h"
#include "platform/Machine.h"

namespace pivra::morla::util {
namespace {

platform::Files& Files() { return platform::Machine::Current().files(); }

// Runs the work and returns its result, or nothing if the work returns nothing. Only
// platform::FileError is translated; any other exception passes through unchanged.
template <class Work>
auto WithOurErrors(Work work) {
  try {
    return work();
  } catch (const platform::FileError& error) {
    // A missing file keeps a type of its own, so that a caller can tell it from other failures.
    if (error.kind == platform::FileError::Kind::NotFound)
      throw FileNotFoundException(error.what());
    throw IOException(error.what());
  }
}

}  // namespace

String FileAccess::DataFolder() { return Files().DataFolder(); }

bool FileAccess::IsFile(const String& path) { return Files().IsFile(path.Utf8()); }

bool FileAccess::IsFolder(const String& path) { return Files().IsFolder(path.Utf8()); }

Bytes FileAccess::Read(const String& path) {
  return WithOurErrors([&] { return Bytes::CopyOf(Files().Read(path.Utf8())); });
}

void FileAccess::Write(const String& path, Span<const uint8_t> data) {
  WithOurErrors([&] { Files().Write(path.Utf8(), {data.data(), data.size()}); });
}

bool FileAccess::Remove(const String& path) {
  return WithOurErrors([&] { return Files().Remove(path.Utf8()); });
}

Array<String> FileAccess::ListFiles(const String& folder) {
  return WithOurErrors([&] { return Array<String>::CopyOf(Files().ListFiles(folder.Utf8())); });
}

Array<String> FileAccess::ListFolders(const String& folder) {
  return WithOurErrors([&] { return Array<String>::CopyOf(Files().ListFolders(folder.Utf8())); });
}

void FileAccess::MakeFolders(const String& path) {
  WithOurErrors([&] { Files().MakeFolders(path.Utf8()); });
}

}  // namespace pivra::morla::util
