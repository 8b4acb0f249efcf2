// The font of a drawing context, and the cache of texts that the platform renders into images.
#include <list>

#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Internals.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Font.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::ui {

using native::PivraPlugin;
using util::Language;

namespace {

// The floor of the shrinking loop in GetFontSize, which hands out this size without measuring
// whether the texts fit at it.
constexpr int SMALLEST_REDUCED_SIZE = 5;

// A full cache gives up its oldest texture for a new one, unless that is still in use.
constexpr size_t FONT_TEXTURES_WANTED = 100;
// An entry last used 5 frames ago is still kept; at 6 it may go.
constexpr int FONT_TEXTURE_IN_USE_FRAMES = 5;
constexpr int FONT_TEXTURE_LIFETIME = 40;  // frames

// Text, Color, Size and Bold together are the key of an entry. LastFrame is the frame of its
// latest use.
struct FontTexture {
  int Age() const { return IApplication::TotalFrames() - LastFrame; }

  String Text;
  Ref<ui::Image> Image;
  int Color;
  int Size;
  bool Bold;
  int LastFrame;
};

// The most recently used first. Never destroyed: images must not outlive their own class's lists.
std::list<FontTexture>& fontTextureList_ = *new std::list<FontTexture>;

// Works only because each use moves its entry to the front, which leaves the longest unused at the
// back. At most one goes per call, and the caller adds one afterwards, so the list settles at 101
// and grows further while even its last entry is in recent use.
void MakeRoomForFontTexture() {
  if (fontTextureList_.size() <= FONT_TEXTURES_WANTED) return;
  if (fontTextureList_.back().Age() <= FONT_TEXTURE_IN_USE_FRAMES) return;
  fontTextureList_.back().Image->Dispose();
  fontTextureList_.pop_back();
}

}  // namespace

void Graphics::SetFont(const Font& font) {
  // Whether texts go through textures is a setting of the context, not of the font given, so it is
  // carried across the copy. PopFont comes through here too and leaves it alone.
  const bool useFontTexture = font_->useFontTexture_;
  font_->Copy(font);
  font_->useFontTexture_ = useFontTexture;
  font_->AdjustFontSize(scale_);
  fontKeep_ = false;
}

Font Graphics::GetFont() const {
  Font copy;
  copy.Copy(*font_);
  return copy;
}

Font& Graphics::GetFont(Font& copy) const {
  copy.Copy(*font_);
  return copy;
}

void Graphics::PushFont() {
  // Slots left over from earlier pushes are overwritten, so a new Font is made only at a new
  // greatest depth.
  if (fontCount_ == std::ssize(fontStack_)) fontStack_.push_back(MakeRef<Font>());
  fontStack_[fontCount_++]->Set(*font_);
}

void Graphics::PushFont(const Font& font) {
  PushFont();
  SetFont(font);
}

void Graphics::PushFont(int size) {
  Font resized = GetFont();
  resized.SetSize(size, true);
  PushFont(resized);
}

void Graphics::PopFont() {
  // Going through SetFont fits the saved font to the scale in force now, which may differ from
  // that at the push.
  if (fontCount_ > 0) SetFont(*fontStack_[--fontCount_]);
}

int Graphics::StringWidth(Format format, const String& text) {
  const Font::MeasuringScale scale(TextScaleRatio());
  return font_->StringWidth(format, text);
}

float Graphics::StringWidthF(Format format, const String& text) {
  const Font::MeasuringScale scale(TextScaleRatio());
  return font_->StringWidthF(format, text);
}

// Fitting a set of labels

int Graphics::GetFontSize(float widthMax, Span<const String> texts) {
  // Measures the translated texts with whatever font is current at the call, so the loop below can
  // reuse it after each push.
  const auto allFit = [&] {
    return std::ranges::all_of(
        texts, [&](const String& text) { return StringWidth(Language::LT(text)) <= widthMax; });
  };
  if (allFit()) return -1;

  int size = font_->usedSize_ - 1;
  for (; size > SMALLEST_REDUCED_SIZE; size--) {
    PushFont(size);
    // Runs at the end of each turn, also on the break, so the caller's font is back before the
    // size is returned.
    Finally popFont([&] { PopFont(); });
    if (allFit()) break;
  }
  return size;
}

int Graphics::BeginReduceFont(float widthMax, Span<const String> texts) {
  if (Language::IsShortWords()) return 0;
  const int size = GetFontSize(widthMax, texts);
  if (size == -1) return 0;

  // With a used size of 20 and texts that first fit at 17, this is 3.
  const int reduction = font_->usedSize_ - size;
  PushFont(size);
  beginReduceFont_ = true;
  return reduction;
}

void Graphics::EndReduceFont() {
  // The flag is set only if BeginReduceFont pushed, so this may follow it unconditionally. Being a
  // single flag, it serves one bracket at a time.
  if (std::exchange(beginReduceFont_, false)) PopFont();
}

// Font textures

void Graphics::PushFontTexture(bool use) {
  useFontTextureStack_.Push(std::exchange(font_->useFontTexture_, use));
}

void Graphics::PopFontTexture() {
  font_->useFontTexture_ = useFontTextureStack_.Pop().value_or(font_->useFontTexture_);
}

// The cache disposes its images itself, even if a caller still holds the reference, so ask again
// for each drawing instead of keeping the result.
Ref<Image> Graphics::FindFontTexture(const String& text, bool bold) {
  const String& shown = OrNull(text);
  // Cut to a whole number: a font size of 15 at a texture scale of 150 gives 22.
  const int size = guiStyle_.fontSize * Font::GetFontTextureScale() / 100;
  // One texture serves every step of a fade, so it is made opaque.
  const int color = ColorToRgb(TextColor());

  const auto found = std::ranges::find_if(fontTextureList_, [&](const FontTexture& entry) {
    return entry.Bold == bold && entry.Size == size && entry.Color == color &&
           entry.Text == shown && !entry.Image->IsDisposed();
  });
  if (found != fontTextureList_.end()) {
    found->LastFrame = IApplication::TotalFrames();
    // Relinks the node without copying it, so `found` stays valid for the return.
    fontTextureList_.splice(fontTextureList_.begin(), fontTextureList_, found);
    return found->Image;
  }

  MakeRoomForFontTexture();
  const Ref<Image> image =
      bold ? PivraPlugin::MakeFontTextureBold(shown, color, size,
                                              ToInt(outlineWidth_ * scale_ / 100), outlineQuality_)
           : PivraPlugin::MakeFontTexture(shown, color, size);
  // A failure is not cached, so the next request for the same text tries again.
  if (!image) return nullptr;
  fontTextureList_.push_front({shown, image, color, size, bold, IApplication::TotalFrames()});
  if (const auto app = IApplication::GetCurrentApp())
    app->AddUpdatedEvent(RemoveExpiredFontTextures);
  return image;
}

void Graphics::RemoveExpiredFontTextures() {
  // The whole list is checked, and an entry goes once it has been unused for 41 frames.
  fontTextureList_.remove_if([](const FontTexture& entry) {
    if (entry.Age() <= FONT_TEXTURE_LIFETIME) return false;
    entry.Image->Dispose();
    return true;
  });
}

}  // namespace pivra::morla::ui
