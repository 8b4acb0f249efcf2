// One textured quad, and what an offscreen's picture carries with it to the screen. Nearly all of a
// frame passes through here, so the usual case, a run of sprites from one atlas, does little more
// than append to the last batch.
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/graphics/context/Internals.h"
#include "framework/graphics/context/RenderPass.h"
#include "framework/graphics/render/Immediate.h"
#include "framework/graphics/render/Material.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/resources/text/Balloon.h"
#include "framework/resources/text/Font.h"

namespace pivra::morla::ui {

using graphics::Immediate;
using graphics::RectangleF;

namespace {

// In pixels. Sampling stays this far inside the source, away from its neighbours in the texture.
constexpr float NEAR_INSET = 0.005f;
constexpr float FAR_INSET = 0.01f;
constexpr int GRAYSCALE_LIFETIME = 20;  // frames

// False when nothing is left.
bool ClampSource(float& from, float& size, float limit) {
  // With a limit of 100, from -10 and size 30 become 0 and 20, while from 90 and size 30 become 90
  // and 10. A start beyond the limit gives a negative size, hence false.
  if (from < 0) {
    size += from;
    from = 0;
  }
  size = std::min(size, limit - from);
  return size > 0;
}

Immediate::Area ToArea(const RectangleF& r) { return {r.left, r.top, r.Width(), r.Height()}; }

String WithoutExtension(const String& file) {
  // Without a slash LastIndexOf gives -1, and the name starts at 0. "img/hero.v2.png" becomes
  // "hero.v2".
  const String name = file.OrEmpty().Substring(file.OrEmpty().LastIndexOf(u'/') + 1);
  return name.Contains(u'.') ? name.Substring(0, name.LastIndexOf(u'.')) : name;
}

Ref<Image> MakeGrayscale(Image& image, int x, int y, int width, int height) {
  const Array<platform::Color> pixels = image.GetPixels(x, y, width, height);
  // The plain mean of the three channels; alpha stays as it is.
  for (platform::Color& c : pixels) c.r = c.g = c.b = (c.r + c.g + c.b) / 3;

  const Ref<Image> gray = Image::CreateImage(width, height, Image::Format::ARGB32);
  gray->SetPixels(0, 0, width, height, pixels);
  gray->SetAlphaType(image.GetAlphaType());
  // Once the copy has expired and lost its picture, GetGrayscaleImage drops it from its list.
  gray->SetExpiration(true, GRAYSCALE_LIFETIME);
  gray->SetName(WithoutExtension(image.GetName()) + "_grayscale");
  return gray;
}

// How an offscreen places its dynamic layer, with y pointing down.
Matrix LayerTransform(Ptr<graphics::Offscreen> offscreen) {
  if (!offscreen) return {};
  const auto& m = offscreen->dynamicTransform_.m;
  // Flipping y on both sides changes the sign of the terms that mix x and y and of the vertical
  // move. m[5] is flipped twice and keeps its sign.
  return Matrix().SetValues({m[0], -m[1], 0, -m[4], m[5], 0, m[12], -m[13], 1});
}

}  // namespace

Graphics::Box Graphics::OwnArea(const Image& image) {
  if (!image.IsInAtlas()) return {0, 0, float(image.width_), float(image.height_)};
  const AtlasRegion& region = *image.atlasRegion_;
  return {float(region.X), float(region.Y), float(region.Width), float(region.Height)};
}

// Brings the source to pixels, clamps it to the image, picks the texture and draws it, then draws
// the texts and balloons queued on the image. An image without a loaded picture does nothing at
// all, not even for its touch areas.
void Graphics::_drawBitmap(Image& image, Box dst, Box src) {
  Image* texture = &TextureOwner(image);
  if (!texture->image_) return;

  if (image.standardWidth_ > 0 || image.standardHeight_ > 0) ToPixels(image, src);
  // Queued tasks are placed against the source before clamping, so cutting off an edge does not
  // move them.
  const Box asked = src;
  const Box own = OwnArea(image);
  const bool visible =
      ClampSource(src.x, src.width, own.width) && ClampSource(src.y, src.height, own.height);

  // Copied before the scope below is given dst.x and dst.y, so it holds the position as the caller
  // passed it.
  const Box gravity = dst;
  const RenderQueueScope queue(*this, image.renderQueue_);
  const RenderMatrixScope matrix(*this, dst.x, dst.y);
  // Done before the visibility check: touch areas count even when no part of the picture is left
  // to draw.
  if (isGUI_ && image.touchTasksNum_ > 0) RegisterTouchTasks(image, dst, asked);
  if (!visible) return;

  // A grey copy holds just the cut-out, and its source starts at 0. Otherwise the source is moved
  // to the image's place in the atlas.
  if (blendMode_ == BLEND_GRAYSCALE && !texture->image_->IsRenderTarget()) {
    texture = &GetGrayscaleImage(image, src);
  } else {
    src.x += own.x;
    src.y += own.y;
  }
  DrawTexture(*texture, dst, src, gravity);
  CountImage(image, ToInt(src.width * src.height));
  texture->checkCount_ = Config::checkCount;

  if (isGUI_ && image.textRenderTasksNum_ + image.balloonRenderTasksNum_ > 0) {
    DrawQueuedTasks(image, dst, asked);
  }
}

// Sources are given at the image's standard size, but those from a block table are pixels already.
void Graphics::ToPixels(const Image& image, Box& src) {
  if (image.HasOptimize() && !image.optimizeSeb_) return;
  if (image.standardWidth_ > 0) {
    // With a standard width of 100 and a real one of 200, x = 10 becomes 20. Each axis is scaled
    // on its own, and one without a standard size is left as it is.
    src.x = src.x * image.width_ / image.standardWidth_;
    src.width = src.width * image.width_ / image.standardWidth_;
  }
  if (image.standardHeight_ > 0) {
    src.y = src.y * image.height_ / image.standardHeight_;
    src.height = src.height * image.height_ / image.standardHeight_;
  }
}

// Points `src` at the whole of the copy.
Image& Graphics::GetGrayscaleImage(Image& image, Box& src) {
  const Box own = OwnArea(image);
  // The 0.1 lifts a value that scaling left just short, such as 9.95, to 10. The limits keep the
  // cut-out inside the image and at least one pixel in size.
  const auto whole = [](float value, int least, int most) {
    return std::max(least, std::min(ToInt(value + 0.1f), most));
  };
  const int x = whole(src.x, 0, own.width - 1);
  const int y = whole(src.y, 0, own.height - 1);
  const int width = whole(src.width, 1, own.width - x);
  const int height = whole(src.height, 1, own.height - y);
  src = {0, 0, float(width), float(height)};

  // Swept before the search, so that a copy whose picture is gone cannot be returned.
  std::erase_if(grayscaleImages_, [](const GrayscaleImage& copy) { return !copy.Image->image_; });
  for (const GrayscaleImage& copy : grayscaleImages_) {
    // A copy serves exactly one rectangle of one source; a shift by a single pixel makes another.
    if (copy.X == x && copy.Y == y && copy.Width == width && copy.Height == height &&
        copy.Source.Lock() == &image) {
      return *copy.Image;
    }
  }
  grayscaleImages_.push_back(
      {RefTo(&image), MakeGrayscale(image, x, y, width, height), x, y, width, height});
  return *grayscaleImages_.back().Image;
}

void Graphics::DrawTexture(Image& texture, const Box& dst, const Box& src, const Box& gravity) {
  const float textureWidth = texture.image_->Width();
  const float textureHeight = texture.image_->Height();
  // Source y counts down from the top, v up from the bottom. In a texture 100 high, y = 10 and
  // height 20 end at 30, so v starts at about 0.7 and spans about 0.2.
  const Box uv{(src.x + NEAR_INSET) / textureWidth,
               (textureHeight - (src.y + src.height - FAR_INSET)) / textureHeight,
               (src.width - NEAR_INSET - FAR_INSET) / textureWidth,
               (src.height - NEAR_INSET - FAR_INSET) / textureHeight};
  // Half the expansion goes to each side: 2 widens the area by 1 at every edge.
  const float margin = imageExpand_ / 2;
  const RectangleF area(dst.x - margin, dst.y - margin, dst.x + dst.width + margin,
                        dst.y + dst.height + margin);

  if (IsRenderGUIMode() && CanDrawDirectly()) {
    UpdateGUIGroup();
    Immediate::DrawGuiTexture(
        *texture.image_, ToArea(GetTransRect(area)), {uv.x, uv.y, uv.width, uv.height},
        texture.GetAlphaType() != Image::ALPHATYPE_OPAQUE, ToArea(clipRegion_));
    return CountDrawCall(&texture);
  }

  // Comes before the cache check, because writing a new clip can flush the batches and reset the
  // cache.
  UpdateGLClip();
  const Quad quad = GetTransRectGL(
      area, {gravity.x, gravity.y, gravity.x + gravity.width, gravity.y + gravity.height});
  if (renderCache_.Empty || renderCache_.key != CacheKey(texture)) {
    return DrawTexturePasses(texture, quad, uv);
  }
  // On a hit the quad goes to the batch of each pass with the colour kept for it, without choosing
  // materials again.
  for (int i = 0; i < renderCache_.Count; i++) {
    renderCache_.Meshes[i]->AddQuad(quad, uv.x, uv.y, uv.width, uv.height, renderCache_.Colors[i]);
  }
}

bool Graphics::CanDrawDirectly() const {
  // A forced material, a local matrix or a figure clip needs the full path through the render
  // passes.
  return renderIsReplace_ && (blendMode_ == BLEND_NONE || blendMode_ == BLEND_GRAYSCALE) &&
         !renderForceMaterial_ && !CheckLocalMatrix() && !setFigureClip_ && !useFigureClip_;
}

Graphics::RenderCache::Key Graphics::CacheKey(Image& texture) const {
  // State that is missing here but changes how a quad is drawn must reset the cache when it
  // changes, as SetMaterial and StoreClip do.
  return {&texture, texture.GetAlphaType(), renderQueue_, meshId_, clipEnable_};
}

void Graphics::DrawTexturePasses(Image& texture, const Quad& quad, const Box& uv) {
  renderCache_.Reset();
  renderCache_.Count = 0;
  for (RenderPass& pass : GetRenderPass(&texture)) {
    const Color color = pass.Begin()[0];
    // Closes the pass even if choosing the material or drawing throws.
    Finally endPass([&] { pass.End(); });
    const Ref<graphics::Material> material = ChooseMaterial(pass, &texture, color.a);

    if (IsRenderGUIMode()) {
      const float right = uv.x + uv.width;
      const float top = uv.y + uv.height;
      Immediate::DrawQuad(*material, {{{quad[0], {uv.x, top}, color},
                                       {quad[1], {right, top}, color},
                                       {quad[2], {right, uv.y}, color},
                                       {quad[3], {uv.x, uv.y}, color}}});
      CountDrawCall(&texture);
    } else {
      const Ref<graphics::MeshBuilder>& builder = GetMeshManager()->GetMeshBuilder(material);
      builder->AddQuad(quad, uv.x, uv.y, uv.width, uv.height, color);
      // Meshes and Colors run in parallel, one entry per pass, for DrawTexture to replay.
      renderCache_.Meshes[renderCache_.Count] = builder;
      renderCache_.Colors[renderCache_.Count++] = color;
    }
  }
  renderCache_.key = CacheKey(texture);
  // In GUI mode the quads were drawn at once and no builder was stored, so there is nothing to
  // reuse.
  renderCache_.Empty = IsRenderGUIMode();
}

// What was queued on the image

void Graphics::RegisterTouchTasks(const Image& image, const Box& dst, const Box& src) {
  for (int i = 0; i < image.touchTasksNum_; i++) {
    const Image::TouchTask task = Span<const Image::TouchTask>(image.touchTasks_)[i];
    if (task.Surface->ExistTouchComponent(*task.Component)) continue;
    // A copy is placed, so the queued component keeps its position within the image for the next
    // draw. With x = 30, src.x = 10 and dst.x = 100 it lands at 120.
    const auto placed = MakeRef<surface::TouchComponent>(*task.Component);
    placed->hasCount = 0;
    placed->x = ToInt(dst.x + placed->x - src.x);
    placed->y = ToInt(dst.y + placed->y - src.y);
    task.Surface->AddTouchComponent(placed);
  }
}

void Graphics::DrawQueuedTasks(const Image& image, const Box& dst, const Box& src) {
  // The smaller ratio keeps texts and balloons in proportion: 100 x 100 drawn to 200 x 100 gives
  // 1, not 2.
  const float ratio = std::min(dst.width / src.width, dst.height / src.height);
  const auto placeX = [&](float x) { return dst.x + ratio * (x - src.x); };
  const auto placeY = [&](float y) { return dst.y + ratio * (y - src.y); };

  PushClip();
  Finally popClip([&] { PopClip(); });
  ClipRect(dst.x, dst.y, dst.width, dst.height);
  // The texts were given their localized size when they were queued.
  Font::PushLocalizeSetting(false);
  Finally popLocalize([] { Font::PopLocalizeSetting(); });

  for (int i = 0; i < image.textRenderTasksNum_; i++) {
    const Image::TextRenderTask task = Span<const Image::TextRenderTask>(image.textRenderTasks_)[i];
    // The size is changed on a copy; the task's own font is scaled afresh at each draw.
    Font font(*task.Font);
    font.SetSize(ToInt(ratio * task.Font->usedSize_ + 0.01f), false);
    PushFont(font);
    Finally popFont([&] { PopFont(); });
    DrawString(task.Text, placeX(task.X), placeY(task.Y), task.Anchor, task.Color);
  }

  for (int i = 0; image.IsRenderBalloon() && i < image.balloonRenderTasksNum_; i++) {
    const auto task = Span<const Image::BalloonRenderTask>(image.balloonRenderTasks_)[i];
    Balloon& balloon = *task.Balloon;
    // The capture saves the scale before the next line changes it. Without the restore, each draw
    // would multiply it once more.
    Finally restoreScale([&, scale = balloon.scale2_] { balloon.scale2_ = scale; });
    balloon.scale2_ *= ratio;
    balloon.Draw(*this, placeX(task.X), placeY(task.Y), LayerTransform(task.Offscreen));
  }
}

}  // namespace pivra::morla::ui
