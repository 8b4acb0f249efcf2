#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The request for a rank-up, asked from the menu or (`weekly`) by the week's check once the
// terms are met.
struct RankUp {
  static constexpr int TOWNRANKUP_NEW_ANIME_IDX_04_STARANIME = 4,
                       TOWNRANKUP_NEW_ANIME_IDX_06_JUMPCHEER = 6;
  static constexpr int WORKI_TOWNRANKUPANIMENEW_CONFETTI_CNT = 0;
  static constexpr int TOWNRANKUPANIMENEW_JUMP_HEIGHT = 8;
  static constexpr FixedArray<int, 8> TOWNRANKUP_NEW_ANIME1{30, 60, 75, 95, 105, 125, 165, 225};
  static constexpr int TOWNRANKUP_NEW_ANIME_IDX_00_WAIT = 0, TOWNRANKUP_NEW_ANIME_IDX_07_WAIT = 7;
  static constexpr FixedArray<int, 2> TOWNRANKUPANIMENEW_JUMP_ANIME{20, 30};
  static constexpr FixedArray<FixedArray<int, 2>, 3> RANKUPANIMENEW_BACKCHARA_POS{
      {{{33, 73}}, {{122, 67}}, {{148, 73}}}};
  static constexpr FixedArray<FixedArray<int, 2>, 2> WORK_RANKUPANIMENEW_CHARAPOSDATA{
      {{{89, 125}}, {{120, 125}}}};
  static inline FixedArray<int, 2> work_rankUpAnimeNew_charaPos{};
  static Ref<SubForm> OpenRequest(bool weekly);
  // How many of the four terms the last check found met.
  static int Get_rankUpTermMetNum();
  // The event a refused request runs: 39 with three terms met, else 38.
  static int Get_rankUpRefusalEvent(int metNum);
  // The ceremony's phase at a frame: the first whose end is above it, else the last.
  static int Get_rankUpAnimeNew_phase(int frame);
  // The close of the ceremony: the rank rises, new facilities are announced, the rank-up party
  // opens and the town music returns.
  static void Finish_townRankUp();
  // The position of a ceremony figure: 3 the presenter, 1 the receiver, any other the trophy;
  // count is the cheer counter.
  static FixedArray<int, 2> Get_rankUpAnimeNew_charaPos(int windowCharaId, int phase, int count);
};

}  // namespace quilmar::form
