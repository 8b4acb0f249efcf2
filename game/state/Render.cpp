#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Draw_dynamicRender_game(Graphics& /*g*/) {
  NotBuilt("UserData::Draw_dynamicRender_game");
}

void UserData::Draw_afterZSort(Graphics& /*g*/) { NotBuilt("UserData::Draw_afterZSort"); }

void UserData::Draw_dynamicRender_match(Graphics& /*g*/) {
  NotBuilt("UserData::Draw_dynamicRender_match");
}

void UserData::Init_drawCharaList() { NotBuilt("UserData::Init_drawCharaList"); }

void UserData::Set_drawSubWindowCharaParam(int /*charaIndex*/,
                                           Ptr<data::CharacterData> /*charaData*/, int /*ox*/,
                                           int /*oy*/, Ptr<data::CharaSebSetData> /*seb*/,
                                           int /*animeIndex*/, int /*direct*/, int /*updateCnt*/,
                                           int /*gameFlag*/, int /*rotate*/, int /*teamId*/) {
  NotBuilt("UserData::Set_drawSubWindowCharaParam");
}

void UserData::Set_drawSubWindowCharaParam2(int /*charaIndex*/, int /*ox*/, int /*oy*/,
                                            Ptr<data::CharaSebSetData> /*seb*/, int /*animeIndex*/,
                                            int /*direct*/, int /*updateCnt*/,
                                            const Array<int>& /*imgInfo*/, int /*gameFlag*/,
                                            int /*rotate*/) {
  NotBuilt("UserData::Set_drawSubWindowCharaParam2");
}

void UserData::Draw_chara_subWindow(Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                    Ptr<data::CharacterData> /*charaData*/,
                                    Ptr<data::CharaSebSetData> /*seb*/, int /*animeIndex*/,
                                    int /*direct*/, int /*updateCnt*/, int /*gameFlag*/,
                                    int /*rotate*/) {
  NotBuilt("UserData::Draw_chara_subWindow");
}

void UserData::Push_dispHuman_charaDataId(int /*dataId*/) {
  NotBuilt("UserData::Push_dispHuman_charaDataId");
}

void UserData::Back_dispHuman_charaDataId() { NotBuilt("UserData::Back_dispHuman_charaDataId"); }

void UserData::Set_drawParam_subFormFrame(Ptr<data::CharaSebSetData> /*seb*/,
                                          const Array<int>& /*imgInfo*/, int /*animeIndex*/,
                                          int /*direct*/, int /*updateCnt*/, int /*gameFlag*/) {
  NotBuilt("UserData::Set_drawParam_subFormFrame");
}

void UserData::Draw_subWindowChara_newVer(Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                          Ptr<data::ActionData> /*actionData*/, bool /*isAnime*/,
                                          int /*anime_idx*/, int /*updateCnt*/, int /*setDataId*/,
                                          int /*setDirect*/, int /*gameFlag*/, int /*teamId*/,
                                          bool /*drawShadow*/, int /*organizationColorIndex*/,
                                          bool /*drawCostume*/, bool /*drawAura*/,
                                          bool /*animeOne*/) {
  NotBuilt("UserData::Draw_subWindowChara_newVer");
}

void UserData::Draw_chara_fromData(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*dataId*/,
                                   Ptr<data::CharaSebSetData> /*seb*/, int /*direct*/,
                                   int /*animeIndex*/, int /*gameFlag*/) {
  NotBuilt("UserData::Draw_chara_fromData");
}

void UserData::Draw_subWindowChara(Graphics& /*g*/, int /*drawCharaNum*/) {
  NotBuilt("UserData::Draw_subWindowChara");
}

void UserData::Draw_subWindowChara_newVer(Graphics& /*g*/, int /*x*/, int /*y*/,
                                          Ptr<data::ActionData> /*action*/, int /*animeIndex*/,
                                          int /*wrestlerId*/, int /*direction*/, int /*flags*/) {
  NotBuilt("UserData::Draw_subWindowChara_newVer");
}

void UserData::Set_drawSubWindowCharaParam(Ptr<data::CharacterData> /*charaData*/, int /*x*/,
                                           int /*y*/, int /*direction*/, int /*option*/,
                                           int /*persona*/) {
  NotBuilt("UserData::Set_drawSubWindowCharaParam");
}

void UserData::Draw_subWindowChara_images(Graphics& /*g*/, int /*x*/, int /*y*/,
                                          const Array<int>& /*images*/, int /*direction*/,
                                          int /*option*/) {
  NotBuilt("UserData::Draw_subWindowChara_images");
}

void UserData::Set_collisionPos() { NotBuilt("UserData::Set_collisionPos"); }

Array<int> UserData::GetCollisionData(int /*retIndex*/, int /*collisionId*/) {
  NotBuilt("UserData::GetCollisionData");
  return {};
}

Ref<Tenant> UserData::Get_tenantFromAddress(int /*ax*/, int /*ay*/) {
  NotBuilt("UserData::Get_tenantFromAddress");
  return {};
}

Ptr<data::OrganizationData> UserData::Get_matchEntry_enemy_organizationData() {
  NotBuilt("UserData::Get_matchEntry_enemy_organizationData");
  return {};
}

Ptr<data::MapchipData> UserData::Get_plainMapchipData() {
  NotBuilt("UserData::Get_plainMapchipData");
  return {};
}

bool UserData::Is_debugForm() {
  NotBuilt("UserData::Is_debugForm");
  return {};
}

void UserData::Regist_hitStopCnt(int /*hitStopCnt*/, Ptr<data::ActionData> /*actionData*/) {
  NotBuilt("UserData::Regist_hitStopCnt");
}

void UserData::Set_sideLiine_courseObjId(int /*objId*/, bool /*from*/) {
  NotBuilt("UserData::Set_sideLiine_courseObjId");
}

void UserData::Init_test_assemble_log() { NotBuilt("UserData::Init_test_assemble_log"); }

}  // namespace quilmar::game
