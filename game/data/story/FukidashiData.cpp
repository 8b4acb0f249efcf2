#include "game/data/story/FukidashiData.h"

#include "framework/foundation/diagnostics/Log.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"

using pivra::morla::util::Log;

namespace quilmar::data {

CharaFukidashiData::CharaFukidashiData(const String& src) { Load(src); }

void CharaFukidashiData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  tag_ = cells.Text(1);
  spProcType_ = cells.Int(2);
  dispRate_ = cells.Int(3);
  dispTime_ = cells.Int(4);
  wait_ = cells.Int(5);
  comment_dataId_ = cells.IntList(6);
  comment_translate_ = cells.TextList(7);
  flag_ = cells.Int(8);
}

void CharaFukidashiData::Setting() {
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
  Log::Info(work_translateStr);
}

FukidashiAllData::FukidashiAllData(const String& src) { Load(src); }

void FukidashiAllData::Load(const String& src) { LoadLineRow(*this, src); }

void FukidashiAllData::ChangeState(int state) {
  state_ = state;
  stateCnt_ = 0;
}

InterviewFukidashiData::InterviewFukidashiData(const String& src) { Load(src); }

void InterviewFukidashiData::Load(const String& src) { LoadLineRow(*this, src); }

void InterviewFukidashiData::ChangeState(int state) {
  state_ = state;
  stateCnt_ = 0;
}

}  // namespace quilmar::data
