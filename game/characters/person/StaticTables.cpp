// The person class's tables that cannot be constants of the header.
#include "game/characters/Character2.h"

namespace quilmar::game {

using Vector3D = Character2::Vector3D;

// Y is 0 in both rows. The second row is not the first moved by a fixed amount: its first entry
// differs by -11 in X and +12 in Z, its last by -13 and +15, so an edit to one row cannot be
// carried to the other by adding a constant.
const FixedArray<FixedArray<Vector3D, 4>, 2> Character2::SHOT_OFFPOS{
    FixedArray<Vector3D, 4>{Vector3D(-28, 0, -2), Vector3D(-9, 0, 29), Vector3D(-28, 0, 9),
                            Vector3D(5, 0, 31)},
    FixedArray<Vector3D, 4>{Vector3D(-39, 0, 10), Vector3D(-20, 0, 38), Vector3D(-39, 0, 18),
                            Vector3D(-8, 0, 46)}};
const FixedArray<const char*, 5> Character2::TESTDRAW_ACTION_ROOTINFO_NAME{
    "NONE", "POSTUREDAMAGE", "STAMINA", "ACTIONINFO", "DEPTH"};
// The last two names are in half-width katakana, so a search for the full-width spelling misses
// them.
const FixedArray<const char*, 4> Character2::POSTURETYPE_NAME{"通常", "中やられ", "ﾀﾞｳﾝ1", "ﾀﾞｳﾝ2"};
// MOVE_TO3COUNT, MOVE_TOCHECK_GIVEUP and MOVE_TOKO at 3 to 5 stand three places before their
// targets at 6 to 8; a name inserted early shifts the index of those after it.
const FixedArray<const char*, 13> Character2::REFEREE_STATE_NAME{"PREPARE",
                                                                 "NORMAL",
                                                                 "MOVE",
                                                                 "MOVE_TO3COUNT",
                                                                 "MOVE_TOCHECK_GIVEUP",
                                                                 "MOVE_TOKO",
                                                                 "3COUNT",
                                                                 "CHECK_GIVEUP",
                                                                 "KO",
                                                                 "BREAK",
                                                                 "MOVE_WIN",
                                                                 "WIN",
                                                                 "DRAW_WAIT"};

}  // namespace quilmar::game
