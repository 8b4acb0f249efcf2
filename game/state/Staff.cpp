/*
 * Works out which chores the town has open and sends idle people to them. Manage_clerkTask empties
 * the three clerkTaskList_ lists, Proc_task_add refills them from the people, visitors and
 * facilities, Proc_task_confirm takes off work already under way, and Proc_task_distribute hands
 * out registers and shelves. The steps must run in that order, because the later ones work on what
 * Proc_task_add listed. Meals to cook are counted here but not handed to anyone. Separately,
 * Count_roleChara sorts people by role into lists that Init_roleCharaDataList must have created.
 */
#include "game/characters/Character2.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

// Task lists are rebuilt every this many frames, or at once when a cook has put a meal down.
constexpr int CLERKTASK_REBUILD_FRAMES = 20;
// A shelf at or below this stock percentage asks to be restocked.
constexpr int SHELF_RESTOCK_RATE = 49;

// Count_roleChara uses this value as an array index, so it has to stay from 0 to ROLEID_MAX - 1.
int RoleOf(const Character2& chara) { return chara.paramI_[Character2::PARAMI_ROLE_ID]; }

bool IsOwnWrestlerIn(const Character2& chara, int role) {
  return chara.Is_objTypeChara() && RoleOf(chara) == role;
}

// Removes, from the last entry to the first, every task facility that is gone or has the id.
void StrikeOff(const Vector<Ref<Tenant>>& tasks, int tenantObjId) {
  // Going backwards matters: a removal shifts the later entries down by one, and a forward loop
  // would then step over the entry that moved into the gap. An empty list starts at -1 and ends at
  // once.
  for (int i = tasks.Size() - 1; i >= 0; i--) {
    // The null test comes first, so a missing facility is never asked for its id. Although the
    // vector is passed as const, the removal changes the caller's own list.
    if (!tasks[i] || tasks[i]->Get_objId() == tenantObjId) tasks.RemoveElementAt(i);
  }
}

}  // namespace

// Gives each role id a vector of its own in both arrays. It has to run before Count_roleChara,
// which clears and fills the slots of roleCharaList_ without creating them.
void UserData::Init_roleCharaDataList() {
  roleCharaDataList_ = Array<Vector<Ptr<data::CharacterData>>>(ROLEID_MAX);
  roleCharaList_ = Array<Vector<Ref<Character2>>>(ROLEID_MAX);
  for (int i = 0; i < ROLEID_MAX; i++) {
    roleCharaDataList_[i] = Vector<Ptr<data::CharacterData>>();
    roleCharaList_[i] = Vector<Ref<Character2>>();
  }
}

// Rebuilds the lists from nothing, so calling it again does not enter anyone twice. The result is
// a snapshot: a person whose role changes later stays in the old list until the next call.
void UserData::Count_roleChara() {
  for (int i = 0; i < ROLEID_MAX; i++) roleCharaList_[i].RemoveAllElements();
  const auto& persons = main::AppData::GetInstance()->charaList_;
  for (int i = 0; i < persons.Size(); i++) {
    const Ref<Character2> chara = persons[i];
    if (chara->Is_objTypeChara()) roleCharaList_[RoleOf(*chara)].AddElement(chara);
  }
}

void UserData::Manage_clerkTask(bool forceUpdate) {
  // Runs when frame_ is 0, 20, 40 and so on; on other frames only forceUpdate gets past this line.
  if (frame_ % CLERKTASK_REBUILD_FRAMES != 0 && !forceUpdate) return;
  // Proc_task_add only appends to these lists, so tasks from the last round would pile up if they
  // were not emptied first.
  clerkTaskList_cook_.RemoveAllElements();
  clerkTaskList_regi_.RemoveAllElements();
  clerkTaskList_stock_.RemoveAllElements();
  Proc_task_add();
  Proc_task_confirm();
  Proc_task_distribute();
}

void UserData::Proc_task_add() {
  main::AppData& hub = *main::AppData::GetInstance();
  work_task_tenantList.RemoveAllElements();
  // The policy count applies to the getting-up time alone, since && binds before ||. During the
  // selectable play time meals are planned even when PARAMI_POLICYCOOK_NUM is 0.
  const bool cookTime = (paramI_[PARAMI_POLICYCOOK_NUM] >= 1 &&
                         game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_COOK_GETUP)) ||
                        game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY);
  if (cookTime && Is_exist_cookTenant()) {
    int hungry = 0;
    int cooking = 0;
    for (int i = 0; i < hub.charaList_.Size(); i++) {
      const Ref<Character2> chara = hub.charaList_[i];
      if (!chara->Check_gameFlag3(Character2::GAMEFLAG3_EAT_MEAL)) hungry++;
      if (RoleOf(*chara) != ROLEID_COOK) continue;
      // A cook's list counts in full, and an item in hand counts as one meal only when that list
      // is empty, so the same cook is not counted both ways.
      if (!chara->cookItemDataList_.IsEmpty()) {
        cooking += chara->cookItemDataList_.Size();
      } else if (chara->Get_haveItemData()) {
        cooking += 1;
      }
    }
    int placed = 0;
    for (int i = 0; i < tenantList_.Size(); i++) placed += tenantList_[i]->cookInfoList_.Size();
    // Meals still needed are the people who have not eaten, less what cooks have in work and what
    // already lies at the facilities. With 7 hungry, 2 cooking and 1 placed, 4 tasks remain; with
    // 2, 1 and 3 the sum is -2, which becomes 0.
    const int tasks = std::max(0, hungry - cooking - placed);
    // The stored 0 carries no meaning: cook tasks are told apart by number only, which is why
    // Proc_task_confirm can drop them from the end.
    for (int i = 0; i < tasks; i++) clerkTaskList_cook_.AddElement(0);
  }

  work_task_tenantList.RemoveAllElements();
  for (int i = 0; i < hub.guestList_.Size(); i++) {
    const Ref<Character2> guest = hub.guestList_[i];
    const Ref<Tenant> regi = guest->go_useTenant_;
    if (!regi) continue;
    // A visitor still buying may pick the register itself as the place to go, and then waits in
    // its line with nothing to pay. It is a customer waiting all the same: without a clerk it
    // would stand there until closing, and the town holds only so many visitors at a time.
    const Ptr<data::TenantData>& regiRow = data::TenantData::data_regi;
    const bool waitsAtRegi = guest->Is_roleStep(Character2::ROLESTEP_GUEST_BUY) && regiRow &&
                             regi->tenantDataId_ == regiRow->id_;
    if (!guest->Is_roleStep(Character2::ROLESTEP_GUEST_REGI) && !waitsAtRegi) continue;
    // Several visitors may head for the same register, but it needs one clerk. Visitors bound for
    // registers with ids 5, 5 and 8 give two tasks, one for 5 and one for 8.
    bool listed = false;
    for (int k = 0; k < work_task_tenantList.Size() && !listed; k++) {
      listed = work_task_tenantList[k]->Get_objId() == regi->Get_objId();
    }
    if (!listed) work_task_tenantList.AddElement(regi);
  }
  for (int i = 0; i < work_task_tenantList.Size(); i++) {
    clerkTaskList_regi_.AddElement(work_task_tenantList[i]);
  }

  work_task_tenantList.RemoveAllElements();
  for (int i = 0; i < tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = tenantList_[i];
    // The row is compared by identity, so only facilities of the data_shelf kind count. A shelf at
    // 49 percent is listed and one at 50 is not; no duplicate test is needed, as the loop meets
    // each facility once.
    if (tenant->Get_tenantData() == data::TenantData::data_shelf &&
        tenant->Get_stockRate() <= SHELF_RESTOCK_RATE) {
      work_task_tenantList.AddElement(tenant);
    }
  }
  for (int i = 0; i < work_task_tenantList.Size(); i++) {
    clerkTaskList_stock_.AddElement(work_task_tenantList[i]);
  }
}

// Cuts the fresh lists down to work that nobody is doing yet. Cook tasks shrink by a head count,
// while register and shelf tasks are struck off by facility id.
void UserData::Proc_task_confirm() {
  const auto& persons = main::AppData::GetInstance()->charaList_;
  int cooks = 0;
  int eaters = 0;
  for (int i = 0; i < persons.Size(); i++) {
    const Ref<Character2> chara = persons[i];
    if (IsOwnWrestlerIn(*chara, ROLEID_COOK)) {
      // A cook who is called to the practice ring gives up the role and does not count as cooking.
      if (chara->Check_gameFlag3(Character2::GAMEFLAG3_PRACTICE_RING)) {
        chara->Change_role(ROLEID_NONE);
      } else if (chara->Get_roleStep() < Character2::ROLESTEP_COOK_MOVE_COOKTABLE) {
        cooks++;
      }
    }
  }
  for (int i = 0; i < persons.Size(); i++) {
    const Ref<Character2> chara = persons[i];
    const int step = chara->Get_roleStep();
    // The range from ROLESTEP_NONE_ACTION_GETCOOK to ROLESTEP_NONE_ACTION_EAT includes both ends
    // and relies on those steps being numbered in sequence.
    if (IsOwnWrestlerIn(*chara, ROLEID_NONE) && step >= Character2::ROLESTEP_NONE_ACTION_GETCOOK &&
        step <= Character2::ROLESTEP_NONE_ACTION_EAT) {
      eaters++;
    }
  }
  // Each active cook and each eater cancels one meal: 5 tasks with 2 cooks and 1 eater leave 2.
  // The empty test stops the loop when there are more people than tasks.
  for (int i = 0; i < cooks + eaters && !clerkTaskList_cook_.IsEmpty(); i++) {
    clerkTaskList_cook_.RemoveElementAt(clerkTaskList_cook_.Size() - 1);
  }
  // Records the cooks alone, without the eaters who also cancelled tasks.
  paramI_[PARAMI_TASK_COOKNUM] = cooks;

  for (int i = 0; i < persons.Size(); i++) {
    const Ref<Character2> chara = persons[i];
    // A clerk cancels a task through go_useTenant_; the reserve_useTenant_ that
    // Proc_task_distribute sets is not looked at here.
    if (RoleOf(*chara) != ROLEID_GUESTSERVICE || !chara->go_useTenant_) continue;
    const int step = chara->Get_roleStep();
    const int tenantObjId = chara->go_useTenant_->Get_objId();
    if (step == Character2::ROLESTEP_SERVIECE_MOVE_REGI ||
        step == Character2::ROLESTEP_SERVIECE_ACTION_REGI) {
      StrikeOff(clerkTaskList_regi_, tenantObjId);
    }
  }
  for (int i = 0; i < persons.Size(); i++) {
    const Ref<Character2> chara = persons[i];
    if (RoleOf(*chara) != ROLEID_GUESTSERVICE || !chara->go_useTenant_) continue;
    const int step = chara->Get_roleStep();
    const int tenantObjId = chara->go_useTenant_->Get_objId();
    if (step == Character2::ROLESTEP_SERVIECE_MOVE_SHELF ||
        step == Character2::ROLESTEP_SERVIECE_ACTION_STOCK) {
      StrikeOff(clerkTaskList_stock_, tenantObjId);
    }
  }
}

void UserData::Proc_task_distribute() {
  const auto& persons = main::AppData::GetInstance()->charaList_;
  // Registers first, then shelves: whoever takes a register is no longer idle for the shelves.
  for (const int task : {CLERKTASK_ID_REGI, CLERKTASK_ID_STOCK}) {
    const Vector<Ref<Tenant>>& tasks =
        task == CLERKTASK_ID_REGI ? clerkTaskList_regi_ : clerkTaskList_stock_;
    // Both candidate lists are built anew for each kind of task, because the register round has
    // just changed the role of some people.
    work_task_charaProList.RemoveAllElements();
    work_task_charaList.RemoveAllElements();
    for (int i = 0; i < persons.Size(); i++) {
      const Ref<Character2> chara = persons[i];
      // Idle means all of this at once: no role, the free step, the go-to-facility state, not
      // called to the ring, not using or ordering at a facility, and no script waiting. Dropping
      // one test would pull people away from what they are doing.
      if (RoleOf(*chara) != ROLEID_NONE || !chara->Is_roleStep(Character2::ROLESTEP_NONE_FREE) ||
          chara->paramI_[Character2::PARAMI_STATE] != Character2::STATE_GOTENANT ||
          chara->Check_gameFlag3(Character2::GAMEFLAG3_PRACTICE_RING) ||
          chara->Check_nowTenantUseOrOrder() || !chara->script_.IsEmpty()) {
        continue;
      }
      if (chara->Is_rolePro(ROLEID_GUESTSERVICE)) {
        work_task_charaProList.AddElement(chara);
      } else {
        work_task_charaList.AddElement(chara);
      }
    }
    const int pros = work_task_charaProList.Size();
    for (int k = 0; k < tasks.Size(); k++) {
      Ref<Character2> chara;
      // Specialists are used up first, then the others. With 2 specialists, tasks 0 and 1 go to
      // them and task 2 goes to entry 0 of work_task_charaList.
      if (k < pros) {
        chara = work_task_charaProList[k];
      } else if (k - pros < work_task_charaList.Size()) {
        chara = work_task_charaList[k - pros];
      } else {
        // Nobody is left, so the remaining tasks stay open until a later rebuild lists them again.
        break;
      }
      // Leaving ROLEID_NONE is what keeps this person out of the shelf round that follows.
      chara->Change_role(ROLEID_GUESTSERVICE);
      chara->Change_roleStep(task == CLERKTASK_ID_REGI ? Character2::ROLESTEP_SERVIECE_MOVE_REGI
                                                       : Character2::ROLESTEP_SERVIECE_MOVE_SHELF);
      chara->ClearScript();
      chara->Add_commandGoTenant(Character2::GOTYPE_FREE);
      chara->reserve_useTenant_ = tasks[k];
    }
  }
}

// Meals need both kinds of facility; with either count at 0, Proc_task_add creates no cook tasks
// at all.
bool UserData::Is_exist_cookTenant() const {
  return paramI_[PARAMI_TENANTNUM_COOKTENANT] >= 1 && paramI_[PARAMI_TENANTNUM_COOKTABLE] >= 1;
}

// With the flag off, these people count as hungry again in Proc_task_add. Other object types in
// the list keep their flag.
void UserData::Set_charaRoleDay_cook() {
  const auto& persons = main::AppData::GetInstance()->charaList_;
  for (int i = 0; i < persons.Size(); i++) {
    if (persons[i]->Is_objTypeChara()) persons[i]->Off_gameFlag3(Character2::GAMEFLAG3_EAT_MEAL);
  }
}

}  // namespace quilmar::game
