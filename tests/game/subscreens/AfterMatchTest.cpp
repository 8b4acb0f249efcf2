/*
 * Checks that the screen ending a match hands a tenth of the finish voltage to the user data,
 * using a fixture that plants one match record in the shared match manager.
 */
#include <gtest/gtest.h>

#include "game/match/MatchManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::game::MatchInfo;
using quilmar::game::MatchManager;
using quilmar::game::UserData;

class AfterMatchTest : public SubScreenMachine {
 protected:
  AfterMatchTest() {
    MatchManager& match = *MatchManager::GetInstance();
    auto info = MakeRef<MatchInfo>();
    info->finishVoltage = 456;
    match.matchInfoList_.Clear();
    match.matchInfoList_.Add(info);
    match.paramI_[MatchManager::PARAMI_MATCHINFO_INDEX] = 0;
  }
  // The manager is a singleton that outlives the fixture, so the planted record is taken out again
  // here.
  ~AfterMatchTest() override { MatchManager::GetInstance()->matchInfoList_.Clear(); }
};

TEST_F(AfterMatchTest, TheMatchEndCarriesATenthOfTheFinalExcitementAndCloses) {
  // Starting from 999 shows that the old value is replaced, not added to: 456 / 10 gives 45, the
  // remainder dropped.
  UserData::GetInstance()->Set_matchVoltage(999);
  const auto end = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_MATCHEND);
  Push(end);
  Step(3);
  EXPECT_FALSE(OnStack(end));
  EXPECT_EQ(UserData::GetInstance()->Get_matchVoltage(), 45);
  TakeErrors();
}

}  // namespace
}  // namespace test
