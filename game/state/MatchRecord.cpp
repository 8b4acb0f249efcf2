/*
 * Follows a match from its booking to its aftermath: the title, the voltage, a line for the log
 * and the items the beaten side drops. The booking and the voltage sit in paramI_, while the
 * result and the two sides are asked of MatchManager. The log line and the drops therefore need
 * the finished match to be still held there. Side 0 is the player's and side 1 the enemy's.
 */
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

constexpr int SEB_VOLTAGE_ICON = 15;
constexpr int DROP_EQUIP_SLOTS = 4;

// The stored id indexes the table directly, so a match must have been booked before this is
// called.
Ptr<data::OrganizationData> BookedOrganization(const UserData& state) {
  const int id = state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_ORGANIZATIONDATAID];
  return main::AppData::GetInstance()->organizationData_[id];
}

int FinishedWinner() { return MatchManager::GetInstance()->Get_winTeamId(); }

// Without a battle thread the list is empty, so loops over a side simply do nothing.
Vector<Ref<Character2>> SideList(int side) {
  const Ref<BattleThread> flow = MatchManager::GetInstance()->battleThread_;
  return flow ? flow->Get_teamCharaList(side) : Vector<Ref<Character2>>();
}

// A null array counts as empty.
bool Contains(const Array<int>& ids, int id) {
  if (!ids) return false;
  for (int i = 0; i < ids.Length(); i++) {
    if (ids[i] == id) return true;
  }
  return false;
}

}  // namespace

// The voltage never falls below zero; no upper limit is set here.
void UserData::Add_matchVoltage(int add) {
  paramI_[PARAMI_MATCH_VOLTAGE] = std::max(paramI_[PARAMI_MATCH_VOLTAGE] + add, 0);
}

// multiRate is a percentage, and the fraction is cut off: 150 on a voltage of 33 gives 49.
void UserData::MultiRate_matchVoltage(int multiRate) {
  paramI_[PARAMI_MATCH_VOLTAGE] = std::max(multiRate * paramI_[PARAMI_MATCH_VOLTAGE] / 100, 0);
}

void UserData::Draw_icon_voltage(Graphics& g, int ox, int oy, int voltage, int updateCnt,
                                 bool isMatch) {
  const int frame =
      MatchManager::GetInstance()->Get_voltageIconSebF(voltage, updateCnt, 1, isMatch);
  apdat_->resMatchUI_->DrawSeb(g, static_cast<float>(ox), static_cast<float>(oy), SEB_VOLTAGE_ICON,
                               frame);
}

// Returns null when the index lies outside the list, so callers must test the result.
Ptr<TournamentRound> UserData::Get_nowTournamentRound() {
  const int index = Get_tournamentRound();
  if (index < 0 || index >= tournamentRoundList_.Size()) return nullptr;
  return tournamentRoundList_[index];
}

String UserData::Get_matchTitle1(bool isFlagCheck_tournamentMatch) {
  const Ptr<data::OrganizationData> organization = BookedOrganization(*this);
  const Ptr<TournamentRound> round = Get_nowTournamentRound();
  // Once the tournament is over there is no round to name, and the title is the ordinary one.
  if ((Is_tournamentMatchEntry() || isFlagCheck_tournamentMatch) && round) {
    return organization->Get_tournament_name(round->Get_matchFormat()) + " " +
           round->Get_roundStr();
  }
  // Reached also for a tournament match whose round is gone; the booked format then names the
  // match.
  const int format = Get_matchEntry_enemy_matchFormat();
  // One pattern, so that a language that parts its words can put spaces between the three.
  return form::MyFormBase::LT(
      "<0><1>ﾏｯﾁ", organization->Get_name() + "\t" +
                       form::MyFormBase::LT(data::OrganizationData::MATCHFORMAT_NAME[format]));
}

// Adds one line of tab-separated cells to testLogMatch_. The order of the cell and percent calls
// is the order of the columns, so a new value in the middle moves the ones after it.
void UserData::Add_matchLog() {
  const int winner = FinishedWinner();
  // Null outside a tournament match, which leaves the round's cell empty.
  const Ptr<TournamentRound> round =
      paramI_[PARAMI_MATCHINFO_ISTOURNAMENTMATCH] == 1 ? Get_nowTournamentRound() : nullptr;
  const Ptr<data::OrganizationData> organization = BookedOrganization(*this);
  const int format = Get_matchEntry_enemy_matchFormat();
  FixedArray<int, 2> hpSum{};
  bool anger = false;
  for (int side = 0; side < 2; side++) {
    const Vector<Ref<Character2>> members = SideList(side);
    for (int i = 0; i < members.Size(); i++) {
      const Ref<Character2> member = members[i];
      // A sum, not an average: two members at 80 and 70 are logged as 150%.
      hpSum[side] += member->Get_matchHpRate();
      const Ptr<data::CharacterData> row = member->Get_characterData();
      // One enemy with a saved power-up is enough to set the mark for the whole match.
      if (side == 1 && row && row->Get_enemyPowerUpValue_save(1) > 0) anger = true;
    }
  }
  const MatchInfo* info = MatchManager::GetInstance()->Get_matchInfo();
  // With no match info the voltage is logged as 0.
  const int voltage = info ? info->finishVoltage : 0;
  paramI_[PARAMI_MATCHLOG_MATCH_VOLTAGE] = voltage;
  // Multiplying before dividing keeps the percentage: 45 of a maximum of 60 gives 75, where 45 /
  // 60 in whole numbers would be lost.
  paramI_[PARAMI_MATCHLOG_MATCH_VOLTAGE_RATE] =
      Div(voltage * 100, MatchManager::GetInstance()->Get_voltageDrawMax(1));
  // Raised before the line is built, so the line carries this match's own number.
  paramI_[PARAMI_MATCHLOG_MATCH_NUM]++;

  const auto& ints = apdat_->save_->ints;
  String line = "";
  const auto cell = [&line](const String& text) { line = line + text + "\t"; };
  const auto percent = [&line](int value) { line = line + String::Of(value) + "%\t"; };
  cell(String::Of(paramI_[PARAMI_MATCHLOG_MATCH_NUM]));
  // Year, month and week are stored from 0 and shown from 1.
  cell(String::Of(ints[main::AppData::SAVEI_YEAR] + 1));
  cell(String::Of(ints[main::AppData::SAVEI_MONTH] + 1));
  cell(String::Of(ints[main::AppData::SAVEI_WEEK] + 1));
  cell(form::MyFormBase::LT(winner == 0 ? "○" : winner == 1 ? "×" : "△"));
  // An empty text still writes its tab, which keeps the later columns in place.
  cell(anger ? form::MyFormBase::LT("○") : String(""));
  cell(organization ? organization->Get_name() : String(""));
  cell(round ? round->Get_roundStr() : String(""));
  cell(format == data::OrganizationData::MATCHFORMAT_SINGLE ? "s"
       : format == data::OrganizationData::MATCHFORMAT_TAG  ? "t"
                                                            : "6t");
  cell(Get_matchEntry_myTeam_name(false));
  cell(Get_matchEntry_enemy_name(false));
  cell(String::Of(Get_matchEntry_enemy_eva()));
  percent(hpSum[0]);
  percent(hpSum[1]);
  cell(String::Of(paramI_[PARAMI_MATCHLOG_PRESS_VOLTAGE]));
  percent(paramI_[PARAMI_MATCHLOG_PRESS_VOLTAGE_RATE]);
  cell(String::Of(paramI_[PARAMI_MATCHLOG_MATCH_VOLTAGE]));
  percent(paramI_[PARAMI_MATCHLOG_MATCH_VOLTAGE_RATE]);
  testLogMatch_ = testLogMatch_ + line + "\n";
}

// Draws the loot of a won match from each enemy's equipment and masks. Every call draws again and
// replaces the former list, so repeated calls can give different items.
void UserData::Set_matchDropItemDataList() {
  // Replaced before the winner is tested, so a lost or drawn match does not keep earlier drops.
  matchDropItemDataList = Vector<Ptr<data::ItemData>>();
  if (FinishedWinner() != 0) return;
  const Vector<Ref<Character2>> enemies = SideList(1);
  for (int i = 0; i < enemies.Size(); i++) {
    const Ptr<data::CharacterData> row = enemies[i]->Get_characterData();
    if (!row) continue;
    for (int slot = 0; slot < DROP_EQUIP_SLOTS; slot++) {
      const Ptr<data::ItemData> item = row->Get_equipData(slot, 1);
      // Equipment drops only if it is also in the character's initial item list; anything put on
      // later stays with him.
      if (!item || !Contains(row->xls_initItemAry_, item->id_)) continue;
      const int draw = GameUtil::Random(100);
      // A drop rate of 30 wins on draws from 0 to 29.
      if (draw < item->equipItemDropRate_) matchDropItemDataList.AddElement(item);
    }
    // Masks are drawn from their own list, whether or not they are worn, and only when the mask
    // team id is 1.
    if (row->Get_maskTeamId(1) != 1 || !row->xls_initItemAry_mask_) continue;
    for (int k = 0; k < row->xls_initItemAry_mask_.Length(); k++) {
      const Ptr<data::ItemData> item = apdat_->itemData_[row->xls_initItemAry_mask_[k]];
      const int draw = GameUtil::Random(100);
      if (draw < item->equipItemDropRate_) matchDropItemDataList.AddElement(item);
    }
  }
}

void UserData::Change_qualityDrawLow() {
  // Outside the match form there is no ring view to redraw, so the call does nothing.
  if (!Check_gameFlag(GAMEFLAG_IS_MATCHFORM)) return;
  const auto& audience = apdat_->matchGuestList_;
  for (int i = 0; i < audience.Size(); i++) audience[i]->RemoveAllEffect();
  main::screens::RedrawRing(2);
}

}  // namespace quilmar::game
