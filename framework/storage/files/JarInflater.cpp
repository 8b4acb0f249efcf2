/*
 * Reads archives of named entries and lets loose files take the place of those entries. An
 * instance is filled by _load from bytes, a stream or a packaged file, or stands for a directory
 * that may have an archive beside it. Lookups try loose files of the directory first, then find
 * the entry through the same variants as AssetReader, then prefer a file from the custom folder
 * and last cut the bytes out of the data block. The index, the block and both folders stay in
 * members until Close.
 */
#include "framework/storage/files/JarInflater.h"

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/text/JString.h"
#include "framework/language/Language.h"
#include "framework/storage/codec/EncodeUtil.h"
#include "framework/storage/files/AssetReader.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::util {
namespace {

using common::cfg::Config;
using io::AssetReader;
using io::Storage;
using java::io::ByteArrayInputStream;
using java::io::InputStream;

Bytes ReadPackaged(const String& name) { return Storage::Read(Storage::MEDIA_RESOURCE, 0, name); }

}  // namespace

JarInflater::JarInflater(const Bytes& data) {
  if (!data) throw ArgumentNullException("an archive needs data");
  ByteArrayInputStream stream(data);
  _load(stream);
}

JarInflater::JarInflater(InputStream& stream) { _load(stream); }

JarInflater::JarInflater(const String& /*assembly*/, const String& name) {
  // A library's archives are packaged as they are. The game's end in ".dat" and are enciphered.
  Bytes data = name.EndsWith(".dat") ? nullptr : AssetReader::GetCustomResource("", name);
  if (data) {
    // Entries of such an archive can be replaced by files in a folder named after it: for
    // "sound.jar" that is "lib\sound".
    const int dot = name.LastIndexOf(u'.');
    customFolder_ = "lib\\" + (dot < 0 ? name : name.Substring(0, dot));
  } else {
    data = ReadPackaged(name);
  }
  if (!data) throw FileNotFoundException("The packaged file " + name + " is missing");
  ByteArrayInputStream stream(data);
  try {
    _load(stream);
  } catch (const Exception&) {
    // The new error names the file and carries the first one as its cause.
    throw IOException("The packaged file " + name + " cannot be read", std::current_exception());
  }
}

JarInflater::JarInflater(const String& directory)
    : directory_(directory.EndsWith("/") ? directory : directory + "/") {
  const String archive = directory_.Substring(0, directory_.Length() - 1) + ".dat";
  // For "res" the candidates are "res.dat" and then "res/res.dat". Finding neither is no error:
  // the instance then serves loose files alone. An archive that is found but damaged does raise
  // one.
  for (const String& candidate : {archive, directory_ + archive}) {
    if (const auto stream = GetResourceAsStream(candidate)) {
      _load(*stream);
      break;
    }
  }
}

// An unused int, the size of the data block and the number of entries; then all names, all offsets,
// all sizes and all flags; then the data block.
void JarInflater::_load(InputStream& stream) {
  // Has to be read although its value is dropped, or the two sizes behind it would be taken from
  // the wrong place.
  StreamUtil::ReadInt(stream);
  const int dataSize = StreamUtil::ReadInt(stream);
  const int count = StreamUtil::ReadInt(stream);
  if (count < 0 || dataSize < 0) throw Exception("Jarファイルが破損しています");

  std::vector<FileInfo> entries;
  for (int i = 0; i < count; i++) {
    entries.push_back({.Name = java::lang::JString::New(StreamUtil::Read(stream, true))});
  }
  // The table is stored column by column, so these loops cannot be merged into one.
  for (FileInfo& entry : entries) entry.Offset = StreamUtil::ReadInt(stream);
  for (FileInfo& entry : entries) entry.Size = StreamUtil::ReadInt(stream);
  for (FileInfo& entry : entries) entry.Flag = StreamUtil::ReadUnsignedByte(stream);
  data_ = StreamUtil::Read(stream, dataSize);

  for (const FileInfo& entry : entries) {
    const String key = entry.Name.ToLower();
    // Names that differ only in case share a key. The later entry wins, but keeps the place of the
    // first in order_, which lists each key once.
    if (files_.insert_or_assign(key, entry).second) order_.push_back(key);
  }
}

// Keys are lower case, so each variant is lowered as well; its language folder may hold capitals.
// The result points into files_ and is valid only until Close.
const JarInflater::FileInfo* JarInflater::_search(const String& name) const {
  if (!name || files_.empty()) return nullptr;
  const String wanted = ConvertExtension(name.Trim()).ToLower();
  for (const String& variant : AssetReader::GetAccessFilesList(wanted)) {
    const auto found = files_.find(variant.ToLower());
    if (found != files_.end()) return &found->second;
  }
  return nullptr;
}

// Uses the spelling stored in the archive, not the lower-case key or the name that was asked for.
Bytes JarInflater::CustomData(const FileInfo& file) const {
  return customFolder_ ? AssetReader::GetCustomResource(customFolder_, file.Name) : nullptr;
}

// In the data block an entry is a length and that many bytes.
Bytes JarInflater::EntryData(const String& name) const {
  const FileInfo* file = _search(name);
  if (!file) return nullptr;
  if (const Bytes custom = CustomData(*file)) return custom;

  const Span<const uint8_t> block = data_;
  // An offset of 100 and a length of 20 mean that the length fills bytes 100 to 103 and the data
  // 104 to 123.
  const int length = EncodeUtil::ByteAryToInt(block.Slice(file->Offset, 4), true);
  const Bytes data = Bytes::CopyOf(block.Slice(file->Offset + 4, length));
  // Comes after the custom file, so a replacement works even for an entry whose own bytes cannot
  // be read.
  if ((file->Flag & FLAG_DEFLATE) && file->Size > 0) {
    throw Exception("JarInflater.getInputStream() 圧縮には対応していません");
  }
  // Only bytes from the archive go through the language pack; custom and loose files are returned
  // as they are.
  return UseLanguagePack ? Language::ConvertLanguagePack(name, data) : data;
}

bool JarInflater::Exist(const String& name) const {
  // With a directory only loose files count, whereas GetData also falls back on the archive.
  if (directory_) return CheckResourceAsStream(directory_ + ConvertExtension(name));
  return _search(name) != nullptr;
}

Ref<InputStream> JarInflater::GetInputStream(const String& name) const {
  const String file = ConvertExtension(name);
  if (directory_) {
    // A loose file may also carry an added ".bytes" here, which GetData does not try itself.
    if (auto loose = GetResourceAsStream(directory_ + file)) return loose;
  }
  const Bytes data = EntryData(file);
  return data ? MakeRef<ByteArrayInputStream>(data) : nullptr;
}

Bytes JarInflater::GetData(const String& name) const {
  const String file = ConvertExtension(name);
  if (directory_) {
    if (const Bytes loose = ReadPackaged(directory_ + file)) return loose;
  }
  const Bytes data = EntryData(file);
  if (!data && Config::PRINT) Log::Info("JarInflater.getData: [" + file + "]が見つかりません");
  return data;
}

// Gives -1 for an unknown name. For an archive entry it is the size from the table, so a change
// made by the language pack is not counted.
int64_t JarInflater::GetSize(const String& name) const {
  if (directory_) {
    if (const Bytes loose = ReadPackaged(directory_ + ConvertExtension(name)))
      return loose.Length();
  }
  const FileInfo* file = _search(name);
  if (!file) return -1;
  const Bytes custom = CustomData(*file);
  return custom ? custom.Length() : file->Size;
}

// The names are the lower-case keys in archive order. With a directory the result is absent, even
// if an archive was loaded.
Array<String> JarInflater::GetFiles() const {
  return directory_ ? nullptr : Array<String>::CopyOf(order_);
}

String JarInflater::ConvertExtension(const String& file) const {
  if (!file) return nullptr;
  const String name = Config::ConvertExtension(file), lower = name.ToLower();
  // Loose list files are packaged as text.
  if (!directory_ || !(lower.EndsWith(".inf") || lower.EndsWith(".ini"))) return name;
  // "Items.inf" becomes "Items.txt"; the comparison ignores case, but the rest of the name keeps
  // its own.
  return name.Substring(0, name.LastIndexOf(u'.')) + ".txt";
}

Ref<InputStream> JarInflater::GetResourceAsStream(const String& file) {
  try {
    for (const String& name : {file, file + ".bytes"}) {
      if (const Bytes data = ReadPackaged(name)) return MakeRef<ByteArrayInputStream>(data);
    }
  } catch (const Exception& e) {
    // An error counts as a missing file, so the caller goes on to its next candidate.
    Log::Info(e);
  }
  return nullptr;
}

bool JarInflater::CheckResourceAsStream(const String& file) {
  try {
    return AssetReader::Exist(file) || AssetReader::Exist(file + ".bytes");
  } catch (const Exception& e) {
    Log::Info(e);
    return false;
  }
}

// Afterwards lookups find nothing: _search stops at the empty index, and without a directory no
// loose file is tried. GetFiles then returns an empty array.
void JarInflater::Close() {
  files_.clear();
  order_.clear();
  data_ = nullptr;
  directory_ = nullptr;
}

}  // namespace pivra::morla::util
