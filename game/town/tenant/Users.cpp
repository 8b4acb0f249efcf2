// Persons entering and leaving the facility, and where they stand while using it.
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

// Set_tenantIn adds one person to the user list and puts the whole party into the using state,
// then chooses the node and drawing depth for that person. Get_usePosList turns a direction and
// slot into a world position, with offsets that Set_usePosList converts on first need. The waiting
// place is separate: its state goes from free over one reservation to two, and the selection type
// and the readiness bits are read from or matched against those reservations.
bool Tenant::Set_tenantIn(const Ref<Character2>& chara) {
  tenantUserList_.Add(chara);
  // A person whose party was lost at loading walks alone: it is a party of itself.
  if (chara->group_) {
    const Vector<Ref<Character2>> members = chara->group_->memberList_;
    for (int i = 0; i < members.Size(); i++) members[i]->Change_state(Character2::STATE_TENANT_USE);
  } else {
    chara->Change_state(Character2::STATE_TENANT_USE);
  }
  // The saved step starts at 0, so the person does not carry over the step of an earlier facility
  // before Copy_tenantUseState writes a new one.
  chara->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATE] = 0;
  chara->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATECNT] = 0;
  if (Get_tenantData() == data::TenantData::data_cookTable) {
    // The cook table is used from both sides: a cook puts a dish down and a person without a role
    // fetches one. Other roles keep their step.
    if (chara->Is_role(Character2::ROLEID_COOK)) {
      chara->Change_roleStep(Character2::ROLESTEP_COOK_ACTION_PUT);
    } else if (chara->Is_role(Character2::ROLEID_NONE)) {
      chara->Change_roleStep(Character2::ROLESTEP_NONE_ACTION_GETCOOK);
    }
  }
  Set_charaUseNodeIndex(chara);
  const Ptr<data::MapchipData> base = Get_tenantData()->Get_buildBaseMapchipData();
  const Array<int> depths = base ? base->charaAddDepth_ : nullptr;
  // The extra depth depends on the rotation and falls back to 0 when the base chip is absent or
  // its list is too short.
  chara->Set_useTenantAddDepth(depths && Get_rotate() < depths.Length() ? depths[Get_rotate()] : 0);
  return true;
}

// With one node or none the index stays 0. Otherwise the nearest node on the ground plane wins,
// and the lower index wins a tie: distances 5, 3 and 3 give 1.
void Tenant::Set_charaUseNodeIndex(const Ref<Character2>& chara) {
  int index = 0;
  if (Get_tenantData()->Is_data_regi()) {
    // The cashier stands at node 1, the customer at node 0.
    index = chara->Is_objTypeChara() ? 1 : 0;
  } else if (nodeList_.Size() > 1) {
    float best = GameUtil::Get_posDis_xz(nodeList_[0]->pos_, chara->pos_);
    for (int i = 1; i < nodeList_.Size(); i++) {
      const float distance = GameUtil::Get_posDis_xz(nodeList_[i]->pos_, chara->pos_);
      if (distance < best) {
        best = distance;
        index = i;
      }
    }
  }
  chara->paramI_[Character2::PARAMI_TENANTUSE_NODEINDEX] = index;
}

// The first index is the direction and the second the slot, as Get_usePosList reads them. Offsets
// are converted from screen to world once, so a later change to the row does not show.
void Tenant::Set_usePosList() {
  if (!useGPosAry_) useGPosAry_ = Array<FixedArray<Vector3D, USEPOS_MAX>>(USEPOS_MAX);
  const Ptr<data::TenantData> row = Get_tenantData();
  for (int column = 0; column < USEPOS_MAX; column++) {
    const Array<Array<int>> offsets = row->use_offPos_[column];
    // A direction without offsets keeps the initial values of its array.
    if (!offsets || offsets.Length() == 0) continue;
    for (int entry = 0; entry < USEPOS_MAX && entry < offsets.Length(); entry++) {
      Camera::ConvertScreenToGlobal(Camera::Int2{offsets[entry][0], offsets[entry][1]},
                                    useGPosAry_[column][entry]);
    }
  }
}

void Tenant::Get_usePosList(Vector3D& out, int slot, int direct, int /*memberIndex*/,
                            int /*memberNum*/) {
  // A kind that is not turned, or that ignores the direction, is used from the middle of the side
  // that the user comes in by.
  static constexpr FixedArray<FixedArray<int, 2>, 4> SIDE_OFFSET{
      {{{50, 0}}, {{0, 50}}, {{50, 100}}, {{100, 50}}}};
  // The output is overwritten with the facility's base position first, and both branches add their
  // offset to it.
  Camera::ConvertAddressToGlobal(baseAddress_[0], baseAddress_[1], out);
  const Ptr<data::TenantData> row = Get_tenantData();
  if (!row->Check(data::TenantData::FLAG_ROTATE) ||
      row->IsSpProc(data::TenantData::SPPROCTYPE_NO_USEDIRECT)) {
    // The direction wraps here, so 5 counts as 1 and gives the offset 0, 50.
    const FixedArray<int, 2>& side = SIDE_OFFSET[Mod(direct, 4)];
    out.Add(static_cast<float>(side[0]), 0, static_cast<float>(side[1]));
    return;
  }
  if (!useGPosAry_) Set_usePosList();
  // Here nothing wraps: direction and slot must both lie below USEPOS_MAX.
  out.Add(useGPosAry_[direct][slot]);
}

// A waiting place holds two own wrestlers who meet there to talk.
void Tenant::Init_waitPlace() {
  paramI_[PARAMI_WAITPLACE_STATE] = WAITPLACESTATE_NONE;
  paramI_[PARAMI_WAITPLACE_STATECNT] = 0;
  // The value -1 marks a free reservation.
  paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID1] = -1;
  paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID2] = -1;
  paramI_[PARAMI_WAITPLACE_TALKPREPARE_OK] = 0;
}

// The first caller takes the first reservation and the second the other; a third gets false and
// changes nothing, not even the state counter.
bool Tenant::Regist_waitPlace(int charaObjId) {
  switch (paramI_[PARAMI_WAITPLACE_STATE]) {
    case WAITPLACESTATE_NONE:
      paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID1] = charaObjId;
      paramI_[PARAMI_WAITPLACE_STATE] = WAITPLACESTATE_RESERVE1;
      break;
    case WAITPLACESTATE_RESERVE1:
      paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID2] = charaObjId;
      paramI_[PARAMI_WAITPLACE_STATE] = WAITPLACESTATE_RESERVE2;
      break;
    default: return false;
  }
  paramI_[PARAMI_WAITPLACE_STATECNT] = 0;
  return true;
}

int Tenant::Get_waitPlace_selectType() const {
  switch (paramI_[PARAMI_WAITPLACE_STATE]) {
    // One person already waits, so a partner is forced without counting who else walks alone.
    case WAITPLACESTATE_RESERVE1: return WAITINGPLACE_SELECTTYPE_FORCE;
    case WAITPLACESTATE_NONE: break;
    default: return WAITINGPLACE_SELECTTYPE_NOTSELECT;
  }
  // Two wrestlers who walk alone are needed for a talk.
  const Vector<Ref<Character2>>& charas = apdat_->charaList_;
  int alone = 0;
  for (int i = 0; i < charas.Size(); i++) {
    if (charas[i]->Is_objTypeChara() && !charas[i]->group_) alone++;
  }
  return alone < 2 ? WAITINGPLACE_SELECTTYPE_NOTSELECT : WAITINGPLACE_SELECTTYPE_TENANT;
}

// Each of the two sets his own bit, in whatever order, so the value is 3 once both are ready.
// Reporting twice changes nothing, and an id without a reservation is ignored.
void Tenant::Regist_waitPlace_talkPrepareOk(int charaObjId) {
  if (charaObjId == paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID1]) {
    paramI_[PARAMI_WAITPLACE_TALKPREPARE_OK] |= 1;
  } else if (charaObjId == paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID2]) {
    paramI_[PARAMI_WAITPLACE_TALKPREPARE_OK] |= 2;
  }
}

}  // namespace quilmar::game
