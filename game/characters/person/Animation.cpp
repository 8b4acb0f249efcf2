// The move clock of a person, the draw fields it computes each frame, tool sprites, the aura and
// sleep marks, and the face-flag timer.
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/town/TenantData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Tenant.h"
#include "slots/effect.h"

namespace quilmar::game {

using data::ActionData;

namespace {

// The displacement of the current step for one frame: x in screen pixels, y in global units.
Character2::Vector3D work_addGPos;
// Number of Update_faceFlag calls that a face lasts.
constexpr int FACEFLAG_TIME = 60;

}  // namespace

// Advances the clock by one frame, refreshes the draw fields and, once the move has run its
// length, settles what follows. Several of the checks below may each call Start_anime, and a later
// call replaces the pose of an earlier one, so their order is their rank.
void Character2::Update_anime() {
  // A halted clock does not stop the rest: the pose is still computed from the frame it stands on.
  if (!Check_gameFlag2(GAMEFLAG2_NOT_ANIME)) paramI_[PARAMI_ANIME_CNT] += 1;
  const int cnt = paramI_[PARAMI_ANIME_CNT];
  // Held for the whole method. Start_anime below changes the current move, but every test must go
  // on judging the one that has just ended.
  const Ptr<ActionData> move = Get_actionData();
  // The record may leave its list during this frame; it is still read below.
  const Ref<ActionInfo> action = now_actionInfo_;
  const int actionType = action ? action->Get_actionType() : ActionInfo::ACTIONTYPE_WAIT;
  Update_animeDrawInfo(true);
  if (!move) return;
  const int total = move->Get_sumAnimeTime();
  bool ended = cnt >= total;
  // A looping move has no end of its own. It runs past its length until the step permissions allow
  // it to finish.
  if (move->IsSpProc(ActionData::SPPROCTYPE_ANIMELOOP)) {
    ended = ended && Check_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO | GAMEFLAG2_STEPOK_PLANNING);
  }
  if (!ended) return;
  const int posture = Get_nowPostureType();
  const Ptr<ActionData> middle = ActionData::data_middleDamage;
  if (Is_actionInfoRoot(ACTIONINFOROOT_DAMAGE)) {
    // Takes the finished reaction off the front, so the next Set_actionInfo moves on to the next
    // reaction or to a plan. Until then a staggered person is given the stagger pose to stand in.
    if (!damageActionInfoList_.IsEmpty()) damageActionInfoList_.RemoveElementAt(0);
    if (posture == POSTURETYPE_DAMAGE_MIDDLE && !move->Is_action_assemble()) {
      Start_anime(middle->id_, 0);
    }
  }
  // A follow-up stored in the record is queued as a damage reaction and therefore goes ahead of
  // plans. The record is read through the local handle because its list entry may have been
  // removed above.
  if (action && action->paramI_[ActionInfo::PARAMI_NEXTACTION_TYPE] ==
                    ActionInfo::NEXTACTION_TYPE_FINISH_ANIME) {
    Add_damageActionInfo(action->paramI_[ActionInfo::PARAMI_NEXTACTION_ACTIONDATAID],
                         DIRECTTYPE_TARGET, action->paramI_[ActionInfo::PARAMI_NEXTACTION_GAMEFLAG],
                         action->paramI_[ActionInfo::PARAMI_NEXTACTION_TIME], nullptr, 0, 0);
  }
  // The follow-up pose named by the row is queued as a plan, so a waiting reaction still goes
  // first. Jump attacks skip this.
  if (actionType != ActionInfo::ACTIONTYPE_JUMPATTACK && move->regist_finishAnimeDataId_ != -1) {
    const int next = apdat_->actionData_[move->regist_finishAnimeDataId_]->id_;
    Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAIT, next, 0, nullptr, DIRECTTYPE_TARGET, 0,
                           false);
  }
  if (action) {
    // The receiving side of a shared move cannot simply return to a stance: its posture decides.
    // Lying people take the row's own ending pose if it names one, staggered people take the
    // stagger. Lock-ups and submissions are left out.
    const bool acted = action->Get_actionCharaIndex() != 0;
    if (acted && !move->Is_action_assemble() &&
        move->attackType_ != ActionData::ATTACKTYPE_SUBMISSION) {
      if (posture == POSTURETYPE_DAMAGE_DOWN1 || posture == POSTURETYPE_DAMAGE_DOWN2) {
        if (move->regist_finishAnimeDataId_damage_ != -1) {
          Start_anime(move->regist_finishAnimeDataId_damage_, 0);
        }
      } else if (posture == POSTURETYPE_DAMAGE_MIDDLE) {
        Start_anime(middle->id_, 0);
      }
    }
    if (action->Get_actionCharaIndex() == 1 && posture == POSTURETYPE_DAMAGE_MIDDLE &&
        move.get() == ActionData::data_headButt.get()) {
      Start_anime(middle->id_, 0);
    }
  }
  // Comes last so that the corner pose wins over anything started above.
  if (Check_gameFlag2(GAMEFLAG2_CORNER_WAIT)) {
    Start_anime(paramI_[PARAMI_CORNERWAIT_ACTIONDATAID], 0);
  }
  // Uses the row of the ended move, matching the check with which Start_anime began the zoom.
  if (move->scaleEffStartIndex_ != -1) MatchManager::GetInstance()->Finish_scaleEff();
}

// Turns the clock, the role and the position into the fields used for drawing. With isUpdatePos it
// also moves the person by the step's displacement. With false it can be repeated, for instance
// after the camera has moved, without advancing anyone.
void Character2::Update_animeDrawInfo(bool isUpdatePos) {
  const Ref<SynchroAction> synchro = Get_synchroAction();
  // Without GAMEFLAG_ANIME the person is frozen on the first frame, whatever the clock says.
  const int f = Check_gameFlag(GAMEFLAG_ANIME) ? paramI_[PARAMI_ANIME_CNT] : 0;
  const Ptr<ActionData> move = Get_actionData();
  const Ref<ActionInfo> action = now_actionInfo_;
  const int actionType = action ? action->Get_actionType() : ActionInfo::ACTIONTYPE_WAIT;
  int k = action ? action->Get_actionCharaIndex() : Get_actionCharaIndex();
  const int stepIndex = move ? move->Get_animeIndex(f) : 0;
  // A role beyond the people in the move falls back to 0. A record with role 1 that shows a
  // one-person move thus uses the only pose there is.
  if (move && k >= move->Get_charaNum()) k = 0;
  // A partner is placed from the position and direction of the exchange instead of its own, which
  // keeps the pair together.
  const bool anchored = Is_actionInfoRoot(ACTIONINFOROOT_SYNCHROACTION) && k > 0 && synchro;
  const Vector3D base = anchored ? synchro->synchroGPos_ : pos_;
  const int baseDirect = anchored ? synchro->Get_synchroDirect() : Get_direct();
  const bool facingRight = baseDirect == 0 || baseDirect == 1;

  // Shared scratch, so it is emptied first; a move without steps would otherwise reuse the
  // displacement of the person handled before.
  work_addGPos = {};
  ActionData::DrawParam draw;
  // A move without steps has no pose to give; its fields stay 0.
  if (move && move->Get_animeNum() > 0) {
    draw = move->Set_drawParam(k, f, f, work_addGPos, this, facingRight);
  }
  // This move takes no sideways offset. In its first step the body lies flat, turned 90 or 270
  // degrees according to the side faced.
  if (move && move.get() == ActionData::data_repressed.get()) {
    draw.ax = 0;
    if (stepIndex == 0) draw.rotate = facingRight ? 90 : 270;
  }
  // A waiting action can bring its own sprite and, separately, its own direction. In both fields
  // -1 means none is given.
  if (actionType == ActionInfo::ACTIONTYPE_WAITACTION && action &&
      action->paramI_[ActionInfo::PARAMI_WAITACTION_SEB] != -1) {
    draw.seb = action->paramI_[ActionInfo::PARAMI_WAITACTION_SEB];
    draw.sebF = action->paramI_[ActionInfo::PARAMI_WAITACTION_SEBF];
    if (action->paramI_[ActionInfo::PARAMI_WAITACTION_DIRECT] != -1) {
      draw.direct = action->paramI_[ActionInfo::PARAMI_WAITACTION_DIRECT];
    }
  }
  shadowPos_.Set(pos_.GetX(), Get_groundPosY(), pos_.GetZ());
  // Remembers the camera offset used for this placement, which Follow_townView compares later.
  placedUnder_ = Camera::Get_cameraOffset();
  // Projected before the position is moved further down, so the displacement of this call shows in
  // the screen fields from the next call on.
  Camera::ConvertGlobalToCamera(pos_, camera_pos);
  Camera::ConvertGlobalToCamera(shadowPos_, camera_shadow_pos);

  paramI_[PARAMI_ANIME_DRAW_PX] = camera_pos[0];
  paramI_[PARAMI_ANIME_DRAW_PY] = camera_pos[1];
  paramI_[PARAMI_ANIME_DRAW_SHADOW_PX] = camera_shadow_pos[0];
  paramI_[PARAMI_ANIME_DRAW_SHADOW_PY] = camera_shadow_pos[1];
  // For a partner the base fields hold the screen point of the exchange, otherwise the person's
  // own. They must be refreshed by Update_synchroPos before this runs.
  if (anchored) {
    paramI_[PARAMI_ANIME_DRAW_PX_BASE] = synchro->paramI_[SynchroAction::PARAMI_SYNCHRO_PX];
    paramI_[PARAMI_ANIME_DRAW_PY_BASE] = synchro->paramI_[SynchroAction::PARAMI_SYNCHRO_PY];
    paramI_[PARAMI_ANIME_DRAW_SHADOW_PX_BASE] =
        synchro->paramI_[SynchroAction::PARAMI_SYNCHRO_SHADOW_PX];
    paramI_[PARAMI_ANIME_DRAW_SHADOW_PY_BASE] =
        synchro->paramI_[SynchroAction::PARAMI_SYNCHRO_SHADOW_PY];
  } else {
    paramI_[PARAMI_ANIME_DRAW_PX_BASE] = camera_pos[0];
    paramI_[PARAMI_ANIME_DRAW_PY_BASE] = camera_pos[1];
    paramI_[PARAMI_ANIME_DRAW_SHADOW_PX_BASE] = camera_shadow_pos[0];
    paramI_[PARAMI_ANIME_DRAW_SHADOW_PY_BASE] = camera_shadow_pos[1];
  }
  paramI_[PARAMI_ANIME_DRAW_AX] = draw.ax;
  paramI_[PARAMI_ANIME_DRAW_AY] = draw.ay;
  paramI_[PARAMI_ANIME_DRAW_SEB] = draw.seb;
  paramI_[PARAMI_ANIME_DRAW_SEBF] = draw.sebF;
  paramI_[PARAMI_ANIME_DRAW_DIRECT] = draw.direct;
  paramI_[PARAMI_ANIME_DRAW_ROTATE] = draw.rotate;
  paramI_[PARAMI_ANIME_IS_FACERIGHT] = facingRight ? 1 : 0;
  paramI_[PARAMI_ANIME_DRAW_ANI_INDEX] = stepIndex;

  // Sets x and z from the base plus the pose offset. It assigns and does not add, so a second call
  // with an unchanged base gives the same place. Height is left alone.
  if (anchored) {
    Vector3D offset;
    Camera::ConvertScreenToGlobal(FixedArray<int, 2>{draw.ax, 0}, offset);
    pos_.SetX(base.GetX() + offset.GetX());
    pos_.SetZ(base.GetZ() + offset.GetZ());
  }
  if (isUpdatePos) {
    Vector3D g;
    // The two parts have different units: x is in screen pixels and must be converted, y is
    // already global and is added as it stands.
    Camera::ConvertScreenToGlobal(FixedArray<int, 2>{ToInt(work_addGPos.GetX()), 0}, g);
    pos_.Add(g.GetX(), work_addGPos.GetY(), g.GetZ());
  }
  // In a move for two, the leader is flagged as the one that draws the pair and the partner as not
  // drawn. The flags are only raised here, not taken back.
  if (move && move->Get_charaNum() == 2) {
    if (k == 0) On_gameFlag2(GAMEFLAG2_DRAW_SYNCHRO_ACTER);
    if (k == 1) On_gameFlag2(GAMEFLAG2_DRAW_SYNCHRO_NOTDRAW);
  }
}

// Recomputes the placement of everyone without moving their clocks, and only while one of three
// screens is on top. Exchanges are refreshed before people because partners take their position
// from them.
void Character2::Update_chara_animeDrawInfoAll() {
  const Ptr<form::FormManager> forms = form::FormManager::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  if (!top) return;
  const int id = top->GetId();
  if (id != main::AppData::FORMID_MATCH && id != main::AppData::FORMID_SUB &&
      id != main::AppData::FORMID_GAME) {
    return;
  }
  main::AppData& hub = *main::AppData::GetInstance();
  UserData& udat = *UserData::GetInstance();
  const auto refresh = [](const Vector<Ref<SynchroAction>>& list) {
    for (int i = 0; list && i < list.Size(); i++) list[i]->Update_synchroPos();
  };
  const auto redraw = [](const Vector<Ref<Character2>>& list) {
    for (int i = 0; i < list.Size(); i++) list[i]->Update_animeDrawInfo(false);
  };
  if (udat.Is_matchForm()) {
    const Ref<BattleThread>& battle = MatchManager::GetInstance()->battleThread_;
    if (battle) refresh(battle->synchroActionList_);
    redraw(hub.matchCharaList_);
    redraw(hub.matchGuestList_);
    return;
  }
  Place_townPersons();
}

// The town counterpart of the match branch: first the exchanges in practice rings that have a
// match runner, then staff and guests. Reversing the two would place partners by old positions.
void Character2::Place_townPersons() {
  main::AppData& hub = *main::AppData::GetInstance();
  UserData& udat = *UserData::GetInstance();
  for (int i = 0; udat.tenantList_ && i < udat.tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = udat.tenantList_[i];
    const Ptr<data::TenantData> row = tenant->Get_tenantData();
    if (!row || !row->Is_data_practiceRing() || !tenant->battleThread_) continue;
    const Vector<Ref<SynchroAction>>& list = tenant->battleThread_->synchroActionList_;
    for (int k = 0; list && k < list.Size(); k++) list[k]->Update_synchroPos();
  }
  for (const auto* list : {&hub.charaList_, &hub.guestList_}) {
    for (int i = 0; *list && i < list->Size(); i++) (*list)[i]->Update_animeDrawInfo(false);
  }
}

// Repeats the placement only if the camera has moved since the last one. Placing people stores the
// new offset, so further calls with a still camera do nothing.
void Character2::Follow_townView() {
  if (placedUnder_ != Camera::Get_cameraOffset()) Place_townPersons();
}

// Adds a sprite without looking for the same id. Several entries may share an id, and the two
// methods below then act on all of them. The order of the values must fit the OPTIONDRAW_IDX
// constants.
void Character2::Regist_optionDraw(int id, bool isDraw, int x, int y, int depthLayer, int depthAdd,
                                   int img, int seb, int sebF, int alpha) {
  optionDrawList_.Add(
      Array<int>{id, isDraw ? 1 : 0, x, y, depthLayer, depthAdd, img, seb, sebF, alpha});
}

void Character2::Remove_optionDraw(int id) {
  // Runs backwards so that a removal does not shift entries still to be visited.
  for (int i = optionDrawList_.Size() - 1; i >= 0; i--) {
    if (optionDrawList_[i][OPTIONDRAW_IDX_ID] == id) optionDrawList_.RemoveElementAt(i);
  }
}

// changeIndex goes straight into the entry and must lie between 0 and 9.
void Character2::Proc_updateOptionDraw(int id, int changeIndex, int value) {
  for (int i = 0; i < optionDrawList_.Size(); i++) {
    if (optionDrawList_[i][OPTIONDRAW_IDX_ID] == id) optionDrawList_[i][changeIndex] = value;
  }
}

// Overwrites the alpha given at registration for every tool sprite: the daylight value on the town
// screen, full opacity elsewhere.
void Character2::Update_optionDrawAlpha() {
  const int alpha = udat_->Is_gameForm()
                        ? udat_->Get_timeDayLightAlpha(udat_->Get_timeDay_lightAlphaId(*this))
                        : 255;
  for (int i = 0; i < optionDrawList_.Size(); i++) optionDrawList_[i][OPTIONDRAW_IDX_ALPHA] = alpha;
}

void Character2::Draw_sleepEff(Graphics& g, int ox, int oy, int direct) {
  Draw_sleepEff(g, ox, oy, direct, UserData::GetInstance()->frame_);
}

void Character2::Draw_aura_insert(Graphics& g, int ox, int oy, int updateCnt, int direct,
                                  bool insert, int depth, int alpha) {
  // Two pictures of five frames each: counts 0 to 4 show picture 0, counts 5 to 9 picture 1, and
  // 10 starts over.
  const int frame = Mod(updateCnt, 10) / 5;
  const int x = direct == 2 ? ox - 3 : ox;
  const int y = oy - 1;
  main::AppData& hub = *main::AppData::GetInstance();
  // Drawn straight to the given graphics, where depth and alpha have no effect. Otherwise the mark
  // is queued as an object with a depth 3 below the given one, and g is not used.
  if (!insert) {
    hub.resEffect_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                            RESEFFECT_SEB_EFFECT_AURA01, frame);
    return;
  }
  hub.InsertGameObject(main::AppData::GOBJTYPE_EFFECT_SEB, 0, depth - 3,
                       RESEFFECT_IMG_EFFECT_AURA01, RESEFFECT_SEB_EFFECT_AURA01, frame, x, y, alpha,
                       100);
}

// Stops at 0, so a person without a face flag is left alone. The id is cleared on the very call
// that uses up the time.
void Character2::Update_faceFlag() {
  if (paramI_[PARAMI_FACEFLAG_CNT] < 1) return;
  paramI_[PARAMI_FACEFLAG_CNT] -= 1;
  if (paramI_[PARAMI_FACEFLAG_CNT] == 0) paramI_[PARAMI_FACEFLAG_ID] = 0;
}

// A new face replaces the current one and restarts the full time.
void Character2::Regist_faceFlag(int faceId) {
  paramI_[PARAMI_FACEFLAG_ID] = faceId;
  paramI_[PARAMI_FACEFLAG_CNT] = FACEFLAG_TIME;
}

void Character2::Reset_faceFlag() {
  paramI_[PARAMI_FACEFLAG_ID] = 0;
  paramI_[PARAMI_FACEFLAG_CNT] = 0;
}

}  // namespace quilmar::game
