// Whether an attacking move connects with its target, and everything a hit or a throw does:
// guard push-back, posture damage shaped by the rest of the exchange, HP damage through the
// damage chain, stamina, the hit record, spark, sound, commentary, combo and voltage, hit stop and
// the target's damage reaction. Also the helpers that a submission hold uses for its own ticks.
#include <cmath>
#include <cstdlib>

#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::ActionData;

namespace {

// Length of the push after a guarded strike. Regist_externalForce divides it by 20, so it begins
// at a speed of 3 per frame.
constexpr float GUARD_PUSH = 60;
constexpr float STRIKE_HEIGHT_RANGE = 40;
constexpr int EFFECT_DAMAGE_POPUP = 7;
constexpr int EFFECT_HIT_SPARK = 8;
constexpr int SE_GUARD = 182;
constexpr int SE_HIT = 140;
// Size of the run of consecutive sounds from SE_HIT among which a strike picks at random.
constexpr int SE_HIT_KINDS = 5;
constexpr int SE_SLAM = 172;
constexpr int SE_SLAM_HEAVY = 173;
constexpr int COMBO_VOLTAGE_HITS = 3;

// Reads 0 for a missing list or an index outside it. For a strike that means no reach and a hit
// distance of 0, which cannot connect. Where 0 would be a valid entry, the caller has to check the
// length itself.
int At(const Array<int>& list, int index) {
  return list && index >= 0 && index < list.Length() ? list[index] : 0;
}

bool Has_bonus(const Character2& chara, int bit) { return chara.Check_gameFlag2(bit); }

// Taken from both people because the hit test accepts the bonus from either. Left on one of them,
// it would strengthen the next hit too.
void Clear_bonuses(Character2& a, Character2& b) {
  const int bits = Character2::GAMEFLAG2_ROPE_BONUS | Character2::GAMEFLAG2_CORNER_BONUS;
  a.Off_gameFlag2(bits);
  b.Off_gameFlag2(bits);
}

}  // namespace

// Counts a reaction as pending in both stages: stored by Regist_damageSaveInfoList or already in
// the action list. Check_attackJudge uses this to stop someone who has just been hit from landing
// a blow.
bool Character2::Is_existDamageAction() const {
  return !damageActionInfoList_.IsEmpty() || !damageSaveInfoList_.IsEmpty();
}

// Each call rolls anew, so a hit asks once and passes the answer on; otherwise damage and figure
// could disagree. In a performance the answer is fixed.
bool Character2::Is_critical() {
  const Ref<SynchroAction> synchro = Get_synchroAction();
  if (synchro && synchro->Check_gameFlag(SynchroAction::GAMEFLAG_ACT_PERFORMANCE)) return true;
  int chance = 5;
  if (const Ptr<data::CharacterData> row = Get_characterData()) {
    const Ptr<ActionData> motion = Get_actionData();
    for (int i = 0; i < 3; i++) {
      const Ptr<data::TypeData> type = row->Get_equipTypeData(i);
      if (!type) continue;
      // The chance runs through the three types in turn. If the first raises 5 to 15, the second
      // starts from 15.
      chance = type->Get_typeSkillBonus(motion, data::TypeData::SKILLTYPE_CRITICALHIT_UP, chance);
    }
  }
  return GameUtil::Random(100) < chance;
}

// Gives a vector of length len from one point towards the other on the ground plane. From (0, 0)
// to (30, 40) with length 60 the distance is 50 and the result (36, 48). It is returned by
// reference to a buffer that the next call overwrites, so use or copy it first.
Character2::Vector3D& Character2::Get_externalForce_moveDis(const Vector3D& fromPos,
                                                            const Vector3D& toPos, float len) {
  const float d = GameUtil::Get_posDis_xz(fromPos, toPos);
  // Two people on the same spot have no direction between them. Without this case the division
  // would fail, so they get no push.
  if (d == 0) {
    externalForce_moveDis.Set(0, 0, 0);
  } else {
    externalForce_moveDis.Set((toPos.GetX() - fromPos.GetX()) / d * len, 0,
                              (toPos.GetZ() - fromPos.GetZ()) / d * len);
  }
  return externalForce_moveDis;
}

// Replaces the current speed instead of adding to it. With a jump time and a height it makes an
// arc: over 20 frames, 40 along x becomes 2 per frame and the top is reached after 10. Without
// them the person slides from one twentieth of the distance per frame, and y is ignored.
void Character2::Regist_externalForce(const Vector3D& moveDis, int jumpTime) {
  paramF_[PARAMF_EXTERNALFRICTION_XZ_] = EXTERNALFORCE_BASE_FRICTION;
  if (jumpTime > 0 && moveDis.GetY() > 0) {
    const int half = jumpTime / 2;
    const float time = static_cast<float>(jumpTime);
    v_.Set(moveDis.GetX() / time, GameUtil::SetVStop(moveDis.GetY(), half), moveDis.GetZ() / time);
    a_.Set(0, GameUtil::SetAStop(moveDis.GetY(), half), 0);
    On_gameFlag2(GAMEFLAG2_IS_AIR | GAMEFLAG2_EXTRA_MOVEY);
    return;
  }
  v_.Set(moveDis.GetX() / 20, 0, moveDis.GetZ() / 20);
  a_.Set(0, 0, 0);
}

void Character2::Regist_hitInfo(int attackType, bool isHit) {
  FixedArray<int, HITINFO_IDX_MAX> entry{};
  entry[HITINFO_IDX_ATTACKTYPE] = attackType;
  entry[HITINFO_IDX_ISHIT] = isHit ? 1 : 0;
  hitInfoList.Add(entry);
}

// Changes the posture damage in place so that the next steps of the exchange can still be carried
// out. It must run before Add_postureDamage. Outside an exchange, or for a hit without posture
// damage, nothing changes.
void Character2::Update_postureDamage(int& postureDamage) {
  if (postureDamage == 0) return;
  const Ref<SynchroAction> synchro = Get_synchroAction();
  if (!synchro) return;
  const int now = Get_postureDamage();
  int next = 0;
  bool cornerClimb = false;
  synchro->Set_afterStep_attackType(next, cornerClimb);
  const bool strikeLater = synchro->Is_afterStep_attackType(ActionData::ATTACKTYPE_BLOW, false);
  if (cornerClimb && next == ActionData::ATTACKTYPE_AIR) {
    // Down for the coming dive.
    if (now + postureDamage < POSTURETYPE_DATA[3]) {
      // Raises the damage to just reach the last threshold. If that were 100 and the target stood
      // at 30, a hit of 20 would become 70.
      postureDamage = std::max(POSTURETYPE_DATA[3] - now, 0);
    }
  } else if (next != ActionData::ATTACKTYPE_AIR && strikeLater) {
    // On its feet for the coming strike.
    const int standing = POSTURETYPE_DATA[1] - 1;
    // Caps the sum one point below the first threshold. If that were 40 and the target stood at
    // 30, a hit of 20 would become 9. A target already above the cap takes 0.
    if (now + postureDamage > standing) postureDamage = std::max(standing - now, 0);
    // A cap cannot help a target that is already past the threshold. If the very next step is a
    // strike, its total is set back to the standing value.
    if (next == ActionData::ATTACKTYPE_BLOW && now >= POSTURETYPE_DATA[1]) {
      Set_postureDamage(standing);
      postureDamage = 0;
    }
  }
}

// Raises damage by team work, in match mode and for formats other than 1. The type skills are
// applied one on another first, then the percentage. 55 with a bonus of 25 gives 68, since the
// division drops the fraction.
int Character2::Proc_tagBonusDamage(int damage) {
  if (!udat_ || !udat_->Is_matchForm()) return damage;
  const int format = udat_->Get_matchEntry_enemy_matchFormat();
  if (format == 1) return damage;
  const Ptr<data::TagData> tag = Get_teamId() == 1 ? udat_->Get_matchEntry_enemy_tagData()
                                                   : udat_->Get_matchEntry_tagData(format);
  if (!tag) return damage;
  if (const Ptr<data::CharacterData> row = Get_characterData()) {
    for (int i = 0; i < 3; i++) {
      const Ptr<data::TypeData> type = row->Get_equipTypeData(i);
      if (!type) continue;
      damage = type->Get_typeSkillBonus(std::monostate{}, data::TypeData::SKILLTYPE_TAG_UP, damage);
    }
  }
  return damage * (100 + tag->Get_teamWorkValue_addDamage()) / 100;
}

// Order matters here: the base value of the move with its bonuses, then the power-up, then the tag
// bonus. Each stage works on the result of the one before. Gives 0 without a character row or a
// move.
int Character2::Get_damageChain(Ptr<ActionData> action, bool isRope, bool isCorner,
                                bool isCritical) {
  const Ptr<data::CharacterData> row = Get_characterData();
  if (!row || !action) return 0;
  int value = row->Get_damageValue(action, true, 0, isRope, isCorner, isCritical);
  value = row->Get_powerUpValue(Get_teamId(), value);
  return Proc_tagBonusDamage(value);
}

// A negative value is damage and a positive one recovery. Both are held between 0 and the maximum.
// Zero takes the recovery path, so a hit without damage shows no figure and does not break a
// lock-up.
void Character2::Add_matchHp(int add, bool eff, int teamId, int seb) {
  if (!udat_ || !udat_->Is_matchForm()) return;
  const int hp = Get_matchHp();
  const int max = Get_matchHpMax();
  const int value = hp + add;
  if (add < 0) {
    // The HP bar shows the loss as one block. The first hit stores the HP before it, and hits
    // during the damage state only restart the timer. From 100, two hits of 10 leave the mark at
    // 100 and the current value at 80.
    const int state = paramI_[PARAMI_MATCHHP_STATE];
    if (state == MATCHHP_STATE_NONE || state == MATCHHP_STATE_EFF) {
      paramI_[PARAMI_MATCHHP_EFF] = hp;
      paramI_[PARAMI_MATCHHP_EFF_START] = hp;
      Change_matchHpState(MATCHHP_STATE_DAMAGE);
    } else if (state == MATCHHP_STATE_DAMAGE) {
      paramI_[PARAMI_MATCHHP_STATECNT] = 0;
    }
    paramI_[PARAMI_MATCHHP_NOW] = value < 0 ? 0 : (value > max ? max : value);
    if (eff && apdat_) {
      const int x = screen_pos_[0] + GameUtil::Random(10) - 5;
      const int y = screen_pos_[1] + GameUtil::Random(10) + 10;
      // The figure of this wrestler's last hit, still in the air, gives way to the new one: the
      // hits of a hold come faster than a figure fades, and would stack over one another.
      const Ptr<data::CharacterData> hit = Get_characterData();
      const int who = hit ? hit->id_ : -1;
      using main::AppDataToolkit;
      auto& effects = apdat_->effect_;
      for (int i = effects.Size() - 1; i >= 0 && who != -1; i--) {
        const Array<int> e = effects.ElementAt(i);
        // Kind and length are tested before the extra values are read, because other effects may
        // have shorter arrays. The id compared here is the one stored as the third extra value
        // below.
        if (e[AppDataToolkit::EFP_KIND] == EFFECT_DAMAGE_POPUP &&
            e.Length() > AppDataToolkit::EFP_EXTRA + 2 && e[AppDataToolkit::EFP_EXTRA + 2] == who) {
          effects.RemoveElementAt(i);
        }
      }
      apdat_->AddEffectVStop(EFFECT_DAMAGE_POPUP, x, y, 0, {seb, std::abs(add), who});
    }
    // Taking damage ends a lock-up at once.
    if (!Is_assembleState(ASSEMBLESTATE_NONE)) Change_assembleState(ASSEMBLESTATE_NONE);
  } else {
    paramI_[PARAMI_MATCHHP_NOW] = value < 0 ? 0 : (value > max ? max : value);
  }
  // Only team 0 has its HP written back to the character row. The opposing side keeps it in this
  // object alone.
  if (teamId == 0) {
    if (const Ptr<data::CharacterData> row = Get_characterData()) {
      row->Set_gameHp(0, paramI_[PARAMI_MATCHHP_NOW]);
    }
  }
}

// Removes every queued reaction with this id, going backwards so that no entry is skipped.
void Character2::Remove_damage_action(int actionDataId_damage) {
  for (int i = damageActionInfoList_.Size() - 1; i >= 0; i--) {
    const Ref<ActionInfo> info = damageActionInfoList_[i];
    if (info && info->Get_actionDataId() == actionDataId_damage)
      damageActionInfoList_.RemoveElementAt(i);
  }
}

// Stores a reaction for later instead of queueing it as an action. Is_existDamageAction already
// counts it from this moment.
void Character2::Regist_damageSaveInfoList(int damage_actionDataId, int damage_directType,
                                           int damage_gameflag, int damage_time,
                                           const Vector3D& hitV, int externalForce,
                                           int externalForceJumpTime) {
  DamageSaveInfo info;
  info.ints[DAMAGE_SAVEINFO_INTARY_ACTIONDATAID] = damage_actionDataId;
  info.ints[DAMAGE_SAVEINFO_INTARY_DIRECTTYPE] = damage_directType;
  info.ints[DAMAGE_SAVEINFO_INTARY_GAMEFLAG] = damage_gameflag;
  info.ints[DAMAGE_SAVEINFO_INTARY_TIME] = damage_time;
  info.ints[DAMAGE_SAVEINFO_INTARY_EXTERNALFORCE] = externalForce;
  info.ints[DAMAGE_SAVEINFO_INTARY_EXTERNALFORCE_JUMPTIME] = externalForceJumpTime;
  info.v.Set(hitV);
  damageSaveInfoList_.Add(info);
}

void Character2::Regist_throwDownEff() {
  // The screen position is brought up to date first, since the effect stays at the point taken
  // from it and does not follow the person.
  Camera::ConvertGlobalToScreen(pos_, screen_pos_);
  // The counter starts at the last value of the timing table, which is the full length of the
  // effect.
  paramI_[PARAMI_THROWDOWN_EFF_CNT] = THROWDOWN_EFF_ANIME[THROWDOWN_EFF_ANIME.Length() - 1];
  paramI_[PARAMI_THROWDOWN_EFF_SPOSX] = screen_pos_[0] + draw_param[0] / 2;
  paramI_[PARAMI_THROWDOWN_EFF_SPOSY] = screen_pos_[1] + draw_param[1] / 2;
  const int se = GameUtil::Random(2) != 0 ? SE_SLAM_HEAVY : SE_SLAM;
  if (udat_ && udat_->Is_matchForm()) {
    if (apdat_) apdat_->PlaySe(se);
  } else {
    PlaySe_inDisp(se);
  }
}

int Character2::Get_referee_3countCnt() const {
  return Is_refereeState(REFEREE_STATE_3COUNT) ? paramI_[PARAMI_REFEREE_STATECNT] : 0;
}

// Builds a new object and drops the former one. A null combo list becomes an empty list, so
// readers need no null test.
void Character2::Regist_comboInfoObjAry(int id, int startPosture,
                                        const Vector<Array<int>>& comboList, int damage, int actNum,
                                        int successNum, const String& comboName,
                                        int comboIconIndex) {
  const Ref<data::ComboInfo> combo = MakeRef<data::ComboInfo>();
  combo->id = id;
  combo->startPosture = startPosture;
  combo->comboList = comboList ? comboList : Vector<Array<int>>();
  combo->damage = damage;
  combo->actNum = actNum;
  combo->successNum = successNum;
  combo->name = comboName;
  combo->comboIconIndex = comboIconIndex;
  comboInfoObjAry_ = combo;
}

// Sets the damage instead of adding to it, but never below the base value for this combo: 40
// against a base of 55 is stored as 55. Does nothing before Regist_comboInfoObjAry has been
// called.
void Character2::Regist_comboInfoDamage(int damage) {
  if (!comboInfoObjAry_) return;
  int value = damage;
  if (const Ptr<data::CharacterData> row = Get_characterData()) {
    value = std::max(value, row->Get_baseComboDamage_fromObjAry(*comboInfoObjAry_));
  }
  comboInfoObjAry_->damage = value;
}

// Tries the move as a strike and then as a throw. They run on different clocks: the strike on the
// animation count of this person, the throw on the action count of the record.
// GAMEFLAG2_ATTACK_JUDGE limits both together to one hit per action.
void Character2::Check_attackJudge(Ptr<ActionInfo> actionInfo) {
  if (!actionInfo) return;
  const Ptr<ActionData> move = actionInfo->Get_actionData();
  if (!move) return;
  const Ref<Character2> target = actionInfo->Get_chara_target();
  const String name = Get_name(true, false, Get_teamId());
  const int k = paramI_[PARAMI_ANIME_CNT];
  if (!Check_gameFlag2(GAMEFLAG2_ATTACK_JUDGE) && move->Is_existAttackJudge(k) &&
      !Is_existDamageAction() && target) {
    Judge_strike(*actionInfo, move, target, name);
  }
  // Tested again because Judge_strike may have set the flag a moment ago; the same move must not
  // count as a throw as well.
  if (Check_gameFlag2(GAMEFLAG2_ATTACK_JUDGE) || !target) return;
  const int c = actionInfo->paramI_[ActionInfo::PARAMI_ACTION_CNT];
  if (!move->Is_throwAttackTiming(c) || Is_existDamageAction()) return;
  Judge_throw(*actionInfo, move, target, name);
}

// Tests ground distance and height separately, and both must hold. The distance is measured from a
// point pushed forward from the attacker, not from the attacker.
bool Character2::Is_strikeReaching(ActionInfo& actionInfo, const Ptr<ActionData>& move,
                                   const Character2& t, int s) {
  const float d = GameUtil::Get_posDis_xz(pos_, t.pos_);
  const float reach = static_cast<float>(At(move->attack_offLen_, s));
  work_chargePos.Set(pos_);
  if (d != 0) {
    // The point moves towards the target by the reach of the step but never past it. At distance
    // 50 with reach 30 it ends 20 short, so a hit distance of 25 connects. The comparison is
    // strict: exactly 25 would miss.
    const float step = std::min(d, reach);
    work_chargePos.Set(pos_.GetX() + (t.pos_.GetX() - pos_.GetX()) / d * step, pos_.GetY(),
                       pos_.GetZ() + (t.pos_.GetZ() - pos_.GetZ()) / d * step);
  }
  const bool ground = GameUtil::Get_posDis_xz(work_chargePos, t.pos_) <
                      static_cast<float>(At(move->attack_dis_, s));
  bool height = false;
  // A lying target is hit from the ground, or by a falling attacker about to touch down. With the
  // ground at 0, height 10, speed -5 and acceleration -1, 10 - 1 - 10 is below 0 and counts. At
  // speed -4 the result is 1 and does not.
  if (t.Is_action_down()) {
    const float vy = v_.GetY();
    height = vy == 0 || (vy < 0 && pos_.GetY() + a_.GetY() + 2 * vy <= Get_groundPosY());
  } else {
    height = std::fabs(t.pos_.GetY() - work_chargePos.GetY()) < STRIKE_HEIGHT_RANGE;
  }
  // A jump attack cannot connect on the way up. Exempt are the elbow drop and moves whose poses
  // carry their own height.
  if (actionInfo.Get_actionType() == ActionInfo::ACTIONTYPE_JUMPATTACK &&
      move != ActionData::data_elbowDrop && v_.GetY() > 0 && !move->Is_have_charaOyAnimeParam()) {
    height = false;
  }
  return ground && height;
}

void Character2::Judge_strike(ActionInfo& actionInfo, const Ptr<ActionData>& move,
                              const Ref<Character2>& target, const String& name) {
  Character2& t = *target;
  const int s = move->Get_animeIndex(paramI_[PARAMI_ANIME_CNT]);
  const bool reaching = Is_strikeReaching(actionInfo, move, t, s);
  const bool damaging =
      actionInfo.paramI_[ActionInfo::PARAMI_NEXTACTION_TYPE] == ActionInfo::NEXTACTION_TYPE_DAMAGE;
  // A miss leaves the judge flag clear, so the following frames of the same attack window test
  // again.
  if (!reaching || !damaging) return;
  Blow blow;
  blow.step = s;
  blow.rope = Has_bonus(*this, GAMEFLAG2_ROPE_BONUS) || Has_bonus(t, GAMEFLAG2_ROPE_BONUS);
  blow.corner = Has_bonus(*this, GAMEFLAG2_CORNER_BONUS) || Has_bonus(t, GAMEFLAG2_CORNER_BONUS);
  blow.fromCorner = actionInfo.Check_gameFlag(ActionInfo::GAMEFLAG_FROM_CORNER);
  blow.critical = Is_critical();
  blow.synchro = Get_synchroAction();
  // Taken before any damage is dealt. Land_strike needs the pose in which the target was struck to
  // choose the reaction.
  blow.targetMotion = t.Get_actionData();
  // A guard turns the damage into a push and records a failed hit. The attack is still spent: the
  // flag is set and the bonuses are cleared below, as after a hit.
  if (blow.targetMotion && blow.targetMotion->Is_action_guard()) {
    t.Regist_externalForce(Get_externalForce_moveDis(pos_, t.pos_, GUARD_PUSH), 0);
    if (blow.synchro) blow.synchro->On_gameFlag(SynchroAction::GAMEFLAG_GUARD_ONECE);
    PlaySe_inDisp(SE_GUARD);
    Regist_hitInfo(move->attackType_, false);
  } else {
    Land_strike(actionInfo, move, target, blow, name);
  }
  On_gameFlag2(GAMEFLAG2_ATTACK_JUDGE);
  Clear_bonuses(*this, t);
}

// Applies a strike that was not guarded. Posture comes first because the new posture selects the
// reaction; then HP and stamina, then the reports, and last the stored reaction.
void Character2::Land_strike(ActionInfo& actionInfo, const Ptr<ActionData>& move,
                             const Ref<Character2>& target, const Blow& blow, const String& name) {
  Character2& t = *target;
  const int s = blow.step;
  const Ptr<ActionData>& targetMotion = blow.targetMotion;
  const bool fist =
      blow.synchro && blow.synchro->Check_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT);
  // A fist fight deals no posture damage, so the exchange of blows does not end with someone
  // falling.
  int posture = fist ? 0 : move->Get_postureDamage(blow.rope, blow.corner, s);
  t.Update_postureDamage(posture);
  t.Add_postureDamage(posture);
  const int newType = t.Get_nowPostureType();
  // An attack from the corner gets the damage and the figure of a critical hit without needing the
  // roll.
  const bool strong = blow.critical || blow.fromCorner;
  const int h = Get_damageChain(move, blow.rope, blow.corner, strong);
  t.Add_matchHp(-h, true, t.Get_teamId(),
                move->Get_damageFontImageId(blow.rope, blow.corner, strong));
  t.Add_staminaValue(-move->decreStamina_target_);
  Regist_hitInfo(move->attackType_, true);
  Show_strikeHit(move, t);
  Report_strikeHit(actionInfo, move, target, h, blow, name);
  // Starts with the reaction given by the record, which remains only if the target is lying and
  // its pose names nothing better.
  int reaction = actionInfo.paramI_[ActionInfo::PARAMI_NEXTACTION_ACTIONDATAID];
  if (t.Is_action_down()) {
    if (newType >= 1 && targetMotion) {
      const int lying = At(targetMotion->attack_postureActionDataId_, newType - 1);
      // The length is checked here because At gives 0 outside the list, and 0 would pass for a
      // real id. Posture type 1 reads entry 0, and -1 in the list means no special reaction.
      const bool listed = newType - 1 < targetMotion->attack_postureActionDataId_.Length();
      if (listed && lying != -1) reaction = lying;
    }
  } else if (newType == 2 || newType == 3) {
    reaction = ActionData::data_hit_middle->id_;
    // A hit this hard ends the wait in the corner. A small one leaves it in place.
    t.Off_gameFlag2(GAMEFLAG2_CORNER_WAIT);
  } else {
    reaction = ActionData::data_hit_small->id_;
  }
  // Comes after the other choices so that it overrides them all.
  if (fist) reaction = ActionData::data_hit_small_fistFight->id_;
  // The target is carried along with the attacker's horizontal speed, without any of its vertical
  // speed.
  t.v_.Set(v_.GetX(), 0, v_.GetZ());
  // Drops queued copies of the same reaction first, so repeated hits restart it instead of lining
  // up several.
  t.Remove_damage_action(reaction);
  t.Regist_damageSaveInfoList(
      reaction, 3 - Get_direct(), actionInfo.paramI_[ActionInfo::PARAMI_NEXTACTION_GAMEFLAG],
      actionInfo.paramI_[ActionInfo::PARAMI_NEXTACTION_TIME], t.v_,
      actionInfo.paramI_[ActionInfo::PARAMI_NEXTACTION_EXTERNALFORCE],
      actionInfo.paramI_[ActionInfo::PARAMI_NEXTACTION_EXTERNALFORCE_JUMPTIME]);
  if (const Ptr<data::CharacterData> row = Get_characterData()) row->Add_matchAttackTypeNum(move);
}

void Character2::Show_strikeHit(const Ptr<ActionData>& move, const Character2& t) {
  // The offset is given for someone facing right and is mirrored for directions 2 and 3.
  int ex = At(move->effPos_, 0);
  const int ey = At(move->effPos_, 1);
  if (Get_direct() == 2 || Get_direct() == 3) ex = -ex;
  if (apdat_) {
    // The spark sits at the midpoint of the two people. With the attacker at x 100, the target at
    // 140 and an offset of 10, it appears at 125. The 18 in y is halved as well and lowers it by 9
    // pixels.
    apdat_->Add_effectAnime(EFFECT_HIT_SPARK, 0, (ex + screen_pos_[0] + t.screen_pos_[0]) / 2,
                            (ey + screen_pos_[1] + t.screen_pos_[1] + 18) / 2, 0);
  }
  int se = 0;
  // Dives sound like a body hitting the mat, so they share the two sounds of a throw.
  if (move->attackType_ == ActionData::ATTACKTYPE_AIR) {
    se = GameUtil::Random(2) != 0 ? SE_SLAM_HEAVY : SE_SLAM;
  } else {
    se = SE_HIT + GameUtil::Random(SE_HIT_KINDS);
  }
  if (udat_ && udat_->Is_matchForm()) {
    if (apdat_) apdat_->PlaySe(se);
  } else {
    PlaySe_inDisp(se);
  }
}

void Character2::Report_strikeHit(ActionInfo& actionInfo, const Ptr<ActionData>& move,
                                  const Ref<Character2>& target, int h, const Blow& blow,
                                  const String& name) {
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  const int team = Get_teamId();
  // A counter is announced as such, in place of the line for the move itself.
  if (actionInfo.Check_gameFlag(ActionInfo::GAMEFLAG_COUNTER_ATTACK)) {
    director->Regist_commentary_fromCommentData(data::CommentaryData::data_counterHit, "", 40, 0);
  } else {
    director->Regist_commentary_fromActionData(move, 1, this, 40, 0, blow.fromCorner ? 1 : 0,
                                               nullptr);
  }
  director->Add_comboInfo(target, move->id_, h);
  if (udat_) udat_->Regist_hitStopCnt(At(move->attack_hitStop_, blow.step), move);
  director->Regist_comboInfo(this, team, move, 1, h, name);
  // A combo earns voltage when its last step is a strike and at least three hits are counted. The
  // count is read after this hit has been passed on above.
  if (move->attackType_ == ActionData::ATTACKTYPE_BLOW && blow.synchro &&
      blow.synchro->Is_actionStepLastStep() &&
      director->Get_combo_hitNum(team) >= COMBO_VOLTAGE_HITS) {
    director->Regist_addVoltage_spSituation(team, MatchManager::ADDVOLTAGE_ID_COMBOLAST_BLOW, name,
                                            false, this);
  }
}

// Applies a throw at its set moment. There is no test for distance, height or guard, and no
// reaction is stored. The rest follows Land_strike: posture, HP, stamina, hit record and reports.
void Character2::Judge_throw(ActionInfo& actionInfo, const Ptr<ActionData>& move,
                             const Ref<Character2>& target, const String& name) {
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  const int team = Get_teamId();
  Character2& t = *target;
  const bool rope = Has_bonus(*this, GAMEFLAG2_ROPE_BONUS) || Has_bonus(t, GAMEFLAG2_ROPE_BONUS);
  const bool corner =
      Has_bonus(*this, GAMEFLAG2_CORNER_BONUS) || Has_bonus(t, GAMEFLAG2_CORNER_BONUS);
  const bool critical = Is_critical();
  // The step comes from the action count, the same clock that Check_attackJudge used for the
  // timing. The animation count could name a different step.
  const int s = move->Get_animeIndex(actionInfo.paramI_[ActionInfo::PARAMI_ACTION_CNT]);
  int posture = move->Get_postureDamage(rope, corner, s);
  // Adjusts the damage to the coming steps before it is added, as for a strike.
  t.Update_postureDamage(posture);
  t.Add_postureDamage(posture);
  const int h = Get_damageChain(move, rope, corner, critical);
  t.Add_matchHp(-h, true, t.Get_teamId(), move->Get_damageFontImageId(rope, corner, critical));
  // A bite does not bring the target down, so it has no slam effect or sound.
  if (move != ActionData::data_bite) t.Regist_throwDownEff();
  t.Add_staminaValue(-move->decreStamina_target_);
  Regist_hitInfo(move->attackType_, true);
  director->Regist_commentary_fromActionData(move, 1, this, 40, 0, 0, nullptr);
  director->Add_comboInfo(target, move->id_, h);
  if (udat_) udat_->Regist_hitStopCnt(At(move->attack_hitStop_, s), move);
  director->Regist_comboInfo(this, team, move, 1, h, name);
  // Closes the judgement for this action. Without it, a further frame that passes the timing test
  // would deal the damage again.
  On_gameFlag2(GAMEFLAG2_ATTACK_JUDGE);
  Clear_bonuses(*this, t);
  // A thrown target is no longer in the corner, so it must not be returned to the corner pose when
  // its move ends.
  t.Off_gameFlag2(GAMEFLAG2_CORNER_WAIT);
  if (const Ptr<data::CharacterData> row = Get_characterData()) row->Add_matchAttackTypeNum(move);
}

}  // namespace quilmar::game
