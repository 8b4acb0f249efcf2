// Operations of a person that the town and match sides call and that are still being written.
#include "game/characters/Character2.h"

namespace quilmar::game {

void Character2::Start_anime(int /*actionDataId*/, int /*actionCharaIndex*/) {
  NotBuilt("Character2::Start_anime");
}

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

}  // namespace quilmar::game
