// What follows up on a type that a wrestler has learned comes after the player has been told.
#include <gtest/gtest.h>

#include "Rows.h"
#include "game/data/character/CharacterData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;
using quilmar::game::UserData;

class TypeLearnedNewsTest : public test::TownPlayTest {
 protected:
  // The first wrestler knows how to cook, and a "Type learned!" report of another type waits for
  // him; returns false when the types for it are missing.
  bool CookWithNewsWaiting() {
    const auto state = UserData::GetInstance();
    const auto wrestler = state->memberPlayerDataList_[0];
    int cook = -1;
    int other = -1;
    for (int id = 0; id < hub->typeData_.Length(); id++) {
      const auto type = hub->typeData_[id];
      if (!type || wrestler->Is_learnTypeData(type)) continue;
      if (type->tag_.Utf8() == "cook") {
        cook = id;
      } else if (other < 0) {
        other = id;
      }
    }
    if (cook < 0 || other < 0) return false;
    wrestler->Find_typeData(cook);
    state->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, wrestler->id_,
                              Array<int>{other});
    return true;
  }

  // A new game in which the news waits as above, with the town on top when the hour's mark of the
  // sixth month strikes.
  void StrikeTheSixthMonthsMarkWithNewsWaiting() {
    StartGame();
    Settle();
    ASSERT_TRUE(CookWithNewsWaiting());
    for (int frame = 0; frame < 15; frame++) host.Step();
    ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
    hub->frmGame_->Proc_hourMark(2, 5);
  }

  // Plays until the offer to cook has been made; whether the type's window came before it.
  bool PlayUntilTheOffer() {
    bool told = false;
    for (int frame = 0;
         frame < 3000 && !hub->CheckAlreadyEvent(quilmar::rows::EVENT_WRESTLER_OFFERS_TO_COOK);
         frame++) {
      told = told || IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS);
      Play(1);
    }
    return told;
  }
};

// The hour's mark of the sixth month brings the offer to cook, spoken by the wrestler who can
// cook. It falls while a "Type learned!" banner slides in: the banner's window comes first, and
// the offer and the word on the cooking plan once it has been read.
TEST_F(TypeLearnedNewsTest, TheOfferToCookWaitsForATypeLearnedBannerAndItsWindow) {
  ASSERT_NO_FATAL_FAILURE(StrikeTheSixthMonthsMarkWithNewsWaiting());
  const bool told = PlayUntilTheOffer();
  EXPECT_TRUE(told) << "the offer came before the type's window";
  EXPECT_TRUE(hub->CheckAlreadyEvent(quilmar::rows::EVENT_WRESTLER_OFFERS_TO_COOK))
      << "the offer never came";
  EXPECT_FALSE(IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) << "the offer stands over the window";
  Settle();
  EXPECT_TRUE(hub->CheckAlreadyEvent(quilmar::rows::EVENT_COOKING_POLICY));
}

// The offer that waits for the news is kept with the game: saved and continued before the news
// was told, the game brings the type's window and then the offer, rather than the offer a month
// later at the next mark.
TEST_F(TypeLearnedNewsTest, AnOfferToCookThatWaitsForTheNewsIsKeptThroughAQuit) {
  ASSERT_NO_FATAL_FAILURE(StrikeTheSixthMonthsMarkWithNewsWaiting());
  ASSERT_FALSE(hub->CheckAlreadyEvent(quilmar::rows::EVENT_WRESTLER_OFFERS_TO_COOK));
  QuitAndContinue();
  const bool told = PlayUntilTheOffer();
  EXPECT_TRUE(hub->CheckAlreadyEvent(quilmar::rows::EVENT_WRESTLER_OFFERS_TO_COOK))
      << "the continued game lost the offer";
  EXPECT_TRUE(told) << "the offer came before the type's window";
  Settle();
  // Made once, it is not made again.
  QuitAndContinue();
  for (int frame = 0; frame < 300; frame++) {
    Play(1);
    ASSERT_EQ(hub->eventNum_[quilmar::rows::EVENT_WRESTLER_OFFERS_TO_COOK], 1);
  }
}

}  // namespace
