#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/match/SynchroAction.h"
#include "game/town/Node.h"
#include "tests/game/match/RingFixture.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using pivra::morla::util::StreamUtil;
using quilmar::game::Character2;
using quilmar::game::Node;
using quilmar::game::SynchroAction;
using BattleThread = quilmar::game::BattleThread;

class BattleFlowTest : public test::RingTest {
 protected:
  void FullStamina(int team, bool full) {
    Character2& main = *Member(team, 0);
    main.paramI_[Character2::PARAMI_STAMINA_VALUE_MAX] = 800;
    main.paramI_[Character2::PARAMI_STAMINA_VALUE] = full ? 800 : 799;
  }
};

// Ties stay where the swaps leave them, which a stable sort would not do.
TEST_F(BattleFlowTest, ExchangeSortKeepsTheOrderItsSwapsLeave) {
  struct Item {
    int key;
    char tag;
  };
  const Vector<Item> items{{1, 'a'}, {1, 'b'}, {0, 'c'}};
  BattleThread::ExchangeSort(items, [](const Item& x, const Item& y) { return x.key < y.key; });
  std::string order;
  for (const Item& item : items) order += item.tag;
  EXPECT_EQ(order, "cba");
}

// Who attacks: the only side at full stamina, or by turn when both are, the side behind on HP
// taking the turn from a side that also planned the last exchange (a tie counts team 1 ahead).
TEST_F(BattleFlowTest, ThePreparePhaseChoosesTheAttackingSide) {
  struct Case {
    bool full0, full1;
    int order, decided;
    int attack, orderAfter;
  } cases[] = {
      {false, true, 0, -1, 1, 0},  // one side ready: it attacks, the turn order stays
      {true, false, 1, -1, 0, 1},
      {true, true, 0, -1, 0, 1},  // both ready: the turn order decides and passes on
      {true, true, 1, 0, 1, 0},
      {true, true, 1, 1, 0, 1},  // the side whose turn it is planned last and leads: the other
      {true, true, 0, 0, 0, 1},  // a tie: team 1 counts ahead, so team 0 keeps its turn
  };
  for (const Case& c : cases) {
    battle = BattleThread::Generate_battleThread(true, nullptr);
    Teams(1, 1);
    battle->Update_mainSubCharaList();
    FullStamina(0, c.full0);
    FullStamina(1, c.full1);
    battle->Set_attackTeamId_staminaMaxOrder(c.order);
    battle->Set_attackTeamId_decideAction(c.decided);
    battle->Update_phase_prepare();
    EXPECT_EQ(battle->Get_attackTeamId(), c.attack) << c.order << c.decided;
    EXPECT_EQ(battle->Get_attackTeamId_staminaMaxOrder(), c.orderAfter) << c.order << c.decided;
    EXPECT_EQ(battle->paramI_[BattleThread::PARAMI_PHASE_WORKVALUE1], 1);
    // The chosen side may start at once, but no one else.
    battle->paramI_[BattleThread::PARAMI_PHASECNT] = 1;
    EXPECT_TRUE(battle->Is_attackPhaseOk(c.attack));
    EXPECT_FALSE(battle->Is_attackPhaseOk(1 - c.attack));
  }
  TakeErrors();
}

TEST_F(BattleFlowTest, NobodyReadyLeavesTheChoiceOpen) {
  // Nobody of a new ring acts before its first 30 to 60 updates.
  for (int i = 0; i < 50; i++) {
    const int first = BattleThread::Generate_battleThread(true, nullptr)
                          ->paramI_[BattleThread::PARAMI_FIRSTACTION_TIME];
    EXPECT_GE(first, 30);
    EXPECT_LE(first, 60);
  }
  Teams(1, 1);
  battle->Update_mainSubCharaList();
  FullStamina(0, false);
  FullStamina(1, false);
  battle->Update_phase_prepare();
  EXPECT_EQ(battle->Get_attackTeamId(), -1);
  EXPECT_FALSE(battle->Is_attackPhaseOk(0));
  EXPECT_FALSE(battle->Is_attackPhaseOk(1));
}

// The main is the wrestler inside the ropes who has been in its rope state the shortest; partners
// keep their places from update to update.
TEST_F(BattleFlowTest, MainsTargetsAndPartnersArePickedEveryUpdate) {
  Teams(3, 1);
  const Ref<Character2> a = Member(0, 0);
  const Ref<Character2> b = Member(0, 1);
  const Ref<Character2> c = Member(0, 2);
  a->Change_ropeInfo(Character2::ROPEINFO_OUT);
  b->paramI_[Character2::PARAMI_ROPEINFO_CNT] = 5;
  c->paramI_[Character2::PARAMI_ROPEINFO_CNT] = 2;
  battle->Update_mainSubCharaList();
  EXPECT_EQ(battle->update_mainChara_[0], c);
  EXPECT_EQ(battle->update_target_[0], Member(1, 0));
  EXPECT_EQ(battle->update_target_[1], c);
  ASSERT_EQ(battle->update_subCharaList_[0].Size(), 2);
  EXPECT_EQ(battle->update_subCharaList_[0][0], a);
  EXPECT_EQ(battle->update_subCharaList_[0][1], b);
  EXPECT_EQ(c->paramI_[Character2::PARAMI_MATCH_CNT_MAIN], 1);
  EXPECT_EQ(a->paramI_[Character2::PARAMI_MATCH_CNT_SUB], 1);

  // c steps out and b takes over: a keeps the first place.
  c->Change_ropeInfo(Character2::ROPEINFO_OUT);
  battle->Update_mainSubCharaList();
  EXPECT_EQ(battle->update_mainChara_[0], b);
  ASSERT_EQ(battle->update_subCharaList_[0].Size(), 2);
  EXPECT_EQ(battle->update_subCharaList_[0][0], a);
  EXPECT_EQ(battle->update_subCharaList_[0][1], c);

  // Nobody inside: the list's first wrestler is still the main.
  b->Change_ropeInfo(Character2::ROPEINFO_OUT);
  battle->Update_mainSubCharaList();
  EXPECT_EQ(battle->update_mainChara_[0], a);
}

// A partner whose old place lies past the end of a shorter new list stays where it is.
TEST_F(BattleFlowTest, APartnerOfALongerLineUpKeepsNoPlaceThatIsGone) {
  Teams(3, 1);
  battle->Update_mainSubCharaList();
  const Ref<Character2> third = Member(0, 2);
  battle->Set_team_charaList(Vector<Ref<Character2>>{Member(0, 0), third},
                             battle->Get_teamCharaList(1));
  battle->Update_mainSubCharaList();
  ASSERT_EQ(battle->update_subCharaList_[0].Size(), 1);
  EXPECT_EQ(battle->update_subCharaList_[0][0], third);
}

// The ring's persons are drawn lowest on the screen first, and none in front of one below it.
TEST_F(BattleFlowTest, AnUpdateCountsAndOrdersTheRingForDrawing) {
  Teams(2, 1);
  Member(0, 1)->Change_ropeInfo(Character2::ROPEINFO_OUT);
  Member(0, 0)->screen_pos_ = {0, 10};
  Member(1, 0)->screen_pos_ = {0, 40};
  battle->Init_environmentMap();
  for (int i = 0; i < 3; i++) battle->Update();
  TakeErrors();
  EXPECT_EQ(battle->paramI_[BattleThread::PARAMI_UPDATECNT], 3);
  EXPECT_EQ(battle->paramI_[BattleThread::PARAMI_PHASECNT], 3);
  ASSERT_EQ(battle->drawRingCharaList_sy_.Size(), 2);
  EXPECT_EQ(battle->drawRingCharaList_sy_[0], Member(1, 0));
  EXPECT_EQ(battle->drawRingCharaList_sy_[1], Member(0, 0));
  const int front = battle->Get_drawRingCharaDepth(Member(1, 0), -7);
  const int back = battle->Get_drawRingCharaDepth(Member(0, 0), -7);
  EXPECT_LE(front, back);
  // Who stands outside the ropes keeps the depth it asks for.
  EXPECT_EQ(battle->Get_drawRingCharaDepth(Member(0, 1), -7), -7);
}

TEST_F(BattleFlowTest, TheResultPhaseLastsItsTimeOnTheMatchScreen) {
  state.On_gameFlag(quilmar::game::UserData::GAMEFLAG_IS_MATCHFORM);
  Teams(1, 1);
  battle->Update_mainSubCharaList();
  MatchManager& director = *MatchManager::GetInstance();
  director.paramI_[MatchManager::PARAMI_COMBO_TEAM1_DRAWCNT] = 9;
  battle->Change_phase(BattleThread::PHASE_RESULT);
  for (int n = 1; n < BattleThread::PHASE_RESULT_TIME; n++) {
    battle->paramI_[BattleThread::PARAMI_PHASECNT] = n;
    battle->Update_phase_result();
  }
  EXPECT_TRUE(battle->Is_phase(BattleThread::PHASE_RESULT));
  EXPECT_EQ(battle->Get_phaseProgressRate(BattleThread::PHASE_RESULT), 51 * 100 / 52);
  battle->paramI_[BattleThread::PARAMI_PHASECNT] = BattleThread::PHASE_RESULT_TIME;
  battle->Update_phase_result();
  EXPECT_TRUE(battle->Is_phase(BattleThread::PHASE_PREPARE));
  EXPECT_EQ(battle->paramI_[BattleThread::PARAMI_RESULTPHASE_NUM], 1);
  // Leaving the result phase takes the combo display down.
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_COMBO_TEAM1_DRAWCNT], 0);
  EXPECT_EQ(Member(0, 0)->paramI_[Character2::PARAMI_COMBO_ACTID], -1);
  TakeErrors();
}

// The bout's end drops the exchanges without dissolving them, so it clears their marks itself.
TEST_F(BattleFlowTest, TheEndOfAPracticeBoutClearsTheExchangeMarks) {
  Teams(1, 1);
  const int marks = Character2::GAMEFLAG2_CORNER_WAIT | Character2::GAMEFLAG2_ROPE_BONUS |
                    Character2::GAMEFLAG2_CORNER_BONUS;
  Member(0, 0)->On_gameFlag2(marks);
  Member(1, 0)->On_gameFlag2(Character2::GAMEFLAG2_CORNER_WAIT);
  SynchroAction::Create_synchroAction(battle->Get_teamCharaList(0), battle->Get_teamCharaList(1),
                                      battle);
  battle->paramI_[BattleThread::PARAMI_RESULTPHASE_NUM] = 4;
  battle->Finish_practiceRing();
  TakeErrors();
  EXPECT_FALSE(Member(0, 0)->Check_gameFlag2(marks));
  EXPECT_FALSE(Member(1, 0)->Check_gameFlag2(marks));
  EXPECT_TRUE(battle->synchroActionList_.IsEmpty());
  EXPECT_TRUE(battle->Check_gameFlag(BattleThread::GAMEFLAG_PRACTICE_END));
  EXPECT_EQ(battle->paramI_[BattleThread::PARAMI_RESULTPHASE_NUM], 0);
}

TEST_F(BattleFlowTest, AFreeRingSlotIsTheLastUnreservedOne) {
  struct Case {
    int team;
    std::vector<int> reserved;
    int expected;
  } cases[] = {{0, {}, 2},        {0, {2}, 1}, {0, {1, 2}, 0},
               {0, {0, 1, 2}, 1}, {1, {3}, 5}, {1, {3, 4, 5}, 4}};
  for (const Case& c : cases) {
    battle = BattleThread::Generate_battleThread(true, nullptr);
    Teams(0, 0);
    Vector<Ref<Character2>> side;
    for (size_t i = 0; i < c.reserved.size(); i++) {
      side.Add(Wrestler(static_cast<int>(i) + 1));
      side[static_cast<int>(i)]->Set_reserve_ringCharaId(c.reserved[i]);
    }
    if (c.team == 0) {
      battle->Set_team_charaList(side, Vector<Ref<Character2>>());
    } else {
      battle->Set_team_charaList(Vector<Ref<Character2>>(), side);
    }
    EXPECT_EQ(battle->Get_emptyReserveRingCharaId(c.team), c.expected) << c.reserved.size();
  }
}

class BattleFlowRecordTest : public BattleFlowTest {
 protected:
  Bytes Record(const BattleThread& flow) {
    ByteArrayOutputStream out;
    flow.Serialize(out);
    return out.ToByteArray();
  }
  Ref<BattleThread> Read(const Bytes& bytes) {
    auto flow = MakeRef<BattleThread>();
    ByteArrayInputStream in(bytes);
    flow->Deserialize(in);
    return flow;
  }
};

TEST_F(BattleFlowRecordTest, AFlowComesBackWithItsCountersTeamsAndGrid) {
  Teams(2, 1);
  battle->Init_environmentMap();
  battle->Update_mainSubCharaList();
  battle->Change_phase(BattleThread::PHASE_RESULT);
  battle->paramI_[BattleThread::PARAMI_UPDATECNT] = 321;
  battle->environmentMap_[2][3]->Set_eva(42);
  const Ref<BattleThread> loaded = Read(Record(*battle));
  loaded->Deserialize_final();
  EXPECT_EQ(loaded->Get_phase(), BattleThread::PHASE_RESULT);
  EXPECT_EQ(loaded->paramI_[BattleThread::PARAMI_UPDATECNT], 321);
  EXPECT_EQ(loaded->Get_teamCharaList(0).Size(), 2);
  EXPECT_EQ(loaded->Get_teamCharaList(1)[0], Member(1, 0));
  EXPECT_EQ(loaded->update_mainChara_[1], battle->update_mainChara_[1]);
  EXPECT_EQ(loaded->update_target_[0], battle->update_target_[0]);
  EXPECT_EQ(loaded->update_subCharaList_[0][0], Member(0, 1));
  EXPECT_EQ(loaded->environmentMap_[2][3]->Get_eva(), 42);
  EXPECT_FALSE(loaded->Get_tenant());
  TakeErrors();
}

TEST_F(BattleFlowRecordTest, ADamagedFlowRecordIsReportedNotWrittenPast) {
  Bytes bytes = Record(*battle);
  // The record's length, one more than the flow has.
  bytes[1] = static_cast<uint8_t>(BattleThread::PARAMI_MAX + 1);
  EXPECT_THROW(Read(bytes), IOException);

  // A facility that no longer exists.
  bytes = Record(*battle);
  const int tenantAt = 2 + 4 * BattleThread::PARAMI_MAX;
  bytes[tenantAt] = 0;
  bytes[tenantAt + 1] = 0;
  bytes[tenantAt + 2] = 0;
  bytes[tenantAt + 3] = 5;
  const Ref<BattleThread> orphan = Read(bytes);
  EXPECT_THROW(orphan->Deserialize_final(), IOException);
  TakeErrors();
}

// ---- The evaluation grid ----

class GridTest : public BattleFlowTest {
 protected:
  GridTest() { battle->Init_environmentMap(); }
  Ref<Node> Cell(int x, int z) { return battle->environmentMap_[z][x]; }
  std::string Line(int x1, int z1, int x2, int z2) {
    std::string cells;
    const Vector<Ref<Node>> line = battle->Get_lineNodeList(Cell(x1, z1), Cell(x2, z2));
    for (const Ref<Node>& node : line) {
      cells += std::to_string(node->address_[0]) + std::to_string(node->address_[1]) + " ";
    }
    return cells;
  }
};

TEST_F(GridTest, LinesStepAcrossTheGridInWalkingOrder) {
  EXPECT_EQ(Line(0, 0, 7, 3), "00 01 02 03 13 23 33 43 53 63 73 ");
  EXPECT_EQ(Line(0, 0, 7, 7), "00 01 11 12 22 23 33 34 44 45 55 56 66 67 77 ");
  EXPECT_EQ(Line(4, 4, 4, 4), "44 ");
  EXPECT_EQ(Line(7, 3, 0, 0), "73 72 71 70 60 50 40 30 20 10 00 ");
  EXPECT_TRUE(battle->Get_lineNodeList(Cell(0, 0), nullptr).IsEmpty());
}

TEST_F(GridTest, PositionsMapToCellsAndBeyondTheGridToItsBorder) {
  const auto at = [&](float x, float z) {
    const Array<int> cell =
        battle->Get_environmentMapAddress(Character2::Vector3D(x, 0, z), Array<int>(2));
    return std::to_string(cell[0]) + std::to_string(cell[1]);
  };
  EXPECT_EQ(at(0, 0), "00");
  EXPECT_EQ(at(49.9f, 50), "01");
  EXPECT_EQ(at(399, 260), "75");
  EXPECT_EQ(at(-80, 900), "07");
  // Cells lie 50 apart, the border cells pulled 20 towards the middle.
  EXPECT_EQ(Cell(0, 0)->pos_.x_, 45);
  EXPECT_EQ(Cell(3, 0)->pos_.x_, 175);
  EXPECT_EQ(Cell(7, 7)->pos_.z_, 355);
}

TEST_F(GridTest, WithoutWrestlersTheBorderScoresHalfAndNothingIsBarred) {
  Teams(0, 0);
  battle->Update_mainSubCharaList();
  battle->Update_environmentMap();
  for (int z = 0; z < 8; z++) {
    for (int x = 0; x < 8; x++) {
      const bool border = x == 0 || z == 0 || x == 7 || z == 7;
      EXPECT_EQ(Cell(x, z)->Get_eva(), border ? 50 : 100) << x << z;
      EXPECT_FALSE(Cell(x, z)->Check_gameFlag(Node::GAMEFLAG_YELLOW_ZONE));
    }
  }
}

// A wrestler in a corner cell: the mask is cut at the edge, its cells around the wrestler barred.
TEST_F(GridTest, AWrestlerBarsTheCellsAroundItAndLowersTheFarOnes) {
  Teams(1, 0);
  battle->Update_mainSubCharaList();
  Member(0, 0)->nodeAddress_[0] = 0;
  Member(0, 0)->nodeAddress_[1] = 0;
  battle->Update_environmentMap();
  for (const auto& [x, z] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    EXPECT_TRUE(Cell(x, z)->Check_gameFlag(Node::GAMEFLAG_YELLOW_ZONE)) << x << z;
    EXPECT_EQ(Cell(x, z)->Get_eva(), 0);
  }
  // Two steps out: a mask corner keeps the value, a mask side halves it.
  EXPECT_EQ(Cell(2, 2)->Get_eva(), 77);
  EXPECT_EQ(Cell(2, 0)->Get_eva(), 25);
  EXPECT_FALSE(Cell(2, 2)->Check_gameFlag(Node::GAMEFLAG_YELLOW_ZONE));
  // Far away the value falls to a tenth.
  EXPECT_EQ(Cell(6, 6)->Get_eva(), 10);
  const Ref<Node> best = battle->Get_environmentMap_highEva();
  ASSERT_TRUE(best);
  EXPECT_EQ(best->Get_eva(), 77);
}

// The referee counts from the nearest free neighbour of a wrestler's cell; standing in the only
// one, it counts from where it stands.
TEST_F(GridTest, TheCountCellIsAFreeNeighbourOfAWrestler) {
  Teams(1, 0);
  battle->Update_mainSubCharaList();
  Member(0, 0)->pos_.Set(49, 0, 30);
  Ref<Node> cell = battle->Get_3countRefereeMiniNode(Character2::Vector3D(300, 0, 300));
  EXPECT_EQ(cell, Cell(0, 1));
  cell = battle->Get_3countRefereeMiniNode(Character2::Vector3D(45, 0, 80));
  EXPECT_EQ(cell, Cell(0, 1));
  Member(0, 0)->pos_.Set(120, 0, 120);
  cell = battle->Get_3countRefereeMiniNode(Character2::Vector3D(300, 0, 125));
  EXPECT_EQ(cell, Cell(3, 2));
}

}  // namespace
