#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Gpu.h"

namespace platform {

// A text to draw upright and unwrapped, in the pixels of the bound target.
struct Label {
  std::u16string_view text;
  float x = 0;  // the top-left corner, measured from the top left
  float y = 0;
  int size = 0;
  Color color = Color::Black();
  Typeface* typeface = nullptr;  // null is the built-in font
  FontStyle style = FontStyle::Normal;
  std::optional<PixelRect> scissor;  // from the bottom left, as in a DrawCall
};

// Draws labels from a texture of the glyphs met so far. Belongs to the UI thread.
class LabelRenderer {
 public:
  // The renderer on the current machine's GPU and fonts.
  static LabelRenderer& Current();

  // The glyphs' texture starts at half of `atlasSize` on a side, which holds those of many
  // screens, and grows to the whole once when they fill it.
  LabelRenderer(Gpu& gpu, Fonts& fonts, int atlasSize = 2048);

  void Draw(const Label& label) {
    Add(label);
    Flush();
  }

  // Labels added one after another go out as one draw, as long as they share a scissor. Flush
  // before anything else is drawn or another target is bound.
  void Add(const Label& label);
  void Flush();

  // Hears every label, for tests and scripts that read the screen.
  std::function<void(const Label&)> observer;

 private:
  // Where a glyph lies in the atlas, and the way from the pen to its top-left pixel.
  struct Slot {
    PixelRect area;
    int left = 0;
    int top = 0;
  };

  Slot SlotFor(Typeface& typeface, GlyphId glyph, int size, int step);
  PixelRect Reserve(int width, int height);
  void StartOver();
  void AddQuad(const Slot& slot, float penX, float penY, Color color);

  Gpu& gpu_;
  Fonts& fonts_;
  int largest_;  // the side of the atlas at its largest
  std::shared_ptr<GpuTexture> atlas_;
  std::unordered_map<uint64_t, Slot> slots_;  // by size, step and glyph
  PixelRect shelf_;  // the row being filled; its width is how much of it is taken
  std::vector<PlacedGlyph> glyphs_;
  std::vector<Vertex> vertices_;
  std::optional<PixelRect> scissor_;  // of vertices_
};

}  // namespace platform
