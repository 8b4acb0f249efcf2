// Staff roles, service work times, parties and the small town helpers that facilities call.
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::CharacterData;
using data::TypeData;

namespace {

// Practice policy values that mark a person as a professional cook or guest server; Is_rolePro
// goes by a member list for the other roles.
constexpr int PRACTICEPOLICY_COOK = 5;
constexpr int PRACTICEPOLICY_GUESTSERVICE = 6;
// Every own wrestler after the first in a party raises its facility price by this factor.
constexpr float PARTY_PRICE_FACTOR = 2.2f;
// The walk back into the map, at this speed evaluation.
constexpr int MAPIN_SPEEDEVA = 500;
// ServiceTime reads equipped type slots 0 to 2 and passes over an empty one.
constexpr int TYPE_SLOTS = 3;
// At ten action records the oldest goes; at eleven log lines the oldest goes.
constexpr int ACTION_RECORD_KEEP = 10;
constexpr int ACTION_LOG_KEEP = 10;

// Compares by address, so only this very object matches, and a null list counts as an empty one.
bool Holds(const Vector<Ref<Character2>>& list, const Character2& chara) {
  for (int i = 0; list && i < list.Size(); i++) {
    if (list[i].get() == &chara) return true;
  }
  return false;
}

// A time shortened by every equipped type's service-up skill.
int ServiceTime(const CharacterData& row, int time) {
  // The result of one slot is the input of the next, so the bonuses build on each other in slot
  // order instead of each applying to the base time.
  int t = time;
  for (int i = 0; i < TYPE_SLOTS; i++) {
    const Ptr<TypeData> type = row.Get_equipTypeData(i);
    if (!type) continue;
    t = type->Get_typeSkillBonus(std::monostate(), TypeData::SKILLTYPE_SERVICE_UP, t);
  }
  return t;
}

}  // namespace

// Cook and guest service are judged by the practice policy of the person's own row, other roles by
// whether its data id is in the list kept for that role. The role is used directly as an index
// there, so it must be a valid one.
bool Character2::Is_rolePro(int role) const {
  const Ptr<CharacterData> row = Get_characterData();
  if (role == UserData::ROLEID_COOK) return row->Get_practicePolicy() == PRACTICEPOLICY_COOK;
  if (role == UserData::ROLEID_GUESTSERVICE) {
    return row->Get_practicePolicy() == PRACTICEPOLICY_GUESTSERVICE;
  }
  const Vector<Ptr<CharacterData>>& members = udat_->roleCharaDataList_[role];
  for (int i = 0; members && i < members.Size(); i++) {
    if (members[i]->id_ == Get_dataId()) return true;
  }
  return false;
}

// Moves the steps of a person without a role forward. The eating step stays as it is until the
// meal flag is set, so the call can be repeated without effect before that.
void Character2::Check_roleNone() {
  if (!Is_role(UserData::ROLEID_NONE)) return;
  if (Is_roleStep(ROLESTEP_NONE_ACTION_EAT)) {
    if (Check_gameFlag3(GAMEFLAG3_EAT_MEAL)) Change_baseRole();
  } else if (Is_roleStep(ROLESTEP_NONE_ACTION_GETCOOK)) {
    // With at least one cook table counted in the town the next step is the walk to a table; with
    // none the person becomes free.
    const bool cookTable = udat_->paramI_[UserData::PARAMI_TENANTNUM_COOKTABLE] != 0;
    Change_roleStep(cookTable ? ROLESTEP_NONE_MOVE_TABLE : ROLESTEP_NONE_FREE);
  }
}

// The base time is entry 1 of the stock animation table. The character row is dereferenced
// untested, so the person must have one.
int Character2::Get_animeTime_stock() const {
  return ServiceTime(*Get_characterData(), Tenant::TENANTUSE_STOCK_ANIME[1]);
}

int Character2::Get_animeTime_regi(int frames) const {
  return ServiceTime(*Get_characterData(), frames);
}

// Waiting in the order list and being in the user list both count.
bool Character2::Check_nowTenantUseOrOrder(Ptr<Tenant> tenant) const {
  if (!tenant) return false;
  return Holds(tenant->orderPlayerList_, *this) || Holds(tenant->tenantUserList_, *this);
}

// Asks about the facility on the person's present tile. A tile without one gives false through the
// null test of the overload.
bool Character2::Check_nowTenantUseOrOrder() const {
  const Ref<Map>& map = apdat_->map_;
  const Ptr<Mapchip> tile = map ? map->Get_mapchip(address_[0], address_[1]) : nullptr;
  return tile && Check_nowTenantUseOrOrder(tile->Get_tenant());
}

// A person without a party counts as a party of one.
int Character2::Get_groupMemberNum() const { return group_ ? group_->memberList_.Size() : 1; }

// Needs a party, since group_ is read without a test. Someone missing from the member list gets 0,
// the same index as the first member.
int Character2::Get_groupMemberIndex() const {
  const Vector<Ref<Character2>>& members = group_->memberList_;
  for (int i = 0; i < members.Size(); i++) {
    if (members[i]->Is_equalObj(this)) return i;
  }
  return 0;
}

String Character2::Get_objInfo(int /*role*/) const { return ""; }

// Brings back a person standing off the map: road and plain tiles around it are collected, the one
// with the nearest centre is chosen and a walk there is queued.
void Character2::Proc_modifyPos_mapOut() {
  if (Map::Is_inMap(address_[0], address_[1])) return;
  const Ref<Map>& map = apdat_->map_;
  // The list is a shared work area, so what an earlier call left in it has to go first.
  work_modifyPosMapchipList.Clear();
  const auto collect = [&](Span<const FixedArray<int, 2>> offsets) {
    for (int i = 0; i < offsets.Length(); i++) {
      const FixedArray<int, 2>& off = offsets[i];
      if (off[0] == 0 && off[1] == 0) continue;
      const Ptr<Mapchip> tile =
          map ? map->Get_mapchip(address_[0] + off[0], address_[1] + off[1]) : nullptr;
      if (!tile) continue;
      if (tile->Is_routeState(Mapchip::ROUTESTATE_ROAD) ||
          tile->Is_routeState(Mapchip::ROUTESTATE_PLAIN)) {
        work_modifyPosMapchipList.Add(tile);
      }
    }
  };
  collect(GameUtil::DIRECT_RECT2);
  if (work_modifyPosMapchipList.IsEmpty()) collect(GameUtil::DIRECT_RECT);
  if (work_modifyPosMapchipList.IsEmpty()) {
    // No tile to walk to in either offset table: the flag is set and no walk is queued.
    chInMoveAreaFlag_ = true;
    return;
  }
  const auto centre = [](const Mapchip& tile) {
    Vector3D g;
    Camera::ConvertAddressToGlobal(tile.address_, g);
    // Half a tile is added to each axis, because the converted address gives the corner of a tile
    // 100 units wide.
    return Vector3D(g.GetX() + 50, 0, g.GetZ() + 50);
  };
  Vector<Ptr<Mapchip>>& list = work_modifyPosMapchipList;
  // Exchanges entries until the nearest tile is first; only entry 0 is used afterwards.
  for (int p = 0; p < list.Size() - 1; p++) {
    for (int q = list.Size() - 1; q > p; q--) {
      if (GameUtil::Get_posDis_xz(pos_, centre(*list[p])) >
          GameUtil::Get_posDis_xz(pos_, centre(*list[q]))) {
        const Ptr<Mapchip> swap = list[p];
        list.SetElementAt(list[q], p);
        list.SetElementAt(swap, q);
      }
    }
  }
  const Vector3D goal = centre(*list[0]);
  const int gx = ToInt(goal.GetX());
  const int gz = ToInt(goal.GetZ());
  // A walk to the same goal may still be waiting anywhere in the script. Finding it here keeps
  // repeated calls from queuing it again; the goal is compared in whole units.
  for (int i = 0; i < script_.Size(); i++) {
    const Command command = script_[i];
    if (command[0] == SCR_MOVE_GOALPOS && command.Length() >= 3 && command[1] == gx &&
        command[2] == gz) {
      return;
    }
  }
  Add_commandMoveGoalPos(goal.GetX(), goal.GetZ(), MAPIN_SPEEDEVA, false);
}

// The frame table holds running end counts, and its last entry is the length of the cycle. With
// ends 5, 10 and 20, an update count of 27 becomes 7, and the first end above 7 is at index 1.
int Character2::Get_sebAnimeIndex(int seb, int updateCnt) {
  const Ptr<data::CharaSebSetData> set = main::AppData::GetInstance()->charaSebSetData_[seb];
  const Array<int>& ends = set->animeFrame_;
  if (!ends || ends.Length() == 0) return 0;
  const int count = Mod(updateCnt, ends[ends.Length() - 1]);
  for (int i = 0; i < ends.Length(); i++) {
    if (ends[i] > count) return i;
  }
  return ends.Length() - 1;
}

// For a price of 100, two wrestlers give 220; three give 484, cut down to 480. Other members do
// not raise the factor, but their party's price is still cut to tens, so 105 becomes 100. A person
// alone pays the price unrounded.
int Character2::Proc_useTenantPriceBonus(int tenantPrice) const {
  if (!group_ || group_->memberList_.Size() <= 1) return tenantPrice;
  float factor = 1.0f;
  bool first = true;
  const Vector<Ref<Character2>>& members = group_->memberList_;
  for (int i = 0; i < members.Size(); i++) {
    if (!members[i]->Is_objTypeChara()) continue;
    if (!first) factor *= PARTY_PRICE_FACTOR;
    first = false;
  }
  return ToInt(factor * static_cast<float>(tenantPrice)) / 10 * 10;
}

void Character2::Proc_useTenantPrice_charaData(int /*tenantPrice*/) const {
  if (!group_) return;
  const Vector<Ref<Character2>>& members = group_->memberList_;
  for (int i = 0; i < members.Size(); i++) {
    if (members[i]->Is_objTypeChara()) members[i]->Get_characterData();
  }
}

void Character2::Init_goTenantList() {
  goTenantList_.Clear();
  paramI_[PARAMI_GOTENANT_PONIT] = 0;
}

// Counts the entries that repeat an earlier facility: A, B, A, A gives 2. work_value_ marks the
// repeats already counted, so whatever the listed facilities held in it is lost.
int Character2::Get_useTenantCommonNum() {
  const Vector<Ref<Tenant>>& list = goTenantList_;
  for (int i = 0; i < list.Size(); i++) list[i]->work_value_ = 0;
  int repeats = 0;
  for (int i = 0; i < list.Size(); i++) {
    if (list[i]->work_value_ != 0) continue;
    for (int j = i + 1; j < list.Size(); j++) {
      if (list[j]->Get_objId() == list[i]->Get_objId()) {
        list[j]->work_value_ = 1;
        repeats++;
      }
    }
  }
  return repeats;
}

// A facility already in goTenantList_, matched by object id, is worth 0 and a new one 100.
int Character2::Get_selectTenantValue(Ptr<Tenant> tenant) const {
  for (int i = 0; i < goTenantList_.Size(); i++) {
    if (goTenantList_[i]->Get_objId() == tenant->Get_objId()) return 0;
  }
  return 100;
}

void Character2::Add_humanActionRecord(Ref<HumanActionRecord> record) {
  if (!record) return;
  humanActionRecordList_.Add(std::move(record));
  if (humanActionRecordList_.Size() >= ACTION_RECORD_KEEP)
    humanActionRecordList_.RemoveElementAt(0);
}

void Character2::Add_actionLog(const String& text) {
  actionLog_.Add(text);
  if (actionLog_.Size() > ACTION_LOG_KEEP) actionLog_.RemoveElementAt(0);
}

// The loop starts at 1 because the first member has nobody in front; it gets null, as does a
// person without a party.
Ref<Character2> Character2::Get_groupFrontGuest() const {
  if (!group_) return nullptr;
  const Vector<Ref<Character2>>& members = group_->memberList_;
  for (int i = 1; i < members.Size(); i++) {
    if (members[i].get() == this) return members[i - 1];
  }
  return nullptr;
}

}  // namespace quilmar::game
