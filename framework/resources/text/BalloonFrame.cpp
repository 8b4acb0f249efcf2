/*
 * Draws a speech balloon's box and tail from the slices of a sprite set, or copies both from an
 * image prepared beforehand. MakeTemplate fills that image with boxes in eleven widths, drawn
 * slice by slice through DrawTemplate, and DrawFromTemplate picks the one that fits. This needs
 * the same sprite set and box height as the template has. When it returns false nothing has been
 * drawn, and Draw and DrawTail can do the work instead.
 */
#include "framework/resources/text/BalloonFrame.h"

#include <algorithm>
#include <vector>

#include "framework/app/canvas/Pivralib.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/Balloon.h"

namespace pivra::morla::ui {
namespace {

using graphics::RectangleF;
using R::Library::Pivralib;

// These are frame numbers in the sprite set, passed to Seb as they stand, so their order must
// match it.
enum Slice {
  TOP_LEFT,
  TOP,
  TOP_RIGHT,
  LEFT,
  CENTER,
  RIGHT,
  BOTTOM_LEFT,
  BOTTOM,
  BOTTOM_RIGHT,
  TAIL
};

constexpr int TAIL_HALF_WIDTH = 5;
constexpr int TAIL_OVERLAP = 4;    // with the bottom of the box
constexpr int TAIL_CLEARANCE = 4;  // from the sides of the box

constexpr int TEMPLATE_STEP = 10;
constexpr int TEMPLATE_WIDEST = 110;
constexpr int TEMPLATE_ROWS = 6;
// Up to this width, a balloon rounded up to the next template would look bloated.
constexpr int NARROW_WIDTH = 24;

struct Template {
  Ref<Image> image;
  Ref<Seb> seb;
  int height = 0;                  // of a box, without the tail
  std::vector<type::Rect> pieces;  // the narrowest first
};

Template readyMade;

// Two to a row, a narrow one beside a wide one.
std::vector<type::Rect> PlanTemplate(int boxHeight) {
  const int height = boxHeight + BalloonFrame::TAIL_LENGTH;
  std::vector<type::Rect> pieces;
  for (int row = 0; row < TEMPLATE_ROWS; row++) {
    const int narrow = row * TEMPLATE_STEP;
    const int y = row * (height + 1);
    // Row 0 holds just the 110 wide piece; row 3 holds 30 at x 0 and 80 at x 31. Together the rows
    // give the multiples of 10 from 10 to 110.
    if (narrow > 0) pieces.emplace_back(0, y, narrow, height);
    pieces.emplace_back(narrow > 0 ? narrow + 1 : 0, y, TEMPLATE_WIDEST - narrow, height);
  }
  // The binary search in DrawFromTemplate relies on this order.
  std::ranges::sort(pieces, {}, &type::Rect::Width);
  return pieces;
}

}  // namespace

BalloonFrame::BalloonFrame(Ref<Seb> seb) : seb_(std::move(seb)) {
  if (!seb_) return;
  leftWidth = seb_->GetBRect(TOP_LEFT).Width;
  rightWidth = seb_->GetBRect(TOP_RIGHT).Width;
  topHeight = seb_->GetBRect(TOP_LEFT).Height;
  bottomHeight = seb_->GetBRect(BOTTOM_LEFT).Height;
}

void BalloonFrame::Draw(Graphics& g, const RectangleF& box) const {
  if (!seb_) return;
  const float middleX = box.left + leftWidth, rightX = box.right - rightWidth;
  const float middleY = box.top + topHeight, bottomY = box.bottom - bottomHeight;
  // A box smaller than its corners gives a negative size. It is raised to 0, which draws nothing,
  // because DrawRepeat takes -1 for the sprite's own size.
  const int middleWidth = std::max(ToInt(rightX - middleX + 0.5f), 0);
  const int middleHeight = std::max(ToInt(bottomY - middleY + 0.5f), 0);

  seb_->Draw(g, box.left, box.top, TOP_LEFT);
  seb_->Draw(g, rightX, box.top, TOP_RIGHT);
  seb_->Draw(g, box.left, bottomY, BOTTOM_LEFT);
  seb_->Draw(g, rightX, bottomY, BOTTOM_RIGHT);
  Balloon::DrawRepeat(g, middleX, box.top, middleWidth, -1, *seb_, TOP);
  Balloon::DrawRepeat(g, middleX, bottomY, middleWidth, -1, *seb_, BOTTOM);
  Balloon::DrawRepeat(g, box.left, middleY, -1, middleHeight, *seb_, LEFT);
  Balloon::DrawRepeat(g, rightX, middleY, -1, middleHeight, *seb_, RIGHT);
  Balloon::DrawRepeat(g, middleX, middleY, middleWidth, middleHeight, *seb_, CENTER);
}

void BalloonFrame::DrawTail(Graphics& g, const RectangleF& box, float pointX) const {
  if (!seb_) return;
  // In a box from 0 to 60, a point at 30 starts the sprite at 25; a point at 8 would start it at
  // 3, too near the side.
  const float x = pointX - TAIL_HALF_WIDTH;
  if (x >= box.left + TAIL_CLEARANCE &&
      x + seb_->GetBRect(TAIL).Width <= box.right - TAIL_CLEARANCE)
    seb_->Draw(g, x, box.bottom - TAIL_OVERLAP, TAIL);
}

bool BalloonFrame::DrawFromTemplate(Graphics& g, const RectangleF& box) const {
  const int width = ToInt(box.Width() + 0.5f);
  if (!Balloon::HasTemplate() || seb_ != readyMade.seb ||
      ToInt(box.Height() + 0.5f) != readyMade.height)
    return false;
  // Finds the narrowest piece that covers the box: 43 gets the piece of 50, 111 gets none. Up to
  // 24 only an exact match will do, so 23 is refused although 30 would cover it.
  const auto piece = std::ranges::lower_bound(readyMade.pieces, width, {}, &type::Rect::Width);
  if (piece == readyMade.pieces.end() || (width <= NARROW_WIDTH && piece->Width != width))
    return false;
  // The surplus is split between both sides: 43 drawn with the piece of 50 starts 3.5 pixels
  // further left.
  g.DrawImage(readyMade.image, box.left - (piece->Width - width) / 2.0f, box.top, piece->X,
              piece->Y, piece->Width, piece->Height);
  return true;
}

void Balloon::MakeTemplate() {
  if (readyMade.image) readyMade.image->Dispose();
  // Emptied before the new image is drawn, so that HasTemplate does not report the disposed one.
  readyMade = {};

  Template made{.seb = Pivralib::Balloon()};
  const BalloonFrame frame(made.seb);
  // The corners alone fill this height, so the LEFT, CENTER and RIGHT slices get no room in a
  // ready-made box.
  made.height = frame.topHeight + frame.bottomHeight;
  made.pieces = PlanTemplate(made.height);
  const int rowHeight = made.height + BalloonFrame::TAIL_LENGTH + 1;
  made.image = Image::CreateImage(TEMPLATE_WIDEST + 1, TEMPLATE_ROWS * rowHeight,
                                  Image::Format::ARGB32, Image::Filter::Point);
  graphics::Offscreen::Render(*made.image, [&](Graphics& g, graphics::Offscreen&) {
    for (const type::Rect& piece : made.pieces)
      DrawTemplate(g, piece.X, piece.Y, piece.Width, made.height);
    return true;
  });
  made.image->SetName("Balloon");
  readyMade = std::move(made);
}

bool Balloon::HasTemplate() { return readyMade.image != nullptr; }

void Balloon::DrawTemplate(Graphics& g, float x, float y, int width, int height) {
  const BalloonFrame frame(Pivralib::Balloon());
  const RectangleF box(x, y, x + width, y + height);
  frame.Draw(g, box);
  frame.DrawTail(g, box, x + width / 2);
}

void Balloon::DrawRepeat(Graphics& g, float x, float y, int width, int height, Seb& seb,
                         int frame) {
  const Sprite tile = seb.GetSprite(frame, 0);
  // With a tile of size 0 the loops below would never advance.
  if (!tile || tile.W() < 1 || tile.H() < 1) return;
  if (width == -1) width = tile.W();
  if (height == -1) height = tile.H();
  const Ref<Image> image = seb.Resource->img[tile.TexId()];
  for (int dy = 0; dy < height; dy += tile.H()) {
    for (int dx = 0; dx < width; dx += tile.W()) {
      // The last tile is cut to what is left: a width of 25 with tiles of 10 draws 10, 10 and 5.
      g.DrawImage(image, x + dx, y + dy, tile.U(), tile.V(), std::min(tile.W(), width - dx),
                  std::min(tile.H(), height - dy));
    }
  }
}

}  // namespace pivra::morla::ui
