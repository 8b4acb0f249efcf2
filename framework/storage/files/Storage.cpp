/*
 * Maps a medium and a name to one of three backings: packaged assets, an in-memory list, or a
 * folder on the machine's files. Open settles the folder once, and each later call branches on the
 * medium. Folder media send names through PathOf, which converts and checks them, and then through
 * WithFiles, which translates errors. The heap list is shared by the whole process, so its files
 * outlast the Storage that wrote them. The static shortcuts open a Storage for a single call.
 */
#include "framework/storage/files/Storage.h"

#include <vector>

#include "framework/app/manager/ActionReplay.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/storage/files/AssetReader.h"
#include "framework/storage/files/WithFiles.h"

namespace pivra::morla::io {
namespace {

using common::cfg::Config;
using platform::Files;

constexpr int NAME_MAX_8_3 = 8;
constexpr int FILEEXT_MAX = 3;

// The heap medium holds the caller's own arrays, in the order of their first writing.
struct HeapFile {
  // Kept in converted form, because FindInHeap converts the name it looks for.
  String name;
  Bytes data;
};
std::vector<HeapFile> heap;

// Gives heap.end() for an unknown name, so callers make sure that the entry exists before using
// the result. Adding or erasing a file invalidates earlier results.
auto FindInHeap(const String& name) {
  return std::ranges::find(heap, Config::ConvertExtension(name), &HeapFile::name);
}

bool IsFolderMedium(int media) {
  return media == Storage::MEDIA_DATAFOLDER || media == Storage::MEDIA_RECORDSTORE;
}

String WithSlash(const String& folder) { return folder.EndsWith("/") ? folder : folder + "/"; }

// A colon marks an absolute name, provided that the name starts at a root: "news/a:b", which a
// server could send, is an ordinary name.
bool IsAbsolute(const String& name) {
  // "c:/x" passes through the ":/" at index 1 and "/mnt/a:b" through its leading slash. "/a/b" has
  // no colon and stays relative to the folder.
  return name.Contains(u':') && (name.StartsWith("/") || name.IndexOf(":/") == 1);
}

// Lists a folder's own files before those of its subfolders, with names relative to the starting
// folder, such as "sub/a.dat". GetFiles relies on additions to the by-value `names` reaching its
// own vector.
void ListFiles(Files& files, const std::string& folder, const String& prefix,
               Vector<String> names) {
  for (const std::string& file : files.ListFiles(folder)) names.AddElement(prefix + file);
  for (const std::string& sub : files.ListFolders(folder)) {
    ListFiles(files, folder + "/" + sub, prefix + sub + "/", names);
  }
}

}  // namespace

void Storage::Setup(int access, int share, const String& root) {
  access_ = access;
  share_ = share;
  root_ = WithSlash(root);
}

Ref<Storage> Storage::Open(int media, int security, const String& assemblyName) {
  // The folder, heap, resource and record store media run from 1 to 4 without a gap. MEDIA_MEMORY
  // is 0, so it gives null as well.
  if (media < MEDIA_DATAFOLDER || media > MEDIA_RECORDSTORE) return nullptr;
  if (media == MEDIA_HEAP && !Config::USE_HEAP_STORAGE) throw IOException("media not found");
  if (!IsFolderMedium(media)) return MakeRef<Storage>(media, security, nullptr);
  // Taking out the slashes keeps the subfolder one level deep: "a/b" becomes "ab".
  const String subfolder = assemblyName.IsNullOrEmpty() ? Config::ROOT_FOLDER : assemblyName;
  return MakeRef<Storage>(media, security,
                          WithSlash(GetFolder(media)) + subfolder.Replace("/", ""));
}

String Storage::GetFolder(int media) {
  if (!IsFolderMedium(media)) return nullptr;
  const auto app = ui::IApplication::GetCurrentApp();
  String base = app ? app->GetDataPath() : nullptr;
  if (!base) base = platform::Machine::Current().files().DataFolder();
  return WithSlash(base) + (media == MEDIA_RECORDSTORE ? "rs" : "files");
}

bool Storage::StaysInFolder(const String& name) {
  // The added slashes let one search find ".." at the start, middle or end: ".." becomes "/../",
  // while "a..b" becomes "/a..b/" and passes.
  return !IsAbsolute(name) && !name.Contains(u'\0') && !("/" + name + "/").Contains("/../");
}

// The last dot splits the name: "SAVE0001.DAT" has a stem of 8 and an ending of 12 - 8 - 1 = 3.
// Without a dot the ending comes to -1, which passes; ".dat" fails on its empty stem.
bool Storage::_filenameCheck(const String& name) {
  const int stem = name.Contains(u'.') ? name.LastIndexOf(u'.') : name.Length();
  return stem >= 1 && stem <= NAME_MAX_8_3 && name.Length() - stem - 1 <= FILEEXT_MAX;
}

std::string Storage::PathOf(const String& name) const {
  // Conversion comes first, so that the checks see the name that is really used.
  const String file = Config::ConvertExtension(name);
  if (IsAbsolute(file)) return file.Utf8();
  if (!StaysInFolder(file)) throw IOException("the name leads out of its folder: " + file);
  return (WithSlash(folder_) + file).Utf8();
}

Bytes Storage::Read(const String& name) const {
  if (media_ == MEDIA_RESOURCE) return AssetReader::GetData(Config::ConvertExtension(name));
  if (media_ == MEDIA_HEAP) return Exists(name) ? FindInHeap(name)->data : nullptr;
  return WithFiles([path = PathOf(name)](Files& files) {
    return files.IsFile(path) ? Bytes::CopyOf(files.Read(path)) : nullptr;
  });
}

bool Storage::Exists(const String& name) const {
  if (media_ == MEDIA_RESOURCE) return AssetReader::Exist(name);
  if (media_ == MEDIA_HEAP) return FindInHeap(name) != heap.end();
  return WithFiles([path = PathOf(name)](Files& files) {
    return path.ends_with('/') ? files.IsFolder(path) : files.IsFile(path);
  });
}

bool Storage::Write(const String& name, const Bytes& data) {
  if (media_ == MEDIA_RESOURCE) return false;
  // Null data is stored as an empty file, which then exists with size 0.
  const Bytes content = data ? data : Bytes(0);
  // This branch returns before the replay test, so heap files are still written during a replay.
  if (media_ == MEDIA_HEAP) {
    if (!Exists(name)) heap.push_back({Config::ConvertExtension(name), nullptr});
    FindInHeap(name)->data = content;
    return true;
  }
  // A replay has to start from the same saves every time.
  if (ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None) return false;
  WithFiles([&, path = PathOf(name)](Files& files) {
    if (path.ends_with('/')) return files.MakeFolders(path);
    files.Write(path, {content.data(), content.size()});
  });
  return true;
}

void Storage::Delete(const String& name) {
  // The test for existence makes deleting a missing file a no-op, and ensures that erase below
  // gets a real entry.
  if (media_ == MEDIA_RESOURCE || !Exists(name)) return;
  if (media_ == MEDIA_HEAP) {
    heap.erase(FindInHeap(name));
  } else {
    WithFiles([path = PathOf(name)](Files& files) { files.Remove(path); });
  }
}

int Storage::GetSize(const String& name) const {
  // Without a folder the size comes from reading the data: 0 for an empty file, -1 for a missing
  // one.
  if (!IsFolderMedium(media_)) {
    const Bytes data = Read(name);
    return data ? data.Length() : -1;
  }
  return WithFiles([path = PathOf(name)](Files& files) {
    return files.IsFile(path) ? static_cast<int>(files.Size(path)) : -1;
  });
}

Array<String> Storage::GetFiles() const {
  if (media_ == MEDIA_RESOURCE) return nullptr;
  Vector<String> names;
  if (media_ == MEDIA_HEAP) {
    for (const HeapFile& file : heap) names.AddElement(file.name);
  } else {
    WithFiles([&](Files& files) { ListFiles(files, PathOf(""), "", names); });
  }
  return names.ToArray();
}

Bytes Storage::Read(int media, int security, const String& name) {
  // `media` has to be one that Open knows, as it gives null for others. With no assembly named, a
  // folder medium uses the subfolder from Config::ROOT_FOLDER.
  return Open(media, security)->Read(name);
}

bool Storage::Exists(int media, const String& name) { return Open(media, 0)->Exists(name); }

bool Storage::Write(int media, int security, const String& name, const Bytes& data) {
  return Open(media, security)->Write(name, data);
}

void Storage::Delete(int media, const String& name) { Open(media, 0)->Delete(name); }

}  // namespace pivra::morla::io
