/*
 * Fills the commentary moments and their spoken lines from table rows and keeps a state with a
 * counter for each object. Setting has to run once the moment rows are in AppData, because it
 * points the static moments at those rows by role.
 */
#include "game/match/CommentaryData.h"

#include "Columns.h"
#include "game/shell/AppData.h"

namespace quilmar::data {

CommentaryCommentData::CommentaryCommentData(const String& src) { Load(src); }

void CommentaryCommentData::Load(const String& src) {
  namespace column = columns::commentary_line;
  LoadLineRow(*this, src, {column::ID, column::TAG, column::NAME, column::FLAG});
}

// The counter restarts even when nextState equals the current state.
void CommentaryCommentData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

CommentaryData::CommentaryData(const String& src) { Load(src); }

void CommentaryData::Load(const String& src) {
  namespace column = columns::commentary;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  workSetDataId_ = cells.Int(column::ROLE);
  commentary_comment_dataId_ = cells.IntList(column::LINES);
  commentary_priority_ = cells.Int(column::PRIORITY);
  commentary_rate_ = cells.Int(column::RATE);
  commentary_time_ = cells.Int(column::TIME);
  guestSeb_ = cells.Int(column::GUEST);
  registWait_ = cells.Int(column::WAIT);
  flag_ = cells.Int(column::FLAG);
}

void CommentaryData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

void CommentaryData::Setting() {
  // A reload binds anew, so no moment keeps a row of the old table.
#define QUILMAR_COMMENTARY_CLEAR(key, name) data_##name = nullptr;
  QUILMAR_COMMENTARY_MOMENTS(QUILMAR_COMMENTARY_CLEAR)
#undef QUILMAR_COMMENTARY_CLEAR
  for (const Ref<CommentaryData>& row : apdat().commentaryData_) {
    switch (row->workSetDataId_) {
// Pasting data_ in front also makes names that begin with a digit valid: 3countEscape becomes
// data_3countEscape. Each key must stay unique in the list, since two equal case labels do not
// compile.
#define QUILMAR_COMMENTARY_BIND(key, name) \
  case key: data_##name = row; break;
      QUILMAR_COMMENTARY_MOMENTS(QUILMAR_COMMENTARY_BIND)
#undef QUILMAR_COMMENTARY_BIND
      default: break;
    }
  }
}

}  // namespace quilmar::data
