// From a drawing state to name bits, and from those to a name and render states.
#include "framework/graphics/render/ShaderBuilder.h"

#include <algorithm>
#include <unordered_map>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"

namespace pivra::morla::graphics {

using platform::AlphaTest;
using platform::Blend;
using platform::Depth;
using platform::RenderState;
using platform::Shading;
using platform::Stencil;
using ui::Graphics;
using ui::Image;
using B = ShaderBuilder;

namespace {

// Init sorts alpha by these limits: 0.01 to 0.99, both included, counts as translucent.
constexpr float NEARLY_CLEAR = 0.01f;
constexpr float NEARLY_OPAQUE = 0.99f;

constexpr int BitIf(bool condition, int bit) { return condition ? bit : 0; }

struct NamePiece {
  int bit;
  const char* text;
};

String Pieces(int bits, Span<const NamePiece> pieces) {
  String text = "";
  for (const NamePiece& piece : pieces) {
    if (bits & piece.bit) text += piece.text;
  }
  return text;
}

// ShaderManager keeps shaders by name, so bit sets that differ in their render states must not
// share one. GUI, TEXTURE and OPAQUE together, 1 + 16 + 256 = 273, give
// "Pivra/GUI/Texture-Opaque".
String BuildName(int bits) {
  if (bits & B::NAMEBIT_CLEAR) {
    return "Pivra/Clear/" + Pieces(bits, {{B::NAMEBIT_CLEAR_COLOR, "Color"},
                                          {B::NAMEBIT_CLEAR_DEPTH, "Depth"},
                                          {B::NAMEBIT_CLEAR_STENCIL, "Stencil"}});
  }
  return "Pivra/" +
         Pieces(bits, {{B::NAMEBIT_GUI, "GUI/"},
                       {B::NAMEBIT_SETCLIP, bits & B::NAMEBIT_MASKMODE ? "Mask/" : "Clip/"},
                       {B::NAMEBIT_UNTICOLOR, "Unc/"},
                       {B::NAMEBIT_USECLIP, "Clipped"}}) +
         (bits & B::NAMEBIT_TEXTURE ? "Texture" : "Shape") +
         Pieces(bits, {{B::NAMEBIT_BLEND, "Blend"},
                       {B::NAMEBIT_ADD, "-Add"},
                       {B::NAMEBIT_SUB, "-Sub"},
                       {B::NAMEBIT_INDEX0, "0"},
                       {B::NAMEBIT_INDEX1, "1"},
                       {B::NAMEBIT_INDEX2, "2"},
                       {B::NAMEBIT_OPAQUE, "-Opaque"},
                       {B::NAMEBIT_TRANSPARENT, "-Trans"},
                       {B::NAMEBIT_ALPHATEST, "-Alpha"},
                       {B::NAMEBIT_OPATRANS1, "OT1"},
                       {B::NAMEBIT_OPATRANS2, "OT2"}});
}

Shading ShadingOf(int bits) {
  if (!(bits & B::NAMEBIT_TEXTURE)) return Shading::Flat;
  if (bits & B::NAMEBIT_BLEND) return Shading::BlendedTexture;
  return bits & (B::NAMEBIT_UNTICOLOR | B::NAMEBIT_SETCLIP) ? Shading::Texture
                                                            : Shading::TintedTexture;
}

// INDEX2 is tested before the operator because darkening the destination is the same for adding
// and subtracting. An adding cross-fade, say 128 of the source and 127 of the destination, is
// plain alpha blending.
Blend BlendOf(int bits) {
  if (!(bits & (B::NAMEBIT_ADD | B::NAMEBIT_SUB)))
    return bits & B::NAMEBIT_OPAQUE ? Blend::Off : Blend::Alpha;
  if (bits & B::NAMEBIT_INDEX2) return Blend::Darken;
  if (bits & B::NAMEBIT_ADD) return bits & B::NAMEBIT_INDEX0 ? Blend::Alpha : Blend::Add;
  return bits & B::NAMEBIT_INDEX0 ? Blend::CrossSubtract : Blend::Subtract;
}

AlphaTest AlphaTestOf(int bits) {
  if (bits & B::NAMEBIT_OPATRANS1) return AlphaTest::Opaque;
  if (bits & B::NAMEBIT_OPATRANS2) return AlphaTest::Translucent;
  return bits & B::NAMEBIT_ALPHATEST ? AlphaTest::Visible : AlphaTest::All;
}

RenderState StateOf(int bits) {
  if (bits & B::NAMEBIT_CLEAR) {
    return {.blend = Blend::Off,
            .depth = bits & B::NAMEBIT_CLEAR_DEPTH ? Depth::Overwrite : Depth::Ignore,
            .stencil = bits & B::NAMEBIT_CLEAR_STENCIL ? Stencil::Unset : Stencil::Ignore,
            .writeColor = (bits & B::NAMEBIT_CLEAR_COLOR) != 0};
  }
  // GUI draws lie at the very front of a depth buffer that every flush leaves clear, so they need
  // no test.
  const bool gui = bits & B::NAMEBIT_GUI;
  // A clip write leaves its mark in the stencil alone. The alpha test keeps the invisible parts of
  // an image out of it, and mask mode takes the drawn area away instead of adding it.
  if (bits & B::NAMEBIT_SETCLIP) {
    return {.shading = ShadingOf(bits),
            .alphaTest = AlphaTest::Visible,
            .blend = Blend::Off,
            .depth = gui ? Depth::Ignore : Depth::Test,
            .stencil = bits & B::NAMEBIT_MASKMODE ? Stencil::Unset : Stencil::Set,
            .writeColor = false};
  }
  const Depth meshDepth = bits & B::NAMEBIT_TRANSPARENT ? Depth::Test : Depth::TestAndWrite;
  return {.shading = ShadingOf(bits),
          .alphaTest = gui ? AlphaTest::All : AlphaTestOf(bits),
          .blend = BlendOf(bits),
          .depth = gui ? Depth::Ignore : meshDepth,
          .stencil = bits & B::NAMEBIT_USECLIP ? Stencil::WhereSet : Stencil::Ignore};
}

// A clip write goes to 3000 even in GUI mode, while any other GUI draw stays at 2000 whatever its
// blending. A transparent mesh draw with INDEX2 gets 2999, just ahead of one with INDEX1 at 3000.
int QueueOf(int bits) {
  if (bits & B::NAMEBIT_CLEAR) return Shader::QUEUE_GEOMETRY;
  if (bits & B::NAMEBIT_SETCLIP) return Shader::QUEUE_TRANSPARENT;
  if (bits & B::NAMEBIT_GUI) return Shader::QUEUE_GEOMETRY;
  const int queue = bits & B::NAMEBIT_TRANSPARENT ? Shader::QUEUE_TRANSPARENT
                    : bits & B::NAMEBIT_ALPHATEST ? Shader::QUEUE_ALPHATEST
                                                  : Shader::QUEUE_GEOMETRY;
  // The destination is darkened before the source's share is added to it.
  return bits & B::NAMEBIT_INDEX2 ? queue - 1 : queue;
}

}  // namespace

// Sets every field, so one builder can serve many draws, and GetNameId must come after it. The
// operator is settled first, because the untinted flag and the alpha type depend on whether the
// draw replaces the destination.
void ShaderBuilder::Init(Graphics& g, Ptr<Image> image, Span<const platform::Color> colors,
                         bool clipRegion, int order, bool depth, bool color, float alpha,
                         bool stencil) {
  useTexture = image != nullptr;
  renderOperator = g.renderOperator_;
  renderSrcAlpha = g.renderSrcRatio_;
  renderDstAlpha = g.renderDstRatio_;
  // Adding a full source to nothing of the destination is a plain replacement. Turning 255 and 0
  // into OP_REPL lets the image keep its own alpha type, while a draw that stays OP_ADD is made
  // transparent below.
  if (renderOperator == Graphics::OP_ADD && renderSrcAlpha >= 255 && renderDstAlpha == 0) {
    renderOperator = Graphics::OP_REPL;
  }
  const bool replaces = renderOperator == Graphics::OP_REPL;
  isGUI = g.IsRenderGUIMode();

  setClip = clipRegion || g.setFigureClip_;
  maskMode = g.setFigureClip_ && g.isFigureClipMask_;
  useClip = g.clipEnable_;
  useBlendColor = !setClip && g.blendMode_ == Graphics::BLEND_COLOR;
  // The tint can be left out only where it would not show: full alpha, a plain replacement and
  // vertex colours that are all white. An empty list of colours passes, as none_of is true for it.
  untiColor = !setClip && useTexture && alpha >= NEARLY_OPAQUE && replaces &&
              renderSrcAlpha >= 255 && g.blendMode_ == Graphics::BLEND_NONE &&
              std::ranges::none_of(
                  colors, [](const platform::Color& c) { return c.r < 1 || c.g < 1 || c.b < 1; });

  clearDepth = depth;
  clearColor = color;
  clearStencil = stencil;

  opaTransOrder = order;
  alphaType = image ? image->GetAlphaType() : Image::ALPHATYPE_UNKNOWN;
  // An order of 1 or 2 is itself stored as the alpha type, which ties these two numbers to the
  // ALPHATYPE constants of Image.
  if (order == 1 || order == 2) alphaType = order;
  // Alpha 0.5 makes even an opaque image transparent, and so does any operator but replacement.
  // When replacing, alpha 0.005 turns an opaque image into an alpha-tested one, and alpha 1 leaves
  // the type alone.
  if (!replaces || (alpha >= NEARLY_CLEAR && alpha <= NEARLY_OPAQUE)) {
    alphaType = Image::ALPHATYPE_TRANSPARENT;
  } else if (alpha < NEARLY_CLEAR && alphaType == Image::ALPHATYPE_OPAQUE) {
    alphaType = Image::ALPHATYPE_ALPHATEST;
  }
}

// The sum is tested first: 100 and 155 make 255 and give INDEX0. Adding at 255 and 255 gives
// INDEX1, since the destination stays whole, and adding at 100 and 100 gives INDEX2. A replacement
// has no form and only tells whether the image is opaque.
int ShaderBuilder::OperatorBits() const {
  const bool crossFade = renderSrcAlpha + renderDstAlpha == 255;
  const auto form = [&](bool sourceShare) {
    return crossFade ? NAMEBIT_INDEX0 : sourceShare ? NAMEBIT_INDEX1 : NAMEBIT_INDEX2;
  };
  if (renderOperator == Graphics::OP_ADD) return NAMEBIT_ADD | form(renderDstAlpha == 255);
  if (renderOperator == Graphics::OP_SUB) return NAMEBIT_SUB | form(renderSrcAlpha >= 1);
  return BitIf(alphaType == Image::ALPHATYPE_OPAQUE, NAMEBIT_OPAQUE);
}

// Fields that do not matter for a kind of draw are left out, so that they make no extra variants.
// A clear ignores everything else, a clip write drops clip, blend and operator, and a GUI draw
// drops the two passes and the alpha type, except for the OPAQUE bit from OperatorBits.
int ShaderBuilder::GetNameId() const {
  const int clears = BitIf(clearColor, NAMEBIT_CLEAR_COLOR) |
                     BitIf(clearDepth, NAMEBIT_CLEAR_DEPTH) |
                     BitIf(clearStencil, NAMEBIT_CLEAR_STENCIL);
  if (clears != 0) return clears;

  int bits = BitIf(isGUI, NAMEBIT_GUI) | BitIf(useTexture, NAMEBIT_TEXTURE);
  if (setClip) return bits | NAMEBIT_SETCLIP | BitIf(maskMode, NAMEBIT_MASKMODE);

  bits |= BitIf(useClip, NAMEBIT_USECLIP) | BitIf(useBlendColor, NAMEBIT_BLEND) |
          BitIf(untiColor, NAMEBIT_UNTICOLOR) | OperatorBits();
  if (isGUI) return bits;
  return bits | BitIf(alphaType == Image::ALPHATYPE_ALPHATEST, NAMEBIT_ALPHATEST) |
         BitIf(alphaType == Image::ALPHATYPE_TRANSPARENT, NAMEBIT_TRANSPARENT) |
         BitIf(opaTransOrder == 1, NAMEBIT_OPATRANS1) |
         BitIf(opaTransOrder == 2, NAMEBIT_OPATRANS2);
}

String ShaderBuilder::GetName(int bits) {
  static std::unordered_map<int, String> nameCache_;
  String& name = nameCache_[bits];
  if (!name) name = BuildName(bits);
  return name;
}

// Makes a new Shader on each call and does not register it, so reuse is up to the caller.
Ref<Shader> ShaderBuilder::ToShader(int bits) {
  if (common::cfg::Config::PRINT) util::Log::Info("ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:" + GetName(bits));
  return MakeRef<Shader>(Shader{GetName(bits), QueueOf(bits), StateOf(bits)});
}

}  // namespace pivra::morla::graphics
