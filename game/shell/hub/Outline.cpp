/*
 * Draws coloured outlines around sprites and images, command labels with an optional highlight
 * bar, balloon text, and a number with a sign after it. Both outline calls work out a canvas with
 * room for the line on each side, then hand PaintOutline a callback that draws their figure at a
 * given offset. The sprite version keeps its two work images on the hub between calls, while the
 * image version makes and disposes its own each time. The label calls put the caller's colour back
 * before drawing their text.
 */
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/Balloon.h"
#include "framework/resources/text/Font.h"
#include "game/shell/AppData.h"

namespace quilmar::main {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;
using pivra::morla::ui::Seb;

namespace {

// This is both what DrawBlack leaves behind and the colour later made transparent, so a pure black
// outline would be keyed out together with the figure.
constexpr int COLOR_BLACK_KEY = 0x000000;
constexpr int COLOR_MASK_WHITE = static_cast<int>(0xFFFFFFFFu);

// Draws `figure` blacked out at the eight offsets around the centre, or only at the centre.
template <class Figure>
void DrawBlack(Graphics& g, int lineWidth, bool ring, const Figure& figure) {
  // A source factor of 0 drops the figure's own colours, so its shape is stamped in black. The
  // closing call returns to 255, 0 for ordinary drawing.
  g.SetRenderMode(Graphics::OP_REPL, 0, 0);
  for (int oy = 0; oy < 3; oy++) {
    for (int ox = 0; ox < 3; ox++) {
      const bool centre = ox == 1 && oy == 1;
      // Offsets run over 0, lineWidth and 2 * lineWidth, with the centre at lineWidth. With a line
      // of 2, a figure 10 wide is stamped at 0, 2 and 4 and ends at 14, exactly the canvas width
      // of 10 + 2 * 2.
      if (centre == ring) continue;
      figure(ox * lineWidth, oy * lineWidth);
    }
  }
  g.SetRenderMode(Graphics::OP_REPL, 255, 0);
}

// The ring of colour that the figure leaves around itself on the second image: the mask of the
// first image subtracted from the colour, the figure itself blacked out, black made clear.
template <class Figure>
void PaintOutline(Graphics& mask, Graphics& ring, Image& maskImage, Image& ringImage, int w, int h,
                  int lineWidth, int color, const Figure& figure) {
  // White marks what will be erased. The eight black stamps open the area the outline may cover,
  // so the mask must be finished before it is subtracted below.
  mask.SetColor(COLOR_MASK_WHITE);
  mask.FillRect(0, 0, static_cast<float>(w), static_cast<float>(h));
  DrawBlack(mask, lineWidth, true, [&](int x, int y) { figure(mask, x, y); });
  ring.SetColor(color);
  ring.FillRect(0, 0, static_cast<float>(w), static_cast<float>(h));
  // Per channel, a colour value of 0x40 less white ends at 0, and less black stays 0x40. The
  // colour therefore survives only under the stamps.
  ring.SetRenderMode(Graphics::OP_SUB, 255, 255);
  ring.DrawImage(&maskImage, 0, 0);
  ring.SetRenderMode(Graphics::OP_REPL, 255, 0);
  DrawBlack(ring, lineWidth, false, [&](int x, int y) { figure(ring, x, y); });
  ringImage.SetTransparentColor(COLOR_BLACK_KEY);
  ringImage.SetTransparentEnabled(true);
}

}  // namespace

void AppData::DrawOutline(Graphics& g, int x, int y, Seb& seb, const Array<Ref<Image>>& images,
                          int frame, int lineWidth, int color) {
  // The box is {x, y, width, height}.
  const FixedArray<int, 4> box = seb.GetBoundingRect(frame);
  const int w = box[2] + 2 * lineWidth;
  const int h = box[3] + 2 * lineWidth;
  // The pair is reused while both images are large enough. New ones get exactly this call's size,
  // not the larger of old and new: a 50x20 pair asked for 30x40 becomes 30x40.
  if (!imgOutline1_ || !imgOutline2_ || imgOutline1_->Width() < w || imgOutline1_->Height() < h ||
      imgOutline2_->Width() < w || imgOutline2_->Height() < h) {
    if (imgOutline1_) imgOutline1_->Dispose();
    if (imgOutline2_) imgOutline2_->Dispose();
    imgOutline1_ = Image::CreateImage(w, h);
    imgOutline2_ = Image::CreateImage(w, h);
    graOutline1_ = imgOutline1_->GetGraphics();
    graOutline2_ = imgOutline2_->GetGraphics();
  }
  PaintOutline(*graOutline1_, *graOutline2_, *imgOutline1_, *imgOutline2_, w, h, lineWidth, color,
               [&](Graphics& target, int ox, int oy) {
                 // Taking off the box's origin puts the frame's visible corner at the offset,
                 // wherever the sprite's own origin lies.
                 seb.DrawFrame(target, static_cast<float>(ox - box[0]),
                               static_cast<float>(oy - box[1]), images, frame);
               });
  // Only w by h is copied, because a reused image may be larger and still hold an earlier figure.
  // With x 100, box[0] -8 and a line of 2, the copy starts at 90.
  g.DrawImage(imgOutline2_, static_cast<float>(x + box[0] - lineWidth),
              static_cast<float>(y + box[1] - lineWidth), 0, 0, static_cast<float>(w),
              static_cast<float>(h));
}

void AppData::DrawOutline(Graphics& g, int x, int y, Image& img, int u, int v, int w, int h,
                          int lineWidth, int color) {
  const int width = w + 2 * lineWidth;
  const int height = h + 2 * lineWidth;
  const Ref<Image> mask = Image::CreateImage(width, height);
  const Ref<Image> ring = Image::CreateImage(width, height);
  Ref<Graphics> maskGraphics;
  Ref<Graphics> ringGraphics;
  // Set up before the graphics are fetched, so both images are disposed even if fetching throws;
  // the null checks cover a graphics that was not reached.
  Finally dispose([&] {
    if (maskGraphics) maskGraphics->Dispose();
    if (ringGraphics) ringGraphics->Dispose();
    mask->Dispose();
    ring->Dispose();
  });
  maskGraphics = mask->GetGraphics();
  ringGraphics = ring->GetGraphics();
  PaintOutline(*maskGraphics, *ringGraphics, *mask, *ring, width, height, lineWidth, color,
               [&](Graphics& target, int ox, int oy) {
                 target.DrawImage(&img, static_cast<float>(ox), static_cast<float>(oy),
                                  static_cast<float>(u), static_cast<float>(v),
                                  static_cast<float>(w), static_cast<float>(h));
               });
  g.DrawImage(ring, static_cast<float>(x - lineWidth), static_cast<float>(y - lineWidth));
}

// Draws the label and returns the box around it as {x, y, width, height}, the same whether active
// or not. For text 40x12 at corner (100, 50) with margin 3, the bar is {97, 49, 46, 14} and the
// box {93, 48, 54, 16}.
Array<int> AppData::DrawCommand(Graphics& g, const String& str, int x, int y, int anchor,
                                bool active, int margin) {
  const int width = g.StringWidth(str);
  const int height = g.GetFont().GetHeight();
  const auto corner = Graphics::GetAnchorPosition(x, y, width, height, anchor);
  if (active) {
    const int color = g.GetColor();
    g.SetColor(COLOR_COMMAND_ACTIVE);
    g.FillRect(static_cast<float>(corner[0] - margin), static_cast<float>(corner[1] - 1),
               static_cast<float>(width + 2 * margin), static_cast<float>(height + 2));
    g.SetColor(color);
  }
  g.DrawString(str, static_cast<float>(corner[0]), static_cast<float>(corner[1]));
  drawCommand_tmp[0] = corner[0] - margin - 4;
  drawCommand_tmp[1] = corner[1] - 2;
  drawCommand_tmp[2] = width + 2 * margin + 8;
  drawCommand_tmp[3] = height + 4;
  return drawCommand_tmp;
}

// Here the bar has the fixed width w and is centred on x whatever the anchor says; the anchor
// places only the text and the bar's height on screen. They line up when the anchor centres the
// text horizontally.
void AppData::DrawCommand(Graphics& g, const String& str, int x, int y, int w, int anchor,
                          bool active) {
  const int width = g.StringWidth(str);
  const int height = g.GetFont().GetHeight();
  const auto corner = Graphics::GetAnchorPosition(x, y, width, height, anchor);
  if (active) {
    const int color = g.GetColor();
    g.SetColor(COLOR_COMMAND_ACTIVE);
    g.FillRect(static_cast<float>(x - w / 2), static_cast<float>(corner[1] - 1),
               static_cast<float>(w), static_cast<float>(height + 2));
    g.SetColor(color);
  }
  g.DrawString(str, static_cast<float>(corner[0]), static_cast<float>(corner[1]));
}

void AppData::Draw_fukidasi_only_limit(Graphics& g, const String& str, int ox, int oy, int color,
                                       int /*fontSize*/, int /*anchor*/) {
  auto& balloon = balloon_();
  // The balloon is shared and keeps its settings, so text, colour and spacing are set anew before
  // each drawing.
  balloon.SetText(str);
  balloon.SetTextColor(color);
  balloon.SetSpace(0, 0, 0, 0);
  balloon.Draw(g, static_cast<float>(ox), static_cast<float>(oy));
}

}  // namespace quilmar::main

namespace quilmar::main {

// A number and a sign after it, such as a percent, from the number sprite sets.
void AppData::Draw_parsent(Graphics& g, int dx, int dy, int value, int sebId, int padding,
                           int anchor, int signSebF, int signPadding) {
  const Ptr<Seb> set = resComNumber2_->seb[sebId];
  const int digitWidth = set->GetSprites(0)[0].W();
  const int signWidth = set->GetSprites(signSebF)[0].W();
  // Each digit takes its width plus padding. For 75 with digits 6 wide, padding 1, a sign 8 wide
  // and signPadding 2, digits is 14 and the whole width 24.
  const int digits = GetFig(value) * (padding + digitWidth);
  const int width = signWidth + signPadding + digits;
  if (anchor & Graphics::ANCHOR_CENTER) dx -= width / 2;
  if (anchor & Graphics::ANCHOR_RIGHT) dx -= width;
  // By now dx is the left edge of the whole group, so the number is drawn left-anchored; anchoring
  // it again would shift it away from its sign.
  DrawNumImageComma2(g, sebId, value, dx, dy, padding, 0, NUM_ANCHOR_LEFT);
  DrawSeb(g, static_cast<float>(dx + digits + signPadding), static_cast<float>(dy), set,
          resComNumber2_->img[sebId], signSebF);
}

}  // namespace quilmar::main
