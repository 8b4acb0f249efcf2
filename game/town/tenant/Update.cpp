// The facility's frame: construction, and the users of each kind of facility.
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::TenantData;

namespace {

// The event that tells of an activity found by building its facility.
constexpr int EVENT_ACTIVITY_FOUND = 364;
constexpr int GETOBJ_KIND_EVENT = 1;
constexpr int GETOBJ_ACTIVITY = 25;
constexpr int GETOBJ_CLUBACTIVITY_ICON = 7;
// Frames for which the town screen redraws its static layer after a facility opens.
constexpr int ALLDRAW_OPEN_FRAMES = 2;

}  // namespace

void Tenant::Update_build() {
  if (stateCnt_ < buildTime_) return;
  Regist_fukidashi(TF_TYPE_OPEN, 0, nullptr);
  state_ = STATE_NORMAL;
  stateCnt_ = 0;
  const Ptr<TenantData> row = Get_tenantData();
  TenantData::Set_buildTownPopular(*this, *row);
  if (row->type_ != TenantData::TYPE_MAPOBJ) {
    UserData::GetInstance()->paramI_[UserData::PARAMI_ACTBUILD_NUM] += 1;
  }
  main::AppData& hub = *main::AppData::GetInstance();
  const Array<Ref<data::ClubActivityData>> activities = hub.clubActivityData_;
  for (int i = 0; activities && i < activities.Length(); i++) {
    const Ref<data::ClubActivityData> activity = activities[i];
    if (!activity || activity->findFromTenantDataId_ != row->id_ ||
        activity->state_ == data::BaseData::STATE_FINDED) {
      continue;
    }
    activity->ChangeState(data::BaseData::STATE_FINDED);
    hub.ExecEvent(EVENT_ACTIVITY_FOUND, row->Get_name(true), nullptr, -1, -1, -1, -1);
    const Ref<form::SubForm> scene = form::SubForm::Make_getObj_event(
        GETOBJ_KIND_EVENT,
        Array<int>{GETOBJ_ACTIVITY, activity->id_, 0, GETOBJ_CLUBACTIVITY_ICON, 0, 0});
    if (scene) hub.Push(scene);
  }
  form::GameForm::Set_allDraw(ALLDRAW_OPEN_FRAMES);
}

void Tenant::Remove_tenantUseChara(const Ref<Character2>& chara) {
  tenantUserList_.RemoveElement(chara);
}

}  // namespace quilmar::game
