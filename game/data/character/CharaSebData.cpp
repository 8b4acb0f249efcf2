/*
 * Loads the rows of animation sets, their sprite parts and decorations from table lines, and
 * resolves the links between them. A set lists one part row per direction, and a part row names
 * its set; both links are plain ids used as indexes into the hub's tables. The lookups therefore
 * work only once the tables concerned are loaded. The town and wrestling families follow the same
 * pattern over separate tables, and share the helpers for frame timing and part columns.
 */
#include "game/data/character/CharaSebData.h"

#include "Columns.h"
#include "game/shell/AppData.h"

namespace quilmar::data {

// With end times {5,10,18} a counter of 12 falls in frame 2, and a counter of 20 wraps to 2 and
// falls in frame 0. The list must not be empty and its total must be above 0.
int charaseb::AnimeIndex(const Array<int>& animeFrame, int counter) {
  const int total = animeFrame[animeFrame.Length() - 1];
  const int t = Mod(counter, total);
  for (int i = 0; i < animeFrame.Length(); i++) {
    if (t < animeFrame[i]) return i;
  }
  // Not reached while the total is positive, since t is then below the last entry.
  return 0;
}

// The decrement writes into the table's own rows, which is harmless to other readers because
// IntTable parses a new table on each call. "5,2&&1" becomes {4,2}, {}, {0}, and a written 0
// becomes -1.
Array<Array<int>> charaseb::ReadDecremented(const TableCells& cells, int cell) {
  const Array<Array<int>> rows = cells.IntTable(cell);
  for (const Array<int>& row : rows) {
    if (row.Length() > 0) row[0]--;
  }
  return rows;
}

CharaSebSetData::CharaSebSetData(const String& src) { Load(src); }

// A missing cell or a bad number throws midway, leaving the fields above it already set; LoadTable
// then gives up the whole load.
void CharaSebSetData::Load(const String& src) {
  namespace column = columns::sprite_set;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  workSetDataId_ = cells.Int(column::WORK);
  sebDataId_ = cells.IntList(column::PARTS);
  animeFrame_ = cells.IntList(column::TIMES);
  spProcType_ = cells.Int(column::BITS);
  childHeadAy_ = cells.Int(column::CHILD_Y);
  flag_ = cells.Int(column::FLAG);
}

// Points the named sets at their rows. It must run after the table is loaded, and again after the
// table is replaced, or the names go on pointing at the old rows.
void CharaSebSetData::Setting() {
  // The order is the work-set number from WORKSET_MIN up: 7 is data_referee_walk, 13 is data_walk,
  // 28 is data_referee_warn. The 22 entries must match the range WORKSET_MIN to WORKSET_MAX.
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
    // Numbers outside the range name nothing. If two rows carry the same number the later one
    // wins, and a name that no row claims keeps its previous value.
    if (workSet >= WORKSET_MIN && workSet <= WORKSET_MAX) *named[workSet - WORKSET_MIN] = row;
  }
}

// The id serves directly as the index, relying on row i having id i.
Ptr<CharaSebSetData> CharaSebSetData::Get_charaSebSetData(int id) {
  return apdat().charaSebSetData_[id];
}

// Goes from the set to its part row for the direction, then to that row in the parts table, so
// both tables must be loaded and the direction must lie within the set's list.
Ptr<CharaSebData> CharaSebSetData::Get_charaSebData(int setId, int direction) {
  return apdat().charaSebData_[Get_charaSebSetData(setId)->sebDataId_[direction]];
}

int CharaSebSetData::Get_allAnimeTime(int setId) {
  return Get_charaSebSetData(setId)->Get_allAnimeTime();
}

CharaSebData::CharaSebData(const String& src) { Load(src); }

void CharaSebData::Load(const String& src) {
  namespace column = columns::sprite_parts;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  charaSebSetDataId_ = cells.Int(column::SET);
  direct_ = cells.Int(column::DIRECT);
  // ReadParts finds columns by adding to BODY, so the layout must be body, hand, head, then three
  // offset columns. The assertion stops the build if the column constants move out of that order.
  static_assert(column::HEAD == column::BODY + PARTS_SEBID_HEAD &&
                column::BODY_AT == column::BODY + PARTS_SEBID_MAX);
  charaseb::ReadParts(cells, column::BODY, PARTS_SEBID_HEAD, sebInfo_newVer_, offset_);
  food_drawOrder_ = cells.IntList(column::ORDER);
  food_offset_ = cells.IntTable(column::FOOD_AT);
  ballHaveInfo_ = cells.IntList(column::BALL);
  flag_ = cells.Int(column::FLAG);
}

Ptr<CharaSebSetData> CharaSebData::Get_charaSebSetData() const {
  return apdat().charaSebSetData_[charaSebSetDataId_];
}

CharaSebSetWData::CharaSebSetWData(const String& src) { Load(src); }

// Unlike a town set, a wrestling set has no work-set number, so no names are bound to its rows.
void CharaSebSetWData::Load(const String& src) {
  namespace column = columns::wrestling_set;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  sebDataId_ = cells.IntList(column::PARTS);
  animeFrame_ = cells.IntList(column::TIMES);
  spProcType_ = cells.Int(column::BITS);
  childHeadAy_ = cells.Int(column::CHILD_Y);
  flag_ = cells.Int(column::FLAG);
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

// When directions 0 and 1 share a part row, the head frame is folded onto two values: 0 and 1 give
// 1, 2 and 3 give 2. Otherwise the direction itself is the frame. The set needs at least two
// entries in sebDataId_.
int CharaSebSetWData::Get_headSebF(int direction) const {
  if (sebDataId_[0] != sebDataId_[1]) return direction;
  if (direction == 0) return 1;
  if (direction == 3) return 2;
  return direction;
}

// Counts the frames of direction 0 alone and lets them stand for the whole set.
int CharaSebSetWData::Get_sebFNum() const {
  return apdat().charaSebWData_[sebDataId_[0]]->Get_sebFNum();
}

CharaSebWData::CharaSebWData(const String& src) { Load(src); }

void CharaSebWData::Load(const String& src) {
  namespace column = columns::wrestling_parts;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  charaSebSetDataId_ = cells.Int(column::SET);
  direct_ = cells.Int(column::DIRECT);
  // Five parts have columns here, so the head is at BODY + 4 and the offsets start at BODY + 5.
  // The item part has none.
  static_assert(column::HEAD == column::BODY + PARTS_SEBID_HEAD &&
                column::BODY_AT == column::BODY + PARTS_COLUMN_NUM);
  charaseb::ReadParts(cells, column::BODY, PARTS_SEBID_HEAD, sebInfo_newVer_, offset_);
  drawOrder_ = cells.IntList(column::ORDER);
  drawOrder1_ = cells.IntList(column::ORDER1);
  draw1_useAnimeIndexAry_ = cells.IntList(column::ORDER1_AT);
  drawOrder2_ = cells.IntList(column::ORDER2);
  drawOrder2_2_ = cells.IntList(column::ORDER2_2);
  // Mind the numbering: this list comes from the column paired with ORDER2_2, and
  // draw2_useAnimeIndexAry2_ from the one paired with ORDER2_3.
  draw2_useAnimeIndexAry_ = cells.IntList(column::ORDER2_2_AT);
  drawOrder2_3_ = cells.IntList(column::ORDER2_3);
  draw2_useAnimeIndexAry2_ = cells.IntList(column::ORDER2_3_AT);
  food_offset_ = cells.IntTable(column::FOOD_AT);
  ballHaveInfo_ = cells.IntList(column::BALL);
  flag_ = cells.Int(column::FLAG);
}

Ptr<CharaSebSetWData> CharaSebWData::Get_charaSebSetWData() const {
  return apdat().charaSebSetWData_[charaSebSetDataId_];
}

CharaOptionDrawData::CharaOptionDrawData(const String& src) { Load(src); }

void CharaOptionDrawData::Load(const String& src) {
  namespace column = columns::decoration;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  name_ = cells.Text(column::NAME);
  // Fixes the meaning of the direction index: 0 up, 1 right, 2 down, 3 left. Naming the columns
  // one by one means they need not be adjacent.
  constexpr FixedArray<int, DIRECT_NUM> OFFSET_COLUMNS{column::UP, column::RIGHT, column::DOWN,
                                                       column::LEFT};
  for (int direction = 0; direction < DIRECT_NUM; direction++) {
    offset_[direction] = cells.IntTable(OFFSET_COLUMNS[direction]);
  }
  imgIdAry_ = cells.IntList(column::IMAGES);
  sebIdAry_ = cells.IntList(column::SPRITES);
  animeInterval2_ = cells.IntList(column::INTERVAL);
  flag_ = cells.Int(column::FLAG);
}

}  // namespace quilmar::data
