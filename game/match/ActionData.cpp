/*
 * Turns rows of the move table into step-by-step animations and answers questions about them by
 * frame count. Load fills the columns, Init derives the numbers of steps and persons, and Setting,
 * once the whole table is there, binds the named rows and groups the moves by attack type. The
 * timing methods count a step as its time plus its wait; Set_drawParam uses the same measure to
 * find the current step and blends from the previous pose into it. The named rows are shared by
 * the whole program, and many methods compare the row with them, so Setting has to run first. The
 * last methods widen the step and person tables when their numbers grow.
 */
#include "game/match/ActionData.h"

#include "Columns.h"
#include "framework/foundation/math/Graph.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/form/MyFormBase.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

using game::GameUtil;
using pivra::morla::graph::Graph;
using pivra::morla::util::Language;

ActionData::ActionData() { Init(); }

// Init has to follow Load: it measures the loaded lists, and before loading both numbers would
// come out as 0.
ActionData::ActionData(const String& src) {
  Load(src);
  Init();
}

// Cells are picked by column constant, so the order of these lines does not matter. The `table`
// helper reads cells holding a list per step with an entry per person, hence the [step][person]
// indexing used later.
void ActionData::Load(const String& src) {
  namespace column = columns::move;
  const TableCells cells(src);
  const auto table = [&](int cell) { return GameUtil::Load_intAry2(cells.Text(cell)); };
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  workSetDataId_ = cells.Int(column::ROLE);
  attackType_ = cells.Int(column::TYPE);
  common_animeTime_ = cells.IntList(column::TIME);
  common_animeTimeWait_ = cells.IntList(column::WAIT);
  chara_ox_anime_ = table(column::X);
  chara_oy_anime_ = table(column::Y);
  chara_ox_fix_ = table(column::FIX_X);
  chara_oy_fix_ = table(column::FIX_Y);
  chara_seb_ = table(column::POSE);
  chara_sebF_ = table(column::FRAME);
  chara_direct_ = table(column::FACING);
  chara_rotate_ = table(column::TURN);
  chara_moveEasingX_ = table(column::EASE_X);
  chara_moveEasingY_ = table(column::EASE_Y);
  chara_moveParabolaX_ = table(column::HOP_X);
  chara_moveParabolaY_ = table(column::HOP_Y);
  chara_moveX_ = table(column::TRAVEL_X);
  chara_moveY_ = table(column::TRAVEL_Y);
  rotateAnime_ = cells.IntList(column::SMOOTH);
  attack_judge_ = cells.IntList(column::STRIKE);
  attack_throwTiming_ = cells.IntList(column::THROW);
  attack_offLen_ = cells.IntList(column::REACH);
  attack_dis_ = cells.IntList(column::RADIUS);
  attack_postureDamage_ = cells.IntList(column::POSTURE);
  attack_hitStop_ = cells.IntList(column::HIT_STOP);
  effPos_ = cells.IntList(column::SPARK);
  attack_postureActionDataId_ = cells.IntList(column::HIT_LYING);
  regist_damageDataId_ = cells.Int(column::DAMAGE_MOTION);
  regist_finishAnimeDataId_ = cells.Int(column::THEN);
  regist_finishAnimeDataId_damage_ = cells.Int(column::LYING);
  actionAfterglow_ = cells.Int(column::AFTERGLOW);
  jumpAnimeIndex_ = cells.IntList(column::JUMP_STEPS);
  jumpAttackHeight_ = cells.Int(column::JUMP_HEIGHT);
  jumpAttackTime_ = cells.Int(column::JUMP_TIME);
  loopRangeIndex_ = cells.IntList(column::LOOP_RANGE);
  baseDamage_ = cells.Int(column::DAMAGE);
  calDamageRateAry_ = cells.IntList(column::WEIGHTS);
  decreStamina_ = cells.Int(column::STAMINA);
  decreStamina_target_ = cells.Int(column::STAMINA_TARGET);
  rank_ = cells.Int(column::RANK);
  icon_ = cells.Int(column::ICON);
  commentaryAnime_comment_dataId_ = cells.IntList(column::START_LINES);
  commentaryAnime_priority_ = cells.Int(column::START_PRIORITY);
  commentaryAnime_rate_ = cells.Int(column::START_RATE);
  commentaryAnime_time_ = cells.Int(column::START_TIME);
  commentaryHit_comment_dataId_ = cells.IntList(column::HIT_LINES);
  commentaryHit_priority_ = cells.Int(column::HIT_PRIORITY);
  commentaryHit_rate_ = cells.Int(column::HIT_RATE);
  commentaryHit_time_ = cells.Int(column::HIT_TIME);
  scaleEffStartIndex_ = cells.Int(column::ZOOM);
  learn_attackTypeLv_ = table(column::LEARN_TYPES);
  learn_actionLv_ = table(column::LEARN_MOVES);
  learn_skillLv_ = table(column::LEARN_SKILLS);
  xls_editRoot_ = cells.Int(column::BRANCH);
  comboNameAry_ = cells.TextList(column::COMBO_NAME);
  // Chinese texts may part the pieces with the full-width ampersand.
  if ((form::MyFormBase::Zh() || form::MyFormBase::Zh_CN()) && comboNameAry_.Length() == 1) {
    // A single piece means that the usual split found nothing to part, so the raw cell is split
    // again. A name already in several pieces stays as it is.
    comboNameAry_ = pivra::morla::util::StringUtil::Split(cells.Text(column::COMBO_NAME), "＆",
                                                          true, false, false);
  }
  flag_ = cells.Int(column::FLAG);
}

// Persons are counted in the first step of `chara_ox_anime_` alone and steps in
// `common_animeTime_`; the other tables are expected to match. Five times with two X offsets per
// step give 5 steps and 2 persons. A row without steps gets 0 persons, as there is no first step
// to measure.
void ActionData::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  paramI_[PARAMI_CHARANUM] = chara_ox_anime_.Length() > 0 ? chara_ox_anime_[0].Length() : 0;
  paramI_[PARAMI_ANIMENUM] = common_animeTime_.Length();
}

void ActionData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

void ActionData::Forget_namedRows() {
// QUILMAR_ACTION_ROWS applies the given macro to each pair of key and name. The same list serves
// for clearing here and binding in Setting, so a name added to it is covered by both.
#define QUILMAR_ACTION_ROW_CLEAR(key, name) data_##name = nullptr;
  QUILMAR_ACTION_ROWS(QUILMAR_ACTION_ROW_CLEAR)
#undef QUILMAR_ACTION_ROW_CLEAR
}

void ActionData::Setting() {
  // A reload of the tables binds anew: no row of the old table may stay named.
  Forget_namedRows();
  // The keys become case labels, so a key listed twice does not compile. If two rows carry the
  // same key, the later one in the table wins. A name whose key is in no row stays null, and rows
  // with other keys are passed over.
  for (const Ref<ActionData>& row : main::AppData::GetInstance()->actionData_) {
    switch (row->workSetDataId_) {
#define QUILMAR_ACTION_ROW_BIND(key, name) \
  case key: data_##name = row; break;
      QUILMAR_ACTION_ROWS(QUILMAR_ACTION_ROW_BIND)
#undef QUILMAR_ACTION_ROW_BIND
      default: break;
    }
  }
  Set_actionRootList();
}

// Builds, for each attack type, a list of branches with the moves of each in table order. If a
// type has rows with branches 0, 2 and -1, it gets three branches, the middle one empty, and the
// -1 row is left out.
void ActionData::Set_actionRootList() {
  const auto& rows = main::AppData::GetInstance()->actionData_;
  for (int type = ATTACKTYPE_BLOW; type <= ATTACKTYPE_AIR; type++) {
    // Starting from 0 gives even a type without any row one empty branch, and keeps a lone -1 from
    // making the size 0.
    int most = 0;
    for (const Ref<ActionData>& row : rows) {
      if (row->attackType_ == type) most = std::max(most, row->xls_editRoot_);
    }
    Array<Vector<Ptr<ActionData>>> branches(most + 1);
    // Gives each branch a list of its own before rows are added, so a branch number no row uses
    // still holds an empty list.
    for (int b = 0; b < branches.Length(); b++) branches[b] = Vector<Ptr<ActionData>>();
    for (const Ref<ActionData>& row : rows) {
      // The -1 test also guards the index in the next line.
      if (row->attackType_ == type && row->xls_editRoot_ != -1) {
        branches[row->xls_editRoot_].AddElement(row);
      }
    }
    // Type 1 goes into slot 0.
    actionRootList[type - 1] = branches;
  }
}

int ActionData::Get_common_animeTime(int animeIndex) const {
  // The slow mode lengthens each step by 20 counts. The timing methods read step times through
  // here, so totals, step search and drawing stretch together; reading `common_animeTime_`
  // directly would put them out of step.
  return common_animeTime_[animeIndex] + (IS_DEBUGMODE_SLOW ? 20 : 0);
}

int ActionData::Get_sumAnimeTime() const {
  int sum = 0;
  for (int i = 0; i < Get_animeNum(); i++)
    sum += Get_common_animeTime(i) + common_animeTimeWait_[i];
  return sum;
}

// Finds the step whose span holds the count. With two steps of time 4 plus wait 2, counts 0 to 5
// give step 0 and 6 to 11 step 1. From 12 on the last step is held, and a move without steps gives
// 0.
int ActionData::Get_animeIndex(int animeCnt) const {
  const int n = Get_animeNum();
  int end = 0;
  for (int i = 0; i < n; i++) {
    end += Get_common_animeTime(i) + common_animeTimeWait_[i];
    if (end > animeCnt) return i;
  }
  return n > 0 ? n - 1 : 0;
}

int ActionData::Get_animeIndex2_loop(int animeCnt) const {
  const int total = Get_sumAnimeTime();
  // A move with no length would otherwise be a division by zero.
  if (total == 0) return 0;
  // With a total of 12, count 30 becomes 6 and falls in the second of two steps of 6.
  return Get_animeIndex(Mod(animeCnt, total));
}

// The reverse of Get_animeIndex: the first count of a step, so step 1 after a step of 6 gives 6.
// An index equal to the number of steps gives the full length; a larger one would read past the
// lists.
int ActionData::Get_animeCnt_fromAnimeIndex(int animeIndex) const {
  int start = 0;
  for (int i = 0; i < animeIndex; i++) start += Get_common_animeTime(i) + common_animeTimeWait_[i];
  return start;
}

bool ActionData::Is_existAttackJudge(int animeCnt) const {
  const int step = Get_animeIndex(animeCnt);
  // The list may be shorter than the animation; steps it does not cover do not strike. A count
  // past the end is judged by the last step.
  return step < attack_judge_.Length() && attack_judge_[step] == 1;
}

bool ActionData::Is_throwAttackTiming(int animeCnt) const {
  const int step = Get_animeIndex(animeCnt);
  return step < attack_throwTiming_.Length() && attack_throwTiming_[step] == 1;
}

// Asks for the sum over all steps (-1) without bonuses. A move is an attack by its posture damage
// alone; `baseDamage_` plays no part.
bool ActionData::Is_attackData() const { return Get_postureDamage(false, false, -1) > 0; }

// The bonuses multiply: 5 with both becomes 20. The sum is needed even when one step is asked for,
// because the corner bonus depends on the whole move doing damage. Submissions return before
// either bonus applies.
int ActionData::Get_postureDamage(bool ropeBonus, bool cornerBonus, int animeIndex) const {
  int sum = 0;
  for (const int damage : attack_postureDamage_) sum += damage;
  int value = animeIndex == -1 ? sum : attack_postureDamage_[animeIndex];
  if (IsSpProc(SPPROCTYPE_SUBMISSION)) return value;
  if (ropeBonus) value *= 2;
  if (cornerBonus && sum > 0) value *= 2;
  return value;
}

// Adds up the steps before the first one that strikes. If none does, the result is the length of
// the whole move.
int ActionData::Get_startAttackTime() const {
  int start = 0;
  for (int i = 0; i < Get_animeNum(); i++) {
    if (i < attack_judge_.Length() && attack_judge_[i] == 1) return start;
    start += Get_common_animeTime(i) + common_animeTimeWait_[i];
  }
  return start;
}

int ActionData::Get_attackJudgeDisMax() const {
  int most = 0;
  for (const int dis : attack_dis_) most = std::max(most, dis);
  return most;
}

// Takes the step with the widest radius, the first one on a tie, and adds half that radius to the
// offset of the same step: radius 30 and offset 10 give 25. Needs at least one step, since entry 0
// is read in any case.
float ActionData::Get_attackLen() const {
  int step = 0;
  for (int i = 0; i < attack_dis_.Length(); i++) {
    if (attack_dis_[i] > attack_dis_[step]) step = i;
  }
  return static_cast<float>(attack_dis_[step]) * 0.5f + static_cast<float>(attack_offLen_[step]);
}

int ActionData::Get_hitStopCnt(int animeIndex) const { return attack_hitStop_[animeIndex]; }

// Only offsets above 0 count; negative ones and the corrections in `chara_oy_fix_` are not looked
// at.
bool ActionData::Is_have_charaOyAnimeParam() const {
  for (const Array<int>& step : chara_oy_anime_) {
    for (const int oy : step) {
      if (oy > 0) return true;
    }
  }
  return false;
}

bool ActionData::Is_action_down() const {
  return Is(data_down_supine_headBack) || Is(data_down_supine_headFront) ||
         Is(data_down_prone_headBack) || Is(data_down_prone_headFront) ||
         Is(data_down_supine_headBack_damage) || Is(data_down_supine_headFront_damage) ||
         Is(data_down_prone_headBack_damage) || Is(data_down_prone_headFront_damage);
}

// Overlaps with Is_action_down: the four lying rows of the damage kind answer true to both, while
// the plain lying rows count as down only.
bool ActionData::Is_action_damage() const {
  return Is(data_hit_small) || Is(data_hit_middle) || Is(data_down_supine_headBack_damage) ||
         Is(data_down_supine_headFront_damage) || Is(data_down_prone_headBack_damage) ||
         Is(data_down_prone_headFront_damage);
}

bool ActionData::Is_cornerStay() const {
  return Is(data_connerStay_side) || Is(data_connerStay_up) || Is(data_connerStay_down);
}

ActionData::DrawParam ActionData::Set_drawParam(int charaIndex, int updateCnt, int updateCntAll,
                                                Vector3D& addGPos, Ptr<game::Character2> chara,
                                                bool isFacingRight) const {
  const int total = Get_sumAnimeTime();
  const int n = Get_animeNum();
  // Only `updateCnt` is wrapped. `updateCntAll` keeps running, because the other overload needs it
  // to tell the first pass of a loop from later ones.
  if (IsSpProc(SPPROCTYPE_ANIMELOOP) && total != 0) updateCnt = Mod(updateCnt, total);
  int step = n > 0 ? n - 1 : 0;
  int count = 0;
  int end = 0;
  for (int i = 0; i < n; i++) {
    const int start = end;
    end += Get_common_animeTime(i) + common_animeTimeWait_[i];
    // The last step takes whatever lies beyond the end, so its count keeps growing: with two steps
    // of 6, count 8 gives step 1 at 2 and count 15 gives step 1 at 9.
    if (end > updateCnt || i == n - 1) {
      step = i;
      count = updateCnt - start;
      break;
    }
  }
  return Set_drawParam(charaIndex, updateCnt, updateCntAll, step, count, addGPos, chara,
                       isFacingRight);
}

// Works from a step and the count inside it. The pose is returned, while the person's own movement
// for this one count goes out through `addGPos`, of which only x and y are written.
ActionData::DrawParam ActionData::Set_drawParam(int charaIndex, int /*updateCnt*/, int updateCntAll,
                                                int animeIndex, int animeCnt, Vector3D& addGPos,
                                                Ptr<game::Character2> chara,
                                                bool isFacingRight) const {
  const int s = animeIndex;
  const int c = animeCnt;
  const int ci = charaIndex;
  // The time without the wait, so the count can run past it while the step is waiting.
  const int length = Get_common_animeTime(s);
  const int ox = chara_ox_anime_[s][ci];
  const int oy = chara_oy_anime_[s][ci];
  const int ex = chara_moveEasingX_[s][ci];
  const int ey = chara_moveEasingY_[s][ci];
  const int mx = chara_moveX_[s][ci];
  const int my = chara_moveY_[s][ci];
  const int px = chara_moveParabolaX_[s][ci];
  const int py = chara_moveParabolaY_[s][ci];
  int r1 = chara_rotate_[s][ci];
  DrawParam p;
  p.seb = chara_seb_[s][ci];
  p.sebF = chara_sebF_[s][ci];
  p.direct = chara_direct_[s][ci];
  p.rotate = r1;

  const int total = Get_sumAnimeTime();
  // With a total of 12, counts 0 to 11 are the first pass. The test for 0 comes first to keep the
  // division from running on an empty length.
  const bool firstPass = total == 0 || Div(updateCntAll, total) == 0;
  // Start values for a first step with no saved pose: start and target are equal, so nothing
  // slides in.
  int sx = ox;
  int sy = oy;
  int r0 = r1;
  const bool jumpRotate = IsSpProc(SPPROCTYPE_JUMP_ROTATE);
  // A jump-rotate move starts from the person's saved pose in every pass, the others only in the
  // first and only if their bits do not forbid it. Without a person there is no saved pose to use.
  const bool fromSavedPose =
      jumpRotate ? bool(chara) : chara && firstPass && !IsSpProc(SPPROCTYPE_NOTUSE_PRIINFO);
  if (s > 0) {
    sx = chara_ox_anime_[s - 1][ci];
    sy = chara_oy_anime_[s - 1][ci];
    r0 = chara_rotate_[s - 1][ci];
  } else if (fromSavedPose) {
    sx = chara->paramI_[game::Character2::PARAMI_ANIME_SAVE_AX];
    sy = chara->paramI_[game::Character2::PARAMI_ANIME_SAVE_AY];
    r0 = chara->paramI_[game::Character2::PARAMI_ANIME_SAVE_ROTATE];
  }
  // A 0 makes the turn jump straight to this step's angle. Steps beyond the end of the list are
  // blended.
  if (s < rotateAnime_.Length() && rotateAnime_[s] == 0) r0 = r1;

  // One axis: the offset at this count and the frame's step of the person's own position.
  const auto curve = [&](int from, int to, int move, int easing, int& offset, float& ground) {
    if (easing != 0) {
      offset = Graph::Easing(from, to, length, c, easing);
      // Position is handed out as the difference between this count and the one before, so the
      // caller can add it up. On the straight line, a move of 20 over 10 counts gives 10 - 8 = 2
      // at count 5.
      ground = static_cast<float>(Graph::Easing(0, move, length, c, easing) -
                                  Graph::Easing(0, move, length, c - 1, easing));
    } else {
      offset = GameUtil::RateConvert(c, 0, length, from, to, true);
      ground = static_cast<float>(GameUtil::RateConvert(c, 0, length, 0, move, true) -
                                  GameUtil::RateConvert(c - 1, 0, length, 0, move, true));
    }
  };
  curve(sx, ox, mx, ex, p.ax, addGPos.x_);
  curve(sy, oy, my, ey, p.ay, addGPos.y_);
  // These moves snap to the offsets of the step, except on entering the first step of the first
  // pass, where the slide from the old pose is kept. The ground movement in `addGPos` is left as
  // computed.
  if (IsSpProc(SPPROCTYPE_NOTINANIME) && !(s == 0 && firstPass)) {
    p.ax = ox;
    p.ay = oy;
    p.rotate = r1;
  }
  // Added after the blend, so a correction takes effect at once with its step and does not enter
  // the start position of the next.
  p.ax += chara_ox_fix_[s][ci];
  p.ay += chara_oy_fix_[s][ci];
  const auto hop = [&](int height, int& offset) {
    if (height == 0) return;
    // A step under 4 counts is too short for a curve and gets the whole height on its last count:
    // with length 3, counts 0 and 1 add nothing and count 2 adds it all.
    if (length < 4) {
      if (c == length - 1) offset += height;
    } else {
      offset += ToInt(GameUtil::GetParabolaValue(static_cast<float>(height), length, c, true));
    }
  };
  hop(px, p.ax);
  hop(py, p.ay);

  if (!jumpRotate) {
    // The short way round: 350 to 10 passes 360, not 180.
    const int d = r0 - r1;
    // For 350 to 10, d is 340, so r1 becomes 370 and the remainder below turns 370 back into 10.
    // For 10 to 350, d is -340, so r0 becomes 370 and falls to 350.
    if (Abs(d - 360) < Abs(d + 360) && Abs(d - 360) < Abs(d)) {
      r1 += 360;
    } else if (Abs(d + 360) < Abs(d)) {
      r0 += 360;
    }
    p.rotate = GameUtil::RateConvert(c, 0, length, r0, r1, true);
  } else if (chara) {
    // Turns by a fixed angle per count, with no target: from 0 at 30 per count, count 4 gives 120.
    // Once the jump time is reached, the person's stored end angle takes over.
    p.rotate = r0 + c * chara->paramI_[game::Character2::PARAMI_JUMP_ROTATE_V];
    if (c >= chara->paramI_[game::Character2::PARAMI_JUMP_TIME]) {
      p.rotate = chara->paramI_[game::Character2::PARAMI_JUMP_ROTATE_END];
    }
  }
  p.rotate %= 360;

  // The tables are written for a person facing right. Mirroring turns round the x offset and the x
  // movement, swaps directions 0 with 3 and 1 with 2, and makes an angle of 30 into 330; the
  // second remainder keeps 0 at 0. Heights stay as they are.
  if (!isFacingRight) {
    p.ax = -p.ax;
    p.direct = 3 - p.direct;
    p.rotate = (360 - p.rotate) % 360;
    addGPos.x_ = -addGPos.x_;
  }
  // Has to come after the mirroring, since the person's own direction is already final and must
  // not be flipped.
  if (chara && (Is(data_stance) || Is(data_move) || Is(data_ropeBound) || Is(data_cheer) ||
                Is(data_pose) || !Check(FLAG_MATCHSEB))) {
    p.direct = chara->Get_direct();
  }
  return p;
}

int ActionData::Get_sebId(int charaIndex) const {
  // The cheer row is represented by its second step, so it needs at least two; the other rows use
  // their first.
  return chara_seb_[Is(data_cheer) ? 1 : 0][charaIndex];
}

void ActionData::Draw_categoryIcon(Graphics& g, int ox, int oy, int anchor, int attackType,
                                   int backW, int backH) {
  // The type indexes both the name and the color table without a range check. A type with an empty
  // name draws nothing, not even the background.
  const String name = ATTACKTYPE_NAME[attackType];
  if (name.IsEmpty()) return;
  int x = ox;
  if (anchor & Graphics::ANCHOR_CENTER) {
    x -= backW / 2;
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    x -= backW;
  }
  const auto& color = ATTACKTYPE_BACK_COLOR2[attackType];
  g.FillRect(x, oy, backW, backH, Graphics::GetColorOfRGB(color[0], color[1], color[2]));
  // A badge narrower than the standard gets the smaller font. The text is centered in height from
  // this size: a badge 14 high with size 10 starts 2 pixels down.
  const int size = backW < CATEGORYICON_W ? 8 : 10;
  form::SubFormText::DrawString_colorAndFontSizeLimit(
      g, Language::LT(name), x + backW / 2, oy + (backH - size) / 2, main::AppData::COLOR_WHITE,
      size, Graphics::ANCHOR_CENTER, backW - 4, 7);
}

void ActionData::Draw_categoryIcon(Graphics& g, int ox, int oy, int anchor, int attackType) {
  Draw_categoryIcon(g, ox, oy, anchor, attackType, CATEGORYICON_W, CATEGORYICON_H);
}

void ActionData::Draw_categoryIcon(Graphics& g, int ox, int oy, int anchor) const {
  Draw_categoryIcon(g, ox, oy, anchor, attackType_);
}

// The attack type decides first; only rows outside the four types are looked up among the named
// ones. What matches nothing shares frame 0 with the blows.
int ActionData::Get_categoryIconComboFrame(bool isAirCorner) const {
  switch (attackType_) {
    case ATTACKTYPE_BLOW: return 0;
    case ATTACKTYPE_THROW: return 2;
    case ATTACKTYPE_SUBMISSION: return 4;
    case ATTACKTYPE_AIR: return isAirCorner ? 14 : 6;
    default: break;
  }
  if (Is(data_ropeBound)) return 8;
  if (Is(data_toRope)) return 16;
  if (Is_cornerStay()) return 18;
  if (Is(data_upCorner)) return 10;
  return 0;
}

void ActionData::Draw_categoryIcon_combo(Graphics& g, int ox, int oy, bool isAirCorner) const {
  main::AppData::GetInstance()->resWrestlingCom_->DrawSeb(g, static_cast<float>(ox),
                                                          static_cast<float>(oy), SEB_CATEGORY_ICON,
                                                          Get_categoryIconComboFrame(isAirCorner));
}

void ActionData::Draw_categoryIcon_comboFromAttackType(Graphics& g, int ox, int oy, int attackType,
                                                       bool drawBack) {
  // Gives the same frames as Get_categoryIconComboFrame: type 2 gives 2, type 4 gives 6, and
  // anything outside that range 0. The odd frame after each is the icon without its background.
  int frame =
      attackType >= ATTACKTYPE_THROW && attackType <= ATTACKTYPE_AIR ? 2 * attackType - 2 : 0;
  if (!drawBack) frame++;
  main::AppData::GetInstance()->resWrestlingCom_->DrawSeb(
      g, static_cast<float>(ox), static_cast<float>(oy), SEB_CATEGORY_ICON, frame);
}

Vector<Array<int>> ActionData::Get_calDamageRateList() const {
  // The list outlives the call, so entries of the previous move have to go first.
  calDamageRateList.RemoveAllElements();
  for (int i = 0; i < 7; i++) {
    const int weight = calDamageRateAry_[i];
    if (weight == 0) continue;
    // Weights of 1 to 29 give level 1, 30 to 49 level 2 and 50 or more level 3. Weights of 0 were
    // skipped above. The loop expects seven weights in the row.
    const int level = weight < 30 ? 1 : (weight < 50 ? 2 : 3);
    calDamageRateList.AddElement(Array<int>{i, level});
  }
  // Highest level first, by the game's own exchange order.
  const int n = calDamageRateList.Size();
  // Equal levels may change places: A1, B1, C3 becomes C3, B1, A1, because C is exchanged with A
  // across B. A stable sort would give C, A, B and so alter the order shown.
  for (int p = 0; p < n - 1; p++) {
    for (int q = n - 1; q > p; q--) {
      const Array<int> atP = calDamageRateList.ElementAt(p);
      const Array<int> atQ = calDamageRateList.ElementAt(q);
      if (atP[1] < atQ[1]) {
        calDamageRateList.SetElementAt(atQ, p);
        calDamageRateList.SetElementAt(atP, q);
      }
    }
  }
  return calDamageRateList;
}

int ActionData::Get_damageFontImageId(bool isRopeBonus, bool isCornerBonus, bool isCritical) const {
  // A bonus or critical hit makes a difference only for moves that are not throws or air attacks,
  // as those two use image 2 anyway.
  if (isRopeBonus || isCornerBonus || isCritical) return 2;
  return attackType_ == ATTACKTYPE_THROW || attackType_ == ATTACKTYPE_AIR ? 2 : 17;
}

String ActionData::Get_comboListName() const {
  if (Is(data_ropeBound)) return Language::LT("ﾛｰﾌﾟへ");
  if (Is(data_toRope)) return Language::LT("相手をﾛｰﾌﾟへ");
  if (Is_cornerStay()) return Language::LT("相手をｺｰﾅｰへ");
  if (Is(data_upCorner)) return Language::LT("ｺｰﾅｰに登って");
  return name_;
}

int ActionData::Get_matchManagerComboId(bool /*airCorner*/) const {
  // The four attack types map to ids 0 to 3 by their own number. Rows without such a type go by
  // name, and the rest count as blows.
  if (attackType_ >= ATTACKTYPE_BLOW && attackType_ <= ATTACKTYPE_AIR) return attackType_ - 1;
  if (Is(data_ropeBound)) return COMBOID_ROPE;
  if (Is(data_toRope)) return COMBOID_ROPE_TARGET;
  if (Is_cornerStay()) return COMBOID_CORNER_TARGET;
  if (Is(data_upCorner)) return COMBOID_CORNER;
  return COMBOID_BLOW;
}

// The new number may be stored first because Proc_updateParamAry takes the old one from the length
// of the lists, not from `paramI_`.
void ActionData::Set_animeNum(int num) {
  paramI_[PARAMI_ANIMENUM] = num;
  Proc_updateParamAry();
}

void ActionData::Set_charaNum(int num) {
  paramI_[PARAMI_CHARANUM] = num;
  Proc_updateParamAry();
}

namespace {

Array<int> Lengthened(const Array<int>& list, int length, int fill) {
  Array<int> longer(length);
  for (int i = 0; i < length; i++) longer[i] = i < list.Length() ? list[i] : fill;
  return longer;
}

}  // namespace

// Tables grow but do not shrink. Going from 5 steps to 3 changes only the number in `paramI_`; the
// data of the last two stays and is back in use when the number returns to 5.
void ActionData::Proc_updateParamAry() {
  const int oldSteps = common_animeTime_.Length();
  const int oldPersons = chara_ox_anime_.Length() > 0 ? chara_ox_anime_[0].Length() : 0;
  const int steps = paramI_[PARAMI_ANIMENUM];
  const int persons = paramI_[PARAMI_CHARANUM];
  if (steps > oldSteps) {
    for (Array<int>* list :
         {&common_animeTime_, &common_animeTimeWait_, &attack_judge_, &attack_throwTiming_,
          &attack_offLen_, &attack_dis_, &attack_postureDamage_, &attack_hitStop_}) {
      *list = Lengthened(*list, steps, 0);
    }
    // Filled with 1, unlike the lists above, because 0 would switch off the blended turn in the
    // new steps.
    rotateAnime_ = Lengthened(rotateAnime_, steps, 1);
  }
  // The larger of old and new, so that the resize below does not cut anything off.
  const int rows = std::max(oldSteps, steps);
  const int columns = std::max(oldPersons, persons);
  for (Array<Array<int>>* table :
       {&chara_ox_anime_, &chara_oy_anime_, &chara_ox_fix_, &chara_oy_fix_, &chara_seb_,
        &chara_sebF_, &chara_direct_, &chara_rotate_, &chara_moveEasingX_, &chara_moveEasingY_,
        &chara_moveParabolaX_, &chara_moveParabolaY_, &chara_moveX_, &chara_moveY_}) {
    Proc_updateParamAry2(rows, columns, *table);
  }
  // A new person or step faces right-down rather than up.
  if (persons > oldPersons) {
    for (Array<int>& step : chara_direct_) {
      if (step.Length() > 0 && step[step.Length() - 1] == 0) step[step.Length() - 1] = 1;
    }
  }
  if (steps > oldSteps && rows > 0) {
    for (int& direct : chara_direct_[rows - 1]) {
      if (direct == 0) direct = 1;
    }
  }
}

// Copies into a new table of size1 by size2 and then replaces the old one. Cells the old table
// lacked, also in rows shorter than the rest, become 0; cells outside the new size would be
// dropped, which is why the caller passes the larger sizes.
void ActionData::Proc_updateParamAry2(int size1, int size2, Array<Array<int>>& table) {
  Array<Array<int>> resized(size1);
  for (int i = 0; i < size1; i++) {
    resized[i] = Array<int>(size2);
    for (int j = 0; j < size2; j++) {
      const bool kept = i < table.Length() && j < table[i].Length();
      resized[i][j] = kept ? table[i][j] : 0;
    }
  }
  table = resized;
}

}  // namespace quilmar::data
