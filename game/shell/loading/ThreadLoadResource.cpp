/*
 * Loads the resource packs on a thread pool and then places their images into texture atlases.
 * Init checks the pack list and stores the accessors, and must run before Load. Load queues one
 * task per pack, waits, builds the atlas lists from the loaded packs, and either restores the
 * saved layout through hints or packs anew. Progress is reported through the caller's two atomic
 * counters, and the new layout record is the return value.
 */
#include "game/shell/loading/ThreadLoadResource.h"

#include <set>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/records/RecordStore.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/lib/Lib.h"
#include "game/shell/loading/BootFormAtlas.h"
#include "game/shell/loading/ImageAtlasUtil.h"
#include "game/shell/loading/PackagedFile.h"
#include "game/shell/loading/ThreadPool.h"
#include "platform/Files.h"
#include "platform/Machine.h"

namespace quilmar::ext::util {

using pivra::morla::ui::Image;
using pivra::morla::ui::ImageAtlasManager;
using pivra::morla::util::Language;
using pivra::morla::util::Log;

namespace {

constexpr int RS_RESOURCE = 1;
constexpr int PACK_VERSION = 3;

// Every list entry that holds an image, largest area first.
Vector<Ref<Image>> BySize(const form::BootFormAtlas::ImageList& list) {
  Vector<Ref<Image>> images;
  for (int i = 0; i < list.Size(); i++) {
    if (list.ElementAt(i)) images.AddElement(list.ElementAt(i));
  }
  // Large images go first, so that small ones can fill the gaps that remain. The area is computed
  // as a double, which avoids int overflow.
  Lib::Sort<Ref<Image>>(true, images, [](const Ref<Image>& image) {
    return static_cast<double>(image->GetWidth()) * image->GetHeight();
  });
  return images;
}

void CreateAtlas(int id) {
  ImageAtlasManager::GetInstance()->CreateImageAtlas(id, ThreadLoadResource::ATLAS_SIZE,
                                                     ThreadLoadResource::ATLAS_SIZE,
                                                     Image::Format::ARGB32, -1);
}

// Can run in parallel because each pair already carries its atlas id. PackAtlases cannot, since
// there the result for one image decides the atlas of the next.
void RestoreList(const form::BootFormAtlas::ImageList& list, std::atomic<int>& counter) {
  const auto pairs = ImageAtlasUtil::GetImgList(list);
  ThreadPool::SetThreadMax();
  for (int i = 0; i < pairs.Size(); i++) {
    ThreadPool::QueueThread(ThreadLoadResource::SetImageAtlas, pairs.ElementAt(i));
  }
  ThreadLoadResource::LoadWait(counter, pairs.Size());
}

}  // namespace

void ThreadLoadResource::Init(const Array<Array<int>>& loadList, GetResourceManager getRes,
                              SetResourceManager setRes) {
  loadList_ = loadList;
  getRes_ = std::move(getRes);
  setRes_ = std::move(setRes);
  // The special loaders are cleared here, so they have to be set after Init, not before.
  rsSndId_ = -1;
  loadSound_ = nullptr;
  loadImg_ = nullptr;
  if (!loadList_) return;
  for (const auto& row : loadList_) {
    const int size = row[1];
    // A negative size skips both the minimum check and the rounding.
    if (size < 0) continue;
    if (size < ATLAS_SIZE_MIN) {
      Log::Info("アトラスサイズは256以上に設定してください");
      throw ArgumentException("アトラスサイズは256以上に設定してください");
    }
    const int adjusted = AdjustImgSize(size);
    if (adjusted != size) {
      Log::Info("rsId " + String::Of(row[0]) + " のアトラスサイズ調整 " + String::Of(size) + " → " +
                String::Of(adjusted));
      row[1] = adjusted;
    }
  }
  // Each row becomes its own pool task, and two tasks with the same id would dispose and replace
  // the same pack at the same time.
  for (int i = 0; i < loadList_.Length(); i++) {
    for (int j = i + 1; j < loadList_.Length(); j++) {
      if (loadList_[i][0] == loadList_[j][0]) {
        throw ArgumentException(Language::LT("リストの中に同じリソースIDがあります"));
      }
    }
  }
}

// Returns null when atlases are not used; the packs are loaded by then all the same.
Bytes ThreadLoadResource::Load(const Bytes& atlasDat, std::atomic<int>& loadCnt,
                               std::atomic<int>& loadMax, bool notUseAtlas) {
  if (!loadList_ || !getRes_ || !setRes_) {
    throw InvalidOperationException(Language::LT("必須情報が設定されていません"));
  }
  // An error of an earlier load has been reported already.
  ThreadPool::ClearErrors();
  ThreadPool::SetThreadMin();
  for (const auto& row : loadList_) ThreadPool::QueueThread(LoadResource, row[0]);
  LoadWait(loadCnt, loadList_.Length());
  if (notUseAtlas) return nullptr;

  // The lists are read out of the packs, so this must wait until every pack task has finished.
  const auto lists = form::BootFormAtlas::Get_imageAtlas_imageListAll();
  bool restore = ImageAtlasUtil::Load(atlasDat, lists);
  // One list that fails the check sends all lists to the packing path; restored and freshly packed
  // atlases are not mixed.
  for (int i = 0; restore && i < lists.Length(); i++) {
    restore = ImageAtlasUtil::Check(ATLAS_SIZE, lists[i]);
  }
  if (restore) {
    Log::Info("[ use hint mode ]");
    ImageAtlasUtil::SetHint();
  }

  // The counters are borrowed to show the progress of the atlas stage, and the caller's values are
  // put back before returning.
  const int countBefore = loadCnt;
  const int maxBefore = loadMax;
  int total = 0;
  for (const auto& list : lists) total += list.Size();
  if (total > 0) {
    loadMax = total;
    loadCnt = 0;
  }
  if (restore) {
    for (int i = 0; i < lists.Length(); i++) RestoreList(lists[i], loadCnt);
  } else {
    if (lists.Length() > 0) form::BootFormAtlas::IS_CREATE_IMAGEATLAS = true;
    PackAtlases(lists, loadCnt);
  }
  if (cfg::MyConfig::CREATE_ATLAS) MakeLoadAtlas();
  loadCnt = countBefore;
  loadMax = maxBefore;
  // Saved only after the images are placed, so that the hints describe the finished atlases.
  return ImageAtlasUtil::Save();
}

// List i starts in atlas i and moves on to the next id when one is full. It does not go back, so
// later, smaller images of the list also go into the newer atlas.
void ThreadLoadResource::PackAtlases(const Array<ImageList>& lists, std::atomic<int>& counter) {
  // A list that starts in an atlas that the list before it overflowed into fills it further.
  std::set<int> made, filled;
  const auto open = [&made](int id) {
    // An atlas is created once per run: if list 0 overflows into atlas 1, list 1 finds it made and
    // does not create it over the images already there.
    if (made.insert(id).second) CreateAtlas(id);
  };
  for (int i = 0; i < lists.Length(); i++) {
    int atlasId = i;
    open(atlasId);
    const auto images = BySize(lists[i]);
    for (int k = 0; k < images.Size(); k++) {
      const Ref<Image> image = images.ElementAt(k);
      int result = image->SetImageAtlasId(atlasId);
      // An image that even an empty atlas refuses stays outside the atlases.
      while (result == RESULT_OVER && filled.contains(atlasId)) {
        open(++atlasId);
        result = image->SetImageAtlasId(atlasId);
      }
      if (result == Image::Result::Success) filled.insert(atlasId);
      if (result == RESULT_OVER) Log::Info("too large for an atlas: " + image->GetName());
      counter++;
    }
  }
}

// Runs on a pool thread. The argument must hold exactly an int, or any_cast throws.
void ThreadLoadResource::LoadResource(const std::any& rsId) {
  const int id = std::any_cast<int>(rsId);
  // The old pack is disposed before the new one is read, so the two are not held in full side by
  // side.
  if (const auto old = getRes_(id)) old->Dispose();
  const auto manager = MakeRef<ResourceManager>();
  if (id == rsSndId_) {
    loadSound_(manager);
  } else if (loadImg_) {
    loadImg_(id, manager);
  } else {
    using pivra::morla::io::RecordStore;
    const String file = RecordStore::GetFileName(RS_RESOURCE, id);
    // The prebuilt atlases name each picture by its pack's file and its own: "common/icon.png".
    manager->SetFolderName(file);
    ReadingPackagedFile(
        file, [&] { manager->Load(RecordStore::ReadRecord(RS_RESOURCE, id), PACK_VERSION); });
  }
  // Handed over last, so the slot receives a pack only after its load has succeeded.
  setRes_(id, manager);
}

void ThreadLoadResource::SetImageAtlas(const std::any& imageAndAtlas) {
  // The type must be exactly the pair that GetImgList builds; a pair of other types makes any_cast
  // throw.
  const auto& pair = std::any_cast<const std::pair<Ref<Image>, int>&>(imageAndAtlas);
  pair.first->SetImageAtlasId(pair.second);
}

// Adds finished tasks to the counter while the pool works. If the counter is 5 and 4 tasks were
// queued, it ends at 9.
void ThreadLoadResource::LoadWait(std::atomic<int>& counter, int count) {
  const int base = counter;
  int last = ThreadPool::GetWorkCount();
  while (ThreadPool::IsWork()) {
    const int now = ThreadPool::GetWorkCount();
    if (now < last) {
      counter += last - now;
      last = now;
    }
    // Woken as soon as a worker finishes; the time-out only bounds a missed wake-up.
    java::lang::JThread::WaitUntil([&] { return ThreadPool::GetWorkCountNow() != last; }, 10);
  }
  // Tasks that ended before the first GetWorkCount, or after the last look, were not added in the
  // loop; setting the total outright makes up for them.
  counter = base + count;
}

void ThreadLoadResource::MakeLoadAtlas() {
  pivra::morla::ui::IApplication::RunOnUiThread([] {
    auto& files = platform::Machine::Current().files();
    const std::string source = pivra::morla::io::Storage::GetFolder(1).Utf8() + "atlas";
    const std::string target = files.DataFolder() + "/files/load_atlas";
    if (files.IsFolder(target)) {
      // The old export is emptied first, so that no file of an earlier run stays among the new
      // ones.
      for (const auto& file : files.ListFiles(target)) files.Remove(target + "/" + file);
      files.Remove(target);
    }
    files.MakeFolders(target);
    for (int id = 0; id < form::BootFormAtlas::IMAGEATLAS_NUM; id++) {
      // Comes before the copy, which then takes whichever files exist for this id and skips the
      // others.
      ImageAtlasManager::GetInstance()->SavePng(id);
      const std::string name = "ImageAtlas" + std::to_string(id);
      for (const auto& [from, to] : {std::pair(name + ".png", name + ".png.bytes"),
                                     std::pair(name + ".txt", name + ".txt")}) {
        if (!files.IsFile(source + "/" + from)) continue;
        const auto bytes = files.Read(source + "/" + from);
        files.Write(target + "/" + to, bytes);
      }
    }
    pivra::morla::ui::Canvas::OpenBrowser(String("file://" + target));
    return 0;
  });
}

// Rounds up to a power of two: 600 becomes 1024 and 256 stays. The limit of 1 << 30 keeps the
// shift from overflowing an int.
int ThreadLoadResource::AdjustImgSize(int size) {
  if (size < 1) return 0;
  int power = 1;
  while (power < size && power < (1 << 30)) power <<= 1;
  return power;
}

// Base first, exponent second, the reverse of Lib::Pow: pow(2, 3) is 8. An exponent of 0 or less
// gives 1.
int ThreadLoadResource::pow(int x, int y) {
  int result = 1;
  for (int i = 0; i < y; i++) result *= x;
  return result;
}

}  // namespace quilmar::ext::util
