// Drawing and measuring a marked-up text in one call. Screens do that for the same texts every
// frame, so the finished layouts are kept.
#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Markup.h"
#include "framework/resources/text/TextFormat.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::ui {
namespace {

using type::RectF;
using util::Language;

constexpr float MEASURING_WIDTH = 1000;  // a wider text is measured shrunk to this

// Everything that a cached layout depends on, the cheapest to compare first.
struct LayoutKey {
  float Width;
  float Height;
  int Color;
  int LineSpace;
  int Anchor;
  int Font;  // pixels
  float ScaleRatio;
  bool ruby;
  String Text;

  bool operator==(const LayoutKey&) const = default;
};

struct Cache {
  LayoutKey key;
  Ref<TextLayout> layout;  // null in an empty entry
  int LastAccess = 0;
};

std::vector<Cache> cache(TextLayout::DEFAULT_CACHE_SIZE);

Ref<TextLayout> SearchCache(const LayoutKey& key) {
  for (Cache& entry : cache) {
    if (entry.layout && entry.key == key) {
      entry.LastAccess = IApplication::TotalFrames();
      return entry.layout;
    }
  }
  return nullptr;
}

// An entry of this frame or the last is still on screen; the cache grows rather than lose one.
void AddCache(const LayoutKey& key, const Ref<TextLayout>& layout) {
  const int now = IApplication::TotalFrames();
  // An entry from before the frame counter wrapped comes out as very old.
  const auto age = [&](const Cache& entry) {
    return static_cast<unsigned>(now - entry.LastAccess);
  };
  auto entry = std::ranges::find_if(cache, [](const Cache& c) { return !c.layout; });
  if (entry == cache.end()) {
    entry = std::ranges::max_element(cache, {}, age);
    if (entry == cache.end() || age(*entry) <= 1) entry = cache.emplace(cache.end());
  }
  *entry = {key, layout, now};
}

// The caller keeps the result, since a change of typeface may empty the cache at any moment.
Ref<TextLayout> LayoutFor(const LayoutKey& key) {
  if (Ref<TextLayout> cached = SearchCache(key)) return cached;

  // The key's size has been through the localize scale already.
  const auto layout = MakeRef<TextLayout>(true, false);
  layout->SetRubyEnable(key.ruby);
  layout->SetGraphicsScale(key.ScaleRatio);
  layout->SetSize(key.Width, key.Height);
  layout->SetColor(key.Color);
  layout->SetLineSpace(key.LineSpace);
  layout->SetAnchor(key.Anchor);
  layout->multiLine_ = key.LineSpace > 0;
  layout->font_.SetSize(key.Font, false);
  layout->SetText(key.Text, TextLayout::HashOf(key.Text));
  layout->Flush();
  AddCache(key, layout);
  return layout;
}

RectF SpanOfBlocks(const TextLayout& layout, float y, float height) {
  if (layout.textBlocks_.empty()) return RectF(0, y, 0, height);
  float left = layout.textBlocks_.front().x_;
  float right = left;
  for (const TextLayout::TextBlock& block : layout.textBlocks_) {
    left = std::min(left, block.x_);
    right = std::max(right, block.x_ + block.width_);
  }
  return RectF(left, y, right - left, height);
}

}  // namespace

RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, int color, int anchor,
                       bool ruby) {
  return Draw(nullptr, g, text, x, y, color, anchor, ruby);
}

RectF TextLayout::Draw(Ptr<const TextFormat> lf, Graphics& g, const String& text, float x, float y,
                       int color, int anchor, bool ruby) {
  return Draw(lf, g, text, x, y, UNBOUNDED, UNBOUNDED, color, Graphics::lineSpacing_, anchor, ruby);
}

RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, float w, float h,
                       int color, int lineSpace, int anchor, bool ruby) {
  return Draw(nullptr, g, text, x, y, w, h, color, lineSpace, anchor, ruby);
}

RectF TextLayout::Draw(Ptr<const TextFormat> lf, Graphics& g, const String& text, float x, float y,
                       float w, float h, int color, int lineSpace, int anchor, bool ruby) {
  const util::Profiler::Controller sample("TextLayout");

  if (anchor == 0) anchor = Graphics::ANCHOR_DEFAULT;
  if (lf && !Language::Japanese()) {
    x = ToInt(lf->GetX(x) + 0.01f);
    y = ToInt(lf->GetY(y) + 0.01f);
    anchor = lf->GetAnchor(anchor);
  }
  const Font current = g.GetFont();
  const Font font = current.AsDrawn(lf);
  const bool hangsFromTop = markup::HangsFromTop(anchor);
  const bool sizedByFormat = lf && lf->GetFont() != TextFormat::KEEP;
  if (hangsFromTop && !sizedByFormat) y += (current.GetHeight() - font.GetHeight()) * 0.5f;

  if (!hangsFromTop) g.fontScaleOffsetEnable_ = false;
  Finally restoreOffset([&] {
    if (!hangsFromTop) g.fontScaleOffsetEnable_ = true;
  });

  const Ref<TextLayout> layout =
      LayoutFor({w, h, color, lineSpace, anchor, font.GetPixelSize(), g.TextScaleRatio(), ruby,
                 Replace(text.OrEmpty(), nullptr)});
  if ((anchor & Graphics::ANCHOR_MIDDLE) && !layout->textBlocks_.empty())
    y += (font.GetHeight() - layout->GetRenderingFontSize()) * 0.25f;
  layout->Draw(g, x, y);
  return SpanOfBlocks(*layout, y, h);
}

float TextLayout::StringWidthF(const Font& font, const String& text) {
  return StringWidthF(nullptr, font, text);
}

float TextLayout::StringWidthF(Ptr<const TextFormat> lf, const Font& font, const String& text) {
  const Font drawn = font.AsDrawn(lf);
  // Widths depend a little on the scale they are measured at, so that is part of the key.
  return LayoutFor({MEASURING_WIDTH, static_cast<float>(drawn.GetHeight()), Graphics::BLACK, 0,
                    Graphics::ANCHOR_DEFAULT, drawn.GetPixelSize(), Font::MeasuringRatio(), false,
                    Replace(text.OrEmpty(), nullptr)})
      ->textWidth_;
}

int TextLayout::StringWidth(const Font& font, const String& text) {
  return StringWidth(nullptr, font, text);
}

int TextLayout::StringWidth(Ptr<const TextFormat> lf, const Font& font, const String& text) {
  return ToInt(StringWidthF(lf, font, text) + 0.01f);
}

void TextLayout::SetCacheSize(int size) {
  ClearCache();
  cache.resize(checks::Size(size));
}

void TextLayout::ClearCache() {
  std::ranges::fill(cache, Cache());
  Language::ClearCache();
}

}  // namespace pivra::morla::ui
