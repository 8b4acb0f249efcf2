/*
 * Turns one row of table text into an action combination or an action set: each constructor calls
 * Load, which fills the fields by column, and then Init, which therefore runs on fields already
 * filled.
 */
#include "Columns.h"
#include "game/match/ActionCombiData.h"
#include "game/match/ActionSetData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

ActionCombiData::ActionCombiData(const String& src) {
  Load(src);
  Init();
}

void ActionCombiData::Load(const String& src) {
  namespace column = columns::move_combination;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  actionDataIdAry_ = cells.IntList(column::MOVES);
  flag_ = cells.Int(column::FLAG);
}

ActionSetData::ActionSetData(const String& src) {
  Load(src);
  Init();
}

void ActionSetData::Load(const String& src) {
  namespace column = columns::move_set;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  // The order here fixes the meaning of each actionInfoAry_ index: 0 blows, 1 throws, 2 holds, 3
  // dives.
  constexpr FixedArray<int, LIST_NUM> LIST_COLUMNS{column::BLOWS, column::THROWS, column::HOLDS,
                                                   column::DIVES};
  for (int i = 0; i < LIST_NUM; i++)
    actionInfoAry_[i] = game::GameUtil::Load_intAry2(cells.Text(LIST_COLUMNS[i]));
  flag_ = cells.Int(column::FLAG);
}

}  // namespace quilmar::data
