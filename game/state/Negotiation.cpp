/*
 * Decides a three-step negotiation in one go, then answers frame by frame what the meter, the gain
 * figure and the comment show. SetNegotiateResult draws each step's result and gain, builds the
 * meter values and picks the approaches, so it has to run before the frame getters are asked. The
 * results stay in member arrays; the getters look them up by step and draw nothing random, so the
 * same frame gives the same answer until the next negotiation is set.
 */
#include <algorithm>

#include "framework/foundation/diagnostics/Log.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using pivra::morla::util::Log;

namespace {

constexpr int STEP_NUM = 3;
constexpr int EVA_WIDTH_SOURCE_MAX = 1500;
constexpr int EVA_WIDTH_MIN = 50;
constexpr int EVA_WIDTH_MAX = 500;
constexpr int BIG_SUCCESS_DRAW_MAX = 14;
constexpr int BIG_SUCCESS_ADD = 30;
// One step of the meter lasts the scene's step; its gain shows from frame 90.
constexpr int STEP_TIME = UserData::SPANIME_ONE[8];
constexpr int GAIN_FRAME = UserData::SPANIME_ONE[6];

bool IsSuccess(int result) {
  return result == UserData::NEGOTIATE_RET_SUCCESS || result == UserData::NEGOTIATE_RET_SUCCESS2;
}

}  // namespace

// The whole negotiation is decided when the screen opens; the screen only plays it back.
void UserData::SetNegotiateResult(int init_value, int difficultEva, int /*subFormType*/) {
  const int eva = Get_organizationPopularEva();
  const int width =
      GameUtil::RateConvert(eva, 0, EVA_WIDTH_SOURCE_MAX, EVA_WIDTH_MIN, EVA_WIDTH_MAX, true);
  // An even match gives FPT_UPRATE_CENTER, and the rate moves to its maximum or minimum as the gap
  // reaches the width. The width grows with eva from 50 to 500, so the same gap counts for less at
  // a high value.
  const int sub = eva - difficultEva;
  const int successRate =
      sub >= 0 ? GameUtil::RateConvert(sub, 0, width, FPT_UPRATE_CENTER, FPT_UPRATE_MAX, true)
               : GameUtil::RateConvert(-sub, width, 0, FPT_UPRATE_MIN, FPT_UPRATE_CENTER, true);
  // Shifts the gap from -width..width to 0..2 * width, so an even match falls in the middle of
  // each gain range.
  const int x = sub + width;
  const int successGain =
      GameUtil::RateConvert(x, 0, 2 * width, FPT_UP_CIR_MIN, FPT_UP_CIR_MAX, true);
  const int normalGain = GameUtil::RateConvert(x, 0, 2 * width, FPT_UP_M_MIN, FPT_UP_M_MAX, true);
  const int failGain =
      GameUtil::RateConvert(x, 0, 2 * width, FPT_UP_RECT_MIN, FPT_UP_RECT_MAX, true);
  Log::Info(String("negotiation: success ") + successRate + "%, gains " + successGain + ", " +
            normalGain + ", " + failGain);
  int total = init_value;
  for (int i = 0; i < STEP_NUM; i++) {
    int result = 0;
    int gain = 0;
    const int draw = GameUtil::Random(100);
    if (draw < successRate) {
      result = NEGOTIATE_RET_SUCCESS;
      gain = successGain;
      const int big = GameUtil::Random(100);
      // The bound is inclusive: draws 0 to 14 make 15 chances in 100.
      if (big <= BIG_SUCCESS_DRAW_MAX) {
        result = NEGOTIATE_RET_SUCCESS2;
        gain += BIG_SUCCESS_ADD;
      }
    } else {
      // A missed first draw gets a second at the same rate. At 60 percent that makes 60 successes,
      // 24 normal results and 16 fails in 100.
      const int second = GameUtil::Random(100);
      if (second < successRate) {
        result = NEGOTIATE_RET_NORMAL;
        gain = normalGain;
      } else {
        result = NEGOTIATE_RET_FAIL;
        gain = failGain;
      }
    }
    total += gain;
    // A step that fills the meter is shown as a success; the total keeps what it added.
    if (total >= FEELPT_MAX && result != NEGOTIATE_RET_SUCCESS2) {
      result = NEGOTIATE_RET_SUCCESS;
      gain = successGain;
    }
    NEGOTIATE_RESULT_TH[i] = result;
    NEGOTIATE_RESULT_VALUE[i] = gain;
  }
  // Entry i is the meter before step i and entry i + 1 the meter after it. A start of 20 with
  // gains 10, 40 and 10 gives 20, 30, 70, 80 before the cap.
  NEGOTIATE_RESULT_DISPVALUE[0] = init_value;
  for (int i = 0; i < STEP_NUM; i++) {
    NEGOTIATE_RESULT_DISPVALUE[i + 1] = NEGOTIATE_RESULT_DISPVALUE[i] + NEGOTIATE_RESULT_VALUE[i];
  }
  for (int& value : NEGOTIATE_RESULT_DISPVALUE) value = std::min(value, FEELPT_MAX);
  SetSponsorItemIndex();
  for (int i = 0; i < STEP_NUM; i++) {
    EF_COMMENT_SETTING[i][0] = SPONSOR_ITEMID[i];
    EF_COMMENT_SETTING[i][1] = GameUtil::Random(2);
    Log::Info(String("negotiation step ") + i + ": approach " + EF_COMMENT_SETTING[i][0] +
              ", comment " + EF_COMMENT_SETTING[i][1]);
  }
}

// Reads the step results, so it must follow the loop that fills them. A normal result draws from
// the fail table too.
void UserData::SetSponsorItemIndex() {
  for (int i = 0; i < STEP_NUM; i++) {
    SPONSOR_ITEMID[i] = IsSuccess(NEGOTIATE_RESULT_TH[i])
                            ? GameUtil::GetAryRateIndex2(SPONSOR_RATEARY_SUCCESS)
                            : GameUtil::GetAryRateIndex2(SPONSOR_RATEARY_FAIL);
  }
}

// `form` is the screen's finish flag: once it is 1 the meter stands full.
int UserData::GetFeelPtEf(int frame, int /*time*/, int form) {
  if (form == 1) return FEELPT_MAX;
  const int step = frame / STEP_TIME;
  if (step > 2) return NEGOTIATE_RESULT_DISPVALUE[3];
  return GameUtil::RateConvert(frame % STEP_TIME, GAIN_FRAME, GAIN_FRAME + SPONSOR_EF_CNTANIME_TIME,
                               NEGOTIATE_RESULT_DISPVALUE[step],
                               NEGOTIATE_RESULT_DISPVALUE[step + 1], true);
}

Array<int> UserData::GetAddFeelPtEf(int frame, int /*time*/) {
  // Slot 1 is not cleared, so it has meaning only while slot 0 is not 0.
  EF_VALUE[0] = 0;
  if (frame % STEP_TIME < GAIN_FRAME) return EF_VALUE;
  const int step = std::min(frame / STEP_TIME, STEP_NUM - 1);
  EF_VALUE[0] = IsSuccess(NEGOTIATE_RESULT_TH[step]) ? 2 : 1;
  EF_VALUE[1] = NEGOTIATE_RESULT_VALUE[step];
  return EF_VALUE;
}

Array<int> UserData::GetFeelPtEfCommentParam(int frame, int time) {
  // The step length comes from the caller here; 0 is taken as the first step, which avoids
  // dividing by it.
  const int step = time == 0 ? 0 : std::min(frame / time, STEP_NUM - 1);
  EF_COMMENT[0] = 1;
  EF_COMMENT[1] = EF_COMMENT_SETTING[step][0];
  EF_COMMENT[2] = EF_COMMENT_SETTING[step][1];
  return EF_COMMENT;
}

String UserData::GetFeelPtEfRetStr(int retFeelPt) {
  if (retFeelPt >= 100) return FPER_STR[0];
  if (retFeelPt >= 75) return FPER_STR[1];
  if (retFeelPt >= 50) return FPER_STR[2];
  if (retFeelPt >= 25) return FPER_STR[3];
  return FPER_STR[4];
}

}  // namespace quilmar::game
