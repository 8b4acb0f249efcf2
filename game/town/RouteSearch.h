// The game's path search: the town A* over the tile nodes, the ring searches of the match side, and
// the route that a person then walks.
#pragma once

#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Canvas;
}

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class Character2;
class Mapchip;
class Node;
class UserData;

class RouteSearch {
 public:
  static constexpr int NODESEARCHTYPE_REFEREE = 0;
  static constexpr int NODESEARCHTYPE_RINGAROUND = 1;
  static constexpr int NODESEARCHTYPE_PRACTICERING = 2;
  // Add-costs of the ring searches: the referee's cell costs this less its rating, and a cell of
  // the yellow zone the extra; a node round a ring, and a practice-ring node inside or on the edge.
  static constexpr int REFEREE_COST_BASE = 101;
  static constexpr int YELLOW_ZONE_COST = 1000;
  static constexpr int RINGAROUND_COST = 10;
  static constexpr int PRACTICERING_COST = 10;
  static constexpr int PRACTICERING_EDGE_COST = 20;

  RouteSearch();
  static Ptr<RouteSearch> GetInstance();
  static void ReleaseInstance() { instance_ = nullptr; }

  // The town search. An error is logged and gives false.
  bool RouteSearchMain_astar_node(const Character2& chara, Ref<Node> start_node,
                                  const Mapchip& goal_mapchip);
  void ClearNodeData_astar_node(const Character2& chara);
  bool Search_main_astar_node(Ref<Node> start_node, const Mapchip& goal_mapchip);
  // Fills the person's node route from the goal back to the start.
  bool Set_routeData(Character2& chara, Ref<Node> start_node, Ref<Node> goal_node);

  // The ring searches; the result is routeNodeList, valid until the next one.
  const Vector<Ref<Node>>& Get_node_route(int type, Ref<Node> start_node, Ref<Node> goal_node,
                                          const Character2& chara,
                                          const Vector<Ref<Node>>& addNodeList);
  void Clear_node_routeInfo(int type, const Character2& chara,
                            const Vector<Ref<Node>>& addNodeList);
  void SearchNode_main_path(const Node& goal_node, int type);

  // The town reset over a grid of tiles: every node unreached, its add-cost that of a guest or of
  // anyone else.
  static void ClearTownNodes(const Array<Array<Ref<Mapchip>>>& grid, bool isGuest);
  // The same reset for a search that follows it: only the nodes written since the last reset are
  // visited, and the add-cost of a node is set when the search opens it. Gives the add-cost slot.
  static int Reset_townNodes(const Array<Array<Ref<Mapchip>>>& grid, bool isGuest);
  // Says that something wrote the search fields of a node; true for a node of the town's tiles.
  static bool Note_written(Node& node);
  // Lets go of the list of the town's nodes, so that the next reset is a full one.
  static void Forget_townNodes();
  // The town A* from a start node to the tile at goal; the result is left in the nodes. With an
  // add-cost slot, each town node opened takes its add-cost from there.
  static bool Search_astar(Ref<Node> start_node, const FixedArray<int, 2>& goal, int costSlot = -1);
  // The route from the start to the goal along the predecessor links.
  static bool Build_route(const Ref<Node>& start_node, const Ref<Node>& goal_node,
                          const Vector<Ref<Node>>& route);
  // Adds a node to the ring search's work list, unreached, with its add-cost.
  void Add_work(const Ref<Node>& node, int addCost);
  // The ring search over the work list; grid is the referee's environment grid [row][column].
  const Vector<Ref<Node>>& Search_work(int type, const Ref<Node>& start_node,
                                       const Ref<Node>& goal_node,
                                       const Array<Array<Ref<Node>>>& grid);

  // Called after the map is loaded and after a facility is built; nothing to do.
  static void Set_tenantRoute() {}

  // Searches over whole tiles and further node searches, which the game keeps without calling
  // (RouteSearchTiles.cpp). A tile's cost and predecessor are its search fields.
  void ClearNodeData(int kind, const Ptr<Mapchip>& start);
  void ClearNodeData_astar(int kind, const Ptr<Mapchip>& start);
  void Search_main(int costLimit);
  static bool Is_routeSpOk(const Mapchip& from, const Mapchip& to);
  void Search_main_goHome(int costLimit);
  void Search_main_ballPos_apointer(FixedArray<int, 2> start, FixedArray<int, 2> target);
  void Search_main_goalMapchipAry(const Vector<Ptr<Mapchip>>& goals);
  void Search_main_startEnd(FixedArray<int, 2> end);
  Vector<Ptr<Mapchip>> RouteSearchMain_ballPos(Character2& chara, const Ptr<Mapchip>& start,
                                               const Ptr<Mapchip>& goal, int kind);
  bool Search_main_apointer(FixedArray<int, 2> start, FixedArray<int, 2> goal);
  bool RouteSearchMain_apointer(Character2& chara, const Ptr<Mapchip>& start,
                                const Ptr<Mapchip>& goal);
  void ClearNodeData_apointer();
  Ref<Node> RouteSearch_getGoalNode(Character2& chara, const Mapchip& goal, const Ref<Node>& start);
  void Clear_nodeInfo(const Character2& chara);
  Ref<Node> Proc_search_getGoalNode(const Mapchip* goal, const Ref<Node>& start, bool passer);
  Vector<Ptr<Mapchip>> RouteSearch_setAllNodeCost(Character2& chara, const Ref<Node>& start);
  void Proc_search_setCost(const Ref<Node>& start, bool passer);
  // The referee's grid search and the link search, on the work list that Clear_node_routeInfo
  // built.
  void SearchNode_main_referee(const Node& goal_node, const Character2& chara);

  // The open list of the tile A*.
  static inline Vector<Ptr<Mapchip>> openStateNodeList_old;

  Ptr<main::AppData> apdat_;
  Ptr<UserData> udat_;
  Ptr<pivra::morla::ui::Canvas> canvas_;
  Vector<Ptr<Mapchip>> nodeList;
  Vector<Ptr<Mapchip>> vec_moveMapchip;
  Vector<Ref<Node>> routeNodeList;
  Vector<Ref<Node>> work_nodeList;
  Vector<Ref<Node>> work_nodeList2;
  Vector<Ref<Node>> routeStack_;
  Vector<Ptr<Mapchip>> work_moveAbleMapchipList;

  // The environment grid of the person's match runner, for the referee's search.
  Array<Array<Ref<Node>>> environmentMap_;

  // The open list of the town search.
  static inline Vector<Ref<Node>> aStarOpenStateNodeList;

 private:
  Ref<Node> Take_cheapest();
  static void Relax(const Ref<Node>& from, const Ref<Node>& to);
  void SearchNode_grid(const Node& goal_node, const Array<Array<Ref<Node>>>& grid);

  static inline Ref<RouteSearch> instance_;

  // The town's nodes, nine a tile row by row, as the last full reset found them; they stand while
  // no node is made. Those that a search wrote since are in written_; the others still hold the
  // reset's fields, apart from their add-costs.
  static inline const void* resetGrid_ = nullptr;
  static inline unsigned resetMade_ = 0;
  static inline int resetWidth_ = 0;
  static inline std::vector<Node*> townNodes_;
  static inline std::vector<Node*> written_;
  static inline int resetSlot_ = -1;
};

}  // namespace quilmar::game
