/*
 * Defines the row of the move combination table: its text columns, a state with a counter that
 * restarts on each change, and a bit test for its special handling.
 */
#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// A named combination of moves. The game keeps the table but reads none of its lists.
class ActionCombiData : public BaseData {
 public:
  static constexpr int SPPROCTYPE_DATA_MOVE = enums::move_bits::DATA_MOVE;
  static constexpr int SPPROCTYPE_DAMAGE_ANIME = enums::move_bits::DAMAGE_ANIME;
  static constexpr int SPPROCTYPE_NOTUSE_PRIINFO = enums::move_bits::NO_SAVED_POSE;
  static constexpr int SPPROCTYPE_JUMP_ROTATE = enums::move_bits::JUMP_ROTATE;
  static constexpr int SPPROCTYPE_ANIMELOOP = enums::move_bits::LOOP;
  static constexpr int SPPROCTYPE_NOTINANIME = enums::move_bits::NO_EASING;
  static constexpr int PARAMI_MAX = 0;

  ActionCombiData() { Init(); }
  explicit ActionCombiData(const String& src);
  void Load(const String& src);
  // PARAMI_MAX is 0, so the array exists but has no slot; it has to be raised before an index can
  // be used.
  void Init() { paramI_ = Array<int>(PARAMI_MAX); }
  static void Setting() {}
  void ChangeState(int nextState) {
    state_ = nextState;
    // Restarts even when nextState equals the present state.
    stateCnt_ = 0;
  }
  // One shared bit is enough.
  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }

  String tag_;
  String name_;
  int spProcType_ = 0;
  // Move ids in order.
  Array<int> actionDataIdAry_{Array<int>(0)};
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
};

}  // namespace quilmar::data
