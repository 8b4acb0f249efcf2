/*
 * Checks the reporting side of the game state: the queue of bonus reports, the town rank, the
 * search for the top winner, the tab-separated monthly log and a few small queries. The tests
 * write directly into the state, the people table and the saves, then compare what the state's
 * methods return or leave behind. The log is plain text that grows by one line per update, and
 * Cells cuts one of its lines into columns for comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/town/Group.h"
#include "tests/game/state/StateFixture.h"

namespace {

using quilmar::game::UserData;

class ReportsTest : public test::StateTest {
 protected:
  // The cells of line `line` of the monthly log; line 0 is the header.
  std::vector<std::string> Cells(int line) {
    std::string text = state.testLog_.Utf8();
    // Drops one line per pass. When no newline is left, npos + 1 wraps to 0 and the text stays as
    // it is, so too large a line number yields the last piece instead of an error.
    for (int i = 0; i < line; i++) text = text.substr(text.find('\n') + 1);
    text = text.substr(0, text.find('\n'));
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', start)) {
      cells.push_back(text.substr(start, tab - start));
      start = tab + 1;
    }
    // For "a\tb\t" the cells are a and b and `start` ends at 4, the length of the text. A last
    // cell without its tab would leave `start` short of the end.
    EXPECT_EQ(start, text.size()) << "every cell ends with a tab";
    return cells;
  }
};

TEST_F(ReportsTest, BonusReportsShowOneAfterTheOther) {
  state.Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, 5, Array<int>{0});
  // Seven values are given but six are kept, in slots 3 to 8; the last slot stays 0.
  state.Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, 6, Array<int>{0, 1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(state.bonusReportList_[0].SameElements(Array<int>{1, 0, 5, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(state.bonusReportList_[1].SameElements(Array<int>{1, 0, 6, 0, 1, 2, 3, 4, 5, 0}));
  EXPECT_TRUE(state.Is_exist_bonusReportType(UserData::BONUSREPORTTYPE_TYPELEARN));
  EXPECT_FALSE(state.Is_exist_bonusReportType(UserData::BONUSREPORTTYPE_ANIMAL_FRIENDBONUS));
  // Only the front report ages: after 79 updates the second still has a count of 0. The 80th
  // update removes the first, and the second then needs 80 of its own.
  for (int i = 0; i < 79; i++) state.Update_bonusReport();
  ASSERT_EQ(state.bonusReportList_.Size(), 2);
  EXPECT_EQ(state.bonusReportList_[1][UserData::BONUSREPORT_IDX_CNT], 0);
  state.Update_bonusReport();
  ASSERT_EQ(state.bonusReportList_.Size(), 1);
  EXPECT_EQ(state.bonusReportList_[0][UserData::BONUSREPORT_IDX_DATAID], 6);
  for (int i = 0; i < 80; i++) state.Update_bonusReport();
  EXPECT_TRUE(state.bonusReportList_.IsEmpty());
  // An update on the empty list has to pass quietly.
  state.Update_bonusReport();
}

TEST_F(ReportsTest, TheRankStaysInItsRange) {
  state.Set_townRank(4);
  // Add_townRank keeps its result within 0 to 5: 4 + 3 = 7 becomes 5, and 5 - 9 = -4 becomes 0.
  // Set_townRank stores 7 unchanged.
  state.Add_townRank(3);
  EXPECT_EQ(state.Get_townRank(), 5);
  state.Add_townRank(-9);
  EXPECT_EQ(state.Get_townRank(), 0);
  state.Set_townRank(7);
  EXPECT_EQ(state.Get_townRank(), 7);
}

TEST_F(ReportsTest, TheTopWinnerIsTheFirstWithTheMostWins) {
  EXPECT_EQ(state.Get_topWinCharaData(), hub.characterData_[0]);
  Person(4).paramI_[CharacterData::PARAMI_WINNUM] = 7;
  Person(9).paramI_[CharacterData::PARAMI_WINNUM] = 7;
  Person(2).paramI_[CharacterData::PARAMI_WINNUM] = 3;
  EXPECT_EQ(state.Get_topWinCharaData(), hub.characterData_[4]);
  // The tie at 7 wins went to the earlier person, 4. Marked as a match guest, 4 is passed over and
  // 9 takes the place.
  Person(4).spProcType_ |= CharacterData::SPPROCTYPE_MATCH_GUEST;
  EXPECT_EQ(state.Get_topWinCharaData(), hub.characterData_[9]);
}

TEST_F(ReportsTest, TheMonthlyLogReadsTheMonthJustEnded) {
  SetDate(1, 0, 0);
  // Month 0: the month just ended is month 11 of last year.
  state.records_[1][11][1] = {800, 300};
  state.records_[1][11][3] = {200, 0};
  // Figures for the current month, which must not appear in the line.
  state.records_[0][0][1] = {99, 99};
  state.Set_testLogParam(18, 4);
  state.Set_townRank(2);
  state.paramI_[UserData::PARAMI_MONTHUPDATE_CNT] = 200;
  state.paramI_[UserData::PARAMI_MONTHUPDATE_SKIPCNT] = 50;
  Person(3).paramI_[CharacterData::PARAMI_WINNUM] = 1;
  state.Update_testLogMonth();
  const auto header = Cells(0);
  ASSERT_EQ(header.size(), 52u);
  EXPECT_EQ(header[1], "money");
  const auto cells = Cells(1);
  ASSERT_EQ(cells.size(), 52u);
  EXPECT_EQ(cells[4], "2");
  // Income is 800 + 200 = 1,000 and spending 300 + 0 = 300, which leaves 700 in the next column.
  EXPECT_EQ(cells[6], "1,000");
  EXPECT_EQ(cells[7], "300");
  EXPECT_EQ(cells[8], "700");
  EXPECT_EQ(cells[18], "4");
  EXPECT_EQ(cells[19], "0");
  EXPECT_EQ(cells[38], Person(3).Get_name(0).Utf8());
  EXPECT_EQ(cells[50], "25% (50/200)");
  // Nothing was counted here, and the share must read 0% instead of dividing by zero.
  EXPECT_EQ(cells[51], "0% (0/0)");
  // The counters start again; a later line comes without another header.
  EXPECT_EQ(state.testLogParam_[18], 0);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MONTHUPDATE_CNT], 0);
  state.Update_testLogMonth();
  EXPECT_EQ(Cells(2)[50], "0% (0/0)");
  EXPECT_EQ(Cells(2)[18], "0");
  EXPECT_EQ(Cells(0)[1], "money");
}

TEST_F(ReportsTest, SmallQueriesReadTheirRecords) {
  // Months count from 0, so 7 is August.
  SetDate(0, 7, 0);
  EXPECT_TRUE(state.Is_summerVacation());
  SetDate(0, 8, 0);
  EXPECT_FALSE(state.Is_summerVacation());
  EXPECT_FALSE(state.Is_review());
  hub.sysSave_->ints[quilmar::main::AppData::SYSSAVEI_REVIEWED] = 1;
  EXPECT_TRUE(state.Is_review());
  EXPECT_FALSE(state.Is_review_getPrezent());
  EXPECT_EQ(UserData::LogOut_test_group(nullptr, "party"), "party:==null");
  EXPECT_EQ(UserData::LogOut_test_chara(nullptr), "・chara==null");
  state.Add_test_assemble_matchNum(true, 1);
  // The first argument picks the counter; the second, 0 here, does not keep the loss from being
  // counted.
  state.Add_test_assemble_matchNum(false, 0);
  EXPECT_EQ(state.test_assemble_winNum, 1);
  EXPECT_EQ(state.test_assemble_loseNum, 1);
}

}  // namespace
