/*
 * Ties a shader to an optional image and turns the pair into the state for immediate drawing.
 * SetPass hands Immediate a draw call built from the shader's state, the image's texture and the
 * blend properties, and the draws that follow use it. Disposal is only a flag, which GetMaterial
 * and SetPass lift again.
 */
#include "framework/graphics/render/Material.h"

#include "framework/foundation/config/Config.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Immediate.h"

namespace pivra::morla::graphics {

namespace {

template <class T>
T PropertyOr(const Material::Properties& properties, const String& name, T fallback) {
  const auto found = properties.find(name);
  const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

Material::Material(const Ref<Shader>& shader, const Ref<ui::Image>& image)
    : key_(shader->name),
      renderQueue_(shader->renderQueue),
      shader_(shader),
      image_(image),
      hashCode_(
          static_cast<int>(std::hash<String>()(shader->name + (image ? image->ToString() : "")))) {}

Material::Material(const Material& original, const Ref<ui::Image>& image)
    : Material(original.shader_, image) {
  material_ = original.material_;
}

// Counts from the shader's own queue, so a second call replaces the first: queue 3000 with offset
// 5 and then 2 ends at 3002.
void Material::SetRenderQueueOffset(int offset) {
  renderQueueOffset_ = offset;
  renderQueue_ = shader_->renderQueue + offset;
}

Material::Properties& Material::GetMaterial() {
  isDisposed_ = false;
  return material_;
}

platform::Color Material::BlendColor() const {
  static const String COLOR = "_BlendColor", ALPHA = "_BlendAlpha";
  platform::Color color = PropertyOr(material_, COLOR, platform::Color::White());
  // An alpha inside _BlendColor is overwritten: red at alpha 1 with _BlendAlpha 0.5 gives red at
  // 0.5.
  color.a = PropertyOr(material_, ALPHA, 1.0f);
  return color;
}

bool Material::SetPass(int /*pass*/) {
  isDisposed_ = false;
  // Cleared first, so that a failure cannot leave the previous material's pass in force.
  Immediate::pass_.reset();
  if (image_ && !image_->GetImage()) return false;

  Immediate::Pass pass{{.state = shader_->state}};
  if (image_) pass.texture = image_->GetImage()->OnGpu();
  pass.call.texture = pass.texture.get();
  if (shader_->state.shading == platform::Shading::BlendedTexture)
    pass.call.blendColor = BlendColor();
  Immediate::pass_ = std::move(pass);
  return true;
}

bool Material::IsBroken() const { return isDisposed_ || (image_ && image_->IsDisposed()); }

void Material::Touch() {
  NotAccessFrame = 0;
  if (image_) image_->checkCount_ = common::cfg::Config::checkCount;
}

}  // namespace pivra::morla::graphics
