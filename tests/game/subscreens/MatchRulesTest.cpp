/*
 * Checks the rules applied around a match with worked numbers: fight money, friendship, presents,
 * stadium visitors, tactics, ratings, press comments and the growth of the wrestlers. Most tests
 * pass plain values to the matchrules functions and compare the results, without any screen. Rules
 * that draw at random are run over a range of seeds set on the shared GameUtil::random, and the
 * checks cover limits and counts that must hold for every seed, not exact draws. Those tests use
 * the SubScreenMachine fixture, and some place empty tables in the shared AppData first so that no
 * row can influence the draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/match/MatchRules.h"
#include "game/town/GameUtil.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::game::GameUtil;
namespace rules = quilmar::form::matchrules;

// The last two flags stand for a loss and for the final. For id 2 the range is 300 to 4000, and
// 400 of 1000 gives 300 + 3700 × 0.4 = 1780. A loss halves this to 890, which rounds down to 800,
// and the final adds 10000. For id 1 the range is 200 to 3500, so an x of 2000 gives 200 + 3300 ×
// 2 = 6800.
TEST(MatchRules, FightMoneyHalvesOnALossAddsTheFinalAndRoundsToHundreds) {
  // x = 300 + 200 / 2 = 400 of 1000 over [100 id + 100, 500 id + 3000].
  // That is 1780 before rounding.
  EXPECT_EQ(rules::FightMoney(300, 200, 2, false, false), 1700);
  EXPECT_EQ(rules::FightMoney(300, 200, 2, true, false), 800);
  EXPECT_EQ(rules::FightMoney(300, 200, 2, false, true), 11700);
  // Beyond 1000 the map keeps growing: no clamp.
  EXPECT_EQ(rules::FightMoney(2000, 0, 1, false, false), 6800);
  // Both flags are set so that the rounding is also checked after the halving and the addition.
  for (int v : {0, 17, 333, 999}) EXPECT_EQ(rules::FightMoney(v, 13, 3, true, true) % 100, 0);
}

// The gain is a tenth of the first argument, rounded down: 456 gives 45. The second argument is
// the elapsed percentage, and 19 already counts as short. The expected values are written as
// integer steps because each division drops its remainder, such as 45 × 70 / 100 = 31.
TEST(MatchRules, FriendshipGainsAndTheHostsComment) {
  EXPECT_EQ(rules::FriendshipGain(456, 50), 45);
  EXPECT_EQ(rules::FriendshipGain(456, 19), 45 * 25 / 100) << "a short match gives a quarter";
  EXPECT_EQ(rules::OpponentFriendGain(456, 1), 45 * 70 / 100);
  EXPECT_EQ(rules::OpponentFriendGain(456, 2), (45 * 70 / 100) * 65 / 100);
  EXPECT_EQ(rules::OpponentFriendGain(456, 3), 45 * 70 / 200);
  EXPECT_EQ(rules::ElapsedPercent(30.0F, 0), 0) << "no time limit divides by nothing";
  EXPECT_EQ(rules::ElapsedPercent(30.0F, 200), 15);
  struct Case {
    bool tournament, wonFinal, lost;
    int elapsed, voltage, expected;
  };
  // The tournament is tested first: a final won gives 6, a loss 5 and any other win 4, even when
  // the match was short. Outside it a short match gives 3 before the excitement is looked at.
  // After that the excitement decides, with limits at 500 and 1000 of a maximum of 1000.
  for (const Case& c : {Case{true, true, false, 5, 0, 6}, Case{true, false, true, 50, 900, 5},
                        Case{true, false, false, 10, 900, 4}, Case{false, false, false, 19, 900, 3},
                        Case{false, false, true, 50, 499, 0}, Case{false, false, false, 50, 500, 1},
                        Case{false, false, false, 50, 1000, 2}}) {
    EXPECT_EQ(rules::CommentGroup(c.tournament, c.wonFinal, c.lost, c.elapsed, c.voltage, 1000),
              c.expected);
  }
}

// One giver comes for each full tenth of the gauge, up to 11, so 350 of 1000 gives 3. The
// appearance rule matches this: the giver with index 2 is the third and appears at 300. The
// sideways place depends on the index and on the number of givers, so giver 1 stands at −13 among
// four but at −26 among three.
TEST(MatchRules, PresentGiversTheirPlacesAndTheMerge) {
  EXPECT_EQ(rules::PresentGiverCount(99, 1000), 0);
  EXPECT_EQ(rules::PresentGiverCount(350, 1000), 3);
  EXPECT_EQ(rules::PresentGiverCount(5000, 1000), 11);
  EXPECT_EQ(rules::PresentGiverCount(50, 9), 0) << "a gauge below 10 gives nobody";
  EXPECT_EQ(rules::PresentAppearVoltage(2, 1000), 300);
  EXPECT_EQ(rules::PresentGiverX(0, 2), 13);
  EXPECT_EQ(rules::PresentGiverX(1, 4), -13);
  EXPECT_EQ(rules::PresentGiverX(1, 3), -26);
  EXPECT_EQ(rules::PresentGiverX(10, 11), 65);
  EXPECT_EQ(rules::PresentGiverZ(5), 11);
  EXPECT_FLOAT_EQ(rules::PresentItemMultiplier(40, 4), 1.5F);
  EXPECT_FLOAT_EQ(rules::PresentItemMultiplier(0, 0), 0.5F);
  const auto w0 = rules::PrizeWeights(0), w100 = rules::PrizeWeights(100);
  EXPECT_EQ(w0[0], 50);
  EXPECT_EQ(w0[1], 20);
  EXPECT_EQ(w100[0], 30);
  EXPECT_EQ(w100[2], 30);

  using P = rules::Present;
  // In these rows the second field is the kind, the fourth the value and the last the number. The
  // two entries of kind 8 become one with value 4 + 5 = 9 and number 2, while the two equal items
  // of kind 0 stay apart. The result is ordered by kind, so five rows become four.
  const Vector<P> merged = rules::MergePresents(
      {P{2, 8, 0, 4, 1}, P{0, 0, 7, 1, 1}, P{1, 9, 0, 3, 1}, P{2, 8, 0, 5, 1}, P{0, 0, 7, 1, 1}});
  ASSERT_EQ(merged.Size(), 4);
  EXPECT_EQ(merged[0].kind, 0);
  EXPECT_EQ(merged[1].kind, 0) << "items are never merged";
  EXPECT_EQ(merged[2].kind, 8);
  EXPECT_EQ(merged[2].value, 9);
  EXPECT_EQ(merged[2].num, 2);
  EXPECT_EQ(merged[3].kind, 9);
}

class PresentDrawTest : public SubScreenMachine {};

TEST_F(PresentDrawTest, AGiverWithNoBonusItemBringsTrainingPointsAndDropsReplacePrizes) {
  // An empty item table: no row can be a bonus item.
  quilmar::main::AppData::GetInstance()->itemData_ = Array<Ref<quilmar::data::ItemData>>(0);
  for (int seed = 1; seed <= 20; seed++) {
    GameUtil::random.SetSeed(seed);
    // With no spectator rows and no drops, the presents can come only from the prize draw, and a
    // look has nothing to refer to and becomes −1.
    const rules::PresentDraw d = rules::DrawPresents(11, 1.0F, 100, nullptr, 0, {});
    ASSERT_EQ(d.presents.Size(), 11);
    for (const auto& p : d.presents) {
      EXPECT_NE(p.kind, rules::PRESENT_KIND_ITEM);
      // With items ruled out, two kinds remain and each has its own value range. The box is tied
      // to the training kind, so it is checked only there.
      if (p.kind == rules::PRESENT_KIND_TRAINING) {
        EXPECT_GE(p.value, 3);
        EXPECT_LE(p.value, 9);
        EXPECT_EQ(p.box, 2);
      } else {
        EXPECT_EQ(p.kind, rules::PRESENT_KIND_SATISFACTION);
        EXPECT_GE(p.value, 2);
        EXPECT_LE(p.value, 7);
      }
    }
    for (const int look : d.looks) EXPECT_EQ(look, -1) << "no spectator row to draw from";
  }
  auto drop = MakeRef<quilmar::data::ItemData>();
  drop->id_ = 42;
  drop->equipItemDropRate_ = 10;
  // The generator carries on from the last seed, which is fine because the checks hold for any
  // draw. The one drop takes the place of the first giver's present, and the second giver draws as
  // before. With four spectator rows the looks must lie between 0 and 3.
  const rules::PresentDraw d = rules::DrawPresents(3, 1.0F, 100, nullptr, 4, {drop});
  EXPECT_EQ(d.presents[0].dataId, 42);
  EXPECT_EQ(d.presents[0].box, 4);
  EXPECT_NE(d.presents[1].kind, rules::PRESENT_KIND_ITEM);
  for (const int look : d.looks) {
    EXPECT_GE(look, 0);
    EXPECT_LT(look, 4);
  }
}

// The boxes are left, top, right, bottom. The function only answers whether the new box fits;
// adding it to the shown list is left to the caller, as the test does. A box that ends exactly on
// the picture's edge, at 31 or 209, is still whole.
TEST(MatchRules, AStadiumBalloonWaitsWhileItWouldCoverOneAlreadyShownOrBeCut) {
  const rules::BalloonBox picture{31, 40, 209, 118};
  Vector<rules::BalloonBox> shown;
  EXPECT_TRUE(rules::StadiumBalloonClear(shown, {100, 60, 150, 83}, picture));
  // Over a visitor at either side of the picture it would be cut; at the sides it is whole.
  EXPECT_FALSE(rules::StadiumBalloonClear(shown, {20, 60, 70, 83}, picture));
  EXPECT_FALSE(rules::StadiumBalloonClear(shown, {180, 60, 215, 83}, picture));
  EXPECT_TRUE(rules::StadiumBalloonClear(shown, {31, 60, 70, 83}, picture));
  EXPECT_TRUE(rules::StadiumBalloonClear(shown, {170, 60, 209, 83}, picture));
  shown.Add({100, 60, 150, 83});
  // Overlapping by a pixel on either side, or inside it, covers it; touching edges do not.
  for (const auto& [box, clear] : std::vector<std::pair<rules::BalloonBox, bool>>{
           {{149, 62, 190, 85}, false},
           {{60, 58, 101, 81}, false},
           {{110, 60, 140, 83}, false},
           {{150, 60, 190, 83}, true},
           {{60, 60, 100, 83}, true},
           {{100, 83, 150, 106}, true},
       }) {
    EXPECT_EQ(rules::StadiumBalloonClear(shown, box, picture), clear)
        << box.left << "," << box.top << " to " << box.right << "," << box.bottom;
  }
  // Every balloon shown counts, not only the last.
  shown.Add({160, 60, 200, 83});
  EXPECT_FALSE(rules::StadiumBalloonClear(shown, {120, 60, 130, 83}, picture));
  EXPECT_FALSE(rules::StadiumBalloonClear(shown, {170, 60, 205, 83}, picture));
}

// The shares are whole numbers, so rounding each weight on its own could lose or invent visitors.
// The sum must therefore match exactly, also when there are fewer visitors than figures, such as 3
// visitors for 35 figures, where many shares have to be 0.
TEST(MatchRules, StadiumSharesNeverNegativeAndAddUpToTheVisitors) {
  EXPECT_EQ(rules::StadiumFigureCount(0), 10);
  EXPECT_EQ(rules::StadiumFigureCount(1500), 35);
  EXPECT_EQ(rules::StadiumVisitors(0, 5000), 50);
  EXPECT_EQ(rules::StadiumVisitors(1000, 5000), 5000);
  for (const int visitors : {0, 3, 7, 9, 10, 50, 777, 5000}) {
    for (const int n : {10, 22, 35}) {
      Vector<int> weights;
      for (int k = 0; k < n; k++) weights.Add(rules::StadiumWeight(k, n, visitors));
      const Vector<int> shares = rules::StadiumShares(weights, visitors);
      // Checked with an assertion, since a missing or extra figure would make the sum below
      // meaningless.
      ASSERT_EQ(shares.Size(), n);
      int sum = 0;
      for (const int s : shares) {
        EXPECT_GE(s, 0) << visitors << " visitors, " << n << " figures";
        sum += s;
      }
      EXPECT_EQ(sum, visitors);
    }
  }
  // A large audience keeps the stated split: three single visitors, then shares by weight.
  Vector<int> weights;
  // With 1000 visitors there are enough for all ten figures, so the split follows the weights and
  // a later figure stands for more visitors than an earlier one.
  for (int k = 0; k < 10; k++) weights.Add(rules::StadiumWeight(k, 10, 1000));
  const Vector<int> shares = rules::StadiumShares(weights, 1000);
  EXPECT_EQ(shares[0], 1);
  EXPECT_EQ(shares[2], 1);
  EXPECT_GT(shares[8], shares[3]);
}

// Values run from 0 to 10 and wrap at both ends. An explanation appears on leaving the middle
// value 5: going to 6 gives index 0 and going to 4 gives index 1, while arriving at 5 gives none.
// An offset of 10 brings the value to 0, and with an offset of 11 the value 4 stays put.
TEST(MatchRules, TacticsWrapAndExplainOnlyAcrossTheMiddle) {
  struct Case {
    int v, o, dir, value, row, index;
  };
  for (const Case& c :
       {Case{10, 0, +1, 0, -1, 0}, Case{0, 0, -1, 10, -1, 0}, Case{5, 0, +1, 6, 2, 0},
        Case{4, 0, +1, 5, -1, 0}, Case{5, 0, -1, 4, 2, 1}, Case{6, 0, -1, 5, -1, 0},
        Case{3, 10, +1, 0, 2, 0}, Case{0, 10, +1, 0, -1, 0}, Case{4, 11, +1, 4, -1, 0}}) {
    const rules::TacticsStep s = rules::StepTactics(2, c.v, c.o, c.dir);
    EXPECT_EQ(s.value, c.value) << c.v << " offset " << c.o << " dir " << c.dir;
    EXPECT_EQ(s.explainRow, c.row) << c.v << " offset " << c.o << " dir " << c.dir;
    // A row of −1 means that nothing is explained, and the index has no meaning then, so the 0 in
    // those cases is only a filler.
    if (c.row >= 0) {
      EXPECT_EQ(s.explainIndex, c.index);
    }
  }
}

TEST(MatchRules, RatingsAndTheCardsEvent) {
  EXPECT_EQ(rules::RatingIndex(5, 0, 1), 3);
  EXPECT_EQ(rules::RatingIndex(5, 0, 2), 4);
  EXPECT_EQ(rules::RatingIndex(5, 0, 3), 5);
  EXPECT_EQ(rules::RatingIndex(5, 1, 0), 5);
  EXPECT_EQ(rules::RatingIndex(0, 0, 0), 0);
  EXPECT_EQ(rules::BattleInfoEvent({3, 2}), 407);
  EXPECT_EQ(rules::BattleInfoEvent({4, 2}), 406);
  EXPECT_EQ(rules::BattleInfoEvent({0, 2}), 408);
  const auto even = rules::ParamRowMarks(300, 300);
  EXPECT_EQ(even[0], 5);
  EXPECT_EQ(even[1], 5);
  // Totals 1000: a margin of 50 + 450 * 900 / 1900 = 263.
  const auto clear = rules::ParamRowMarks(700, 300);
  EXPECT_EQ(clear[0], 1);
  EXPECT_EQ(clear[1], 3);
  // The difference of 200 is below the margin of 263, so the higher side gets 2 here, where a
  // difference of 400 earned it 1. The lower side gets 3 in both cases.
  const auto narrow = rules::ParamRowMarks(400, 600);
  EXPECT_EQ(narrow[0], 3);
  EXPECT_EQ(narrow[1], 2);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

using quilmar::data::PressCommentData;
using quilmar::form::SubForm;

// The rows live for the whole test run, as the master table's rows do.
Ptr<PressCommentData> Comment(int id, int type, int skill) {
  // The static vector keeps a Ref to each row, so the Ptr handed out stays valid after this
  // function returns. Ids repeat from test to test, so they identify a comment only within the
  // list of one test.
  static std::vector<Ref<PressCommentData>> rows;
  auto c = MakeRef<PressCommentData>();
  c->id_ = id;
  c->typeDataId_ = type;
  c->skillDataId_ = skill;
  rows.push_back(c);
  return c;
}

constexpr int HERO = 7, HEEL = 8;

class PressComments : public SubScreenMachine {};

TEST_F(PressComments, BeforeTheFirstWinOnlyHeroCommentsAreOffered) {
  // Type 3 has only a heel comment, so its slot falls back to the general pool.
  const Vector<Ptr<PressCommentData>> all{Comment(0, -1, HERO), Comment(1, -1, HEEL),
                                          Comment(2, -1, HERO), Comment(3, 3, HEEL),
                                          Comment(4, -1, HERO), Comment(5, 5, HERO)};
  for (int seed = 1; seed <= 30; seed++) {
    GameUtil::random.SetSeed(seed);
    // The middle slot asks for type 5, which has a single hero comment, so it is the same for
    // every seed. The outer slots both draw from the general heroes 0, 2 and 4, and they could
    // repeat an id if the first draw did not remove its comment.
    const auto offer = rules::OfferPressComments(all, {3, 5, -1}, false, HERO);
    ASSERT_EQ(offer.Size(), 3);
    for (const auto& c : offer) EXPECT_EQ(c->skillDataId_, HERO);
    EXPECT_EQ(offer[1]->id_, 5);
    EXPECT_NE(offer[0]->id_, offer[2]->id_) << "a drawn comment leaves its pool";
  }
}

TEST_F(PressComments, AfterAWinThreeOfOneKindGetTheOtherKindWhenAPoolHasIt) {
  // Every pool is the general pool: two hero comments and one heel comment left after the draw
  // cannot all be of one kind unless three heroes were drawn, so use four heroes and one heel.
  const Vector<Ptr<PressCommentData>> all{Comment(0, -1, HERO), Comment(1, -1, HERO),
                                          Comment(2, -1, HERO), Comment(3, -1, HERO),
                                          Comment(4, -1, HEEL)};
  // Counts the seeds that end with two heroes and the heel. That happens when the heel was drawn
  // at once and also when three heroes were drawn and one was exchanged, so it must be true for
  // all 40 seeds.
  int mixed = 0;
  for (int seed = 1; seed <= 40; seed++) {
    GameUtil::random.SetSeed(seed);
    const auto offer = rules::OfferPressComments(all, {-1, -1, -1}, true, HERO);
    ASSERT_EQ(offer.Size(), 3);
    int heroes = 0;
    for (const auto& c : offer) heroes += c->skillDataId_ == HERO ? 1 : 0;
    EXPECT_GE(heroes, 2) << "only one heel comment exists";
    if (heroes == 2) mixed++;
  }
  EXPECT_EQ(mixed, 40) << "three heroes are always balanced: the heel is in the one pool";
  GameUtil::random.SetSeed(3);
  EXPECT_EQ(rules::OfferPressComments({}, {-1, -1, -1}, true, HERO).Size(), 0)
      << "no comment, no draw from an empty pool";
}

// An excitement of 50 varies by one either way, so it gives 49 to 51. The same variation around 0
// could fall to 0 or below, which is why the result is held at 1 or more.
TEST_F(PressComments, TheCommentsExcitementIsAtLeastOneAndTheFriendshipTweensEnd) {
  for (int seed = 1; seed <= 20; seed++) {
    GameUtil::random.SetSeed(seed);
    EXPECT_GE(rules::PlayerCommentVoltage(0), 1);
    const int v = rules::PlayerCommentVoltage(50);
    EXPECT_GE(v, 49);
    EXPECT_LE(v, 51);
  }
  // Three friendship tweens over the state's 58 frames: the third, 12 frames behind, is short.
  SubForm f(SubForm::TYPE_PRESS_CONFERENCE);
  f.Create_anime_valueAnime(4, Array<int>{0, 10, 20, 30});
  // Entries 1 to 3 are each set to fall by 7, so they should end at 3, 13 and 23. Entry 0 is not
  // registered and must still be 0 at the end.
  for (int i = 1; i <= 3; i++) f.Regist_anime_valueAnime(-7, i);
  for (int t = 0; t < 58; t++) f.Update_anime_valueAnime(t, Array<int>{1, 2, 3});
  // Shows that the frames alone do not finish the third tween; without the call below, the display
  // would stop at a value other than 23.
  EXPECT_NE(f.animeValueAry_[3][SubForm::ANIME_VALUE_NOW], 23);
  rules::EndValueTweens(f.animeValueAry_, 1, 3);
  EXPECT_EQ(f.animeValueAry_[1][SubForm::ANIME_VALUE_NOW], 3);
  EXPECT_EQ(f.animeValueAry_[2][SubForm::ANIME_VALUE_NOW], 13);
  EXPECT_EQ(f.animeValueAry_[3][SubForm::ANIME_VALUE_NOW], 23);
  EXPECT_EQ(f.animeValueAry_[0][SubForm::ANIME_VALUE_NOW], 0);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

class GrowthPlanTest : public SubScreenMachine {};

TEST_F(GrowthPlanTest, DrawsByExcitementSortsByWrestlerAndHidesWeight) {
  quilmar::main::AppData::GetInstance()->typeData_ = Array<Ref<quilmar::data::TypeData>>(0);
  auto a = MakeRef<CharacterData>();
  auto b = MakeRef<CharacterData>();
  for (const auto& c : {a, b}) {
    c->xls_initAttackTypeLv_ = Array<int>{1, 1, 1, 1};
    c->Init_attackInfo();
    // No type is held in the three slots: −1 marks them as empty, while 0 could be read as a type
    // id.
    for (int slot = 0; slot < 3; slot++) c->paramI_[CharacterData::PARAMI_CHARATYPE_0 + slot] = -1;
    for (int t = 1; t <= 4; t++) c->attackTypeInfoList_[t][CharacterData::ATTACKINFOIDX_LV] = 1;
  }
  // The first wrestler's blows level up (20 of the 15 needed); its throws gain 5 silently.
  a->matchAttackTypeAry[1][CharacterData::MAP_IDX_ADDEXP] = 20;
  // The gain of 5 stays below the 15 needed, so it must appear only in silentExp and not as an
  // entry to be shown.
  a->matchAttackTypeAry[2][CharacterData::MAP_IDX_ADDEXP] = 5;
  for (const int rate : {0, 100}) {
    for (int seed = 1; seed <= 10; seed++) {
      GameUtil::random.SetSeed(seed);
      const rules::GrowthPlan plan = rules::PlanGrowth({a, b}, rate);
      // The two lists run in parallel: sizes[i] belongs to queue[i], so a difference in length
      // would make the lookup below wrong.
      ASSERT_EQ(plan.queue.Size(), plan.sizes.Size());
      int last = -1;
      int popular = 0;
      for (const auto& e : plan.all) {
        // The key puts the wrestler before the kind. The factor of 100 is enough because the kinds
        // checked here, up to 20, stay well below it.
        const int key = e->chara * 100 + e->kind;
        EXPECT_GE(key, last) << "ascending by wrestler, then kind";
        last = key;
        if (e->kind == CharacterData::PARAMID_WEIGHT) {
          EXPECT_LT(e->add, 0);
        }
        if (e->kind == 20) {
          popular++;
          // A pair shares 0.7 of 1 (rate 0) or of 10 (rate 100), at least 1.
          EXPECT_GE(e->add, rate == 0 ? 1 : 6);
          EXPECT_LE(e->add, rate == 0 ? 1 : 8);
        }
      }
      EXPECT_EQ(popular, 2);
      // The blows have risen a level, so their points are carried by a queue entry, and leaving
      // them here too would count them twice.
      EXPECT_EQ(plan.silentExp[0][1], 0);
      EXPECT_EQ(plan.silentExp[0][2], 5);
      int levelUps = 0;
      for (int i = 0; i < plan.queue.Size(); i++) {
        const auto& e = plan.queue[i];
        // Level-up entries use 10 plus the attack type as their kind, so blows, type 1, appear as
        // 11. The entry carries the full 20 points gained, not just the part above the 15 needed.
        if (e->kind >= 11 && e->kind <= 14) {
          levelUps++;
          EXPECT_EQ(e->kind, 11);
          EXPECT_EQ(e->add, 20);
          EXPECT_EQ(plan.sizes[i], 1);
        }
      }
      EXPECT_EQ(levelUps, 1);
      // Weight changes remain in plan.all, where they are losses, but are left out of the queue
      // that is shown.
      for (const auto& e : plan.queue) EXPECT_NE(e->kind, CharacterData::PARAMID_WEIGHT);
      // Draws per wrestler: 3-5 at excitement 0, 6-9 at 100; equal kinds merge into one entry.
      for (int c = 0; c < 2; c++) {
        int kinds = 0;
        // Kinds 0 to 6 are the drawn parameters; the level-ups and popularity have higher numbers
        // and are left out of this count.
        for (const auto& e : plan.all) kinds += e->chara == c && e->kind <= 6 ? 1 : 0;
        EXPECT_GE(kinds, 1);
        // Five draws can give at most five kinds. At rate 100 up to nine draws are made, but only
        // seven kinds exist, so 7 is the limit.
        EXPECT_LE(kinds, rate == 0 ? 5 : 7);
      }
    }
  }
}

}  // namespace
}  // namespace test
