#pragma once

#include <deque>
#include <vector>

#include "framework/foundation/geometry/Location.h"
#include "framework/foundation/geometry/Rect.h"
#include "framework/foundation/math/PassNode.h"

namespace pivra::morla::graph {

// Finds a cheapest four-way route over a grid, and prefers straight runs to turns.
class PassFinder {
 public:
  // The cost of one unit of a cell's value, of a turn, and of a cell of estimated distance.
  static constexpr int ONE_STEP_COST = 10;

  // Where a route may end: one cell, a rectangle of cells or a list of them.
  struct Goals {
    Goals(const type::Location& cell) : cells{cell} {}
    Goals(const type::Rect& area);
    Goals(const Vector<type::Location>& list);

    std::vector<type::Location> cells;
  };

  // map[row][column] is the cost of entering a cell; a negative one is a wall. It is not copied.
  void Init(const Array<Array<int>>& map) { graph_ = map; }

  // The cells from the start to the nearest goal, both included; absent when none can be reached.
  // `priorityDir` is the Dir in which the route would rather set out. `routeCost`, where asked
  // for, is the sum over the route of the cost up to each cell, or -1.
  Array<type::Location> Search(const type::Location& start, const Goals& goals,
                               int priorityDir = -1, Ptr<int> routeCost = nullptr);
  Array<type::Location> Search(int xi1, int yi1, const Goals& goals, int priorityDir = -1,
                               Ptr<int> routeCost = nullptr) {
    return Search({xi1, yi1}, goals, priorityDir, routeCost);
  }
  Array<type::Location> Search(int xi1, int yi1, int xi2, int yi2, int priorityDir = -1,
                               Ptr<int> routeCost = nullptr) {
    return Search({xi1, yi1}, type::Location(xi2, yi2), priorityDir, routeCost);
  }

 private:
  void ResetNodes();
  bool IsInside(const type::Location& cell) const;
  PassNode& NodeAt(const type::Location& cell) const { return route_[cell.Yi][cell.Xi]; }
  Ptr<PassNode> FindBestGoal(const Goals& goals, int priorityDir);
  void Expand(PassNode& node, const Goals& goals, int priorityDir);
  void Enqueue(PassNode& node);

  Array<Array<int>> graph_;
  int width_ = 0;
  Array<Array<PassNode>> route_;          // Only grows, and serves every search.
  std::deque<Ptr<PassNode>> routeQueue_;  // The open list, by rising Hcost.
};

}  // namespace pivra::morla::graph
