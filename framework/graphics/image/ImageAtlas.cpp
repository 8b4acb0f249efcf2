// Placing images in an atlas and taking them out again.
#include "framework/graphics/image/ImageAtlas.h"

#include <algorithm>
#include <new>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/geometry/Rectangle.h"
#include "framework/graphics/image/ImageAtlasManager.h"

namespace pivra::morla::ui {

using graphics::Texture;

namespace {

// A free space that scores below this is taken without trying the skyline.
constexpr int64_t SNUG_SCORE = 5000;

// The score is zero when either side matches exactly, however much the other leaves over. Ask it
// about spaces that fit, since two negative differences also multiply to a positive score.
int64_t WasteScore(const AtlasRegion& space, const AtlasRegion& region) {
  return int64_t{space.Width - region.Width} * (space.Height - region.Height) * 1001;
}

// Taller before wider, so that images of one height share a row.
int64_t PackingKey(int width, int height) { return width + int64_t{height} * 100; }

// `at` throws on a cell outside the grid, so the range has to be clamped first, as GetBspRect
// does.
template <class Cells, class Visit>
void ForEachCell(Cells& cells, int columns, const graphics::Rectangle& range, Visit visit) {
  for (int row = range.top; row <= range.bottom; row++) {
    for (int column = range.left; column <= range.right; column++)
      visit(cells.at(row * columns + column));
  }
}

}  // namespace

void AtlasRegion::Dispose() {
  // The image may hold the last reference to this region.
  const Ref<ui::Image> image = std::exchange(Image, nullptr);
  Pixels = {};
  Atlas = nullptr;
  Valid = Hint = false;
  // An image that has moved on to another region keeps that link. Clearing it may destroy this
  // object, so no member may be touched afterwards.
  if (image && image->atlasRegion_ == this) image->atlasRegion_ = nullptr;
}

ImageAtlas::~ImageAtlas() {
  for (const Ref<AtlasRegion>& region : regions_) region->Dispose();
}

Ref<ImageAtlas> ImageAtlas::CreateImageAtlas(int id, int width, int height, int format,
                                             int filterMode) {
  width = Image::GetPowerOf2Value(width);
  height = Image::GetPowerOf2Value(height);
  auto atlas = MakeRef<ImageAtlas>(id);
  // While a prebuilt atlas loads, Load brings the picture, so only the tables are made here.
  if (!ImageAtlasManager::GetInstance()->isAtlasLoading_) {
    atlas->imgAtlas_ = MakeRef<Image>(MakeRef<Texture>(width, height, format, filterMode));
    atlas->imgAtlas_->SetName(String("ImageAtlas") + id);
  }
  atlas->MakeTables(width, height);
  return atlas;
}

void ImageAtlas::MakeTables(int width, int height) {
  heightMap_.resize(checks::Size(width));
  bspColumns_ = std::max(width / BSP_WIDTH, 1);
  bspRows_ = std::max(height / BSP_HEIGHT, 1);
  bspMap_.resize(bspColumns_ * bspRows_);
  ResetTables();
}

// An empty atlas, but for the places that hints reserve.
void ImageAtlas::ResetTables() {
  for (auto& cell : bspMap_) cell.clear();
  spaces_.clear();
  int x = 0;
  for (HeightPoint& point : heightMap_) point.Set(x++, 0);
  if (!hintRegions_.empty()) RestoreHints();
}

// Drops the regions without giving pixels back; callers that need those return them first. Hints
// survive, and ResetTables lays them down again.
void ImageAtlas::Reset() {
  for (const Ref<AtlasRegion>& region : std::exchange(regions_, {})) {
    // An image of a prebuilt atlas has nothing to show without its region.
    if (imgAtlas_ && region->Image->image_ == imgAtlas_->image_) region->Image->Release();
    region->Dispose();
  }
  ResetTables();
  change_ = false;
}

void ImageAtlas::Dispose() {
  // Cleared first, or the Reset below would lay the hints down again.
  hintRegions_.clear();
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  // Has to run before Reset forgets the regions and before the picture goes.
  if (type_ == Types::Create && !(app && app->termination_)) AtlasToImages();
  Reset();
  if (imgAtlas_) imgAtlas_->Dispose();
  imgAtlas_ = nullptr;
  type_ = Types::Create;
}

void ImageAtlas::Apply() {
  reservedApply_ = false;
  imgAtlas_->Apply();
}

void ImageAtlas::GetAtlasInfo(int& totalPixels, int& usedPixels, int& fragmentPixels,
                              int& totalImages, int& atlasImages) const {
  totalPixels = imgAtlas_->Width() * imgAtlas_->Height();
  totalImages = static_cast<int>(regions_.size());
  usedPixels = fragmentPixels = atlasImages = 0;
  for (const Ref<AtlasRegion>& region : regions_) {
    if (!region->Valid) continue;
    usedPixels += region->Width * region->Height;
    atlasImages++;
  }
  for (const Ref<AtlasRegion>& space : spaces_) fragmentPixels += space->Width * space->Height;
}

// The hit grid

graphics::Rectangle ImageAtlas::GetBspRect(int x, int y, int width, int height) const {
  // Reaches a little too far on purpose, so that neighbours within MARGIN share a cell. For x = 10
  // and width = 20, left is 9 / 32 = 0 and right is 62 / 32 = 1. At x = 0, -1 / 32 truncates to 0.
  return {std::max((x - MARGIN) / BSP_WIDTH, 0), std::max((y - MARGIN) / BSP_HEIGHT, 0),
          std::min((x + width + BSP_WIDTH) / BSP_WIDTH, bspColumns_ - 1),
          std::min((y + height + BSP_HEIGHT) / BSP_HEIGHT, bspRows_ - 1)};
}

// The grid keeps a bare pointer and finds the cells from the region's rectangle, so neither may
// change until UnregistBSP or a table reset.
void ImageAtlas::RegistBSP(const AtlasRegion& region) {
  ForEachCell(bspMap_, bspColumns_, GetBspRect(region.X, region.Y, region.Width, region.Height),
              [&](auto& cell) { cell.push_back(&region); });
}

void ImageAtlas::UnregistBSP(const AtlasRegion& region) {
  ForEachCell(bspMap_, bspColumns_, GetBspRect(region.X, region.Y, region.Width, region.Height),
              [&](auto& cell) { std::erase(cell, &region); });
}

bool ImageAtlas::CheckHitRect(int x1, int y1, int width1, int height1, int x2, int y2, int width2,
                              int height2) {
  return x1 < x2 + width2 && x2 < x1 + width1 && y1 < y2 + height2 && y2 < y1 + height1;
}

bool ImageAtlas::IsBlocked(int x, int y, int width, int height) const {
  // Growing the candidate keeps one free pixel between images: beside one at x = 0 with width 32,
  // x = 32 hits (31 < 32) and x = 33 passes. Hints block too, even before their image arrives.
  const auto touches = [&](const AtlasRegion* other) {
    return (other->Valid || other->Hint) &&
           CheckHitRect(x - MARGIN, y - MARGIN, width + 2 * MARGIN, height + 2 * MARGIN, other->X,
                        other->Y, other->Width, other->Height);
  };
  bool blocked = false;
  ForEachCell(bspMap_, bspColumns_, GetBspRect(x, y, width, height),
              [&](const auto& cell) { blocked = blocked || std::ranges::any_of(cell, touches); });
  return blocked;
}

// Placing

Ref<AtlasRegion> ImageAtlas::FindRegion(const Image& image) const {
  return image.atlasRegion_ && image.atlasRegion_->Atlas == this ? image.atlasRegion_ : nullptr;
}

Ref<AtlasRegion> ImageAtlas::AddRegion(const Ref<Image>& image, int width, int height) {
  auto region = MakeRef<AtlasRegion>(this);
  region->Image = image;
  region->Width = width;
  region->Height = height;
  regions_.push_back(region);
  image->atlasRegion_ = region;
  image->imageAtlasId_ = id_;
  return region;
}

Ref<AtlasRegion> ImageAtlas::ImageToAtlas(const Ref<Image>& image) {
  if (Ref<AtlasRegion> known = FindRegion(*image)) return known;
  const Ref<AtlasRegion> region = Pack(image, 0, 0);
  if (region->Valid) {
    reservedApply_ = true;
    if (!ImageAtlasManager::GetInstance()->LockApply()) Apply();
  }
  return region;
}

Ref<AtlasRegion> ImageAtlas::Pack(const Ref<Image>& image, int width, int height,
                                  Texture::Pixels pixels) {
  // The image leaves its old atlas first, taking its pixels along, as it can have one region at a
  // time.
  if (image->atlasRegion_) image->atlasRegion_->Atlas->AtlasToImage(*image);
  image->GetAlphaType();  // settled now, while it has a texture to examine
  const Ref<AtlasRegion> region =
      AddRegion(image, width ? width : image->Width(), height ? height : image->Height());
  region->Pixels = std::move(pixels);
  Pack(region);
  return region;
}

// Tries the hint, then a snug free space, then the skyline, then the best loose space. If none
// takes it, the region stays invalid.
void ImageAtlas::Pack(const Ref<AtlasRegion>& region) {
  region->Valid = false;
  // Also true for a hint that says the image did not fit, so such an image is not tried elsewhere.
  if (PackByHint(*region)) return;
  change_ = true;

  Ref<AtlasRegion> best;
  for (const Ref<AtlasRegion>& space : spaces_) {
    const bool fits = space->Width >= region->Width && space->Height >= region->Height;
    if (fits && (!best || WasteScore(*space, *region) < WasteScore(*best, *region))) best = space;
  }
  // Below 5000 the two leftovers multiply to 4 at most: for a 32x32 image, a 34x34 space scores 2
  // * 2 * 1001 = 4004 and is snug, 40x32 scores 0, and 40x40 scores 64064, so the skyline goes
  // first.
  const bool snug = best && WasteScore(*best, *region) < SNUG_SCORE;
  if (!snug && PackOnSkyline(*region)) return;
  if (best) return PackInSpace(*region, best);

  // A compaction that finds no room must not lose the pixels.
  if (!region->Pixels.empty() && !region->Image->image_) GiveTexture(*region, region->Pixels);
  region->Pixels = {};
}

bool ImageAtlas::PackByHint(AtlasRegion& region) {
  if (hintRegions_.empty()) return false;
  const auto found =
      hintRegions_.find(HintKey(region.Image->GetFullName(), region.Width, region.Height));
  if (found == hintRegions_.end()) return false;

  const AtlasRegion& hint = *found->second;
  region.Hint = true;
  region.X = hint.X;
  region.Y = hint.Y;
  // The hint stands in the grid for it.
  if (hint.X != -1) Place(region, hint.X, hint.Y);
  return true;
}

bool ImageAtlas::PackOnSkyline(AtlasRegion& region) {
  // The first match has the lowest packing key. A region larger than the atlas makes a right side
  // negative, so no point matches. IsBlocked finds what stands higher in the neighbouring columns.
  const auto place = std::ranges::find_if(heightMap_, [&](const HeightPoint& point) {
    return point.X <= imgAtlas_->Width() - region.Width &&
           point.Y <= imgAtlas_->Height() - region.Height &&
           !IsBlocked(point.X, point.Y, region.Width, region.Height);
  });
  if (place == heightMap_.end()) return false;

  Place(region, place->X, place->Y);
  RegistBSP(region);
  // A 10x20 image at (0, 0) raises columns 0 to 9 to row 21. Column 10 stays at 0 but is blocked
  // by the margin, so the next image in that row starts at column 11.
  for (HeightPoint& point : heightMap_) {
    if (point.X >= region.X && point.X < region.X + region.Width)
      point.Set(region.Y + region.Height + MARGIN);
  }
  std::ranges::stable_sort(heightMap_, {},
                           [](const HeightPoint& point) { return PackingKey(point.X, point.Y); });
  return true;
}

// What the region leaves of the space is lost until the next compaction.
void ImageAtlas::PackInSpace(AtlasRegion& region, Ref<AtlasRegion> space) {
  Place(region, space->X, space->Y);
  // The space leaves the grid before its last reference can go, and `space` is held by value so
  // that erasing it from the list does not end it here.
  UnregistBSP(*space);
  std::erase(spaces_, space);
  RegistBSP(region);
}

void ImageAtlas::Place(AtlasRegion& region, int x, int y) {
  // Pack's caller or Repack may have supplied the pixels. Otherwise they are read from the image,
  // so its Release has to come last.
  if (region.Pixels.empty())
    region.Pixels = region.Image->GetNativePixels(0, 0, region.Width, region.Height);
  imgAtlas_->SetNativePixels(x, y, region.Width, region.Height, std::exchange(region.Pixels, {}));
  region.X = x;
  region.Y = y;
  region.Valid = true;
  region.Image->Release();
}

void ImageAtlas::RaiseHeightMap() {
  if (heightMap_.empty()) return;
  // Say a 128-wide atlas has columns 0 to 9 at row 0 and the rest filled down to row 50. A
  // 124-wide image cannot start past column 4, and collides there. Once levelled, column 0 offers
  // row 50 and takes it. The skyline gives up the room above that row until the next table reset.
  const int top = std::ranges::max(heightMap_, {}, &HeightPoint::Y).Y;
  for (HeightPoint& point : heightMap_) point.Set(top);
  std::ranges::stable_sort(heightMap_, {}, &HeightPoint::X);
}

Array<Ref<Image>> ImageAtlas::SortForAtlas(const Array<Ref<Image>>& images) {
  // Null images and those with atlas id -1 get key 0 and end up last.
  std::ranges::stable_sort(images, std::greater(), [](const Ref<Image>& image) {
    return image && image->ImageAtlasId() != -1 ? PackingKey(image->Width(), image->Height()) : 0;
  });
  return images;
}

// Taking out

void ImageAtlas::GiveTexture(const AtlasRegion& region, const Texture::Pixels& pixels) {
  const auto texture =
      MakeRef<Texture>(region.Width, region.Height, Image::Format::ARGB32, Image::Filter::Point);
  texture->SetBlock(texture->Bounds(), pixels);
  texture->Apply();
  region.Image->TakeTexture(texture);
  region.Image->RejoinSourceList();
}

void ImageAtlas::ReturnPixels(const AtlasRegion& region) {
  const Image& image = *region.Image;
  // An image from LoadImageFromAtlas shares the atlas texture, which does not count as its own, so
  // it still gets a copy.
  const bool hasOwnTexture = image.image_ && image.image_ != imgAtlas_->image_;
  if (!region.Valid || image.IsDisposed() || hasOwnTexture) return;
  GiveTexture(region, imgAtlas_->GetNativePixels(region.X, region.Y, region.Width, region.Height));
}

void ImageAtlas::AtlasToImage(Image& image) {
  if (const Ref<AtlasRegion> region = FindRegion(image)) ReturnPixels(*region);
  RemoveAtlas(image);
}

void ImageAtlas::AtlasToImages() {
  // RemoveAtlas erases from regions_, so the walk needs a copy, and the extra reference keeps the
  // image alive when its region lets go of it.
  for (const Ref<AtlasRegion>& region : std::vector(regions_))
    AtlasToImage(*Ref<Image>(region->Image));
}

void ImageAtlas::RemoveAtlas(Image& image) {
  image.imageAtlasId_ = -1;
  const Ref<AtlasRegion> region = FindRegion(image);
  if (!region) return;

  UnregistBSP(*region);
  // A hinted place stays reserved, pixels and all: a prebuilt picture has no other copy of them,
  // and a second image of the same name may be showing them.
  if (region->Valid && !region->Hint) {
    // The copy stays Valid, so IsBlocked keeps the skyline out of the space, and PackInSpace is
    // the way back in until the tables are reset.
    auto space = MakeRef<AtlasRegion>(*region);
    space->Atlas = nullptr;
    space->Image = nullptr;
    spaces_.push_back(space);
    RegistBSP(*space);
    imgAtlas_->Clear(region->X, region->Y, region->Width, region->Height, 0);
    change_ = true;
  }
  std::erase(regions_, region);
  region->Dispose();
}

void ImageAtlas::Compaction() {
  if (!ImageAtlasManager::GetInstance()->enable_) return;
  IApplication::RunOnUiThread([&] {
    if (!change_) return;
    // Runs after a failed repack too, freeing the pixel copies and uploading what was moved.
    Finally tidy([&] {
      for (const Ref<AtlasRegion>& region : regions_) region->Pixels = {};
      Apply();
    });
    try {
      Repack();
    } catch (const std::bad_alloc&) {
      util::Log::Error("ImageAtlas.Compaction : OutOfMemory");
    }
  });
}

void ImageAtlas::Repack() {
  std::vector<Ref<AtlasRegion>> movable;
  // Pixels are read out before anything is cleared. Regions that did not fit earlier take part as
  // well and may now find room.
  for (const Ref<AtlasRegion>& region : regions_) {
    if (region->Hint) continue;
    region->Pixels = region->Image->GetNativePixels(0, 0, region->Width, region->Height);
    if (!region->Pixels.empty()) movable.push_back(region);
  }
  std::ranges::stable_sort(movable, std::greater(), [](const Ref<AtlasRegion>& region) {
    return PackingKey(region->Width, region->Height);
  });

  ResetTables();
  // A loop of its own, since clearing during the packing could wipe a region that has just been
  // placed.
  for (const Ref<AtlasRegion>& region : movable) {
    if (region->Valid) imgAtlas_->Clear(region->X, region->Y, region->Width, region->Height, 0);
    region->Valid = false;
  }
  for (const Ref<AtlasRegion>& region : movable) Pack(region);

  std::erase_if(movable, [](const Ref<AtlasRegion>& region) { return region->Valid; });
  // The rest get a second try on a levelled skyline. Pack has dropped their pixel copies, so Place
  // reads from the image, which has its own texture by then.
  if (!movable.empty()) RaiseHeightMap();
  for (const Ref<AtlasRegion>& region : movable) Pack(region);
  change_ = false;
}

}  // namespace pivra::morla::ui
