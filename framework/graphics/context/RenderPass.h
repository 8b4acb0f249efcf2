#pragma once

#include <vector>

#include "framework/graphics/context/Graphics.h"

namespace pivra::morla::ui {

// One of the times that a primitive must be drawn for the context's render mode to come out: the
// mode to push meanwhile, and how much of each colour to keep.
class Graphics::RenderPass {
 public:
  // An image with both opaque and translucent pixels is drawn in two halves.
  static constexpr int ORDER_NONE = -1;
  static constexpr int ORDER_OPAQUE = 1;
  static constexpr int ORDER_TRANSLUCENT = 2;
  static constexpr int KEEP_OPERATOR = -1;
  static constexpr FixedArray<Color, 1> DefaultColors{Color::White()};

  // `colors` is one for all vertices or one for each; none means white.
  void Init(Graphics& g, const Ref<graphics::Material>& material, Span<const Color> colors);
  void Init(Graphics& g, int renderOperator, int renderSrcRatio, int renderDstRatio, int colorRatio,
            int alphaRatio, Span<const Color> colors);
  void Copy(const RenderPass& from) { *this = from; }

  // Both start the pass and give the colours to draw with; End must follow.
  Span<const Color> Begin();
  Span<const Color> BeginShape();
  void End();

  int RenderOperator = KEEP_OPERATOR;
  int RenderSrcRatio = 255;
  int RenderDstRatio = 0;
  std::vector<Color> Colors;
  Ref<graphics::Material> Material;  // forced: the pass then pushes no state
  int opaqueTransOrder_ = ORDER_NONE;
  int colorRatio_ = 255;
  int alphaRatio_ = 255;

 private:
  void PushState();
  Span<const Color> ScaleResult();

  Ptr<Graphics> g_;
  bool pushBlendColor_ = false;
  std::vector<Color> resultColors_;
};

}  // namespace pivra::morla::ui
