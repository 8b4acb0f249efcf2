/*
 * Keeps the table of facility kinds: the fixed columns read from text, and the play state of each
 * kind that is saved. Load fills the columns, Setting then binds well-known rows to statics once
 * the table stands, and NewGame or Deserialize supplies the state. Placed facilities refer back to
 * these rows by id, so counts of built ones come from the tenant list or the map, while the stock
 * count lives in the row. Unlocking goes through the state and the new mark, which have to change
 * together. Values by level are computed on request from the two ends given in the table.
 */
#include "Columns.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/BaseData.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::data {

using pivra::morla::util::Language;
using pivra::morla::util::StreamUtil;

const FixedArray<const char*, TenantData::WTYPE2_MAX> TenantData::WTYPE2_NAME{
    "ﾄﾚｰﾆﾝｸﾞ", "娯楽", "料理", "販売", "植物", "設備", "回復", "その他"};
// In the order of the parameter numbers, the same order that Load uses for its pairs of columns.
const FixedArray<const char*, TenantData::TENANTPARAM_MAX> TenantData::TENANTPARAM_NAME{
    "価格", "環境", "在庫", "維持費"};

// Bound by a special-processing bit in Setting, unlike the rows below, which are bound by
// tenantId_. It is null until then.
Ptr<TenantData> TenantData::data_baseRoad;
Ptr<TenantData> TenantData::data_table;
Ptr<TenantData> TenantData::data_cookTable;
Ptr<TenantData> TenantData::data_stove;
Ptr<TenantData> TenantData::data_regi;
Ptr<TenantData> TenantData::data_shelf;
Ptr<TenantData> TenantData::data_theaterRoom;
Ptr<TenantData> TenantData::data_proteinBar;
Ptr<TenantData> TenantData::data_benchPress;
Ptr<TenantData> TenantData::data_toilet;
Ptr<TenantData> TenantData::data_showerRoom;
Ptr<TenantData> TenantData::data_fountain;
Ptr<TenantData> TenantData::data_massageChair;
Ptr<TenantData> TenantData::data_washing;
Ptr<TenantData> TenantData::data_trampoline;
Ptr<TenantData> TenantData::data_fan;
Ptr<TenantData> TenantData::data_balanceBall;
Ptr<TenantData> TenantData::data_aquarium;
Ptr<TenantData> TenantData::data_hotSpring;
Ptr<TenantData> TenantData::data_legmachine;
Ptr<TenantData> TenantData::data_rodeomachine;
Ptr<TenantData> TenantData::data_pullUps;
Ptr<TenantData> TenantData::data_pc;
Ptr<TenantData> TenantData::data_pivra;
// Shared by all rows and set again by every Init, so they are null until the first row has been
// made.
Ptr<main::AppData> TenantData::apdat_;
Ptr<game::UserData> TenantData::udat_;

namespace {

// The statics bound by `tenantId_` 1 to 23, in that order.
Ptr<TenantData>* NamedRow(int tenantId) {
  // The position is tenantId_ - 1, so an entry put in the middle would rebind all that follow. A
  // tenantId_ of 4 gives rows[3], data_regi.
  static Ptr<TenantData>* const rows[] = {
      &TenantData::data_table,       &TenantData::data_cookTable,    &TenantData::data_stove,
      &TenantData::data_regi,        &TenantData::data_shelf,        &TenantData::data_theaterRoom,
      &TenantData::data_proteinBar,  &TenantData::data_benchPress,   &TenantData::data_toilet,
      &TenantData::data_showerRoom,  &TenantData::data_fountain,     &TenantData::data_massageChair,
      &TenantData::data_washing,     &TenantData::data_trampoline,   &TenantData::data_fan,
      &TenantData::data_balanceBall, &TenantData::data_aquarium,     &TenantData::data_hotSpring,
      &TenantData::data_legmachine,  &TenantData::data_rodeomachine, &TenantData::data_pullUps,
      &TenantData::data_pc,          &TenantData::data_pivra,
  };
  // Null tells Setting that the row has no static of its own; this also keeps the index inside the
  // array.
  if (tenantId < 1 || tenantId > 23) return nullptr;
  return rows[tenantId - 1];
}

// Rows of at most two ints; the ints a row lacks stay 0.
Array<TenantData::ParamUp> PairList(const String& cell) {
  // The text 3,10&5,2 gives two pairs, (3, 10) and (5, 2). Ints after the second are ignored.
  const Array<String> rows = pivra::morla::util::StringUtil::Split(cell, "&", true);
  Array<TenantData::ParamUp> pairs(rows.Length());
  for (int i = 0; i < rows.Length(); i++) {
    const Array<int> values = pivra::morla::util::StringUtil::SplitIntegers(rows[i], ",");
    if (values.Length() > 0) pairs[i].paramId = values[0];
    if (values.Length() > 1) pairs[i].value = values[1];
  }
  return pairs;
}

// Reads a stored array length, which must fit in the bytes left of the record.
int StoredLength(java::io::InputStream& is, int bytesPerValue, int max = -1) {
  const int n = StreamUtil::ReadShort(is);
  // A max of -1 sets no upper limit beyond the bytes left: 100 values of 4 bytes need 400.
  // Throwing here stops a bad count before an array of that size is made.
  if (n < 0 || (max >= 0 && n > max) || static_cast<int64_t>(n) * bytesPerValue > is.Available()) {
    throw IOException(String("a stored facility-kind count of ") + n + " is out of range");
  }
  return n;
}

}  // namespace

TenantData::TenantData() { Init(); }

// Goes through the default constructor, so the state arrays exist before the columns are read.
TenantData::TenantData(const String& line) : TenantData() { Load(line); }

// Puts new arrays in place of the old ones, which drops counters and flags of earlier play. The
// table columns and state_ are not touched, so NewGame can call it on a loaded row.
void TenantData::Init() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  paramI_ = Array<int>(PARAMI_MAX);
  tenantParam_ = Array<int>(TENANTPARAM_MAX);
  tenantParamTUseUp_ = Array<int>(TENANTPARAM_MAX);
  itemCombiFlagAry_ = Array<int>(ITEMCOMBIFLAG_MAX);
}

// Fills table columns alone; stock, state and the new mark are left to NewGame and Deserialize.
void TenantData::Load(const String& line) {
  namespace column = columns::facility;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  xlsEva_ = cells.Int(column::EVA);
  spProcType_ = cells.Int(column::BITS);
  spProcType2_ = cells.Int(column::BITS2);
  tenantId_ = cells.Int(column::NAMED);
  icon_ = cells.Int(column::ICON);
  type_ = cells.Int(column::TYPE);
  role_ = cells.Int(column::ROLE);
  category_ = cells.Int(column::CATEGORY);
  wType1_ = cells.Int(column::WORK);
  wType2_ = cells.Int(column::KIND);
  mapchipDataId_ = cells.IntList(column::TILES);
  mapchipPattern_ = cells.Int(column::PATTERN);
  buyCost_ = cells.Int(column::BUY);
  buildCost_ = cells.Int(column::BUILD);
  buildTime_ = cells.Int(column::BUILD_TIME);
  // Per parameter: its value at level 1 and at the top level.
  constexpr FixedArray<FixedArray<int, 2>, TENANTPARAM_MAX> PARAM_COLUMNS{
      {{{column::PRICE_1, column::PRICE_MAX}},
       {{column::ENV_1, column::ENV_MAX}},
       {{column::STOCK_1, column::STOCK_MAX}},
       {{column::UPKEEP_1, column::UPKEEP_MAX}}}};
  for (int p = 0; p < TENANTPARAM_MAX; p++) {
    xls_tenantParam_[p][0] = cells.Int(PARAM_COLUMNS[p][0]);
    xls_tenantParam_[p][1] = cells.Int(PARAM_COLUMNS[p][1]);
  }
  lvUpNum_[0] = cells.Int(column::LVUP_1);
  lvUpNum_[1] = cells.Int(column::LVUP_MAX);
  lvUpBonus_ = cells.Int(column::LVUP_BONUS);
  effectAroundTenantType_ = cells.IntList(column::BONUS_TYPES);
  effectAroundTenantBuild_ = cells.Int(column::BONUS_RANGE);
  effectAroundTenantValue_ = cells.IntList(column::BONUS_VALUES);
  explain_ = cells.Text(column::EXPLAIN);
  sellTownRank_ = cells.Int(column::SELL_RANK);
  eventWindow_offPos_ = cells.IntList(column::WINDOW_POS);
  eventWindow_offPos_shop_ = cells.IntList(column::SHOP_POS);
  eventWindow_direct_ = cells.Int(column::WINDOW_DIR);
  drawOrder_ = cells.Int(column::ORDER);
  useType_ = cells.Int(column::USE);
  constexpr FixedArray<int, DIRECT_MAX> SLOT_COLUMNS{column::SLOTS_0, column::SLOTS_1,
                                                     column::SLOTS_2, column::SLOTS_3};
  // One column per rotation, so the index d is the direction that later look-ups pass in.
  for (int d = 0; d < DIRECT_MAX; d++)
    use_offPos_[d] = game::GameUtil::Load_intAry2(cells.Text(SLOT_COLUMNS[d]));
  use_humanDirect_ = cells.IntList(column::HUMAN_DIR);
  use_animeType_ = cells.Int(column::POSE);
  use_actionDataId_ = cells.Int(column::ACTION);
  use_actionTime_ = cells.Int(column::ACTION_TIME);
  use_paramUpAry_ = PairList(cells.Text(column::GAINS));
  meterMaxBonus_itemDataId_ = cells.IntList(column::PRESENTS);
  meter_baseAdd_ = cells.Int(column::METER);
  use_skillGetAry_ = PairList(cells.Text(column::SKILL_GETS));
  xlsMaxLv_ = cells.Int(column::MAX_LEVEL);
  getResearchPointId_ = cells.Int(column::POINTS);
  recoverRate_ = cells.Int(column::RECOVER);
  constexpr FixedArray<int, DIRECT_MAX> POSITION_COLUMNS{column::POSITIONS_0, column::POSITIONS_1,
                                                         column::POSITIONS_2, column::POSITIONS_3};
  for (int d = 0; d < DIRECT_MAX; d++)
    usePosInfoAry_[d] = game::GameUtil::Load_intAry2(cells.Text(POSITION_COLUMNS[d]));
  cookPattern_ = cells.Int(column::COOK);
  charaOptionDrawDataId_ = cells.IntList(column::DECORATIONS);
  str_tenantUseComment_dataId_ = cells.IntList(column::COMMENTS);
  optionDrawParamAry_ = game::GameUtil::Load_intAry2(cells.Text(column::OPTION_DRAW));
  animeDrawParamAry_ = game::GameUtil::Load_intAry2(cells.Text(column::ANIME));
  animeDrawParamAry2_ = game::GameUtil::Load_intAry2(cells.Text(column::ANIME2));
  xls_addSkillAry_ = game::GameUtil::Load_intAry2(cells.Text(column::SKILL_EXP));
  buildBonus_ = cells.Int(column::BUILD_BONUS);
  flag_ = cells.Int(column::FLAG);
}

// Needs the full table. If two rows claim the same static the later one wins, and a static that no
// row claims keeps its value.
void TenantData::Setting() {
  const auto& table = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; i < table.Length(); i++) {
    const Ptr<TenantData> row = table[i];
    if (row->IsSpProc(SPPROCTYPE_BASEROAD)) data_baseRoad = row;
    if (Ptr<TenantData>* named = NamedRow(row->tenantId_)) *named = row;
  }
  Set_setMapchipAroundAddress();
}

void TenantData::NewGame() {
  Init();
  // Has to precede Add_haveNum, which unlocks a row just when it finds it in STATE_UNFINDED.
  state_ = STATE_UNFINDED;
  if (Check(FLAG_INIT)) {
    Add_haveNum(1);
    // Add_haveNum has just set the mark; kinds owned from the start should not show it unless
    // FLAG_INIT_NEW sets it again below.
    new_ = false;
    On_gameFlag(GAMEFLAG_IS_SHOPSEE);
  }
  if (Check(FLAG_INIT_NEW)) new_ = true;
}

// Order and widths must match Deserialize exactly, since the record has no field names. Each array
// is preceded by its length.
void TenantData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteInt(os, stateCnt_);
  StreamUtil::WriteBoolean(os, new_);
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteShort(os, tenantParam_.Length());
  for (const int value : tenantParam_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteShort(os, tenantParamTUseUp_.Length());
  // Stored in two bytes, unlike the other arrays, so values have to stay within -32768 to 32767.
  for (const int value : tenantParamTUseUp_) StreamUtil::WriteShort(os, value);
  StreamUtil::WriteShort(os, itemCombiFlagAry_.Length());
  for (const int value : itemCombiFlagAry_) StreamUtil::WriteInt(os, value);
}

// Counts are checked before anything is made, so a damaged record fails the load cleanly.
void TenantData::Deserialize(InputStream& is) {
  state_ = StreamUtil::ReadShort(is);
  stateCnt_ = StreamUtil::ReadInt(is);
  new_ = StreamUtil::ReadBoolean(is);
  // The arrays are read into locals and put in place at the end, so a throw on the way leaves the
  // row's old arrays standing.
  Array<int> param(PARAMI_MAX);
  // A record with fewer counters than PARAMI_MAX is accepted and fills the front of the array; one
  // with more is refused.
  const int n = StoredLength(is, 4, PARAMI_MAX);
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  Array<int> tenantParam(StoredLength(is, 4));
  for (int& value : tenantParam) value = StreamUtil::ReadInt(is);
  Array<int> useUp(StoredLength(is, 2));
  for (int& value : useUp) value = StreamUtil::ReadShort(is);
  Array<int> combi(StoredLength(is, 4));
  for (int& value : combi) value = StreamUtil::ReadInt(is);
  paramI_ = param;
  tenantParam_ = tenantParam;
  tenantParamTUseUp_ = useUp;
  itemCombiFlagAry_ = combi;
}

// Leaving STATE_UNFINDED sets the new mark; other changes leave it as it is. The counter restarts
// even if the state stays the same.
void TenantData::ChangeState(int state) {
  if (state_ == STATE_UNFINDED && state != STATE_UNFINDED) new_ = true;
  state_ = state;
  stateCnt_ = 0;
}

bool TenantData::Is_new() const {
  if (Check(FLAG_DEBUGMODE_NOTOPEN) || !new_) return false;
  // A kind counted by stock shows as new just while at least one is in stock, although the mark
  // itself stays set.
  if (IsSpProc(SPPROCTYPE_NUMTENANT)) return Get_haveNum() > 0;
  return true;
}

bool TenantData::Is_existNew() {
  const auto& table = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; i < table.Length(); i++) {
    const Ptr<TenantData> row = table[i];
    if (!row->Check(FLAG_DEBUGMODE_NOTOPEN) && row->state_ != STATE_UNFINDED && row->Is_new()) {
      return true;
    }
  }
  return false;
}

void TenantData::Remove_newMark() {
  const auto& table = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; i < table.Length(); i++) table[i]->new_ = false;
}

// The flags share one counter slot, so they are saved and reset together with paramI_.
void TenantData::On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
void TenantData::Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
bool TenantData::Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }

void TenantData::On_combiInfo(int itemId) {
  // Packs 32 items into one int: item 37 goes to element 1, bit 5. The shift is unsigned because
  // bit 31 would not fit a signed 1. The id must be from 0 to 32 * ITEMCOMBIFLAG_MAX - 1, as
  // nothing checks it here.
  itemCombiFlagAry_[Div(itemId, 32)] |= static_cast<int>(1u << Mod(itemId, 32));
}

bool TenantData::Check_combiInfo(int itemId) const {
  return (itemCombiFlagAry_[Div(itemId, 32)] & static_cast<int>(1u << Mod(itemId, 32))) != 0;
}

// Clears the mark on every kind and sets it again from the placed facilities, so it is right just
// until the next change in town. A facility still being built does not count.
void TenantData::Proc_updateExistInfo() {
  const auto& table = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; i < table.Length(); i++) table[i]->work_isExist_ = false;
  const auto& tenants = game::UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ref<game::Tenant> tenant = tenants.ElementAt(i);
    if (!tenant->Is_building()) tenant->Get_tenantData()->work_isExist_ = true;
  }
}

int TenantData::Get_haveNum() const { return paramI_[PARAMI_HAVENUM]; }
void TenantData::Set_haveNum(int n) { paramI_[PARAMI_HAVENUM] = n; }

void TenantData::Add_haveNum(int n) {
  // The first piece gained also unlocks the kind. Taking pieces away does not lock it again, even
  // at 0.
  if (n > 0 && state_ == STATE_UNFINDED) {
    new_ = true;
    state_ = STATE_HAVE;
    stateCnt_ = 0;
  }
  // Clamped at both ends: taking 5 from a stock of 3 leaves 0, and a gain above HAVENUM_MAX is
  // lost.
  paramI_[PARAMI_HAVENUM] = std::clamp(Get_haveNum() + n, 0, HAVENUM_MAX);
}

// Gives the stock as if the placed pieces had been taken back: 2 in stock and 3 matching tiles on
// the map give 5. The stock itself does not change. Kinds without the stock bit, or without tiles,
// return the plain stock.
int TenantData::Get_continueData_haveNum() const {
  int num = Get_haveNum();
  if (!IsSpProc(SPPROCTYPE_NUMTENANT) || mapchipDataId_.Length() == 0) return num;
  for (int y = 0; y < game::Map::MAPCHIP_HNUM; y++) {
    for (int x = 0; x < game::Map::MAPCHIP_WNUM; x++) {
      if (apdat_->map_->Get_mapchip(x, y)->Get_mapchipDataId(-1) == mapchipDataId_[0]) num++;
    }
  }
  return num;
}

int TenantData::Get_myHomeHaveNumAll() {
  int sum = 0;
  const auto& table = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; i < table.Length(); i++) {
    if (table[i]->Is_myHomeData()) sum += table[i]->Get_haveNum();
  }
  return sum;
}

// Counts kinds instead of pieces, so a kind with 4 in stock adds 1. Null excludes none.
int TenantData::Get_myHomeHaveRootNum(Ptr<const TenantData> excluded) {
  int num = 0;
  const auto& table = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; i < table.Length(); i++) {
    const Ptr<TenantData> row = table[i];
    if (row->Is_myHomeData() && row->Get_haveNum() > 0 && row.get() != excluded.get()) num++;
  }
  return num;
}

int TenantData::Get_buildCost() const { return IsSpProc(SPPROCTYPE_NUMTENANT) ? 0 : buildCost_; }

bool TenantData::Is_paramAble(int tenantParamId) const {
  if (tenantParamId == TENANTPARAM_PRICE || tenantParamId == TENANTPARAM_ENVIRONMENT) {
    return Check(FLAG_TENANT_INCOME);
  }
  return true;
}

// Runs in a straight line from the level 1 value to the top value. With 10 and 50 over 5 levels,
// level 3 gives 10 + 40 * 2 / 4 = 30. An unknown parameter gives 0.
int TenantData::Get_param(int tenantParamId, int level) const {
  if (tenantParamId < 0 || tenantParamId >= TENANTPARAM_MAX) return 0;
  const int low = xls_tenantParam_[tenantParamId][0];
  const int high = xls_tenantParam_[tenantParamId][1];
  int value = low;
  // With a single level the divisor would be 0, so the level 1 value stands.
  if (xlsMaxLv_ > 1) {
    const int lv = std::clamp(level, 1, xlsMaxLv_);
    // Multiplied before dividing, so the fraction is lost once at the end and the top level hits
    // the high value exactly.
    value = low + Div((high - low) * (lv - 1), xlsMaxLv_ - 1);
  }
  // Shelves also earn from the goods developed so far, on top of the level. The item table is
  // walked on each such call.
  if (wType1_ == WTYPE1_SHELF &&
      (tenantParamId == TENANTPARAM_PRICE || tenantParamId == TENANTPARAM_STOCK)) {
    const auto& items = apdat_->itemData_;
    for (int i = 0; i < items.Length(); i++) {
      const Ptr<ItemData> item = items[i];
      if (!item->Is_goodsData() || !item->Check_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK))
        continue;
      value += tenantParamId == TENANTPARAM_PRICE ? item->priceAdd_ : item->stockAdd_;
    }
  }
  return value;
}

int TenantData::Get_evaParam(int tenantParamId, int level) const {
  const int value = Get_param(tenantParamId, level);
  if (tenantParamId != TENANTPARAM_ENVIRONMENT && tenantParamId != TENANTPARAM_STOCK) return value;
  // Brings 0 to 50 onto a scale of 0 to 1000: 25 gives 500, and anything above 50 stays at 1000.
  // Price and upkeep were returned unscaled above.
  return std::clamp(value, 0, 50) * 1000 / 50;
}

bool TenantData::Is_data_regi() const { return data_regi && data_regi->id_ == id_; }

// The neighbour bonus code uses this list as well, to decide who receives nothing, so a change
// here alters those bonuses too.
bool TenantData::Is_notDrawEnvironmentParam() const {
  switch (wType1_) {
    case WTYPE1_COOK_TENANT:
    case WTYPE1_COOK_DESK:
    case WTYPE1_COOK_TABLE:
    case WTYPE1_REGI:
    case WTYPE1_PLANT:
    case WTYPE1_EQUIP:
    case WTYPE1_ELSE: return true;
    default: return false;
  }
}

// Kinds that cannot rotate use 0. Otherwise the table's direction wins, where -1 means none was
// given.
int TenantData::Get_defaultDispDirect() const {
  if (!Check(FLAG_ROTATE)) return 0;
  if (eventWindow_direct_ != -1) return eventWindow_direct_;
  return mapchipPattern_ == MAPCHIPPATTERN_1_2 ? 1 : 2;
}

// Takes the last tile of a 2 by 2 or 3 by 3 pattern and the first tile of any other. The result is
// null when the row lists too few tiles, so callers must test it.
Ptr<MapchipData> TenantData::Get_buildBaseMapchipData() const {
  int index = 0;
  if (mapchipPattern_ == MAPCHIPPATTERN_2_2) index = 3;
  if (mapchipPattern_ == MAPCHIPPATTERN_3_3) index = 8;
  if (index >= mapchipDataId_.Length()) return nullptr;
  return apdat_->mapchipData_[mapchipDataId_[index]];
}

// Puts the type in front of the numbers: type 4 with 7 and 9 becomes 4, 7, 9. Null numbers give a
// row with the type alone.
void TenantData::Add_checkDataList(int type, const Array<int>& ints) {
  const int n = ints ? ints.Length() : 0;
  Array<int> row(n + 1);
  row[0] = type;
  for (int i = 0; i < n; i++) row[i + 1] = ints[i];
  checkDataList.AddElement(row);
}

int TenantData::Get_buildNum() const {
  // Roads are counted by the tiles that carry their piece, on that piece's own layer, which scans
  // the whole map on each call. Other kinds are counted as placed facilities, those still being
  // built included.
  if (IsSpProc(SPPROCTYPE_TENANT_ROAD)) {
    const Ptr<MapchipData> base = Get_buildBaseMapchipData();
    if (!base) return 0;
    int num = 0;
    for (int y = 0; y < game::Map::MAPCHIP_HNUM; y++) {
      for (int x = 0; x < game::Map::MAPCHIP_WNUM; x++) {
        if (apdat_->map_->Get_mapchip(x, y)->Get_mapchipDataId(base->layerId_) == base->id_) num++;
      }
    }
    return num;
  }
  int num = 0;
  const auto& tenants = udat_->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    if (tenants.ElementAt(i)->tenantDataId_ == id_) num++;
  }
  return num;
}

String TenantData::Get_name(bool pic) const {
  if (!pic) return name_;
  // The picture tag goes before the name and takes its number from icon_, so the text has to go to
  // a drawer that understands such tags.
  return String("<pic=con") + icon_ + ">" + name_;
}

// Composes the text from the row's data where the kind allows it: the research point for
// entertainment, the raised parameters for training. Other kinds show the table's own text.
String TenantData::Get_explainStr() const {
  const String suffix = Language::LT("を獲得します");
  // An entertainment kind that earns no points explains itself in its own words.
  if (wType1_ == WTYPE1_ENTERTAINMENT && getResearchPointId_ != -1) {
    return String("<pic=poi") + getResearchPointId_ + ">" +
           game::UserData::RESEARCHP_NAME(getResearchPointId_) + suffix;
  }
  if (wType1_ == WTYPE1_TRAINING) {
    String text = "";
    for (const ParamUp& gain : use_paramUpAry_) {
      // Gains of 0 or less are not advertised, nor is parameter 2. If none remain, the text
      // consists of the suffix alone.
      if (gain.paramId != 2 && gain.value > 0) text += String("<pic=sta") + gain.paramId + ">";
    }
    return text + suffix;
  }
  return explain_;
}

}  // namespace quilmar::data
