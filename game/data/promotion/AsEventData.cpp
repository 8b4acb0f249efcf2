/*
 * Reads the attribute events, keeps their found state and flags, and builds up temporary attribute
 * gains that fade by the month. Add_attributeParam merges the event's attribute rows into
 * elementList_, and Update_attributeParamMonth then counts down and shrinks those gains. A new
 * game empties this state, while Serialize and Deserialize carry it through a save in matching
 * order. The check list is a separate record of where an event comes from, printed as text by
 * Get_checkDataStr.
 */
#include "game/data/promotion/AsEventData.h"

#include "Columns.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/story/EventData.h"
#include "game/shell/AppData.h"
#include "slots/wrestling_com.h"

using pivra::morla::util::StreamUtil;

namespace quilmar::data {

namespace {

// Rows cut at "&", each an int list of at most three, filled up with zeros; an empty piece is a
// row of zeros.
Array<Array<int>> ReadAttributeRows(const String& text) {
  const Array<Array<int>> listed = TableCells::ParseIntTable(text);
  Array<Array<int>> rows(listed.Length());
  for (int r = 0; r < listed.Length(); r++) {
    const Array<int>& row = listed[r];
    // Checked before copying, because a fourth value would be written past the three slots.
    if (row.Length() > 3) throw FormatException("an attribute row of more than three values");
    rows[r] = Array<int>(3);
    for (int i = 0; i < row.Length(); i++) rows[r][i] = row[i];
  }
  return rows;
}

}  // namespace

AsEventData::AsEventData() = default;

AsEventData::AsEventData(const String& src) { Load(src); }

void AsEventData::Load(const String& src) {
  namespace column = columns::attribute_event;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  name_ = cells.Text(column::NAME);
  xlsEva_ = cells.Int(column::EVA);
  xls_appearImage_value_ = cells.Int(column::IMAGE);
  xls_appearImage_worldMap_ = cells.Int(column::IMAGE_MAP);
  xls_appearImage_tenantDataId_ = cells.Int(column::IMAGE_FACILITY);
  townRank_ = cells.Int(column::RANK);
  spProcType_ = cells.Int(column::BITS);
  icon_ = cells.Int(column::ICON);
  iconBig_ = cells.Int(column::ICON_BIG);
  type_ = cells.Int(column::KIND);
  efType_ = cells.Int(column::EFFECT);
  efDetail_ = cells.Int(column::DETAIL);
  price_ = cells.Int(column::PRICE);
  efValue_ = cells.Int(column::VALUE);
  explain_ = cells.Text(column::EXPLAIN);
  explain2_ = cells.Text(column::EXPLAIN2);
  // Each row comes back exactly three wide, which lets Add_attributeParam read its first two
  // values without a length test.
  attributeParam_ = ReadAttributeRows(cells.Text(column::ATTRIBUTES));
  drawOrder_ = cells.Int(column::ORDER);
  flag_ = cells.Int(column::FLAG);
}

void AsEventData::Setting() {
  // Cleared first, so that no row of an earlier table stays referenced when the new one has no
  // match.
  data_extend1 = nullptr;
  data_buildPort = nullptr;
  for (const auto& row : apdat().asEventData_) {
    // The null test makes the first extend row win over later ones.
    if (row->efType_ == EFTYPE_EXTEND && !data_extend1) data_extend1 = row;
  }
}

void AsEventData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  // A fresh array drops the game flags along with the other slots.
  paramI_ = Array<int>(PARAMI_MAX);
  elementList_.RemoveAllElements();
}

void AsEventData::NewGame() {
  Init();
  if (Check(FLAG_INIT)) {
    state_ = STATE_FINDED;
    new_ = false;
  }
}

void AsEventData::ChangeState(int state) {
  if (state == STATE_FINDED && state_ == STATE_UNFINDED) new_ = true;
  state_ = state;
}

void AsEventData::Serialize(OutputStream& os) {
  // The flag column is saved as well, so after a load the value from the save replaces the one
  // from the table.
  StreamUtil::WriteInt(os, flag_);
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  WriteInts(os, paramI_);
  StreamUtil::WriteShort(os, elementList_.Size());
  for (int i = 0; i < elementList_.Size(); i++) WriteInts(os, elementList_.ElementAt(i));
}

void AsEventData::Deserialize(InputStream& is) {
  flag_ = StreamUtil::ReadInt(is);
  state_ = StreamUtil::ReadShort(is);
  new_ = StreamUtil::ReadBoolean(is);
  paramI_ = ReadInts(is, PARAMI_MAX);
  elementList_.RemoveAllElements();
  const int count = StreamUtil::ReadShort(is);
  // Without this test a damaged count would pass for an empty list, since the loop would simply
  // not run.
  if (count < 0) throw IOException(String("a negative element count ") + count);
  for (int i = 0; i < count; i++) elementList_.AddElement(ReadInts(is, ELEMENTINDEX_MAX));
}

// Gains for one attribute pile up in a single entry. A row {7, 20, 0} first creates an entry with
// id 7 and temporary value 20, and applying it again raises that to 40. Two rows with the same id
// in one event merge in the same way.
void AsEventData::Add_attributeParam() {
  for (const Array<int>& attribute : attributeParam_) {
    const int id = attribute[0];
    const int amount = attribute[1];
    bool found = false;
    for (int i = 0; i < elementList_.Size(); i++) {
      // The writes below go through this handle into the list's own entry, so nothing is stored
      // back afterwards.
      const Array<int> element = elementList_.ElementAt(i);
      if (element[ELEMENTINDEX_00_ATTRIBUTEID] != id) continue;
      found = true;
      element[ELEMENTINDEX_02_TEMPVALUE] += amount;
      int& months = element[ELEMENTINDEX_03_UPMONTHNUM];
      // A countdown that ran out restarts at the first length, one with up to three months left is
      // set to the second, and a longer one is left alone.
      if (months == 0) {
        months = ATTRIBUTE_UPMONTHNUM;
      } else if (months <= 3) {
        months = ATTRIBUTE_UPMONTHNUM2;
      }
      break;
    }
    if (!found) elementList_.AddElement(Array<int>{id, 0, amount, ATTRIBUTE_UPMONTHNUM});
  }
}

void AsEventData::Update_attributeParamMonth() {
  for (int i = 0; i < elementList_.Size(); i++) {
    const Array<int> element = elementList_.ElementAt(i);
    int& months = element[ELEMENTINDEX_03_UPMONTHNUM];
    int& value = element[ELEMENTINDEX_02_TEMPVALUE];
    // The value holds while the countdown runs. With 1 month left, this call brings it to 0 and
    // leaves the value, and the next call is the first to shrink it.
    if (months > 0) {
      months--;
    } else if (value != 0) {
      // The lower bound stores a product under 1 as 1, so rounding down does not wipe out a small
      // gain.
      value = std::max(ToInt(static_cast<float>(value) * ATTRIBUTE_TEMPVALUE_MONTHRATE), 1);
    }
  }
}

bool AsEventData::Check_gameFlag(int bit) const { return (paramI_[PARAMI_GAMEFLAG] & bit) != 0; }

void AsEventData::On_gameFlag(int bit) { paramI_[PARAMI_GAMEFLAG] |= bit; }

void AsEventData::Off_gameFlag(int bit) { paramI_[PARAMI_GAMEFLAG] &= ~bit; }

// Type 3 gives "<pic=aseve3>". The number is the event's type, as in Draw_icon, not the icon_
// column.
String AsEventData::Get_iconPicStr() const { return String("<pic=aseve") + type_ + ">"; }

String AsEventData::Get_name(bool pic) const { return pic ? Get_iconPicStr() + name_ : name_; }

void AsEventData::Draw_icon(Graphics& g, int x, int y) const {
  apdat().resWrestlingCom_->DrawSeb(g, x, y, RESWRESTLINGCOM_SEB_ICON_ASEVENT, type_);
}

void AsEventData::Add_checkDataList(int type, const Array<int>& ary) {
  // A null array is accepted and leaves an entry with the type alone. Type 1 with {12} is stored
  // as {1, 12}.
  const int extra = ary ? ary.Length() : 0;
  Array<int> entry(1 + extra);
  entry[0] = type;
  for (int i = 0; i < extra; i++) entry[1 + i] = ary[i];
  checkDataList.AddElement(entry);
}

void AsEventData::Reset_checkDataList() { checkDataList.RemoveAllElements(); }

String AsEventData::Get_checkDataStr() const {
  using pivra::morla::util::Language;
  // Exactly one record earns the circle. None, or more than one, gives the cross with the count.
  const int count = checkDataList.Size();
  String text = String("id=") + id_ + ", name=" + name_ + ", " +
                (count == 1 ? Language::LT("○(1)") : Language::LT("×(<0>)", count));
  for (int i = 0; i < count; i++) {
    const Array<int> record = checkDataList.ElementAt(i);
    text += ", ";
    if (record[0] == 0) {
      text += Language::LT("初期");
    } else if (record[0] == 1 && record.Length() > 1) {
      const auto event = apdat().eventData_[record[1]];
      // The tab separates the two arguments that fill <0> and <1>: the event's name and its
      // number.
      text += Language::LT("ｲﾍﾞﾝﾄ:<0>(<1>)", event->name_ + "\t" + String::Of(record[1]));
    }
  }
  return text + "\n";
}

}  // namespace quilmar::data
