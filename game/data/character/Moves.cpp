// Moves, move points, the match move lists and damage.
#include "framework/foundation/math/Graph.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/shell/config/MyConfig.h"
#include "game/town/GameUtil.h"

using pivra::morla::graph::Graph;
using quilmar::game::GameUtil;

namespace quilmar::data {

namespace {

// An attacking move: one that has an attack type and is in use.
bool IsAttacking(const ActionData& move) {
  return move.attackType_ != 0 && !move.Check(ActionData::FLAG_NOTUSE);
}

void PushReport(CharacterData& person, int reportId, Ptr<ActionData> move) {
  main::open::OpenReport({.id = reportId, .person = &person, .move = move});
}

}  // namespace

// Builds the list of moves from nothing. Starting moves are first marked in two arrays indexed by
// move id, and then each attacking move gets one entry of id, points and flags. Moves not yet
// learned are listed too, without the FIND flag, so that Find_actionInfo has an entry to mark
// later.
void CharacterData::Init_actionInfo() {
  const auto& moves = apdat().actionData_;
  // Which moves start learned, and with what point.
  Array<int> known(moves.Length());
  Array<int> points(moves.Length());
  for (int r = 0; r < 4; r++) {
    const auto& tree = ActionData::actionRootList[r];
    // A branch that the move tree lacks holds no moves.
    for (int b = 0; b < setActionAry_[r].Length() && tree && b < tree.Length(); b++) {
      const auto branch = tree[b];
      // The number stored for a branch tells how many of its moves are known, counted from the
      // front: 3 means the first three, or fewer if the branch is shorter.
      for (int i = 0; i < setActionAry_[r][b] && i < branch.Size(); i++) {
        known[branch.ElementAt(i)->id_] = 1;
        points[branch.ElementAt(i)->id_] = 0;
      }
    }
  }
  // Extra moves come after the trees, so their own points replace the 0 that a tree gave the same
  // move.
  for (const Array<int>& row : actionSetDataId_addAry_) {
    known[row[0]] = 1;
    points[row[0]] = row[1];
  }
  actionInfoList_.RemoveAllElements();
  for (const auto& move : moves) {
    if (!IsAttacking(*move)) continue;
    actionInfoList_.AddElement(
        Array<int>{move->id_, points[move->id_], known[move->id_] == 1 ? ACTIONINFO_FLAG_FIND : 0});
  }
  Proc_updateUseActionInfoList();
}

// Sorts the learned moves into groups by attack type and adds those that equipment or a type
// grants. The groups are built anew from actionInfoList_ and the slots, so whatever changes
// learned moves or weapon items has to run this again.
void CharacterData::Proc_updateUseActionInfoList() {
  const auto& moves = apdat().actionData_;
  for (auto& group : useActionInfoList_) group.RemoveAllElements();
  for (int i = 0; i < actionInfoList_.Size(); i++) {
    const Array<int> entry = actionInfoList_.ElementAt(i);
    if ((entry[ACTIONINFOIDX_FLAG] & ACTIONINFO_FLAG_FIND) == 0) continue;
    const ActionData& move = *moves[entry[ACTIONINFOIDX_DATAID]];
    const int point = entry[ACTIONINFOIDX_POINT];
    const Array<int> use{move.id_, point};
    switch (move.attackType_) {
      case 2: useActionInfoList_[1].AddElement(use); break;
      case 3: useActionInfoList_[2].AddElement(use); break;
      case 4: {
        const bool ground = move.IsSpProc(ActionData::SPPROCTYPE_START_ABLE_GROUND);
        const bool corner = move.IsSpProc(ActionData::SPPROCTYPE_START_ABLE_CORNER);
        // A move made for the ground or the corner belongs to that group alone until it has 5
        // points; from then on it joins the other group as well.
        if (ground || (corner && point > 4)) useActionInfoList_[3].AddElement(use);
        if (corner || (ground && point > 4))
          useActionInfoList_[4].AddElement(Array<int>{move.id_, point});
        break;
      }
      default: useActionInfoList_[0].AddElement(use); break;
    }
  }
  // These moves come from the worn item and need not be learned. One without an entry in the list
  // counts with 0 points.
  for (int slot = 0; slot < EQUIP_NUM; slot++) {
    const Ptr<ItemData> item = Get_equipData(slot, 0);
    if (!item) continue;
    Ptr<ActionData> move;
    if (item->IsSpProc(ItemData::SPPROCTYPE_ATTACK_WEAPON)) {
      move = ActionData::data_weaponAttack;
    } else if (item->IsSpProc(ItemData::SPPROCTYPE_ATTACK_POISONMIST)) {
      move = ActionData::data_poisonMist;
    }
    if (move)
      useActionInfoList_[0].AddElement(Array<int>{move->id_, Get_actionInfoPoint(move->id_)});
  }
  // A type whose skill is SKILLTYPE_FOUL grants both weapon moves without an item.
  for (int slot = 0; slot < EQUIP_TYPENUM; slot++) {
    const Ptr<TypeData> type = Get_equipTypeData(slot);
    if (!type || type->skillInfo_.Length() == 0 ||
        type->skillInfo_[0] != TypeData::SKILLTYPE_FOUL) {
      continue;
    }
    for (const Ptr<ActionData>& move :
         {ActionData::data_weaponAttack, ActionData::data_poisonMist}) {
      if (!move) continue;
      bool held = false;
      const auto group = useActionInfoList_[0];
      // A worn item or an earlier type may have added the move already, and a second copy would
      // put it in the match list twice.
      for (int i = 0; i < group.Size() && !held; i++) held = group.ElementAt(i)[0] == move->id_;
      if (!held) group.AddElement(Array<int>{move->id_, Get_actionInfoPoint(move->id_)});
    }
  }
  // The match lists are made from these groups, so this must come last.
  Proc_updateMatchActionDataList();
}

// Turns the groups into lists of moves under the same index. Lists 5 to 8 get fixed moves that
// need no learning.
void CharacterData::Proc_updateMatchActionDataList() {
  const auto& moves = apdat().actionData_;
  for (int l = 0; l < MATCH_ACTIONLIST_MAX; l++) work_actionDataList[l] = Vector<Ptr<ActionData>>();
  for (int g = 0; g < USEACTION_GROUP_MAX; g++) {
    const auto group = useActionInfoList_[g];
    for (int i = 0; i < group.Size(); i++) {
      work_actionDataList[g].AddElement(moves[group.ElementAt(i)[0]]);
    }
  }
  work_actionDataList[5].AddElement(ActionData::data_ropeBound);
  work_actionDataList[6].AddElement(ActionData::data_ropeBound);
  work_actionDataList[7].AddElement(ActionData::data_connerStay_side);
  work_actionDataList[8].AddElement(ActionData::data_stance);
  if (cfg::MyConfig::DEBUG_CHECK_ELBOWDROP) {
    for (const int l : {3, 4}) {
      work_actionDataList[l] = Vector<Ptr<ActionData>>{ActionData::data_elbowDrop};
    }
  }
}

namespace {

// Gives null when the move has no entry, as for a move that does not attack; callers test for that
// before they read a field.
Array<int> FindEntry(const Vector<Array<int>>& list, int moveId) {
  for (int i = 0; i < list.Size(); i++) {
    if (list.ElementAt(i)[CharacterData::ACTIONINFOIDX_DATAID] == moveId) return list.ElementAt(i);
  }
  return nullptr;
}

}  // namespace

// Marks a move as learned and as new. An id without an entry marks nothing, though the groups are
// still rebuilt.
void CharacterData::Find_actionInfo(int moveId) {
  const Array<int> entry = FindEntry(actionInfoList_, moveId);
  if (entry) entry[ACTIONINFOIDX_FLAG] |= ACTIONINFO_FLAG_FIND | ACTIONINFO_FLAG_NEW;
  Proc_updateUseActionInfoList();
}

// Unlike Find_actionInfo, this does not mark the moves as new. Weapon and poison mist moves are
// left out because items and types grant them.
void CharacterData::Find_actionInfoAll() {
  const auto& moves = apdat().actionData_;
  for (int i = 0; i < actionInfoList_.Size(); i++) {
    const Array<int> entry = actionInfoList_.ElementAt(i);
    const ActionData& move = *moves[entry[ACTIONINFOIDX_DATAID]];
    if (move.IsSpProc(ActionData::SPPROCTYPE_WEAPONATTACK | ActionData::SPPROCTYPE_POISONMIST)) {
      continue;
    }
    entry[ACTIONINFOIDX_FLAG] |= ACTIONINFO_FLAG_FIND;
  }
  Proc_updateUseActionInfoList();
}

bool CharacterData::Is_learnAction(Ptr<ActionData> move) const {
  const Array<int> entry = FindEntry(actionInfoList_, move->id_);
  return entry && (entry[ACTIONINFOIDX_FLAG] & ACTIONINFO_FLAG_FIND) != 0;
}

bool CharacterData::Is_learnAction_new(Ptr<ActionData> move) const {
  const Array<int> entry = FindEntry(actionInfoList_, move->id_);
  return entry && (entry[ACTIONINFOIDX_FLAG] & ACTIONINFO_FLAG_NEW) != 0;
}

// Clears only the new mark. The groups depend on the FIND flag and the points, so they need no
// rebuild here.
void CharacterData::Remove_learnAction_new() {
  for (int i = 0; i < actionInfoList_.Size(); i++) {
    actionInfoList_.ElementAt(i)[ACTIONINFOIDX_FLAG] &= ~ACTIONINFO_FLAG_NEW;
  }
}

int CharacterData::Get_actionInfoPoint(int moveId) const {
  const Array<int> entry = FindEntry(actionInfoList_, moveId);
  return entry ? entry[ACTIONINFOIDX_POINT] : 0;
}

// Adds points, which may be negative, and reports once when a ground or corner move reaches 5, the
// point from which Proc_updateUseActionInfoList offers it in both groups.
bool CharacterData::Add_actionInfoPoint(int moveId, int add, bool isEvent) {
  const Array<int> entry = FindEntry(actionInfoList_, moveId);
  if (!entry) return false;
  entry[ACTIONINFOIDX_POINT] += add;
  const Ptr<ActionData> move = apdat().actionData_[moveId];
  if (move->IsSpProc(ActionData::SPPROCTYPE_START_ABLE_GROUND |
                     ActionData::SPPROCTYPE_START_ABLE_CORNER) &&
      (entry[ACTIONINFOIDX_FLAG] & ACTIONINFO_FLAG_AIRABLE_REPORT) == 0 &&
      entry[ACTIONINFOIDX_POINT] >= 5) {
    // The mark is set even when no report is opened, so a move that reached 5 silently is not
    // reported later.
    entry[ACTIONINFOIDX_FLAG] |= ACTIONINFO_FLAG_AIRABLE_REPORT;
    if (isEvent) PushReport(*this, main::open::ReportIds::REPORTID_ACTION_AIR_ABLE, move);
  }
  return false;
}

// Looks for moves of one attack type whose conditions now hold. It opens a report and raises the
// event flag but does not mark the move as learned; Find_actionInfo does that.
void CharacterData::Check_learnAction(int attackType) {
  for (const auto& row : apdat().actionData_) {
    const Ptr<ActionData> move = row;
    if (move->attackType_ != attackType || move == ActionData::data_holdDown ||
        move->IsSpProc(ActionData::SPPROCTYPE_EQUIP_ATTACK) || Is_learnAction(move)) {
      continue;
    }
    // Every term of the three lists must hold, each giving an id and the least level. A move
    // without terms passes at once.
    bool met = true;
    for (const Array<int>& term : move->learn_attackTypeLv_) {
      met = met && Get_attackType_lv(term[0]) >= term[1];
    }
    for (const Array<int>& term : move->learn_actionLv_) {
      met = met && Get_actionInfoPoint(term[0]) >= term[1];
    }
    for (const Array<int>& term : move->learn_skillLv_) {
      met = met && Get_skill_lv(term[0]) >= term[1];
    }
    if (!met) continue;
    PushReport(*this, main::open::ReportIds::REPORTID_ACTION_LEARN, move);
    occur_learnActionEvent = true;
  }
}

// Moves the points above 5 from each move into the pool of its attack type: a move with 8 keeps 5
// and hands over 3. Keeping 5 preserves the use in both the ground and corner groups.
void CharacterData::Reset_attackTypePoint() {
  for (const auto& row : apdat().actionData_) {
    if (!row->Is_attackData()) continue;
    const int point = Get_actionInfoPoint(row->id_);
    if (point <= 5) continue;
    Add_attackType_point(row->attackType_, point - 5);
    Add_actionInfoPoint(row->id_, 5 - point, false);
  }
}

// Picks a random move, preferring quick ones that involve at most one character. When none
// qualifies the choice is made from all of them, and an empty list gives the punch, so there is
// always an id to return.
int CharacterData::Get_counterActionDataId(const Vector<Ptr<ActionData>>& moves) {
  if (moves.IsEmpty()) return ActionData::data_punch->id_;
  workCounterActionDataList.RemoveAllElements();
  for (int i = 0; i < moves.Size(); i++) {
    const Ptr<ActionData> move = moves.ElementAt(i);
    if (move->Get_startAttackTime() <= 12 && move->Get_charaNum() <= 1) {
      workCounterActionDataList.AddElement(move);
    }
  }
  const auto& from = workCounterActionDataList.IsEmpty() ? moves : workCounterActionDataList;
  return from.ElementAt(GameUtil::Random(from.Size()))->id_;
}

// Works in numbered steps, each on the result of the one before, so changing their order changes
// the damage. With rand false no random number is drawn.
int CharacterData::Get_damageValue(Ptr<ActionData> move, bool rand, int work_addPoint,
                                   bool isRopeBonus, bool isCornerBonus, bool isCritical) const {
  // 1. The evaluation the move draws on, weighted by the move's parameter weights.
  int weighted = 0;
  int weights = 0;
  for (int p = 0; p < PARAMID_MAX; p++) {
    const int w = move->calDamageRateAry_[p];
    weighted += Get_paramEva(p) * w;
    weights += w;
  }
  // A weighted mean: evaluations of 600 and 300 with weights 2 and 1 give 500. A move without
  // weights gets 0 instead of a division by zero.
  const int a = weights < 1 ? 0 : weighted / weights;
  // 2 to 5. The base damage raised by the points of the move.
  const int b = move->baseDamage_;
  const int p = work_addPoint + Get_actionInfoPoint(move->id_);
  // The goal for a practised move, eased between 150 and 300 percent of the base as the evaluation
  // nears 1000, and at least 15 above the base.
  const int h = std::max(Graph::Easing(b * 150 / 100, b * 300 / 100, 1000, a, -30), b + 15);
  // Five points cover half the way to that goal: a base of 20 and a goal of 40 give 30.
  int d = b + (h - b) * std::min(p, 5) / 10;
  const int attackType = move->attackType_;
  if (p > 5) {
    // Past five points the attack type sets the pace, with no upper limit. In the same example
    // type 1 has x = 14, so ten points add 7 and make 37, while type 2 reaches 34.
    const int pct = attackType == 1 ? 70 : attackType == 2 ? 40 : attackType == 3 ? 70 : 55;
    const int x = pct * (h - b) / 100;
    d += (p - 5) * x / 10;
  }
  // 6. Ropes, corners and critical hits.
  const bool bonus = isRopeBonus || isCornerBonus;
  float k = 1.0f;
  if (attackType == 1) {
    k = bonus ? 1.5f : 1.0f;
  } else if (attackType >= 2 && attackType <= 4) {
    k = bonus ? 1.2f : 1.0f;
  }
  // A critical hit counts here only without a rope or corner bonus, so the factors do not stack.
  if (isCritical && !bonus) k *= 1.2f;
  const int e = ToInt(k * static_cast<float>(d));
  // 7 to 10. The evaluation's share and its multiplier.
  const int f =
      cfg::MyConfig::DEBUG_CHECK_MATCH_KO && move != ActionData::data_holdDown ? e + 500 : e;
  // The share runs up to ten times e, or nine for type 3, and the multiplier from 1 at an
  // evaluation of 600 to 3 at 1000. At 1000 an e of 30 of another type gives (30 + 300) * 3 = 990.
  const int g = Graph::Easing(0, e * (attackType == 3 ? 9 : 10), 1000, a, -30);
  const float m = Graph::Easing(1.0f, 3.0f, 400.0f, static_cast<float>(a - 600), -30.0f);
  int l = ToInt(static_cast<float>(f + g) * m);
  // 11. Heel moves grow with the heel skill.
  if (move->IsSpProc(ActionData::SPPROCTYPE_HEEL_ACTION) && SkillData::data_heel) {
    const int heel = Get_skill_lv(SkillData::data_heel->id_);
    const float c = attackType == 4 ? 1.5f : 0.8f;
    // The first 20 levels count in full, the next 20 at 0.8 and those past 40 at 0.6. Level 30
    // gives type 1 a factor of 1 + 0.8 + 0.32 = 2.12, and level 20 gives type 4 a factor of 2.5.
    float o = 1.0f + c * static_cast<float>(std::min(heel, 20)) / 20.0f;
    if (heel > 20) o += 0.8f * c * static_cast<float>(std::min(heel - 20, 20)) / 20.0f;
    if (heel > 40) o += 0.6f * c * static_cast<float>(heel - 40) / 20.0f;
    l = ToInt(o * static_cast<float>(l));
  }
  // 12. Types that strengthen this attack type.
  for (int slot = 0; slot < EQUIP_TYPENUM; slot++) {
    const Ptr<TypeData> type = Get_equipTypeData(slot);
    if (type) {
      l = type->Get_typeSkillBonus(TypeData::SkillObject(move),
                                   TypeData::SKILLTYPE_ATTACKTYPEDAMAGE_UP, l);
    }
  }
  // 13. The random spread.
  if (l >= 1 && rand) {
    // The spread is a fifth of the damage but at least 3: damage of 100 varies from -10 to +9. A
    // critical hit gains at least 1, and the result does not fall below 1.
    const int s = std::max(l * 20 / 100, std::max(3, std::min(5, e / 2)));
    int v = GameUtil::Random(s) - s / 2;
    if (isCritical) v = std::max(v, 1);
    l = std::max(l + v, 1);
  }
  return l;
}

// A stored -1 means that no finishing move is chosen for this index, and gives null.
Ptr<ActionData> CharacterData::Get_finishActionData(int index) const {
  const int id = paramI_[PARAMI_FINISH_ACTION1 + index];
  return id == -1 ? nullptr : Ptr<ActionData>(apdat().actionData_[id]);
}

void CharacterData::Set_lastUseDataId(int dataId, bool isPoisonMist) {
  paramI_[isPoisonMist ? PARAMI_LASTUSE_DATAID_POISONMIST : PARAMI_LASTUSE_DATAID_WEAPONATTACK] =
      dataId;
}

int CharacterData::Get_lastUseDataId(bool isPoisonMist) const {
  return paramI_[isPoisonMist ? PARAMI_LASTUSE_DATAID_POISONMIST
                              : PARAMI_LASTUSE_DATAID_WEAPONATTACK];
}

}  // namespace quilmar::data
