#pragma once

#include <map>
#include <variant>

#include "framework/graphics/render/Shader.h"

namespace pivra::morla::ui {
class Image;
}

namespace pivra::morla::graphics {

class Texture;

// A shader bound to at most one image. Geometry is batched by material, so their number is the
// number of draws.
class Material : public Shareable {
 public:
  using Property = std::variant<std::monostate, int, float, platform::Color, platform::Vector4,
                                platform::Matrix4, Ref<Texture>>;
  using Properties = std::map<String, Property>;

  Material(const Ref<Shader>& shader, const Ref<ui::Image>& image);
  // The shader and properties of another material, with a different image.
  Material(const Material& original, const Ref<ui::Image>& image);

  const Ref<Shader>& GetShader() const { return shader_; }
  const Ref<ui::Image>& GetImage() const { return image_; }
  int RenderQueue() const { return renderQueue_; }
  int RenderQueueOffset() const { return renderQueueOffset_; }
  void SetRenderQueueOffset(int offset);
  int GetHashCode() const { return hashCode_; }

  // The shader's properties, of which ours read "_BlendColor" and "_BlendAlpha". Brings a disposed
  // material back.
  Properties& GetMaterial();
  // Makes the following Immediate draws use this material. False, and they draw nothing, when its
  // image has no texture.
  bool SetPass(int pass = 0);

  void Dispose() { isDisposed_ = true; }
  bool IsDisposed() const { return isDisposed_; }
  // It or its image is disposed, so whatever was batched with it must be drawn again.
  bool IsBroken() const;
  // Keeps it and its image from expiring.
  void Touch();

  String key_;
  int NotAccessFrame = 0;  // expiry walks since the last use
  bool UntiColor = false;  // drawn untinted: needs no vertex colours
  int renderQueue_ = 0;

 private:
  platform::Color BlendColor() const;

  Ref<Shader> shader_;
  Ref<ui::Image> image_;
  Properties material_;
  int hashCode_;
  int renderQueueOffset_ = 0;
  bool isDisposed_ = false;
};

}  // namespace pivra::morla::graphics
