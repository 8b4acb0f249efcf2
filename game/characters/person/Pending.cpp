// Operations of a person that the town and match sides call and that are still being written.
#include "game/characters/Character2.h"

namespace quilmar::game {

void Character2::Start_anime(int /*actionDataId*/, int /*actionCharaIndex*/) {
  NotBuilt("Character2::Start_anime");
}

Ptr<data::ActionData> Character2::Get_actionData() const {
  NotBuilt("Character2::Get_actionData");
  return nullptr;
}

bool Character2::Set_goTenant(int /*goType*/) {
  NotBuilt("Character2::Set_goTenant");
  return false;
}

void Character2::Set_charaUseTenant(Ptr<Mapchip> /*mapchip*/, int /*index*/) {
  NotBuilt("Character2::Set_charaUseTenant");
}

void Character2::Set_moveToInMap() { NotBuilt("Character2::Set_moveToInMap"); }

void Character2::GoHome() { NotBuilt("Character2::GoHome"); }

bool Character2::Proc_finishTenantUse() {
  NotBuilt("Character2::Proc_finishTenantUse");
  return false;
}

Ptr<Mapchip> Character2::Decide_nextMapchip(int /*goType*/) {
  NotBuilt("Character2::Decide_nextMapchip");
  return nullptr;
}

Ptr<Mapchip> Character2::Get_role_goMapchip(const Vector<Ref<Tenant>>& /*candidates*/) {
  NotBuilt("Character2::Get_role_goMapchip");
  return nullptr;
}

Ptr<Mapchip> Character2::Get_goMapchip_free() {
  NotBuilt("Character2::Get_goMapchip_free");
  return nullptr;
}

Ptr<Mapchip> Character2::Get_goMapchip_return() {
  NotBuilt("Character2::Get_goMapchip_return");
  return nullptr;
}

Ptr<Mapchip> Character2::Get_goMapchip_pause() {
  NotBuilt("Character2::Get_goMapchip_pause");
  return nullptr;
}

Ptr<Mapchip> Character2::Get_goMapchip_passenger() {
  NotBuilt("Character2::Get_goMapchip_passenger");
  return nullptr;
}

Ptr<Mapchip> Character2::Get_goMapchip_entrance() {
  NotBuilt("Character2::Get_goMapchip_entrance");
  return nullptr;
}

bool Character2::Is_goMapchip_entrance() const {
  NotBuilt("Character2::Is_goMapchip_entrance");
  return false;
}

Ptr<Mapchip> Character2::Get_guestFreeWalkMapchip() {
  NotBuilt("Character2::Get_guestFreeWalkMapchip");
  return nullptr;
}

Ptr<Mapchip> Character2::Get_goMapchip_return_afterGate() {
  NotBuilt("Character2::Get_goMapchip_return_afterGate");
  return nullptr;
}

bool Character2::Check_return_useTenant() {
  NotBuilt("Character2::Check_return_useTenant");
  return false;
}

bool Character2::Is_cook_getUp() const {
  NotBuilt("Character2::Is_cook_getUp");
  return false;
}

bool Character2::Proc_tenantOrder_regi(Ref<Tenant> /*tenant*/) {
  NotBuilt("Character2::Proc_tenantOrder_regi");
  return false;
}

bool Character2::Proc_tenantOrder_cook(Ref<Tenant> /*tenant*/) {
  NotBuilt("Character2::Proc_tenantOrder_cook");
  return false;
}

bool Character2::Follow_frontGuest(bool /*isFollowDisZero*/, int /*followPattern*/) {
  NotBuilt("Character2::Follow_frontGuest");
  return false;
}

bool Character2::Is_groupLeader() const {
  NotBuilt("Character2::Is_groupLeader");
  return false;
}

void Character2::Proc_modifyPos(bool /*flag*/) { NotBuilt("Character2::Proc_modifyPos"); }

void Character2::Proc_modifyPos_clubHouseCorner() {
  NotBuilt("Character2::Proc_modifyPos_clubHouseCorner");
}

bool Character2::Is_moveable4Direct() const {
  NotBuilt("Character2::Is_moveable4Direct");
  return false;
}

bool Character2::Regist_charaFukidashi(int /*fukidashiId*/, int /*wait*/, const String& /*arg*/,
                                       bool /*force*/) {
  NotBuilt("Character2::Regist_charaFukidashi");
  return false;
}

void Character2::AddEffect_animalIconFukidashi(int /*wait*/, int /*fukidashiDataId*/,
                                               int /*animalDataId*/, int /*animalObjDataId*/) {
  NotBuilt("Character2::AddEffect_animalIconFukidashi");
}

void Character2::Add_effectAnime(int /*effectId*/, int /*wait*/, int /*value1*/, int /*value2*/,
                                 int /*value3*/) {
  NotBuilt("Character2::Add_effectAnime");
}

void Character2::Stock_exp(int /*exp*/) { NotBuilt("Character2::Stock_exp"); }

void Character2::Start_addExp(float /*rate*/, int /*charaIndex*/, int /*charaNum*/) {
  NotBuilt("Character2::Start_addExp");
}

bool Character2::Is_inDisp() const {
  NotBuilt("Character2::Is_inDisp");
  return false;
}

void Character2::Set_sebF(int /*animeIndex*/) { NotBuilt("Character2::Set_sebF"); }

bool Character2::Proc_moveRoute() {
  NotBuilt("Character2::Proc_moveRoute");
  return false;
}

void Character2::Update_state_goTenant() { NotBuilt("Character2::Update_state_goTenant"); }

void Character2::Clear_routeData() { NotBuilt("Character2::Clear_routeData"); }

bool Character2::Check_goalAddress() const {
  NotBuilt("Character2::Check_goalAddress");
  return false;
}

bool Character2::Arrive_goalAddress() const {
  NotBuilt("Character2::Arrive_goalAddress");
  return false;
}

bool Character2::Arrive_entrance(const FixedArray<int, 2>& /*address*/) {
  NotBuilt("Character2::Arrive_entrance");
  return false;
}

bool Character2::Is_purposeTenant(int /*addressX*/, int /*addressY*/) const {
  NotBuilt("Character2::Is_purposeTenant");
  return false;
}

Ref<Tenant> Character2::Get_usingTenant() const {
  NotBuilt("Character2::Get_usingTenant");
  return nullptr;
}

void Character2::Clear_regist() { NotBuilt("Character2::Clear_regist"); }

bool Character2::Check_upPracticeRing() {
  NotBuilt("Character2::Check_upPracticeRing");
  return false;
}

void Character2::Test_upPracticeRing(Ref<Tenant> /*practiceRingTenant*/, Ref<Node> /*startNode*/) {
  NotBuilt("Character2::Test_upPracticeRing");
}

void Character2::Set_leader(Ref<Character2> /*leader*/, Ref<Character2> /*chara*/) {
  NotBuilt("Character2::Set_leader");
}

Ref<Character2> Character2::Get_groupLeader() const {
  NotBuilt("Character2::Get_groupLeader");
  return nullptr;
}

void Character2::Remove_groupLeader() { NotBuilt("Character2::Remove_groupLeader"); }

Character2::Vector3D Character2::Get_followPos(Ptr<Character2> /*frontHuman*/,
                                               Ptr<Character2> /*backHuman*/,
                                               bool /*isFollowDisZero*/, int /*followPattern*/) {
  NotBuilt("Character2::Get_followPos");
  return {};
}

void Character2::Set_toDirect(const Character2::Vector3D& /*goalPos*/,
                              const Character2::Vector3D& /*startPos*/) {
  NotBuilt("Character2::Set_toDirect");
}

int Character2::Get_toDirect(const Character2::Vector3D& /*startPos*/,
                             const Character2::Vector3D& /*goalPos*/) const {
  NotBuilt("Character2::Get_toDirect");
  return 0;
}

int Character2::Get_direct_fromGPos(const Character2::Vector3D& /*fromPos*/,
                                    const Character2::Vector3D& /*toPos*/) {
  NotBuilt("Character2::Get_direct_fromGPos");
  return 0;
}

void Character2::Update_direct_fromGPos() { NotBuilt("Character2::Update_direct_fromGPos"); }

void Character2::Decre_notChangeDirect() { NotBuilt("Character2::Decre_notChangeDirect"); }

void Character2::AddEffectCharaFukidashi(int /*wait*/, int /*fukidashiTime*/,
                                         int /*charaFukidashiId*/, int /*charaFukidashiIndex*/,
                                         int /*fukidashiType*/, const String& /*strArg*/) {
  NotBuilt("Character2::AddEffectCharaFukidashi");
}

void Character2::AddEffectCharaFukidashi2(int /*wait*/, int /*fukidashiTime*/,
                                          const String& /*str*/) {
  NotBuilt("Character2::AddEffectCharaFukidashi2");
}

void Character2::AddEffectSatSmoke(int /*effId*/, int /*wait*/, int /*sx*/, int /*sy*/) {
  NotBuilt("Character2::AddEffectSatSmoke");
}

void Character2::AddEffectVStop(int /*id*/, int /*addCx*/, int /*addCy*/, int /*wait*/,
                                Span<const int> /*ary*/) {
  NotBuilt("Character2::AddEffectVStop");
}

void Character2::Add_effect_getResearchPoint(int /*researchPointId*/, int /*wait*/) {
  NotBuilt("Character2::Add_effect_getResearchPoint");
}

void Character2::Update_effect() { NotBuilt("Character2::Update_effect"); }

void Character2::Update_throwDownEff() { NotBuilt("Character2::Update_throwDownEff"); }

void Character2::RemoveEffect(int /*effId*/) { NotBuilt("Character2::RemoveEffect"); }

void Character2::RemoveAllEffect() { NotBuilt("Character2::RemoveAllEffect"); }

void Character2::Add_physical(int /*add*/, bool /*isAnime*/) {
  NotBuilt("Character2::Add_physical");
}

void Character2::Draw_effect(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                             int /*fukidashiAy*/) {
  NotBuilt("Character2::Draw_effect");
}

bool Character2::Is_exist_touchFukidashi() const {
  NotBuilt("Character2::Is_exist_touchFukidashi");
  return false;
}

void Character2::Draw_touchFukidashi(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/) {
  NotBuilt("Character2::Draw_touchFukidashi");
}

void Character2::Draw_charaFukidasi_cpos(Character2::Graphics& /*g*/, int /*dx*/, int /*dy*/,
                                         int /*fukidashiId*/, int /*fukidashiIndex*/,
                                         int /*fukidashiType*/) {
  NotBuilt("Character2::Draw_charaFukidasi_cpos");
}

void Character2::Draw_charaFukidasi_cpos(Character2::Graphics& /*g*/, int /*dx*/, int /*dy*/,
                                         const String& /*str*/, int /*textColor*/,
                                         int /*fukidashiType*/) {
  NotBuilt("Character2::Draw_charaFukidasi_cpos");
}

void Character2::Draw_sleepEff(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*direct*/,
                               int /*updateCnt*/) {
  NotBuilt("Character2::Draw_sleepEff");
}

bool Character2::Is_draw_assembleStateMeter() {
  NotBuilt("Character2::Is_draw_assembleStateMeter");
  return false;
}

void Character2::Draw_assembleState(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/) {
  NotBuilt("Character2::Draw_assembleState");
}

void Character2::PlaySe_inDisp(int /*soundId*/) const { NotBuilt("Character2::PlaySe_inDisp"); }

void Character2::Draw_paramUpEffect(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                    int /*paramId*/, int /*value*/) {
  NotBuilt("Character2::Draw_paramUpEffect");
}

void Character2::Draw_eff_upEnvironment(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                        int /*value*/) {
  NotBuilt("Character2::Draw_eff_upEnvironment");
}

void Character2::Draw_charaObj_insert(Character2::Graphics& /*g*/, int /*index*/) {
  NotBuilt("Character2::Draw_charaObj_insert");
}

void Character2::Set_drawParam() { NotBuilt("Character2::Set_drawParam"); }

void Character2::Set_drawParam(const Array<int>& /*imgInfo*/, int /*seb*/, int /*sebF*/,
                               int /*direct*/, int /*updateCnt*/, int /*gameFlag*/,
                               int /*rotate*/) {
  NotBuilt("Character2::Set_drawParam");
}

void Character2::Set_drawParam_wrestling() { NotBuilt("Character2::Set_drawParam_wrestling"); }

void Character2::Set_imgInfoAll(int /*imgBody*/, int /*imgHand*/, int /*imgHat*/, int /*imgHead*/,
                                int /*weaponDataId*/) {
  NotBuilt("Character2::Set_imgInfoAll");
}

int Character2::Get_drawDepth(int /*groundAy*/, bool /*isOnRing*/, bool /*isMatchForm*/) {
  NotBuilt("Character2::Get_drawDepth");
  return 0;
}

int Character2::Proc_updateRopeDepth(int /*depth*/) {
  NotBuilt("Character2::Proc_updateRopeDepth");
  return 0;
}

void Character2::Set_drawDepth() { NotBuilt("Character2::Set_drawDepth"); }

void Character2::Set_drawLength(int& /*w*/, int& /*h*/) { NotBuilt("Character2::Set_drawLength"); }

bool Character2::Is_drawAble_checkGroupLeader() const {
  NotBuilt("Character2::Is_drawAble_checkGroupLeader");
  return false;
}

void Character2::Draw_charaShadow_insert(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                         int /*insert*/, int /*depth*/, int /*alpha*/) {
  NotBuilt("Character2::Draw_charaShadow_insert");
}

void Character2::Draw_throwDownEff(Character2::Graphics& /*g*/, int /*addX*/, int /*addY*/,
                                   int /*depth*/) {
  NotBuilt("Character2::Draw_throwDownEff");
}

void Character2::Draw_optionDraw(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                 int /*charaDepth*/) {
  NotBuilt("Character2::Draw_optionDraw");
}

void Character2::Draw_chara(Character2::Graphics& /*g*/, int /*x*/, int /*y*/) {
  NotBuilt("Character2::Draw_chara");
}

void Character2::Draw_chara_wrestling(Character2::Graphics& /*g*/, int /*x*/, int /*y*/) {
  NotBuilt("Character2::Draw_chara_wrestling");
}

void Character2::Draw_matchGuest_staticRender(Character2::Graphics& /*g*/, int /*index*/) {
  NotBuilt("Character2::Draw_matchGuest_staticRender");
}

int Character2::Get_physicalRate() const {
  NotBuilt("Character2::Get_physicalRate");
  return 0;
}

int Character2::Get_matchHpMax() const {
  NotBuilt("Character2::Get_matchHpMax");
  return 0;
}

int Character2::Get_animeTime_cook() const {
  NotBuilt("Character2::Get_animeTime_cook");
  return 0;
}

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

void Character2::Draw_chara_static_rotate(Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                          int /*seb*/, int /*direct*/, int /*animeIndex*/,
                                          int /*imgBody*/, int /*imgHand*/, int /*imgHat*/,
                                          int /*imgHead*/, int /*weaponDataId*/, int /*itemDataId*/,
                                          int /*gameFlag*/, int /*charaDataId*/, int /*rotate*/) {
  NotBuilt("Character2::Draw_chara_static_rotate");
}

void Character2::Draw_chara_static_rotate_wrestling(
    Character2::Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*seb*/, int /*direct*/,
    int /*animeIndex*/, int /*imgBody*/, int /*imgHand*/, int /*imgLower*/, int /*imgHead*/,
    int /*itemDataId*/, int /*gameFlag*/, int /*charaDataId*/, int /*rotate*/, int /*imgCostume*/,
    int /*aniIndex*/) {
  NotBuilt("Character2::Draw_chara_static_rotate_wrestling");
}

void Character2::Draw_chara_static_rotate_wrestling2(Character2::Graphics& /*g*/,
                                                     Ptr<Character2> /*chara1*/, int /*ox1*/,
                                                     int /*oy1*/, Ptr<Character2> /*chara2*/,
                                                     int /*ox2*/, int /*oy2*/) {
  NotBuilt("Character2::Draw_chara_static_rotate_wrestling2");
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
