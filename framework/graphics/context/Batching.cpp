// The GL bracket, in which the screen's context batches its drawing, and the mesh managers.
#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/graphics/context/Internals.h"
#include "framework/graphics/render/Immediate.h"
#include "framework/graphics/render/Material.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/MeshRecord.h"
#include "platform/LabelRenderer.h"

namespace pivra::morla::ui {

using graphics::MeshManager;
using graphics::MeshRecord;

namespace {

constexpr int SCREEN_DEPTH_RANGE = 100;

void BeginMeshes(const Array<Ref<MeshManager>>& managers) {
  for (const Ref<MeshManager>& manager : managers) {
    if (manager) manager->BeginMesh();
  }
}

}  // namespace

// Brackets may nest: an inner one first draws what the outer has batched, as that belongs under
// the matrix reset below. A call needs its EndGLRender, which pops the clip switch pushed here.
void Graphics::BeginGLRender(bool clipEnable) {
  if (!isGUI_) return;
  if (glRender_) {
    FlushGLRender();
  } else {
    BeginMeshes(meshManList_);
    glTextList_.clear();
    glRender_ = true;
  }
  glRenderCount_++;
  glMatrix_ = {};
  renderCache_.Reset();
  PushClipEnable(clipEnable);
}

void Graphics::EndGLRender(bool force) {
  if (!glRender_) return;
  PopClipEnable();
  renderCache_.Reset();
  // An inner end leaves its batch open for the outer bracket to draw, unless forced.
  if (--glRenderCount_ > 0 && !force) return;

  // Runs after the flush, even if that throws. FlushGLRender does nothing once glRender_ is false,
  // so the flag must not be cleared sooner.
  Finally leave([&] {
    glRenderCount_ = 0;
    glRender_ = false;
  });
  FlushGLRender();
}

void Graphics::FlushGLRender(bool meshOnly) {
  if (!glRender_) return;
  const util::Profiler::Controller sample("FlushGLRender");
  renderCache_.Reset();

  const float z = -SCREEN_DEPTH_RANGE * cameraDepth_ / MeshManager::DEPTH_MAX;
  const platform::Matrix4 matrix = glMatrix_ * platform::Matrix4::Translate({0, 0, z});
  for (const Ref<MeshManager>& manager : meshManList_) {
    if (!manager) continue;
    manager->EndMesh();
    manager->RenderMesh(matrix);
  }
  // Texts come after the meshes and so lie above them.
  if (!meshOnly) FlushTexts();
  // Without this, the depth of what was just drawn could hide the next batch.
  GLClear(true, false, false);
  BeginMeshes(meshManList_);
}

void Graphics::FlushTexts() {
  if (glTextList_.empty()) return;
  for (const GLText& text : glTextList_) AddLabel(text);
  platform::LabelRenderer::Current().Flush();
  glTextList_.clear();
  UpdateGUIGroup();
}

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color) {
  // A color of -1 stands for black.
  graphics::Immediate::Clear(clearDepth, clearColor, clearStencil,
                             ArgbToColor(color == -1 ? BLACK : color));
  CountDrawCall("* GLClear");
}

void Graphics::ClearRect(float x, float y, float width, float height) {
  FillRect(x, y, width, height, Canvas::GetInstance()->GetBackColor());
}

void Graphics::SetMaterial(const Ref<graphics::Material>& material) {
  renderForceMaterial_ = material;
  // The forced material is not part of the cache key, so the cache would go on feeding batches of
  // the old one.
  renderCache_.Reset();
}

void Graphics::SetCurrentMeshManager(int id) {
  if (id >= meshManList_.Length()) {
    const Array<Ref<MeshManager>> longer(id + 1);
    std::ranges::copy(meshManList_, longer.begin());
    meshManList_ = longer;
  }
  if (!meshManList_[id]) {
    // New managers are copied from number 0, which must exist. The copy is opened at once, since a
    // bracket may already be running.
    meshManList_[id] = MakeRef<MeshManager>(*meshManList_[0]);
    meshManList_[id]->BeginMesh();
  }
  meshId_ = id;
}

void Graphics::BeginMeshRecord() {
  MeshManager& manager = *GetMeshManager();
  manager.meshRecord_ = MakeRef<MeshRecord>();
  manager.meshRecordList_.push_back(manager.meshRecord_);
}

Ref<MeshRecord> Graphics::EndMeshRecord() {
  // Ends the recording, but the manager's list still holds the record. The same manager must be
  // current as at BeginMeshRecord.
  return std::exchange(GetMeshManager()->meshRecord_, nullptr);
}

}  // namespace pivra::morla::ui
