// Words and figures say what they are and what happened: the promotion's record against an
// opponent, drawn on the opponent's header, the overview's count of facilities, the word that
// refuses a second booking, the learn-type list's headings and the marks of an event's winnings. In
// both languages, with the real content drawn.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/shop/Shop.h"
#include "game/subscreens/training/Events.h"
#include "platform/Input.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::form::SubForm;

// Rows of the organization and person tables: the first rival and its first opponent.
constexpr int RIVERSIDE = 1;
constexpr int GENJI = 6;

class ScreenWordsTest : public test::LanguageTownPlayTest {};

// The first rival's first opponent has beaten the promotion once: the figures read from the
// promotion's side, no win and one loss, under a caption that says so, on their own plate right
// of the opponent's promotion.
TEST_P(ScreenWordsTest, TheRecordOnAnOpponentsHeaderSaysItIsThePromotions) {
  StartGame();
  Settle();
  ASSERT_GT(hub->characterData_.Length(), GENJI);
  const auto genji = hub->characterData_[GENJI];
  genji->Add_userLoseNum();
  hub->Push(quilmar::form::booking::OpenOpponent(hub->organizationData_[RIVERSIDE], GENJI, 0));
  const auto areas = TextsAfter(5);
  KeepShot(std::string("opponent-record-") + GetParam());

  const std::string figures = SubForm::LT("<0>勝 <1>敗", "0\t1").Utf8();
  const std::string caption = SubForm::LT("対戦成績").Utf8();
  const auto start = genji->Get_belongOrganizationData(true);
  ASSERT_TRUE(start);
  const std::string name = start->Get_name().Utf8();
  for (const std::string& text : {figures, caption, name}) {
    ASSERT_TRUE(areas.contains(text)) << text << " is not drawn";
  }
  const auto& record = areas.at(figures);
  const auto& says = areas.at(caption);
  EXPECT_LE(says.bottom, record.top + 1) << "the caption stands over its figures";
  EXPECT_LT(says.left, record.right);
  EXPECT_GT(says.right, record.left);
  EXPECT_GT(says.left, areas.at(name).right) << "the caption runs into the opponent's name";
}

// The overview counts the facilities that the rank-up terms ask for, which leave kitchens, plants,
// registers and shelves out; the facility list shows every one built under its title, and its
// footer counts kinds. One name for two of these would read as a wrong count.
TEST_P(ScreenWordsTest, TheOverviewsFacilityCountIsNamedApartFromTheFacilityList) {
  const String counted = SubForm::LT("設備数");
  EXPECT_NE(counted, SubForm::LT("設備一覧"));
  EXPECT_NE(counted, SubForm::LT("設備種類数"));
  EXPECT_NE(counted, SubForm::LT("施設情報<0>", ""));
}

// With a singles bout booked, Fight on another opponent brings the secretary's word that a match
// is booked already, and no line-up: her word speaks of no tournament, none being entered.
TEST_P(ScreenWordsTest, ASecondBookingIsRefusedInWordsAboutTheMatchBooked) {
  StartGame();
  Settle();
  ASSERT_GT(hub->characterData_.Length(), GENJI + 1);
  const auto state = quilmar::game::UserData::GetInstance();
  state->Set_matchEntry_charaDataId(0, hub->characterData_[0]);
  state->Regist_matchEntry(hub->organizationData_[RIVERSIDE], 1, hub->characterData_[GENJI],
                           nullptr, false);
  const auto info =
      quilmar::form::booking::OpenOpponent(hub->organizationData_[RIVERSIDE], GENJI + 1, 0);
  hub->Push(info);
  TextsAfter(5);
  machine.input().PostKey(platform::KeyCode::Return, true);
  for (int frame = 0; frame < KEY_FRAMES; frame++) host.Step();
  machine.input().PostKey(platform::KeyCode::Return, false);
  const auto areas = TextsAfter(30);
  KeepShot(std::string("second-booking-") + GetParam());

  EXPECT_FALSE(areas.contains(SubForm::LT("出場選手を選択").Utf8())) << "the line-up opened";
  EXPECT_NE(FormManagerBase::GetInstance()->GetTopForm().get(), info.get()) << "no word came";
  const std::string tournament = GetParam() == std::string("en") ? "tournament" : "トーナメント";
  for (const auto& [text, area] : areas) {
    EXPECT_EQ(text.find(tournament), std::string::npos) << text;
  }
}

// The learn-type list heads its three type slots with 装備 in the sense of the types a wrestler
// has on. English says so, in words apart from the gear of the roster's items; Japanese keeps its
// one word.
TEST_P(ScreenWordsTest, TheLearnTypeListHeadsItsTypeSlotsWithTheTypesOnNotTheGear) {
  StartGame();
  Settle();
  hub->Push(quilmar::form::CharaList::Open(quilmar::form::CharaList::PROCTYPE_CHARALIST_TYPELIST));
  const auto areas = TextsAfter(5);
  KeepShot(std::string("learn-type-headings-") + GetParam());

  const std::string heading = SubForm::LT_sense("装備", "タイプ").Utf8();
  ASSERT_TRUE(areas.contains(heading)) << heading << " is not drawn";
  if (GetParam() == std::string("en")) {
    EXPECT_NE(heading, SubForm::LT("装備").Utf8());
    EXPECT_FALSE(areas.contains(SubForm::LT("装備").Utf8())) << "the type slots are headed as gear";
  } else {
    EXPECT_EQ(heading, "装備");
  }
}

// The roster's page of gear and types heads its three type slots as the types a wrestler has on,
// which may be fewer than he has learned; Japanese keeps its one word.
TEST_P(ScreenWordsTest, TheRostersTypeColumnSaysItShowsTheTypesOn) {
  StartGame();
  Settle();
  const auto roster =
      quilmar::form::CharaList::Open(quilmar::form::CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(roster);
  TextsAfter(2);
  roster->page_ = 3;
  const auto areas = TextsAfter(5);
  KeepShot(std::string("roster-types-heading-") + GetParam());

  const std::string heading = SubForm::LT_sense("タイプ", "装備").Utf8();
  ASSERT_TRUE(areas.contains(heading)) << heading << " is not drawn";
  if (GetParam() == std::string("en")) {
    EXPECT_FALSE(areas.contains(SubForm::LT("タイプ").Utf8()))
        << "the slots are headed as all types";
  } else {
    EXPECT_EQ(heading, "タイプ");
  }
}

// An event's winnings are listed with their counts. Japanese marks each with the game word
// "GET"; English, which has no such word, says "Items won!" under the list instead.
TEST_P(ScreenWordsTest, AnEventsWinningsCarryTheGetMarkOnlyInJapanese) {
  using quilmar::form::HoldingEvent;
  StartGame();
  Settle();
  ASSERT_GT(hub->clubActivityData_.Length(), 0);
  ASSERT_GT(hub->itemData_.Length(), 1);
  HoldingEvent::schoolActivity_anime_getIconObj = Vector<Array<int>>();
  for (int i = 0; i < 2; i++) {
    HoldingEvent::schoolActivity_anime_getIconObj.AddElement(
        Array<int>{HoldingEvent::SA_ICONKIND_ITEM, 1});
  }
  hub->Push(HoldingEvent::OpenAfter(hub->clubActivityData_[0], Vector<>(), 0));
  const auto areas = TextsAfter(8);
  KeepShot(std::string("event-winnings-") + GetParam());

  const std::string won = SubForm::LT("アイテムをゲット！").Utf8();
  ASSERT_TRUE(areas.contains(won)) << won << " is not drawn";
  ASSERT_TRUE(areas.contains("×2")) << "the winnings' count is not drawn";
  EXPECT_EQ(areas.contains("GET"), GetParam() == std::string("ja"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenWordsTest, ::testing::Values("en", "ja"));

}  // namespace
