// Joining and leaving the promotion, rooms, friendship, eating and the social feed.
#include "Rows.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

using pivra::morla::util::Language;
using pivra::morla::util::Log;
using quilmar::game::GameUtil;
using quilmar::game::UserData;

namespace quilmar::data {

namespace {

void PushReport(CharacterData& person, int reportId, int value1, int value2) {
  main::open::OpenReport({.id = reportId, .person = &person, .value1 = value1, .value2 = value2});
}

}  // namespace

// Joining happens once, as a person who is already a member skips the whole first block. The
// marking of gear and types below runs either way, so calling this for a member adds no second
// list entry.
void CharacterData::Employ(int playerDataId) {
  main::AppData& hub = apdat();
  UserData& state = udat();
  const Ptr<CharacterData> person = hub.characterData_[playerDataId];
  if (!person->Is_member()) {
    state.memberPlayerDataList_.AddElement(person);
    person->ChangeState(STATE_FINDED);
    person->new_ = true;
    person->On_gameFlag(GAMEFLAG_FIND_ONCE);
    person->Add_gameHp(0, person->Get_gameHpMax());
    state.Set_appearCnt_chara(0);
    const auto user = OrganizationData::data_userData;
    // Without a user organization the person belongs to -1, which stands for none.
    person->paramI_[PARAMI_BELONGORGANIZATION_NOW] = user ? user->id_ : -1;
  }
  for (int slot = 0; slot < EQUIP_NUM; slot++) {
    const Ptr<ItemData> item = person->Get_equipData(slot, 0);
    if (item) item->ChangeState(STATE_FINDED);
  }
  for (int slot = 0; slot < EQUIP_TYPENUM; slot++) {
    const Ptr<TypeData> type = person->Get_equipTypeData(slot);
    if (type) type->ChangeState(STATE_FINDED);
  }
}

// Undoes the links a member has built up: the list entry, the character object, the room, a trade,
// training and match slots, and activity applications. Any new place that refers to a member needs
// its own release here. Unknown people and non-members are left untouched.
void CharacterData::Dismissal(int playerDataId) {
  main::AppData& hub = apdat();
  UserData& state = udat();
  const Ptr<CharacterData> person = UserData::Get_playerData(playerDataId);
  if (!person || !person->Is_member()) return;
  state.memberPlayerDataList_.RemoveElement(person);
  const auto characters = hub.charaList_;
  for (int i = 0; i < characters.Size(); i++) {
    const auto object = characters.ElementAt(i);
    // The object type is tested first, before the character data is asked for. The search stops at
    // the first object of this person.
    if (object->Is_objTypeChara() && object->Get_characterData() == person) {
      object->On_gameFlag(1024);
      object->Clear_regist();
      break;
    }
  }
  // The link between room and person is held on both sides, so both ends are cleared. The room
  // goes first because it is reached through the person's pointer.
  if (person->myRoom_) {
    person->myRoom_->Set_myRoomChara(nullptr);
    person->myRoom_ = nullptr;
  }
  for (const auto& trade : hub.tradeData_) {
    // The trade that has this person as its player goes back to found and loses its friendship
    // feeling.
    if (trade->Get_playerData() == person) {
      trade->ChangeState(STATE_FINDED);
      trade->feelPt_ = 0;
      break;
    }
  }
  person->paramI_[PARAMI_BELONGORGANIZATION_NOW] = -1;
  // Training slots hold ids and use -1 for empty, while the match entry slots below are compared
  // by person and emptied with null.
  for (int slot = 0; slot < 3; slot++) {
    if (state.Get_trainingCharaDataId(slot) == person->id_) state.Set_trainingCharaDataId(slot, -1);
  }
  for (int slot = 0; slot < 3; slot++) {
    const bool held = state.Get_matchEntry_charaData(slot) == person;
    Log::Info(String("match entry ") + slot + (held ? " freed of " : " kept apart from ") +
              person->Get_name(0));
    if (held) state.Set_matchEntry_charaDataId(slot, nullptr);
  }
  for (const auto& activity : hub.clubActivityData_) {
    const auto applicants = activity->applicantList_;
    // Walking from the end keeps the remaining indexes valid after a removal, and goes on to catch
    // repeated entries.
    for (int i = applicants.Size() - 1; i >= 0; i--) {
      if (applicants.ElementAt(i) == person) applicants.RemoveElementAt(i);
    }
  }
}

// Every change restarts the week count, even one to the same state, but only entering
// EMPLOYSTATE_EMPLOY raises the number of employments.
void CharacterData::Change_employState(int employState) {
  paramI_[PARAMI_EMPLOY_STATE] = employState;
  paramI_[PARAMI_EMPLOY_WEEKCNT] = 0;
  if (employState == EMPLOYSTATE_EMPLOY) paramI_[PARAMI_EMPLOY_NUM]++;
}

int CharacterData::Get_salary() const {
  // HP above 200 sets the base, with a floor of 30, and the sum is cut to a multiple of ten. HP
  // 455 and popularity 37 give 255 + 37 = 292, so 290.
  return (std::max(Get_paramEva(PARAMID_HP) - 200, 30) + Get_popular()) / 10 * 10;
}

int CharacterData::Get_ticketPrice() const { return udat().Get_ticketPrice(); }

// Rooms are matched by object id, and only when the tenant's data is of the room kind. A null
// tenant or a person without a room gives false.
bool CharacterData::Is_myRoomTenant(const Ref<game::Tenant>& tenant) const {
  return tenant && myRoom_ && tenant->Get_tenantData()->Is_data_myRoom() &&
         tenant->Get_objId() == myRoom_->Get_objId();
}

Vector<Ptr<CharacterData>> CharacterData::Get_noneRoomCharaDataList() {
  // The list is refilled from empty on every call, so it always reflects the current rooms.
  work_noneRoomCharaDataList.RemoveAllElements();
  const auto members = udat().memberPlayerDataList_;
  for (int i = 0; i < members.Size(); i++) {
    const Ptr<CharacterData> member = members.ElementAt(i);
    if (member->state_ != STATE_UNFINDED && !member->myRoom_) {
      work_noneRoomCharaDataList.AddElement(member);
    }
  }
  return work_noneRoomCharaDataList;
}

bool CharacterData::Is_exist_noneRoomChara() { return !Get_noneRoomCharaDataList().IsEmpty(); }

// Answers whether a found member lacks a room, but only once at least one room facility has been
// found. Before that it is false even if everybody is without one.
bool CharacterData::Is_existNoneMyRoom() {
  bool roomFound = false;
  for (const auto& facility : apdat().tenantData_) {
    if (facility->Is_data_myRoom() && facility->state_ != STATE_UNFINDED) {
      roomFound = true;
      break;
    }
  }
  if (!roomFound) return false;
  const auto members = udat().memberPlayerDataList_;
  for (int i = 0; i < members.Size(); i++) {
    const Ptr<CharacterData> member = members.ElementAt(i);
    if (member->state_ == STATE_FINDED && !member->myRoom_) return true;
  }
  return false;
}

// Friendship points always change, and the trade's feeling may follow. Offers and bonuses are
// considered only when eventOk is set.
void CharacterData::Add_friendPoint(int add, bool eventOk) {
  const int fp = paramI_[PARAMI_FRIEND_POINT] + add;
  paramI_[PARAMI_FRIEND_POINT] = fp;
  const Ptr<TradeData> trade = Get_tradeData();
  if (eventOk) {
    bool offered = false;
    // An offer needs 100 points, a trade row for this person, at least one win and a trade that is
    // not yet found.
    if (fp >= 100 && trade && paramI_[PARAMI_USER_WINNUM] > 0 && trade->state_ != STATE_FINDED) {
      if (udat().Is_menuOpenFlag(UserData::MENUOPENID_04_TRADE, false)) {
        PushReport(*this, main::open::ReportIds::REPORTID_ENEMY_TRADEOK, 0, 0);
        // The report can come up for each person, but the event is started only if it has not
        // already happened.
        if (!apdat().CheckAlreadyEvent(rows::EVENT_OPEN_TO_OFFERS)) {
          apdat().ExecEvent(rows::EVENT_OPEN_TO_OFFERS, Get_name(0), nullptr, 0, -1, 0, 0);
        }
        offered = true;
      } else {
        // With the trade menu still closed the trade opens quietly, and clearing the new mark
        // keeps it from being shown as fresh.
        trade->ChangeState(STATE_FINDED);
        trade->new_ = false;
      }
    }
    // The thresholds are 100, 200, 300 and so on, one step per call: going from 0 to 250 points
    // raises the index to 1, and the 200 step waits for the next call with eventOk. An offer made
    // in the same call replaces the bonus report, yet the step still counts as used.
    if (fp >= paramI_[PARAMI_FRIEND_BONUS_INDEX] * 100 + 100) {
      if (!offered) {
        int bonusType = 0;
        int bonusValue = 0;
        Set_friendBonusInfo(bonusType, bonusValue);
        PushReport(*this, main::open::ReportIds::REPORTID_FRIENDPOINT_BONUS, bonusType, bonusValue);
      }
      paramI_[PARAMI_FRIEND_BONUS_INDEX]++;
    }
  }
  if (trade) {
    // Taking the larger value means the feeling never drops here, even when points are lost.
    trade->feelPt_ = std::max(trade->feelPt_, GameUtil::RateConvert(fp, 0, 1000, 0, 50, true));
  }
}

// The draw splits 50, 20 and 30 in a hundred between types 9, 8 and 0. Types 9 and 8 carry an
// amount in tens, so rate index 2 gives 30, while type 0 carries none.
void CharacterData::Set_friendBonusInfo(int& bonusType, int& bonusValue) {
  const int r = GameUtil::Random(100);
  bonusType = r < 50 ? 9 : r < 70 ? 8 : 0;
  if (r < 70) {
    bonusValue = 10 + 10 * GameUtil::GetAryRateIndex2(FRIENDBONUSINFO_VALUE);
  } else {
    bonusValue = 0;
  }
}

Ptr<ItemData> CharacterData::Get_friendBonusItemData() const {
  return apdat().itemData_[favorItemDataId_];
}

// Finds the trade by comparing addresses, so it matches this very object. Null means that the
// person has no trade row.
Ptr<TradeData> CharacterData::Get_tradeData() const {
  for (const auto& trade : apdat().tradeData_) {
    if (trade->Get_tradeCharaData().get() == this) return trade;
  }
  return nullptr;
}

void CharacterData::Add_itemUseNumMonth(int add) {
  paramI_[PARAMI_ITEMUSENUM_MONTH] += add;
  // The skill gains a single point per call, whatever the amount added to the month's count.
  if (SkillData::data_gluttony) Add_skill_exp(SkillData::data_gluttony->id_, 1);
}

// Picks one of the cooked dishes at random. Item 0 stands in when nothing has been cooked or the
// pick leads to no item.
Ptr<ItemData> CharacterData::Get_cookItemData() const {
  const auto& items = apdat().itemData_;
  const auto cooked = udat().Get_develItemList_cook(0);
  if (cooked.IsEmpty()) return items[0];
  const Ptr<DevelItemData> devel = cooked.ElementAt(GameUtil::Random(cooked.Size()));
  const Ptr<ItemData> item = devel ? devel->Get_itemData() : nullptr;
  return item ? item : Ptr<ItemData>(items[0]);
}

Ptr<CharacterData> CharacterData::Get_appearAbleGuestData() {
  appearAbleGuestList.RemoveAllElements();
  for (int i = 0; i < data_guestList.Size(); i++) {
    if (data_guestList.ElementAt(i)->state_ != STATE_UNFINDED) {
      appearAbleGuestList.AddElement(data_guestList.ElementAt(i));
    }
  }
  // The empty case has to leave before the draw, since there would be no index to pick.
  if (appearAbleGuestList.IsEmpty()) return nullptr;
  return appearAbleGuestList.ElementAt(GameUtil::Random(appearAbleGuestList.Size()));
}

// The points are only queued here. Update_snsNicePointDelay credits them when the entry's count
// runs out.
void CharacterData::Add_nicePoint(int add) {
  snsNicePointDelayList_.AddElement(Array<int>{SNSNICEPOINTDELAY_TIME, add});
}

void CharacterData::Update_snsNicePointDelay() {
  UserData& state = udat();
  // Finished entries are removed during the walk, so it runs backwards.
  for (int i = snsNicePointDelayList_.Size() - 1; i >= 0; i--) {
    const Array<int> entry = snsNicePointDelayList_.ElementAt(i);
    const int before = entry[SNSNICEPOINTDELAY_IDX_CNT];
    entry[SNSNICEPOINTDELAY_IDX_CNT]--;
    // The test uses the count before the decrement: an entry starting at 3 is seen as 3, 2 and 1,
    // and pays out on the third update.
    if (before > 1) continue;
    const Ptr<SurroundAreaData> area = Get_surroundAreaData();
    // A person without an area still earns the points. Only the area update is skipped.
    if (area) area->Proc_updateAddNicePoint(true);
    state.paramI_[UserData::PARAMI_NUM_SNSGOOD] += entry[SNSNICEPOINTDELAY_IDX_ADD];
    state.paramI_[UserData::PARAMI_YEAR_SNSGOOD_NUM] += entry[SNSNICEPOINTDELAY_IDX_ADD];
    snsNicePointDelayList_.RemoveElementAt(i);
  }
}

Ptr<SurroundAreaData> CharacterData::Get_surroundAreaData() const {
  for (const auto& area : apdat().surroundAreaData_) {
    for (const int guest : area->belongGuestDatas_) {
      if (guest == id_) return area;
    }
  }
  return nullptr;
}

// Gives the place within the person's area. 0 is both the first place and the answer without an
// area, so use Get_surroundAreaData where that difference matters.
int CharacterData::Get_surroundAreaIndex() const {
  const Ptr<SurroundAreaData> area = Get_surroundAreaData();
  if (!area) return 0;
  for (int i = 0; i < area->belongGuestDatas_.Length(); i++) {
    if (area->belongGuestDatas_[i] == id_) return i;
  }
  return 0;
}

// Takes the highest id over all characters plus one, this person's own included. Somebody who
// already holds the highest, say 5, therefore moves to 6 when registered again.
void CharacterData::Regist_snsRegistId() {
  int largest = -1;
  for (const auto& row : apdat().characterData_) {
    largest = std::max(largest, row->paramI_[PARAMI_SNS_REGISTID]);
  }
  paramI_[PARAMI_SNS_REGISTID] = largest + 1;
}

void CharacterData::Set_shortName_fromChangeName(const String& name, String& shortName) {
  if (name.IsNullOrEmpty()) return;
  // Only a short name that is still one of the two defaults is replaced. Any other one survives a
  // change of the full name.
  if (shortName != Language::LT(DEFAULT_SHORTNAME_MAN) &&
      shortName != Language::LT(DEFAULT_SHORTNAME_WOMAN)) {
    return;
  }
  int end = 0;
  int width = 0;
  // A character outside the basic plane is two units and is kept or cut whole.
  while (end < name.Length()) {
    // 0xD800 under this mask identifies the first half of a surrogate pair. At the very end of the
    // name there is no second half to take, so it counts as one unit.
    const bool pair = (name[end] & 0xFC00) == 0xD800 && end + 1 < name.Length();
    const int units = pair ? 2 : 1;
    const int next = width + GameUtil::GetStringLength(name.Substring(end, units));
    // The width is tested before the character is accepted, so the result never exceeds
    // SHORTNAME_WIDTH.
    if (next > SHORTNAME_WIDTH) break;
    width = next;
    end += units;
  }
  shortName = name.Substring(0, end);
}

}  // namespace quilmar::data
