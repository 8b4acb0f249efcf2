#include <gtest/gtest.h>

#include "game/data/character/CharaSebData.h"
#include "game/match/ActionInfo.h"
#include "game/match/SynchroAction.h"
#include "tests/game/match/RingFixture.h"

namespace {

using quilmar::data::ActionData;
using quilmar::data::CommentaryCommentData;
using quilmar::data::CommentaryData;
using quilmar::game::Character2;
using quilmar::game::MatchInfo;
using quilmar::game::UserData;
using MatchManager = quilmar::game::MatchManager;

class CommentaryTest : public test::RingTest {
 protected:
  CommentaryTest() : director(*MatchManager::GetInstance()) {
    director.Init();
    director.matchInfoList_.Add(MakeRef<MatchInfo>());
    hub.commentaryCommentData_ = decltype(hub.commentaryCommentData_)(LINES.size());
    for (int i = 0; i < static_cast<int>(LINES.size()); i++) {
      auto line = MakeRef<CommentaryCommentData>();
      line->id_ = i;
      line->name_ = LINES[i];
      hub.commentaryCommentData_[i] = line;
    }
    hub.commentaryData_ = decltype(hub.commentaryData_)(0);
    state.On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
    TakeErrors();
  }
  ~CommentaryTest() override {
    state.Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
    director.Init();
  }

  // A trigger that always speaks the given lines.
  static Ref<CommentaryData> Trigger(Array<int> lines, int priority, int time = 30, int wait = 0) {
    auto row = MakeRef<CommentaryData>();
    row->commentary_comment_dataId_ = lines;
    row->commentary_priority_ = priority;
    row->commentary_rate_ = 100;
    row->commentary_time_ = time;
    row->registWait_ = wait;
    row->guestSeb_ = 9;
    return row;
  }
  // Gives the move a hit line that is always said: comment row `line`, at `priority`, shown for
  // `time` frames.
  static void GiveHitLine(ActionData& move, int line, int priority, int time) {
    move.commentaryHit_comment_dataId_ = {line};
    move.commentaryHit_priority_ = priority;
    move.commentaryHit_rate_ = 100;
    move.commentaryHit_time_ = time;
  }
  String Shown() const { return director.paramS_[MatchManager::PARAMS_COMMENTARY_STR]; }
  int ShownPriority() const { return director.paramI_[MatchManager::PARAMI_COMMENTARY_PRIORITY]; }
  void Frames(int n) {
    for (int i = 0; i < n; i++) {
      director.Update_commentary();
      director.Update_guestComment();
    }
  }

  static inline const std::vector<const char*> LINES{"まずは一発", "<0>がいった", "", "<技名>だ",
                                                     "連続だ"};
  MatchManager& director;
};

TEST_F(CommentaryTest, PriorityDecidesWhichLineStaysAndTheTableTimeStandsFor40) {
  director.Regist_commentary_fromCommentData(Trigger({1}, 5), "赤コーナー", 40, 0);
  EXPECT_EQ(Shown(), String("赤コーナーがいった"));
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_COMMENTARY_TIME], 30);
  // Lower priority is dropped; equal priority replaces the line at once.
  director.Regist_commentary_fromCommentData(Trigger({0}, 4), "", 40, 0);
  EXPECT_EQ(Shown(), String("赤コーナーがいった"));
  director.Regist_commentary_fromCommentData(Trigger({0}, 5), "", 12, 0);
  EXPECT_EQ(Shown(), String("まずは一発"));
  // It ends after its own time, and with it its priority.
  Frames(11);
  EXPECT_EQ(Shown(), String("まずは一発"));
  Frames(1);
  EXPECT_EQ(Shown(), String(""));
  EXPECT_EQ(ShownPriority(), 0);
  // An empty picked text, an empty list or no trigger says nothing.
  director.Regist_commentary_fromCommentData(Trigger({2}, 9), "", 40, 0);
  director.Regist_commentary_fromCommentData(Trigger(Array<int>(0), 9), "", 40, 0);
  director.Regist_commentary_fromCommentData(nullptr, "", 40, 0);
  EXPECT_EQ(Shown(), String(""));
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CommentaryTest, NothingIsSaidOutsideAMatch) {
  state.Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  director.Regist_commentary_fromCommentData(Trigger({0}, 1), "", 40, 0);
  director.Regist_commentary(nullptr, "x", 1, 10, 5, 0, false);
  EXPECT_EQ(Shown(), String(""));
  EXPECT_TRUE(director.commentDelayList_.IsEmpty());
}

TEST_F(CommentaryTest, ADelayedLineFiresInItsFrameAndMeetsThePriorityGateAgain) {
  director.Regist_commentary(nullptr, "あとで", 3, 20, 3, 0, false);
  Frames(2);
  EXPECT_EQ(Shown(), String(""));
  Frames(1);
  EXPECT_EQ(Shown(), String("あとで"));
  EXPECT_TRUE(director.commentDelayList_.IsEmpty());
  // A delayed line whose turn comes while a stronger one is on show is thrown away.
  director.Regist_commentary(nullptr, "弱い", 1, 20, 2, 0, false);
  director.Regist_commentary(nullptr, "強い", 8, 20, 0, 0, false);
  Frames(5);
  EXPECT_EQ(Shown(), String("強い"));
  EXPECT_TRUE(director.commentDelayList_.IsEmpty());
}

TEST_F(CommentaryTest, ALineWithoutPriorityYieldsToAnyLine) {
  const Ref<CommentaryData> performance = Trigger({0}, 9);
  CommentaryData::data_performance = performance;
  director.Regist_commentary_fromCommentData(performance, "", 40, 0);
  EXPECT_EQ(ShownPriority(), 0);
  director.Regist_commentary(nullptr, "どれでも", 0, 20, 0, 0, false);
  EXPECT_EQ(Shown(), String("どれでも"));
  director.Regist_commentary(nullptr, "次へ", 7, 20, 0, 0, true);
  EXPECT_EQ(ShownPriority(), 0);
  CommentaryData::data_performance = moment_;
}

TEST_F(CommentaryTest, AMoveNamesItselfAndAThirdBlowInARowAddsALineAndAGain) {
  Teams(1, 1);
  director.Set_battleThread(battle);
  const Ref<Character2> attacker = Member(0, 0);
  const Ref<ActionData> blow = hub.actionData_[0];
  blow->name_ = "張り手";
  GiveHitLine(*blow, 3, 2, 25);
  const Ref<CommentaryData> combo = Trigger({4}, 3, 50);
  CommentaryData::data_blow_3combo = combo;
  for (int i = 0; i < 3; i++) {
    attacker->attackDataList_.Add(Array<int>{0, 0});
    attacker->hitInfoList.Add({ActionData::ATTACKTYPE_BLOW, 1});
  }
  director.Regist_commentary_fromActionData(blow, MatchManager::REGISTCOMMENTARY_TYPE_HIT, attacker,
                                            40, 0, 0, nullptr);
  EXPECT_EQ(Shown(), String("張り手だ"));
  EXPECT_EQ(director.paramI_[MatchManager::PARAMI_COMMENTARY_TIME], 25);
  ASSERT_EQ(director.commentDelayList_.Size(), 1);
  EXPECT_EQ(director.commentDelayList_[0].wait, 20);
  ASSERT_EQ(director.registVoltageList_.Size(), 1);
  EXPECT_EQ(director.registVoltageList_[0][1], 10);
  Frames(20);
  EXPECT_EQ(Shown(), String("連続だ"));
  // A kind of type other than the two does nothing.
  const int before = director.commentDelayList_.Size();
  director.Regist_commentary_fromActionData(blow, 7, attacker, 40, 0, 0, nullptr);
  EXPECT_EQ(director.commentDelayList_.Size(), before);
  CommentaryData::data_blow_3combo = moment_;
  EXPECT_TRUE(TakeErrors().empty());
}

// The commentator never speaks of one move while the plate of the same side shows the next: the
// line goes when that plate takes another move, and stays for the other side's plate, for the same
// move again, and when it is about no move at all.
TEST_F(CommentaryTest, AMovesLineEndsWhenItsSidesPlateTakesAnotherMove) {
  Teams(1, 1);
  director.Set_battleThread(battle);
  const Ref<ActionData> blow = hub.actionData_[0];
  const Ref<ActionData> next = hub.actionData_[1];
  blow->name_ = "張り手";
  GiveHitLine(*blow, 3, 2, 40);
  const auto say = [&](int team) {
    director.Regist_commentary_fromActionData(blow, MatchManager::REGISTCOMMENTARY_TYPE_HIT,
                                              Member(team, 0), 40, 0, 0, nullptr);
    director.Regist_combo_actionData(team, blow);
    EXPECT_EQ(Shown(), String("張り手だ"));
  };
  for (const int team : {0, 1}) {
    say(team);
    director.Regist_combo_actionData(1 - team, next);
    director.Regist_combo_actionData(team, blow);
    EXPECT_EQ(Shown(), String("張り手だ")) << team;
    director.Regist_combo_actionData(team, next);
    EXPECT_EQ(Shown(), String("")) << team;
    EXPECT_EQ(ShownPriority(), 0) << team;
  }
  // A line about no move, said after the move's own, is no longer the move's.
  say(0);
  director.Regist_commentary_fromCommentData(Trigger({0}, 5), "", 40, 0);
  director.Regist_combo_actionData(0, next);
  EXPECT_EQ(Shown(), String("まずは一発"));
  // Nor is the next line, once the move's line has run out.
  Frames(40);
  director.Regist_combo_actionData(0, blow);
  say(0);
  Frames(40);
  director.Regist_commentary_fromCommentData(Trigger({4}, 0), "", 40, 0);
  director.Regist_combo_actionData(0, next);
  EXPECT_EQ(Shown(), String("連続だ"));
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CommentaryTest, AThirdBlowWithAnEmptyLineAddsTheGainAndBlocksNoLaterLine) {
  Teams(1, 1);
  director.Set_battleThread(battle);
  const Ref<Character2> attacker = Member(0, 0);
  const Ref<ActionData> blow = hub.actionData_[0];
  GiveHitLine(*blow, 0, 1, 5);
  for (int i = 0; i < 3; i++) {
    attacker->attackDataList_.Add(Array<int>{0, 0});
    attacker->hitInfoList.Add({ActionData::ATTACKTYPE_BLOW, 1});
  }
  // The trigger's only line has no text, or it lists no line at all.
  for (const Array<int>& lines : {Array<int>{2}, Array<int>(0)}) {
    director.Init();
    director.Set_battleThread(battle);
    // The table's link does not own its row: the row is held here for the round.
    const Ref<CommentaryData> combo = Trigger(lines, 9, 50);
    CommentaryData::data_blow_3combo = combo;
    director.Regist_commentary_fromActionData(blow, MatchManager::REGISTCOMMENTARY_TYPE_HIT,
                                              attacker, 40, 0, 0, nullptr);
    EXPECT_TRUE(director.commentDelayList_.IsEmpty());
    EXPECT_EQ(director.registVoltageList_.Size(), 1);
    Frames(25);
    EXPECT_EQ(ShownPriority(), 0);
    director.Regist_commentary(nullptr, "次の一言", 1, 20, 0, 0, false);
    EXPECT_EQ(Shown(), String("次の一言"));
  }
  CommentaryData::data_blow_3combo = moment_;
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CommentaryTest, TheRunOfOneAttackTypeIsTheShorterOfMovesAndHits) {
  struct Case {
    std::vector<int> moves;  // move ids: 0 blow, 1 throw
    std::vector<std::pair<int, int>> hits;
    int blows;
  };
  const std::vector<Case> cases{
      {{}, {}, 0},
      {{0, 0, 0}, {{1, 1}, {1, 1}, {1, 1}}, 3},
      {{1, 0, 0}, {{1, 1}, {1, 1}, {1, 1}}, 2},
      {{0, 0, 0}, {{1, 1}, {1, 0}, {1, 1}}, 1},
      {{0, 0, 0}, {{1, 1}, {1, 1}, {2, 1}}, 0},
  };
  Teams(1, 0);
  const Ref<Character2> chara = Member(0, 0);
  for (const Case& c : cases) {
    chara->attackDataList_.Clear();
    chara->hitInfoList.Clear();
    for (int id : c.moves) chara->attackDataList_.Add(Array<int>{id, 0});
    for (auto [type, hit] : c.hits) chara->hitInfoList.Add({type, hit});
    EXPECT_EQ(chara->Get_attackTypeComboNum(ActionData::ATTACKTYPE_BLOW), c.blows);
  }
}

TEST_F(CommentaryTest, TheLastPendingGuestCommentWinsAndAnEmptyTriggerSaysNothing) {
  // The pending comment points at its row, which the tables keep alive.
  const Ref<CommentaryData> first = Trigger({0}, 0, 15, 3);
  const Ref<CommentaryData> second = Trigger({1}, 0, 15, 2);
  director.Regist_guestComment(1, first, "");
  director.Regist_guestComment(0, second, "青");
  Frames(1);
  EXPECT_EQ(director.Get_guestComment_str(0), String(""));
  Frames(1);
  EXPECT_EQ(director.Get_guestComment_str(0), String("青がいった"));
  EXPECT_EQ(director.Get_guestComment_seb(0), 9);
  EXPECT_EQ(director.Get_guestComment_time(0), 15);
  EXPECT_EQ(director.Get_guestComment_str(1), String(""));
  EXPECT_FALSE(director.guestCommentDelay_.has_value());
  // Time up: the text goes, the guest stands again.
  Frames(15);
  EXPECT_EQ(director.Get_guestComment_str(0), String(""));
  const auto stand = quilmar::data::CharaSebSetData::data_stand;
  EXPECT_EQ(director.Get_guestComment_seb(0), stand ? stand->id_ : 0);
  // A trigger that lists no line leaves the side as it was.
  director.Regist_guestComment2(1, Trigger(Array<int>(0), 0), "");
  EXPECT_EQ(director.Get_guestComment_time(1), 0);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CommentaryTest, AMatchStartsWithNothingPendingFromTheLastOne) {
  const Ref<CommentaryData> row = Trigger({0}, 0, 15, 30);
  director.Regist_guestComment(0, row, "");
  director.Regist_commentary(nullptr, "後", 1, 20, 30, 0, false);
  director.Regist_combo_voltage(0, 15, 30);
  director.Init();
  EXPECT_FALSE(director.guestCommentDelay_.has_value());
  EXPECT_TRUE(director.commentDelayList_.IsEmpty());
  EXPECT_TRUE(director.registVoltageList_.IsEmpty());
}

}  // namespace
