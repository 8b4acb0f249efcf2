#pragma once

#include <any>
#include <atomic>
#include <functional>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Image;
class ResourceManager;
}  // namespace pivra::morla::ui

namespace quilmar::ext::util {

// Loads the resource packs of the boot as work items on the thread pool, counts the progress for
// the boot screen, and then builds the run-time image atlases, from the stored layout when it
// still fits and by packing anew otherwise. Runs on the boot form's loader thread.
class ThreadLoadResource {
 public:
  using ResourceManager = pivra::morla::ui::ResourceManager;
  using GetResourceManager = std::function<Ref<ResourceManager>(int rsId)>;
  using SetResourceManager = std::function<void(int rsId, const Ref<ResourceManager>& manager)>;
  using LoadSound = std::function<void(const Ref<ResourceManager>& manager)>;
  using LoadImage = std::function<void(int rsId, const Ref<ResourceManager>& manager)>;
  using ImageList = Vector<Ref<pivra::morla::ui::Image>>;

  static constexpr int ATLAS_SIZE = 1024;
  static constexpr int ATLAS_SIZE_MIN = 256;
  // Image::SetImageAtlasId's answer when the atlas is full.
  static constexpr int RESULT_OVER = 2;

  // Rows {resource id, atlas size}; a size of -1 means none. Checks and adjusts the sizes.
  static void Init(const Array<Array<int>>& loadList, GetResourceManager getRes,
                   SetResourceManager setRes);
  static void RegistGetFunc(GetResourceManager func) { getRes_ = std::move(func); }
  static void RegistSetFunc(SetResourceManager func) { setRes_ = std::move(func); }
  static void RegistLoadImage(LoadImage func) { loadImg_ = std::move(func); }
  static void RegistLoadSound(int rsId, LoadSound func) {
    rsSndId_ = rsId;
    loadSound_ = std::move(func);
  }
  // Gives the new atlas layout record, or null with notUseAtlas.
  static Bytes Load(const Bytes& atlasDat, std::atomic<int>& loadCnt, std::atomic<int>& loadMax,
                    bool notUseAtlas);
  // Packs the atlas lists anew, largest image first: list i starts in atlas i and goes on into
  // the atlases after it when that is full. Advances the counter by one for each image.
  static void PackAtlases(const Array<ImageList>& lists, std::atomic<int>& counter);
  // The work items.
  static void LoadResource(const std::any& rsId);
  static void SetImageAtlas(const std::any& imageAndAtlas);
  // Waits for the pool to drain while advancing the counter; ends at its entry value + count.
  static void LoadWait(std::atomic<int>& counter, int count);
  // Writes the packed atlases out for shipping (an authoring aid).
  static void MakeLoadAtlas();
  static int AdjustImgSize(int size);
  static int pow(int x, int y);

  static inline Array<Array<int>> loadList_;
  static inline GetResourceManager getRes_;
  static inline SetResourceManager setRes_;
  static inline LoadSound loadSound_;
  static inline int rsSndId_ = -1;
  static inline LoadImage loadImg_;
};

}  // namespace quilmar::ext::util
