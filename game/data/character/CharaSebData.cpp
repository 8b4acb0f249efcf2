#include "game/data/character/CharaSebData.h"

#include "game/shell/AppData.h"

namespace quilmar::data {

int charaseb::AnimeIndex(const Array<int>& animeFrame, int counter) {
  const int total = animeFrame[animeFrame.Length() - 1];
  const int t = Mod(counter, total);
  for (int i = 0; i < animeFrame.Length(); i++) {
    if (t < animeFrame[i]) return i;
  }
  return 0;
}

Array<Array<int>> charaseb::ReadDecremented(const TableCells& cells, int cell) {
  const Array<Array<int>> rows = cells.IntTable(cell);
  for (const Array<int>& row : rows) {
    if (row.Length() > 0) row[0]--;
  }
  return rows;
}

CharaSebSetData::CharaSebSetData(const String& src) { Load(src); }

void CharaSebSetData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  name_ = cells.Text(1);
  workSetDataId_ = cells.Int(2);
  sebDataId_ = cells.IntList(3);
  animeFrame_ = cells.IntList(4);
  spProcType_ = cells.Int(5);
  childHeadAy_ = cells.Int(6);
  flag_ = cells.Int(7);
}

void CharaSebSetData::Setting() {
  Ptr<CharaSebSetData>* const named[] = {&data_referee_walk,
                                         &data_referee_run,
                                         &data_referee_moveHalfWay,
                                         &data_referee_count,
                                         &data_referee_break,
                                         &data_referee_getUp,
                                         &data_walk,
                                         &data_stand,
                                         &data_hand,
                                         &data_cheer,
                                         &data_voice,
                                         &data_applause,
                                         &data_armRaise,
                                         &data_sit,
                                         &data_sit_cheer,
                                         &data_sit_voice,
                                         &data_sit_applause,
                                         &data_sit_armRaise,
                                         &data_referee_charaArmRaise,
                                         &data_referee_matchStart,
                                         &data_referee_matchEnd,
                                         &data_referee_warn};
  for (const auto& row : apdat().charaSebSetData_) {
    const int workSet = row->workSetDataId_;
    if (workSet >= WORKSET_MIN && workSet <= WORKSET_MAX) *named[workSet - WORKSET_MIN] = row;
  }
}

Ptr<CharaSebSetData> CharaSebSetData::Get_charaSebSetData(int id) {
  return apdat().charaSebSetData_[id];
}

Ptr<CharaSebData> CharaSebSetData::Get_charaSebData(int setId, int direction) {
  return apdat().charaSebData_[Get_charaSebSetData(setId)->sebDataId_[direction]];
}

int CharaSebSetData::Get_allAnimeTime(int setId) {
  return Get_charaSebSetData(setId)->Get_allAnimeTime();
}

CharaSebData::CharaSebData(const String& src) { Load(src); }

void CharaSebData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  name_ = cells.Text(1);
  charaSebSetDataId_ = cells.Int(2);
  direct_ = cells.Int(3);
  charaseb::ReadParts(cells, 4, PARTS_SEBID_HEAD, sebInfo_newVer_, offset_);
  food_drawOrder_ = cells.IntList(10);
  food_offset_ = cells.IntTable(11);
  ballHaveInfo_ = cells.IntList(12);
  flag_ = cells.Int(13);
}

Ptr<CharaSebSetData> CharaSebData::Get_charaSebSetData() const {
  return apdat().charaSebSetData_[charaSebSetDataId_];
}

CharaSebSetWData::CharaSebSetWData(const String& src) { Load(src); }

void CharaSebSetWData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  name_ = cells.Text(1);
  sebDataId_ = cells.IntList(2);
  animeFrame_ = cells.IntList(3);
  spProcType_ = cells.Int(4);
  childHeadAy_ = cells.Int(5);
  flag_ = cells.Int(6);
}

Ptr<CharaSebSetWData> CharaSebSetWData::Get_charaSebSetWData(int id) {
  return apdat().charaSebSetWData_[id];
}

Ptr<CharaSebWData> CharaSebSetWData::Get_charaSebWData(int setId, int direction) {
  return apdat().charaSebWData_[Get_charaSebSetWData(setId)->sebDataId_[direction]];
}

int CharaSebSetWData::Get_allAnimeTime(int setId) {
  return Get_charaSebSetWData(setId)->Get_allAnimeTime();
}

int CharaSebSetWData::Get_headSebF(int direction) const {
  if (sebDataId_[0] != sebDataId_[1]) return direction;
  if (direction == 0) return 1;
  if (direction == 3) return 2;
  return direction;
}

int CharaSebSetWData::Get_sebFNum() const {
  return apdat().charaSebWData_[sebDataId_[0]]->Get_sebFNum();
}

CharaSebWData::CharaSebWData(const String& src) { Load(src); }

void CharaSebWData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  name_ = cells.Text(1);
  charaSebSetDataId_ = cells.Int(2);
  direct_ = cells.Int(3);
  charaseb::ReadParts(cells, 4, PARTS_SEBID_HEAD, sebInfo_newVer_, offset_);
  drawOrder_ = cells.IntList(14);
  drawOrder1_ = cells.IntList(15);
  draw1_useAnimeIndexAry_ = cells.IntList(16);
  drawOrder2_ = cells.IntList(17);
  drawOrder2_2_ = cells.IntList(18);
  draw2_useAnimeIndexAry_ = cells.IntList(19);
  drawOrder2_3_ = cells.IntList(20);
  draw2_useAnimeIndexAry2_ = cells.IntList(21);
  food_offset_ = cells.IntTable(22);
  ballHaveInfo_ = cells.IntList(23);
  flag_ = cells.Int(24);
}

Ptr<CharaSebSetWData> CharaSebWData::Get_charaSebSetWData() const {
  return apdat().charaSebSetWData_[charaSebSetDataId_];
}

CharaOptionDrawData::CharaOptionDrawData(const String& src) { Load(src); }

void CharaOptionDrawData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  tag_ = cells.Text(1);
  name_ = cells.Text(2);
  for (int direction = 0; direction < DIRECT_NUM; direction++) {
    offset_[direction] = cells.IntTable(3 + direction);
  }
  imgIdAry_ = cells.IntList(7);
  sebIdAry_ = cells.IntList(8);
  animeInterval2_ = cells.IntList(9);
  flag_ = cells.Int(10);
}

}  // namespace quilmar::data
