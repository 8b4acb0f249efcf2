// Construction, set-up, setters and the walking primitives of a person.
#include <cmath>

#include "framework/app/canvas/Canvas.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

// Builds a person, holds most of its state in the indexed array paramI_ and walks it over the x/z
// plane. Generate_chara creates the object, whose constructor runs Init, then lets Init_param fill
// in type, id and data row before the person joins the hub's list for its type. The Change_
// setters store a new value and restart the counters that belong to it, so states and animations
// time themselves from the moment of the change. Proc_move drives one step of walking: it
// remembers the old position, lets Move advance pos_ and reports whether the goal was reached or
// passed.
const FixedArray<const char*, 4> Character2::OBJTYPE_NAME{"CHARA", "GUEST", "MATCHCHARA",
                                                          "MATCHGUEST"};
const FixedArray<const char*, 4> Character2::GOTYPE_NAME{"GOTYPE_FREE", "GOTYPE_GOHOME",
                                                         "GOTYPE_PASSENGER", "GOTYPE_GO_ENTRANCE"};
const FixedArray<const char*, 3> Character2::ROPEINFO_NAME{"ROPE_IN", "ROPE_OUT",
                                                           "ROPE_MOVE(未使用)"};
const FixedArray<FixedArray<const char*, 5>, 3> Character2::ROLESTEP_NAME{
    FixedArray<const char*, 5>{"COOK_調理施設に移動", "COOK_調理施設で料理", "COOK_料理台に移動",
                               "COOK_料理台で料理を置く", ""},
    FixedArray<const char*, 5>{"NONE_FREE", "NONE_料理台に移動", "NONE_料理台で料理取得",
                               "NONE_ﾃｰﾌﾞﾙへ移動", "NONE_ﾃｰﾌﾞﾙで食べる"},
    FixedArray<const char*, 5>{"BUY_買い物", "BUY_レジ", "BUY_帰宅", "", ""}};

Character2::Character2() { Init(); }

Character2::~Character2() = default;

// Puts every list, array and link into its starting state. The order matters at the end: the
// writes to paramI_ and the three Init_ calls index arrays that are created further up, so new
// default values belong after the allocations.
void Character2::Init() {
  canvas_ = pivra::morla::ui::Canvas::GetInstance();
  udat_ = apdat_ ? apdat_->udat_ : nullptr;
  script_ = Vector<Command>();
  script2_ = Vector<Command>();
  pos_ = {};
  shadowPos_ = {};
  goalPos_ = {};
  goalPos2_ = {};
  v_ = {};
  a_ = {};
  drawPos_ = {};
  action_movePos_ = {};
  address_ = {};
  screen_pos_ = {};
  screenShadow_pos_ = {};
  old_screenShadow_pos_ = {};
  old_screenShadow_pos2_ = {};
  group_ = nullptr;
  battleThread_ = nullptr;
  targetItem_ = nullptr;
  practiceRingTenant_ = nullptr;
  roleTenant_ = nullptr;
  go_useTenant_ = nullptr;
  reserve_useTenant_ = nullptr;
  flag_ = 0;
  routeData_ = Vector<FixedArray<int, 2>>();
  routeIndex_ = 0;
  save_routeData_ = Vector<FixedArray<int, 2>>();
  save_routeIndex_ = 0;
  nodeList_ = Vector<Ref<Node>>();
  usePlaceNum_ = {};
  lastUseTenant_objId_ = 0;
  cntUseTenant_ = 0;
  // The outer array only provides the slots; the loop gives each use place its own row of
  // USETENANT_MAX entries, so the rows can be written independently.
  useTenantInfo_ = Array<Array<int>>(USEPLACE_MAX);
  for (int i = 0; i < USEPLACE_MAX; i++) useTenantInfo_[i] = Array<int>(USETENANT_MAX);
  nonGravityCnt_ = 0;
  moveStopCnt_ = 0;
  paramI_ = Array<int>(PARAMI_MAX);
  paramF_ = Array<float>(PARAMF_MAX);
  paramS_ = Array<String>(PARAMS_MAX);
  poolParamI_ = Array<int>(POOLPARAMI_MAX);
  charaImgInfo_ = Array<int>(CHARA_IMGINFO_MAX);
  goTenantList_ = Vector<Ref<Tenant>>();
  cookItemDataList_ = Vector<Ptr<data::ItemData>>();
  optionDrawList_ = Vector<Array<int>>();
  humanActionRecordList_ = Vector<Ref<HumanActionRecord>>();
  actionLog_ = Vector<String>();
  damageActionInfoList_ = Vector<Ref<ActionInfo>>();
  planningActionInfoList_ = Vector<Ref<ActionInfo>>();
  damageSaveInfoList_ = Vector<DamageSaveInfo>();
  collisionRopeList_ = Vector<Array<int>>();
  attackDataList_ = Vector<Array<int>>();
  paramUpActionDataList_ = Vector<Array<int>>();
  hitInfoList = Vector<FixedArray<int, 2>>();
  refereeCountList_ = Vector<FixedArray<int, REFEREECOUNTARY_MAX>>();
  effect_ = Vector<Array<int>>();
  comboInfoObjAry_ = nullptr;
  paramI_[PARAMI_STATE] = 0;
  paramI_[PARAMI_STATECNT] = 0;
  paramI_[PARAMI_ANIMALSPACE_LAST_ANIMALOBJID] = -1;
  paramI_[PARAMI_COMBO_ACTID] = -1;
  // Get_haveItemData reads -1 as carrying nothing. Zero would not do, because it is a usable index
  // into itemData_.
  Set_haveItemDataId(-1);
  Init_physical();
  Init_posture();
  Init_stamina();
}

// Precomputes start speed and deceleration for the effects of type EFTYPE_VSTOP, so that they need
// not be derived again while an effect runs. Entries of other types are left as they are. The
// distance is scaled by 100 first, so an ED_DIS of 3 goes in as 300, and the casts to int drop
// whatever fraction the results have.
void Character2::Setting() {
  apdat_ = main::AppData::GetInstance();
  for (int i = 0; i < EFF_MAX; i++) {
    if (EFFECT_DATA[i][ED_TYPE] != EFTYPE_VSTOP) continue;
    const int dis = EFFECT_DATA[i][ED_DIS] * 100;
    const int time = EFFECT_DATA[i][ED_TIME];
    effectV0_[i] = static_cast<int>(GameUtil::SetVStop(static_cast<float>(dis), time));
    effectA_[i] = static_cast<int>(GameUtil::SetAStop(static_cast<float>(dis), time));
  }
}

// Type, id and data id have to be set first: Init_physical and Init_stamina find their row through
// the data id, and Change_seb picks a different animation set for guests. The hub is fetched
// before all of that because the row lookup goes through apdat_.
void Character2::Init_param(int objType, int objId, int charaDataId, int maskTeamId) {
  apdat_ = main::AppData::GetInstance();
  canvas_ = pivra::morla::ui::Canvas::GetInstance();
  udat_ = apdat_->udat_;
  Set_objType(objType);
  Set_objId(objId);
  Set_characterDataId(charaDataId);
  // The constructor could only read row 0; the shown physical value and the stamina maximum
  // belong to the person's own row.
  Init_physical();
  Init_stamina();
  Set_animeIndex(0);
  Change_direct(0);
  Change_seb(0);
  flag_ = 0;
  Change_state(STATE_GOTENANT);
  On_gameFlag(GAMEFLAG_ANIME);
  Change_ropeInfo(ROPEINFO_OUT);
  Proc_updateImgInfo(maskTeamId);
}

// Looks the row up anew on each call, so a changed data id takes effect at once. It does not test
// apdat_ or the table itself, which is why Init_physical and Init_stamina check both before
// calling it.
Ptr<data::CharacterData> Character2::Get_characterData() const {
  return apdat_->characterData_[paramI_[PARAMI_DATAID]];
}

void Character2::Init_physical() {
  // Before the boot's set-up there is no table to read; Init_param reads the row.
  if (!apdat_ || !apdat_->characterData_) return;
  const int hp = Get_characterData()->Get_gameHp(0);
  // The current value and both ends of the effect start out equal, so a fresh person has no
  // pending change to show.
  paramI_[PARAMI_PHYSICAL_NOW] = hp;
  paramI_[PARAMI_PHYSICAL_EFF_START] = hp;
  paramI_[PARAMI_PHYSICAL_EFF_GOAL] = hp;
}

void Character2::Init_posture() {
  paramI_[PARAMI_POSTURE_DAMAGE] = 0;
  paramI_[PARAMI_POSTURE_STATE] = POSTURESTATE_RECOVER;
  paramI_[PARAMI_POSTURE_STATECNT] = 0;
}

// The maximum is the person's stat, taken on a scale of 0 to 1000 and mapped onto the range
// between the two STAMINAVALUE_MAX entries. Without a table the maximum keeps its present value,
// and the current stamina is filled up to that.
void Character2::Init_stamina() {
  if (apdat_ && apdat_->characterData_) {
    const int eva = Get_characterData()->Get_paramEva(1);
    paramI_[PARAMI_STAMINA_VALUE_MAX] =
        GameUtil::RateConvert(eva, 0, 1000, STAMINAVALUE_MAX[0], STAMINAVALUE_MAX[1], false);
  }
  paramI_[PARAMI_STAMINA_VALUE] = paramI_[PARAMI_STAMINA_VALUE_MAX];
  paramI_[PARAMI_STAMINA_STATE] = STAMINASTATE_RECOVER;
  paramI_[PARAMI_STAMINA_STATECNT] = 0;
}

// Lets go of the facilities, group, battle thread and action records this person refers to.
// Facilities can refer back to the person, since Decide_nextMapchip registers it with them; only
// the person's side of such a pair is released here.
void Character2::Dispose() {
  group_ = nullptr;
  goTenantList_.Clear();
  practiceRingTenant_ = nullptr;
  roleTenant_ = nullptr;
  go_useTenant_ = nullptr;
  reserve_useTenant_ = nullptr;
  targetItem_ = nullptr;
  battleThread_ = nullptr;
  now_actionInfo_ = nullptr;
  damageActionInfoList_.Clear();
  planningActionInfoList_.Clear();
  nodeList_.Clear();
  humanActionRecordList_.Clear();
  work_nearTargetList.Clear();
  comboInfoObjAry_ = nullptr;
}

// Entering a state, even the one already active, restarts its counter and the animation index.
// STATE_GOTENANT also selects animation set 0; the other states keep the set that was running, so
// their callers choose one themselves if they need it.
void Character2::Change_state(int state) {
  paramI_[PARAMI_STATE] = state;
  paramI_[PARAMI_STATECNT] = 0;
  paramI_[PARAMI_ANIMEINDEX] = 0;
  if (state == STATE_GOTENANT) Change_seb(0);
}

void Character2::Change_step(int step) {
  paramI_[PARAMI_STEP] = step;
  paramI_[PARAMI_STEPCNT] = 0;
}

void Character2::Change_ropeInfo(int ropeInfo) {
  paramI_[PARAMI_ROPEINFO] = ropeInfo;
  paramI_[PARAMI_ROPEINFO_CNT] = 0;
}

// For guests, numbers from 0 to SEB_R_WALK are translated into the ids of a few shared sets, with
// walking as the default; SEB_H_TOUCH and SEB_H_TOUCHBTM both end up as the hand set. Anything
// outside that range, and any number for other object types, is stored unchanged.
void Character2::Change_seb(int seb) {
  int id = seb;
  if (Is_objTypeGuest() && seb >= 0 && seb <= SEB_R_WALK) {
    using data::CharaSebSetData;
    switch (seb) {
      case SEB_H_CHEER: id = CharaSebSetData::data_cheer->id_; break;
      case SEB_H_SIT: id = CharaSebSetData::data_sit->id_; break;
      case SEB_H_TOUCH:
      case SEB_H_TOUCHBTM: id = CharaSebSetData::data_hand->id_; break;
      default: id = CharaSebSetData::data_walk->id_; break;
    }
  }
  // The comparison uses the translated id, so a guest switched between two numbers that both mean
  // walking keeps SEBCNT2 running. SEBCNT restarts on each call regardless.
  if (paramI_[PARAMI_SEB] != id) paramI_[PARAMI_SEBCNT2] = 0;
  paramI_[PARAMI_SEB] = id;
  paramI_[PARAMI_SEBCNT] = 0;
}

Ptr<data::CharaSebSetData> Character2::Get_seb() const {
  return data::CharaSebSetData::Get_charaSebSetData(paramI_[PARAMI_SEB]);
}

Ptr<data::ItemData> Character2::Get_haveItemData() const {
  const int id = Get_haveItemDataId();
  if (id == -1) return nullptr;
  return apdat_->itemData_[id];
}

// Copies the entries into the person's own array instead of keeping the returned one. If the row
// has no image data for the team, the previous images stay in place.
void Character2::Proc_updateImgInfo(int teamId) {
  const Array<int> info = Get_characterData()->Get_imgInfo(teamId);
  if (!info) return;
  for (int i = 0; i < CHARA_IMGINFO_MAX; i++) charaImgInfo_[i] = info[i];
}

// Both parts are needed: ids are numbered separately for each hub list, so a CHARA and a GUEST can
// both have id 0.
bool Character2::Is_equalObj(Ptr<const Character2> chara) const {
  if (!chara) return false;
  return chara->Get_objType() == Get_objType() && chara->Get_objId() == Get_objId();
}

// Turns the speed stat into a distance per step. The rate runs from 0.05 at 0 to 1.0 at 500 and on
// to 3.0 at 1000, so the two ranges meet at 500 without a jump. The title animals bypass this and
// get a flat 1.0 that is not multiplied by MOVE_SPEED.
float Character2::Get_baseMoveSpeed(int speedEva) const {
  if (Check_gameFlag2(GAMEFLAG2_TITLEANIME_ANIMAL)) return 1.0f;
  int eva = speedEva;
  // While GAMEFLAG_CLOSE_WAIT is set, slow people are lifted to rate 1.0: a stat of 200 counts as
  // 500, whereas 750 stays 750.
  if (eva <= 499 && udat_ && udat_->Check_gameFlag(UserData::GAMEFLAG_CLOSE_WAIT)) eva = 500;
  float rate;
  if (eva < 501) {
    rate = GameUtil::RateConvert(static_cast<float>(eva), 0.0f, 500.0f, 0.05f, 1.0f, true);
  } else {
    rate = GameUtil::RateConvert(static_cast<float>(eva), 500.0f, 1000.0f, 1.0f, 3.0f, true);
  }
  return rate * MOVE_SPEED;
}

namespace {

// The horizontal distance between two positions.
float HorizontalDistance(float dx, float dz) { return std::sqrt(dx * dx + dz * dz); }

}  // namespace

// Takes one straight step of length s towards the goal and leaves the height alone. With a goal 3
// away in x and 4 in z and s = 1, d is 5 and the step is (0.6, 0.8). When isGoalStop is set and
// the goal lies within one step, the person is put exactly on it; otherwise the full step is taken
// and may carry it past.
void Character2::Move(const Vector3D& goPos, int speedEva, bool isGoalStop) {
  if (Check_flag(FLG_MOVESTOP)) return;
  const float dx = goPos.GetX() - pos_.GetX();
  const float dz = goPos.GetZ() - pos_.GetZ();
  const float d = HorizontalDistance(dx, dz);
  // Already on the goal: there is no direction to walk in, and the divisions by d below would
  // divide by zero.
  if (d == 0) return;
  const float s = Get_baseMoveSpeed(speedEva);
  if (d <= s && isGoalStop) {
    pos_.SetX(goPos.GetX());
    pos_.SetZ(goPos.GetZ());
    return;
  }
  v_.SetX(s * dx / d);
  v_.SetZ(s * dz / d);
  pos_.SetX(pos_.GetX() + v_.GetX());
  pos_.SetZ(pos_.GetZ() + v_.GetZ());
}

// Unlike Move, this always takes the full step and leaves v_ untouched. From 1 away with a step of
// 2 the person lands 1 beyond the goal, so arrival has to be detected by the caller.
void Character2::Move_practice(const Vector3D& goPos, int speedEva, bool /*isGoalStop*/) {
  if (Check_flag(FLG_MOVESTOP)) return;
  const float dx = goPos.GetX() - pos_.GetX();
  const float dz = goPos.GetZ() - pos_.GetZ();
  const float d = HorizontalDistance(dx, dz);
  if (d == 0) return;
  const float s = Get_baseMoveSpeed(speedEva);
  pos_.SetX(pos_.GetX() + s * dx / d);
  pos_.SetZ(pos_.GetZ() + s * dz / d);
}

void Character2::Set_oldPos() {
  // The older position must be saved first; in the reverse order both fields would hold the
  // current position.
  old_pos2_.Set(old_pos_);
  old_pos_.Set(pos_);
}

// Returns true once the goal is reached or passed. The old position has to be recorded before
// moving, since the test for passing compares the places before and after the step.
bool Character2::Proc_move(const Vector3D& goalPos, int speedEva, bool isStopGoal) {
  Set_oldPos();
  goalPos2_.Set(goalPos);
  bool onGoal = Is_moveGoal(pos_, goalPos2_, false);
  if (!onGoal) {
    Move(goalPos2_, speedEva, isStopGoal);
    onGoal = Is_moveGoal(pos_, goalPos2_, false);
    if (!onGoal) {
      // Each product is positive while both positions lie on the same side of the goal, and zero
      // or negative once that axis is reached or crossed. With the goal at 10, going from 7 to 9
      // gives 3 * 1 = 3, still short; going from 9 to 11 gives 1 * -1 = -1, passed. Both axes must
      // agree, so lining up on one alone does not count.
      const float px = (goalPos2_.GetX() - old_pos_.GetX()) * (goalPos2_.GetX() - pos_.GetX());
      const float pz = (goalPos2_.GetZ() - old_pos_.GetZ()) * (goalPos2_.GetZ() - pos_.GetZ());
      return px <= 0 && pz <= 0;
    }
  }
  // The velocity is cleared only for a real stop; otherwise it is kept, so a person can pass
  // through this point and walk on.
  if (isStopGoal) {
    v_.SetX(0);
    v_.SetZ(0);
  }
  return true;
}

}  // namespace quilmar::game

namespace quilmar::game {

namespace {

// The hub's list of an object type; none for types that live in no list.
Vector<Ref<Character2>>* ListOf(main::AppData& hub, int objType) {
  // Generating, numbering and looking up people all go through this switch. A type without a case
  // gets id 0, is stored in no list and cannot be found by Get_charaObj.
  switch (objType) {
    case Character2::OBJTYPE_CHARA: return &hub.charaList_;
    case Character2::OBJTYPE_GUEST: return &hub.guestList_;
    case Character2::OBJTYPE_MATCHCHARA:
    case Character2::OBJTYPE_REFEREE: return &hub.matchCharaList_;
    case Character2::OBJTYPE_MATCHGUEST: return &hub.matchGuestList_;
    default: return nullptr;
  }
}

}  // namespace

// The id is worked out from the list before the person is added to it. For a type without a list,
// the returned reference is the only one handed out here, so the caller must keep it.
Ref<Character2> Character2::Generate_chara(int objType, int dataId, int teamId) {
  const Ref<Character2> chara = MakeRef<Character2>();
  chara->Init_param(objType, Get_guestObjId(objType), dataId, teamId);
  Vector<Ref<Character2>>* list = ListOf(*main::AppData::GetInstance(), objType);
  if (list) list->Add(chara);
  return chara;
}

// Takes the highest id in use plus one, for any type that has a list. With ids 0, 1 and 3 it
// returns 4, where the list size would give 3 a second time. Gaps are not filled, an empty list
// starts at 0, and the number of a removed highest entry can be given out again.
int Character2::Get_guestObjId(int objType) {
  const Vector<Ref<Character2>>* list = ListOf(*main::AppData::GetInstance(), objType);
  if (!list) return 0;
  int next = 0;
  for (int i = 0; i < list->Size(); i++) {
    const int id = (*list)[i]->Get_objId();
    if (id + 1 > next) next = id + 1;
  }
  return next;
}

// Same numbering as Get_guestObjId, done separately because ListOf has no entry for the vehicle
// list.
int Character2::Get_vehicleObjId() {
  const Vector<Ref<Character2>>& list = main::AppData::GetInstance()->zooVehicleList_;
  int next = 0;
  for (int i = 0; i < list.Size(); i++) {
    const int id = list[i]->Get_objId();
    if (id + 1 > next) next = id + 1;
  }
  return next;
}

// Returns null for an id or type of -1, for a type without a list and for an id nobody has, so
// callers must be ready for null.
Ref<Character2> Character2::Get_charaObj(int objType, int objId) {
  if (objType == -1 || objId == -1) return nullptr;
  // Wrestlers and the referee share a list, and their ids with it.
  const Vector<Ref<Character2>>* list = ListOf(*main::AppData::GetInstance(), objType);
  if (!list || !*list) return nullptr;
  for (int i = 0; i < list->Size(); i++) {
    const Ref<Character2> chara = (*list)[i];
    if (chara->Get_objId() == objId) return chara;
  }
  return nullptr;
}

}  // namespace quilmar::game
