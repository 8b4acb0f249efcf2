#pragma once

#include "framework/foundation/Core.h"
#include "game/state/UserDataConstants.h"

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
};

}  // namespace quilmar::form
