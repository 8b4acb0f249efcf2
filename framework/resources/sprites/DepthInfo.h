#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

class Seb;
class Sprite;

// A run of layers, in one frame of a sprite set, that is sorted at one depth.
class DepthInfo {
 public:
  // The positions within one segment of `depthLines`.
  static constexpr int DLINE_X1 = 0;
  static constexpr int DLINE_Y1 = 1;
  static constexpr int DLINE_X2 = 2;
  static constexpr int DLINE_Y2 = 3;
  static constexpr int DLINE_SIZE = 4;

  explicit DepthInfo(Ptr<const Seb> seb) : seb_(seb) {}

  // Takes the depth from the hide line or hide rectangle before the group. A rectangle with the
  // value `ignoreDepth` gives only its foot point.
  void TakeMarker(const Sprite& marker, int ignoreDepth);
  // One or two segments from a hide line, with their y values multiplied by `lineScale`.
  void CreateDepthLines(const Sprite& sp, int lineScale);
  void SetBoundingRect(int left, int top, int width, int height);
  // x, y, width and height, mirrored as the set is, for a set drawn at the given point.
  FixedArray<int, 4> GetBoundingRect(int atX, int atY) const;
  int GetLast() const { return start + length - 1; }

  Ptr<const Seb> seb_;  // it keeps its groups, and clears this link when it goes
  int depth = 0;
  int x = 0;  // the foot point of a hide rectangle
  int y = 0;
  int scale = 1;
  int start = 0;
  int length = 0;
  bool isDefaultDepth = false;
  FixedArray<int16_t, 4> bound;
  Array<int> depthLines;
};

}  // namespace pivra::morla::ui
