// Loading again and again lets the objects of the games before go: persons, parties, facilities
// and route nodes, which point at each other.
#include <gtest/gtest.h>

#include <set>

#include "game/characters/Character2.h"
#include "game/state/UserData.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::game::Map;
using quilmar::game::UserData;

using Objects = std::vector<Weak<Shareable>>;

class TwentyLoadsTest : public test::TownPlayTest {
 protected:
  // Every person, party, facility and tile node of the game in play.
  Objects InPlay() const {
    Objects objects;
    for (const auto* list : {&hub->charaList_, &hub->guestList_}) {
      for (int i = 0; i < list->Size(); i++) objects.emplace_back((*list)[i]);
    }
    for (int i = 0; i < hub->groupList_.Size(); i++) objects.emplace_back(hub->groupList_[i]);
    const auto& tenants = UserData::GetInstance()->tenantList_;
    for (int i = 0; i < tenants.Size(); i++) objects.emplace_back(tenants[i]);
    for (int y = 0; y < Map::MAPCHIP_HNUM; y++) {
      for (int x = 0; x < Map::MAPCHIP_WNUM; x++) {
        for (const auto& node : hub->map_->Get_mapchip(x, y)->routeNodeAry_) {
          if (node) objects.emplace_back(node);
        }
      }
    }
    return objects;
  }
  // The objects still alive that are not in play.
  static int Alive(const Objects& objects, const std::set<const void*>& inPlay) {
    int alive = 0;
    for (const auto& object : objects) {
      const auto held = object.Lock();
      alive += held && !inPlay.contains(held.get()) ? 1 : 0;
    }
    return alive;
  }
};

// The last practice bout's runner is kept until the next bout replaces it, and with it the nodes
// of its ring's tiles (3 x 3 tiles of 9 nodes): so after any load at most one earlier game keeps
// a few objects alive, and nothing adds up over twenty loads.
constexpr int RING_NODES = 81;

TEST_F(TwentyLoadsTest, TwentyLoadsInARowLeaveNothingBehind) {
  StartGame();
  Settle();
  Play(1500);
  hub->OnSaveGame(false);
  std::vector<Objects> games;
  for (int load = 1; load <= 20; load++) {
    games.push_back(InPlay());
    ASSERT_GT(games.back().size(), 1000u);
    hub->LoadGame(0, false);
    // The tiles of the map are made anew in place, with their nodes: those of the game in play
    // are not left behind.
    std::set<const void*> inPlay;
    for (const auto& object : InPlay()) inPlay.insert(object.Lock().get());
    int keeping = 0, kept = 0;
    for (const auto& game : games) {
      const int alive = Alive(game, inPlay);
      keeping += alive > 0 ? 1 : 0;
      kept += alive;
    }
    EXPECT_LE(keeping, 1) << "earlier games with live objects after load " << load;
    EXPECT_LE(kept, RING_NODES + 1) << "live objects of earlier games after load " << load;
    // The loaded persons walk, use facilities and start bouts between the loads.
    Play(150);
  }
  TakeLoggedErrors();
}

}  // namespace
