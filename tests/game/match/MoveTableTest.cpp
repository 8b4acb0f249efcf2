/*
 * Checks how ActionData parses a tab-separated move row and what it then works out: steps by
 * frame, damage, reach, poses, combo categories and table growth. Move() writes a row's text from
 * a few given cells and Row() parses it, so a test names only the cells it is about. Tests of
 * named rows, the move tree and combos first fill hub.actionData_ and then call Setting(), which
 * binds ActionData's static pointers and lists to that table.
 */
#include <gtest/gtest.h>

#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using quilmar::data::ActionData;
using quilmar::game::Character2;
using Vector3D = ActionData::Vector3D;

// A move row: 60 cells of which the given ones differ from a still move of one person, with as
// many steps as cell 6 lists.
std::string Move(std::initializer_list<std::pair<int, std::string>> given) {
  // Holds one 0 per step: the two ampersands of "6&10&4" make it "0&0&0". Without cell 6 the move
  // has a single step.
  std::string zeros = "0";
  for (const auto& [index, text] : given) {
    if (index != 6) continue;
    for (const char c : text) zeros += c == '&' ? "&0" : "";
  }
  std::vector<std::string> cells(60, "0");
  // Cells 6 to 28 hold one entry per step, so their defaults must be as long as the list of step
  // times.
  for (int perStep = 6; perStep <= 28; perStep++) cells[static_cast<size_t>(perStep)] = zeros;
  cells[29] = "";
  cells[30] = "";
  cells[35] = "";
  cells[38] = "";
  // Seven values, because Get_calDamageRateList throws on a cell with only two.
  cells[40] = "0&0&0&0&0&0&0";
  cells[45] = "";
  cells[49] = "";
  cells[53] = "-1";
  for (const int table : {54, 55, 56}) cells[table] = "";
  cells[57] = "-1";
  cells[58] = "";
  // Written last, so that a given cell replaces any default above, including the per-step zeros.
  for (const auto& [index, text] : given) cells[static_cast<size_t>(index)] = text;
  std::string line;
  for (size_t i = 0; i < cells.size(); i++) line += (i ? "\t" : "") + cells[i];
  return line;
}

class MoveTableTest : public test::DataTest {
 protected:
  static Ref<ActionData> Row(std::initializer_list<std::pair<int, std::string>> given) {
    return MakeRef<ActionData>(String(Move(given)));
  }
};

TEST_F(MoveTableTest, ReadsStepsPersonsAndLists) {
  // An ampersand parts steps and a comma parts persons: in cell 8, "3,3" is step 2, with one
  // offset for each of two persons.
  const auto move = Row({{0, "4"},
                         {2, "ブレーンバスター"},
                         {3, "16"},
                         {5, "2"},
                         {6, "6&10&4"},
                         {7, "0&2&0"},
                         {8, "0,12&0,-4&3,3"},
                         {12, "5,7&5,8&5,9"},
                         {27, "0&0&40"},
                         {38, "1&2"},
                         {40, "10&0&20&0&0&0&0"},
                         {54, "2,3&1,1"},
                         {58, "垂直落下&ﾌｨﾆｯｼｭ"},
                         {59, "2"}});
  EXPECT_EQ(move->id_, 4);
  EXPECT_EQ(move->Get_animeNum(), 3);
  EXPECT_EQ(move->Get_charaNum(), 2);
  EXPECT_EQ(move->chara_ox_anime_[2][1], 3);
  EXPECT_EQ(move->chara_seb_[1][1], 8);
  EXPECT_EQ(move->loopRangeIndex_.Length(), 2);
  EXPECT_EQ(move->learn_attackTypeLv_.Length(), 2);
  EXPECT_EQ(move->learn_attackTypeLv_[0][1], 3);
  ASSERT_EQ(move->comboNameAry_.Length(), 2);
  EXPECT_EQ(move->comboNameAry_[1], String("ﾌｨﾆｯｼｭ"));
  // Only Chinese texts part their pieces with the full-width ampersand.
  EXPECT_EQ(Row({{58, "前＆後"}})->comboNameAry_.Length(), 1);
  EXPECT_TRUE(move->Is_matchSeb());
  // The mask also carries bit 1, which the 16 in cell 3 lacks, so one shared bit is enough.
  EXPECT_TRUE(move->IsSpProc(ActionData::SPPROCTYPE_ANIMELOOP | 1));
  // Step times 6 + 10 + 4 plus the waits 0 + 2 + 0 make 22.
  EXPECT_EQ(move->Get_sumAnimeTime(), 22);
  // Cells that are not numbers, and rows too short, fail the load.
  EXPECT_THROW(Row({{39, "x"}}), Exception);
  EXPECT_THROW(ActionData(String("1\ta\tb")), Exception);
}

TEST_F(MoveTableTest, StepsByFrameCount) {
  // With the wait of 2 added to step 1, the steps begin at frames 0, 6 and 18, and the move ends
  // at 22.
  const auto move = Row({{6, "6&10&4"}, {7, "0&2&0"}, {8, "0&0&0"}, {23, "0&1"}, {24, "0&0&1"}});
  struct Case {
    int count, step, loopStep;
  };
  // Past the end, the plain index stays at step 2 while the looping one starts over: 400 is 18
  // rounds of 22 plus 4, which is step 0.
  for (const Case& c : {Case{0, 0, 0}, Case{5, 0, 0}, Case{6, 1, 1}, Case{17, 1, 1}, Case{18, 2, 2},
                        Case{21, 2, 2}, Case{22, 2, 0}, Case{400, 2, 0}}) {
    EXPECT_EQ(move->Get_animeIndex(c.count), c.step) << c.count;
    EXPECT_EQ(move->Get_animeIndex2_loop(c.count), c.loopStep) << c.count;
  }
  EXPECT_EQ(move->Get_animeCnt_fromAnimeIndex(2), 18);
  // The first step with a judge in cell 23 is step 1, which begins at frame 6.
  EXPECT_EQ(move->Get_startAttackTime(), 6);
  EXPECT_TRUE(move->Is_existAttackJudge(10));
  EXPECT_FALSE(move->Is_existAttackJudge(19));  // beyond the judge list
  EXPECT_TRUE(move->Is_throwAttackTiming(19));
  EXPECT_FALSE(move->Is_throwAttackTiming(2));
  const auto none = Row({{6, "5"}, {23, "0"}});
  // Without any judge the start of the attack is the length of the whole move, here 5.
  EXPECT_EQ(none->Get_startAttackTime(), 5);
  ActionData::IS_DEBUGMODE_SLOW = true;
  EXPECT_EQ(move->Get_sumAnimeTime(), 82);
  // The flag is static and would lengthen the step times in later tests if it stayed on.
  ActionData::IS_DEBUGMODE_SLOW = false;
}

TEST_F(MoveTableTest, PostureDamageBonusesAndReach) {
  const auto blow = Row({{6, "4&4&4"},
                         {8, "0&0&0"},
                         {27, "10&0&5"},
                         {25, "10&30&0"},
                         {26, "0&40&40"},
                         {28, "0&6&0"}});
  const auto hold = Row({{3, "64"}, {6, "4&4&4"}, {8, "0&0&0"}, {27, "10&0&5"}});
  const auto still = Row({{6, "4&4"}, {8, "0&0"}, {27, "0&0"}});
  // Step -1 means the whole move: 10 + 0 + 5 is 15, and each of the two true arguments doubles it,
  // giving 60. The calls below take a single step and one doubling: 5 becomes 10 and 10 becomes
  // 20.
  EXPECT_EQ(blow->Get_postureDamage(true, true, -1), 60);
  EXPECT_EQ(blow->Get_postureDamage(false, true, 2), 10);
  EXPECT_EQ(blow->Get_postureDamage(true, false, 0), 20);
  // With 64 in cell 3 the same 15 is not doubled, although both arguments are true.
  EXPECT_EQ(hold->Get_postureDamage(true, true, -1), 15);
  EXPECT_EQ(still->Get_postureDamage(true, true, -1), 0);
  EXPECT_TRUE(blow->Is_attackData());
  EXPECT_FALSE(still->Is_attackData());
  EXPECT_EQ(blow->Get_attackJudgeDisMax(), 40);
  // Cell 26 peaks at 40 in steps 1 and 2. Step 1 comes first and pairs it with 30 from cell 25, so
  // the length is the root of 900 + 1600, 50; step 2 would give 40.
  EXPECT_FLOAT_EQ(blow->Get_attackLen(), 50);  // the first widest step
  EXPECT_EQ(blow->Get_hitStopCnt(1), 6);
}

TEST_F(MoveTableTest, DamageWeightsByLevel) {
  const auto move = Row({{40, "40&0&25&60&0&0&0"}});
  const auto list = move->Get_calDamageRateList();
  ASSERT_EQ(list.Size(), 3);
  // Each pair is a position in cell 40 and its weight, highest value first: 60 at position 3 gets
  // 3, 40 at position 0 gets 2, and 25 at position 2 gets 1. Zeros are left out.
  const int expected[3][2] = {{3, 3}, {0, 2}, {2, 1}};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(list.ElementAt(i)[0], expected[i][0]);
    EXPECT_EQ(list.ElementAt(i)[1], expected[i][1]);
  }
  EXPECT_EQ(Row({})->Get_calDamageRateList().Size(), 0);
  EXPECT_THROW(Row({{40, "1&2"}})->Get_calDamageRateList(), Exception);
}

TEST_F(MoveTableTest, PosesTurnTheShortWayAndMirror) {
  const auto turn = Row({{6, "10&10"},
                         {8, "0&20"},
                         {12, "3&4"},
                         {14, "1&1"},
                         {15, "350&10"},
                         {20, "0&30"},
                         {22, "1&1"},
                         {59, "2"}});
  Vector3D step;
  // Frame 15 is half-way through step 1: the offset is half of the way from 0 to 20, while the
  // sprite set is already that of step 1. `step` receives the movement of one frame, 30 over 10
  // frames.
  auto p = turn->Set_drawParam(0, 15, 15, step, nullptr, true);
  EXPECT_EQ(p.seb, 4);
  EXPECT_EQ(p.ax, 10);
  EXPECT_EQ(p.rotate, 0);  // half-way from 350 to 370
  EXPECT_FLOAT_EQ(step.x_, 3);
  p = turn->Set_drawParam(0, 13, 13, step, nullptr, true);
  // Three tenths of the 20 degrees from 350 to 370.
  EXPECT_EQ(p.rotate, 356);
  p = turn->Set_drawParam(0, 15, 15, step, nullptr, false);
  // A false last argument mirrors the pose: offset and movement change sign and facing 1 becomes
  // 2.
  EXPECT_EQ(p.ax, -10);
  EXPECT_EQ(p.direct, 2);
  EXPECT_FLOAT_EQ(step.x_, -3);
  const auto quarter = Row({{6, "10"}, {8, "0"}, {14, "1"}, {15, "90"}, {22, "0"}, {59, "2"}});
  p = quarter->Set_drawParam(0, 3, 3, step, nullptr, false);
  // Mirroring turns 90 into 360 - 90; the upright row below checks that 0 stays 0 and does not
  // become 360.
  EXPECT_EQ(p.rotate, 270);
  EXPECT_EQ(p.direct, 2);
  const auto upright = Row({{6, "10"}, {8, "0"}, {15, "0"}, {22, "0"}, {59, "2"}});
  EXPECT_EQ(upright->Set_drawParam(0, 3, 3, step, nullptr, false).rotate, 0);
}

TEST_F(MoveTableTest, StepZeroStartsFromTheSavedPoseOnlyOnTheFirstPass) {
  const auto loop = Row({{3, "16"}, {6, "10&10"}, {8, "40&0"}, {15, "0&0"}, {59, "2"}});
  const auto chara = MakeRef<Character2>();
  chara->paramI_[Character2::PARAMI_ANIME_SAVE_AX] = -20;
  Vector3D step;
  // Half-way from the saved -20 to the step's own 40.
  EXPECT_EQ(loop->Set_drawParam(0, 5, 5, step, chara, true).ax, 10);
  // Frame 20 begins the second pass, where step 0 shows its own 40 throughout instead of blending
  // from the saved pose again.
  EXPECT_EQ(loop->Set_drawParam(0, 20, 20, step, chara, true).ax, 40);
  EXPECT_EQ(loop->Set_drawParam(0, 25, 25, step, chara, true).ax, 40);
  // Asked for out of order on purpose of the check: the pose follows from the frame given, here
  // half-way from 40 to 0, and not from the calls before.
  EXPECT_EQ(loop->Set_drawParam(0, 15, 15, step, chara, true).ax, 20);
  const auto fresh = Row({{3, "4"}, {6, "10"}, {8, "40"}, {59, "2"}});
  // With 4 in cell 3 the saved -20 plays no part even on the first pass, or this would be 10.
  EXPECT_EQ(fresh->Set_drawParam(0, 5, 5, step, chara, true).ax, 40);
}

TEST_F(MoveTableTest, HopsAndFixedOffsets) {
  const auto hop = Row({{6, "8&2"}, {8, "0&0"}, {9, "0&0"}, {11, "1&1"}, {19, "9&5"}, {59, "2"}});
  Vector3D step;
  // The hop's full height of 9 on top of the fixed offset 1 from cell 11; by frame 7 the hop is
  // over and only the 1 is left.
  EXPECT_EQ(hop->Set_drawParam(0, 3, 3, step, nullptr, true).ay, 10);
  EXPECT_EQ(hop->Set_drawParam(0, 7, 7, step, nullptr, true).ay, 1);
  // A step shorter than 4 frames lands its whole hop on its last frame.
  EXPECT_EQ(hop->Set_drawParam(0, 8, 8, step, nullptr, true).ay, 1);
  // The second step lasts 2 frames, so its last frame shows the whole hop: 5 + 1.
  EXPECT_EQ(hop->Set_drawParam(0, 9, 9, step, nullptr, true).ay, 6);
}

TEST_F(MoveTableTest, NamedRowsAndTheMoveTree) {
  // Cell 4 ties a row to a named pointer; rows 2 and 3 both carry 2 there to make them compete for
  // data_punch.
  hub.actionData_ = Rows<ActionData>({Move({{0, "0"}, {4, "0"}}), Move({{0, "1"}, {4, "27"}}),
                                      Move({{0, "2"}, {4, "2"}, {5, "1"}, {57, "1"}}),
                                      Move({{0, "3"}, {4, "2"}, {5, "1"}, {57, "0"}}),
                                      Move({{0, "4"}, {4, "12"}, {5, "1"}, {57, "1"}}),
                                      Move({{0, "5"}, {4, "155"}, {5, "3"}})});
  ActionData::Setting();
  EXPECT_EQ(ActionData::data_move, hub.actionData_[0]);
  EXPECT_EQ(ActionData::data_stance, hub.actionData_[1]);
  EXPECT_EQ(ActionData::data_punch, hub.actionData_[3]);  // the later row wins
  EXPECT_EQ(ActionData::data_data_practice_sit, hub.actionData_[5]);
  EXPECT_FALSE(ActionData::data_guard);
  EXPECT_TRUE(hub.actionData_[1]->Is_action_stance());
  EXPECT_FALSE(hub.actionData_[0]->Is_action_stance());
  const auto& blows = ActionData::actionRootList[0];
  // The rows with 1 in cell 5 land here, and cell 57 picks the inner list: 0 for id 3, 1 for ids 2
  // and 4, kept in table order.
  ASSERT_EQ(blows.Length(), 2);
  EXPECT_EQ(blows[0].Size(), 1);
  ASSERT_EQ(blows[1].Size(), 2);
  EXPECT_EQ(blows[1].ElementAt(0)->id_, 2);
  EXPECT_EQ(blows[1].ElementAt(1)->id_, 4);
  EXPECT_EQ(ActionData::actionRootList[2].Length(), 1);
  // Row 5 keeps the default -1 in cell 57 and so enters no list; the third root still has one
  // list, which is empty.
  EXPECT_EQ(ActionData::actionRootList[2][0].Size(), 0);
  // A second binding forgets rows that the new table no longer names.
  hub.actionData_ = Rows<ActionData>({Move({{0, "0"}, {4, "0"}})});
  ActionData::Setting();
  EXPECT_FALSE(ActionData::data_stance);
  EXPECT_EQ(hub.actionData_[0]->Get_matchManagerComboId(false), ActionData::COMBOID_BLOW);
}

TEST_F(MoveTableTest, ComboCategories) {
  hub.actionData_ = Rows<ActionData>({Move({{0, "0"}, {4, "8"}}), Move({{0, "1"}, {4, "32"}}),
                                      Move({{0, "2"}, {4, "35"}}), Move({{0, "3"}, {4, "10"}}),
                                      Move({{0, "4"}, {5, "4"}, {2, "ムーンサルト"}})});
  ActionData::Setting();
  // Both arrays follow the order of the rows above. The first four rows get their category through
  // cell 4, the last one through the 4 in cell 5.
  const int ids[5] = {ActionData::COMBOID_ROPE, ActionData::COMBOID_ROPE_TARGET,
                      ActionData::COMBOID_CORNER_TARGET, ActionData::COMBOID_CORNER,
                      ActionData::COMBOID_AIR};
  const int frames[5] = {8, 16, 18, 10, 14};
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(hub.actionData_[i]->Get_matchManagerComboId(true), ids[i]);
    EXPECT_EQ(hub.actionData_[i]->Get_categoryIconComboFrame(true), frames[i]);
  }
  EXPECT_EQ(hub.actionData_[4]->Get_categoryIconComboFrame(false), 6);
  EXPECT_EQ(hub.actionData_[4]->Get_comboListName(), String("ムーンサルト"));
  // Row 1 shows a label for its kind of move, not the "0" that stands in its name cell.
  EXPECT_EQ(hub.actionData_[1]->Get_comboListName(), String("相手をﾛｰﾌﾟへ"));
  EXPECT_EQ(hub.actionData_[4]->Get_damageFontImageId(false, false, false), 2);
  EXPECT_EQ(hub.actionData_[0]->Get_damageFontImageId(false, false, false), 17);
  EXPECT_EQ(hub.actionData_[0]->Get_damageFontImageId(false, false, true), 2);
}

TEST_F(MoveTableTest, TheEditorGrowsTablesAndNeverShrinksThem) {
  const auto move = Row({{6, "5"}, {8, "7"}, {14, "0"}, {22, "0"}});
  move->Set_charaNum(2);
  move->Set_animeNum(3);
  EXPECT_EQ(move->common_animeTime_.Length(), 3);
  EXPECT_EQ(move->common_animeTime_[0], 5);
  EXPECT_EQ(move->rotateAnime_[0], 0);
  // Entries added by growth start at 1 here and in the facings, and at 0 in the offsets, while the
  // entries read from the row keep their values.
  EXPECT_EQ(move->rotateAnime_[2], 1);
  ASSERT_EQ(move->chara_ox_anime_.Length(), 3);
  EXPECT_EQ(move->chara_ox_anime_[0][0], 7);
  EXPECT_EQ(move->chara_ox_anime_[2][1], 0);
  // Person 1 is new in a step that already existed, so growth has to widen the old steps as well
  // as add new ones.
  EXPECT_EQ(move->chara_direct_[0][1], 1);
  EXPECT_EQ(move->chara_direct_[2][0], 1);
  move->Set_animeNum(1);
  // Lowering the count leaves the tables at three steps, so their length no longer tells how many
  // steps the move has.
  EXPECT_EQ(move->common_animeTime_.Length(), 3);
  EXPECT_EQ(move->chara_ox_anime_.Length(), 3);
}

}  // namespace
