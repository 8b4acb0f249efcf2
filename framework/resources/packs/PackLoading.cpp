// Reading a pack's lists and making its entries.
#include <algorithm>
#include <map>
#include <unordered_set>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/PackList.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundBase.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"

namespace pivra::morla::ui {

using common::cfg::Config;
using java::lang::JSystem;
using util::Language;
using util::Log;
using util::StringUtil;

namespace {

// Moves what was stored by line to the line's index. Of two lines with one index, the later wins.
template <class T, class Discard>
Array<T> ByIndex(const Array<T>& byLine, const std::vector<int>& indices, Discard discard) {
  // Long enough for the highest index: three lines with the indices 0, 1 and 10 need 11 slots.
  // Slots that no line names stay empty.
  int length = byLine.Length();
  for (const int index : indices) length = std::max(length, index + 1);
  Array<T> table(length);
  for (int line = 0; line < byLine.Length(); line++) {
    if (const T displaced = std::exchange(table[indices.at(line)], byLine[line]))
      discard(displaced);
  }
  return table;
}

}  // namespace

// One pass over a pack's lists with one archive.
class ResourceManager::Loader {
 public:
  Loader(ResourceManager& pack, JarInflater& jar) : pack_(pack), jar_(jar) {}

  // The first pass makes entries by line and then moves them to their indices. In a later pass the
  // lists are already in index order, so position_ is the index and both steps are left out.
  // Option files are found through list_ and img at the same index, so they come after
  // ArrangeByIndex.
  void Run() {
    const bool firstPass = !pack_.loaded_;
    if (firstPass) PrepareTables();
    // A slice gives the UI thread back when its time is up, which leaves room for other work
    // between slices.
    while (!IApplication::RunOnUiThread([&] { return RunSlice(); })) {
    }
    if (firstPass) ArrangeByIndex();
    ApplyOptionFiles();
    FillAtlases();
  }

 private:
  void PrepareTables() {
    pack_.loadCnt_ = 0;
    // TakeIndices also cuts the index column from the lines in list_, so it must run before
    // MakeEntry reads them.
    for (int kind = 0; kind < RES_COUNT; kind++)
      indices_[kind] = packlist::TakeIndices(pack_.list_[kind]);
    pack_.img = Array<Ref<Image>>(pack_.list_[RES_IMAGE].Length());
    pack_.seb = Array<Ref<Seb>>(pack_.list_[RES_SEB].Length());
    pack_.sound = Array<Ref<SoundBase>>(pack_.list_[RES_SOUND].Length());
  }

  // True when every entry has been made.
  bool RunSlice() {
    const int64_t start = JSystem::CurrentTimeMillis();
    // kind_ and position_ are members, so the next slice goes on where this one stopped.
    for (; kind_ <= RES_SOUND; kind_++, position_ = 0) {
      const Array<String> lines = pack_.list_[kind_];
      while (position_ < lines.Length()) {
        const bool effective = pack_.CheckFileEffective(lines[position_]);
        if (effective) MakeEntry(lines[position_]);
        // Both counters move before the time check; otherwise the next slice would make the same
        // entry again. Skipped lines count as well, since loadNum_ includes them.
        position_++;
        pack_.loadCnt_++;
        // The time is looked at after an entry is made, so a slice gets something done even if one
        // slow entry overruns YieldTime.
        if (effective && JSystem::CurrentTimeMillis() - start >= YieldTime) return false;
      }
    }
    return true;
  }

  void MakeEntry(const String& line) {
    constexpr FixedArray FAILURES{"loadImageに失敗:", "loadSebに失敗:", "loadSoundに失敗:"};
    const String entry = GetFileName(line);
    // A bad entry is logged and its slot left as it was; the rest of the pack still loads.
    try {
      if (kind_ == RES_IMAGE) MakeImage(packlist::ImageEntry(entry));
      if (kind_ == RES_SEB) MakeSeb(packlist::SebEntry(entry));
      if (kind_ == RES_SOUND) MakeSound(Config::ConvertExtension(line.ToLower()));
    } catch (const Exception& error) {
      Log::Error(FAILURES[kind_] + entry.Split(u',')[0].Trim(), error);
    }
  }

  bool RecordsNames() const { return pack_.recordNameBits_ & Bit(kind_); }

  // A later second pass may make an entry again.
  template <class T>
  void Store(const Array<Ref<T>>& table, const Ref<T>& made) {
    if (const Ref<T> old = std::exchange(table[position_], made)) Discard(old);
  }

  static void Discard(const Ref<Image>& image) {
    image->Dispose();
    image->SetResource(nullptr);
  }
  static void Discard(const Ref<Seb>& set) {
    set->Dispose();
    set->Resource = nullptr;
  }
  static void Discard(const Ref<SoundBase>& made) { made->Dispose(); }

  Bytes ReadFile(const String& file) const {
    const Bytes bytes = jar_.GetData(file);
    if (!bytes) throw FileNotFoundException(file);
    return bytes;
  }

  void MakeImage(const packlist::ImageEntry& entry) {
    const Ref<Image> image = OpenImage(entry);
    image->SetResource(&pack_);
    image->SetStandardResolution(entry.standardWidth, entry.standardHeight);
    image->useBin_ = entry.bin;
    image->renderQueue_ = entry.renderQueue;
    // An image from a prebuilt atlas already has its region and is not assigned to another atlas.
    if (!image->atlasRegion_) image->imageAtlasId_ = entry.atlasId;
    if (entry.atlasOnUse) placedOnUse_.insert(image.get());
    if (RecordsNames()) image->SetName(entry.file);
    Store(pack_.img, image);
  }

  Ref<Image> OpenImage(const packlist::ImageEntry& entry) const {
    // An id other than -1 means that the pack came from the record store; the image then gets the
    // record's ids, and nothing is read from the archive here.
    if (pack_.rsId_ != -1) {
      return MakeRef<Image>(pack_.rsId_, pack_.rcId_, entry.file, entry.palette, entry.format,
                            entry.filterMode);
    }
    if (entry.res)
      return MakeRef<Image>(jar_.GetDirectory() + entry.file, entry.palette, entry.format,
                            entry.filterMode);

    const Bytes bytes = ReadFile(entry.file);
    if (Ref<Image> prebuilt = entry.bin ? nullptr : FindInPrebuiltAtlas(entry.file, bytes))
      return prebuilt;
    // The palette is written into the encoded bytes, so this has to come before they are kept or
    // decoded.
    if (entry.palette) Image::OverwritePaletteData(bytes, jar_.GetData(entry.palette));
    if (entry.bin) return MakeRef<Image>(bytes, entry.format, entry.filterMode);

    const Ref<Image> image = LoadImage(bytes, entry.format, entry.filterMode);
    // A file that cannot be decoded would otherwise sit in the table as an image without a
    // picture; thrown here, it is logged by MakeEntry.
    if (!image->GetImage()) throw FormatException("Not a picture: " + entry.file);
    return image;
  }

  Ref<Image> FindInPrebuiltAtlas(const String& file, const Bytes& bytes) const {
    const Ptr<ImageAtlasManager> atlases = ImageAtlasManager::GetInstance();
    if (!atlases->loadAtlas_) return nullptr;
    // The name with the folder is tried first, so that files of one name in two packs are told
    // apart.
    if (!pack_.folderName_.IsNullOrEmpty()) {
      if (Ref<Image> image = atlases->LoadImageFromAtlas(pack_.folderName_ + "/" + file, bytes))
        return image;
    }
    return atlases->LoadImageFromAtlas(file, bytes);
  }

  // A file that is listed twice is read once; the copies share its tables.
  void MakeSeb(const packlist::SebEntry& entry) {
    const int first = firstSebLine_.try_emplace(entry.file, position_).first->second;
    const Ref<Seb> original = first == position_ ? nullptr : pack_.seb[first];
    const Ref<Seb> set = original ? MakeRef<Seb>(*original) : LoadSeb(ReadFile(entry.file));
    if (RecordsNames()) set->SetName(entry.file);
    set->Resource = &pack_;
    set->Reverse(entry.mirrorU, entry.mirrorV);
    if (entry.cacheSize > 0) set->SetCacheSize(entry.cacheSize);
    Store(pack_.seb, set);
  }

  // Sounds are files of their own, beside the archive.
  void MakeSound(const String& name) {
    // The position in SOUND_EXT doubles as the number given to LoadSound, so the order of that
    // list matters. Names with another ending are passed over without a log entry.
    const auto extension =
        std::ranges::find_if(SOUND_EXT, [&](const char* ending) { return name.EndsWith(ending); });
    if (extension == SOUND_EXT.end()) return;
    const Ref<SoundBase> made =
        LoadSound(pack_.directory_ + name, static_cast<int>(extension - SOUND_EXT.begin()));
    if (!made) return;
    if (RecordsNames()) made->SetName(name);
    Store(pack_.sound, made);
  }

  // Lines and entries move by the same indices, so list_[kind][i] still describes the entry at i.
  // Line numbers, such as those in firstSebLine_, no longer apply afterwards.
  void ArrangeByIndex() {
    for (int kind = 0; kind < RES_COUNT; kind++) {
      pack_.list_[kind] = ByIndex(pack_.list_[kind], indices_[kind], [](const String&) {});
    }
    // Discard is overloaded and so cannot be passed by name; the generic lambda picks the overload
    // by type.
    const auto discard = [](const auto& displaced) { Discard(displaced); };
    pack_.img = ByIndex(pack_.img, indices_[RES_IMAGE], discard);
    pack_.seb = ByIndex(pack_.seb, indices_[RES_SEB], discard);
    pack_.sound = ByIndex(pack_.sound, indices_[RES_SOUND], discard);
  }

  void ApplyOptionFiles() {
    for (int i = 0; i < pack_.img.Length(); i++) {
      if (!pack_.img[i]) continue;
      const String file = Image::GetOptionFile(GetFileName(pack_.list_[RES_IMAGE][i]));
      pack_.img[i]->LoadOptimize(jar_.GetData(file), pack_.img);
    }
  }

  void FillAtlases() {
    const Ptr<ImageAtlasManager> atlases = ImageAtlasManager::GetInstance();
    if (!atlases->enable_) return;
    // Collected by atlas first, so that ImageToAtlas gets the images of one atlas together in a
    // single call. Images that already have a region, or that wait for their first drawing, are
    // left out.
    std::map<int, std::vector<Ref<Image>>> byAtlas;
    for (const Ref<Image>& image : pack_.img) {
      if (image && image->imageAtlasId_ != -1 && !image->atlasRegion_ &&
          !placedOnUse_.contains(image.get()))
        byAtlas[image->imageAtlasId_].push_back(image);
    }
    if (byAtlas.empty()) return;
    IApplication::RunOnUiThread([&] {
      for (const auto& [id, images] : byAtlas)
        atlases->ImageToAtlas(id, -1, Array<Ref<Image>>::CopyOf(images), nullptr);
    });
  }

  ResourceManager& pack_;
  JarInflater& jar_;
  FixedArray<std::vector<int>, RES_COUNT> indices_;  // by line
  std::unordered_map<String, int> firstSebLine_;
  // Images that their atlas takes as they are decoded for their first drawing.
  std::unordered_set<const Image*> placedOnUse_;
  int kind_ = RES_IMAGE;
  int position_ = 0;
};

void ResourceManager::Load(const Bytes& data, int /*m3dVer*/) {
  JarInflater jar(data);
  Load(jar);
}

void ResourceManager::Load(const String& directory, int /*m3dVer*/) {
  const int dot = directory.LastIndexOf(u'.');
  JarInflater jar(dot < 0 ? directory : directory.Substring(0, dot));
  Load(jar);
}

void ResourceManager::Load(const String& assembly, const String& name) {
  JarInflater jar(assembly, name);
  Load(jar);
}

void ResourceManager::Load(int rsId, int rcId, int /*m3dVer*/) {
  JarInflater jar(io::RecordStore::ReadRecord(rsId, rcId));
  LoadReady(jar);
  // LoadReady sets both ids to -1, and OpenImage reads them during LoadStart, so they have to be
  // set between the two.
  rsId_ = rsId;
  rcId_ = rcId;
  LoadStart(jar);
}

void ResourceManager::Load(JarInflater& jar, int /*m3dVer*/) {
  LoadReady(jar);
  LoadStart(jar);
}

void ResourceManager::LoadReady(const Bytes& data) {
  JarInflater jar(data);
  LoadReady(jar);
}

void ResourceManager::LoadStart(const Bytes& data) {
  JarInflater jar(data);
  LoadStart(jar);
}

void ResourceManager::LoadReady(JarInflater& jar) {
  // A loaded pack keeps its lists and entries, and LoadStart then makes a later pass over them.
  if (loaded_) return;
  Dispose(false);
  rsId_ = rcId_ = -1;  // whatever an earlier load came from
  if (const String directory = jar.GetDirectory()) {
    directory_ = "Data/" + Config::ROOT_FOLDER + directory;
    if (folderName_.IsNullOrEmpty()) SetFolderName(directory);
  }
  for (int kind = 0; kind < RES_COUNT; kind++) {
    if (!listFile_[kind].IsEmpty()) SetLoadFileList(kind, ReadList(jar, kind));
  }
}

Array<String> ResourceManager::ReadList(JarInflater& jar, int type) const {
  const Array<String> found = StringUtil::LoadStringArray(jar, listFile_[type]);
  if (!found || !Language::GetLanguagePackFolders()) return found;

  // That was the language pack's copy, if it has one, which need only list what it changes.
  const Array<String> translated = packlist::Trimmed(found);
  try {
    // The switch goes back even if reading throws; left off, it would affect later reads on this
    // thread.
    Finally restore(
        [was = Language::UseResourceLanguage()] { Language::SetUseResourceLanguage(was); });
    Language::SetUseResourceLanguage(false);
    return packlist::MergeLists(translated, StringUtil::LoadStringArray(jar, listFile_[type]));
  } catch (const Exception& error) {
    // When the base list cannot be read or merged, the pack loads with the translated lines alone.
    Log::Info(error);
    return translated;
  }
}

void ResourceManager::SetLoadFileList(int type, const Array<String>& lines) {
  // loadNum_ is the total over the kinds: replacing a list of 4 lines by one of 6 turns 10 into
  // 12.
  loadNum_ -= list_[type].Length();
  list_[type] = packlist::Trimmed(lines);
  loadNum_ += list_[type].Length();
}

void ResourceManager::LoadStart(JarInflater& jar) {
  JoinAll();
  Loader(*this, jar).Run();
  // Set after the run, because Run takes loaded_ as the sign of a later pass. If Run throws, a
  // first load still counts as not done.
  loaded_ = true;
}

}  // namespace pivra::morla::ui
