#pragma once

#include <functional>
#include <limits>

#include "framework/foundation/Core.h"

namespace pivra::morla::surface {

class TouchEvent;

// How a touch region behaves. Options come from a pool and are good for one drawn frame:
//
//   TouchOption::Create(TouchOption::FLAG_MARKER)->Margin(5, 5, 10, 10)
class TouchOption : public Shareable {
 public:
  using OnTouchEventDelegate = std::function<void(TouchEvent&)>;

  static constexpr int FLAG_THROUGH = 1;  // the regions beneath are offered the touch too
  static constexpr int FLAG_MIN_PRIORITY = 2;
  static constexpr int FLAG_MAX_PRIORITY = 4;
  static constexpr int FLAG_TOP_PRIORITY = 8;
  static constexpr int FLAG_MARKER = 16;
  static constexpr int FLAG_CANCEL_SCREEN_LIMIT = 32;
  static constexpr int FLAG_CANCEL_COMPONENT = 64;
  static constexpr int FLAG_TOUCH_RECT = 128;
  static constexpr int FLAG_TOUCH_F_RECT = 256;
  static constexpr int FLAG_SCROLL_BAR_ADD_MARGIN = 512;
  static constexpr int FLAG_SAME_ID = 1024;  // only for a touch that began on a region of its id
  static constexpr int FLAG_TOUCH_LIGHT = 2048;
  static constexpr int FLAG_RIGHT_CLICK = 4096;
  static constexpr int FLAG_CANCEL_TOUCH = 8192;  // takes the touch and tells nobody

  static constexpr float UNBOUNDED = std::numeric_limits<float>::quiet_NaN();

  TouchOption() = default;
  // A locked copy outside the pool, with arrays of its own but for `button`.
  TouchOption(const TouchOption& other);
  TouchOption& operator=(const TouchOption&) = delete;

  // Write Array<int>{n} for a single argument: a bare {n} would be taken for the flag.
  static Ref<TouchOption> Create(int flag = 0);
  static Ref<TouchOption> Create(const Array<int>& args, int flag = 0);
  // Reports a drag in whole steps of a grid; 0 leaves an axis out.
  static Ref<TouchOption> Drag(float gridX, float gridY, int flag = 0);
  // Reports the cell of the rectangle that the finger is over.
  static Ref<TouchOption> Drag(int x, int y, int w, int h, int xcells, int ycells, int flag = 0);
  // Returns to the pool every option that no offscreen image holds.
  static void UnlockUnheld();

  Ref<TouchOption> Arg(const Array<int>& values);
  Ref<TouchOption> Flag(int bits);
  Ref<TouchOption> DenyFlag(int bits);
  Ref<TouchOption> Margin(int left, int right, int top, int bottom);
  // The rectangle, in the drawing's units, that the glow of a region just chosen keeps inside,
  // where the list's box alone would let it swell over the next row's text or the scroll bar.
  Ref<TouchOption> Glow(int x, int y, int w, int h);
  Ref<TouchOption> Collision(int bits);
  Ref<TouchOption> ExtendValues(const Array<int>& values);
  Ref<TouchOption> ExtendValues(int value);
  Ref<TouchOption> Keys(const Array<int>& values);
  Ref<TouchOption> Keys(int key);
  Ref<TouchOption> OnTouchEvent(OnTouchEventDelegate callback);
  // Binds a controller button; -1 removes the binding.
  Ref<TouchOption> Button(int btn, int x, int y, int anchor, int scale);

  bool Check(int bit) const { return (bit & flag & ~denyFlag) != 0; }
  void Init();
  void Dispose();

  int flag = 0;
  int denyFlag = 0;
  float dragGridW = 0, dragGridH = 0;
  float dragTop = UNBOUNDED, dragBottom = UNBOUNDED, dragLeft = UNBOUNDED, dragRight = UNBOUNDED;
  Array<int> dragCell;  // x, y, w, h, xcells, ycells, and optionally mergeStart, mergeCount
  Array<int> args;      // for lists: item count, visible count, value key
  Array<int> margin;    // left, right, top, bottom
  Array<int> glow;      // x, y, w, h
  int collisionBits = 0;
  Array<int> extendValues;  // further touch values to set when the region is chosen
  Array<int> keys;
  Array<int> button;  // controller button, x, y, anchor, scale
  bool Lock = false;  // taken from the pool
  int hasCount = 0;   // offscreen images that hold it
  // When set, it alone receives the region's events.
  OnTouchEventDelegate onTouchEvent;

 private:
  Array<int> keysBuf_ = Array<int>(1);
};

}  // namespace pivra::morla::surface
