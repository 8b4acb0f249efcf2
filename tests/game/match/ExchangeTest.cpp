/*
 * Plays one-on-one exchanges in the ring fixture's match and checks how SynchroAction::Update
 * holds, advances and ends them. Exchange builds the steps, Report raises a wrestler's ready flag,
 * and a test then calls Update and reads the outcome from the exchange, the wrestlers and the
 * shared battle, whose phase and exchange list show how it ended. The record tests leave Update
 * out: they write an exchange to bytes, read it into a new object and run its final pass before
 * comparing.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/SynchroAction.h"
#include "tests/game/match/RingFixture.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using quilmar::game::ActionInfo;
using quilmar::game::ActionInfoGroup;
using quilmar::game::Character2;
using quilmar::game::SynchroAction;
using BattleThread = quilmar::game::BattleThread;

class ExchangeTest : public test::RingTest {
 protected:
  // Starting in PHASE_ATTACK gives the tests a phase to compare with: a finished exchange moves it
  // to PHASE_RESULT or PHASE_PREPARE, while a held or killed one leaves it alone.
  ExchangeTest() {
    Teams(1, 1);
    battle->Update_mainSubCharaList();
    battle->Change_phase(BattleThread::PHASE_ATTACK);
  }

  // An exchange of `steps` steps, each a record of the attacker and one of the defender.
  Ref<SynchroAction> Exchange(int steps) {
    const Ref<SynchroAction> synchro = SynchroAction::Create_synchroAction(
        battle->Get_teamCharaList(0), battle->Get_teamCharaList(1), battle);
    for (int s = 0; s < steps; s++) {
      const auto group = MakeRef<ActionInfoGroup>();
      for (int actor = 0; actor < 2; actor++) {
        const auto record = MakeRef<ActionInfo>();
        // Both records name move 0 and differ in the second argument, 0 for the attacker and 1 for
        // the defender. A test that needs another move overwrites a record afterwards.
        record->Set_actionDataId(0, actor);
        record->Set_chara_my(Member(actor, 0));
        group->Add_actionInfo(record);
      }
      synchro->actionInfoGroupList_.Add(group);
    }
    return synchro;
  }

  // Update waits for this flag on both sides and clears it when it hands out the next step, so a
  // report counts for one step only.
  void Report(int team) { Member(team, 0)->On_gameFlag2(Character2::GAMEFLAG2_STEPOK_SYNCHRO); }
};

TEST_F(ExchangeTest, AOneStepExchangeEndsOnceBothSidesReport) {
  const Ref<SynchroAction> synchro = Exchange(1);
  // Step 0 is also the last step here, so a single update with both reports in ends the exchange
  // and raises the result count from 0 to 1.
  Report(0);
  Report(1);
  EXPECT_TRUE(synchro->Update());
  TakeErrors();
  EXPECT_TRUE(battle->synchroActionList_.IsEmpty());
  EXPECT_TRUE(battle->Is_phase(BattleThread::PHASE_RESULT));
  EXPECT_EQ(battle->paramI_[BattleThread::PARAMI_RESULTPHASE_NUM], 1);
}

// One wrestler that never reports holds the whole exchange; its step counter keeps rising.
TEST_F(ExchangeTest, AWrestlerThatHasNotReportedHoldsTheStep) {
  const Ref<SynchroAction> synchro = Exchange(3);
  Report(0);
  // Each of the five updates returns false and adds one to the counter, which reads 5 while the
  // step stays 0.
  for (int i = 0; i < 5; i++) EXPECT_FALSE(synchro->Update());
  EXPECT_EQ(synchro->Get_actionStep(), 0);
  EXPECT_EQ(synchro->paramI_[SynchroAction::PARAMI_ACTIONSTEPCNT], 5);
  Report(1);
  EXPECT_FALSE(synchro->Update());
  EXPECT_EQ(synchro->Get_actionStep(), 1);
  // The counter starts again with each new step, so it measures the wait within the current step
  // and not the whole exchange.
  EXPECT_EQ(synchro->paramI_[SynchroAction::PARAMI_ACTIONSTEPCNT], 0);
  // Handing out the step took everybody's report back.
  EXPECT_FALSE(Member(0, 0)->Check_gameFlag2(Character2::GAMEFLAG2_STEPOK_SYNCHRO));
  EXPECT_FALSE(Member(1, 0)->Check_gameFlag2(Character2::GAMEFLAG2_STEPOK_SYNCHRO));
  EXPECT_FALSE(synchro->Is_actionStepLastStep());
  EXPECT_TRUE(battle->Is_phase(BattleThread::PHASE_ATTACK));
  TakeErrors();
}

// Killed from outside, an exchange leaves without a result: the ring keeps its phase.
TEST_F(ExchangeTest, AKilledExchangeLeavesClearingItsMarksOnly) {
  const Ref<SynchroAction> synchro = Exchange(2);
  Member(0, 0)->On_gameFlag2(Character2::GAMEFLAG2_ROPE_BONUS | Character2::GAMEFLAG2_CORNER_WAIT);
  // Nobody reports in this test, so the end can only come from the kill mark, with both steps
  // still unplayed.
  synchro->Set_killSynchroAction();
  EXPECT_TRUE(synchro->Update());
  EXPECT_TRUE(battle->synchroActionList_.IsEmpty());
  EXPECT_TRUE(battle->Is_phase(BattleThread::PHASE_ATTACK));
  EXPECT_FALSE(Member(0, 0)->Check_gameFlag2(Character2::GAMEFLAG2_ROPE_BONUS |
                                             Character2::GAMEFLAG2_CORNER_WAIT));
  EXPECT_FALSE(synchro->Get_now_actionInfoGroup());
}

// A fist fight ends with both wrestlers shaken and records no combination.
TEST_F(ExchangeTest, AFistFightEndsWithPostureDamageOnBoth) {
  const Ref<SynchroAction> synchro = Exchange(1);
  synchro->On_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT);
  Member(0, 0)->paramI_[Character2::PARAMI_COMBO_ACTID] = 2;
  Report(0);
  Report(1);
  EXPECT_TRUE(synchro->Update());
  TakeErrors();
  EXPECT_FALSE(synchro->Check_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT));
  // The damage is the same 30 for the attacker as for the defender.
  EXPECT_EQ(Member(0, 0)->Get_postureDamage(), 30);
  EXPECT_EQ(Member(1, 0)->Get_postureDamage(), 30);
  EXPECT_TRUE(battle->Is_phase(BattleThread::PHASE_RESULT));
}

// A grapple-leave or partner change goes back to the prepare phase, not to a result.
TEST_F(ExchangeTest, AnExchangeThatKeepsThePhaseReturnsToPrepare) {
  const Ref<SynchroAction> synchro = Exchange(1);
  // Both reports arrive as in an ordinary ending; this flag is what keeps the result count at 0.
  synchro->On_gameFlag(SynchroAction::GAMEFLAG_NOTCHANGE_PHASERESULT);
  state.On_gameFlag(quilmar::game::UserData::GAMEFLAG_IS_MATCHFORM);
  Report(0);
  Report(1);
  EXPECT_TRUE(synchro->Update());
  TakeErrors();
  EXPECT_TRUE(battle->Is_phase(BattleThread::PHASE_PREPARE));
  EXPECT_EQ(battle->paramI_[BattleThread::PARAMI_RESULTPHASE_NUM], 0);
}

TEST_F(ExchangeTest, StepQueriesLookAtTheRecordsAhead) {
  const Ref<SynchroAction> synchro = Exchange(3);
  // Only the third step changes its move, so the throw query below has to look past step 1, which
  // still holds move 0.
  synchro->actionInfoGroupList_[2]->actionInfoList_[0]->Set_actionDataId(1, 0);
  EXPECT_EQ(synchro->Get_nextStep_actionDataId(), 0);
  EXPECT_TRUE(synchro->Is_afterStep_attackType(quilmar::data::ActionData::ATTACKTYPE_THROW, true));
  // Both start values differ from the expected results, so the checks fail if the call leaves
  // either one unwritten.
  int type = -1;
  bool corner = true;
  synchro->Set_afterStep_attackType(type, corner);
  // Move 0 is a blow and comes first.
  EXPECT_EQ(type, quilmar::data::ActionData::ATTACKTYPE_BLOW);
  EXPECT_FALSE(corner);
  // Setting the step directly skips Update. Index 2 is the last of three, so no next step remains
  // and the query falls back to the stance move.
  synchro->paramI_[SynchroAction::PARAMI_ACTIONSTEP] = 2;
  EXPECT_EQ(synchro->Get_nextStep_actionDataId(), quilmar::data::ActionData::data_stance->id_);
  EXPECT_TRUE(synchro->Is_actionStepLastStep());
  EXPECT_EQ(synchro->Get_attackTeamId(), 0);
  EXPECT_TRUE(synchro->Is_includeTeam(1, Member(1, 0)));
  EXPECT_FALSE(synchro->Is_includeTeam(0, Member(1, 0)));
}

class ExchangeRecordTest : public ExchangeTest {
 protected:
  static Bytes Record(const SynchroAction& synchro) {
    ByteArrayOutputStream out;
    synchro.Serialize(out);
    return out.ToByteArray();
  }
  // Deserialize_final is left to the caller, and an IOException from a bad record passes straight
  // through.
  static Ref<SynchroAction> Read(const Bytes& bytes) {
    auto synchro = MakeRef<SynchroAction>();
    ByteArrayInputStream in(bytes);
    synchro->Deserialize(in);
    return synchro;
  }
};

TEST_F(ExchangeRecordTest, AnExchangeComesBackInTheStepItWasIn) {
  const Ref<SynchroAction> synchro = Exchange(3);
  synchro->paramI_[SynchroAction::PARAMI_ACTIONSTEP] = 1;
  synchro->On_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT);
  // 120.5 has an exact float form, so the loaded value can be compared for equality without a
  // tolerance.
  synchro->synchroGPos_.Set(120.5f, 16, 233);
  const Ref<SynchroAction> loaded = Read(Record(*synchro));
  loaded->Deserialize_final();
  EXPECT_EQ(loaded->Get_actionStep(), 1);
  EXPECT_TRUE(loaded->Check_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT));
  ASSERT_EQ(loaded->charaList_team1_.Size(), 1);
  EXPECT_EQ(loaded->charaList_team1_[0], Member(0, 0));
  EXPECT_EQ(loaded->charaList_team2_[0], Member(1, 0));
  ASSERT_EQ(loaded->actionInfoGroupList_.Size(), 3);
  EXPECT_EQ(loaded->Get_now_actionInfoGroup()->Get_actionCharaIndex0_actionInfo()->Get_chara_my(),
            Member(0, 0));
  EXPECT_EQ(loaded->synchroGPos_.x_, 120.5f);
  EXPECT_EQ(loaded->synchroGPos_.z_, 233);
  // The match ring is no facility's: the link back stays empty.
  EXPECT_FALSE(loaded->Get_battleThread());
}

TEST_F(ExchangeRecordTest, ADamagedExchangeRecordIsReportedNotWrittenPast) {
  Bytes bytes = Record(*Exchange(1));
  // The record is written whole first, then byte 1 alone is replaced by a value one above
  // PARAMI_MAX, which Read must refuse.
  bytes[1] = static_cast<uint8_t>(SynchroAction::PARAMI_MAX + 1);
  EXPECT_THROW(Read(bytes), IOException);
}

}  // namespace
