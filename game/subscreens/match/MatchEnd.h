#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The ends of a match: a tournament's victory, the organisation's page and the match's end.
struct MatchEnd {
  static constexpr FixedArray<int, 4> ANIME_AMV{30, 50, 65, 145};
  static constexpr int ANIME_AMV_ID_0_FADEOUT = 0, ANIME_AMV_ID_1_STR = 1,
                       ANIME_AMV_ID_2_TROPHY = 2, ANIME_AMV_ID_3_EFF = 3;
  static constexpr int AMV_ANIMEONETIME = 3, AMV_EFF_OFF_H1 = 100, AMV_EFF_OFF_H2 = 50,
                       AMV_EFF_OFF_W1 = 100;
  static constexpr FixedArray<int, 7> ANIME_AGO{10, 40, 45, 57, 62, 102, 107};
  static constexpr int ANIME_AGO_IDX_0_WAIT = 0, ANIME_AGO_IDX_6_WAIT = 6;
  static constexpr int AGO_COMMENTID_NORMAL1 = 0, AGO_COMMENTID_NORMAL2 = 1,
                       AGO_COMMENTID_NORMAL3 = 2, AGO_COMMENTID_MATCHTIME_SHORT = 3,
                       AGO_COMMENTID_TOURNAMNET_WIN = 4, AGO_COMMENTID_TOURNAMNET_LOSE = 5,
                       AGO_COMMENTID_TOURNAMNET_VICTORY = 6;
  static inline const FixedArray<Array<String>, 7> AGO_COMMENT_DATA{
      Array<String>{"まあまあですね"},
      Array<String>{"ないすふぁいと!", "いい試合でした"},
      Array<String>{"感動した!", "盛り上がりました!"},
      Array<String>{"試合時間短い…"},
      Array<String>{"次もがんばって!"},
      Array<String>{"惜しかった！", "また挑戦してね"},
      Array<String>{"優勝おめでとう!"}};
  static constexpr FixedArray<FixedArray<int, 2>, 7> AGO_COMMENT_SEB{
      {{{6, 0}}, {{6, 6}}, {{6, 4}}, {{7, 7}}, {{6, 6}}, {{7, 7}}, {{6, 4}}}};
  // The end of every match: the excitement carried into the next one, the town camera and music.
  static void Proc_matchEnd();
};

}  // namespace quilmar::form
