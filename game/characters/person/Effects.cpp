// The effects a person shows above itself, and its speech balloons.
#include "game/characters/Character2.h"

namespace quilmar::game {

// Per effect id: type, rise distance in pixels, rise or animation time, life in advances.
const FixedArray<FixedArray<int, Character2::ED_END + 1>, Character2::EFF_MAX>
    Character2::EFFECT_DATA{FixedArray<int, 4>{0, 0, 0, 20},   FixedArray<int, 4>{0, 0, 0, 0},
                            FixedArray<int, 4>{0, 0, 0, 0},    FixedArray<int, 4>{0, 0, 0, 40},
                            FixedArray<int, 4>{0, 0, 0, 28},   FixedArray<int, 4>{1, 24, 10, 20},
                            FixedArray<int, 4>{1, 20, 10, 28}, FixedArray<int, 4>{1, 20, 10, 28},
                            FixedArray<int, 4>{1, 15, 10, 68}, FixedArray<int, 4>{2, 0, 20, 20},
                            FixedArray<int, 4>{2, 0, 36, 36},  FixedArray<int, 4>{2, 0, 30, 30},
                            FixedArray<int, 4>{2, 0, 16, 16},  FixedArray<int, 4>{2, 0, 59, 59},
                            FixedArray<int, 4>{2, 0, 59, 59},  FixedArray<int, 4>{2, 0, 8, 8},
                            FixedArray<int, 4>{2, 0, 1, 1},    FixedArray<int, 4>{2, 0, 60, 60},
                            FixedArray<int, 4>{1, 20, 10, 28}, FixedArray<int, 4>{2, 0, 12, 12}};

}  // namespace quilmar::game
