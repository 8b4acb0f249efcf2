/*
 * Finds routes over nodes that themselves hold the search state: cost, open or closed, and the
 * node they were reached from. Town searches run A* towards a tile, and Build_route then reads the
 * path back from the goal; the referee's grid, a ring's nodes and the practice ring use a
 * cheapest-first search over a work list. Because nodes are shared, a route must be read out
 * before the next reset or search. To keep resets cheap, written town nodes are listed, and just
 * these are restored while the town's nodes stay the same.
 */
#include "game/town/RouteSearch.h"

#include <queue>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::util::Log;

RouteSearch::RouteSearch() = default;

Ptr<RouteSearch> RouteSearch::GetInstance() {
  if (!instance_) {
    instance_ = MakeRef<RouteSearch>();
    instance_->apdat_ = main::AppData::GetInstance();
    instance_->udat_ = UserData::GetInstance();
  }
  return instance_;
}

// True means that the search ran without an exception, not that the goal was reached: an
// unreachable goal also returns true.
bool RouteSearch::RouteSearchMain_astar_node(const Character2& chara, Ref<Node> start_node,
                                             const Mapchip& goal_mapchip) {
  try {
    const int slot =
        Reset_townNodes(main::AppData::GetInstance()->mapchip_, chara.Is_objTypeGuest());
    Search_astar(std::move(start_node), goal_mapchip.address_, slot);
    return true;
  } catch (const Exception& e) {
    Log::Info("■RouteSearch RouteSearchMain_astar_node()", &e);
    return false;
  }
}

// Also settles which added cost, guest or character, a following Search_main_astar_node uses.
void RouteSearch::ClearNodeData_astar_node(const Character2& chara) {
  Reset_townNodes(main::AppData::GetInstance()->mapchip_, chara.Is_objTypeGuest());
}

namespace {

void ResetNode(Node& node, int costSlot) {
  node.cost_ = Node::COST_UNREACHED;
  node.cost_h_ = 0;
  node.cost_s_ = 0;
  node.nodeState_ = Node::NODESTATE_NONE;
  node.from_ = nullptr;
  node.addCost_ = node.paramI_[costSlot];
}

}  // namespace

// The lists hold plain pointers that keep no node alive. With resetGrid_ empty the next reset is a
// full one and Note_written records nothing.
void RouteSearch::Forget_townNodes() {
  resetGrid_ = nullptr;
  townNodes_.clear();
  written_.clear();
}

void RouteSearch::ClearTownNodes(const Array<Array<Ref<Mapchip>>>& grid, bool isGuest) {
  Forget_townNodes();
  if (!grid) return;
  const int costSlot = isGuest ? Node::PARAMI_ADDCOST_GUEST : Node::PARAMI_ADDCOST_CHARA;
  const unsigned made = Node::Made();
  // The list finds a node by its address: it needs rows of one length, nine nodes a tile and
  // each node at its own tile's address.
  bool indexed = true;
  for (int y = 0; y < grid.Length(); y++) {
    const auto& row = grid[y];
    indexed = indexed && row.Length() == grid[0].Length();
    for (int x = 0; x < row.Length(); x++) {
      const auto& nodes = row[x]->routeNodeAry_;
      indexed = indexed && nodes.Length() == Mapchip::NODE_NUM;
      for (const auto& node : nodes) {
        ResetNode(*node, costSlot);
        indexed = indexed && node->address_[0] == x && node->address_[1] == y;
        townNodes_.push_back(node.get());
      }
    }
  }
  if (!indexed) {
    townNodes_.clear();
    return;
  }
  resetGrid_ = grid.data();
  resetMade_ = made;
  resetWidth_ = grid[0].Length();
}

// A new grid may get the old one's memory, so the count of nodes made is compared as well as the
// grid's address. On the short way a node that was not written keeps the added cost of an earlier
// slot; Search_astar corrects that when it opens the node.
int RouteSearch::Reset_townNodes(const Array<Array<Ref<Mapchip>>>& grid, bool isGuest) {
  const int costSlot = isGuest ? Node::PARAMI_ADDCOST_GUEST : Node::PARAMI_ADDCOST_CHARA;
  resetSlot_ = costSlot;
  // A new or reloaded grid, or one whose nodes others may have written, is reset in full.
  if (!grid || resetGrid_ != grid.data() || resetMade_ != Node::Made() ||
      written_.size() > townNodes_.size()) {
    ClearTownNodes(grid, isGuest);
    return costSlot;
  }
  for (Node* node : written_) ResetNode(*node, costSlot);
  written_.clear();
  return costSlot;
}

// Records a node for the next short reset and tells whether it is one of the listed town nodes.
// Other nodes can carry a tile's address too, so the pointer decides, not the address.
bool RouteSearch::Note_written(Node& node) {
  if (!resetGrid_) return false;
  const int x = node.address_[0];
  const int y = node.address_[1];
  const size_t tiles = townNodes_.size() / Mapchip::NODE_NUM;
  // x needs its own limit: on a grid 40 tiles wide, 41, 0 would otherwise pass as tile 1, 1.
  if (x < 0 || x >= resetWidth_ || y < 0 || static_cast<size_t>(y) * resetWidth_ + x >= tiles) {
    return false;
  }
  // At that width the nodes of tile 3, 2 run from (2 * 40 + 3) * 9 = 747 to 755.
  const size_t first = (static_cast<size_t>(y) * resetWidth_ + x) * Mapchip::NODE_NUM;
  for (size_t i = first; i < first + Mapchip::NODE_NUM; i++) {
    if (townNodes_[i] == &node) {
      written_.push_back(&node);
      return true;
    }
  }
  return false;
}

bool RouteSearch::Search_main_astar_node(Ref<Node> start_node, const Mapchip& goal_mapchip) {
  return Search_astar(std::move(start_node), goal_mapchip.address_, resetSlot_);
}

// The open list scanned for the smallest sum, the earliest opened winning a tie, is kept as a heap
// ordered by (sum, order of opening). A node whose sum falls keeps its place in the opening order;
// its older heap entries are skipped when they come up.
bool RouteSearch::Search_astar(Ref<Node> start_node, const FixedArray<int, 2>& goal, int costSlot) {
  using Entry = std::tuple<int, int64_t, Node*>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  std::vector<Ref<Node>> opened;
  std::unordered_map<const Node*, int64_t> orderOf;
  aStarOpenStateNodeList.RemoveAllElements();
  const int gx = goal[0];
  const int gy = goal[1];
  auto openNode = [&](const Ref<Node>& node) {
    // A listed node may still carry the other slot's added cost, so it is read afresh before the
    // node is expanded.
    if (Note_written(*node) && costSlot >= 0) node->addCost_ = node->paramI_[costSlot];
    orderOf[node.get()] = static_cast<int64_t>(opened.size());
    opened.push_back(node);
    open.emplace(node->cost_s_, static_cast<int64_t>(opened.size() - 1), node.get());
  };
  start_node->cost_ = 0;
  start_node->cost_h_ = 0;
  start_node->cost_s_ = 0;
  start_node->nodeState_ = Node::NODESTATE_OPEN;
  openNode(start_node);
  while (!open.empty()) {
    const auto [sum, order, raw] = open.top();
    open.pop();
    const Ref<Node> c = opened[static_cast<size_t>(order)];
    // If a node opened at sum 20 falls to 17, the heap holds both entries: the one for 17 closes
    // it and the one for 20 is dropped here.
    if (c->nodeState_ != Node::NODESTATE_OPEN || c->cost_s_ != sum) continue;
    c->nodeState_ = Node::NODESTATE_CLOSE;
    if (c->address_[0] == gx && c->address_[1] == gy) break;
    for (int i = 0; i < c->passList_.Size(); i++) {
      const Ref<Node> n = c->passList_[i];
      // A step costs what the node being left adds, so the goal's own added cost does not count.
      const int g = c->cost_ + c->addCost_;
      // The estimate is the steps along both axes to the goal tile's middle node. For goal 4, 2
      // that is cell 13, 7, so id 0 of tile 2, 2, at cell 6, 8, gets 7 + 1 = 8.
      const int h = Abs(3 * gx + 1 - n->nodeAddress_[0]) + Abs(3 * gy + 1 - n->nodeAddress_[1]);
      if (n->nodeState_ == Node::NODESTATE_NONE) {
        n->cost_ = g;
        n->cost_h_ = h;
        n->cost_s_ = g + h;
        n->nodeState_ = Node::NODESTATE_OPEN;
        n->from_ = c;
        openNode(n);
      } else if (n->nodeState_ == Node::NODESTATE_OPEN && g + h < n->cost_s_) {
        n->cost_ = g;
        n->cost_h_ = h;
        n->cost_s_ = g + h;
        n->from_ = c;
        open.emplace(n->cost_s_, orderOf.at(n.get()), n.get());
      }
    }
  }
  return true;
}

bool RouteSearch::Set_routeData(Character2& chara, Ref<Node> start_node, Ref<Node> goal_node) {
  chara.paramI_[Character2::PARAMI_NODE_ROUTEINDEX] = 0;
  return Build_route(start_node, goal_node, chara.nodeList_);
}

// Follows from_ back from the goal, putting each node in front so that the route begins at the
// start. No goal gives false and an empty route. A chain that ends early still gives true: a goal
// the search did not reach yields a route of that one node.
bool RouteSearch::Build_route(const Ref<Node>& start_node, const Ref<Node>& goal_node,
                              const Vector<Ref<Node>>& route) {
  route.RemoveAllElements();
  if (!goal_node) return false;
  Ref<Node> node = goal_node;
  for (;;) {
    route.InsertElementAt(node, 0);
    if (!start_node) {
      Log::Info("■RouteSearch Set_routeData() start_node == null");
      return false;
    }
    if (node->address_ == start_node->address_ && node->Get_id() == start_node->Get_id()) {
      return true;
    }
    if (!node->from_) return true;
    node = RefTo(node->from_);
  }
}

const Vector<Ref<Node>>& RouteSearch::Get_node_route(int type, Ref<Node> start_node,
                                                     Ref<Node> goal_node, const Character2& chara,
                                                     const Vector<Ref<Node>>& addNodeList) {
  Clear_node_routeInfo(type, chara, addNodeList);
  return Search_work(type, start_node, goal_node, environmentMap_);
}

// Puts the nodes that a search may expand on the work list, each with its cost of leaving. An
// unknown type or a missing ring leaves the list empty.
void RouteSearch::Clear_node_routeInfo(int type, const Character2& chara,
                                       const Vector<Ref<Node>>& addNodeList) {
  work_nodeList.RemoveAllElements();
  work_nodeList2.RemoveAllElements();
  switch (type) {
    case NODESEARCHTYPE_REFEREE:
      // The referee's grid: the better a cell's rating, the cheaper it is to leave.
      for (int y = 0; environmentMap_ && y < environmentMap_.Length(); y++) {
        for (int x = 0; x < environmentMap_[y].Length(); x++) {
          const Ref<Node> node = environmentMap_[y][x];
          const int yellow =
              node->Check_gameFlag(Node::GAMEFLAG_YELLOW_ZONE) ? YELLOW_ZONE_COST : 0;
          Add_work(node, REFEREE_COST_BASE - node->Get_eva() + yellow);
        }
      }
      break;
    case NODESEARCHTYPE_RINGAROUND: {
      const Ptr<RingObj> ring = chara.Get_ringObj();
      if (!ring) break;
      for (int i = 0; i < ring->nodeAry_.Size(); i++) Add_work(ring->nodeAry_[i], RINGAROUND_COST);
      break;
    }
    case NODESEARCHTYPE_PRACTICERING: {
      const Ref<Tenant> ring = chara.practiceRingTenant_;
      if (!ring || !ring->mapchips_) break;
      for (int t = 0; t < ring->mapchips_.Length(); t++) {
        const Ptr<Mapchip> tile = ring->mapchips_[t];
        if (!tile) continue;
        for (int n = 0; n < tile->routeNodeAry_.Length(); n++) {
          const Ref<Node> node = tile->routeNodeAry_[n];
          node->workValue1_ =
              Tenant::Is_practiceRingNodeEdge(t, n) ? PRACTICERING_EDGE_COST : PRACTICERING_COST;
          Add_work(node, node->workValue1_);
        }
      }
      // The extra nodes bring their cost in workValue1_, so the caller has to set it first.
      for (int i = 0; addNodeList && i < addNodeList.Size(); i++) {
        Add_work(addNodeList[i], addNodeList[i]->workValue1_);
      }
      break;
    }
    default: break;
  }
}

const Vector<Ref<Node>>& RouteSearch::Search_work(int type, const Ref<Node>& start_node,
                                                  const Ref<Node>& goal_node,
                                                  const Array<Array<Ref<Node>>>& grid) {
  routeNodeList.RemoveAllElements();
  try {
    start_node->cost_ = 0;
    Note_written(*start_node);
    if (type == NODESEARCHTYPE_REFEREE) {
      SearchNode_grid(*goal_node, grid);
    } else {
      SearchNode_main_path(*goal_node, type);
    }
    Ref<Node> node = goal_node;
    while (node) {
      routeNodeList.InsertElementAt(node, 0);
      const bool sameAddress = node->address_ == start_node->address_;
      const bool sameId = node->Get_id() == start_node->Get_id();
      // Grid cells are told apart by address, ring nodes by id, practice ring nodes by both. An
      // unreached goal has no from_ and comes back alone.
      if (type == NODESEARCHTYPE_REFEREE      ? sameAddress
          : type == NODESEARCHTYPE_RINGAROUND ? sameId
                                              : sameAddress && sameId) {
        break;
      }
      node = RefTo(node->from_);
    }
  } catch (const Exception& e) {
    Log::Info("■RouteSearch Get_node_route()", &e);
  }
  return routeNodeList;
}

// Practice ring tiles hold town nodes; noting them lets the next A* reset undo what is written
// here.
void RouteSearch::Add_work(const Ref<Node>& node, int addCost) {
  node->cost_ = Node::COST_UNREACHED;
  node->done_ = false;
  node->from_ = nullptr;
  node->addCost_ = addCost;
  Note_written(*node);
  work_nodeList.AddElement(node);
}

// The cheapest unfinished node, from the end of the work list: a tie goes to the later node.
Ref<Node> RouteSearch::Take_cheapest() {
  Ref<Node> best;
  for (int i = work_nodeList.Size() - 1; i >= 0; i--) {
    const Ref<Node> node = work_nodeList[i];
    // Skipping unreached nodes ends the search when nothing more can be reached, and keeps Relax
    // from adding to the largest int.
    if (node->done_ || node->cost_ == Node::COST_UNREACHED) continue;
    if (!best || node->cost_ < best->cost_) best = node;
  }
  if (best) best->done_ = true;
  return best;
}

// Lowers a cost when the way through the first node is cheaper: 30 plus an added 10 replaces 45
// with 40. The second node may lie outside the work list; it is then written but not expanded.
void RouteSearch::Relax(const Ref<Node>& from, const Ref<Node>& to) {
  if (to->done_) return;
  const int cost = from->cost_ + from->addCost_;
  if (cost < to->cost_) {
    to->cost_ = cost;
    to->from_ = from;
    Note_written(*to);
  }
}

void RouteSearch::SearchNode_grid(const Node& goal_node, const Array<Array<Ref<Node>>>& grid) {
  static constexpr FixedArray<FixedArray<int, 2>, 4> DIRECT{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  for (;;) {
    const Ref<Node> c = Take_cheapest();
    // The goal counts when it is taken, not when first reached, as a cheaper way may turn up in
    // between.
    if (!c || c->address_ == goal_node.address_) return;
    for (const auto& d : DIRECT) {
      const int x = c->address_[0] + d[0];
      const int y = c->address_[1] + d[1];
      if (y < 0 || y >= grid.Length() || x < 0 || x >= grid[0].Length()) continue;
      Relax(c, grid[y][x]);
    }
  }
}

void RouteSearch::SearchNode_main_path(const Node& goal_node, int type) {
  for (;;) {
    const Ref<Node> c = Take_cheapest();
    if (!c) return;
    // A ring's nodes are matched by id alone; the practice ring's tiles repeat the same ids, so
    // there the address must match too.
    if (c->Get_id() == goal_node.Get_id() &&
        (type != NODESEARCHTYPE_PRACTICERING || c->address_ == goal_node.address_)) {
      return;
    }
    for (int i = 0; i < c->passList_.Size(); i++) Relax(c, c->passList_[i]);
  }
}

}  // namespace quilmar::game
