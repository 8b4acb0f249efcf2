/*
 * Loads the level-up rows, keeps their found state and flags, and answers which friendship level
 * opens a match format. Load fills the table columns, while NewGame or Deserialize sets the part
 * that belongs to a save. The format lookup walks the shared row table and searches each row's
 * script for the organization.
 */
#include "game/data/rivals/OrganizationLvUpData.h"

#include "Columns.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/BaseData.h"
#include "game/data/story/EventData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

using pivra::morla::util::StreamUtil;

Ptr<main::AppData> OrganizationLvUpData::apdat_;
Ptr<game::UserData> OrganizationLvUpData::udat_;

namespace {

constexpr int SCR_FIND_ORGANIZATION_MATCHFORMAT =
    data::EventData::SCR_FIND_ORGANIZATION_MATCHFORMAT;

}  // namespace

OrganizationLvUpData::OrganizationLvUpData() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  Init();
}

// Delegating first means paramI_ already exists when the row's cells are read.
OrganizationLvUpData::OrganizationLvUpData(const String& line) : OrganizationLvUpData() {
  Load(line);
}

void OrganizationLvUpData::Load(const String& line) {
  namespace column = columns::organization_level;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::KEY);
  name_ = cells.Text(column::NAME);
  execsScript_tag_ = game::GameUtil::Load_intAry3(cells.Text(column::SCRIPTS));
  flag_ = cells.Int(column::FLAG);
}

void OrganizationLvUpData::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
}

void OrganizationLvUpData::Init() { paramI_ = Array<int>(PARAMI_MAX); }

void OrganizationLvUpData::NewGame() {
  Init();
  // The state is reset before Start_foundIfInit, so the reset cannot overwrite what that call
  // sets.
  state_ = STATE_UNFINDED;
  Start_foundIfInit();
}

void OrganizationLvUpData::ChangeState(int next) {
  // Only the step from unfound to found marks the row as new; setting found again leaves new_
  // alone but still restarts stateCnt_.
  if (state_ == STATE_UNFINDED && next == STATE_FINDED) new_ = true;
  state_ = next;
  stateCnt_ = 0;
}

bool OrganizationLvUpData::Check_gameFlag(int bits) const {
  return (paramI_[PARAMI_GAMEFLAG] & bits) != 0;
}
void OrganizationLvUpData::On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
void OrganizationLvUpData::Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }

// Field order and widths must match Deserialize, which reads by position.
void OrganizationLvUpData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
}

void OrganizationLvUpData::Deserialize(InputStream& is) {
  const int state = StreamUtil::ReadShort(is);
  const bool isNew = StreamUtil::ReadBoolean(is);
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("level-up row: ") + n + " values");
  // Values are gathered in locals and assigned at the end, so an exception while reading leaves
  // the row as it was. Slots beyond a shorter saved count stay zero.
  Array<int> param(PARAMI_MAX);
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  state_ = state;
  new_ = isNew;
  paramI_ = param;
}

OrganizationLvUpData::Script OrganizationLvUpData::Get_script(int organizationId) const {
  if (organizationId < 0 || organizationId >= execsScript_tag_.Length()) return Script(0);
  return execsScript_tag_[organizationId];
}

bool OrganizationLvUpData::Has_findMatchFormat(int organizationId, int format) const {
  for (const Array<int>& line : Get_script(organizationId)) {
    // The length test guards line[2]; shorter commands are skipped.
    if (line.Length() > 2 && line[0] == SCR_FIND_ORGANIZATION_MATCHFORMAT && line[2] == format) {
      return true;
    }
  }
  return false;
}

int OrganizationLvUpData::Get_matchFormatOpenLv(int organizationId, int format) {
  const auto& rows = main::AppData::GetInstance()->organizationLvUpData_;
  if (!rows) return 0;
  for (int i = 0; i < rows.Length(); i++) {
    // Rows are tried in table order and the first match wins: a row with id 3 gives level 5.
    if (rows[i]->Has_findMatchFormat(organizationId, format)) return rows[i]->id_ + FIRST_LEVEL;
  }
  return 0;
}

}  // namespace quilmar::data
