#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// A ready-made set of four move lists. The wrestler table names a set by id, but a wrestler's
// moves come from its own row: the table must load, and nothing reads it.
class ActionSetData : public BaseData {
 public:
  static constexpr int PARAMI_MAX = 0;
  static constexpr int LIST_NUM = 4;

  ActionSetData() { Init(); }
  explicit ActionSetData(const String& src);
  void Load(const String& src);
  void Init() { paramI_ = Array<int>(PARAMI_MAX); }
  static void Setting() {}
  void ChangeState(int nextState) {
    state_ = nextState;
    stateCnt_ = 0;
  }

  String tag_;
  String name_;
  FixedArray<Array<Array<int>>, LIST_NUM> actionInfoAry_{};
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
};

}  // namespace quilmar::data
