/*
 * Decides whether the terms of a town rank are met. Load reads a row's terms and their needed
 * values as parallel lists, Get_rankUpTerm finds the row of a rank, and ChRankUpTerm measures each
 * term against the running game. The result goes into static arrays that hold one evaluation at a
 * time, so a reader sees the last one made, whichever rank it was for.
 */
#include "game/data/promotion/RankUpTermData.h"

#include "Columns.h"
#include "framework/foundation/diagnostics/Log.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/EventData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/Tenant.h"

using pivra::morla::util::Log;

namespace quilmar::data {

RankUpTermData::RankUpTermData() = default;

RankUpTermData::RankUpTermData(const String& src) { Load(src); }

void RankUpTermData::Load(const String& src) {
  namespace column = columns::rank_term;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  worldMapDataId_ = cells.Int(column::MAP);
  worldMapIndex_ = cells.Int(column::RANK);
  // Terms and values pair up by index, so the list of values must be at least as long as the list
  // of terms.
  terms_ = cells.IntList(column::TERMS);
  termValues_ = cells.IntList(column::VALUES);
  execsScript_ = cells.ReadScript(column::REWARD);
  execsScript2_ = cells.ReadScript(column::REWARD2);
  flag_ = cells.Int(column::FLAG);
}

void RankUpTermData::Init() {
  state_ = STATE_UNFINDED;
  paramI_ = Array<int>(PARAMI_MAX);
}

void RankUpTermData::NewGame() {
  // Init must come first: ChangeState raises the new mark only when the row is still unfound.
  Init();
  // Unlike most tables, a row found from the start carries the new mark.
  if (Check(FLAG_INIT)) ChangeState(STATE_FINDED);
}

void RankUpTermData::ChangeState(int state) {
  // Tested before state_ is overwritten, since the old state decides whether this is a first find.
  if (state == STATE_FINDED && state_ == STATE_UNFINDED) new_ = true;
  state_ = state;
}

void RankUpTermData::Serialize(OutputStream& os) { SerializeUsual(os, paramI_); }

void RankUpTermData::Deserialize(InputStream& is) { paramI_ = DeserializeUsual(is, PARAMI_MAX); }

// Takes the first row with this rank. A rank without one is logged and gives null, which the
// caller has to test.
Ptr<RankUpTermData> RankUpTermData::Get_rankUpTerm(int townRank) {
  for (const auto& row : apdat().rankUpTermData_) {
    if (row->worldMapIndex_ == townRank) return row;
  }
  Log::Error(String("no rank-up terms for rank ") + townRank);
  return nullptr;
}

Ptr<RankUpTermData> RankUpTermData::Get_rankUpTerm() {
  return Get_rankUpTerm(udat().Get_townRank());
}

namespace {

// Counts pairs of wrestler and type, so one type learned by three members adds three.
int LearnedTypeSum() {
  int sum = 0;
  const auto members = game::UserData::GetInstance()->memberPlayerDataList_;
  const auto& types = main::AppData::GetInstance()->typeData_;
  for (int i = 0; i < members.Size(); i++) {
    for (const auto& type : types) {
      if (members.ElementAt(i)->Is_learnTypeData(type)) sum++;
    }
  }
  return sum;
}

bool FacilityBuilt(int tenantDataId) {
  const auto tenants = game::UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    if (tenants.ElementAt(i)->Get_tenantData()->id_ == tenantDataId) return true;
  }
  return false;
}

}  // namespace

bool RankUpTermData::ChRankUpTerm(int nowRank, bool /*isUpdateMonth*/) {
  // Returns before the arrays are cleared, so the previous evaluation stays in them.
  if (nowRank > 4) return false;
  const Ptr<RankUpTermData> row = Get_rankUpTerm(nowRank);
  // Clearing both arrays keeps results of another rank from showing through, and leaves a slot
  // without a term unmet.
  rankUpTerm_ch.Fill(false);
  rankUpTerm_value.Fill(0);
  // A rank without a row has no terms to meet, and never passes.
  if (!row) return false;
  game::UserData& state = udat();
  for (int i = 0; i < row->terms_.Length() && i < TERM_NUM; i++) {
    const int need = row->termValues_[i];
    int value = 0;
    // Counted terms set value and are compared below. Yes-or-no terms clear this flag, write
    // rankUpTerm_ch themselves and leave their value at 0.
    bool measured = true;
    switch (row->terms_[i]) {
      case TERMTYPE_POPULAR: value = state.townPopuarPoint_; break;
      case TERMTYPE_MONTHGOODSSELL: value = state.Get_monthSellTop(); break;
      case TERMTYPE_TENANTNUM: value = TenantData::Get_rankUpTerm_tenantNum(); break;
      case TERMTYPE_ACTIVITYNUM: value = state.paramI_[game::UserData::PARAMI_ASEVENTNUM]; break;
      case TERMTYPE_CHARANUM: value = state.memberPlayerDataList_.Size(); break;
      case TERMTYPE_VOLTAGE: value = state.paramI_[game::UserData::PARAMI_MATCHVOLTAGE_MAX]; break;
      case TERMTYPE_LEARNTYPE: value = LearnedTypeSum(); break;
      case TERMTYPE_MATCH_WINNUM: value = state.paramI_[game::UserData::PARAMI_MATCH_WINNUM]; break;
      case TERMTYPE_TENANTROOT_NUM: {
        int rootNum = 0;
        int bonus = 0;
        TenantData::Set_monthTenantRootBonus(rootNum, bonus);
        value = rootNum;
        break;
      }
      // Here need is the id of a facility, not an amount.
      case TERMTYPE_TENANT:
        measured = false;
        rankUpTerm_ch[i] = FacilityBuilt(need);
        break;
      case TERMTYPE_TOURNAMENT:
        measured = false;
        // Here need is an index into organizationData_, and one victory in the single format is
        // enough.
        rankUpTerm_ch[i] = apdat().organizationData_[need]->Get_tournamentVictoryNum(
                               OrganizationData::MATCHFORMAT_SINGLE) > 0;
        break;
      // An unknown kind of term stays unmet and so blocks the rank.
      default: measured = false; break;
    }
    if (measured) {
      rankUpTerm_value[i] = value;
      // Reaching the value exactly is enough: a need of 30 passes at 30 and fails at 29.
      rankUpTerm_ch[i] = value >= need;
    }
  }
  // Overrides the marks but keeps the measured values; a rank without a row has already failed
  // above.
  if (cfg::MyConfig::DEBUG_RANKUP_OK) rankUpTerm_ch.Fill(true);
  for (const bool met : rankUpTerm_ch) {
    if (!met) return false;
  }
  return true;
}

// Searches execsScript_ before execsScript2_ and takes the first command that finds an
// organization; null when neither script has one.
Ptr<OrganizationData> RankUpTermData::Get_findOrganizationData() const {
  for (const Script& script : {execsScript_, execsScript2_}) {
    for (const Array<int>& command : script) {
      if (command.Length() > 1 && command[0] == EventData::SCR_FIND_ORGANIZATION) {
        return apdat().organizationData_[command[1]];
      }
    }
  }
  return nullptr;
}

// The highest popularity that a row asks for, or 0 when no row has such a term.
int RankUpTermData::Get_popularTermMax() {
  int most = 0;
  for (const auto& row : apdat().rankUpTermData_) {
    for (int i = 0; i < row->terms_.Length(); i++) {
      if (row->terms_[i] == TERMTYPE_POPULAR) most = std::max(most, row->termValues_[i]);
    }
  }
  return most;
}

}  // namespace quilmar::data
