// Drawing a finished layout.
#include <limits>

#include "framework/app/canvas/Pivralib.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/Markup.h"
#include "framework/resources/text/Pictograph.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::ui {
namespace {

using java::lang::JInteger;
using R::Library::Pivralib;
using util::Language;
using TextBlock = TextLayout::TextBlock;

constexpr float DESCENDER_ROOM = 2;  // below the box, for Latin letters
constexpr float FAR = 10000;         // beyond any screen

// The rows of the box, measured from the layout's scrolled origin.
struct VisibleRows {
  // An edge that only touches the box still counts as visible: with `top` 30 and `height` 100, a
  // block from 10 to 30 is drawn and one from 10 to 29 is not. An unbounded box hides nothing.
  bool Hide(float from, float to) const {
    return height != TextLayout::UNBOUNDED && (to < top || from > top + height);
  }

  float top;
  float height;
};

// How much more the current matrix squeezes the font from above than from the sides.
float Squeeze(const Graphics& g, const Font& font) {
  if (!g.CheckLocalMatrix()) return 1;
  const graphics::RectangleF box = g.GetTransRectGUI(0, 0, font.GetWidth(), font.GetHeight());
  // A 20 by 20 font that comes out 20 wide and 10 high gives (10 / 20) / (20 / 20) = 0.5. Draw
  // then narrows x by that half, so that the letters keep their proportions.
  return (box.Height() / font.GetHeight()) / (box.Width() / font.GetWidth());
}

void DrawPictograph(const TextBlock& block, int draws, Graphics& g, float x, float y,
                    VisibleRows rows) {
  const Ref<Pictograph> registered = TextLayout::GetPictograph(block.pictographParam_[0]);
  if (!registered || registered->IsBlank() || !TextLayout::pictographVisible_) return;
  const Pictograph pictograph = registered->With(block.pictographParam_);
  // `draws` counts the calls that drew the layout, not screen frames, so a layout drawn twice in
  // one frame moves its animation on by two.
  const int frame = pictograph.FrameAt(draws);
  const float unit = Pictograph::Unit(block.font_.GetHeight());
  // Lower-case letters sit lower in the line than kanji and hangul do.
  const float drop = unit * (pictograph.Y + (Language::IsJapaneseStyleCalendar() ? 0 : 1));

  const type::Rect bounds = pictograph.Seb->GetBRect(frame);
  // Measured from `block.y_` and not from `y`, because `rows` counts from the layout's origin,
  // while `y` may already include the block's place or leave it to the matrix.
  const float top = block.y_ + drop + unit * bounds.Y;
  if (rows.Hide(top, top + unit * bounds.Height)) return;
  pictograph.Draw(g, x + unit * pictograph.X, y + drop, frame, block.font_.GetHeight(),
                  block.color_);
}

void DrawButton(const TextBlock& block, Graphics& g, float x, float y) {
  constexpr float ART_SCALE = 0.25f;  // the glyphs are drawn four times as large as a line
  const Array<String>& param = block.pictographParam_;
  const int frame = JInteger::ParseInt(param[0]);
  const int layer = param.Length() > 1 ? JInteger::ParseInt(param[1]) : 0;
  if (!TextLayout::buttonVisible_) return;

  g.BeginState();
  // A button named in a sentence is not the screen's button guide.
  const bool autoCancel = std::exchange(Pivralib::AutoCancelJoystick, false);
  // The two matrices pushed below have no pop of their own; they are left to EndState.
  Finally restore([&] {
    Pivralib::AutoCancelJoystick = autoCancel;
    g.EndState();
  });
  const int size = block.font_.GetHeight();
  const float scale = ART_SCALE * Pictograph::Unit(size);
  g.PushMatrix(Matrix::Translate(size * 0.5f + 1, size * 0.5f));
  g.PushMatrix(Matrix::Scale(scale, scale));
  Pivralib::DrawButtons(g, ToInt(x), ToInt(y), frame, layer, true, true);
}

void DrawText(const TextBlock& block, Graphics& g, float x, float y, int len) {
  // BLACK serves as a mask here: the colour must have all of its bits set. Bold text in any other
  // colour is drawn plain, without its border.
  const bool isOpaque = (block.color_ & Graphics::BLACK) == Graphics::BLACK;
  g.SetColor(block.color_);
  if (block.isBold_ && isOpaque) {
    TextBlock::DrawStringBold(g, block.font_, block.TypedText(len), x, y, block.borderColor_);
  } else {
    block.font_.Draw(g, block.TypedText(len), x, y);
  }
}

}  // namespace

void TextLayout::Draw(Graphics& g, float dx, float dy, int scrollV) {
  // The blocks are laid out again when the text is drawn at another scale than they were made for.
  if (const float scale = g.TextScaleRatio(); scale > 0 && scale != scaleRatio_) {
    // Set before the new layout is made, since the layout pass measures its blocks at
    // `scaleRatio_`.
    scaleRatio_ = scale;
    LayOutToFit();
  }

  g.BeginState();
  Finally endState([&] { g.EndState(); });
  const float squeeze = Squeeze(g, font_);
  if (squeeze < 1) g.PushMatrix(Matrix::Scale(squeeze, 1));
  // Read before the coordinates are switched, so that the end below is decided by the same state.
  // `endLocal` is declared after `endState` and therefore runs first.
  const bool isLocal = g.CheckLocalMatrix();
  g.BeginLocalCoordination(&dx, &dy);
  Finally endLocal([&] {
    if (isLocal) g.EndLocalCoordination();
  });

  DrawDebugFrames(g, dx, dy);
  if (overArea_ && height_ == UNBOUNDED) {
    // Without a height only the sides are clipped; the band reaches FAR above and below the
    // origin.
    g.ClipRect(dx, dy - FAR, width_, 2 * FAR, true);
  } else if (overArea_) {
    const float room = !Language::Japanese() && height_ > 0 ? DESCENDER_ROOM : 0;
    g.ClipRect(dx, dy, width_, height_ + room, true);
  }

  // The number of characters typed out so far. Each block takes its share: with 7 left and blocks
  // of 5 and 4, the first is drawn whole, the second shows 2, and the loop ends.
  int left = pos_ / CHARACTER;
  for (auto block = textBlocks_.begin(); block != textBlocks_.end() && left > 0; ++block)
    left -= block->Draw(*this, g, dx, dy - scrollV, dy, height_, left);
  // Stops at the largest int, as one more step would overflow.
  if (draw_ < std::numeric_limits<int>::max()) draw_++;
}

void TextLayout::DrawDebugFrames(Graphics& g, float dx, float dy) const {
  if (width_ == UNBOUNDED || height_ == UNBOUNDED) return;
  const auto frame = [&](int gap, int color) {
    g.DrawRect(dx - gap, dy - gap, width_ + 2 * gap, height_ + 2 * gap, color);
  };
  if (renderRectVisible_) frame(2, Graphics::GetColorOfRGB(0, 255, 0));

  const int size = GetRenderingFontSize();
  // A check size of -1 means the font's own height and 0 turns the check off. With a font of 24
  // and a check size of 16, text shrunk to 18 gets no red frame, but text shrunk to 14 does.
  const int limit = textCheckSize_ == -1 ? font_.GetHeight() : textCheckSize_;
  if (textCheckSize_ != 0 && autoScale_ && size != -1 && size < limit &&
      size != font_.GetHeight()) {
    frame(2, Graphics::GetColorOfRGB(255, 0, 0));
    frame(3, Graphics::GetColorOfRGB(255, 0, 0));
  }
}

int TextBlock::Draw(const TextLayout& parent, Graphics& g, float x, float y, float boxY, float boxH,
                    int len) const {
  if (len < 1 || TypedLength() == 0) return 0;
  // `y` is already scrolled and `boxY` is not, so their difference is the scroll: scrolled by 30,
  // the box shows the rows from 30 on.
  const VisibleRows rows{boxY - y, boxH};
  const markup::VerbatimText verbatim;

  // Under a matrix the block's place must pass through it too.
  const bool isLocal = g.CheckLocalMatrix();
  if (isLocal) {
    g.PushMatrix(Matrix::Translate(x_, y_));
  } else {
    x += x_;
    y += y_;
  }
  Finally popPlace([&] {
    if (isLocal) g.PopMatrix();
  });

  // With `blink_` at 10 the text shows while the count is 0 to 9. Zero means no blinking, and
  // pictographs and buttons ignore it.
  const bool blinksOff = blink_ > 0 && blinkCnt_ >= blink_;
  if (isPictograph_) {
    DrawPictograph(*this, parent.draw_, g, x, y, rows);
  } else if (isButton_) {
    DrawButton(*this, g, x, y);
  } else if (!blinksOff && !rows.Hide(y_, y_ + font_.GetHeight())) {
    DrawText(*this, g, x, y, len);
    DrawMarks(parent, g, x, y, len);
  }
  // Counted even when nothing was drawn, so that hidden or blinking text uses up its characters
  // and later blocks appear at the same moment as otherwise.
  return std::min(TypedLength(), len);
}

void TextBlock::DrawStringBold(Graphics& g, const Font& font, const String& text, float x, float y,
                               int color) {
  // The bold call takes no font of its own, so the block's font is made current for it and the
  // former one put back afterwards.
  g.PushFont(font);
  Finally popFont([&] { g.PopFont(); });
  g.DrawStringBold(text, x, y, color);
}

}  // namespace pivra::morla::ui
