/*
 * Runs an A*-like search over a grid of entry costs. Search clears the nodes, marks the goals and
 * queues the start; FindBestGoal then takes the node with the lowest Hcost and lets Expand improve
 * its neighbours, which Enqueue sorts into the list. The route is read backwards through the From
 * links. Nodes and list belong to the finder and are reused, so one finder can run only one search
 * at a time.
 */
#include "framework/foundation/math/PassFinder.h"

#include <algorithm>

#include "framework/foundation/collections/JTool.h"
#include "framework/foundation/geometry/Dir.h"

using pivra::morla::type::Dir;
using pivra::morla::type::Location;

namespace pivra::morla::graph {
namespace {

// Spare rows and columns, so that a slightly larger grid needs no new nodes.
constexpr int SLACK = 10;

Location CellOf(const PassNode& node) { return {node.Xi, node.Yi}; }

// In units of a step.
int TurnPenalty(const PassNode& node, int dir, int priorityDir) {
  // Past the start, going straight on is free and a change of direction costs 1. At the start
  // `priorityDir` decides: with 0, setting out in direction 2 costs 2 and in direction 1 costs 1.
  if (node.From) return CellOf(node) - CellOf(*node.From) == Dir::GetCellOffset(dir) ? 0 : 1;
  if (priorityDir == -1 || dir == priorityDir) return 0;
  return dir % 2 == priorityDir % 2 ? 2 : 1;
}

int DistanceToNearest(const Location& cell, const PassFinder::Goals& goals) {
  // Without goals the estimate must be 0, since INT_MAX would overflow when multiplied by the step
  // cost.
  int nearest = goals.cells.empty() ? 0 : INT_MAX;
  for (const Location& goal : goals.cells) {
    nearest = std::min(nearest, Abs(goal.Xi - cell.Xi) + Abs(goal.Yi - cell.Yi));
  }
  return nearest;
}

}  // namespace

// The right column and the bottom row are excluded.
PassFinder::Goals::Goals(const type::Rect& area) {
  for (int yi = area.Top(); yi < area.Bottom(); yi++) {
    for (int xi = area.Left(); xi < area.Right(); xi++) cells.emplace_back(xi, yi);
  }
}

PassFinder::Goals::Goals(const Vector<Location>& list) {
  for (const Location& cell : list) cells.push_back(cell);
}

Array<Location> PassFinder::Search(const Location& start, const Goals& goals, int priorityDir,
                                   Ptr<int> routeCost) {
  // Set first, so that the exception and the empty result both leave -1 behind.
  if (routeCost) *routeCost = -1;
  if (!graph_) throw Exception("グラフが設定されていません");
  ResetNodes();
  // The start and the goals are used as indices unchecked and must lie on the grid.
  for (const Location& goal : goals.cells) NodeAt(goal).Flag |= PassNode::FLAG_GOAL;
  PassNode& first = NodeAt(start);
  first.Cost = first.Hcost = 0;
  routeQueue_ = {&first};

  std::vector<Location> cells;
  int cost = 0;
  for (Ptr<PassNode> node = FindBestGoal(goals, priorityDir); node; node = node->From) {
    cells.push_back(CellOf(*node));
    // Adds up running totals: three straight steps onto cells of cost 1 give 0 + 1 + 2 + 3 = 6,
    // not 3.
    cost += node->Cost / ONE_STEP_COST;
  }
  if (cells.empty()) return nullptr;
  if (routeCost) *routeCost = cost;
  std::ranges::reverse(cells);
  return Array<Location>::CopyOf(cells);
}

void PassFinder::ResetNodes() {
  const int height = graph_.Length();
  width_ = height > 0 ? graph_[0].Length() : 0;
  if (!route_ || route_.Length() < height || route_[0].Length() < width_) {
    route_ = java::util::JTool::MakeArray<Array<Array<PassNode>>>({height + SLACK, width_ + SLACK});
  }
  // Fresh nodes drop the links and flags of the last search, and their INT_MAX lets the first way
  // to a cell win.
  for (int yi = 0; yi < route_.Length(); yi++) {
    for (int xi = 0; xi < route_[yi].Length(); xi++) route_[yi][xi] = PassNode(xi, yi);
  }
}

// Measured by the map, since route_ may be larger.
bool PassFinder::IsInside(const Location& cell) const {
  return type::Rect(0, 0, width_, graph_.Length()).Contains(cell.Xi, cell.Yi);
}

Ptr<PassNode> PassFinder::FindBestGoal(const Goals& goals, int priorityDir) {
  Ptr<PassNode> best;
  while (!routeQueue_.empty()) {
    PassNode& node = *routeQueue_.front();
    routeQueue_.pop_front();
    node.Flag = (node.Flag & ~PassNode::FLAG_QUEUE) | PassNode::FLAG_FIX;
    // The first goal found does not end the search. It becomes a bound, and only nodes with a
    // lower Hcost are still expanded, as they might lead to a cheaper goal.
    if (node.IsGoal() && (!best || node.Cost < best->Cost)) {
      best = &node;
    } else if (!best || node.Hcost < best->Hcost) {
      Expand(node, goals, priorityDir);
    }
  }
  return best;
}

void PassFinder::Expand(PassNode& node, const Goals& goals, int priorityDir) {
  for (int dir = 0; dir < Dir::END; dir++) {
    const Location cell = CellOf(node) + Dir::GetCellOffset(dir);
    if (!IsInside(cell) || graph_[cell.Yi][cell.Xi] < 0) continue;
    const int units = graph_[cell.Yi][cell.Xi] + TurnPenalty(node, dir, priorityDir);
    const int cost = node.Cost + units * ONE_STEP_COST;
    const int estimate = cost + DistanceToNearest(cell, goals) * ONE_STEP_COST;
    PassNode& next = NodeAt(cell);
    // An equal estimate replaces the earlier way. Nodes already taken are not excluded, so a
    // better way can queue them again.
    if (estimate > next.Hcost) continue;
    next.From = &node;
    next.Cost = cost;
    next.Hcost = estimate;
    next.Dist = node.Dist + 1;
    Enqueue(next);
  }
}

// A node already in the list goes ahead of its equals; a new one goes behind them.
void PassFinder::Enqueue(PassNode& node) {
  const auto hcost = [](Ptr<PassNode> queued) { return queued->Hcost; };
  if (node.IsQueue()) {
    // Expand has already changed this node's Hcost, so the list is out of order until the node is
    // removed; the binary search needs it sorted.
    std::erase(routeQueue_, &node);
    routeQueue_.insert(std::ranges::lower_bound(routeQueue_, node.Hcost, {}, hcost), &node);
  } else {
    routeQueue_.insert(std::ranges::upper_bound(routeQueue_, node.Hcost, {}, hcost), &node);
    node.Flag |= PassNode::FLAG_QUEUE;
  }
}

}  // namespace pivra::morla::graph
