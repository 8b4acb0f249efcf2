/*
 * Fills a picture layout from one table row, picks a random layout among the loaded rows that have
 * the wanted number of figures, and works out the order in which its figures are drawn. Both
 * lookups refill static work lists shared by all layouts, so calls must not overlap.
 */
#include "game/match/BattlePicData.h"

#include "Columns.h"
#include "game/shell/AppData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

BattlePicData::BattlePicData(const String& src) { Load(src); }

void BattlePicData::Load(const String& src) {
  namespace column = columns::battle_picture;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  name_ = cells.Text(column::NAME);
  num_ = cells.Int(column::NUM);
  scale_ = cells.IntList(column::SCALE);
  actionDataId_ = cells.IntList(column::MOVE);
  animeIndex_ = cells.IntList(column::STEP);
  offsetX_ = cells.IntList(column::X);
  offsetY_ = cells.IntList(column::Y);
  nameOffsetX_ = cells.IntList(column::NAME_X);
  nameOffsetY_ = cells.IntList(column::NAME_Y);
  depth_ = cells.IntList(column::DEPTH);
  flag_ = cells.Int(column::FLAG);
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
  // Pairs each figure with its depth so that the figure number survives the sort; depth_ needs at
  // least num_ entries. Depths 5, 2, 9 give the order 1, 0, 2, and depths 5, 5, 2 give 2, 1, 0.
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
  // orderIndex must lie between 0 and num_ - 1.
  return workDrawIndexList.ElementAt(orderIndex)[0];
}

}  // namespace quilmar::data
