// Persons entering and leaving the facility, and where they stand while using it.
#include "game/data/town/TenantData.h"
#include "game/town/Camera.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

void Tenant::Set_usePosList() {
  if (!useGPosAry_) useGPosAry_ = Array<FixedArray<Vector3D, USEPOS_MAX>>(USEPOS_MAX);
  const Ptr<data::TenantData> row = Get_tenantData();
  for (int column = 0; column < USEPOS_MAX; column++) {
    const Array<Array<int>> offsets = row->use_offPos_[column];
    if (!offsets || offsets.Length() == 0) continue;
    for (int entry = 0; entry < USEPOS_MAX && entry < offsets.Length(); entry++) {
      Camera::ConvertScreenToGlobal(Camera::Int2{offsets[entry][0], offsets[entry][1]},
                                    useGPosAry_[column][entry]);
    }
  }
}

// A waiting place holds two own wrestlers who meet there to talk.
void Tenant::Init_waitPlace() {
  paramI_[PARAMI_WAITPLACE_STATE] = WAITPLACESTATE_NONE;
  paramI_[PARAMI_WAITPLACE_STATECNT] = 0;
  paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID1] = -1;
  paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID2] = -1;
  paramI_[PARAMI_WAITPLACE_TALKPREPARE_OK] = 0;
}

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

void Tenant::Regist_waitPlace_talkPrepareOk(int charaObjId) {
  if (charaObjId == paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID1]) {
    paramI_[PARAMI_WAITPLACE_TALKPREPARE_OK] |= 1;
  } else if (charaObjId == paramI_[PARAMI_WAITPLACE_RESERVE_CHARAID2]) {
    paramI_[PARAMI_WAITPLACE_TALKPREPARE_OK] |= 2;
  }
}

}  // namespace quilmar::game
