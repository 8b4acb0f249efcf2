/*
 * Draws flat rectangles, textured rectangles and text in screen pixels. Fill, FillRounded and
 * Picture all end in Quad, while Text goes through the label renderer, and both take their scissor
 * from clip_ at the time of the call. Clip therefore affects only what is drawn after it. Wrap and
 * CenteredText rely on the same WidthOf measure, so lines are broken by the widths that later
 * decide how they are centred.
 */
#include "framework/app/host/Painter.h"

#include "framework/graphics/context/DrawObserver.h"
#include "platform/LabelRenderer.h"
#include "platform/Machine.h"

namespace pivra::morla::host {
namespace {

// The shift happens before the mask, and each channel ends between 0 and 1: the alpha of
// 0x66000000 is 102 / 255 = 0.4.
platform::Color ColorOf(uint32_t argb) {
  const auto channel = [&](int shift) { return static_cast<float>(argb >> shift & 255) / 255; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

bool IsLowSurrogate(char16_t c) { return (c & 0xFC00) == 0xDC00; }

// Keeps a break from splitting a surrogate pair or from putting closing punctuation or a small
// kana at the head of a line.
bool MayBeginLine(char16_t c) {
  constexpr std::u16string_view CLOSING = u"、。，．）」』！？ーっゃゅょッャュョ｡､ﾞﾟ";
  return !IsLowSurrogate(c) && CLOSING.find(c) == std::u16string_view::npos;
}

// How much of a paragraph goes on its first line: always at least one character.
size_t FirstLineLength(std::u16string_view text, int size, int width) {
  size_t fitting = 1;
  while (fitting < text.size() &&
         Painter::WidthOf(text.substr(0, fitting + 1), size) <= static_cast<float>(width)) {
    fitting++;
  }
  // Covers the empty paragraph too, which gets length 0.
  if (fitting >= text.size()) return text.size();
  constexpr char16_t FIRST_UNSPACED = 0x2E80;  // from here on, scripts that break anywhere
  // Starts at the first unit that did not fit, since a space there is a perfect break. In "hello
  // world" with 7 units fitting, the search goes back to the space and returns 5. Stopping above 0
  // keeps a leading space from giving an empty line.
  for (size_t at = fitting; at > 0; at--) {
    if (text[at] == u' ') return at;
    if (std::max(text[at - 1], text[at]) >= FIRST_UNSPACED && MayBeginLine(text[at])) return at;
  }
  // Nowhere to break, so the word is cut at the width, with one unit more if the cut would split a
  // surrogate pair.
  return fitting + (IsLowSurrogate(text[fitting]) ? 1 : 0);
}

}  // namespace

float Painter::WidthOf(std::u16string_view text, int size) {
  return platform::Machine::Current().fonts().BuiltIn().Measure(text, size,
                                                                platform::FontStyle::Normal);
}

std::vector<String> Painter::Wrap(const String& text, int size, int width) {
  std::vector<String> lines;
  if (text.IsNullOrEmpty()) return lines;
  for (const String& paragraph : text.Replace("\r", "").Replace(u'\t', u' ').Split(u'\n')) {
    std::u16string_view rest = paragraph.Units();
    // The body runs once even for an empty paragraph, so a blank line in the text stays a blank
    // line.
    do {
      const size_t length = FirstLineLength(rest, size, width);
      lines.emplace_back(rest.substr(0, length));
      // Spaces at the break are dropped. If only spaces follow, the search gives npos, which min
      // turns into the whole rest.
      rest.remove_prefix(std::min(rest.find_first_not_of(u' ', length), rest.size()));
    } while (!rest.empty());
  }
  return lines;
}

// Screen() reads gpu_, so gpu_ has to stay declared before clip_.
Painter::Painter() : gpu_(platform::Machine::Current().gpu()), clip_(Screen()) {
  gpu_.BindTarget(nullptr);
}

Area Painter::Screen() const { return {0, 0, gpu_.ScreenWidth(), gpu_.ScreenHeight()}; }

void Painter::Fill(const Area& area, uint32_t color) { Quad(area, color, nullptr); }

// One middle block and two strips at each end, indented by 2 and 1 steps. From a height of 4 steps
// up the pieces do not overlap, so a translucent colour comes out even.
void Painter::FillRounded(const Area& area, int step, uint32_t color) {
  Fill({area.x, area.y + 2 * step, area.width, area.height - 4 * step}, color);
  for (int row = 0; row < 2; row++) {
    const int indent = (2 - row) * step;
    const Area strip{area.x + indent, area.y + row * step, area.width - 2 * indent, step};
    Fill(strip, color);
    Fill(strip.Moved(0, area.height - (2 * row + 1) * step), color);
  }
}

void Painter::Picture(platform::GpuTexture& texture, const Area& area) {
  Quad(area, 0xFFFFFFFF, &texture);
}

void Painter::Text(const String& text, int x, int y, int size, uint32_t color) {
  if (text.IsNullOrEmpty()) return;
  const auto left = static_cast<float>(x);
  const auto top = static_cast<float>(y);
  platform::LabelRenderer::Current().Draw({.text = text.Units(),
                                           .x = left,
                                           .y = top,
                                           .size = size,
                                           .color = ColorOf(color),
                                           .scissor = Scissor()});
  if (ui::DrawObserver* observer = ui::DrawObserver::current) {
    // The observer's rectangles are left, top, right, bottom, unlike Area, which holds a width and
    // height.
    observer->OnText(
        {.text = text,
         .area = {left, top, left + WidthOf(text.Units(), size), static_cast<float>(y + size)},
         .clip = {clip_.x, clip_.y, clip_.Right(), clip_.Bottom()},
         .color = static_cast<int>(color)});
  }
}

// Shrinks one pixel of size at a time and stops at 1, where the text may still be wider than the
// area.
void Painter::CenteredText(const String& text, const Area& area, int size, uint32_t color) {
  if (text.IsNullOrEmpty()) return;
  while (size > 1 && ToInt(WidthOf(text.Units(), size)) > area.width) size--;
  const int width = ToInt(WidthOf(text.Units(), size));
  Text(text, area.x + (area.width - width) / 2, area.y + (area.height - size) / 2, size, color);
}

void Painter::Quad(const Area& area, uint32_t color, platform::GpuTexture* texture) {
  if (area.width <= 0 || area.height <= 0) return;
  // `right` and `down` are 0 or 1 and serve both as the texture coordinate and as the factor for
  // the position.
  const auto corner = [&](int right, int down) {
    return platform::Vertex{{static_cast<float>(area.x + right * area.width),
                             static_cast<float>(area.y + down * area.height), 0},
                            {static_cast<float>(right), static_cast<float>(down)},
                            ColorOf(color)};
  };
  const platform::Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1),
                                      corner(0, 0), corner(1, 1), corner(0, 1)};
  const platform::DrawCall call{
      .state = {.shading = texture ? platform::Shading::Texture : platform::Shading::Flat},
      .matrix = platform::Matrix4::Ortho(0, static_cast<float>(gpu_.ScreenWidth()),
                                         static_cast<float>(gpu_.ScreenHeight()), 0, -1, 1),
      .texture = texture,
      .scissor = Scissor()};
  gpu_.Draw(call, platform::Primitive::Triangles, corners);
}

// The GPU counts rows from the bottom: on a screen 480 high, a clip from y 100 to 150 starts at
// 330. Negative sizes become 0.
platform::PixelRect Painter::Scissor() const {
  return {clip_.x, gpu_.ScreenHeight() - clip_.Bottom(), std::max(clip_.width, 0),
          std::max(clip_.height, 0)};
}

}  // namespace pivra::morla::host
