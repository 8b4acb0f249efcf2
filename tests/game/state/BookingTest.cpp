/*
 * Puts match bookings into the game state and reads back what it makes of them: who fills the
 * entrant slots, when the match falls, whether the card or press conference is due, and how both
 * sides are named and judged. A booking goes in through Regist_matchEntry, with either a wrestler
 * or a tag team as the opponent. The tests then move the calendar or edit the tables behind the
 * booking, since the answers depend on the current date and table rows. Player lookups and the
 * match voltage are checked as well.
 */
#include <gtest/gtest.h>

#include "tests/game/state/StateFixture.h"

namespace {

using quilmar::data::OrganizationData;
using quilmar::game::UserData;

class BookingTest : public test::StateTest {};

TEST_F(BookingTest, AWrestlerHoldsOneEntrantSlotAtMost) {
  state.Set_matchEntry_charaDataId(0, hub.characterData_[4]);
  state.Set_matchEntry_charaDataId(1, hub.characterData_[5]);
  // Wrestler 4 already sits in slot 0, so placing him in slot 2 has to empty slot 0. Otherwise he
  // would enter the match twice.
  state.Set_matchEntry_charaDataId(2, hub.characterData_[4]);
  EXPECT_EQ(state.Get_matchEntry_charaDataId(0), -1);
  EXPECT_EQ(state.Get_matchEntry_charaDataId(2), 4);
  // A null wrestler clears this one slot and leaves the entrant in slot 2 alone.
  state.Set_matchEntry_charaDataId(1, nullptr);
  EXPECT_EQ(state.Get_matchEntry_charaDataId(1), -1);
  EXPECT_EQ(state.Get_matchEntry_charaDataId(2), 4);
  EXPECT_FALSE(state.Get_matchEntry_charaData(0));

  // Slots 0 and 2 filled, slot 1 empty.
  EXPECT_FALSE(state.Is_matchCharaNumOk(OrganizationData::MATCHFORMAT_SINGLE));
  // The slots now hold 6, none and 4. A single match accepts that, but the tag format refuses it
  // although two slots are filled.
  state.Set_matchEntry_charaDataId(0, hub.characterData_[6]);
  EXPECT_TRUE(state.Is_matchCharaNumOk(OrganizationData::MATCHFORMAT_SINGLE));
  EXPECT_TRUE(state.Is_matchCharaNumOk(7));
  EXPECT_FALSE(state.Is_matchCharaNumOk(OrganizationData::MATCHFORMAT_TAG));
  EXPECT_FALSE(state.Is_matchCharaNumOk(OrganizationData::MATCHFORMAT_6TAG));
}

TEST_F(BookingTest, AMatchFallsTwoWeeksAheadAcrossMonthsAndYears) {
  struct Case {
    int year, month, week;
    int matchYear, matchMonth, matchWeek;
  };
  // Weeks run from 0 to 3 and months from 0 to 11. Booking in year 2, month 11, week 3 gives week
  // 5, which is week 1 of the next month; month 12 then becomes month 0 of year 3.
  const Case cases[] = {{0, 5, 2, 0, 6, 0}, {0, 5, 1, 0, 5, 3}, {2, 11, 3, 3, 0, 1}};
  for (const Case& c : cases) {
    SetDate(c.year, c.month, c.week);
    state.Regist_matchEntry(hub.organizationData_[2], OrganizationData::MATCHFORMAT_SINGLE,
                            hub.characterData_[7], nullptr, false);
    EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHENTRY_YEAR], c.matchYear);
    EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHENTRY_MONTH], c.matchMonth);
    EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHENTRY_WEEK], c.matchWeek);
    // The argument counts weeks ahead of the current date, so right after booking 2 is the match
    // and 0 and 1 are not.
    EXPECT_FALSE(state.Is_matchDay(0));
    EXPECT_FALSE(state.Is_matchDay(1));
    EXPECT_TRUE(state.Is_matchDay(2));
  }
  SetDate(0, 6, 0);
  state.Regist_matchEntry(hub.organizationData_[2], 1, hub.characterData_[7], nullptr, false);
  // Moving the calendar to the match itself turns the same booking into a match 0 weeks ahead.
  SetDate(0, 6, 2);
  EXPECT_TRUE(state.Is_matchDay(0));
}

// From the week before the match on, the card comes at the second hour of a week and the press
// conference at the fourth.
TEST_F(BookingTest, TheCardAndThePressConferenceComeTheWeekBefore) {
  // Booked in week 2 of month 5, the match falls in week 0 of month 6, which makes week 3 the week
  // before.
  SetDate(0, 5, 2);
  state.Regist_matchEntry(hub.organizationData_[2], 1, hub.characterData_[7], nullptr, false);
  const auto at = [&](int week, int hour) {
    SetDate(0, 5, week);
    state.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_HOUR] = hour;
  };
  at(2, 15);
  EXPECT_FALSE(state.Is_matchConference());
  at(3, 19);
  EXPECT_TRUE(state.Is_matchBattleInfo());
  EXPECT_FALSE(state.Is_matchConference());
  at(3, 21);
  EXPECT_TRUE(state.Is_matchConference());
  EXPECT_FALSE(state.Is_matchBattleInfo());
  // The conference is tied to its own hour: at 22 it is no longer due, just as the card is no
  // longer due at 21.
  at(3, 22);
  EXPECT_FALSE(state.Is_matchConference());
}

TEST_F(BookingTest, TheBookingHoldsItsOpponentUntilTheMatchEnds) {
  state.Regist_matchEntry(hub.organizationData_[3], OrganizationData::MATCHFORMAT_SINGLE,
                          hub.characterData_[8], nullptr, true);
  EXPECT_TRUE(state.Is_matchEntryState(UserData::MATCHENTRY_STATE_ENTRY));
  EXPECT_TRUE(state.Is_tournamentMatchEntry());
  // With no tag team given, the stored team id is -1. A team booking does the reverse and leaves
  // the wrestler id at -1.
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_TAGDATAID], -1);
  EXPECT_TRUE(
      state.Is_equalMatchEntry(hub.organizationData_[3], 1, hub.characterData_[8], nullptr));
  EXPECT_FALSE(
      state.Is_equalMatchEntry(hub.organizationData_[3], 1, hub.characterData_[9], nullptr));
  // A lone opponent is returned even for index 2, so callers need not match the index to the
  // format.
  EXPECT_EQ(state.Get_matchEntry_enemy_charaData(2), hub.characterData_[8]);
  EXPECT_EQ(state.Get_matchEntry_enemy_leaderCharaData(), hub.characterData_[8]);
  EXPECT_EQ(state.Get_matchEntry_enemy_eva(), Person(8).xlsEva_);
  state.On_gameFlag(UserData::GAMEFLAG_MATCH_BATTLEINFO |
                    UserData::GAMEFLAG_MATCH_PRESS_CONFERENCE | UserData::GAMEFLAG_GUEST_COME);
  // Ending the booking drops the tournament mark and the two match flags but must keep
  // GAMEFLAG_GUEST_COME, which is raised above to show that other flags survive.
  state.Change_matchEntryState(UserData::MATCHENTRY_STATE_NONE);
  EXPECT_FALSE(state.Is_tournamentMatchEntry());
  EXPECT_FALSE(state.Check_gameFlag(UserData::GAMEFLAG_MATCH_BATTLEINFO));
  EXPECT_FALSE(state.Check_gameFlag(UserData::GAMEFLAG_MATCH_PRESS_CONFERENCE));
  EXPECT_TRUE(state.Check_gameFlag(UserData::GAMEFLAG_GUEST_COME));
  // The same organization and opponent matched before; without an active booking they no longer
  // do.
  EXPECT_FALSE(
      state.Is_equalMatchEntry(hub.organizationData_[3], 1, hub.characterData_[8], nullptr));
}

TEST_F(BookingTest, SidesAndNamesFollowTheFormat) {
  state.Regist_matchEntry(hub.organizationData_[2], 7, nullptr, nullptr, false);
  EXPECT_EQ(state.Get_matchEntryCharaNum(), 3);
  state.Regist_matchEntry(hub.organizationData_[2], OrganizationData::MATCHFORMAT_SINGLE,
                          hub.characterData_[9], nullptr, false);
  EXPECT_EQ(state.Get_matchEntryCharaNum(), 1);
  state.Set_matchEntry_charaDataId(0, hub.characterData_[1]);
  // True asks for the player's side and false for the opponent's.
  const auto mine = state.Get_matchJoinCharaDataList(true);
  ASSERT_EQ(mine.Size(), 1);
  EXPECT_EQ(mine[0], hub.characterData_[1]);
  EXPECT_EQ(state.Get_matchJoinCharaDataList(false)[0], hub.characterData_[9]);
  EXPECT_EQ(state.Get_matchEntry_myTeam_name(false), Person(1).Get_name(0));
  EXPECT_EQ(state.Get_matchEntry_enemy_name(false), Person(9).Get_name(0));
  // A wrestler who belonged to no organization at the start.
  Person(9).paramI_[CharacterData::PARAMI_BELONGORGANIZATION_START] = -1;
  // With true, a lone opponent goes by the organization he started in instead of his own name.
  EXPECT_EQ(state.Get_matchEntry_enemy_name(true), "無所属");
  Person(9).paramI_[CharacterData::PARAMI_BELONGORGANIZATION_START] = 3;
  EXPECT_EQ(state.Get_matchEntry_enemy_name(true), Org(3).Get_name());
}

TEST_F(BookingTest, ATagTeamOpponentIsJudgedByItsMembersMean) {
  hub.tagData_ = Array<Ref<quilmar::data::TagData>>{
      MakeRef<quilmar::data::TagData>(String("0\tTrio\t0\t0\t3&4&5\t\t0"))};
  // The row's fifth field, 3&4&5, names the members by id, and the first of them acts as leader.
  hub.tagData_[0]->NewGame();
  Person(3).xlsEva_ = 100;
  Person(4).xlsEva_ = 151;
  Person(5).xlsEva_ = 200;
  state.Regist_matchEntry(hub.organizationData_[2], OrganizationData::MATCHFORMAT_6TAG, nullptr,
                          hub.tagData_[0], false);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_CHARADATAID], -1);
  // The mean is (100 + 151 + 200) / 3 = 451 / 3, rounded down to 150.
  EXPECT_EQ(state.Get_matchEntry_enemy_eva(), 150);
  EXPECT_EQ(state.Get_matchEntry_enemy_charaData(1), hub.characterData_[4]);
  EXPECT_EQ(state.Get_matchEntry_enemy_leaderCharaData(), hub.characterData_[3]);
  const auto enemies = state.Get_matchJoinCharaDataList(false);
  ASSERT_EQ(enemies.Size(), 3);
  EXPECT_EQ(enemies[2], hub.characterData_[5]);
  EXPECT_EQ(state.Get_matchEntry_enemy_name(true), hub.tagData_[0]->Get_name());
  // Entrants who form no registered team go by the generic word.
  EXPECT_EQ(state.Get_matchEntry_myTeam_name(false), "ﾀｯｸﾞﾁｰﾑ");
}

TEST_F(BookingTest, PlayerRowsOutsideTheTableAreNone) {
  EXPECT_FALSE(UserData::Get_playerData(-1));
  // The table's length is the first index past its end, so the last valid row is WRESTLERS - 1.
  EXPECT_FALSE(UserData::Get_playerData(WRESTLERS));
  EXPECT_EQ(UserData::Get_playerData(WRESTLERS - 1), hub.characterData_[WRESTLERS - 1]);
  state.Set_trainingCharaDataId(1, 3);
  EXPECT_EQ(state.Get_trainingCharaData(1), hub.characterData_[3]);
  state.Set_trainingCharaDataId(1, -1);
  EXPECT_FALSE(state.Get_trainingCharaData(1));
}

TEST_F(BookingTest, TheVoltageStaysAtZeroOrAbove) {
  state.Set_matchVoltage(30);
  state.Add_matchVoltage(-50);
  EXPECT_EQ(state.Get_matchVoltage(), 0);
  state.Set_matchVoltage(7);
  // 7 * 80 / 100 is 5.6, cut down to 5.
  state.MultiRate_matchVoltage(80);
  EXPECT_EQ(state.Get_matchVoltage(), 5);
  // Setting stores the number as given, even below zero. The floor of 0 is applied by adding and
  // by scaling, so the next scaling lifts -5 to 0.
  state.Set_matchVoltage(-5);
  EXPECT_EQ(state.Get_matchVoltage(), -5);
  state.MultiRate_matchVoltage(80);
  EXPECT_EQ(state.Get_matchVoltage(), 0);
}

}  // namespace
