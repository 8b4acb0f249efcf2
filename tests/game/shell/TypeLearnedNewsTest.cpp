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

class TypeLearnedNewsTest : public test::TownPlayTest {};

// The hour's mark of the sixth month brings the offer to cook, spoken by the wrestler who can
// cook. It falls while a "Type learned!" banner slides in: the banner's window comes first, and
// the offer and the word on the cooking plan once it has been read.
TEST_F(TypeLearnedNewsTest, TheOfferToCookWaitsForATypeLearnedBannerAndItsWindow) {
  StartGame();
  Settle();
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
  ASSERT_GE(cook, 0);
  ASSERT_GE(other, 0);
  wrestler->Find_typeData(cook);
  state->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, wrestler->id_, Array<int>{other});
  for (int frame = 0; frame < 15; frame++) host.Step();
  ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
  hub->frmGame_->Proc_hourMark(2, 5);
  bool told = false;
  for (int frame = 0;
       frame < 3000 && !hub->CheckAlreadyEvent(quilmar::rows::EVENT_WRESTLER_OFFERS_TO_COOK);
       frame++) {
    told = told || IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS);
    Play(1);
  }
  EXPECT_TRUE(told) << "the offer came before the type's window";
  EXPECT_TRUE(hub->CheckAlreadyEvent(quilmar::rows::EVENT_WRESTLER_OFFERS_TO_COOK))
      << "the offer never came";
  EXPECT_FALSE(IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) << "the offer stands over the window";
  Settle();
  EXPECT_TRUE(hub->CheckAlreadyEvent(quilmar::rows::EVENT_COOKING_POLICY));
}

}  // namespace
