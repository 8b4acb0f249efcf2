#include "game/data/story/ManualData.h"
#include "game/data/story/PopupData.h"

namespace quilmar::data {

ManualData::ManualData(const String& src) { Load(src); }

void ManualData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  title_ = cells.Text(1);
  text_ = cells.Text(2);
}

PopupData::PopupData(const String& src) { Load(src); }

void PopupData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  dispTime_ = cells.Int(1);
  wait_ = cells.Int(2);
  str_ = cells.Text(3);
  windowCharaId_ = cells.Int(4);
  windowCharaSeb_ = cells.Int(5);
  backColor_ = cells.Int(6);
  flag_ = cells.Int(7);
}

void PopupData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

}  // namespace quilmar::data
