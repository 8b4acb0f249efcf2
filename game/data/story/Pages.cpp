/*
 * Fills manual pages and popup messages from one table row apiece; the string constructors hand
 * the row straight to Load, which reads its cells by column.
 */
#include "Columns.h"
#include "game/data/story/ManualData.h"
#include "game/data/story/PopupData.h"

namespace quilmar::data {

ManualData::ManualData(const String& src) { Load(src); }

void ManualData::Load(const String& src) {
  namespace column = columns::manual;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  title_ = cells.Text(column::TITLE);
  text_ = cells.Text(column::TEXT);
}

PopupData::PopupData(const String& src) { Load(src); }

void PopupData::Load(const String& src) {
  namespace column = columns::popup;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  dispTime_ = cells.Int(column::TIME);
  wait_ = cells.Int(column::WAIT);
  str_ = cells.Text(column::TEXT);
  windowCharaId_ = cells.Int(column::CHARA);
  windowCharaSeb_ = cells.Int(column::SPRITE);
  backColor_ = cells.Int(column::BACK);
  flag_ = cells.Int(column::FLAG);
}

// The count restarts even when nextState equals the current state, so entering a state again runs
// it from 0.
void PopupData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

}  // namespace quilmar::data
