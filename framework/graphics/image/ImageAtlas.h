#pragma once

#include <unordered_map>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/graphics/image/Image.h"

namespace pivra::morla::graphics {
template <class T>
struct EdgeRectangle;
}

namespace pivra::morla::ui {

// One large texture that holds the pixels of many small images, so that they draw in one batch.
// Images are laid along a skyline, into the gaps that removed ones left, or where a hint text says.
class ImageAtlas {
 public:
  using AtlasRegion = ui::AtlasRegion;

  enum class Types { Create, Load };

  // The lowest free row of one pixel column.
  struct HeightPoint {
    int X = 0, Y = 0;
    void Set(int x, int y) { *this = {x, y}; }
    void Set(int y) { Y = y; }
  };

  static constexpr int MARGIN = 1;
  static constexpr int BSP_WIDTH = 32, BSP_HEIGHT = 32;

  explicit ImageAtlas(int id) : id_(id) {}
  ImageAtlas(const ImageAtlas&) = delete;
  ImageAtlas& operator=(const ImageAtlas&) = delete;
  ~ImageAtlas();
  // The sides are rounded up to powers of two.
  static Ref<ImageAtlas> CreateImageAtlas(int id, int width, int height, int format,
                                          int filterMode);
  void Dispose();

  const Ref<Image>& GetImage() const { return imgAtlas_; }
  void Apply();
  void GetAtlasInfo(int& totalPixels, int& usedPixels, int& fragmentPixels, int& totalImages,
                    int& atlasImages) const;

  // The image's region, which stays invalid when it did not fit.
  Ref<AtlasRegion> ImageToAtlas(const Ref<Image>& image);
  Ref<AtlasRegion> Pack(const Ref<Image>& image, int width, int height,
                        graphics::Texture::Pixels pixels = {});
  void Pack(const Ref<AtlasRegion>& region);
  // Levels the skyline at its highest point, which opens places that its steps hid.
  void RaiseHeightMap();
  // Tallest first, in place.
  static Array<Ref<Image>> SortForAtlas(const Array<Ref<Image>>& images);

  // Gives the image its pixels back, and removes it.
  void AtlasToImage(Image& image);
  void AtlasToImages();
  void RemoveAtlas(Image& image);
  void Reset();
  void Compaction();

  // A hint text fixes the skyline and the place of each named image. A malformed one is logged and
  // leaves no hints.
  void SetHint(const String& text, const Array<String>& excludeFiles = nullptr);
  String GetHint() const;
  // Takes a prebuilt picture as the atlas; its images are then made by LoadImageFromAtlas.
  // `source` names the hint's file in the message of a hint that cannot be read.
  void Load(const Ref<Image>& image, const String& hint, const Array<String>& excludeFiles,
            const String& source = nullptr);
  Ref<Image> LoadImageFromAtlas(const String& file, const Bytes& bytes);
  Bytes GetPng(bool trim = false) const;

  // The hit grid, which keeps overlap tests local.
  void RegistBSP(const AtlasRegion& region);
  void UnregistBSP(const AtlasRegion& region);
  // The cells near a rectangle; all four edges are inclusive.
  graphics::EdgeRectangle<int> GetBspRect(int x, int y, int width, int height) const;
  static bool CheckHitRect(int x1, int y1, int width1, int height1, int x2, int y2, int width2,
                           int height2);

  int id_;
  Types type_ = Types::Create;
  Ref<Image> imgAtlas_;
  std::vector<Ref<AtlasRegion>> regions_;  // of every image placed or tried, in order of arrival
  bool reservedApply_ = false;

 private:
  Ref<AtlasRegion> FindRegion(const Image& image) const;
  Ref<AtlasRegion> AddRegion(const Ref<Image>& image, int width, int height);
  bool PackByHint(AtlasRegion& region);
  bool PackOnSkyline(AtlasRegion& region);
  void PackInSpace(AtlasRegion& region, Ref<AtlasRegion> space);
  void Place(AtlasRegion& region, int x, int y);
  bool IsBlocked(int x, int y, int width, int height) const;
  void Repack();
  void ReturnPixels(const AtlasRegion& region);
  Bytes GetTrimmedPng() const;

  void MakeTables(int width, int height);
  void ResetTables();
  void RestoreHints();
  void ReadHint(const String& text, const Array<String>& excludeFiles);
  static String HintKey(const String& name, int width, int height);
  static void GiveTexture(const AtlasRegion& region, const graphics::Texture::Pixels& pixels);

  std::vector<Ref<AtlasRegion>> spaces_;
  std::vector<HeightPoint> heightMap_;  // lowest first
  bool change_ = false;                 // since the last compaction
  std::unordered_map<String, Ref<AtlasRegion>> hintRegions_;
  String hintSource_;
  std::vector<HeightPoint> hintHeightMap_;
  std::vector<std::vector<const AtlasRegion*>>
      bspMap_;  // row by row; a region leaves it before it dies
  int bspColumns_ = 0, bspRows_ = 0;
};

}  // namespace pivra::morla::ui
