/*
 * Handles scroll bars in two ways. DrawVerticalScroll and DrawHorizontallScroll paint a rail, its
 * end caps and a thumb placed by Thumb. The other methods paint nothing here: they register touch
 * regions with GameView and pass the scroll range in a TouchOption, ignoring the current value.
 * The line variants all go through DrawScrollLines and differ in kind and line count.
 */
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/context/Graphics.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"

namespace quilmar::main {

using pivra::morla::surface::TouchOption;
using surface::GameView;

namespace {

constexpr int KIND_SCROLL = 12, KIND_SCROLL_AREA = 39;
constexpr int KIND_2LINE = 27, KIND_3LINE = 30, KIND_4LINE = 33, KIND_6LINE = 36;

int Light() { return AppDataToolkit::Graphics::GetColorOfRGB(78, 85, 205); }
int Dark() { return AppDataToolkit::Graphics::GetColorOfRGB(53, 23, 216); }

// The thumb of a bar along an axis of `length`: its start and length, cut at the end.
std::pair<int, int> Thumb(int start, int length, int value, int maximum, int largeChange) {
  // maximum is the last position, so the count is one more. The count is at least 1, which rules
  // out a division by zero, and at least largeChange, which keeps the thumb within the axis
  // length.
  const int m = std::max({maximum, largeChange - 1, 0}) + 1;
  const int top = start + value * length / m;
  int size = length * largeChange / m;
  // With start 10, length 100, maximum 19 and largeChange 5, value 5 gives top 35 and size 25.
  // Value 18 gives top 100, and the size is cut to 10 so that the thumb ends at 110.
  if (top + size > start + length) size = start + length - top;
  return {top, size};
}

}  // namespace

void AppDataToolkit::DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value,
                                        int maximum, int largeChange) {
  g.FillRect(x + 1, y, 1, h - 2, Light());
  g.FillRect(x, y, w, 1, Dark());
  g.FillRect(x, y + h - 3, w, 1, Dark());
  const auto [top, size] = Thumb(y, h, value, maximum, largeChange);
  // The size can be 0 when the range is long for the bar, or 0 or less when the value lies past
  // the maximum; the rail then stands without a thumb.
  if (size < 1) return;
  g.FillRect(x, top, w, size, Dark());
  // Repaints the four corner pixels in the light colour, so it has to follow the thumb's own fill.
  for (auto [px, py] : {std::pair(x, top), std::pair(x + w - 1, top), std::pair(x, top + size - 1),
                        std::pair(x + w - 1, top + size - 1)}) {
    g.FillRect(px, py, 1, 1, Light());
  }
}

void AppDataToolkit::DrawHorizontallScroll(Graphics& g, int x, int y, int w, int h, int value,
                                           int maximum, int largeChange) {
  g.FillRect(x, y + 1, w - 2, 1, Light());
  g.FillRect(x, y, 1, h, Dark());
  g.FillRect(x + w - 3, y, 1, h, Dark());
  // Same layout as the vertical bar with the axes swapped: Thumb works along x and w, and the
  // thumb is h high.
  const auto [left, size] = Thumb(x, w, value, maximum, largeChange);
  if (size < 1) return;
  g.FillRect(left, y, size, h, Dark());
  for (auto [px, py] : {std::pair(left, y), std::pair(left + size - 1, y),
                        std::pair(left, y + h - 1), std::pair(left + size - 1, y + h - 1)}) {
    g.FillRect(px, py, 1, 1, Light());
  }
}

void AppDataToolkit::DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value,
                                         int maximum, int largeChange) {
  DrawVerticalScroll2(g, x, y, w, h, value, maximum, largeChange, GameView::VALUE_SELECT);
}

void AppDataToolkit::DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int /*value*/,
                                         int maximum, int largeChange, int gameViewValue) {
  // The first entry is a count of positions, raised to at least one page: maximum 3 with
  // largeChange 5 gives 5.
  const Array<int> args{std::max(maximum, largeChange - 1) + 1, largeChange, gameViewValue};
  GameView::AddTouch(g, KIND_SCROLL, x, y, w - 1, h, GameView::VALUE_SCROLL,
                     TouchOption::Create(args));
  GameView::AddTouch(g, KIND_SCROLL_AREA, x, y, w - 1, h, 0, nullptr);
}

// Differs from DrawVerticalScroll2 in three ways: the maximum is used as given, the access value
// is VALUE_SELECT2, and no KIND_SCROLL_AREA region is registered.
void AppDataToolkit::DrawVerticalScroll2_select2(Graphics& g, int x, int y, int w, int h,
                                                 int /*value*/, int maximum, int largeChange) {
  const Array<int> args{maximum + 1, largeChange, GameView::VALUE_SELECT2};
  GameView::AddTouch(g, KIND_SCROLL, x, y, w - 1, h, GameView::VALUE_SCROLL,
                     TouchOption::Create(args));
}

void AppDataToolkit::DrawScrollLines(Graphics& g, int kind, int lines, int x, int y, int w, int h,
                                     int maximum, int largeChange, int accessType) {
  // This is the last position, not a count as in DrawVerticalScroll2, so maximum 99 is passed on
  // as 99.
  const int m = std::max(maximum, largeChange - 1);
  // The touch regions grow when the range exceeds the given height: h 50 with m 99 gives 100,
  // while h 120 stays 120.
  const int height = h < m ? m + 1 : h;
  GameView::AddTouch(g, kind, x, y, w - 1, height, GameView::VALUE_SCROLL,
                     TouchOption::Create(Array<int>{m, largeChange, accessType}));
  // The line count travels with the area region, and the range with the scroll region above.
  GameView::AddTouch(g, KIND_SCROLL_AREA, x, y, w - 1, height, 0,
                     TouchOption::Create(Array<int>{lines}));
}

void AppDataToolkit::DrawVerticalScroll_2line(Graphics& g, int x, int y, int w, int h,
                                              int /*value*/, int maximum, int largeChange,
                                              int accessType) {
  DrawScrollLines(g, KIND_2LINE, 2, x, y, w, h, maximum, largeChange, accessType);
}

void AppDataToolkit::DrawVerticalScroll_3line(Graphics& g, int x, int y, int w, int h,
                                              int /*value*/, int maximum, int largeChange,
                                              int accessType) {
  DrawScrollLines(g, KIND_3LINE, 3, x, y, w, h, maximum, largeChange, accessType);
}

void AppDataToolkit::DrawVerticalScroll_4line(Graphics& g, int x, int y, int w, int h,
                                              int /*value*/, int maximum, int largeChange,
                                              int accessType) {
  DrawScrollLines(g, KIND_4LINE, 4, x, y, w, h, maximum, largeChange, accessType);
}

// As in the other line variants, the kind and the line count must be changed together, since
// DrawScrollLines passes both on without comparing them.
void AppDataToolkit::DrawVerticalScroll_6line(Graphics& g, int x, int y, int w, int h,
                                              int /*value*/, int maximum, int largeChange,
                                              int accessType) {
  DrawScrollLines(g, KIND_6LINE, 6, x, y, w, h, maximum, largeChange, accessType);
}

}  // namespace quilmar::main
