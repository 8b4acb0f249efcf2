/*
 * Builds audience seat blocks from table rows and keeps the shared list of them. Setting fills
 * that list from the hub's table; adding and deleting then change the list alone and renumber its
 * blocks.
 */
#include "game/match/MatchGuestPosData.h"

#include "Columns.h"
#include "game/shell/AppData.h"

namespace quilmar::data {

namespace {
// Half a tile, at 100 units to a tile.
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
  namespace column = columns::seat_block;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  name_ = cells.Text(column::NAME);
  mapId_ = cells.Int(column::VENUE);
  offPos_ = cells.IntList(column::OFFSET);
  num_ = cells.IntList(column::SEATS);
  ma_ = cells.IntList(column::SPACING);
  addSeatX_ = cells.IntList(column::ADD_X);
  addSeatZ_ = cells.IntList(column::ADD_Z);
  direct_ = cells.Int(column::FACING);
  flag_ = cells.Int(column::FLAG);
}

void MatchGuestPosData::Setting() {
  // Emptied first, so a repeated call does not list blocks twice.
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
  // The new block takes the edited place and pushes later ones back: inserted at 1, old block 1
  // becomes 2.
  matchGuestPosDataList.InsertElementAt(MakeRef<MatchGuestPosData>(), editIndex_);
  Renumber();
}

void MatchGuestPosData::Delete_data() {
  // The last remaining block is never deleted.
  if (editIndex_ >= matchGuestPosDataList.Size() || matchGuestPosDataList.Size() <= 1) return;
  matchGuestPosDataList.RemoveElementAt(editIndex_);
  // Deleting index 2 of three blocks leaves two, so editing returns to 0.
  if (editIndex_ >= matchGuestPosDataList.Size()) editIndex_ = 0;
  Renumber();
}

}  // namespace quilmar::data
