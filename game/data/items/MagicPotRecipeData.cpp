/*
 * Loads pot recipes, sorts them into one list per element and tracks which are known and which
 * still carry the new mark. The element of a recipe is the first one with a positive knowledge
 * term. Setting builds the lists from the loaded table and has to run before the meter is asked
 * for, because the meter takes its lower end from the preceding recipe in the list. State changes
 * after the start go through ChangeState, which raises the new mark.
 */
#include "game/data/items/MagicPotRecipeData.h"

#include "Columns.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "slots/wrestling_com.h"

using pivra::morla::util::StreamUtil;

namespace quilmar::data {

MagicPotRecipeData::MagicPotRecipeData() = default;

MagicPotRecipeData::MagicPotRecipeData(const String& src) { Load(src); }

void MagicPotRecipeData::Load(const String& src) {
  namespace column = columns::recipe;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  procType_ = cells.Int(column::PROC);
  objType_ = cells.Int(column::KIND);
  objDataId_ = cells.Int(column::ITEM);
  xlsEva_ = cells.Int(column::EVA);
  mpotKnowLedge_termAry_ = cells.IntList(column::KNOWLEDGE);
  xls_paramRate_ = cells.IntList(column::RATES);
  // Listed in element order, so mpotParam_[i] belongs to element i. The list has to keep
  // ELEMENT_MAX entries.
  constexpr FixedArray<int, ELEMENT_MAX> PARAM_COLUMNS{column::PARAM0, column::PARAM1,
                                                       column::PARAM2, column::PARAM3};
  for (int i = 0; i < ELEMENT_MAX; i++) mpotParam_[i] = cells.Int(PARAM_COLUMNS[i]);
  develWeekNum_ = cells.Int(column::WEEKS);
  develCost_ = cells.Int(column::COST);
  flag_ = cells.Int(column::FLAG);
}

// Starts from empty lists, so a repeated call does not enter recipes twice. The first positive
// term of a row has to lie at index 0 to 3, as it picks one of four lists.
void MagicPotRecipeData::Setting() {
  for (auto& list : magicPotRecipeDataList) list = Vector<Ptr<MagicPotRecipeData>>();
  for (const auto& row : apdat().magicPotRecipeData_) {
    magicPotRecipeDataList[row->Get_mpotKnowLedgeTermIndex()].AddElement(row);
  }
  // Exchange sort, ascending by term: after each pass, position i holds the smallest of the rest.
  // Terms 30, 10, 20 become 20, 10, 30 and then 10, 20, 30. Equal terms can change places with
  // each other.
  for (const auto& list : magicPotRecipeDataList) {
    for (int i = 0; i < list.Size(); i++) {
      for (int j = list.Size() - 1; j > i; j--) {
        if (list.ElementAt(j)->Get_mpotKnowLedgeTermValue() <
            list.ElementAt(i)->Get_mpotKnowLedgeTermValue()) {
          const auto first = list.ElementAt(i);
          list.SetElementAt(list.ElementAt(j), i);
          list.SetElementAt(first, j);
        }
      }
    }
  }
}

void MagicPotRecipeData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
}

void MagicPotRecipeData::NewGame() {
  Init();
  // Both flags make the recipe known from the start, but just FLAG_INIT also marks its goods as
  // developed. The state is assigned directly, so no new mark appears.
  if (Check(FLAG_INIT) || Check(FLAG_LISTUPOK)) {
    state_ = STATE_FINDED;
    new_ = false;
    if (Check(FLAG_INIT) && objType_ == TYPE_ITEM) {
      const Ptr<ItemData> item = Get_itemData();
      if (item->Is_goodsData()) item->On_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK);
    }
  }
}

void MagicPotRecipeData::ChangeState(int state) {
  // Tested before state_ is overwritten, since the mark depends on the old state. Finding a known
  // recipe again does not bring back a mark that was removed.
  if (state == STATE_FINDED && state_ == STATE_UNFINDED) new_ = true;
  state_ = state;
}

void MagicPotRecipeData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
}

void MagicPotRecipeData::Deserialize(InputStream& is) {
  state_ = StreamUtil::ReadShort(is);
  new_ = StreamUtil::ReadBoolean(is);
}

// An id outside the table, such as -1, yields null. The recipe kind is not looked at, so callers
// check objType_ where it matters.
Ptr<ItemData> MagicPotRecipeData::Get_itemData() const {
  const auto& items = apdat().itemData_;
  return objDataId_ >= 0 && objDataId_ < items.Length() ? Ptr<ItemData>(items[objDataId_])
                                                        : nullptr;
}

String MagicPotRecipeData::Get_name() const { return Get_itemData()->Get_name(); }

void MagicPotRecipeData::Draw_icon(Graphics& g, int ox, int oy) const {
  const Ptr<ItemData> item = Get_itemData();
  if (item) item->Draw_icon(g, ox, oy, false, true);
}

// Terms {0, 0, 40, 0} give 2. With no positive term the result is 0, the same as for element 0.
int MagicPotRecipeData::Get_mpotKnowLedgeTermIndex() const {
  for (int i = 0; i < mpotKnowLedge_termAry_.Length(); i++) {
    if (mpotKnowLedge_termAry_[i] > 0) return i;
  }
  return 0;
}

int MagicPotRecipeData::Get_mpotKnowLedgeTermValue() const {
  const int index = Get_mpotKnowLedgeTermIndex();
  // The length test covers an empty term list, where the index is 0 but there is nothing to read.
  return index < mpotKnowLedge_termAry_.Length() ? mpotKnowLedge_termAry_[index] : 0;
}

// Measures progress from the preceding recipe's term to this one's. With terms 20 and 50 and
// knowledge 35, the range 20 to 50 is mapped onto 0 to 100. The first recipe of an element starts
// from 0.
int MagicPotRecipeData::Get_mpotKnowLedge_meterRate() const {
  const int k = Get_mpotKnowLedgeTermIndex();
  const int next = Get_mpotKnowLedgeTermValue();
  // The player's values lie one slot higher than the element index: element 2 reads slot 3.
  const int knowledge = udat().mpotParam_[k + 1];
  const auto list = magicPotRecipeDataList[k];
  int at = -1;
  for (int i = 0; i < list.Size() && at < 0; i++) {
    // Matches by identity, because several recipes may have the same term value.
    if (list.ElementAt(i).get() == this) at = i;
  }
  const int previous = at > 0 ? list.ElementAt(at - 1)->Get_mpotKnowLedgeTermValue() : 0;
  return game::GameUtil::RateConvert(knowledge, previous, next, 0, 100, true);
}

void MagicPotRecipeData::Set_drawInfo(int& icon_mode, int& icon_index, String& objName,
                                      int& haveNum) const {
  // For other kinds the four outputs keep what the caller put in them, so they need values
  // beforehand.
  if (objType_ != TYPE_ITEM) return;
  const Ptr<ItemData> item = Get_itemData();
  icon_mode = 9;
  icon_index = item->id_;
  objName = item->Get_name();
  haveNum = item->Get_haveNum();
}

void MagicPotRecipeData::Draw_elementIcon(Graphics& g, int ox, int oy, int index) {
  apdat().resWrestlingCom_->DrawSeb(g, ox, oy, RESWRESTLINGCOM_SEB_ELEMENT_ICONS, index);
}

bool MagicPotRecipeData::Is_existNewMark() {
  for (const auto& row : apdat().magicPotRecipeData_) {
    if (row->new_) return true;
  }
  return false;
}

void MagicPotRecipeData::Remove_newMark() {
  for (const auto& row : apdat().magicPotRecipeData_) row->new_ = false;
}

}  // namespace quilmar::data
