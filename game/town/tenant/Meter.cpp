// The use meter of facilities that give bonus items: each use fills it, a full meter becomes an
// item waiting in the present box, and on the way it may earn research points.
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::TenantData;

namespace {

// Frames of the meter step, over which a use's amount is added.
constexpr int METER_TIME = 70;
constexpr int GETPOINT_ANIME_END = 23;
constexpr int SE_DROPITEM = 0;
// A row without research points.
constexpr int RESEARCHPOINT_NONE = -1;

}  // namespace

FixedArray<int, 2> Tenant::Get_baseSpos() const {
  const FixedArray<int, 2> tile = Map::MAPCHIP_SPOS[baseAddress_[1]][baseAddress_[0]];
  const FixedArray<int, 2>& offset = Get_tenantData()->Get_drawOffsetPos(Get_rotate(), true);
  return {tile[0] + offset[0], tile[1] + offset[1]};
}

void Tenant::Init_tenantUse_meter() {
  const int base = Get_tenantData()->meter_baseAdd_;
  const int spread = std::max(base * 20 / 100, 2);
  const int add = std::max(base + GameUtil::Random(2 * spread) - spread, 1);
  paramI_[PARAMI_TENANTUSE_METER_VALUE_INIT] = paramI_[PARAMI_TENANTUSE_METER_VALUE];
  paramI_[PARAMI_TENANTUSE_METER_ADD] = add;
  paramI_[PARAMI_TENANTUSE_METER_ADD_REST] = add;
  paramI_[PARAMI_TENANTUSE_GETBONUS_GETNUM] = 0;
  paramI_[PARAMI_TENANTUSE_GETPOINT_CNT] = 0;
  paramI_[PARAMI_TENANTUSE_GETPOINT_ADD] = 1 + GameUtil::Random(3);
}

void Tenant::Update_tenantUse_meter() {
  const Ptr<TenantData> row = Get_tenantData();
  const int rest = paramI_[PARAMI_TENANTUSE_METER_ADD_REST];
  int step = std::min(paramI_[PARAMI_TENANTUSE_METER_ADD] / METER_TIME + 1, rest);
  if (paramI_[PARAMI_TENANTUSE_STATECNT] >= METER_TIME) step = rest;
  const int old = paramI_[PARAMI_TENANTUSE_METER_VALUE];
  const int now = old + step;
  paramI_[PARAMI_TENANTUSE_METER_VALUE] = now;
  paramI_[PARAMI_TENANTUSE_METER_ADD_REST] = rest - step;

  main::AppData& hub = *main::AppData::GetInstance();
  // A row that names no research point pays none.
  if (row->wType1_ != TenantData::WTYPE1_TRAINING && now > old &&
      row->getResearchPointId_ != RESEARCHPOINT_NONE) {
    // A richer environment crosses a multiple more often: every 25 points at 0, every 10 at 1000.
    const int every = GameUtil::RateConvert(Get_paramEva(TenantData::TENANTPARAM_ENVIRONMENT, true),
                                            0, 1000, 25, 10, true);
    if (Div(old, every) < Div(now, every)) {
      UserData::GetInstance()->Add_researchPoint(row->getResearchPointId_, 1);
      const FixedArray<int, 2> at = Get_baseSpos();
      const int shift = GameUtil::RateConvert(Get_tenantUse_meterNum(now), 0, 10, -22, 25, false);
      const FixedArray<int, 1> extra{row->getResearchPointId_};
      hub.AddEffectVStop(main::AppData::EFF_BASEBALL_GET_RESEARCHPOINT, at[0] + 30 + shift,
                         at[1] + 3, 0, extra);
    }
  }

  if (paramI_[PARAMI_TENANTUSE_METER_VALUE] >= TENANTUSE_METER_MAX) {
    paramI_[PARAMI_TENANTUSE_METER_VALUE] -= TENANTUSE_METER_MAX;
    paramI_[PARAMI_TENANTUSE_GETBONUS_HAVENUM] += 1;
    paramI_[PARAMI_TENANTUSE_GETBONUS_GETNUM] += 1;
    // While items fly every waiting item flies, this one too; it is credited with them.
    if (paramI_[PARAMI_GETBONUS_EFF_STATE] == GETBONUS_EFFSTATE_EFFECT) {
      paramI_[PARAMI_GETBONUS_EFF_START_HAVENUM] += 1;
    }
    paramI_[PARAMI_TENANTUSE_GETBONUS_CNT] = TENANTUSE_BONUSITEM_ANIME[2];
    paramI_[PARAMI_TENANTUSE_GETPOINT_CNT] = GETPOINT_ANIME_END;
    const FixedArray<int, 2> at = Get_baseSpos();
    hub.Add_effectAnime(main::AppData::EFF_DROPITEM, 0, at[0] + 30, at[1] + 15, 0);
    if (Camera::Is_inScreen(at[0] + 30, at[1] + 10)) hub.PlaySe(SE_DROPITEM);
  }
}

int Tenant::Get_tenantUse_meterNum(int value) {
  return std::min(GameUtil::RateConvert(value, 0, TENANTUSE_METER_MAX, 0, 11, true),
                  TENANTUSE_METERNUM_MAX);
}

}  // namespace quilmar::game
