#pragma once

#include <atomic>
#include <map>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/graphics/image/ImageAtlas.h"

namespace pivra::morla::ui {

// The run-time atlases, by id. May be called from a loader thread; the texture work runs on the UI
// thread.
class ImageAtlasManager {
 public:
  static Ptr<ImageAtlasManager> GetInstance();

  void SetEnable(bool flag) { enable_ = flag; }
  int GetAtlasCount() const { return static_cast<int>(imageAtlas_.size()); }
  // Null for an id below the count that has no atlas.
  Ref<ImageAtlas> GetAtlas(int id) const;

  void CreateImageAtlas(int id, int width, int height, int format = -1, int filterMode = -1);
  // Makes sure of a square atlas of that size; below 1, any atlas will do, and a missing one is
  // made at its reserved size.
  void CheckAtlas(int id, int size);
  // An atlas that is made only when an image first asks for it, so that it takes no memory before.
  void ReserveAtlas(int id, int width, int height);
  void Dispose();
  void Dispose(int id);

  // Gives an Image::Result.
  int ImageToAtlas(int id, const Ref<Image>& image);
  // Places a batch, which it sorts, in up to `max` atlases from `id` on. What fits nowhere keeps
  // its own texture.
  void ImageToAtlas(int id, int max, int size, const Array<Ref<Image>>& images, const String& hint);
  void ImageToAtlas(int id, int size, const Array<Ref<Image>>& images, const String& hint) {
    ImageToAtlas(id, 1, size, images, hint);
  }
  void AtlasToImage(Image& image);
  void RemoveAtlas(Image& image);
  // -1 for every atlas.
  void Compaction(int id = -1);

  // Prebuilt atlases
  // `source` names the hint's file in the message of a hint that cannot be read.
  void LoadImageAtlas(int id, const Ref<Image>& image, const String& hint,
                      const Array<String>& excludeFiles = nullptr, const String& source = nullptr);
  Ref<Image> LoadImageFromAtlas(const String& file, const Bytes& bytes);
  // Has the pictures of the prebuilt atlases that are not on the GPU yet decoded on workers, so
  // that the first frames to draw from them need not.
  void DecodeAhead();
  // These write pictures and hint texts to the folder "atlas/" of the application's files; the
  // first two empty it.
  void SavePng();
  void SavePng(int id);
  void SavePng(const ImageAtlas& atlas);

  // While set, atlases only note that their texture needs uploading.
  bool LockApply() const { return lockApply_; }
  void SetLockApply(bool lock) { lockApply_ = lock; }

  std::atomic<bool> enable_ = true;
  std::atomic<bool> loadAtlas_ = false;  // a prebuilt atlas has been loaded
  std::atomic<bool> isAtlasLoading_ = false;

 private:
  Ref<ImageAtlas> Find(int id) const;
  void UnlockAndApply();

  std::vector<Ref<ImageAtlas>> imageAtlas_;
  std::map<int, std::pair<int, int>> reservedSizes_;  // width and height, by id
  std::atomic<bool> lockApply_ = false;
};

}  // namespace pivra::morla::ui
