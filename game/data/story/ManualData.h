#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// One page of the in-game manual; page i is row i.
class ManualData : public BaseData {
 public:
  ManualData() = default;
  explicit ManualData(const String& src);
  void Load(const String& src);
  void Init() {}

  String title_;
  String text_;
};

}  // namespace quilmar::data
