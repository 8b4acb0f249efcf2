#include "game/match/MatchGuestPosData.h"

#include "game/shell/AppData.h"

namespace quilmar::data {

namespace {
constexpr int DEFAULT_SEAT_SPACING = 50;
}

MatchGuestPosData::MatchGuestPosData(const String& src) {
  Init();
  Load(src);
}

void MatchGuestPosData::Init() {
  offPos_ = Array<int>{0, 0};
  num_ = Array<int>{1, 1};
  ma_ = Array<int>{DEFAULT_SEAT_SPACING, DEFAULT_SEAT_SPACING};
  addSeatX_ = Array<int>{0, 0};
  addSeatZ_ = Array<int>{0, 0};
}

void MatchGuestPosData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  tag_ = cells.Text(1);
  name_ = cells.Text(2);
  mapId_ = cells.Int(3);
  offPos_ = cells.IntList(4);
  num_ = cells.IntList(5);
  ma_ = cells.IntList(6);
  addSeatX_ = cells.IntList(7);
  addSeatZ_ = cells.IntList(8);
  direct_ = cells.Int(9);
  flag_ = cells.Int(10);
}

void MatchGuestPosData::Setting() {
  matchGuestPosDataList.RemoveAllElements();
  for (const Ref<MatchGuestPosData>& row : apdat().matchGuestPosData_) {
    matchGuestPosDataList.AddElement(row);
  }
}

void MatchGuestPosData::Renumber() {
  for (int i = 0; i < matchGuestPosDataList.Size(); i++)
    matchGuestPosDataList.ElementAt(i)->id_ = i;
}

void MatchGuestPosData::Add_data() {
  matchGuestPosDataList.InsertElementAt(MakeRef<MatchGuestPosData>(), editIndex_);
  Renumber();
}

void MatchGuestPosData::Delete_data() {
  if (editIndex_ >= matchGuestPosDataList.Size() || matchGuestPosDataList.Size() <= 1) return;
  matchGuestPosDataList.RemoveElementAt(editIndex_);
  if (editIndex_ >= matchGuestPosDataList.Size()) editIndex_ = 0;
  Renumber();
}

}  // namespace quilmar::data
