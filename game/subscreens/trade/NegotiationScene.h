#pragma once

#include "framework/foundation/Core.h"
#include "game/state/UserDataConstants.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class TradeData;
}  // namespace quilmar::data

namespace quilmar::form {

// The negotiation scene of an acquisition and its success: the timings of the meter's steps, of
// the sparkles and of the success picture's flash.
struct NegotiationScene {
  // A sparkle's frames: dim until 3, bright until 7, dim again until 9, when it is gone.
  static constexpr FixedArray<int, 3> SPEF_ONE_EFTIME{3, 7, 9};
  // Marks within one step of the state's SPANIME_ONE: the approach flies from P1 to P2, sparkles to
  // P4, and the gain shows from P5; the step ends at P6.
  static constexpr int SPAIDX_P0_WAIT = 0, SPAIDX_P1_F_ST = 1, SPAIDX_P2_THROW = 2,
                       SPAIDX_P3_EFEND = 3, SPAIDX_P4_EFF = 4, SPAIDX_P41_WAIT = 5,
                       SPAIDX_P5_RET = 6, SPAIDX_P51_WAIT = 7, SPAIDX_P6_GETPOINT = 8;
  // Three times the one-wrestler timing, and the waits around it.
  static constexpr FixedArray<int, 5> SPALLANIME_TIME{
      5, 3 * game::UserDataConstants::SPANIME_ONE[8] + 5,
      3 * game::UserDataConstants::SPANIME_ONE[8] + 15,
      3 * game::UserDataConstants::SPANIME_ONE[8] + 27,
      3 * game::UserDataConstants::SPANIME_ONE[8] + 37};
  static constexpr int SPAALLIDX_P0_WAIT = 0, SPAALLIDX_P1_METER = 1, SPAALLIDX_P2_WAIT = 2,
                       SPAALLIDX_P3_SCROLL = 3, SPAALLIDX_P4_WAIT = 4;
  static constexpr FixedArray<int, 6> SPBTMBOARD_ANIME{90, 100, 105, 125, 315, 325};
  static constexpr FixedArray<int, 7> TRADE_PAYCOINEFF_ANIME{10, 22, 32, 57, 62, 76, 81};
  // {frames, lit}: a blink of 86 frames, the rows laid end to end.
  static constexpr FixedArray<FixedArray<int, 2>, 12> TRADE_FLUSHTIME{{{{20, 0}},
                                                                       {{2, 1}},
                                                                       {{10, 0}},
                                                                       {{2, 1}},
                                                                       {{2, 0}},
                                                                       {{2, 1}},
                                                                       {{25, 0}},
                                                                       {{2, 1}},
                                                                       {{15, 0}},
                                                                       {{2, 1}},
                                                                       {{2, 0}},
                                                                       {{2, 1}}}};
  // The scene's frame count lives in valueAry[TRADE_EF_CNT]; sparkles are [delay, variant,
  // position] entries of arys_, one list per step.
  static constexpr int TRADE_EF_CNT = 0, TRADE_EF_END = 6;
  static constexpr int TARADE_ANIME_TIME = 50;
  static constexpr FixedArray<FixedArray<int, 2>, 4> SPEF_POS{
      {{{-13, -3}}, {{-10, -14}}, {{11, -12}}, {{12, 2}}}};
  // Whether the success picture's flash is lit at a frame count (an 86-frame pattern).
  static bool Is_flushTime(int updateCnt);
  // Five sparkles a step, every one of the four places taken once and one of them twice.
  static Array<Vector<>> CreateSponsorGetEffect();
  // The scene frame of step i's sound (the approach lands), and the frame a skip jumps to.
  static int Get_tradeEffStepFrame(int step);
  // One frame of the scene: three while the decision key is held.
  static int Step_tradeEffCount(int count, bool held);
  // Where the decision key takes a scene whose meter is full: the next step, else the result.
  static int Skip_tradeEffCount(int count);
  // The meter's feeling shown at a scene frame.
  static int Get_tradeEffFeel(int count);
  // The sound of a step's outcome: success, partial, failure, great success.
  static int Get_tradeEffStepSe(int kind);
  // The end of the scene: the candidate keeps the feeling reached; true when it joins.
  static bool Finish_tradeEff(data::TradeData& row);
  // The candidate joins: fans, employment, popups, scripts, points and the welcome party.
  static void Finish_tradeSuccess(const Ptr<data::TradeData>& row);
  // The negotiation with a candidate, once paid.
  static Ref<SubForm> Open(const Ptr<data::TradeData>& candidate);
};

}  // namespace quilmar::form
