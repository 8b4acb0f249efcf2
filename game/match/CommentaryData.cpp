#include "game/match/CommentaryData.h"

#include "game/shell/AppData.h"

namespace quilmar::data {

CommentaryCommentData::CommentaryCommentData(const String& src) { Load(src); }

void CommentaryCommentData::Load(const String& src) { LoadLineRow(*this, src); }

void CommentaryCommentData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

CommentaryData::CommentaryData(const String& src) { Load(src); }

void CommentaryData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  tag_ = cells.Text(1);
  name_ = cells.Text(2);
  spProcType_ = cells.Int(3);
  workSetDataId_ = cells.Int(4);
  commentary_comment_dataId_ = cells.IntList(5);
  commentary_priority_ = cells.Int(6);
  commentary_rate_ = cells.Int(7);
  commentary_time_ = cells.Int(8);
  guestSeb_ = cells.Int(9);
  registWait_ = cells.Int(10);
  flag_ = cells.Int(11);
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
#define QUILMAR_COMMENTARY_BIND(key, name) \
  case key: data_##name = row; break;
      QUILMAR_COMMENTARY_MOMENTS(QUILMAR_COMMENTARY_BIND)
#undef QUILMAR_COMMENTARY_BIND
      default: break;
    }
  }
}

}  // namespace quilmar::data
