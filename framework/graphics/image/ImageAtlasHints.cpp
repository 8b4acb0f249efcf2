// Hint texts, and the prebuilt atlases that are made of a picture and such a text:
//
//   the number of height points, then "x,y" for each
//   the number of regions, then "name,x,y,width,height,alpha type" for each; x is -1 for one that
//   did not fit
#include <algorithm>
#include <unordered_set>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/graphics/image/ImageAtlas.h"

namespace pivra::morla::ui {

using util::Log;

namespace {

// Trimming drops the carriage return that splitting at newlines can leave on a line's last cell.
int ParseNumber(const String& text) { return java::lang::JInteger::ParseInt(text.Trim()); }

class ExcludedFiles {
 public:
  // A name without a dot also stands for its .png: "icon" bars icon and icon.png, while
  // "v1.2/icon" adds no second name. A null list bars nothing.
  explicit ExcludedFiles(const Array<String>& files) {
    if (!files) return;
    for (const String& file : files) {
      names_.insert(file);
      if (!file.Contains(u'.')) names_.insert(file + ".png");
    }
  }

  bool Contains(const String& path) const {
    // With no separator the index is -1 and the substring starts at 0. A bare name in the list
    // bars that file in any folder; a listed path bars that path alone.
    const int separator = std::max(path.LastIndexOf(u'/'), path.LastIndexOf(u'\\'));
    return names_.contains(path) || names_.contains(path.Substring(separator + 1));
  }

 private:
  std::unordered_set<String> names_;
};

Ref<AtlasRegion> ParseHintRegion(ImageAtlas& atlas, const Array<String>& cells) {
  auto hint = MakeRef<AtlasRegion>(&atlas);
  hint->Hint = true;
  hint->X = ParseNumber(cells[1]);
  hint->Y = ParseNumber(cells[2]);
  hint->Width = ParseNumber(cells[3]);
  hint->Height = ParseNumber(cells[4]);
  if (cells.Length() > 5) hint->AlphaType = ParseNumber(cells[5]);

  const Image& picture = *atlas.GetImage();
  // Subtracting cannot overflow here, as X and Y have already been found to be 0 or more: in a
  // 256-wide picture, x = 250 with width 10 fails on 10 <= 6.
  const bool inside = hint->X >= 0 && hint->Y >= 0 && hint->Width > 0 && hint->Height > 0 &&
                      hint->Width <= picture.Width() - hint->X &&
                      hint->Height <= picture.Height() - hint->Y;
  if (hint->X != -1 && !inside)
    throw FormatException("The hint for " + cells[0] + " lies outside the atlas.");
  return hint;
}

ImageAtlas::HeightPoint ParseHeightPoint(const ImageAtlas& atlas, const Array<String>& cells) {
  const ImageAtlas::HeightPoint point{ParseNumber(cells[0]), ParseNumber(cells[1])};
  // A prebuilt picture is trimmed, while its skyline still spans the atlas it was cut from.
  const bool beyond = atlas.type_ == ImageAtlas::Types::Create &&
                      (point.X >= atlas.GetImage()->Width() ||
                       point.Y > atlas.GetImage()->Height() + ImageAtlas::MARGIN);
  if (point.X < 0 || point.Y < 0 || beyond)
    throw FormatException("A height point lies outside the atlas.");
  return point;
}

}  // namespace

String ImageAtlas::HintKey(const String& name, int width, int height) {
  // The size is part of the key, so one name in 32x32 and in 64x64 has two separate hints.
  return name + "," + width + "," + height;
}

void ImageAtlas::SetHint(const String& text, const Array<String>& excludeFiles) {
  IApplication::RunOnUiThread([&] {
    // The reset would take the only copy of the pixels from images that have no source.
    for (const Ref<AtlasRegion>& region : regions_) {
      if (!region->Image->HasSource()) ReturnPixels(*region);
    }
    hintRegions_.clear();
    Reset();
    try {
      ReadHint(text, excludeFiles);
      // Runs once the whole text has parsed, so a bad line leaves no hint in the grid and the
      // catch can free them without leaving pointers behind. Height points read by then go unused,
      // as ResetTables wants them only when there are hints.
      RestoreHints();
    } catch (const Exception& error) {
      Log::Info(hintSource_ ? String("The packaged file ") + hintSource_ + " cannot be read"
                            : String("ImageAtlas.SetHint"),
                error);
      hintRegions_.clear();
    }
  });
}

void ImageAtlas::ReadHint(const String& text, const Array<String>& excludeFiles) {
  const ExcludedFiles excluded(excludeFiles);
  const Array<String> lines = text.Split(u'\n');
  int next = 0;

  hintHeightMap_.clear();
  for (int left = checks::Size(ParseNumber(lines[next++])); left > 0; left--) {
    hintHeightMap_.push_back(ParseHeightPoint(*this, lines[next++].Split(u',')));
  }
  for (int left = checks::Size(ParseNumber(lines[next++])); left > 0; left--) {
    const Array<String> cells = lines[next++].Split(u',');
    // Skipped after its line is consumed, so the count still holds, and before its numbers are
    // parsed.
    if (excluded.Contains(cells[0])) continue;
    const Ref<AtlasRegion> hint = ParseHintRegion(*this, cells);
    hintRegions_[HintKey(cells[0], hint->Width, hint->Height)] = hint;
  }
}

void ImageAtlas::RestoreHints() {
  for (const auto& [key, hint] : hintRegions_) {
    if (hint->X != -1) RegistBSP(*hint);
  }
  // Points are copied by position, not by column: 1024 saved points in a 512-wide atlas give their
  // first 512. With fewer, the remaining entries keep row 0.
  std::copy_n(hintHeightMap_.begin(), std::min(hintHeightMap_.size(), heightMap_.size()),
              heightMap_.begin());
}

String ImageAtlas::GetHint() const {
  std::vector<String> lines{String::Of(heightMap_.size())};
  for (const HeightPoint& point : heightMap_) lines.push_back(String::Of(point.X) + "," + point.Y);

  std::vector<String> named;
  for (const Ref<AtlasRegion>& region : regions_) {
    Image& image = *region->Image;
    if (image.GetName().IsNullOrEmpty()) {
      if (common::cfg::Config::PRINT) Log::Info("GetHint : 名前が設定されてないイメージがあります");
      continue;
    }
    named.push_back(image.GetFullName() + "," + (region->Valid ? region->X : -1) + "," +
                    (region->Valid ? region->Y : -1) + "," + region->Width + "," + region->Height +
                    "," + image.GetAlphaType());
  }
  // Counts the lines written rather than regions_, because unnamed images are left out and
  // ReadHint goes by this number.
  lines.push_back(String::Of(named.size()));
  lines.insert(lines.end(), named.begin(), named.end());
  return String::Join("\n", lines);
}

void ImageAtlas::Load(const Ref<Image>& image, const String& hint,
                      const Array<String>& excludeFiles, const String& source) {
  IApplication::RunOnUiThread([&] {
    // Loading the same picture again must not dispose of it.
    if (imgAtlas_ != image) Dispose();
    image->CheckUse();
    image->SetExpiration(false);
    imgAtlas_ = image;
    imgAtlas_->SetName(String("ImageAtlas") + id_);
    // Comes after Dispose, which puts Create back, and before SetHint, whose parser lifts the
    // skyline limit for Load and measures places against imgAtlas_.
    type_ = Types::Load;
    hintSource_ = source;
    Finally forget([&] { hintSource_ = nullptr; });
    SetHint(hint, excludeFiles);
    // Nothing needs an upload, and a compaction leaves the atlas alone until something changes.
    change_ = reservedApply_ = false;
  });
}

Ref<Image> ImageAtlas::LoadImageFromAtlas(const String& file, const Bytes& bytes) {
  if (type_ != Types::Load) return nullptr;
  const auto size = Image::GetAreaSize(bytes);
  const auto found = hintRegions_.find(HintKey(file, size[0], size[1]));
  if (found == hintRegions_.end() || found->second->X == -1) return nullptr;
  const AtlasRegion& hint = *found->second;

  auto image = MakeRef<Image>();
  // The image shares the atlas texture; ReturnPixels and Reset recognise it by that.
  image->TakeTexture(imgAtlas_->GetImage());
  image->width_ = hint.Width;
  image->height_ = hint.Height;
  image->SetName(file);
  image->SetAlphaType(hint.AlphaType);

  const Ref<AtlasRegion> region = AddRegion(image, hint.Width, hint.Height);
  region->X = hint.X;
  region->Y = hint.Y;
  // Hint keeps RemoveAtlas from clearing the shared pixels and Repack from moving them.
  region->Valid = region->Hint = true;
  RegistBSP(*region);
  return image;
}

Bytes ImageAtlas::GetPng(bool trim) const {
  return IApplication::RunOnUiThread([&] {
    try {
      if (trim) return GetTrimmedPng();
    } catch (const Exception& error) {
      Log::Info(error);
    }
    return imgAtlas_->GetImage()->EncodeToPNG();
  });
}

Bytes ImageAtlas::GetTrimmedPng() const {
  // Cuts at the right and the bottom alone, so positions in the hint text stay true: regions that
  // end at (100, 60) and (40, 90) give a 100x90 picture.
  int right = 0, bottom = 0;
  for (const Ref<AtlasRegion>& region : regions_) {
    if (!region->Valid) continue;
    right = std::max(right, region->X + region->Width);
    bottom = std::max(bottom, region->Y + region->Height);
  }
  graphics::Texture used(right, bottom, Image::Format::ARGB32);
  used.SetBlock(used.Bounds(), imgAtlas_->GetNativePixels(0, 0, right, bottom));
  return used.EncodeToPNG();
}

}  // namespace pivra::morla::ui
