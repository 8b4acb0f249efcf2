#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/graphics/render/Material.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace pivra::morla::graphics {

// Hands out materials, the same one for the same image and drawing state, and lets unused ones
// expire.
class MaterialManager {
 public:
  static Ptr<MaterialManager> GetInstance();

  // For the context's present state. `clipRegion` asks for one that writes the clip;
  // `opaTransOrder` is -1, or 1 or 2 for the opaque or the translucent half of an image.
  Ref<Material> GetMaterial(ui::Graphics& g, Ptr<ui::Image> image,
                            Span<const platform::Color> colors, bool clipRegion, int opaTransOrder,
                            bool clearDepth, bool clearColor, float alpha, bool clearStencil);
  Ref<Material> GetMaterial(ui::Graphics& g, Ptr<ui::Image> image,
                            Span<const platform::Color> colors, bool clipRegion);
  Ref<Material> GetMaterial(ui::Graphics& g, Ptr<ui::Image> image, float alpha,
                            bool clipRegion = false, int opaTransOrder = -1,
                            bool clearDepth = false, bool clearColor = false,
                            bool clearStencil = false);
  Ref<Material> GetMaterial(ui::Graphics& g, bool clearDepth, bool clearColor, bool clearStencil);
  // The arguments alternate a property's name and its value.
  Ref<Material> GetMaterial(const Ref<Shader>& shader, Ptr<ui::Image> image,
                            Span<const Object> arguments = {});
  // The copy of `material` that draws `image`.
  Ref<Material> GetMaterial(const Material& material, Ptr<ui::Image> image);

  // The expiry walk, once a drawn frame.
  void RemoveInvalidMaterials();
  void Clear();

 private:
  // What a material's key says, in a form that costs no text to look up.
  struct Variant {
    int nameBits = 0;
    int blendColor = 0;
    int renderQueue = 0;
    bool operator==(const Variant&) const = default;
  };
  struct Entry {
    std::optional<Variant> variant;  // none for a caller's own shader or a copy
    Ref<Material> material;
  };
  using Entries = std::vector<Entry>;

  Ref<Material> FindByKey(Ptr<ui::Image> image, const String& key);
  Ref<Material> Store(Ptr<ui::Image> image, Entry entry, const String& key);

  // By image, null for shapes. An image is kept alive by its materials, and leaves with the last of
  // them.
  std::unordered_map<const ui::Image*, Entries> materlas_;
};

}  // namespace pivra::morla::graphics
