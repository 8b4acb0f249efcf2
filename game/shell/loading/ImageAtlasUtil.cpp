/*
 * Turns a saved layout record into atlas hints, tests whether they suit the images now loaded, and
 * writes a new record. Load comes first, since it fills the two static lists that the other steps
 * read; Check then compares regions with images, SetHint creates the atlases and GetImgList tells
 * each image its atlas. Save takes the hints from the atlas manager, not from hintList_, but the
 * list counts from loadList_ as Load left them.
 */
#include "game/shell/loading/ImageAtlasUtil.h"

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/shell/lib/StringArrayStream.h"

namespace quilmar::ext::util {

using pivra::morla::ui::ImageAtlasManager;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

// Cells are read strictly in order, so a comma inside a name would shift the numbers after it.
// Cells beyond the height are ignored.
ImageAtlasUtil::Hint::ImageInfo::ImageInfo(const String& line) {
  StringArrayStream cells(line, ",");
  name_ = cells.GetString();
  x_ = cells.GetInt();
  y_ = cells.GetInt();
  w_ = cells.GetInt();
  h_ = cells.GetInt();
}

// The name is the key, so an image without one can never match. The position is not compared: a
// region of 64 by 32 accepts its namesake only at exactly that size.
bool ImageAtlasUtil::Hint::ImageInfo::Check(const Ref<Image>& image) const {
  if (!image) return false;
  const String& name = image->GetName();
  if (name.IsNullOrEmpty()) {
    Log::Info("画像読込時に画像名を消さないでください");
    return false;
  }
  if (name != name_) return false;
  if (image->GetWidth() == w_ && image->GetHeight() == h_) return true;
  Log::Info("org " + name + " : " + String::Of(image->GetWidth()) + "," +
            String::Of(image->GetHeight()));
  Log::Info("atl " + name_ + " : " + String::Of(w_) + "," + String::Of(h_));
  return false;
}

// The text is a point count, that many "x,y" lines, a region count, then that many region lines.
// The text "2", "0,0", "1,0", "1", "a,0,0,2,1", one item a line, gives imgSize 2 and a single
// region named a.
ImageAtlasUtil::Hint::Hint(int atlasIndex, const String& text)
    : text_(text), atlasIndex_(atlasIndex) {
  StringArrayStream lines(text, "\n");
  const int points = lines.GetInt();
  for (int i = 0; i < points; i++) {
    StringArrayStream xy(lines.GetString(), ",");
    const int x = xy.GetInt();
    heightPointList_.AddElement({x, xy.GetInt()});
  }
  const int regions = lines.GetInt();
  for (int i = 0; i < regions; i++) imgInfoList_.AddElement(MakeRef<ImageInfo>(lines.GetString()));
}

// False does not always mean empty lists: when only the counts differ, the hints stay and
// loadList_ takes the current counts, which Save will then write.
bool ImageAtlasUtil::Load(const Bytes& record, const Array<ImageList>& lists) {
  loadList_ = {};
  hintList_ = {};
  if (!record || record.Length() == 0) return false;
  try {
    java::io::ByteArrayInputStream in(record);
    const int atlases = StreamUtil::ReadInt(in);
    for (int i = 0; i < atlases; i++) {
      // Read into a variable first because the order in which function arguments are evaluated is
      // not fixed, and the id precedes the text in the record.
      const int id = StreamUtil::ReadInt(in);
      hintList_.AddElement(MakeRef<Hint>(id, StreamUtil::ReadString(in)));
    }
    const int entries = StreamUtil::ReadInt(in);
    for (int i = 0; i < entries; i++) {
      const int list = StreamUtil::ReadInt(in);
      loadList_.AddElement({list, StreamUtil::ReadInt(in)});
    }
  } catch (const Exception& error) {
    if (pivra::common::cfg::Config::DEBUG) {
      Log::Info(error);
      Log::Info("ImageAtlasのヒントの読込に失敗しました");
    }
    // A failure midway leaves some entries already added, so both lists are dropped together.
    loadList_ = {};
    hintList_ = {};
    return false;
  }
  const int count = lists ? lists.Length() : 0;
  bool same = loadList_.Size() == count;
  for (int i = 0; same && i < count; i++) {
    // Entry i must be the pair of i and the size of list i: lists of 3 and 5 images need {0, 3}
    // and {1, 5}.
    same = loadList_.ElementAt(i) == std::pair(i, lists[i].Size());
  }
  if (same) return true;
  loadList_ = {};
  for (int i = 0; i < count; i++) loadList_.AddElement({i, lists[i].Size()});
  return false;
}

// The test runs from hint to images: each region needs a matching image, while images that the
// hint does not name do not count against it. Regions a and b accept images a, b and c, but not a
// alone.
bool ImageAtlasUtil::Check(int size, const ImageList& images) {
  for (int h = 0; h < hintList_.Size(); h++) {
    const Ref<Hint> hint = hintList_.ElementAt(h);
    if (hint->imgSize() != size) continue;
    bool fits = true;
    for (int k = 0; fits && k < hint->imgInfoList_.Size(); k++) {
      const Ref<Hint::ImageInfo> info = hint->imgInfoList_.ElementAt(k);
      bool matched = false;
      for (int i = 0; !matched && i < images.Size(); i++)
        matched = info->Check(images.ElementAt(i));
      fits = matched;
    }
    if (fits) return true;
  }
  return false;
}

bool ImageAtlasUtil::SetHint() {
  const auto manager = ImageAtlasManager::GetInstance();
  for (int h = 0; h < hintList_.Size(); h++) {
    const Ref<Hint> hint = hintList_.ElementAt(h);
    // The atlas has to exist before GetAtlas can hand it over to receive its hint.
    manager->CreateImageAtlas(hint->atlasIndex_, hint->imgSize(), hint->imgSize(),
                              Image::Format::ARGB32, -1);
    if (const auto atlas = manager->GetAtlas(hint->atlasIndex_)) atlas->SetHint(hint->text_);
  }
  return !hintList_.IsEmpty();
}

// Empty slots are dropped, so the result can be shorter than the list; callers that count work
// must use the size of the result.
Vector<std::pair<Ref<ImageAtlasUtil::Image>, int>> ImageAtlasUtil::GetImgList(
    const ImageList& images) {
  Vector<std::pair<Ref<Image>, int>> pairs;
  for (int i = 0; i < images.Size(); i++) {
    const Ref<Image> image = images.ElementAt(i);
    if (image) pairs.AddElement({image, GetAtlasIndex(image->GetName())});
  }
  return pairs;
}

// The first hint that holds the name wins, and -1 means that none does.
int ImageAtlasUtil::GetAtlasIndex(const String& name) {
  for (int h = 0; h < hintList_.Size(); h++) {
    const Ref<Hint> hint = hintList_.ElementAt(h);
    for (int k = 0; k < hint->imgInfoList_.Size(); k++) {
      if (hint->imgInfoList_.ElementAt(k)->name_ == name) return hint->atlasIndex_;
    }
  }
  return -1;
}

// Ids without an atlas are skipped, so each hint is stored with its id. The order of the fields
// must stay the same as in Load.
Bytes ImageAtlasUtil::Save() {
  const auto manager = ImageAtlasManager::GetInstance();
  Vector<std::pair<int, String>> atlases;
  for (int id = 0; id < manager->GetAtlasCount(); id++) {
    if (const auto atlas = manager->GetAtlas(id)) atlases.AddElement({id, atlas->GetHint()});
  }
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, atlases.Size());
  for (int i = 0; i < atlases.Size(); i++) {
    StreamUtil::WriteInt(out, atlases.ElementAt(i).first);
    StreamUtil::WriteString(out, atlases.ElementAt(i).second);
  }
  StreamUtil::WriteInt(out, loadList_.Size());
  for (int i = 0; i < loadList_.Size(); i++) {
    StreamUtil::WriteInt(out, loadList_.ElementAt(i).first);
    StreamUtil::WriteInt(out, loadList_.ElementAt(i).second);
  }
  return out.ToByteArray();
}

}  // namespace quilmar::ext::util
