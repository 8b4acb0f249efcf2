#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// A named combination of moves. The game keeps the table but reads none of its lists.
class ActionCombiData : public BaseData {
 public:
  static constexpr int SPPROCTYPE_DATA_MOVE = 1;
  static constexpr int SPPROCTYPE_DAMAGE_ANIME = 2;
  static constexpr int SPPROCTYPE_NOTUSE_PRIINFO = 4;
  static constexpr int SPPROCTYPE_JUMP_ROTATE = 8;
  static constexpr int SPPROCTYPE_ANIMELOOP = 16;
  static constexpr int SPPROCTYPE_NOTINANIME = 32;
  static constexpr int PARAMI_MAX = 0;

  ActionCombiData() { Init(); }
  explicit ActionCombiData(const String& src);
  void Load(const String& src);
  void Init() { paramI_ = Array<int>(PARAMI_MAX); }
  static void Setting() {}
  void ChangeState(int nextState) {
    state_ = nextState;
    stateCnt_ = 0;
  }
  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }

  String tag_;
  String name_;
  int spProcType_ = 0;
  // Move ids in order.
  Array<int> actionDataIdAry_{Array<int>(0)};
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
};

}  // namespace quilmar::data
