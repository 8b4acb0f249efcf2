/*
 * Keeps the areas round the town with their guests, found state and nice bonuses. NewGame resets a
 * row and then chooses the guests of its window, stored as ids in paramI_ so that the choice goes
 * through the save. The bonus methods compare the sum of approval with a threshold worked out from
 * the number of bonuses already earned, and Proc_updateAddNicePoint raises that number.
 */
#include "game/data/promotion/SurroundAreaData.h"

#include "Columns.h"
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

SurroundAreaData::SurroundAreaData() = default;

SurroundAreaData::SurroundAreaData(const String& src) { Load(src); }

void SurroundAreaData::Load(const String& src) {
  namespace column = columns::area;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  icon_ = cells.Int(column::ICON);
  backImgId_ = cells.Int(column::BACK);
  belongGuestDatas_ = cells.IntList(column::GUESTS);
  findAppearGuestDatas_ = cells.IntList(column::REVEALERS);
  niceBonusTermValues_ = cells.IntList(column::NICE);
  busBonus_execsScript_ = cells.ReadScript(column::BUS_BONUS);
  termsScript_ = cells.ReadScript(column::CONDITION);
  execsScript_ = cells.ReadScript(column::SCRIPT);
  explain_ = cells.Text(column::EXPLAIN);
  flag_ = cells.Int(column::FLAG);
}

void SurroundAreaData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  paramI_ = Array<int>(PARAMI_MAX);
}

void SurroundAreaData::NewGame() {
  Init();
  Start_foundIfInit();
  // Must come after Init, which replaces the array this writes to. It also reads the state of the
  // characters as it is at this moment.
  Set_window3Chara();
}

void SurroundAreaData::ChangeState(int state) {
  if (state == STATE_FINDED && state_ == STATE_UNFINDED) new_ = true;
  state_ = state;
  stateCnt_ = 0;
}

void SurroundAreaData::Serialize(OutputStream& os) { SerializeUsual(os, paramI_); }

void SurroundAreaData::Deserialize(InputStream& is) { paramI_ = DeserializeUsual(is, PARAMI_MAX); }

void SurroundAreaData::Set_window3Chara() {
  const auto& characters = apdat().characterData_;
  // One static list serves all areas, so it is emptied first; the result lives on in paramI_.
  work_windowCharaList.RemoveAllElements();
  for (const int id : belongGuestDatas_) {
    const Ptr<CharacterData> guest = characters[id];
    // Takes in all found guests, even more than three; the slots below keep the first three.
    if (guest->state_ == STATE_FINDED) work_windowCharaList.AddElement(guest);
  }
  // An area of fewer than three distinct guests shows each of them once and leaves the rest empty.
  for (int i = 0; i < belongGuestDatas_.Length() && work_windowCharaList.Size() < 3; i++) {
    const Ptr<CharacterData> guest = characters[belongGuestDatas_[i]];
    if (!work_windowCharaList.Contains(guest)) work_windowCharaList.AddElement(guest);
  }
  for (int slot = 0; slot < 3; slot++) {
    // The three slots must be neighbours in paramI_. An empty one gets -1, since 0 would point to
    // the first character.
    paramI_[PARAMI_EVENT_CHARA1 + slot] =
        slot < work_windowCharaList.Size() ? work_windowCharaList.ElementAt(slot)->id_ : -1;
  }
}

int SurroundAreaData::Get_findNum() const {
  int found = 0;
  for (const int id : belongGuestDatas_) {
    if (apdat().characterData_[id]->state_ == STATE_FINDED) found++;
  }
  return found;
}

int SurroundAreaData::Get_niceBonusTermValue() const {
  return Get_niceBonusTermValue(paramI_[PARAMI_NICEBONUS_NUM]);
}

int SurroundAreaData::Get_niceBonusTermValue(int niceBonusNum) const {
  // The column must hold two numbers: the first threshold, then the growth of each further gap.
  const int base = niceBonusTermValues_[0];
  const int step = niceBonusTermValues_[1];
  if (niceBonusNum < 1) return base;
  // With base 100 and step 20 the thresholds are 100, 220 and 360, so the gaps are 100, 120 and
  // 140. The division is exact, as one of two neighbouring numbers is even.
  return base * (niceBonusNum + 1) + step * niceBonusNum * (niceBonusNum + 1) / 2;
}

// Grants at most one bonus a call, even when the sum has passed several thresholds.
bool SurroundAreaData::Proc_updateAddNicePoint(bool /*eventOk*/) {
  if (Get_sumNicePoint() < Get_niceBonusTermValue()) return false;
  paramI_[PARAMI_NICEBONUS_NUM]++;
  return true;
}

int SurroundAreaData::Get_nicePointMeterRate() const {
  const int earned = paramI_[PARAMI_NICEBONUS_NUM];
  // The meter restarts at each bonus: with the thresholds above, one earned bonus makes it run
  // from 100 to 220. The first range needs 0 here, because the method returns the base for -1 as
  // well and the range would be empty.
  const int previous = earned < 1 ? 0 : Get_niceBonusTermValue(earned - 1);
  return game::GameUtil::RateConvert(Get_sumNicePoint(), previous, Get_niceBonusTermValue(), 0, 100,
                                     true);
}

void SurroundAreaData::Regist_busNum() { paramI_[PARAMI_BUS_NUM] += 2; }

bool SurroundAreaData::Is_existNewMark() {
  for (const auto& row : apdat().surroundAreaData_) {
    // A mark on an area not yet found does not count.
    if (row->state_ == STATE_FINDED && row->new_) return true;
  }
  return false;
}

void SurroundAreaData::Remove_newMark() {
  for (const auto& row : apdat().surroundAreaData_) row->new_ = false;
}

String SurroundAreaData::Get_name(bool pic) const {
  // The icon number is part of the picture's name: icon 4 refers to sur4.
  return pic ? String("<pic=sur") + icon_ + ">" + name_ : name_;
}

}  // namespace quilmar::data
