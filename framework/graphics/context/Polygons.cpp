// Free polygons, and the two ways of drawing an image that are made of them.
#include <cmath>
#include <numbers>

#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/foundation/math/FastMath.h"
#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/context/Internals.h"
#include "framework/graphics/context/RenderPass.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/graphics/render/Material.h"

namespace pivra::morla::ui {

using m3d4::util3d::FastMath;
using platform::Color;
using platform::Vector2;

namespace {

constexpr int XYZ = 3;
constexpr int UV = 2;
constexpr float MIN_IMAGE_ARC = 0.1f;  // degrees

// The smallest x and the smallest y are sought apart, so the corner need not be a vertex: (5, 0)
// and (0, 5) give (0, 0). The list must hold at least one vertex.
Vector2 TopLeftOf(Span<const float> verticies) {
  Vector2 corner{verticies[0], verticies[1]};
  for (int i = XYZ; i + XYZ <= verticies.Length(); i += XYZ) {
    corner = {std::min(corner.x, verticies[i]), std::min(corner.y, verticies[i + 1])};
  }
  return corner;
}

// From pixels of the image to the 0-1 range of its texture, whose rows run upwards.
Vector2 ToTexture(const Image& image, const graphics::Texture& texture, float u, float v) {
  if (image.IsInAtlas()) {
    u += image.atlasRegion_->X;
    v += image.atlasRegion_->Y;
  }
  return {u / texture.Width(), (texture.Height() - v) / texture.Height()};
}

// The material takes one alpha for all vertices. From 0.999 up it becomes exactly 1, so that
// rounding can't make opaque polygons count as translucent. `colors` must not be empty, which
// RenderPass::Init sees to.
float MeanAlpha(Span<const Color> colors) {
  float sum = 0;
  for (const Color& color : colors) sum += color.a;
  const float mean = sum / colors.Length();
  return mean >= 0.999f ? 1 : mean;
}

// Half the cross product of two sides is the area of a triangle: (0, 0), (10, 0), (0, 10) give 100
// / 2 = 50 pixels. The absolute value makes the winding irrelevant.
int SourceArea(Span<const float> texCoords, Span<const int> indicies) {
  int area = 0;
  for (int i = 0; i + 3 <= indicies.Length(); i += 3) {
    const auto side = [&](int to, int axis) {
      return texCoords[indicies[i + to] * UV + axis] - texCoords[indicies[i] * UV + axis];
    };
    area += ToInt(std::abs(side(1, 0) * side(2, 1) - side(2, 0) * side(1, 1)) / 2);
  }
  return area;
}

// From the centre of a box to its edge, at an angle.
Vector2 ToEdge(float angle, float width, float height) {
  // Angles run anticlockwise from the right while y runs downwards, hence the negated sine.
  const Vector2 direction{FastMath::Cos(angle), -FastMath::Sin(angle)};
  // The side that is met first sets the reach. In a box of 100 by 50, angle 0 gives 1 / (1 / 50) =
  // 50 and angle 90 gives 25. Both sizes must be above zero.
  const float reach =
      1 / std::max(std::abs(direction.x) / (width / 2), std::abs(direction.y) / (height / 2));
  return {direction.x * reach, direction.y * reach};
}

}  // namespace

void Graphics::DrawPolygons(Ptr<Image> image, Span<const float> verticies,
                            Span<const float> texCoords, Span<const int> colors,
                            Span<const int> indicies, Span<const float> pivot) {
  const util::Profiler::Controller sample("DrawPolygons");
  const int count = verticies.Length() / XYZ;
  for (const int index : indicies) checks::Index(index, count);
  if (count == 0) return;

  ImageCheckUse(image);
  const Ptr<Image> texture = image ? &TextureOwner(*image) : nullptr;
  if (texture && !texture->image_) return;
  const bool textured = image && texCoords.Length() > 0;

  const Vector2 corner = TopLeftOf(verticies);
  // Without a pivot, the anchor is the corner that the figure had before expansion, which pushes
  // each side out by half of imageExpand_.
  const Vector2 anchor = pivot.Length() > 0
                             ? Vector2{pivot[0], pivot[1]}
                             : Vector2{corner.x + imageExpand_ / 2, corner.y + imageExpand_ / 2};
  // The matrix scope may change `moved`. All vertices then shift by the difference, so the figure
  // keeps its form.
  Vector2 moved = anchor;
  const RenderMatrixScope matrix(*this, moved.x, moved.y);

  static std::vector<Color> vertexColors;
  vertexColors.clear();
  Geometry& polygons = Geometry::Scratch();
  polygons.indices.assign(indicies.begin(), indicies.end());
  for (int i = 0; i < count; i++) {
    const Span<const float> at = verticies.Slice(i * XYZ, XYZ);
    polygons.Add(at[0] + (moved.x - anchor.x), at[1] + (moved.y - anchor.y), at[2]);
    vertexColors.push_back(ArgbToColor(colors.Length() > 0 ? colors[i] : image ? WHITE : color_));
    if (!textured) continue;
    polygons.texCoords.push_back(
        ToTexture(*image, *texture->image_, texCoords[i * UV], texCoords[i * UV + 1]));
  }
  // Changes the positions in place, so it must run once, before the passes that share them.
  GetTransPointGL(polygons.positions);

  const RenderQueueScope queue(*this, textured ? image->renderQueue_ : 0);
  // Bringing the clip up to date can itself draw and call GetRenderPass, so it must be done before
  // the passes are fetched.
  UpdateGLClip();
  DrawPolygonPasses(texture, polygons, vertexColors, textured ? image : nullptr);

  if (textured) {
    CountImage(*image, SourceArea(texCoords, indicies));
    if (DrawObserver::current) DrawObserver::current->OnImage(*image);
  } else if (Config::COUNT_ENABLE) {
    Config::drawShapeCount++;
  }
}

void Graphics::DrawPolygonPasses(Ptr<Image> texture, const Geometry& polygons,
                                 Span<const Color> colors, Ptr<Image> logImage) {
  for (RenderPass& pass : GetRenderPass(texture, colors)) {
    const Span<const Color> scaled = texture ? pass.Begin() : pass.BeginShape();
    Finally endPass([&] { pass.End(); });
    // ChooseMaterial reads the render mode from the context, so it has to come after the pass has
    // pushed its mode and before End takes it back.
    Submit(ChooseMaterial(pass, texture, MeanAlpha(scaled), scaled), polygons, scaled);
    if (IsRenderGUIMode()) CountDrawCall(logImage);
  }
}

void Graphics::DrawImageRepeat(Ptr<Image> image, float x, float y, float sx, float sy, float width,
                               float height) {
  if (!CheckImage(image)) return;
  // Only a whole texture can repeat.
  if (image->IsInAtlas()) ImageAtlasManager::GetInstance()->AtlasToImage(*image);
  image->CheckUse();
  if (!image->image_) return;
  image->SetWrapMode(true);

  const float right = x + width;
  const float bottom = y + height;
  // Source and target have the same size, so pixels keep their scale and coordinates past 1 wrap:
  // a width of 100 on a texture 32 wide takes u from 0 to 3.125.
  DrawPolygons(image, {x, y, 0, right, y, 0, right, bottom, 0, x, bottom, 0},
               {sx, sy, sx + width, sy, sx + width, sy + height, sx, sy + height}, {},
               {0, 1, 2, 0, 2, 3});
}

void Graphics::DrawImageArc(Ptr<Image> image, float x, float y, float startAngle, float arcAngle) {
  if (!CheckImage(image)) return;
  image->CheckUse();
  DrawImageArc(image, x, y, 0, 0, image->Width(), image->Height(), startAngle, arcAngle);
}

// A fan from the centre: to the start of the arc, the corners that it passes, and its end.
void Graphics::DrawImageArc(Ptr<Image> image, float x, float y, float sx, float sy, float width,
                            float height, float startAngle, float arcAngle) {
  if (!CheckImage(image)) return;
  image->CheckUse();
  const float span = std::min(std::abs(arcAngle), 360.0f);
  // Written as a negation so that a NaN sweep or size returns as well.
  if (!(span >= MIN_IMAGE_ARC && width > 0 && height > 0)) return;
  // A negative arc is turned round: start 90 with arc -30 becomes start 60 with span 30.
  float start = std::fmod(arcAngle < 0 ? startAngle + arcAngle : startAngle, 360.0f);
  if (start < 0) start += 360;

  static std::vector<float> verticies, texCoords;
  static std::vector<int> indicies;
  verticies = {x + width / 2, y + height / 2, 0};
  texCoords = {sx + width / 2, sy + height / 2};
  indicies.clear();
  // Only the target grows by imageExpand_, so the image is stretched: with width 100 and expansion
  // 2, an offset of 50 lands 51 from the centre. The first rim point has no neighbour yet and adds
  // no triangle.
  const auto add = [&](Vector2 offset) {
    const int vertex = verticies.size() / XYZ;
    verticies.insert(verticies.end(), {verticies[0] + offset.x * (1 + imageExpand_ / width),
                                       verticies[1] + offset.y * (1 + imageExpand_ / height), 0});
    texCoords.insert(texCoords.end(), {texCoords[0] + offset.x, texCoords[1] + offset.y});
    if (vertex > 1) indicies.insert(indicies.end(), {0, vertex - 1, vertex});
  };

  add(ToEdge(start, width, height));
  const float diagonal = std::atan2(height, width) * 180 / std::numbers::pi_v<float>;
  const FixedArray cornerAngles{diagonal, 180 - diagonal, 180 + diagonal, 360 - diagonal};
  const FixedArray<Vector2, 4> corners{{{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};
  // The start is below 360 and the span at most 360, so the arc can end in a second turn. From 300
  // over 120 degrees, a square passes the corners at 315 and 405.
  for (int i = 0; i < 2 * corners.Length(); i++) {
    const float angle = cornerAngles[i % 4] + i / 4 * 360;
    if (angle <= start || angle >= start + span) continue;
    add({corners[i % 4].x * width / 2, corners[i % 4].y * height / 2});
  }
  add(ToEdge(start + span, width, height));
  // The pivot is the corner of the whole image, which the fan of a smaller arc may not reach.
  DrawPolygons(image, verticies, texCoords, {}, indicies, {x, y});
}

}  // namespace pivra::morla::ui
