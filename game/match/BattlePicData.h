#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// A layout of the picture of all wrestlers of a match, shown before it starts. Figure f shows
// wrestler f mod s of side f / s, s being the team size.
class BattlePicData : public BaseData {
 public:
  BattlePicData() = default;
  explicit BattlePicData(const String& src);
  void Load(const String& src);
  static void Setting() {}

  // One of the layouts for that many figures, picked at random; none when the table has none.
  static Ptr<BattlePicData> Get_drawBattlePicData(int charaNum);
  // The figure drawn at a place of the drawing order: by increasing depth, ties as the exchange
  // leaves them.
  int Get_drawIndex(int orderIndex) const;

  String tag_;
  String name_;
  int num_ = 0;
  // Per figure.
  Array<int> scale_{Array<int>(0)};
  Array<int> actionDataId_{Array<int>(0)};
  Array<int> animeIndex_{Array<int>(0)};
  Array<int> offsetX_{Array<int>(0)};
  Array<int> offsetY_{Array<int>(0)};
  Array<int> nameOffsetX_{Array<int>(0)};
  Array<int> nameOffsetY_{Array<int>(0)};
  Array<int> depth_{Array<int>(0)};

  // {figure, depth} pairs of the last drawing order, and the layouts of the last pick.
  static inline Vector<Array<int>> workDrawIndexList;
  static inline Vector<Ptr<BattlePicData>> workDataList;
};

}  // namespace quilmar::data
