// Walking a route of map nodes to the destination, what happens at its end, the side trip into a
// practice ring, dropping registrations, party links, following and facing.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/characters/Character2.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/Item.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/RouteSearch.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

namespace {

// Speed values of the route walk and of the walk off the map.
constexpr int ROUTE_MOVE_SPEED = 600;
constexpr int EXIT_MOVE_SPEED = 500;
// How far beyond the map edge a leaving person walks, in global units.
constexpr int EXIT_EDGE_OFFSET = 50;
// Below this a coordinate counts as shared by two nodes (corner correction).
constexpr float SAME_AXIS = 0.5f;
// The practice-ring entry pose: frames of the waits and of each turn.
constexpr int RING_ENTRY_WAIT = 10;
constexpr int RING_ENTRY_POSE = 3;
// Index of the node in a tile's routeNodeAry_ that walks inside a practice ring aim for.
constexpr int RING_CENTRE_NODE = 4;
constexpr int RING_MOVE_SPEED = 300;
// Direction type of a move toward its goal position that does not turn every frame.
constexpr int DIRECTTYPE_GOPOS_ONCE = 210;
// The follower's close-up distance when the one in front stands where it may not.
constexpr float FOLLOW_DIS_ADJUST = 6.0f;
// A follower this close to its target is put exactly on it.
constexpr float FOLLOW_STOP = 0.1f;

// Height is left out, so people on different levels are compared by ground position alone.
float DistanceXZ(const Character2::Vector3D& a, const Character2::Vector3D& b) {
  const float dx = a.GetX() - b.GetX();
  const float dz = a.GetZ() - b.GetZ();
  return std::sqrt(dx * dx + dz * dz);
}

// Where a wrestler who has climbed into a practice ring at `entry` goes on to stand: there, when
// no other user of the ring stands on that tile or is bound for it; else the free tile nearest to
// it, so that two who come in side by side, as they do after a match day, do not stand in one
// place; `entry` when every tile is taken.
Ptr<Mapchip> FreeRingTile(const Tenant& ring, const Character2& self, const Ptr<Mapchip>& entry) {
  std::vector<FixedArray<int, 2>> taken;
  for (int i = 0; i < ring.tenantUserList_.Size(); i++) {
    const Ref<Character2>& user = ring.tenantUserList_[i];
    // The person's own tile must not count as taken, or it would block itself.
    if (!user || user.get() == &self) continue;
    taken.push_back(user->address_);
    // The end of a user's route reserves a tile only when that user is bound for this same ring; a
    // route leading elsewhere says nothing about the places here.
    if (user->Get_practiceRingTenant().get() == &ring && !user->nodeList_.IsEmpty()) {
      taken.push_back(user->nodeList_.LastElement()->address_);
    }
  }
  const auto free = [&](const Ptr<Mapchip>& tile) {
    return std::find(taken.begin(), taken.end(), tile->address_) == taken.end();
  };
  if (free(entry)) return entry;
  Ptr<Mapchip> nearest;
  int best = 0;
  for (const Ptr<Mapchip>& tile : ring.mapchips_) {
    if (!free(tile)) continue;
    // Distance is counted in tile steps along both axes, so a tile 2 across and 1 down is 3 away.
    // On a tie the tile listed first stays.
    const int distance = std::abs(tile->address_[0] - entry->address_[0]) +
                         std::abs(tile->address_[1] - entry->address_[1]);
    if (!nearest || distance < best) {
      nearest = tile;
      best = distance;
    }
  }
  return nearest ? nearest : entry;
}

}  // namespace

// One update of the walk: a queued goal move goes first, then the end of the route is dealt with,
// then Walk_route moves the person. The result is false on every path, so it tells the caller
// nothing about arrival.
bool Character2::Proc_moveRoute() {
  if (!Map::Is_inMap(address_[0], address_[1])) return false;
  const Ptr<Mapchip> here = apdat_->map_->Get_mapchip(address_[0], address_[1]);
  const Ref<Tenant> tenant = here ? here->tenant_ : nullptr;
  if (!nodeList_.IsEmpty()) {
    On_gameFlag(GAMEFLAG_ANIME);
    // While the script is moving the person to a goal position, the route must not move it as
    // well.
    if (Is_existScriptFirst(SCR_MOVE_GOALPOS)) return false;
    // On the last node, a route that does not end at the registered destination has lost its
    // purpose, and the person goes home.
    if (paramI_[PARAMI_NODE_ROUTEINDEX] >= nodeList_.Size() - 1 && !Check_goalAddress()) {
      GoHome();
      return false;
    }
    if (Arrive_goalAddress()) {
      // The facility may have been removed or replaced during the walk, so it is checked again on
      // arrival, before anything is used.
      if (!Is_purposeTenant(address_[0], address_[1])) {
        GoHome();
        return false;
      }
      Clear_routeData();
      // A data id of -1 means the destination was a plain tile; the cases below deal with that.
      if (tenant && useTenantInfo_[USEPLACE_TENANT][USETENANT_DATAID] != -1) {
        Proc_arrive(tenant, false);
        if (Is_objTypeChara() || Is_objTypeGuest()) Proc_arriveAfter(tenant);
        return false;
      }
      // Points where people leave the town are tested before the entrance of the grounds, so a
      // person at one of them leaves and the route info is not touched.
      if (Arrive_entrance(address_)) {
        Leave_town();
        return false;
      }
      if (Is_goMapchip_entrance()) {
        const int routeInfo = Get_routeInfo();
        // The entrance is a halfway stop: a person coming from outside is sent on inside, and one
        // who was inside is sent home. The route info is advanced each time, so the next arrival
        // here takes the other branch.
        if (routeInfo == ROUTEINFO_OUT_TO_ENTRANCE) {
          Add_commandGoTenant(GOTYPE_FREE);
          Change_routeInfo(ROUTEINFO_ENTRANCE_TO_IN);
        } else if (routeInfo == ROUTEINFO_ENTRANCE_TO_IN) {
          Add_commandGoTenant(GOTYPE_GOHOME);
          Change_routeInfo(ROUTEINFO_ENTRANCE_TO_OUT);
        }
        return false;
      }
      if (Is_objTypeChara()) {
        Add_commandNoRoomWait();
      } else if (Is_objTypeGuest()) {
        // A guest may stroll on only inside the area; one that ended its route outside it goes
        // home.
        if (!Map::Is_inParactice(address_[0], address_[1], false)) {
          GoHome();
          return false;
        }
        Add_commandGuestFreeWalk(true);
      }
    }
  }
  if (nodeList_.IsEmpty()) return false;
  Walk_route();
  return false;
}

// Moves toward the current node and, once it is reached, advances the index, over several nodes in
// one update if they are already reached or passed.
void Character2::Walk_route() {
  const int last = nodeList_.Size() - 1;
  const int i = paramI_[PARAMI_NODE_ROUTEINDEX];
  // Past the end there is nothing left to walk toward; the end handling above takes over.
  if (i < 0 || i > last) return;
  paramI_[PARAMI_EVA_MOVESPEED] = ROUTE_MOVE_SPEED;
  const Ref<Node> node = nodeList_[i];
  // When the current node is already the last one, the index stays on it and Proc_moveRoute
  // handles the arrival.
  if (!Proc_move_practice(node->pos_, ROUTE_MOVE_SPEED, i == last) || i == last) return;
  for (;;) {
    paramI_[PARAMI_NODE_ROUTEINDEX]++;
    // A replaced route restarts at 0 and the advance goes on over it.
    if (paramI_[PARAMI_NODE_ROUTEINDEX] < nodeList_.Size()) Check_upPracticeRing();
    const int k = paramI_[PARAMI_NODE_ROUTEINDEX];
    if (k >= nodeList_.Size()) return;
    const Ref<Node> m = nodeList_[k];
    // At a corner the walker may have overshot. With nodes (50,50), (50,150) and (150,150) the way
    // ran along z and now turns along x, so a z of 153 is set back to 150; otherwise the next
    // stretch would be walked off its line. The second test does the same for a turn from x to z.
    if (k >= 2) {
      const Vector3D& p = nodeList_[k - 2]->pos_;
      const Vector3D& left = nodeList_[k - 1]->pos_;
      if (std::fabs(p.GetX() - left.GetX()) < SAME_AXIS &&
          std::fabs(m->pos_.GetX() - p.GetX()) > SAME_AXIS) {
        pos_.SetZ(left.GetZ());
      }
      if (std::fabs(p.GetZ() - left.GetZ()) < SAME_AXIS &&
          std::fabs(m->pos_.GetZ() - p.GetZ()) > SAME_AXIS) {
        pos_.SetX(left.GetX());
      }
    }
    // The product is negative when the node lies between the old and the new position. For a node
    // at 100, a step from 95 to 103 gives 5 times -3, so it was passed. Zero or less on both axes
    // is needed.
    const float px = (m->pos_.GetX() - old_pos_.GetX()) * (m->pos_.GetX() - pos_.GetX());
    const float pz = (m->pos_.GetZ() - old_pos_.GetZ()) * (m->pos_.GetZ() - pos_.GetZ());
    // The node is still ahead, so the walk goes on toward it in the next update.
    if (!Is_moveGoal(pos_, m->pos_, false) && !(px <= 0 && pz <= 0)) return;
    // The final node stops the person exactly on it. The loop then advances once more and returns,
    // leaving the index equal to the size of the list; that is why the arrival tests accept an
    // index past the last node.
    if (k == nodeList_.Size() - 1) {
      v_.SetX(0);
      v_.SetZ(0);
      pos_.SetX(m->pos_.GetX());
      pos_.SetZ(m->pos_.GetZ());
    }
  }
}

// Sends the person, or its whole party, over the nearest map edge and out of the town.
void Character2::Leave_town() {
  const int column = address_[0];
  const int row = address_[1];
  // The centre of the tile in global units. At column 0, row 12 this is (50, 1250), and the shift
  // below makes it (0, 1250).
  int x = column * 100 + 50;
  int z = row * 100 + 50;
  // Only one edge is applied and columns come first, so a person at a corner leaves sideways.
  if (column == 0) {
    x -= EXIT_EDGE_OFFSET;
  } else if (column >= Map::MAPCHIP_WNUM - 2) {
    x += EXIT_EDGE_OFFSET;
  } else if (row == 0) {
    z -= EXIT_EDGE_OFFSET;
  } else if (row >= Map::MAPCHIP_HNUM - 2) {
    z += EXIT_EDGE_OFFSET;
  }
  const float gx = static_cast<float>(x);
  const float gz = static_cast<float>(z);
  if (!group_) {
    Add_commandMoveGoalPos(gx, gz, EXIT_MOVE_SPEED, false);
    Add_commandReturnTown();
    return;
  }
  const Ref<Character2> leader = Get_groupLeader();
  const Vector<Ref<Character2>> members = group_->memberList_;
  for (int i = 0; i < members.Size(); i++) {
    const Ref<Character2> member = members[i];
    if (!member) continue;
    const bool isLeader = member == leader;
    // A member that is not following keeps its own script and stays behind; the leader goes in any
    // case.
    if (!isLeader && !member->Is_existScript(SCR_FOLLOW)) continue;
    // The follow command goes with the rest of the script, so each member walks to the exit by
    // itself.
    member->ClearScript();
    member->Add_commandMoveGoalPos(gx, gz, EXIT_MOVE_SPEED, false);
    member->Add_commandGameFlagOn(GAMEFLAG_NOTDISP);
    member->Add_commandFollowWait(FOLLOWWAIT_AFTERMETHOD_NONE);
    // The return is queued for the leader alone; the others are hidden and wait after their walk.
    if (isLeader) member->Add_commandReturnTown();
  }
}

void Character2::Update_state_goTenant() { Proc_moveRoute(); }

// Empties routeData_ only. The nodes being walked and their index are separate and stay as they
// are.
void Character2::Clear_routeData() {
  if (!routeData_.IsEmpty()) routeData_.RemoveAllElements();
  routeIndex_ = 0;
}

// A facility built across the way a person is walking takes away the links its route was planned
// over: walked on, the route would lead through the new walls and rooms. The person plans its way
// to the same goal again from where it stands, and goes home when there is none.
bool Character2::Renew_brokenRoute() {
  if (nodeList_.IsEmpty() || Get_state() != STATE_GOTENANT) return false;
  // Routes into a practice ring are left alone: Test_upPracticeRing can append a last node that no
  // search linked to the one before it.
  if (Check_gameFlag3(GAMEFLAG3_PRACTICE_RING | GAMEFLAG3_PLACTICE_MATCHCHARA)) return false;
  bool broken = false;
  // The person is between the node before the index and the index itself, so that link is checked
  // too. At index 3 the check begins with the link from 2 to 3; links already walked do not
  // matter.
  for (int i = std::max(0, paramI_[PARAMI_NODE_ROUTEINDEX] - 1); i + 1 < nodeList_.Size(); i++) {
    const Ref<Node>& from = nodeList_[i];
    const Ref<Node>& to = nodeList_[i + 1];
    bool linked = false;
    for (int k = 0; k < from->passList_.Size() && !linked; k++) linked = from->passList_[k] == to;
    if (!linked) {
      broken = true;
      break;
    }
  }
  if (!broken) return false;
  const Ref<Map> map = apdat_->map_;
  const Ptr<Mapchip> here = map->Get_mapchip(address_[0], address_[1]);
  const Array<int>& slot = useTenantInfo_[USEPLACE_TENANT];
  const Ptr<Mapchip> goal = map->Get_mapchip(slot[USETENANT_AX], slot[USETENANT_AY]);
  const Ref<Node> start = here ? here->Get_nearRouteNode(pos_) : nullptr;
  // A missing start, a missing goal or a failed search all end in going home. The result is still
  // true, since it reports that the route was broken, not that a new one was found.
  if (!start || !goal || !Set_route(start, *goal, GOTYPE_FREE)) GoHome();
  return true;
}

void Character2::Renew_brokenRoutes() {
  const Ptr<main::AppData> hub = main::AppData::GetInstance();
  if (!hub) return;
  // Wrestlers and guests are both checked, since either may be on a route through the changed
  // tiles.
  for (const Vector<Ref<Character2>>* list : {&hub->charaList_, &hub->guestList_}) {
    const Vector<Ref<Character2>> people = *list;
    for (int i = 0; i < people.Size(); i++) {
      if (people[i]) people[i]->Renew_brokenRoute();
    }
  }
}

// Compares the end of the route with the registered destination; where the person stands plays no
// part.
bool Character2::Check_goalAddress() const {
  if (nodeList_.IsEmpty()) return false;
  const Ref<Node> goal = nodeList_[nodeList_.Size() - 1];
  const Array<int>& slot = useTenantInfo_[USEPLACE_TENANT];
  return goal->address_[0] == slot[USETENANT_AX] && goal->address_[1] == slot[USETENANT_AY];
}

// The person must be at the end of its route and on the registered tile. A practice ring never
// counts as arrival here, because it is entered through Check_upPracticeRing during the walk.
bool Character2::Arrive_goalAddress() const {
  if (paramI_[PARAMI_NODE_ROUTEINDEX] < nodeList_.Size() - 1) return false;
  const Array<int>& slot = useTenantInfo_[USEPLACE_TENANT];
  if (address_[0] != slot[USETENANT_AX] || address_[1] != slot[USETENANT_AY]) return false;
  if (slot[USETENANT_DATAID] == -1) return true;
  return !apdat_->tenantData_[slot[USETENANT_DATAID]]->Is_data_practiceRing();
}

bool Character2::Arrive_entrance(const FixedArray<int, 2>& address) {
  const Ref<Map> map = main::AppData::GetInstance()->map_;
  if (!map) return false;
  const Vector<FixedArray<int, 2>>& points = map->appearPoint2_;
  for (int i = 0; i < points.Size(); i++) {
    if (points[i] == address) return true;
  }
  return false;
}

// With no facility registered, any tile will do. Otherwise the tile, the data id and the object id
// must all match, so another facility of the same kind on the same spot is refused.
bool Character2::Is_purposeTenant(int addressX, int addressY) const {
  const Array<int>& slot = useTenantInfo_[USEPLACE_TENANT];
  if (slot[USETENANT_DATAID] == -1) return true;
  const Ptr<Mapchip> mapchip = apdat_->map_->Get_mapchip(addressX, addressY);
  if (!mapchip || !mapchip->tenant_) return false;
  if (addressX != slot[USETENANT_AX] || addressY != slot[USETENANT_AY]) return false;
  const Ref<Tenant> tenant = mapchip->tenant_;
  return tenant->tenantDataId_ == slot[USETENANT_DATAID] &&
         tenant->Get_objId() == slot[USETENANT_OBJID];
}

// Is_purposeTenant is also true when no facility is registered, so the tile and its facility are
// tested again here. In that case the facility the person happens to stand on is returned.
Ref<Tenant> Character2::Get_usingTenant() const {
  if (!Is_purposeTenant(address_[0], address_[1])) return nullptr;
  const Ptr<Mapchip> mapchip = apdat_->map_->Get_mapchip(address_[0], address_[1]);
  if (!mapchip || !mapchip->tenant_ || mapchip->tenant_->tenantDataId_ == -1) return nullptr;
  return mapchip->tenant_;
}

// Drops the person's entries in the lists and links of others, so that no facility goes on waiting
// for it.
void Character2::Clear_regist() {
  if (Is_objTypeChara() && Check_gameFlag3(GAMEFLAG3_PRACTICE_RING) && battleThread_) {
    battleThread_->Finish_practiceRing();
  }
  const Ref<Character2> self = Self();
  if (Is_objTypeChara() || Is_objTypeGuest()) {
    Ref<Tenant> tenant = Get_usingTenant();
    if (!tenant) {
      // A guest at the register step may stand in the line, off the facility's tile, so its
      // register is found through the lists that hold the guest.
      if (Is_objTypeGuest() && Is_role(ROLEID_GUEST) && Is_roleStep(ROLESTEP_GUEST_REGI)) {
        const Vector<Ref<Tenant>>& tenants = udat_->tenantList_;
        for (int i = 0; i < tenants.Size(); i++) {
          const Ref<Tenant> regi = tenants[i];
          if (regi->Get_tenantData()->Is_data_regi() && Check_nowTenantUseOrOrder(regi)) {
            tenant = regi;
            break;
          }
        }
      } else {
        const Ptr<Mapchip> mapchip = apdat_->map_->Get_mapchip(address_[0], address_[1]);
        if (mapchip) tenant = mapchip->tenant_;
      }
    }
    if (tenant) {
      Remove_from(tenant->tenantUserList_);
      Remove_from(tenant->orderPlayerList_);
    }
    // A guest also leaves the line of any register it stands in, whatever it came for: one that
    // came to the register while still buying waits on a spot of the line, on no facility's
    // tile, and a line that kept it after it left would hold every guest behind it for ever.
    const Vector<Ref<Tenant>>& tenants = udat_->tenantList_;
    for (int i = 0; i < tenants.Size() && Is_objTypeGuest(); i++) {
      const Ref<Tenant> regi = tenants[i];
      if (!regi->Get_tenantData()->Is_data_regi() || !Check_nowTenantUseOrOrder(regi)) continue;
      Remove_from(regi->tenantUserList_);
      Remove_from(regi->orderPlayerList_);
    }
  }
  if (go_useTenant_) {
    // The link runs both ways. The facility's side has to be cleared first, while the pointer to
    // it is still there.
    go_useTenant_->Set_go_useChara(nullptr);
    go_useTenant_ = nullptr;
  }
  if (roleTenant_) {
    Remove_from(roleTenant_->roleCharaList_);
    roleTenant_ = nullptr;
  }
  if (targetItem_) {
    // The item is disposed of, not merely let go, so it ends with the person's registration.
    targetItem_->Dispose();
    targetItem_ = nullptr;
  }
}

// The list is changed although it is passed as const. Going from the back keeps the remaining
// indices valid after a removal and takes out repeated entries as well.
void Character2::Remove_from(const Vector<Ref<Character2>>& list) const {
  for (int i = list.Size() - 1; i >= 0; i--) {
    if (Is_equalObj(list[i])) list.RemoveElementAt(i);
  }
}

bool Character2::Check_upPracticeRing() {
  // Test_upPracticeRing fills both the script and the planned moves, so this test also keeps an
  // entry under way from starting again.
  if (!Is_objTypeChara() || !script_.IsEmpty() || !planningActionInfoList_.IsEmpty()) {
    return false;
  }
  const int index = paramI_[PARAMI_NODE_ROUTEINDEX];
  if (index < 0 || index >= nodeList_.Size()) return false;
  const Ref<Node> node = nodeList_[index];
  const Ptr<Mapchip> mapchip = apdat_->map_->Get_mapchip(node->address_[0], node->address_[1]);
  if (!mapchip || !mapchip->tenant_) return false;
  const Ref<Tenant> ring = mapchip->tenant_;
  if (!ring->Get_tenantData()->Is_data_practiceRing()) return false;
  // The entry starts from the node before the ring; at index 0 there is none, and the node itself
  // serves.
  Test_upPracticeRing(ring, nodeList_[index > 0 ? index - 1 : 0]);
  return false;
}

// Queues the whole entry: a wait, four turns with poses, then a planned move for each node of a
// new route into the ring.
void Character2::Test_upPracticeRing(Ref<Tenant> practiceRingTenant, Ref<Node> startNode) {
  v_.SetX(0);
  v_.SetZ(0);
  Regist_practiceRingNode(startNode);
  // Read once before the turns are queued, as they are all worked out from this starting
  // direction.
  const int direct = Get_direct();
  Add_commandWait(RING_ENTRY_WAIT, 1);
  for (int i = 0; i < 4; i++) {
    // From direction 0 the turns are 3, 2, 1 and 0, so the person ends up facing as before. The
    // first two use one pose and the last two another.
    Add_commandChangeDirect(Mod(direct - i + 3, 4), false);
    const Ptr<data::ActionData> pose =
        i < 2 ? data::ActionData::data_practice_cheer : data::ActionData::data_cheer;
    Add_commandWaitSebStop(RING_ENTRY_POSE, pose->id_, 1);
  }
  // Set through the script, so it takes effect only after the poses queued before it.
  Add_commandGameFlagOn3(GAMEFLAG3_PLACTICE_MATCHCHARA);
  Add_commandChangeSeb(data::ActionData::data_move->id_);
  Add_commandWait(RING_ENTRY_WAIT, 1);
  const Ptr<Mapchip> tile = practiceRingTenant->Get_nearMapchip(address_);
  const Ptr<Mapchip> place = FreeRingTile(*practiceRingTenant, *this, tile);
  practiceRingTenant_ = practiceRingTenant;
  // This replaces nodeList_ and resets the index while Walk_route may be in its loop, which is why
  // that loop reads both anew on each pass.
  Set_routeMove_path(RouteSearch::NODESEARCHTYPE_PRACTICERING, startNode,
                     tile->routeNodeAry_[RING_CENTRE_NODE], Vector<Ref<Node>>());
  // Inside the ropes, on to a place of his own: the passage through the ropes is made on the way
  // in, toward the nearest tile.
  if (place != tile) nodeList_.Add(place->routeNodeAry_[RING_CENTRE_NODE]);
  for (int i = 0; i < nodeList_.Size(); i++) {
    const Ref<Node> node = nodeList_[i];
    const bool last = i == nodeList_.Size() - 1;
    const Ref<ActionInfo> move = Add_planningActionInfo(
        ActionInfo::ACTIONTYPE_RINGAROUND_MOVE, data::ActionData::data_move->id_, 0, nullptr,
        DIRECTTYPE_GOPOS_ONCE, last ? ActionInfo::GAMEFLAG_FINISH_STOP : 0, false);
    move->Set_pos(Vector3D(node->pos_.GetX(), node->Get_addressPy_practice(), node->pos_.GetZ()));
    move->Set_speedEva(RING_MOVE_SPEED);
    if (last) move->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT] = 1;
  }
}

void Character2::Set_routeMove_path(int type, Ref<Node> startNode, Ref<Node> goalNode,
                                    const Vector<Ref<Node>>& addNodes) {
  const Vector<Ref<Node>>& route = RouteSearch::GetInstance()->Get_node_route(
      type, std::move(startNode), std::move(goalNode), *this, addNodes);
  paramI_[PARAMI_NODE_ROUTEINDEX] = 0;
  // The search's list is shared and refilled by the next search: the person keeps a copy.
  nodeList_ = Vector<Ref<Node>>::CopyOf(route.ToArray());
}

// Both must have a group before the merge, so whoever lacks one is given its own first. A null
// leader is ignored, but chara must be valid.
void Character2::Set_leader(Ref<Character2> leader, Ref<Character2> chara) {
  if (!leader) return;
  if (!leader->group_) Group::Generate_group(leader);
  if (!chara->group_) Group::Generate_group(chara);
  Group::Merge_group(leader->group_, chara->group_);
}

Ref<Character2> Character2::Get_groupLeader() const {
  return group_ ? group_->Get_groupLeader() : nullptr;
}

// The script is cleared even without a party, so other queued commands are dropped along with the
// following.
void Character2::Remove_groupLeader() {
  if (group_) group_->Leave_group(Self());
  ClearScript();
}

// Works out the next position of the one behind and returns it without moving anyone. It does
// change this person's speed value and its close-up flag.
Character2::Vector3D Character2::Get_followPos(Ptr<Character2> frontHuman,
                                               Ptr<Character2> backHuman, bool isFollowDisZero,
                                               int followPattern) {
  if (isFollowDisZero) return frontHuman->pos_;
  if (DistanceXZ(frontHuman->pos_, backHuman->pos_) <= FOLLOW_DIS) return backHuman->pos_;
  // Once the one in front is walking again, the normal distance is restored.
  if (frontHuman->Check_gameFlag(GAMEFLAG_ANIME)) Off_gameFlag(GAMEFLAG_FOLLOW_ADJUSTDIS);
  float a = FOLLOW_DIS;
  if (followPattern == FOLLOWPATTERN_GUEST_GROUP) {
    // The flag keeps the short distance from one call to the next, so the follower does not step
    // back and forth between the two distances.
    bool adjust = Check_gameFlag(GAMEFLAG_FOLLOW_ADJUSTDIS);
    if (!adjust && !frontHuman->Is_groupLeader()) {
      const Ptr<Mapchip> tile =
          apdat_->map_->Get_mapchip(backHuman->address_[0], backHuman->address_[1]);
      adjust = tile && (tile->Is_routeState(Mapchip::ROUTESTATE_NOTPASS) ||
                        tile->Is_routeState(Mapchip::ROUTESTATE_NOTIN));
    }
    if (adjust) {
      On_gameFlag(GAMEFLAG_FOLLOW_ADJUSTDIS);
      a = FOLLOW_DIS_ADJUST;
    }
  }
  const FixedArray<int, 2>& step = GameUtil::DIRECT[frontHuman->Get_direct()];
  // The target lies behind the one in front, opposite to the way it faces, at the distance chosen
  // above.
  const Vector3D target(frontHuman->pos_.GetX() - a * static_cast<float>(step[0]), 0,
                        frontHuman->pos_.GetZ() - a * static_cast<float>(step[1]));
  const float dist = DistanceXZ(backHuman->pos_, target);
  if (dist < FOLLOW_STOP) return target;
  paramI_[PARAMI_EVA_MOVESPEED] = frontHuman->paramI_[PARAMI_EVA_MOVESPEED];
  const float s = Get_baseMoveSpeed(paramI_[PARAMI_EVA_MOVESPEED]) * FOLLOW_SPEED_MULTI;
  // Far away, the follower covers its full speed: 3 units of a distance of 20. Closer than a it
  // slows down: with a at 6, a distance of 4 and a speed of 3, it covers 3/6 of the way, 2 units.
  // As the step is never more than m, it cannot pass the target.
  const float m = dist > a ? dist : a;
  const float move = s < m ? s : m;
  return Vector3D(backHuman->pos_.GetX() + move * (target.GetX() - backHuman->pos_.GetX()) / m, 0,
                  backHuman->pos_.GetZ() + move * (target.GetZ() - backHuman->pos_.GetZ()) / m);
}

// The goal comes first here but second in Get_toDirect, so the two are swapped in the call.
void Character2::Set_toDirect(const Vector3D& goalPos, const Vector3D& startPos) {
  Change_direct(Get_toDirect(startPos, goalPos));
}

int Character2::Get_toDirect(const Vector3D& startPos, const Vector3D& goalPos) const {
  // Screen positions are whole numbers; scaling the difference by 10 keeps a short distance from
  // being lost in the conversion.
  const Vector3D diff((goalPos.GetX() - startPos.GetX()) * 10, 0,
                      (goalPos.GetZ() - startPos.GetZ()) * 10);
  FixedArray<int, 2> s{};
  Camera::ConvertGlobalToScreen(diff, s);
  if (s[0] < 1) return s[1] > 0 ? 3 : 2;
  return s[1] < 1 ? 1 : 0;
}

// Compares the two points on screen. Equal coordinates count as not left and not smaller in y, so
// two identical points give direction 0.
int Character2::Get_direct_fromGPos(const Vector3D& fromPos, const Vector3D& toPos) {
  FixedArray<int, 2> from{};
  FixedArray<int, 2> to{};
  Camera::ConvertGlobalToScreen(fromPos, from);
  Camera::ConvertGlobalToScreen(toPos, to);
  const bool left = to[0] < from[0];
  if (to[1] < from[1]) return left ? 2 : 1;
  return left ? 3 : 0;
}

void Character2::Update_direct_fromGPos() {
  const FixedArray<int, 2>& now = screenShadow_pos_;
  const FixedArray<int, 2>& prev = old_screenShadow_pos_;
  const FixedArray<int, 2>& before = old_screenShadow_pos2_;
  int direct = -1;
  // On the first step after standing still, any change gives a direction, even along one screen
  // axis only. During a walk both axes must change; otherwise the direction stays as it is, which
  // avoids flicker from small steps.
  if (prev == before && now != prev) {
    const bool left = now[0] < prev[0];
    direct = now[1] < prev[1] ? (left ? 2 : 1) : (left ? 3 : 0);
  } else {
    const int dx = now[0] - prev[0];
    const int dy = now[1] - prev[1];
    if (dy > 0 && dx > 0) direct = 0;
    if (dy > 0 && dx < 0) direct = 3;
    if (dy < 0 && dx > 0) direct = 1;
    if (dy < 0 && dx < 0) direct = 2;
  }
  if (direct == -1) return;
  // While turning is held back, the new direction is dropped and the counter goes down by one
  // instead, so the hold runs out only through updates that would have set a direction.
  if (Is_notChangeDirect()) {
    Decre_notChangeDirect();
  } else {
    Change_direct(direct);
  }
}

void Character2::Decre_notChangeDirect() {
  // Stops at zero, so extra calls cannot make the counter negative.
  if (paramI_[PARAMI_NOTCHANGEDIRECT_CNT] > 0) paramI_[PARAMI_NOTCHANGEDIRECT_CNT]--;
}

}  // namespace quilmar::game
