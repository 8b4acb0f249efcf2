// Going to facilities, arriving, the roles of staff, reaching goals and the small geometry of
// routes and animation frames.
#include <cmath>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/TenantData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/RouteSearch.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::common::cfg::Config;
using pivra::morla::util::Log;

namespace {

// Speed value of the walk back onto the map.
constexpr int MOVETOINMAP_SPEED = 500;
// Frames a leader who could not get home waits, hidden, before trying again.
constexpr int GOHOME_NOTRETURN_WAIT = 120;

// The node of a tile with the smallest cost after a search, the first on ties; none when no node
// was reached.
Ref<Node> CheapestNode(const Mapchip& tile) {
  Ref<Node> best;
  for (const Ref<Node>& node : tile.routeNodeAry_) {
    if (node->cost_ == Node::COST_UNREACHED) continue;
    if (!best || node->cost_ < best->cost_) best = node;
  }
  return best;
}

// The index of the first node that a search reached, 0 when none was.
int FirstReachedNode(const Mapchip& tile) {
  // The result 0 stands both for a first node that was reached and for a tile with none reached,
  // so a caller cannot tell the two apart from the index alone.
  for (int i = 0; i < tile.routeNodeAry_.Length(); i++) {
    if (tile.routeNodeAry_[i]->cost_ != Node::COST_UNREACHED) return i;
  }
  return 0;
}

// The town as the last search left it, for the log of a failed route: the rows from the last to
// the first, "×" for a tile no search reached, "★" for the person's own.
String RouteFailurePicture(const FixedArray<int, 2>& own) {
  String text = "■Character2 Set_goTenant() ------------------\n";
  const auto& grid = main::AppData::GetInstance()->mapchip_;
  // Before the town grid exists the picture is the heading line alone.
  if (!grid) return text;
  for (int y = grid.Length() - 1; y >= 0; y--) {
    for (int x = 0; x < grid[y].Length(); x++) {
      const Ref<Mapchip>& tile = grid[y][x];
      bool reached = false;
      // One reached node is enough to mark the whole tile as reached. The person's own tile gets
      // its star whether or not the search reached it.
      for (const Ref<Node>& node : tile->routeNodeAry_) {
        reached = reached || node->cost_ != Node::COST_UNREACHED;
      }
      const char* mark = x == own[0] && y == own[1] ? "★" : reached ? "○" : "×";
      text = text + pivra::morla::util::Language::LT(mark);
    }
    text = text + "\n";
  }
  return text;
}

// The frame index of a cumulative frame-end table at a frame count.
int AnimeIndexOf(const Array<int>& frames, int cnt) {
  // A null or empty table gives -1, which callers must tell apart from a real index. Entries are
  // running end counts: with {4, 8, 12} and a count of 17, the cycle is 12, t becomes 5, and the
  // first end above 5 is at index 1.
  if (!frames || frames.Length() == 0) return -1;
  const int cycle = frames[frames.Length() - 1];
  int t = cnt;
  // A last entry of -1 switches off the cycle: the count is ignored and the first entry above 0 is
  // picked, or index 0 when there is none.
  if (cycle == -1) {
    t = 0;
  } else if (cycle != 0) {
    // A cycle of 0 skips this step, which would otherwise divide by zero, and the raw count is
    // compared instead.
    t = Mod(cnt, cycle);
  }
  for (int i = 0; i < frames.Length(); i++) {
    if (t < frames[i]) return i;
  }
  return 0;
}

}  // namespace

// Picks a destination, lays a route to it and only then registers it. True means that the route is
// set and the use slot is filled; each false return comes before the registration.
bool Character2::Set_goTenant(int goType) {
  const Ref<Map> map = apdat_->map_;
  const Ptr<Mapchip> here = map->Get_mapchip(address_[0], address_[1]);
  if (!here) {
    // There is no tile to start a search from outside the grid, so a walk back is queued and the
    // outing is refused for this call.
    Set_moveToInMap();
    return false;
  }
  const Ref<Node> start = here->Get_nearRouteNode(pos_);
  if (!start) return false;
  const Ptr<Mapchip> goal = Decide_nextMapchip(goType);
  if (!goal) {
    if (Config::DEBUG_CMD) Log::Info("■Character setGoTenant() 経路取得失敗");
    return false;
  }
  try {
    if (!Set_route(start, *goal, goType)) return false;
  } catch (const Exception& e) {
    // A destination whose route cannot be set is not taken: nothing is registered.
    if (goal->tenant_) {
      Log::Info(
          "■Character setGoTenant() 行き先名 == " + goal->tenant_->Get_tenantData()->Get_name(), e);
    } else {
      Log::Info(
          String("■Character setGoTenant() 行き先名 == 建物ないとこ goal.state = ") + goal->state_,
          e);
    }
    return false;
  }
  // Registration can enter the person in a waiting place or a practice ring, so it must come after
  // the route has been found. The reservation is dropped last, once the destination has really
  // been taken.
  Set_charaUseTenant(goal, USEPLACE_TENANT);
  reserve_useTenant_ = nullptr;
  return true;
}

// Works through costs left on the map's nodes: a search or a cached route fills them in, then the
// goal tile's cheapest node becomes the end of the route. No other search may run between those
// two steps, as it would change the costs being read.
bool Character2::Set_route(const Ref<Node>& start, const Mapchip& goal, int goType) {
  const Ptr<RouteSearch> search = RouteSearch::GetInstance();
  const Ref<Map> map = apdat_->map_;
  const int sx = start->address_[0];
  const int sy = start->address_[1];
  const int gx = goal.address_[0];
  const int gy = goal.address_[1];
  // Trips that may not use the cache are searched afresh and are not stored in it either.
  if (!Is_useRouteChache(goType)) {
    search->RouteSearchMain_astar_node(*this, start, goal);
  } else if (map->Is_guestRouteCache(sx, sy, gx, gy)) {
    // The nodes are cleared before the cached route is written back, so that costs from an earlier
    // search do not mix with it.
    search->ClearNodeData_astar_node(*this);
    map->Reflect_guestRouteCache(sx, sy, gx, gy);
  } else {
    search->RouteSearchMain_astar_node(*this, start, goal);
    // The entry is looked up by the start and goal tiles; the start node's id and the index of the
    // goal node reached are stored along with it.
    map->Create_guestRouteCache(sx, sy, start->Get_id(), gx, gy, FirstReachedNode(goal));
  }
  const Ref<Node> goalNode = CheapestNode(goal);
  // The goal node is null when the search did not reach the goal tile. A false result here is the
  // ordinary failure, while an exception is left to Set_goTenant to catch.
  if (!search->Set_routeData(*this, start, goalNode)) {
    Log::Info("■Character2 Set_goTenant() ch2 ★★★★経路探索失敗 chRoute = False");
    if (Config::PRINT) Log::Info(RouteFailurePicture(address_));
    return false;
  }
  return true;
}

// Fills one use slot with the place's address and ids, enters the person at a waiting place or
// ring, and copies the slot to the rest of the group.
void Character2::Set_charaUseTenant(Ptr<Mapchip> mapchip, int index) {
  // This is a reference to the person's own slot, so the writes below take effect at once.
  const Array<int>& slot = useTenantInfo_[index];
  slot[USETENANT_AX] = mapchip->address_[0];
  slot[USETENANT_AY] = mapchip->address_[1];
  const Ref<Tenant> tenant = mapchip->tenant_;
  if (tenant) {
    slot[USETENANT_DATAID] = tenant->tenantDataId_;
    slot[USETENANT_OBJID] = tenant->Get_objId();
    slot[USEOBJECTAREA_OBJID] = -1;
    const Ptr<data::TenantData> row = tenant->Get_tenantData();
    if (row->Is_data_waitingPlace()) tenant->Regist_waitPlace(Get_objId());
    // A practice ring takes the person in right here, not on arrival: the person joins the ring's
    // battle thread, and actions planned earlier are thrown away.
    if (row->Is_data_practiceRing()) {
      tenant->Set_tenantIn(Self());
      On_gameFlag3(GAMEFLAG3_PRACTICE_RING);
      battleThread_ = tenant->Get_battleThread();
      planningActionInfoList_.RemoveAllElements();
    }
  } else {
    // A tile without a building still has its address stored above; the ids become -1 so that
    // those of the last facility do not linger.
    slot[USETENANT_DATAID] = -1;
    slot[USETENANT_OBJID] = -1;
    slot[USEOBJECTAREA_OBJID] = -1;
  }
  if (!group_) return;
  const Vector<Ref<Character2>> members = group_->memberList_;
  for (int i = 0; i < members.Size(); i++) {
    const Ref<Character2> member = members[i];
    if (!member || member.get() == this) continue;
    // The other members receive the slot's values only. The waiting place and ring entries above
    // are made for this person alone.
    for (int e = 0; e < USETENANT_MAX; e++) member->useTenantInfo_[index][e] = slot[e];
  }
}

void Character2::Set_moveToInMap() {
  const int w = Map::MAPCHIP_WNUM;
  const int h = Map::MAPCHIP_HNUM;
  const int ax = address_[0];
  const int ay = address_[1];
  // A person already on the grid gets no command, so calling this from inside the map changes
  // nothing.
  if (ax >= 0 && ax < w && ay >= 0 && ay < h) return;
  // The centre of the nearest tile of the map: the person's address pulled in on both axes.
  const int x = main::AppData::Clamp(ax, 0, w - 1) * 100 + 50;
  // Tiles are 100 units wide, with their centre 50 in. An ay of -3 is clamped to 0 and gives z =
  // 50; an ay of h + 2 is clamped to h - 1 and gives the centre of the last row.
  const int z = main::AppData::Clamp(ay, 0, h - 1) * 100 + 50;
  // The insert index is 0 only around this one command and goes back to -1 straight after, so that
  // commands added later are not inserted at the same place.
  insertScriptIndex_ = 0;
  Add_commandMoveGoalPos(static_cast<float>(x), static_cast<float>(z), MOVETOINMAP_SPEED, false);
  insertScriptIndex_ = -1;
}

// Ends whatever the person is doing and sends them, or their whole group, towards the exit. The
// registration is cleared first, so that it is gone on the early return as well.
void Character2::GoHome() {
  Clear_regist();
  // Someone who already stands at an entrance has no way left to walk and is marked for deletion
  // at once.
  if (Arrive_entrance(address_)) {
    On_gameFlag(GAMEFLAG_OBJ_DELETE);
    return;
  }
  // The person may come straight from a facility, a ring or sleep, so height, hiding, face, ring
  // flags, item and drawing depth are all put back before the walk starts.
  pos_.SetY(0);
  Off_flag(FLG_MOVESTOP);
  On_flag(FLG_GOHOME);
  On_gameFlag(GAMEFLAG_ANIME);
  Off_gameFlag(GAMEFLAG_NOTDISP | GAMEFLAG_DIRECT_LOOKINGAWAY | GAMEFLAG_DRAW_PHYSICALBAR |
               GAMEFLAG_FACE_ONLY | GAMEFLAG_FACE_UP | GAMEFLAG_FACE_MOUTH_OPEN | GAMEFLAG_SLEEP);
  Off_gameFlag3(GAMEFLAG3_PRACTICE_RING | GAMEFLAG3_PLACTICE_MATCHCHARA | GAMEFLAG3_NOTDISP_TENANT |
                GAMEFLAG3_NOTDISP_CHARAONLY);
  paramF_[PARAMF_EFF_JUMPY] = 0;
  optionDrawList_.RemoveAllElements();
  Set_haveItemDataId(-1);
  Reset_useTenantAddDepth();
  // The kind of walk is settled by the person this is called on and then used for each member of
  // the group.
  const bool ownWalk = Is_objTypeChara();
  const auto walkHome = [ownWalk](Character2& member) {
    member.Change_state(STATE_GOHOME);
    if (ownWalk) {
      member.Start_anime(data::ActionData::data_practice_walk->id_, 0);
    } else {
      member.Change_seb(SEB_H_WALK);
    }
    member.On_gameFlag(GAMEFLAG_ANIME);
    member.Off_gameFlag(GAMEFLAG_NOTDISP);
    member.Clear_regist();
    // The old script is emptied before any travel command is added; done later, it would wipe out
    // the trip home as well.
    member.ClearScript();
  };
  if (!group_) {
    walkHome(*this);
    Proc_modifyPos(false);
    Add_commandGoTenant(GOTYPE_GOHOME);
    return;
  }
  const Ref<Group> group = group_;
  group->Change_state(Group::STATE_TENANT);
  group->Change_step(0);
  group->Off_gameFlag(Group::GAMEFLAG_JOINCOMPE | Group::GAMEFLAG_COMPE_HOLEOUT);
  const Vector<Ref<Character2>> members = group->memberList_;
  for (int i = 0; i < members.Size(); i++) {
    const Ref<Character2> member = members[i];
    if (!member) continue;
    walkHome(*member);
    // Only the member at index 0 gets a travel command. The others are just switched to the
    // walking-home state and animation.
    if (i != 0) continue;
    // Queued ahead of the travel command, so that the wait is over before the route is tried
    // again.
    if (Check_flag(FLG_GOHOME_NOTRETURN)) member->Add_commandWait(GOHOME_NOTRETURN_WAIT, 0);
    Clear_routeData();
    member->Proc_modifyPos(false);
    member->Add_commandGoTenant(GOTYPE_GOHOME);
  }
}

// Closes a visit: the person steps off the building where needed, is counted as a user, shown
// again and taken off the facility's list, and the group then decides what comes next. The result
// is false on both paths.
bool Character2::Proc_finishTenantUse() {
  const Ref<Tenant> tenant = Get_usingTenant();
  if (!tenant) {
    GoHome();
    return false;
  }
  const int pattern = tenant->Get_tenantData()->mapchipPattern_;
  if (pattern == data::TenantData::MAPCHIPPATTERN_1_2 ||
      pattern == data::TenantData::MAPCHIPPATTERN_2_2) {
    // This runs while the person still has the facility's address, since the search for a free
    // tile starts from there.
    Step_offFacility(*tenant);
  }
  tenant->AddTenantUserNum(1);
  Off_gameFlag(GAMEFLAG_NOTDISP);
  tenant->Remove_tenantUseChara(Self());
  if (group_) group_->Decide_nextAction(0, false, false);
  return false;
}

// Leaves the person in place when a road or plain tile adjoins their own. Otherwise they are moved
// to the first such tile found beside another part of the building; if there is none, nothing
// changes.
void Character2::Step_offFacility(const Tenant& tenant) {
  const Ref<Map> map = apdat_->map_;
  const auto open = [&map](int x, int y) {
    const Ptr<Mapchip> tile = map->Get_mapchip(x, y);
    // A neighbour beyond the edge of the map has no tile and counts as closed.
    return tile && (tile->Is_state(Mapchip::STATE_ROAD) || tile->Is_state(Mapchip::STATE_PLAIN));
  };
  for (int d = 0; d < GameUtil::DIRECT.Length(); d++) {
    if (open(address_[0] + GameUtil::DIRECT[d][0], address_[1] + GameUtil::DIRECT[d][1])) return;
  }
  for (const Ptr<Mapchip>& part : tenant.mapchips_) {
    // The neighbours of the person's own tile were all tried in the first loop.
    if (part->address_ == address_) continue;
    for (int d = 0; d < GameUtil::DIRECT.Length(); d++) {
      const int x = part->address_[0] + GameUtil::DIRECT[d][0];
      const int y = part->address_[1] + GameUtil::DIRECT[d][1];
      if (!open(x, y)) continue;
      // Position and tile address describe the same spot and have to change together.
      Map::GetGlobalPosFromAddress(x, y, pos_);
      address_[0] = x;
      address_[1] = y;
      return;
    }
  }
}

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
  // Facilities reached on the way home are left out of the visit list and so earn no visit points.
  if (!Check_flag(FLG_GOHOME)) Add_goTenantList(tenant);
}

void Character2::Add_goTenantList(Ref<Tenant> tenant) {
  // The visit is added before counting, so it counts itself: a first visit takes entry 1 of the
  // point table, and the third and all later ones take entry 3. Buildings sharing a data id count
  // as the same facility.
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
  // The old script goes first, then ordering, entering and using are queued in the order they are
  // to happen. Other roles are left with an empty script.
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
  // A leader takes the whole group along, and each member is also removed from the facility in
  // use. Anyone else marks only themselves.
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
  // The counts are taken again after the new role has been stored, so that they include it.
  udat_->Count_roleChara();
}

void Character2::Change_roleStep(int step) {
  paramI_[PARAMI_ROLE_STEP] = step;
  // The step counter restarts with each change of step, even when the same step is set again.
  paramI_[PARAMI_ROLE_STEPCNT] = 0;
}

void Character2::Change_baseRole() {
  if (!Is_objTypeChara()) return;
  // This also sets step 0, so the choice of the real step has to follow it.
  Change_role(ROLEID_NONE);
  const Array<int>& state = udat_->paramI_;
  // Carrying an item to a table comes before cooking. Cooking needs both a cooking table and a
  // table to eat at: with one cooking table and no table, a person who has not eaten stays free.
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

// Arrival is an overlap of two rectangles, not equal positions: one box is shifted from the
// person, the other from the goal, with a separate goal box for carts.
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
  // The old position must be saved before the move, because the test for overshooting compares
  // both sides of the step.
  Set_oldPos();
  goalPos2_.Set(goalPos);
  Move_practice(goalPos2_, speedEva, false);
  if (Is_moveGoal(pos_, goalPos2_, false)) return true;
  // The product is zero or negative once the goal has been reached or passed on that axis. With
  // the goal at 100, a step from 90 to 106 gives 10 * -6 = -60. Both axes must agree, and an axis
  // already level with the goal gives 0 and agrees.
  const float px = (goalPos2_.GetX() - old_pos_.GetX()) * (goalPos2_.GetX() - pos_.GetX());
  const float pz = (goalPos2_.GetZ() - old_pos_.GetZ()) * (goalPos2_.GetZ() - pos_.GetZ());
  return px <= 0 && pz <= 0;
}

int Character2::Get_routeMoveInDirect() const {
  // With fewer than three points the route is not consulted and the present direction stands.
  if (routeData_.Size() < 3) return Get_direct();
  const FixedArray<int, 2> p = routeData_[routeData_.Size() - 2];
  const FixedArray<int, 2> q = routeData_[routeData_.Size() - 1];
  // The last leg gives the direction: from (4, 7) to (4, 8) is 0 and back is 2, while from (4, 7)
  // to (5, 7) is 1 and back is 3.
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
  // Steps along the two axes are added, with no diagonals: (2, 5) to (4, 1) is 2 + 4 = 6.
  return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

float Character2::GetDis(const Character2& a, const Character2& b) {
  // Height is left out, so a jump or a raised floor does not change the distance.
  const float dx = a.pos_.GetX() - b.pos_.GetX();
  const float dz = a.pos_.GetZ() - b.pos_.GetZ();
  return std::sqrt(dx * dx + dz * dz);
}

int Character2::GetDirect(const Character2& from, const Character2& to) {
  return GetDirect(from.screen_pos_, to.screen_pos_);
}

int Character2::GetDirect(const FixedArray<int, 2>& fromSpos, const FixedArray<int, 2>& toSpos) {
  // Each quarter of the screen is one direction: from (10, 10) to (20, 30) is 0. Equal coordinates
  // fall on the "not less" side, so two people at the same point give 2.
  if (fromSpos[1] < toSpos[1]) return fromSpos[0] < toSpos[0] ? 0 : 3;
  return fromSpos[0] < toSpos[0] ? 1 : 2;
}

// Thins the route to its ends and corners, one axis per pass. For (1, 1), (1, 2), (1, 3), (2, 3)
// the first pass drops (1, 2), and the second finds nothing more to drop.
void Character2::SetRouteEndCompact(int /*speedId*/) {
  for (int axis = 0; axis < 2; axis++) {
    const Vector<FixedArray<int, 2>> compact;
    const int n = routeData_.Size();
    for (int i = 0; i < n; i++) {
      // Neighbours are read from the uncut route, not from the list being built, so a long
      // straight run loses all its inner points in one pass.
      const bool inner = i > 0 && i < n - 1 && routeData_[i - 1][axis] == routeData_[i][axis] &&
                         routeData_[i + 1][axis] == routeData_[i][axis];
      if (!inner) compact.Add(routeData_[i]);
    }
    routeData_ = compact;
  }
}

}  // namespace quilmar::game
