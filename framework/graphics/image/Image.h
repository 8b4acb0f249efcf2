#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/graphics/image/AtlasRegion.h"
#include "framework/graphics/image/Texture.h"

namespace java::io {
class InputStream;
}
namespace pivra::morla::graphics {
class Offscreen;
}
namespace pivra::morla::surface {
class SurfaceBase;
class TouchComponent;
}  // namespace pivra::morla::surface

namespace pivra::morla::ui {

class Balloon;
class Font;
class Graphics;
class ResourceManager;

// A picture: a texture, together with what is needed to make it again. Most images are only
// described until they are first drawn, and give their texture up when they have not been drawn for
// a while. Made with MakeRef.
//
// Positions count from the top left. Work on the texture is passed to the UI thread, except where
// it says otherwise.
class Image : public Shareable {
 public:
  using Color = platform::Color;
  using Texture = graphics::Texture;

  struct Format {
    static constexpr int Default = -1, ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7;
  };
  struct Filter {
    static constexpr int Default = -1, Point = 0, Bilinear = 1, Trilinear = 2;
  };
  // Of a placement in an atlas.
  struct Result {
    static constexpr int Success = 0, Failure = 1, Over = 2;
  };
  static constexpr int DEFAULT_FORMAT = Format::ARGB32;
  static constexpr int DEFAULT_FILTER = Filter::Point;

  static constexpr int ALPHATYPE_UNKNOWN = -1;
  static constexpr int ALPHATYPE_OPAQUE = 0;
  static constexpr int ALPHATYPE_ALPHATEST = 1;    // clear or opaque pixels
  static constexpr int ALPHATYPE_TRANSPARENT = 2;  // translucent pixels and no opaque one
  static constexpr int ALPHATYPE_OPATRANS = 3;     // both translucent and opaque pixels

  // Making and ending

  Image();
  explicit Image(const Ref<Texture>& texture);
  Image(const Array<int>& rgb, int width, int height, int format, int filterMode);
  // The following only describe the image; it is decoded on first use.
  Image(const Bytes& bytes, int format, int filterMode);
  Image(const String& file, int format, int filterMode);
  Image(const String& file, const String& paletteFile, int format, int filterMode);
  Image(int rsId, int rcId, const String& file, const String& paletteFile, int format,
        int filterMode);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  // A blank image to draw into, RGB24 by default. It never expires unless SetExpiration says so.
  static Ref<Image> CreateImage(int width, int height, int format = -1, int filterMode = -1);
  // Decodes at once. What cannot be decoded is logged and gives an image without a texture.
  static Ref<Image> Load(const Bytes& bytes, int format = -1, int filterMode = -1);
  static Ref<Image> Load(java::io::InputStream& stream, int format = -1, int filterMode = -1);
  static Ref<Image> Load(const String& path, int format = -1, int filterMode = -1);
  // Null when the bytes are no picture.
  static Ref<Texture> DecodeByteArray(const Bytes& bytes, int format, int filter);

  // An empty image now, which becomes what `method` makes on the UI thread a little later.
  using CreateAsyncMethod = std::function<Ref<Image>()>;
  static Ref<Image> CreateAsyncImage(CreateAsyncMethod method);
  // Milliseconds that such methods have taken in this frame; the root zeroes it.
  static inline std::atomic<int64_t> asyncImageTime_ = 0;

  void Release();
  void Dispose();
  bool IsDisposed() const { return isDisposed_; }
  // Every image that is not disposed, oldest first.
  static std::vector<Ref<Image>> All();

  // Decoding on use, and expiry

  void Use();
  void Unuse();
  void CheckUse() {
    if (!image_ && !IsInAtlas()) TryUse();
  }
  void SetExpiration(bool yes, int validateFrames = -1);
  bool IsExpiration() const { return !lockExpiration_; }
  // Whether the image keeps what it was decoded from, so that a released texture comes back.
  bool HasSource() const { return src_ || file_; }
  // The sweep after each drawn frame.
  static void UnuseExpirationImages();
  // 0 or less switches a limit off.
  static void SetSourceImageMaxCount(int n);
  static void SetSourceImageMaxPixels(int n);
  static void SetSourceImageValidateFrames(int n);
  static int GetSourceImageCount();
  static int64_t GetSourceImagePixels();
  static void SetCopeOutOfMemoryEnable(bool flag) { copeOutOfMemoryEnable_ = flag; }
  static void CopeOutOfMemory(int /*tryCount*/, const std::exception& /*error*/) {}
  static void DisposeBrightnessImages() {}

  // Properties

  int Width() const { return width_; }
  int Height() const { return height_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // The size at which the image is drawn; 0 for its own.
  void SetStandardResolution(int width, int height);

  const String& GetName() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  // With the folder of its pack in front.
  String GetFullName() const;
  String ToString() const { return "[" + name_ + "] pivra.morla.ui.Image"; }
  Ptr<ResourceManager> Resource() const { return resource_; }
  void SetResource(Ptr<ResourceManager> pack) { resource_ = pack; }

  const Ref<Texture>& GetImage() const { return image_; }
  // A render target is an error.
  Ref<Texture> GetFlatTexture() const;
  // Null without a texture.
  Ref<Graphics> GetGraphics();
  void SetFilterMode(int filterMode);
  void SetWrapMode(bool repeat);
  static int GetTargetTextureFormat(int format);
  static bool IsAlphaFormat(int format) {
    return format != Format::RGB24 && format != Format::RGB565;
  }

  int Alpha() const { return alpha_; }
  int GetAlpha() const { return alpha_; }
  void SetAlpha(int alpha);
  int GetAlphaType() {
    return alpha_ == 255 && alphaType_ != ALPHATYPE_UNKNOWN ? alphaType_ : FindAlphaType();
  }
  void SetAlphaType(int type) { alphaType_ = type; }
  int TransparentColor() const { return transparentColor_; }
  int GetTransparentColor() const { return transparentColor_; }
  void SetTransparentColor(int color) { transparentColor_ = color; }
  void SetTransparentEnabled(bool enabled);

  int ImageAtlasId() const { return imageAtlasId_; }
  // Moves the image into that atlas, or out of any for -1. Gives a Result.
  int SetImageAtlasId(int id);
  bool IsInAtlas() const { return atlasRegion_ && atlasRegion_->Valid; }

  // Single pixels and clears: on the UI thread only. Reads look into the image's atlas; writes
  // never do.

  Color GetPixel(int x, int y) const;
  Color GetPixelBilinear(float x, float y) const;
  int GetRGBPixel(int x, int y) const;
  int GetARGBPixel(int x, int y) const;
  int GetRGBPixelBilinear(float x, float y) const;
  int GetARGBPixelBilinear(float x, float y) const;
  void SetPixel(int x, int y, Color color);
  void SetRGBPixel(int x, int y, int rgb);
  void SetARGBPixel(int x, int y, int argb);
  void Clear(int color);
  void Clear(int x, int y, int width, int height, int color);

  // Blocks of pixels, top row first. Reads fill and return `pixels` from `off` on, or a new array
  // for none.

  Array<Color> GetPixels(int x, int y, int width, int height, Array<Color> pixels = nullptr,
                         int off = 0) const;
  Array<int> GetARGBPixels(int x, int y, int width, int height, Array<int> pixels = nullptr,
                           int off = 0) const;
  Array<int> GetRGBPixels(int x, int y, int width, int height, Array<int> pixels = nullptr,
                          int off = 0) const;
  void SetPixels(int x, int y, int width, int height, const Array<Color>& pixels, int off = 0);
  void SetARGBPixels(int x, int y, int width, int height, const Array<int>& pixels, int off = 0);
  void SetRGBPixels(int x, int y, int width, int height, const Array<int>& pixels, int off = 0);
  // In the texture's own form, bottom row first; empty without a texture. The write waits for
  // Apply.
  Texture::Pixels GetNativePixels(int x, int y, int width, int height) const;
  void SetNativePixels(int x, int y, int width, int height, const Texture::Pixels& pixels);
  void Apply();
  void EraseColor(int color);
  void EraseColor(int r, int g, int b, int a);

  // Scaling

  void Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
  void Resize(int width, int height) { Resize(width, height, 0, 0, width_, height_); }
  // In percent.
  void Resize(float scaleRatio);
  static void Resize(Texture& texture, int newWidth, int newHeight, int filter);
  static void ThreadedScale(Texture& texture, int newWidth, int newHeight, bool useBilinear);
  static Color ColorLerpUnclamped(Color c1, Color c2, float t);

  // Encoded bytes; any thread

  // "gif", "png", "jpg" or absent.
  static String GetFileFormat(const Bytes& bytes);
  // What the kind of file alone tells; ALPHATYPE_UNKNOWN for PNG.
  static int GetAlphaType(const Bytes& bytes);
  // Width and height from the header; 0, 0 when there is none.
  static FixedArray<int, 2> GetAreaSize(const Bytes& bytes);
  // Offset and colour count of a GIF's colour table.
  static std::optional<FixedArray<int, 2>> GetPaletteInfo(const Bytes& bytes);
  // Changes `image` in place and returns it.
  static Bytes OverwritePaletteData(const Bytes& image, const Bytes& palette);
  static Bytes OverwritePaletteData(const Bytes& image, const Bytes& palette, int imageOffset,
                                    int paletteOffset, int colors);
  static int GetPowerOf2Value(int value);
  static String GetOptionFile(const String& file);

  // Optimise tables: a large picture drawn as blocks (or sprites), each put together from pieces of
  // other images.

  static constexpr int OPT_REF = 0, OPT_X = 1, OPT_Y = 2, OPT_SRCX = 3, OPT_SRCY = 4, OPT_SRCW = 5,
                       OPT_SRCH = 6, OPT_END = 7;
  static constexpr int OPTSEB_U = 0, OPTSEB_V = 1, OPTSEB_W = 2, OPTSEB_H = 3, OPTSEB_END = 4;
  using OptimizeRecord = FixedArray<int, OPT_END>;

  void LoadOptimize(java::io::InputStream& stream, const Array<Ref<Image>>& images);
  void LoadOptimize(const Bytes& bytes, const Array<Ref<Image>>& images);
  bool HasOptimize() const { return optimizePass_ != 0; }
  // Nothing for an empty slot. In sprite mode pass the sprite's index as the column, and row 0.
  std::optional<OptimizeRecord> GetOptimize(int column, int row, int slot) const;
  OptimizeRecord GetOptimize(int tableType, int index) const;
  std::optional<OptimizeRecord> GetOptimize(uint8_t accessCode) const;
  std::optional<OptimizeRecord> GetOptimize(int16_t accessCode) const;
  FixedArray<int, OPTSEB_END> GetOptimizeSeb(int sprite) const;
  int GetOptimizeSebCount() const { return optimizeSeb_ ? optimizeSeb_.Length() / OPTSEB_END : 0; }

  // What was drawn into the image but is shown at screen resolution, over it, whenever it is drawn.
  // Only the first
  // `...Num_` entries of each queue count.

  struct TextRenderTask {
    String Text;
    float X = 0, Y = 0;
    int Anchor = 0;
    int Color = 0;
    Ref<ui::Font> Font;
  };
  struct BalloonRenderTask {
    // Keeps a copy of the balloon.
    BalloonRenderTask(const ui::Balloon& balloon, float x, float y,
                      Ptr<graphics::Offscreen> offscreen);
    Ref<ui::Balloon> Balloon;
    float X, Y;
    Ptr<graphics::Offscreen> Offscreen;
  };
  struct TouchTask {
    // Scales the component's rectangle by the surface's ratio.
    TouchTask(Ptr<surface::SurfaceBase> surface, const Ref<surface::TouchComponent>& component);
    Ptr<surface::SurfaceBase> Surface;
    Ref<surface::TouchComponent> Component;
  };

  void AddTextRenderTask(TextRenderTask task);
  void AddBalloonRenderTask(BalloonRenderTask task);
  void AddTouchTask(Ptr<surface::SurfaceBase> surface,
                    const Ref<surface::TouchComponent>& component);
  bool IsRenderBalloon() const { return isRenderBalloon_; }
  void SetIsRenderBalloon(bool render) { isRenderBalloon_ = render; }

  std::vector<TextRenderTask> textRenderTasks_;
  int textRenderTasksNum_ = 0;
  std::vector<BalloonRenderTask> balloonRenderTasks_;
  int balloonRenderTasksNum_ = 0;
  std::vector<TouchTask> touchTasks_;
  int touchTasksNum_ = 0;

  // State that drawing, packs and atlases share

  Ref<Texture> image_;  // null until decoded
  String name_ = "";
  int width_ = 0, height_ = 0;
  int standardWidth_ = 0, standardHeight_ = 0;
  int format_ = 0, filter_ = 0;
  int requestFormat_ = Format::Default, requestFilter_ = Filter::Point;
  Bytes src_, optSrc_;
  String file_, paletteFile_;
  int rsId_ = -1, rcId_ = -1;  // the archive that holds `file_`; -1 for the packaged assets
  bool useBin_ = false;
  bool lockExpiration_ = false;
  int checkCount_ = 0;  // the frame in which it was last drawn
  bool isDisposed_ = false;
  int renderQueue_ = 0;
  int imageAtlasId_ = -1;
  Ref<AtlasRegion> atlasRegion_;  // the region points back; AtlasRegion::Dispose cuts that

  Array<int8_t> optimize_;  // the records that fit in bytes
  Array<int16_t> optimizeEx_;
  Bytes optimizeAccess_;  // slot to record, while every index fits; else optimizeAccessL_
  Array<int16_t> optimizeAccessL_;
  Array<int8_t> optimizeSeb_;  // absent in block mode
  Array<int16_t> optimizeSebEx_;
  int optimizeWidthNum_ = 0, optimizeHeightNum_ = 0;
  int optimizePass_ = 0;                                      // slots a block
  int16_t optimizeBlockWidth_ = 0, optimizeBlockHeight_ = 0;  // -1 in sprite mode
  Array<Ref<Image>> images_;  // the pack's table, which holds this image too; Dispose cuts that

 private:
  friend class ImageAtlas;
  struct Source;
  struct Block;
  struct SourceList;
  static SourceList& Sources();

  void SetRequest(int format, int filterMode);
  void TakeTexture(const Ref<Texture>& texture);
  void CountArea(int sign) const;
  void CopyFrom(const Image& other);
  void LeaveAtlas();
  void DropTouchTasks();
  int FindAlphaType();
  Block Locate(int x, int y, int width, int height) const;
  template <class T, class Convert>
  Array<T> ReadBlock(int x, int y, int width, int height, Array<T> pixels, int off,
                     Convert convert) const;
  template <class T, class Convert>
  void WriteBlock(int x, int y, int width, int height, const Array<T>& pixels, int off,
                  Convert convert);

  static Ref<Texture> DecodeWithRetries(const Bytes& bytes, int format, int filter);
  void LogUnreadable() const;
  void TryUse();
  void UseNow();
  Source ReadSource() const;
  void JoinSourceList();
  void LeaveSourceList();
  void RejoinSourceList();
  void Expire();
  static void EnforceSourceBudget();

  static inline bool copeOutOfMemoryEnable_ = true;

  Ptr<ResourceManager> resource_;  // the pack clears it when it lets go
  int localSourceImageValidateFrames_ = -1;
  std::optional<int64_t>
      listedPixels_;  // what it adds to the source budget, while it is listed there
  int transparentColor_ = 0;
  bool isCreateImage_ = false;
  bool isForceExpiration_ = false;
  int alpha_ = 255;
  int alphaType_ = ALPHATYPE_UNKNOWN;
  bool isRenderBalloon_ = true;
};

}  // namespace pivra::morla::ui
