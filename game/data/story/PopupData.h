#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// A timed popup message of the hub's popup queue.
class PopupData : public BaseData {
 public:
  PopupData() = default;
  explicit PopupData(const String& src);
  void Load(const String& src);

  static void Setting() {}
  void ChangeState(int nextState);

  int dispTime_ = 0;
  int wait_ = 0;
  String str_;
  int windowCharaId_ = 0;
  int windowCharaSeb_ = 0;
  int backColor_ = 0;
};

}  // namespace quilmar::data
