#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/geometry/PointF.h"
#include "framework/foundation/geometry/Rect.h"
#include "framework/resources/sprites/DepthInfo.h"
#include "framework/resources/sprites/Sprite.h"

namespace java::io {
class InputStream;
}

namespace pivra::morla::ui {

class Graphics;
class Image;
class ResourceManager;
struct SebData;

// A sprite set: an animation of layers, each a track of key sprites. All pixel art is drawn through
// these. Adding FLIP_FRAME to a frame number asks for that frame mirrored left to right.
class Seb : public SpriteFields, public Shareable {
 public:
  using Images = Array<Ref<Image>>;
  using ImageMap = std::unordered_map<int, Ref<Image>>;
  using DepthGroups = Vector<Ref<DepthInfo>>;

  // How one sprite fills one axis of a rectangle.
  enum class WrapModes {
    Repeat,
    Magnify,  // stretched when there is more room, cut when there is less
    Scale,
    Ratio,  // as Magnify, but the size is a percentage of the sprite's
    Clamp   // drawn once, with its last column or row stretched over the rest
  };

  static constexpr int FLIP_FRAME = 10000;
  static constexpr int ALL_LAYERS = -1;
  static constexpr int DEPTH_UNSET = std::numeric_limits<int>::max();

  // Loading (Seb.cpp). A damaged file throws.

  explicit Seb(const Bytes& bytes) { _load(bytes); }
  explicit Seb(java::io::InputStream& stream) { _load(stream); }
  // Shares the sprites and the pack, but starts unmirrored, uncached and at frame 0.
  Seb(const Seb& seb);
  Seb& operator=(const Seb&) = delete;
  ~Seb();

  void _load(const Bytes& bytes);
  void _load(java::io::InputStream& stream);
  void Dispose();

  void SetName(const String& name) { name_ = name; }
  const String& GetName() const { return name_; }
  String ToString() const { return "[" + name_ + "] Seb"; }
  Ptr<ResourceManager> GetManager() const { return Resource; }
  // The pack's images; absent, or null, without a pack.
  Images img() const;
  Ptr<Image> GetImage(int texId) const;
  // From any table; an id beyond it is logged and gives null.
  Ptr<Image> GetImage(const Images& imgs, int texId) const;

  int Length() const { return maxFrame_; }
  int GetMaxFrame() const { return maxFrame_; }
  int GetLayersNum() const;

  // Mirrors the whole set: left to right for u, top to bottom for v.
  void Reverse(bool u, bool v);
  bool IsFlipHorizontal() const { return flip_ & FLIP_BIT_U; }
  bool IsFlipVertical() const { return flip_ & FLIP_BIT_V; }
  static int GetFlipFrame(int frame, int flip) {
    return frame % FLIP_FRAME + (flip & 1) * FLIP_FRAME;
  }
  static bool IsFlipFrame(int frame) { return frame >= FLIP_FRAME; }
  static int GetRemoveFlipFrame(int frame) { return frame % FLIP_FRAME; }
  // Remembers the sprites of the last `n` frames asked for.
  void SetCacheSize(int n);

  // Animation (Seb.cpp)

  int GetCurFrame() const { return currentFrame_; }
  void SetCurFrame(int frame) { currentFrame_ = frame; }
  // One frame on; screens call it once an update.
  void Frame();
  // With AutoAnimation, a set advances by itself for as long as it is drawn.
  bool PushThisFrameRender();
  static void ThisFrameRenderAnimation();
  static void ResetThisFrameRender();

  // Queries (SebQueries.cpp)

  // Between two keys, the earlier one at a position in between; empty outside the layer's keys.
  Sprite GetSprite(int frame, int layer) const;
  Array<Sprite> GetSprites(int frame) const;
  Sprite Get(int frame, int layer) const { return GetSprite(frame, layer); }
  Array<Sprite> Get(int frame) const { return GetSprites(frame); }
  Sprite GetSpriteLocal(int frame, int layer) const { return GetSprite(frame, layer); }
  Array<Sprite> GetSpritesLocal(int frame) const { return GetSprites(frame); }
  void ConvBufferToSprite(int index, Sprite& sprite, bool flip) const;
  bool CheckEmpty(int frame) const;

  // Around all frames, one frame (which must exist), or one unmirrored sprite.
  type::Rect GetBRect() const;
  type::Rect GetBRect(int frame) const;
  type::Rect GetBRect(int frame, int layer) const;
  // The first two as x, y, width and height.
  FixedArray<int, 4> GetBoundingRect() const;
  FixedArray<int, 4> GetBoundingRect(int frame) const;
  // Around the visible pixels, where the file tells; else as GetBRect.
  type::Rect GetPixelRect() const;
  type::Rect GetPixelRect(int frame) const;
  // Where to put the set's origin for the frame's rectangle to sit at (x, y) by the anchor.
  FixedArray<float, 2> GetAnchorPosition(float x, float y, int frame, int anchor) const;
  FixedArray<float, 2> GetAnchorPositionF(float x, float y, int frame, int anchor) const {
    return GetAnchorPosition(x, y, frame, anchor);
  }

  int GetPixel(int frame, int layer, int x, int y) const;
  int GetTextureColor(int frame, int layer) const;

  // The frame's layers, split at its depth markers; absent for a frame that the set lacks. The
  // groups are built once and rescaled in place.
  DepthGroups GetDepthInfo(int frame, int scale, int defaultDepth = DEPTH_UNSET,
                           int ignoreDepth = DEPTH_UNSET);
  static void SetDefaultDepth(int depth) { defaultDepth_ = depth; }

  // Drawing (SebDrawing.cpp). Calls without a frame draw the current one. Those with a table of
  // images take the frame as it is; the others use the pack's images and wrap it.

  void Draw(Graphics& g, float x, float y);
  void Draw(Graphics& g, float x, float y, int frame, int layer = ALL_LAYERS);
  void Draw(Graphics& g, float x, float y, const Images& img, int layer = ALL_LAYERS);
  void Draw(Graphics& g, float x, float y, const Images& img, Ptr<const ImageMap> customImages,
            int layer);
  void Draw(Graphics& g, float x, float y, const Images& img, const Sprite& sprite);
  void Draw(Graphics& g, float x, float y, const Images& img, Ptr<const ImageMap> customImages,
            const Sprite& sprite);
  void DrawFrame(Graphics& g, float x, float y, const Images& img, int frame,
                 int layer = ALL_LAYERS);
  void DrawFrame(Graphics& g, float x, float y, const Images& img, Ptr<const ImageMap> customImages,
                 int frame, int layer);
  void DrawAnchor(Graphics& g, float x, float y, int anchor);
  void DrawAnchor(Graphics& g, float x, float y, int frame, int anchor);
  void DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor);

  void SetOffset(float x, float y) { offset_ = {x, y}; }
  void ClearOffset() { offset_ = {}; }
  static void SetClip(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  static void ClearClip() {}
  static Array<int> GetClip() { return nullptr; }

  // Drawing by depth groups (SebDrawing.cpp). A position is drawn at (X, Y - H); without a depth,
  // its Y serves.

  void Render(Graphics& g, float x, float y, int frame);
  void Render(Graphics& g, float x, float y, float depth, int frame);
  void Render(Graphics& g, const type::PointF& pos, int frame);
  void Render(Graphics& g, const type::PointF& pos, float depth, int frame);
  void Render(Graphics& g, const type::PointF& pos, float depth, int frame,
              const DepthInfo& depthInfo);
  void RenderLayer(Graphics& g, float x, float y, int frame, int layer);
  void RenderLayer(Graphics& g, float x, float y, float depth, int frame, int layer);
  void RenderLayer(Graphics& g, const type::PointF& pos, int frame, int layer);
  void RenderLayer(Graphics& g, const type::PointF& pos, float depth, int frame, int layer);
  void RenderAnchor(Graphics& g, float x, float y, float depth, int anchor);
  void RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int anchor);
  void RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int layer, int anchor);
  void RenderAnchor(Graphics& g, const type::PointF& pos, float depth, int anchor);
  void RenderAnchor(Graphics& g, const type::PointF& pos, float depth, int frame, int anchor);
  void RenderAnchor(Graphics& g, const type::PointF& pos, float depth, int frame, int layer,
                    int anchor);

  // Filling with one sprite (SebTiling.cpp). A size of -1 is the sprite's own; ratios are percent.

  void DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame);
  void DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame,
                      int layer);
  void DrawRepeat(Graphics& g, float x, float y, float width, float height, int frame);
  void DrawRepeatLayer(Graphics& g, float x, float y, float width, float height, int frame,
                       int layer);
  void DrawRect(Graphics& g, float x, float y, float width, float height, int frame,
                WrapModes horizontalWrap, WrapModes verticalWrap);
  void DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame, int layer,
                     WrapModes horizontalWrap, WrapModes verticalWrap);

  // Bars of three parts and windows of nine (SebFrames.cpp). The parts are successive frames from
  // `head` on, or successive layers from `headLayer` on. The Rect bars are scaled to a thickness.

  void DrawHorizontal(Graphics& g, float x, float y, float width, int head);
  void DrawHorizontalRect(Graphics& g, float x, float y, float width, float height, int head);
  void DrawHorizontalLayer(Graphics& g, float x, float y, float width, int frame, int headLayer);
  void DrawHorizontalRectLayer(Graphics& g, float x, float y, float width, float height, int frame,
                               int headLayer);
  void DrawVertical(Graphics& g, float x, float y, float height, int head);
  void DrawVerticalRect(Graphics& g, float x, float y, float width, float height, int head);
  void DrawVerticalLayer(Graphics& g, float x, float y, float height, int frame, int headLayer);
  void DrawVerticalRectLayer(Graphics& g, float x, float y, float width, float height, int frame,
                             int headLayer);
  void DrawRect(Graphics& g, float x, float y, float width, float height, int head);
  void DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame,
                     int headLayer);

  static inline bool AutoAnimation = false;
  // When set, it gives the depth of a point in place of the groups' own.
  static inline std::function<float(float x, float y)> DepthMethod;

  String name_ = "";
  int maxFrame_ = 0;
  int currentFrame_ = 0;
  Ptr<ResourceManager> Resource;  // the pack that owns the set and its images
  bool Flip = false;              // mirrors each image in its place

 private:
  static constexpr int FLIP_BIT_U = 2;
  static constexpr int FLIP_BIT_V = 1;

  struct CachedSprite {
    int frame;
    Sprite sprite;
  };

  type::Rect Mirror(type::Rect rect, bool flip) const;
  Sprite DecodeSprite(int frame, int layer) const;
  Sprite CachedOrDecoded(int frame, int layer) const;
  DepthGroups BuildDepthGroups(int frame, int scale, int defaultDepth, int ignoreDepth) const;
  void DropDepthGroups();
  int WrapFrame(int frame) const;
  void _draw(Graphics& g, float x, float y, const Images& img, Ptr<const ImageMap> customImages,
             int frame, int layer);
  void DrawWithPack(Graphics& g, float x, float y, int frame, int layer);
  template <class DrawLayer>
  void RenderGroups(Graphics& g, const type::PointF& pos, float depth, int frame,
                    DrawLayer drawLayer);

  static inline int defaultDepth_ = 0;

  std::shared_ptr<const SebData> data_;  // shared with copies of the set
  int flip_ = 0;
  FixedArray<float, 2> offset_;
  int cacheSize_ = 0;
  mutable std::vector<std::vector<CachedSprite>> cache_;  // by layer, the latest first
  std::unordered_map<int, DepthGroups> depthInfoList_;    // by frame
  bool isThisFrameRedner_ = false;
  int lastRenderFrame_ = 0;
};

}  // namespace pivra::morla::ui
