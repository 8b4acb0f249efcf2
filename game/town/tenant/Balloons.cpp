// The facility's balloon queue, the light of its decorations and the bonus pick-up effect.
#include "game/data/items/ItemData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

namespace {

// A queue entry is an int array: slot 0 holds the kind, slot 1 the frames spent at the head, and
// the caller's extra values start at slot 2.
constexpr int FUKIDASHI_KIND = 0;
constexpr int FUKIDASHI_COUNT = 1;

// Frames the box waits after the last item flew before the items are credited.
constexpr int GETBONUS_WAIT_TIME = 13;
constexpr int EFF_VSTOP_ITEM = 3;
constexpr int EFFANIME_GETBONUS = 2;
constexpr int SE_GETBONUS = 1;
constexpr int PUPID_GET_ITEM = 8;
constexpr int PUPID_GET_ITEMS = 9;

}  // namespace

// A kind can be queued only once: a repeated request returns early and its extra values are
// dropped. An index of -1 appends, while 0 puts the balloon in front of the one now counting. Null
// ints leaves an entry of just two slots.
void Tenant::Regist_fukidashi(int kind, int index, const Array<int>& ints) {
  for (int i = 0; i < tenantFukidashi_.Size(); i++) {
    if (tenantFukidashi_[i][FUKIDASHI_KIND] == kind) return;
  }
  const int extra = ints ? ints.Length() : 0;
  const Array<int> entry(2 + extra);
  entry[FUKIDASHI_KIND] = kind;
  for (int i = 0; i < extra; i++) entry[2 + i] = ints[i];
  if (index == -1) {
    tenantFukidashi_.Add(entry);
  } else {
    tenantFukidashi_.InsertElementAt(entry, index);
  }
}

// Only the head ages. A balloon pushed back by an insert at 0 keeps its count and resumes from
// there once it is first again.
void Tenant::Update_fukidashi() {
  if (tenantFukidashi_.IsEmpty()) return;
  const Array<int> first = tenantFukidashi_[0];
  first[FUKIDASHI_COUNT] += 1;
  if (first[FUKIDASHI_COUNT] >= TF_END_TIME[first[FUKIDASHI_KIND]]) {
    tenantFukidashi_.RemoveElementAt(0);
  }
}

void Tenant::Update_optionDraw() {
  const int n = optionDrawList_.Size();
  if (n == 0) return;
  // A facility on a lit tile takes the street light's alpha, any other the daylight's.
  const bool lit =
      mapchips_.Length() > 0 && mapchips_[0]->paramI_[Mapchip::PARAMI_LIGHTALPHAID] != 0;
  const int alpha = UserData::GetInstance()->Get_timeDayLightAlpha(lit ? 1 : 0);
  for (int id = 0; id < n; id++) Proc_updateOptionDraw(id, OPTIONDRAW_IDX_ALPHA, alpha);
}

// The result refers to a static shared by all tenants, so the next call overwrites it; copy the
// values to keep them. Without tiles it stays {0, 0}, which also avoids a division by zero. Tiles
// at (100, 40) and (160, 70) average (130, 55) and give (160, 40).
const FixedArray<int, 2>& Tenant::Get_centerSpos() {
  static FixedArray<int, 2> center;
  center = {0, 0};
  const int count = mapchips_.Length();
  if (count == 0) return center;
  int sx = 0;
  int sy = 0;
  for (const Ptr<Mapchip>& tile : mapchips_) {
    const FixedArray<int, 2> spos = Map::MAPCHIP_SPOS[tile->address_[1]][tile->address_[0]];
    sx += spos[0];
    sy += spos[1];
  }
  center = {sx / count + 30, sy / count - 15};
  return center;
}

void Tenant::Update_getBonus_eff() {
  const int n = ++paramI_[PARAMI_GETBONUS_EFF_STATECNT];
  main::AppData& hub = *main::AppData::GetInstance();
  switch (paramI_[PARAMI_GETBONUS_EFF_STATE]) {
    case GETBONUS_EFFSTATE_EFFECT: {
      // One item leaves per interval, starting on frame 1; an interval of 10 would launch on
      // frames 1, 11 and 21.
      if (Mod(n, GETBONUS_EFF_CHECK_TIME) != 1) break;
      const FixedArray<int, 2> at = Get_baseSpos();
      const int rise = TENANTUSE_BONUSITEM_OY_SPOS[tenantUserList_.IsEmpty() ? 0 : 1];
      const FixedArray<int, 2> item{0, Get_presentBoxItemDataId()};
      hub.AddEffectVStop(EFF_VSTOP_ITEM, at[0] + 30, at[1] + rise, 0, item);
      if (n == 1) hub.Add_effectAnime(EFFANIME_GETBONUS, 0, at[0] + 30, at[1] + rise - 4, 0);
      hub.PlaySe(SE_GETBONUS);
      paramI_[PARAMI_TENANTUSE_GETBONUS_HAVENUM] -= 1;
      if (paramI_[PARAMI_TENANTUSE_GETBONUS_HAVENUM] <= 0) {
        Change_getBonus_effState(GETBONUS_EFFSTATE_WAIT);
      }
      break;
    }
    case GETBONUS_EFFSTATE_WAIT:
      if (n < GETBONUS_WAIT_TIME) break;
      Change_getBonus_effState(GETBONUS_EFFSTATE_NONE);
      // The launches have used up HAVENUM, so the total comes from START_HAVENUM, which must be
      // read before it is zeroed. Crediting looks up the present box's item id and therefore has
      // to precede Set_presentBoxItemDataId.
      Credit_bonusItems(paramI_[PARAMI_GETBONUS_EFF_START_HAVENUM]);
      paramI_[PARAMI_GETBONUS_EFF_START_HAVENUM] = 0;
      Set_presentBoxItemDataId();
      break;
    default: break;
  }
}

void Tenant::Credit_bonusItems(int count) {
  if (count < 1) return;
  main::AppData& hub = *main::AppData::GetInstance();
  const Ptr<data::ItemData> item = hub.itemData_[Get_presentBoxItemDataId()];
  item->AddItem(count);
  item->paramI_[data::ItemData::PARAMI_GETINFO] = 1;
  UserData::GetInstance()->paramI_[UserData::PARAMI_TENANT_BOUNSITEM_GETNUM] += 1;
  // One item sends the bare name; three send the name, a tab and 3.
  const String args = count == 1 ? item->Get_name() : item->Get_name() + "\t" + count;
  hub.AddPopuupMessage_icon(count == 1 ? PUPID_GET_ITEM : PUPID_GET_ITEMS, args, 0, nullptr,
                            item->id_, 0);
}

}  // namespace quilmar::game
