/*
 * Checks the tables about rival organizations, their level-ups and popularity milestones, tag
 * teams and trade offers: how a row is parsed, what a new game resets, which values can rise but
 * not fall, and what a saved record holds. The fixture fills the hub with five organizations, and
 * tests that need other rows replace the table and run its setup again. Save tests write an object
 * to bytes, compare the length or the content, and read the bytes into another object. The
 * player's teams live in the UserData singleton, so the tests that use them clear that list before
 * and after.
 */
#include <gtest/gtest.h>

#include "framework/language/Language.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/OrganizationLvUpData.h"
#include "game/data/rivals/PopularBonusData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/rivals/TradeData.h"
#include "game/state/UserData.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using pivra::morla::util::Language;
using quilmar::data::OrganizationData;
using quilmar::data::OrganizationLvUpData;
using quilmar::data::PopularBonusData;
using quilmar::data::TagData;
using quilmar::data::TradeData;
using quilmar::game::UserData;

// An organization row: the id, the roster and the flags given, everything else plain.
std::string Organization(int id, const std::string& roster, const std::string& teams = "",
                         const std::string& termTypes = "", const std::string& termValues = "") {
  // Only id 0 gets 1 in the fifth cell, which makes it the player's own organization. In list
  // cells "&" separates entries and a comma separates the numbers within one.
  return std::to_string(id) + "\ttag\tRival " + std::to_string(id) + "\t100\t" +
         (id == 0 ? "1" : "0") + "\t2\t3\t4\t" + roster + "\t" + teams +
         "\t1&2\tCup\t0\tHall\t300\t200&100\t\t\t\t\t\t\t\t" + termTypes + "\t" + termValues +
         "\t1";
}

// A text as drawing shows it, translated unless it is the player's own.
String Shown(const String& text) { return Language::TranslateText(text, true); }

// Each test starts from the same five organizations and an empty tag team table.
class RivalsTest : public test::DataTest {
 protected:
  RivalsTest() {
    // Five organizations; the last one's roster has two rows.
    hub.organizationData_ = Rows<OrganizationData>(
        {Organization(0, ""), Organization(1, "5,1"), Organization(2, "6,1&7,2&8,3"),
         Organization(3, ""), Organization(4, "9,1&10,2")});
    hub.tagData_ = Array<Ref<TagData>>(0);
    // Setup works on the table in the hub, so it has to run after the rows are in place, and again
    // in any test that swaps them.
    OrganizationData::Setting();
  }
  // Looks the row up in the hub at each call, so it follows a replaced table. A reference kept
  // from before the replacement would not.
  OrganizationData& Org(int id) { return *hub.organizationData_[id]; }
};

TEST_F(RivalsTest, AnOrganizationRowReadsItsRosterAndScripts) {
  const OrganizationData& org = Org(2);
  EXPECT_EQ(org.name_, "Rival 2");
  ASSERT_EQ(org.xls_belongCharaInfoAry_.Length(), 3);
  // The roster "6,1&7,2&8,3" becomes three entries, and the one at index 1 is {7, 2}.
  EXPECT_TRUE(org.xls_belongCharaInfoAry_[1].SameElements(Array<int>{7, 2}));
  EXPECT_TRUE(org.stadium_guestEvaMax_.SameElements(Array<int>{200, 100}));
  // An empty script cell gives a script of length 0.
  EXPECT_EQ(org.execsScript_complete_.Length(), 0);
  EXPECT_TRUE(Org(0).Is_userData());
  EXPECT_FALSE(org.Is_userData());
}

TEST_F(RivalsTest, ANewGameNamesTheChampionFromTheRoster) {
  for (int id = 0; id < 5; id++) Org(id).NewGame();
  // The champion is the last roster entry, 8 in "6,1&7,2&8,3". An empty roster gives 0.
  EXPECT_EQ(Org(2).paramI_[OrganizationData::PARAMI_CHAMPION_DATAID], 8);
  EXPECT_EQ(Org(0).paramI_[OrganizationData::PARAMI_CHAMPION_DATAID], 0);
  // The last organization takes the row before its last.
  EXPECT_EQ(Org(4).paramI_[OrganizationData::PARAMI_CHAMPION_DATAID], 9);
  EXPECT_EQ(Org(2).Get_friendLv(), 1);
  EXPECT_EQ(Org(2).belongCharaInfoList_.Size(), 3);
  EXPECT_EQ(Org(2).state_, OrganizationData::STATE_FINDED);
}

// The last organization normally takes the entry before its last, but a roster of one has no such
// entry. The single wrestler, 12, must be used instead of an index of -1.
TEST_F(RivalsTest, TheLastOrganizationWithARosterOfOneMakesThatWrestlerChampion) {
  hub.organizationData_ = Rows<OrganizationData>(
      {Organization(0, ""), Organization(1, "5,1"), Organization(2, "12,4")});
  OrganizationData::Setting();
  Org(2).NewGame();
  EXPECT_EQ(Org(2).paramI_[OrganizationData::PARAMI_CHAMPION_DATAID], 12);
}

TEST_F(RivalsTest, FriendshipThresholdsRiseWithLevelAndWithTheOrganization) {
  struct Case {
    int id;
    int level;
    int exp;
  };
  // Around level 15 the step grows from 15 to 20 points: 275, 290, 310. Organization 4 needs
  // exactly twice what organization 1 does at each of these levels, and level 0 needs nothing.
  for (const Case& c : {Case{1, 14, 275}, Case{1, 15, 290}, Case{1, 16, 310}, Case{4, 14, 550},
                        Case{4, 15, 580}, Case{4, 16, 620}, Case{1, 0, 0}}) {
    EXPECT_EQ(Org(c.id).Get_nextLvUpExp(c.level), c.exp) << c.id << " " << c.level;
  }
  Org(1).NewGame();
  // The meter is a percentage of the way to the next level, so 40 points fill half of it at level
  // 1.
  Org(1).Add_friendPoint(40);
  EXPECT_EQ(Org(1).Get_friendPoint_meterRate(), 50);
  // Losing more points than there are stops at 0 and does not take the level below 1.
  Org(1).Add_friendPoint(-100);
  EXPECT_EQ(Org(1).Get_friendPoint(), 0);
  EXPECT_EQ(Org(1).Get_friendLv(), 1);
}

TEST_F(RivalsTest, ALevelUpRowWithoutAPieceForTheOrganizationGivesAnEmptyScript) {
  // "#" separates the pieces, and a piece's position is the organization id. In "#63,1,2" piece 0
  // is empty and piece 1 belongs to organization 1; the last number of the piece is the format it
  // opens.
  const OrganizationLvUpData row(String("0\tlevel2\tLevel 2\t#63,1,2\t1"));
  EXPECT_EQ(row.Get_script(0).Length(), 0);
  ASSERT_EQ(row.Get_script(1).Length(), 1);
  EXPECT_TRUE(row.Has_findMatchFormat(1, 2));
  // Organization 4 has no piece in this row: its script is empty, so the default event runs.
  EXPECT_EQ(row.Get_script(4).Length(), 0);
  EXPECT_FALSE(row.Has_findMatchFormat(4, 2));
  const OrganizationLvUpData none(String("1\tlevel3\tLevel 3\t\t1"));
  EXPECT_EQ(none.Get_script(0).Length(), 0);
  // The booking list names the level of the first row that opens a format, or 0.
  hub.organizationLvUpData_ = Rows<OrganizationLvUpData>(
      {"0\tlevel2\tLevel 2\t#63,1,3\t1", "1\tlevel3\tLevel 3\t#63,1,2&63,1,3\t1"});
  // Row 0 stands for level 2 and row 1 for level 3. Format 2 first appears in row 1, giving 3;
  // format 3 is in both rows, and the earlier one gives 2.
  EXPECT_EQ(OrganizationLvUpData::Get_matchFormatOpenLv(1, 2), 3);
  EXPECT_EQ(OrganizationLvUpData::Get_matchFormatOpenLv(1, 3), 2);
  EXPECT_EQ(OrganizationLvUpData::Get_matchFormatOpenLv(0, 2), 0);
}

TEST_F(RivalsTest, AnOrganizationRecordIsReadBackAndADamagedOneFailsWholly) {
  // Twenty empty slots are enough here, because reading a record checks character ids against the
  // table's length. Ids 0 to 19 are in range.
  hub.characterData_ = Array<Ref<quilmar::data::CharacterData>>(20);
  Org(2).NewGame();
  // Finds one of the three roster members, so the record read back holds three entries of which
  // one counts as found.
  Org(2).Proc_belongCharaFind(OrganizationData::MATCHFORMAT_SINGLE, 7);
  Org(2).Set_tournamentTrophy(OrganizationData::TOURNAMENT_TROPHY_SILVER, 1);
  const Bytes bytes = Written([&](java::io::OutputStream& os) { Org(2).Serialize(os); });
  // state, new, 29 values, then three entries of five.
  EXPECT_EQ(bytes.Length(), 2 + 1 + 2 + 29 * 4 + 2 + 3 * (2 + 5 * 4));
  Org(1).NewGame();
  // The record of organization 2 is read into organization 1, so the values checked next must come
  // from the bytes and not from the object's own row.
  Org(1).Deserialize(*Reader(bytes));
  EXPECT_EQ(Org(1).Get_belongCharaInfo_charaNum(), 1);
  EXPECT_EQ(Org(1).Get_tournamentTrophy(1), OrganizationData::TOURNAMENT_TROPHY_SILVER);

  // Builds a record by hand with one roster entry, so that a single count, length or id can be
  // wrong at a time.
  const auto record = [](int n, int entryLength, int dataId, int champion) {
    test::DataTest::Expect e;
    e.Short(1).Byte(0).Short(n);
    // A negative count is written as it is but followed by no values, hence the lower limit of 0
    // on the loop.
    for (int i = 0; i < std::max(n, 0); i++) {
      e.Int(i == OrganizationData::PARAMI_CHAMPION_DATAID ? champion : 0);
    }
    e.Short(1).Short(entryLength).Int(1).Int(dataId);
    for (int i = 2; i < entryLength; i++) e.Int(0);
    return e.Done();
  };
  // In order: a value count of 30 instead of 29, a negative count, entries one number too short
  // and too long, a character id of 40 past the table, an id of -1, and a champion id of 25 past
  // the table.
  for (const Bytes& damaged :
       {record(30, 5, 3, 0), record(-2, 5, 3, 0), record(29, 4, 3, 0), record(29, 6, 3, 0),
        record(29, 5, 40, 0), record(29, 5, -1, 0), record(29, 5, 3, 25)}) {
    Org(3).NewGame();
    EXPECT_THROW(Org(3).Deserialize(*Reader(damaged)), Exception);
    // A failed read must leave the object as the new game made it: an empty roster and the full
    // number of parameters, with nothing half loaded.
    EXPECT_EQ(Org(3).belongCharaInfoList_.Size(), 0);
    EXPECT_EQ(Org(3).paramI_.Length(), OrganizationData::PARAMI_MAX);
  }
  // The same builder with valid numbers is accepted, which shows that the failures above come from
  // the changed number. The champion need not be in the roster, as 2 is not.
  Org(3).Deserialize(*Reader(record(29, 5, 3, 2)));
  EXPECT_EQ(Org(3).belongCharaInfoList_.Size(), 1);
}

TEST_F(RivalsTest, TournamentRecordsKeepTheirBest) {
  OrganizationData& org = Org(2);
  org.NewGame();
  // A lesser trophy must not replace a better one, so bronze after gold leaves gold.
  org.Set_tournamentTrophy(OrganizationData::TOURNAMENT_TROPHY_GOLD, 1);
  org.Set_tournamentTrophy(OrganizationData::TOURNAMENT_TROPHY_BRONZE, 1);
  EXPECT_EQ(org.Get_tournamentTrophy(1), OrganizationData::TOURNAMENT_TROPHY_GOLD);
  // The state comes first and the format second. Going back from state 2 to 1 is ignored.
  org.Change_tournamentMatchState(2, 2);
  org.Change_tournamentMatchState(1, 2);
  EXPECT_EQ(org.Get_tournamentMatchState(2), 2);
  // Any format but 1 and 2 is the six-man slot.
  org.Add_tournamentVictoryNum(7);
  EXPECT_EQ(org.Get_tournamentVictoryNum(3), 1);
  // Finding the format 2 tournament also raises its new mark, which Remove_newMark then clears.
  org.Change_tournament_findState(1, 2);
  EXPECT_TRUE(org.Is_exist_belongCharaInfoNew_matchFormat(2));
  org.Remove_newMark(2, -1);
  EXPECT_FALSE(org.Check_tournament_gameFlag(2, OrganizationData::TOURNAMENT_GAMEFLAG_NEW));
  org.Set_matchVoltageMax(50);
  // The highest voltage is a record, so the lower 40 leaves 50 in place.
  org.Set_matchVoltageMax(40);
  EXPECT_EQ(org.Get_matchVoltageMax(), 50);
}

TEST_F(RivalsTest, JoinTermsOutsideTheListOrAnEmptyListNeverHold) {
  hub.organizationData_ = Rows<OrganizationData>(
      {Organization(0, ""), Organization(1, "5,1", "", "2", "30"), Organization(2, "6,1")});
  OrganizationData::Setting();
  Org(1).NewGame();
  Org(2).NewGame();
  // With one term the valid index is 0, so 1 and -1 both answer false instead of reading outside
  // the list.
  EXPECT_FALSE(Org(1).Check_tournamentJoinTerm(1));
  EXPECT_FALSE(Org(1).Check_tournamentJoinTerm(-1));
  EXPECT_FALSE(Org(1).Check_tournamentJoinTermAll());
  // A best voltage of exactly 30 meets the term.
  Org(1).Set_matchVoltageMax(30);
  EXPECT_TRUE(Org(1).Check_tournamentJoinTermAll());
  // An empty list counts as not met, although a plain "all of them hold" loop would answer true
  // for it.
  EXPECT_FALSE(Org(2).Check_tournamentJoinTermAll());
}

TEST_F(RivalsTest, TheBadgeTagPadsSmallNumbers) {
  OrganizationData& org = Org(2);
  org.NewGame();
  // Colour and logo numbers are padded to two digits: 3 becomes 03, while 11 stays as it is.
  org.Change_paramValue(OrganizationData::PARAMI_COLOR_INDEX, 3);
  org.Change_paramValue(OrganizationData::PARAMI_LOGO_INDEX, 11);
  EXPECT_EQ(org.Get_iconPic(false), "<pic=tl03_11>");
  EXPECT_EQ(org.Get_iconPic(true), "<pic=tl2_03_11>");
  EXPECT_EQ(org.Get_name(true), "<pic=tl03_11>Rival 2");
  // The literal is too large for a signed int, so the cast turns it into the negative int with the
  // same bits, which is how colours are returned.
  EXPECT_EQ(OrganizationData::Get_colorValue(1, 0), static_cast<int>(0xFF1DA516));
  EXPECT_EQ(OrganizationData::Get_newGameColorList().Size(), 9);
}

TEST_F(RivalsTest, APopularityMilestoneResetsAndKeepsItsRecord) {
  PopularBonusData row(String("0\tFirst\t100\t40,1\t1"));
  row.NewGame();
  EXPECT_EQ(row.state_, PopularBonusData::STATE_FINDED);
  EXPECT_TRUE(row.new_);
  row.Set_findState(1);
  const Bytes bytes = Written([&](java::io::OutputStream& os) { row.Serialize(os); });
  test::DataTest::Expect expected;
  // State 1, the new mark, a short of 0 and the find state 1, nine bytes in all.
  expected.Short(1).Byte(1).Short(0).Int(1);
  EXPECT_TRUE(bytes.SameElements(expected.Done()));
  // Uses a different row on purpose: the find state has to come from the record, as nothing in
  // this row sets it to 1.
  PopularBonusData copy(String("1\tNext\t300\t\t0"));
  copy.NewGame();
  copy.Deserialize(*Reader(bytes));
  EXPECT_EQ(copy.Get_findState(), 1);
  EXPECT_TRUE(row.Get_bonusScript()[0].SameElements(Array<int>{40, 1}));
}

TEST_F(RivalsTest, TeamworkGivesTheMeterAndTheDamageBonus) {
  struct Case {
    int teamwork;
    int meter;
    int bonus;
  };
  // The meter climbs faster at first, with 62 of its 100 points reached at half of the full 500,
  // and stays within 0 and 100 outside that range. The bonus is 30 percent of the meter rounded
  // down: 13 gives 3.9 and so 3, 84 gives 25.2 and so 25.
  for (const Case& c : {Case{0, 0, 0}, Case{50, 13, 3}, Case{100, 27, 8}, Case{125, 34, 10},
                        Case{250, 62, 18}, Case{375, 84, 25}, Case{400, 87, 26}, Case{499, 99, 29},
                        Case{500, 100, 30}, Case{900, 100, 30}, Case{-5, 0, 0}}) {
    EXPECT_EQ(TagData::Get_teamWork_meterRate(c.teamwork), c.meter) << c.teamwork;
    EXPECT_EQ(TagData::Get_teamWorkValue_addDamage(c.teamwork), c.bonus) << c.teamwork;
  }
}

TEST_F(RivalsTest, ThePlayersTeamsAreFoundWhateverTheOrderOfTheirMembers) {
  UserData& udat = *UserData::GetInstance();
  udat.userTagDataList_.RemoveAllElements();
  TagData::Regist_userTagDataList(4, 7, 9, "");
  // The same three members in another order are the same team, so nothing is added and the first
  // name stays, here the default one given for an empty name.
  TagData::Regist_userTagDataList(9, 4, 7, "Again");
  ASSERT_EQ(udat.userTagDataList_.Size(), 1);
  EXPECT_EQ(Shown(udat.userTagDataList_.ElementAt(0)->Get_name()), Language::LT("ﾀｯｸﾞﾁｰﾑ"));
  // A third member of -1 means a team of two. It does not match the trio that contains both
  // wrestlers until the pair is registered itself.
  EXPECT_EQ(TagData::Get_userTagDataList(4, 7, -1), nullptr);
  TagData::Regist_userTagDataList(7, 4, -1, "Pair");
  EXPECT_EQ(Shown(TagData::Get_userTagDataList(4, 7, -1)->Get_name()), "Pair");
  EXPECT_EQ(TagData::Get_userTagDataList(7, 9, 4)->Get_charaNum(), 3);
  udat.userTagDataList_.RemoveAllElements();
}

// A team named by the line-up's suggestion in one language keeps that name in another: the
// suggestion is one of the game's texts, and the player's team is drawn as it was saved.
TEST_F(RivalsTest, AKeptSuggestionNamesThePlayersTeamAsSavedAfterAChangeOfLanguage) {
  if (Language::Japanese()) GTEST_SKIP() << "Japanese texts stay as they are";
  UserData& udat = *UserData::GetInstance();
  udat.userTagDataList_.RemoveAllElements();
  TagData::Regist_userTagDataList(4, 7, 9, "3ﾀｯｸﾞﾁｰﾑ");
  TagData::Regist_userTagDataList(4, 7, -1, "");
  // The table is set after the teams are made and has an entry for both names, so a name treated
  // as a game text would now show in English.
  Language::SetTextTable({{"3ﾀｯｸﾞﾁｰﾑ", "Trio"}, {"ﾀｯｸﾞﾁｰﾑ", "Tag Team"}});
  EXPECT_EQ(Shown(TagData::Get_userTagDataList(4, 7, 9)->Get_name()), "3ﾀｯｸﾞﾁｰﾑ");
  EXPECT_EQ(Shown(TagData::Get_userTagDataList(4, 7, -1)->Get_name()), "ﾀｯｸﾞﾁｰﾑ")
      << "the default name, given in the language of the day the team was made";
  // A name set again, as the name panel gives back a kept name, is marked once.
  const auto team = TagData::Get_userTagDataList(4, 7, 9);
  team->Set_name(team->Get_name());
  EXPECT_EQ(Shown(team->Get_name()), "3ﾀｯｸﾞﾁｰﾑ");
  // The saved name is one character longer than the text because of the mark for the player's own
  // names. Setting it again must not add a second one.
  EXPECT_EQ(team->Get_name().Length(), String("3ﾀｯｸﾞﾁｰﾑ").Length() + 1);
  // The text table is shared by the whole program, so it is cleared to keep later tests from
  // translating with it.
  Language::ClearTextTable();
  udat.userTagDataList_.RemoveAllElements();
}

TEST_F(RivalsTest, ATeamRowCountsItsMembersBeforeAndAfterANewGame) {
  // The -1 in "5&-1&7" is an empty place: three places, two members, and no character at index 1.
  TagData row(String("0\tPair\t100\t0\t5&-1&7\t\t0"));
  EXPECT_EQ(row.Get_charaNum(), 2);
  row.NewGame();
  EXPECT_EQ(row.Get_charaNum(), 2);
  EXPECT_EQ(row.Get_charaData(1), nullptr);
  row.On_gameFlag(TagData::GAMEFLAG_MATCHENTRY_RECRUIT);
  EXPECT_EQ(row.Get_matchEntryCost(), 0);
  row.Change_matchState(2);
  // The match state does not go back, so 2 remains after a change to 1.
  row.Change_matchState(1);
  EXPECT_EQ(row.Get_matchState(), 2);
  const Bytes bytes = Written([&](java::io::OutputStream& os) { row.Serialize(os); });
  // Comes to 59 bytes; the 2 + 4 is the name "Pair" after its length, which lets an object made
  // without a row get its name back.
  EXPECT_EQ(bytes.Length(), 2 + 1 + 2 + 11 * 4 + 2 + 4 + 4);
  TagData copy;
  copy.Deserialize(*Reader(bytes));
  EXPECT_EQ(copy.Get_name(), "Pair");
  test::DataTest::Expect tooMany;
  // Twelve values is one more than the eleven a record holds, and the read must refuse it.
  tooMany.Short(0).Byte(0).Short(12);
  EXPECT_THROW(copy.Deserialize(*Reader(tooMany.Done())), Exception);
}

// A trade row: the difficulty, the wrestler and the success script given.
std::string Trade(int difficulty, const std::string& success) {
  return "0\tkey\t" + std::to_string(difficulty) + "\t20\t60\t4\t\t\t" + success +
         "\t1000\t0\t0\t0\t1";
}

TEST_F(RivalsTest, AnOfferWhoseSuccessNamesNoWrestlerIsATableError) {
  // A script without a wrestler is rejected as soon as the row is built, whether it has other
  // pieces or is empty. With "0,500&22,4" the second piece supplies wrestler 4.
  EXPECT_THROW(TradeData(String(Trade(100, "0,500"))), Exception);
  EXPECT_THROW(TradeData(String(Trade(100, ""))), Exception);
  const TradeData row(String(Trade(100, "0,500&22,4")));
  EXPECT_EQ(row.Get_tradeCharaDataId(), 4);
}

TEST_F(RivalsTest, TheDifficultyWordFollowsThePromotionsStanding) {
  struct Case {
    int team;
    int difficulty;
    int index;
  };
  // The index runs from 0 to 6 across a band around the promotion's standing. For 1500 the band is
  // 1000 to 2000 with 1500 in the middle at 3; for 0 it is 0 to 50, so 25 gives 3 and 900 is held
  // at 6.
  for (const Case& c :
       {Case{0, 0, 0}, Case{0, 25, 3}, Case{0, 50, 6}, Case{0, 900, 6}, Case{1500, 1000, 0},
        Case{1500, 2000, 6}, Case{1500, 1500, 3}, Case{49, 49, 3}}) {
    EXPECT_EQ(TradeData::Get_difficultIndex(c.team, c.difficulty), c.index)
        << c.team << " " << c.difficulty;
  }
}

TEST_F(RivalsTest, AnOfferResetsKeepsItsLoadedDifficultyAndSavesItsRecord) {
  TradeData row(String(Trade(100, "22,4")));
  row.NewGame();
  EXPECT_EQ(row.state_, TradeData::STATE_FINDED);
  EXPECT_FALSE(row.new_);
  struct Case {
    int count;
    int points;
  };
  // Points are 10 for the first negotiation and 10 more for each earlier one, held at 30: a count
  // of 1 gives 20, a count of 5 still gives 30.
  for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{5, 30}}) {
    row.paramI_[TradeData::PARAMI_NEGO_NUM] = c.count;
    EXPECT_EQ(row.Get_negoSuccess_rPoint(), c.points);
  }
  row.difficult_ = 77;
  row.feelPt_ = 55;
  const Bytes bytes = Written([&](java::io::OutputStream& os) { row.Serialize(os); });
  test::DataTest::Expect expected;
  // The final 5 is the negotiation count left by the last case of the loop above; 77 and 55 were
  // set by hand, and 60 and 1000 come from the row.
  expected.Short(1).Byte(0).Short(77).Short(55).Short(60).Int(1000).Short(0).Short(2).Int(0).Int(5);
  EXPECT_TRUE(bytes.SameElements(expected.Done()));
  TradeData copy(String(Trade(30, "22,4")));
  copy.Deserialize(*Reader(bytes));
  // A new game after loading keeps the loaded difficulty 77 instead of the row's 30, but puts the
  // feeling points back to the row's 20.
  copy.NewGame();
  EXPECT_EQ(copy.difficult_, 77);
  EXPECT_EQ(copy.feelPt_, 20);
  // The new mark is raised on the change from unfound to found. The state is set back by hand
  // first, because the new game already left it found; repeating the found state must not raise
  // the mark again.
  copy.state_ = TradeData::STATE_UNFINDED;
  copy.ChangeState(TradeData::STATE_FINDED);
  EXPECT_TRUE(copy.new_);
  copy.new_ = false;
  copy.ChangeState(TradeData::STATE_FINDED);
  EXPECT_FALSE(copy.new_);
}

}  // namespace
