// Holding events: the gains of publicity and recovery, the participants' order, paying once,
// and the results that are collected and granted once.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/input/Keys.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/training/Events.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::ClubActivityData;
using quilmar::data::ItemData;
using quilmar::form::HoldingEvent;
using quilmar::form::SubForm;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::KeyBits;

// Two plain tests call the static rules of HoldingEvent directly, while the fixture tests push its
// decide and after forms on the screen stack and drive them with key presses and steps. The forms
// act on shared state: the member list in UserData, the money in the hub's save record and the
// static icon list of HoldingEvent. A test therefore sets that state before it opens a form and
// reads the outcome back from it afterwards. The fixture's destructor empties the lists, because
// they outlive a single test.
TEST(EventRules, PublicityFallsByATenthPerPowerUpAndRecoveryRisesByTwo) {
  EXPECT_EQ(HoldingEvent::Get_clubActivityPopularGain(100, 0), 100);
  // Each power-up adds nine tenths of the step before it: 100 + 90 + 81 = 271.
  EXPECT_EQ(HoldingEvent::Get_clubActivityPopularGain(100, 2), 271);
  // Integer steps: 15, 13, 11, 9.
  EXPECT_EQ(HoldingEvent::Get_clubActivityPopularGain(15, 3), 48);
  // The rate grows by a flat 2 for each power-up: 20 + 3 * 2 = 26.
  EXPECT_EQ(HoldingEvent::Get_clubActivityRecoverRate(20, 3), 26);
  EXPECT_EQ(HoldingEvent::Get_schoolActivityPowerUpMax(3), 3);
  // The limit follows the number of participants up to 6, so 11 participants still allow only 6.
  EXPECT_EQ(HoldingEvent::Get_schoolActivityPowerUpMax(11), 6);
  EXPECT_EQ(HoldingEvent::Get_schoolActivityPowerUpMax(0), 0);
}

TEST(EventRules, ItemsCountInFirstWonOrderAndGainsSortByParameter) {
  const Vector<Array<int>> icons;
  for (const auto& icon : {Array<int>{9, 4}, Array<int>{10, 2}, Array<int>{9, 1}, Array<int>{9, 4},
                           Array<int>{9, 4}, Array<int>{9, 1}}) {
    icons.AddElement(icon);
  }
  // Only the icons whose first number is 9 are counted, so {10, 2} leaves no row. Each row holds
  // the second number of the icon and how often it came: 4 three times, then 1 twice.
  const auto items = HoldingEvent::Collect_schoolActivityItems(icons);
  ASSERT_EQ(items.Size(), 2);
  EXPECT_EQ(items[0][0], 4);
  EXPECT_EQ(items[0][1], 3);
  EXPECT_EQ(items[1][0], 1);
  EXPECT_EQ(items[1][1], 2);

  const auto none = MakeRef<CharacterData>();
  const auto some = MakeRef<CharacterData>();
  // Each entry pairs a parameter with its gain; parameter 1 comes twice on purpose, since equal
  // parameters must stay separate entries.
  for (const int p : {5, 1, 3, 1}) some->workList_.AddElement(Object(Array<int>{p, 10 + p}));
  const Vector<Ptr<CharacterData>> participants;
  participants.AddElement(none);
  participants.AddElement(some);
  // A participant with an empty work list is left out. The call also sorts the work list of the
  // others in place, which is why the order is read from the character below and not from the
  // result.
  const auto gainers = HoldingEvent::Collect_schoolActivityGainers(participants);
  ASSERT_EQ(gainers.Size(), 1);
  std::vector<int> order;
  for (int i = 0; i < some->workList_.Size(); i++) {
    order.push_back(some->workList_[i].As<Array<int>>()[0]);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 1, 3, 5}));
}

// Four members with ids 0 to 3 and an event that costs 100 money, set up anew for each test.
class EventScreensTest : public SubScreenMachine {
 protected:
  EventScreensTest() {
    hub = HubWithNewRecords();
    state = UserData::GetInstance();
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    GiveBareItem(*hub);
    for (int i = 0; i < 4; i++) {
      const auto c = MakeRef<CharacterData>();
      c->id_ = i;
      c->teamworkAry_ = Array<int>(8);
      for (int t = 0; t < 3; t++) c->paramI_[CharacterData::PARAMI_CHARATYPE_0 + t] = -1;
      // The maximum of 200 against 10 current points leaves room for a recovery to show in full,
      // without reaching the maximum.
      c->Set_param(CharacterData::PARAMID_HP, 200);
      c->Set_gameHp(0, 10);
      members.push_back(c);
      state->memberPlayerDataList_.Add(c);
    }
    event = MakeRef<ClubActivityData>();
    event->costType_ = UserData::COSTTYPE_MONEY;
    event->cost_ = 100;
  }
  ~EventScreensTest() override {
    state->memberPlayerDataList_.Clear();
    // This list is static, so icons left in it would count as winnings in the next test that opens
    // the results.
    HoldingEvent::schoolActivity_anime_getIconObj.RemoveAllElements();
    hub->itemData_ = nullptr;
  }
  int64_t Money() const { return hub->save_->lngs[AppData::SAVEL_MONEY]; }
  void SetMoney(int64_t money) { hub->save_->lngs[AppData::SAVEL_MONEY] = money; }

  Ptr<AppData> hub;
  Ptr<UserData> state;
  std::vector<Ref<CharacterData>> members;
  Ref<ClubActivityData> event;
};

// Members 2 and 0 applied in that order and must keep it at the front. The order of the other two
// is left open, and the repeated rounds show that each call builds a full list of four without
// duplicates.
TEST_F(EventScreensTest, ApplicantsLeadTheParticipantsAndEveryMemberTakesPart) {
  event->applicantList_.AddElement(members[2]);
  event->applicantList_.AddElement(members[0]);
  for (int round = 0; round < 5; round++) {
    const auto list = HoldingEvent::Create_schoolActivityMembers(*event);
    ASSERT_EQ(list.Size(), 4);
    EXPECT_EQ(list[0], members[2]);
    EXPECT_EQ(list[1], members[0]);
    EXPECT_TRUE(list.Contains(members[1]) && list.Contains(members[3]));
  }
}

TEST_F(EventScreensTest, ARecoveryEventHealsEveryMemberAndIsPaidOnce) {
  event->type_ = ClubActivityData::TYPE_RECOVER;
  event->recover_ = 20;
  SetMoney(1000);
  const auto decide = HoldingEvent::OpenDecide(event);
  Push(decide);
  Step(2);
  // Power-ups stop at the number of participants.
  for (int i = 0; i < 6; i++) PressAndStep(Keys::KEY_SOFT1);
  EXPECT_EQ(decide->workI_[HoldingEvent::WORKI_SAD_POWERUPNUM], 4);
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  // The event costs 100 and each of the four power-ups 20 more, so 820 remain.
  EXPECT_EQ(Money(), 1000 - 100 - 4 * 20);
  EXPECT_EQ(decide->result_, 0);
  EXPECT_FALSE(OnStack(decide));
  EXPECT_TRUE(event->Check_gameFlag(ClubActivityData::GAMEFLAG_ACT));
  // Select was pressed twice, yet the event counts as held once.
  EXPECT_EQ(state->Get_asEventNum(), 1);
  // 28 % of 200, for every member.
  for (const auto& c : members) EXPECT_EQ(c->Get_gameHp(0), 10 + 56);
}

TEST_F(EventScreensTest, AnEventThatCannotBePaidChangesNothing) {
  event->type_ = ClubActivityData::TYPE_ORGANIZATIONPOPULAR;
  event->organizationPopular_ = 100;
  // Enough for the event at 100, but not for the 120 that it would cost with one power-up, so the
  // count stays at 0 below.
  SetMoney(110);
  const auto decide = HoldingEvent::OpenDecide(event);
  Push(decide);
  Step(2);
  PressAndStep(Keys::KEY_SOFT1);
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_TRUE(OnStack(decide));
  EXPECT_EQ(decide->workI_[HoldingEvent::WORKI_SAD_POWERUPNUM], 0);
  EXPECT_EQ(Money(), 110);
  EXPECT_EQ(state->Get_popular_clubActivity(), 0);
  EXPECT_FALSE(event->Check_gameFlag(ClubActivityData::GAMEFLAG_ACT));
  PressAndStep(Keys::KEY_SOFT2);
  EXPECT_FALSE(OnStack(decide));
}

TEST_F(EventScreensTest, ResultsAreGrantedOnceAndAnEmptyOutcomeClosesAtOnce) {
  const Ref<ItemData> item = hub->itemData_[0];
  // Two equal icons stand for two pieces of item 0, which is the count expected at the end.
  HoldingEvent::schoolActivity_anime_getIconObj.AddElement(Array<int>{9, 0});
  HoldingEvent::schoolActivity_anime_getIconObj.AddElement(Array<int>{9, 0});
  members[1]->workList_.AddElement(Object(Array<int>{CharacterData::PARAMID_HP, 5}));
  // The form takes an untyped list, so each member is wrapped as an Object that holds a Ptr.
  Vector<> participants;
  for (const auto& c : members) participants.AddElement(Object(Ptr<CharacterData>(c)));
  const auto after = HoldingEvent::OpenAfter(event, participants, 0);
  Push(after);
  Step(6);
  // Steps alone do not turn the page; the first page waits for the select key.
  EXPECT_EQ(after->page_, 0);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(after->page_, 1);
  Step(5);
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_FALSE(OnStack(after));
  // Checked only after the form has closed: both pieces of the item have arrived, and member 1 has
  // gone from 200 to 205.
  EXPECT_EQ(item->Get_haveNum(), 2);
  EXPECT_EQ(members[1]->Get_param(CharacterData::PARAMID_HP, 0), 205);

  // Both sources of results have to be empty for the next form to have nothing to show.
  HoldingEvent::schoolActivity_anime_getIconObj.RemoveAllElements();
  members[1]->workList_.RemoveAllElements();
  // Built directly and given only the event, without participants; it must leave the stack within
  // two steps and without any key.
  const auto empty = MakeRef<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_AFTER);
  empty->clubActivityData_ = event;
  Push(empty);
  Step(2);
  TakeErrors();
  EXPECT_FALSE(OnStack(empty));
  // Still 2, so the second form has not granted the earlier items again.
  EXPECT_EQ(item->Get_haveNum(), 2);
}

}  // namespace
}  // namespace test
