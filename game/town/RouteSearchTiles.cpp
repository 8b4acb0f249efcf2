// Searches over whole tiles, and the node searches that collect goals and costs: the game keeps
// them beside the town and ring searches, which are the ones it runs.
#include <cstdlib>

#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/shell/AppData.h"
#include "game/town/GameUtil.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/RouteSearch.h"

namespace quilmar::game {

using pivra::morla::util::Log;

namespace {

// Marks a tile or node that no search has reached; a relaxation takes a cost only when it is
// smaller than the stored one, so a first real cost replaces this.
constexpr int UNREACHED = Node::COST_UNREACHED;

// Rows come first, so a tile is grid[y][x], while addresses are held as {x, y}.
const Array<Array<Ref<Mapchip>>>& Grid() { return main::AppData::GetInstance()->mapchip_; }

// The bounds test lets callers ask for a neighbour beyond the map's edge and get none; x is
// checked against the length of its own row.
Ptr<Mapchip> Tile(int x, int y) {
  const auto& grid = Grid();
  if (!grid || y < 0 || y >= grid.Length() || x < 0 || x >= grid[y].Length()) return nullptr;
  return grid[y][x];
}

// The first layer that has a data row decides alone: costs of later layers are not added, and a
// tile without any row costs 0.
int PieceCost(const Mapchip& tile) {
  for (int k = 0; k < Mapchip::DATALAYER_MAX; k++) {
    if (const auto row = tile.Get_mapchipData(k)) return row->addCost_;
  }
  return 0;
}

// The tile next to this one in the direction, if the map has one.
Ptr<Mapchip> Neighbour(const Mapchip& tile, int direct) {
  return Tile(tile.address_[0] + GameUtil::DIRECT[direct][0],
              tile.address_[1] + GameUtil::DIRECT[direct][1]);
}

// Both tiles have wall frames and one of them walls the side that faces the other.
bool Walled(const Mapchip& from, const Mapchip& to, int direct) {
  if (from.wallSebF_.Length() < 4 || to.wallSebF_.Length() < 4) return false;
  // The facing side lies two directions on: leaving by side 1 meets the other tile's side 3, and
  // leaving by 3 meets (3 + 2) % 4 = 1. A frame of -1 means no wall there.
  return from.wallSebF_[direct] != -1 || to.wallSebF_[(direct + 2) % 4] != -1;
}

// The cheapest unfinished tile of the list, the first of equals; none when all are finished or
// unreached.
Ptr<Mapchip> TakeCheapest(const Vector<Ptr<Mapchip>>& list) {
  Ptr<Mapchip> best;
  for (int i = 0; i < list.Size(); i++) {
    const Ptr<Mapchip> tile = list[i];
    if (tile->done_ || tile->cost_ == UNREACHED) continue;
    if (!best || tile->cost_ < best->cost_) best = tile;
  }
  // Finishing the tile here makes its cost final, since RelaxTile leaves done tiles alone, and
  // keeps the next call from giving the same tile again.
  if (best) best->done_ = true;
  return best;
}

// Takes the open tile of the least estimated cost, the first of equals, off the open list and
// closes it. The list is not empty.
Ptr<Mapchip> CloseCheapest(Vector<Ptr<Mapchip>>& open) {
  int at = 0;
  for (int i = 1; i < open.Size(); i++) {
    if (open[i]->cost_s_ < open[at]->cost_s_) at = i;
  }
  const Ptr<Mapchip> cheapest = open[at];
  open.RemoveElementAt(at);
  cheapest->nodeState_ = Node::NODESTATE_CLOSE;
  return cheapest;
}

// The step is paid on leaving the from tile. With from at 30 and a step of 10, a tile at 45 drops
// to 40 and gets a new predecessor, while one already at 40 keeps its first.
void RelaxTile(const Ptr<Mapchip>& from, const Ptr<Mapchip>& to, int stepCost) {
  if (to->done_) return;
  const int cost = from->cost_ + stepCost;
  if (cost < to->cost_) {
    to->cost_ = cost;
    to->from_ = from;
  }
}

// The first expansion is laxer: road and plain may be entered from any start tile, and a pass tile
// by the start's own direction flags. Other states, and later steps, go by the CH_ROUTE table,
// indexed from first, to second.
bool StepAllowed(const Mapchip& from, const Mapchip& to, bool first) {
  if (first) {
    if (to.Is_routeState(Mapchip::ROUTESTATE_ROAD) || to.Is_routeState(Mapchip::ROUTESTATE_PLAIN)) {
      return true;
    }
    if (to.Is_routeState(Mapchip::ROUTESTATE_PASS)) return RouteSearch::Is_routeSpOk(from, to);
  }
  return Mapchip::CH_ROUTE[from.routeState_][to.routeState_];
}

// Counts 4 for each tile of distance along x and y: from (2, 3) to (5, 1) gives 4 * (3 + 2) = 20.
// Changing the factor changes how strongly the A* searches are drawn to the target.
int ManhattanTo(const Mapchip& tile, FixedArray<int, 2> target) {
  return 4 * (std::abs(tile.address_[0] - target[0]) + std::abs(tile.address_[1] - target[1]));
}

}  // namespace

// Prepares the searches that use TakeCheapest: it resets the tiles and rebuilds nodeList, the only
// tiles those searches can expand.
void RouteSearch::ClearNodeData(int /*kind*/, const Ptr<Mapchip>& start) {
  nodeList.RemoveAllElements();
  const auto& grid = Grid();
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      const Ref<Mapchip> tile = grid[y][x];
      tile->cost_ = UNREACHED;
      tile->done_ = false;
      tile->from_ = nullptr;
      tile->addCost_ = PieceCost(*tile);
      // A tile with a facility stays in the list whatever its route state; without one, NOTIN and
      // NOTPASS tiles are left out. Such a tile may still be given a cost by a neighbour, but is
      // never taken from the list.
      if (tile->tenant_ || !(tile->Is_routeState(Mapchip::ROUTESTATE_NOTIN) ||
                             tile->Is_routeState(Mapchip::ROUTESTATE_NOTPASS))) {
        nodeList.AddElement(tile);
      }
    }
  }
  // Must follow the loop, which sets the start to unreached too; without a tile at 0 TakeCheapest
  // finds nothing and the search ends at once.
  if (start) start->cost_ = 0;
}

// The A* searches tell new tiles by nodeState_, not by cost, so costs start at 0 here. A search
// built on TakeCheapest must not follow this reset, as all tiles would look reached.
void RouteSearch::ClearNodeData_astar(int kind, const Ptr<Mapchip>& start) {
  ClearNodeData(kind, start);
  const auto& grid = Grid();
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      const Ref<Mapchip> tile = grid[y][x];
      tile->cost_ = 0;
      tile->cost_h_ = 0;
      tile->cost_s_ = 0;
      tile->nodeState_ = Node::NODESTATE_NONE;
    }
  }
}

// Only the from tile's flags count: a step from (4, 2) to (5, 2) changes x and reads routeSp_[1],
// one from (4, 2) to (4, 3) reads routeSp_[0].
bool RouteSearch::Is_routeSpOk(const Mapchip& from, const Mapchip& to) {
  return from.address_[0] != to.address_[0] ? from.routeSp_[1] : from.routeSp_[0];
}

// Dijkstra from the tile that ClearNodeData set to 0, leaving costs and predecessors in the tiles.
void RouteSearch::Search_main(int costLimit) {
  bool first = true;
  for (;;) {
    const Ptr<Mapchip> c = TakeCheapest(nodeList);
    // Tiles come off in order of cost, so the first one over the limit ends the search. With a
    // limit of 50, a tile at 45 with add-cost 10 still writes 55 to its neighbour, so tiles past
    // the limit can hold a cost.
    if (!c || c->cost_ > costLimit) return;
    for (int d = 0; d < GameUtil::DIRECT.Length(); d++) {
      const Ptr<Mapchip> n = Neighbour(*c, d);
      if (!n || !StepAllowed(*c, *n, first) || !Is_routeSpOk(*c, *n) || Walled(*c, *n, d)) continue;
      RelaxTile(c, n, c->addCost_);
    }
    // Only the start tile gets the laxer rule of StepAllowed.
    first = false;
  }
}

// Neither CH_ROUTE nor the direction flags are asked here: a step fails only at a NOTIN tile on
// either end or at a wall.
void RouteSearch::Search_main_goHome(int costLimit) {
  for (;;) {
    const Ptr<Mapchip> c = TakeCheapest(nodeList);
    if (!c || c->cost_ > costLimit) return;
    for (int d = 0; d < GameUtil::DIRECT.Length(); d++) {
      const Ptr<Mapchip> n = Neighbour(*c, d);
      if (!n || c->Is_routeState(Mapchip::ROUTESTATE_NOTIN) ||
          n->Is_routeState(Mapchip::ROUTESTATE_NOTIN)) {
        continue;
      }
      // Going home passes only where neither side is walled.
      const bool open = c->wallSebF_.Length() >= 4 && n->wallSebF_.Length() >= 4
                            ? c->wallSebF_[d] == -1 && n->wallSebF_[(d + 2) % 4] == -1
                            : true;
      if (open) RelaxTile(c, n, c->addCost_);
    }
  }
}

// Needs the reset of ClearNodeData_astar beforehand. The way is left in the from_ links, read from
// the target back to the start.
void RouteSearch::Search_main_ballPos_apointer(FixedArray<int, 2> start,
                                               FixedArray<int, 2> target) {
  openStateNodeList_old.RemoveAllElements();
  const Ptr<Mapchip> first = Tile(start[0], start[1]);
  if (!first) return;
  // Opening the start before the loop keeps its neighbours from opening it again and giving it a
  // predecessor.
  first->nodeState_ = Node::NODESTATE_OPEN;
  first->cost_s_ = ManhattanTo(*first, target);
  openStateNodeList_old.AddElement(first);
  bool firstExpansion = true;
  while (openStateNodeList_old.Size() > 0) {
    const Ptr<Mapchip> c = CloseCheapest(openStateNodeList_old);
    if (c->address_ == target) return;
    for (int d = 0; d < GameUtil::DIRECT.Length(); d++) {
      const Ptr<Mapchip> n = Neighbour(*c, d);
      // Tiles already opened keep their first way.
      if (!n || n->nodeState_ != Node::NODESTATE_NONE || !StepAllowed(*c, *n, firstExpansion)) {
        continue;
      }
      // With c at cost 20 and add-cost 10, and n three tiles from the target, n gets cost 30,
      // estimate 12 and sum 42.
      n->cost_ = c->cost_ + c->addCost_;
      n->cost_h_ = ManhattanTo(*n, target);
      n->cost_s_ = n->cost_ + n->cost_h_;
      n->from_ = c;
      n->nodeState_ = Node::NODESTATE_OPEN;
      openStateNodeList_old.AddElement(n);
    }
    firstExpansion = false;
  }
}

// Spreads until the first of the goals is taken off, which is the cheapest to reach; with no goals
// it runs until no reached tile is left. Walls are not tested.
void RouteSearch::Search_main_goalMapchipAry(const Vector<Ptr<Mapchip>>& goals) {
  bool first = true;
  for (;;) {
    const Ptr<Mapchip> c = TakeCheapest(nodeList);
    if (!c) return;
    for (int i = 0; i < goals.Size(); i++) {
      if (goals[i].get() == c.get()) return;
    }
    for (int d = 0; d < GameUtil::DIRECT.Length(); d++) {
      const Ptr<Mapchip> n = Neighbour(*c, d);
      if (!n || !StepAllowed(*c, *n, first) || !Is_routeSpOk(*c, *n)) continue;
      RelaxTile(c, n, c->addCost_);
    }
    first = false;
  }
}

// Each step costs 1 whatever the tile's add-cost, so cost_ is the number of steps from the start,
// and CH_ROUTE applies from the first step on.
void RouteSearch::Search_main_startEnd(FixedArray<int, 2> end) {
  for (;;) {
    const Ptr<Mapchip> c = TakeCheapest(nodeList);
    if (!c || c->address_ == end) return;
    for (int d = 0; d < GameUtil::DIRECT.Length(); d++) {
      const Ptr<Mapchip> n = Neighbour(*c, d);
      if (n && Mapchip::CH_ROUTE[c->routeState_][n->routeState_]) RelaxTile(c, n, 1);
    }
  }
}

Vector<Ptr<Mapchip>> RouteSearch::RouteSearchMain_ballPos(Character2& /*chara*/,
                                                          const Ptr<Mapchip>& start,
                                                          const Ptr<Mapchip>& goal, int kind) {
  vec_moveMapchip.RemoveAllElements();
  // Has to run before the search, which opens only tiles in NODESTATE_NONE; states kept from an
  // earlier search would block them.
  ClearNodeData_astar(kind, start);
  if (start && goal) Search_main_ballPos_apointer(start->address_, goal->address_);
  return vec_moveMapchip;
}

// Unlike the ball search, this A* improves tiles that are already open and enters only those with
// work_flag_ set. True comes back whether or not the goal was reached.
bool RouteSearch::Search_main_apointer(FixedArray<int, 2> start, FixedArray<int, 2> goal) {
  openStateNodeList_old.RemoveAllElements();
  const Ptr<Mapchip> first = Tile(start[0], start[1]);
  if (!first) return true;
  first->cost_ = 0;
  first->nodeState_ = Node::NODESTATE_OPEN;
  openStateNodeList_old.AddElement(first);
  while (openStateNodeList_old.Size() > 0) {
    const Ptr<Mapchip> c = CloseCheapest(openStateNodeList_old);
    if (c->address_ == goal) return true;
    for (int d = 0; d < GameUtil::DIRECT.Length(); d++) {
      const Ptr<Mapchip> n = Neighbour(*c, d);
      if (!n || !n->work_flag_ || n->nodeState_ == Node::NODESTATE_CLOSE) continue;
      const int g = c->cost_ + c->addCost_;
      const int h = ManhattanTo(*n, goal);
      // The estimate of a tile is the same each time, so comparing sums compares the ways: an open
      // tile at 42 changes only for a sum of 41 or less.
      if (n->nodeState_ == Node::NODESTATE_OPEN && g + h >= n->cost_s_) continue;
      n->cost_ = g;
      n->cost_h_ = h;
      n->cost_s_ = g + h;
      n->from_ = c;
      // The state must be tested before the next line sets it to open; an improved tile is already
      // in the list and must not be added twice.
      if (n->nodeState_ == Node::NODESTATE_NONE) openStateNodeList_old.AddElement(n);
      n->nodeState_ = Node::NODESTATE_OPEN;
    }
  }
  return true;
}

// Without a start or a goal only the reset is done and the result is still true; false means that
// an Exception was caught and logged.
bool RouteSearch::RouteSearchMain_apointer(Character2& /*chara*/, const Ptr<Mapchip>& start,
                                           const Ptr<Mapchip>& goal) {
  try {
    ClearNodeData_apointer();
    if (start && goal) Search_main_apointer(start->address_, goal->address_);
    return true;
  } catch (const Exception& e) {
    Log::Info("■RouteSearch RouteSearchMain_apointer()", &e);
    return false;
  }
}

// Leaves work_flag_ set on all tiles of the map, which Search_main_apointer requires of a tile
// before entering it.
void RouteSearch::ClearNodeData_apointer() {
  const auto& grid = Grid();
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) grid[y][x]->work_flag_ = false;
  }
  // No start is needed, as this reset puts all costs at 0 anyway.
  ClearNodeData_astar(0, nullptr);
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) grid[y][x]->work_flag_ = true;
  }
}

// Resets the nodes held by the tiles and loads each add-cost from the slot for guests or for
// anyone else, so the same map can cost different persons differently.
void RouteSearch::Clear_nodeInfo(const Character2& chara) {
  routeStack_.RemoveAllElements();
  // This search leaves the town's nodes otherwise than the town reset does.
  Forget_townNodes();
  const int slot =
      chara.Is_objTypeGuest() ? Node::PARAMI_ADDCOST_GUEST : Node::PARAMI_ADDCOST_CHARA;
  const auto& grid = Grid();
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      for (const auto& node : grid[y][x]->routeNodeAry_) {
        node->cost_ = UNREACHED;
        node->done_ = false;
        node->from_ = nullptr;
        node->addCost_ = node->paramI_[slot];
      }
    }
  }
}

Ref<Node> RouteSearch::RouteSearch_getGoalNode(Character2& chara, const Mapchip& goal,
                                               const Ref<Node>& start) {
  vec_moveMapchip.RemoveAllElements();
  Clear_nodeInfo(chara);
  // Must follow the reset, which would set the start back to unreached.
  start->cost_ = 0;
  return Proc_search_getGoalNode(&goal, start, chara.Is_objTypeGuest());
}

// A node Dijkstra over a stack of nodes: the first cheapest is taken off, finished and returned
// when it lies on the goal tile; a linked node is reached at the finished node's cost, or the
// last finite one when that is unreached, plus its own add-cost.
Ref<Node> RouteSearch::Proc_search_getGoalNode(const Mapchip* goal, const Ref<Node>& start,
                                               bool /*passer*/) {
  routeStack_.RemoveAllElements();
  routeStack_.AddElement(start);
  int lastFinite = 1;
  while (routeStack_.Size() > 0) {
    int at = 0;
    for (int i = 1; i < routeStack_.Size(); i++) {
      if (routeStack_[i]->cost_ < routeStack_[at]->cost_) at = i;
    }
    const Ref<Node> c = routeStack_[at];
    routeStack_.RemoveElementAt(at);
    c->done_ = true;
    // Sharing the goal's address is not enough: the node must also be one of that tile's own route
    // nodes.
    if (goal && c->address_ == goal->address_) {
      for (const auto& node : goal->routeNodeAry_) {
        if (node.get() == c.get()) return c;
      }
    }
    const int base = c->cost_ == UNREACHED ? lastFinite : c->cost_;
    if (c->cost_ != UNREACHED) lastFinite = c->cost_;
    for (int i = 0; i < c->passList_.Size(); i++) {
      const Ref<Node> n = c->passList_[i];
      const int cost = base + n->addCost_;
      if (cost < n->cost_) {
        n->cost_ = cost;
        n->from_ = c;
        // A node improved while it waits stands on the stack twice. The second removal changes
        // nothing, as its neighbours already hold costs at least as low.
        routeStack_.AddElement(n);
      }
    }
  }
  // Reached when the stack runs out: the goal cannot be reached, or none was given and the
  // reachable nodes now have their costs.
  return nullptr;
}

// Gives the tiles with at least one reached node, row by row, the start's own included.
Vector<Ptr<Mapchip>> RouteSearch::RouteSearch_setAllNodeCost(Character2& chara,
                                                             const Ref<Node>& start) {
  Clear_nodeInfo(chara);
  start->cost_ = 0;
  Proc_search_setCost(start, chara.Is_objTypeGuest());
  work_moveAbleMapchipList.RemoveAllElements();
  const auto& grid = Grid();
  for (int y = 0; grid && y < grid.Length(); y++) {
    for (int x = 0; x < grid[y].Length(); x++) {
      for (const auto& node : grid[y][x]->routeNodeAry_) {
        if (node->cost_ == UNREACHED) continue;
        work_moveAbleMapchipList.AddElement(grid[y][x]);
        // One reached node is enough; going on would list the tile several times.
        break;
      }
    }
  }
  return work_moveAbleMapchipList;
}

// Without a goal the search has no early end, so it spreads over all nodes linked to the start.
void RouteSearch::Proc_search_setCost(const Ref<Node>& start, bool passer) {
  Proc_search_getGoalNode(nullptr, start, passer);
}

// Searches the grid stored in environmentMap_, which must be set beforehand, whereas Search_work
// is handed its grid.
void RouteSearch::SearchNode_main_referee(const Node& goal_node, const Character2& /*chara*/) {
  SearchNode_grid(goal_node, environmentMap_);
}

}  // namespace quilmar::game
