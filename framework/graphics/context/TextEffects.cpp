// Outlined and shadowed text, made of displaced copies, and text in a box of a given width.
#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Internals.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Font.h"
#include "framework/resources/text/TextLayout.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::ui {

using platform::Vector2;
using util::Language;

namespace {

// Unit steps to the eight neighbours, which DrawEffect multiplies by the distance of a ring. The
// corners are therefore about 1.4 times as far away as the sides.
constexpr FixedArray<Vector2, 8> OUTLINE{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
constexpr FixedArray<Vector2, 3> SHADOW{{{1, 0}, {0, 1}, {1, 1}}};

// An outline thinner than this part of an inch looks the same with one ring fewer.
constexpr float FINE_OUTLINES_PER_INCH = 150;
// ShrinkToFit goes no lower than this, even if the text is still too wide.
constexpr int SMALLEST_BOX_SIZE = 3;

// Gives a flag another value until the end of the scope.
auto Override(bool& flag, bool value) {
  // The flag changes as soon as this is called. The result must be kept in a named variable, since
  // a temporary would restore the flag at the end of the statement.
  return Finally([&flag, saved = std::exchange(flag, value)] { flag = saved; });
}

int OutlineQualityForScreen() {
  const int quality = Graphics::outlineQuality_;
  const auto app = IApplication::GetCurrentApp();
  // Without an app there is no scale to judge by. A negative quality becomes 0, which still means
  // one ring.
  if (quality <= 0 || !app) return std::max(quality, 0);
  const float dpi = platform::Machine::Current().window().Dpi();
  // Outline widths to the inch, as seen on the screen. At 300 dpi, a scale ratio of 200 and a
  // width of 1, this is 150 and the quality stays; at a ratio of 100 it is 300, and one ring is
  // saved.
  const float perInch = dpi * 100 / app->GetScaleRatio() / Graphics::outlineWidth_;
  return perInch > FINE_OUTLINES_PER_INCH ? quality - 1 : quality;
}

bool HasMarkup(const String& text) { return Graphics::PeekAutoTextLayout() && text.Contains(u'<'); }

// A text that has shrunk sits in the middle of its line unless the caller says otherwise.
int BoxAnchor(int anchor) {
  return anchor & Graphics::ANCHOR_VERTICAL ? anchor : anchor | Graphics::ANCHOR_MIDDLE;
}

// A negative width is a box to the left of x.
void Normalize(float& x, float& width) {
  // An x of 100 with a width of -30 becomes an x of 70 with a width of 30.
  if (width >= 0) return;
  x += width;
  width = -width;
}

struct Shrunk {
  int size;
  int width;  // the last one measured
};

// The font is taken by value, so the sizes tried here do not reach the caller's font.
Shrunk ShrinkToFit(Font font, const String& text, float width) {
  Shrunk result{font.usedSize_, font.StringWidth(text)};
  // Goes down one size at a time until the text fits. If none fits, the size ends at
  // SMALLEST_BOX_SIZE, which is not measured, and the width is that of the size above it. A font
  // that starts at or below the limit keeps its first measurement.
  for (; result.size > SMALLEST_BOX_SIZE; result.size--) {
    font.SetSize(result.size, false);
    result.width = font.StringWidth(text);
    if (result.width <= width) break;
  }
  return result;
}

}  // namespace

// Calls `draw` with each displacement, ring by ring from the inside, in the effect's colour.
template <class Draw>
void Graphics::DrawEffect(int color, Span<const Vector2> directions, int quality, Draw draw) {
  // NoteText passes this flag on, so that an observer can tell the copies from the text itself.
  const auto effect = Override(drawingEffect_, true);
  WithColor(color, [&] {
    for (int ring = 1; ring <= quality + 1; ring++) {
      // The outermost ring is always at the full width, and quality adds rings inside it. A width
      // of 2 and a quality of 1 give rings at 1 and 2, or 16 copies for an outline.
      const float distance = outlineWidth_ * ring / (quality + 1);
      for (const Vector2& to : directions) draw(to.x * distance, to.y * distance);
    }
  });
}

// A font texture has its outline built in.
template <class Draw>
void Graphics::DrawOutline(int color, int quality, Draw draw) {
  if (font_->useFontTexture_) {
    // One undisplaced copy is enough here. The flag makes DrawFontTexture pick the bold image and
    // allow for its margin.
    const auto bold = Override(FontTextureBold_, true);
    const auto effect = Override(drawingEffect_, true);
    return WithColor(color, [&] { draw(0, 0); });
  }
  // Buttons in the text would otherwise be repeated with each copy. The flag is back to its old
  // value when the real text is drawn.
  const auto hideButtons = Override(TextLayout::buttonVisible_, false);
  DrawEffect(color, OUTLINE, quality, draw);
}

// Outlines and shadows

void Graphics::DrawStringBold(Format format, const String& text, float x, float y, int color,
                              int anchor) {
  const String shown = Language::TranslateText(OrNull(text), true);
  // Decided before a TextScope is opened, because DrawStringBold2 opens its own and would apply
  // the format a second time.
  if (HasMarkup(shown)) return DrawStringBold2(format, shown, x, y, color, anchor);

  // Stays open across the copies and the final text, so they share one size and one starting
  // point.
  const TextScope sizing(*this, format, x, y, anchor);
  const auto draw = [&](float dx, float dy) { DrawString(shown, x + dx, y + dy, anchor); };
  DrawOutline(color, OutlineQualityForScreen(), draw);
  // Drawn last, over the copies, and in the context's own colour, which DrawEffect has put back.
  draw(0, 0);
}

void Graphics::DrawStringBold2(Format format, const String& text, float x, float y, int color,
                               int anchor) {
  const TextScope sizing(*this, format, x, y, anchor);
  // A colour tag would override the effect's colour inside the copies, so only the final pass
  // keeps the tags.
  const String plain = TextLayout::RemoveColorTag(text);
  DrawOutline(color, outlineQuality_,
              [&](float dx, float dy) { DrawString2(plain, x + dx, y + dy, anchor); });
  DrawString2(text, x, y, anchor);
}

void Graphics::DrawStringShadow(Format format, const String& text, float x, float y, int color,
                                int anchor) {
  const String shown = Language::TranslateText(OrNull(text), true);
  if (HasMarkup(shown)) return DrawStringShadow2(format, shown, x, y, color, anchor);

  const TextScope sizing(*this, format, x, y, anchor);
  const auto draw = [&](float dx, float dy) { DrawString(shown, x + dx, y + dy, anchor); };
  // Shadows skip DrawOutline, so a font texture gets displaced copies here and not its bold image.
  DrawEffect(color, SHADOW, outlineQuality_, draw);
  draw(0, 0);
}

void Graphics::DrawStringShadow2(Format format, const String& text, float x, float y, int color,
                                 int anchor) {
  const TextScope sizing(*this, format, x, y, anchor);
  const String plain = TextLayout::RemoveColorTag(text);
  DrawEffect(color, SHADOW, outlineQuality_,
             [&](float dx, float dy) { DrawString2(plain, x + dx, y + dy, anchor); });
  DrawString2(text, x, y, anchor);
}

// Boxes

float Graphics::DrawText(Format format, const String& text, float x, float y, float width,
                         int anchor) {
  const String& shown = OrNull(text);
  int boxAnchor = BoxAnchor(anchor);
  // Comes before the TextScope, so that a format moves the left edge of the box and not its right
  // one.
  Normalize(x, width);
  const TextScope sizing(*this, format, x, y, anchor);

  float height = font_->usedSize_;
  if (anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) {
    // The box is made as high as the text will be, and then placed by the anchor.
    const Font::MeasuringScale scale(TextScaleRatio());
    // With a size of 20 and a box the text only fits at 16, the height is 16, and a middle anchor
    // moves y up by 8.
    if (StringWidth(shown) > width) height = ShrinkToFit(GetFont(), shown, width).size;
    y -= anchor & ANCHOR_MIDDLE ? height / 2 : height;
    // The anchor is already part of y, so its bit is cleared to keep the layout from applying it
    // again inside the box.
    boxAnchor &= ~(anchor & ANCHOR_MIDDLE ? ANCHOR_MIDDLE : ANCHOR_BOTTOM);
  }
  return TextLayout::Draw(*this, shown, x, y, width, height, color_, lineSpacing_, boxAnchor, false)
      .Width;
}

float Graphics::DrawEffectBox(Format format, const String& text, float x, float y, float width,
                              int color, int anchor, Span<const Vector2> directions) {
  const int boxAnchor = BoxAnchor(anchor);
  const TextScope sizing(*this, format, x, y, anchor);
  const int height = font_->usedSize_;
  // The box keeps the full height of the font, and the anchor places that box. The text inside may
  // still be shrunk by the layout.
  y += GetAnchorPosition(0, 0, 0, height, anchor)[1];

  const auto draw = [&](float dx, float dy) {
    return TextLayout::Draw(*this, OrNull(text), x + dx, y + dy, width, height, color_,
                            lineSpacing_, boxAnchor, false);
  };
  {
    // Pictographs have colours of their own and would smear if repeated, so they appear in the
    // final pass only.
    const auto hidePictographs = Override(TextLayout::pictographVisible_, false);
    DrawEffect(color, directions, outlineQuality_, draw);
  }
  // The width returned is that of the real text, without the reach of the effect.
  return draw(0, 0).Width;
}

float Graphics::DrawTextBold(Format format, const String& text, float x, float y, float width,
                             int color, int anchor) {
  return DrawEffectBox(format, text, x, y, width, color, anchor, OUTLINE);
}

float Graphics::DrawTextShadow(Format format, const String& text, float x, float y, float width,
                               int color, int anchor) {
  Normalize(x, width);
  return DrawEffectBox(format, text, x, y, width, color, anchor, SHADOW);
}

float Graphics::TextWidth(Format format, const String& text, float width) {
  // TextScope needs variables it can change. Only its effect on the font size matters here, so
  // these are thrown away.
  float x = 0;
  float y = 0;
  int anchor = ANCHOR_DEFAULT;
  const TextScope sizing(*this, format, x, y, anchor);
  // Has to follow the TextScope, since the ratio depends on the size in force.
  const Font::MeasuringScale scale(TextScaleRatio());
  const float natural = StringWidthF(OrNull(text));
  // The sign of the width only tells the side of the box, so it is dropped. The result can still
  // exceed the width if the text does not fit at the smallest size tried.
  return natural > Abs(width) ? ShrinkToFit(GetFont(), OrNull(text), Abs(width)).width : natural;
}

// The same without a format

void Graphics::DrawStringBold(const String& text, float x, float y, int color, int anchor) {
  // With an empty Format, TextScope leaves the position and anchor to the caller and applies at
  // most the localize scale.
  DrawStringBold(Format(), text, x, y, color, anchor);
}

void Graphics::DrawStringBold2(const String& text, float x, float y, int color, int anchor) {
  DrawStringBold2(Format(), text, x, y, color, anchor);
}

void Graphics::DrawStringShadow(const String& text, float x, float y, int color, int anchor) {
  DrawStringShadow(Format(), text, x, y, color, anchor);
}

void Graphics::DrawStringShadow2(const String& text, float x, float y, int color, int anchor) {
  DrawStringShadow2(Format(), text, x, y, color, anchor);
}

float Graphics::DrawText(const String& text, float x, float y, float width, int anchor) {
  return DrawText(Format(), text, x, y, width, anchor);
}

float Graphics::DrawTextBold(const String& text, float x, float y, float width, int color,
                             int anchor) {
  return DrawTextBold(Format(), text, x, y, width, color, anchor);
}

float Graphics::DrawTextShadow(const String& text, float x, float y, float width, int color,
                               int anchor) {
  return DrawTextShadow(Format(), text, x, y, width, color, anchor);
}

}  // namespace pivra::morla::ui
