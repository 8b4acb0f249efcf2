#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/foundation/Core.h"
#include "platform/GpuTypes.h"

namespace platform {
class Gpu;
class GpuTexture;
}  // namespace platform

namespace pivra::morla::host {

// Screen pixels from the top left.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool Contains(int px, int py) const {
    return px >= x && px < Right() && py >= y && py < Bottom();
  }
  Area Inset(int by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
  Area Moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  Area Top(int rows) const { return {x, y, width, rows}; }
};

// Draws the host's own prompts straight on the GPU's screen buffer. It shares no state with
// Graphics, so it can report an error that left a frame half drawn. Colours are ARGB.
class Painter {
 public:
  static float WidthOf(std::u16string_view text, int size);
  // Breaks at line feeds, then at spaces, and where a word is too long, between characters.
  static std::vector<String> Wrap(const String& text, int size, int width);

  Painter();

  Area Screen() const;
  // Holds until the next call.
  void Clip(const Area& area) { clip_ = area; }

  void Fill(const Area& area, uint32_t color);
  // With the corners stepped off as in pixel art, `step` pixels at a time.
  void FillRounded(const Area& area, int step, uint32_t color);
  void Picture(platform::GpuTexture& texture, const Area& area);
  void Text(const String& text, int x, int y, int size, uint32_t color);
  // In the middle of the area, and smaller if it would not fit.
  void CenteredText(const String& text, const Area& area, int size, uint32_t color);

 private:
  void Quad(const Area& area, uint32_t color, platform::GpuTexture* texture);
  platform::PixelRect Scissor() const;

  platform::Gpu& gpu_;
  Area clip_;
};

}  // namespace pivra::morla::host
