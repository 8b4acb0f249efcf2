// The developer's tool that writes every shader variant out as text.
#include <algorithm>
#include <set>

#include "framework/graphics/render/ShaderBuilder.h"
#include "framework/storage/files/Storage.h"

namespace pivra::morla::graphics {

using B = ShaderBuilder;
using Node = ShaderBuilder::Node;

namespace {

// GetCode fills the places in angle brackets and turns single quotes into double ones at the very
// end, so the inserted texts are written with single quotes too.
constexpr const char* TEMPLATE = R"(Shader '<name>' {
  <properties>
  SubShader {
    Tags { 'Queue'='<queue>' 'RenderType'='<type>' }
    Pass {
      Lighting Off
      Cull Off
      <pass>
    }
  }
})";

constexpr const char* MAIN_TEXTURE = "_MainTex ('Texture', 2D) = 'white' {}\n";
constexpr const char* PLAIN_STAGE = "SetTexture [_MainTex] { combine texture }\n";
constexpr const char* ALPHA_BLEND = "Blend SrcAlpha OneMinusSrcAlpha, One OneMinusSrcAlpha\n";
constexpr const char* VISIBLE_TEST = "AlphaTest GEqual 0.01\n";

struct Description {
  String properties = "";
  String queue = "Geometry";
  String type = "Opaque";
  String pass = "";
};

String TextIf(bool condition, const char* text) { return condition ? text : ""; }

// ZTest Always lets the clear reach a pixel whatever depth is there. The stencil goes to 0, and
// clipped draws, which need another value, then show nothing.
Description DescribeClear(int bits) {
  return {.pass = String("ZTest Always\n") +
                  (bits & B::NAMEBIT_CLEAR_DEPTH ? "ZWrite On\n" : "ZWrite Off\n") +
                  TextIf(!(bits & B::NAMEBIT_CLEAR_COLOR), "ColorMask 0\n") +
                  "BindChannels { Bind 'Vertex', vertex Bind 'Color', color }\n" +
                  TextIf(bits & B::NAMEBIT_CLEAR_STENCIL,
                         "Stencil { Ref 0 Comp always Pass replace }\n")};
}

// Blend Zero One keeps the destination's colour. Pixels under 0.01 alpha fail the test and leave
// the stencil alone; the others write 1, or 0 in mask mode.
Description DescribeClipWrite(int bits) {
  return {MAIN_TEXTURE, "Transparent", "Transparent",
          String("ZWrite Off\nBlend Zero One\n") + VISIBLE_TEST + "Stencil { Ref " +
              (bits & B::NAMEBIT_MASKMODE ? 0 : 1) + " Comp always Pass replace }\n" +
              TextIf(bits & B::NAMEBIT_TEXTURE, PLAIN_STAGE)};
}

// The two passes split an image without overlap: alpha 0.99 fails Greater and passes LEqual, so it
// falls to the second.
const char* AlphaTestLine(int bits) {
  if (bits & B::NAMEBIT_GUI) return "";
  if (bits & B::NAMEBIT_OPATRANS1) return "AlphaTest Greater 0.99\n";
  if (bits & B::NAMEBIT_OPATRANS2) return "AlphaTest LEqual  0.99\n";
  return bits & B::NAMEBIT_ALPHATEST ? VISIBLE_TEST : "";
}

// Has to follow BlendOf case by case, or the text would describe another blend than the one drawn.
// INDEX2 with a source alpha of 0.25 keeps 75% of the destination's colour.
const char* BlendLine(int bits) {
  if (!(bits & (B::NAMEBIT_ADD | B::NAMEBIT_SUB)))
    return bits & B::NAMEBIT_OPAQUE ? "Blend Off\n" : ALPHA_BLEND;
  if (bits & B::NAMEBIT_INDEX2) return "Blend Zero OneMinusSrcAlpha, One OneMinusSrcAlpha\n";
  if (bits & B::NAMEBIT_ADD) return bits & B::NAMEBIT_INDEX0 ? ALPHA_BLEND : "Blend SrcAlpha One\n";
  return bits & B::NAMEBIT_INDEX0 ? "Blend SrcAlpha One, One OneMinusSrcAlpha BlendOp RevSub\n"
                                  : "Blend SrcAlpha One BlendOp RevSub\n";
}

// With a blend colour, the second stage mixes by _BlendAlpha: 0 gives the plain texture and 1 the
// result of the first stage. The last stage applies the vertex colour.
const char* TextureStages(int bits) {
  if (!(bits & B::NAMEBIT_TEXTURE)) return "";
  if (bits & B::NAMEBIT_BLEND) {
    return "SetTexture [_MainTex] { constantColor [_BlendColor] combine constant * texture alpha "
           "}\n"
           "SetTexture [_MainTex] { constantColor (1,1,1,[_BlendAlpha]) combine previous "
           "lerp(constant) texture }\n"
           "SetTexture [_MainTex] { combine previous * primary }\n";
  }
  return bits & B::NAMEBIT_UNTICOLOR ? PLAIN_STAGE
                                     : "SetTexture [_MainTex] { combine texture * primary }\n";
}

Description DescribeDraw(int bits) {
  Description text{MAIN_TEXTURE};
  if (bits & B::NAMEBIT_TEXTURE && bits & B::NAMEBIT_BLEND) {
    text.properties +=
        "_BlendColor ('Blend colour', Color) = (1,1,1,1)\n_BlendAlpha ('Blend alpha', Range(0,1)) "
        "= 1\n";
  }
  const bool gui = bits & B::NAMEBIT_GUI;
  if (!gui && bits & B::NAMEBIT_TRANSPARENT) {
    text.queue = text.type = "Transparent";
  } else if (!gui && bits & B::NAMEBIT_ALPHATEST) {
    text.queue = "AlphaTest";
    text.type = "TransparentCutout";
  }
  // The type is already set, so only the queue gets the offset: a transparent draw ends as
  // "Transparent-1", the 2999 of QueueOf.
  if (!gui && bits & B::NAMEBIT_INDEX2) text.queue += "-1";

  text.pass = String(gui || bits & B::NAMEBIT_TRANSPARENT ? "ZWrite Off\n" : "ZWrite On\n") +
              AlphaTestLine(bits) + BlendLine(bits) +
              TextIf(bits & B::NAMEBIT_USECLIP, "Stencil { Ref 0 Comp NotEqual }\n") +
              TextIf(!(bits & B::NAMEBIT_UNTICOLOR),
                     "BindChannels { Bind 'Vertex', vertex Bind 'TexCoord', texcoord Bind 'Color', "
                     "color }\n") +
              TextureStages(bits);
  return text;
}

// One tab for each open brace, and no blank lines.
String Reindent(const String& code) {
  std::vector<String> lines;
  int level = 0;
  // Braces count as a net sum per line, so a line that closes what it opens leaves the level
  // alone. A line that starts with a closing brace moves out by one tab itself.
  for (const String& raw : code.Replace("\t", "    ").Split(u'\n')) {
    const String line = raw.Trim();
    if (line.IsEmpty()) continue;
    lines.push_back(String(u'\t', std::max(line[0] == u'}' ? level - 1 : level, 0)) + line);
    level += static_cast<int>(std::ranges::count(line, u'{') - std::ranges::count(line, u'}'));
  }
  return String::Join("\n", lines);
}

// Lists more than Init can ask for, such as UNTICOLOR without a texture, because a node's flags
// combine with all those below it. The GUI branch stops before the alpha choices, which GetNameId
// drops there too.
void AddDrawingBranch(Node& root, bool gui) {
  Node& textured = root.Add(std::vector{gui ? B::NAMEBIT_GUI : 0}).Add({0, B::NAMEBIT_TEXTURE});
  textured.Add(std::vector{B::NAMEBIT_SETCLIP}).Add({0, B::NAMEBIT_MASKMODE});

  Node& tinted =
      textured.Add({0, B::NAMEBIT_USECLIP}).Add({0, B::NAMEBIT_BLEND, B::NAMEBIT_UNTICOLOR});
  Node& combining = tinted.Add({B::NAMEBIT_ADD, B::NAMEBIT_SUB})
                        .Add({B::NAMEBIT_INDEX0, B::NAMEBIT_INDEX1, B::NAMEBIT_INDEX2});
  Node& replacing = tinted.Add({B::NAMEBIT_OPAQUE, 0});
  if (gui) return;

  const Ref<Node> alpha = Node::New({0, B::NAMEBIT_TRANSPARENT, B::NAMEBIT_ALPHATEST});
  alpha->Add({0, B::NAMEBIT_OPATRANS1, B::NAMEBIT_OPATRANS2});
  combining.Add(*alpha);
  replacing.Add(alpha->Flags).Add(*alpha);
}

// Carries the bits of the path down and stores them at a leaf. Flag 0 stands for taking none of a
// node's alternatives.
void CollectVariants(const Node& node, int bits, std::set<int>& variants) {
  for (const int flag : node.Flags) {
    if (node.Nodes.empty()) variants.insert(bits | flag);
    for (const Ref<Node>& child : node.Nodes) CollectVariants(*child, bits | flag, variants);
  }
}

}  // namespace

// A node without flags would cut off every path through it, so an empty list becomes a single 0.
Ref<Node> Node::New(std::vector<int> flags) {
  auto node = MakeRef<Node>();
  node->Flags = flags.empty() ? std::vector{0} : std::move(flags);
  return node;
}

// Copies the whole subtree, with the copied children pointing to their new parent. The copy itself
// keeps the old parent until Add changes it.
Ref<Node> Node::New(const Node& node) {
  const Ref<Node> copy = New(node.Flags);
  copy->Parent = node.Parent;
  copy->Add(Span<const Ref<Node>>(node.Nodes));
  return copy;
}

Node& Node::Add(std::vector<int> flags) { return Add(*New(std::move(flags))); }

// Stores a copy, so one subtree can be added in several places. The returned child stays valid
// when siblings follow, since the vector holds references and not the nodes themselves.
Node& Node::Add(const Node& other) {
  Nodes.push_back(New(other));
  Nodes.back()->Parent = this;
  return *Nodes.back();
}

Node& Node::Add(Span<const Ref<Node>> nodes) {
  // The span may view this node's own Nodes, as it would be emptied by the clear below.
  const std::vector originals(nodes.begin(), nodes.end());
  Nodes.clear();
  for (const Ref<Node>& node : originals) Add(*node);
  return *this;
}

String ShaderBuilder::GetCode(int bits) {
  const Description text = bits & NAMEBIT_CLEAR     ? DescribeClear(bits)
                           : bits & NAMEBIT_SETCLIP ? DescribeClipWrite(bits)
                                                    : DescribeDraw(bits);
  return String(TEMPLATE)
      .Replace("<name>", GetName(bits))
      .Replace("<properties>",
               text.properties.IsEmpty() ? "" : "Properties {\n" + text.properties + "}")
      .Replace("<queue>", text.queue)
      .Replace("<type>", text.type)
      .Replace("<pass>", text.pass)
      .Replace(u'\'', u'"');
}

void ShaderBuilder::OutputShaders() {
  const Ref<Node> root = Node::New();
  const std::vector clears{NAMEBIT_CLEAR_COLOR, NAMEBIT_CLEAR_DEPTH, NAMEBIT_CLEAR_STENCIL};
  // Three picks out of three flags make 27 paths but only 7 different combinations, and the set of
  // variants drops the repeats.
  root->Add(clears).Add(clears).Add(clears);
  AddDrawingBranch(*root, true);
  AddDrawingBranch(*root, false);

  std::set<int> variants;
  CollectVariants(*root, 0, variants);
  for (const int bits : variants) {
    io::Storage::Write(io::Storage::MEDIA_DATAFOLDER, 0, "shader/" + GetName(bits) + ".shader",
                       Bytes::CopyOf(Reindent(GetCode(bits)).Utf8()));
  }
}

}  // namespace pivra::morla::graphics
