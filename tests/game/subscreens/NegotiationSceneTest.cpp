// The negotiation scene and the welcome of a new wrestler: the scene's clock, skips and sparkles,
// the feeling it leaves, and an acquisition that grants and pays out once however often the key
// is pressed.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "framework/app/input/Keys.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/PopupData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/trade/NegotiationScene.h"
#include "game/town/GameUtil.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::ClubActivityData;
using quilmar::data::PopupData;
using quilmar::data::TradeData;
using quilmar::form::NegotiationScene;
using quilmar::form::SubForm;
using quilmar::game::GameUtil;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::KeyBits;

TEST(NegotiationRules, TheSceneClockStepsSkipsAndFlashesOnItsMarks) {
  EXPECT_EQ(NegotiationScene::Get_tradeEffStepFrame(0), 58);
  EXPECT_EQ(NegotiationScene::Get_tradeEffStepFrame(1), 191);
  EXPECT_EQ(NegotiationScene::Get_tradeEffStepFrame(2), 324);
  EXPECT_EQ(NegotiationScene::Step_tradeEffCount(10, false), 11);
  EXPECT_EQ(NegotiationScene::Step_tradeEffCount(10, true), 13);
  // A skip lands one frame before the next approach, or on the result after the last.
  const std::vector<std::pair<int, int>> skips{{1, 57},    {56, 57},   {57, 190}, {200, 323},
                                               {323, 408}, {390, 408}, {410, 410}};
  for (const auto& [from, to] : skips)
    EXPECT_EQ(NegotiationScene::Skip_tradeEffCount(from), to) << from;
  // Lit for two frames at 20, 32, 36, 63, 80 and 84 of every 86.
  std::vector<int> lit;
  for (int frame = 0; frame < 86; frame++) {
    if (NegotiationScene::Is_flushTime(frame)) lit.push_back(frame);
  }
  EXPECT_EQ(lit, (std::vector<int>{20, 21, 32, 33, 36, 37, 63, 64, 80, 81, 84, 85}));
  EXPECT_TRUE(NegotiationScene::Is_flushTime(86 + 20));
  EXPECT_FALSE(NegotiationScene::Is_flushTime(86));
  EXPECT_EQ(NegotiationScene::Get_tradeEffStepSe(UserData::NEGOTIATE_RET_SUCCESS), 1);
  EXPECT_EQ(NegotiationScene::Get_tradeEffStepSe(UserData::NEGOTIATE_RET_NORMAL), 13);
  EXPECT_EQ(NegotiationScene::Get_tradeEffStepSe(UserData::NEGOTIATE_RET_FAIL), 3);
  EXPECT_EQ(NegotiationScene::Get_tradeEffStepSe(UserData::NEGOTIATE_RET_SUCCESS2), 191);
}

TEST(NegotiationRules, EveryPlaceSparklesOnceAndOneOfThemTwiceAStep) {
  for (const int64_t seed : {1, 7, 12345}) {
    GameUtil::random.SetSeed(seed);
    const auto steps = NegotiationScene::CreateSponsorGetEffect();
    ASSERT_EQ(steps.Length(), 3);
    for (int s = 0; s < 3; s++) {
      ASSERT_EQ(steps[s].Size(), 5);
      std::vector<int> delays, uses(4);
      for (int k = 0; k < 5; k++) {
        const Array<int> sparkle = steps[s][k].As<Array<int>>();
        delays.push_back(sparkle[0]);
        EXPECT_TRUE(sparkle[1] == 0 || sparkle[1] == 1);
        uses[sparkle[2]]++;
      }
      EXPECT_EQ(delays, (std::vector<int>{3, 6, 9, 13, 18}));
      std::multiset<int> counts(uses.begin(), uses.end());
      EXPECT_EQ(counts, (std::multiset<int>{1, 1, 1, 2})) << seed;
    }
  }
}

TEST(NegotiationRules, TheMeterClimbsToEachStepsFeelingOverTwelveFrames) {
  UserData::NEGOTIATE_RESULT_DISPVALUE = {30, 50, 62, 70};
  // The meter climbs from frame 90 of a step to 12 frames later.
  EXPECT_EQ(NegotiationScene::Get_tradeEffFeel(0), 30);
  EXPECT_EQ(NegotiationScene::Get_tradeEffFeel(5 + 90), 30);
  EXPECT_EQ(NegotiationScene::Get_tradeEffFeel(5 + 102), 50);
  EXPECT_EQ(NegotiationScene::Get_tradeEffFeel(5 + 127 + 96), 56);
  EXPECT_EQ(NegotiationScene::Get_tradeEffFeel(400), 70);
}

class NegotiationScreensTest : public SubScreenMachine {
 protected:
  NegotiationScreensTest() {
    hub = HubWithNewRecords();
    state = UserData::GetInstance();
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    // The game state outlives a test: each starts with no acquisition counted and no
    // popularity, which the chances of a negotiation follow.
    state->paramI_[UserData::PARAMI_TRADE_SUCCESSNUM] = 0;
    state->townPopuarPoint_ = 0;
    // Bare wrestlers wear item 0 in every slot and no types.
    GiveBareItem(*hub);
    hub->actionData_ = Array<Ref<quilmar::data::ActionData>>(0);
    hub->characterData_ = Array<Ref<CharacterData>>(3);
    for (int i = 0; i < 3; i++) {
      const auto c = MakeRef<CharacterData>();
      c->id_ = i;
      c->teamworkAry_ = Array<int>(8);
      for (int t = 0; t < 3; t++) c->paramI_[CharacterData::PARAMI_CHARATYPE_0 + t] = -1;
      hub->characterData_[i] = c;
    }
    state->memberPlayerDataList_.Add(hub->characterData_[0]);
    hub->popupData_ = Array<Ref<PopupData>>(30);
    for (int id = 0; id < hub->popupData_.Length(); id++) {
      auto row = MakeRef<PopupData>();
      row->id_ = id;
      row->str_ = "<0>";
      row->dispTime_ = 40;
      hub->popupData_[id] = row;
    }
    party = MakeRef<ClubActivityData>();
    party->On_gameFlag(ClubActivityData::GAMEFLAG_ACT);
    ClubActivityData::data_newArrivalWelcomeParty = party;
    hub->clubActivityData_ = Array<Ref<ClubActivityData>>({party});
    for (int i = 0; i < 2; i++) {
      const auto t = MakeRef<TradeData>();
      t->id_ = i;
      t->playerDataId_ = i + 1;
      t->execsScript_success_ = TradeData::Script({Array<int>{TradeData::SCR_CHARA, i + 1}});
      t->state_ = TradeData::STATE_FINDED;
      t->init_cost_ = 300;
      t->getFanNum_ = 120;
      t->paramI_ = Array<int>(TradeData::PARAMI_MAX);
      rows.push_back(t);
    }
    hub->tradeData_ = Array<Ref<TradeData>>({rows[0], rows[1]});
  }
  ~NegotiationScreensTest() override {
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    ClubActivityData::data_newArrivalWelcomeParty = nullptr;
    hub->clubActivityData_ = nullptr;
    hub->tradeData_ = nullptr;
    hub->popupData_ = nullptr;
    hub->itemData_ = nullptr;
    hub->actionData_ = nullptr;
  }
  int64_t Money() const { return hub->save_->lngs[AppData::SAVEL_MONEY]; }
  int Acquired() const { return state->paramI_[UserData::PARAMI_TRADE_SUCCESSNUM]; }
  int Points() const { return state->Get_researchPoint(UserData::RESEARCHP_SATISFY); }

  // The details of row i, negotiated from the key.
  void Negotiate(int i) {
    const auto check = MakeRef<SubForm>(SubForm::TYPE_TRADE_CHECK);
    check->tradeData_ = rows[i];
    Push(check);
    Step(2);
    PressAndStep(Keys::KEY_SELECT);
  }

  // Presses of the key until the scene has closed.
  int PressUntilTheMeterEnds() {
    int presses = 0;
    while (SubForm::Is_exsitSubFormType(SubForm::TYPE_TRADE_EF) && presses < 50) {
      PressAndStep(Keys::KEY_SELECT);
      presses++;
    }
    return presses;
  }

  Ptr<AppData> hub;
  Ptr<UserData> state;
  Ref<ClubActivityData> party;
  std::vector<Ref<TradeData>> rows;
};

TEST_F(NegotiationScreensTest, AFullMeterWelcomesTheWrestlerOnceHoweverOftenTheKeyIsPressed) {
  hub->save_->lngs[AppData::SAVEL_MONEY] = 1000;
  const int pointsBefore = Points();
  // A candidate who is already won over fills the meter whatever the draws.
  rows[0]->feelPt_ = 100;
  Negotiate(0);
  EXPECT_EQ(Money(), 700);
  ASSERT_TRUE(SubForm::Is_exsitSubFormType(SubForm::TYPE_TRADE_EF));
  // The meter stands full, so each press skips to the next approach, then to the result.
  // Four skips, then the result's ten frames at four frames a press.
  EXPECT_EQ(PressUntilTheMeterEnds(), 7);
  ASSERT_TRUE(SubForm::Is_exsitSubFormType(SubForm::TYPE_TRADE_SUCCESS));
  // The first press only completes the text; the next grants, and later ones find nothing.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(Acquired(), 0);
  for (int i = 0; i < 3; i++) PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_EQ(Acquired(), 1);
  EXPECT_TRUE(state->memberPlayerDataList_.Contains(hub->characterData_[1]));
  EXPECT_EQ(state->memberPlayerDataList_.Size(), 2);
  EXPECT_EQ(hub->characterData_[1]->paramI_[CharacterData::PARAMI_EMPLOY_NUM], 1);
  EXPECT_EQ(rows[0]->getFanNum_, 20);
  // One negotiation: 10 + 10 points; the first acquisition offers no welcome party.
  EXPECT_EQ(Points(), pointsBefore + 20);
  EXPECT_EQ(Money(), 700);
  EXPECT_TRUE(party->Check_gameFlag(ClubActivityData::GAMEFLAG_ACT));
  EXPECT_EQ(hub->GetExistPopupNum(25), 1);

  // The second acquisition, of a first-time wrestler on its second negotiation, offers the
  // welcome party and 30 points.
  rows[1]->paramI_[TradeData::PARAMI_NEGO_NUM] = 2;
  NegotiationScene::Finish_tradeSuccess(rows[1]);
  TakeErrors();
  EXPECT_EQ(Acquired(), 2);
  EXPECT_EQ(Points(), pointsBefore + 20 + 30);
  EXPECT_FALSE(party->Check_gameFlag(ClubActivityData::GAMEFLAG_ACT));
  EXPECT_TRUE(party->IsNew());
  EXPECT_EQ(Money(), 700);
  // A wrestler who was with us before brings no welcome party.
  party->On_gameFlag(ClubActivityData::GAMEFLAG_ACT);
  party->new_ = false;
  hub->characterData_[2]->paramI_[CharacterData::PARAMI_EMPLOY_NUM] = 1;
  const auto returning = MakeRef<TradeData>();
  returning->paramI_ = Array<int>(TradeData::PARAMI_MAX);
  returning->playerDataId_ = 2;
  returning->execsScript_success_ = TradeData::Script({Array<int>{TradeData::SCR_CHARA, 2}});
  NegotiationScene::Finish_tradeSuccess(returning);
  TakeErrors();
  EXPECT_EQ(Acquired(), 3);
  EXPECT_TRUE(party->Check_gameFlag(ClubActivityData::GAMEFLAG_ACT));
  EXPECT_FALSE(party->IsNew());
}

TEST_F(NegotiationScreensTest, BelowAFullMeterTheKeyOnlyHurriesAndTheMoneyStaysPaid) {
  hub->save_->lngs[AppData::SAVEL_MONEY] = 1000;
  rows[0]->feelPt_ = 0;
  // Three approaches from nothing that leave the candidate short of won over.
  GameUtil::random.SetSeed(3);
  Negotiate(0);
  const auto meter = Top();
  Step(40);
  // Not full yet: a press is no skip, only a frame of hurry.
  const int before = static_cast<SubForm&>(*meter).valueAry[NegotiationScene::TRADE_EF_CNT];
  PressAndStep(Keys::KEY_SELECT);
  const int after = static_cast<SubForm&>(*meter).valueAry[NegotiationScene::TRADE_EF_CNT];
  EXPECT_EQ(after, before + 3 + 1);
  Step(500);
  TakeErrors();
  EXPECT_FALSE(SubForm::Is_exsitSubFormType(SubForm::TYPE_TRADE_EF));
  EXPECT_EQ(rows[0]->feelPt_, UserData::NEGOTIATE_RESULT_DISPVALUE[3]);
  EXPECT_GT(rows[0]->feelPt_, 0);
  EXPECT_LT(rows[0]->feelPt_, 100);
  EXPECT_FALSE(SubForm::Is_exsitSubFormType(SubForm::TYPE_TRADE_SUCCESS));
  EXPECT_EQ(Acquired(), 0);
  EXPECT_EQ(Money(), 700);
  EXPECT_EQ(rows[0]->paramI_[TradeData::PARAMI_NEGO_NUM], 1);
  UserData::NEGOTIATE_RESULT_DISPVALUE = {80, 100, 100, 100};
  EXPECT_TRUE(NegotiationScene::Finish_tradeEff(*rows[0]));
  EXPECT_EQ(rows[0]->feelPt_, 100);
}

}  // namespace
}  // namespace test
