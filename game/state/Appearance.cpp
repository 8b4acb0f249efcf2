/*
 * Decides when persons enter the town, which kinds come and where they start. Update_appear_manage
 * runs a countdown; once it is out, it rates the town, sets the next wait and settles on an own
 * character, a guest or a passenger. Proc_charaAppear then makes the persons, puts them at the
 * entry tile and joins them into a group. Counters sit in paramI_ and progress in game flags.
 * Proc_guestAppearFirstEvent sets the flag without which newcomers are passengers or own
 * characters.
 */
#include <algorithm>

#include "Rows.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/foundation/math/Graph.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/FirstVisitors.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

using cfg::MyConfig;

// The first month of the second half of the first year; before it the town fills slowly.
constexpr int APPEAR_EARLY_MONTHS = 6;

// The width of the town's tile grid, 0 before a map exists.
int MapWidth() {
  const auto& grid = main::AppData::GetInstance()->mapchip_;
  return grid && grid.Length() > 0 && grid[0] ? grid[0].Length() : 0;
}

int MapHeight() {
  const auto& grid = main::AppData::GetInstance()->mapchip_;
  return grid ? grid.Length() : 0;
}

// The wait before the next check: slow early in the first year, later the faster the emptier the
// town is.
int NextAppearWait(FixedArray<int, 2>& appearWorkAry, int allowed, int present, int rate) {
  using UD = game::UserData;
  const main::AppData& hub = *main::AppData::GetInstance();
  const bool early = hub.save_->ints[main::AppData::SAVEI_YEAR] == 0 &&
                     hub.save_->ints[main::AppData::SAVEI_MONTH] < APPEAR_EARLY_MONTHS;
  if (early && !MyConfig::DEBUG_CHARA_MANY) {
    return UD::APPEAR_RATE3[0] + GameUtil::Random(UD::APPEAR_RATE3[1] - UD::APPEAR_RATE3[0]);
  }
  const int room = GameUtil::RateConvert(allowed - present, 1, 10, 0, 1000, true);
  const int lo = GameUtil::RateConvert(allowed, 10, 100, 0, 30, true);
  const int hi = GameUtil::RateConvert(allowed, 10, 100, 50, 95, true);
  // Falls from 1000 to 0 as the rate climbs from lo to hi. With 10 allowed and nobody present,
  // room is 1000, lo 0 and hi 50, so free and k are both 1000, which selects the APPEAR_RATE2
  // bounds.
  const int free = GameUtil::RateConvert(rate, lo, hi, 1000, 0, true);
  const int k = (room + free) / 2;
  for (int i = 0; i < 2; i++) {
    appearWorkAry[i] =
        GameUtil::RateConvert(k, 0, 1000, UD::APPEAR_RATE3[i], UD::APPEAR_RATE2[i], true);
  }
  return appearWorkAry[0] + GameUtil::Random(appearWorkAry[1] - appearWorkAry[0]);
}

// Persons in an arriving party; only the developer switches make it more than one.
int AppearGroupSize(bool single) {
  if (single) return 1;
  int size = 1;
  if (MyConfig::DEBUG_GROUPNUM_MAX == 1) size = MyConfig::DEBUG_CHARANUM_MAX;
  if (MyConfig::DEBUG_CHARANUM_MAX >= 0 && MyConfig::DEBUG_CHARANUM_MAX <= 3) {
    size = std::min(size, MyConfig::DEBUG_CHARANUM_MAX);
  }
  // With DEBUG_GROUPNUM_MAX at 1 and DEBUG_CHARANUM_MAX at -1 the size arrives here as -1, so the
  // floor keeps the party at one person.
  return std::max(size, 1);
}

}  // namespace

void UserData::Update_appearCnt_chara() {
  // The count is not taken below 0. Update_appear_manage lowers it before testing, so a count of 5
  // comes due on the fifth call.
  if (paramI_[PARAMI_APPEARCNT_CHARA] > 0) paramI_[PARAMI_APPEARCNT_CHARA]--;
}

int UserData::Get_charaAppearEva() {
  const auto& kinds = data::CharacterData::data_guestList;
  int found = 0;
  for (int i = 0; i < kinds.Size(); i++) {
    if (kinds[i]->state_ == data::CharacterData::STATE_FINDED) found++;
  }
  const int findEva = GameUtil::RateConvert(found, 3, kinds.Size(), 0, 1000, true);
  const int popEva = townPopuarPoint_ * 50 / 100;
  const float e = static_cast<float>(findEva) * w_guestFindNum +
                  static_cast<float>(popEva) * w_organizationPopular;
  const int eva = ToInt(e);
  // The debug value wins over the bonus, and 2000 is the far end of the second range in
  // Get_charaAppearAbleNum.
  if (Is_debug_apeearEvaMax()) return 2000;
  if (paramI_[PARAMI_POPULARBONUS_EFFSTATE] == POPULARBONUS_EFFSTATE_BONUS) return eva + 500;
  return eva;
}

int UserData::Get_charaAppearAbleNum(int appearEva) {
  // Two curves meet at 1000: below it the limit runs from GUESTNUM_LIMIT[0] to [1], from there on
  // from [1] to [2]. The second is entered with the excess, so 1500 is step 500 of 1000.
  if (appearEva < 1000) {
    return pivra::morla::graph::Graph::Easing(GUESTNUM_LIMIT[0], GUESTNUM_LIMIT[1], 1000, appearEva,
                                              0);
  }
  return pivra::morla::graph::Graph::Easing(GUESTNUM_LIMIT[1], GUESTNUM_LIMIT[2], 1000,
                                            appearEva - 1000, 0);
}

// Passengers are in this list too, so they use up the allowed number just as guests do.
int UserData::Get_charaAppearNum() { return main::AppData::GetInstance()->guestList_.Size(); }

int UserData::Get_charaAppearRate(int appearEva) {
  const int allowed = Get_charaAppearAbleNum(appearEva);
  return Div(Get_charaAppearNum() * 100, allowed);
}

void UserData::Update_appear_manage() {
  main::AppData& hub = *main::AppData::GetInstance();
  // A limit of -1 means none. The exit comes before the countdown, so the wait stands still while
  // the limit is reached.
  if (MyConfig::DEBUG_CHARANUM_MAX != -1 && hub.charaList_.Size() >= MyConfig::DEBUG_CHARANUM_MAX) {
    return;
  }
  Update_appearCnt_chara();
  if (paramI_[PARAMI_APPEARCNT_CHARA] >= 1) return;
  const int eva = Get_charaAppearEva();
  paramI_[PARAMI_APPEAR_EVA] = eva;
  const int rate = Get_charaAppearRate(eva);
  const int allowed = Get_charaAppearAbleNum(eva);
  const int present = Get_charaAppearNum();
  // Set ahead of the exits below, so a pass that brings nobody still waits its full time before
  // the next try.
  Set_appearCnt_chara(NextAppearWait(appearWorkAry_, allowed, present, rate));

  bool isPassenger = false;
  const bool groupRoom =
      MyConfig::DEBUG_GROUPNUM_MAX == -1 || hub.groupList_.Size() < MyConfig::DEBUG_GROUPNUM_MAX;
  const bool appearHours = game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_APPEAR);
  if (!(present < allowed && groupRoom && appearHours)) {
    // During the appearing hours a town that is full, or at its group limit, gets a passenger for
    // certain, since Random(100) stays below 100. Outside those hours the chance shrinks from 100
    // percent at 10 allowed to 20 percent at 100.
    const int chance = appearHours ? 100 : GameUtil::RateConvert(allowed, 10, 100, 100, 20, true);
    if (GameUtil::Random(100) >= chance) return;
    isPassenger = true;
  }

  work_appearAbleCharaDataList.RemoveAllElements();
  if (game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY)) {
    Get_notAppear_charaDataList();
    if (!work_appearAbleCharaDataList.IsEmpty()) {
      // Replaces the wait chosen above, so that waiting own characters follow one another quickly:
      // 10 counts apart, or 40 when just one is left.
      Set_appearCnt_chara(work_appearAbleCharaDataList.Size() == 1 ? 40 : 10);
    }
  }
  const bool ownWaits = !work_appearAbleCharaDataList.IsEmpty();
  if (!ownWaits) {
    int visitors = 0;
    for (int i = 0; i < hub.guestList_.Size(); i++) {
      // Passengers are left out, so GAMEFLAG_GUEST_COME_ONLY1 lets one real guest in however many
      // passengers walk about.
      if (!hub.guestList_[i]->Check_gameFlag3(Character2::GAMEFLAG3_ISPASSENGER)) visitors++;
    }
    if (!Check_gameFlag(GAMEFLAG_GUEST_COME) ||
        (visitors >= 1 && Check_gameFlag(GAMEFLAG_GUEST_COME_ONLY1))) {
      isPassenger = true;
    }
  }
  const int guestNum = AppearGroupSize(isPassenger || ownWaits);

  // With no entry point nobody can arrive.
  if (!hub.map_ || hub.map_->appearPoint2_.IsEmpty()) return;
  const Vector<FixedArray<int, 2>>& points = hub.map_->appearPoint2_;
  const int drawn = GameUtil::Random(points.Size());
  int entry = drawn;
  const bool useMain = !Check_gameFlag(GAMEFLAG_APPEAR_FIRSTGUEST) || ownWaits ||
                       (!isPassenger && Check_gameFlag(GAMEFLAG_GUEST_COME_ONLY1));
  if (useMain) {
    // Takes the first point right of the middle and beyond row 6, both strictly: in a town 40
    // wide, column 20 does not qualify and 21 does. If no point fits, the drawn one stands.
    const int halfWidth = MapWidth() / 2;
    for (int i = 0; i < points.Size(); i++) {
      if (points[i][0] > halfWidth && points[i][1] > 6) {
        entry = i;
        break;
      }
    }
  }
  const FixedArray<int, 2> point = points[entry];
  Proc_charaAppear(ownWaits ? Character2::OBJTYPE_CHARA : Character2::OBJTYPE_GUEST, guestNum,
                   !Check_gameFlag(GAMEFLAG_APPEAR_FIRSTGUEST), isPassenger,
                   Array<int>{point[0], point[1]}, work_appearAbleCharaDataList);
}

// Marks rows through workValue_ instead of comparing two lists: clear the members, set 1 for those
// in town, then gather found members still at 0. Without the clearing, a mark from an earlier pass
// would hide someone who has left. The result also stays in the work list, where
// Update_appear_manage reads it.
Vector<Ptr<data::CharacterData>> UserData::Get_notAppear_charaDataList() {
  work_appearAbleCharaDataList.RemoveAllElements();
  for (int i = 0; i < memberPlayerDataList_.Size(); i++) memberPlayerDataList_[i]->workValue_ = 0;
  const auto& persons = main::AppData::GetInstance()->charaList_;
  for (int i = 0; i < persons.Size(); i++) {
    const Ptr<data::CharacterData> row = persons[i]->Get_characterData();
    if (row) row->workValue_ = 1;
  }
  for (int i = 0; i < memberPlayerDataList_.Size(); i++) {
    const Ptr<data::CharacterData> row = memberPlayerDataList_[i];
    if (row->workValue_ == 0 && row->state_ == data::CharacterData::STATE_FINDED) {
      work_appearAbleCharaDataList.AddElement(row);
    }
  }
  return work_appearAbleCharaDataList;
}

Ref<Group> UserData::Proc_charaAppear(
    int objType, int guestNum, bool isFirstGuest, bool isPassenger, Array<int> appearAddress,
    const Vector<Ptr<data::CharacterData>>& appearAbleCharaDataList) {
  main::AppData& hub = *main::AppData::GetInstance();
  Vector<Ref<Character2>> members;
  for (int n = 0; n < guestNum; n++) {
    Ptr<data::CharacterData> row;
    if (objType == Character2::OBJTYPE_CHARA) {
      if (appearAbleCharaDataList.IsEmpty()) break;
      // The draw leaves the row in the list, so a larger party could hold one person twice;
      // Update_appear_manage passes a guestNum of 1 for own characters.
      row = appearAbleCharaDataList[GameUtil::Random(appearAbleCharaDataList.Size())];
      // Row 0 walks in first.
      for (int i = 0; i < appearAbleCharaDataList.Size(); i++) {
        if (appearAbleCharaDataList[i]->id_ == 0) row = appearAbleCharaDataList[i];
      }
    } else {
      row = isPassenger ? Get_passengerData() : Get_guestData();
      // A guest may borrow a passenger kind when no guest kind is found yet; isPassenger stays
      // false, so the arrival still counts as a guest.
      if (!row && !isPassenger) row = Get_passengerData();
    }
    // With no kind to take nobody arrives.
    if (!row) continue;
    const Ref<Character2> chara = Character2::Generate_chara(objType, row->id_, 0);
    if (isPassenger) chara->On_gameFlag3(Character2::GAMEFLAG3_ISPASSENGER);
    if (objType == Character2::OBJTYPE_GUEST) {
      chara->Change_role(ROLEID_GUEST);
      chara->Change_roleStep(0);
      if (!isPassenger && guestNum == 1 && !hub.CheckAlreadyEvent(rows::EVENT_FIRST_GUEST_IN)) {
        chara->On_gameFlag3(Character2::GAMEFLAG3_FIRST_GUEST_IN);
      }
    } else {
      chara->Change_baseRole();
      chara->Set_matchHp(row->Get_gameHp(0), 0);
    }
    if (isFirstGuest) chara->On_gameFlag2(Character2::GAMEFLAG2_FIRST_CHARA);
    members.AddElement(chara);
    if (appearAddress) SetInitPosData(appearAddress, *chara);
  }
  // Leaves before the flags are set, so an attempt without persons does not use up the first
  // arrival.
  if (members.IsEmpty()) return nullptr;
  const Ref<Group> group = Group::Generate_group(members);
  if (!Check_gameFlag(GAMEFLAG_APPEAR_GROUP)) On_gameFlag(GAMEFLAG_APPEAR_GROUP);
  group->Decide_nextAction(0, true, isPassenger);
  if (isFirstGuest) On_gameFlag(GAMEFLAG_APPEAR_FIRSTGUEST);
  return group;
}

void UserData::SetInitPosData(const Array<int>& appearAddress, Character2& chara) {
  // Appearing persons start 40 units outside the edge tile they enter by.
  constexpr float OUTSIDE = 40;
  const int ax = appearAddress[0];
  const int ay = appearAddress[1];
  chara.pos_.x_ = static_cast<float>(ax * 100 + 50);
  chara.pos_.z_ = static_cast<float>(ay * 100 + 50);
  // Just one edge is handled, columns before rows, so a corner tile shifts along x alone: tile 0,
  // 0 has its centre at 50, 50 and ends at x 10 and z 50.
  if (ax == 0) {
    chara.pos_.x_ -= OUTSIDE;
  } else if (ax == MapWidth() - 1) {
    chara.pos_.x_ += OUTSIDE;
  } else if (ay == 0) {
    chara.pos_.z_ -= OUTSIDE;
  } else if (ay == MapHeight() - 1) {
    chara.pos_.z_ += OUTSIDE;
  }
  Camera::ConvertGlobalToAddress(chara.pos_, chara.address_);
  Camera::ConvertGlobalToScreen(chara.pos_, chara.screen_pos_);
}

Ptr<data::CharacterData> UserData::Get_guestData() {
  // A filled list is used as it stands, so a kind found later cannot be drawn until the list is
  // emptied or extended elsewhere.
  if (!guestDataList || guestDataList.IsEmpty()) Create_guestDataList();
  // With no kind found nobody of that kind can come.
  if (guestDataList.IsEmpty()) return nullptr;
  return guestDataList[GameUtil::Random(guestDataList.Size())];
}

Ptr<data::CharacterData> UserData::Get_passengerData() {
  if (!passengerDataList || passengerDataList.IsEmpty()) Create_passengerDataList();
  if (passengerDataList.IsEmpty()) return nullptr;
  return passengerDataList[GameUtil::Random(passengerDataList.Size())];
}

void UserData::Create_guestDataList() {
  guestDataList = Vector<Ptr<data::CharacterData>>();
  const auto& kinds = data::CharacterData::data_guestList;
  for (int i = 0; i < kinds.Size(); i++) {
    if (kinds[i]->state_ == data::CharacterData::STATE_FINDED) guestDataList.AddElement(kinds[i]);
  }
}

void UserData::Create_passengerDataList() {
  passengerDataList = Vector<Ptr<data::CharacterData>>();
  const auto& kinds = data::CharacterData::data_guestList;
  // One bit stands for each town rank: rank 2 tests the value 4. The list reflects the rank at the
  // time it was built, as Get_passengerData does not rebuild it while it has entries.
  const int rankBit = 1 << paramI_[PARAMI_TOWN_RANK];
  for (int i = 0; i < kinds.Size(); i++) {
    if (kinds[i]->state_ == data::CharacterData::STATE_FINDED ||
        (kinds[i]->customerAppearFlag_ & rankBit) != 0) {
      passengerDataList.AddElement(kinds[i]);
    }
  }
}

Vector<Ref<pivra::morla::form::FormBase>>& FirstVisitorsWindows() {
  static Vector<Ref<pivra::morla::form::FormBase>> windows;
  return windows;
}

void UserData::Proc_guestAppearFirstEvent() {
  main::AppData& hub = *main::AppData::GetInstance();
  using pivra::morla::form::FormManagerBase;
  const auto forms = FormManagerBase::GetInstance();
  // Taken before the events run, so that the loop at the end can tell the forms they opened from
  // those already there.
  const auto before = forms ? forms->GetForms() : Array<Ref<pivra::morla::form::FormBase>>();
  const Ptr<data::CharacterData> last = Get_playerData(paramI_[PARAMI_MATCH_LASTCHARADATAID]);
  const String text =
      Get_userOrganizationName(true, false) + "\t" + (last ? last->Get_name(0) : "");
  const Ptr<data::CharacterData> firstChild = data::CharacterData::data_guest_firstChild;
  hub.ExecEvent(rows::EVENT_FIRST_VISITORS, text, Array<int>(0), 3,
                firstChild ? firstChild->id_ : -1, -1, -1);
  Vector<Ptr<data::CharacterData>> kinds;
  const auto& guests = data::CharacterData::data_guestList;
  for (int i = 0; i < guests.Size(); i++) {
    const Ptr<data::CharacterData> kind = guests[i];
    if ((kind->flag_ & data::CharacterData::FLAG_INIT) != 0 && kind != firstChild) {
      kinds.AddElement(kind);
    }
  }
  // The first child goes second, or first when it is the only kind.
  if (firstChild) kinds.InsertElementAt(firstChild, std::min(1, kinds.Size()));
  main::open::OpenNewGuests(kinds);
  hub.ExecEvent(rows::EVENT_FIRST_VISITORS_FANS, text, Array<int>(0), 0, -1, -1, -1);
  On_gameFlag(GAMEFLAG_GUEST_COME);
  auto& windows = FirstVisitorsWindows();
  windows.RemoveAllElements();
  for (const auto& form : forms ? forms->GetForms() : before) {
    bool old = false;
    for (int i = 0; before && i < before.Length() && !old; i++) old = before[i] == form;
    if (!old) windows.AddElement(form);
  }
}

Vector<Ptr<data::CharacterData>> UserData::Get_randomCharacterDataList() {
  // The shuffled order is kept, so repeated calls give the same sequence until the list is
  // emptied.
  if (randomCharaDataList && !randomCharaDataList.IsEmpty()) return randomCharaDataList;
  Vector<Ptr<data::CharacterData>> list;
  const auto& rows = main::AppData::GetInstance()->characterData_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    if (rows[i]->state_ != 0) list.AddElement(rows[i]);
  }
  for (int i = 0; i < list.Size(); i++) {
    // Each place trades with a partner drawn from the whole list, so a row may move more than once
    // but none is lost or doubled.
    const int j = GameUtil::Random(list.Size());
    if (j != i) {
      const Ptr<data::CharacterData> swap = list[i];
      list.SetElementAt(list[j], i);
      list.SetElementAt(swap, j);
    }
  }
  randomCharaDataList = list;
  return randomCharaDataList;
}

}  // namespace quilmar::game
