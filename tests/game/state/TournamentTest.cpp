/*
 * Follows a knockout tournament of eight from its start to its champion, and checks that its
 * rounds survive saving. Start fills the first of three rounds in the state's list;
 * FinishRound_tournament decides the computer bouts of a round and seats the winners in the next,
 * while Add_tournamentRound separately moves the state's current round number. Tests that play
 * several rounds must therefore finish a round before they advance the number. Pairings are rows
 * of integers holding the two ids, the two player marks and the result. The last tests write
 * single rounds to bytes and read them back, whole and damaged.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/town/GameUtil.h"
#include "tests/game/state/StateFixture.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using pivra::morla::util::StreamUtil;
using quilmar::game::GameUtil;
using quilmar::game::TournamentRound;
using quilmar::game::UserData;

class TournamentTest : public test::StateTest {
 protected:
  TournamentTest() {
    // Organization 2 lists nine entrants, 1 to 9; organization 3 only six.
    Org(2).tournamentMemberAry_ = Array<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    Org(3).tournamentMemberAry_ = Array<int>{1, 2, 3, 4, 5, 6};
    // The seating draws from this shared generator, so a fixed seed gives each test the same
    // bracket.
    GameUtil::random.SetSeed(7);
  }
  TournamentRound& Round(int index) { return *state.tournamentRoundList_[index]; }
  bool Start(int organization) {
    return TournamentRound::Start_tournament(hub.organizationData_[organization],
                                             hub.characterData_[0], 1);
  }
};

TEST_F(TournamentTest, ABracketSeatsThePlayerAndTheFirstSevenEntrants) {
  ASSERT_TRUE(Start(2));
  ASSERT_EQ(state.tournamentRoundList_.Size(), 3);
  EXPECT_EQ(state.Get_tournamentRound(), 0);
  TournamentRound& first = Round(0);
  // Player 0 and the first seven of the nine listed entrants fill the eight seats; 8 and 9 are
  // left out.
  EXPECT_EQ(first.memberInfoList_.Size(), 8);
  ASSERT_EQ(first.battleInfoAry_.Length(), 4);
  EXPECT_EQ(first.battleInfoAry_[0][TournamentRound::BATTLEINFO_DATAID_1], 0);
  EXPECT_EQ(first.battleInfoAry_[0][TournamentRound::BATTLEINFO_ISUSER_1], 1);
  std::set<int> seated;
  for (const Array<int>& battle : first.battleInfoAry_) {
    seated.insert(battle[TournamentRound::BATTLEINFO_DATAID_1]);
    seated.insert(battle[TournamentRound::BATTLEINFO_DATAID_2]);
    EXPECT_EQ(battle[TournamentRound::BATTLEINFO_ISUSER_2], 0);
  }
  // A set of eight different ids over four bouts also proves that nobody is seated twice.
  EXPECT_EQ(seated, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // Later rounds exist from the start with their number set, but stay empty until the round before
  // them is finished.
  for (int r = 1; r < 3; r++) {
    EXPECT_EQ(Round(r).Get_round(), r);
    EXPECT_EQ(Round(r).memberInfoList_.Size(), 0);
    EXPECT_EQ(Round(r).battleInfoAry_.Length(), 0);
  }
  EXPECT_EQ(TournamentRound::Get_user_matchEnemyData(0),
            hub.characterData_[first.battleInfoAry_[0][TournamentRound::BATTLEINFO_DATAID_2]]);
  // Round 1 has no pairings yet, so there is no opponent to return.
  EXPECT_FALSE(TournamentRound::Get_user_matchEnemyData(1));
}

// With fewer than seven entrants later rounds would get odd counts; nothing is started.
TEST_F(TournamentTest, AnOrganizationWithFewerThanSevenEntrantsIsRefused) {
  ASSERT_TRUE(Start(2));
  const auto before = state.tournamentRoundList_;
  // Moves the current round to 1, so a refused start that still reset the number would show up as
  // 0.
  state.Add_tournamentRound();
  EXPECT_FALSE(Start(3));
  EXPECT_FALSE(Start(1));
  EXPECT_TRUE(state.tournamentRoundList_ == before);
  EXPECT_EQ(state.Get_tournamentRound(), 1);
  EXPECT_FALSE(TournamentRound::Is_tournamentAble(hub.organizationData_[3]));
}

TEST_F(TournamentTest, RoundTitlesCountTheBracketOfEight) {
  ASSERT_TRUE(Start(2));
  // Nine listed entrants still make a bracket of eight, so the third round is the final.
  EXPECT_EQ(Round(0).Get_roundStr(), "1回戦");
  EXPECT_EQ(Round(1).Get_roundStr(), "2回戦");
  EXPECT_EQ(Round(2).Get_roundStr(), "決勝戦");
  // Only the length of the list changes here. Neither 15 nor 7 entrants may alter the titles,
  // since the bracket has eight seats either way.
  Org(2).tournamentMemberAry_ = Array<int>(15);
  EXPECT_EQ(Round(2).Get_roundStr(), "決勝戦");
  Org(2).tournamentMemberAry_ = Array<int>(7);
  EXPECT_EQ(Round(1).Get_roundStr(), "2回戦");
}

// The bout replays the three table draws from where table mode starts.
TEST_F(TournamentTest, AComputerBoutEasesTheChanceAndPullsItTowardEven) {
  struct Case {
    const char* what;
    int organization;
    int ratingA, ratingB;
    int chance;  // before the two pulls
  };
  const Case cases[] = {
      {"both ratings 0", 4, 0, 0, 95},        {"equal ratings", 4, 300, 300, 50},
      {"A far stronger", 4, 800, 200, 95},    {"A far weaker", 4, 200, 800, 5},
      {"open tournament, even", 1, 0, 0, 95}, {"open tournament, weaker", 1, 100, 900, 5}};
  // One row per organization id, in percent: how often the chance is moved halfway to 50, then how
  // often it is set to exactly 50. Row 0 has no pulls at all.
  const int pulls[5][2] = {{0, 0}, {30, 12}, {21, 9}, {11, 5}, {1, 1}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Start(2));
    TournamentRound& round = Round(0);
    // Changes only the organization the round refers to, which selects the row of pulls. The
    // seated entrants are still those of organization 2.
    round.Set_organizationDataId(c.organization);
    const int a = round.battleInfoAry_[1][TournamentRound::BATTLEINFO_DATAID_1];
    const int b = round.battleInfoAry_[1][TournamentRound::BATTLEINFO_DATAID_2];
    // The rated pair is read from the bracket after each start, because the seating can differ
    // from case to case.
    SetRating(a, c.ratingA);
    SetRating(b, c.ratingB);
    for (int seed = 0; seed < 60; seed++) {
      GameUtil::random.SetSeed(seed);
      // Drawing from a copy tells where the bout will start in the table without advancing the
      // real generator.
      auto copy = GameUtil::random;
      const int start = std::abs(Mod(copy.NextInt(), 100));
      const auto draw = [&](int k) {
        // The draws are consecutive and wrap at the end of the table: a start of 98 reads entries
        // 98, 99 and 0.
        return Mod(GameUtil::RANDTABLE_DATA[(start + k) % 100], 100);
      };
      int v = c.chance;
      // Integer division drops the fraction: 95 becomes 95 - 22 = 73, and 5 becomes 5 + 22 = 27. A
      // chance of 50 does not move.
      if (draw(0) < pulls[c.organization][0]) v = v - (v - 50) / 2;
      // The second pull replaces whatever the first left. The bout uses up both draws whether or
      // not a pull happens, so the winner is decided by the third draw in each case.
      if (draw(1) < pulls[c.organization][1]) v = 50;
      round.Battle_npc(1);
      // The chance belongs to side A. With a chance of 73, a draw of 72 gives result 0, a win for
      // A, and 73 gives result 1, a win for B.
      EXPECT_EQ(round.battleInfoAry_[1][TournamentRound::BATTLEINFO_RESULT], draw(2) >= v ? 1 : 0)
          << c.what << ", seed " << seed;
      // The bout must switch table mode off again, or later random numbers would keep coming from
      // the table.
      EXPECT_FALSE(GameUtil::USE_RANDTABLE);
    }
  }
}

TEST_F(TournamentTest, AWinningPlayerStaysInFrontUntilTheFinal) {
  ASSERT_TRUE(Start(2));
  for (int r = 0; r < 2; r++) {
    Round(r).FinishRound_tournament(true);
    TournamentRound& next = Round(r + 1);
    // Each round halves the field: 4 entrants in 2 bouts after the first round, then 2 entrants in
    // 1 bout.
    EXPECT_EQ(next.memberInfoList_.Size(), 4 >> r);
    EXPECT_EQ(next.battleInfoAry_.Length(), 2 >> r);
    EXPECT_EQ(next.battleInfoAry_[0][TournamentRound::BATTLEINFO_DATAID_1], 0);
    EXPECT_EQ(next.battleInfoAry_[0][TournamentRound::BATTLEINFO_ISUSER_1], 1);
    // Every bout but the player's was decided, and its winner moved on.
    for (int i = 1; i < Round(r).battleInfoAry_.Length(); i++) {
      const Array<int>& battle = Round(r).battleInfoAry_[i];
      // The result doubles as an index: 0 picks the id of side A in slot 0, and 1 that of side B
      // in slot 1. This holds as long as the two ids stay the first slots of a pairing.
      const int winner = battle[battle[TournamentRound::BATTLEINFO_RESULT]];
      bool movedOn = false;
      for (const Array<int>& member : next.memberInfoList_) movedOn |= member[0] == winner;
      EXPECT_TRUE(movedOn);
    }
    state.Add_tournamentRound();
  }
  // The current round is now the final, and no round follows it.
  EXPECT_FALSE(state.Get_nextTournamentRound());
  const int championBefore = Org(2).paramI_[OrganizationData::PARAMI_CHAMPION_DATAID];
  Round(2).FinishRound_tournament(true);
  // Winning the final does not name the champion in this call and opens no popup, unlike losing
  // it, which does both at once.
  EXPECT_EQ(Org(2).paramI_[OrganizationData::PARAMI_CHAMPION_DATAID], championBefore);
  EXPECT_FALSE(hub.Cheack_existPopup(20));
}

TEST_F(TournamentTest, APlayerOutInTheFirstRoundLeavesTheRestToBePlayedOut) {
  ASSERT_TRUE(Start(2));
  Round(0).FinishRound_tournament(false);
  // The front seat of the next round goes to a computer entrant when the player is out.
  EXPECT_EQ(Round(1).memberInfoList_[0][TournamentRound::MEMBERINFO_ISUSERDATA], 0);
  // Steps past the round just finished, so the automatic play begins with round 1, whose bouts are
  // still open.
  state.Add_tournamentRound();
  TournamentRound::Finish_tournament_auto_noneUser();
  EXPECT_EQ(state.Get_tournamentRound(), 2);
  ASSERT_EQ(Round(2).battleInfoAry_.Length(), 1);
  const Array<int>& final = Round(2).battleInfoAry_[0];
  const int champion = final[final[TournamentRound::BATTLEINFO_RESULT]];
  EXPECT_NE(champion, 0);
  EXPECT_EQ(Org(2).paramI_[OrganizationData::PARAMI_CHAMPION_DATAID], champion);
  // Here the victory is left as a flag with the organization and champion kept beside it in the
  // parameters, whereas losing the final opens the popup directly.
  EXPECT_TRUE(state.Check_gameFlag(UserData::GAMEFLAG_TVIC_POPUP));
  EXPECT_EQ(state.paramI_[UserData::PARAMI_SAVE_TVIC_ORGANIZAION], 2);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_SAVE_TVIC_CHARA], champion);
}

TEST_F(TournamentTest, LosingTheFinalCrownsTheOpponentAtOnce) {
  ASSERT_TRUE(Start(2));
  Round(0).FinishRound_tournament(true);
  state.Add_tournamentRound();
  Round(1).FinishRound_tournament(true);
  state.Add_tournamentRound();
  // The player holds side A of the final's single bout, so side B is the opponent who must become
  // champion.
  const int opponent = Round(2).battleInfoAry_[0][TournamentRound::BATTLEINFO_DATAID_2];
  Round(2).FinishRound_tournament(false);
  EXPECT_EQ(Org(2).paramI_[OrganizationData::PARAMI_CHAMPION_DATAID], opponent);
  EXPECT_TRUE(hub.Cheack_existPopup(20));
  EXPECT_FALSE(state.Check_gameFlag(UserData::GAMEFLAG_TVIC_POPUP));
}

TEST_F(TournamentTest, TheTitleOfAFinishedTournamentIsTheOrdinaryOne) {
  ASSERT_TRUE(Start(2));
  state.Regist_matchEntry(hub.organizationData_[2], 1, hub.characterData_[3], nullptr, true);
  EXPECT_EQ(state.Get_matchTitle1(false), Org(2).Get_tournament_name(1) + " 1回戦");
  // The rounds are numbered 0 to 2, so 3 means that the tournament is over. The rounds are still
  // in the list, yet no current one may be found and the title falls back to the ordinary form.
  state.paramI_[UserData::PARAMI_TOURNAMENT_ROUND] = 3;
  EXPECT_FALSE(state.Get_nowTournamentRound());
  EXPECT_EQ(state.Get_matchTitle1(true), Org(2).Get_name() + "ｼﾝｸﾞﾙﾏｯﾁ");
}

TEST_F(TournamentTest, TheBracketOverridesADifferentBookedOpponent) {
  ASSERT_TRUE(Start(2));
  const auto bracket = TournamentRound::Get_user_matchEnemyData(0);
  state.Regist_matchEntry(hub.organizationData_[2], 1, bracket, nullptr, true);
  // A booking that already agrees with the bracket has to come through unchanged.
  state.Check_tournamentEnemy();
  EXPECT_EQ(state.Get_matchEntry_enemy_charaData(), bracket);
  // Any id other than the bracket's opponent will do. Neither 10 nor 11 is among the entrants 1 to
  // 9, so the booking is plainly a stranger.
  const int other = bracket->id_ == 11 ? 10 : 11;
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_CHARADATAID] = other;
  state.Check_tournamentEnemy();
  EXPECT_EQ(state.Get_matchEntry_enemy_charaData(), bracket);
}

class TournamentRecordTest : public TournamentTest {
 protected:
  static Bytes Record(TournamentRound& round) {
    ByteArrayOutputStream out;
    round.Serialize(out);
    return out.ToByteArray();
  }
};

TEST_F(TournamentRecordTest, ARoundReadsBackToTheSameBytes) {
  ASSERT_TRUE(Start(2));
  Round(0).FinishRound_tournament(true);
  // The three rounds cover different contents: round 0 with its results, round 1 newly seated and
  // round 2 still empty.
  for (int r = 0; r < 3; r++) {
    const Bytes bytes = Record(Round(r));
    TournamentRound copy;
    ByteArrayInputStream in(bytes);
    copy.Deserialize(in);
    EXPECT_TRUE(Record(copy).SameElements(bytes)) << r;
  }
}

// Each case rewrites one short or int of the record of round 1 (4 ints, 4 entrants, 2 pairings).
TEST_F(TournamentRecordTest, ADamagedRoundFailsTheLoadAndChangesNothing) {
  ASSERT_TRUE(Start(2));
  Round(0).FinishRound_tournament(true);
  const Bytes good = Record(Round(1));
  // The offsets follow the layout: a two-byte count and four ints end at 18, the entrant count
  // takes 18 and 19, and four entrants of 2 + 8 bytes each reach the pairing count at 60.
  const int params = 2 + 4 * 4;
  const int members = params + 2;
  const int battles = members + 4 * (2 + 2 * 4);
  struct Case {
    const char* what;
    int at;
    int value;
    bool isShort;
  };
  // Shorts here are counts and ints are stored values. The side B case lands at 60 + 8 = 68,
  // behind the pairing count, the length of the first pairing and its side A.
  const Case cases[] = {
      {"five round values", 0, 5, true},
      {"an organization outside the table", 2 + 2 * 4, 5, false},
      {"a negative entrant count", params, -1, true},
      {"an entrant of three values", members + 2 * 0, 3, true},
      {"an entrant outside the table", members + 2, WRESTLERS, false},
      {"a negative pairing count", battles, -2, true},
      {"a pairing of six values", battles + 2, 6, true},
      {"a side B outside the table", battles + 4 + 4, -1, false},
  };
  for (const Case& c : cases) {
    Bytes bad = good.Clone();
    if (c.isShort) {
      bad[c.at] = static_cast<int8_t>(c.value >> 8);
      bad[c.at + 1] = static_cast<int8_t>(c.value);
    } else {
      // Writes the int with its high byte first, so 5 becomes 0, 0, 0, 5.
      for (int k = 0; k < 4; k++) bad[c.at + k] = static_cast<int8_t>(c.value >> (24 - 8 * k));
    }
    TournamentRound round;
    // A marker that no loaded round would give. It must survive even when the damage sits in the
    // pairings, after the round number and entrants have been read, so nothing may be stored
    // before the whole record has passed its checks.
    round.Set_round(9);
    ByteArrayInputStream in(bad);
    EXPECT_THROW(round.Deserialize(in), IOException) << c.what;
    EXPECT_EQ(round.Get_round(), 9) << c.what;
    EXPECT_EQ(round.memberInfoList_.Size(), 0) << c.what;
  }
}

}  // namespace
