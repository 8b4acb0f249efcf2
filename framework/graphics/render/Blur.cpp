/*
 * Blurs a render target by passing it through a scratch target of the same size: each iteration
 * copies the picture across, then writes the mean of four shifted samples back, so the next one
 * softens what the last one left.
 */
#include "framework/graphics/render/Blur.h"

#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Immediate.h"
#include "platform/Machine.h"

namespace pivra::morla::graphics {

namespace {

// Fills `to` with the mean of `from` shifted by each of the offsets, which are in pixels.
void Average(const Texture& from, const Texture& to, Span<const platform::Vector2> offsets) {
  const Immediate::TargetScope scope(to);
  // The quads are summed onto what is there, so the target has to start from zero. Each carries 1
  // / n of the colour, 0.25 for four offsets, and together they make the mean.
  Immediate::Clear(false, true, false, {});

  const float share = 1.0f / offsets.Length();
  std::vector<platform::Vertex> vertices;
  for (const platform::Vector2& offset : offsets) {
    for (const auto [u, v] : {platform::Vector2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      vertices.push_back({{2 * u - 1, 2 * v - 1, 0},
                          {u + offset.x / from.Width(), v + offset.y / from.Height()},
                          {share, share, share, share}});
    }
  }
  const platform::DrawCall call{
      .state = {.shading = platform::Shading::TintedTexture, .blend = platform::Blend::Sum},
      .texture = from.OnGpu().get()};
  platform::Machine::Current().gpu().Draw(call, platform::Primitive::Triangles, vertices);
}

}  // namespace

void Blur::Apply(const Texture& target) {
  if (!scratch_ || scratch_->Bounds() != target.Bounds()) {
    scratch_ = Texture::CreateTarget(target.Width(), target.Height(), target.Format(),
                                     ui::Image::Filter::Bilinear);
  }
  for (int i = 0; i < iterations; i++) {
    // With a blurSpread of 1 the reach goes 0.5, 1.5, 2.5. The half pixel puts each sample where
    // four texels meet, and the scratch target's bilinear filter blends them.
    const float reach = 0.5f + i * blurSpread;
    Average(target, *scratch_, {platform::Vector2{}});
    Average(*scratch_, target,
            {{-reach, -reach}, {reach, -reach}, {reach, reach}, {-reach, reach}});
  }
}

}  // namespace pivra::morla::graphics
