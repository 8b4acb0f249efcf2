#include "Rows.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/town/TenantData.h"
#include "game/match/BattleThread.h"
#include "game/match/MapMatch.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

// Steps the synchronized actions of a battle flow in list order; the first that dissolves itself
// ends the stepping for this frame.
void StepSynchroActions(BattleThread& battle) {
  const Vector<Ref<SynchroAction>>& actions = battle.synchroActionList_;
  for (int i = 0; i < actions.Size(); i++) {
    const Ref<SynchroAction> action = actions[i];
    if (action->Update()) break;
  }
}

// Walks a person list from its last entry to its first, so that a removal leaves the persons
// still to come in place.
void UpdatePersons(const Vector<Ref<Character2>>& list) {
  for (int i = list.Size() - 1; i >= 0; i--) {
    if (i >= list.Size()) continue;
    const Ref<Character2> chara = list[i];
    chara->Update_top();
    if (chara->Check_gameFlag(Character2::GAMEFLAG_OBJ_DELETE)) {
      chara->Dispose();
      list.RemoveElement(chara);
    }
  }
}

void CursorCollision() {
  const auto camera = Camera::GetInstance();
  camera->Collision(ToInt(Camera::cursor_pos.x_), ToInt(Camera::cursor_pos.y_));
}

}  // namespace

void UserData::Update() {
  frame_ = frame_ == 2147483646 ? 0 : frame_ + 1;
  drawAbleBtmBarCnt++;
  paramI_[PARAMI_WEATHER_CNT]++;
  // A facility may add or remove facilities; the length is read again each time.
  for (int i = 0; i < tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = tenantList_[i];
    tenant->Update();
  }
  Update_main_game();
}

void UserData::Update_main_game() {
  main::AppData& hub = *main::AppData::GetInstance();
  paramI_[PARAMI_MATCHENTRY_STATECNT]++;
  Update_appear_manage();
  Count_tenantNum();
  Manage_clerkTask(false);
  Count_roleChara();
  Proc_updatePracticeRingRecruit();
  if (!hub.CheckAlreadyEvent(rows::EVENT_PRACTICE_AREA_EMPTY) &&
      hub.save_->ints[main::AppData::SAVEI_WEEK] == 3) {
    bool anyInPractice = false;
    for (int i = 0; i < hub.charaList_.Size() && !anyInPractice; i++) {
      anyInPractice = hub.charaList_[i]->Is_inPractice();
    }
    if (!anyInPractice)
      hub.ExecEvent(rows::EVENT_PRACTICE_AREA_EMPTY, nullptr, nullptr, 0, -1, -1, -1);
  }
  if (hub.map_) hub.map_->Update();
  Update_bonusReport();
  Update_monthWindow();
  Update_popularBonusEff();
  Check_tournamentEnemy();
  // Popularity queued for later arrives here, so the queue drains and does not only grow.
  Update_addTPP();
  for (int i = 0; i < tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = tenantList_[i];
    const Ref<BattleThread> battle = tenant->Get_battleThread();
    if (battle && tenant->Get_tenantData()->Is_data_practiceRing()) StepSynchroActions(*battle);
  }
  UpdatePersons(hub.charaList_);
  UpdatePersons(hub.guestList_);
  CursorCollision();
}

void UserData::Update_main_match() {
  main::AppData& hub = *main::AppData::GetInstance();
  frame_ = frame_ == 2147483646 ? 0 : frame_ + 1;
  const Ptr<MatchManager> manager = MatchManager::GetInstance();
  const Ref<BattleThread> battle = manager->battleThread_;
  Update_hitStopCnt();
  if (Check_gameFlag(GAMEFLAG_ON_HITSTOP)) {
    // Only positions and effects move during a hit stop.
    if (battle) {
      const Vector<Ref<SynchroAction>>& actions = battle->synchroActionList_;
      for (int i = 0; i < actions.Size(); i++) actions[i]->Update_synchroPos();
    }
    for (const auto* list : {&hub.matchCharaList_, &hub.matchGuestList_}) {
      for (int i = 0; i < list->Size(); i++) {
        const Ref<Character2> chara = (*list)[i];
        chara->Update_animeDrawInfo(true);
        chara->Update_effect();
      }
    }
  } else {
    manager->Update();
    if (battle) StepSynchroActions(*battle);
    UpdatePersons(hub.matchCharaList_);
    UpdatePersons(hub.matchGuestList_);
    manager->Collision(battle);
    if (hub.mapMatch_) hub.mapMatch_->Update();
  }
  CursorCollision();
}

void UserData::Update_hitStopCnt() {
  Off_gameFlag(GAMEFLAG_ON_HITSTOP);
  if (paramI_[PARAMI_HITSTOP_DELAYCNT] >= 1) {
    paramI_[PARAMI_HITSTOP_DELAYCNT]--;
    return;
  }
  if (paramI_[PARAMI_HITSTOP_CNT] < 1) return;
  On_gameFlag(GAMEFLAG_ON_HITSTOP);
  paramI_[PARAMI_HITSTOP_CNT]--;
  const Ptr<MatchManager> manager = MatchManager::GetInstance();
  if (manager) manager->Update_shake();
  if (paramI_[PARAMI_HITSTOP_CNT] != 0) return;
  if (cfg::MyConfig::DEBUG_CHECK_HITEFFECT) {
    // The flag stays on for this last frame.
    if (manager) {
      manager->Finish_shake();
      manager->Finish_scaleEff();
    }
  } else {
    Off_gameFlag(GAMEFLAG_ON_HITSTOP);
    paramI_[PARAMI_HITSTOP_SAVE] /= 2;
    paramI_[PARAMI_HITSTOP_CNT] = paramI_[PARAMI_HITSTOP_SAVE];
  }
}

}  // namespace quilmar::game
