#pragma once

#include <memory>

#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::surface {

class PaintMode;

// Owns the surfaces, draws them, and runs one touch cycle across all of them, so that their touch
// regions compete in a single order. A game derives its own and lays the surfaces out.
class SurfaceManagerBase {
 public:
  SurfaceManagerBase();
  virtual ~SurfaceManagerBase();

  // The surface being drawn; null outside Draw.
  static Ptr<SurfaceBase> CurrentSurface() { return currentSurface_; }
  // In drawing order.
  const Vector<Ref<SurfaceBase>>& GetSurfaceList() const { return surfaceList_; }
  // x, y, width and height of the rectangle around all surfaces.
  FixedArray<int, 4> GetBoundingRect() const;

  virtual void AdjustSurfaceLayout() = 0;
  void DoAdjustSurfaceLayout();

  void ClearTouchComponent();
  void BeginTouchRegist(ui::Graphics& g);
  void EndTouchRegist(ui::Graphics& g);
  void DoEvents();
  // Whether a region that accepts right clicks lies at this screen point.
  bool CheckTouchRightComponent(float x, float y);

  virtual void Draw(ui::Graphics& g);
  // Outlines every touch region, for debugging.
  virtual void DrawComponents(ui::Graphics& g);

  void OnKeyDown(int key);
  void OnKeyUp(int key);
  void OnKeyDown(platform::KeyCode keyCode, const ui::KeyEvent& evt);
  void OnKeyUp(platform::KeyCode keyCode, const ui::KeyEvent& evt);

  // The platform turns the screen by itself, so there is never a rotation to animate.
  void CheckScreenRotation(bool /*skip*/ = false) {}
  void DisposeRotatingBuffer() {}
  bool CheckRotatingBuffer() const { return false; }
  bool CheckNativeRotation() const { return true; }
  bool IsRotating() const { return false; }

  // Whether each surface is drawn inside a GL render bracket, and whether that clips.
  static void SetAutoGLRender(bool use, bool clipEnable);
  static bool IsAutoGLRender() { return autoGLRender_; }

  static bool IsDrawAutoSafeArea();
  static void UpdateAutoSafeArea();
  // Screen pixels at the left, top, right or bottom (0 to 3).
  static int GetAutoSafeArea(int index);

  static inline Ptr<SurfaceBase> currentSurface_;

 protected:
  Vector<Ref<SurfaceBase>> surfaceList_;

 private:
  void OfferTouch();
  void DrawSurface(ui::Graphics& g, SurfaceBase& surface, bool glRender);

  static inline bool autoGLRender_ = false;
  static inline bool autoGLRenderClipEnable_ = false;
  static inline Array<int> safeArea_;

  // The regions of all surfaces during a cycle, lowest priority first.
  Vector<Ref<TouchComponent>> components_;
  std::unique_ptr<PaintMode> paintMode_;
};

}  // namespace pivra::morla::surface
