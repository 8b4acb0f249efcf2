/*
 * Finds or makes the material for an image and a way of drawing it, and keeps the results in one
 * list per image. Requests with a context are reduced by ShaderBuilder to name bits, which with
 * the blend colour and queue form the variant to look up; requests with a shader or another
 * material are looked up by key text. A miss makes the material and stores it. Each hit sets the
 * material's age back to zero, and RemoveInvalidMaterials raises the ages and drops what has grown
 * too old.
 */
#include "framework/graphics/render/MaterialManager.h"

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/ShaderBuilder.h"
#include "framework/graphics/render/ShaderManager.h"

namespace pivra::morla::graphics {

using platform::Color;
using ui::Graphics;
using ui::Image;

namespace {

// In expiry walks. Plain pictures are the likeliest to come back.
constexpr int LIFETIME = 51;
constexpr int UNTINTED_LIFETIME = 500;

// The one alpha that decides how a primitive with several colours is drawn.
float DecidingAlpha(Span<const Color> colors) {
  // The first alpha from 0.01 up to 0.99 wins at once; failing that, the last one below 0.01, else
  // 1. So {1, 0, 0.5} gives 0.5, {1, 0} gives 0, and no colours at all give 1.
  float alpha = 1;
  for (const Color& color : colors) {
    if (color.a < 0.01f) {
      alpha = color.a;
    } else if (color.a < 0.99f) {
      return color.a;
    }
  }
  return alpha;
}

// Shaders are shared by name: the name is looked up before anything is built, and a new shader is
// registered so that the next request finds it.
Ref<Shader> FindOrMakeShader(int nameBits) {
  const Ptr<ShaderManager> shaders = ShaderManager::GetInstance();
  if (Ref<Shader> known = shaders->Find(ShaderBuilder::GetName(nameBits))) return known;
  const Ref<Shader> shader = ShaderBuilder::ToShader(nameBits);
  shaders->Regist(shader);
  return shader;
}

// Nothing for a value of any other type.
Material::Property ToProperty(const Object& value) {
  if (value.Is<int>()) return value.As<int>();
  if (value.Is<float>()) return value.As<float>();
  if (value.Is<Color>()) return value.As<Color>();
  if (value.Is<platform::Vector4>()) return value.As<platform::Vector4>();
  if (value.Is<platform::Matrix4>()) return value.As<platform::Matrix4>();
  if (value.Is<Ref<Texture>>()) return value.As<Ref<Texture>>();
  if (value.Is<Ref<Image>>()) return value.As<Ref<Image>>()->GetImage();
  return {};
}

String JoinNumbers(Span<const float> numbers) {
  String text = "";
  for (const float number : numbers) text = text + (text.IsEmpty() ? "" : ",") + number;
  return text;
}

// Different values must read differently, or they would share a material.
String KeyText(const Object& argument) {
  const Material::Property value = ToProperty(argument);
  if (const auto* c = std::get_if<Color>(&value)) return JoinNumbers({c->r, c->g, c->b, c->a});
  if (const auto* v = std::get_if<platform::Vector4>(&value))
    return JoinNumbers({v->x, v->y, v->z, v->w});
  if (const auto* matrix = std::get_if<platform::Matrix4>(&value)) return JoinNumbers(matrix->m);
  // A texture is told apart by its address. As a property the material holds a reference to it, so
  // the address stays taken while that property is there.
  if (const auto* texture = std::get_if<Ref<Texture>>(&value))
    return String::Of(reinterpret_cast<uint64_t>(texture->get()));
  return argument ? argument.ToString() : "";
}

}  // namespace

Ptr<MaterialManager> MaterialManager::GetInstance() {
  static MaterialManager instance_;
  return &instance_;
}

Ref<Material> MaterialManager::GetMaterial(Graphics& g, Ptr<Image> image, Span<const Color> colors,
                                           bool clipRegion, int opaTransOrder, bool clearDepth,
                                           bool clearColor, float alpha, bool clearStencil) {
  ShaderBuilder builder;
  builder.Init(g, image, colors, clipRegion, opaTransOrder, clearDepth, clearColor, alpha,
               clearStencil);
  // The blend colour counts only when the shader uses it. Otherwise it is 0, and contexts that
  // differ in nothing else share one material.
  const Variant variant{builder.GetNameId(), builder.useBlendColor ? g.blendRgba_ : 0,
                        g.renderQueue_};
  for (const Entry& entry : materlas_[image.get()]) {
    if (entry.variant != variant) continue;
    entry.material->NotAccessFrame = 0;
    return entry.material;
  }

  const auto material = MakeRef<Material>(FindOrMakeShader(variant.nameBits), RefTo(image));
  material->UntiColor = builder.untiColor;
  material->SetRenderQueueOffset(variant.renderQueue);
  String key = material->key_;
  if (builder.useBlendColor) {
    const Color blend = g.blendColor_;
    // Alpha goes in a property of its own because Material::BlendColor takes it from there and
    // ignores the colour's.
    material->GetMaterial() = {{"_BlendAlpha", blend.a},
                               {"_BlendColor", Color{blend.r, blend.g, blend.b, 1}}};
    key += ":" + JoinNumbers({blend.r, blend.g, blend.b, blend.a});
  }
  // The minus sign comes with the number itself, so offset 5 appends ",q+5" and offset -5 appends
  // ",q-5".
  if (variant.renderQueue != 0)
    key = key + (variant.renderQueue > 0 ? ",q+" : ",q") + variant.renderQueue;
  return Store(image, {variant, material}, key);
}

Ref<Material> MaterialManager::GetMaterial(Graphics& g, Ptr<Image> image, Span<const Color> colors,
                                           bool clipRegion) {
  return GetMaterial(g, image, colors, clipRegion, -1, false, false, DecidingAlpha(colors), false);
}

Ref<Material> MaterialManager::GetMaterial(Graphics& g, Ptr<Image> image, float alpha,
                                           bool clipRegion, int opaTransOrder, bool clearDepth,
                                           bool clearColor, bool clearStencil) {
  return GetMaterial(g, image, {}, clipRegion, opaTransOrder, clearDepth, clearColor, alpha,
                     clearStencil);
}

Ref<Material> MaterialManager::GetMaterial(Graphics& g, bool clearDepth, bool clearColor,
                                           bool clearStencil) {
  return GetMaterial(g, nullptr, {}, false, -1, clearDepth, clearColor, 1, clearStencil);
}

Ref<Material> MaterialManager::GetMaterial(const Ref<Shader>& shader, Ptr<Image> image,
                                           Span<const Object> arguments) {
  String key = shader->name;
  for (const Object& argument : arguments) key += ":" + KeyText(argument);
  // The search goes by key alone, so it can also return an entry that was stored with a variant.
  if (Ref<Material> known = FindByKey(image, key)) return known;

  const Ptr<ShaderManager> shaders = ShaderManager::GetInstance();
  if (!shaders->Find(shader->name)) shaders->Regist(shader);
  const auto material = MakeRef<Material>(shader, RefTo(image));
  // Takes names and values in pairs; a last name without a value sets no property.
  for (int i = 0; i + 1 < arguments.Length(); i += 2) {
    const Material::Property value = ToProperty(arguments[i + 1]);
    // Index 0 is the empty alternative. The property is then left out, and whoever reads it gets
    // the fallback.
    if (value.index() != 0) material->GetMaterial()[arguments[i].As<String>()] = value;
  }
  return Store(image, {std::nullopt, material}, key);
}

Ref<Material> MaterialManager::GetMaterial(const Material& material, Ptr<Image> image) {
  if (Ref<Material> known = FindByKey(image, material.key_)) return known;
  const auto copy = MakeRef<Material>(material, RefTo(image));
  // The copying constructor takes the shader and the properties but not the queue offset.
  copy->SetRenderQueueOffset(material.RenderQueueOffset());
  return Store(image, {std::nullopt, copy}, material.key_);
}

Ref<Material> MaterialManager::FindByKey(Ptr<Image> image, const String& key) {
  for (const Entry& entry : materlas_[image.get()]) {
    if (entry.material->key_ != key) continue;
    entry.material->NotAccessFrame = 0;
    return entry.material;
  }
  return nullptr;
}

// Does not look for a duplicate: the callers search first and store only after a miss.
Ref<Material> MaterialManager::Store(Ptr<Image> image, Entry entry, const String& key) {
  entry.material->key_ = key;
  return materlas_[image.get()].emplace_back(std::move(entry)).material;
}

void MaterialManager::RemoveInvalidMaterials() {
  // Drops at most one material per image in a walk, and those listed after it do not age in that
  // walk. The return must follow the erase, which invalidates the iterator.
  const auto expireOne = [](Entries& entries) {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
      Material& material = *entry->material;
      // A plain material last used just before a walk reaches 51 on the 51st walk and goes; an
      // untinted one lasts until the 500th.
      if (++material.NotAccessFrame < (material.UntiColor ? UNTINTED_LIFETIME : LIFETIME)) continue;
      material.Dispose();
      entries.erase(entry);
      return;
    }
  };
  for (auto& [image, entries] : materlas_) {
    // The map's key is a bare pointer, kept valid by the materials in the list. The list must
    // therefore be known to hold something before the image is asked.
    if (!entries.empty() && image && image->IsDisposed()) {
      for (const Entry& entry : entries) entry.material->Dispose();
      entries.clear();
    }
    expireOne(entries);
  }
  std::erase_if(materlas_, [](const auto& byImage) { return byImage.second.empty(); });
}

void MaterialManager::Clear() {
  for (const auto& [image, entries] : materlas_) {
    // Mesh builders may still hold these materials; the flag is what makes IsBroken tell them to
    // let go.
    for (const Entry& entry : entries) entry.material->Dispose();
  }
  materlas_.clear();
}

}  // namespace pivra::morla::graphics
