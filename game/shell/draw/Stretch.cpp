/*
 * Fills strips, columns and panels of a requested size from a few pieces of one image: end caps
 * are drawn once and the centre piece is repeated, its last copy cut to what is left. A piece is
 * four ints, read through SX, SY, SW and SH as source position and size. The overloads taking
 * loose ints pack them into shared EXTENDIMG_ARY arrays with Store and forward to the overloads
 * taking pieces, which do the drawing. Those arrays are overwritten by later calls, so their
 * contents count only for the call being made. FillBatch wraps the drawing so that the pieces go
 * out between one BeginFill and its EndFill.
 */
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "game/shell/AppDataToolkit.h"

namespace quilmar::main {

namespace {

using Piece = Span<const int>;
constexpr int SX = AppDataToolkit::EXTENDIMG_ARY_SX, SY = AppDataToolkit::EXTENDIMG_ARY_SY,
              SW = AppDataToolkit::EXTENDIMG_ARY_SW, SH = AppDataToolkit::EXTENDIMG_ARY_SH;

// One fill batch around the drawing, when asked for; batches nest.
class FillBatch {
 public:
  // The flag is kept so that the destructor ends exactly what this constructor began. The object
  // must outlive the draws it is meant to cover.
  FillBatch(AppDataToolkit::Graphics& g, bool use) : g_(g), use_(use) {
    if (use_) g_.BeginFill();
  }
  ~FillBatch() {
    if (use_) g_.EndFill();
  }
  // A copy would call EndFill a second time for one BeginFill.
  FillBatch(const FillBatch&) = delete;
  FillBatch& operator=(const FillBatch&) = delete;

 private:
  AppDataToolkit::Graphics& g_;
  bool use_;
};

// Returns the array it has just filled, so the call can stand as an argument. Arguments may be
// evaluated in any order, so calls within one argument list must each be given a different array.
FixedArray<int, 4>& Store(FixedArray<int, 4>& ary, int sx, int sy, int sw, int sh) {
  ary = {sx, sy, sw, sh};
  return ary;
}

void DrawPiece(AppDataToolkit::Graphics& g, Ptr<AppDataToolkit::Image> img, float x, float y,
               int sx, int sy, int w, int h) {
  g.DrawImage(img, x, y, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(w),
              static_cast<float>(h));
}

// Only the drawn size is scaled; the source rectangle stays in image pixels. The position is taken
// as given, so callers scale their own steps.
void DrawScaledPiece(AppDataToolkit::Graphics& g, Ptr<AppDataToolkit::Image> img, float x, float y,
                     int sx, int sy, int w, int h, float scale) {
  g.DrawScaledImage(img, x, y, w * scale, h * scale, static_cast<float>(sx), static_cast<float>(sy),
                    static_cast<float>(w), static_cast<float>(h));
}

}  // namespace

// Lays out left cap, repeated centre and right cap along x. With w 100, caps of 20 and a centre of
// 16, the 60 between the caps is filled by three pieces of 16 and one of 12, and the right cap
// starts at ox + 80. When the caps alone reach w, no centre is drawn and they keep their full
// size. The height comes from the pieces, not from h.
void AppDataToolkit::Draw_extendImg_yoko(Graphics& g, Ptr<Image> img, int ox, int oy, int w,
                                         int /*h*/, Piece left, Piece centre, Piece right,
                                         bool useFill) {
  const FillBatch batch(g, useFill);
  int x = ox;
  if (left[SW] > 0) {
    DrawPiece(g, img, x, oy, left[SX], left[SY], left[SW], left[SH]);
    x += left[SW];
  }
  int remaining = w - left[SW] - right[SW];
  // A centre of no width would never fill the rest.
  while (remaining > 0 && centre[SW] > 0) {
    const int width = std::min(remaining, centre[SW]);
    DrawPiece(g, img, x, oy, centre[SX], centre[SY], width, centre[SH]);
    x += width;
    remaining -= width;
  }
  if (right[SW] > 0) DrawPiece(g, img, x, oy, right[SX], right[SY], right[SW], right[SH]);
}

// Uses arrays 1 to 3, while the vertical overloads use 4 to 6.
void AppDataToolkit::Draw_extendImg_yoko(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                                         int lsx, int lsy, int lsw, int lsh, int csx, int csy,
                                         int csw, int csh, int rsx, int rsy, int rsw, int rsh,
                                         bool useFill) {
  Draw_extendImg_yoko(g, img, ox, oy, w, h, Store(EXTENDIMG_ARY1, lsx, lsy, lsw, lsh),
                      Store(EXTENDIMG_ARY2, csx, csy, csw, csh),
                      Store(EXTENDIMG_ARY3, rsx, rsy, rsw, rsh), useFill);
}

// Like Draw_extendImg_yoko, but with a scale, with w as the width after scaling. The centre is
// drawn at the left cap's height, so centre[SH] is not read, and the caps are drawn without a
// check for zero width.
void AppDataToolkit::Draw_extendImg_yoko2(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                                          Piece left, Piece centre, Piece right, bool useFill,
                                          float scale) {
  const FillBatch batch(g, useFill);
  float x = static_cast<float>(ox);
  // At scale 1 the steps are whole numbers already, so this branch needs no truncation. Its early
  // return still ends the fill batch, through the destructor.
  if (scale == 1) {
    DrawPiece(g, img, x, oy, left[SX], left[SY], left[SW], left[SH]);
    x += left[SW];
    int remaining = w - left[SW] - right[SW];
    while (remaining > 0 && centre[SW] > 0) {
      const int width = std::min(remaining, centre[SW]);
      DrawPiece(g, img, x, oy, centre[SX], centre[SY], width, left[SH]);
      x += width;
      remaining -= width;
    }
    DrawPiece(g, img, x, oy, right[SX], right[SY], right[SW], right[SH]);
    return;
  }
  (void)h;
  DrawScaledPiece(g, img, x, oy, left[SX], left[SY], left[SW], left[SH], scale);
  // Steps are cut to whole pixels, so each piece starts a whole number of pixels from ox. The caps
  // are subtracted as one sum: with caps of 5 and 5 at scale 1.5, x moves by 7 while 15 is taken
  // off w.
  x += static_cast<int>(left[SW] * scale);
  int remaining = w - static_cast<int>((left[SW] + right[SW]) * scale);
  while (remaining > 0 && centre[SW] > 0) {
    // width is in source pixels, advance and remaining in drawn ones. At scale 0.5 with 15
    // remaining and a centre of 16, the first piece takes 16 and advances 8, the second takes 14
    // and advances 7, and nothing is left. At scale 1.5 with 10 remaining, a width of 6 advances
    // 9; the last pixel gives a width of 0 and ends the loop.
    const int width = std::min(static_cast<int>(remaining / scale), centre[SW]);
    const int advance = static_cast<int>(width * scale);
    // A piece that would not move x on would fill for ever.
    if (advance <= 0) break;
    DrawScaledPiece(g, img, x, oy, centre[SX], centre[SY], width, left[SH], scale);
    x += advance;
    remaining -= advance;
  }
  DrawScaledPiece(g, img, x, oy, right[SX], right[SY], right[SW], right[SH], scale);
}

void AppDataToolkit::Draw_extendImg_yoko2(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                                          int lsx, int lsy, int lsw, int lsh, int csx, int csy,
                                          int csw, int csh, int rsx, int rsy, int rsw, int rsh,
                                          bool useFill, float scale) {
  Draw_extendImg_yoko2(g, img, ox, oy, w, h, Store(EXTENDIMG_ARY1, lsx, lsy, lsw, lsh),
                       Store(EXTENDIMG_ARY2, csx, csy, csw, csh),
                       Store(EXTENDIMG_ARY3, rsx, rsy, rsw, rsh), useFill, scale);
}

// The vertical twin of Draw_extendImg_yoko: heights are summed along y and the pieces keep their
// own widths, so w has no effect. With h 50, caps of 10 and a centre of 16, the centre is drawn 16
// and then 14 high. The fill batch is not optional here.
void AppDataToolkit::Draw_extendImg_tate(Graphics& g, Ptr<Image> img, int ox, int oy, int /*w*/,
                                         int h, Piece top, Piece centre, Piece bottom) {
  const FillBatch batch(g, true);
  int y = oy;
  if (top[SH] > 0) {
    DrawPiece(g, img, ox, y, top[SX], top[SY], top[SW], top[SH]);
    y += top[SH];
  }
  int remaining = h - top[SH] - bottom[SH];
  while (remaining > 0 && centre[SH] > 0) {
    const int height = std::min(remaining, centre[SH]);
    DrawPiece(g, img, ox, y, centre[SX], centre[SY], centre[SW], height);
    y += height;
    remaining -= height;
  }
  if (bottom[SH] > 0) DrawPiece(g, img, ox, y, bottom[SX], bottom[SY], bottom[SW], bottom[SH]);
}

void AppDataToolkit::Draw_extendImg_tate(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                                         int tsx, int tsy, int tsw, int tsh, int csx, int csy,
                                         int csw, int csh, int bsx, int bsy, int bsw, int bsh) {
  Draw_extendImg_tate(g, img, ox, oy, w, h, Store(EXTENDIMG_ARY4, tsx, tsy, tsw, tsh),
                      Store(EXTENDIMG_ARY5, csx, csy, csw, csh),
                      Store(EXTENDIMG_ARY6, bsx, bsy, bsw, bsh));
}

// The vertical twin of Draw_extendImg_yoko2, with h as the height after scaling. The centre is
// drawn at the top cap's width, so centre[SW] is not read.
void AppDataToolkit::Draw_extendImg_tate2(Graphics& g, Ptr<Image> img, int ox, int oy, int /*w*/,
                                          int h, Piece top, Piece centre, Piece bottom,
                                          float scale) {
  const FillBatch batch(g, true);
  float y = static_cast<float>(oy);
  if (scale == 1) {
    DrawPiece(g, img, ox, y, top[SX], top[SY], top[SW], top[SH]);
    y += top[SH];
    int remaining = h - top[SH] - bottom[SH];
    while (remaining > 0 && centre[SH] > 0) {
      const int height = std::min(remaining, centre[SH]);
      DrawPiece(g, img, ox, y, centre[SX], centre[SY], top[SW], height);
      y += height;
      remaining -= height;
    }
    DrawPiece(g, img, ox, y, bottom[SX], bottom[SY], bottom[SW], bottom[SH]);
    return;
  }
  DrawScaledPiece(g, img, ox, y, top[SX], top[SY], top[SW], top[SH], scale);
  y += static_cast<int>(top[SH] * scale);
  int remaining = h - static_cast<int>((top[SH] + bottom[SH]) * scale);
  while (remaining > 0 && centre[SH] > 0) {
    // Height is in source pixels and advance in drawn ones. A height of 0, or one too small to
    // give a whole drawn pixel, would leave remaining unchanged, hence the break.
    const int height = std::min(static_cast<int>(remaining / scale), centre[SH]);
    const int advance = static_cast<int>(height * scale);
    if (advance <= 0) break;
    DrawScaledPiece(g, img, ox, y, centre[SX], centre[SY], top[SW], height, scale);
    y += advance;
    remaining -= advance;
  }
  DrawScaledPiece(g, img, ox, y, bottom[SX], bottom[SY], bottom[SW], bottom[SH], scale);
}

void AppDataToolkit::Draw_extendImg_tate2(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                                          int tsx, int tsy, int tsw, int tsh, int csx, int csy,
                                          int csw, int csh, int bsx, int bsy, int bsw, int bsh,
                                          float scale) {
  Draw_extendImg_tate2(g, img, ox, oy, w, h, Store(EXTENDIMG_ARY4, tsx, tsy, tsw, tsh),
                       Store(EXTENDIMG_ARY5, csx, csy, csw, csh),
                       Store(EXTENDIMG_ARY6, bsx, bsy, bsw, bsh), scale);
}

void AppDataToolkit::Draw_extendImg_tate_scale(Graphics& g, Ptr<Image> img, int ox, int oy,
                                               int /*w*/, int h, Piece top, Piece centre,
                                               Piece bottom, float scale) {
  const FillBatch batch(g, true);
  float y = static_cast<float>(oy);
  DrawPiece(g, img, ox, y, top[SX], top[SY], top[SW], top[SH]);
  y += static_cast<int>(top[SH] * scale);
  // h and remaining are counted before scaling here, unlike in Draw_extendImg_tate2, while y moves
  // by scaled steps. With h 100, caps of 20 and scale 0.5, remaining starts at 60 and the first
  // centre piece is placed at oy + 10.
  int remaining = h - top[SH] - bottom[SH];
  while (remaining > 0 && centre[SH] > 0) {
    const int height = std::min(remaining, centre[SH]);
    DrawPiece(g, img, ox, y, centre[SX], centre[SY], top[SW], height);
    y += static_cast<int>(height * scale);
    remaining -= height;
  }
  DrawPiece(g, img, ox, y, bottom[SX], bottom[SY], bottom[SW], bottom[SH]);
}

void AppDataToolkit::Draw_extendImg_tate_scale(Graphics& g, Ptr<Image> img, int ox, int oy, int w,
                                               int h, int tsx, int tsy, int tsw, int tsh, int csx,
                                               int csy, int csw, int csh, int bsx, int bsy, int bsw,
                                               int bsh, float scale) {
  Draw_extendImg_tate_scale(g, img, ox, oy, w, h, Store(EXTENDIMG_ARY4, tsx, tsy, tsw, tsh),
                            Store(EXTENDIMG_ARY5, csx, csy, csw, csh),
                            Store(EXTENDIMG_ARY6, bsx, bsy, bsw, bsh), scale);
}

// Builds a panel from three columns and three rows, each row being one Draw_extendImg_yoko call.
// Of top only the height is read; middle and bottom give their source y and height. Corners are
// drawn once, and the edges and the inside repeat.
void AppDataToolkit::Draw_extendImg_tateYoko(Graphics& g, Ptr<Image> img, int ox, int oy, int w,
                                             int h, Piece left, Piece centre, Piece right,
                                             Piece top, Piece middle, Piece bottom) {
  const FillBatch batch(g, true);
  // Every row takes the columns' x and widths and its own row's height; the first row keeps the
  // columns' own y, the others take their row's.
  auto row = [&](int y, std::optional<int> sy, int height) {
    // The row's pieces are locals, which live until the call returns and leave the shared arrays
    // alone.
    const FixedArray<int, 4> l{left[SX], sy.value_or(left[SY]), left[SW], height};
    const FixedArray<int, 4> c{centre[SX], sy.value_or(centre[SY]), centre[SW], height};
    const FixedArray<int, 4> r{right[SX], sy.value_or(right[SY]), right[SW], height};
    Draw_extendImg_yoko(g, img, ox, y, w, height, l, c, r, true);
  };
  int y = oy;
  row(y, std::nullopt, top[SH]);
  y += top[SH];
  int remaining = h - top[SH] - bottom[SH];
  while (remaining > 0 && middle[SH] > 0) {
    // The last middle row is cut in its source height too, as the height goes into all three of
    // its pieces.
    const int height = std::min(remaining, middle[SH]);
    row(y, middle[SY], height);
    y += height;
    remaining -= height;
  }
  row(y, bottom[SY], bottom[SH]);
}

void AppDataToolkit::Draw_extendImg_tateYoko2(Graphics& g, Ptr<Image> img, int ox, int oy, int w,
                                              int h, Piece piece) {
  // A tile without width or height would never move the loops on.
  if (piece[SW] <= 0 || piece[SH] <= 0) return;
  const FillBatch batch(g, true);
  // Tiles start at the top left, and the last column and row are cut to fit: with w 50 and a tile
  // of 16, the columns start at 0, 16, 32 and 48, the last one 2 wide.
  for (int y = 0; y < h; y += piece[SH]) {
    for (int x = 0; x < w; x += piece[SW]) {
      DrawPiece(g, img, ox + x, oy + y, piece[SX], piece[SY], std::min(piece[SW], w - x),
                std::min(piece[SH], h - y));
    }
  }
}

void AppDataToolkit::Draw_extendImg_tateYoko2(Graphics& g, Ptr<Image> img, int ox, int oy, int w,
                                              int h, int sx, int sy, int sw, int sh) {
  // Shares array 1 with the left cap of the horizontal overloads.
  Draw_extendImg_tateYoko2(g, img, ox, oy, w, h, Store(EXTENDIMG_ARY1, sx, sy, sw, sh));
}

}  // namespace quilmar::main
