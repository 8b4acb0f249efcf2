/*
 * Holds the popularity milestones: loads each row, tracks whether it has been found, and runs its
 * bonus. Proc_exeScript takes the script from Get_bonusScript and hands it to AppData, without
 * touching the row's own state.
 */
#include "game/data/rivals/PopularBonusData.h"

#include "Columns.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/BaseData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::data {

using pivra::morla::util::StreamUtil;

Ptr<main::AppData> PopularBonusData::apdat_;
Ptr<game::UserData> PopularBonusData::udat_;

PopularBonusData::PopularBonusData() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  paramI_ = Array<int>(PARAMI_MAX);
}

PopularBonusData::PopularBonusData(const String& line) : PopularBonusData() { Load(line); }

void PopularBonusData::Load(const String& line) {
  namespace column = columns::popularity_bonus;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  termValue_ = cells.Int(column::TERM);
  execsScriptAry_ = cells.ReadScript(column::SCRIPT);
  flag_ = cells.Int(column::FLAG);
}

void PopularBonusData::Init() {
  state_ = STATE_UNFINDED;
  paramI_ = Array<int>(PARAMI_MAX);
  findState_ = 0;
}

void PopularBonusData::NewGame() {
  Init();
  // Init has just set the state to unfound, so this check must follow it. The state is assigned
  // directly here, so new_ has to be raised by hand.
  if (Check(FLAG_INIT)) {
    state_ = STATE_FINDED;
    new_ = true;
  }
}

void PopularBonusData::ChangeState(int state) {
  if (state_ == STATE_UNFINDED && state == STATE_FINDED) new_ = true;
  state_ = state;
}

// A row without a script gets a single gift command, built afresh on each call from the item and
// count that the game state supplies.
PopularBonusData::Script PopularBonusData::Get_bonusScript() const {
  if (execsScriptAry_.Length() > 0) return execsScriptAry_;
  int itemId = 0;
  int count = 0;
  udat_->Set_popularBonusOverMax(itemId, count);
  return Script{Array<int>{SCR_TOWNPOPULAR_ACT, TOWNPOPULAR_ACT_GIFT, itemId, count}};
}

void PopularBonusData::Proc_exeScript() {
  apdat_->ExecuteScript(Get_bonusScript(), true, OrganizationData::data_userData->Get_name(true),
                        nullptr, 0, 0, -1, -1, 0, true);
}

// PARAMI_MAX is 0, so the count is written as 0 and findState_ follows it directly.
void PopularBonusData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteInt(os, findState_);
}

void PopularBonusData::Deserialize(InputStream& is) {
  const int state = StreamUtil::ReadShort(is);
  const bool isNew = StreamUtil::ReadBoolean(is);
  const int n = StreamUtil::ReadShort(is);
  // Only a count of 0 passes, which is why no values are read before findState. Raising PARAMI_MAX
  // would need a read loop here, or findState would be taken from the wrong bytes.
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("popularity bonus: ") + n + " values");
  const int findState = StreamUtil::ReadInt(is);
  // Fields change only after every read has succeeded, so a failed load keeps the old state.
  state_ = state;
  new_ = isNew;
  paramI_ = Array<int>(PARAMI_MAX);
  findState_ = findState;
}

}  // namespace quilmar::data
