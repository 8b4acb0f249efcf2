/*
 * Answers small questions about the route grid and plain coordinates. Both neighbour searches go
 * through NodeAt, which turns a step off the map into null, and take their steps from DIRECT1, so
 * its order settles ties. RotatePoint and GetEvenlyDivisionArea each write their result into a
 * member array that the next call fills again.
 */
#include "game/shell/AppData.h"

namespace quilmar::main {

namespace {

// The node at (x, y) of the map, or null outside it.
Array<int> NodeAt(const AppData::NodeMap& nodeMap, int x, int y) {
  // The row test comes first, so a map without rows is refused before nodeMap[0] is read; the
  // width of that row stands for every row.
  if (y < 0 || y >= nodeMap.Length() || x < 0 || x >= nodeMap[0].Length()) return nullptr;
  return nodeMap[y][x];
}

}  // namespace

Array<int> AppData::GetNearNeighborNode(const NodeMap& nodeMap, int x, int y,
                                        const Array<int>& priority) {
  Array<int> nearest;
  for (const auto& step : DIRECT1) {
    const Array<int> node = NodeAt(nodeMap, x + step[0], y + step[1]);
    if (!node) continue;
    // The priority node wins before its cost is read, even while it is unreached.
    if (priority && node == priority) return node;
    if (node[NODE_COST] == NODE_UNREACHED) continue;
    if (!nearest || node[NODE_COST] < nearest[NODE_COST]) nearest = node;
  }
  return nearest;
}

Vector<Array<int>> AppData::GetNeighborNodeList(const NodeMap& nodeMap, int x, int y) {
  Vector<Array<int>> list;
  for (const auto& step : DIRECT1) {
    const Array<int> node = NodeAt(nodeMap, x + step[0], y + step[1]);
    if (node && node[NODE_COST] != NODE_UNREACHED) list.Add(node);
  }
  // Swaps only on a strictly smaller cost, so equal costs keep the direction order.
  for (int i = 0; i < list.Size() - 1; i++) {
    for (int j = 0; j < list.Size() - 1 - i; j++) {
      if (list[j + 1][NODE_COST] < list[j][NODE_COST]) {
        const Array<int> swapped = list[j];
        list.SetElementAt(list[j + 1], j);
        list.SetElementAt(swapped, j + 1);
      }
    }
  }
  return list;
}

// A non-zero winding test; a point on a right edge counts as inside, one on a left edge not.
bool AppData::CheckPointInPolygon(int x, int y, const Array<int>& aPoint) {
  const int count = aPoint.Length() / 2;
  if (count == 0) return false;
  int winding = 0;
  for (int i = 0; i < count; i++) {
    const int px = aPoint[i * 2];
    const int py = aPoint[i * 2 + 1];
    const int qx = aPoint[(i + 1) % count * 2];
    const int qy = aPoint[(i + 1) % count * 2 + 1];
    const bool pAbove = py >= y;
    const bool qAbove = qy >= y;
    if (pAbove == qAbove) continue;
    bool counts;
    if ((px >= x) == (qx >= x)) {
      counts = px >= x;
    } else {
      // The ends lie on different sides of y, so the divisor is never zero. From (0, 0) to (10,
      // 10) at y = 5 the crossing is at 5: it counts for x = 3 but not for x = 7.
      counts = px + Div((qx - px) * (y - py), qy - py) >= x;
    }
    if (counts) winding += pAbove ? -1 : 1;
  }
  return winding != 0;
}

Array<int> AppData::RotatePoint(int x, int y, int dir) {
  switch (dir) {
    case 0: rotatePoint_tmp[0] = x, rotatePoint_tmp[1] = y; break;
    case 1: rotatePoint_tmp[0] = -y, rotatePoint_tmp[1] = x; break;
    case 2: rotatePoint_tmp[0] = -x, rotatePoint_tmp[1] = -y; break;
    default: rotatePoint_tmp[0] = y, rotatePoint_tmp[1] = -x; break;
  }
  return rotatePoint_tmp;
}

// From 0 to 100 with padding 4 and max 3 the width is 92 / 3 = 30, so index 1 covers 34 to 64 and
// two units stay free on the right. A max of zero would divide by zero.
Array<int> AppData::GetEvenlyDivisionArea(int left, int right, int padding, int index, int max) {
  const int width = Div(right - left - (max - 1) * padding, max);
  getEvenlyDivisionArea_tmp_[0] = left + index * (padding + width);
  getEvenlyDivisionArea_tmp_[1] = getEvenlyDivisionArea_tmp_[0] + width;
  return getEvenlyDivisionArea_tmp_;
}

}  // namespace quilmar::main
