/*
 * Checks a person's record: how table cells turn into parameters, points, looks and move groups,
 * and how later play changes them. Most cases build rows with PersonRow, where each pair names a
 * column and its text, pass them to LoadPeople and then reach the result through Person(id). The
 * tables in hub and the game state are shared with the code under test, so a case that needs its
 * own types puts them in hub.typeData_ before the people are loaded. Saving is covered by writing
 * a person to bytes and reading them into another person, or into the same one, under a changed
 * table or save version.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "game/data/wrestlers/TypeData.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using quilmar::data::CharacterData;
using quilmar::data::ComboInfo;

// Record and Read are the two halves of a round trip. Read does not look at whether bytes are left
// over, so a case that cares about the exact layout has to compare a second Record with the first.
class CharacterTest : public test::RowsTest {
 protected:
  Bytes Record(CharacterData& person) {
    ByteArrayOutputStream out;
    person.Serialize(out);
    return out.ToByteArray();
  }
  void Read(CharacterData& person, const Bytes& bytes) {
    ByteArrayInputStream in(bytes);
    person.Deserialize(in);
  }
  // The steps alternate between moves 0 and 1, so three steps give {0,0}, {1,0}, {0,0}. The id is
  // taken as given, without regard to ids a person already holds.
  static Ref<ComboInfo> Combo(int id, int steps) {
    auto combo = MakeRef<ComboInfo>();
    combo->id = id;
    combo->name = "連携";
    for (int i = 0; i < steps; i++) combo->comboList.AddElement(Array<int>{i % 2, 0});
    return combo;
  }
};

TEST_F(CharacterTest, NewGameFindsOnlyStartersAndKeepsShortParameterCells) {
  // Column 36 marks a starter. Column 13 holds the parameters split by &, and row 1 gives only two
  // of them: 600 and 120 land in cells 0 and 1, and the cells after them must read 0 instead of
  // failing.
  LoadPeople({PersonRow(0, {{36, "1"}}), PersonRow(1, {{13, "600&120"}})});
  EXPECT_EQ(Person(0).state_, 1);
  EXPECT_FALSE(Person(0).new_);
  EXPECT_TRUE(hub.Is_findChara(0));
  EXPECT_EQ(Person(1).state_, 0);
  EXPECT_FALSE(hub.Is_findChara(1));
  EXPECT_EQ(Person(1).param_[1], 120);
  EXPECT_EQ(Person(1).param_[2], 0);
  EXPECT_EQ(Person(1).Get_lv(), 1);
  EXPECT_EQ(Person(1).Get_gameHp(0), 600);
  EXPECT_EQ(Person(0).Get_name(0), String("名前"));
  EXPECT_EQ(Person(0).Get_name(1), String("覆面"));
}

TEST_F(CharacterTest, SettingBindsTheLastRefereeAndForgetsARowOfAReplacedTable) {
  // Two rows carry the referee value 1024 in column 8, and only the later one may count as
  // referee.
  LoadPeople({PersonRow(0, {{8, "1024"}}), PersonRow(1, {{8, "1024"}}),
              PersonRow(2, {{8, "2048"}, {10, "1"}, {36, "1"}})});
  EXPECT_TRUE(Person(1).Is_referee());
  EXPECT_FALSE(Person(0).Is_referee());
  EXPECT_EQ(CharacterData::data_guest_firstChild.get(), &Person(2));
  // The second table has a guest row but none that qualifies as first child. The static pointer
  // must therefore become empty, since keeping it would leave it on a row of the table just
  // replaced.
  LoadPeople({PersonRow(0), PersonRow(1, {{8, "2048"}})});
  EXPECT_FALSE(CharacterData::data_guest_firstChild);
  EXPECT_EQ(CharacterData::data_guestList.Size(), 1);
}

TEST_F(CharacterTest, RecordReadsBackByteForByte) {
  LoadPeople({PersonRow(0, {{36, "1"}}), PersonRow(1)});
  CharacterData& person = Person(0);
  // Level 1 needs 10 of the 25 points. The remaining 15 are fewer than the 22 for the next step,
  // so the copy is expected at level 2.
  person.Add_exp(25, false);
  person.Set_popular(7);
  person.Add_teamWork(1, 4);
  person.Add_nicePoint(3);
  person.Regist_comboInfoList(Combo(0, 3));
  // Only slot 1 is filled by hand. Slots 0 and 2 stay empty, which shows that a gap is saved as a
  // gap and that later favourites do not move up.
  person.comboInfoList_favor2_[1] = Combo(5, 4);
  const Bytes record = Record(person);
  // int16 state, the new byte, then the 60 slots with their int16 count.
  EXPECT_EQ(record[0], 0);
  // The high byte comes first: 0 and 1 make state 1, and bytes 3 and 4 make 0 × 256 + 60 slots.
  EXPECT_EQ(record[1], 1);
  EXPECT_EQ(record[2], 0);
  EXPECT_EQ(record[3], 0);
  EXPECT_EQ(record[4], 60);

  CharacterData& other = Person(1);
  Read(other, record);
  EXPECT_EQ(other.Get_lv(), 2);
  EXPECT_EQ(other.Get_teamWork(1), 4);
  EXPECT_FALSE(other.comboInfoList_favor2_[0]);
  ASSERT_TRUE(other.comboInfoList_favor2_[1]);
  EXPECT_EQ(other.comboInfoList_favor2_[1]->comboList.Size(), 4);
  EXPECT_FALSE(other.comboInfoList_favor2_[2]);
  EXPECT_EQ(other.snsNicePointDelayList_.Size(), 1);
  // Writing the copy again covers the fields that have no check of their own: a value lost or
  // shifted in reading would change these bytes.
  EXPECT_TRUE(Record(other).SameElements(record));
}

TEST_F(CharacterTest, ARecordDressesEveryRowButThePlayersOwnInItsTablesBody) {
  LoadPeople({PersonRow(0, {{12, "6"}}), PersonRow(1, {{12, "8"}})});
  // A record of a body that the table no longer gives: only the new game's choice for the
  // player's own wrestler stands.
  for (const int id : {0, 1}) Person(id).Set_bodyImgId(1);
  // The look is rebuilt from body 1 before saving, so the record really carries the outdated body
  // in both image sets.
  for (const int id : {0, 1}) Person(id).Init_imgInfo();
  struct Case {
    int id, body;
  };
  for (const Case c : {Case{0, 1}, Case{1, 8}}) {
    // Each person reads its own record, so a changed body can only come from Read. Row 0 keeps the
    // saved 1, while row 1 goes back to the 8 of its table.
    Read(Person(c.id), Record(Person(c.id)));
    EXPECT_EQ(Person(c.id).Get_bodyImgId(), c.body) << c.id;
    for (int team = 0; team < 2; team++) {
      for (int i = 0; i < 3; i++) EXPECT_EQ(Person(c.id).Get_imgInfo(team)[i], c.body) << c.id;
    }
  }
}

TEST_F(CharacterTest, RecordOfFewerTypesThanTheTableFillsTheRestWithZeros) {
  hub.typeData_ = decltype(hub.typeData_){NeutralType(0)};
  LoadPeople({PersonRow(0), PersonRow(1)});
  const Bytes record = Record(Person(0));
  // The table grows between writing and reading. The record knows one type and person 1 was loaded
  // with one, so Read has to make the list three long and give each added type its pair of zeros.
  hub.typeData_ = decltype(hub.typeData_){NeutralType(0), NeutralType(1), NeutralType(2)};
  CharacterData& other = Person(1);
  Read(other, record);
  ASSERT_EQ(other.typeDataInfoList_.Length(), 3);
  EXPECT_EQ(other.typeDataInfoList_[2].Length(), 2);
  EXPECT_EQ(other.typeDataInfoList_[2][0], 0);
  EXPECT_FALSE(other.Is_learnTypeData(hub.typeData_[2]));
}

TEST_F(CharacterTest, OlderSavesLackTheFeedAndTheMatchLists) {
  LoadPeople({PersonRow(0), PersonRow(1)});
  CharacterData& person = Person(0);
  const Bytes full = Record(person);
  // The tail is the ten match lists; the feed list sits right after the two image sets.
  int tail = 2;
  // Each list is an int16 count and four bytes per entry; the 2 that tail starts from is the count
  // of the lists themselves.
  for (const auto& list : person.work_actionDataList) tail += 2 + 4 * list.Size();
  const int names = 2 + 4 + String("名前").Utf8().size() + 4 + String("名").Utf8().size();
  // State 2, new byte 1, slot count 2 and 60 slots of 4 bytes make 245. The names add 2 + 4 + 6 +
  // 4 + 3 = 19 in UTF-8 and the image sets 46, so the feed starts at byte 310. Any field added
  // ahead of it in Serialize must be added to this sum.
  const int feedAt = 2 + 1 + 2 + 240 + names + 2 + 2 * (2 + 20);
  Bytes old(full.Length() - tail - 2);
  int next = 0;
  for (int i = 0; i < full.Length() - tail; i++) {
    // The feed of this person is empty, so it takes up just the two bytes of its count, and
    // skipping those removes it whole.
    if (i == feedAt || i == feedAt + 1) continue;
    old[next++] = full[i];
  }
  // Set after the full record was written and before the cut one is read, so that only the reading
  // sees the older version.
  hub.save_->ints[quilmar::main::AppData::SAVEI_SAVEDATA_VERSION] = 112;
  CharacterData& other = Person(1);
  // The reader starts with a feed entry of its own. Without it, an empty feed afterwards would not
  // prove that Read clears what was there.
  other.Add_nicePoint(5);
  Read(other, old);
  EXPECT_EQ(other.snsNicePointDelayList_.Size(), 0);
  // The cut record holds no match lists, so these sizes can only match if the lists are worked out
  // again from the moves.
  EXPECT_EQ(other.work_actionDataList[0].Size(), person.work_actionDataList[0].Size());
  EXPECT_EQ(other.work_actionDataList[8].Size(), 1);
}

TEST_F(CharacterTest, ExperienceCurveAndLevels) {
  LoadPeople({PersonRow(0)});
  // Each level costs 12 more than the one before: 10 + 12 × (level − 1), which gives 10 + 156 =
  // 166 at level 14.
  EXPECT_EQ(CharacterData::Get_nextLvUpExp(1), 10);
  EXPECT_EQ(CharacterData::Get_nextLvUpExp(2), 22);
  EXPECT_EQ(CharacterData::Get_nextLvUpExp(14), 166);
  EXPECT_EQ(CharacterData::Get_nextLvUpExp(15), 178);
  CharacterData& person = Person(0);
  EXPECT_FALSE(person.Add_exp(9, false));
  EXPECT_EQ(person.Get_lv(), 1);
  EXPECT_TRUE(person.Add_exp(1, false));
  EXPECT_EQ(person.Get_lv(), 2);
  EXPECT_EQ(person.Get_exp(), 0);
  person.paramI_[CharacterData::PARAMI_LV] = 1;
  // 32 is exactly 10 + 22, so one call must climb two levels and leave nothing over.
  EXPECT_TRUE(person.Add_exp(32, false));
  EXPECT_EQ(person.Get_lv(), 3);
  EXPECT_EQ(person.Get_exp(), 0);
}

TEST_F(CharacterTest, WeightChangesShrinkAwayFromTheBase) {
  LoadPeople({PersonRow(0)});
  CharacterData& person = Person(0);
  // With no type the base is 200; weight w has the evaluation w × 1000 / 1800.
  const struct {
    int weight, add, after;
  } cases[] = {{900, 10, 900},  {540, 10, 542},  {630, 10, 631},  {360, 10, 370},
               {180, -10, 178}, {540, -10, 530}, {1000, 10, 1000}};
  // 540 has evaluation 300, which is 100 above the base, and a gain of 10 shrinks to 2. At 630 the
  // distance is 150 and 1 is left; at 900 it is 300 and nothing is. 180 lies 100 below, so a loss
  // shrinks the same way, while 540 with −10 moves toward the base and counts in full.
  for (const auto& c : cases) {
    person.Set_param(CharacterData::PARAMID_WEIGHT, c.weight);
    person.Add_param(CharacterData::PARAMID_WEIGHT, c.add, "test");
    EXPECT_EQ(person.param_[CharacterData::PARAMID_WEIGHT], c.after) << c.weight << " " << c.add;
  }
  person.Set_param(CharacterData::PARAMID_HP, 120);
  // 120 − 100 would be 20; the lower bound of HP holds it at 50.
  person.Add_param(CharacterData::PARAMID_HP, -100, "test");
  EXPECT_EQ(person.param_[CharacterData::PARAMID_HP], 50);
}

TEST_F(CharacterTest, ARiseToAnnounceIsTheShownFiguresAfterRatesDampingAndBounds) {
  hub.typeData_ = decltype(hub.typeData_){NeutralType(0)};
  // The rate is a percentage on the shown figure: 119 × 80 / 100 is 95 and 124 × 80 / 100 is 99,
  // so a gain of 5 is announced as 4.
  hub.typeData_[0]->param_rate_[CharacterData::PARAMID_CHARM] = 80;
  LoadPeople({PersonRow(0)});
  CharacterData& person = Person(0);
  person.Set_equipTypeData(0, 0);
  const struct {
    int id, value, add, shown;
  } cases[] = {
      {CharacterData::PARAMID_CHARM, 119, 5, 4},    // 95 shown becomes 99
      {CharacterData::PARAMID_POWER, 300, 5, 5},    // a rate of 100 passes it whole
      {CharacterData::PARAMID_HP, 60, -100, -10},   // HP never falls below 50
      {CharacterData::PARAMID_WEIGHT, 900, 10, 0},  // 300 above the base: the gain is lost
      {CharacterData::PARAMID_WEIGHT, 360, 10, 5},  // toward the base: whole, in tenths of kg
  };
  for (const auto& c : cases) {
    person.Set_param(c.id, c.value);
    const int before = person.Get_paramDraw(c.id);
    // The announcement depends on the present value, so it has to be asked for before Add_param.
    // The check after it ties both together: what is announced must be what the shown figure then
    // moves by.
    EXPECT_EQ(person.Get_paramAddShown(c.id, c.add), c.shown) << c.id << " " << c.value;
    person.Add_param(c.id, c.add, "test");
    EXPECT_EQ(person.Get_paramDraw(c.id) - before, c.shown) << c.id << " " << c.value;
  }
}

TEST_F(CharacterTest, EvaluationsRanksAndShownWeight) {
  EXPECT_EQ(CharacterData::Get_paramEva(3, 100), 100);
  EXPECT_EQ(CharacterData::Get_paramEva(3, 300), 200);
  EXPECT_EQ(CharacterData::Get_paramEva(3, 99999), 1000);
  EXPECT_EQ(CharacterData::Get_paramEva(0, 500), 100);
  EXPECT_EQ(CharacterData::Get_paramEva(2, 900), 500);
  EXPECT_EQ(CharacterData::Get_paramRank(3, 0), 1);
  EXPECT_EQ(CharacterData::Get_paramRank(3, 40), 2);
  EXPECT_EQ(CharacterData::Get_paramRank(3, 1000), 7);
  EXPECT_EQ(CharacterData::Get_paramRank(3, 825), 7);
  // The same evaluation of 825 is rank 7 for parameter 3 but rank 6 for parameter 0, so the rank
  // limits depend on the parameter.
  EXPECT_EQ(CharacterData::Get_paramRank(0, 825), 6);
  EXPECT_EQ(CharacterData::Get_paramDraw(2, 0, 1), 480);
  // 650 fits 600 + 100 / 2, in line with the case above where 10 of stored weight shows as 5. The
  // last argument picks the starting figure, which is 480 for 1.
  EXPECT_EQ(CharacterData::Get_paramDraw(2, 100, 0), 650);
  EXPECT_EQ(CharacterData::Get_paramDraw(5, 321, 0), 321);
}

TEST_F(CharacterTest, DamageGrowsWithPointsAndBonuses) {
  LoadPeople({PersonRow(0, {{13, "50&0&0&0&0&0&0"}})});
  CharacterData& person = Person(0);
  const auto blow = hub.actionData_[0];
  EXPECT_EQ(person.Get_damageValue(blow, false, 0, false, false, false), 100);
  EXPECT_EQ(person.Get_damageValue(blow, false, 10, false, false, false), 142);
  EXPECT_EQ(person.Get_damageValue(blow, false, 0, true, false, false), 150);
  EXPECT_EQ(person.Get_damageValue(hub.actionData_[1], false, 0, false, false, true), 120);
  // The spread is random, so only its bounds around the plain value of 100 can be checked, over
  // several draws.
  for (int i = 0; i < 20; i++) {
    const int spread = person.Get_damageValue(blow, true, 0, false, false, false);
    EXPECT_GE(spread, 90);
    EXPECT_LE(spread, 109);
  }
}

TEST_F(CharacterTest, StartPointsGoToKnownMovesAndStayWhenThereAreNone) {
  // Row 5 starts at level 3 in blows (one known blow) and in air moves (none known).
  std::vector<String> rows;
  for (int id = 0; id < 6; id++) {
    // All six rows have the same cells, so the difference between person 5 and person 0 below
    // comes from the row's id alone.
    rows.push_back(
        PersonRow(id, {{14, "3&1&1&3"}, {33, "1&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0"}}));
  }
  LoadPeople(Array<String>::CopyOf(rows));
  CharacterData& rival = Person(5);
  // Level 3 stands for 6 points. The single known blow takes them all, which empties type 1, while
  // type 4 has no known move to take its 6.
  EXPECT_EQ(rival.Get_actionInfoPoint(0), 6);
  EXPECT_EQ(rival.Get_attackType_point(1), 0);
  EXPECT_EQ(rival.Get_attackType_point(4), 6);
  // The starters keep their points for the player.
  EXPECT_EQ(Person(0).Get_attackType_point(1), 6);
  EXPECT_EQ(Person(0).Get_actionInfoPoint(0), 0);
}

TEST_F(CharacterTest, UseGroupsFollowLearningAndWornWeapons) {
  LoadPeople({PersonRow(0, {{33, "1&0&0&0&0&0&0&0&1&0&0&0&0&0&0&0&0&0&0&1&0&0"}})});
  CharacterData& person = Person(0);
  EXPECT_EQ(person.useActionInfoList_[0].Size(), 1);
  EXPECT_EQ(person.useActionInfoList_[1].Size(), 1);
  // Move 2 starts on the ground: group 3 at once, group 4 once its point passes 4.
  EXPECT_EQ(person.useActionInfoList_[3].Size(), 1);
  EXPECT_EQ(person.useActionInfoList_[4].Size(), 0);
  person.Add_actionInfoPoint(2, 5, false);
  EXPECT_TRUE(person.actionInfoList_.ElementAt(2)[2] &
              CharacterData::ACTIONINFO_FLAG_AIRABLE_REPORT);
  // The groups are brought up to date before the count is read again; adding points is what sets
  // the report flag checked above.
  person.Proc_updateUseActionInfoList();
  EXPECT_EQ(person.useActionInfoList_[4].Size(), 1);
  person.Set_equip(0, 2, 0);
  person.Set_equip(1, 2, 0);
  // Nothing updates the groups by hand after Set_equip, so equipping has to do it: group 0 goes
  // from 1 move to 3, and the match list follows.
  EXPECT_EQ(person.useActionInfoList_[0].Size(), 3);
  EXPECT_EQ(person.work_actionDataList[0].Size(), 3);
  EXPECT_EQ(CharacterData::Get_counterActionDataId(Vector<Ptr<quilmar::data::ActionData>>()), 0);
}

TEST_F(CharacterTest, TheFirstThreeLearnedTypesInTableOrderTakeTheirTacticShares) {
  hub.typeData_ = decltype(hub.typeData_){NeutralType(0), NeutralType(1), NeutralType(2),
                                          NeutralType(3), NeutralType(4)};
  // The shares of the worn types add up: 4 + 0 for blows and 7 + 6 = 13 for throws. The third
  // tactic has no share, so its chosen 5 stays.
  hub.typeData_[1]->tactice_off_ = Array<int>{4, 7, 0, 0};
  hub.typeData_[2]->tactice_off_ = Array<int>{0, 6, 0, 0};
  // The column lists five types out of order; the table's order decides which are worn.
  LoadPeople({PersonRow(0, {{17, "4,0&3,0&1,0&2,0&0,0"}, {30, "8&5&5&5"}})});
  CharacterData& person = Person(0);
  EXPECT_EQ(person.Get_typeLearnNum(), 5);
  EXPECT_EQ(person.Get_equipTypeDataId(0), 0);
  EXPECT_EQ(person.Get_equipTypeDataId(1), 1);
  EXPECT_EQ(person.Get_equipTypeDataId(2), 2);
  // A blow share of 4 leaves 6 of the chosen 8; a throw share of 13 counts as 10 and leaves 0.
  EXPECT_EQ(person.paramI_[CharacterData::PARAMI_TACTICS_OFF_BLOW], 4);
  EXPECT_EQ(person.paramI_[CharacterData::PARAMI_TACTICS_BLOW], 6);
  EXPECT_EQ(person.paramI_[CharacterData::PARAMI_TACTICS_OFF_BLOW + 1], 10);
  EXPECT_EQ(person.paramI_[CharacterData::PARAMI_TACTICS_BLOW + 1], 0);
  EXPECT_EQ(person.paramI_[CharacterData::PARAMI_TACTICS_BLOW + 2], 5);
}

TEST_F(CharacterTest, CombosKeepFiftyAndIdsKeepRising) {
  LoadPeople({PersonRow(0, {{13, "50&0&0&0&0&0&0"}})});
  CharacterData& person = Person(0);
  // Two steps are too few for a combo, so it is dropped and its id is not used up.
  person.Regist_comboInfoList(Combo(person.Get_comboInfoId(), 2));
  EXPECT_EQ(person.comboInfoList_.Size(), 0);
  // The id is asked for anew each round because it follows from the combos already held. The 51
  // rounds use ids 0 to 50, and the last one pushes out the oldest, leaving id 1 in front.
  for (int i = 0; i < 51; i++) person.Regist_comboInfoList(Combo(person.Get_comboInfoId(), 3));
  EXPECT_EQ(person.comboInfoList_.Size(), 50);
  EXPECT_EQ(person.comboInfoList_.ElementAt(0)->id, 1);
  person.comboInfoList_favor2_[4] = Combo(90, 3);
  // Favourites count toward the next id as well: the list itself ends at 50, yet 90 in a favourite
  // slot makes the next one 91.
  EXPECT_EQ(person.Get_comboInfoId(), 91);
  person.Set_comboInfo(90, CharacterData::COMBOINFOIDX_DAMAGE, 10);
  // 10 was passed and 300 is stored, so the damage field is not a plain copy of the argument.
  EXPECT_EQ(person.Get_comboInfo(90)->damage, 300);
  person.Add_comboInfo(90, CharacterData::COMBOINFOIDX_ACTNUM, 1);
  EXPECT_EQ(person.Get_comboInfo(90)->actNum, 1);
  EXPECT_FALSE(person.Get_comboInfo(-1));
}

TEST_F(CharacterTest, MatchRecordsPowerUpsAndCosts) {
  LoadPeople({PersonRow(0), PersonRow(1), PersonRow(2), PersonRow(3), PersonRow(4)});
  CharacterData& person = Person(0);
  person.Set_enemyPowerUpValue(0, -80);
  // 80 percent off 1 would round down to 0, but a value above zero keeps at least 1. A value of 0
  // stays 0 even with a rise, as the third check shows.
  EXPECT_EQ(person.Get_powerUpValue(0, 1), 1);
  person.Set_enemyPowerUpValue(1, 50);
  EXPECT_EQ(person.Get_powerUpValue(1, 10), 15);
  EXPECT_EQ(person.Get_powerUpValue(1, 0), 0);
  person.Change_matchState(CharacterData::MATCHSTATE_WIN);
  // A win is final: the later NOT_WIN must not replace it.
  person.Change_matchState(CharacterData::MATCHSTATE_NOT_WIN);
  EXPECT_EQ(person.paramI_[CharacterData::PARAMI_MATCH_STATE], CharacterData::MATCHSTATE_WIN);
  person.paramI_[CharacterData::PARAMI_LV] = 3;
  EXPECT_EQ(person.Get_matchEntryCost(false), 700);
  person.On_gameFlag(CharacterData::GAMEFLAG_MATCHENTRY_RECRUIT);
  EXPECT_EQ(person.Get_matchEntryCost(true), 0);
  // The −1 stands for an empty place and is skipped. The 5 points are entered on both sides of the
  // pair, and nobody gains teamwork with himself.
  CharacterData::Add_teamWorkAll_event(5, {3, -1, 4});
  EXPECT_EQ(Person(3).Get_teamWork(4), 5);
  EXPECT_EQ(Person(4).Get_teamWork(3), 5);
  EXPECT_EQ(Person(3).Get_teamWork(3), 0);
  person.Add_userWinNum();
  EXPECT_EQ(hub.faceImgData_[0]->state_, 1);

  person.matchAttackTypeAry[1][0] = 3;
  person.matchAttackTypeAry[4][0] = 30;
  state.paramI_[quilmar::game::UserData::PARAMI_TOWN_RANK] = 0;
  person.Set_matchAttackTypeExp();
  // 3 uses give 2, while 30 give 10 at town rank 0 and 15 at rank 5, so the rank limits the
  // result. The second call yields 15 and not 25: it replaces the earlier figure instead of adding
  // to it.
  EXPECT_EQ(person.matchAttackTypeAry[1][1], 2);
  EXPECT_EQ(person.matchAttackTypeAry[4][1], 10);
  state.paramI_[quilmar::game::UserData::PARAMI_TOWN_RANK] = 5;
  person.Set_matchAttackTypeExp();
  EXPECT_EQ(person.matchAttackTypeAry[4][1], 15);
}

TEST_F(CharacterTest, GuestsSalariesAndShortNames) {
  LoadPeople({PersonRow(0, {{8, "2048"}}), PersonRow(1, {{13, "850&0&0&0&0&0&0"}, {22, "7"}})});
  EXPECT_FALSE(CharacterData::Get_appearAbleGuestData());
  // A guest row alone is not enough to appear; it has to be in state 1 first.
  Person(0).ChangeState(1);
  EXPECT_EQ(CharacterData::Get_appearAbleGuestData().get(), &Person(0));
  EXPECT_EQ(Person(1).Get_salary(), 50);

  String shortName = "ﾘｭｳ";
  // The short name has room for eight narrow characters. Ten Latin letters are cut to 8 and six
  // kana to 4, as each kana takes the room of two.
  CharacterData::Set_shortName_fromChangeName("ABCDEFGHIJ", shortName);
  EXPECT_EQ(shortName, String("ABCDEFGH"));
  shortName = "ﾐｻｷ";
  CharacterData::Set_shortName_fromChangeName("あいうえおか", shortName);
  EXPECT_EQ(shortName, String("あいうえ"));
  shortName = "ｼﾞﾛｰ";
  CharacterData::Set_shortName_fromChangeName("ABCDEFGHIJ", shortName);
  EXPECT_EQ(shortName, String("ｼﾞﾛｰ"));
  shortName = "ﾐｻｷ";
  // The cut must fall between whole characters: the second emoji goes completely, without leaving
  // half of its surrogate pair behind.
  CharacterData::Set_shortName_fromChangeName("A\U0001F600\U0001F600", shortName);
  EXPECT_EQ(shortName, String("A\U0001F600"));
}

TEST_F(CharacterTest, MasksShowOnTheMaskedSideAndFriendPointsGiveOneBonusAHundred) {
  LoadPeople({PersonRow(0, {{20, "1"}}), PersonRow(1, {{12, "3"}, {19, "1"}})});
  CharacterData& member = Person(0);
  state.memberPlayerDataList_.AddElement(hub.characterData_[0]);
  EXPECT_EQ(member.Get_imgInfo(1)[CharacterData::IMGINFO_FACE], 12);
  EXPECT_EQ(member.Get_maskTeamId(1), 1);
  EXPECT_EQ(Person(1).Get_maskTeamId(1), 0);
  // A mascot body shows its plain face under an ordinary mask.
  EXPECT_EQ(Person(1).Get_imgInfo(0)[CharacterData::IMGINFO_FACE], 0);

  member.Add_friendPoint(150, true);
  EXPECT_EQ(member.Get_friendBonusIndex(), 1);
  // The total goes from 150 to 160 and passes no further hundred, so the index stays at 1 however
  // often points are added.
  member.Add_friendPoint(10, true);
  EXPECT_EQ(member.Get_friendBonusIndex(), 1);
  state.memberPlayerDataList_.RemoveAllElements();
}

TEST_F(CharacterTest, ARowNoGameHasResetShowsTheBodyAndFaceOfItsTable) {
  // The title's ringside shows the companion before any new game has reset him.
  quilmar::data::LoadTable(Array<String>{PersonRow(0), PersonRow(1, {{11, "1"}, {12, "6"}})},
                           hub.characterData_, "character.txt");
  // Loading and Setting are done by hand here so that NewGame has not yet run when the look is
  // read.
  CharacterData::Setting();
  const Array<int> look = Person(1).Get_imgInfo(0);
  for (int i = 0; i < 3; i++) EXPECT_EQ(look[i], 6) << i;
  EXPECT_EQ(look[CharacterData::IMGINFO_FACE], 7);
  // A new game gives the row the same look again.
  hub.typeData_ = decltype(hub.typeData_){NeutralType(0)};
  Person(1).NewGame();
  EXPECT_EQ(Person(1).Get_imgInfo(1)[0], 6);
  EXPECT_EQ(Person(1).Get_imgInfo(1)[CharacterData::IMGINFO_FACE], 7);
}

TEST_F(CharacterTest, EmployingTwiceAddsOnceAndDismissalUndoesMembership) {
  LoadPeople({PersonRow(0, {{19, "2"}}), PersonRow(1)});
  CharacterData::Employ(0);
  CharacterData::Employ(0);
  EXPECT_EQ(state.memberPlayerDataList_.Size(), 1);
  EXPECT_EQ(Person(0).state_, 1);
  EXPECT_TRUE(Person(0).new_);
  EXPECT_TRUE(Person(0).Check_gameFlag(CharacterData::GAMEFLAG_FIND_ONCE));
  EXPECT_EQ(hub.itemData_[2]->state_, 1);  // what it wears is found with it
  // Person 1 was never employed, so dismissing him must leave the member list as it is.
  CharacterData::Dismissal(1);
  EXPECT_EQ(state.memberPlayerDataList_.Size(), 1);
  CharacterData::Dismissal(0);
  EXPECT_EQ(state.memberPlayerDataList_.Size(), 0);
  EXPECT_EQ(Person(0).paramI_[CharacterData::PARAMI_BELONGORGANIZATION_NOW], -1);
  // Dismissal ends the membership but not the discovery: the person stays in state 1 and remains
  // known.
  EXPECT_EQ(Person(0).state_, 1);
  TakeErrors();  // the game state's counters and slots are not built here
}

}  // namespace
