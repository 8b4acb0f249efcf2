/*
 * Reads an event's row into its fields, searches scripts for a command and splits the shared
 * string table into lines.
 */
#include "game/data/story/EventData.h"

#include "Columns.h"
#include "framework/foundation/text/StringUtil.h"
#include "game/shell/config/MyConfig.h"

using pivra::morla::util::StringUtil;

namespace quilmar::data {

EventData::EventData(const String& line) { Load(line); }

void EventData::Load(const String& line) {
  namespace column = columns::event;
  const TableCells cells(line);
  // Checked before the first field is set, so a row that is too short leaves the event unchanged.
  if (cells.Count() < CELL_NUM) {
    throw FormatException(String("an event row of fewer than ") + CELL_NUM + " cells");
  }
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  type_ = cells.Int(column::TYPE);
  termsScript_ = cells.ReadScript(column::CONDITION);
  execsScript_ = cells.ReadScript(column::SCRIPT);
  // A debug start that skips the title disables the first opening event it meets.
  using cfg::MyConfig;
  if (MyConfig::DEBUG_CMD && MyConfig::TITLE_THROUGH && !MyConfig::PTW &&
      !MyConfig::DEBUG_SERVERUP_VERSION && !LOAD_TITLESKIP && id_ <= 99 &&
      termsScript_.Length() == 0) {
    termsScript_ = Script{Array<int>{0, 0}};
    // The flag is shared by all events, so once one has been disabled, later rows keep their empty
    // conditions.
    LOAD_TITLESKIP = true;
  }
}

bool EventData::CheckScript(const Script& script, int scrId) {
  for (const Array<int>& row : script) {
    // The length test comes first because an empty row has no code to compare.
    if (row.Length() > 0 && row[0] == scrId) return true;
  }
  return false;
}

void EventData::LoadStringTable(const String& text) {
  stringTable_ = StringUtil::Split(text, "\n", true, false, false);
}

}  // namespace quilmar::data
