// A person's town frame outside a bout, the walk out of a practice ring, and the gains a bout
// leaves behind.
#include <climits>

#include "Enums.h"
#include "framework/language/Language.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/TenantData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::ActionData;
using data::CharacterData;

namespace {

// Talk set-up of the first-arrival events.
constexpr int TALKCHARA_TYPE_CHARA = enums::speaker::WRESTLER;
constexpr int TALKCHARA_TYPE_GUEST = enums::speaker::GUEST;
constexpr int TALKCHARA_TYPE_HISHO = enums::speaker::CAST;
constexpr int TALKCHARA_SPINDEX_ENTRANCE = 0x4000000;
constexpr int TIMEJUDGE_SELECTABLE_PLAY = 5;
constexpr int TIMEJUDGE_REGI_CLOSE = 7;
// A guest alone at the register is sent home on every hundredth frame there.
constexpr int REGI_CHECK_EVERY = 100;
constexpr int GREETING_WAIT = 10;
// The walk out of a ring: a node search of this kind, walked at this speed.
constexpr int NODESEARCH_PRACTICE = 2;
constexpr int RINGOUT_DIRECTTYPE = 210;
constexpr int RINGOUT_SPEEDEVA = 300;
// A state of the experience animation that lasts the per-person first wait.
constexpr int GETEXP_METER_TIME = 30;
// Tiles and nodes bordering each side of a practice ring, from the facility's base address.
constexpr FixedArray<FixedArray<FixedArray<int, 2>, 3>, 4> PRIACTICERING_CHECKADDRESS{
    FixedArray<FixedArray<int, 2>, 3>{FixedArray<int, 2>{-2, 3}, {-1, 3}, {0, 3}},
    FixedArray<FixedArray<int, 2>, 3>{FixedArray<int, 2>{1, 2}, {1, 1}, {1, 0}},
    FixedArray<FixedArray<int, 2>, 3>{FixedArray<int, 2>{-2, -1}, {-1, -1}, {0, -1}},
    FixedArray<FixedArray<int, 2>, 3>{FixedArray<int, 2>{-3, 2}, {-3, 1}, {-3, 0}}};
// Uses the same side index as the table above, and all three tiles of a side are tested on the
// same three nodes. The numbers index a tile's routeNodeAry_, so they must stay within 0 to 8.
constexpr FixedArray<FixedArray<int, 3>, 4> PRIACTICERING_CHECKNODE{
    FixedArray<int, 3>{6, 7, 8}, {0, 3, 6}, {0, 1, 2}, {2, 5, 8}};

// Null when no map is loaded, so callers test the tile before they use it.
Ptr<Mapchip> TileAt(int x, int y) {
  const Ref<Map>& map = main::AppData::GetInstance()->map_;
  return map ? map->Get_mapchip(x, y) : nullptr;
}

}  // namespace

// Runs one frame in a fixed order: counters and animations, events, the first greeting, then
// Set_firstParam, Control and Script, and last the address, screen position and facing taken from
// the new pos_. A GoHome in the greeting step ends the frame before any of the position work.
void Character2::Update_practice() {
  main::AppData& hub = *apdat_;
  // Restarts at 1 after INT_MAX, because one more addition would overflow a signed int.
  paramI_[PARAMI_STATECNT] = paramI_[PARAMI_STATECNT] == INT_MAX ? 1 : paramI_[PARAMI_STATECNT] + 1;
  paramI_[PARAMI_COLLISION_CNT] += 1;
  Update_effect();
  Update_addExp();
  if (Is_objTypeChara()) Get_characterData()->Update_stockExp(Get_characterData());
  Update_faceFlag();
  Update_optionDrawAlpha();

  const bool inPractice = Is_inPractice();
  if (Check_gameFlag2(GAMEFLAG2_FIRST_CHARA) && cfg::MyConfig::DEBUG_SERVERUP_VERSION &&
      !hub.CheckAlreadyEvent(EVENT_INIT_CHARA_ENTRANCE) && inPractice && Is_objTypeChara()) {
    hub.ExecEvent(EVENT_INIT_CHARA_ENTRANCE, "", Array<int>(0), TALKCHARA_TYPE_CHARA, Get_dataId(),
                  TALKCHARA_SPINDEX_ENTRANCE, ActionData::data_practice_cheer->id_);
  }
  // The two talks start as a pair, and the test on the first event stands for both. The block
  // below sets GAMEFLAG3_GOODMORNING during practice, so the pair waits for a later frame on which
  // the guest is out of practice.
  if (!hub.CheckAlreadyEvent(EVENT_INIT_GUEST_RETURN) && !inPractice && Is_objTypeGuest() &&
      Check_gameFlag3(GAMEFLAG3_FIRST_GUEST_IN) && Check_gameFlag3(GAMEFLAG3_GOODMORNING)) {
    hub.ExecEvent(EVENT_INIT_GUEST_RETURN, "", Array<int>(0), TALKCHARA_TYPE_GUEST, Get_dataId(), 0,
                  -1);
    hub.ExecEvent(EVENT_INIT_GUEST_RETURN_HISHO, "", Array<int>(0), TALKCHARA_TYPE_HISHO, -1, 0,
                  -1);
  }
  // The flag goes on before the time test, so the block does not run again while the flag stays
  // set. A guest for whom the time judge answers false goes home without a greeting.
  if (!Check_gameFlag3(GAMEFLAG3_GOODMORNING) && inPractice) {
    On_gameFlag3(GAMEFLAG3_GOODMORNING);
    if (Is_objTypeGuest() && !game::TownClock::Is_timeJudge(TIMEJUDGE_SELECTABLE_PLAY)) {
      return GoHome();
    }
    Regist_charaFukidashi(Is_objTypeChara() ? CF_ID_PRACTICE_ENTER : CF_ID_PRACTICE_ENTER_GUEST,
                          GREETING_WAIT, nullptr, false);
  }
  // Takes old_pos_ before Control and Script can move the person. Called after them, it would make
  // old_pos_ equal to pos_, and Update_moveDirect would see no step to turn towards.
  Set_firstParam();
  Control();
  Script();
  Camera::ConvertGlobalToAddress(pos_, address_);
  Camera::ConvertGlobalToScreen(pos_, screen_pos_);
  Proc_setMoveDirect();
}

void Character2::Set_firstParam() {
  old_pos_.Set(pos_);
  drawPos_.Set(pos_);
  Off_gameFlag(GAMEFLAG_CHECK_COLLISION_HIT);
  Off_gameFlag2(GAMEFLAG2_ANIMALSPACE_EQUIPMENT);
  Off_gameFlag3(GAMEFLAG3_NOTDISP_CHARAONLY);
  const Ptr<Mapchip> tile = TileAt(address_[0], address_[1]);
  const Ref<Tenant> tenant = tile ? tile->Get_tenant() : nullptr;
  const Ptr<data::TenantData> row = tenant ? tenant->Get_tenantData() : nullptr;
  if (row && row->Is_notDrawCharaTenant()) {
    const Vector<Ref<Character2>>& queue = tenant->orderPlayerList_;
    const Vector<Ref<Character2>>& users = tenant->tenantUserList_;
    // The flag goes to the first person in the user list, or to anyone on the tile while that list
    // is empty, but not to the head of the order queue. With users A, B and B heading the queue, A
    // gets it; with A heading the queue, neither does.
    const bool headOfQueue = !queue.IsEmpty() && queue[0].get() == this;
    const bool firstUser = users.IsEmpty() || users[0].get() == this;
    if (!headOfQueue && firstUser) On_gameFlag3(GAMEFLAG3_NOTDISP_CHARAONLY);
  }
  Update_touchFukidashi();
}

void Character2::Control() {
  if (!script_.IsEmpty()) return;
  paramI_[PARAMI_STEPCNT] += 1;
  const int state = paramI_[PARAMI_STATE];
  if (state == STATE_GOTENANT) {
    Proc_moveRoute();
    return;
  }
  if (state != STATE_TENANT_USE || Mod(paramI_[PARAMI_STATECNT], REGI_CHECK_EVERY) != 0) return;
  if (!Is_objTypeGuest() || !Is_roleStep(ROLESTEP_GUEST_REGI)) return;
  if (game::TownClock::Is_timeJudge(TIMEJUDGE_REGI_CLOSE)) return;
  const Ptr<Mapchip> tile = TileAt(address_[0], address_[1]);
  const Ref<Tenant> tenant = tile ? tile->Get_tenant() : nullptr;
  const Ptr<data::TenantData> row = tenant ? tenant->Get_tenantData() : nullptr;
  if (!row || !row->Is_data_regi()) return;
  const Vector<Ref<Character2>>& users = tenant->tenantUserList_;
  // A second user in the list keeps the guest here. The id comparison makes sure that the one user
  // is this guest and not somebody else.
  if (users.Size() == 1 && users[0]->Get_objId() == Get_objId()) GoHome();
}

void Character2::Proc_setMoveDirect() {
  if (!Check_gameFlag(GAMEFLAG_NOTCHANGE_DIRECT)) Update_moveDirect();
}

// Turns the last step into one of four facings on the screen. Direction 0 is right with a growing
// second screen coordinate, 1 right with a shrinking one, 2 left and shrinking, 3 left and
// growing. Without a step the facing stays.
void Character2::Update_moveDirect() {
  const Vector3D p1(old_pos_.GetX(), 0, old_pos_.GetZ());
  // Stretches the step so that a slow walk still makes a difference on the screen: a move of 0.1
  // along x puts p2 10.1 away from p1. Height is 0 in both points, so rising or falling does not
  // turn the person.
  const Vector3D p2(pos_.GetX() + 100 * (pos_.GetX() - old_pos_.GetX()), 0,
                    pos_.GetZ() + 100 * (pos_.GetZ() - old_pos_.GetZ()));
  FixedArray<int, 2> s1{};
  FixedArray<int, 2> s2{};
  Camera::ConvertGlobalToScreen(p1, s1);
  Camera::ConvertGlobalToScreen(p2, s2);
  const int c = Get_direct();
  int d = c;
  const bool right = s2[0] > s1[0];
  const bool left = s2[0] < s1[0];
  if (s2[1] > s1[1]) {
    // A step with no sideways part keeps the side already faced: facing 2 gives 3, still left, and
    // facing 1 gives 0, still right.
    d = right ? 0 : left ? 3 : c == 1 ? 0 : c == 2 ? 3 : c;
  } else if (s2[1] < s1[1]) {
    d = right ? 1 : left ? 2 : c == 0 ? 1 : c == 3 ? 2 : c;
  } else if (right) {
    d = c == 3 ? 0 : c == 2 ? 1 : c;
  } else if (left) {
    d = c == 0 ? 3 : c == 1 ? 2 : c;
  }
  if (d == c) return;
  // The hold on the facing is counted down by frames that ask for a turn, not by frames that keep
  // the direction.
  if (Is_notChangeDirect()) {
    Decre_notChangeDirect();
  } else {
    Change_direct(d);
  }
}

void Character2::Update_addExp() {
  const int state = poolParamI_[POOLPARAMI_GETEXP_STATE];
  if (state == GETEXP_STATE_00_NONE) return;
  poolParamI_[POOLPARAMI_GETEXP_STATECNT] += 1;
  if (poolParamI_[POOLPARAMI_GETEXP_LVUP_CNT] >= 1) poolParamI_[POOLPARAMI_GETEXP_LVUP_CNT] -= 1;
  const int cnt = poolParamI_[POOLPARAMI_GETEXP_STATECNT];
  const int time = state == GETEXP_STATE_01_NOTDISPWAIT ? poolParamI_[POOLPARAMI_GETEXP_FIRST_WAIT]
                                                        : GETEXP_ANIME_TIME[state];
  if (state == GETEXP_STATE_04_METER) {
    const int rest = poolParamI_[POOLPARAMI_GETEXP_ADDEXP_REST];
    // Spreads the points over up to 30 frames. The added 1 keeps small sums moving: 20 points give
    // 20 / 30 + 1 = 1 a frame. A sum of 1000 gives 34 a frame, which makes 986 after 29 frames,
    // and the cap leaves 14 for the thirtieth.
    int add = poolParamI_[POOLPARAMI_GETEXP_ADDEXP] / GETEXP_METER_TIME + 1;
    if (add > rest) add = rest;
    // Pays whatever is left at frame 30. The meter state's time must not be shorter than that, or
    // the state would change with points unpaid.
    if (cnt >= GETEXP_METER_TIME) add = rest;
    const Ptr<CharacterData> row = Get_characterData();
    if (row->Add_exp(add, false)) {
      if (poolParamI_[POOLPARAMI_GETEXP_LVUP_CNT] == 0) {
        poolParamI_[POOLPARAMI_GETEXP_LVUP_CNT] = GETEXP_LVUP_TIME[GETEXP_LVUP_TIME.Length() - 1];
      }
      poolParamI_[POOLPARAMI_GETEXP_LVUP_NUM] += 1;
      if (row->Get_lv() >= 3) row->On_gameFlag(CharacterData::GAMEFLAG_LVUP_GUESTBONUS);
    }
    poolParamI_[POOLPARAMI_GETEXP_ADDEXP_REST] -= add;
  }
  if (cnt < time) return;
  if (state < GETEXP_STATE_05_WAIT) return Change_addExpState(state + 1);
  Change_addExpState(GETEXP_STATE_00_NONE);
  if (poolParamI_[POOLPARAMI_GETEXP_LVUP_NUM] > 0) {
    Add_effectAnime(EFF_CAMERA, 10, 0, 0, 0);
    On_gameFlag2(GAMEFLAG2_FIRST_LVUPGUEST);
  }
}

// The count restarts at 0 and Update_addExp adds 1 before it compares, so a state with a time of 5
// ends on its fifth frame.
void Character2::Change_addExpState(int state) {
  poolParamI_[POOLPARAMI_GETEXP_STATE] = state;
  poolParamI_[POOLPARAMI_GETEXP_STATECNT] = 0;
}

// Keeps the node as an id and a tile address, so it is saved with paramI_ and
// Get_downPracticeRingNode can look it up again. The node must not be null.
void Character2::Regist_practiceRingNode(Ref<Node> node) {
  paramI_[PARAMI_PRACTICERING_NODE_ID] = node->Get_id();
  paramI_[PARAMI_PRACTICERING_NODE_ADDRESSX] = node->address_[0];
  paramI_[PARAMI_PRACTICERING_NODE_ADDRESSY] = node->address_[1];
}

Ref<Node> Character2::Get_practiceNode() {
  const Ptr<Mapchip> tile = TileAt(address_[0], address_[1]);
  return tile ? tile->Get_nearRouteNode(pos_) : nullptr;
}

// Chooses where a person steps off the ring. The registered node wins if it can be passed and
// practiceRingTenant_ is set; otherwise a random passable node around the ring is taken. With no
// ring or no passable node the registered one is returned even if blocked, and it can be null.
Ref<Node> Character2::Get_downPracticeRingNode() {
  const Ptr<Mapchip> entryTile = TileAt(paramI_[PARAMI_PRACTICERING_NODE_ADDRESSX],
                                        paramI_[PARAMI_PRACTICERING_NODE_ADDRESSY]);
  const Ref<Node> entry =
      entryTile ? entryTile->routeNodeAry_[paramI_[PARAMI_PRACTICERING_NODE_ID]] : nullptr;
  Ref<Tenant> ring = practiceRingTenant_;
  if (!ring) {
    const Ptr<Mapchip> own = TileAt(address_[0], address_[1]);
    ring = own ? own->Get_tenant() : nullptr;
  }
  if (!ring) return entry;
  if (practiceRingTenant_ && entryTile &&
      entryTile->Is_passIndexAble(paramI_[PARAMI_PRACTICERING_NODE_ID])) {
    return entry;
  }
  practiceRingNodeList.Clear();
  // Gathers up to 4 * 3 * 3 = 36 nodes. For a ring based at (10, 20), side 1 looks at tiles (11,
  // 22), (11, 21) and (11, 20), and at nodes 0, 3 and 6 of each.
  for (int side = 0; side < 4; side++) {
    for (int t = 0; t < 3; t++) {
      const FixedArray<int, 2>& off = PRIACTICERING_CHECKADDRESS[side][t];
      const Ptr<Mapchip> tile =
          TileAt(ring->baseAddress_[0] + off[0], ring->baseAddress_[1] + off[1]);
      if (!tile) continue;
      for (int n = 0; n < 3; n++) {
        const int k = PRIACTICERING_CHECKNODE[side][n];
        if (tile->Is_passIndexAble(k)) practiceRingNodeList.Add(tile->routeNodeAry_[k]);
      }
    }
  }
  if (practiceRingNodeList.IsEmpty()) return entry;
  return practiceRingNodeList[GameUtil::Random(practiceRingNodeList.Size())];
}

void Character2::Test_downPracticeRing() {
  if (Is_objTypeGuest()) return;
  const Ref<Node> start = Get_practiceNode();
  const Ref<Node> goal = Get_downPracticeRingNode();
  Vector<Ref<Node>> extra;
  if (goal) extra.Add(goal);
  Set_routeMove_path(NODESEARCH_PRACTICE, start, goal, extra);
  // Queues one walk per node of the path. The last one alone carries the stop and goal flags, so
  // the nodes between are not marked as stops. An empty path leaves just the change of clothes.
  for (int i = 0; i < nodeList_.Size(); i++) {
    const bool last = i == nodeList_.Size() - 1;
    const Ref<Node> node = nodeList_[i];
    const int flags = last ? ActionInfo::GAMEFLAG_FINISH_STOP : 0;
    const Ref<ActionInfo> walk =
        Add_planningActionInfo(ActionInfo::ACTIONTYPE_RINGAROUND_MOVE, ActionData::data_move->id_,
                               0, nullptr, RINGOUT_DIRECTTYPE, flags, false);
    walk->Set_pos(Vector3D(node->pos_.GetX(), node->Get_addressPy_practice(), node->pos_.GetZ()));
    walk->Set_speedEva(RINGOUT_SPEEDEVA);
    if (last) {
      walk->paramI_[ActionInfo::PARAMI_SET_GOALDIRECT] = 1;
      walk->On_gameFlag(ActionInfo::GAMEFLAG_FINISH_STOP | ActionInfo::GAMEFLAG_FINISH_SETGOAL);
    }
  }
  Add_planningActionInfo(ActionInfo::ACTIONTYPE_CHANGE_CLOTHES, ActionData::data_move->id_, 0,
                         nullptr, -1, 0, false);
}

// Turns the recorded actions into parameter gains: one roll per usable action, merged by
// parameter, then thinned out and scaled by the facility's environment and handed to
// Proc_paramUpEffect.
void Character2::ParamUp_afterPracticeRing() {
  work_pupRingParamList.Clear();
  const Ptr<Mapchip> tile = TileAt(address_[0], address_[1]);
  const Ref<Tenant> tenant = tile ? tile->Get_tenant() : nullptr;
  const int env =
      tenant ? tenant->Get_paramEva(data::TenantData::TENANTPARAM_ENVIRONMENT, true) : 0;
  for (int i = 0; i < paramUpActionDataList_.Size(); i++) {
    const Array<int> entry = paramUpActionDataList_[i];
    if (entry[1] != 0) continue;
    const int attackType = apdat_->actionData_[entry[0]]->attackType_;
    if (attackType == ActionData::ATTACKTYPE_NONE) continue;
    const int param = GameUtil::GetAryRateIndex2(PUP_PRING_ATTACKTYPE_RATE[attackType]);
    const int amount = GameUtil::Random(3) + 1;
    bool merged = false;
    for (int j = 0; j < work_pupRingParamList.Size() && !merged; j++) {
      if (work_pupRingParamList[j][0] == param) {
        work_pupRingParamList[j][1] += amount;
        merged = true;
      }
    }
    if (!merged) work_pupRingParamList.Add(Array<int>{param, amount});
  }
  if (work_pupRingParamList.IsEmpty()) return;
  Vector<Array<int>>& list = work_pupRingParamList;
  // Puts the largest parameter number first. Proc_paramUpEffect stacks its icons in list order, so
  // this decides which one sits lowest.
  for (int p = 0; p < list.Size() - 1; p++) {
    for (int q = list.Size() - 1; q > p; q--) {
      if (list[q][0] > list[p][0]) {
        const Array<int> swap = list[p];
        list.SetElementAt(list[q], p);
        list.SetElementAt(swap, q);
      }
    }
  }
  const int keep = GameUtil::RateConvert(env, 0, 1000, PARAMUP_PRACTICERING_DATA[0][0],
                                         PARAMUP_PRACTICERING_DATA[0][1], true);
  // With keep at 70, rolls of 0 to 29 remove the gain. Going backwards, a removal shifts just
  // those entries already dealt with.
  for (int i = list.Size() - 1; i >= 0; i--) {
    if (GameUtil::Random(100) < 100 - keep) list.RemoveElementAt(i);
  }
  const int rate = GameUtil::RateConvert(env, 0, 1000, PARAMUP_PRACTICERING_DATA[1][0],
                                         PARAMUP_PRACTICERING_DATA[1][1], true);
  for (int i = 0; i < list.Size(); i++) {
    const int a = list[i][1];
    // Whole-number division can lose a small gain, so a 0 is lifted back: 1 at a rate of 50 gives
    // 50 / 100 = 0 and ends as 1.
    int scaled = a * rate / 100;
    if (scaled == 0) scaled = a < 1 ? -1 : 1;
    list[i][1] = scaled;
  }
  int wait = 0;
  Proc_paramUpEffect(list, wait);
  paramUpActionDataList_.Clear();
}

// Shows the gains as a stack of icons, then adds them to the person's row. delay is an output: 3
// overwrites whatever the caller passed.
void Character2::Proc_paramUpEffect(const Vector<Array<int>>& gains, int& delay) {
  delay = 3;
  int shown = 0;
  for (int i = 0; i < gains.Size(); i++) {
    const Array<int> gain = gains[i];
    if (gain[0] == CharacterData::PARAMID_WEIGHT) continue;
    // Each icon shows `delay` frames after the one below it, 15 pixels above it, and they rise in
    // step: one that set off later from its own start would rise into the one above it, still
    // on its way, and cover it for the first moments.
    AddEffectVStop(EFF_PARAM_UP, 0, -(15 * shown + 22), 0, {gain[0], gain[1], delay * shown});
    // Counts icons and not gains, so a skipped weight leaves no gap: after it, two other gains sit
    // at -22 and -37 and wait 0 and 3 frames.
    shown++;
  }
  const String reason = pivra::morla::util::Language::LT("ごはん、施設利用");
  for (int i = 0; i < gains.Size(); i++) {
    Get_characterData()->Add_param(gains[i][0], gains[i][1], reason);
  }
}

void Character2::Update_touchFukidashi() {
  paramI_[PARAMI_TOUCNFUKIDASHI_STATECNT] += 1;
  if (paramI_[PARAMI_TOUCNFUKIDASHI_STATE] == TOUCHFUKIDASHI_STATE_WAIT &&
      paramI_[PARAMI_TOUCNFUKIDASHI_STATECNT] >= paramI_[PARAMI_TOUCNFUKIDASHI_TIME]) {
    paramI_[PARAMI_TOUCNFUKIDASHI_STATE] = TOUCHFUKIDASHI_STATE_NONE;
    Off_gameFlag2(GAMEFLAG2_TOUCHFUKIDASHI_ANIMALPOINT_OVERLAP);
  }
}

void Character2::Change_touchFukidashi_state(int state) {
  // Read before the state is overwritten, because the overlap flag depends on both ends of the
  // change: it goes on when a friend point follows an animal point.
  const int before = paramI_[PARAMI_TOUCNFUKIDASHI_STATE];
  paramI_[PARAMI_TOUCNFUKIDASHI_STATE] = state;
  paramI_[PARAMI_TOUCNFUKIDASHI_STATECNT] = 0;
  Off_gameFlag(GAMEFLAG_TOUCHFUKIDASHI_FRIEND_DOUBLE);
  if (before == TOUCHFUKIDASHI_STATE_DRAW_ANIMALPOINT &&
      state == TOUCHFUKIDASHI_STATE_DRAW_FRIENDPOINT) {
    On_gameFlag2(GAMEFLAG2_TOUCHFUKIDASHI_ANIMALPOINT_OVERLAP);
  }
}

// The balloon never shows, so a touch has nothing to answer.
void Character2::Touch_touchFukidashi() {}

// The data id counts as an item's row in the item state alone, so both are tested. itemData must
// not be null.
bool Character2::Is_touchFukidashiItem(Ptr<data::ItemData> itemData) const {
  return paramI_[PARAMI_TOUCNFUKIDASHI_STATE] == TOUCHFUKIDASHI_STATE_DRAW_ITEM &&
         paramI_[PARAMI_TOUCNFUKIDASHI_DATAID] == itemData->id_;
}

}  // namespace quilmar::game
