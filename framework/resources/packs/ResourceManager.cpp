// A pack's tables, their release, and what all packs share. Loading is in PackLoading.cpp.
#include "framework/resources/packs/ResourceManager.h"

#include <algorithm>
#include <mutex>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/sound/SoundOGG.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"

namespace pivra::morla::ui {

using java::lang::JSystem;
using util::JarInflater;

namespace {

constexpr int BULK_SLICE_MS = 200;

struct LoadedPacks {
  struct Entry {
    ResourceManager* pack;
    std::shared_ptr<Shareable> owner;  // its images and sprite sets point back at it
  };
  std::mutex mutex;
  std::vector<Entry> entries;
};

// Never destroyed, since packs in other statics leave it at exit.
LoadedPacks& TheLoadedPacks() {
  static LoadedPacks& packs = *new LoadedPacks;
  return packs;
}

struct JarCache {
  int RsId;
  int RcId;
  Ref<JarInflater> Jar;
};
std::vector<JarCache> jarCache;

template <class T, class Action>
void ForEachInSlices(const Array<Ref<T>> table, Action action) {
  if (!table || table.Length() == 0) return;
  ResourceManager::StartAsyncTask(BULK_SLICE_MS, [&](int index) {
    if (index >= table.Length()) return false;
    if (table[index]) action(*table[index]);
    return true;
  });
}

bool NamesOtherArchive(const String& line) {
  return line.StartsWith("../") || line.StartsWith("..\\");
}

}  // namespace

ResourceManager::ResourceManager(const String& imgList, const String& sebList,
                                 const String& sndList, const String& figList,
                                 const String& actList, const String& texList,
                                 const String& grpList)
    : listFile_{imgList, sebList, sndList, figList, actList, texList, grpList} {
  for (int kind = 0; kind < RES_COUNT; kind++) {
    String& name = listFile_[kind];
    if (!name) name = LIST_FILE[kind];
    if (!name.IsEmpty() && !name.Contains(u'.')) name += ".inf";
  }
  _init(false);
}

ResourceManager::~ResourceManager() {
  Disown();
  LeaveAll();
}

void ResourceManager::_init(bool keepFileList) {
  img = Array<Ref<Image>>(0);
  seb = Array<Ref<Seb>>(0);
  sound = Array<Ref<SoundBase>>(0);
  if (!keepFileList) list_.Fill(Array<String>(0));
  CustomImages.clear();
  loaded_ = false;
  loadNum_ = loadCnt_ = 0;
}

void ResourceManager::Dispose(bool keepFileList) {
  const auto self = weak_from_this().lock();
  ForEachInSlices(sound, std::mem_fn(&SoundBase::Dispose));
  ForEachInSlices(seb, std::mem_fn(&Seb::Dispose));
  ForEachImage(&Image::Dispose);
  Disown();
  LeaveAll();
  _init(keepFileList);
}

// Whoever still holds an image or a sprite set must not be led back here.
void ResourceManager::Disown() {
  for (int i = 0; img && i < img.Length(); i++) {
    if (img[i] && img[i]->Resource() == this) img[i]->SetResource(nullptr);
  }
  for (int i = 0; seb && i < seb.Length(); i++) {
    if (seb[i] && seb[i]->Resource == this) seb[i]->Resource = nullptr;
  }
}

void ResourceManager::JoinAll() {
  LoadedPacks& packs = TheLoadedPacks();
  const std::lock_guard lock(packs.mutex);
  if (std::ranges::count(packs.entries, this, &LoadedPacks::Entry::pack) > 0) return;
  packs.entries.push_back({this, weak_from_this().lock()});
}

void ResourceManager::LeaveAll() {
  LoadedPacks& packs = TheLoadedPacks();
  const std::lock_guard lock(packs.mutex);
  std::erase_if(packs.entries, [&](const LoadedPacks::Entry& entry) { return entry.pack == this; });
}

std::vector<Ptr<ResourceManager>> ResourceManager::All() {
  LoadedPacks& packs = TheLoadedPacks();
  const std::lock_guard lock(packs.mutex);
  std::vector<Ptr<ResourceManager>> all;
  for (const LoadedPacks::Entry& entry : packs.entries) all.push_back(entry.pack);
  return all;
}

void ResourceManager::SetFolderName(const String& name) {
  const int dot = name.LastIndexOf(u'.');
  const int end = dot >= 0 ? dot : name.LastIndexOf(u'/');
  folderName_ = end >= 0 ? name.Substring(0, end) : name;
}

ResourceManager& ResourceManager::SetRecordNameBits(int bits) {
  recordNameBits_ = bits;
  return *this;
}

int ResourceManager::GetProgLevel() const { return Div(loadCnt_ * 100, loadNum_.load()); }

Ref<Image> ResourceManager::GetImage(int texId) const {
  const auto custom = CustomImages.find(texId);
  if (custom != CustomImages.end() && custom->second && !custom->second->IsDisposed())
    return custom->second;
  return img[texId];
}

String ResourceManager::GetFileName(const String& line) {
  if (!NamesOtherArchive(line)) return line;
  return line.Substring(std::max(line.LastIndexOf(u'\\'), line.LastIndexOf(u'/')) + 1).Trim();
}

bool ResourceManager::CheckFileEffective(const String& line) const {
  return !line.IsNullOrEmpty() && NamesOtherArchive(line) == loaded_;
}

// All images at once

void ResourceManager::ForEachImage(const std::function<void(Image&)>& action) {
  ForEachInSlices(img, action);
}

void ResourceManager::UseAllImages() { ForEachImage(&Image::Use); }

void ResourceManager::UnuseAllImages() { ForEachImage(&Image::Unuse); }

void ResourceManager::LoadJarImages() {
  ForEachImage([](Image& image) {
    if (!image.useBin_ || image.rsId_ == -1) {
      image.Use();
      image.lockExpiration_ = true;
      return;
    }
    const Ref<JarInflater> jar = OpenJarCache(image.rsId_, image.rcId_);
    image.src_ = jar->GetData(image.file_);
    if (image.paletteFile_)
      Image::OverwritePaletteData(image.src_, jar->GetData(image.paletteFile_));
    image.optSrc_ = jar->GetData(Image::GetOptionFile(image.file_));
  });
}

void ResourceManager::DisposeJarImages() {
  ForEachImage([](Image& image) {
    image.Unuse();
    if (image.rsId_ != -1) image.src_ = image.optSrc_ = nullptr;
    image.lockExpiration_ = true;
  });
}

void ResourceManager::StartAsyncTask(int yieldTime, const std::function<bool(int)>& method) {
  int index = 0;
  const auto runSlice = [&] {
    const int64_t start = JSystem::CurrentTimeMillis();
    while (method(index)) {
      index++;
      if (JSystem::CurrentTimeMillis() - start >= yieldTime) return false;
    }
    return true;
  };
  while (!IApplication::RunOnUiThread(runSlice)) {
  }
}

// Single objects

Ref<Image> ResourceManager::LoadImage(const Bytes& bytes, int format, int filterMode) {
  return Image::Load(bytes, format, filterMode);
}

Ref<Image> ResourceManager::LoadImage(java::io::InputStream& stream, int format, int filterMode) {
  return Image::Load(stream, format, filterMode);
}

Ref<Seb> ResourceManager::LoadSeb(const Bytes& bytes) { return MakeRef<Seb>(bytes); }

Ref<Seb> ResourceManager::LoadSeb(java::io::InputStream& stream) { return MakeRef<Seb>(stream); }

Ref<SoundBase> ResourceManager::LoadSound(const String& file, int format) {
  if (format != SOUND_OGG) return nullptr;
  return SoundOGG::Load(common::cfg::Config::ConvertExtension(file));
}

Ref<SoundBase> ResourceManager::LoadSound(const Bytes& /*bytes*/, int /*format*/) {
  throw NotSupportedException("loadSound:バイナリからのロードは対応していません。");
}

Ref<SoundBase> ResourceManager::LoadSound(java::io::InputStream& /*stream*/, int /*format*/) {
  throw NotSupportedException("loadSound:ストリームからのロードは対応していません。");
}

// The archive cache

Ref<JarInflater> ResourceManager::OpenJarCache(int rsId, int rcId) {
  for (const JarCache& cached : jarCache) {
    if (cached.RsId == rsId && cached.RcId == rcId) return cached.Jar;
  }
  const auto jar = MakeRef<JarInflater>(io::RecordStore::ReadRecord(rsId, rcId));
  jarCache.push_back({rsId, rcId, jar});
  return jar;
}

void ResourceManager::CloseJarCache() {
  for (; !jarCache.empty(); jarCache.pop_back()) jarCache.back().Jar->Close();
}

}  // namespace pivra::morla::ui
