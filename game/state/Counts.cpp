/*
 * Recounts facilities and wrestlers from the live lists and stores the results in paramI_, where
 * other code can read them without a search. The counts are rebuilt from zero on each call, so
 * they are right as of the last call and do not follow changes by themselves. The facility counts
 * also decide whether the kitchen and shop events start. A separate pass keeps one game flag in
 * step with the practice rings that are recruiting.
 */
#include <functional>
#include <vector>

#include "Rows.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

// The slots are cleared first because the loops below only add to them. A facility for which
// Is_building holds counts for nothing, neither here nor in the names passed to the events.
void UserData::Count_tenantNum() {
  using data::TenantData;
  for (const int slot : {PARAMI_TENANTNUM_COOKTENANT, PARAMI_TENANTNUM_COOKTABLE,
                         PARAMI_TENANTNUM_TABLE, PARAMI_TENANTNUM_REGI, PARAMI_TENANTNUM_SHELF,
                         PARAMI_POLICYRING_NOTUSECHARANUM, PARAMI_POLICYCOOK_NUM}) {
    paramI_[slot] = 0;
  }
  for (int i = 0; i < tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = tenantList_[i];
    if (tenant->Is_building()) continue;
    const Ptr<TenantData> row = tenant->Get_tenantData();
    if (row->Is_cookTenant()) paramI_[PARAMI_TENANTNUM_COOKTENANT]++;
    if (row == TenantData::data_cookTable) paramI_[PARAMI_TENANTNUM_COOKTABLE]++;
    if (row == TenantData::data_table) paramI_[PARAMI_TENANTNUM_TABLE]++;
    if (row == TenantData::data_regi) paramI_[PARAMI_TENANTNUM_REGI]++;
    if (row == TenantData::data_shelf) paramI_[PARAMI_TENANTNUM_SHELF]++;
  }
  main::AppData& hub = *main::AppData::GetInstance();
  // Returns one name per test, in the order of the tests and separated by tabs. If several
  // facilities meet a test, the last one in the list gives the name; if none does, its place stays
  // empty so that the later names keep their positions.
  const auto names = [&](const auto& wanted) {
    Array<String> found = Array<String>::Filled(static_cast<int>(wanted.size()), "");
    for (int i = 0; i < tenantList_.Size(); i++) {
      const Ref<Tenant> tenant = tenantList_[i];
      if (tenant->Is_building()) continue;
      const Ptr<TenantData> row = tenant->Get_tenantData();
      for (int k = 0; k < static_cast<int>(wanted.size()); k++) {
        if (wanted[k](*row)) found[k] = row->Get_name();
      }
    }
    String text = "";
    for (int k = 0; k < found.Length(); k++) text = k == 0 ? found[k] : text + "\t" + found[k];
    return text;
  };
  using Test = std::function<bool(const TenantData&)>;
  // Compares addresses, not contents, so it matches the one bound row. If no row is bound the test
  // fails for every facility.
  const auto is = [](const Ptr<TenantData>& bound) {
    return Test([bound](const TenantData& row) { return bound && &row == bound.get(); });
  };
  // Needs one finished facility of each of the three kinds. CheckAlreadyEvent is asked first, so
  // an event that has taken place is not started again by a later recount.
  if (!hub.CheckAlreadyEvent(rows::EVENT_KITCHEN_READY) &&
      paramI_[PARAMI_TENANTNUM_COOKTENANT] >= 1 && paramI_[PARAMI_TENANTNUM_COOKTABLE] >= 1 &&
      paramI_[PARAMI_TENANTNUM_TABLE] >= 1) {
    const std::vector<Test> wanted{Test([](const TenantData& row) { return row.Is_cookTenant(); }),
                                   is(TenantData::data_cookTable), is(TenantData::data_table)};
    hub.ExecEvent(rows::EVENT_KITCHEN_READY, names(wanted), Array<int>(0), 0, -1, -1, -1);
  }
  if (!hub.CheckAlreadyEvent(rows::EVENT_SHOP_READY) && paramI_[PARAMI_TENANTNUM_REGI] >= 1 &&
      paramI_[PARAMI_TENANTNUM_SHELF] >= 1) {
    const std::vector<Test> wanted{is(TenantData::data_regi), is(TenantData::data_shelf)};
    hub.ExecEvent(rows::EVENT_SHOP_READY, names(wanted), Array<int>(0), 0, -1, -1, -1);
  }
  int ringIdle = 0;
  int cooks = 0;
  for (int i = 0; i < hub.charaList_.Size(); i++) {
    const Ref<Character2> chara = hub.charaList_[i];
    if (!chara->Is_objTypeChara()) continue;
    const Ptr<data::CharacterData> row = chara->Get_characterData();
    // Counts wrestlers whose policy is the ring but who are not practising in one. One with the
    // ring policy and the practice flag set is left out.
    if (row->Is_practicePolicy(data::CharacterData::PRACTICEPOLICY_RING) &&
        !chara->Check_gameFlag3(Character2::GAMEFLAG3_PRACTICE_RING)) {
      ringIdle++;
    }
    if (row->Is_practicePolicy(data::CharacterData::PRACTICEPOLICY_COOK)) cooks++;
  }
  // Outside playable time the idle count is not stored and the slot stays at the 0 set above. The
  // cooks are stored at any time.
  if (game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_PLAYABLE)) {
    paramI_[PARAMI_POLICYRING_NOTUSECHARANUM] = ringIdle;
  }
  paramI_[PARAMI_POLICYCOOK_NUM] = cooks;
}

// One recruiting ring is enough, so the search stops at the first. The flag is taken off only
// after the whole list has been passed without a match.
void UserData::Proc_updatePracticeRingRecruit() {
  for (int i = 0; i < tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = tenantList_[i];
    if (tenant->Get_tenantData()->Is_data_practiceRing() &&
        tenant->paramI_[Tenant::PARAMI_RING_STATE] == Tenant::RINGSTATE_RECRUIT) {
      On_gameFlag(GAMEFLAG_EXIST_PRACTICERING_RECRUIT);
      return;
    }
  }
  Off_gameFlag(GAMEFLAG_EXIST_PRACTICERING_RECRUIT);
}

}  // namespace quilmar::game
