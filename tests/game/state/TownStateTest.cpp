/*
 * Exercises the running town through the game state: visitors arriving, clerk and cook tasks, the
 * bottom bar, presents left on the map, lighting and hit stops. Tests place people and facilities
 * directly in the shared hub lists, call one update step of the state and look at the lists,
 * counters and flags it leaves. The clerk work goes through three steps: Count_roleChara sorts
 * people by role, Proc_task_add collects open tasks, and Proc_task_confirm strikes off those
 * already being served. Frames do not pass by themselves, so a test calls the updates or advances
 * the counters on its own.
 */
#include <gtest/gtest.h>

#include "game/characters/Character2.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/PresentObj.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"
#include "tests/game/state/EventsFixture.h"

namespace {

using quilmar::data::CharacterData;
using quilmar::game::Character2;
using quilmar::game::PresentObj;
using quilmar::game::Tenant;
using quilmar::game::UserData;

class TownStateTest : public test::EventsTest {
 protected:
  TownStateTest() { Character2::Setting(); }

  // Visitors are made as own persons and moved to the visitors' list, which needs no sprite sets.
  Ref<Character2> Person(int objType, int role, int step) {
    // The new person is entered in the own persons' list at once, which is why a visitor has to be
    // taken out of it again below.
    const Ref<Character2> chara = Character2::Generate_chara(Character2::OBJTYPE_CHARA, 0, 0);
    if (objType == Character2::OBJTYPE_GUEST) {
      hub.charaList_.RemoveElement(chara);
      chara->Set_objType(objType);
      hub.guestList_.AddElement(chara);
    }
    // Role and step are written straight into the parameters, so a test can place somebody in the
    // middle of a job without playing the steps before it.
    chara->paramI_[Character2::PARAMI_ROLE_ID] = role;
    chara->paramI_[Character2::PARAMI_ROLE_STEP] = step;
    return chara;
  }
  static Ref<Tenant> Facility(int objId) {
    const Ref<Tenant> tenant = MakeRef<Tenant>();
    // The facility gets an id but is not placed on the map; a person reaches it through its
    // `go_useTenant_` reference.
    tenant->Set_objId(objId);
    return tenant;
  }
  // A town grid of width x height empty tiles.
  void Grid(int width, int height) {
    // Rows come first: a tile is mapchip_[y][x]. The tiles themselves stay null, since only the
    // size of the grid matters to the arrival test.
    hub.mapchip_ = Array<Array<Ref<quilmar::game::Mapchip>>>(height);
    for (int y = 0; y < height; y++) hub.mapchip_[y] = Array<Ref<quilmar::game::Mapchip>>(width);
  }
};

TEST_F(TownStateTest, TheCheckWaitsOutItsCounterAndThenDrawsTheNextWaitEvenWithNobodyToCome) {
  // No map: there is no entry point, so nobody can arrive at any check.
  state.Set_appearCnt_chara(5);
  // -7 is a marker. It stays through four updates while the wait runs from 5 down to 1, and the
  // fifth update overwrites it, which proves that the check ran then and not earlier.
  state.paramI_[UserData::PARAMI_APPEAR_EVA] = -7;
  for (int frame = 1; frame <= 4; frame++) state.Update_appear_manage();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_APPEAR_EVA], -7);
  EXPECT_EQ(state.Get_appearCnt_chara(), 1);
  state.Update_appear_manage();
  EXPECT_EQ(state.paramI_[UserData::PARAMI_APPEAR_EVA], state.Get_charaAppearEva());
  // Early in the first year the wait is 100 to 249 frames.
  EXPECT_GE(state.Get_appearCnt_chara(), 100);
  EXPECT_LE(state.Get_appearCnt_chara(), 249);
  EXPECT_TRUE(hub.guestList_.IsEmpty());
  EXPECT_TRUE(hub.groupList_.IsEmpty());
}

TEST_F(TownStateTest, WithNoVisitorKindNobodyArrives) {
  // Empties the list of visitor kinds and also passes an empty list of candidates, so neither
  // source can supply anybody.
  CharacterData::data_guestList = Vector<Ptr<CharacterData>>();
  EXPECT_FALSE(state.Proc_charaAppear(Character2::OBJTYPE_GUEST, 1, true, true, Array<int>{1, 1},
                                      Vector<Ptr<CharacterData>>()));
  EXPECT_FALSE(state.Proc_charaAppear(Character2::OBJTYPE_GUEST, 1, true, false, Array<int>{1, 1},
                                      Vector<Ptr<CharacterData>>()));
  EXPECT_TRUE(hub.guestList_.IsEmpty());
  EXPECT_TRUE(hub.groupList_.IsEmpty());
  // The mark for the first guest must wait for a real arrival; a failed attempt may not use it up.
  EXPECT_FALSE(state.Check_gameFlag(UserData::GAMEFLAG_APPEAR_FIRSTGUEST));
}

// The first child is listed second, or first when it is the only visitor kind found at the start.
TEST_F(TownStateTest, TheFirstVisitorScreenListsTheFirstChildEvenAlone) {
  const Ptr<CharacterData> child = hub.characterData_[1];
  child->flag_ |= CharacterData::FLAG_INIT;
  CharacterData::data_guestList = Vector<Ptr<CharacterData>>{child};
  // The same child is the whole list and the first child as well, so no other kind is there to
  // take the first place.
  CharacterData::data_guest_firstChild = child;
  state.Proc_guestAppearFirstEvent();
  EXPECT_TRUE(state.Check_gameFlag(UserData::GAMEFLAG_GUEST_COME));
  EXPECT_EQ(Runs(348), 1);
  EXPECT_EQ(Runs(349), 1);
}

TEST_F(TownStateTest, ArrivalsStartFortyUnitsOutsideTheEdgeTheyEnterBy) {
  Grid(10, 8);
  const Ref<Character2> chara = Person(Character2::OBJTYPE_GUEST, UserData::ROLEID_GUEST, 0);
  // A tile is 100 units wide with its centre at 50, and an arrival is moved 40 units from that
  // centre toward its edge: column 0 gives 50 - 40 = 10, column 9 gives 950 + 40 = 990. The inner
  // tile 4,3 keeps its centre at 450, 350. In the corner 0,0 the column decides, so x moves to 10
  // while z stays at 50.
  const struct {
    int ax, ay;
    float x, z;
  } cases[] = {{0, 3, 10, 350},  {9, 3, 990, 350}, {4, 0, 450, 10},
               {4, 7, 450, 790}, {4, 3, 450, 350}, {0, 0, 10, 50}};
  for (const auto& c : cases) {
    state.SetInitPosData(Array<int>{c.ax, c.ay}, *chara);
    EXPECT_EQ(chara->pos_.GetX(), c.x) << c.ax << "," << c.ay;
    EXPECT_EQ(chara->pos_.GetZ(), c.z) << c.ax << "," << c.ay;
    // The address names the edge tile itself; the shift affects the position alone.
    EXPECT_EQ(chara->address_[0], c.ax);
    EXPECT_EQ(chara->address_[1], c.ay);
  }
}

TEST_F(TownStateTest, RolesAreCountedAndServedCookTasksAreStruckOff) {
  const Ref<Character2> cook = Person(Character2::OBJTYPE_CHARA, UserData::ROLEID_COOK, 0);
  const Ref<Character2> ringCook = Person(Character2::OBJTYPE_CHARA, UserData::ROLEID_COOK, 1);
  // This flag puts the cook in the practice ring, so the role is held but no cooking is being
  // done.
  ringCook->On_gameFlag3(Character2::GAMEFLAG3_PRACTICE_RING);
  // Nobody with this role cooks, yet somebody at step 4 is counted as having a meal under way,
  // while the idle person at step 0 is not.
  const Ref<Character2> eater = Person(Character2::OBJTYPE_CHARA, UserData::ROLEID_NONE, 4);
  const Ref<Character2> idle = Person(Character2::OBJTYPE_CHARA, UserData::ROLEID_NONE, 0);
  // Fills the role lists first: the confirmation below takes the ring cook out of the cooks' list,
  // which shrinks from 2 to 1.
  state.Count_roleChara();
  EXPECT_EQ(state.roleCharaList_[UserData::ROLEID_COOK].Size(), 2);
  EXPECT_EQ(state.roleCharaList_[UserData::ROLEID_NONE].Size(), 2);
  for (int i = 0; i < 3; i++) state.clerkTaskList_cook_.AddElement(0);
  state.Proc_task_confirm();
  // The cook on the ring loses the role; the working cook and the eater take two tasks.
  EXPECT_TRUE(ringCook->Is_role(UserData::ROLEID_NONE));
  EXPECT_EQ(state.paramI_[UserData::PARAMI_TASK_COOKNUM], 1);
  // Three tasks less one for the working cook and one for the eater leave one.
  EXPECT_EQ(state.clerkTaskList_cook_.Size(), 1);
  EXPECT_EQ(state.roleCharaList_[UserData::ROLEID_COOK].Size(), 1);
}

TEST_F(TownStateTest, TheTaskListsAreRebuiltEveryTwentiethFrameOrWhenForced) {
  const auto rebuilt = [this](int frame, bool force) {
    state.frame_ = frame;
    // A placeholder task. Nobody in this test wants food, so a rebuild leaves the list empty,
    // while a skipped frame leaves the placeholder standing.
    state.clerkTaskList_cook_.AddElement(0);
    state.Manage_clerkTask(force);
    const bool emptied = state.clerkTaskList_cook_.IsEmpty();
    // Clears the placeholder when no rebuild took it, so that the next call starts from an empty
    // list.
    state.clerkTaskList_cook_.RemoveAllElements();
    return emptied;
  };
  EXPECT_TRUE(rebuilt(0, false));
  EXPECT_FALSE(rebuilt(7, false));
  EXPECT_TRUE(rebuilt(40, false));
  EXPECT_TRUE(rebuilt(7, true));
  // One below the largest int. 2147483646 leaves a remainder of 6 when divided by 20, so it is no
  // rebuild frame.
  EXPECT_FALSE(rebuilt(2147483646, false));
}

TEST_F(TownStateTest, CustomersAtOneRegisterMakeOneTaskAndAServingClerkTakesIt) {
  const Ref<Tenant> regi = Facility(4);
  for (int i = 0; i < 2; i++) {
    Person(Character2::OBJTYPE_GUEST, UserData::ROLEID_GUEST, Character2::ROLESTEP_GUEST_REGI)
        ->go_useTenant_ = regi;
  }
  Person(Character2::OBJTYPE_GUEST, UserData::ROLEID_GUEST, Character2::ROLESTEP_GUEST_BUY)
      ->go_useTenant_ = Facility(5);
  state.Proc_task_add();
  // Two customers share register 4 and need one clerk between them. The visitor at facility 5 is
  // not at a register and adds nothing.
  ASSERT_EQ(state.clerkTaskList_regi_.Size(), 1);
  EXPECT_EQ(state.clerkTaskList_regi_[0], regi);
  // A different object with the same id as the register. The clerk added next refers to yet
  // another one, and still both entries with id 4 are struck off, so the match goes by id and not
  // by object.
  state.clerkTaskList_regi_.AddElement(Facility(4));
  state.clerkTaskList_regi_.AddElement(Facility(6));
  Person(Character2::OBJTYPE_CHARA, UserData::ROLEID_GUESTSERVICE,
         Character2::ROLESTEP_SERVIECE_ACTION_REGI)
      ->go_useTenant_ = Facility(4);
  state.Proc_task_confirm();
  ASSERT_EQ(state.clerkTaskList_regi_.Size(), 1);
  EXPECT_EQ(state.clerkTaskList_regi_[0]->Get_objId(), 6);
  state.paramI_[UserData::PARAMI_TENANTNUM_COOKTENANT] = 1;
  // A kitchen without a table does not count; both numbers must be above zero.
  EXPECT_FALSE(state.Is_exist_cookTenant());
  state.paramI_[UserData::PARAMI_TENANTNUM_COOKTABLE] = 1;
  EXPECT_TRUE(state.Is_exist_cookTenant());
}

// A visitor still buying who picked the register itself as its next place waits in the line
// there; it is a customer all the same and calls a clerk, so the line does not stand until
// closing. One bound for a shelf calls nobody.
TEST_F(TownStateTest, AVisitorStillBuyingWhoWaitsAtTheRegisterCallsAClerkToo) {
  const Ptr<quilmar::data::TenantData> before = quilmar::data::TenantData::data_regi;
  const auto regiRow = MakeRef<quilmar::data::TenantData>();
  // The row's id 4 is what makes a facility a register, through its `tenantDataId_`. The
  // facilities' own ids are 7 and 8, so confusing the two kinds of id would show.
  regiRow->id_ = 4;
  quilmar::data::TenantData::data_regi = regiRow;
  const Ref<Tenant> regi = Facility(7);
  regi->tenantDataId_ = 4;
  const Ref<Tenant> shelf = Facility(8);
  shelf->tenantDataId_ = 5;
  // The shelf comes first and must give no task, then the register must give one. Visitors and
  // tasks are cleared on each pass, so the counts do not add up.
  for (const auto& [goes, tasks] : {std::pair{shelf, 0}, std::pair{regi, 1}}) {
    hub.guestList_.RemoveAllElements();
    Person(Character2::OBJTYPE_GUEST, UserData::ROLEID_GUEST, Character2::ROLESTEP_GUEST_BUY)
        ->go_useTenant_ = goes;
    state.clerkTaskList_regi_.RemoveAllElements();
    state.Proc_task_add();
    ASSERT_EQ(state.clerkTaskList_regi_.Size(), tasks)
        << "bound for facility " << goes->Get_objId();
    if (tasks == 1) {
      EXPECT_EQ(state.clerkTaskList_regi_[0], regi);
    }
  }
  quilmar::data::TenantData::data_regi = before;
}

TEST_F(TownStateTest, TheBarSlidesInOnceAndItsLineRisesWithIt) {
  // Kinds 1 and 2 agree while the bar is hidden, so `base` serves as the resting line for the
  // checks that follow.
  const int base = state.Get_btmBarAy(1);
  EXPECT_EQ(state.Get_btmBarAy(2), base);
  state.Set_btmBarDrawInfo(true);
  // The test advances the slide counter itself. Three frames raise the line by 12, four units a
  // frame.
  for (int i = 0; i < 3; i++) UserData::drawAbleBtmBarCnt++;
  state.Set_btmBarDrawInfo(true);  // unchanged: the slide goes on
  EXPECT_EQ(state.Get_btmBarAy(2), base - 12);
  for (int i = 0; i < 5; i++) UserData::drawAbleBtmBarCnt++;
  // After eight frames in all the line stands at the full height of the bar and goes no further.
  EXPECT_EQ(state.Get_btmBarAy(2), base - UserData::BTMBAR_H);
  EXPECT_EQ(state.Get_btmBarAy(0), base);
  state.Set_btmBarDrawInfo(false);
  EXPECT_EQ(state.Get_btmBarAy(3), base);
  // Hiding ended the earlier slide, so showing the bar again begins at the resting line and not at
  // full height.
  state.Set_btmBarDrawInfo(true);
  EXPECT_EQ(state.Get_btmBarAy(2), base);  // from the start again
}

TEST_F(TownStateTest, PresentsLeftOnTheMapAreCollectedIntoPagesAndCreditedOnce) {
  auto& rice = *hub.itemData_[0];
  rice.Set_haveNum(0);
  for (int i = 0; i < 9; i++) PresentObj::Generate_presentObj(0);
  const Ref<PresentObj> taken = PresentObj::Generate_presentObj(0);
  // State 1 marks a present as already picked up; it must be neither credited nor removed.
  taken->paramI_[PresentObj::PARAMI_STATE] = 1;
  // Credits the items and builds the pages in one go. Nine presents make pages of 8 and 1, and the
  // amount is already 9 before a page is shown.
  state.Init_mrGetItem();
  EXPECT_EQ(state.mrGetItemParam_[UserData::MRGETITEM_STATE], UserData::MRGETITEMSTATE_MAIN);
  ASSERT_EQ(state.mrGetItemList_.Size(), 2);
  EXPECT_EQ(state.mrGetItemList_[0].Length(), 8);
  EXPECT_EQ(state.mrGetItemList_[1].Length(), 1);
  EXPECT_EQ(rice.Get_haveNum(), 9);
  ASSERT_EQ(hub.presentObjList_.Size(), 1);
  EXPECT_EQ(hub.presentObjList_[0], taken);
  // Showing the pages credits nothing more.
  for (int i = 0; i < 2000 && state.mrGetItemParam_[UserData::MRGETITEM_STATE] != 0; i++) {
    state.Update_mrGetItem();
  }
  EXPECT_EQ(state.mrGetItemParam_[UserData::MRGETITEM_STATE], 0);
  EXPECT_EQ(rice.Get_haveNum(), 9);
  // A loaded state 1 has no pages: it counts as none.
  state.mrGetItemParam_[UserData::MRGETITEM_STATE] = UserData::MRGETITEMSTATE_MAIN;
  state.mrGetItemList_ = nullptr;
  state.Update_mrGetItem();
  EXPECT_EQ(state.mrGetItemParam_[UserData::MRGETITEM_STATE], 0);
  // The present already taken is all that is left, so there is nothing to show and the display
  // stays off.
  state.Init_mrGetItem();
  EXPECT_EQ(state.mrGetItemParam_[UserData::MRGETITEM_STATE], 0);
}

TEST_F(TownStateTest, GoalRectanglesAndBrightness) {
  hub.save_->ints[quilmar::main::AppData::SAVEI_QUALITY] = quilmar::main::AppData::DRAWQUALITY_HIGH;
  state.Set_collisionPos();
  const Array<int> player = state.GetCollisionData(0, UserData::COLLISIONID_PLAYER);
  // Left and top come first, then width and height, with the rectangle centred on its point: half
  // of 4 gives -2 and 2. For the cart, half of 13 is cut to 6.
  EXPECT_TRUE(player.SameElements(Array<int>{-2, 2, 4, 4}));
  const Array<int> cart = state.GetCollisionData(1, UserData::COLLISIONID_MOVEPOINT_CART);
  EXPECT_TRUE(cart.SameElements(Array<int>{-6, 6, 13, 13}));
  EXPECT_TRUE(player.SameElements(Array<int>{-2, 2, 4, 4}));  // its own slot
  // A tile outside the grid gives null instead of reading past the array.
  EXPECT_FALSE(state.Get_tenantFromAddress(-1, 3));
  state.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_LIGHT_ALPHA] = 120;
  state.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_TIMEDAYID] = 2;
  // The minute counts through the whole day, so ten o'clock is 600 and 18 * 60 = 1080 is six in
  // the evening.
  state.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE] = 10 * 60;
  EXPECT_EQ(state.Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_COMMON), 120);
  // The bright kind ignores the stored 120 in the morning and takes it up in the evening, while
  // the common kind follows it already.
  EXPECT_EQ(state.Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_BRIGHT), 255);
  state.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE] = 18 * 60;
  EXPECT_EQ(state.Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_BRIGHT), 120);
  hub.save_->ints[quilmar::main::AppData::SAVEI_QUALITY] = quilmar::main::AppData::DRAWQUALITY_LOW;
  // With low drawing quality the stored value is passed over and the light is full.
  EXPECT_EQ(state.Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_COMMON), 255);
}

}  // namespace

namespace {

class HitStopTest : public test::EventsTest {};

// A hit stop of three frames registered in frame 0: frame 1 runs, frames 2 to 4 stop, frame 5 runs.
TEST_F(HitStopTest, AHitStopWaitsOneFrameThenHoldsForItsLength) {
  // A length of 0 must not register a stop, so no delay is set.
  state.Regist_hitStopCnt(0, nullptr);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_HITSTOP_DELAYCNT], 0);
  state.Regist_hitStopCnt(3, nullptr);
  std::vector<bool> stopped;
  // The first update uses up the waiting frame. Updates 2 to 4 hold the flag for the three
  // registered frames, the fifth lowers it and the sixth shows that it stays down.
  for (int frame = 1; frame <= 6; frame++) {
    state.Update_hitStopCnt();
    stopped.push_back(state.Check_gameFlag(UserData::GAMEFLAG_ON_HITSTOP));
  }
  TakeErrors();  // the match's camera shake is not built here
  EXPECT_EQ(stopped, (std::vector<bool>{false, true, true, true, false, false}));
  EXPECT_EQ(state.paramI_[UserData::PARAMI_HITSTOP_CNT], 0);
}

}  // namespace
