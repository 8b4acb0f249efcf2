// The give-item scene (type 75): items drop onto a wrestler, the parameter lines count up, the
// game HP refills and an attack-type meter fills; when the player closes the scene every effect
// is written into the wrestler's record. The press conference shows its comments' damage and
// power change with the same scene.
#include "game/subscreens/management/ItemAnime.h"

#include "Rows.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/story/EventData.h"
#include "game/data/world/DelayEvent.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/match/ActionData.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ItemAnimeScene.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using data::CharacterData;
using data::ItemData;
using game::GameUtil;
using game::UserData;
using main::AppData;
using namespace manage;
using namespace itemanime;

namespace {

constexpr int SE_DROP = 15, SE_RECOVER = 1, SE_POWER = 36, SE_HIT = 140;

// Passed to Get_itemUseRawGain as its source of random numbers, so a gain can differ from one
// opening of the scene to the next.
int RandomDraw(int n) { return GameUtil::Random(n); }

// ---- Set-up

void LoadAttackRow(SubForm& f, int attackType) {
  // Rows 11 to 14 of the shared table belong to attack types 1 to 4. The values are copied into
  // workI_ because the meter is stepped on workI_, while the closing step reads the table row.
  const auto& row = ItemAnime::ciaAllInAry[10 + attackType];
  W(f, ItemAnime::WORKI_CIA_AT_ID) = row[ItemAnime::CIAALLIN_ARY_ATTACKTYPE];
  W(f, ItemAnime::WORKI_CIA_AT_START_LV) = row[ItemAnime::CIAALLIN_ARY_START_LV];
  W(f, ItemAnime::WORKI_CIA_AT_START_EXP) = row[ItemAnime::CIAALLIN_ARY_START_EXP];
  W(f, ItemAnime::WORKI_CIA_AT_ADD_DRAW) = row[ItemAnime::CIAALLIN_ARY_ADD_DRAW];
  W(f, ItemAnime::WORKI_CIA_AT_ADD_REST) = row[ItemAnime::CIAALLIN_ARY_ADD_REST];
  // The count restarts for each type; with the previous type's count left in place,
  // KeyOnAttackPage would take the new meter as already past its jump point.
  W(f, ItemAnime::WORKI_CIA_AT_CNT) = 0;
}

// Loads one entry of the all-in queue. Values from GROUP_ATTACK upward carry the attack type as
// the remainder and switch to page 1; smaller ones pick three table rows for the meter lines.
// Nothing here sets page_ back to 0, so attack entries must stay behind the parameter groups in
// the queue.
void PrepareGroup(SubForm& f, int entry) {
  if (entry >= GROUP_ATTACK) {
    f.page_ = 1;
    LoadAttackRow(f, entry - GROUP_ATTACK);
    return;
  }
  for (int line = 0; line < 3; line++) {
    const auto& row = ItemAnime::ciaAllInAry[GROUP_ROWS[entry][line]];
    ItemAnime::Set_meterParam_baseValue(line, 30, row[ItemAnime::CIAALLIN_ARY_VALUE],
                                        row[ItemAnime::CIAALLIN_ARY_MAXVALUE],
                                        row[ItemAnime::CIAALLIN_ARY_ADD]);
    ItemAnime::Set_meterParam_dispAdd(line, 0, row[ItemAnime::CIAALLIN_ARY_VALUE]);
  }
}

// Sums the effects of all chosen items into ciaAllInAry, then queues the pages to show. A false
// result means the scene has already popped itself and the sequence was not built, so the caller
// must not start a state.
bool InitAllIn(SubForm& f, State& s) {
  ItemAnime::ciaAllInParamList = ItemAnime::Create_ciaAllInParamList(f.procType_);
  if (ItemAnime::ciaAllInParamList.IsEmpty()) {
    SubForm::apdat_->Push(SubForm::Make_dialog(f.LT("アイテムを所持していません"), "", 0));
    f.Pop();
    return false;
  }
  CharacterData& c = *f.charaData_;
  // The table is static and outlives a scene, and the loops below add to it, so old sums have to
  // be cleared first.
  for (auto& row : ItemAnime::ciaAllInAry) row.Fill(0);
  int recover = 0;
  FixedArray<int, 5> attackExp{};
  const auto& items = SubForm::apdat_->itemData_;
  for (int e = 0; e < ItemAnime::ciaAllInParamList.Size(); e++) {
    const Array<int>& entry = ItemAnime::ciaAllInParamList[e];
    const int id = entry[ItemAnime::CIAALLIN_PARAMID_DATAID];
    if (id < 0 || id >= items.Length() || !items[id]) continue;
    const ItemData& item = *items[id];
    const int n = entry[ItemAnime::CIAALLIN_PARAMID_NUM];
    const Vector<Array<int>> explain = item.Get_explainInfoList(f.charaData_);
    for (int k = 0; k < explain.Size(); k++) {
      const int param = explain[k][ItemData::ITEM_EXPLAININFO_IDX_PARAMID];
      if (param < 0 || param >= CharacterData::PARAMID_MAX) continue;
      // The gain is rolled once and stored twice. ADD is reduced below to what the parameter can
      // show, while ADD_SAVE keeps the raw sum that Finish_charaItemAnime passes to Add_param.
      const int gain = ItemAnime::Get_itemUseRawGain(
          explain[k][ItemData::ITEM_EXPLAININFO_IDX_VALUE], n, RandomDraw);
      ItemAnime::ciaAllInAry[param][ItemAnime::CIAALLIN_ARY_ADD] += gain;
      ItemAnime::ciaAllInAry[param][ItemAnime::CIAALLIN_ARY_ADD_SAVE] += gain;
    }
    recover += n * item.recoverValue_;
    const Array<int> attack = item.Get_addAttackTypeAry();
    // attack holds a type and the experience one item gives. Types outside 1 to 4 are dropped,
    // which also keeps the index inside attackExp, whose slot 0 stays unused.
    if (attack && attack.Length() >= 2 && attack[0] >= 1 && attack[0] <= 4) {
      attackExp[attack[0]] += n * attack[1];
    }
  }
  for (int p = 0; p < CharacterData::PARAMID_MAX; p++) {
    auto& row = ItemAnime::ciaAllInAry[p];
    const int now = c.Get_param(p, 0);
    // Turns the raw sum into the visible change. If Get_param gives 95 without the gain and 99
    // with it, ADD becomes 4 and the meter runs from 95 to 99, even when the raw sum was 10. The
    // right side reads ADD before it is overwritten.
    row[ItemAnime::CIAALLIN_ARY_ADD] = c.Get_param(p, row[ItemAnime::CIAALLIN_ARY_ADD]) - now;
    row[ItemAnime::CIAALLIN_ARY_VALUE] = now;
    row[ItemAnime::CIAALLIN_ARY_MAXVALUE] = now + row[ItemAnime::CIAALLIN_ARY_ADD];
  }
  if (recover > 0) {
    const int hpMax = c.Get_gameHpMax();
    W(f, ItemAnime::WORKI_CIA_HP1) = c.Get_gameHp(0);
    // The units are already summed over all items, so the count passed is 1. The target is capped:
    // 80 HP plus 50 with a maximum of 100 ends at 100.
    W(f, ItemAnime::WORKI_CIA_HP2) =
        std::min(c.Get_gameHp(0) + ItemAnime::Get_itemUseRecover(1, recover, hpMax), hpMax);
    // Finish_charaItemAnime heals in the all-in modes only when this flag is set.
    W(f, ItemAnime::WORKI_CIA_ALLIN_RECOVER) = 1;
  }
  for (int t = 1; t <= 4; t++) {
    auto& row = ItemAnime::ciaAllInAry[10 + t];
    row[ItemAnime::CIAALLIN_ARY_ATTACKTYPE] = t;
    row[ItemAnime::CIAALLIN_ARY_START_LV] = c.Get_attackType_lv(t);
    row[ItemAnime::CIAALLIN_ARY_START_EXP] = c.Get_attackType_exp(t);
    // The page shows what is granted: these modes grant no types' bonus.
    row[ItemAnime::CIAALLIN_ARY_ADD_DRAW] = attackExp[t];
    row[ItemAnime::CIAALLIN_ARY_ADD_REST] = attackExp[t];
  }
  auto& groups = ItemAnime::ciaAllIn_processParamList;
  groups = Vector<int>();
  // Tests the visible gain, not the raw one, so a group whose parameters cannot rise any further
  // gets no page. Its raw sums are still handed over at the end.
  const auto gains = [](int row) {
    return ItemAnime::ciaAllInAry[row][ItemAnime::CIAALLIN_ARY_ADD] > 0;
  };
  if (gains(0) || gains(1) || gains(3)) groups.Add(GROUP_FIRST);
  if (gains(4) || gains(5) || gains(6)) groups.Add(GROUP_SECOND);
  for (int t = 1; t <= 4; t++) {
    if (ItemAnime::ciaAllInAry[10 + t][ItemAnime::CIAALLIN_ARY_ADD_REST] > 0)
      groups.Add(GROUP_ATTACK + t);
  }
  // Entry 0 is loaded here, which is why NextGroup begins by looking at index + 1.
  if (!groups.IsEmpty()) PrepareGroup(f, groups[0]);
  // Each group adds a run of 3, 4, 5 and the wait 12. Two groups give 0, 1, 2, 3, 4, 5, 12, 3, 4,
  // 5, 12.
  s.sequence = Vector<int>{0, 1, 2};
  for (int i = 0; i < groups.Size(); i++) {
    for (const int state : {3, 4, 5, 12}) s.sequence.Add(state);
  }
  // Items that raise nothing shown still end with a closing wait.
  if (groups.IsEmpty()) s.sequence.Add(12);
  f.Regist_anime_btmCursor(Array<int>{12});
  return true;
}

// Prepares the scene for one kind of item, value1_ units of it. Nothing is written to the wrestler
// yet: targets, rolled gains and granted experience are stored in workI_ and s.lines for
// Finish_charaItemAnime.
void InitOneItem(SubForm& f, State& s) {
  CharacterData& c = *f.charaData_;
  const int count = std::max(f.value1_, 0);
  const ItemData& item = *f.itemData_;
  if (item.recoverValue_ > 0) {
    const int hpMax = c.Get_gameHpMax();
    W(f, ItemAnime::WORKI_CIA_HP1) = c.Get_gameHp(0);
    W(f, ItemAnime::WORKI_CIA_HP2) = std::min(
        c.Get_gameHp(0) + ItemAnime::Get_itemUseRecover(count, item.recoverValue_, hpMax), hpMax);
  }
  const Array<int> attack = item.Get_addAttackTypeAry();
  if (attack && attack.Length() >= 2 && attack[0] >= 1 && attack[0] <= 4) {
    const int t = attack[0];
    W(f, ItemAnime::WORKI_CIA_AT_ID) = t;
    W(f, ItemAnime::WORKI_CIA_AT_START_LV) = c.Get_attackType_lv(t);
    W(f, ItemAnime::WORKI_CIA_AT_START_EXP) = c.Get_attackType_exp(t);
    // With a bonus of 3 and two items worth 5 each, 13 is granted. The sum is stored so that the
    // closing step adds the same amount the meter was given.
    const int granted = c.Get_equipType_attackTypeExpBonus(t) + count * attack[1];
    W(f, ItemAnime::WORKI_CIA_AT_ADD_DRAW) = granted;
    // The meter pours what the wrestler is granted, the types' bonus included.
    W(f, ItemAnime::WORKI_CIA_AT_ADD_REST) = granted;
  }
  const Vector<Array<int>> explain = item.Get_explainInfoList(f.charaData_);
  for (int k = 0; k < explain.Size(); k++) {
    const int param = explain[k][ItemData::ITEM_EXPLAININFO_IDX_PARAMID];
    if (param < 0 || param >= CharacterData::PARAMID_MAX) continue;
    const int raw = ItemAnime::Get_itemUseRawGain(explain[k][ItemData::ITEM_EXPLAININFO_IDX_VALUE],
                                                  count, RandomDraw);
    // Each line keeps the parameter id, the raw gain and the visible gain. The raw gain is applied
    // at the end; the visible one drives the meter.
    s.lines.Add(FixedArray<int, 3>{param, raw, c.Get_param(param, raw) - c.Get_param(param, 0)});
  }
  s.sequence = Vector<int>{0, 1, 2};
  // The draw type picks the middle of the sequence. Type 1 runs 0, 1, 2, 9, 10, 11, 12; type 2
  // runs 0, 1, 2, 6, 7, 8, 10, 11, 12; the rest run 0 to 5 and then 12.
  switch (W(f, ItemAnime::WORKI_CIA_BTM_DRAWTYPE)) {
    case 1:
      for (const int st : {9, 10, 11}) s.sequence.Add(st);
      break;
    case 2:
      for (const int st : {6, 7, 8, 10, 11}) s.sequence.Add(st);
      // State 8 is a wait as well: Step does not let a registered state end by time alone, so it
      // takes a key press to go on to 10.
      f.Regist_anime_btmCursor(Array<int>{8, 12});
      break;
    default:
      for (const int st : {3, 4, 5}) s.sequence.Add(st);
      break;
  }
  s.sequence.Add(12);
  if (W(f, ItemAnime::WORKI_CIA_BTM_DRAWTYPE) != 2) f.Regist_anime_btmCursor(Array<int>{12});
  // At most ten lines get a meter. Further lines are still applied when the scene closes.
  for (int i = 0; i < s.lines.Size() && i < 10; i++) {
    const int now = c.Get_param(s.lines[i][0], 0);
    ItemAnime::Set_meterParam_baseValue(i, 30, now, now + s.lines[i][2], s.lines[i][2]);
    ItemAnime::Set_meterParam_dispAdd(i, 0, now);
  }
}

void Init_charaItemAnime(SubForm& f) {
  State& s = f.Local<State>();
  f.workI_ = Array<int>(ItemAnime::WORKI_CIA_MAX);
  // The all-in modes take their items from a list and need no itemData_; the single mode cannot
  // run without it.
  if (!f.charaData_ || (!AllIn(f) && !f.itemData_)) {
    f.Pop();
    return;
  }
  Ptr<data::PressCommentData> comment;
  if (f.procType_ == ItemAnime::PROCTYPE_CIA_NORMAL &&
      f.procType2_ != ItemAnime::PROCTYPE2_CIA_PRESS_ENEMY && IsPressItem(f)) {
    comment = f.itemData_->Get_pressCommentData();
  }
  const int hpMax = f.charaData_->Get_gameHpMax();
  // A missing or too short effect array counts as 0, which later means no damage and no power
  // change.
  const auto effect = [](const Array<int>& eff, int index) {
    return eff && eff.Length() > index ? eff[index] : 0;
  };
  if (comment) {
    // The effect is a percentage of the maximum HP of charaData_: 15 with a maximum of 300 gives
    // 45. The product is formed in 64 bits so that it cannot overflow before the division.
    W(f, ItemAnime::WORKI_CIA_ENEMY_DAMAGE) = static_cast<int>(
        static_cast<int64_t>(effect(comment->spEff_, data::PressCommentData::SPEFFINDEX_DAMAGE)) *
        hpMax / 100);
    W(f, ItemAnime::WORKI_CIA_ENEMY_POWERUP) =
        effect(comment->spEff_, data::PressCommentData::SPEFFINDEX_POWERUP);
  } else if (f.procType2_ == ItemAnime::PROCTYPE2_CIA_PRESS_ENEMY && f.charaData2_) {
    W(f, ItemAnime::WORKI_CIA_ENEMY_DAMAGE) =
        static_cast<int>(static_cast<int64_t>(effect(f.charaData2_->spEff_,
                                                     data::PressCommentData::SPEFFINDEX_DAMAGE)) *
                         hpMax / 100);
    W(f, ItemAnime::WORKI_CIA_ENEMY_POWERUP) =
        effect(f.charaData2_->spEff_, data::PressCommentData::SPEFFINDEX_POWERUP);
  }
  // Has to be written before InitOneItem, which reads it to choose the sequence.
  W(f, ItemAnime::WORKI_CIA_BTM_DRAWTYPE) = f.value2_;
  Array<int> times(static_cast<int>(ItemAnime::ANIME_TENANTITEM_NEW_USE.size()));
  // One duration per state, indexed by state number. Step treats -1 as no time limit, and state 1
  // ends by the length of the icon drop instead.
  for (int i = 0; i < times.Length(); i++) times[i] = ItemAnime::ANIME_TENANTITEM_NEW_USE[i];
  f.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL, times);
  s.lines = Vector<FixedArray<int, 3>>();
  s.finished = false;
  f.page_ = 0;
  if (AllIn(f)) {
    if (!InitAllIn(f, s)) return;
  } else {
    InitOneItem(f, s);
  }
  f.Proc_animeState_nextOk(s.sequence[0]);
}

// ---- Applying the results

void Damage(SubForm& f, int teamIndex, int damage) {
  UserData& state = *SubForm::udat_;
  // In match format 1 just one wrestler per side is hit: the first non-null one of the joined
  // list, or charaData_ on the other side.
  const bool single = state.Get_matchEntry_enemy_matchFormat() == 1;
  Vector<Ptr<CharacterData>> targets;
  if (teamIndex == 0) {
    const Vector<Ptr<CharacterData>> mine = state.Get_matchJoinCharaDataList(true);
    for (int i = 0; i < mine.Size(); i++) {
      if (!mine[i]) continue;
      targets.Add(mine[i]);
      if (single) break;
    }
  } else if (single || !f.tagData_) {
    targets.Add(f.charaData_);
  } else {
    targets = Shown(f);
  }
  // Every target loses the full amount. It was worked out from the maximum HP of charaData_, not
  // from each target's own.
  for (int i = 0; i < targets.Size(); i++) targets[i]->Add_gameHp(teamIndex, -damage);
}

// Writes the results into the wrestler's record, from the values fixed at Init so that the screen
// and the record agree. The finished flag is set first, so a second call changes nothing, and
// Update_charaItemAnime stops stepping once it is set.
void Finish_charaItemAnime(SubForm& f) {
  State& s = f.Local<State>();
  if (s.finished) return;
  s.finished = true;
  CharacterData& c = *f.charaData_;
  UserData& state = *SubForm::udat_;
  AppData& hub = *SubForm::apdat_;
  const auto& items = hub.itemData_;
  if (!AllIn(f)) {
    const ItemData& item = *f.itemData_;
    const int count = std::max(f.value1_, 0);
    for (int i = 0; i < s.lines.Size(); i++) c.Add_param(s.lines[i][0], s.lines[i][1], "");
    // The length check comes first because the array may be absent or end before the weight entry.
    // The whole batch is converted in one call, not item by item.
    if (item.useCharaParam_ && item.useCharaParam_.Length() > CharacterData::PARAMID_WEIGHT) {
      c.Add_param(CharacterData::PARAMID_WEIGHT,
                  CharacterData::Get_itemUseUpWeight(
                      count * item.useCharaParam_[CharacterData::PARAMID_WEIGHT]),
                  "ｱｲﾃﾑ");
    }
    const int damage = W(f, ItemAnime::WORKI_CIA_ENEMY_DAMAGE);
    // With a rival's comment the player's own side, index 0, takes the damage; otherwise it is
    // side 1.
    if (damage != 0)
      Damage(f, f.procType2_ == ItemAnime::PROCTYPE2_CIA_PRESS_ENEMY ? 0 : 1, damage);
    // Id 0 means the item trains no attack type, as real types start at 1.
    if (W(f, ItemAnime::WORKI_CIA_AT_ID) != 0) {
      c.Add_attackType_exp(W(f, ItemAnime::WORKI_CIA_AT_ID), W(f, ItemAnime::WORKI_CIA_AT_ADD_DRAW),
                           false);
    }
    for (int k = 0; item.xls_addSkillAry_ && k < item.xls_addSkillAry_.Length(); k++) {
      const Array<int>& skill = item.xls_addSkillAry_[k];
      if (skill && skill.Length() >= 2) c.Add_skill_exp(skill[0], count * skill[1]);
    }
    if (item.recoverValue_ > 0) {
      // The maximum HP is read again here, after the parameter gains above, and not taken from
      // Init.
      c.Add_gameHp(0, ItemAnime::Get_itemUseRecover(count, item.recoverValue_, c.Get_gameHpMax()));
    }
    ItemAnime::Find_fromItem(f.charaData_, f.itemData_, true, true);
    // A press comment is no item given.
    if (!IsPressItem(f)) c.Add_itemUseNumMonth(count);
    // Raised only if the comment changed power and the event has not run before. In match format 1
    // the name is wrapped by a text pattern; otherwise it is passed as it is.
    if (IsPressItem(f) && W(f, ItemAnime::WORKI_CIA_ENEMY_POWERUP) > 0 &&
        !hub.CheckAlreadyEvent(rows::EVENT_PRESS_COMMENT_HITS)) {
      String name = state.Get_matchEntry_enemy_name(false);
      if (state.Get_matchEntry_enemy_matchFormat() == 1) name = f.LT("<0>選手", name);
      hub.ExecEvent(rows::EVENT_PRESS_COMMENT_HITS, name, nullptr, -1, -1, 0, -1);
    }
    // The single mode ends without calling Sub_item or raising PARAMI_USEITEM_NUM; both happen
    // only in the all-in branch below.
    return;
  }
  for (int p = 0; p < CharacterData::PARAMID_MAX; p++) {
    c.Add_param(p, ItemAnime::ciaAllInAry[p][ItemAnime::CIAALLIN_ARY_ADD_SAVE], "");
  }
  // Gives null for an id outside the item table, so the loops below check the result before
  // reading from it.
  const auto itemOf = [&items](const Array<int>& entry) -> Ptr<ItemData> {
    const int id = entry[ItemAnime::CIAALLIN_PARAMID_DATAID];
    return id >= 0 && id < items.Length() ? Ptr<ItemData>(items[id]) : nullptr;
  };
  const Vector<Array<int>>& list = ItemAnime::ciaAllInParamList;
  for (int e = 0; e < list.Size(); e++) {
    const Ptr<ItemData> item = itemOf(list[e]);
    const int n = list[e][ItemAnime::CIAALLIN_PARAMID_NUM];
    if (item && item->useCharaParam_ &&
        item->useCharaParam_.Length() > CharacterData::PARAMID_WEIGHT) {
      c.Add_param(CharacterData::PARAMID_WEIGHT,
                  CharacterData::Get_itemUseUpWeight(
                      n * item->useCharaParam_[CharacterData::PARAMID_WEIGHT]),
                  "ｱｲﾃﾑALLIN");
    }
  }
  int last = 0;
  // Finds the highest type for which Is_addExpLvUp holds. This needs its own pass before any
  // experience is added, since adding it would change the answers.
  for (int t = 1; t <= 4; t++) {
    if (c.Is_addExpLvUp(t, ItemAnime::ciaAllInAry[10 + t][ItemAnime::CIAALLIN_ARY_ADD_REST]))
      last = t;
  }
  for (int t = 1; t <= 4; t++) {
    const int add = ItemAnime::ciaAllInAry[10 + t][ItemAnime::CIAALLIN_ARY_ADD_REST];
    // If types 1 and 3 level up, last is 3: type 3 gets false and every other type with experience
    // gets true. If none levels up, last stays 0 and all get false.
    if (add > 0) c.Add_attackType_exp(t, add, last != 0 && t != last);
  }
  int recover = 0;
  for (int e = 0; e < list.Size(); e++) {
    const Ptr<ItemData> item = itemOf(list[e]);
    const int n = list[e][ItemAnime::CIAALLIN_PARAMID_NUM];
    if (!item) continue;
    for (int k = 0; item->xls_addSkillAry_ && k < item->xls_addSkillAry_.Length(); k++) {
      const Array<int>& skill = item->xls_addSkillAry_[k];
      if (skill && skill.Length() >= 2) c.Add_skill_exp(skill[0], n * skill[1]);
    }
    recover += n * item->recoverValue_;
  }
  if (W(f, ItemAnime::WORKI_CIA_ALLIN_RECOVER) == 1) {
    c.Add_gameHp(0, ItemAnime::Get_itemUseRecover(1, recover, c.Get_gameHpMax()));
  }
  for (int e = 0; e < list.Size(); e++)
    ItemAnime::Find_fromItem(f.charaData_, itemOf(list[e]), true, true);
  int total = 0;
  for (int e = 0; e < list.Size(); e++) {
    const int n = list[e][ItemAnime::CIAALLIN_PARAMID_NUM];
    c.Add_itemUseNumMonth(n);
    // Only this mode takes the items out through Sub_item; the use counters around it rise in
    // every all-in mode.
    if (f.procType_ == ItemAnime::PROCTYPE_CIA_ALLIN) {
      if (const Ptr<ItemData> item = itemOf(list[e])) item->Sub_item(n);
    }
    state.paramI_[UserData::PARAMI_USEITEM_NUM] += n;
    total += n;
  }
  state.Count_testLogParam(23, total);
  if (total > 0) hub.PassEvent(rows::EVENT_OPEN_ITEMS);
  if (f.procType_ == ItemAnime::PROCTYPE_CIA_PARTSIN) ItemData::Init_charaUseItemDataList();
}

// The way out for each finished scene: results are written before the window is popped.
void Close(SubForm& f) {
  Finish_charaItemAnime(f);
  f.Pop();
}

// ---- One frame

void DropIcons(SubForm& f) {
  const int count = std::max(f.value1_, 1);
  if (!AllIn(f)) {
    const Vector<Ptr<CharacterData>> shown = Shown(f);
    const int n = shown.Size();
    const int spread = n == 2 ? 40 : (n == 3 ? 80 : 0);
    // The gap between icons shrinks from 5 for one item to 2 for ten, so large batches do not take
    // much longer.
    const int gap = GameUtil::RateConvert(count, 1, 10, 5, 2, true);
    for (int j = 0; j < count; j++) {
      for (int k = 0; k < n; k++) {
        // Spreads the drops evenly around the centre. Three wrestlers give offsets -40, 0 and 40,
        // two give -20 and 20, and one gives 0. The max keeps the source range from being empty
        // when n is 1.
        const int m = GameUtil::RateConvert(k, 0, std::max(n - 1, 1), 0, spread, true) - spread / 2;
        const int wait = gap * j;
        SubForm::Add_effect_iconMoveEasing(wait, 111 + m, 46, 111 + m, 105, 10,
                                           SubForm::ICON_ITEMDATA, f.itemData_->id_, 16, 16);
        SubForm::Add_effectAnime(SubForm::EFID_WIN_KIRAN2, 119 + m, 111, wait + 16, 0);
        SubForm::Add_effectAnime(SubForm::EFID_SE, 0, 0, wait + 16, SE_DROP);
      }
    }
    return;
  }
  int total = 0;
  for (int e = 0; e < ItemAnime::ciaAllInParamList.Size(); e++) {
    total += ItemAnime::ciaAllInParamList[e][ItemAnime::CIAALLIN_PARAMID_EFFNUM];
  }
  const int gap = GameUtil::RateConvert(total, 1, 10, 5, 2, true);
  int r = 0;
  for (int e = 0; e < ItemAnime::ciaAllInParamList.Size(); e++) {
    const Array<int>& entry = ItemAnime::ciaAllInParamList[e];
    // r runs on across entries, so all icons fall in one queue; restarting it per entry would drop
    // different items on top of each other.
    for (int i = 0; i < entry[ItemAnime::CIAALLIN_PARAMID_EFFNUM]; i++, r++) {
      SubForm::Add_effect_iconMoveEasing(gap * r, 111, 46, 111, 105, 10, SubForm::ICON_ITEMDATA,
                                         entry[ItemAnime::CIAALLIN_PARAMID_DATAID], 16, 16);
      SubForm::Add_effectAnime(SubForm::EFID_WIN_KIRAN2, 119, 111, gap * r + 16, 0);
      SubForm::Add_effectAnime(SubForm::EFID_SE, 0, 0, gap * r + 16, SE_DROP);
    }
  }
}

// Start delay of the last icon. It must use the same count and gap as DropIcons, or state 1 would
// end too early or too late. Ten icons give 2 * 9 = 18, and a single icon gives 0.
int DropSpan(const SubForm& f) {
  int total = std::max(f.value1_, 1);
  if (AllIn(f)) {
    total = 0;
    for (int e = 0; e < ItemAnime::ciaAllInParamList.Size(); e++) {
      total += ItemAnime::ciaAllInParamList[e][ItemAnime::CIAALLIN_PARAMID_EFFNUM];
    }
  }
  return GameUtil::RateConvert(total, 1, 10, 5, 2, true) * std::max(total - 1, 0);
}

// Advances the HP display by one step, on its own counter and not the state's, so it runs on
// across state changes. USEITEM_HP_ANIME holds the rising counts at which the phases begin, and
// into is the distance from the start of the current one.
void StepHpRefill(SubForm& f) {
  const int cnt = ++W(f, ItemAnime::WORKI_CIA_HP_CNT);
  int phase = 0;
  while (phase < 5 && cnt >= ItemAnime::USEITEM_HP_ANIME[phase]) phase++;
  const int into = cnt - (phase == 0 ? 0 : ItemAnime::USEITEM_HP_ANIME[phase - 1]);
  W(f, ItemAnime::WORKI_CIA_HP_ANIMEINDEX) = phase;
  int& hp1 = W(f, ItemAnime::WORKI_CIA_HP1);
  const int hp2 = W(f, ItemAnime::WORKI_CIA_HP2);
  if (phase == 1 && into == 1) {
    SubForm::Add_effectAnime(SubForm::EFID_RECOVERY02, 119, 125, 0, 0);
    SubForm::apdat_->PlaySe(SE_RECOVER);
  }
  if (phase == 3 && hp1 != hp2) {
    // The remaining distance is divided by the remaining steps each time. From 100 to 160 the
    // first step is 60 / 30 = 2, the next 58 / 29 = 2. The minimum of 1 keeps small differences
    // moving, and the inner max prevents a division by zero.
    const int step = std::max(std::abs(hp2 - hp1) / std::max(30 - into, 1), 1);
    hp1 = hp1 < hp2 ? std::min(hp1 + step, hp2) : std::max(hp1 - step, hp2);
  }
  // Settles the value on the target in case the steps of phase 3 did not reach it.
  if (phase >= 4) hp1 = hp2;
}

// The next entry of the all-in groups, or false when none is left.
bool NextGroup(SubForm& f) {
  int& index = W(f, ItemAnime::WORKI_CIA_ALLIN_PROCESSINDEX);
  if (index + 1 >= ItemAnime::ciaAllIn_processParamList.Size()) return false;
  index++;
  PrepareGroup(f, ItemAnime::ciaAllIn_processParamList[index]);
  return true;
}

// Advances the state sequence; false once it has run out.
bool Advance(SubForm& f, State& s) {
  int& index = W(f, ItemAnime::WORKI_CIA_PROCESS_INDEX);
  index++;
  if (index >= s.sequence.Size()) return false;
  f.Proc_animeState_nextOk(s.sequence[index]);
  return true;
}

// A press while the meter is still running jumps it ahead; a later one loads the next group or
// closes. The state sequence is not moved here, because page 1 is driven by the meter's own count.
void KeyOnAttackPage(SubForm& f) {
  if (W(f, ItemAnime::WORKI_CIA_AT_CNT) < ItemAnime::ANIME_ITEM_ATTACKTYPE[2]) {
    ItemAnime::Jump_attackTypeMeter(f.workI_);
    return;
  }
  if (AllIn(f) && NextGroup(f)) return;
  Close(f);
}

// Returns whether the frame ends after this step.
bool Step(SubForm& f, State& s, bool pulse, bool first) {
  f.Update_anime(pulse, false);
  const int st = f.Get_animeState();
  const int c = f.Get_animeStateCnt();
  const int t = f.Get_animeStateTime();
  // On the extra steps of a fast frame the effects are moved along too, so the falling icons keep
  // pace with the states.
  if (!first) SubForm::Update_effect();
  if (first && (st == 1 || st == 2)) f.Set_effectClip(30, 64, 180, 80);
  if (f.page_ == 1) ItemAnime::Step_attackTypeMeter(f.workI_);
  bool ended = false;
  const bool cursorState = f.animeBtmCursorStateList_ && f.animeBtmCursorStateList_.Contains(st);
  if (st == 1) {
    if (c == 1) DropIcons(f);
    // Adds 28 after the last icon starts, so one icon ends the state at 28 and ten end it at 46.
    ended = c >= DropSpan(f) + 28;
  } else {
    if (st == 7) W(f, ItemAnime::WORKI_CIA_ENEMY_AX) = GameUtil::RateConvert(c, 0, 2, 0, 3, true);
    if (st == 5) {
      const int lines = AllIn(f) ? 3 : std::min(s.lines.Size(), 10);
      for (int i = 0; i < lines; i++) ItemAnime::Update_meterParam(c, i);
    }
    if (st == 12 || (AllIn(f) && W(f, ItemAnime::WORKI_CIA_ALLIN_PROCESSINDEX) >= 1)) {
      W(f, ItemAnime::WORKI_CIA_JUMPGLAD_CNT)++;
    }
    if (st >= 3 && Refills(f)) StepHpRefill(f);
    if (st == 10 && c == 1) SubForm::apdat_->PlaySe(SE_POWER);
    if (st == 7) {
      const int n = std::max(Shown(f).Size(), 1);
      for (int k = 0; k < n; k++) {
        // One hit sound per wrestler shown, at counts 1, 4, 7 and so on, with a random offset to
        // the sound id.
        if (c == 1 + 3 * k) SubForm::apdat_->PlaySe(SE_HIT + GameUtil::Random(5));
      }
    }
    // A state ends by itself only if it has a time limit, the limit is reached and it is not a
    // wait for the player.
    ended = t != -1 && c >= t && st < 12 && !cursorState;
  }
  if (pulse) {
    if (f.page_ == 1) {
      KeyOnAttackPage(f);
      return true;
    }
    if (t != -1) {
      if (c >= t) {
        if (st == 12) {
          if (AllIn(f)) {
            // At the wait, a key press loads the next group and moves on to its run of states.
            // With no group left it closes the scene.
            if (!NextGroup(f)) {
              Close(f);
              return true;
            }
            Advance(f, s);
            return true;
          }
          if (W(f, ItemAnime::WORKI_CIA_AT_ID) != 0) {
            // The meter's values were stored by InitOneItem, so switching the page is enough. The
            // scene then closes from KeyOnAttackPage.
            f.page_ = 1;
            return true;
          }
          Close(f);
          return true;
        }
        ended = true;
      } else {
        // A press before the time is up moves the counter to the end of the state, and a following
        // step can then leave it.
        f.animeAry_[SubForm::ANIME_STATECNT] = t;
      }
    }
  }
  if (!ended) return false;
  if (st == 5) {
    const int lines = AllIn(f) ? 3 : std::min(s.lines.Size(), 10);
    // State 5 can be left early by a key press, so the meters are set to their final values here
    // and none stays half filled.
    for (int i = 0; i < lines; i++) ItemAnime::Set_meterParam_max(i);
  }
  Advance(f, s);
  return true;
}

void Update_charaItemAnime(SubForm& f) {
  State& s = f.Local<State>();
  if (s.finished || s.sequence.IsEmpty()) return;
  const bool fast = f.canvas_->CheckKeyState(KeyBits::KEY_SELECT) || UserData::PAD_KEY_SELECT_ON;
  const bool pulse = f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT);
  // Holding the key runs up to four steps per frame. The loop stops at the first step that changes
  // state or page, so one press cannot run through several waits.
  const int steps = fast ? 4 : 1;
  for (int i = 0; i < steps && !s.finished; i++) {
    if (Step(f, s, pulse, i == 0)) break;
  }
}

}  // namespace

Ref<SubForm> ItemAnime::Open(const Ptr<ItemData>& item, int units, const Ptr<CharacterData>& chara,
                             const Ref<game::Character2>& figure) {
  const auto anime = OpenMany(PROCTYPE_CIA_NORMAL, chara);
  anime->value1_ = units;
  anime->itemData_ = item;
  anime->chara_ = figure;
  return anime;
}

// Builds the window without pushing it. With PROCTYPE_CIA_NORMAL the caller must still set
// itemData_, as Open does, or Init_charaItemAnime pops the scene at once.
Ref<SubForm> ItemAnime::OpenMany(int procType, const Ptr<CharacterData>& chara) {
  const auto anime = MakeRef<SubForm>(SubForm::TYPE_CHARA_ITEM_ANIME);
  anime->charaData_ = chara;
  anime->procType_ = procType;
  return anime;
}

namespace subform {
// A const object at namespace scope has internal linkage by default; extern makes it visible to
// other source files.
extern const ScreenOps kCharaItemAnime{Init_charaItemAnime, Draw_charaItemAnime,
                                       Update_charaItemAnime};
}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

// Opens the scene for one press comment. mode becomes the draw type through value2_, and with
// byRival the effects are read from the user, not the item. The window is pushed last, when all
// the fields that Init reads are set.
void OpenPressItemUse(const PressItemUse& use) {
  const auto window = MakeRef<form::SubForm>(form::SubForm::TYPE_CHARA_ITEM_ANIME);
  window->itemData_ = use.item;
  window->charaData_ = use.target;
  window->charaData2_ = use.user;
  window->value2_ = use.mode;
  if (use.comment) window->pressCommentData_ = use.comment;
  window->value1_ = 1;
  if (use.byRival) window->procType2_ = 1;
  window->tagData_ = use.tag;
  AppData::GetInstance()->Push(window);
}

}  // namespace quilmar::main::open
