/*
 * Feeds hand-written tab-separated rows to the match tables and checks how cells and lists joined
 * by & are parsed, how short rows fail, and what the static lookups make of a table. Where a
 * lookup is under test, the rows go into the hub first, because calls such as Setting() take no
 * table and work from the one in place. The bindings, the seat block list and the random source
 * are static, so a test that depends on them seeds, rebuilds or clears them itself.
 */
#include <gtest/gtest.h>

#include "game/match/ActionCombiData.h"
#include "game/match/ActionSetData.h"
#include "game/match/BattlePicData.h"
#include "game/match/ComboStrData.h"
#include "game/match/CommentaryData.h"
#include "game/match/MapchipMatchData.h"
#include "game/match/MatchGuestPosData.h"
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
  // The depths here are 5, 5 and 1. The figure with depth 1 comes first, and the two tied at 5
  // come out in reverse, figure 1 before figure 0, where a stable sort would give 2, 0, 1.
  const auto& three = hub.battlePicData_[1];
  const int order[3] = {2, 1, 0};
  for (int i = 0; i < 3; i++) EXPECT_EQ(three->Get_drawIndex(i), order[i]);
  EXPECT_EQ(hub.battlePicData_[0]->Get_drawIndex(0), 0);
  EXPECT_EQ(hub.battlePicData_[2]->Get_drawIndex(0), 1);
  EXPECT_EQ(hub.battlePicData_[2]->offsetX_[1], 20);

  // The two layouts for two figures are picked by one draw over them, in table order.
  GameUtil::random.SetSeed(11);
  // The twin has the same seed as the game's source, so the two stay in step only while a pick
  // uses exactly one NextInt(). An extra draw inside the picker would shift the later picks and
  // fail the loop.
  java::util::JRandom twin(11);
  int picks[2] = {0, 0};
  for (int i = 0; i < 400; i++) {
    // The remainder can be -1, 0 or 1, and Abs folds the negative one. A 0 means the first
    // two-figure layout, id 0, and a 1 means the second, id 2, since id 1 holds three figures and
    // is passed over.
    const int expected = Abs(twin.NextInt() % 2) == 0 ? 0 : 2;
    const Ptr<BattlePicData> pick = BattlePicData::Get_drawBattlePicData(2);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->id_, expected);
    picks[expected / 2]++;
  }
  // An even split of 400 would be 200 each, so 150 leaves room for chance. The fixed seed makes
  // the counts the same on each run.
  EXPECT_GT(picks[0], 150);
  EXPECT_GT(picks[1], 150);
  // One layout has three figures, so the draw has a single outcome. No layout has six, and the
  // answer is then an empty pointer that callers must test for.
  EXPECT_EQ(BattlePicData::Get_drawBattlePicData(3)->id_, 1);
  EXPECT_FALSE(BattlePicData::Get_drawBattlePicData(6));
}

TEST_F(MatchTablesTest, VenueTilesCarryFacilitiesOnlyWhenNamed) {
  // Column 10 is the ground image list: "3&4" gives two ids here, and the blank cell in the next
  // row gives an empty list rather than one blank id. The -1 in column 7 means no tenant.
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
  // One cell short of the 26 a row needs, so the constructor throws instead of filling in a
  // default.
  EXPECT_THROW(MapchipMatchData(String(Cells(25, {}))), Exception);
}

TEST_F(MatchTablesTest, ComboTitlesBindByKeyAndTheLaterRowWins) {
  hub.comboStrData_ = Rows<ComboStrData>(
      {"0\tevenly\t均等\t0\t0\t3&4\t0\t100\t-1\t0", "1\trope\tロープ\t1\t9\t5\t0\t80&20\t-1\t0",
       "2\trope2\tロープ2\t2\t9\t6\t0\t90\t-1\t0", "3\tfree\t自由\t0\t40\t7\t0\t10\t2\t0"});
  // The fifth column is the key. Rows 1 and 2 both hold 9, so data_rope is set twice and ends on
  // row 2.
  ComboStrData::Setting();
  EXPECT_EQ(ComboStrData::data_evenly, hub.comboStrData_[0]);
  EXPECT_EQ(ComboStrData::data_rope, hub.comboStrData_[2]);
  // None of the keys 0, 9 and 40 belongs to this title, so it stays null.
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
  // Four list columns stand between the name and the last cell, and blank ones must load as empty
  // lists so that loops over them do nothing.
  const ActionSetData set(String("0\tなし\t\t\t\t\t1"));
  for (const auto& list : set.actionInfoAry_) EXPECT_EQ(list.Length(), 0);
  const ActionSetData full(String("1\t基本\t2,1&30,0\t\t4\t\t0"));
  // The indexes are column, entry and part: & separates entries and a comma separates parts.
  // "2,1&30,0" therefore has 30 as part 0 of entry 1.
  EXPECT_EQ(full.actionInfoAry_[0][1][0], 30);
  EXPECT_EQ(full.actionInfoAry_[2][0][0], 4);
  // Six cells where seven are needed, as the final one after the four lists is absent.
  EXPECT_THROW(ActionSetData(String("2\tx\t\t\t\t")), Exception);
}

// A moment binds by its work-set id, a later row of the same id wins, and ids outside 0 to 57 bind
// nothing; a reload forgets the moments of the old table.
TEST_F(MatchTablesTest, CommentaryMomentsBindByWorkSetId) {
  hub.commentaryCommentData_ = Rows<CommentaryCommentData>({"0\tgo\tGo!\t0", "1\tcount\t<0>!\t4"});
  EXPECT_EQ(hub.commentaryCommentData_[1]->name_.Utf8(), "<0>!");
  EXPECT_EQ(hub.commentaryCommentData_[1]->flag_, 4);
  hub.commentaryData_ = Rows<CommentaryData>({
      "0\tbell\tBell\t1\t5\t0&1\t6\t100\t60\t21\t0\t0",
      "1\tbell2\tBell 2\t0\t5\t1\t3\t50\t40\t22\t10\t0",
      "2\tswing\tSwing\t0\t57\t\t5\t100\t60\t21\t0\t0",
      "3\tnone\tNone\t0\t58\t0\t1\t100\t60\t21\t0\t0",
      "4\tunbound\tUnbound\t0\t-1\t0\t1\t100\t60\t21\t0\t0",
  });
  // This refers to an element of the table itself, so it is read only before the table is replaced
  // further down.
  const Ref<CommentaryData>& first = hub.commentaryData_[0];
  EXPECT_TRUE(first->IsSpProc(CommentaryData::SPPROCTYPE_ATTENSION));
  EXPECT_EQ(first->commentary_comment_dataId_.Length(), 2);
  EXPECT_EQ(first->commentary_comment_dataId_[1], 1);
  EXPECT_EQ(first->commentary_priority_, 6);
  EXPECT_EQ(first->commentary_time_, 60);
  EXPECT_EQ(first->guestSeb_, 21);
  EXPECT_EQ(hub.commentaryData_[1]->commentary_rate_, 50);
  EXPECT_EQ(hub.commentaryData_[1]->registWait_, 10);
  EXPECT_EQ(hub.commentaryData_[2]->commentary_comment_dataId_.Length(), 0);
  CommentaryData::Setting();
  // Rows 0 and 1 both carry id 5 and the second wins. Row 2 uses 57, the highest id that binds,
  // while 58 and -1 lie just past either end.
  EXPECT_EQ(CommentaryData::data_startMatch.get(), hub.commentaryData_[1].get());
  EXPECT_EQ(CommentaryData::data_jiantSwing.get(), hub.commentaryData_[2].get());
  EXPECT_FALSE(CommentaryData::data_completeCombo_hit);

  hub.commentaryData_ = Rows<CommentaryData>({"0\tko\tKO\t0\t43\t0\t9\t100\t80\t21\t0\t0"});
  CommentaryData::Setting();
  EXPECT_FALSE(CommentaryData::data_startMatch);
  EXPECT_TRUE(CommentaryData::data_ko_win);
  // A row short of its last column fails.
  EXPECT_THROW(CommentaryData("0\tko\tKO\t0\t43\t0\t9\t100\t80\t21\t0"), Exception);
}

// The seating walks every block in table order; editing inserts default blocks and keeps one.
TEST_F(MatchTablesTest, SeatBlocksListInOrderAndEditKeepsOne) {
  hub.matchGuestPosData_ = Rows<MatchGuestPosData>({
      "0\tfront\tFront\t1\t-150&-250\t4&3\t50&60\t1&-25\t0&0\t0\t0",
      "1\tside\tSide\t0\t650&-100\t3&8\t60&50\t0&0\t1&-25\t3\t0",
  });
  const Ref<MatchGuestPosData>& front = hub.matchGuestPosData_[0];
  EXPECT_EQ(front->mapId_, 1);
  EXPECT_EQ(front->offPos_[1], -250);
  EXPECT_EQ(front->num_[0], 4);
  EXPECT_EQ(front->ma_[1], 60);
  EXPECT_EQ(front->addSeatX_[1], -25);
  EXPECT_EQ(hub.matchGuestPosData_[1]->addSeatZ_[0], 1);
  EXPECT_EQ(hub.matchGuestPosData_[1]->direct_, 3);
  MatchGuestPosData::Setting();
  // A reference to the static list, so the sizes below follow each edit.
  auto& list = MatchGuestPosData::matchGuestPosDataList;
  ASSERT_EQ(list.Size(), 2);
  EXPECT_EQ(list.ElementAt(1).get(), hub.matchGuestPosData_[1].get());

  // The new block goes in at the edit place, which pushes the side block from 1 to 2. The ids are
  // then renumbered to match the positions.
  MatchGuestPosData::editIndex_ = 1;
  MatchGuestPosData::Add_data();
  ASSERT_EQ(list.Size(), 3);
  // Held by its own Ref, so it can still be compared by identity after the deletions.
  const Ref<MatchGuestPosData> added = list.ElementAt(1);
  EXPECT_EQ(added->num_[0], 1);
  EXPECT_EQ(added->num_[1], 1);
  EXPECT_EQ(added->ma_[0], 50);
  EXPECT_EQ(added->ma_[1], 50);
  for (int i = 0; i < 3; i++) EXPECT_EQ(list.ElementAt(i)->id_, i);

  // Deleting the last block moves the edit place back to the first; the final block stays.
  MatchGuestPosData::editIndex_ = 2;
  MatchGuestPosData::Delete_data();
  EXPECT_EQ(list.Size(), 2);
  EXPECT_EQ(MatchGuestPosData::editIndex_, 0);
  // The edit place is now 0, so this removes the front block. The added block moves up and its id
  // changes from 1 to 0.
  MatchGuestPosData::Delete_data();
  EXPECT_EQ(list.Size(), 1);
  EXPECT_EQ(list.ElementAt(0)->id_, 0);
  EXPECT_EQ(list.ElementAt(0).get(), added.get());
  MatchGuestPosData::Delete_data();
  EXPECT_EQ(list.Size(), 1);
  // An edit place past the end must do no harm when a single block is left.
  MatchGuestPosData::editIndex_ = 5;
  MatchGuestPosData::Delete_data();
  EXPECT_EQ(list.Size(), 1);
  // Both are static and outlive the test, so they are put back for whatever runs next.
  MatchGuestPosData::editIndex_ = 0;
  list.RemoveAllElements();
}

}  // namespace
