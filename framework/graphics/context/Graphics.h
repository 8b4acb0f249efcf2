#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/graphics/context/GraphicsBase.h"
#include "framework/graphics/context/StateStack.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/graphics/geometry/Rectangle.h"
#include "platform/Fonts.h"
#include "platform/GpuTypes.h"

namespace pivra::morla::graphics {
class Material;
class MeshBuilder;
class MeshManager;
class MeshRecord;
class Offscreen;
}  // namespace pivra::morla::graphics

namespace pivra::morla::ui {

class Font;
class Image;
class TextFormat;

// The 2D drawing context, one for each target: the screen, an image, or a layer of an offscreen.
//
// The screen's context draws each primitive at once ("GUI mode") except inside a GL bracket. There,
// as on every other target, primitives are batched into meshes by material, and depth keeps them in
// the order of the calls. Every Pop without a Push does nothing. UI thread only.
class Graphics : public GraphicsBase {
 public:
  using Color = platform::Color;
  using Format = Ptr<const TextFormat>;
  using Quad = FixedArray<platform::Vector3, 4>;
  class RenderPass;

  struct GravityPoint {
    platform::Vector2 Point;  // a corner as the caller gave it
    platform::Vector2 To;     // where it landed on the target
  };
  struct StretchArea {
    int x = 0;
    int width = 0;
    int widthMax = 0;  // the width that the content is laid out for
    float scale = 1;
  };

  // Life (State.cpp)

  Graphics();
  explicit Graphics(const Ref<Image>& img);
  Graphics(graphics::Offscreen& offscreen, bool dynamic);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  virtual ~Graphics();

  // Binds the context to an image, or to the screen for null, and takes that target's size.
  void Init(const Ref<Image>& img);
  void Init() { ResetRender(); }
  // Back to the state that every painting starts in.
  void ResetRender();
  void Dispose(bool keep = false);
  static Ptr<Graphics> GetCurrent() { return current_; }

  // Colour and modes (State.cpp)

  void SetColor(int c) { color_ = c; }
  void SetColor(int r, int g, int b, int a = 255) { SetColor(GetColorOfRGB(r, g, b, a)); }
  int GetColor() const { return color_; }

  // The target becomes dst/255 of itself, plus or minus src/255 of what is drawn.
  void SetRenderMode(int op, int srcRatio, int dstRatio);
  void SetRenderMode(int op, int srcRatio);
  void SetRenderMode() { SetRenderMode(OP_REPL, 255, 0); }
  void PushRenderMode();
  void PushRenderMode(int op, int srcRatio, int dstRatio);
  void PopRenderMode();
  int GetRenderModeOperator() const { return renderOperator_; }
  int GetRenderModeSrcRatio() const { return renderSrcRatio_; }
  int GetRenderModeDstRatio() const { return renderDstRatio_; }

  void SetBlendMode(int mode, int color);
  void SetBlendMode(int mode, int r, int g, int b, int a);
  void PushBlendMode();
  void PushBlendMode(int mode, int color);
  void PushBlendMode(int mode, int r, int g, int b, int a);
  void PopBlendMode();
  int GetBlendMode() const { return blendMode_; }
  int GetBlendColor() const { return blendRgba_; }

  void SetFlipMode(int flipmode) { flipmode_ = flipmode; }
  void LinearFilter(bool enable) { linearFilter_ = enable; }
  bool IsLinearFilter() const { return linearFilter_; }

  // EndState pops whatever was pushed since BeginState, but for depth offsets.
  void BeginState();
  void EndState();

  // Origin, scale and depth (State.cpp)

  void SetOrigin(float x, float y);
  void PushOrigin();
  void PushOrigin(float x, float y, bool concat = true);
  void PopOrigin();
  int GetOriginX() const { return ToInt(originX_); }
  int GetOriginY() const { return ToInt(originY_); }
  float GetOriginFX() const { return originX_; }
  float GetOriginFY() const { return originY_; }
  // In percent.
  void Scale(float scaleRatio);
  float GetScale() const { return scale_; }

  // A larger depth lies further in front.
  void SetDepth(float depth);
  float GetDepth() const { return setDepthValue_; }
  void SetDepthOffset(float offset);
  float GetDepthOffset() const { return depthOffset_; }
  void PushDepthOffset() { depthOffsetStack_.Push(depthOffset_); }
  void PushDepthOffset(float offset);
  void PopDepthOffset() { depthOffset_ = depthOffsetStack_.Pop().value_or(depthOffset_); }
  void SetDepthScale(float scale) { depthScale_ = scale; }
  void SetCameraDepth(int depth) { cameraDepth_ = depth; }
  int GetDepthBits() const;

  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  int GetRenderQueue() const { return renderQueue_; }
  void PushRenderQueue() { renderQueueStack_.Push(renderQueue_); }
  void PushRenderQueue(int queue);
  void PopRenderQueue() { renderQueue_ = renderQueueStack_.Pop().value_or(renderQueue_); }

  // Matrices (Transforms.cpp). A point passes the last pushed matrix first and the world matrix
  // last; pushed matrices act around the position given to each drawing call.

  void PushMatrix(const Matrix& matrix = {});
  void PopMatrix();
  // These two mean the top level, or the world matrix when none is pushed.
  void SetMatrix(const Matrix& m = {});
  Matrix GetMatrix() const;
  void InsertMatrix(int index, const Matrix& matrix);
  void RemoveMatrix(int index);
  void ClearLocalMatrix();
  Matrix GetLocalMatrix() const;
  Matrix GetScreenMatrix() const { return screenMatrix_; }
  void UpdateWorldMatrix();
  void UpdateScreenMatrix();
  bool CheckLocalMatrix() const { return !localMatrixStack_.empty() || CheckLocalCoordinate(); }
  bool CheckLocalCoordinate() const { return localCoordinates_.Count() > 0; }

  // Makes the pushed matrices act around (x, y) for all that is drawn until the End.
  void BeginLocalCoordination(float x = 0, float y = 0);
  // BeginLocalCoordination(&x, &y) does so only under a matrix, and then sets x and y to 0.
  template <class T>
  void BeginLocalCoordination(T* x, T* y = nullptr) {
    if constexpr (std::is_integral_v<T>) UpdateGLClip();
    if (!CheckLocalMatrix()) return;
    BeginLocalCoordination(static_cast<float>(*x), y ? static_cast<float>(*y) : 0);
    *x = 0;
    if (y) *y = 0;
  }
  void EndLocalCoordination();
  // The same around a single drawing call.
  bool BeginRenderMatrix(float& x, float& y);
  void EndRenderMatrix();

  // To target pixels; "GUI" is measured from the clip's corner, and "GL" has y pointing up.
  FixedArray<float, 2> GetTransPoint(float x, float y) const;
  FixedArray<float, 2> GetTransPointGUI(float x, float y) const;
  FixedArray<float, 2> GetTransPointGL(float x, float y) const;
  void GetTransPointGL(Span<platform::Vector3> vertices) const;
  graphics::RectangleF GetTransRect(graphics::RectangleF rect) const;
  graphics::RectangleF GetTransRect(float x, float y, float width, float height) const;
  graphics::RectangleF GetTransRectGUI(const graphics::RectangleF& rect) const;
  graphics::RectangleF GetTransRectGUI(float x, float y, float width, float height) const;
  Quad GetTransRectGL(float x, float y, float width, float height, bool transform = true) const;
  // Corners snap to those that were drawn for about the same corner of `gravityPoints`.
  Quad GetTransRectGL(const graphics::RectangleF& rect, const graphics::RectangleF& gravityPoints);

  void ClearGravityPoints() { gravityPoints_.clear(); }
  void AddGravityPoint(float x, float y, float toX, float toY);
  std::optional<GravityPoint> GetGravityPoint(float x, float y) const;

  // Clipping (Clipping.cpp)

  void SetClip(float x, float y, float w, float h);
  // Cuts the clip down to the rectangle; with `push`, saves it first.
  void ClipRect(float x, float y, float width, float height, bool push = false);
  void PushClip() { clipStack_.Push(clipRect_); }
  void PushClip(float x, float y, float w, float h);
  void PopClip();
  void ClearClip();
  // Both x, y, width and height of the clip in target pixels; GetClip leaves out the letterbox.
  FixedArray<int, 4> GetClip() const;
  FixedArray<float, 4> GetRenderRect() const { return clipRect_; }
  bool CheckClip() const;
  void UpdateGLClip() {
    if (!isClipRegionGL || clipRegionGL_ != clipRegion_) WriteClipRegion();
  }

  // Every target that we can draw to has a stencil buffer, so enabling never fails.
  bool IsStencil() const { return true; }
  bool SetClipEnable(bool enable);
  void PushClipEnable() { clipEnableStack_.Push(clipEnable_); }
  bool PushClipEnable(bool enable);
  void PopClipEnable();
  bool IsClipEnable() const { return clipEnable_; }

  // What is drawn between Begin and End is not seen, but becomes the clip. Unless `clear`, the
  // figure starts as the clip rectangle; in mode false, drawing cuts area away.
  void SetFigureClipBegin(bool clear);
  void SetFigureClipMode(bool clip);
  void SetFigureClipEnd();
  void ClearFigureClip();

  // Cuts images, in the caller's coordinates and without breaking the batch.
  void SetImageClip(float x, float y, float width, float height);
  void ClearImageClip();
  std::optional<FixedArray<float, 4>> GetImageClip() const;
  void PushImageClip() { imageClipStack_.Push(imageClip_); }
  void PushImageClip(float x, float y, float width, float height);
  void PopImageClip() { imageClip_ = imageClipStack_.Pop().value_or(imageClip_); }

  // Images wholly outside this rectangle are skipped.
  void SetCulling(float x, float y, float width, float height);
  void ClearCulling() { culling_.reset(); }
  std::optional<type::RectF> GetCulling() const { return culling_; }
  void PushCulling() { cullingStack_.Push(culling_); }
  void PushCulling(float x, float y, float width, float height);
  void PopCulling() { culling_ = cullingStack_.Pop().value_or(culling_); }

  void SetRenderRect(float x, float y, float w, float h);
  void ClearRenderRect();
  // Darkens the target and centres a drawable area of this size in it.
  void Screen(int w, int h);

  // Labels and plainly drawn images are cut by one scissor group, shared by all contexts.
  static void InitGUIGroup() { guiGroupRect_.reset(); }
  static void EndGUIGroup() { guiGroupRect_.reset(); }
  void UpdateGUIGroup();

  // Batching (Batching.cpp, RenderPass.cpp)

  bool IsGUI() const { return isGUI_; }
  bool IsGLRender() const { return glRender_; }
  bool IsRenderGUIMode() const { return isGUI_ && !glRender_; }
  // Nestable, and for the screen only. Texts come out above all the meshes of their batch.
  void BeginGLRender(bool clipEnable = true);
  void EndGLRender(bool force = false);
  void FlushGLRender(bool meshOnly = false);
  void SetGLMatrix(const platform::Matrix4& matrix) { glMatrix_ = matrix; }
  // The colour -1 means opaque black.
  void GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color = -1);
  virtual void ClearRect(float x, float y, float width, float height);

  // Forces one material on all drawing; null ends that.
  void SetMaterial(const Ref<graphics::Material>& material);
  void SetCurrentMeshManager(int id);
  Ptr<graphics::MeshManager> GetMeshManager() const { return GetMeshManager(meshId_); }
  Ptr<graphics::MeshManager> GetMeshManager(int id) const { return meshManList_[id]; }
  void BeginMeshRecord();
  Ref<graphics::MeshRecord> EndMeshRecord();

  // Good until the next request of any context.
  Span<RenderPass> GetRenderPass(Ptr<Image> image = nullptr, Span<const Color> colors = {});
  static void SetRenderCache(bool enable) { renderCacheEnable_ = enable; }
  static bool IsRenderCache() { return renderCacheEnable_; }

  // Shapes (Shapes.cpp, Polygons.cpp). A `color` holds for the one call. Angles are degrees,
  // anticlockwise from three o'clock.

  void FillRect(float x, float y, float width, float height);
  void FillRect(float x, float y, float width, float height, int color);
  void FillRectPoint(float left, float top, float right, float bottom);
  void FillRectPoint(float left, float top, float right, float bottom, int color);
  // Covers one pixel more than the size, each way; DrawRect2 and DrawRectPoint do not.
  void DrawRect(float x, float y, float width, float height);
  void DrawRect(float x, float y, float width, float height, int color);
  void DrawRect2(float x, float y, float width, float height);
  void DrawRect2(float x, float y, float width, float height, int color);
  void DrawRectPoint(float left, float top, float right, float bottom);
  void DrawRectPoint(float left, float top, float right, float bottom, int color);
  void FillRoundRect(float x, float y, float width, float height, float r);
  void FillRoundRect(float x, float y, float width, float height, float r, int color);
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1);
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int color);
  // In between, the gap at the joint of two successive lines is filled.
  void BeginLineGraph();
  void EndLineGraph();
  void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
  void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int color);
  void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle,
               float lineWidth = 1);
  void DrawArc2(float x, float y, float width, float height, float startAngle, float arcAngle);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle,
               int color);
  // For each vertex x, y and z, then u and v in image pixels, then a colour. All but `verticies`
  // and `indicies` may be left empty.
  void DrawPolygons(Ptr<Image> image, Span<const float> verticies, Span<const float> texCoords,
                    Span<const int> colors, Span<const int> indicies, Span<const float> pivot = {});
  // White, in target pixels: what the stencil is written with.
  void FillClipRect(float x, float y, float width, float height);

  // Images (Images.cpp, Bitmaps.cpp, Polygons.cpp). A null image draws nothing.

  void DrawImage(Ptr<Image> image, float x, float y);
  void DrawImage(Ptr<Image> image, float dx, float dy, float sx, float sy, float width,
                 float height) {
    DrawScaledImage(image, dx, dy, width, height, sx, sy, width, height);
  }
  void DrawScaledImage(Ptr<Image> image, float dx, float dy, float width, float height, float sx,
                       float sy, float swidth, float sheight);
  void DrawImageRepeat(Ptr<Image> image, float x, float y, float sx, float sy, float width,
                       float height);
  void DrawImageArc(Ptr<Image> image, float x, float y, float startAngle, float arcAngle);
  void DrawImageArc(Ptr<Image> image, float x, float y, float sx, float sy, float width,
                    float height, float startAngle, float arcAngle);
  void ImageCheckUse(Ptr<Image> image);
  // Keeps the balloons that are queued on the target image off this rectangle.
  void MaskBalloon(int x, int y, int width, int height);

  // Every image is drawn this much larger, so that neighbours leave no seam when scaled.
  static constexpr float DefaultImageExpand = 0.24f;
  static void SetImageExpand(float expand);
  static float GetImageExpand() { return imageExpand_; }
  void PushImageExpand() { imageExpandStack_.Push(imageExpand_); }
  void PushImageExpand(float expand);
  void PopImageExpand() { imageExpand_ = imageExpandStack_.Pop().value_or(imageExpand_); }

  // A nestable batch in which images drawn edge to edge share their corners exactly.
  void BeginFill();
  void EndFill();
  // Where `width` is too little, sets x and width to a place of `widthMin` that is drawn squeezed.
  void BeginStretchArea(int& x, int& width, int widthMin);
  void EndStretchArea();
  static bool IsStretchArea() { return stretchArea_.has_value(); }
  static std::optional<StretchArea> GetStretchArea() { return stretchArea_; }

  // Fonts (Fonts.cpp)

  void SetFont(const Font& font);
  Font GetFont() const;
  Font& GetFont(Font& copy) const;
  void PushFont();
  void PushFont(const Font& font);
  void PushFont(int size);
  void PopFont();
  // Widths are measured at the scale at which this context draws text now, so that a text
  // placed by its width ends where asked whatever the transform.
  int StringWidth(const String& text) { return StringWidth(nullptr, text); }
  int StringWidth(Format format, const String& text);
  float StringWidthF(const String& text) { return StringWidthF(nullptr, text); }
  float StringWidthF(Format format, const String& text);
  // Window pixels per 100 logical ones at which the current font is drawn now; 0 for no font.
  float TextScaleRatio() const;

  // The largest size at which all the texts fit, or -1 when they do already.
  int GetFontSize(float widthMax, Span<const String> texts);
  // Pushes that size if the language needs it, and tells by how much the font shrank.
  int BeginReduceFont(float widthMax, Span<const String> texts);
  void EndReduceFont();

  void PushFontTexture(bool use);
  void PopFontTexture();
  Ref<Image> GetFontTexture(const String& text) { return FindFontTexture(text, false); }
  Ref<Image> GetFontTextureBold(const String& text) { return FindFontTexture(text, true); }
  static void RemoveExpiredFontTextures();

  // Strings (Strings.cpp). An absent text is drawn as "null". A format adjusts size and position
  // for languages other than Japanese.

  void DrawString(Format format, const String& text, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString(Format format, const String& text, float x, float y, int anchor, int color);
  void DrawString(Format format, int64_t number, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString(const String& text, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString(const String& text, float x, float y, int anchor, int color);
  void DrawString(int64_t number, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawChars(Span<const char16_t> data, float x, float y, int offset, int length);
  // Always as marked-up text; DrawString is so only while automatic layout is on.
  void DrawString2(Format format, const String& text, float x, float y,
                   int anchor = ANCHOR_DEFAULT);
  void DrawString2(Format format, const String& text, float x, float y, int anchor, int color);
  void DrawString2(const String& text, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString2(const String& text, float x, float y, int anchor, int color);

  static void SetAutoTextLayout(bool enable) { autoTextLayout_ = enable; }
  static bool IsAutoTextLayout() { return autoTextLayout_; }
  // Each thread has a stack of its own above that default.
  static void PushAutoTextLayout(bool enable);
  static bool PopAutoTextLayout();
  static bool PeekAutoTextLayout();
  static void SetLineSpace(int space) { lineSpacing_ = space; }
  static int GetLineSpace() { return lineSpacing_; }

  // Outlines, shadows and boxes (TextEffects.cpp). `color` is that of the outline or the shadow.

  void DrawStringBold(Format format, const String& text, float x, float y, int color,
                      int anchor = ANCHOR_DEFAULT);
  void DrawStringBold(const String& text, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
  void DrawStringBold2(Format format, const String& text, float x, float y, int color,
                       int anchor = ANCHOR_DEFAULT);
  void DrawStringBold2(const String& text, float x, float y, int color,
                       int anchor = ANCHOR_DEFAULT);
  void DrawStringShadow(Format format, const String& text, float x, float y, int color,
                        int anchor = ANCHOR_DEFAULT);
  void DrawStringShadow(const String& text, float x, float y, int color,
                        int anchor = ANCHOR_DEFAULT);
  void DrawStringShadow2(Format format, const String& text, float x, float y, int color,
                         int anchor = ANCHOR_DEFAULT);
  void DrawStringShadow2(const String& text, float x, float y, int color,
                         int anchor = ANCHOR_DEFAULT);

  // In a box of the width, shrunk to fit it. All give the width that the text takes.
  float DrawText(Format format, const String& text, float x, float y, float width,
                 int anchor = ANCHOR_DEFAULT);
  float DrawText(const String& text, float x, float y, float width, int anchor = ANCHOR_DEFAULT);
  float DrawTextBold(Format format, const String& text, float x, float y, float width, int color,
                     int anchor = ANCHOR_DEFAULT);
  float DrawTextBold(const String& text, float x, float y, float width, int color,
                     int anchor = ANCHOR_DEFAULT);
  float DrawTextShadow(Format format, const String& text, float x, float y, float width, int color,
                       int anchor = ANCHOR_DEFAULT);
  float DrawTextShadow(const String& text, float x, float y, float width, int color,
                       int anchor = ANCHOR_DEFAULT);
  float TextWidth(Format format, const String& text, float width);
  float TextWidth(const String& text, float width) { return TextWidth(nullptr, text, width); }

  static void SetOutlineWidth(float width) { outlineWidth_ = width; }
  static float GetOutlineWidth() { return outlineWidth_; }
  // An outline or a shadow has one ring of copies more than this.
  static void SetOutlineQuality(int quality) { outlineQuality_ = quality; }
  static int GetOutlineQuality() { return outlineQuality_; }

  // Calls of the phone canvas that have nothing to do here

  Ptr<Graphics> GetGraphics() const { return nullptr; }
  void Lock() {}
  void Unlock(bool /*forced*/) {}
  bool IsRenderModeEnable() const { return true; }
  static bool CheckAlphaRectEnable() { return true; }
  static bool CheckTransparentImageEnable() { return true; }
  void CopyArea(float /*x*/, float /*y*/, float /*w*/, float /*h*/, float /*dx*/, float /*dy*/) {}
  void SetSharpnessEnable(bool /*enable*/, int /*strength*/ = 0) {}
  void disposeSharpnessBuffer() {}
  FixedArray<int, 4> GetSharpnessInfo() const { return {}; }
  void SetPictoColorEnabled(bool /*enable*/) {}

  // Fields that the canvas, the materials and the text layout read. Callers may write `flipmode_`
  // and `linearFilter_`; the rest change through the operations above.

  static inline Ptr<Graphics> current_;  // the context that the canvas began last
  static inline int DepthBits = 0;       // of the screen; 0 until the start-up probe has run
  static inline bool DefaultUseFontTexture = false;
  // The boot's loading thread sets these while the UI thread measures and draws.
  static inline std::atomic<bool> autoTextLayout_ = false;
  static inline std::atomic<int> lineSpacing_ = 0;
  static inline float outlineWidth_ = 1;
  static inline int outlineQuality_ = 0;

  const bool isGUI_;
  Ref<Image> render_;                   // null for the screen
  Ptr<graphics::Offscreen> offscreen_;  // for a dynamic layer only; it owns this context
  int width_ = 0;
  int height_ = 0;
  int meshId_ = 0;
  Array<Ref<graphics::MeshManager>> meshManList_;  // by id, with gaps
  Ref<Font> font_;

  int color_ = BLACK;
  float scale_ = 100;
  int flipmode_ = FLIP_NONE;
  bool linearFilter_ = true;
  int renderOperator_ = OP_REPL;
  int renderSrcRatio_ = 255;
  int renderDstRatio_ = 0;
  bool renderIsReplace_ = true;
  int blendMode_ = BLEND_NONE;
  int blendRgba_ = 0;
  Color blendColor_;
  int renderQueue_ = 0;
  int cameraDepth_ = 0;
  bool clipEnable_ = false;
  bool setFigureClip_ = false;
  bool useFigureClip_ = false;
  bool isFigureClipMask_ = false;
  graphics::Rectangle clipRegion_;
  bool fontScaleOffsetEnable_ = true;

 private:
  class RenderMatrixScope;
  class RenderQueueScope;
  class TextScope;
  struct Geometry;

  // A rectangle by its corner and size.
  struct Box {
    float x, y, width, height;
    bool operator==(const Box&) const = default;
  };
  struct RenderMode {
    int op, srcRatio, dstRatio;
  };
  struct BlendMode {
    int mode, color;
  };
  // The depth of each stack when a state bracket opened.
  struct StackState {
    int Clip, Font, RenderMode, Matrix, BlendMode, ClipEnable, Origin, RenderQueue, ImageClip,
        Culling, ImageExpand;
  };
  struct MatrixLevel {
    Matrix own;
    Matrix below;  // the product of all the levels under this one
  };
  struct LocalCoordinate {
    int begin_;  // the first level pushed inside the system
    int index_;  // the level that holds its translation
  };
  // The sides of a line, in the caller's coordinates: each is moved from the middle by a or b.
  struct LinePoints {
    platform::Vector2 start, end, a, b;
  };
  struct GrayscaleImage {
    Weak<ui::Image> Source;
    Ref<ui::Image> Image;
    int X, Y, Width, Height;
  };
  struct GuiStyle {
    platform::Typeface* font = nullptr;
    int fontSize = 0;
    platform::FontStyle fontStyle = platform::FontStyle::Normal;
  };
  // A label that waits for the meshes of its GL bracket.
  struct GLText {
    platform::Vector2 Position;  // screen pixels
    String Text;
    GuiStyle Style;
    platform::Color Color;
    std::optional<graphics::Rectangle> Clip;
  };
  // The batches that the last image went into. The next one joins them without asking for passes
  // and materials, as long as nothing that chooses those has changed.
  struct RenderCache {
    static constexpr int MAX_PASSES = 4;
    struct Key {
      const ui::Image* Image = nullptr;
      int AlphaType = 0;
      int renderQueue = 0;
      int meshId = 0;
      bool clipEnable = false;
      bool operator==(const Key&) const = default;
    };
    void Reset() { Empty = true; }

    bool Empty = true;
    Key key;
    int Count = 0;
    FixedArray<Ref<graphics::MeshBuilder>, MAX_PASSES> Meshes;
    FixedArray<Color, MAX_PASSES> Colors;
  };

  Graphics(const Ref<Image>& img, bool isGUI, Ptr<graphics::Offscreen> offscreen, bool dynamic);
  void TakeTargetSize();
  void ClearStacks();
  static void ClearAutoTextLayouts();
  void ResetMatrices();
  void RebuildLevels(int from);
  // The y that a target y of 0 has in GL direction.
  float GLOrigin() const;
  template <class Draw>
  void WithColor(int color, Draw draw);

  void StoreClip(float x, float y, float w, float h);
  void SetRenderArea(const FixedArray<int, 4>& area);
  void WriteClipRegion();
  void DrawClipRegionNow(const char* logName);
  void FlushMeshes();
  void FlushTexts();
  static void AddLabel(const GLText& text);

  Ref<graphics::Material> ChooseMaterial(const RenderPass& pass, Ptr<Image> image, float alpha,
                                         Span<const Color> colors = {});
  void DrawShape(const char* logName, Geometry& shape);
  void DrawShapePasses(const char* logName, const Geometry& shape, const Color& color);
  void AddLineJoint(const LinePoints& line, platform::Vector2 drawnStart, Geometry& shape) const;
  void DrawPolygonPasses(Ptr<Image> texture, const Geometry& polygons, Span<const Color> colors,
                         Ptr<Image> logImage);
  void Submit(const Ref<graphics::Material>& material, const Geometry& shape,
              Span<const Color> colors);

  RenderCache::Key CacheKey(Image& texture) const;
  void _drawImage(Image& image, Box dst, Box src);
  // Where the image lies in the texture that holds it.
  static Box OwnArea(const Image& image);
  bool IsCulled(const Box& dst) const;
  bool CutToImageClip(const Image& image, Box& dst, Box& src) const;
  void DrawUnflipped(Image& image, const Box& dst, const Box& src);
  void DrawOptimizedSprite(Image& image, const Box& dst, const Box& src);
  void DrawOptimizedBlock(Image& image, const Box& dst, Box src);
  void DrawOptimizedRecords(Image& image, int column, int row, const Box& dst, const Box& src);
  void _drawBitmap(Image& image, Box dst, Box src);
  static void ToPixels(const Image& image, Box& src);
  bool CanDrawDirectly() const;
  Image& GetGrayscaleImage(Image& image, Box& src);
  void DrawTexture(Image& texture, const Box& dst, const Box& src, const Box& gravity);
  void DrawTexturePasses(Image& texture, const Quad& quad, const Box& uv);
  void RegisterTouchTasks(const Image& image, const Box& dst, const Box& src);
  void DrawQueuedTasks(const Image& image, const Box& dst, const Box& src);

  void DrawScreenText(const String& text, float x, float y, int anchor);
  void DrawFontTexture(const String& text, float x, float y);
  void NoteText(const String& text, float x, float y) const;
  void QueueImageText(const String& text, float x, float y, int anchor);
  Ref<Image> FindFontTexture(const String& text, bool bold);
  Color TextColor() const;
  template <class Draw>
  void DrawEffect(int color, Span<const platform::Vector2> directions, int quality, Draw draw);
  template <class Draw>
  void DrawOutline(int color, int quality, Draw draw);
  float DrawEffectBox(Format format, const String& text, float x, float y, float width, int color,
                      int anchor, Span<const platform::Vector2> directions);

  static inline bool renderCacheEnable_ = true;
  static inline float imageExpand_ = DefaultImageExpand;
  static inline std::optional<graphics::Rectangle> guiGroupRect_;
  static std::optional<StretchArea> stretchArea_;

  FixedArray<int, 4> renderRect_;
  float originX_ = 0;
  float originY_ = 0;
  float depthOffset_ = 0;
  float depthScale_ = 100;
  float setDepthValue_ = 0;
  StateStack<RenderMode> renderModeStack_;
  StateStack<BlendMode> blendModeStack_;
  StateStack<platform::Vector2> originStack_;
  StateStack<float> depthOffsetStack_;
  StateStack<int> renderQueueStack_;
  StateStack<StackState> stackState_;

  Matrix worldMatrix_;
  Matrix screenMatrix_;
  std::vector<MatrixLevel> localMatrixStack_;
  StateStack<LocalCoordinate> localCoordinates_;
  // One for each open render-matrix bracket; nothing for a bracket that moved nothing.
  StateStack<std::optional<Matrix>> backupWorldMatrix_;
  std::vector<GravityPoint> gravityPoints_;

  FixedArray<float, 4> clipRect_;
  graphics::Rectangle clipRegionGL_;  // what the stencil holds, while isClipRegionGL
  bool isClipRegionGL = false;
  FixedArray<float, 4> imageClip_;  // not-a-number where unset
  std::optional<type::RectF> culling_;
  StateStack<FixedArray<float, 4>> clipStack_;
  StateStack<bool> clipEnableStack_;
  StateStack<FixedArray<float, 4>> imageClipStack_;
  StateStack<std::optional<type::RectF>> cullingStack_;

  bool glRender_ = false;
  int glRenderCount_ = 0;
  platform::Matrix4 glMatrix_;
  std::vector<GLText> glTextList_;
  Ref<graphics::Material> renderForceMaterial_;
  RenderCache renderCache_;

  bool beginLineGraph_ = false;
  std::optional<LinePoints> lastLinePoints_;
  bool beginFill_ = false;
  int beginFillCount_ = 0;
  StateStack<float> imageExpandStack_;
  std::vector<GrayscaleImage> grayscaleImages_;

  GuiStyle guiStyle_;
  bool fontKeep_ = false;  // guiStyle_ has the current font's typeface and style
  bool FontTextureBold_ = false;
  bool drawingEffect_ = false;
  bool beginReduceFont_ = false;
  std::vector<Ref<Font>> fontStack_;  // only grows; the first fontCount_ are in use
  int fontCount_ = 0;
  StateStack<bool> useFontTextureStack_;
};

}  // namespace pivra::morla::ui
