// Creation, defaults, the new-game reset and the binding at boot.
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/promotion/AsEventData.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/ExtendData.h"
#include "game/data/promotion/GenerationData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/promotion/SpecialConnerData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/OrganizationLvUpData.h"
#include "game/data/rivals/PopularBonusData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/TutorialData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/PoolManager.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/TournamentRound.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

namespace {

// The start of the clock in a new game; -1 keeps hour 0 of week 0.
constexpr int DEBUG_CHECK_START_TIME = -1;

// An absent table is skipped, but a table that is there must have an object in each of its places,
// since the rows are not tested.
template <class Row>
void NewGameRows(const Array<Ref<Row>>& rows) {
  if (!rows) return;
  for (int i = 0; i < rows.Length(); i++) rows[i]->NewGame();
}

}  // namespace

// The instance is made at the first call. It is assigned after the constructor has returned, so
// nothing the constructor runs may call GetInstance, or a second object would be started.
Ptr<UserData> UserData::GetInstance() {
  if (!instance_) instance_ = MakeRef<UserData>();
  return instance_;
}

// What is set before the call to Init is made once with the object. State that must start afresh
// with each game belongs in Init, which NewGame runs again.
UserData::UserData() {
  appearWorkAry_.Fill(0);
  for (int i = 0; i < temp_collisionData.Length(); i++) temp_collisionData[i] = Array<int>(4);
  TESTLOG_NAME = Array<String>(TESTLOG_MAX);
  for (int i = 0; i < TESTLOG_MAX; i++) {
    const String name = TESTLOG_NAME_TEXT[i];
    TESTLOG_NAME[i] = i == 1 ? name : form::MyFormBase::LT(name);
  }
  check_time_save = -1;
  Init();
}

// The order matters: Init_common runs before the new paramI_ exists, and the ticket price and the
// visitor counter are written into that array, so they are set after it has been made.
void UserData::Init() {
  Init_common();
  researchPoint_ = {10, 20};
  paramI_ = Array<int>(PARAMI_MAX);
  // These slots hold ids, and 0 is the index of a table's first row, so -1 has to stand for none.
  // Get_develRecipeData tests its slot for this value before it indexes the recipe table.
  for (const int slot : {PARAMI_REPORT_OBJID1, PARAMI_REPORT_OBJID2, PARAMI_REPORT_OBJID3,
                         PARAMI_MATCHENTRY_CHARADATAID1, PARAMI_MATCHENTRY_CHARADATAID2,
                         PARAMI_MATCHENTRY_CHARADATAID3, PARAMI_DEVEL_RECIPEDATAID}) {
    paramI_[slot] = -1;
  }
  Set_appearCnt_chara(0);
  Init_ticketPrice();
  Init_weather();
  paramS_ = Array<String>(PARAMS_MAX);
  for (int i = 0; i < PARAMS_MAX; i++) paramS_[i] = String();
  testLog_ = "";
  testLogParam_.Fill(0);
  testLogMatch_ = "";
  Init_matchLog();
  // A new game or a load in the same run must not see the popularity record of the game
  // before it, nor its visitor kinds.
  townPopuarPointStock_ = 0;
  townPopuarMaxRecord_ = 0;
  townPopuarMaxRecord_old_ = 0;
  guestDataList = Vector<Ptr<data::CharacterData>>();
  passengerDataList = Vector<Ptr<data::CharacterData>>();
  Reset_randomCharacterDataList();
}

// Init replaces paramI_ after this method returns, so a value written to that array here would be
// lost.
void UserData::Init_common() {
  // The hub makes the game state during its own initialisation; it is linked once it is there.
  if (main::AppData::Exists()) apdat_ = main::AppData::GetInstance();
  canvas_ = main::AppData::canvas_;
  formMan_ = form::FormManager::GetInstance();
  townPopuarPoint_ = 10;
  storePopuarPointStock_ = 0;
  storePopuarMaxRecord_ = 0;
  storePopuarMaxRecord_old_ = 0;
  Clear_tenantList();
  townExtendIndex_ = 0;
  records_ = {};
  addTPPList_ = Vector<Array<int>>();
  tpClear_ = {};
  timeEventList_ = Vector<Array<int>>();
  isDrawAbleBtmBar = false;
  drawAbleBtmBarCnt = 0;
  effBtmBarList_ = Vector<Array<int>>();
  slideMsgList_ = Vector<Array<int>>();
  endMonthIncomeRecordList_ = Vector<Array<int>>();
  endMonthCustomerNumRecordList_ = Vector<Array<int>>();
  customerNumRecord_ = Array<int>(12);
  clubHouseAttributeList_ = Vector<Array<int>>();
  timeBarList_ = Vector<Array<int>>();
  userStoreSaleInfoList_ = Vector<Array<int>>();
  buildEffList_ = Vector<Array<int>>();
  weatherLogList_ = Vector<Array<int>>();
  ticketGuestOrderList_ = Vector<Ref<Character2>>();
  timeDay_ = Array<Array<int>>(TIMEDAY_MAX);
  // Every place gets an array of its own, so that a write to one does not show up in another.
  for (int i = 0; i < TIMEDAY_MAX; i++) timeDay_[i] = Array<int>(TIMEDAY2_MAX);
  mrGetItemParam_.Fill(0);
  Init_roleCharaDataList();
  userTagDataList_ = Vector<Ref<data::TagData>>();
  memberPlayerDataList_ = Vector<Ptr<data::CharacterData>>();
  actClubActiivtyDataList_ = Vector<Ptr<data::ClubActivityData>>();
  bonusReportList_ = Vector<Array<int>>();
  tournamentRoundList_ = Vector<Ref<TournamentRound>>();
  Init_monthWindowData();
  mpotParam_ = Array<int>(MPOTP_MAX);
  // The pot starts at level 1; its materials, element values and last week are held in the same
  // array, so replacing it clears them together with the level.
  mpotParam_[MPOTP_POTLV] = 1;
}

void UserData::Init_monthWindowData() {
  monthWindowData_.Fill(0);
  monthDispDataHigh_.Fill(0);
  monthDispDataHighFlg_.Fill(false);
}

// Writes into paramI_, so the array must have been made before the call.
void UserData::Init_ticketPrice() { paramI_[PARAMI_TICKET_PRICE] = TICKET_PRICE_INIT; }

// Builds the heading line of the match log. The names a, b and c become one line with tabs between
// them, no tab at the end and a line break after the last. What was logged before is replaced.
void UserData::Init_matchLog() {
  String line = "";
  for (int i = 0; i < MATCHLOG_ELEMENT.Length(); i++) {
    if (i > 0) line = line + "\t";
    line = line + MATCHLOG_ELEMENT[i];
  }
  testLogMatch_ = line + "\n";
}

// Init comes first because it makes a new paramI_; a parameter set before it would be thrown away.
// After that come the tables, the clearing of the previous game's objects and the employment of
// the starting members, in that order.
void UserData::NewGame(bool /*isGameStart*/) {
  Init();
  TownClock::Set_initTime(DEBUG_CHECK_START_TIME != -1 ? DEBUG_CHECK_START_TIME : 0);
  paramI_[PARAMI_ASEVENTNUMSEASON] = ASEVENT_SEASON_NUM;
  // Init_common links the hub only if it exists already. Here it is fetched in any case, because
  // the table resets below cannot do without it.
  apdat_ = main::AppData::GetInstance();
  main::AppData& hub = *apdat_;
  // The rows are put back to their start before some of them are employed further down. Resetting
  // them afterwards would run over what the employment had set.
  NewGameRows(hub.characterData_);
  NewGameRows(hub.itemData_);
  NewGameRows(hub.rankUpTermData_);
  NewGameRows(hub.tenantData_);
  NewGameRows(hub.tutorialData_);
  NewGameRows(hub.extendData_);
  NewGameRows(hub.generationData_);
  NewGameRows(hub.businessActionData_);
  NewGameRows(hub.surroundAreaData_);
  NewGameRows(hub.specialConnerData_);
  NewGameRows(hub.organizationData_);
  NewGameRows(hub.organizationLvUpData_);
  NewGameRows(hub.tagData_);
  NewGameRows(hub.trainingData_);
  NewGameRows(hub.tradeData_);
  NewGameRows(hub.asEventData_);
  NewGameRows(hub.clubActivityData_);
  NewGameRows(hub.develItemData_);
  NewGameRows(hub.typeData_);
  NewGameRows(hub.faceImgData_);
  NewGameRows(hub.magicPotRecipeData_);
  NewGameRows(hub.popularBonusData_);
  MatchManager::GetInstance()->Init();
  PoolManager::GetInstance().NewGame();
  // The popularity is updated after the facility table has been reset, so that it is not worked
  // out from rows of the game before.
  data::TenantData::UpdateTownPopular();
  paramI_[PARAMI_CAMERASCALE_GAMEFORM] = 100;
  paramI_[PARAMI_CAMERASCALE_BASKETFORM] = 100;
  Set_cameraScalePinch(120);
  // The persons of the game before and their parties, facilities and match runners point at
  // each other: the links are cut before the lists let go of them.
  hub.DisposeAllPersons();
  // The shared work lists are refilled at each use, but hold on to the game before until then.
  Character2::practiceRingNodeList.Clear();
  Character2::moveAble_elseTenantList_.Clear();
  Character2::moveAble_elseTenantList2_.Clear();
  Character2::workTenantList1.Clear();
  Character2::workTenantList2.Clear();
  Character2::returnMapchipList.Clear();
  work_drawTenantList.Clear();
  clerkTaskList_regi_.Clear();
  clerkTaskList_stock_.Clear();
  work_task_tenantList.Clear();
  work_task_charaList.Clear();
  work_task_charaProList.Clear();
  // The hub gets new lists here, after DisposeAllPersons has gone through the old ones. Swapping
  // them earlier would leave it nothing to dispose of.
  hub.charaList_ = Vector<Ref<Character2>>();
  hub.guestList_ = Vector<Ref<Character2>>();
  hub.matchCharaList_ = Vector<Ref<Character2>>();
  hub.matchGuestList_ = Vector<Ref<Character2>>();
  hub.zooVehicleList_ = Vector<Ref<Character2>>();
  hub.groupList_ = Vector<Ref<Group>>();
  hub.itemList_ = Vector<Ref<Item>>();
  hub.presentObjList_ = Vector<Ref<PresentObj>>();
  hub.vehicleList_ = Vector<Ref<Vehicle>>();
  // Emptied before the loop below employs the starting members, so members of the previous game do
  // not remain beside them.
  memberPlayerDataList_.RemoveAllElements();
  if (hub.characterData_) {
    for (int i = 0; i < hub.characterData_.Length(); i++) {
      const Ptr<data::CharacterData> row = hub.characterData_[i];
      // A starting member is a row marked with FLAG_INIT that is not guest data; a guest row with
      // the same mark is passed over.
      if ((row->flag_ & data::CharacterData::FLAG_INIT) != 0 && !row->Is_guestData()) {
        data::CharacterData::Employ(row->id_);
        // Cleared after Employ, so the mark ends up off whatever that call did to it.
        row->new_ = false;
      }
    }
  }
  // No wrestler is chosen for training yet. As the places hold ids, 0 would mean the first row.
  paramI_[PARAMI_TRAINING_CHARA1] = -1;
  paramI_[PARAMI_TRAINING_CHARA2] = -1;
  paramI_[PARAMI_TRAINING_CHARA3] = -1;
  data::ClubActivityData::Update_clubActivity_applicantList();
  // The four kinds of development begin at level 1, for which Get_devel_nextLvUpExp asks 150
  // experience.
  paramI_[PARAMI_DEVEL_COOK_LV] = 1;
  paramI_[PARAMI_DEVEL_GOODS_LV] = 1;
  paramI_[PARAMI_DEVEL_MASK_LV] = 1;
  paramI_[PARAMI_DEVEL_COSTUME_LV] = 1;
}

void UserData::Setting() {
  Set_collisionPos();
  for (int i = 0; i < Character2::HIT_POS.Length(); i++) Character2::HIT_POS[i] = Vector3D();
  // The jump's starting speed and its gravity are worked out from the same pair of numbers, 8 and
  // 4. They describe one curve, so a change has to be made in both calls.
  Character2::JUMPGLAD_VY_SHORT = GameUtil::SetVStop(8, 4);
  Character2::GRAVITY_JUMPGLAD_SHORT = GameUtil::SetAStop(8, 4);
  dispHuman_ = MakeRef<Character2>();
  dispHuman_->Init_param(0, 0, 0, 0);
  dispHuman_->Set_objId(-1);
  Init_drawCharaList();
  data::TenantData::UpdateTownPopular();
  Init_test_assemble_log();
}

// Clears the given bits and leaves the others: flags 7 with bits 2 become 5. Several flags can be
// combined in one call.
void UserData::Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }

bool UserData::Is_matchForm() { return Check_gameFlag(GAMEFLAG_IS_MATCHFORM); }

void UserData::Set_appearCnt_chara(int value) { paramI_[PARAMI_APPEARCNT_CHARA] = value; }

int UserData::Get_cameraScalePinch() { return paramI_[PARAMI_CAMERASCALE_PINCH]; }

void UserData::Set_cameraScalePinch(int value) { paramI_[PARAMI_CAMERASCALE_PINCH] = value; }

// The index is not checked here; it must be from 0 to PARAMI_MAX - 1, as for Set_paramValue.
int UserData::Get_paramValue(int index) { return paramI_[index]; }

void UserData::Set_paramValue(int index, int value) { paramI_[index] = value; }

// Init_common calls this on every Init, including the first, so both the list and its entries are
// tested before use. The list is replaced after the links have been cut, since the links can be
// reached only through it.
void UserData::Clear_tenantList() {
  // A facility, its nodes and the persons inside point at each other: cut the links first, or
  // the facilities of the game before stay alive.
  for (int i = 0; tenantList_ && i < tenantList_.Size(); i++) {
    if (tenantList_[i]) tenantList_[i]->Release_links();
  }
  tenantList_ = Vector<Ref<Tenant>>();
}

}  // namespace quilmar::game
