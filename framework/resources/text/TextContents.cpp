/*
 * Bundles a text with its look and draws it, shrinking it to a maximum width if one is set. The
 * constructors delegate to the one that takes every value, and each marks as default what its
 * caller left out. The setters clear the mark of what they set.
 */
#include "framework/resources/text/TextContents.h"

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/text/Font.h"
#include "framework/resources/text/Markup.h"

namespace pivra::morla::ui {
namespace {

constexpr int DEFAULT_SIZE = 12;
constexpr int SMALLEST_SIZE = 3;  // the numbers below it name the presets
constexpr int SHADOW = 0x40000000;

}  // namespace

TextContents::TextContents(const String& text, int color, Styles style, int color2, int size)
    : Text(text), fontSize_(size), color_(color) {
  // SetStyle resets Color2 to the style's own colour, so the caller's colour has to come after it.
  SetStyle(style);
  if (color2 != 0) Color2 = color2;
}

// The marks add up along the chain of constructors: with only a text given, style, size and colour
// all end up as default. Each is set after delegating, because SetStyle clears the style's mark.
TextContents::TextContents(const String& text) : TextContents(text, Graphics::BLACK) {
  SetIsColorDefault(true);
}

TextContents::TextContents(const String& text, int color)
    : TextContents(text, color, DEFAULT_SIZE) {
  SetIsSizeDefault(true);
}

TextContents::TextContents(const String& text, int color, int size)
    : TextContents(text, color, Styles::Plain, 0, size) {
  SetIsStyleDefault(true);
}

TextContents::TextContents(const String& text, int color, Styles style, int color2)
    : TextContents(text, color, style, color2, DEFAULT_SIZE) {
  SetIsSizeDefault(true);
}

// Size and colour taken from the graphics count as chosen; only the style is marked as default.
TextContents::TextContents(Graphics& g, const String& label)
    : TextContents(g, label, Styles::Plain) {
  SetIsStyleDefault(true);
}

TextContents::TextContents(Graphics& g, const String& label, Styles style, int color2)
    : TextContents(label, g.color_, style, color2, g.GetFont().GetSize()) {}

void TextContents::SetFontSize(int size) {
  fontSize_ = size;
  SetIsSizeDefault(false);
}

void TextContents::SetColor(int color) {
  color_ = color;
  SetIsColorDefault(false);
}

TextContents::Styles TextContents::Style() const {
  if (IsBold()) return Styles::Bold;
  return IsShadow() ? Styles::Shadow : Styles::Plain;
}

void TextContents::SetStyle(Styles style) {
  SetFlag(Flags::Bold, style == Styles::Bold);
  SetFlag(Flags::Shadow, style == Styles::Shadow);
  Color2 = IsBold() ? Graphics::BLACK : IsShadow() ? SHADOW : 0;
  SetIsStyleDefault(false);
}

void TextContents::Draw(Graphics& g, float x, float y, int anchor) const {
  if (!Text) return;

  Font font = g.GetFont();
  font.SetSize(fontSize_, true);
  const Font::MeasuringScale scale(g.TextScaleRatio());
  // Shrinks pixel by pixel and stops at SMALLEST_SIZE even if the text is still too wide. Moving a
  // top-anchored text down half a pixel per step keeps its middle in place: from 20 to 16 pixels,
  // y grows by 2. fontSize_ stays, so each draw starts afresh.
  while (WidthMax > 0 && font.GetPixelSize() > SMALLEST_SIZE && font.StringWidth(Text) > WidthMax) {
    font.SetSize(font.GetPixelSize() - 1, true);
    if (markup::HangsFromTop(anchor)) y += 0.5f;
  }
  g.PushFont(font.GetSize());
  Finally popFont([&] { g.PopFont(); });

  // The shadow is drawn first so that the text covers it.
  if (IsShadow()) {
    g.SetColor(SHADOW);
    g.DrawString(Text, x + 1, y, anchor);
    g.DrawString(Text, x + 1, y + 1, anchor);
    g.DrawString(Text, x, y + 1, anchor);
  }
  g.SetColor(color_);
  if (IsBold()) {
    g.DrawStringBold(Text, x, y, Color2, anchor);
  } else {
    g.DrawString(Text, x, y, anchor);
  }
}

}  // namespace pivra::morla::ui
