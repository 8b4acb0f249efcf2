/*
 * Holds two constant tables of 20 entries each, one of numbers and one of Japanese caption lines,
 * whose positions correspond.
 */
#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The press conference before a match.
struct PressConference {
  // Falls within both tables' range of 0 to 19: at 16, PC_ANIME holds 58 and PC_BTMSTR is empty.
  static constexpr int PC_ANIMEIDX_111_FRIEND_UP = 16;
  // Keep the positions in step with PC_BTMSTR: entries 7 and 14 hold 58 where the caption is the
  // excitement line, and the sole -1, at 10, meets the prompt to choose a comment.
  static constexpr FixedArray<int, 20> PC_ANIME{10, 0, 0, 0,  0,  0,  10, 58, 10, 0,
                                                -1, 0, 0, 10, 58, 10, 58, 10, 0,  0};
  // The numbered marks are not in reading order: entry 1 uses <2>, entry 3 <1> and entry 9 <0>, so
  // the first wrestler asked to comment is <1> and the next is <0>.
  static inline const FixedArray<String, 20> PC_BTMSTR{"",
                                                       "これから <2> の",
                                                       "記者会見を開始します。",
                                                       "まず<1>選手、コメントをお願いします！",
                                                       "コメントありがとうございます！",
                                                       "コメントありがとうございます！",
                                                       "コメントありがとうございます！",
                                                       "盛り上がってまいりました!",
                                                       "",
                                                       "続いて、<0>選手、コメントをお願いします！",
                                                       "コメントを選びましょう！",
                                                       "コメントありがとうございます！",
                                                       "コメントありがとうございます！",
                                                       "コメントありがとうございます！",
                                                       "盛り上がってまいりました!",
                                                       "",
                                                       "",
                                                       "",
                                                       "これにて記者会見を終わります。",
                                                       "試合まで待ちきれませんね！"};
};

}  // namespace quilmar::form
