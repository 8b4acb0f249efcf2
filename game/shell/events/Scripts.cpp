/*
 * Runs event scripts row by row, counts how often each event has run, and holds small helpers for
 * storing script rows, buffering popup scripts and telling the season. ExecEvent raises an event's
 * count and hands its script to ExecuteScript, which passes each row to the single-row overload
 * and gives back the last form a row produced. A delay row breaks the run off and leaves the
 * remaining rows, with the talk settings, in delayEvents_. The counts in eventNum_ are what
 * CheckAlreadyEvent answers from, and PassEvent can set them without running anything.
 */
#include <algorithm>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/OutputStream.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/EventData.h"
#include "game/data/world/DelayEvent.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::main {

using data::EventData;
using pivra::morla::util::StreamUtil;

namespace {

// The text argument when a caller gives none: the promotion's name with its icon tag.
String DefaultArgs(const String& args) {
  return args ? args : game::UserData::GetInstance()->Get_userOrganizationName(1, 1);
}

}  // namespace

Ref<form::SubForm> AppDataToolkit::ExecEvent(int id, const String& args, const Array<int>& argi,
                                             int talkCharaType, int talkCharaIndex,
                                             int talkCharaSpIndex, int talkCharaActionDataId) {
  const auto& events = Hub().eventData_;
  // An id that the table leaves out counts like one outside it.
  if (!events || id < 0 || id >= events.Length() || !events[id]) return nullptr;
  const String text = DefaultArgs(args);
  // Counted before the script runs, so a CheckAlreadyEvent made while its rows execute already
  // finds this event as run. An event with an empty script is counted too.
  eventNum_[id] += 1;
  const auto& script = events[id]->execsScript_;
  if (pivra::common::cfg::Config::PRINT && (!script || script.Length() == 0)) {
    pivra::morla::util::Log::Info("ID[" + String::Of(id) + "] のイベントは存在しません");
  }
  return ExecuteScript(script, 1, text, argi, 0, talkCharaType, talkCharaIndex, talkCharaSpIndex,
                       talkCharaActionDataId, true);
}

Ref<form::SubForm> AppDataToolkit::ExecuteScript(const Script& script, int popup,
                                                 const String& args, const Array<int>& argi,
                                                 int line) {
  // The talk character index of -1 switches off the character binding in the full overload.
  return ExecuteScript(script, popup, args, argi, line, 0, -1, 0, 0, true);
}

Ref<form::SubForm> AppDataToolkit::ExecuteScript(const Script& script, int popup,
                                                 const String& args, const Array<int>& argi,
                                                 int line, int talkCharaType, int talkCharaIndex,
                                                 int talkCharaSpIndex, int talkActionDataId,
                                                 bool isUpdateTalkAction) {
  if (!script) return nullptr;
  // Resolved once here, so a delayed rest keeps the text of the moment the script started, even if
  // the default name changes meanwhile.
  const String text = DefaultArgs(args);
  if (line >= script.Length()) return nullptr;
  Ref<form::SubForm> remembered;
  while (line < script.Length()) {
    // The index moves on before the row is handled, so a delay row at index 2 stores 3 and the
    // script resumes behind it rather than meeting the same delay again.
    const Array<int>& row = script[line++];
    if (row && row.Length() > 0 && row[0] == EventData::SCR_DELAY) {
      // The rest of the script resumes when the delayed event fires.
      auto delay = MakeRef<game::DelayEvent>(
          script, line, row.Length() > 1 ? row[1] : 0, row.Length() >= 3 ? row[2] : -1,
          Hub().save_->ints[AppData::SAVEI_RIDE_TALK_CHARA], text, argi);
      delay->talkCharaType_ = talkCharaType;
      delay->talkCharaIndex_ = talkCharaIndex;
      delay->talkCharaSpIndex_ = talkCharaSpIndex;
      delay->talkCharaActionDataId_ = talkActionDataId;
      delayEvents_.AddElement(delay);
      return remembered;
    }
    // A row that yields no form leaves the earlier one in place. The binding below therefore runs
    // again after later rows, on the form remembered so far.
    if (auto form = ExecuteScript(row, popup, text, argi, script)) remembered = form;
    if (talkCharaIndex == -1 || !remembered || !remembered->humanCharaIndex_) continue;
    form::SubForm& shown = *remembered;
    // Only the placeholder -1 is replaced; a form that already names its character keeps that
    // index and type.
    if (shown.humanCharaIndex_.Length() > 0 && shown.humanCharaIndex_[0] == -1) {
      shown.humanCharaType_ = talkCharaType;
      shown.humanCharaIndex_[0] = talkCharaIndex;
    }
    if (talkCharaType == 1 || talkCharaType == 20) {
      shown.charaData_ = Hub().characterData_[talkCharaIndex];
    } else if (talkCharaType == 2) {
      shown.tagData_ = Hub().tagData_[talkCharaIndex];
    } else {
      continue;
    }
    if (isUpdateTalkAction) {
      shown.humanCharaSpIndex_ = talkCharaSpIndex;
      shown.humanCharaActionDataId_ = talkActionDataId;
    }
    shown.spProcType_ |= talkCharaSpIndex;
  }
  return remembered;
}

// Marks an event as run without executing it. A count above 0 stays as it is.
void AppDataToolkit::PassEvent(int id) {
  const auto& events = Hub().eventData_;
  if (!eventNum_ || !events || id < 0 || id >= events.Length()) return;
  if (eventNum_[id] == 0) eventNum_[id] = 1;
}

bool AppDataToolkit::CheckAlreadyEvent(int id) {
  const auto& events = Hub().eventData_;
  if (!events || id < 0 || id >= events.Length()) return false;
  // Without a count table every id within the event table counts as run, while an id outside it
  // never does.
  return !eventNum_ || eventNum_[id] > 0;
}

// True if every row from line on is of a listed kind. Empty rows are skipped, and a line past the
// end gives true, but a null script gives false. A kind not listed, SCR_DELAY among them, makes it
// false, so a new kind must be added here to pass.
bool AppDataToolkit::ShowsOnly(const Script& script, int line) {
  if (!script) return false;
  for (int i = std::max(line, 0); i < script.Length(); i++) {
    const Array<int>& row = script[i];
    if (!row || row.Length() == 0) continue;
    switch (row[0]) {
      case EventData::SCR_TALK:
      case EventData::SCR_TALK_CHARA:
      case EventData::SCR_NEWS:
      case EventData::SCR_EVTMSG:
      case EventData::SCR_WAIT:
      case EventData::SCR_FLAG_ON:
      case EventData::SCR_FLAG_OFF:
      case EventData::SCR_MENU_OPEN:
      case EventData::SCR_FADEIN:
      case EventData::SCR_FADEOUT:
      case EventData::SCR_FADEOUT_IMGPATTERN:
      case EventData::SCR_MOVE_CAMERA:
      case EventData::SCR_CHANGEBGM_MAIN:
      case EventData::SCR_BONUSGET_FROM_ASSOCIATION:
      case EventData::SCR_BONUSGET_FROM_TOWNGUIDE:
      case EventData::SCR_BONUSGET_NORMAL:
      case EventData::SCR_BONUSGET_FROM_TOVEL:
      case EventData::SCR_BONUSGET_FROM_CHARA:
      case EventData::SCR_BONUSGET_FROM_CHARACTERS:
      case EventData::SCR_BONUSGET_FROM_GUEST:
      case EventData::SCR_BONUSGET_FROM_NPC:
      case EventData::SCR_BONUSGET_FROM_SURROUNDAREA:
      case EventData::SCR_BONUSGET_FROM_ORGANIZATION: break;
      default: return false;
    }
  }
  return true;
}

// Writes the row count, then each row as its length and values: {5, 1} and {7} become 2, 2, 5, 1,
// 1, 7. DeserializeScripts reads in this same order, so the two must change together.
void AppDataToolkit::SerializeScripts(java::io::OutputStream& out, const Vector<Array<int>>& rows) {
  StreamUtil::WriteInt(out, rows.Size());
  for (int i = 0; i < rows.Size(); i++) {
    const Array<int> row = rows.ElementAt(i);
    StreamUtil::WriteInt(out, row.Length());
    for (int value : row) StreamUtil::WriteInt(out, value);
  }
}

Vector<Array<int>> AppDataToolkit::DeserializeScripts(java::io::InputStream& in) {
  Vector<Array<int>> rows;
  const int count = StreamUtil::ReadInt(in);
  for (int i = 0; i < count; i++) {
    Array<int> row(StreamUtil::ReadInt(in));
    for (int& value : row) value = StreamUtil::ReadInt(in);
    rows.AddElement(row);
  }
  return rows;
}

void AppDataToolkit::AddPopupScriptBuffer(const Array<int>& script, int popId,
                                          const String& popMsg) {
  // Null arguments are stored as an empty array and an empty string.
  popupScriptBuffer_.AddElement(
      {script ? script : Array<int>(0), popId, popMsg ? popMsg : String("")});
}

void AppDataToolkit::Print(const String& str) {
  if (pivra::common::cfg::Config::PRINT) pivra::morla::util::Log::Info("■" + str);
}

int AppDataToolkit::Get_season() { return Get_season(Hub().save_->ints[AppData::SAVEI_MONTH]); }

// The month counts from 0: 2 to 4 is March to May and gives 0. December (11), January (0) and
// February (1) fall through to 3, since that season wraps round the year's end.
int AppDataToolkit::Get_season(int month) {
  if (month >= 2 && month <= 4) return 0;
  if (month >= 5 && month <= 7) return 1;
  if (month >= 8 && month <= 10) return 2;
  return 3;
}

String AppDataToolkit::Get_seasonStr() { return Get_seasonStr(Get_season()); }

}  // namespace quilmar::main
