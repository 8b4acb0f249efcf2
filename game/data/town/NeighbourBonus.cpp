/*
 * Works out what facilities give: bonuses to their neighbours, gains to the characters using them,
 * and counts for unlocking, monthly bonus and rank. The neighbour bonuses are rebuilt from the
 * whole tenant list on every run and stored on the placed facilities, with the previous totals
 * kept beside them to detect a rise. Use gains are drawn at random from the table row, the
 * character's growth and the environment. The info strip is measured and painted by one routine,
 * so its width matches what is drawn. Levelling up leaves its before and after values in a static
 * work table that the next level-up overwrites.
 */
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/SubFormText.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"
#include "game/town/TownBuild.h"

namespace quilmar::data {

using game::GameUtil;

// One row per parameter 0 to 2, holding the value before the level-up, the value after it and the
// difference.
FixedArray<FixedArray<int, 3>, 3> TenantData::work_tenantItemParam{};

namespace {

constexpr int FUKIDASHI_BONUS_GAIN = 8;
constexpr int SEB_DIGITS_PLUS = 17;
constexpr int SIGN_FRAME_PLUS = main::AppData::NUMFRAME_PLAIN_PLUS;

bool TakesNoBonus(const TenantData& row) { return row.Is_notDrawEnvironmentParam(); }

int DigitCount(int value) { return main::AppData::GetFig(value); }

// Rounds to the nearest whole number, as the use gains do: up from a first decimal of 5.
int RoundGain(float a) {
  // 2.5 gives 25 tenths, remainder 5, and becomes 3; 2.3 gives 23 and becomes 2. It expects a
  // value of 0 or more, so the caller rounds the magnitude and puts the sign back afterwards.
  const int tenths = ToInt(a * 10);
  return Mod(tenths, 10) < 5 ? ToInt(a) : ToInt(a + 1);
}

}  // namespace

// Runs in four passes: save and clear the totals, let givers add to the facilities in their range,
// add the bonus for special ground, then announce rises. The clearing must cover the whole list
// before the first giver adds anything, or later clears would wipe bonuses already given.
void TenantData::Update_tenantAroundBonus(bool effect, Ptr<game::Tenant> buildTenant) {
  const auto& tenants = game::UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ref<game::Tenant> tenant = tenants.ElementAt(i);
    // Must come before the fill, because the last pass compares the new totals with these.
    tenant->old_bonusValue_ = tenant->bonusValue_;
    tenant->bonusValue_.Fill(0);
    tenant->tenantBonusList_.RemoveAllElements();
  }
  for (int gi = 0; gi < tenants.Size(); gi++) {
    const Ref<game::Tenant> giver = tenants.ElementAt(gi);
    const Ptr<TenantData> row = giver->Get_tenantData();
    if (!row->Is_distribute_aroundBonus()) continue;
    // The mark is reset per giver, so a receiver covering four tiles of the range gets this
    // giver's bonus once, yet can still collect from the next giver.
    for (int i = 0; i < tenants.Size(); i++) tenants.ElementAt(i)->flg_bonus_ = false;
    Vector<FixedArray<int, 2>> range;
    game::TownBuild::Get_buildAroundBonusRect(giver->baseAddress_, *row, false, giver->Get_rotate(),
                                              range);
    for (int t = 0; t < range.Size(); t++) {
      const FixedArray<int, 2> at = range.ElementAt(t);
      const Ptr<game::Mapchip> tile = main::AppData::GetInstance()->map_->Get_mapchip(at[0], at[1]);
      if (!tile || !tile->tenant_) continue;
      const Ref<game::Tenant> receiver = tile->tenant_;
      if (receiver->flg_bonus_ || receiver->Get_objId() == giver->Get_objId() ||
          TakesNoBonus(*receiver->Get_tenantData())) {
        continue;
      }
      // Types and values are parallel lists, so the value list must be at least as long as the
      // type list. Types outside the known range are skipped, as they would index past the totals.
      for (int k = 0; k < row->effectAroundTenantType_.Length(); k++) {
        const int type = row->effectAroundTenantType_[k];
        if (type < BUILDAROUNDBONUS_PRICE_UP || type > BUILDAROUNDBONUS_UPKEEP_DOWN) continue;
        receiver->bonusValue_[type] += row->effectAroundTenantValue_[k];
      }
      // The entry holds the kind and the object that gave, so two givers of one kind leave two
      // entries.
      receiver->tenantBonusList_.AddElement({row->id_, giver->tenantObjId_});
      receiver->flg_bonus_ = true;
    }
  }
  for (int i = 0; i < tenants.Size(); i++) {
    const Ref<game::Tenant> tenant = tenants.ElementAt(i);
    // Ground under the facility's own tiles can belong to a facility kind too. Such a kind counts
    // once per facility however many tiles it covers: four tiles of one kind add
    // TENANTAROUNDBONUS_ROAD_VALUE once, two kinds add it twice.
    for (int m = 0; m < tenant->mapchips_.Length(); m++) {
      const Ptr<game::Mapchip> tile = tenant->mapchips_[m];
      if (!tile) continue;
      const Ptr<MapchipData> floor = tile->Get_mapchipData(game::Mapchip::DATALAYER_GROUND2);
      const Ptr<TenantData> kind = floor ? floor->Get_tenantData() : nullptr;
      if (!kind) continue;
      bool listed = false;
      for (int e = 0; e < tenant->tenantBonusList_.Size(); e++) {
        // The kind id alone is compared, so a kind already listed as a giver adds no ground bonus
        // either.
        if (tenant->tenantBonusList_.ElementAt(e)[0] == kind->id_) listed = true;
      }
      if (listed) continue;
      // The 0 stands where a giver's object id would be, as ground has no giving object.
      tenant->tenantBonusList_.AddElement({kind->id_, 0});
      tenant->bonusValue_[TENANTAROUNDBONUS_ROAD_TENANTPARAMID] += TENANTAROUNDBONUS_ROAD_VALUE;
    }
  }
  if (!effect) return;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ref<game::Tenant> tenant = tenants.ElementAt(i);
    if (TakesNoBonus(*tenant->Get_tenantData())) continue;
    // The facility passed in gets no announcement; with null no facility is left out.
    if (buildTenant && buildTenant->Get_objId() == tenant->Get_objId()) continue;
    for (int k = 0; k < 3; k++) {
      // Just the first three totals are announced, and just when they grew by 1 or more; an equal
      // or lower total stays quiet.
      if (tenant->bonusValue_[k] - tenant->old_bonusValue_[k] < 1) continue;
      tenant->Regist_fukidashi(k + 1, -1, Array<int>(0));
      tenant->Regist_fukidashi(FUKIDASHI_BONUS_GAIN, -1, Array<int>{tenant->tenantDataId_, 0, 0});
    }
  }
}

bool TenantData::Is_distribute_aroundBonus() const { return effectAroundTenantType_.Length() > 0; }

// Reports the first bonus of the list alone, with -1 for a kind that gives none.
int TenantData::Get_buildArroundBonusId() const {
  return effectAroundTenantType_.Length() > 0 ? effectAroundTenantType_[0] : -1;
}

int TenantData::Get_buildArroundBonusValue() const {
  return effectAroundTenantValue_.Length() > 0 ? effectAroundTenantValue_[0] : 0;
}

// Rolls the gains of one use, so two calls with the same arguments can differ. Each non-zero gain
// first rolls whether it happens, then how large it is; the survivors are scaled together, and a
// consolation gain is added if none but weight came through. Weight skips the chance roll and the
// scaling.
Vector<TenantData::ParamUp> TenantData::Get_use_paramUpList(CharacterData& chara,
                                                            int evaEnvironment) const {
  const int e = evaEnvironment;
  Vector<ParamUp> result;
  Vector<ParamUp> fallback;
  // Counts the gains listed besides weight, zero ones included. A kind with few gains gets better
  // odds for each: 1 maps to 1000, 5 to 0.
  int n = 0;
  for (const ParamUp& gain : use_paramUpAry_) {
    if (gain.paramId != CharacterData::PARAMID_WEIGHT) n++;
  }
  bool gained = false;
  for (const ParamUp& gain : use_paramUpAry_) {
    const int p = gain.paramId;
    const int v = gain.value;
    if (v == 0) continue;
    const bool weight = p == CharacterData::PARAMID_WEIGHT;
    // Collected before the roll, so that the consolation gain can still pick from gains that
    // failed.
    if (!weight) fallback.AddElement(gain);
    const int g = chara.Get_paramGlowEva(p);
    const int m = std::abs(v);
    const int c = GameUtil::RateConvert(m, 1, 5, 0, 1000, true);
    const float d = static_cast<float>(g) * w_charaGlowEva + static_cast<float>(c) * w_tenantValue +
                    static_cast<float>(GameUtil::RateConvert(n, 5, 1, 0, 1000, true)) * w_paramNum;
    // An environment and weighted sum of 0 gives a 50 percent chance, 1000 gives 100.
    const int chance = weight ? 100 : GameUtil::RateConvert(e + ToInt(d), 0, 1000, 50, 100, true);
    const int roll = GameUtil::Random(100);
    if (roll >= chance) continue;
    const int q = e + ToInt(static_cast<float>(g) * w_add_charaGlowEva +
                            static_cast<float>(c) * w_add_tenantValue);
    // The quality q shifts the range of the multiplier from 1 to 2 up to 2 to 3. For a table value
    // of 2, q = 0 draws between 2 and 4, q = 1000 between 4 and 6.
    const float low = GameUtil::RateConvert(static_cast<float>(q), 0.0f, 1000.0f, 1.0f, 2.0f, true);
    const float high =
        GameUtil::RateConvert(static_cast<float>(q), 0.0f, 1000.0f, 2.0f, 3.0f, true);
    const int draw = GameUtil::Random(100);
    const float a =
        GameUtil::RateConvert(static_cast<float>(draw), 0.0f, 99.0f, low * m, high * m, true);
    int amount = RoundGain(a);
    if (v < 0) amount = -amount;
    if (amount == 0) continue;
    result.AddElement({p, amount});
    // Weight does not count as a gain here, so a result with weight alone still gets the
    // consolation gain.
    if (!weight) gained = true;
  }
  int k = 0;
  for (int i = 0; i < result.Size(); i++) {
    if (result.ElementAt(i).paramId != CharacterData::PARAMID_WEIGHT) k++;
  }
  // The more gains came through, the smaller each becomes: one alone scales by 1.2, five by 0.3,
  // plus up to 0.5 for the environment.
  const float s = GameUtil::RateConvert(static_cast<float>(k), 5.0f, 1.0f, 0.3f, 1.2f, true) +
                  GameUtil::RateConvert(static_cast<float>(e), 0.0f, 1000.0f, 0.0f, 0.5f, true);
  for (int i = 0; i < result.Size(); i++) {
    ParamUp row = result.ElementAt(i);
    if (row.paramId == CharacterData::PARAMID_WEIGHT) continue;
    // The floor of 1 keeps a small gain from vanishing: 0.3 times 2 is 0.6, raised to 1.
    row.value = ToInt(std::max(s * static_cast<float>(row.value), 1.0f));
    result.SetElementAt(row, i);
  }
  if (!gained && fallback.Size() > 0) {
    const ParamUp pick = fallback.ElementAt(GameUtil::Random(fallback.Size()));
    // Draws 1 up to the table value, so a value of 3 gives 1, 2 or 3. It is added after the
    // scaling and stays as drawn.
    const int amount = GameUtil::Random(pick.value) + 1;
    result.AddElement({pick.paramId, amount});
  }
  return result;
}

Array<Array<int>> TenantData::Get_usePosInfoAry(int direct) const { return usePosInfoAry_[direct]; }

// Returns null for an index outside the list, which the two readers below test for; the direction
// itself is not checked and must be valid.
Array<int> TenantData::Get_usePosInfoAry2(int direct, int index) const {
  const Array<Array<int>> rows = usePosInfoAry_[direct];
  if (index < 0 || index >= rows.Length()) return nullptr;
  return rows[index];
}

int TenantData::Get_usePosInfoParam(int direct, int index, int usePosInfoId) const {
  const Array<int> row = Get_usePosInfoAry2(direct, index);
  if (!row) return 0;
  // The caller must ask for a column that the row has; a missing row alone is covered by the 0
  // above.
  return row[usePosInfoId];
}

Array<int> TenantData::Get_usePosInfoPassList(int direct, int index) const {
  const Array<int> row = Get_usePosInfoAry2(direct, index);
  // A row without link columns gives an empty array instead of null, so callers can loop over the
  // result directly. With two ints after the offset, the result has length 2.
  if (!row || row.Length() <= USEPOSINFO_PASSOFF) return Array<int>(0);
  Array<int> links(row.Length() - USEPOSINFO_PASSOFF);
  for (int i = 0; i < links.Length(); i++) links[i] = row[USEPOSINFO_PASSOFF + i];
  return links;
}

// True when this kind plays a cooking role and the matching counter shows at least one in place.
// The cook kinds share one counter, while the two table kinds are recognised by the id of their
// bound row, which may be null.
bool TenantData::Is_buildOkAndCookOk() const {
  const auto& counts = udat_->paramI_;
  if (Is_cookTenant() && counts[game::UserData::PARAMI_TENANTNUM_COOKTENANT] >= 1) return true;
  if (data_cookTable && data_cookTable->id_ == id_ &&
      counts[game::UserData::PARAMI_TENANTNUM_COOKTABLE] >= 1) {
    return true;
  }
  return data_table && data_table->id_ == id_ &&
         counts[game::UserData::PARAMI_TENANTNUM_TABLE] >= 1;
}

bool TenantData::Is_buildOkAndSaleOk() const {
  const auto& counts = udat_->paramI_;
  if (data_regi && data_regi->id_ == id_ && counts[game::UserData::PARAMI_TENANTNUM_REGI] >= 1) {
    return true;
  }
  return data_shelf && data_shelf->id_ == id_ &&
         counts[game::UserData::PARAMI_TENANTNUM_SHELF] >= 1;
}

void TenantData::Check_cookTenant() {
  if (main::AppData::GetInstance()->Get_monthNum() < 6) return;
  for (const Ptr<TenantData>& row : {data_table, data_cookTable, data_stove}) {
    // Rows that have already left STATE_UNFINDED are skipped, so repeated calls do not bring back
    // a removed new mark. The stock count is untouched.
    if (!row || row->state_ != STATE_UNFINDED) continue;
    row->new_ = true;
    row->state_ = STATE_HAVE;
    row->stateCnt_ = 0;
  }
}

// Adds to both arguments without clearing them, so the caller sets the starting values. A kind
// counts once: three facilities of a kind with a build bonus of 5 add 1 and 5.
void TenantData::Set_monthTenantRootBonus(int& rootNum, int& bonus) {
  const auto& table = main::AppData::GetInstance()->tenantData_;
  // value1_ serves as the visited mark and has to be 0 on every row first; whatever it held before
  // is lost.
  for (int i = 0; i < table.Length(); i++) table[i]->value1_ = 0;
  const auto& tenants = game::UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ptr<TenantData> row = tenants.ElementAt(i)->Get_tenantData();
    if (row->IsSpProc(SPPROCTYPE_TENANT_ROAD) || row->value1_ != 0) continue;
    row->value1_ = 1;
    rootNum += 1;
    bonus += row->buildBonus_;
  }
}

// Counts placed facilities, not kinds, so two of one kind count 2. Cooking, plants and the ELSE
// group are left out, and from the sales group just the common sales kinds count.
int TenantData::Get_rankUpTerm_tenantNum() {
  int num = 0;
  const auto& tenants = game::UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ptr<TenantData> row = tenants.ElementAt(i)->Get_tenantData();
    if (row->wType2_ == WTYPE2_COOK || row->wType2_ == WTYPE2_PLANT ||
        row->wType2_ == WTYPE2_ELSE) {
      continue;
    }
    if (row->wType2_ == WTYPE2_SALE && row->wType1_ != WTYPE1_COMMON_SALE) continue;
    num++;
  }
  return num;
}

// Measures without drawing, squeezes if the strip is wider than w, and then draws from the
// anchored left edge. At a width of 120 and w = 90 the factor is 0.75, so a 16 pixel step becomes
// 12. Icons keep their size and merely move closer together.
int TenantData::Draw_getObjInfo_top(Graphics& g, int ox, int oy, int w, int anchor,
                                    Ptr<game::Tenant> tenant, int drawGetObjInfoFlag) const {
  float moveXMulti = 1.0f;
  int width = Draw_getObjInfo(g, ox, oy, false, tenant, moveXMulti, drawGetObjInfoFlag);
  if (width > w && width > 0) {
    moveXMulti = static_cast<float>(w) / static_cast<float>(width);
    // Measured again because every step is cut to whole pixels, so the squeezed width can differ
    // from w.
    width = Draw_getObjInfo(g, ox, oy, false, tenant, moveXMulti, drawGetObjInfoFlag);
  }
  int left = ox;
  if ((anchor & 2) != 0) {
    left = ox - width / 2;
  } else if ((anchor & 4) != 0) {
    left = ox - width;
  }
  Draw_getObjInfo(g, left, oy, true, tenant, moveXMulti, drawGetObjInfoFlag);
  return width;
}

// Returns the width whether or not it draws. Anything painted here needs an advance outside the
// isDraw test, or measuring and drawing would disagree and the anchoring would shift.
int TenantData::Draw_getObjInfo(Graphics& g, int ox, int oy, bool isDraw, Ptr<game::Tenant> tenant,
                                float moveXMulti, int drawGetObjInfoFlag) const {
  const int a = tenant ? tenant->Get_evaParam(TENANTPARAM_ENVIRONMENT) : 0;
  int x = ox;
  const auto advance = [&](int width) { x += ToInt(static_cast<float>(width) * moveXMulti); };
  if ((drawGetObjInfoFlag & DRAW_GETOBJINFO_FLAG_ITEM) != 0) {
    for (const int itemId : meterMaxBonus_itemDataId_) {
      if (isDraw) apdat_->itemData_[itemId]->Draw_icon(g, x, oy, 0, 1);
      advance(16);
    }
  }
  if ((drawGetObjInfoFlag & DRAW_GETOBJINFO_FLAG_RPOINT) != 0 && getResearchPointId_ != -1) {
    // An environment of 0 to 1000 adds 0 to 10 points; without a placed facility it counts as 0.
    const int b = GameUtil::RateConvert(a, 0, 1000, 0, 10, true);
    if (isDraw) {
      udat_->Draw_researchPointIcon(g, x, oy, getResearchPointId_);
      if (b >= 1) {
        apdat_->Draw_plusValue2(g, x + 12, oy + 9, b, SEB_DIGITS_PLUS, 1, 0, SIGN_FRAME_PLUS, -1);
      }
    }
    advance(16 + (b >= 1 ? 5 * DigitCount(b) : 0));
  }
  if ((drawGetObjInfoFlag & DRAW_GETOBJINFO_FLAG_PARAMUP) != 0) {
    const int b = GameUtil::RateConvert(a, 0, 1000, 0, 5, true);
    for (const ParamUp& gain : use_paramUpAry_) {
      if (gain.paramId == CharacterData::PARAMID_WEIGHT) continue;
      const int c = b + gain.value;
      if (isDraw) {
        CharacterData::Draw_paramIcon(g, x, oy, gain.paramId, 1, false);
        if (c > 0) {
          apdat_->Draw_plusValue2(g, x + 10, oy + 9, c, SEB_DIGITS_PLUS, 1, 0, SIGN_FRAME_PLUS, -1);
        }
      }
      const int iconWidth =
          gain.paramId == CharacterData::PARAMID_HP ? form::SubFormText::Get_drawStrHpLen() : 16;
      // One more digit's width is reserved than the number has: a value of 12 takes 16 + 15 = 31
      // pixels after an ordinary icon.
      advance(iconWidth + (c > 0 ? 5 * (DigitCount(c) + 1) : 0));
    }
  }
  return x - ox;
}

// Raises the level by one without checking the user count or the top level, so the caller must
// have done so.
void TenantData::Set_tenantLvUpParam(game::Tenant& tenant) {
  const Ptr<TenantData> row = tenant.Get_tenantData();
  const int level = tenant.paramI_[game::Tenant::PARAMI_LV];
  // The price is taken at the old level, so this has to precede the level change.
  tenant.paramI_[game::Tenant::PARAMI_TENANTUSERNUM] -=
      GameUtil::RateConvert(level, 1, row->Get_maxLv(), row->lvUpNum_[0], row->lvUpNum_[1], true);
  // The first values must be read before the level is raised and the second after it, as Get_param
  // is asked about the same object both times.
  for (int p = 0; p < 3; p++) work_tenantItemParam[p][0] = tenant.Get_param(p, true);
  tenant.paramI_[game::Tenant::PARAMI_LV] = level + 1;
  for (int p = 0; p < 3; p++) {
    work_tenantItemParam[p][1] = tenant.Get_param(p, true);
    work_tenantItemParam[p][2] = work_tenantItemParam[p][1] - work_tenantItemParam[p][0];
  }
}

}  // namespace quilmar::data
