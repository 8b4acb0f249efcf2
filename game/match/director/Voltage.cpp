// The crowd's voltage: the gains that special moments and spectacular hits queue, their rise above
// the gauge and their counting into the voltage, the gauge's scale and icon, and the audience
// effect value that makes the seats react.
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "slots/sound.h"

namespace quilmar::game {

using data::CommentaryData;

namespace {

// The three cheers of a gain.
constexpr int RESSOUND_SND_SE_07_CHEERS_1 = SOUND_SE_CHEER1;
constexpr int RESSOUND_SND_SE_08_CHEERS_2 = SOUND_SE_CHEER2;
constexpr int RESSOUND_SND_SE_09_CHEERS_3 = SOUND_SE_CHEER3;

bool InMatch() {
  const Ptr<UserData> udat = UserData::GetInstance();
  return udat && udat->Is_matchForm();
}

// The guest comment a special situation raises for the given side, or none.
Ptr<CommentaryData> SituationComment(int addVoltageId, bool isWin) {
  // Only the match's end and the escape from a three count have different words for the two
  // outcomes; the other cases ignore isWin.
  switch (addVoltageId) {
    case MatchManager::ADDVOLTAGE_ID_COMBOLAST_BLOW:
      return CommentaryData::data_guest_comboFinal_blow;
    case MatchManager::ADDVOLTAGE_ID_COMBOLAST_SUBMISSION:
      return CommentaryData::data_guest_comboFinal_submission;
    case MatchManager::ADDVOLTAGE_ID_MATCH_WIN:
      return isWin ? CommentaryData::data_guest_match_win : CommentaryData::data_guest_match_lose;
    case MatchManager::ADDVOLTAGE_ID_3COUNT_ESCAPE:
      return isWin ? CommentaryData::data_guest_3countEscape_charge
                   : CommentaryData::data_guest_3countEscape_damage;
    case MatchManager::ADDVOLTAGE_ID_SUBMISSION_ESCAPE:
      return CommentaryData::data_guest_submissionEscape;
    default: return nullptr;
  }
}

}  // namespace

// A missing character or data row counts as charm 0, which gives a rate of 1.0 and leaves a gain
// as it is; charm 1000 gives 3.5.
float MatchManager::Get_charmRate(Ptr<Character2> chara) {
  const Ptr<data::CharacterData> row = chara ? chara->Get_characterData() : nullptr;
  const int charm = row ? row->Get_paramEva(data::CharacterData::PARAMID_CHARM) : 0;
  return GameUtil::RateConvert(static_cast<float>(charm), 0.0f, 1000.0f, 1.0f, 3.5f, true);
}

// ---- Gauge ----

int MatchManager::Get_voltageDrawMax(bool isMatch) {
  const Ptr<UserData> udat = UserData::GetInstance();
  const auto& organizations = main::AppData::GetInstance()->organizationData_;
  const int rows = organizations ? organizations.Length() : 0;
  const int id = udat ? udat->paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_ORGANIZATIONDATAID] : 0;
  // The gauge's full value grows with the opponent's organization: id 1 gives the minimum and the
  // last row's id the maximum.
  const int value =
      GameUtil::RateConvert(id, 1, rows - 1, VOLTAGE_DRAWMAX_MIN, VOLTAGE_DRAWMAX_MAX, true);
  // Outside a match the gauge fills at about a third of the value, so 2000 becomes 660.
  return isMatch ? value : value * 33 / 100;
}

int MatchManager::Get_voltageValueRate(int voltage, bool isMatch) {
  const int max = Get_voltageDrawMax(isMatch);
  if (max == 0) return 0;
  const int rate = voltage * 100 / max;
  return rate < 0 ? 0 : rate > 100 ? 100 : rate;
}

// Icons 1 to 4 stand still, 5 and 6 alternate every six frames in the top fifth, and 7 and 8 do so
// once the gauge is full. With a maximum of 1000 a level is 200 wide: 450 gives level 2 and icon
// 3, 850 gives icon 5 or 6.
int MatchManager::Get_voltageIconSebF(int voltage, int updateCnt, bool anime, bool isMatch) {
  const int blink = anime ? Mod(updateCnt, 12) / 6 : 0;
  const int max = Get_voltageDrawMax(isMatch);
  if (voltage >= max) return 7 + blink;
  int level = max / 5 == 0 ? 0 : voltage / (max / 5);
  // The upper limit matters when the maximum does not divide by five: with 1004 a level is 200
  // wide, and 1003 would reach level 5 without being full.
  level = level < 0 ? 0 : level > 4 ? 4 : level;
  return level == 4 ? 5 + blink : level + 1;
}

// ---- Gains ----

void MatchManager::Regist_addVoltage_spSituation(int teamId, int addVoltageId, const String& strArg,
                                                 bool isWin, Ptr<Character2> chara) {
  // The id indexes ADDVOTAGE_DATA below, so one out of range has to stop here.
  if (!InMatch() || addVoltageId < 0 || addVoltageId >= ADDVOLTAGE_ID_NUM) return;
  const Ptr<CommentaryData> comment = SituationComment(addVoltageId, isWin);
  if (comment) Regist_guestComment(teamId, comment, strArg);
  int gain = ADDVOTAGE_DATA[addVoltageId];
  if (chara) gain = static_cast<int>(MatchManager::Get_charmRate(chara) * static_cast<float>(gain));
  int wait = 0;
  if (addVoltageId == ADDVOLTAGE_ID_MATCH_DRAW) {
    wait = 10;
  } else if (comment) {
    // The gain is held back for the comment's own wait; a situation with neither a comment nor a
    // draw's fixed 10 is due at the next update.
    wait = comment->registWait_;
  }
  Regist_combo_voltage(teamId, gain, wait);
}

void MatchManager::Regist_combo_voltage(int teamId, int voltage, int wait) {
  if (!InMatch()) return;
  // Update_combo_voltage reads the entry by position: team, gain, then the updates left to wait.
  registVoltageList_.Add(Array<int>{teamId, voltage, wait});
}

void MatchManager::Regist_combo_voltage2(int teamId, int voltage) {
  if (!InMatch()) return;
  paramI_[teamId == 0 ? PARAMI_COMBO_TEAM1_VOLTAGE : PARAMI_COMBO_TEAM2_VOLTAGE] += voltage;
  Reset_combo_voltageDrawCnt(teamId);
  // Both teams feed one gauge, so team 0 is passed whoever earned the gain; teamId matters only
  // for the combo totals above.
  Regist_addVoltage(0, voltage);
  static constexpr FixedArray<int, 3> CHEERS{
      RESSOUND_SND_SE_07_CHEERS_1, RESSOUND_SND_SE_08_CHEERS_2, RESSOUND_SND_SE_09_CHEERS_3};
  const int cheer = CHEERS[GameUtil::Random(3)];
  if (apdat_) apdat_->PlaySe(cheer);
}

// A new gain restarts the animation and joins what is still uncounted. If 20 of a gain of 30 are
// counted when 10 more arrive, DRAW becomes 40 while REST and ACTUAL become 20, so nothing is
// counted twice.
void MatchManager::Regist_addVoltage(int /*teamId*/, int add) {
  paramI_[PARAMI_VOLTAGE_TEAM1_CNT] = 0;
  paramI_[PARAMI_VOLTAGE_TEAM1_ADD_DRAW] += add;
  paramI_[PARAMI_VOLTAGE_TEAM1_ADD_REST] += add;
  paramI_[PARAMI_VOLTAGE_TEAM1_ADD_ACTUAL] = paramI_[PARAMI_VOLTAGE_TEAM1_ADD_REST];
  Add_matchGuestVoltage(add);
}

void MatchManager::Update_combo_voltage() {
  if (!InMatch()) return;
  // Going backwards lets an entry be removed without skipping another.
  for (int i = registVoltageList_.Size() - 1; i >= 0; i--) {
    if (i >= registVoltageList_.Size()) continue;
    Array<int> entry = registVoltageList_[i];
    // The array shares its storage with the list's entry, so the lowered wait is kept for the next
    // update. The old value is tested: a wait of 10 lands on the tenth update, 0 and 1 on the
    // first.
    const int wait = entry[2]--;
    if (wait > 1) continue;
    registVoltageList_.RemoveElementAt(i);
    Regist_combo_voltage2(entry[0], entry[1]);
  }
  // A zero DRAW means that no animation is running.
  if (paramI_[PARAMI_VOLTAGE_TEAM1_ADD_DRAW] == 0) return;
  const int c = ++paramI_[PARAMI_VOLTAGE_TEAM1_CNT];
  const int countFrom = VOLTAGEADD_ANIME[VOLTAGEADD_ANIME_IDX_1_WAIT];
  const int countTo = VOLTAGEADD_ANIME[VOLTAGEADD_ANIME_IDX_2_CNTANIME];
  if (c >= countFrom && c < countTo) {
    const int d = c - countFrom;
    const int actual = paramI_[PARAMI_VOLTAGE_TEAM1_ADD_ACTUAL];
    const int span = countTo - countFrom;
    // Each step is the difference between two running totals, so rounding never loses part of the
    // gain. A gain of 5 over 20 frames gives five steps of 1 and fifteen of 0.
    int step = GameUtil::RateConvert(d + 1, 0, span, 0, actual, true) -
               GameUtil::RateConvert(d, 0, span, 0, actual, true);
    if (step > paramI_[PARAMI_VOLTAGE_TEAM1_ADD_REST])
      step = paramI_[PARAMI_VOLTAGE_TEAM1_ADD_REST];
    if (step >= 1) {
      Add_voltageValue(0, step);
      paramI_[PARAMI_VOLTAGE_TEAM1_ADD_REST] -= step;
    }
  }
  // The finished number stays up until this frame, then all four values are cleared together. Any
  // rest still uncounted is dropped, so this time must not come before the counting ends.
  if (c >= VOLTAGEADD_ANIME[VOLTAGEADD_ANIME_IDX_3_WAIT]) {
    paramI_[PARAMI_VOLTAGE_TEAM1_CNT] = 0;
    paramI_[PARAMI_VOLTAGE_TEAM1_ADD_DRAW] = 0;
    paramI_[PARAMI_VOLTAGE_TEAM1_ADD_ACTUAL] = 0;
    paramI_[PARAMI_VOLTAGE_TEAM1_ADD_REST] = 0;
  }
}

// ---- Audience effect ----

void MatchManager::Add_matchGuestVoltage(int add) {
  // Touches only the audience's reaction, not the voltage itself, which is why the zoom can call
  // it for excitement alone. Each addition restarts the effect's count.
  paramI_[PARAMI_MATCHGUEST_VOLTAGE_EFF] += add;
  paramI_[PARAMI_MATCHGUEST_VOLTAGE_EFFCNT] = 0;
}

// ---- Match record ----

int MatchManager::Get_matchInfo_teamCharaNum() const {
  const MatchInfo* info = Get_matchInfo();
  // Only the first side's list is measured, and without a match record the answer is 0.
  return info ? info->charaList[0].Size() : 0;
}

int MatchManager::Get_matchInfo_voltage(int teamId) const {
  return paramI_[teamId == 0 ? PARAMI_MATCHINFO_VOLTAGE_TEAM1 : PARAMI_MATCHINFO_VOLTAGE_TEAM2];
}

// Any team id other than 0 means the second team, here and in the getter, so both agree on the
// slot.
void MatchManager::Set_matchInfo_voltage(int teamId, int value) {
  paramI_[teamId == 0 ? PARAMI_MATCHINFO_VOLTAGE_TEAM1 : PARAMI_MATCHINFO_VOLTAGE_TEAM2] = value;
}

}  // namespace quilmar::game
