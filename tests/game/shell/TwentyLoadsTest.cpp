// Loading again and again lets the objects of the games before go: persons, parties, facilities
// and route nodes, which point at each other.
#include <gtest/gtest.h>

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
  static int Alive(const Objects& objects) {
    int alive = 0;
    for (const auto& object : objects) alive += object.Lock() ? 1 : 0;
    return alive;
  }
};

// Each load lets the loaded game before it go at once. The game first played keeps a few of its
// route nodes as long as a finished practice bout holds them, but nothing adds up over the loads.
TEST_F(TwentyLoadsTest, TwentyLoadsInARowLeaveNothingBehind) {
  StartGame();
  Settle();
  Play(1500);
  hub->OnSaveGame(false);
  std::vector<Objects> games;
  int leftAfterFirst = -1;
  for (int load = 1; load <= 20; load++) {
    games.push_back(InPlay());
    ASSERT_GT(games.back().size(), 1000u);
    hub->LoadGame(0, false);
    for (size_t game = 1; game < games.size(); game++) {
      EXPECT_EQ(Alive(games[game]), 0) << "of the game loaded " << game << ", after load " << load;
    }
    if (load == 1) leftAfterFirst = Alive(games[0]);
    EXPECT_LE(Alive(games[0]), leftAfterFirst) << "after load " << load;
    // The loaded persons walk, use facilities and start bouts between the loads.
    Play(150);
  }
  TakeUnbuilt();
}

}  // namespace
