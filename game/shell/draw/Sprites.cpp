/*
 * Draws the shell's sprite sets at a point and keeps a few small form and rectangle helpers beside
 * them. The set-drawing methods run through ForEachSprite, which hands over the layers of one
 * frame in order. Plain drawing then goes through DrawFlipped, which applies each sprite's flips
 * and heeds the local matrix, while the variants that size or reverse a set call the graphics
 * context themselves. The flip mode belongs to that context, so code that sets it here puts it
 * back to 0 after the draw.
 */
#include "framework/app/form/FormManagerBase.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/shell/AppData.h"

namespace quilmar::main {

using pivra::morla::ui::Sprite;

namespace {

// The flags combine as bits, 1 for u and 2 for v, so a sprite reversed both ways gives 3.
int FlipMode(const Sprite& sprite) {
  return (sprite.ReverseU() == 1 ? 1 : 0) | (sprite.ReverseV() == 1 ? 2 : 0);
}

// Calls `draw` for each sprite of the frame that an image is drawn for: absent layers and shapes
// are skipped.
template <class Draw>
void ForEachSprite(const AppDataToolkit::Seb& seb, int frame, Draw draw) {
  // Layer by layer, as GetSprites gives them, without making the array each time.
  for (int layer = 0; layer < seb.GetLayersNum(); layer++) {
    const Sprite sprite = seb.GetSprite(frame, layer);
    // Several callers index their image array with TexId, so a negative id must not get past this
    // test.
    if (sprite && sprite.TexId() >= 0) draw(sprite);
  }
}

// One sprite, with its flips holding for it alone. Under a matrix the sprite's offset is scaled and
// turned with it, so that the set turns about its own point, as the sprite sets' drawing does.
void DrawFlipped(AppDataToolkit::Graphics& g, const Sprite& sprite, Ptr<AppDataToolkit::Image> img,
                 float x, float y, int u, int v) {
  const bool underMatrix = g.CheckLocalMatrix();
  if (underMatrix) {
    // The offset goes into the matrix instead of x and y; adding it in both places would move the
    // sprite twice.
    g.PushMatrix(pivra::morla::ui::Matrix::Translate(sprite.X(), sprite.Y()));
  } else {
    x += sprite.X();
    y += sprite.Y();
  }
  g.SetFlipMode(FlipMode(sprite));
  g.DrawImage(img, x, y, u, v, sprite.W(), sprite.H());
  g.SetFlipMode(0);
  if (underMatrix) g.PopMatrix();
}

}  // namespace

// All layers are drawn from the one image given; the texture id only decides whether a sprite is
// drawn.
void AppDataToolkit::DrawSeb(Graphics& g, float x, float y, Ptr<Seb> seb, Ptr<Image> img,
                             int frame) {
  ForEachSprite(*seb, frame, [&](const Sprite& sprite) {
    DrawFlipped(g, sprite, img, x, y, sprite.U(), sprite.V());
  });
}

// ucnt steps along the texture in whole sprite widths: with U 10, W 16 and ucnt 3 the source
// starts at 58. A layer steps by its own width.
void AppDataToolkit::DrawSeb(Graphics& g, float x, float y, Ptr<Seb> seb, const Images& imgs,
                             int frame, int ucnt) {
  ForEachSprite(*seb, frame, [&](const Sprite& sprite) {
    DrawFlipped(g, sprite, imgs[sprite.TexId()], x, y, sprite.U() + ucnt * sprite.W(), sprite.V());
  });
}

void AppDataToolkit::DrawSebV(Graphics& g, float x, float y, Ptr<Seb> seb, const Images& imgs,
                              int frame, int vcnt) {
  ForEachSprite(*seb, frame, [&](const Sprite& sprite) {
    DrawFlipped(g, sprite, imgs[sprite.TexId()], x, y, sprite.U(), sprite.V() + vcnt * sprite.H());
  });
}

// Sizes are in thousandths: a sprite 40 wide at w1000 500 is drawn 20 wide. Values above 1000
// count as 1000; below 1 nothing is drawn and x comes back. A maxWidth or maxHeight other than -1
// replaces the size of every sprite before this scaling.
float AppDataToolkit::DrawSeb(Graphics& g, float x, float y, Ptr<Seb> seb, const Images& imgs,
                              int frame, int w1000, int h1000, int maxWidth, int maxHeight) {
  if (w1000 < 1 || h1000 < 1) return x;
  float right = x;
  bool drawn = false;
  ForEachSprite(*seb, frame, [&](const Sprite& sprite) {
    const int w = (maxWidth == -1 ? sprite.W() : maxWidth) * std::min(w1000, 1000) / 1000;
    const int h = (maxHeight == -1 ? sprite.H() : maxHeight) * std::min(h1000, 1000) / 1000;
    const float dx = x + sprite.X();
    g.SetFlipMode(FlipMode(sprite));
    g.DrawImage(imgs[sprite.TexId()], dx, y + sprite.Y(), sprite.U(), sprite.V(), w, h);
    g.SetFlipMode(0);
    // The first sprite sets the edge outright, since a negative offset can put its right edge left
    // of x, where a plain max would keep x.
    right = drawn ? std::max(right, dx + w) : dx + w;
    drawn = true;
  });
  return right;
}

float AppDataToolkit::DrawSeb(Graphics& g, float x, float y, Ptr<Seb> seb, const Images& imgs,
                              int frame, int w1000, int h1000) {
  return DrawSeb(g, x, y, seb, imgs, frame, w1000, h1000, -1, -1);
}

// The images come from the set's own manager. A width or height other than -1 is given to all
// drawn layers alike, and their offsets are not scaled.
void AppDataToolkit::DrawSebScale(Graphics& g, float x, float y, Ptr<Seb> seb, int frame, int width,
                                  int height) {
  const auto& imgs = seb->GetManager()->img;
  ForEachSprite(*seb, frame, [&](const Sprite& sprite) {
    g.DrawScaledImage(imgs[sprite.TexId()], x + sprite.X(), y + sprite.Y(),
                      width == -1 ? sprite.W() : width, height == -1 ? sprite.H() : height,
                      sprite.U(), sprite.V(), sprite.W(), sprite.H());
  });
}

void AppDataToolkit::DrawSebReverse(Graphics& g, float x, float y, Ptr<Seb> seb, int frame,
                                    const Images& imgs) {
  ForEachSprite(*seb, frame, [&](const Sprite& sprite) {
    // Mirrors the layout about x, not the pixels: with x 100, a sprite at offset 4 and 10 wide is
    // drawn at 86.
    g.DrawImage(imgs[sprite.TexId()], x - sprite.X() - sprite.W(), y + sprite.Y(), sprite.U(),
                sprite.V(), sprite.W(), sprite.H());
  });
}

void AppDataToolkit::DrawSeb_halfSize(Graphics& g, float x, float y, Ptr<Seb> seb,
                                      Ptr<Image> /*img*/, int frame) {
  const Sprite first = seb->GetSprite(frame, 0);
  // Layer 0 alone sets the size for the whole frame, and odd sizes round down, 15 giving 7.
  DrawSebScale(g, x, y, seb, frame, first.W() / 2, first.H() / 2);
}

void AppDataToolkit::DrawImage_halfSize(Graphics& g, float x, float y, Ptr<Image> img) {
  g.DrawScaledImage(img, x, y, img->GetWidth() / 2, img->GetHeight() / 2, 0, 0, img->GetWidth(),
                    img->GetHeight());
}

const FixedArray<int, 4>& AppDataToolkit::GetBRectSeb(const Seb& seb, int x, int y, int /*frame*/) {
  const auto rect = seb.GetBoundingRect();
  // The result lives in a member that the next call overwrites, so a caller that needs two
  // rectangles must copy the first.
  tmpInt4_ = {rect[0] + x, rect[1] + y, rect[2], rect[3]};
  return tmpInt4_;
}

bool AppDataToolkit::IsTopForm(Ptr<pivra::morla::form::FormBase> formBase) {
  const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
  // Forms are compared by address, and without a manager the answer is false.
  return manager && manager->GetTopForm().get() == formBase.get();
}

bool AppDataToolkit::Push(const Ref<pivra::morla::form::FormBase>& form) {
  const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
  // Above the form being run, so that forms pushed in one frame show in push order.
  const auto current = manager->GetCurrentForm();
  return manager->Push(current.get(), form);
}

}  // namespace quilmar::main
