/*
 * Owns the single canvas and runs its paint passes, screen size and soft-key labels. A pass opens
 * with one of the Begin methods, which prepare a graphics context and make it current, and closes
 * with the matching End method, which ends the meshes, flushes and releases the screen. Just one
 * screen pass can be open at a time, and a null answer from Begin means there is nothing to paint
 * on or to end.
 */
#include "framework/app/canvas/Canvas.h"

#include <cmath>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/input/Joystick.h"
#include "framework/app/root/DepthProbe.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/resources/text/Font.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using graphics::MeshManager;
using native::PivraPlugin;

constexpr int ALL_MESHES = -1;

// Calls one step on the chosen mesh manager, or on all of them for ALL_MESHES. A context in GUI
// mode, a missing list and empty slots are passed over.
void ForMeshManagers(Graphics& g, int meshId, void (MeshManager::*step)()) {
  if (g.IsRenderGUIMode()) return;
  for (int id = 0; g.meshManList_ && id < g.meshManList_.Length(); id++) {
    if ((meshId == ALL_MESHES || meshId == id) && g.meshManList_[id]) (*g.meshManList_[id].*step)();
  }
}

// Labels are stored in lower case because FindSoftKey compares them with lowered text.
void AddOnce(const Vector<String>& labels, const String& label) {
  if (!labels.Contains(label.ToLower())) labels.Add(label.ToLower());
}

}  // namespace

std::unique_ptr<Canvas> Canvas::instance_;

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Ptr<Canvas> Canvas::GetInstance(bool make) {
  if (!instance_ && make) {
    // Stored first, since what Init calls may ask for the canvas.
    instance_.reset(new Canvas());
    instance_->Init();
  }
  return instance_.get();
}

// The current context must be let go before the canvas frees the buffer it points to.
void Canvas::Shutdown() {
  if (instance_ && Graphics::current_ == instance_->graphicsBuffer_) Graphics::current_ = nullptr;
  Joystick::UnloadOnceButtons();
  instance_.reset();
  lastOpenBrowserFrame_ = -1;
}

void Canvas::Init() {
  BuildKeyTable();
  defaultFont_ = MakeRef<Font>();
  for (const char* label : {"戻る", "Back", "中止", "Cancel", "ｷｬﾝｾﾙ"}) RegistBackSoftLabel(label);
  for (const char* label : {"メニュー", "ﾒﾆｭｰ", "Menu"}) RegistMenuSoftLabel(label);

  InitJoystick();
  InitScreenCursor();
  SetScreenPointer(context::ScreenWidth() / 2, context::ScreenHeight() / 2);
  resetJoystickState();
  InitTouchEffect();
  keyStateSelectToAButton_ = Config::USE_FORMEDITOR || Config::FRAMEWORK;
  if (Config::MORLA_EDITOR) LoadEditorPad();

  // Without a running application there is no banner to update and no update queue to use, so
  // set-up ends here.
  if (!IApplication::GetCurrentApp()) return;
  UpdateAdMobView();
  IApplication::RunOnUpdate(ProbeDepthBits);
}

Ptr<surface::SurfaceBase> Canvas::GetFirstSurface() const {
  return surfaceManager_ ? surfaceManager_->GetSurfaceList().FirstElement() : nullptr;
}

int Canvas::GetWidth() const { return PivraPlugin::GetWidth(); }

int Canvas::GetHeight() const {
  // NaN means that no ratio is set. A ratio of 16 to 9 is held as 56.25, so a width of 1280 gives
  // 720; the added 0.01 lifts a product that falls just short of a whole number.
  return std::isnan(aspectRatio_) ? PivraPlugin::GetHeight()
                                  : ToInt(aspectRatio_ * GetWidth() / 100 + 0.01f);
}

void Canvas::SetAspectRatio(int width, int height) { aspectRatio_ = height * 100.0f / width; }
int Canvas::GetStatusBarHeight() const { return PivraPlugin::GetStatusBarHeight(); }
int Canvas::GetStatusBarPosition() const { return PivraPlugin::GetStatusBarPosition(); }
bool Canvas::IsFullscreen() const { return PivraPlugin::IsFullscreen(); }

void Canvas::Fullscreen(bool enable) {
  const Ptr<form::FormManagerBase> forms = context::FormManager();
  // A change is dropped while the form manager is capturing. Without a form manager it goes
  // through.
  if (!forms || !forms->IsCapturing()) PivraPlugin::Fullscreen(enable);
}

// The screen is never multisampled: that would blur the pixel art.
bool Canvas::IsLinearFilterEnable() const { return false; }

Ptr<Graphics> Canvas::BeginPaint(Ptr<Graphics> g, int meshId) {
  if (!g) g = OpenScreenContext();
  if (!g) return nullptr;
  ForMeshManagers(*g, meshId, &MeshManager::BeginMesh);
  return PrepareContext(*g, meshId);
}

// Unlike BeginPaint, this does not call BeginMesh, as the static meshes are kept and changed in
// place.
Ptr<Graphics> Canvas::BeginAlterStaticRender(Ptr<Graphics> g, int meshId) {
  if (!g) g = OpenScreenContext();
  if (!g) return nullptr;
  isAlterStaticRendering_ = true;
  return PrepareContext(*g, meshId);
}

// The context must not be null, so the variant without arguments needs an open screen pass.
void Canvas::EndPaint(Ptr<Graphics> g, int meshId) {
  ForMeshManagers(*g, meshId, &MeshManager::EndMesh);
  FinishPass(*g);
  isAlterStaticRendering_ = false;
}

void Canvas::EndAlterStaticRender(Ptr<Graphics> g, int meshId) {
  ForMeshManagers(*g, meshId, &MeshManager::EndAlterRender);
  FinishPass(*g);
}

Ptr<Graphics> Canvas::OpenScreenContext() {
  // A set pointer means that the screen pass is still open. The buffer behind it outlives the pass
  // and is used again for the next.
  if (graphics_) return nullptr;
  if (!graphicsBuffer_) graphicsBuffer_ = MakeRef<Graphics>();
  graphicsBuffer_->Init(nullptr);
  return graphics_ = graphicsBuffer_;
}

// Each pass starts from reset render state and the default font, whatever the last one left
// behind.
Ptr<Graphics> Canvas::PrepareContext(Graphics& g, int meshId) {
  g.ResetRender();
  g.SetFont(*defaultFont_);
  if (meshId != ALL_MESHES && !g.IsRenderGUIMode()) g.SetCurrentMeshManager(meshId);
  return Graphics::current_ = &g;
}

void Canvas::FinishPass(Graphics& g) {
  // Also when the last flush fails, or no repaint would ever get the screen again.
  Finally closeScreen([&] {
    // Just the screen's own context is closed here; a pass on another context leaves an open
    // screen pass alone. The pointer is cleared before Dispose runs.
    if (graphics_ == &g) std::exchange(graphics_, nullptr)->Dispose(true);
  });
  // Goes over all managers, even if the pass was for one mesh.
  ForMeshManagers(g, ALL_MESHES, &MeshManager::ClearChanges);
  g.EndGLRender(true);
}

void Canvas::SetSoftLabel(const String& sk1, const String& sk2, const String& sk3,
                          const String& sk4) {
  softLabel_ = {sk1, sk2, sk3, sk4};
}

void Canvas::SetSoftLabel(int type, const String& label) {
  softLabel_[type] = label;
  UpdateSoftLabel();
}

void Canvas::RegistBackSoftLabel(const String& label) { AddOnce(backSoftLabels_, label); }
void Canvas::RegistMenuSoftLabel(const String& label) { AddOnce(menuSoftLabels_, label); }

// Searches the labels that show, not those still waiting for UpdateSoftLabel. The order of
// registration outranks the order of the keys: with Cancel on the first key and Back on the
// second, the back key finds the second, because Back was registered earlier. The count must not
// exceed the four label slots.
int Canvas::FindSoftKey(const Vector<String>& labels, int softKeyCount) const {
  for (const String& label : labels) {
    for (int i = 0; i < softKeyCount; i++) {
      if (showSoftLabel_[i] && showSoftLabel_[i].ToLower() == label) return Bit(KEYID_SOFT1 + i);
    }
  }
  return -1;
}

}  // namespace pivra::morla::ui
