// Operations of a person that the town and match sides call and that are still being written.
#include "game/characters/Character2.h"

namespace quilmar::game {

String Character2::Get_objInfo(int /*role*/) const {
  NotBuilt("Character2::Get_objInfo");
  return "";
}

void Character2::Draw_vehicle(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                              int /*vehicleId*/, int /*direct*/, int /*updateCnt*/,
                              int /*vehicleParam*/) {
  NotBuilt("Character2::Draw_vehicle");
}

void Character2::Update_chara_animeDrawInfoAll() {
  NotBuilt("Character2::Update_chara_animeDrawInfoAll");
}

void Character2::Update_top() { NotBuilt("Character2::Update_top"); }

void Character2::Control() { NotBuilt("Character2::Control"); }

void Character2::Update_addExp() { NotBuilt("Character2::Update_addExp"); }

int Character2::Get_animeTime_regi(int /*frames*/) const {
  NotBuilt("Character2::Get_animeTime_regi");
  return 0;
}

int Character2::Get_animeTime_stock() const {
  NotBuilt("Character2::Get_animeTime_stock");
  return 0;
}

bool Character2::Is_rolePro(int /*role*/) const {
  NotBuilt("Character2::Is_rolePro");
  return false;
}

void Character2::Check_roleNone() { NotBuilt("Character2::Check_roleNone"); }

bool Character2::Check_nowTenantUseOrOrder(Ptr<Tenant> /*tenant*/) const {
  NotBuilt("Character2::Check_nowTenantUseOrOrder");
  return false;
}

bool Character2::Check_nowTenantUseOrOrder() const {
  NotBuilt("Character2::Check_nowTenantUseOrOrder");
  return false;
}

void Character2::Proc_paramUpEffect(const Vector<Array<int>>& /*gains*/, int& /*delay*/) {
  NotBuilt("Character2::Proc_paramUpEffect");
}

void Character2::Change_addExpState(int /*state*/) { NotBuilt("Character2::Change_addExpState"); }

void Character2::Regist_optionDraw(int /*id*/, bool /*isDraw*/, int /*x*/, int /*y*/,
                                   int /*depthLayer*/, int /*depthAdd*/, int /*img*/, int /*seb*/,
                                   int /*sebF*/, int /*alpha*/) {
  NotBuilt("Character2::Regist_optionDraw");
}

void Character2::Remove_optionDraw(int /*id*/) { NotBuilt("Character2::Remove_optionDraw"); }

void Character2::Proc_updateOptionDraw(int /*id*/, int /*index*/, int /*value*/) {
  NotBuilt("Character2::Proc_updateOptionDraw");
}

void Character2::Update_animeDrawInfo(bool /*isMove*/) {
  NotBuilt("Character2::Update_animeDrawInfo");
}

Ref<ActionInfo> Character2::Add_planningActionInfo(int /*actionType*/, int /*actionDataId*/,
                                                   int /*actionCharaIndex*/,
                                                   Ref<Character2> /*target*/, int /*directType*/,
                                                   int /*gameFlag*/, bool /*isInsert*/) {
  NotBuilt("Character2::Add_planningActionInfo");
  return nullptr;
}

void Character2::Add_staminaValue(int /*amount*/) { NotBuilt("Character2::Add_staminaValue"); }

bool Character2::Check_ropeType(int /*actionType*/, int /*stepsBack*/) {
  NotBuilt("Character2::Check_ropeType");
  return false;
}

void Character2::Collision_rope() { NotBuilt("Character2::Collision_rope"); }

Ref<Character2> Character2::Get_enemy_target() {
  NotBuilt("Character2::Get_enemy_target");
  return nullptr;
}

int Character2::Get_assembleStateValue() const {
  NotBuilt("Character2::Get_assembleStateValue");
  return 0;
}

Ptr<RingObj> Character2::Get_ringObj() const {
  NotBuilt("Character2::Get_ringObj");
  return nullptr;
}

Ref<SynchroAction> Character2::Get_synchroAction() const {
  NotBuilt("Character2::Get_synchroAction");
  return nullptr;
}

Ref<Character2> Character2::Get_synchroActionCharaIndex0() {
  NotBuilt("Character2::Get_synchroActionCharaIndex0");
  return nullptr;
}

void Character2::Regist_attackData(Ptr<data::ActionData> /*action*/, int /*actionCharaIndex*/) {
  NotBuilt("Character2::Regist_attackData");
}

void Character2::Reset_attackData() { NotBuilt("Character2::Reset_attackData"); }

void Character2::Set_afterGlowInfo(Ptr<data::ActionData> /*action*/, int /*actionCharaIndex*/,
                                   int /*time*/) {
  NotBuilt("Character2::Set_afterGlowInfo");
}

void Character2::Start_assembleState(int /*paramId*/, int /*nextActionDataId*/) {
  NotBuilt("Character2::Start_assembleState");
}

void Character2::Regist_practiceRingNode(Ref<Node> /*node*/) {
  NotBuilt("Character2::Regist_practiceRingNode");
}

void Character2::Test_downPracticeRing() { NotBuilt("Character2::Test_downPracticeRing"); }

void Character2::Set_routeMove_path(int /*type*/, Ref<Node> /*startNode*/, Ref<Node> /*goalNode*/,
                                    const Vector<Ref<Node>>& /*addNodes*/) {
  NotBuilt("Character2::Set_routeMove_path");
}

void Character2::Set_routeMove_referee(Ref<Node> /*startNode*/, Ref<Node> /*goalNode*/,
                                       int /*moveState*/, int /*finishState*/) {
  NotBuilt("Character2::Set_routeMove_referee");
}

void Character2::Touch_touchFukidashi() { NotBuilt("Character2::Touch_touchFukidashi"); }

void Character2::Reset_collisionTarget() { NotBuilt("Character2::Reset_collisionTarget"); }

}  // namespace quilmar::game
