// The rules of the give-item scene: the gains an item gives, what the feeding of everything at
// once pours into each parameter, the meters that count up, and what a gift lets the promotion
// discover.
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
#include "game/subscreens/management/ItemAnime.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using data::CharacterData;
using data::ItemData;
using game::GameUtil;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

// Works out what a gift is worth and moves the numbers that the scene counts up.
// Create_ciaAllInParamList turns the queue or the held items into rows. The Set_meterParam calls
// load a slot of the shared meterParam table, and Update_meterParam then moves it on frame by
// frame, so a slot must be loaded before it is updated. The attack-type meter lives in the
// caller's work array instead, where Step and Jump move the gain from what is left into the
// experience. Find_fromItem stands apart: it starts a talk script for each activity or training
// the gift reveals.
constexpr int TALK_SPECIAL_INDEX = 2097152;

}  // namespace

int ItemAnime::Get_itemUseRawGain(int value, int units, int (*random)(int)) {
  int sum = 0;
  // The spread is a fifth of the value but at least 3, and half of it is taken off again to centre
  // the draw. For value 50 the spread is 10, so a draw of 7 gives 50 + 7 - 5 = 52. Each unit adds
  // at least 1, and no units give 0.
  const int f = std::max(value * 20 / 100, 3);
  for (int u = 0; u < units; u++) sum += std::max(value + random(f) - f / 2, 1);
  return sum;
}

int ItemAnime::Get_itemUseRecover(int count, int recoverValue, int hpMax) {
  // recoverValue is a percentage of hpMax for one unit: 3 units of 20 at a maximum of 450 recover
  // 270.
  const int64_t amount = static_cast<int64_t>(count) * recoverValue * hpMax / 100;
  // std::clamp needs an upper bound no lower than its lower one, so a negative hpMax is raised to
  // 0 first.
  return static_cast<int>(std::clamp<int64_t>(amount, 0, std::max(hpMax, 0)));
}

bool ItemAnime::Is_itemAllInItem(const ItemData& item) {
  return item.Get_haveNum() > 0 && item.itemType_ != ItemData::ITEMTYPE_ELSE &&
         !item.IsSpProc(ItemData::SPPROCTYPE_PRESSCOMMENT_ITEM) && !item.Is_equipItem();
}

Vector<Array<int>> ItemAnime::Create_ciaAllInParamList(int procType) {
  Vector<Array<int>> list;
  // Any other mode takes the held items below. Queue rows with a count of 0 or less are dropped,
  // the order is kept, and an item queued twice keeps two rows.
  if (procType == ItemAnime::PROCTYPE_CIA_PARTSIN) {
    const Vector<Array<int>>& queue = ItemData::charaUseItemDataList;
    for (int i = 0; i < queue.Size(); i++) {
      const int n = queue[i][ItemData::CHARAUSEITEM_INDEX_NUM];
      if (n > 0)
        list.Add(Array<int>{queue[i][ItemData::CHARAUSEITEM_INDEX_DATAID], std::min(n, 3), n});
    }
    return list;
  }
  const auto& items = SubForm::apdat_->itemData_;
  for (int i = 0; i < items.Length(); i++) {
    if (!items[i] || !Is_itemAllInItem(*items[i])) continue;
    const int n = items[i]->Get_haveNum();
    // Is_itemAllInItem has already required a count above 0, so n is not tested again. Only the
    // icon count is capped: 12 held give 3 icons and a count of 12.
    list.Add(Array<int>{items[i]->id_, std::min(n, 3), n});
  }
  return list;
}

int ItemAnime::Get_meterParam(int index, int field) { return ItemAnime::meterParam[index][field]; }

void ItemAnime::Set_meterParam_baseValue(int line, int cntAnimeTime, int value, int valueMax,
                                         int add) {
  auto& m = ItemAnime::meterParam[line];
  m[ItemAnime::MP_TIME] = cntAnimeTime;
  m[ItemAnime::MP_VALUE] = value;
  m[ItemAnime::MP_VALUEMAX] = valueMax;
  // 0 tells Update_meterParam to stop the value at its maximum instead of carrying it into a rank.
  // The rank fields are not written here and keep whatever the slot held before.
  m[ItemAnime::MP_RANKUP] = 0;
  m[ItemAnime::MP_ADD] = add;
  m[ItemAnime::MP_END_VALUE] = std::min(value + add, valueMax);
}

void ItemAnime::Set_meterParam_rank(int line, int time, int value, int valueMax, int rank,
                                    int rankMax, int add) {
  auto& m = ItemAnime::meterParam[line];
  m[ItemAnime::MP_TIME] = time;
  m[ItemAnime::MP_VALUE] = value;
  m[ItemAnime::MP_VALUEMAX] = valueMax;
  m[ItemAnime::MP_RANK] = rank;
  m[ItemAnime::MP_RANKMAX] = rankMax;
  m[ItemAnime::MP_RANKUP] = 1;
  m[ItemAnime::MP_ADD] = add;
  m[ItemAnime::MP_END_VALUE] = value + add;
  m[ItemAnime::MP_END_RANK] = rank;
  // The end fields foretell where the count-up stops, carrying one rank at most: 80 + 50 with a
  // maximum of 100 at rank 2 of 5 ends at 30 in rank 3. At the top rank nothing is carried and the
  // end value may pass the maximum.
  if (value + add >= valueMax && rank < rankMax) {
    m[ItemAnime::MP_END_VALUE] -= valueMax;
    m[ItemAnime::MP_END_RANK] += 1;
  }
}

void ItemAnime::Set_meterParam_dispAdd(int index, int /*faId*/, int nowValue) {
  auto& m = ItemAnime::meterParam[index];
  // Measures the shown gain from nowValue instead of the slot's start: a start of 80, an add of 30
  // and a nowValue of 70 show 40. Call it after a setter and before Update_meterParam, which moves
  // MP_VALUE.
  m[ItemAnime::MP_DISP_ADD] = m[ItemAnime::MP_ADD] + m[ItemAnime::MP_VALUE] - nowValue;
}

void ItemAnime::Update_meterParam(int frame, int index) {
  auto& m = ItemAnime::meterParam[index];
  // The step is the difference between the shares due at this frame and the one before, so
  // rounding in one frame is made up in a later one. It relies on consecutive frames from 1: a
  // skipped frame loses its part and a repeated one adds it twice.
  const int a =
      GameUtil::RateConvert(frame - 1, 0, m[ItemAnime::MP_TIME], 0, m[ItemAnime::MP_ADD], true);
  const int b =
      GameUtil::RateConvert(frame, 0, m[ItemAnime::MP_TIME], 0, m[ItemAnime::MP_ADD], true);
  m[ItemAnime::MP_VALUE] += b - a;
  if (m[ItemAnime::MP_RANKUP] == 0) {
    m[ItemAnime::MP_VALUE] = std::min(m[ItemAnime::MP_VALUE], m[ItemAnime::MP_VALUEMAX]);
  } else if (m[ItemAnime::MP_VALUE] >= m[ItemAnime::MP_VALUEMAX] &&
             m[ItemAnime::MP_RANK] < m[ItemAnime::MP_RANKMAX]) {
    // The surplus is kept for the new rank: 104 with a maximum of 100 becomes 4, one rank up. A
    // call raises one rank at most.
    m[ItemAnime::MP_VALUE] -= m[ItemAnime::MP_VALUEMAX];
    m[ItemAnime::MP_RANK] += 1;
  }
}

void ItemAnime::Set_meterParam_max(int index) {
  ItemAnime::meterParam[index][ItemAnime::MP_VALUE] =
      ItemAnime::meterParam[index][ItemAnime::MP_VALUEMAX];
}

bool ItemAnime::Step_attackTypeMeter(Array<int>& w) {
  w[ItemAnime::WORKI_CIA_AT_CNT] += 1;
  const int cnt = w[ItemAnime::WORKI_CIA_AT_CNT];
  // The pour starts at the second mark, 18, and its 30 steps lead to the third, 48. It is held to
  // what is left, and the same amount leaves AT_ADD_REST as enters the experience. The level test
  // below runs on every call, also outside these counts.
  if (cnt >= ItemAnime::ANIME_ITEM_ATTACKTYPE[1]) {
    const int k = cnt - ItemAnime::ANIME_ITEM_ATTACKTYPE[1];
    const int total = w[ItemAnime::WORKI_CIA_AT_ADD_DRAW];
    const int pour = std::min(GameUtil::RateConvert(k + 1, 0, 30, 0, total, true) -
                                  GameUtil::RateConvert(k, 0, 30, 0, total, true),
                              w[ItemAnime::WORKI_CIA_AT_ADD_REST]);
    w[ItemAnime::WORKI_CIA_AT_START_EXP] += std::max(pour, 0);
    w[ItemAnime::WORKI_CIA_AT_ADD_REST] -= std::max(pour, 0);
  }
  // One level a step at most, and never past the highest level.
  if (w[ItemAnime::WORKI_CIA_AT_START_LV] >= CharacterData::ATTACKLV_MAX) return false;
  const int need = CharacterData::Get_attackType_nextLvUpExp(w[ItemAnime::WORKI_CIA_AT_ID],
                                                             w[ItemAnime::WORKI_CIA_AT_START_LV]);
  // A cost of 0 or less ends the climb, since it would otherwise grant a level on every step.
  // Experience above the cost carries over: 130 against a cost of 100 leaves 30.
  if (need <= 0 || w[ItemAnime::WORKI_CIA_AT_START_EXP] < need) return false;
  w[ItemAnime::WORKI_CIA_AT_START_LV] += 1;
  w[ItemAnime::WORKI_CIA_AT_START_EXP] -= need;
  return true;
}

void ItemAnime::Jump_attackTypeMeter(Array<int>& w) {
  const int cnt = w[ItemAnime::WORKI_CIA_AT_CNT];
  for (int i = 0; i < static_cast<int>(ItemAnime::ANIME_ITEM_ATTACKTYPE.size()); i++) {
    // The first mark above the count is taken: 5 goes to 12, 12 to 18 and 30 to 48. From 48 on the
    // count stays as it is.
    if (cnt < ItemAnime::ANIME_ITEM_ATTACKTYPE[i]) {
      w[ItemAnime::WORKI_CIA_AT_CNT] = ItemAnime::ANIME_ITEM_ATTACKTYPE[i];
      break;
    }
  }
  // Jumping to the last mark skips the frames that would have poured, so the rest goes over at
  // once. Levels are not raised here; later calls of Step_attackTypeMeter take them one by one.
  if (w[ItemAnime::WORKI_CIA_AT_CNT] >= ItemAnime::ANIME_ITEM_ATTACKTYPE[2]) {
    w[ItemAnime::WORKI_CIA_AT_START_EXP] += w[ItemAnime::WORKI_CIA_AT_ADD_REST];
    w[ItemAnime::WORKI_CIA_AT_ADD_REST] = 0;
  }
}

void ItemAnime::Find_fromItem(Ptr<CharacterData> charaData, Ptr<ItemData> itemData, bool activities,
                              bool trainings) {
  if (!charaData || !itemData) return;
  AppData& hub = *SubForm::apdat_;
  // A row can match again before its reveal has played, so the waiting scripts are searched for
  // its id in slot 3, the slot that run fills in.
  const auto pending = [&hub](int rowId) {
    for (int i = 0; i < hub.delayEvents_.Size(); i++) {
      const auto& script = hub.delayEvents_[i]->exeScript_;
      for (int l = 0; script && l < script.Length(); l++) {
        const Array<int>& line = script[l];
        if (line && line.Length() >= 4 && line[0] == data::EventData::SCR_BONUSGET_FROM_CHARA &&
            line[3] == rowId) {
          return true;
        }
      }
    }
    return false;
  };
  const auto run = [&](int eventId, int rowId) {
    if (pending(rowId)) return;
    if (eventId < 0 || eventId >= hub.eventData_.Length() || !hub.eventData_[eventId]) return;
    const auto& source = hub.eventData_[eventId]->execsScript_;
    if (!source) return;
    // The shared script is patched in a copy of its own.
    Array<Array<int>> copy(source.Length());
    for (int l = 0; l < source.Length(); l++) {
      const Array<int>& line = source[l];
      Array<int> duplicate(line ? line.Length() : 0);
      for (int k = 0; line && k < line.Length(); k++) duplicate[k] = line[k];
      // Slot 1 takes the wrestler's id and slot 3 the row's. Lines with fewer than four entries or
      // another command are copied as they are, and a null line becomes an empty one.
      if (duplicate.Length() >= 4 && duplicate[0] == data::EventData::SCR_BONUSGET_FROM_CHARA) {
        duplicate[1] = charaData->id_;
        duplicate[3] = rowId;
      }
      copy[l] = duplicate;
    }
    const int action =
        data::ActionData::data_practice_cheer ? data::ActionData::data_practice_cheer->id_ : -1;
    hub.ExecuteScript(copy, 1, itemData->Get_iconPicStr() + itemData->Get_name(), nullptr, 0,
                      Talk::TALKTYPE_CHARA, charaData->id_, TALK_SPECIAL_INDEX, action, true);
  };
  if (activities) {
    const auto& rows = hub.clubActivityData_;
    for (int i = 0; i < rows.Length(); i++) {
      const data::ClubActivityData& row = *rows[i];
      if (row.state_ == data::BaseData::STATE_FINDED || row.findFromItemDataId_ != itemData->id_) {
        continue;
      }
      // A seasonal activity is revealed only in its own season; the other list types skip this
      // test. The loop does not stop at the first match, so one item can reveal several rows.
      if (row.listUpType_ == data::ClubActivityData::LISTUPTYPE_SEASON &&
          row.listUpTypeValue_ != hub.Get_season()) {
        continue;
      }
      run(rows::EVENT_IDEA_FOR_ACTIVITY, row.id_);
    }
  }
  // Trainings stay hidden until their menu is open, whatever the caller asks for; the activities
  // above have no such condition.
  if (trainings && SubForm::udat_->Is_menuOpenFlag(UserData::MENUOPENID_01_TRAINING, false)) {
    const auto& rows = hub.trainingData_;
    for (int i = 0; i < rows.Length(); i++) {
      const data::TrainingData& row = *rows[i];
      if (row.state_ == data::BaseData::STATE_FINDED || row.findFromItemDataId_ != itemData->id_) {
        continue;
      }
      run(rows::EVENT_IDEA_FOR_TRAINING, row.id_);
    }
  }
}

void ItemAnime::Find_training_fromItem(Ptr<CharacterData> charaData, Ptr<ItemData> itemData) {
  Find_fromItem(charaData, itemData, false, true);
}

}  // namespace quilmar::form
