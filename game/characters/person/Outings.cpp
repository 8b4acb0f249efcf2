// Going to facilities, arriving, the roles of staff, reaching goals and the small geometry of
// routes and animation frames.
#include <cmath>

#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

namespace {

// The frame index of a cumulative frame-end table at a frame count.
int AnimeIndexOf(const Array<int>& frames, int cnt) {
  if (!frames || frames.Length() == 0) return -1;
  const int cycle = frames[frames.Length() - 1];
  int t = cnt;
  if (cycle == -1) {
    t = 0;
  } else if (cycle != 0) {
    t = Mod(cnt, cycle);
  }
  for (int i = 0; i < frames.Length(); i++) {
    if (t < frames[i]) return i;
  }
  return 0;
}

}  // namespace

bool Character2::Is_useRouteChache(int goType) const {
  return goType == GOTYPE_PASSENGER || goType == GOTYPE_GO_ENTRANCE ||
         Get_routeInfo() == ROUTEINFO_ENTRANCE_TO_OUT;
}

Array<int>& Character2::Get_useTenantAry(int index) { return useTenantInfo_[index]; }

int Character2::Get_useTenantParam(int index, int entry) const {
  return useTenantInfo_[index][entry];
}

void Character2::Proc_arrive(Ref<Tenant> tenant, bool /*flag*/) {
  lastUseTenant_objId_ = tenant->Get_objId();
  const int role = tenant->Get_tenantData()->role_;
  if (role == data::TenantData::ROLE_TENANT || role == data::TenantData::ROLE_TABLEEAT) {
    usePlaceNum_[USEPLACE_TENANT]++;
  }
  if (!Check_flag(FLG_GOHOME)) Add_goTenantList(tenant);
}

void Character2::Add_goTenantList(Ref<Tenant> tenant) {
  goTenantList_.Add(tenant);
  int n = 0;
  for (int i = 0; i < goTenantList_.Size(); i++) {
    const Ref<Tenant> visited = goTenantList_[i];
    if (visited && visited->tenantDataId_ == tenant->tenantDataId_) n++;
  }
  const int index = n < 0 ? 0 : n > 3 ? 3 : n;
  paramI_[PARAMI_GOTENANT_PONIT] += WORK_GOTENANT_ADDPOINT[index];
}

bool Character2::Proc_arriveAfter(Ref<Tenant> tenant) { return Proc_arriveAfter(tenant, 0); }

bool Character2::Proc_arriveAfter(Ref<Tenant> tenant, int /*methodParam*/) {
  ClearScript();
  const int role = tenant->Get_tenantData()->role_;
  if (role == data::TenantData::ROLE_TENANT || role == data::TenantData::ROLE_TABLEEAT) {
    AddScript_tenant_order();
    AddScript_tenant_in();
    AddScript_tenant_use();
  }
  return false;
}

void Character2::Set_deleteFlag() {
  if (group_ && Is_groupLeader()) {
    const Vector<Ref<Character2>> members = group_->memberList_;
    for (int i = 0; i < members.Size(); i++) {
      const Ref<Character2> member = members[i];
      if (!member) continue;
      member->On_gameFlag(GAMEFLAG_OBJ_DELETE);
      const Ref<Tenant> tenant = member->Get_usingTenant();
      if (tenant) tenant->Remove_tenantUseChara(member);
    }
    return;
  }
  On_gameFlag(GAMEFLAG_OBJ_DELETE);
}

void Character2::Change_role(int role) {
  paramI_[PARAMI_ROLE_ID] = role;
  Change_roleStep(0);
  udat_->Count_roleChara();
}

void Character2::Change_roleStep(int step) {
  paramI_[PARAMI_ROLE_STEP] = step;
  paramI_[PARAMI_ROLE_STEPCNT] = 0;
}

void Character2::Change_baseRole() {
  if (!Is_objTypeChara()) return;
  Change_role(ROLEID_NONE);
  const Array<int>& state = udat_->paramI_;
  if (Get_haveItemData() && state[UserData::PARAMI_TENANTNUM_TABLE] > 0) {
    Change_roleStep(ROLESTEP_NONE_MOVE_TABLE);
  } else if (!Check_gameFlag3(GAMEFLAG3_EAT_MEAL) &&
             state[UserData::PARAMI_TENANTNUM_COOKTABLE] != 0 &&
             state[UserData::PARAMI_TENANTNUM_TABLE] != 0) {
    Change_roleStep(ROLESTEP_NONE_MOVE_COOKTABLE);
  } else {
    Change_roleStep(ROLESTEP_NONE_FREE);
  }
}

bool Character2::Is_moveGoal(const Vector3D& pos, const Vector3D& goal, bool isCart) {
  const Array<int> a = udat_->GetCollisionData(0, 0);
  const Array<int> b = udat_->GetCollisionData(1, isCart ? 4 : 2);
  return GameUtil::ChRectHitRect(pos.GetX() + static_cast<float>(a[0]),
                                 pos.GetZ() + static_cast<float>(a[1]), static_cast<float>(a[2]),
                                 static_cast<float>(a[3]), goal.GetX() + static_cast<float>(b[0]),
                                 goal.GetZ() + static_cast<float>(b[1]), static_cast<float>(b[2]),
                                 static_cast<float>(b[3]), true);
}

bool Character2::Proc_move_practice(const Vector3D& goalPos, int speedEva, bool /*isStopGoal*/) {
  Set_oldPos();
  goalPos2_.Set(goalPos);
  Move_practice(goalPos2_, speedEva, false);
  if (Is_moveGoal(pos_, goalPos2_, false)) return true;
  const float px = (goalPos2_.GetX() - old_pos_.GetX()) * (goalPos2_.GetX() - pos_.GetX());
  const float pz = (goalPos2_.GetZ() - old_pos_.GetZ()) * (goalPos2_.GetZ() - pos_.GetZ());
  return px <= 0 && pz <= 0;
}

int Character2::Get_routeMoveInDirect() const {
  if (routeData_.Size() < 3) return Get_direct();
  const FixedArray<int, 2> p = routeData_[routeData_.Size() - 2];
  const FixedArray<int, 2> q = routeData_[routeData_.Size() - 1];
  if (p[0] == q[0]) return p[1] < q[1] ? 0 : 2;
  return p[0] < q[0] ? 1 : 3;
}

bool Character2::Is_inPractice() const {
  return Map::Is_inParactice(address_[0], address_[1], false);
}

int Character2::Get_animeIndex(int sebId, int cnt) {
  return AnimeIndexOf(data::CharaSebSetData::Get_charaSebSetData(sebId)->animeFrame_, cnt);
}

int Character2::Get_animeIndex_wrestling(int sebId, int cnt) {
  return AnimeIndexOf(data::CharaSebSetWData::Get_charaSebSetWData(sebId)->animeFrame_, cnt);
}

int Character2::GetWeaponAnimeIndex(int /*sebId*/) { return 0; }

int Character2::GetAddressDis(const FixedArray<int, 2>& a, const FixedArray<int, 2>& b) {
  return GetAddressDis(a[0], a[1], b[0], b[1]);
}

int Character2::GetAddressDis(int ax, int ay, int bx, int by) {
  const int dx = ax - bx;
  const int dy = ay - by;
  return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

float Character2::GetDis(const Character2& a, const Character2& b) {
  const float dx = a.pos_.GetX() - b.pos_.GetX();
  const float dz = a.pos_.GetZ() - b.pos_.GetZ();
  return std::sqrt(dx * dx + dz * dz);
}

int Character2::GetDirect(const Character2& from, const Character2& to) {
  return GetDirect(from.screen_pos_, to.screen_pos_);
}

int Character2::GetDirect(const FixedArray<int, 2>& fromSpos, const FixedArray<int, 2>& toSpos) {
  if (fromSpos[1] < toSpos[1]) return fromSpos[0] < toSpos[0] ? 0 : 3;
  return fromSpos[0] < toSpos[0] ? 1 : 2;
}

void Character2::SetRouteEndCompact(int /*speedId*/) {
  for (int axis = 0; axis < 2; axis++) {
    const Vector<FixedArray<int, 2>> compact;
    const int n = routeData_.Size();
    for (int i = 0; i < n; i++) {
      const bool inner = i > 0 && i < n - 1 && routeData_[i - 1][axis] == routeData_[i][axis] &&
                         routeData_[i + 1][axis] == routeData_[i][axis];
      if (!inner) compact.Add(routeData_[i]);
    }
    routeData_ = compact;
  }
}

}  // namespace quilmar::game
