/*
 * Handles combinations of facilities: their elements and bonuses come from the table, while the
 * found state, the new mark and paramI_ belong to the running game and go through the save.
 * Get_bonusType picks the strongest bonus, and the shorter Draw_bonus hands it to the longer one,
 * which lays out icon, label and number. The static methods work on the new marks of the whole
 * table.
 */
#include "game/data/promotion/SpecialConnerData.h"

#include "Columns.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/SubFormText.h"
#include "game/state/UserData.h"

namespace quilmar::data {

using form::SubFormText;

SpecialConnerData::SpecialConnerData() { Init(); }

SpecialConnerData::SpecialConnerData(const String& src) {
  // Load fills only table columns, so the state and paramI_ need their starting values from here.
  Init();
  Load(src);
}

void SpecialConnerData::Load(const String& src) {
  namespace column = columns::corner;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  const Array<Array<int>> elements = TableCells::ParseIntTable(cells.Text(column::ELEMENTS));
  combiInfo_ = Array<FixedArray<int, COMBIINFO_IDX_MAX>>(elements.Length());
  for (int i = 0; i < elements.Length(); i++) {
    // Checked before the copy, because a row of combiInfo_ has room for two numbers only.
    if (elements[i].Length() > COMBIINFO_IDX_MAX) {
      throw FormatException("a combination element of more than two numbers");
    }
    for (int j = 0; j < elements[i].Length(); j++) combiInfo_[i][j] = elements[i][j];
  }
  bonusValue_ = cells.IntList(column::BONUS);
  yearShop_needReputation_ = cells.Int(column::REPUTATION);
  termsScript_yearShop_ = cells.ReadScript(column::SHOP_CONDITION);
  yearShop_price_ = cells.Int(column::SHOP_PRICE);
  drawOrder_ = cells.Int(column::ORDER);
  flag_ = cells.Int(column::FLAG);
}

void SpecialConnerData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  paramI_ = Array<int>(PARAMI_MAX);
}

void SpecialConnerData::NewGame() {
  Init();
  if (Check(FLAG_INIT)) {
    // The state is set directly, as ChangeState would put the new mark on a row found from the
    // start.
    new_ = false;
    state_ = STATE_FINDED;
    stateCnt_ = 0;
    // Has to follow Init, which replaces paramI_ and would drop the flag.
    On_gameFlag(GAMEFLAG_REGIST_SNS);
  }
}

void SpecialConnerData::ChangeState(int nextState) {
  if (nextState == STATE_FINDED && state_ == STATE_UNFINDED) new_ = true;
  state_ = nextState;
  stateCnt_ = 0;
}

void SpecialConnerData::Serialize(OutputStream& os) {
  pivra::morla::util::StreamUtil::WriteInt(os, state_);
  pivra::morla::util::StreamUtil::WriteBoolean(os, new_);
  WriteInts(os, paramI_);
}

// Reads in the order Serialize writes: state, new mark, numbers. A change on one side alone would
// shift all later reads.
void SpecialConnerData::Deserialize(InputStream& is) {
  state_ = pivra::morla::util::StreamUtil::ReadInt(is);
  new_ = pivra::morla::util::StreamUtil::ReadBoolean(is);
  paramI_ = ReadInts(is, PARAMI_MAX);
}

bool SpecialConnerData::Check_gameFlag(int flag) const {
  // One shared bit is enough, so a mask of several flags asks whether at least one is on.
  return (paramI_[PARAMI_GAMEFLAG] & flag) != 0;
}

void SpecialConnerData::On_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] |= flag; }

void SpecialConnerData::Off_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] &= ~flag; }

bool SpecialConnerData::IsExistNew() {
  for (const auto& row : apdat().specialConnerData_) {
    if (row->new_) return true;
  }
  return false;
}

void SpecialConnerData::RemoveNew() {
  for (const auto& row : apdat().specialConnerData_) row->new_ = false;
}

// Tests facility elements only, so a combination without them gives true. The data id serves as an
// index into tenantData_.
bool SpecialConnerData::Is_buildAble() const {
  for (const auto& element : combiInfo_) {
    if (element[COMBIINFO_IDX_TYPE] != COMBIINFO_TYPE_TENANT) continue;
    if (apdat().tenantData_[element[COMBIINFO_IDX_DATAID]]->state_ != TenantData::STATE_HAVE) {
      return false;
    }
  }
  return true;
}

int SpecialConnerData::Get_checkElementNum() const {
  int count = 0;
  for (const auto& element : combiInfo_) {
    if (element[COMBIINFO_IDX_TYPE] != COMBIINFO_TYPE_NONE) count++;
  }
  return count;
}

// Looks at the five lowest bits: 37 is 32 + 4 + 1, of which 4 and 1 count, so the result is 2.
int SpecialConnerData::Get_combiOkNum(int checkValue) {
  int count = 0;
  for (int bit = 0; bit < 5; bit++) {
    if ((checkValue & (1 << bit)) != 0) count++;
  }
  return count;
}

int SpecialConnerData::Get_bonusType() const {
  int best = 0;
  for (int i = 0; i < bonusValue_.Length(); i++) {
    // The strict comparison keeps the lower index on a tie: {5, 8, 8} gives 1. Without a positive
    // bonus the result stays 0.
    if (bonusValue_[i] > 0 && bonusValue_[i] > bonusValue_[best]) best = i;
  }
  return best;
}

int SpecialConnerData::Get_bonusValue() const { return bonusValue_[Get_bonusType()]; }

int SpecialConnerData::Get_bonusValue(int bonusType) const { return bonusValue_[bonusType]; }

Vector<Array<int>> SpecialConnerData::Get_bonusList() const {
  // The list is static, so pairs of an earlier call must go first. Values {0, 12, 4} then give {1,
  // 12} and {2, 4}.
  bonusList.RemoveAllElements();
  for (int i = 0; i < bonusValue_.Length(); i++) {
    if (bonusValue_[i] > 0) bonusList.AddElement(Array<int>{i, bonusValue_[i]});
  }
  return bonusList;
}

int SpecialConnerData::Draw_bonus(Graphics& g, int ox, int oy, int anchor, bool isShort) {
  return Draw_bonus(g, ox, oy, anchor, Get_bonusType(), false, isShort);
}

int SpecialConnerData::Draw_bonus(Graphics& g, int ox, int oy, int anchor, int bonusType,
                                  bool getLenOnly, bool isShort) {
  const int value = bonusValue_[bonusType];
  const String label = BONUSTYPE_NAME[checks::Index(bonusType, 3)];
  const int font = SubFormText::Get_strFitLen_fontSize(g, label, 10, 30, 7);
  // The short form draws no label, so its width must be 0 here for the number to follow the icon
  // directly.
  const int labelW = isShort ? 0 : SubFormText::Get_strLen(g, label, font);
  const int iconW = bonusType == 0 ? 14 : bonusType == 1 ? 16 : 15;
  const int gap = isShort ? 2 : 6;
  const int width =
      String::Of(Abs(value)).Length() + (bonusType == 1 ? 8 : 18) + iconW + gap + labelW;
  if (getLenOnly) return width;
  int x = ox;
  if ((anchor & 2) != 0) {
    // Puts ox in the middle of the gap before the number, which then starts at ox + gap / 2: 3 to
    // the right in the long form, 1 in the short. This bit wins over bit 4, which puts the right
    // end at ox.
    x = ox - iconW - gap / 2 - labelW;
  } else if ((anchor & 4) != 0) {
    x = ox - width;
  }
  if (bonusType == 0) game::UserData::Draw_coinIcon(g, x, oy - 2);
  if (!isShort) {
    SubFormText::DrawString_colorAndFontSize(g, label, x + iconW, oy + (10 - font) / 2,
                                             main::AppData::COLOR_BLACK, font, 1);
  }
  const int vx = x + iconW + gap + labelW;
  if (bonusType == 1) {
    apdat().Draw_plusValue2(g, vx, oy, value, 3, 1, 0, 11, 0);
  } else {
    apdat().Draw_plusMoney2(g, vx, oy, value, 3, 1, 0);
  }
  return width;
}

}  // namespace quilmar::data
