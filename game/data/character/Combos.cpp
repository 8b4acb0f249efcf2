// Combos, teamwork and what a person keeps from matches.
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

using quilmar::game::GameUtil;

namespace quilmar::data {

namespace {

// Returns a pointer into the combo so that Set_comboInfo and Add_comboInfo share one mapping from
// index to field. An index with no int field throws, so a new int field has to be added here
// before either can reach it.
int* IntField(ComboInfo& combo, int index) {
  switch (index) {
    case CharacterData::COMBOINFOIDX_ID: return &combo.id;
    case CharacterData::COMBOINFOIDX_STARTPOSTURE: return &combo.startPosture;
    case CharacterData::COMBOINFOIDX_DAMAGE: return &combo.damage;
    case CharacterData::COMBOINFOIDX_ACTNUM: return &combo.actNum;
    case CharacterData::COMBOINFOIDX_SUCCESSNUM: return &combo.successNum;
    case CharacterData::COMBOINFOIDX_COMBOICONINDEX: return &combo.comboIconIndex;
    default: throw ArgumentException(String("no int field ") + index + " in a combo");
  }
}

}  // namespace

// Only chains of at least three moves are kept: a list of size 2 is dropped, one of size 3 is
// stored.
void CharacterData::Regist_comboInfoList(const Ref<ComboInfo>& comboInfoObjAry) {
  if (!comboInfoObjAry || !comboInfoObjAry->comboList || comboInfoObjAry->comboList.Size() <= 2) {
    return;
  }
  comboInfoList_.AddElement(comboInfoObjAry);
  // The oldest combo sits at index 0 and makes room for the new one. One removal is enough because
  // each call adds one entry.
  if (comboInfoList_.Size() > COMBO_LIST_MAX) comboInfoList_.RemoveElementAt(0);
}

// Gives the next free id, one above the highest in use. Favourites count too, since a favourite
// may already have dropped out of the recent list. Ids 3 and 7 give 8, and with no combos the
// result is 0, so -1 stays free to mean no combo.
int CharacterData::Get_comboInfoId() const {
  int largest = -1;
  for (int i = 0; i < comboInfoList_.Size(); i++) {
    largest = std::max(largest, comboInfoList_.ElementAt(i)->id);
  }
  for (const Ref<ComboInfo>& favourite : comboInfoList_favor2_) {
    if (favourite) largest = std::max(largest, favourite->id);
  }
  return largest + 1;
}

// Searches the recent combos before the favourites and returns null when neither holds the id.
// Favourite slots may be empty, hence the null test on them.
Ref<ComboInfo> CharacterData::Get_comboInfo(int comboInfoId) const {
  if (comboInfoId == -1) return nullptr;
  for (int i = 0; i < comboInfoList_.Size(); i++) {
    if (comboInfoList_.ElementAt(i)->id == comboInfoId) return comboInfoList_.ElementAt(i);
  }
  for (const Ref<ComboInfo>& favourite : comboInfoList_favor2_) {
    if (favourite && favourite->id == comboInfoId) return favourite;
  }
  return nullptr;
}

String CharacterData::Get_comboInfo_name(int comboInfoId) const {
  const Ref<ComboInfo> combo = Get_comboInfo(comboInfoId);
  return combo ? combo->name : String();
}

void CharacterData::Set_comboInfo(int comboInfoId, int comboInfoIdx, int value) {
  const Ref<ComboInfo> combo = Get_comboInfo(comboInfoId);
  if (!combo) return;
  // Damage is never stored below what the moves add up to on their own: with a base of 120, a
  // value of 90 is stored as 120 and 150 stays 150.
  if (comboInfoIdx == COMBOINFOIDX_DAMAGE) {
    value = std::max(value, Get_baseComboDamage_fromObjAry(*combo));
  }
  *IntField(*combo, comboInfoIdx) = value;
}

void CharacterData::Add_comboInfo(int comboInfoId, int comboInfoIdx, int add) {
  const Ref<ComboInfo> combo = Get_comboInfo(comboInfoId);
  if (combo) *IntField(*combo, comboInfoIdx) += add;
}

// The first number of each chain entry is the row of the move in actionData_. A move used twice
// counts twice.
int CharacterData::Get_baseComboDamage_fromObjAry(const ComboInfo& objectAry) const {
  const auto& moves = apdat().actionData_;
  int sum = 0;
  for (int i = 0; i < objectAry.comboList.Size(); i++) {
    const Ptr<ActionData> move = moves[objectAry.comboList.ElementAt(i)[0]];
    // Moves with attack type -1 add nothing to the sum.
    if (move->attackType_ == -1) continue;
    sum += Get_damageValue(move, false, 0, false, false, false);
  }
  return sum;
}

// Empty slots are squeezed out, so a position in the result does not tell the favourite slot it
// came from.
Vector<Ref<ComboInfo>> CharacterData::Get_comboFavorList() const {
  const Vector<Ref<ComboInfo>> list;
  for (const Ref<ComboInfo>& favourite : comboInfoList_favor2_) {
    if (favourite) list.AddElement(favourite);
  }
  return list;
}

bool CharacterData::Is_existComboFavor() const {
  for (const Ref<ComboInfo>& favourite : comboInfoList_favor2_) {
    if (favourite) return true;
  }
  return false;
}

// Handles both directions of each pair separately: three members lead to six calls, two for every
// person.
void CharacterData::Add_teamWorkAll_clubActivity(int add) {
  const auto members = udat().memberPlayerDataList_;
  for (int i = 0; i < members.Size(); i++) {
    for (int j = 0; j < members.Size(); j++) {
      if (i != j) members.ElementAt(i)->Add_teamWork(members.ElementAt(j)->id_, add);
    }
  }
}

// The ids double as rows of characterData_, and -1 marks an empty place. Only positions are
// compared, so the ids have to be distinct to keep a person from being paired with themselves.
void CharacterData::Add_teamWorkAll_event(int add, const Array<int>& dataIdAry) {
  if (!dataIdAry) return;
  const auto& characters = apdat().characterData_;
  for (int i = 0; i < dataIdAry.Length(); i++) {
    for (int j = 0; j < dataIdAry.Length(); j++) {
      if (i == j || dataIdAry[i] == -1 || dataIdAry[j] == -1) continue;
      characters[dataIdAry[i]]->Add_teamWork(dataIdAry[j], add);
    }
  }
}

void CharacterData::Init_matchAttackType() {
  for (auto& row : matchAttackTypeAry) row.Fill(0);
}

void CharacterData::Add_matchAttackTypeNum(Ptr<ActionData> actionData) {
  if (!udat().Is_matchForm()) return;
  const int type = actionData->attackType_;
  // Types outside 1 to 4 are not counted, which also keeps -1 from being used as a row.
  if (type >= 1 && type <= 4) matchAttackTypeAry[type][MAP_IDX_NUM]++;
}

// Turns the moves counted by Add_matchAttackTypeNum into experience for each attack type, with a
// cap that depends on the town rank. It must run before Init_matchAttackType clears the counts.
void CharacterData::Set_matchAttackTypeExp() {
  const int cap = GameUtil::RateConvert(udat().Get_townRank(), 0, 5, 10, 15, true);
  for (int t = 0; t < ATTACKTYPE_MAX; t++) {
    const float x =
        ActionData::ATTACKTYPE_MATCH_ADDEXPRATE[t] * static_cast<float>(matchAttackTypeAry[t][0]);
    int n = ToInt(x);
    // Half up: the first decimal digit decides.
    if (ToInt(x * 10.0f) % 10 >= 5) n++;
    // The cap applies before the equipment bonus, so the bonus can lift the result above it. With
    // a cap of 10, a rounded 12 and a bonus of 3 give 13.
    matchAttackTypeAry[t][MAP_IDX_ADDEXP] = std::min(n, cap) + Get_equipType_attackTypeExpBonus(t);
  }
}

void CharacterData::Add_userWinNum() {
  paramI_[PARAMI_USER_WINNUM]++;
  // Testing for exactly 1 changes the face's state on the first win only.
  if (paramI_[PARAMI_USER_WINNUM] == 1) apdat().faceImgData_[xls_faceImgDataId_]->ChangeState(1);
}

void CharacterData::Change_matchState(int matchState) {
  // The state only moves up, so a lower one reported later cannot undo it. This relies on the
  // numeric order of the match states.
  if (matchState >= paramI_[PARAMI_MATCH_STATE]) paramI_[PARAMI_MATCH_STATE] = matchState;
}

int CharacterData::Get_matchStateIconSebF(int matchState) {
  if (matchState == MATCHSTATE_INIT) return 0;
  if (matchState == MATCHSTATE_WIN) return 1;
  return -1;
}

void CharacterData::Add_popular(int add, int addWait) {
  // The total stops at zero while the effect bar still receives the full change: 5 with -8 stores
  // 0 and passes on -8.
  paramI_[PARAMI_POPULAR] = std::max(paramI_[PARAMI_POPULAR] + add, 0);
  udat().Regist_effectBtmBar(addWait + 20, add);
}

void CharacterData::Set_enemyPowerUpValue(int teamId, int value) {
  // Team 1 selects the enemy value and every other team id the user value. The getter and the
  // saved pair choose in the same way, so the four have to change together.
  paramI_[teamId == 1 ? PARAMI_ENEMY_POWERUPVALUE : PARAMI_USER_POWERUPVALUE] = value;
}

int CharacterData::Get_enemyPowerUpValue(int teamId) const {
  return paramI_[teamId == 1 ? PARAMI_ENEMY_POWERUPVALUE : PARAMI_USER_POWERUPVALUE];
}

void CharacterData::Set_enemyPowerUpValue_save(int teamId, int value) {
  paramI_[teamId == 1 ? PARAMI_ENEMY_POWERUPVALUE_SAVE : PARAMI_USER_POWERUPVALUE_SAVE] = value;
}

int CharacterData::Get_enemyPowerUpValue_save(int teamId) const {
  return paramI_[teamId == 1 ? PARAMI_ENEMY_POWERUPVALUE_SAVE : PARAMI_USER_POWERUPVALUE_SAVE];
}

int CharacterData::Get_powerUpValue(int teamId, int value) const {
  if (value == 0) return 0;
  const int percent = Get_enemyPowerUpValue(teamId);
  if (percent == 0) return value;
  // The stored value is a percentage change: 50 at 20 percent becomes 60. The floor of 1 keeps a
  // small value from vanishing, as 1 at -50 percent would truncate to 0.
  return std::max(value * (100 + percent) / 100, 1);
}

int CharacterData::Get_matchEntryCost(bool checkRecruit) const {
  // Entry is free only when the caller asks for the recruit check and the flag is set. Otherwise
  // level 5 costs 900.
  if (checkRecruit && Check_gameFlag(GAMEFLAG_MATCHENTRY_RECRUIT)) return 0;
  return Get_lv() * 100 + 400;
}

}  // namespace quilmar::data
