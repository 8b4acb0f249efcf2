// The pin button over a floored opponent, in a bout played at the fast game speed by a player who
// never presses it: how often it comes while the opponent has no HP left, and how long each time
// it stands. Set QUILMAR_PIN_TRACE to see every offer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/characters/Character2.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/GameUtil.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::MatchForm;
using quilmar::game::BattleThread;
using quilmar::game::Character2;
using quilmar::game::MatchManager;
using quilmar::game::UserData;

// The old champion among the free agents, a row of the person table.
constexpr int OLD_PRO = 32;
// Far longer than a singles bout's clock, entrance and bell included.
constexpr int FRAME_LIMIT = 8000;

// One showing of the button.
struct Offer {
  // The clock's elapsed seconds when it came, and the opponent's HP in percent then.
  int second = 0;
  int hpRate = 0;
  // Frames it stood, and the bout's steps run while it stood.
  int frames = 0;
  int steps = 0;
  // It was still standing when the bell rang.
  bool cutByTheBell = false;
};

class PinButtonTest : public test::TownPlayTest, public ::testing::WithParamInterface<int> {
 protected:
  ~PinButtonTest() override { MatchManager::GetInstance()->Init(); }

  // The old champion among the free agents against the first rival's first wrestler, booked and
  // on the match screen: the opponent's HP runs out within the bout's first half.
  void StartBout() {
    const auto rival = hub->organizationData_[RIVERSIDE];
    const auto state = UserData::GetInstance();
    state->Set_matchEntry_charaDataId(0, hub->characterData_[OLD_PRO]);
    state->Set_matchEntry_charaDataId(1, nullptr);
    state->Set_matchEntry_charaDataId(2, nullptr);
    state->Regist_matchEntry(rival, 1, hub->characterData_[FirstWrestlerOf(rival)], nullptr, false);
    MatchManager& director = *MatchManager::GetInstance();
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(2);
    hub->Push(MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_CHANGE_FORM,
                                              AppData::FORMID_MATCH));
  }
};

// The button stands over the whole result phase of each exchange that leaves the opponent down,
// one step a frame even at the fast speed, and comes back after every such exchange while his HP
// stays at nothing, to the bout's last minutes; the player's wrestler never pins of his own
// accord, so the bout ends in a draw or the opponent's win.
TEST_P(PinButtonTest, OverAnOpponentWithNoHpLeftItComesAfterEveryFloorForTheResultPhase) {
  StartGame();
  Settle();
  hub->save_->ints[AppData::SAVEI_GAME_SPEED] = 1;
  quilmar::game::GameUtil::random.SetSeed(GetParam());
  StartBout();
  MatchManager& director = *MatchManager::GetInstance();
  std::vector<Offer> offers;
  bool offered = false;
  int twoStepFrames = 0;
  int emptyFrom = -1;
  int lastUpdate = -1;
  for (int frame = 0; frame < FRAME_LIMIT && !director.Is_state(MatchManager::STATE_RESULT);
       frame++) {
    Step(1);
    const auto battle = director.Get_battleThread();
    if (!director.Is_state(MatchManager::STATE_MAIN) || !battle) continue;
    const int update = battle->paramI_[BattleThread::PARAMI_UPDATECNT];
    const int steps = lastUpdate < 0 ? 1 : update - lastUpdate;
    lastUpdate = update;
    const Ptr<Character2> opponent = battle->update_mainChara_[1];
    if (offered) {
      // A due event may hold the bout for a frame.
      EXPECT_LE(steps, 1) << "a frame ran " << steps << " steps under the pin button";
      offers.back().frames++;
      offers.back().steps += steps;
    } else if (steps == 2) {
      twoStepFrames++;
    }
    const bool now = MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL);
    if (now && !offered) {
      offers.push_back(
          {static_cast<int>(director.Get_gameTime()), opponent ? opponent->Get_matchHpRate() : -1});
    }
    offered = now;
    if (opponent && opponent->Get_matchHp() == 0 && emptyFrom < 0) {
      emptyFrom = static_cast<int>(director.Get_gameTime());
    }
  }
  ASSERT_TRUE(director.Is_state(MatchManager::STATE_RESULT)) << "the bout never ended";
  if (offered) offers.back().cutByTheBell = true;
  const bool trace = std::getenv("QUILMAR_PIN_TRACE") != nullptr;
  if (trace) {
    std::printf("ended at %d s, result %d, winner %d; the opponent at 0 HP from %d s\n",
                static_cast<int>(director.Get_gameTime()),
                director.paramI_[MatchManager::PARAMI_MATCHRESULT], director.Get_winTeamId(),
                emptyFrom);
  }
  EXPECT_NE(director.Get_winTeamId(), 0);
  EXPECT_GT(twoStepFrames, 500) << "the fast game speed ran one step a frame";
  ASSERT_GE(emptyFrom, 0) << "the opponent's HP never ran out";
  const int lastTenMinutes = director.Get_matchTime() - 600;
  int atZero = 0;
  int late = 0;
  for (const Offer& offer : offers) {
    if (trace) {
      std::printf("at %d:%02d for %d frames, %d steps, the opponent's HP %d%%%s\n",
                  offer.second / 60, offer.second % 60, offer.frames, offer.steps, offer.hpRate,
                  offer.cutByTheBell ? ", cut by the bell" : "");
    }
    EXPECT_LE(offer.steps, BattleThread::PHASE_RESULT_TIME) << "at " << offer.second << " s";
    if (!offer.cutByTheBell) {
      EXPECT_GE(offer.steps, 30) << "at " << offer.second << " s";
    }
    atZero += offer.hpRate == 0;
    late += offer.hpRate == 0 && offer.second >= lastTenMinutes;
  }
  EXPECT_GE(atZero, 3) << offers.size() << " offers in all";
  EXPECT_GE(late, 1) << "none in the last ten minutes";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PinButtonTest, ::testing::Values(1, 2, 3));

}  // namespace
