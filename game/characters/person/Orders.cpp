// Taking one's turn at the register and the cook table, following the party member in front,
// moving off a tile one may not stand on, registering balloons and effect entries, the experience
// that a facility use banks, the on-screen test and the small getters of a person.
#include <cmath>
#include <utility>
#include <vector>

#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/FukidashiData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

namespace {

// Speed value of the short walks at a facility.
constexpr int ORDER_MOVE_SPEED = 400;
// Distance between two guests waiting in line at a register, in global units.
constexpr int REGI_LINE_STEP = 30;
// The register's use nodes: the customer's and the cashier's.
constexpr int REGI_NODE_GUEST = 0;
constexpr int REGI_NODE_STAFF = 1;
// Speed handed over with the move command that Proc_modifyPos queues.
constexpr int MODIFYPOS_SPEED = 500;
// A follower that moved less than this stands still.
constexpr float FOLLOW_MOVED = 0.1f;
// The last frame of the satisfied effect.
constexpr int SATISFIED_END = 36;
// Longest start delay that Start_addExp spreads over a group; the person with the last index gets
// this value, the first gets 0.
constexpr int ADDEXP_WAIT_MAX = 35;

// The tiles of the position repair, shared by every call.
Vector<Ptr<Mapchip>>& ModifyPosTiles() {
  // One list serves all callers, so its content lasts only until the next use; Proc_modifyPos
  // empties it before each pass.
  static Vector<Ptr<Mapchip>> tiles;
  return tiles;
}

bool IsWalkable(const Mapchip& tile) {
  return tile.Is_routeState(Mapchip::ROUTESTATE_ROAD) ||
         tile.Is_routeState(Mapchip::ROUTESTATE_PLAIN);
}

}  // namespace

// Returns true once the person has been put into the register, and false while it waits or walks
// to its place. Staff and guests share one queue but count only their own kind as being ahead.
bool Character2::Proc_tenantOrder_regi(Ref<Tenant> tenant) {
  const Vector<Ref<Character2>>& orders = tenant->orderPlayerList_;
  const Vector<Ref<Character2>>& users = tenant->tenantUserList_;
  int before = 0;
  bool listed = false;
  // The lists are read in place: a queue can be long, and nothing changes them while they are
  // walked.
  for (int i = 0; i < orders.Size(); i++) {
    const Ref<Character2>& other = orders.Peek(i);
    if (Is_equalObj(other)) {
      listed = true;
      break;
    }
    // Only persons of the same type in front count. In a queue of guest, staff, guest, the last
    // guest gets a count of 1. A person not yet listed counts the whole queue, which matches the
    // place at the end it is given next.
    if (other->Get_objType() == Get_objType()) before++;
  }
  if (!listed) orders.Add(Self());
  if (!Is_objTypeChara() && !Is_objTypeGuest()) return false;
  bool ownUser = false;
  bool guestUser = false;
  bool ownQueued = false;
  for (int i = 0; i < users.Size(); i++) {
    ownUser = ownUser || users.Peek(i)->Is_objTypeChara();
    guestUser = guestUser || users.Peek(i)->Is_objTypeGuest();
  }
  for (int i = 0; i < orders.Size(); i++) {
    ownQueued = ownQueued || orders.Peek(i)->Is_objTypeChara();
  }
  // A guest at the register counts as one more ahead, for staff as well. For staff, a value above
  // 0 can therefore mean a waiting customer, not a longer line.
  const int ahead = before + (guestUser ? 1 : 0);
  if (Is_objTypeChara()) {
    // With a guest inside, staff enter as long as no other staff member is there, whatever their
    // place in the queue. With nobody ahead, they enter only an entirely empty register.
    const bool enter = ahead > 0 ? guestUser && !ownUser : users.IsEmpty();
    if (enter) {
      Remove_from(orders);
      tenant->Set_tenantIn(Self());
      Change_roleStep(ROLESTEP_SERVIECE_ACTION_REGI);
      return true;
    }
    if (ahead == 0) Walk_toRegiSpot(*tenant, REGI_NODE_STAFF, 0);
    return false;
  }
  // The guest whose turn it is goes in only if staff are at the register or at least queued for
  // it; otherwise it takes the first spot and waits.
  if (ahead == 0 && (ownUser || ownQueued)) {
    Remove_from(orders);
    tenant->Set_tenantIn(Self());
    // Staff already inside are preferred to queued staff. The search stops at the first match, so
    // the saved use state is reset for one person only.
    Ref<Character2> cashier;
    for (int i = 0; i < users.Size() && !cashier; i++) {
      if (users.Peek(i)->Is_objTypeChara()) cashier = users.Peek(i);
    }
    for (int i = 0; i < orders.Size() && !cashier; i++) {
      if (orders.Peek(i)->Is_objTypeChara()) cashier = orders.Peek(i);
    }
    if (cashier) {
      cashier->paramI_[PARAMI_SAVE_TENANTUSESTATE] = 0;
      cashier->paramI_[PARAMI_SAVE_TENANTUSESTATECNT] = 0;
    }
    return true;
  }
  Walk_toRegiSpot(*tenant, REGI_NODE_GUEST, ahead);
  return false;
}

// Takes one step towards the waiting spot and, on arrival, settles the person there. The spot is
// worked out anew on each call, so the person moves up as the count ahead shrinks.
void Character2::Walk_toRegiSpot(const Tenant& tenant, int nodeIndex, int ahead) {
  // The register's own node for this kind of person: the node the person last used elsewhere may
  // name the other side of the counter or no node of this facility at all.
  if (nodeIndex >= tenant.nodeList_.Size()) return;
  const Ref<Node> node = tenant.nodeList_[nodeIndex];
  const FixedArray<int, 2>& step = GameUtil::DIRECT[tenant.Get_rotate()];
  // Spot j lies j steps of 30 units from the node along the facility's direction. With a step of
  // (0, 1) and a node at z 450, spot 2 is at z 510.
  const auto spotOf = [&](int j) {
    return Vector3D(node->pos_.GetX() + static_cast<float>(REGI_LINE_STEP * j * step[0]),
                    node->pos_.GetY(),
                    node->pos_.GetZ() + static_cast<float>(REGI_LINE_STEP * j * step[1]));
  };
  int spot = ahead;
  const Ref<Map> map = apdat_->map_;
  // The line ends before the first spot whose tile is missing, occupied by a facility or outside
  // the allowed area. If spot 2 of 3 is blocked, the person goes to spot 1, so several guests can
  // share the last free spot. The register's own base tile does not end the line.
  for (int j = 1; j <= ahead; j++) {
    FixedArray<int, 2> address{};
    Camera::ConvertGlobalToAddress(spotOf(j), address);
    if (address == tenant.baseAddress_) continue;
    const Ptr<Mapchip> tile = map->Get_mapchip(address[0], address[1]);
    if (!tile || tile->tenant_ || !Map::Is_inParactice(address[0], address[1], false)) {
      spot = j - 1;
      break;
    }
  }
  goalPos_.Set(spotOf(spot));
  On_gameFlag(GAMEFLAG_ANIME);
  // Arrival is tested before and after the move, so a person who gets there with this step is
  // turned and stopped in the same call.
  if (!Is_moveGoal(pos_, goalPos_, false)) {
    Move_practice(goalPos_, ORDER_MOVE_SPEED, false);
    if (!Is_moveGoal(pos_, goalPos_, false)) return;
  }
  pos_.Set(goalPos_);
  Change_direct(node->paramI_[Node::PARAMI_USE_DIRECT]);
  On_gameFlag(GAMEFLAG_NOTCHANGE_DIRECT);
  Off_gameFlag(GAMEFLAG_ANIME);
}

bool Character2::Proc_tenantOrder_cook(Ref<Tenant> tenant) {
  if (tenant->Get_tenantData() != data::TenantData::data_cookTable) return false;
  // A cook takes the table directly. Anyone else enters only if Set_charaEatCook reports through
  // its second argument that food was served.
  if (!Is_role(ROLEID_COOK)) {
    bool served = false;
    Tenant::Set_charaEatCook(Self(), served);
    if (!served) return false;
  }
  tenant->Set_tenantIn(Self());
  return true;
}

// Returns true when there is nobody to follow: another pattern, no group, or a person who is first
// in the member list or not in it. False means that the position was set here from the member in
// front.
bool Character2::Follow_frontGuest(bool isFollowDisZero, int followPattern) {
  if (followPattern != FOLLOWPATTERN_GUEST_GROUP || !group_) return true;
  const Vector<Ref<Character2>>& members = group_->memberList_;
  Ref<Character2> front;
  bool found = false;
  for (int i = 1; i < members.Size(); i++) {
    if (Is_equalObj(members[i])) {
      front = members[i - 1];
      found = true;
      break;
    }
  }
  if (!found || !front) return true;
  if (!routeData_.IsEmpty()) Clear_routeData();
  // The old position must be stored before the new one is set, because both the facing and the
  // distance moved are taken from the difference.
  Set_oldPos();
  pos_.Set(Get_followPos(front, this, isFollowDisZero, followPattern));
  Set_toDirect(pos_, old_pos_);
  const float dx = pos_.GetX() - old_pos_.GetX();
  const float dz = pos_.GetZ() - old_pos_.GetZ();
  if (std::sqrt(dx * dx + dz * dz) >= FOLLOW_MOVED) {
    On_gameFlag(GAMEFLAG_ANIME);
  } else {
    // A step of 0.06 by 0.05 is about 0.08 long and counts as standing. The facing from so small a
    // step is replaced by that of the member in front.
    Change_direct(front->Get_direct());
    Off_gameFlag(GAMEFLAG_ANIME);
  }
  return false;
}

// A person without a group, or with an empty one, counts as its own leader.
bool Character2::Is_groupLeader() const {
  return !group_ || group_->memberList_.IsEmpty() || group_->Is_groupLeader(*this);
}

// Sends a person outside the allowed area who stands on a closed tile to the nearest usable
// neighbour tile. It queues a move command instead of changing the position itself.
void Character2::Proc_modifyPos(bool /*flag*/) {
  const Ref<Map> map = apdat_->map_;
  const Ptr<Mapchip> here = map->Get_mapchip(address_[0], address_[1]);
  if (!here) {
    Set_moveToInMap();
    return;
  }
  if (Map::Is_inParactice(address_[0], address_[1], false)) return;
  if (!here->Is_routeState(Mapchip::ROUTESTATE_NOTIN) &&
      !here->Is_routeState(Mapchip::ROUTESTATE_NOTPASS)) {
    return;
  }
  Vector<Ptr<Mapchip>>& candidates = ModifyPosTiles();
  // The first pass accepts road or plain tiles without a facility. Only if it finds none does the
  // second also accept tiles that hold one.
  for (int pass = 0; pass < 2; pass++) {
    candidates.RemoveAllElements();
    for (const auto& d : GameUtil::DIRECT_RECT_NONCENTER) {
      const Ptr<Mapchip> tile = map->Get_mapchip(address_[0] + d[0], address_[1] + d[1]);
      if (!tile || !Map::Is_inParactice(tile->address_[0], tile->address_[1], false)) continue;
      const bool ok =
          pass == 0 ? IsWalkable(*tile) && !tile->tenant_ : IsWalkable(*tile) || tile->tenant_;
      if (ok) candidates.Add(tile);
    }
    if (!candidates.IsEmpty()) break;
  }
  if (candidates.IsEmpty()) return;
  // Measured to the tile centre, with tiles 100 units wide: tile 3 has its centre at 350.
  const auto distance = [this](const Mapchip& tile) {
    const float dx = static_cast<float>(tile.address_[0] * 100 + 50) - pos_.GetX();
    const float dz = static_cast<float>(tile.address_[1] * 100 + 50) - pos_.GetZ();
    return std::sqrt(dx * dx + dz * dz);
  };
  // The exchange sort of the destination choice: the first when nearest, else the last of the
  // nearest.
  std::vector<Ptr<Mapchip>> order;
  for (int i = 0; i < candidates.Size(); i++) order.push_back(candidates[i]);
  // The strict comparison decides ties. With distances 50, 30, 30 the last tile is swapped to the
  // front first, and the middle one, being equal, no longer replaces it. A plain search for the
  // first minimum would choose another tile.
  for (size_t i = 0; i + 1 < order.size(); i++) {
    for (size_t j = order.size() - 1; j > i; j--) {
      if (distance(*order[j]) < distance(*order[i])) std::swap(order[i], order[j]);
    }
  }
  const int x = order[0]->address_[0] * 100 + 50;
  const int z = order[0]->address_[1] * 100 + 50;
  // A move to the same goal that is already in the script is not added again, so repeated calls do
  // not pile up commands.
  for (int i = 0; i < script_.Size(); i++) {
    const Command command = script_[i];
    if (command[0] != SCR_MOVE_GOALPOS) continue;
    const int cx = command.Length() > 1 ? command[1] : 0;
    const int cz = command.Length() > 2 ? command[2] : 0;
    if (cx == x && cz == z) return;
  }
  Add_commandMoveGoalPos(static_cast<float>(x), static_cast<float>(z), MODIFYPOS_SPEED, false);
}

void Character2::Proc_modifyPos_clubHouseCorner() {}

// One open neighbour tile is enough. Facilities on the tile are not considered, only its route
// state.
bool Character2::Is_moveable4Direct() const {
  const Ref<Map> map = apdat_->map_;
  for (const auto& d : GameUtil::DIRECT) {
    const Ptr<Mapchip> tile = map->Get_mapchip(address_[0] + d[0], address_[1] + d[1]);
    if (tile && !tile->Is_routeState(Mapchip::ROUTESTATE_NOTIN) &&
        !tile->Is_routeState(Mapchip::ROUTESTATE_NOTPASS)) {
      return true;
    }
  }
  return false;
}

bool Character2::Regist_charaFukidashi(int fukidashiId, int wait, const String& arg, bool force) {
  const Ptr<data::CharaFukidashiData> row = apdat_->charaFukidashiData_[fukidashiId];
  if (!force) {
    const int draw = GameUtil::Random(1000);
    // The rate is compared with a draw from Random(1000): at a rate of 250, a draw of 249 passes
    // and 250 fails.
    if (draw >= row->dispRate_) return false;
  }
  for (int i = 0; i < effect_.Size(); i++) {
    // Only one balloon of this kind may be pending or shown at a time; force skips the draw but
    // not this check.
    if (effect_[i][0] == EFF_CHARAFUKIDASHI) return false;
  }
  // A row without texts shows nothing.
  if (!row->comment_dataId_ || row->comment_dataId_.Length() == 0) return false;
  const int index = GameUtil::Random(row->comment_dataId_.Length());
  const int type =
      fukidashiId == CF_ID_START_FAVORCOMBO ? FUKIDASHI_TYPE_YELLOW : FUKIDASHI_TYPE_NORMAL;
  AddEffectCharaFukidashi(wait + row->wait_, row->dispTime_, fukidashiId, index, type, arg);
  return true;
}

// Unlike Regist_charaFukidashi, this always draws against the rate and does not look for a balloon
// already listed. The entry goes to the front of the list.
void Character2::AddEffect_animalIconFukidashi(int wait, int fukidashiDataId, int animalDataId,
                                               int animalObjDataId) {
  const Ptr<data::CharaFukidashiData> row = apdat_->charaFukidashiData_[fukidashiDataId];
  const int draw = GameUtil::Random(1000);
  if (draw >= row->dispRate_) return;
  if (!row->comment_dataId_ || row->comment_dataId_.Length() == 0) return;
  const int index = GameUtil::Random(row->comment_dataId_.Length());
  effect_.InsertElementAt(Array<int>{EFF_ANIMALICON_FUKIDASHI, -wait, fukidashiDataId, index,
                                     animalDataId, animalObjDataId},
                          0);
}

void Character2::Add_effectAnime(int effectId, int wait, int value1, int value2, int value3) {
  // The wait is stored as a negative start value in the entry's second field, the one Start_addExp
  // reads as the effect's current frame.
  effect_.Add(Array<int>{effectId, -wait, value1, value2, value3});
}

void Character2::Stock_exp(int exp) { poolParamI_[POOLPARAMI_GETEXP_STOCKEXP] += exp; }

void Character2::Start_addExp(float rate, int charaIndex, int charaNum) {
  const int stock = poolParamI_[POOLPARAMI_GETEXP_STOCKEXP];
  // The stock is emptied before the gain is checked, so an amount that converts to 0 is dropped,
  // not kept for the next time.
  poolParamI_[POOLPARAMI_GETEXP_STOCKEXP] = 0;
  const int gain = ToInt(static_cast<float>(stock) * rate);
  if (gain == 0) return;
  Change_addExpState(GETEXP_STATE_01_NOTDISPWAIT);
  poolParamI_[POOLPARAMI_GETEXP_ADDEXP] = gain;
  poolParamI_[POOLPARAMI_GETEXP_ADDEXP_REST] = gain;
  poolParamI_[POOLPARAMI_GETEXP_LVUP_CNT] = 0;
  poolParamI_[POOLPARAMI_GETEXP_LVUP_NUM] = 0;
  // Spreads the start over the group, from 0 for the first index to the maximum for the last.
  poolParamI_[POOLPARAMI_GETEXP_FIRST_WAIT] =
      GameUtil::RateConvert(charaIndex, 0, charaNum - 1, 0, ADDEXP_WAIT_MAX, true);
  for (int i = 0; i < effect_.Size(); i++) {
    if (effect_[i][0] != EFF_SATISFIED01) continue;
    // The gain must not start before a running satisfied effect ends. At frame 10, 26 frames
    // remain: a wait of 20 is raised to 26, while one of 35 stays. Finished effects are passed
    // over.
    const int rest = SATISFIED_END - effect_[i][1];
    if (rest <= 0) continue;
    if (poolParamI_[POOLPARAMI_GETEXP_FIRST_WAIT] < rest) {
      poolParamI_[POOLPARAMI_GETEXP_FIRST_WAIT] = rest;
    }
    break;
  }
}

bool Character2::Is_inDisp() const {
  FixedArray<int, 2> c{};
  Camera::ConvertGlobalToCamera(shadowPos_, c);
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int gameW = 0;
  int gameH = 0;
  udat_->Set_formViewInfo(x, y, w, h, gameW, gameH);
  // The person is taken as a box 14 wide and 20 high standing on the shadow point. A point at
  // (100, 80) gives a box from (93, 60) to (107, 80). The test uses the game-sized view, not w and
  // h.
  return GameUtil::ChRectHitRect(c[0] - 7, c[1] - 20, 14, 20, x, y, gameW, gameH, false);
}

void Character2::Set_sebF(int animeIndex) {
  // Sets the counter to one less than the frame value of the chosen animation step: 12 gives 11.
  paramI_[PARAMI_SEBCNT] = Get_seb()->animeFrame_[animeIndex] - 1;
}

String Character2::Get_name(bool isShort, bool /*isPlayer*/, int teamId) const {
  const Ptr<data::CharacterData> row = Get_characterData();
  // The team id is first turned into a mask, which then selects both the short and the full name.
  const int mask = row->Get_maskTeamId(teamId);
  return isShort ? row->Get_shortName(mask) : row->Get_name(mask);
}

}  // namespace quilmar::game
