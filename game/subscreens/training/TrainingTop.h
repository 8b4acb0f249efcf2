#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The special training's top and its choice of a menu.
struct TrainingTop {
  static constexpr int TRAININGTOP_SELECTID_0_PLAYER0 = 0, TRAININGTOP_SELECTID_2_PLAYER2 = 2,
                       TRAININGTOP_SELECTID_3_TRAININGSELECT = 3, TRAININGTOP_SELECTID_4_START = 4;
  static constexpr int WORKI_TRAININGTOP_POWERUP = 0, WORKI_TRAININGTOP_CHEERCNT = 1,
                       WORKI_TRAININGTOP_KEYWAIT = 2, WORKI_TRAININGTOP_MAX = 3;
  static constexpr int TRAINING_ASSISTAURA_COST = 30;
  static constexpr FixedArray<int, 4> TRAININGTOP_ROTATE_ANIME{2, 4, 6, 8};
};

}  // namespace quilmar::form
