// The use meter of facilities that give bonus items: each use fills it, a full meter becomes an
// item waiting in the present box, and on the way it may earn research points.
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/FukidashiData.h"
#include "game/data/town/TenantData.h"
#include "game/match/ActionData.h"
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
constexpr int SE_DROPITEM = 0;
// A row without research points.
constexpr int RESEARCHPOINT_NONE = -1;

// Steps of a wrestler's use.
constexpr int CT_ACTION = 1;
constexpr int CT_COMMENT = 2;
constexpr int CT_EFFECT = 3;
constexpr int CT_ACTIONWAIT = 4;
constexpr int CT_WAIT = 5;
constexpr int CT_RECOVER = 6;
constexpr int CT_METER = 7;
constexpr int CT_LASTWAIT = 8;
constexpr int COMMENT_TIME = 30;
// Length of the effect step for a single gain; further gains extend it by the delay between them.
constexpr int EFF_PARAM_UP_TIME = 38;
constexpr int RECOVER_PHYSICAL_WAIT = 32;
constexpr int PULLUP_HIGH = 17;
constexpr int PULLUP_LOW = 8;
constexpr int TRAMPOLINE_CYCLE = 15;
// Id of the first of two facility decorations that the theatre room shows in turn.
constexpr int THEATRE_DECOR_FIRST = 2;
constexpr int LAYER_OBJ = 2;
constexpr int ALPHA_OPAQUE = 255;

bool InSteps(int step, int first, int last) { return step >= first && step <= last; }

}  // namespace

// Advances a wrestler's use by one frame and returns true once it is over. The step is both the
// state and the index into TENANTUSE_CHARATENANT_ANIME, so the CT_ numbers must stay in line with
// that table; a step outside it ends the use at once. Animation and the state copy run before the
// length check, so the last frame of a step is still drawn as that step.
bool Tenant::Update_tenantUse_charaTenant() {
  const Ref<Character2> chara = tenantUserList_[0];
  const Ptr<TenantData> row = Get_tenantData();
  const int step = paramI_[PARAMI_TENANTUSE_STATE];
  const int count = paramI_[PARAMI_TENANTUSE_STATECNT];
  const bool skip = row->IsSpProc(TenantData::SPPROCTYPE_SKIPWAIT_UNTILACTION);
  if (step < 0 || step >= std::ssize(TENANTUSE_CHARATENANT_ANIME)) return true;
  Animate_charaTenant(*chara, step, count);
  int length = TENANTUSE_CHARATENANT_ANIME[step];
  if (step == 0 && skip) length = 0;
  // The table length is only a default: the action takes its time from the row, and the effect
  // step uses the value that Enter_charaTenantStep stored on entering it.
  if (step == CT_ACTION) length = row->use_actionTime_;
  if (step == CT_EFFECT) length = paramI_[PARAMI_TENANTUSE_EFFTIME];
  Copy_tenantUseState(*chara);
  if (count < length) return false;
  if (step == CT_LASTWAIT) {
    // With skip set, the wrestler kept the action and its decorations through the waiting steps,
    // so both are cleared here, at the very end.
    if (skip) {
      End_charaTenantAction(*chara);
      Reset_charaTenantDecorations();
    }
    return true;
  }
  const bool gains = row->use_paramUpAry_ && row->use_paramUpAry_.Length() > 0;
  const bool items = row->meterMaxBonus_itemDataId_ && row->meterMaxBonus_itemDataId_.Length() > 0;
  // Steps run in number order except where one has nothing to do. A row with neither gains,
  // recovery nor bonus items goes 2, 4, 5, 8; one with bonus items alone goes 2, 4, 5, 7, 8.
  int next = step + 1;
  if (step == CT_COMMENT) next = gains ? CT_EFFECT : CT_ACTIONWAIT;
  if (step == CT_WAIT) next = row->recoverRate_ != 0 ? CT_RECOVER : items ? CT_METER : CT_LASTWAIT;
  if (step == CT_RECOVER) next = items ? CT_METER : CT_LASTWAIT;
  // This runs before the new step is entered, so without skip the facility's decorations are reset
  // in the same call in which entering CT_WAIT ends the wrestler's action.
  if (step == CT_ACTIONWAIT && !skip) Reset_charaTenantDecorations();
  Change_tenantUseState(next);
  Enter_charaTenantStep(*chara, next, skip);
  return false;
}

void Tenant::Animate_charaTenant(Character2& chara, int step, int count) {
  const Ptr<TenantData> row = Get_tenantData();
  const int rotate = Get_rotate();
  if (row == TenantData::data_pullUps && data::ActionData::data_practice_pullUp &&
      chara.Get_actionData() == data::ActionData::data_practice_pullUp) {
    chara.pos_.y_ = rotate == 1 || rotate == 2 ? PULLUP_HIGH : PULLUP_LOW;
  }
  if (step == CT_METER) Update_tenantUse_meter();
  // Holding both counters at 0 keeps the wrestler on the first animation frame while waiting,
  // recovering or filling the meter.
  if (step == 0 || step == CT_WAIT || step == CT_RECOVER || step == CT_METER ||
      step == CT_LASTWAIT) {
    chara.paramI_[Character2::PARAMI_ANIME_CNT] = 0;
    chara.paramI_[Character2::PARAMI_SEBCNT] = 0;
  }
  if (!InSteps(step, CT_ACTION, CT_ACTIONWAIT)) return;
  const Array<int> decorations = row->charaOptionDrawDataId_;
  for (int i = 0; decorations && i < decorations.Length(); i++) {
    const Ref<data::CharaOptionDrawData> decoration = apdat_->charaOptionDrawData_[decorations[i]];
    if (decoration->Get_animeNum() <= 1) continue;
    const Array<int> lengths = decoration->animeInterval2_;
    // Finds the frame by walking through the interval lengths. With lengths {4, 6} and a counter
    // of 4, rest is 5 mod 10 = 5; taking off the first 4 leaves 1, which is inside the second
    // interval, so frame is 1. Null or all-zero lengths stay on frame 0, and the modulo by zero is
    // avoided.
    int sum = 0;
    for (int k = 0; lengths && k < lengths.Length(); k++) sum += lengths[k];
    int frame = 0;
    if (sum > 0) {
      int rest = Mod(chara.paramI_[Character2::PARAMI_ANIME_CNT] + 1, sum);
      int k = 0;
      while (k < lengths.Length() && rest >= lengths[k]) rest -= lengths[k++];
      frame = k < lengths.Length() ? k : 0;
    }
    int direct = chara.Get_direct();
    if (row == TenantData::data_washing) direct = GameUtil::Get_inversionDirect(direct);
    // Cells are laid out as four directions per frame: direction 2 in frame 1 is cell 6.
    chara.Proc_updateOptionDraw(decoration->id_, OPTIONDRAW_IDX_SEBF, direct + 4 * frame);
  }
  if (row == TenantData::data_theaterRoom) {
    // In a cycle of 8, counts 0 to 3 show decoration 2 and hide 3, and counts 4 to 7 do the
    // reverse.
    const int b = Mod(chara.paramI_[Character2::PARAMI_ANIME_CNT], 8);
    Proc_updateOptionDraw(THEATRE_DECOR_FIRST + b / 4, OPTIONDRAW_IDX_ISDRAW, 1);
    Proc_updateOptionDraw(THEATRE_DECOR_FIRST + 1 - b / 4, OPTIONDRAW_IDX_ISDRAW, 0);
  }
  if (row == TenantData::data_trampoline) {
    constexpr int FACE = Character2::GAMEFLAG_FACE_SMILE | Character2::GAMEFLAG_FACE_MOUTH_OPEN;
    if (step == CT_ACTION) {
      // Each bounce lasts 15 frames, with the second pose held for counts 5 to 12. The pose
      // overwrites the animation counters, so it must come after the decoration loop above, which
      // reads them.
      const int c = Mod(count, TRAMPOLINE_CYCLE);
      chara.pos_.y_ = GameUtil::GetParabolaValue(18, 13, c, true);
      const Ptr<data::ActionData> action = chara.Get_actionData();
      const int pose = action ? action->Get_animeCnt_fromAnimeIndex(c >= 5 && c <= 12 ? 1 : 0) : 0;
      chara.paramI_[Character2::PARAMI_ANIME_CNT] = pose;
      chara.paramI_[Character2::PARAMI_SEBCNT] = pose;
      chara.On_gameFlag(FACE);
    } else {
      // The steps after the action put the wrestler back on the ground and clear the face flags,
      // which would otherwise outlast the bounce.
      chara.pos_.y_ = 0;
      chara.paramI_[Character2::PARAMI_ANIME_CNT] = 0;
      chara.paramI_[Character2::PARAMI_SEBCNT] = 0;
      chara.Off_gameFlag(FACE);
    }
  }
}

// Does the one-time work of a step as it begins, while Animate_charaTenant does the work of each
// frame. Steps without a case need no setup here.
void Tenant::Enter_charaTenantStep(Character2& chara, int step, bool skip) {
  const Ptr<TenantData> row = Get_tenantData();
  switch (step) {
    case CT_ACTION: {
      const int action = row->use_actionDataId_ == -1 ? data::ActionData::data_practice_walk->id_
                                                      : row->use_actionDataId_;
      chara.Start_anime(action, 0);
      const Array<int> decorations = row->charaOptionDrawDataId_;
      for (int i = 0; decorations && i < decorations.Length(); i++) {
        const Ref<data::CharaOptionDrawData> decoration =
            apdat_->charaOptionDrawData_[decorations[i]];
        int direct = chara.Get_direct();
        if (row == TenantData::data_washing) direct = GameUtil::Get_inversionDirect(direct);
        const Array<Array<int>> offsets = decoration->offset_[direct];
        // Without offsets for this direction the decoration sits at {0, 0}. A third offset value
        // sets the depth; failing that, directions 1 and 2 use 5 and the others -1.
        const Array<int> offset = offsets && offsets.Length() > 0 ? offsets[0] : Array<int>{0, 0};
        const int depthAdd = offset.Length() >= 3                                 ? offset[2]
                             : chara.Get_direct() == 1 || chara.Get_direct() == 2 ? 5
                                                                                  : -1;
        const int img = decoration->imgIdAry_[GameUtil::Random(decoration->imgIdAry_.Length())];
        const int seb = decoration->sebIdAry_[GameUtil::Random(decoration->sebIdAry_.Length())];
        chara.Regist_optionDraw(decoration->id_, true, offset[0], offset[1], LAYER_OBJ, depthAdd,
                                img, seb, chara.Get_direct(), ALPHA_OPAQUE);
      }
      // The PC works the other way round from most facilities: its decorations are hidden during
      // use and shown again by Reset_charaTenantDecorations.
      const bool shown = row != TenantData::data_pc;
      for (int i = 0; i < optionDrawList_.Size(); i++) {
        optionDrawList_[i][OPTIONDRAW_IDX_ISDRAW] = shown ? 1 : 0;
      }
      if (row->IsSpProc(TenantData::SPPROCTYPE_USE_DISAPPEAR)) {
        chara.On_gameFlag3(Character2::GAMEFLAG3_NOTDISP_TENANT);
      }
      break;
    }
    case CT_COMMENT: {
      const Array<int> comments = row->str_tenantUseComment_dataId_;
      if (!comments || comments.Length() == 0) break;
      const int id = comments[GameUtil::Random(comments.Length())];
      // An id of -1 in the list is a deliberate blank, so a list of {12, -1} leaves the wrestler
      // silent when the second entry is drawn.
      if (id == -1) break;
      const String text = apdat_->fukidashiAllData_[id]->name_;
      if (text && !text.IsEmpty()) chara.AddEffectCharaFukidashi2(0, COMMENT_TIME, text);
      break;
    }
    case CT_EFFECT: {
      const Ptr<data::CharacterData> data = chara.Get_characterData();
      Vector<Array<int>> gains;
      if (data) {
        const auto list = row->Get_use_paramUpList(
            *data, Get_paramEva(TenantData::TENANTPARAM_ENVIRONMENT, true));
        for (int i = 0; i < list.Size(); i++) gains.Add(Array<int>{list[i].paramId, list[i].value});
      }
      int delay = 0;
      chara.Proc_paramUpEffect(gains, delay);
      // Leaves time for every gain to appear: three gains with a delay of 10 take 38 + 10 * 2 = 58
      // frames. Update_tenantUse_charaTenant reads this as the length of the step.
      paramI_[PARAMI_TENANTUSE_EFFTIME] = EFF_PARAM_UP_TIME + delay * (gains.Size() - 1);
      break;
    }
    case CT_WAIT:
      if (!skip) End_charaTenantAction(chara);
      break;
    case CT_RECOVER:
      chara.Add_effectAnime(Character2::EFF_RECOVERY02, 0, 0, 0, 0);
      chara.Add_effectAnime(Character2::EFF_RECOVER_PHYSICAL, RECOVER_PHYSICAL_WAIT,
                            row->recoverRate_, 0, 0);
      break;
    default: break;
  }
}

// Undoes what entering CT_ACTION did to the wrestler: action, carried decorations and the hidden
// flag. The facility's own decorations are left to Reset_charaTenantDecorations.
void Tenant::End_charaTenantAction(Character2& chara) {
  const Ptr<TenantData> row = Get_tenantData();
  chara.Start_anime(data::ActionData::data_practice_walk->id_, 0);
  const Array<int> decorations = row->charaOptionDrawDataId_;
  for (int i = 0; decorations && i < decorations.Length(); i++) {
    chara.Remove_optionDraw(apdat_->charaOptionDrawData_[decorations[i]]->id_);
  }
  if (row->IsSpProc(TenantData::SPPROCTYPE_USE_DISAPPEAR)) {
    chara.Off_gameFlag3(Character2::GAMEFLAG3_NOTDISP_TENANT);
  }
}

void Tenant::Reset_charaTenantDecorations() {
  const Ptr<TenantData> row = Get_tenantData();
  const bool shown = row == TenantData::data_proteinBar || row == TenantData::data_pc;
  for (int i = 0; i < optionDrawList_.Size(); i++) {
    optionDrawList_[i][OPTIONDRAW_IDX_ISDRAW] = shown ? 1 : 0;
  }
}

// Screen position of the base tile plus the row's drawing offset for the current rotation. Callers
// add their own shift for each effect.
FixedArray<int, 2> Tenant::Get_baseSpos() const {
  const FixedArray<int, 2> tile = Map::MAPCHIP_SPOS[baseAddress_[1]][baseAddress_[0]];
  const FixedArray<int, 2>& offset = Get_tenantData()->Get_drawOffsetPos(Get_rotate(), true);
  return {tile[0] + offset[0], tile[1] + offset[1]};
}

// Prepares the amount for one use and must run before Update_tenantUse_meter spends it. The meter
// value itself is carried over from earlier uses.
void Tenant::Init_tenantUse_meter() {
  const int base = Get_tenantData()->meter_baseAdd_;
  // The amount varies by about a fifth, and by at least 2. A base of 20 has a spread of 4 and
  // gives 16 to 23; a base of 1 could fall to -1, so the result is raised to at least 1.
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
  // An amount of 100 adds 100 / 70 + 1 = 2 per frame and is spent after 50 frames. The cap at rest
  // makes the total exact, and once rest is 0 further frames add nothing.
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
    // Pays when the step passes a multiple of every: with 25, going from 49 to 51 pays one point.
    // A step passing two multiples still pays one. The comparison needs the value before a full
    // meter is wrapped below.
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
    // Subtracting instead of zeroing carries the surplus into the next item.
    paramI_[PARAMI_TENANTUSE_METER_VALUE] -= TENANTUSE_METER_MAX;
    paramI_[PARAMI_TENANTUSE_GETBONUS_HAVENUM] += 1;
    paramI_[PARAMI_TENANTUSE_GETBONUS_GETNUM] += 1;
    // While items fly every waiting item flies, this one too; it is credited with them.
    if (paramI_[PARAMI_GETBONUS_EFF_STATE] == GETBONUS_EFFSTATE_EFFECT) {
      // Update_getBonus_eff credits this total, not HAVENUM. An item finished during its wait
      // state is not added and stays in HAVENUM for a later pick-up.
      paramI_[PARAMI_GETBONUS_EFF_START_HAVENUM] += 1;
    }
    paramI_[PARAMI_TENANTUSE_GETBONUS_CNT] = TENANTUSE_BONUSITEM_ANIME[2];
    paramI_[PARAMI_TENANTUSE_GETPOINT_CNT] = TENANTUSE_GETPOINT_ANIME_TIME[1];
    const FixedArray<int, 2> at = Get_baseSpos();
    hub.Add_effectAnime(main::AppData::EFF_DROPITEM, 0, at[0] + 30, at[1] + 15, 0);
    if (Camera::Is_inScreen(at[0] + 30, at[1] + 10)) hub.PlaySe(SE_DROPITEM);
  }
}

int Tenant::Get_tenantUse_meterNum(int value) {
  // Scales the value to 0 to 11, then caps it. The cap matters because the meter update passes a
  // value that may already have reached the maximum.
  return std::min(GameUtil::RateConvert(value, 0, TENANTUSE_METER_MAX, 0, 11, true),
                  TENANTUSE_METERNUM_MAX);
}

}  // namespace quilmar::game
