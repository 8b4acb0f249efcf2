// Filling a rectangle with one sprite of a set. Mirror flags, blends and the set's offset play no
// part here.
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"

namespace pivra::morla::ui {

namespace {

using WrapModes = Seb::WrapModes;

// Passed as a width or height, this asks for the size of the sprite itself.
constexpr float OWN_SIZE = -1;

// A sprite as something to fill with: a region of an image, or a colour.
class Tile {
 public:
  Tile(const Seb& seb, int frame, int layer) : sprite(seb.GetSprite(frame, layer)) {
    // A plain colour leaves image_ unset, which is why Draw has to handle that case before it
    // touches the image.
    if (Exists() && sprite.TexId() >= 0) image_ = seb.GetImage(seb.img(), sprite.TexId());
  }

  // The positive size matters to the loops that step by it: a zero width or height would keep
  // Cover and SplitAxis from ever ending.
  bool Exists() const {
    return sprite && (sprite.TexId() >= 0 || sprite.TexId() == Sprite::TEXID_FRECT) &&
           sprite.W() > 0 && sprite.H() > 0;
  }

  // The source is measured from the sprite's own corner in its image.
  void Draw(Graphics& g, float x, float y, float width, float height, float sx, float sy, float sw,
            float sh) const {
    if (sprite.TexId() == Sprite::TEXID_FRECT) {
      g.SetColor(sprite.Color() | Graphics::BLACK);
      return g.FillRect(x, y, width, height);
    }
    g.DrawScaledImage(image_, x, y, width, height, sprite.U() + sx, sprite.V() + sy, sw, sh);
  }

  // Calls `lay` with the offset and size of each tile; the last of a row or column is cut.
  template <class Lay>
  void Cover(float width, float height, Lay lay) const {
    // A width of 25 with a sprite 10 wide gives tiles at 0, 10 and 20, the last one 5 wide. A zero
    // or negative size lays nothing.
    for (float top = 0; top < height; top += sprite.H()) {
      const float tileHeight = std::min<float>(sprite.H(), height - top);
      for (float left = 0; left < width; left += sprite.W()) {
        lay(left, top, std::min<float>(sprite.W(), width - left), tileHeight);
      }
    }
  }

  const Sprite sprite;

 private:
  Ptr<Image> image_;
};

// One stretch of an axis, and the pixels of the sprite that fill it.
struct Stretch {
  // The first pair is in drawing units, the second in pixels counted from the corner of the
  // sprite.
  float offset, length;
  int sourceOffset, sourceLength;
};

// Sizes worked out in floats must not lose a pixel.
int WholePixels(float size) { return ToInt(size + 0.001f); }

float ResolveLength(float requested, int own, WrapModes wrap) {
  // For Ratio the request is a percentage: 150 of a sprite 40 wide gives 60. A negative one falls
  // through, so -1 still means the own size, and other negative lengths end up drawing nothing.
  if (wrap == WrapModes::Ratio && requested >= 0) return own * requested / 100;
  return requested == OWN_SIZE ? own : requested;
}

template <class Visit>
void SplitAxis(float length, int own, WrapModes wrap, Visit visit) {
  // Written as a negation so that a length that is not a number is turned away too.
  if (!(length > 0)) return;
  const float first = std::min<float>(own, length);
  switch (wrap) {
    case WrapModes::Scale: return visit(Stretch{0, length, 0, own});
    case WrapModes::Magnify:
    // A length below the own size cuts the sprite instead of shrinking it: own size 20 and length
    // 8 show 8 pixels unscaled, while length 50 stretches all 20.
    case WrapModes::Ratio: return visit(Stretch{0, length, 0, WholePixels(first)});
    case WrapModes::Clamp:
      visit(Stretch{0, first, 0, WholePixels(first)});
      // The last pixel is drawn out over the rest: with own size 20 and length 50, pixel 19 fills
      // the 30 units from 20 on.
      if (length > first) visit(Stretch{first, length - first, own - 1, 1});
      return;
    case WrapModes::Repeat:
      // Own size 20 and length 50 give pieces at 0, 20 and 40, and the last takes just the first
      // 10 pixels.
      for (float offset = 0; offset < length; offset += own) {
        const float piece = std::min<float>(own, length - offset);
        visit(Stretch{offset, piece, 0, WholePixels(piece)});
      }
      return;
  }
}

}  // namespace

// Draws all layers, whereas DrawRepeat and DrawRect take layer 0 alone.
void Seb::DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame) {
  for (int layer = 0; layer < GetLayersNum(); layer++) {
    DrawRatioLayer(g, x, y, widthRatio, heightRatio, frame, layer);
  }
}

void Seb::DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio,
                         int frame, int layer) {
  if (widthRatio <= 0 || heightRatio <= 0) return;
  const Tile tile(*this, frame, layer);
  if (!tile.Exists()) return;

  const Sprite& s = tile.sprite;
  // The ratios are percentages of the area to fill, not of the picture: a sprite 20 wide at 250
  // covers 50 with tiles of 20, 20 and 10.
  const int width = ToInt(s.W() * widthRatio / 100);
  const int height = ToInt(s.H() * heightRatio / 100);
  tile.Cover(width, height, [&](float left, float top, float w, float h) {
    if (!g.CheckLocalMatrix()) {
      return tile.Draw(g, x + left + s.X(), y + top + s.Y(), w, h, 0, 0, w, h);
    }
    // With a local matrix in force, the offset of the tile goes into a pushed matrix and x, y are
    // passed unchanged. The guard pops it after each tile, so offsets don't add up.
    g.PushMatrix(Matrix::Translate(left + s.X(), top + s.Y()));
    Finally popMatrix([&] { g.PopMatrix(); });
    tile.Draw(g, x, y, w, h, 0, 0, w, h);
  });
}

void Seb::DrawRepeat(Graphics& g, float x, float y, float width, float height, int frame) {
  DrawRepeatLayer(g, x, y, width, height, frame, 0);
}

void Seb::DrawRepeatLayer(Graphics& g, float x, float y, float width, float height, int frame,
                          int layer) {
  const Tile tile(*this, frame, layer);
  if (!tile.Exists()) return;
  // The call takes the addresses of x and y and may change them, so it must come before the
  // drawing below reads them.
  g.BeginLocalCoordination(&x, &y);
  Finally endLocal([&] { g.EndLocalCoordination(); });

  const Sprite& s = tile.sprite;
  tile.Cover(ResolveLength(width, s.W(), WrapModes::Repeat),
             ResolveLength(height, s.H(), WrapModes::Repeat),
             [&](float left, float top, float w, float h) {
               tile.Draw(g, x + left + s.X(), y + top + s.Y(), w, h, 0, 0, w, h);
             });
}

void Seb::DrawRect(Graphics& g, float x, float y, float width, float height, int frame,
                   WrapModes horizontalWrap, WrapModes verticalWrap) {
  DrawRectLayer(g, x, y, width, height, frame, 0, horizontalWrap, verticalWrap);
}

void Seb::DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame,
                        int layer, WrapModes horizontalWrap, WrapModes verticalWrap) {
  const Tile tile(*this, frame, layer);
  if (!tile.Exists()) return;
  g.BeginLocalCoordination(&x, &y);
  Finally endLocal([&] { g.EndLocalCoordination(); });

  const Sprite& s = tile.sprite;
  width = ResolveLength(width, s.W(), horizontalWrap);
  height = ResolveLength(height, s.H(), verticalWrap);
  // Each row is combined with each column. With Clamp on both axes and room to spare this makes
  // four pieces: the sprite, its right edge, its bottom edge and the corner pixel.
  SplitAxis(height, s.H(), verticalWrap, [&](const Stretch& row) {
    SplitAxis(width, s.W(), horizontalWrap, [&](const Stretch& column) {
      tile.Draw(g, x + column.offset + s.X(), y + row.offset + s.Y(), column.length, row.length,
                column.sourceOffset, row.sourceOffset, column.sourceLength, row.sourceLength);
    });
  });
}

}  // namespace pivra::morla::ui
