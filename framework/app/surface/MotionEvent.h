/*
 * Holds one input record in flat arrays that run in step, with accessors that turn a pointer's
 * index into an offset. Positions take two floats for each pointer and deltas three, so pointer 1
 * has its position at 2 and 3 and its deltas from 3 to 5. An index must be below GetPointerCount.
 */
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::surface {

// One change of the fingers or the mouse, in screen pixels with y downwards.
class MotionEvent {
 public:
  static constexpr int ACTION_DOWN = 0;
  static constexpr int ACTION_UP = 1;
  static constexpr int ACTION_MOVE = 2;
  static constexpr int ACTION_CANCEL = 3;
  static constexpr int ACTION_OUTSIDE = 4;
  // A further finger. The bits from 8 up say which.
  static constexpr int ACTION_POINTER_DOWN = 5;
  static constexpr int ACTION_POINTER_UP = 6;
  static constexpr int ACTION_POINTER_1_DOWN = 5;
  // The finger's number times 256 plus the plain action: 1 * 256 + 5 = 261.
  static constexpr int ACTION_POINTER_2_DOWN = 261;
  static constexpr int ACTION_POINTER_3_DOWN = 517;
  static constexpr int ACTION_POINTER_4_DOWN = 773;
  static constexpr int ACTION_POINTER_5_DOWN = 1029;
  static constexpr int ACTION_POINTER_1_UP = 6;
  static constexpr int ACTION_POINTER_2_UP = 262;
  static constexpr int ACTION_POINTER_3_UP = 518;
  static constexpr int ACTION_POINTER_4_UP = 774;
  static constexpr int ACTION_POINTER_5_UP = 1030;

  MotionEvent(int action, const Array<int>& pointerIds, const Array<float>& pointerPos,
              const Array<float>& pointerDelta, bool isMousePointer)
      : action(action),
        pointerIds(pointerIds),
        pointerPos(pointerPos),
        pointerDelta(pointerDelta),
        isMousePointer(isMousePointer) {}

  // Includes the finger bits. For 517, the low 8 bits give 5, a further finger down, and the bits
  // above give 2.
  int GetAction() const { return action; }
  int GetPointerCount() const { return pointerIds.Length(); }
  int GetPointerId(int index) const { return pointerIds[index]; }
  float GetX(int index = 0) const { return pointerPos[2 * index]; }
  float GetY(int index = 0) const { return pointerPos[2 * index + 1]; }
  float GetDeltaX(int index = 0) const { return Delta(3 * index); }
  // Upwards is positive here but negative in GetY, so the sign must be turned before the two are
  // combined.
  float GetDeltaY(int index = 0) const { return Delta(3 * index + 1); }
  float GetDeltaTime(int index = 0) const { return Delta(3 * index + 2); }
  bool IsMousePointer() const { return isMousePointer; }

  int action;
  Array<int> pointerIds;
  Array<float> pointerPos;    // x, y for each pointer
  Array<float> pointerDelta;  // dx, dy (upwards), seconds for each pointer; may be absent
  bool isMousePointer;
  bool isRightClick = false;

 private:
  // Reads as 0 when the record carries no deltas, so callers need not test for them.
  float Delta(int element) const { return pointerDelta ? pointerDelta[element] : 0; }
};

}  // namespace pivra::morla::surface
