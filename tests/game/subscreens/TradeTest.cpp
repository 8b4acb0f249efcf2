// Wrestler acquisition's candidate list and details: who is offered, in which order, the roster
// limit and paying once, and a list of friends only that closes at once.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/input/Keys.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/TradeData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/trade/Candidates.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::TradeData;
using quilmar::form::SubForm;
using quilmar::form::TradeCandidates;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::KeyBits;

// Forty wrestlers and five trade rows are built anew for each test. Money lives in the hub's save
// and the roster in the UserData singleton, so a test sets both before it asks for candidates or
// starts a negotiation.
class TradeScreensTest : public SubScreenMachine {
 protected:
  TradeScreensTest() {
    hub = HubWithNewRecords();
    state = UserData::GetInstance();
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    // Wrestlers 0-4 are the ones the trade rows name. 10-39 fill the roster in the limit test
    // without taking anyone off the offer.
    hub->characterData_ = Array<Ref<CharacterData>>(40);
    for (int i = 0; i < 40; i++) {
      const auto c = MakeRef<CharacterData>();
      c->id_ = i;
      hub->characterData_[i] = c;
    }
    // Rows 0-4 name wrestlers 0-4, by order 1, 5, 3, 5, 2; row 4 is not offered.
    const int orders[] = {1, 5, 3, 5, 2};
    hub->tradeData_ = Array<Ref<TradeData>>(5);
    for (int i = 0; i < 5; i++) {
      const auto t = MakeRef<TradeData>();
      t->id_ = i;
      t->playerDataId_ = i;
      t->order_ = orders[i];
      t->state_ = i == 4 ? TradeData::STATE_UNFINDED : TradeData::STATE_FINDED;
      t->init_cost_ = 300;
      t->paramI_ = Array<int>(TradeData::PARAMI_MAX);
      t->new_ = true;
      hub->tradeData_[i] = t;
    }
  }
  ~TradeScreensTest() override {
    // The singleton's list points at this fixture's wrestlers, so it is emptied before they go.
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    hub->tradeData_ = nullptr;
  }
  // Replaces the roster with the ids from "from" up to from + count - 1. The sum may not exceed
  // 40: Members(10, 30) ends exactly at the last wrestler, 39.
  void Members(int from, int count) {
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    for (int i = from; i < from + count; i++)
      state->memberPlayerDataList_.Add(hub->characterData_[i]);
  }
  int64_t Money() const { return hub->save_->lngs[AppData::SAVEL_MONEY]; }
  void SetMoney(int64_t money) { hub->save_->lngs[AppData::SAVEL_MONEY] = money; }
  static std::vector<int> Ids(const Vector<Ptr<TradeData>>& list) {
    std::vector<int> ids;
    for (int i = 0; i < list.Size(); i++) ids.push_back(list[i]->id_);
    return ids;
  }

  Ptr<AppData> hub;
  Ptr<UserData> state;
};

TEST_F(TradeScreensTest, MembersAreNeverOfferedAndFriendsStayOffTheList) {
  // Wrestler 2 joins the roster, so row 2 drops out, and row 4 is not offered. Rows 1, 3 and 0
  // remain; the friend in row 3 still counts as a candidate.
  Members(2, 1);
  hub->tradeData_[3]->flag_ = TradeData::FLAG_FRIEND;
  const auto candidates = TradeCandidates::Create_tradeCandidateList();
  // By order, highest first: rows 1 and 3 share order 5.
  ASSERT_EQ(candidates.Size(), 3);
  // Only the order is checked for the first two, so the test does not depend on how the tie
  // between rows 1 and 3 falls.
  EXPECT_EQ(candidates[0]->order_, 5);
  EXPECT_EQ(candidates[1]->order_, 5);
  EXPECT_EQ(candidates[2]->id_, 0);
  // Building the list also clears the new mark of a row whose wrestler is already a member. A row
  // still on offer keeps its mark.
  EXPECT_FALSE(hub->tradeData_[2]->new_);
  EXPECT_TRUE(hub->tradeData_[0]->new_);
  // The shown list is cut from the candidates and drops the friend in row 3, which leaves 1 and
  // then 0.
  EXPECT_EQ(Ids(TradeCandidates::Create_tradeShownList(candidates)), (std::vector<int>{1, 0}));
}

TEST_F(TradeScreensTest, ThirtyWrestlersRefuseANegotiationAndTwentyNinePayForOne) {
  SetMoney(1000);
  const Ptr<TradeData> row = hub->tradeData_[0];
  // Thirty members are the limit, so the refusal comes although 1000 would cover the cost of 300.
  Members(10, 30);
  EXPECT_FALSE(TradeCandidates::Start_tradeNegotiation(row));
  TakeErrors();
  EXPECT_EQ(Money(), 1000);
  Members(10, 29);
  EXPECT_TRUE(TradeCandidates::Start_tradeNegotiation(row));
  // 1000 - 300 = 700, and the row's negotiation count goes up with the payment. The refusal at 200
  // below must leave both as they are.
  EXPECT_EQ(Money(), 700);
  EXPECT_EQ(row->paramI_[TradeData::PARAMI_NEGO_NUM], 1);
  SetMoney(200);
  EXPECT_FALSE(TradeCandidates::Start_tradeNegotiation(row));
  TakeErrors();
  EXPECT_EQ(Money(), 200);
  EXPECT_EQ(row->paramI_[TradeData::PARAMI_NEGO_NUM], 1);
}

TEST_F(TradeScreensTest, AListOfFriendsOnlyClosesAtOnceAndDetailsPageOverEveryone) {
  // All four offered rows become friends: there are candidates, but nothing to show, so the list
  // has to close by itself.
  for (int i = 0; i < 4; i++) hub->tradeData_[i]->flag_ = TradeData::FLAG_FRIEND;
  const auto list = MakeRef<SubForm>(SubForm::TYPE_TRADE_TOP);
  Push(list);
  Step(2);
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_DOWN);
  TakeErrors();
  EXPECT_FALSE(OnStack(list));

  const auto check = MakeRef<SubForm>(SubForm::TYPE_TRADE_CHECK);
  // The details find their page from this row's place among the candidates, so it is set before
  // the form is pushed. The friend flags are still set, and friends are paged over too.
  check->tradeData_ = hub->tradeData_[0];
  Push(check);
  Step(2);
  // By order 5, 5, 3, 1: the shown candidate is the last.
  EXPECT_EQ(check->page_, 3);
  PressAndStep(Keys::KEY_RIGHT);
  // Right from the last page, 3, wraps to 0; the two Left presses then go 0, 3, 2. Page 2 is the
  // row of order 3, which is row 2.
  EXPECT_EQ(check->page_, 0);
  PressAndStep(Keys::KEY_LEFT);
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(check->page_, 2);
  EXPECT_EQ(check->tradeData_, hub->tradeData_[2]);
  // Short of money: the details stay and nothing is counted.
  SetMoney(100);
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_TRUE(OnStack(check));
  EXPECT_EQ(Money(), 100);
  // 400 covers the 300 once and leaves 100. Now the same two presses that failed before close the
  // details with result 1.
  SetMoney(400);
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_EQ(Money(), 100);
  EXPECT_EQ(check->result_, 1);
  EXPECT_FALSE(OnStack(check));
}

}  // namespace
}  // namespace test
