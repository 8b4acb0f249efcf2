/*
 * Sorts entries into grid cells and collects those in a block of cells. Each entry carries the
 * range it was last filed under, and Move compares that with the new one; entering and leaving are
 * moves from and to an empty range. The grid widens before an entry is filed, while a query is
 * clipped to it.
 */
#include "framework/foundation/collections/BspGrid.h"

#include <algorithm>

#include "framework/foundation/collections/JTool.h"

namespace jvq::bsp {
namespace {

// The extra -1 keeps the two sides of zero apart: with cells of 32, 5 falls in cell 0 and -5 in
// cell -1.
int CellOf(float coordinate, int cellSize) {
  const int v = ToInt(coordinate);
  return v >= 0 ? Div(v, cellSize) : -Div(-v, cellSize) - 1;
}

template <class Visit>
void ForEachCell(const BspRange& range, Visit visit) {
  for (int y = range.Y1; y <= range.Y2; y++) {
    for (int x = range.X1; x <= range.X2; x++) visit(x, y);
  }
}

}  // namespace

BspRange BspGrid::GetBspPoints(const pivra::morla::type::RectF& rect) const {
  // The far edges are exclusive: with cells of 32, a right edge of 32 becomes 31 and stays in cell
  // 0.
  return {CellOf(rect.X, bspWidth_), CellOf(rect.Y, bspHeight_),
          CellOf(rect.Right() - 1, bspWidth_), CellOf(rect.Bottom() - 1, bspHeight_)};
}

void BspGrid::Enter(const Ref<BspContents>& entry, const BspRange& range) {
  // Forgets the old range, so the entry must not stand in any cell, or it would stay there.
  entry->range_ = NOWHERE;
  Move(entry, range);
}

void BspGrid::Leave(const Ref<BspContents>& entry) { Move(entry, NOWHERE); }

void BspGrid::Move(const Ref<BspContents>& entry, const BspRange& range) {
  // Has to come first, because NodeAt can only reach cells within the bounds.
  Expand(range);
  const BspRange old = std::exchange(entry->range_, range);
  ForEachCell(old, [&](int x, int y) {
    if (!range.Contains(x, y)) std::erase(NodeAt(x, y).list_, entry);
  });
  ForEachCell(range, [&](int x, int y) {
    if (!old.Contains(x, y)) NodeAt(x, y).list_.push_back(entry);
  });
}

const std::vector<Ptr<BspContents>>& BspGrid::Gather(const BspRange& range) {
  const BspRange inside{std::max(range.X1, bounds_.X1), std::max(range.Y1, bounds_.Y1),
                        std::min(range.X2, bounds_.X2), std::min(range.Y2, bounds_.Y2)};
  bspList_.clear();
  ForEachCell(inside, [&](int x, int y) {
    for (const auto& entry : NodeAt(x, y).list_) {
      // The mark stops an entry that spans several cells from being listed twice; it is cleared
      // below, or the next query would skip the entry.
      if (!std::exchange(entry->check_, true)) bspList_.emplace_back(entry);
    }
  });
  for (const auto entry : bspList_) entry->check_ = false;
  return bspList_;
}

void BspGrid::Expand(const BspRange& range) {
  const BspRange wider{std::min(range.X1, bounds_.X1), std::min(range.Y1, bounds_.Y1),
                       std::max(range.X2, bounds_.X2), std::max(range.Y2, bounds_.Y2)};
  if (wider == bounds_) return;
  const auto nodes = java::util::JTool::MakeArray<Array<Array<BspNode>>>(
      {wider.Y2 - wider.Y1 + 1, wider.X2 - wider.X1 + 1});
  // NodeAt still needs the old nodes and bounds here, so both are replaced only afterwards.
  // Widening columns 0..0 to -2..1 moves the old cell to index 0 - (-2) = 2.
  ForEachCell(bounds_,
              [&](int x, int y) { nodes[y - wider.Y1][x - wider.X1] = std::move(NodeAt(x, y)); });
  nodes_ = nodes;
  bounds_ = wider;
}

}  // namespace jvq::bsp
