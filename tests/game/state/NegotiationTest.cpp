/*
 * Checks the three-step negotiation: how its outcomes are rolled, how they are replayed as a
 * rising meter and which text closes it. `SetNegotiateResult` writes outcomes, gains and meter
 * values into static tables of `UserData`, and the display functions work out a frame from such
 * tables. A test must therefore fill the tables before it reads them.
 */
#include <gtest/gtest.h>

#include "game/town/GameUtil.h"
#include "tests/game/state/StateFixture.h"

namespace {

using quilmar::game::GameUtil;
using quilmar::game::UserData;

class NegotiationTest : public test::StateTest {
 protected:
  // The share of first steps that succeed, over many seeds.
  double FirstStepSuccess(int popularity, int difficulty) {
    state.Set_townPopularPoint(popularity);
    int successes = 0;
    for (int seed = 0; seed < 400; seed++) {
      // The generator is shared, so seeding before each roll makes the share repeatable.
      GameUtil::random.SetSeed(seed);
      state.SetNegotiateResult(0, difficulty, 0);
      const int result = UserData::NEGOTIATE_RESULT_TH[0];
      if (result == UserData::NEGOTIATE_RET_SUCCESS || result == UserData::NEGOTIATE_RET_SUCCESS2) {
        successes++;
      }
    }
    return successes / 400.0;
  }
};

TEST_F(NegotiationTest, EachStepGainsByItsOutcome) {
  // Popularity 0 against difficulty 0: gains 30, 20 and 10, a big success 60.
  state.Set_townPopularPoint(0);
  for (int seed = 0; seed < 100; seed++) {
    GameUtil::random.SetSeed(seed);
    state.SetNegotiateResult(10, 0, 0);
    int shown = 10;
    for (int i = 0; i < 3; i++) {
      // Indexed by the outcome code, hence the range check on `result` before its use.
      const int gains[4] = {30, 20, 10, 60};
      const int result = UserData::NEGOTIATE_RESULT_TH[i];
      ASSERT_GE(result, 0);
      ASSERT_LE(result, 3);
      // A step that fills the meter is shown as a plain success.
      const int gain = UserData::NEGOTIATE_RESULT_VALUE[i];
      EXPECT_EQ(gain, gains[result]) << seed << " step " << i;
      shown = std::min(shown + gain, 100);
      // Slot 0 holds the start and slot i + 1 the meter after step i, capped at 100. Outcomes 0,
      // 1, 2 from 10 would give 40, 60, 70.
      EXPECT_EQ(UserData::NEGOTIATE_RESULT_DISPVALUE[i + 1], shown);
      EXPECT_EQ(UserData::EF_COMMENT_SETTING[i][0], UserData::SPONSOR_ITEMID[i]);
      EXPECT_LT(UserData::EF_COMMENT_SETTING[i][1], 2);
    }
  }
}

TEST_F(NegotiationTest, AStartNearTheTopSucceedsAtOnce) {
  state.Set_townPopularPoint(0);
  for (int seed = 0; seed < 50; seed++) {
    GameUtil::random.SetSeed(seed);
    state.SetNegotiateResult(95, 400, 0);
    const int result = UserData::NEGOTIATE_RESULT_TH[0];
    // From 95 the first step fills the meter, so it must count as a success even at difficulty
    // 400.
    EXPECT_TRUE(result == UserData::NEGOTIATE_RET_SUCCESS ||
                result == UserData::NEGOTIATE_RET_SUCCESS2);
    EXPECT_EQ(UserData::NEGOTIATE_RESULT_DISPVALUE[0], 95);
    for (int i = 1; i < 4; i++) EXPECT_EQ(UserData::NEGOTIATE_RESULT_DISPVALUE[i], 100);
  }
}

TEST_F(NegotiationTest, TheChanceFollowsPopularityAgainstDifficulty) {
  // Popularity 3000 is an evaluation of 1500, the widest window of 500.
  EXPECT_LT(FirstStepSuccess(3000, 2000), 0.12);
  // Difficulty 1000 lies 500 below the evaluation and 2000 lies 500 above it, the two ends of the
  // window.
  EXPECT_GT(FirstStepSuccess(3000, 1000), 0.82);
  const double even = FirstStepSuccess(0, 0);
  // Over 400 seeds these bounds allow 101 to 179 successes.
  EXPECT_GT(even, 0.25);
  EXPECT_LT(even, 0.45);
}

TEST_F(NegotiationTest, TheMeterCountsUpEachStepAfterItsGainShows) {
  // Filled by hand so that no roll affects the figures below.
  UserData::NEGOTIATE_RESULT_DISPVALUE = {10, 40, 60, 100};
  UserData::NEGOTIATE_RESULT_TH = {UserData::NEGOTIATE_RET_SUCCESS, UserData::NEGOTIATE_RET_FAIL,
                                   UserData::NEGOTIATE_RET_SUCCESS2};
  UserData::NEGOTIATE_RESULT_VALUE = {30, 20, 40};
  EXPECT_EQ(UserData::GetFeelPtEf(0, 0, 0), 10);
  // A step lasts 127 frames. At frame 96 half of the first gain is counted, 10 + 15 = 25, and by
  // frame 102 of a step all of it is.
  EXPECT_EQ(UserData::GetFeelPtEf(96, 0, 0), 25);
  EXPECT_EQ(UserData::GetFeelPtEf(127 + 102, 0, 0), 60);
  EXPECT_EQ(UserData::GetFeelPtEf(381, 0, 0), 100);
  // With 1 as the last argument the final value shows at once, whatever the frame.
  EXPECT_EQ(UserData::GetFeelPtEf(5, 0, 1), 100);
  EXPECT_EQ(UserData::GetAddFeelPtEf(89, 0)[0], 0);
  // Frame 90 of the second step already reports its gain of 20.
  const Array<int> failed = UserData::GetAddFeelPtEf(127 + 90, 0);
  EXPECT_EQ(failed[0], 1);
  EXPECT_EQ(failed[1], 20);
  EXPECT_EQ(UserData::GetAddFeelPtEf(254 + 100, 0)[0], 2);
  UserData::EF_COMMENT_SETTING[2] = {6, 1};
  // 500 - 127 = 373 falls in the third step, frames 254 to 380, which matches entry 2.
  const Array<int> comment = UserData::GetFeelPtEfCommentParam(500, 127);
  EXPECT_EQ(comment[1], 6);
  EXPECT_EQ(comment[2], 1);
  EXPECT_EQ(UserData::GetFeelPtEfCommentParam(500, 0)[0], 1);
}

TEST_F(NegotiationTest, TheOutcomeTextFollowsTheFinalMeter) {
  // 100/99 and 25/24 fix two edges exactly.
  const std::pair<int, const char*> cases[] = {{100, "成功!"},
                                               {99, "あともう少し!"},
                                               {74, "手ごたえあり"},
                                               {25, "まだまだ"},
                                               {24, "かなり厳しい…。"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(UserData::GetFeelPtEfRetStr(value), text);
}

}  // namespace
