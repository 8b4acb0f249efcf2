// Figures say whose they are and what they count: the promotion's record against an opponent,
// drawn on the opponent's header, and the overview's count of facilities. In both languages, with
// the real content drawn.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/match/BookingCommon.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;

// Rows of the organization and person tables: the first rival and its first opponent.
constexpr int RIVERSIDE = 1;
constexpr int GENJI = 6;

class WhoseFiguresTest : public test::TownPlayTest,
                         public ::testing::WithParamInterface<const char*> {
 protected:
  WhoseFiguresTest() : TownPlayTest(Drawing::Real, GetParam()) {}
};

// The first rival's first opponent has beaten the promotion once: the figures read from the
// promotion's side, no win and one loss, under a caption that says so, on their own plate right
// of the opponent's promotion.
TEST_P(WhoseFiguresTest, TheRecordOnAnOpponentsHeaderSaysItIsThePromotions) {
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
TEST_P(WhoseFiguresTest, TheOverviewsFacilityCountIsNamedApartFromTheFacilityList) {
  const String counted = SubForm::LT("設備数");
  EXPECT_NE(counted, SubForm::LT("設備一覧"));
  EXPECT_NE(counted, SubForm::LT("設備種類数"));
  EXPECT_NE(counted, SubForm::LT("施設情報<0>", ""));
}

INSTANTIATE_TEST_SUITE_P(Languages, WhoseFiguresTest, ::testing::Values("en", "ja"));

}  // namespace
