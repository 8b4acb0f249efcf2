// Where the window of the screen being drawn stands, so that what points into it, as the list
// cursor's hand, keeps inside its outer edge, and the boxes of its lists, which the glow of a row
// just clicked keeps inside.
#pragma once

#include <array>
#include <cstddef>

namespace quilmar::main {

class WindowFrame {
 public:
  // The standard window's frame; the shop's wooden one is wider.
  static constexpr int STANDARD_FRAME = 5;
  struct Area {
    int left;
    int top;
    int right;
    int bottom;
    // The width of its frame at the left, which the hand stands inside.
    int frame;
    bool Holds(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
  };

  // A screen's window, its outer edge in pixels of the view: the drawing's origin added.
  static void Drawn(int left, int top, int width, int height, int frame = STANDARD_FRAME) {
    last_ = {left, top, left + width, top + height, frame};
    shown_ = true;
  }
  // A list's box inside a screen's window, its outer edge in pixels of the view.
  static void BoxDrawn(int left, int top, int width, int height) {
    if (boxCount_ < boxes_.size()) boxes_[boxCount_++] = {left, top, left + width, top + height, 0};
  }
  // Each screen starts drawing with no window of its own yet.
  static void Forget() {
    shown_ = false;
    boxCount_ = 0;
    drawing_ = true;
  }
  // The screen has drawn its window and lists: what is drawn after it, as the town is in the next
  // frame, is held by none of its boxes.
  static void Finished() { drawing_ = false; }
  // The window that the screen being drawn has drawn, if it has.
  static const Area* Last() { return shown_ ? &last_ : nullptr; }
  // The window of the screen being drawn now, if it has drawn one yet.
  static const Area* Drawing() { return drawing_ && shown_ ? &last_ : nullptr; }
  // The last list box the screen drew that holds (x, y), if any: a row's hand keeps off its grey
  // border as off the window's frame.
  static const Area* BoxAt(int x, int y) {
    for (std::size_t i = boxCount_; i-- > 0;) {
      if (boxes_[i].Holds(x, y)) return &boxes_[i];
    }
    return nullptr;
  }
  // What a mark drawn round (x, y) keeps inside: the last box drawn that holds the point, else
  // the inside of the window's frame where the window holds it; false with neither.
  static bool ClipFor(int x, int y, Area& clip) {
    if (!drawing_) return false;
    if (const Area* box = BoxAt(x, y)) {
      clip = *box;
      return true;
    }
    if (!shown_ || !last_.Holds(x, y)) return false;
    clip = {last_.left + last_.frame, last_.top, last_.right - last_.frame, last_.bottom, 0};
    return true;
  }

 private:
  static inline Area last_{0, 0, 0, 0, STANDARD_FRAME};
  static inline bool shown_ = false;
  // A screen draws a few boxes at most; those past the last kept are not marked inside.
  static inline std::array<Area, 8> boxes_{};
  static inline std::size_t boxCount_ = 0;
  static inline bool drawing_ = false;
};

}  // namespace quilmar::main
