// A held event played out: the moods the participants draw, auras, the pace of the main action
// and the keys that may or may not cut it short, the items that luck or the clock brings, and the
// participants off the stage who grow but win nothing.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/input/Keys.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/training/EventAnime.h"
#include "game/subscreens/training/Events.h"
#include "game/town/GameUtil.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::ClubActivityData;
using quilmar::data::DevelItemData;
using quilmar::form::EventAnime;
using quilmar::form::HoldingEvent;
using quilmar::form::SubForm;
using quilmar::game::GameUtil;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::KeyBits;

constexpr int PSTATE = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_PSTATE,
              PSTATECNT = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_PSTATECNT,
              ENDTIME = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_ENDTIME,
              BOOST = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_APPLICANTBOOST;

class EventAnimeTest : public SubScreenMachine {
 protected:
  EventAnimeTest() {
    hub = HubWithNewRecords();
    GiveBareItem(*hub);
    for (int i = 0; i < 7; i++) {
      const auto c = MakeRef<CharacterData>();
      c->id_ = i;
      members.push_back(c);
    }
    event = MakeRef<ClubActivityData>();
    event->bonus_item_ = {Array<int>{0}, Array<int>{0}, Array<int>{100}};
    event->bonus_paramUp_ = {Array<int>{0}, Array<int>{CharacterData::PARAMID_POWER},
                             Array<int>{100}};
    event->bonus_iconAppearMulti_ = 100;
    event->bonus_megaphoneRate_ = 50;
    GameUtil::random.SetSeed(11);
  }
  ~EventAnimeTest() override {
    HoldingEvent::schoolActivity_anime_getIconObj.RemoveAllElements();
    hub->itemData_ = nullptr;
    hub->develItemData_ = nullptr;
  }

  // The event screen over n participants, the first powerUps of them powered up.
  Ref<SubForm> Open(int n, int powerUps) {
    Vector<Ptr<CharacterData>> participants;
    for (int i = 0; i < n; i++) participants.AddElement(members[i]);
    const auto anime = HoldingEvent::OpenAnime(event, participants, powerUps, 0);
    Push(anime);
    Step(1);
    return anime;
  }
  static int Phase(const Ref<SubForm>& f) { return f->anime_[EventAnime::ANIME_SA_IDX_PHASE]; }
  static int Count(const Ref<SubForm>& f) { return f->anime_[EventAnime::ANIME_SA_IDX_CNT]; }
  void StepUntilPhase(const Ref<SubForm>& f, int phase) {
    for (int i = 0; i < 1000 && Phase(f) != phase; i++) Step(1);
    ASSERT_EQ(Phase(f), phase);
  }
  static int ItemIcons() {
    int items = 0;
    const auto& icons = HoldingEvent::schoolActivity_anime_getIconObj;
    for (int i = 0; i < icons.Size(); i++) items += icons[i][0] == HoldingEvent::SA_ICONKIND_ITEM;
    return items;
  }

  Ptr<AppData> hub;
  std::vector<Ref<CharacterData>> members;
  Ref<ClubActivityData> event;
};

TEST_F(EventAnimeTest, APowerUpStartsInFeverAndWithoutAurasTheEventGoesStraightToWork) {
  EXPECT_EQ(EventAnime::Get_schoolActivityAnime_loopTime(0), 22);
  EXPECT_EQ(EventAnime::Get_schoolActivityAnime_loopTime(1), 8);
  EXPECT_EQ(EventAnime::Get_schoolActivityAnime_loopTime(2), 12);
  EXPECT_EQ(EventAnime::Get_schoolActivityAnime_loopTime(3), 20);
  EXPECT_EQ(EventAnime::Get_schoolActivityAnime_loopTime(4), 10);
  const auto f = Open(3, 1);
  const Array<int>& first = f->workAry_[0];
  EXPECT_EQ(first[PSTATE], EventAnime::SCHOOLACTIVITYANIME_PSTATE_00_FEVER);
  EXPECT_EQ(first[ENDTIME] % 22, 0);
  EXPECT_GE(first[ENDTIME], 22 * 3);
  EXPECT_LE(first[ENDTIME], 22 * 9);
  // Choosing fever used the boost up.
  EXPECT_EQ(first[BOOST], 0);
  for (int i = 1; i < 3; i++) {
    EXPECT_EQ(f->workAry_[i][PSTATE], EventAnime::SCHOOLACTIVITYANIME_PSTATE_04_WAIT);
    EXPECT_GE(f->workAry_[i][ENDTIME], 6);
    EXPECT_LE(f->workAry_[i][ENDTIME], 35);
  }
  EXPECT_EQ(f->workI_[EventAnime::WORKI_SA_AURAFLAG_AURA], 1);
  EXPECT_EQ(f->workI_[EventAnime::WORKI_SA_AURAFLAG_NORMAL], 0);
  // Nobody rose to an aura by themselves: from the first wait straight to the main action.
  Step(5);
  EXPECT_EQ(Phase(f), EventAnime::ANIME_SA_01_METERANIME);
  // An icon frame is the first of each loop of the mood.
  f->workAry_[1][PSTATE] = EventAnime::SCHOOLACTIVITYANIME_PSTATE_01_GOOD;
  for (const auto& [count, yes] :
       std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {9, true}, {8, false}}) {
    f->workAry_[1][PSTATECNT] = count;
    EXPECT_EQ(f->Is_schoolActivityAnime_effFrame(1), yes) << count;
  }
}

TEST_F(EventAnimeTest, AnAuraKeepsItsExtraFeverWhileAnApplicantsBoostLastsToItsFirstFever) {
  const auto f = Open(2, 0);
  StepUntilPhase(f, EventAnime::ANIME_SA_01_METERANIME);
  const auto fevers = [&](bool aura, int draws) {
    int n = 0;
    for (int k = 0; k < draws; k++) {
      f->workAry_[1][BOOST] = 0;
      f->Set_schoolActivityAnime_nextPState(1, false, aura);
      n += f->workAry_[1][PSTATE] == EventAnime::SCHOOLACTIVITYANIME_PSTATE_00_FEVER;
    }
    return n;
  };
  // Weights 5 of 100 without an aura, 55 of 150 with one.
  EXPECT_LT(fevers(false, 2000), 2000 * 8 / 100);
  EXPECT_GT(fevers(true, 2000), 2000 * 30 / 100);
  // The boost gives way at the first fever; the next draw is plain.
  f->workAry_[1][BOOST] = 1;
  int draws = 0;
  do {
    f->Set_schoolActivityAnime_nextPState(1, false, false);
    draws++;
    EXPECT_EQ(f->workAry_[1][PSTATECNT], 0);
    EXPECT_GT(f->workAry_[1][ENDTIME], 0);
  } while (f->workAry_[1][PSTATE] != EventAnime::SCHOOLACTIVITYANIME_PSTATE_00_FEVER &&
           draws < 100);
  EXPECT_EQ(f->workAry_[1][PSTATE], EventAnime::SCHOOLACTIVITYANIME_PSTATE_00_FEVER);
  EXPECT_EQ(f->workAry_[1][BOOST], 0);
  // After the main action everyone waits to the end.
  f->anime_[EventAnime::ANIME_SA_IDX_PHASE] = EventAnime::ANIME_SA_015_WAIT;
  f->Set_schoolActivityAnime_nextPState(1, false, true);
  EXPECT_EQ(f->workAry_[1][PSTATE], EventAnime::SCHOOLACTIVITYANIME_PSTATE_04_WAIT);
  EXPECT_EQ(f->workAry_[1][ENDTIME], -1);
}

TEST_F(EventAnimeTest, HoldingSelectHurriesTheMainActionWhichNoKeyCanCutShort) {
  const auto f = Open(3, 0);
  StepUntilPhase(f, EventAnime::ANIME_SA_01_METERANIME);
  Step(10);
  const int before = Count(f);
  // The frame the key is down runs three steps, the next one.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(Count(f), before + 3 + 1);
  EXPECT_EQ(Phase(f), EventAnime::ANIME_SA_01_METERANIME);
  PressAndStep(Keys::KEY_SOFT2);
  EXPECT_EQ(Phase(f), EventAnime::ANIME_SA_01_METERANIME);
  // The finish waits for a key, as does the last page.
  StepUntilPhase(f, EventAnime::ANIME_SA_017_WAIT);
  Step(40);
  EXPECT_EQ(Phase(f), EventAnime::ANIME_SA_017_WAIT);
  PressAndStep(Keys::KEY_SELECT);
  StepUntilPhase(f, EventAnime::ANIME_SA_05_WAIT);
  Step(40);
  EXPECT_TRUE(OnStack(f));
  // The results open once, however often the key is pressed.
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_FALSE(OnStack(f));
  EXPECT_TRUE(SubForm::Is_exsitSubFormType(SubForm::TYPE_SCHOOLACTIVITY_AFTER));
}

TEST_F(EventAnimeTest, WithoutLuckTheFirstParticipantBringsItemsFromTheSixtiethPercent) {
  event->bonus_iconAppearMulti_ = 0;
  event->bonus_megaphoneRate_ = 100;
  const auto f = Open(3, 0);
  StepUntilPhase(f, EventAnime::ANIME_SA_01_METERANIME);
  while (Count(f) < 119) Step(1);
  EXPECT_EQ(HoldingEvent::schoolActivity_anime_getIconObj.Size(), 0);
  StepUntilPhase(f, EventAnime::ANIME_SA_015_WAIT);
  // Forced icons are all items, and the first of them ends the forcing.
  EXPECT_GE(ItemIcons(), 1);
  EXPECT_EQ(ItemIcons(), HoldingEvent::schoolActivity_anime_getIconObj.Size());
  EXPECT_EQ(f->workI_[EventAnime::WORKI_SA_GETITEM_NUM], ItemIcons());
  for (const auto& c : members) EXPECT_EQ(c->workList_.Size(), 0);
}

TEST_F(EventAnimeTest, ParticipantsOffTheStageGrowButWinNoItems) {
  event->bonus_iconAppearMulti_ = 1000;
  event->bonus_megaphoneRate_ = 100;
  auto f = Open(7, 0);
  StepUntilPhase(f, EventAnime::ANIME_SA_015_WAIT);
  EXPECT_GT(members[6]->workList_.Size(), 0);
  f->Pop();
  Step(2);

  HoldingEvent::schoolActivity_anime_getIconObj.RemoveAllElements();
  event->bonus_megaphoneRate_ = 0;
  f = Open(7, 0);
  StepUntilPhase(f, EventAnime::ANIME_SA_015_WAIT);
  // Every item won was counted on the stage; the seventh's were dropped.
  EXPECT_GT(ItemIcons(), 0);
  EXPECT_EQ(ItemIcons(), f->workI_[EventAnime::WORKI_SA_GETITEM_NUM]);
  EXPECT_EQ(members[6]->workList_.Size(), 0);
  TakeErrors();
}

TEST_F(EventAnimeTest, DevelopmentsFoundByAnEventAreLimitedByItsPowerUps) {
  // Two dishes that a first try always finds, were the event allowed to find them.
  const auto dishes = [&] {
    hub->develItemData_ = Array<Ref<DevelItemData>>(2);
    for (int i = 0; i < 2; i++) {
      const auto dish = MakeRef<DevelItemData>();
      dish->spProcType_ = DevelItemData::SPPROCTYPE_FIRST_DEVELOK;
      hub->develItemData_[i] = dish;
    }
    event->develItemDataAry_ = Array<Array<int>>({Array<int>{0, 0}, Array<int>{1, 0}});
  };
  const auto found = [&] {
    int n = 0;
    for (const auto& dish : hub->develItemData_) n += dish->state_ == DevelItemData::STATE_FINDED;
    return n;
  };
  for (const auto& [powerUps, expected] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}) {
    dishes();
    event->applicantList_.AddElement(members[0]);
    const auto f = Open(3, powerUps);
    f->Finish_schoolActivity_anime();
    Step(2);
    TakeErrors();
    EXPECT_EQ(found(), expected) << powerUps;
    // Both were tried, and the applicants have had their turn.
    for (const auto& dish : hub->develItemData_) {
      EXPECT_EQ(dish->paramI_[DevelItemData::PARAMI_ASEVENT_ACTNUM], 1);
    }
    EXPECT_EQ(event->applicantList_.Size(), 0);
    EXPECT_FALSE(OnStack(f));
  }
}

}  // namespace
}  // namespace test
