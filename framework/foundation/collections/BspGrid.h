#pragma once

#include <vector>

#include "framework/foundation/collections/IBspObject.h"

namespace jvq::bsp {

// The buckets of a BspMap, whatever its objects are. The grid starts as the one cell (0, 0), and
// grows in all four directions.
class BspGrid {
 public:
  BspGrid(int width, int height) : bspWidth_(width), bspHeight_(height) {}

  // The cells that a rectangle touches.
  BspRange GetBspPoints(const pivra::morla::type::RectF& rect) const;

  void Enter(const Ref<BspContents>& entry, const BspRange& range);
  // Touches only the cells that the entry leaves or joins.
  void Move(const Ref<BspContents>& entry, const BspRange& range);
  void Leave(const Ref<BspContents>& entry);
  // Each entry once, row by row. Good until the next call.
  const std::vector<Ptr<BspContents>>& Gather(const BspRange& range);

 private:
  static constexpr BspRange NOWHERE{0, 0, -1, -1};

  void Expand(const BspRange& range);
  BspNode& NodeAt(int x, int y) { return nodes_[y - bounds_.Y1][x - bounds_.X1]; }

  int bspWidth_;
  int bspHeight_;
  BspRange bounds_;
  Array<Array<BspNode>> nodes_{Array<BspNode>(1)};
  std::vector<Ptr<BspContents>> bspList_;
};

}  // namespace jvq::bsp
