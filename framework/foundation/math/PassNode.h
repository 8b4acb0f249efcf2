#pragma once

#include <climits>

#include "framework/foundation/Core.h"

namespace pivra::morla::graph {

// What a PassFinder knows about one cell.
class PassNode {
 public:
  static constexpr int FLAG_FIX = 1;    // Taken from the open list.
  static constexpr int FLAG_QUEUE = 2;  // In the open list.
  static constexpr int FLAG_GOAL = 4;
  static constexpr int FLAG_GOAL_GROUP = 8;  // Reserved.

  PassNode() = default;
  // A cell without a route.
  PassNode(int xi, int yi) : Cost(INT_MAX), Hcost(INT_MAX), Xi(xi), Yi(yi) {}

  PassNode Clone() const { return *this; }
  bool IsFix() const { return Flag & FLAG_FIX; }
  bool IsQueue() const { return Flag & FLAG_QUEUE; }
  bool IsGoal() const { return Flag & FLAG_GOAL; }
  bool IsGoalGroup() const { return Flag & FLAG_GOAL_GROUP; }

  int Cost = 0;   // From the start.
  int Hcost = 0;  // Cost plus the estimate of the rest.
  int Xi = 0;
  int Yi = 0;
  int Dist = 0;  // Steps from the start.
  Ptr<PassNode> From;
  int Flag = 0;
};

}  // namespace pivra::morla::graph
