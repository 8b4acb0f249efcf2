/*
 * Checks the two searches of RouteSearch on small hand-built graphs. Search_astar leaves costs and
 * states in the nodes themselves, and Build_route then turns them into a list from start to goal,
 * so it has to run after the search. Search_work instead searches the nodes registered with
 * Add_work and returns the route directly. Much of the checking concerns ties and failures, where
 * the order of links or of registration decides the result.
 */
#include <gtest/gtest.h>

#include "game/town/Node.h"
#include "game/town/RouteSearch.h"

namespace {

using quilmar::game::Node;
using quilmar::game::RouteSearch;

Ref<Node> N(int x, int y, int id, int addCost) {
  const Ref<Node> node = MakeRef<Node>(id, x, y);
  // The unreached mark lets a test tell a node that the search never touched from one with a real
  // cost.
  node->cost_ = Node::COST_UNREACHED;
  node->addCost_ = addCost;
  return node;
}

// The link runs one way only; a way back would need a second call.
void Link(const Ref<Node>& from, const Ref<Node>& to) { from->passList_.AddElement(to); }

std::vector<Node*> Route(const Ref<Node>& start, const Ref<Node>& goal) {
  Vector<Ref<Node>> route;
  EXPECT_TRUE(RouteSearch::Build_route(start, goal, route));
  std::vector<Node*> nodes;
  for (int i = 0; i < route.Size(); i++) nodes.push_back(route[i].get());
  return nodes;
}

TEST(TownSearch, EqualSumsGoToTheNodeOpenedFirst) {
  // Running both link orders shows that the order of opening breaks the tie, not the ids 1 and 7.
  for (const bool aFirst : {true, false}) {
    const auto s = N(0, 0, 4, 10);
    // Both lie three sub-cells and one row from the goal tile's centre: equal sums.
    const auto a = N(1, 0, 1, 5);
    const auto b = N(1, 0, 7, 5);
    const auto g = N(2, 0, 3, 0);
    Link(s, aFirst ? a : b);
    Link(s, aFirst ? b : a);
    Link(a, g);
    Link(b, g);
    RouteSearch::Search_astar(s, {2, 0});
    EXPECT_EQ(g->cost_, 15);
    EXPECT_EQ(Route(s, g), (std::vector<Node*>{s.get(), (aFirst ? a : b).get(), g.get()}));
  }
}

TEST(TownSearch, ACheaperStepReplacesTheWayToAnOpenNode) {
  const auto s = N(0, 0, 4, 1);
  const auto p = N(1, 0, 5, 50);  // nearer the goal, so expanded first
  const auto q = N(1, 0, 3, 1);
  const auto a = N(3, 0, 4, 0);
  Link(s, p);
  Link(s, q);
  Link(p, a);
  Link(q, a);
  RouteSearch::Search_astar(s, {3, 0});
  // The way through p opens a at 1 + 50 = 51. Expanding q then offers 1 + 1 = 2, so both the cost
  // and the predecessor of a must change before it is closed.
  EXPECT_EQ(a->cost_, 2);
  EXPECT_EQ(a->nodeState_, Node::NODESTATE_CLOSE);
  EXPECT_EQ(Route(s, a), (std::vector<Node*>{s.get(), q.get(), a.get()}));
}

TEST(TownSearch, StartOnTheGoalTileAndUnreachableGoals) {
  const auto s = N(2, 2, 4, 7);
  const auto n = N(2, 3, 4, 7);
  Link(s, n);
  RouteSearch::Search_astar(s, {2, 2});
  // The search ends on the start's own tile before it opens a neighbour.
  EXPECT_EQ(n->nodeState_, Node::NODESTATE_NONE);
  EXPECT_EQ(Route(s, s), (std::vector<Node*>{s.get()}));

  const auto far = N(9, 9, 4, 0);
  RouteSearch::Search_astar(s, {9, 9});
  EXPECT_EQ(far->cost_, Node::COST_UNREACHED);
  // The search still expands what it can reach: n carries the 7 paid for leaving s.
  EXPECT_EQ(n->cost_, 7);

  Vector<Ref<Node>> route;
  EXPECT_FALSE(RouteSearch::Build_route(s, nullptr, route));
  EXPECT_EQ(route.Size(), 0);
  EXPECT_FALSE(RouteSearch::Build_route(nullptr, n, route));
  // With no start the call fails but leaves the goal in the list, so callers must check the result
  // and not the size.
  ASSERT_EQ(route.Size(), 1);
  EXPECT_EQ(route[0].get(), n.get());
}

TEST(TownSearch, CostIsThatOfTheNodeLeft) {
  // s -> m -> g with add-costs 3 and 40: g costs 43, m costs 3.
  const auto s = N(0, 0, 4, 3);
  const auto m = N(1, 0, 4, 40);
  const auto g = N(2, 0, 4, 1000);
  Link(s, m);
  Link(m, g);
  RouteSearch::Search_astar(s, {2, 0});
  EXPECT_EQ(m->cost_, 3);
  EXPECT_EQ(g->cost_, 43);
}

TEST(RingSearch, RefereeGridFinishesTheLaterOfEqualCells) {
  RouteSearch search;
  Array<Array<Ref<Node>>> grid(2);
  for (int y = 0; y < 2; y++) {
    grid[y] = Array<Ref<Node>>(2);
    for (int x = 0; x < 2; x++) {
      grid[y][x] = MakeRef<Node>(0, x, y);
      // Each cell costs the same, so both ways round the square tie. No links are made: this mode
      // takes neighbours from the grid.
      search.Add_work(grid[y][x], 1);
    }
  }
  const auto& route =
      search.Search_work(RouteSearch::NODESEARCHTYPE_REFEREE, grid[0][0], grid[1][1], grid);
  ASSERT_EQ(route.Size(), 3);
  EXPECT_EQ(route[0].get(), grid[0][0].get());
  EXPECT_EQ(route[1].get(), grid[1][0].get());
  EXPECT_EQ(route[2].get(), grid[1][1].get());
}

TEST(RingSearch, LinkSearchStopsAtTheGoalIdAndAnUnreachableGoalIsAlone) {
  RouteSearch search;
  const auto a = MakeRef<Node>(0, 0, 0);
  const auto b = MakeRef<Node>(1, 0, 0);
  const auto c = MakeRef<Node>(2, 0, 0);
  const auto lone = MakeRef<Node>(3, 0, 0);
  Link(a, b);
  Link(b, c);
  // The direct link costs one step against two through b, so the route has two nodes.
  Link(a, c);
  for (const auto& n : {a, b, c, lone}) search.Add_work(n, 10);
  const auto& route = search.Search_work(RouteSearch::NODESEARCHTYPE_RINGAROUND, a, c, nullptr);
  ASSERT_EQ(route.Size(), 2);
  EXPECT_EQ(route[1].get(), c.get());

  // The list is emptied and filled again, so that no node is registered twice and the second
  // search starts afresh.
  search.work_nodeList.RemoveAllElements();
  for (const auto& n : {a, b, c, lone}) search.Add_work(n, 10);
  const auto& alone = search.Search_work(RouteSearch::NODESEARCHTYPE_RINGAROUND, a, lone, nullptr);
  ASSERT_EQ(alone.Size(), 1);
  EXPECT_EQ(alone[0].get(), lone.get());
}

}  // namespace
