#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The screens after a match: the result, the audience's presents and the growth.
struct AfterMatch {
  static constexpr FixedArray<int, 3> ANIME_AFTERMATCH_PRESENT{10, -1, 10};
  static constexpr int ANIME_AP_IDX_0_WAIT = 0, ANIME_AP_IDX_1_ANIME = 1, ANIME_AP_IDX_2_WAIT = 2;
  static constexpr FixedArray<FixedArray<int, 2>, 3> PRIZEPATTERN_DATA{
      {{{30, 50}}, {{30, 20}}, {{30, 20}}}};
  static inline FixedArray<int, 3> WORK_PRIZEPATTERN_ARY{};
  static constexpr FixedArray<int, 4> AMPL_ANIME{10, 16, 26, 36};
  static constexpr int AMPL_ANIME_0_WAIT = 0, AMPL_ANIME_1_OPENEFF = 1, AMPL_ANIME_2_SLIDE = 2,
                       AMPL_ANIME_3_WAIT = 3;
  static constexpr FixedArray<int, 3> AFTERMACH_GLOW_ANIME{0, 20, 24};
  static constexpr FixedArray<FixedArray<int, 3>, 2> AFTERMATCH_GLOW_BONUS_FUKIDASHI_RATE{
      {{{70, 25, 5}}, {{20, 50, 30}}}};
  static constexpr FixedArray<FixedArray<int, 2>, 2> AFTERMATCH_GLOW_FUKIDASHINUM_DATA{
      {{{3, 5}}, {{6, 9}}}};
  static inline FixedArray<int, 3> AFTERMATCH_GLOW_BONUS_ARY{};
  static inline FixedArray<FixedArray<int, 5>, 3> AMG_ADD_ATTACKTYPE{};
  // The audience's presents: how many spectators bring one, and from what shown excitement.
  static int Get_afterMatchPresent_charaNum(int voltage);
  static int Get_afterMatchPresent_appearVoltage(int index);
};

}  // namespace quilmar::form
