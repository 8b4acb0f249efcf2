#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "framework/foundation/Core.h"
#include "platform/GpuTypes.h"

namespace pivra::morla::form {
class FormBase;
}
namespace pivra::morla::ui {
class Graphics;
class Image;
}  // namespace pivra::morla::ui

namespace pivra::morla::graphics {

class Blur;
class Material;
class MeshManager;

// A drawing surface in a texture, composed once a frame from two layers that hide each other by
// depth: a static one, drawn rarely and kept on the GPU, and a dynamic one, drawn anew each time.
// The owner then draws its image.
class Offscreen : public Shareable {
 public:
  using Matrix4 = platform::Matrix4;
  // A dynamic render answers whether it drew; false keeps the last picture.
  using RenderMethod = std::function<bool(ui::Graphics&, Offscreen&)>;
  using MultiRenderMethod = std::function<void(ui::Graphics&, Offscreen&, int id)>;
  using GetLayoutMethod =
      std::function<void(int& width, int& height, int& format, int& filterMode)>;

  // Surfaces are composed by ascending `order`, and live until Dispose. `density` is texture pixels
  // a logical pixel. A form that lays the surface out passes itself as `form`: the mouse wheel and
  // the zoom keys then pinch on it, in place of pressing arrow keys.
  static Ref<Offscreen> CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                        GetLayoutMethod layout, int order = 0, int density = 1,
                                        Ptr<const form::FormBase> form = nullptr);
  static bool IsLaidOutBy(const form::FormBase& form);
  // Composing stops at once, but the image and the contexts last to the end of the frame.
  void Dispose();
  // Also frees them.
  static void DisposeAll();

  // The host's two steps of a frame, between the updates and the repaint: every layout check, then
  // every composition.
  static void LateUpdateAll();
  static void RenderAll();

  // Composes now.
  void Render();
  // Draws into an existing image, through a temporary surface. Refused while the application is
  // rendering.
  static void Render(ui::Image& image, RenderMethod method);
  static bool IsRendering() { return rendering_; }

  // The static layer: all of it, additions to and removals from it, or one of its mesh ids.
  void RenderStatics();
  void RenderAlterStatics(const RenderMethod& method = nullptr);
  void RenderMultiStatics(int id, const MultiRenderMethod& method);

  void SetStaticsTransform(float x, float y, float depth = 0, float scaleX = 1, float scaleY = 1);
  void SetStaticsTransform(const Matrix4& matrix);
  void SetMultiStaticsTransform(int id, int x, int y, int depth = 0, float scaleX = 1,
                                float scaleY = 1);
  void SetMultiStaticsTransform(int id, const Matrix4& matrix);
  void SetDynamicsTransform(float x, float y, float depth = 0, float scaleX = 1, float scaleY = 1);
  void SetDynamicsTransform(const Matrix4& matrix) { dynamicTransform_ = matrix; }

  // Colour only.
  void Clear(int red, int green, int blue, int alpha = 255);
  void Clear(int color);
  // Draws what the dynamic layer has batched so far.
  void Flush();

  // The sides are rounded up to powers of two. True when that took a new target, and so a new
  // image.
  bool Resize(int width, int height, int format, int filter, bool force = false);
  // Lowers a density until the surface fits the device.
  static int AdjustDensity(int width, int height, int density);

  const Ref<ui::Image>& GetImage() const { return image_; }
  bool IsEmpty() const { return isEmpty_; }
  // False from the moment the target's colours are cleared, made anew or lost on the GPU until a
  // composition draws into it again: a form that keeps the last picture while it is covered must
  // then draw once more, or it shows nothing.
  bool HoldsPicture() const { return holdsPicture_; }
  int Density() const { return density_; }
  int Width() const;
  int Height() const;
  int GetWidth() const { return Width(); }
  int GetHeight() const { return Height(); }

  bool GetBlur() const { return blur_; }
  void SetBlur(bool on);
  // How many compositions without new content keep blurring.
  int BlurCount() const { return blurCount_; }
  void SetBlurCount(int count) { blurCount_ = count; }

  static int GetDepthBits() { return DepthBits; }
  static float GetLowDepthScaling() { return lowDepthScaling_; }
  static void SetLowDepthScaling(float scale) { lowDepthScaling_ = scale; }

  static inline int DepthBits = 0;           // 16 or 24, from the start-up probe
  static inline float lowDepthScaling_ = 1;  // applied to depths when there are only 16 bits
  static inline int RESOLUTION_MAX = -1;     // -1 until a large surface asks

  RenderMethod DynamicRender;
  RenderMethod StaticRedner;
  GetLayoutMethod GetLayout;
  Ref<ui::Image> image_;
  Ref<ui::Graphics> graDynamics_;
  Ref<ui::Graphics> graStatics_;
  bool isEmpty_ = true;         // the surface holds no valid drawing
  bool staticRenderd_ = false;  // false has the next composition draw the static layer
  bool useLowDepthScaling_ = true;
  int useDensity_ = 1;  // after the device's limit
  Matrix4 dynamicTransform_;
  std::vector<Matrix4> staticTransform_{1};  // by static mesh id
  Matrix4 staticTransformGen_;               // for the ids beyond those

 private:
  struct DrawList;
  static constexpr int ALL_MESH_IDS = -1;

  static Ref<Offscreen> MakeSurface(RenderMethod dynamicRender);
  bool IsUsable() const { return image_ && !dispose_; }
  bool _resize(int width, int height, int format, int filter, bool force);
  void FitLayout(bool force);
  void LateUpdate();
  void OnDestroy();
  Matrix4 Placement(float x, float y, float depth, float scaleX, float scaleY) const;
  void ScaleToDensity(ui::Graphics& g) const;
  void PaintStatics(int meshId, const std::function<void(ui::Graphics&)>& paint);
  std::vector<Ref<MeshManager>> StaticManagers() const;

  // Composition
  void RenderCamera();
  void OnPostRender();
  void Compose();
  void RefreshStatics();
  void ShowNewContent(const ui::Graphics& g);
  void KeepOldContent();
  std::vector<DrawList> CollectDrawLists(const ui::Graphics& g) const;
  void Merge(std::vector<DrawList> lists);
  void PlaceGuiTasks();

  static inline std::atomic<bool> rendering_ = false;
  static inline bool WARNING = false;
  static inline std::vector<Ref<Offscreen>> offscreenList_;  // the live ones, oldest first
  static inline std::vector<Ref<Offscreen>> disposed_;       // since the last late update
  static inline std::vector<Ref<Offscreen>> expiring_;       // before that

  Ptr<const form::FormBase> form_;  // only ever compared
  int order_ = 0;
  int density_ = 1;
  bool hasAlpha_ = true;  // of the format asked for; the target always stores it
  bool clear_ = true;     // the next composition starts from transparent black
  bool holdsPicture_ = false;
  bool dispose_ = false;
  bool postRenderLocK_ = false;  // composed since the last layout check or Render
  bool guiSkip_ = false;
  std::vector<Ref<Material>> lastRenderMaterials_;

  Ref<Blur> blurObject_;
  bool blur_ = false;
  int blurFrame_ = 0;
  int blurCount_ = 2;
};

}  // namespace pivra::morla::graphics
