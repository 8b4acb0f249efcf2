// What the source files of Graphics share and nobody else needs.
#pragma once

#include <vector>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlas.h"

namespace pivra::morla::ui {

using common::cfg::Config;

// The render-matrix bracket of one drawing call.
class Graphics::RenderMatrixScope {
 public:
  RenderMatrixScope(Graphics& g, float& x, float& y)
      : g_(g), open_(g.CheckLocalMatrix() && g.BeginRenderMatrix(x, y)) {}
  RenderMatrixScope(const RenderMatrixScope&) = delete;
  ~RenderMatrixScope() {
    if (open_) g_.EndRenderMatrix();
  }

 private:
  Graphics& g_;
  const bool open_;
};

// Raises the render queue by an image's own offset.
class Graphics::RenderQueueScope {
 public:
  RenderQueueScope(Graphics& g, int offset) : g_(g), offset_(offset) { g_.renderQueue_ += offset_; }
  RenderQueueScope(const RenderQueueScope&) = delete;
  ~RenderQueueScope() { g_.renderQueue_ -= offset_; }

 private:
  Graphics& g_;
  const int offset_;
};

// Sizes the font and moves the position for one text: as its format asks, or else by the localize
// scale. The font is put back at the end.
class Graphics::TextScope {
 public:
  TextScope(Graphics& g, Format format, float& x, float& y, int& anchor);
  TextScope(const TextScope&) = delete;
  ~TextScope() noexcept(false);

 private:
  void Resize(int size);

  Font& font_;
  const int size_;
  const bool usePreset_;
  bool resized_ = false;
  bool locked_ = false;
};

// Indexed triangles, or lines, on their way to a batch or to the screen.
struct Graphics::Geometry {
  // The one that drawing calls reuse, emptied.
  static Geometry& Scratch() {
    static Geometry scratch;
    return scratch.Clear();
  }

  Geometry& Clear() {
    positions.clear();
    texCoords.clear();
    indices.clear();
    isLines = false;
    return *this;
  }
  int Count() const { return static_cast<int>(positions.size()); }
  void Add(float x, float y, float z = 0) { positions.push_back({x, y, z}); }
  void AddCorners(float x, float y, float width, float height) {
    Add(x, y);
    Add(x + width, y);
    Add(x + width, y + height);
    Add(x, y + height);
  }
  void Join(std::initializer_list<int> vertices) { indices.insert(indices.end(), vertices); }
  void JoinQuad(int a, int b, int c, int d) { Join({a, b, c, a, c, d}); }

  std::vector<platform::Vector3> positions;
  std::vector<platform::Vector2> texCoords;  // empty without a texture
  std::vector<int> indices;
  bool isLines = false;  // GUI mode only
};

template <class Draw>
void Graphics::WithColor(int color, Draw draw) {
  Finally restore([this, saved = color_] { SetColor(saved); });
  SetColor(color);
  draw();
}

inline const String& OrNull(const String& text) {
  static const String NULL_TEXT = "null";
  return text ? text : NULL_TEXT;
}

inline void CountDrawCall(const char* name) {
  if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(String(name), 1);
}

inline void CountDrawCall(Ptr<const Image> image) {
  if (util::Log::IsLoggingDrawCall) util::Log::AddLogDrawCall(image, 1);
}

// False, with a line in the log, for a missing image.
inline bool CheckImage(Ptr<Image> image) {
  if (!image && Config::PRINT) util::Log::Info("[drawImage] image=null");
  return static_cast<bool>(image);
}

// The image whose texture holds this one's pixels. An atlas takes on the alpha type of whichever
// of its images is being drawn.
inline Image& TextureOwner(Image& image) {
  if (!image.IsInAtlas()) return image;
  Image& atlas = *image.atlasRegion_->Atlas->GetImage();
  atlas.SetAlphaType(image.GetAlphaType());
  return atlas;
}

// Stamps the image, which keeps it from expiring, and adds to the frame's statistics.
inline void CountImage(Image& image, int area) {
  if (Config::COUNT_ENABLE) {
    Config::drawImageCount++;
    Config::drawImageArea += area;
    if (image.checkCount_ != Config::checkCount) {
      Config::drawSourceImageArea += image.width_ * image.height_;
    }
  }
  image.checkCount_ = Config::checkCount;
}

}  // namespace pivra::morla::ui
