/*
 * Keeps the rows that say which item a development activity can discover, and decides by chance
 * when that happens. Load fills the table columns, Setting then sorts the rows by kind into shared
 * lists, and NewGame or Deserialize supplies the changing state. Add_develCook_asEvent counts each
 * attempt in paramI_, which is saved, so the chance carries on across sessions. Name and icon come
 * from the linked item row, so the item table must be loaded before they are asked for.
 */
#include "game/data/items/DevelItemData.h"

#include "Columns.h"
#include "framework/language/Language.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/town/GameUtil.h"

using pivra::morla::util::Language;
using quilmar::game::GameUtil;

namespace quilmar::data {

DevelItemData::DevelItemData() = default;

DevelItemData::DevelItemData(const String& src) { Load(src); }

void DevelItemData::Load(const String& src) {
  namespace column = columns::devel_item;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  itemDataId_ = cells.Int(column::ITEM);
  spProcType_ = cells.Int(column::BITS);
  develId_ = cells.Int(column::KIND);
  paramAdd_ = cells.IntList(column::GAINS);
  explain_ = cells.Text(column::EXPLAIN);
  flag_ = cells.Int(column::FLAG);
}

// The lists are made anew, so a second call does not double the rows. A row whose kind lies
// outside 0 to DEVELID_MAX - 1 is in none of them.
void DevelItemData::Setting() {
  for (auto& list : develDataAry) list = Vector<Ptr<DevelItemData>>();
  for (const auto& row : apdat().develItemData_) {
    if (row->develId_ >= 0 && row->develId_ < DEVELID_MAX) {
      develDataAry[row->develId_].AddElement(row);
    }
  }
}

void DevelItemData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  paramI_ = Array<int>(PARAMI_MAX);
}

void DevelItemData::NewGame() {
  Init();
  Start_foundIfInit();
}

void DevelItemData::ChangeState(int state) {
  if (state == STATE_FINDED && state_ == STATE_UNFINDED) new_ = true;
  state_ = state;
  stateCnt_ = 0;
}

void DevelItemData::Serialize(OutputStream& os) { SerializeUsual(os, paramI_); }

void DevelItemData::Deserialize(InputStream& is) { paramI_ = DeserializeUsual(is, PARAMI_MAX); }

bool DevelItemData::Check_gameFlag(int bit) const { return (paramI_[PARAMI_GAMEFLAG] & bit) != 0; }

void DevelItemData::On_gameFlag(int bit) { paramI_[PARAMI_GAMEFLAG] |= bit; }

void DevelItemData::Off_gameFlag(int bit) { paramI_[PARAMI_GAMEFLAG] &= ~bit; }

void DevelItemData::Add_checkDataList(int type, const Array<int>& ary) {
  const int extra = ary ? ary.Length() : 0;
  Array<int> entry(1 + extra);
  entry[0] = type;
  for (int i = 0; i < extra; i++) entry[1 + i] = ary[i];
  checkDataList.AddElement(entry);
}

void DevelItemData::Reset_checkDataList() { checkDataList.RemoveAllElements(); }

String DevelItemData::Get_checkDataStr() const {
  const int count = checkDataList.Size();
  const String mark = count == 1   ? Language::LT("○(1)")
                      : count == 0 ? Language::LT("×(0)")
                                   : Language::LT("△(<0>)", count);
  String text = String("id=") + id_ + ", name=" + Get_name() + ", " + mark;
  for (int i = 0; i < count; i++) text += ", ";
  return text + "\n";
}

Ptr<ItemData> DevelItemData::Get_itemData() const { return apdat().itemData_[itemDataId_]; }

String DevelItemData::Get_name() const { return Get_itemData()->Get_name(); }

void DevelItemData::Draw_icon(Graphics& g, int ox, int oy) const {
  Get_itemData()->Draw_icon(g, ox, oy, false, true);
}

// Reports only the first positive gain: {0, 0, 5, 2} gives paramId 2 and add 5. Without one, both
// outputs keep the caller's values, so set them beforehand.
void DevelItemData::Set_develCookParam(int& paramId, int& add) const {
  for (int i = 0; i < paramAdd_.Length(); i++) {
    if (paramAdd_[i] > 0) {
      paramId = i;
      add = paramAdd_[i];
      return;
    }
  }
}

bool DevelItemData::Add_develCook_asEvent(int /*add*/, int termValue, bool checkFind) {
  const int tries = paramI_[PARAMI_ASEVENT_ACTNUM];
  // Counted before the early returns, so attempts with checkFind off also affect later chances.
  paramI_[PARAMI_ASEVENT_ACTNUM] = tries + 1;
  if (!checkFind || state_ == STATE_FINDED) return false;
  // More past tries raise the input and a higher termValue lowers it: 10 tries with termValue 6
  // pass in 20 on the scale of 0 to 30.
  int chance = GameUtil::RateConvert(tries - termValue + 16, 0, 30, 0, 50, true);
  // The very first try ignores that scale: it succeeds for certain with the first-try bit and
  // cannot succeed without it.
  if (tries == 0) chance = IsSpProc(SPPROCTYPE_FIRST_DEVELOK) ? 100 : 0;
  if (GameUtil::Random(100) >= chance) return false;
  main::open::OpenReport(
      {.id = main::open::ReportIds::REPORTID_DEVELITEM, .development = this, .value1 = 0});
  if (state_ == STATE_UNFINDED) new_ = true;
  state_ = STATE_FINDED;
  stateCnt_ = 0;
  return true;
}

}  // namespace quilmar::data
