/*
 * Loads the kinds of speech bubble and the two pools of texts, and keeps a list of the kinds that
 * carry guest information. That list is built by Setting from the loaded table, so the table has
 * to be filled first. In debug runs, texts can also be gathered one by one and written to the log
 * together.
 */
#include "game/data/story/FukidashiData.h"

#include "Columns.h"
#include "framework/foundation/diagnostics/Log.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"

using pivra::morla::util::Log;

namespace quilmar::data {

CharaFukidashiData::CharaFukidashiData(const String& src) { Load(src); }

void CharaFukidashiData::Load(const String& src) {
  namespace column = columns::bubble;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  spProcType_ = cells.Int(column::BITS);
  dispRate_ = cells.Int(column::RATE);
  dispTime_ = cells.Int(column::TIME);
  wait_ = cells.Int(column::WAIT);
  comment_dataId_ = cells.IntList(column::TEXTS);
  comment_translate_ = cells.TextList(column::WORDS);
  flag_ = cells.Int(column::FLAG);
}

void CharaFukidashiData::Setting() {
  // Starting from an empty list keeps a second call from adding the same rows twice. The list
  // holds pointers to rows, so it has to be rebuilt when the table's rows are replaced.
  data_guestInfoList = Vector<Ptr<CharaFukidashiData>>();
  for (const auto& row : apdat().charaFukidashiData_) {
    if (row->IsSpProc(SPPROCTYPE_GUESTINFO)) data_guestInfoList.AddElement(row);
  }
}

void CharaFukidashiData::ChangeState(int state) {
  state_ = state;
  stateCnt_ = 0;
}

void CharaFukidashiData::Add_translateStr(const String& text) {
  if (!cfg::MyConfig::DEBUG_CMD) return;
  work_translateStr += text + "\n";
}

void CharaFukidashiData::LogOut_translateStr() {
  if (!cfg::MyConfig::DEBUG_CMD) return;
  Log::Info("---- speech-bubble texts ----");
  // The gathered text isn't emptied, so another call logs it again along with what was added
  // since.
  Log::Info(work_translateStr);
}

FukidashiAllData::FukidashiAllData(const String& src) { Load(src); }

void FukidashiAllData::Load(const String& src) {
  namespace column = columns::bubble_text;
  LoadLineRow(*this, src, {column::ID, column::TAG, column::TEXT, column::FLAG});
}

void FukidashiAllData::ChangeState(int state) {
  state_ = state;
  stateCnt_ = 0;
}

InterviewFukidashiData::InterviewFukidashiData(const String& src) { Load(src); }

void InterviewFukidashiData::Load(const String& src) {
  namespace column = columns::interview;
  LoadLineRow(*this, src, {column::ID, column::TAG, column::TEXT, column::FLAG});
}

void InterviewFukidashiData::ChangeState(int state) {
  state_ = state;
  stateCnt_ = 0;
}

}  // namespace quilmar::data
