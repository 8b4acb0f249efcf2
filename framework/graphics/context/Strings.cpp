// Drawing one run of text. Text is always rasterised at the window's resolution: on the screen as a
// label, and on other targets as a task that is carried out when their picture reaches the screen.
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/context/Internals.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Font.h"
#include "framework/resources/text/TextFormat.h"
#include "framework/resources/text/TextLayout.h"
#include "platform/LabelRenderer.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {

using graphics::RectangleF;
using util::Language;

namespace {

// Overrides of autoTextLayout_, innermost last. Each thread has its own stack, so a push on one
// thread does not change how another draws.
thread_local StateStack<bool> autoTextLayoutStack_;

// A font cannot be squeezed, so it follows the smaller of the two scales in force.
struct FontFit {
  // Maps a box of the font's width and size through the screen matrix and compares it with the
  // original. With 1.0 across and 1.5 down, verticalScale is 1.5 and scale is 1.0. Width and used
  // size must not be zero, since both are divisors.
  FontFit(const Graphics& g, const Font& font) {
    const RectangleF box = g.GetTransRect(0, 0, font.GetWidth(), font.usedSize_);
    verticalScale = box.Height() / font.usedSize_;
    scale = std::min(box.Width() / font.GetWidth(), verticalScale);
  }

  // How far down a text of this many pixels must go to be centred in its line.
  float Drop(int lineSize, float pixels) const {
    // The result is in the caller's units, so the pixels are first divided by the vertical scale.
    // A 20 unit line at scales 1.5 and 2 has 30 pixel text, which is 15 units high and drops by
    // 2.5. Equal scales give 0.
    return (lineSize - pixels / verticalScale) * 0.5f;
  }

  float scale;
  float verticalScale;
};

}  // namespace

// A percentage, for Font::MeasuringScale. The test for a missing font or size keeps FontFit from
// dividing by zero.
float Graphics::TextScaleRatio() const {
  if (!font_ || font_->usedSize_ <= 0) return 0;
  return FontFit(*this, *font_).scale * 100;
}

// Format and localize scale

Graphics::TextScope::TextScope(Graphics& g, Format format, float& x, float& y, int& anchor)
    : font_(*g.font_), size_(font_.size_), usePreset_(font_.usePreset_) {
  // x, y and anchor are references, so the caller goes on with the values the format has changed.
  if (format && !Language::Japanese()) {
    if (format->font_ != TextFormat::KEEP && format->font_ != size_) Resize(format->font_);
    x = format->GetX(x);
    y = format->GetY(y);
    anchor = format->GetAnchor(anchor);
    // A size given by the format is final: the localize scale is not applied on top of it.
    if (format->font_ != TextFormat::KEEP) return;
  }
  if (!font_.IsNeedLocalizeScale()) return;

  // Read before Resize, which changes usedSize_.
  const int fullSize = font_.usedSize_;
  Resize(font_.GetLocalizeScale());
  // Text hung from its top moves down by half the height it lost: from 20 to 16 is 2 units. Middle
  // and bottom anchors need no help, as they are worked out later from the reduced size.
  if (!(anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM))) y += (fullSize - font_.usedSize_) * 0.5f;
  Font::LockLocalizeSetting();
  locked_ = true;
}

// Undoes just what the constructor did, in reverse order: the lock goes first, then the size and
// preset flag that were saved before the change.
Graphics::TextScope::~TextScope() noexcept(false) {
  if (locked_) Font::UnlockLocalizeSetting();
  if (resized_) font_.SetSize(size_, usePreset_);
}

void Graphics::TextScope::Resize(int size) {
  font_.SetSize(size, true);
  resized_ = true;
}

// The string path

void Graphics::DrawString(Format format, const String& text, float x, float y, int anchor) {
  // Translation comes first, because the tests below must see the markup and line feeds of the
  // text that is really drawn.
  const String shown = Language::InternalTranslateEnable()
                           ? Language::TranslateText(OrNull(text), true)
                           : OrNull(text);
  if ((PeekAutoTextLayout() && shown.Contains(u'<')) ||
      (lineSpacing_ != 0 && shown.Contains(u'\n'))) {
    return DrawString2(shown, x, y, anchor);
  }

  const util::Profiler::Controller sample("DrawString");
  // The format may move x and y, so this scope has to be opened before the matrix scope takes them
  // over. The destructors then run the other way round.
  const TextScope sizing(*this, format, x, y, anchor);
  const RenderMatrixScope matrix(*this, x, y);
  // With neither a GUI target nor a render target, nothing is drawn.
  if (isGUI_) {
    DrawScreenText(shown, x, y, anchor);
  } else if (render_) {
    QueueImageText(shown, x, y, anchor);
  }
}

// Anchoring and centring are done in the caller's units, and the point is mapped to screen pixels
// only at the end.
void Graphics::DrawScreenText(const String& text, float x, float y, int anchor) {
  const Font& font = *font_;
  const int size = font.usedSize_;
  const FontFit fit(*this, font);
  if (anchor & (ANCHOR_CENTER | ANCHOR_RIGHT)) {
    // The width of the label as it is drawn, at this scale.
    const Font::MeasuringScale scale(fit.scale * 100);
    x -= font.StringWidthF(text) * (anchor & ANCHOR_CENTER ? 0.5f : 1);
  }
  // In the last case below, a size of 16 with a fontScale_ of 80 was meant to be 1600 / 80 = 20,
  // so y moves down by (20 - 16) / 2 = 2.
  if (anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) {
    y -= size * (anchor & ANCHOR_MIDDLE ? 0.5f : 1);
  } else if (fontScaleOffsetEnable_) {
    // A font that the language pack has shrunk stays centred on the line it was meant for.
    y += (Div(size * 100, font.fontScale_) - size) / 2;
  }

  // Typeface and style are copied only while fontKeep_ is false. Code that changes the font's face
  // or style must clear the flag, or labels keep the old one.
  if (!std::exchange(fontKeep_, true)) {
    guiStyle_.font = font.GetFont().get();
    guiStyle_.fontStyle = font.GetFontStyle();
  }
  // The small addend keeps a product that float rounding left just under a whole number from
  // losing a pixel.
  guiStyle_.fontSize = ToInt(fit.scale * size + 0.001f);
  if (guiStyle_.fontSize <= 0) return;
  y += fit.Drop(size, fit.scale * size);

  if (Config::COUNT_ENABLE) Config::drawStringCount++;
  // NoteText maps the point itself and wants the text as Unicode, so it is called before the
  // mapping and the glyph conversion below.
  if (DrawObserver::current) NoteText(text, x, y);
  const String glyphs = Language::UnicodeToChanakya(text);
  // The image path applies the matrices itself, so it must get x and y before they are mapped.
  if (font.useFontTexture_) return DrawFontTexture(glyphs, x, y);

  screenMatrix_.MapPoints(x, y);
  // With glRender_ set, the label is only collected, along with the clip region of this moment.
  // Otherwise it is drawn at once, clipped to the group rectangle that UpdateGUIGroup has
  // refreshed.
  if (glRender_)
    return glTextList_.push_back({{x, y}, glyphs, guiStyle_, TextColor(), clipRegion_});
  UpdateGUIGroup();
  AddLabel({{x, y}, glyphs, guiStyle_, TextColor(), guiGroupRect_});
  platform::LabelRenderer::Current().Flush();
}

// Labels know nothing of render modes, so the colour stands in for the two common ones.
Graphics::Color Graphics::TextColor() const {
  Color color = ArgbToColor(color_);
  // At a ratio of 51, which is 0.2, OP_ADD keeps a fifth of the alpha, while OP_REPL darkens the
  // colour and keeps its alpha. Other operators leave the colour alone.
  if (renderSrcRatio_ >= 255) return color;
  const float ratio = renderSrcRatio_ / 255.0f;
  if (renderOperator_ == OP_ADD) color.a *= ratio;
  if (renderOperator_ == OP_REPL)
    color = {color.r * ratio, color.g * ratio, color.b * ratio, color.a};
  return color;
}

void Graphics::AddLabel(const GLText& text) {
  platform::Label label{.text = text.Text.Units(),
                        .x = text.Position.x,
                        .y = text.Position.y,
                        .size = text.Style.fontSize,
                        .color = text.Color,
                        .typeface = text.Style.font,
                        .style = text.Style.fontStyle};
  if (const auto& clip = text.Clip) {
    const int screenHeight = platform::Machine::Current().gpu().ScreenHeight();
    // The clip counts down from the top, the scissor up from the bottom: on a screen 720 high, a
    // clip ending at 200 starts at 520. An inverted clip becomes an empty one.
    label.scissor = {clip->left, screenHeight - clip->bottom, std::max(clip->Width(), 0),
                     std::max(clip->Height(), 0)};
  }
  platform::LabelRenderer::Current().Add(label);
  CountDrawCall("* DrawString");
}

void Graphics::NoteText(const String& text, float x, float y) const {
  platform::Typeface& typeface =
      guiStyle_.font ? *guiStyle_.font : platform::Machine::Current().fonts().BuiltIn();
  // Measured with the final pixel size, so guiStyle_ must be filled in before this is called.
  const float width = typeface.Measure(text.Units(), guiStyle_.fontSize, guiStyle_.fontStyle);
  const int lineFeeds = std::ranges::count(text, u'\n');
  const float height = guiStyle_.fontSize * (1 + lineFeeds * platform::Typeface::LINE_STEP);
  // Only the corner is mapped, as width and height are in screen pixels already.
  screenMatrix_.MapPoints(x, y);
  DrawObserver::current->OnText(
      {text, {x, y, x + width, y + height}, clipRegion_, ColorToArgb(TextColor()), drawingEffect_});
}

void Graphics::DrawFontTexture(const String& text, float x, float y) {
  const Ref<Image> image = FindFontTexture(text, FontTextureBold_);
  if (!image) return;

  // Taken before the render mode is changed, because TextColor depends on the mode. Only the alpha
  // is used; the image brings its own colours.
  const int alpha = ToInt(TextColor().a * 255);
  PushRenderMode();
  Finally popRenderMode([&] { PopRenderMode(); });
  if (alpha < 255) SetRenderMode(OP_ADD, alpha);
  // The bold image is larger by the outline on each side. Starting that much earlier keeps the
  // letters where the plain image has them.
  const float margin = FontTextureBold_ ? outlineWidth_ : 0;
  // Cancels the context's scale, so that one image pixel covers one target pixel: at a scale_ of
  // 200, an image 100 wide is drawn 50 units wide.
  const float scale = scale_ / 100;
  DrawScaledImage(image, x - margin, y - margin, image->Width() / scale, image->Height() / scale, 0,
                  0, image->Width(), image->Height());
}

void Graphics::QueueImageText(const String& text, float x, float y, int anchor) {
  const FontFit fit(*this, *font_);
  const int size = ToInt(fit.scale * font_->usedSize_);
  if (size <= 0) return;
  // The task runs later, when the context's font may have another size, so it gets a copy of its
  // own.
  const auto font = MakeRef<Font>(GetFont());
  font->SetSize(size, false);
  y += fit.Drop(font_->usedSize_, font->usedSize_);

  // An offscreen with a density of 2 has two pixels to a unit, so (10, 5) becomes (20, 10). The
  // anchor is left for the task to apply.
  const int density = offscreen_ ? offscreen_->useDensity_ : 1;
  render_->AddTextRenderTask({text, density * x, density * y, anchor, color_, font});
}

void Graphics::DrawString2(Format format, const String& text, float x, float y, int anchor) {
  TextLayout::Draw(format, *this, OrNull(text), x, y, color_, anchor, false);
}

// The shorter forms

void Graphics::DrawString(Format format, const String& text, float x, float y, int anchor,
                          int color) {
  WithColor(color, [&] { DrawString(format, text, x, y, anchor); });
}

void Graphics::DrawString(Format format, int64_t number, float x, float y, int anchor) {
  DrawString(format, String::Of(number), x, y, anchor);
}

void Graphics::DrawString(const String& text, float x, float y, int anchor) {
  DrawString(Format(), text, x, y, anchor);
}

void Graphics::DrawString(const String& text, float x, float y, int anchor, int color) {
  DrawString(Format(), text, x, y, anchor, color);
}

void Graphics::DrawString(int64_t number, float x, float y, int anchor) {
  DrawString(Format(), number, x, y, anchor);
}

void Graphics::DrawChars(Span<const char16_t> data, float x, float y, int offset, int length) {
  const Span<const char16_t> part = data.Slice(offset, length);
  DrawString(String(std::u16string(part.begin(), part.end())), x, y);
}

void Graphics::DrawString2(Format format, const String& text, float x, float y, int anchor,
                           int color) {
  WithColor(color, [&] { DrawString2(format, text, x, y, anchor); });
}

void Graphics::DrawString2(const String& text, float x, float y, int anchor) {
  DrawString2(Format(), text, x, y, anchor);
}

void Graphics::DrawString2(const String& text, float x, float y, int anchor, int color) {
  DrawString2(Format(), text, x, y, anchor, color);
}

// Automatic layout

void Graphics::PushAutoTextLayout(bool enable) { autoTextLayoutStack_.Push(enable); }

// An extra pop changes nothing and returns the default, just as a peek at an empty stack does.
bool Graphics::PopAutoTextLayout() { return autoTextLayoutStack_.Pop().value_or(autoTextLayout_); }

bool Graphics::PeekAutoTextLayout() {
  return autoTextLayoutStack_.Peek().value_or(autoTextLayout_);
}

void Graphics::ClearAutoTextLayouts() { autoTextLayoutStack_.Clear(); }

}  // namespace pivra::morla::ui
