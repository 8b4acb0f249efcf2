// Where the window of the screen being drawn stands, so that what points into it, as the list
// cursor's hand, keeps inside its outer edge.
#pragma once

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
  // Each screen starts drawing with no window of its own yet.
  static void Forget() { shown_ = false; }
  // The window that the screen being drawn has drawn, if it has.
  static const Area* Last() { return shown_ ? &last_ : nullptr; }

 private:
  static inline Area last_{0, 0, 0, 0, STANDARD_FRAME};
  static inline bool shown_ = false;
};

}  // namespace quilmar::main
