// The facility's frame: construction, the practice ring, the cook table, the register and the
// one-user facilities.
#include "Enums.h"
#include "Rows.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/shell/Screens.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/RouteSearch.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::TenantData;

namespace {

// The event that tells of an activity found by building its facility.
constexpr int GETOBJ_KIND_EVENT = 1;
constexpr int GETOBJ_ACTIVITY = enums::prize::ACTIVITY;
constexpr int GETOBJ_CLUBACTIVITY_ICON = 7;
// Frames for which the town screen redraws its static layer after a facility opens.
constexpr int ALLDRAW_OPEN_FRAMES = 2;

// The practice ring recruits every 100 frames.
constexpr int RING_RECRUIT_TIME = 100;
// Together with the check at whole hundreds this makes frame 200 of the recruiting the first at
// which a lone user may be sent away.
constexpr int RING_LONE_USER_MIN = 199;
constexpr int BATTLEFLAG_PRACTICE_FINISHED = 2;
constexpr int FUKIDASHI_PRACTICE_START = 11;
constexpr int FUKIDASHI_PRACTICE_DELAY = 10;

// Register steps.
constexpr int REGI_STEP_GIVE = 1;
constexpr int REGI_STEP_RECEIVE = 2;
constexpr int REGI_STEP_WAIT3 = 3;
constexpr int REGI_STEP_WAIT4 = 4;
// In this step a cashier stands at the register without a customer; it is the one step that runs
// for a single user.
constexpr int REGI_STEP_CHARAONLY = 5;
// Money of a sale rises from the register, 24 pixels above its drawing point.
constexpr int REGI_MONEY_OY = 21 - 45;
constexpr int RECORD_ID_TENANT = 3;
// A lone cashier looks for another register every 10 frames.
constexpr int REGI_LOOKAROUND_TIME = 10;

constexpr int COOKPUT_STEP_LAST = 2;

// Leave balloons.
constexpr int FUKIDASHI_LEAVE = 1;
constexpr int FUKIDASHI_LEAVE_WORK = 2;
constexpr int FUKIDASHI_LEAVE_ROOM = 16;
constexpr int FUKIDASHI_LEAVE_ROOM_COOK = 17;
constexpr int FUKIDASHI_LEAVE_COOK = 18;
constexpr int FUKIDASHI_LEAVE_COOKTABLE = 19;
constexpr int FUKIDASHI_LEAVE_TABLE = 20;
constexpr int LEAVE_WAIT = 5;

Ptr<TenantData> Row(const Tenant& tenant) { return tenant.Get_tenantData(); }

// True while the person's script still walks into the facility.
bool Is_entering(const Ref<Character2>& chara) {
  return chara->Is_existScriptFirst(Character2::SCR_TENANT_IN);
}

// Called frame after frame, this keeps the counters from building up, so the person stands still.
// The second counter is reset only on request, since some steps let it run.
void HoldPose(const Ref<Character2>& chara, bool seb) {
  chara->paramI_[Character2::PARAMI_ANIME_CNT] = 0;
  if (seb) chara->paramI_[Character2::PARAMI_SEBCNT] = 0;
}

}  // namespace

// Advances the counters and drawing in whatever state the facility is, then hands over to one
// handler by its kind. The first matching kind wins, and ordinary service is the fallback.
void Tenant::Update() {
  stateCnt_ += 1;
  Update_fukidashi();
  Update_optionDraw();
  paramI_[PARAMI_TENANTUSE_GETBONUS_CNT] += 1;
  Update_getBonus_eff();
  if (state_ == STATE_NORMAL) {
    const Ptr<TenantData> row = Row(*this);
    if (row->Is_data_waitingPlace()) {
      Update_waitPlace();
    } else if (row->Is_data_practiceRing()) {
      Update_practiceRing();
    } else if (row == TenantData::data_cookTable) {
      Update_tenantUse_cookPut();
    } else if (row->Is_data_regi()) {
      Update_tenantUse_regi();
    } else {
      Update_state_normal();
    }
  } else if (state_ == STATE_BUILD) {
    Update_build();
  }
}

// No facility of the town is a waiting place, so nobody ever meets at one.
void Tenant::Update_waitPlace() {}

// Waits for the build time on the counter that Update advances, then opens the facility and
// settles what depends on it. Service starts with the next frame, because this one has already
// chosen the building branch.
void Tenant::Update_build() {
  if (stateCnt_ < buildTime_) return;
  Regist_fukidashi(TF_TYPE_OPEN, 0, nullptr);
  // Set before popularity and routes are worked out, so that code reading the state there finds an
  // open facility.
  state_ = STATE_NORMAL;
  stateCnt_ = 0;
  const Ptr<TenantData> row = Get_tenantData();
  TenantData::Set_buildTownPopular(*this, *row);
  // Map objects open in the same way but are not counted as built facilities.
  if (row->type_ != TenantData::TYPE_MAPOBJ) {
    UserData::GetInstance()->paramI_[UserData::PARAMI_ACTBUILD_NUM] += 1;
  }
  RouteSearch::Set_tenantRoute();
  main::AppData& hub = *main::AppData::GetInstance();
  const Array<Ref<data::ClubActivityData>> activities = hub.clubActivityData_;
  for (int i = 0; activities && i < activities.Length(); i++) {
    const Ref<data::ClubActivityData> activity = activities[i];
    // An activity that has been found is skipped, so a second facility of the same kind does not
    // announce it again.
    if (!activity || activity->findFromTenantDataId_ != row->id_ ||
        activity->state_ == data::BaseData::STATE_FINDED) {
      continue;
    }
    // The mark comes before the event and the prize window, so the activity is already found when
    // they open.
    activity->ChangeState(data::BaseData::STATE_FINDED);
    hub.ExecEvent(rows::EVENT_ACTIVITY_FOUND, row->Get_name(true), nullptr, -1, -1, -1, -1);
    main::open::OpenGetObjEvent(GETOBJ_KIND_EVENT, Array<int>{GETOBJ_ACTIVITY, activity->id_, 0,
                                                              GETOBJ_CLUBACTIVITY_ICON, 0, 0});
  }
  main::screens::RedrawTown(ALLDRAW_OPEN_FRAMES);
}

// ---- Practice ring ----

void Tenant::Update_practiceRing() {
  // State and count are read once. A change made further down takes effect in the next frame, and
  // the first frame of a state sees a count of 1.
  const int state = paramI_[PARAMI_RING_STATE];
  const int count = ++paramI_[PARAMI_RING_STATECNT];
  if (ringObj_) ringObj_->Update();
  // A practice that has begun is allowed to end after hours; in the other states the ring is
  // cleared.
  if (state != RINGSTATE_PRACTICE &&
      !game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_PLAYABLE)) {
    // This runs in each closed frame and resets the counter, so the 100 frames before recruiting
    // start when the playable hours do.
    Change_ringState(RINGSTATE_NONE);
    for (int i = tenantUserList_.Size() - 1; i >= 0; i--) {
      // The size is looked up again because handling one user may shorten the list by more than
      // that one.
      if (i >= tenantUserList_.Size()) continue;
      const Ref<Character2> user = tenantUserList_[i];
      const bool inside = user->Is_ropeInfo(Character2::ROPEINFO_IN);
      Remove_tenantUseChara(user);
      // Those already within the ropes also have to be brought down and lose their ring flag;
      // users still on the way are just taken off the list.
      if (inside) {
        user->Test_downPracticeRing();
        user->Off_gameFlag3(Character2::GAMEFLAG3_PRACTICE_RING);
      }
    }
    return;
  }
  switch (state) {
    case RINGSTATE_NONE:
      // Three conditions open the ring: the pause is over, practice can be chosen at this hour,
      // and nobody is left from the last round.
      if (count >= RING_RECRUIT_TIME &&
          game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY) &&
          tenantUserList_.IsEmpty()) {
        Change_ringState(RINGSTATE_RECRUIT);
        // The battle thread is kept from one practice to the next, so the finished mark of the
        // previous round has to go.
        if (battleThread_) battleThread_->Off_gameFlag(BATTLEFLAG_PRACTICE_FINISHED);
      }
      break;
    case RINGSTATE_RECRUIT: Update_ringRecruit(count); break;
    case RINGSTATE_WAITCHARA: Update_ringWaitChara(); break;
    case RINGSTATE_PRACTICE:
      if (battleThread_) {
        battleThread_->Update();
        // Collisions are checked after the fighters have moved in this frame.
        game::MatchManager::GetInstance()->Collision(battleThread_);
      }
      // Practice needs two people. When users leave in the middle, the thread is told to finish
      // rather than the state being changed here.
      if (tenantUserList_.Size() <= 1 && battleThread_) battleThread_->Finish_practiceRing();
      break;
    default: break;
  }
}

// Waits for a second user. Someone who stays alone is checked at frames 200, 300 and so on, and
// may be let go to eat.
void Tenant::Update_ringRecruit(int count) {
  if (Mod(count, RING_RECRUIT_TIME) == 0 && count > RING_LONE_USER_MIN &&
      tenantUserList_.Size() == 1) {
    const Ref<Character2> user = tenantUserList_[0];
    // The user is released only if the meal flag is not set and the town has a place that cooks;
    // otherwise the waiting goes on.
    if (!user->Check_gameFlag3(Character2::GAMEFLAG3_EAT_MEAL) &&
        UserData::GetInstance()->Is_exist_cookTenant()) {
      Remove_tenantUseChara(user);
    }
    return;
  }
  if (tenantUserList_.Size() >= 2) Change_ringState(RINGSTATE_WAITCHARA);
}

// Holds the start until everyone on the list is inside the ropes, and meanwhile drops those who
// are no longer coming.
void Tenant::Update_ringWaitChara() {
  if (tenantUserList_.Size() < 2) {
    // The change restarts the recruiting counter, so the one who is left gets the full waiting
    // time again.
    Change_ringState(RINGSTATE_RECRUIT);
    return;
  }
  bool allInside = true;
  for (int i = 0; i < tenantUserList_.Size(); i++) {
    if (!tenantUserList_[i]->Is_ropeInfo(Character2::ROPEINFO_IN)) allInside = false;
  }
  if (!allInside) {
    bool removed = false;
    for (int i = tenantUserList_.Size() - 1; i >= 0; i--) {
      if (i >= tenantUserList_.Size()) continue;
      const Ref<Character2> user = tenantUserList_[i];
      const Array<int>& slot = user->Get_useTenantAry(0);
      const Ptr<Mapchip> tile =
          apdat_->map_->Get_mapchip(slot[Character2::USETENANT_AX], slot[Character2::USETENANT_AY]);
      const Ref<Tenant> there = tile ? tile->Get_tenant() : nullptr;
      // The user's first route slot must still lead to this ring. A slot that points off the map,
      // to an empty tile or to another facility means that the person has turned elsewhere.
      if (!there || there->Get_objId() != Get_objId()) {
        Remove_tenantUseChara(user);
        removed = true;
      }
    }
    if (removed) Change_ringState(RINGSTATE_NONE);
    return;
  }
  Change_ringState(RINGSTATE_PRACTICE);
  Vector<Ref<Character2>> team1;
  Vector<Ref<Character2>> team2;
  // Sides alternate by place in the list: of five users, numbers 0, 2 and 4 form the first team
  // and 1 and 3 the second, so sizes differ by one at most.
  for (int i = 0; i < tenantUserList_.Size(); i++) {
    (i % 2 == 0 ? team1 : team2).Add(tenantUserList_[i]);
  }
  if (battleThread_) battleThread_->Set_team_charaList(team1, team2);
  for (const Vector<Ref<Character2>>& team : {team1, team2}) {
    for (int i = 0; i < team.Size(); i++) {
      team[i]->Regist_charaFukidashi(FUKIDASHI_PRACTICE_START, FUKIDASHI_PRACTICE_DELAY, "", false);
    }
  }
}

// ---- Cook table ----

void Tenant::Update_tenantUse_cookPut() {
  // Going backwards keeps the indices still to be visited valid when a user leaves the list.
  for (int i = tenantUserList_.Size() - 1; i >= 0; i--) {
    if (i >= tenantUserList_.Size()) continue;
    const Ref<Character2> user = tenantUserList_[i];
    // Only people without a role wait for their entering script to end; those with a role are
    // counted from the start.
    if (user->Is_role(Character2::ROLEID_NONE) && Is_entering(user)) continue;
    const int step = user->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATE];
    const int count = ++user->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATECNT];
    // The pose is frozen in the first and the last step, and the middle step is left to play its
    // animation.
    if (step == 0 || step == COOKPUT_STEP_LAST) HoldPose(user, false);
    // The table gives the length of each step in frames. A step outside it is left alone, which
    // also protects the lookup.
    if (step < 0 || step >= std::ssize(TENANTUSE_COOKPUT_ANIME) ||
        count < TENANTUSE_COOKPUT_ANIME[step]) {
      continue;
    }
    if (step == COOKPUT_STEP_LAST) {
      // The base role is restored before Set_tenantOut, because the balloon shown on leaving
      // depends on the role at that moment.
      user->Change_baseRole();
      user->Change_state(Character2::STATE_GOTENANT);
      UserData::GetInstance()->Manage_clerkTask(true);
      user->Check_roleNone();
      Set_tenantOut(user, true, true);
      // The list has changed, so users not yet reached wait for the next frame.
      return;
    }
    user->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATE] = step + 1;
    user->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATECNT] = 0;
    // Leaving step 0 starts the putting motion. Leaving step 1 means that the motion is over, and
    // the dishes change hands then.
    if (step + 1 == 1) {
      user->Start_anime(data::ActionData::data_practice_putBothHand->id_, 0);
    } else {
      user->Start_anime(data::ActionData::data_practice_walk->id_, 0);
      if (user->Is_role(Character2::ROLEID_COOK)) {
        for (int k = 0; k < user->cookItemDataList_.Size(); k++) {
          // Dishes are registered here before the cook's list is emptied below, since the loop
          // reads their ids from it.
          Regist_cookInfo(user->cookItemDataList_[k]->id_);
        }
        user->Set_haveItemDataId(-1);
        user->Remove_cookItemDataList();
      } else if (user->Is_role(Character2::ROLEID_NONE)) {
        Remove_charaEatCook(user);
      }
    }
  }
}

// ---- Register ----

void Tenant::Update_tenantUse_regi() {
  const int users = tenantUserList_.Size();
  if (users == 0) return;
  if (users >= 2) {
    bool entering = false;
    for (int i = 0; i < users; i++) entering = entering || Is_entering(tenantUserList_[i]);
    // While somebody is still walking in, no step counter moves, so cashier and customer do not
    // drift apart. The cashier's pose is held meanwhile.
    if (entering) {
      for (int i = 0; i < users; i++) {
        if (tenantUserList_[i]->Is_objTypeChara()) HoldPose(tenantUserList_[i], true);
      }
      return;
    }
  } else {
    const Ref<Character2> alone = tenantUserList_[0];
    if (!alone->Is_objTypeChara()) return;
    HoldPose(alone, true);
    // A cashier with no customer goes home once the playable hours are over.
    if (!game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_PLAYABLE)) {
      alone->GoHome();
      return;
    }
    // Steps 0 to 4 belong to the exchange with a customer and stand still while the cashier is
    // alone.
    if (alone->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATE] != REGI_STEP_CHARAONLY) return;
  }
  for (int i = tenantUserList_.Size() - 1; i >= 0; i--) {
    if (i >= tenantUserList_.Size()) continue;
    // True means that the cashier has gone to another register, so the rest of the list is left
    // for the next frame.
    if (Step_regiUser(tenantUserList_[i])) return;
  }
}

// Shortens the steps as the queue grows, down to half with three or more waiting. A step of 20
// frames with two waiting takes 20 * 0.67, so 13 frames. The cashier's waiting step is not
// shortened.
int Tenant::Get_regiStepTime(const Ref<Character2>& chara, int step) const {
  int time = TENANTUSE_REGI_ANIME[step];
  if (step == REGI_STEP_CHARAONLY) return time;
  // From the receiving step on, the person's own speed enters before the queue does.
  if (step >= REGI_STEP_RECEIVE) time = chara->Get_animeTime_regi(time);
  const float rate = GameUtil::RateConvert(static_cast<float>(orderPlayerList_.Size()), 0.0f, 3.0f,
                                           1.0f, 0.5f, true);
  // However long the queue, a step keeps at least two frames.
  return std::max(2, ToInt(static_cast<float>(time) * rate));
}

// Runs one frame of one user's step. The first switch acts in each frame of a step, the second
// once when it ends. The result is true only if the cashier was sent away.
bool Tenant::Step_regiUser(const Ref<Character2>& user) {
  const bool cashier = user->Is_objTypeChara();
  const int step = user->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATE];
  const int count = ++user->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATECNT];
  // The check has to stand before Get_regiStepTime, which uses the step as an index without
  // testing it.
  if (step < 0 || step >= std::ssize(TENANTUSE_REGI_ANIME)) return false;
  const int time = Get_regiStepTime(user, step);
  switch (step) {
    case 0:
    case REGI_STEP_WAIT3:
    case REGI_STEP_WAIT4: HoldPose(user, true); break;
    case REGI_STEP_GIVE:
      if (cashier) {
        HoldPose(user, false);
      } else {
        user->Change_seb(data::CharaSebSetData::data_hand->id_);
      }
      break;
    case REGI_STEP_RECEIVE:
      if (cashier) {
        HoldPose(user, false);
      } else {
        user->paramI_[Character2::PARAMI_SEBCNT] = 0;
      }
      break;
    case REGI_STEP_CHARAONLY:
      HoldPose(user, true);
      // Looking around is limited to every tenth frame and to an empty queue, so a cashier with
      // customers waiting stays.
      if (Mod(count, REGI_LOOKAROUND_TIME) == 0 && orderPlayerList_.IsEmpty() &&
          Send_cashierToOtherRegi(user)) {
        return true;
      }
      break;
    default: break;
  }
  if (count < time) return false;
  // The length of the table decides which step is the last. After it the person gets the base role
  // back and leaves.
  if (step + 1 >= std::ssize(TENANTUSE_REGI_ANIME)) {
    user->Change_baseRole();
    Set_tenantOut(user, true, true);
    return false;
  }
  // The new step is stored first, while the switch below still uses the old one, so its cases name
  // the step that has just ended.
  user->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATE] = step + 1;
  user->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATECNT] = 0;
  switch (step) {
    case 0:
      if (cashier) {
        user->Start_anime(data::ActionData::data_practice_walk->id_, 0);
      } else {
        user->Change_seb(data::CharaSebSetData::data_hand->id_);
      }
      break;
    case REGI_STEP_GIVE:
      if (cashier) {
        user->Start_anime(data::ActionData::data_practice_putBothHand->id_, 0);
      } else {
        user->Change_seb(data::CharaSebSetData::data_walk->id_);
      }
      break;
    case REGI_STEP_RECEIVE:
      if (cashier) user->Start_anime(data::ActionData::data_practice_walk->id_, 0);
      break;
    case REGI_STEP_WAIT3:
      // Taken on the cashier's turn alone, so that the two users do not both book the sale.
      if (cashier) Collect_regiMoney(user);
      break;
    case REGI_STEP_WAIT4:
      // The customer leaves here, while the cashier goes on to the step for waiting alone.
      if (!cashier) {
        user->Change_roleStep(Character2::ROLESTEP_GUEST_RETURN);
        Set_tenantOut(user, true, true);
      }
      break;
    default: break;
  }
  return false;
}

// Books the purchase of the first customer in the list and trains the cashier.
void Tenant::Collect_regiMoney(const Ref<Character2>& cashier) {
  for (int i = 0; i < tenantUserList_.Size(); i++) {
    const Ref<Character2> customer = tenantUserList_[i];
    if (customer->Is_objTypeChara()) continue;
    const int amount = customer->Get_tenantUse_buyMoney();
    // A purchase of 0 leaves no effect and no record, yet the cashier below still gains
    // experience.
    if (amount >= 1) {
      const FixedArray<int, 2> at = Get_baseSpos();
      apdat_->AddEffectMoneyUp(at[0], at[1] + REGI_MONEY_OY, amount, 0);
      apdat_->Add_money(amount, RECORD_ID_TENANT);
      Add_record(amount);
    }
    // One customer is served at a time, so the search stops at the first, whether or not money was
    // due.
    break;
  }
  const Ptr<data::CharacterData> charaData = cashier->Get_characterData();
  if (charaData && data::SkillData::data_service) {
    charaData->Add_skill_exp(data::SkillData::data_service->id_, 1);
  }
}

// Looks for another register with people waiting and no staff, and moves the cashier there. False
// leaves the cashier where they are.
bool Tenant::Send_cashierToOtherRegi(const Ref<Character2>& cashier) {
  const Vector<Ref<Tenant>>& tenants = udat_->tenantList_;
  Ref<Tenant> target;
  for (int i = 0; i < tenants.Size() && !target; i++) {
    const Ref<Tenant> other = tenants[i];
    if (other.get() == this || !other->Get_tenantData()->Is_data_regi() ||
        other->orderPlayerList_.IsEmpty()) {
      continue;
    }
    bool staffed = false;
    for (const Vector<Ref<Character2>>& list : {other->tenantUserList_, other->orderPlayerList_}) {
      // Staff in the queue count as well as those at the counter, since they are about to take
      // over.
      for (int k = 0; k < list.Size(); k++) staffed = staffed || list[k]->Is_objTypeChara();
    }
    if (!staffed) target = other;
  }
  if (!target) return false;
  const Vector<Ref<Character2>>& charas = apdat_->charaList_;
  for (int i = 0; i < charas.Size(); i++) {
    const Ref<Character2> chara = charas[i];
    // If someone in guest service is already heading for that register, the move is dropped. No
    // second register is tried in this call.
    if (chara->Is_role(Character2::ROLEID_GUESTSERVICE) &&
        chara->paramI_[Character2::PARAMI_ROLE_STEP] == Character2::ROLESTEP_SERVIECE_MOVE_REGI &&
        chara->roleTenant_ == target) {
      return false;
    }
  }
  Set_tenantOut(cashier, true, true);
  // Clears the wait and the walk that Set_tenantOut has just added, so that the way to the
  // reserved register is the only order left.
  cashier->ClearScript();
  cashier->Add_commandGoTenant(Character2::GOTYPE_FREE);
  cashier->reserve_useTenant_ = target;
  cashier->Change_roleStep(Character2::ROLESTEP_SERVIECE_MOVE_REGI);
  return true;
}

// ---- Ordinary facilities: the first user is served ----

void Tenant::Update_state_normal() {
  if (tenantUserList_.IsEmpty()) return;
  const Ref<Character2> user = tenantUserList_[0];
  if (Is_entering(user)) return;
  // The old value is tested, so the start runs once per visit. Set_tenantOut puts the counter back
  // to 0 for the next one.
  if (user->paramI_[Character2::PARAMI_USETENANT_CNT]++ == 0) Init_tenantUse();
  if (!Update_tenantUse()) return;
  Set_tenantOut(user, true, true);
  // Guests stop here; the skill experience below is for characters.
  if (!user->Is_objTypeChara()) return;
  const Ptr<data::CharacterData> charaData = user->Get_characterData();
  const Array<Array<int>>& skills = Row(*this)->xls_addSkillAry_;
  for (int i = 0; charaData && skills && i < skills.Length(); i++) {
    // An entry is a pair of skill id and experience; missing or shorter entries are passed over.
    if (skills[i] && skills[i].Length() >= 2) charaData->Add_skill_exp(skills[i][0], skills[i][1]);
  }
}

void Tenant::Init_tenantUse() {
  if (tenantUserList_.IsEmpty()) return;
  const Ref<Character2> user = tenantUserList_[0];
  if (user->group_ && user->group_->Get_memberNum() == 0) return;
  // The use state is reset for each new user, or the next one would go on from where the last
  // stopped.
  Change_tenantUseState(0);
  const Ptr<TenantData> row = Row(*this);
  if (row->Is_data_myRoom()) return;
  // The branches exclude each other, so a facility that cooks gets the cooking step even if it
  // also carries the special process tested last.
  if (row->Is_cookTenant()) {
    user->Change_roleStep(Character2::ROLESTEP_COOK_ACTION_COOK);
  } else if (row == TenantData::data_table) {
    user->Change_roleStep(Character2::ROLESTEP_NONE_ACTION_EAT);
  } else if (row->IsSpProc(TenantData::SPPROCTYPE_CHARA_USETENANT)) {
    Init_tenantUse_meter();
  }
}

// Takes the person off the user list and nothing more. Scripts, animation and role stay as they
// are, unlike in Set_tenantOut.
void Tenant::Remove_tenantUseChara(const Ref<Character2>& chara) {
  tenantUserList_.RemoveElement(chara);
}

// ---- Leaving ----

int Tenant::Get_leaveFukidashiId(const Ref<Character2>& chara) const {
  const Ptr<TenantData> row = Row(*this);
  const bool cookTable = row == TenantData::data_cookTable;
  const bool cook = chara->Is_role(Character2::ROLEID_COOK);
  int id = 0;
  if (row->Is_data_myRoom()) {
    id = chara->Is_rolePro(Character2::ROLEID_COOK) ? FUKIDASHI_LEAVE_ROOM_COOK
                                                    : FUKIDASHI_LEAVE_ROOM;
  } else {
    id = row->wType2_ != 0 ? FUKIDASHI_LEAVE_WORK : FUKIDASHI_LEAVE;
  }
  if (row->Is_cookTenant()) id = FUKIDASHI_LEAVE_COOK;
  if (row->IsSpProc(TenantData::SPPROCTYPE_TENANT_TABLE)) id = FUKIDASHI_LEAVE_TABLE;
  // This stands before the no-balloon test on purpose: at a cook table with that mark a diner
  // still gets 19, while a cook gets -1.
  if (cookTable && !cook) return FUKIDASHI_LEAVE_COOKTABLE;
  if (row->IsSpProc(TenantData::SPPROCTYPE_NOT_FUKIDASHI) && (!cookTable || cook)) return -1;
  return id;
}

// Undoes the ties between a person and the facility and, on request, gives the orders for walking
// on. Without a person it does nothing and returns false.
bool Tenant::Set_tenantOut(const Ref<Character2>& chara, bool setMoveScript, bool fukidashi) {
  if (!chara) return false;
  if (fukidashi) {
    const int id = Get_leaveFukidashiId(chara);
    if (id >= 0) chara->Regist_charaFukidashi(id, 0, "", false);
  }
  chara->paramI_[Character2::PARAMI_USETENANT_CNT] = 0;
  // The person may be using the facility or still queueing, so both lists are cleared of them.
  tenantUserList_.RemoveElement(chara);
  orderPlayerList_.RemoveElement(chara);
  if (!chara->Is_objTypeChara()) {
    chara->Change_seb(0);
  } else if (chara->planningActionInfoList_.IsEmpty()) {
    chara->Start_anime(data::ActionData::data_practice_walk->id_, 0);
  }
  chara->Off_gameFlag(Character2::GAMEFLAG_STOP_FOLLOW);
  // The reservation is stored on both sides and has to be released on both, but only if it is this
  // person's.
  if (go_useChara_ == chara) {
    go_useChara_ = nullptr;
    chara->go_useTenant_ = nullptr;
  }
  for (int i = roleCharaList_.Size() - 1; i >= 0; i--) {
    if (roleCharaList_[i] == chara) {
      roleCharaList_.RemoveElementAt(i);
      break;
    }
  }
  chara->roleTenant_ = nullptr;
  if (setMoveScript) {
    chara->paramI_[Character2::PARAMI_ADDDEPTH_SOFA] = 0;
    chara->ClearScript();
    // The order counts: wait five frames, become visible, then look for somewhere to go.
    chara->Add_commandWait(LEAVE_WAIT, 0);
    chara->Add_commandGameFlagOff(Character2::GAMEFLAG_NOTDISP);
    chara->Add_commandGoTenant(Character2::GOTYPE_FREE);
    const Vector<Ref<Character2>> members =
        chara->group_ ? chara->group_->memberList_ : Vector<Ref<Character2>>();
    // The rest of the group drop their own scripts and follow the one who leaves. They become
    // visible at once, not after the wait.
    for (int i = 0; i < members.Size(); i++) {
      const Ref<Character2> member = members[i];
      if (member == chara) continue;
      member->paramI_[Character2::PARAMI_ADDDEPTH_SOFA] = 0;
      member->Off_gameFlag(Character2::GAMEFLAG_NOTDISP);
      member->ClearScript();
      member->Add_commandFollow(false, 0, -1);
    }
  }
  // Runs whether or not a new script was given, so the depth shift of this facility is not carried
  // along.
  chara->Reset_useTenantAddDepth();
  return true;
}

}  // namespace quilmar::game
