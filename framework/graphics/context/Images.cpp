// Drawing a rectangle of an image: culling, image clip, flips and optimise tables. What is left
// after these goes on to Bitmaps.cpp.
#include <cmath>

#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/context/Internals.h"
#include "framework/resources/text/Balloon.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::ui {

namespace {

// Takes the place of DefaultImageExpand in SetImageExpand when Config::MORLA_EDITOR is set.
// PushImageExpand stores its argument without this swap.
constexpr float EDITOR_IMAGE_EXPAND = 0.2f;

// One axis of a drawing: where it goes and where it comes from.
struct Axis {
  // All four are references into the caller's Boxes, so cutting an axis changes those Boxes
  // directly.
  float& to;
  float& toSize;
  float& from;
  float& fromSize;
};

// False when nothing is left.
bool CutAxis(Axis axis, float clip, float clipSize, bool mirrored) {
  // NaN marks an axis without a clip, which lets the image clip limit x alone or y alone.
  if (std::isnan(clip) || std::isnan(clipSize)) return true;
  const float first = std::max(axis.to, clip);
  const float last = std::min(axis.to + axis.toSize, clip + clipSize);
  // Edges that only touch leave nothing. A toSize of zero also ends here, so the divisions below
  // have a positive divisor.
  if (!(last > first)) return false;

  // Maps the kept stretch back to the source in proportion. With to 10, toSize 100, from 0,
  // fromSize 50 and a clip from 30 to 80, exactFrom is 10 and fromSize is 25.
  const float exactFrom = (first - axis.to) / axis.toSize * axis.fromSize + axis.from;
  const float fromSize = (last - axis.to) / axis.toSize * axis.fromSize + axis.from - exactFrom;
  float from = std::trunc(exactFrom);
  // The flip later turns the cut rectangle about its own middle, so the source window must be the
  // mirror image of the plain one. In the example above it starts at 0 + 50 - (25 + 10) = 15
  // instead of 10.
  if (mirrored) from = std::trunc(2 * axis.from + axis.fromSize - (fromSize + from));
  axis.to = first;
  axis.toSize = last - first;
  axis.from = from;
  axis.fromSize = fromSize;
  return fromSize > 0;
}

// Narrows an axis within a block to one piece of it, and points it at the piece's own source.
void CutToPiece(Axis axis, int offset, int source, int size) {
  // Target units per source unit, taken before either size changes. Take offset 8, source 100,
  // size 16 and an axis with from 0, fromSize 32, to 0, toSize 64. The scale is 2, and the result
  // is to 16, toSize 32, from 100, fromSize 16.
  const float scale = axis.toSize / axis.fromSize;
  float inPiece = axis.from - offset;
  if (inPiece < 0) {
    axis.to -= inPiece * scale;
    axis.toSize += inPiece * scale;
    axis.fromSize += inPiece;
    inPiece = 0;
  }
  const float excess = inPiece + axis.fromSize - size;
  if (excess > 0) {
    axis.toSize -= excess * scale;
    // Turns negative when the wanted part starts beyond the piece. DrawOptimizedRecords tests for
    // that before drawing.
    axis.fromSize = size - inPiece;
  }
  axis.from = inPiece + source;
}

// The centre is relative to the point the image is drawn at, so _drawImage passes half the size
// without adding dst.x or dst.y.
Matrix FlipMatrix(int flipmode, float centreX, float centreY) {
  switch (flipmode) {
    case Graphics::FLIP_HORIZONTAL: return Matrix::Scale(-1, 1, centreX, centreY);
    case Graphics::FLIP_VERTICAL: return Matrix::Scale(1, -1, centreX, centreY);
    case Graphics::FLIP_ROTATE: return Matrix::Scale(-1, -1, centreX, centreY);
    case Graphics::FLIP_ROTATE_LEFT: return Matrix::Rotate(-90, centreX, centreY);
    case Graphics::FLIP_ROTATE_RIGHT: return Matrix::Rotate(90, centreX, centreY);
    default: return {};
  }
}

void WarnOfImageClipOnce() {
  static bool warned = false;
  // PRINT is tested first, so a call made while it is off does not use up the one warning.
  if (!Config::PRINT || std::exchange(warned, true)) return;
  native::PivraPlugin::ShowToast("sebを使って最適化した画像に ImageClip は使えません。");
}

}  // namespace

// One slot shared by all Graphics objects, so stretch areas cannot be nested.
std::optional<Graphics::StretchArea> Graphics::stretchArea_;

void Graphics::ImageCheckUse(Ptr<Image> image) {
  if (image) image->CheckUse();
}

void Graphics::DrawImage(Ptr<Image> image, float x, float y) {
  if (!CheckImage(image)) return;
  image->CheckUse();

  if (image->HasOptimize()) {
    const float w = image->optimizeBlockWidth_;
    const float h = image->optimizeBlockHeight_;
    for (int row = 0; row < image->optimizeHeightNum_; row++) {
      for (int column = 0; column < image->optimizeWidthNum_; column++) {
        // Each block is culled and clipped by itself. With x 10 and blocks 256 wide, column 1 is
        // drawn at 266 from source x 256.
        _drawImage(*image, {x + column * w, y + row * h, w, h}, {column * w, row * h, w, h});
      }
    }
    return;
  }

  const Box own = OwnArea(*image);
  // A standard size replaces the drawn size only, one axis at a time; the source stays the whole
  // own area. Own 64 by 64 with standard width 128 and no standard height fills 128 by 64.
  const float width = image->standardWidth_ > 0 ? image->standardWidth_ : own.width;
  const float height = image->standardHeight_ > 0 ? image->standardHeight_ : own.height;
  _drawImage(*image, {x, y, width, height}, {0, 0, own.width, own.height});
}

void Graphics::DrawScaledImage(Ptr<Image> image, float dx, float dy, float width, float height,
                               float sx, float sy, float swidth, float sheight) {
  if (CheckImage(image)) _drawImage(*image, {dx, dy, width, height}, {sx, sy, swidth, sheight});
}

void Graphics::_drawImage(Image& image, Box dst, Box src) {
  // IsCulled dereferences culling_, so the test for it must come first.
  if (culling_ && IsCulled(dst)) return;
  const util::Profiler::Controller sample("DrawImage");
  image.CheckUse();
  const bool hasImageClip = !std::isnan(imageClip_[0]) || !std::isnan(imageClip_[1]);
  // Works on this call's own copies of dst and src. It runs before the observer and the flip, so
  // both see only the part that is left.
  if (hasImageClip && !CutToImageClip(image, dst, src)) return;
  if (DrawObserver::current) {
    DrawObserver::current->OnImage(image);
    // A local matrix acts about the point the image is drawn at (see BeginRenderMatrix), not
    // about the drawing's origin.
    Matrix toScreen = screenMatrix_;
    if (!localMatrixStack_.empty() && !CheckLocalCoordinate()) {
      toScreen = Matrix::Translate(-dst.x, -dst.y)
                     .PostConcat(GetLocalMatrix())
                     .PostConcat(Matrix::Translate(dst.x, dst.y))
                     .PostConcat(worldMatrix_);
    }
    float left = dst.x, top = dst.y, right = dst.x + dst.width, bottom = dst.y + dst.height;
    toScreen.MapPoints(left, top);
    toScreen.MapPoints(right, bottom);
    DrawObserver::current->OnImageArea(image, {left, top, right, bottom});
    // The flip matrix is not pushed yet and toScreen lacks it, so the mode is passed along
    // separately.
    DrawObserver::current->OnImagePart(image, {src.x, src.y, src.x + src.width, src.y + src.height},
                                       {dst.x, dst.y, dst.x + dst.width, dst.y + dst.height},
                                       toScreen, flipmode_);
  }

  if (flipmode_ == FLIP_NONE) return DrawUnflipped(image, dst, src);
  // The picture turns about the middle of the rectangle it fills, so that a stretched or
  // standard-size one stays in place.
  PushMatrix(FlipMatrix(flipmode_, dst.width / 2, dst.height / 2));
  // Keeps the matrix stack balanced even if the drawing throws.
  Finally popFlip([&] { PopMatrix(); });
  DrawUnflipped(image, dst, src);
}

// Edges that only touch count as overlapping.
bool Graphics::IsCulled(const Box& dst) const {
  // Under a local matrix dst is not the final place on the target, so nothing is culled then.
  return !CheckLocalMatrix() && (dst.x > culling_->Right() || culling_->X > dst.x + dst.width ||
                                 dst.y > culling_->Bottom() || culling_->Y > dst.y + dst.height);
}

bool Graphics::CutToImageClip(const Image& image, Box& dst, Box& src) const {
  if (image.optimizeSeb_) {
    // Such an image knows its sprites only by their exact rectangles.
    WarnOfImageClipOnce();
    return true;
  }
  // If the x axis leaves nothing, the y axis is not cut at all; the caller then drops the drawing.
  return CutAxis({dst.x, dst.width, src.x, src.width}, imageClip_[0], imageClip_[2],
                 flipmode_ & FLIP_HORIZONTAL) &&
         CutAxis({dst.y, dst.height, src.y, src.height}, imageClip_[1], imageClip_[3],
                 flipmode_ & FLIP_VERTICAL);
}

void Graphics::DrawUnflipped(Image& image, const Box& dst, const Box& src) {
  if (!image.HasOptimize()) return _drawBitmap(image, dst, src);
  // The pieces may belong to other images, so the image that owns the table is stamped here to
  // keep it from expiring.
  image.checkCount_ = Config::checkCount;
  if (image.optimizeSeb_) return DrawOptimizedSprite(image, dst, src);
  DrawOptimizedBlock(image, dst, src);
}

// Optimise tables

void Graphics::DrawOptimizedSprite(Image& image, const Box& dst, const Box& src) {
  // The first matching key wins, and without a match nothing is drawn. The position is compared as
  // whole numbers but the size exactly, so a width of 15.5 matches no whole-number key.
  for (int sprite = 0; sprite < image.GetOptimizeSebCount(); sprite++) {
    const auto key = image.GetOptimizeSeb(sprite);
    if (key[Image::OPTSEB_U] == ToInt(src.x) && key[Image::OPTSEB_V] == ToInt(src.y) &&
        key[Image::OPTSEB_W] == src.width && key[Image::OPTSEB_H] == src.height) {
      // The source restarts at 0, 0 because record offsets count from the sprite's corner. The
      // sprite number serves as the column, in row 0.
      return DrawOptimizedRecords(image, sprite, 0, dst, {0, 0, src.width, src.height});
    }
  }
}

void Graphics::DrawOptimizedBlock(Image& image, const Box& dst, Box src) {
  // Moves an axis of the source into its block, and gives the block's number.
  const auto findBlock = [](float& from, float& size, int standard, int blockSize, int blocks) {
    // Converts from standard size to the full block grid. With standard 100 and two blocks of 256,
    // from 60 becomes 307, which is block 1 at 51, and size 20 becomes 102.
    if (standard > 0) {
      from = std::trunc(from * (blockSize * blocks) / standard);
      size = std::trunc(size * (blockSize * blocks) / standard);
    }
    const int block = Div(ToInt(from), blockSize);
    from -= block * blockSize;
    return block;
  };
  const int column = findBlock(src.x, src.width, image.standardWidth_, image.optimizeBlockWidth_,
                               image.optimizeWidthNum_);
  const int row = findBlock(src.y, src.height, image.standardHeight_, image.optimizeBlockHeight_,
                            image.optimizeHeightNum_);
  if (column < 0 || column >= image.optimizeWidthNum_) return;
  if (row < 0 || row >= image.optimizeHeightNum_) return;
  // Only the block holding the source's top left corner is used; a source reaching into the next
  // block gets nothing from there.
  DrawOptimizedRecords(image, column, row, dst, src);
}

void Graphics::DrawOptimizedRecords(Image& image, int column, int row, const Box& dst,
                                    const Box& src) {
  for (int slot = 0; slot < image.optimizePass_; slot++) {
    const auto found = image.GetOptimize(column, row, slot);
    // An empty slot does not end the search, as later slots may be filled.
    if (!found) continue;
    const Image::OptimizeRecord& record = *found;
    const int reference = record[Image::OPT_REF];
    // Reference -1 means the pixels are in this image itself; other values index images_.
    const Ptr<Image> piece = reference == -1 ? &image : image.images_[reference].get();
    if (!piece) continue;
    piece->CheckUse();

    // Fresh copies for each slot, because CutToPiece changes them in place.
    Box to = dst;
    Box from = src;
    CutToPiece({to.x, to.width, from.x, from.width}, record[Image::OPT_X], record[Image::OPT_SRCX],
               record[Image::OPT_SRCW]);
    CutToPiece({to.y, to.height, from.y, from.height}, record[Image::OPT_Y],
               record[Image::OPT_SRCY], record[Image::OPT_SRCH]);
    if (!(from.width > 0 && from.height > 0)) continue;

    // Here each piece is drawn at dst's corner and its offset becomes a matrix. With dst.x 100 and
    // to.x 116, the matrix moves it by 16.
    if (CheckLocalMatrix()) {
      // All the pieces turn about the one point.
      PushMatrix(Matrix::Translate(to.x - dst.x, to.y - dst.y));
      Finally popOffset([&] { PopMatrix(); });
      _drawBitmap(*piece, {dst.x, dst.y, to.width, to.height}, from);
    } else {
      _drawBitmap(*piece, to, from);
    }
  }
}

// Settings of the image drawing

void Graphics::SetImageExpand(float expand) {
  // Only a value exactly equal to the default is swapped; others are stored as given.
  imageExpand_ =
      Config::MORLA_EDITOR && expand == DefaultImageExpand ? EDITOR_IMAGE_EXPAND : expand;
}

void Graphics::PushImageExpand(float expand) {
  // Must precede the assignment, so that the old value is the one pushed.
  PushImageExpand();
  imageExpand_ = expand;
}

void Graphics::BeginFill() {
  // Calls nest by count: only the outermost BeginFill and its matching EndFill start and end the
  // GL rendering.
  if (beginFillCount_++ > 0) return;
  beginFill_ = true;
  ClearGravityPoints();
  BeginGLRender(true);
}

void Graphics::EndFill() {
  // The zero test comes before the decrement, so an EndFill without a BeginFill is ignored and the
  // count stays at zero.
  if (beginFillCount_ == 0 || --beginFillCount_ > 0) return;
  beginFill_ = false;
  EndGLRender();
}

void Graphics::BeginStretchArea(int& x, int& width, int widthMin) {
  // A wide enough area is left untouched, and no stretch area is recorded.
  if (width >= widthMin) return;
  // The cast avoids integer division, which would give 0. Width 80 with widthMin 100 gives scale
  // 0.8: the caller lays out 100 units and they are squeezed into 80.
  stretchArea_ = {x, width, widthMin, static_cast<float>(width) / widthMin};
  PushMatrix(Matrix::Scale(stretchArea_->scale, 1));
  BeginLocalCoordination(&x);
  width = widthMin;
}

void Graphics::EndStretchArea() {
  // Lets callers end the area without knowing whether BeginStretchArea had to do anything. The
  // steps below undo its work in reverse order.
  if (!stretchArea_) return;
  EndLocalCoordination();
  PopMatrix();
  stretchArea_.reset();
}

void Graphics::MaskBalloon(int x, int y, int width, int height) {
  if (!render_) return;
  const Span<Image::BalloonRenderTask> tasks = render_->balloonRenderTasks_;
  // Only the first balloonRenderTasksNum_ entries are in use, so the rest must not be masked.
  for (const auto& task : tasks.Slice(0, render_->balloonRenderTasksNum_)) {
    task.Balloon->AddMask(x, y, width, height);
  }
}

}  // namespace pivra::morla::ui
