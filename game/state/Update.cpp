#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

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
  if (!hub.CheckAlreadyEvent(324) && hub.save_->ints[main::AppData::SAVEI_WEEK] == 3) {
    bool anyInPractice = false;
    for (int i = 0; i < hub.charaList_.Size() && !anyInPractice; i++) {
      anyInPractice = hub.charaList_[i]->Is_inPractice();
    }
    if (!anyInPractice) hub.ExecEvent(324, "", Array<int>(0), 0, -1, -1, -1);
  }
  if (hub.map_) hub.map_->Update();
  Update_bonusReport();
  Update_monthWindow();
  Update_popularBonusEff();
  Check_tournamentEnemy();
  // Popularity queued for later arrives here, so the queue drains and does not only grow.
  Update_addTPP();
  // Walked backwards, so that a removal leaves the persons still to come in place.
  for (const auto* list : {&hub.charaList_, &hub.guestList_}) {
    for (int i = list->Size() - 1; i >= 0; i--) {
      if (i >= list->Size()) continue;
      const Ref<Character2> chara = (*list)[i];
      chara->Update_top();
      if (chara->Check_gameFlag(Character2::GAMEFLAG_OBJ_DELETE)) {
        chara->Dispose();
        list->RemoveElement(chara);
      }
    }
  }
  const auto camera = Camera::GetInstance();
  camera->Collision(ToInt(Camera::cursor_pos.x_), ToInt(Camera::cursor_pos.y_));
}

void UserData::Update_main_match() { NotBuilt("UserData::Update_main_match"); }

void UserData::Update_hitStopCnt() { NotBuilt("UserData::Update_hitStopCnt"); }

}  // namespace quilmar::game
