#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Init_roleCharaDataList() {
  roleCharaDataList_ = Array<Vector<Ptr<data::CharacterData>>>(ROLEID_MAX);
  roleCharaList_ = Array<Vector<Ref<Character2>>>(ROLEID_MAX);
  for (int i = 0; i < ROLEID_MAX; i++) {
    roleCharaDataList_[i] = Vector<Ptr<data::CharacterData>>();
    roleCharaList_[i] = Vector<Ref<Character2>>();
  }
}

void UserData::Count_roleChara() { NotBuilt("UserData::Count_roleChara"); }

void UserData::Manage_clerkTask(bool /*forceUpdate*/) { NotBuilt("UserData::Manage_clerkTask"); }

void UserData::Proc_task_add() { NotBuilt("UserData::Proc_task_add"); }

void UserData::Proc_task_confirm() { NotBuilt("UserData::Proc_task_confirm"); }

void UserData::Proc_task_distribute() { NotBuilt("UserData::Proc_task_distribute"); }

bool UserData::Is_exist_cookTenant() const {
  NotBuilt("UserData::Is_exist_cookTenant");
  return {};
}

void UserData::Set_charaRoleDay_cook() { NotBuilt("UserData::Set_charaRoleDay_cook"); }

}  // namespace quilmar::game
