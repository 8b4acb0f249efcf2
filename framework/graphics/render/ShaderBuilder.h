#pragma once

#include <vector>

#include "framework/graphics/render/Shader.h"

namespace pivra::morla::ui {
class Graphics;
class Image;
}  // namespace pivra::morla::ui

namespace pivra::morla::graphics {

// Works out which of the closed family of shaders a draw needs. A variant is a set of name bits.
class ShaderBuilder {
 public:
  static constexpr int NAMEBIT_GUI = 1 << 0;
  static constexpr int NAMEBIT_SETCLIP = 1 << 1;
  static constexpr int NAMEBIT_USECLIP = 1 << 2;
  static constexpr int NAMEBIT_MASKMODE = 1 << 3;
  static constexpr int NAMEBIT_TEXTURE = 1 << 4;
  static constexpr int NAMEBIT_BLEND = 1 << 5;
  static constexpr int NAMEBIT_ADD = 1 << 6;
  static constexpr int NAMEBIT_SUB = 1 << 7;
  static constexpr int NAMEBIT_OPAQUE = 1 << 8;
  static constexpr int NAMEBIT_TRANSPARENT = 1 << 9;
  static constexpr int NAMEBIT_ALPHATEST = 1 << 10;
  static constexpr int NAMEBIT_OPATRANS1 =
      1 << 11;  // the opaque half of an image drawn in two passes
  static constexpr int NAMEBIT_OPATRANS2 = 1 << 12;  // its translucent half
  static constexpr int NAMEBIT_INDEX0 = 1 << 13;     // operator form: cross-fade
  static constexpr int NAMEBIT_INDEX1 = 1 << 14;     // the source's share
  static constexpr int NAMEBIT_INDEX2 = 1 << 15;     // the destination's share
  static constexpr int NAMEBIT_UNTICOLOR = 1 << 16;  // untinted texture
  static constexpr int NAMEBIT_CLEAR_COLOR = 1 << 17;
  static constexpr int NAMEBIT_CLEAR_DEPTH = 1 << 18;
  static constexpr int NAMEBIT_CLEAR_STENCIL = 1 << 19;
  static constexpr int NAMEBIT_CLEAR =
      NAMEBIT_CLEAR_COLOR | NAMEBIT_CLEAR_DEPTH | NAMEBIT_CLEAR_STENCIL;

  // The tree of alternatives that OutputShaders walks: each path to a leaf takes one flag from
  // every node.
  struct Node {
    static Ref<Node> New(std::vector<int> flags = {0});
    static Ref<Node> New(const Node& node);
    Ref<Node> Clone() const { return New(*this); }
    // These return the new child.
    Node& Add(std::vector<int> flags);
    Node& Add(std::initializer_list<int> flags) { return Add(std::vector(flags)); }
    Node& Add(const Node& other);
    // Replaces the children by copies, and returns this node.
    Node& Add(Span<const Ref<Node>> nodes);
    Node& Top() { return Parent ? Parent->Top() : *this; }

    Ptr<Node> Parent;
    std::vector<int> Flags;
    std::vector<Ref<Node>> Nodes;
  };

  void Init(ui::Graphics& g, Ptr<ui::Image> image, Span<const platform::Color> colors,
            bool clipRegion, int order, bool depth, bool color, float alpha, bool stencil);
  void Init(ui::Graphics& g, Ptr<ui::Image> image, float alpha, bool clipRegion, int order,
            bool depth, bool color, bool stencil) {
    Init(g, image, {}, clipRegion, order, depth, color, alpha, stencil);
  }

  int GetNameId() const;
  String GetName() const { return GetName(GetNameId()); }
  static String GetName(int bits);
  Ref<Shader> ToShader() const { return ToShader(GetNameId()); }
  static Ref<Shader> ToShader(int bits);
  bool Equals(const String& name) const { return GetName() == name; }
  bool Equals(const Shader& shader) const { return Equals(shader.name); }

  // A description of the variant for people to read; drawing does not use it.
  String GetCode() const { return GetCode(GetNameId()); }
  static String GetCode(int bits);
  // Writes the description of every variant to the folder "shader/" of the application's files.
  static void OutputShaders();

  bool setClip = false;
  bool useClip = false;
  bool maskMode = false;
  bool useTexture = false;
  bool useBlendColor = false;
  int renderOperator = 0;
  int renderSrcAlpha = 255;
  int renderDstAlpha = 0;
  bool isGUI = false;
  int alphaType = -1;
  int opaTransOrder = -1;
  bool untiColor = false;
  bool clearDepth = false;
  bool clearColor = false;
  bool clearStencil = false;

 private:
  int OperatorBits() const;
};

}  // namespace pivra::morla::graphics
