/*
 * Loads an offer from its table row, keeps its progress through a play and grades it for the
 * player. Load fills the init_ columns, Init copies the changeable ones into the per-play fields,
 * and NewGame and ChangeState move the offer on from there. The wrestler to be won is no column of
 * its own: it is read out of the success script, and the difficulty runs from it through
 * Get_difficultEva and Get_difficultIndex to a word. ChangeState raises the new mark, which
 * RemoveNew and Is_existNewMark take down again.
 */
#include "game/data/rivals/TradeData.h"

#include "Columns.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/BaseData.h"
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

using game::GameUtil;
using pivra::morla::util::Language;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

const FixedArray<const char*, TradeData::DIFFICULT_STR_MAX> TradeData::TRADE_DIFFICULT_STR{
    "やさしい", "簡単", "ﾏｲﾙﾄﾞ", "普通", "ちょい辛", "難しい", "激辛"};

Ptr<main::AppData> TradeData::apdat_;
Ptr<game::UserData> TradeData::udat_;

// The two pointers are static, so each construction sets them anew for all offers. The lookups
// through apdat_ and udat_ need at least one offer to have been constructed.
TradeData::TradeData() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  Init();
}

TradeData::TradeData(const String& line) : TradeData() { Load(line); }

void TradeData::Load(const String& line) {
  namespace column = columns::trade;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  init_difficult_ = cells.Int(column::DIFFICULTY);
  init_feelPt_ = cells.Int(column::FEELING);
  init_getFanNum_ = cells.Int(column::FANS);
  playerDataId_ = cells.Int(column::WRESTLER);
  termsScript_appear_ = cells.ReadScript(column::TERMS);
  execsScript_appear_ = cells.ReadScript(column::APPEAR);
  execsScript_success_ = cells.ReadScript(column::SUCCESS);
  init_cost_ = cells.Int(column::COST);
  tradeGroup_ = cells.Int(column::GROUP);
  init_costCoin_ = cells.Int(column::COIN);
  order_ = cells.Int(column::ORDER);
  flag_ = cells.Int(column::FLAG);
  // The difficulty and the wrestler record's offer lookup both need the wrestler of the success.
  if (Get_tradeCharaDataId() < 0) {
    throw FormatException(String("offer ") + id_ + ": the success script names no wrestler");
  }
  // Init already ran in the constructor, when the init_ columns still held 0, so the loaded values
  // have to be copied once more here.
  feelPt_ = init_feelPt_;
  getFanNum_ = init_getFanNum_;
  cost_ = init_cost_;
  costCoin_ = init_costCoin_;
}

void TradeData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  feelPt_ = init_feelPt_;
  getFanNum_ = init_getFanNum_;
  cost_ = init_cost_;
  costCoin_ = init_costCoin_;
  paramI_ = Array<int>(PARAMI_MAX);
}

void TradeData::NewGame() {
  Init();
  if (Check(FLAG_INIT)) {
    // Set directly and not through ChangeState, which would raise the new mark for an offer that
    // is there from the start.
    state_ = STATE_FINDED;
    new_ = false;
  }
  isFriendDataUpdate_ = false;
}

void TradeData::ChangeState(int state) {
  // Only the step from unfound to found raises the mark; setting STATE_FINDED a second time
  // doesn't bring back a mark that was cleared.
  if (state_ == STATE_UNFINDED && state == STATE_FINDED) new_ = true;
  state_ = state;
}

// True as soon as one of the given bits is set: bits 3 against a slot holding 2 gives true.
bool TradeData::Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
void TradeData::On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
void TradeData::Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }

// The order and widths here must match Deserialize exactly, as the stream carries no field names.
// The slot count goes ahead of the slots so that the reader knows how many follow.
void TradeData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  StreamUtil::WriteShort(os, difficult_);
  StreamUtil::WriteShort(os, feelPt_);
  StreamUtil::WriteShort(os, getFanNum_);
  StreamUtil::WriteInt(os, cost_);
  StreamUtil::WriteShort(os, costCoin_);
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
}

void TradeData::Deserialize(InputStream& is) {
  const int state = StreamUtil::ReadShort(is);
  const bool isNew = StreamUtil::ReadBoolean(is);
  const int difficult = StreamUtil::ReadShort(is);
  const int feelPt = StreamUtil::ReadShort(is);
  const int getFanNum = StreamUtil::ReadShort(is);
  const int cost = StreamUtil::ReadInt(is);
  const int costCoin = StreamUtil::ReadShort(is);
  const int n = StreamUtil::ReadShort(is);
  // Checked before the loop, since a larger count would write past the end of param. A smaller
  // count is accepted and fills only the first slots.
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("offer: ") + n + " values");
  Array<int> param(PARAMI_MAX);
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  // The fields change only after the last read, so an exception on the way leaves the offer as it
  // was.
  state_ = state;
  new_ = isNew;
  difficult_ = difficult;
  feelPt_ = feelPt;
  getFanNum_ = getFanNum;
  cost_ = cost;
  costCoin_ = costCoin;
  paramI_ = param;
  isFriendDataUpdate_ = false;
}

Ptr<CharacterData> TradeData::Get_playerData() const {
  return apdat_->characterData_[playerDataId_];
}

bool TradeData::IsPlayerInMember() const {
  return udat_->memberPlayerDataList_.Contains(Get_playerData());
}

int TradeData::Get_tradeCharaDataId() const {
  for (const Array<int>& line : execsScript_success_) {
    // The first fitting line wins: {22, 5} gives 5. A line holding the code alone is passed over,
    // as it has no id to return.
    if (line.Length() > 1 && line[0] == SCR_CHARA) return line[1];
  }
  return -1;
}

Ptr<CharacterData> TradeData::Get_tradeCharaData() const {
  const int id = Get_tradeCharaDataId();
  if (id < 0) return nullptr;
  return apdat_->characterData_[id];
}

int TradeData::Get_difficultEva() const {
  // Relies on Load having refused a script without a wrestler, because the pointer is used
  // unchecked. The product is formed before the division: an init_difficult_ of 30 and an xlsEva_
  // of 3 give 30 + 75 / 10 = 37.
  return init_difficult_ + Get_tradeCharaData()->xlsEva_ * 25 / 10;
}

int TradeData::Get_difficultIndex(int organizationEva, int difficultEva) {
  // The band around the team's evaluation is what the offer is measured against. Its lower edge is
  // held at 0: an evaluation of 30 with a band of 50 would otherwise start at -20.
  const int band = GameUtil::RateConvert(organizationEva, 0, 1500, 50, 500, true);
  const int position = GameUtil::RateConvert(difficultEva, std::max(organizationEva - band, 0),
                                             organizationEva + band, 0, 1000, true);
  const int index = GameUtil::RateConvert(position, 0, 1000, 0, 7, true);
  // The conversion above has 7 as its upper end, one past the last of the seven words, so the top
  // is brought back to 6.
  return std::clamp(index, 0, DIFFICULT_STR_MAX - 1);
}

String TradeData::GetDifficultStr() const {
  const int team = udat_->Get_organizationPopularEva();
  const int d = Get_difficultEva();
  const int index = Get_difficultIndex(team, d);
  Log::Info(String("TradeData ") + id_ + ": team " + team + ", difficulty " + d + ", word " +
            index);
  return TRADE_DIFFICULT_STR[index];
}

int TradeData::Get_negoSuccess_rPoint() const {
  // Grows with the negotiation count and then stays level: 10 at 0, 20 at 1, 30 from 2 on.
  return std::min(10 * paramI_[PARAMI_NEGO_NUM] + 10, 30);
}

void TradeData::RemoveNew() {
  const auto& table = main::AppData::GetInstance()->tradeData_;
  for (int i = 0; i < table.Length(); i++) table[i]->new_ = false;
}

bool TradeData::Is_existNewMark() {
  if (!game::UserData::GetInstance()->Is_menuOpenFlag(MENUOPENID_04_TRADE, false)) return false;
  const auto& table = main::AppData::GetInstance()->tradeData_;
  for (int i = 0; i < table.Length(); i++) {
    const Ptr<TradeData> row = table[i];
    if (!row->new_) continue;
    if (!row->IsPlayerInMember()) return true;
    // Asking also tidies up: the mark of a row whose player is already a member is dropped on the
    // way. The search ends at the first mark that counts, so later rows keep theirs until another
    // call.
    row->new_ = false;
  }
  return false;
}

}  // namespace quilmar::data
