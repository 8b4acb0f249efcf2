// The town's route search in a busy game: the reset that visits only the nodes that searches wrote
// leaves the town as a full reset does, and finds the same routes, through walks, facility uses,
// practice bouts, a save and a load.
#include <gtest/gtest.h>

#include <vector>

#include "game/characters/Character2.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/RouteSearch.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::game::Character2;
using quilmar::game::Map;
using quilmar::game::Mapchip;
using quilmar::game::Node;
using quilmar::game::RouteSearch;
using quilmar::game::UserData;

class TownRoutesTest : public test::TownPlayTest {
 protected:
  void FillVisitors(int count) {
    const auto& points = hub->map_->Get_appearPoint();
    for (int i = 0; !points.IsEmpty() && hub->guestList_.Size() < count && i < 4 * count; i++) {
      const auto point = points[i % points.Size()];
      UserData::GetInstance()->Proc_charaAppear(Character2::OBJTYPE_GUEST, 1, false, i % 2 == 1,
                                                Array<int>{point[0], point[1]}, {});
    }
  }

  // The search fields of every tile node that differs from a fresh reset's: none is the aim.
  int Unreset() const {
    int left = 0;
    for (int y = 0; y < Map::MAPCHIP_HNUM; y++) {
      for (int x = 0; x < Map::MAPCHIP_WNUM; x++) {
        for (const auto& node : hub->map_->Get_mapchip(x, y)->routeNodeAry_) {
          left += node->cost_ != Node::COST_UNREACHED || node->cost_h_ != 0 || node->cost_s_ != 0 ||
                  node->nodeState_ != Node::NODESTATE_NONE || node->from_ != nullptr;
        }
      }
    }
    return left;
  }

  // Every tile node's cost, state and predecessor after a search.
  std::vector<long> Searched() const {
    std::vector<long> fields;
    for (int y = 0; y < Map::MAPCHIP_HNUM; y++) {
      for (int x = 0; x < Map::MAPCHIP_WNUM; x++) {
        for (const auto& node : hub->map_->Get_mapchip(x, y)->routeNodeAry_) {
          fields.insert(fields.end(), {node->cost_, node->cost_s_, node->nodeState_,
                                       reinterpret_cast<long>(node->from_.get())});
        }
      }
    }
    return fields;
  }

  // A person's search to a far tile, after the quick reset and after a full one.
  void CompareSearches(const Character2& person, int round) {
    const Ptr<Mapchip> here = hub->map_->Get_mapchip(person.address_[0], person.address_[1]);
    if (!here) return;
    const Ref<Node> start = here->Get_nearRouteNode(person.pos_);
    const Ptr<Mapchip> goal = hub->map_->Get_mapchip((person.address_[0] + 17) % Map::MAPCHIP_WNUM,
                                                     (person.address_[1] + 11) % Map::MAPCHIP_HNUM);
    const Ptr<RouteSearch> search = RouteSearch::GetInstance();
    search->ClearNodeData_astar_node(person);
    EXPECT_EQ(Unreset(), 0) << "round " << round;
    ASSERT_TRUE(search->RouteSearchMain_astar_node(person, start, *goal));
    const std::vector<long> quick = Searched();
    RouteSearch::ClearTownNodes(hub->mapchip_, person.Is_objTypeGuest());
    RouteSearch::Search_astar(start, goal->address_);
    EXPECT_EQ(quick, Searched()) << "round " << round;
  }
};

TEST_F(TownRoutesTest, TheQuickResetFindsTheRoutesOfAFullOne) {
  StartGame();
  Settle();
  for (int round = 0; round < 60; round++) {
    if (round == 40) {
      hub->OnSaveGame(false);
      hub->LoadGame(0, false);
      Settle();
    }
    FillVisitors(140);
    Play(50);
    for (const auto* list : {&hub->guestList_, &hub->charaList_}) {
      if (list->IsEmpty()) continue;
      CompareSearches(*(*list)[round % list->Size()], round);
    }
  }
}

}  // namespace
