#include <gtest/gtest.h>

#include "game/match/ActionCombiData.h"
#include "game/match/ActionSetData.h"
#include "game/match/BattlePicData.h"
#include "game/match/ComboStrData.h"
#include "game/match/MapchipMatchData.h"
#include "game/town/GameUtil.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using namespace quilmar::data;
using quilmar::game::GameUtil;

class MatchTablesTest : public test::DataTest {};

TEST_F(MatchTablesTest, BattlePictureDrawsByDepthWithTheExchangeTies) {
  hub.battlePicData_ = Rows<BattlePicData>(
      {"0\tduel\tduel\t2\t100&100\t27&27\t0&0\t-30&30\t0&0\t0&0\t0&0\t0&1\t0",
       "1\ttag\ttag\t3\t100&100&100\t27&27&27\t0&0&0\t0&0&0\t0&0&0\t0&0&0\t0&0&0\t5&5&1\t0",
       "2\tduel2\tduel2\t2\t90&90\t27&27\t0&0\t-20&20\t4&4\t0&0\t0&0\t1&0\t0"});
  const auto& three = hub.battlePicData_[1];
  const int order[3] = {2, 1, 0};
  for (int i = 0; i < 3; i++) EXPECT_EQ(three->Get_drawIndex(i), order[i]);
  EXPECT_EQ(hub.battlePicData_[0]->Get_drawIndex(0), 0);
  EXPECT_EQ(hub.battlePicData_[2]->Get_drawIndex(0), 1);
  EXPECT_EQ(hub.battlePicData_[2]->offsetX_[1], 20);

  // The two layouts for two figures are picked by one draw over them, in table order.
  GameUtil::random.SetSeed(11);
  java::util::JRandom twin(11);
  int picks[2] = {0, 0};
  for (int i = 0; i < 400; i++) {
    const int expected = Abs(twin.NextInt() % 2) == 0 ? 0 : 2;
    const Ptr<BattlePicData> pick = BattlePicData::Get_drawBattlePicData(2);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->id_, expected);
    picks[expected / 2]++;
  }
  EXPECT_GT(picks[0], 150);
  EXPECT_GT(picks[1], 150);
  EXPECT_EQ(BattlePicData::Get_drawBattlePicData(3)->id_, 1);
  EXPECT_FALSE(BattlePicData::Get_drawBattlePicData(6));
}

TEST_F(MatchTablesTest, VenueTilesCarryFacilitiesOnlyWhenNamed) {
  const std::string floor = Cells(26, {{1, "floor"}, {7, "-1"}, {10, "3&4"}, {17, "1&2&3"}});
  const std::string base = Cells(26, {{1, "ring base"}, {2, "1"}, {9, "16"}, {10, ""}});
  const auto rows = Rows<MapchipMatchData>({floor, base});
  EXPECT_FALSE(rows[0]->Get_tenantData());
  EXPECT_EQ(rows[0]->mapchipGroundImgId_.Length(), 2);
  EXPECT_EQ(rows[0]->addDepth_[2], 3);
  EXPECT_TRUE(rows[1]->IsSpProc(MapchipMatchData::SPPROCTYPE_RING_LEFTBTM));
  EXPECT_FALSE(rows[1]->IsSpProc2(1));
  EXPECT_EQ(rows[1]->mapchipGroundImgId_.Length(), 0);
  EXPECT_EQ(rows[1]->groundAy_, 16);
  EXPECT_THROW(MapchipMatchData(String(Cells(25, {}))), Exception);
}

TEST_F(MatchTablesTest, ComboTitlesBindByKeyAndTheLaterRowWins) {
  hub.comboStrData_ = Rows<ComboStrData>(
      {"0\tevenly\t均等\t0\t0\t3&4\t0\t100\t-1\t0", "1\trope\tロープ\t1\t9\t5\t0\t80&20\t-1\t0",
       "2\trope2\tロープ2\t2\t9\t6\t0\t90\t-1\t0", "3\tfree\t自由\t0\t40\t7\t0\t10\t2\t0"});
  ComboStrData::Setting();
  EXPECT_EQ(ComboStrData::data_evenly, hub.comboStrData_[0]);
  EXPECT_EQ(ComboStrData::data_rope, hub.comboStrData_[2]);
  EXPECT_FALSE(ComboStrData::data_useName_air);
  EXPECT_TRUE(hub.comboStrData_[2]->IsSpProc(ComboStrData::SPPROCTYPE_SET_COMBONUM));
  EXPECT_EQ(hub.comboStrData_[1]->score_.Length(), 2);
  EXPECT_EQ(hub.comboStrData_[3]->attackType_, 2);
}

TEST_F(MatchTablesTest, CombinationsAndSetsLoadEmptyLists) {
  const ActionCombiData combi(String("0\tstub\tなし\t16\t\t1"));
  EXPECT_EQ(combi.actionDataIdAry_.Length(), 0);
  EXPECT_TRUE(combi.IsSpProc(ActionCombiData::SPPROCTYPE_ANIMELOOP));
  const ActionCombiData listed(String("1\tchain\t連携\t0\t2&30&4\t0"));
  EXPECT_EQ(listed.actionDataIdAry_.Length(), 3);
  const ActionSetData set(String("0\tなし\t\t\t\t\t1"));
  for (const auto& list : set.actionInfoAry_) EXPECT_EQ(list.Length(), 0);
  const ActionSetData full(String("1\t基本\t2,1&30,0\t\t4\t\t0"));
  EXPECT_EQ(full.actionInfoAry_[0][1][0], 30);
  EXPECT_EQ(full.actionInfoAry_[2][0][0], 4);
  EXPECT_THROW(ActionSetData(String("2\tx\t\t\t\t")), Exception);
}

}  // namespace
