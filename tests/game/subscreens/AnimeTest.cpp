/*
 * Steps the animation counters of a SubForm by hand, one update standing for one frame, with no
 * screen stack involved. Init_anime loads the state times, then Update_anime moves the counter on
 * and returns 1 once the last state is over; its first argument says whether a key is pressed.
 * Times are read either per state, with a counter that restarts, or as end points on one running
 * counter. The last test covers the separate value tween, which is given the frame number by its
 * caller.
 */
#include <gtest/gtest.h>

#include "game/subscreens/SubForm.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::form::SubForm;

TEST(AnimeMachine, StatesEndByTimeAndTheMachineFinishes) {
  SubForm f(SubForm::TYPE_PRIMATCH_ENTER_STUDIUM);
  f.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL, {10, 20});
  // The tenth update already switches to state 1 yet returns 0: the return value reports the end
  // of the whole run, not of a state.
  for (int i = 0; i < 10; i++) EXPECT_EQ(f.Update_anime(false, true), 0);
  EXPECT_EQ(f.Get_animeState(), 1);
  EXPECT_EQ(f.Get_animeStateCnt(), 0);
  EXPECT_EQ(f.Get_animeStateTime(), 20);
  int last = 0;
  for (int i = 0; i < 20; i++) last = f.Update_anime(false, true);
  EXPECT_EQ(last, 1);
  EXPECT_TRUE(f.Is_anime_finish());
  // Updating a finished animation is allowed and goes on returning 1.
  EXPECT_EQ(f.Update_anime(false, true), 1);
}

TEST(AnimeMachine, AKeyCutsAStateShortOnlyAfterElevenFrames) {
  SubForm f(SubForm::TYPE_PRIMATCH_ENTER_STUDIUM);
  f.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL, {40, 20});
  for (int i = 0; i < 4; i++) f.Update_anime(false, true);
  f.Update_anime(true, true);  // counter 5
  EXPECT_EQ(f.Get_animeStateCnt(), 5);
  for (int i = 0; i < 5; i++) f.Update_anime(false, true);
  f.Update_anime(true, true);  // counter 11: jumps to the state's time
  EXPECT_EQ(f.Get_animeState(), 0);
  // The jump completes the counter but leaves the state open; the next update, with no key, is
  // what closes it and raises the change flag.
  EXPECT_EQ(f.Get_animeStateCnt(), 40);
  f.Update_anime(false, true);
  EXPECT_EQ(f.Get_animeState(), 1);
  EXPECT_EQ(f.animeAry_[SubForm::ANIME_CHANGE_NEXTSTATE], 1);
}

TEST(AnimeMachine, WaitingAndInstantStates) {
  SubForm f(SubForm::TYPE_PRIMATCH_ENTER_STUDIUM);
  f.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL, {0, -1, 20});
  f.Update_anime(false, true);  // a 0-frame state closes on its first update
  EXPECT_EQ(f.Get_animeState(), 1);
  for (int i = 0; i < 50; i++) f.Update_anime(true, true);
  EXPECT_EQ(f.Get_animeState(), 1) << "a state of time -1 waits for the screen";
  // With -1 the machine moves on from state 1 to state 2 and restarts the counter; the 0 returned
  // says that a state is left to play.
  EXPECT_EQ(f.Proc_animeState_nextOk(-1), 0);
  EXPECT_EQ(f.Get_animeState(), 2);
  EXPECT_EQ(f.Get_animeStateCnt(), 0);
  // Past the last state: 1, the changed flag, and the counters left alone.
  SubForm g(SubForm::TYPE_PRIMATCH_ENTER_STUDIUM);
  g.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL, {10, -1, 20});
  for (int i = 0; i < 4; i++) g.Update_anime(false, false);
  EXPECT_EQ(g.Proc_animeState_nextOk(3), 1);
  EXPECT_EQ(g.Get_animeState(), 3);
  EXPECT_EQ(g.Get_animeStateCnt(), 4);
  EXPECT_EQ(g.animeAry_[SubForm::ANIME_CHANGE_NEXTSTATE], 1);
  EXPECT_TRUE(g.Is_anime_finish());
}

TEST(AnimeMachine, ACursorStateWaitsForAKeyOnceItsTimeIsOver) {
  SubForm f(SubForm::TYPE_PRIMATCH_ENTER_STUDIUM);
  f.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL, {20, 10});
  // State 0 becomes a cursor state: 30 updates overrun its 20 frames without closing it.
  f.Regist_anime_btmCursor({0});
  for (int i = 0; i < 30; i++) f.Update_anime(false, true);
  EXPECT_EQ(f.Get_animeState(), 0);
  f.Update_anime(true, true);
  EXPECT_EQ(f.Get_animeState(), 1);
  // A key before the time is up only completes it; a further key closes it.
  SubForm g(SubForm::TYPE_PRIMATCH_ENTER_STUDIUM);
  g.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL, {40, 10});
  g.Regist_anime_btmCursor({0});
  // The key falls on the eleventh update, the first at which it counts, and takes the counter to
  // 40. A plain state would close on the next update without a key; this one needs a second key.
  for (int i = 0; i < 11; i++) g.Update_anime(i == 10, true);
  EXPECT_EQ(g.Get_animeState(), 0);
  EXPECT_EQ(g.Get_animeStateCnt(), 40);
  g.Update_anime(false, true);
  EXPECT_EQ(g.Get_animeState(), 0);
  g.Update_anime(true, true);
  EXPECT_EQ(g.Get_animeState(), 1);
}

TEST(AnimeMachine, CumulativeTimesPickTheSegment) {
  SubForm f(SubForm::TYPE_AFTERMATCH_PRESENT_LIST);
  // The times are end points, so counter 12 lies in segment 1, which runs from 10 to 16: step 2 of
  // 6.
  f.Init_anime(SubForm::ANIMETYPE_TIMESUM, {10, 16, 26, 36});
  for (int i = 0; i < 12; i++) f.Update_anime(false, true);
  EXPECT_EQ(f.Get_animeState(), 1);
  EXPECT_EQ(f.Get_animeStepCnt(), 2);
  EXPECT_EQ(f.Get_animeStepTime(), 6);
  // The key is accepted just 3 frames into the segment, so the eleven-frame wait does not start
  // again with each segment here.
  f.Update_anime(true, true);  // counter 13: jumps to 16
  EXPECT_EQ(f.Get_animeStateCnt(), 16);
  int result = 0;
  while (f.Get_animeStateCnt() < 35) result = f.Update_anime(false, true);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(f.Is_anime_finish());
  EXPECT_EQ(f.Update_anime(false, true), 1);
  EXPECT_TRUE(f.Is_anime_finish());
}

TEST(ValueTween, HopsSlidesAndStaggers) {
  SubForm f(SubForm::TYPE_AFTERMATCH_GLOW);
  // Three records are made from two starting values; the record without one starts at 0.
  f.Create_anime_valueAnime(3, {100, 50});
  EXPECT_EQ(f.animeValueAry_[1][SubForm::ANIME_VALUE_NOW], 50);
  EXPECT_EQ(f.animeValueAry_[2][SubForm::ANIME_VALUE_NOW], 0);
  f.Regist_anime_valueAnime(30, 0);
  f.Regist_anime_valueAnime(30, 1);
  auto now = [&](int record) { return f.animeValueAry_[record][SubForm::ANIME_VALUE_NOW]; };
  auto hop = [&](int record) { return f.animeValueAry_[record][SubForm::ANIME_VALUE_ADD_AY]; };
  bool hopped = false;
  for (int t = 0; t <= 26; t++) {
    f.Update_anime_valueAnime(t, nullptr);
    EXPECT_EQ(now(0), 100) << t;
    // The hop offset of record 0 may be nonzero just from frame 5 to 16, and a negative offset
    // must turn up there. Its value stays at 100 until the slide begins after frame 26.
    if (t < 5 || t > 16) {
      EXPECT_EQ(hop(0), 0) << t;
    }
    if (hop(0) < 0) hopped = true;
  }
  EXPECT_TRUE(hopped);
  f.Update_anime_valueAnime(37, nullptr);
  // The figures fit an even slide of 20 frames: at 37, ten frames in, 30 * 10 / 20 adds 15 to 100.
  // Record 1 is at 30 * 4 / 20, which adds 6 to 50.
  EXPECT_EQ(now(0), 115);
  EXPECT_EQ(now(1), 56);  // six frames behind: 4 frames into its slide
  f.Update_anime_valueAnime(47, nullptr);
  EXPECT_EQ(now(0), 130);
  // A listed record moves without the stagger.
  f.Regist_anime_valueAnime(10, 2);
  f.Update_anime_valueAnime(47, {2});
  // Staggered, record 2 would run twelve frames behind and still be on its way at 47; listed, it
  // has its full 10.
  EXPECT_EQ(now(2), 10);
  EXPECT_EQ(f.animeValueAry_[2][SubForm::ANIME_VALUE_EFF_STEP], 4);
}

}  // namespace
}  // namespace test
