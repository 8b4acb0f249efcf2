/*
 * Finds packaged files by trying a list of variants and endings, and deciphers some of them.
 * GetData asks GetAccessFilesList for the variants, takes the first that LoadPackaged can read and
 * then applies the package key where IsEnciphered says so. Exist goes another way: it consults a
 * list of names that is loaded at the first question and shared under a lock. SetSecurity should
 * therefore be called before enciphered files are read.
 */
#include "framework/storage/files/AssetReader.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <unordered_set>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/device/DisplayMetrics.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/language/Language.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/WithFiles.h"

namespace pivra::morla::io {
namespace {

using common::cfg::Config;
using util::Language;

// A packaged data file can be addressed without one of these endings.
constexpr FixedArray<const char*, 5> IMPLIED_ENDINGS{"", ".bytes", ".dat", ".txt", ".csv"};

// Atomic because GetData reads it without taking a lock.
std::atomic<bool> encrypt_ = false;
std::mutex filelistLock;
// Without a value the list has yet to be read; an empty set means that there is no list and the
// files themselves are asked.
std::optional<std::unordered_set<String>> filelist_;  // names without extension

// Only a dot behind the last slash counts: "a.b/c" stays whole, while "a/c.dat" becomes "a/c".
String WithoutExtension(const String& name) {
  const int dot = name.LastIndexOf(u'.');
  return dot > name.LastIndexOf(u'/') ? name.Substring(0, dot) : name;
}

// File names are appended directly, so a root folder that is not empty has to bring its own final
// slash.
std::string DataFolder() {
  return platform::Machine::Current().files().PackageFolder() + "/Data/" +
         Config::ROOT_FOLDER.Utf8();
}

// The name as it is comes first, so files may differ in their extension alone.
Bytes LoadPackaged(const String& file) {
  platform::Files& files = platform::Machine::Current().files();
  const std::string folder = DataFolder();
  const String name = Config::ConvertExtension(file).Trim();
  try {
    // "map.dat" is tried as map.dat, map.dat.bytes and so on, and only then as map, map.bytes and
    // the rest: up to ten paths.
    for (const String& address : {name, WithoutExtension(name)}) {
      const std::string base = folder + address.Utf8();
      for (const char* ending : IMPLIED_ENDINGS) {
        if (files.IsFile(base + ending)) return Bytes::CopyOf(files.Read(base + ending));
      }
    }
  } catch (const platform::FileError& error) {
    // A read error ends the search, and the caller sees an absent file.
    util::Log::Info(IOException(error.what()));
  }
  return nullptr;
}

Bytes LoadFirstVariant(const String& folder, const String& file) {
  for (const String& variant : AssetReader::GetAccessFilesList(file)) {
    if (const Bytes data = LoadPackaged((folder + variant).Replace(u'\\', u'/'))) return data;
  }
  return nullptr;
}

// Runs while Exist holds filelistLock, so nothing called from here may call Exist: the mutex is
// not recursive.
std::unordered_set<String> LoadFileList() {
  std::unordered_set<String> names;
  const Bytes file = LoadPackaged("filelist");
  if (!file) return names;
  for (const String& line : String(std::string(file.begin(), file.end())).Split(u'\n')) {
    if (!line.Trim().IsEmpty()) names.insert(WithoutExtension(line.Trim()));
  }
  return names;
}

// Judges the name as the caller wrote it, not the path that was found. A file asked for without
// its ending is returned as stored, even if it was found as ".dat".
bool IsEnciphered(const String& file) {
  if (!encrypt_ || file.Contains(u'/') || (Config::DEBUG && file == "save.bytes")) return false;
  return file.EndsWith(".dat") || file.EndsWith(".bytes");
}

// The empty folder at the end makes the version without a language the last resort.
Vector<String> LanguageFolders() {
  Vector<String> folders;
  const Array<String> packFolders = Language::GetLanguagePackFolders();
  if (packFolders && Language::UseResourceLanguage()) {
    for (const String& folder : packFolders) folders.AddElement(folder + "/");
  }
  folders.AddElement(Language::GetFolder() + "/");
  folders.AddElement("");
  return folders;
}

}  // namespace

// Densities 0.75, 1, 1.5 and 2 give 120, 160, 240 and 320 dpi, one for each bucket in rising
// order.
int AssetReader::GetDpiBucket(float density) {
  const int dpi = ToInt(density * 160 + 0.5f);
  return dpi < 140 ? DPI_LDPI : dpi < 180 ? DPI_MDPI : dpi < 250 ? DPI_HDPI : DPI_XHDPI;
}

// Density outranks language: on a high-density screen "drawable-hdpi/a.png" comes before
// "drawable-xhdpi/en/a.png". The density is taken at the first call and kept for the life of the
// process.
Array<String> AssetReader::GetAccessFilesList(const String& file) {
  static const int dpi = GetDpiBucket(util::DisplayMetrics::Density());
  const String name = Config::ConvertExtension(file);
  const int baseStart = name.LastIndexOf(u'/') + 1;
  const String prefix = name.Substring(0, baseStart), base = name.Substring(baseStart);
  const Vector<String> languages = LanguageFolders();

  Vector<String> variants;
  const auto addFrom = [&](const String& folder) {
    for (const String& language : languages) variants.AddElement(folder + language + base);
  };
  // Too sharp a picture is better than too coarse a one.
  for (int d = dpi; d <= DPI_XHDPI; d++) addFrom(prefix + DPI_FOLDERS[d] + "/");
  for (int d = dpi - 1; d >= DPI_LDPI; d--) addFrom(prefix + DPI_FOLDERS[d] + "/");
  addFrom(prefix);
  return variants.ToArray();
}

bool AssetReader::Exist(const String& file) {
  const String name = Config::ConvertExtension(file).Trim();
  std::lock_guard lock(filelistLock);
  if (!filelist_) filelist_ = LoadFileList();
  if (filelist_->empty()) return static_cast<bool>(LoadPackaged(name));
  // The full name is tried too, since a listed "a.b.dat" is kept as "a.b" and would be missed as
  // "a". Extensions are not told apart: a listed "map.dat" also answers for "map.txt".
  return filelist_->contains(name) || filelist_->contains(WithoutExtension(name));
}

Bytes AssetReader::GetData(const String& file) {
  const Bytes data = LoadFirstVariant("", file);
  // Works in place, on the copy that LoadPackaged made.
  if (data && IsEnciphered(file)) util::Encrypter::Decode(data, util::Encrypter::PackageKey());
  return data;
}

Ref<java::io::InputStream> AssetReader::GetInputStream(const String& file) {
  // Asks for the plain name, so a file that exists only as a variant needs an entry in the list to
  // be opened here.
  if (!Exist(file)) return nullptr;
  return MakeRef<java::io::ByteArrayInputStream>(GetData(file));
}

// Unlike GetData, this returns the bytes as stored. The test for the folder spares a failing
// search at least 100 file checks: five density steps, two or more language folders and ten paths
// each.
Bytes AssetReader::GetCustomResource(const String& customFolder, const String& file) {
  const String folder = customFolder.Replace(u'\\', u'/') + "/";
  // Hardly ever there, and asked about for every entry of an archive.
  const bool present = WithFiles(
      [&](platform::Files& files) { return files.IsFolder(DataFolder() + folder.Utf8()); });
  return present ? LoadFirstVariant(folder, file) : nullptr;
}

// The table of check values is for platforms that verify their package; nothing consults it here.
void AssetReader::SetSecurity(const Array<int64_t>& /*table*/, bool encrypt) { encrypt_ = encrypt; }

void AssetReader::ResetFileList(bool reload) {
  std::lock_guard lock(filelistLock);
  filelist_.reset();
  // A set that exists but is empty keeps Exist from loading the list.
  if (!reload) filelist_.emplace();
}

}  // namespace pivra::morla::io
