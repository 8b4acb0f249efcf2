#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The goods development: its machine, its scene and the input of everything at once.
struct Devel {
  // The development window's title; translated where it is drawn.
  static inline const String MAGICPOT_NAME = "グッズ開発";
  static inline int magicPotCharaDataId = 0;
  static constexpr FixedArray<int, 4> MP_JUMP_ANIME{4, 6, 10, 12};
  static constexpr FixedArray<int, 7> MAGICPOT_ANIME_P2{10, 6, 10, 12, 10, 20, 10};
  static constexpr int MAGICPOT_ANIMEINDEX_P2_00_WAIT = 0, MAGICPOT_ANIMEINDEX_P2_04_WAIT = 6;
  static inline bool MAGICPOT_USE_ALLINITEM = false;
};

}  // namespace quilmar::form
