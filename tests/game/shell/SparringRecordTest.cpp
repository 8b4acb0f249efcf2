// A game saved while two wrestlers spar in the town's practice ring: the load puts the bout back
// with its wrestlers, and it goes on to its end.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/characters/Character2.h"
#include "game/data/town/TenantData.h"
#include "game/match/BattleThread.h"
#include "game/match/SynchroAction.h"
#include "game/state/UserData.h"
#include "game/town/Tenant.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::game::BattleThread;
using quilmar::game::Character2;
using quilmar::game::Tenant;
using quilmar::game::UserData;

class SparringRecordTest : public test::TownPlayTest {
 protected:
  // Long enough for the ring to recruit two wrestlers, in game frames.
  static constexpr int RECRUIT_LIMIT = 30000;
  // A bout ends by chance after a few rounds, or when the day's play time is over.
  static constexpr int BOUT_LIMIT = 30000;

  static Ref<Tenant> Ring() {
    const auto& tenants = UserData::GetInstance()->tenantList_;
    for (int i = 0; i < tenants.Size(); i++) {
      if (tenants[i]->Get_tenantData()->Is_data_practiceRing()) return tenants[i];
    }
    return nullptr;
  }
  // A bout with an exchange under way.
  static bool Sparring(const Tenant& ring) {
    const auto& battle = ring.Get_battleThread();
    return ring.Is_ringState(Tenant::RINGSTATE_PRACTICE) && battle &&
           !battle->synchroActionList_.IsEmpty();
  }
  // The town person of the id, or none.
  Ref<Character2> Townsperson(int objId) const {
    for (int i = 0; i < hub->charaList_.Size(); i++) {
      if (hub->charaList_[i]->Get_objId() == objId) return hub->charaList_[i];
    }
    return nullptr;
  }
};

TEST_F(SparringRecordTest, ABoutSavedMidwayLoadsWithItsWrestlersAndGoesOnToItsEnd) {
  StartGame();
  Settle();
  Ref<Tenant> ring = Ring();
  ASSERT_TRUE(ring) << "the town has no practice ring";
  for (int frame = 0; frame < RECRUIT_LIMIT && !Sparring(*ring); frame++) Play(1);
  ASSERT_TRUE(Sparring(*ring)) << "nobody sparred";
  std::vector<int> sparring;
  for (int t = 0; t < 2; t++) {
    const auto team = ring->Get_battleThread()->Get_teamCharaList(t);
    for (int i = 0; i < team.Size(); i++) sparring.push_back(team[i]->Get_objId());
  }
  ASSERT_GE(sparring.size(), 2u);

  hub->OnSaveGame(false);
  hub->LoadGame(0, false);
  TakeLoggedErrors();
  ring = Ring();
  ASSERT_TRUE(ring);
  ASSERT_TRUE(ring->Is_ringState(Tenant::RINGSTATE_PRACTICE));
  const Ref<BattleThread> battle = ring->Get_battleThread();
  ASSERT_TRUE(battle);
  // The loaded bout holds the loaded wrestlers themselves, and they know their ring.
  size_t found = 0;
  for (int t = 0; t < 2; t++) {
    const auto team = battle->Get_teamCharaList(t);
    for (int i = 0; i < team.Size(); i++) {
      const Ref<Character2> person = Townsperson(team[i]->Get_objId());
      ASSERT_TRUE(person) << "a sparring wrestler is not in the town";
      EXPECT_EQ(person.get(), team[i].get());
      EXPECT_EQ(person->Get_battleThread().get(), battle.get());
      EXPECT_TRUE(person->Check_gameFlag3(Character2::GAMEFLAG3_PRACTICE_RING));
      found++;
    }
  }
  EXPECT_EQ(found, sparring.size());
  // The exchange under way came back too.
  EXPECT_FALSE(battle->synchroActionList_.IsEmpty());

  // The bout keeps planning exchanges after the one that was saved.
  const auto saved = battle->synchroActionList_.IsEmpty() ? nullptr : battle->synchroActionList_[0];
  bool planned = false;
  int frame = 0;
  for (; frame < BOUT_LIMIT && ring->Is_ringState(Tenant::RINGSTATE_PRACTICE); frame++) {
    Play(1);
    const auto& now = battle->synchroActionList_;
    planned = planned || (!now.IsEmpty() && now[0].get() != saved.get());
  }
  EXPECT_TRUE(planned) << "no exchange after the load";
  std::printf("the bout ended %d frames after the load\n", frame);
  EXPECT_FALSE(ring->Is_ringState(Tenant::RINGSTATE_PRACTICE)) << "the bout never ended";
  for (const int id : sparring) {
    const Ref<Character2> person = Townsperson(id);
    ASSERT_TRUE(person);
    EXPECT_FALSE(person->Check_gameFlag3(Character2::GAMEFLAG3_PRACTICE_RING));
    EXPECT_FALSE(person->Check_gameFlag2(Character2::GAMEFLAG2_CORNER_WAIT));
  }
  // The town plays on after the bout.
  Play(600);
  TakeLoggedErrors();
}

}  // namespace
