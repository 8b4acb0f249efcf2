#include "game/match/BattlePicData.h"

#include "game/shell/AppData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

BattlePicData::BattlePicData(const String& src) { Load(src); }

void BattlePicData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  tag_ = cells.Text(1);
  name_ = cells.Text(2);
  num_ = cells.Int(3);
  scale_ = cells.IntList(4);
  actionDataId_ = cells.IntList(5);
  animeIndex_ = cells.IntList(6);
  offsetX_ = cells.IntList(7);
  offsetY_ = cells.IntList(8);
  nameOffsetX_ = cells.IntList(9);
  nameOffsetY_ = cells.IntList(10);
  depth_ = cells.IntList(11);
  flag_ = cells.Int(12);
}

Ptr<BattlePicData> BattlePicData::Get_drawBattlePicData(int charaNum) {
  workDataList.RemoveAllElements();
  for (const Ref<BattlePicData>& row : apdat().battlePicData_) {
    if (row->num_ == charaNum) workDataList.AddElement(row);
  }
  // Random(0) would give the raw draw, so an empty list gives none instead.
  if (workDataList.IsEmpty()) return nullptr;
  return workDataList.ElementAt(game::GameUtil::Random(workDataList.Size()));
}

int BattlePicData::Get_drawIndex(int orderIndex) const {
  workDrawIndexList.RemoveAllElements();
  for (int i = 0; i < num_; i++) workDrawIndexList.AddElement(Array<int>{i, depth_[i]});
  const int n = workDrawIndexList.Size();
  for (int p = 0; p < n - 1; p++) {
    for (int q = n - 1; q > p; q--) {
      const Array<int> atP = workDrawIndexList.ElementAt(p);
      const Array<int> atQ = workDrawIndexList.ElementAt(q);
      if (atQ[1] < atP[1]) {
        workDrawIndexList.SetElementAt(atQ, p);
        workDrawIndexList.SetElementAt(atP, q);
      }
    }
  }
  return workDrawIndexList.ElementAt(orderIndex)[0];
}

}  // namespace quilmar::data
