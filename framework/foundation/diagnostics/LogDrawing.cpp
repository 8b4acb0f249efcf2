// The log's tables of what the drawing layer does.
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Material.h"

namespace pivra::morla::util {
namespace {

// A null image and one without a name both become "unknown", so they share a single row of the
// table.
String NameOf(Ptr<const ui::Image> image) {
  return image && !image->GetName().IsNullOrEmpty() ? image->GetName() : "unknown";
}

}  // namespace

void Log::AddLogDrawCall(Ptr<const ui::Image> image, int count) {
  AddLogDrawCall(NameOf(image), count);
}

void Log::AddLogDrawCall(Ptr<const graphics::Material> material, int count) {
  if (!material) return AddLogDrawCall("null", count);
  // The queue leads the key, so one shader drawn in two queues gets two rows. Queue 2000, shader
  // "Water" and image "lake" give "2000 Water : lake"; without an image the key ends after the
  // shader.
  String key = String::Of(material->RenderQueue()) + " " + material->GetShader()->name;
  if (material->GetImage()) key += " : " + NameOf(material->GetImage());
  AddLogDrawCall(key, count);
}

void Log::AddLogMesh(Ptr<const ui::Image> image, float x, float y, float z) {
  meshLog_.push_back({NameOf(image), x, y, z});
}

}  // namespace pivra::morla::util
