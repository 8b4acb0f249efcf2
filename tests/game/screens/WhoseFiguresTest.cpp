// Figures that stand beside another's name say whose they are: the promotion's record against an
// opponent, drawn on the opponent's header. In both languages, with the real content drawn.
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

INSTANTIATE_TEST_SUITE_P(Languages, WhoseFiguresTest, ::testing::Values("en", "ja"));

}  // namespace
