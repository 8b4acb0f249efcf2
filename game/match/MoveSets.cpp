#include "game/match/ActionCombiData.h"
#include "game/match/ActionSetData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

ActionCombiData::ActionCombiData(const String& src) {
  Load(src);
  Init();
}

void ActionCombiData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  tag_ = cells.Text(1);
  name_ = cells.Text(2);
  spProcType_ = cells.Int(3);
  actionDataIdAry_ = cells.IntList(4);
  flag_ = cells.Int(5);
}

ActionSetData::ActionSetData(const String& src) {
  Load(src);
  Init();
}

void ActionSetData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  name_ = cells.Text(1);
  for (int i = 0; i < LIST_NUM; i++)
    actionInfoAry_[i] = game::GameUtil::Load_intAry2(cells.Text(2 + i));
  flag_ = cells.Int(6);
}

}  // namespace quilmar::data
