// A booked match played through its match day in a real game: the card and the press conference
// in the week before, then the stadium entry, the battle picture, the locker room, the entrances,
// the bout and the result, and back to the town.
#include <gtest/gtest.h>

#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::data::OrganizationData;
using quilmar::data::TagData;
using quilmar::game::UserData;

// Rows of the organization and team tables: the first rival and its trio.
constexpr int RIVERSIDE = 1;
constexpr int RAPIDS_TRIO = 4;
// Two game weeks and the match with its screens take well under this many frames.
constexpr int FRAME_LIMIT = 60000;

class MatchDayTest : public test::TownPlayTest {
 protected:
  // Books the match as the booking screen does once the line-up is confirmed: the player's side
  // is registered as a team under the line-up's name.
  void Book(int format, int team, const String& name) {
    const auto state = UserData::GetInstance();
    const auto& members = state->memberPlayerDataList_;
    ASSERT_GE(members.Size(), format);
    for (int i = 0; i < 3; i++) {
      state->Set_matchEntry_charaDataId(i, i < format ? members[i] : nullptr);
    }
    state->Regist_matchEntry(hub->organizationData_[RIVERSIDE], format, nullptr,
                             hub->tagData_[team], false);
    TagData::Regist_userTagDataList(
        state->Get_matchEntry_charaDataId(0), state->Get_matchEntry_charaDataId(1),
        format == OrganizationData::MATCHFORMAT_6TAG ? state->Get_matchEntry_charaDataId(2) : -1,
        name);
  }

  // Plays on until the booking has been fought and the town stands alone again.
  void PlayMatchDay() {
    const auto state = UserData::GetInstance();
    bool fought = false;
    for (int frame = 0; frame < FRAME_LIMIT && !::testing::Test::HasFailure(); frame += 10) {
      Play(10);
      if (IsTop(AppData::FORMID_MATCH)) fought = true;
      if (fought && !state->Is_matchEntryState(UserData::MATCHENTRY_STATE_ENTRY) &&
          IsTop(AppData::FORMID_GAME)) {
        return;
      }
    }
    ADD_FAILURE() << "the match day did not end; the match was " << (fought ? "" : "not ")
                  << "fought";
  }
};

// Three a side, each of the player's wrestlers in a costume, so that they line up on the way in
// to change.
TEST_F(MatchDayTest, ASixManMatchBookedLikeTheScreenPlaysThroughItsMatchDay) {
  StartGame();
  Settle();
  const auto state = UserData::GetInstance();
  const auto& members = state->memberPlayerDataList_;
  for (int id = 0; id < hub->itemData_.Length(); id++) {
    if (!hub->itemData_[id]->Is_costumeItem()) continue;
    for (int i = 0; i < 3 && i < members.Size(); i++) members[i]->Set_equip(3, id, 0);
    break;
  }
  Book(OrganizationData::MATCHFORMAT_6TAG, RAPIDS_TRIO, "Trio");
  PlayMatchDay();
  EXPECT_EQ(state->paramI_[UserData::PARAMI_MATCH_NUM], 1);
}

// A town paper dated in the week of a match falls due while the match screen runs its due events:
// it comes out in the town once the match and its results are over, never over the ring.
TEST_F(MatchDayTest, ATownPaperDatedOnAMatchDayComesOutInTheTownAfterTheMatch) {
  using quilmar::form::SubForm;
  StartGame();
  Settle();
  // The rainy season's paper is dated the sixth month's weeks 2 to 4; a booking in the fifth
  // month's last week puts the match at the start of the sixth month's second week.
  const Array<int> ints = hub->save_->ints;
  ints[AppData::SAVEI_MONTH] = 4;
  ints[AppData::SAVEI_WEEK] = 3;
  Settle();
  BookSingles(hub->organizationData_[RIVERSIDE]);
  bool fought = false, inTown = false;
  for (int frame = 0; frame < FRAME_LIMIT && !inTown && !HasFailure(); frame++) {
    Play(1);
    const bool match = FormManagerBase::GetInstance()->HoldsFormOf(AppData::FORMID_MATCH);
    fought = fought || match;
    if (match && IsOpen(SubForm::TYPE_NEWS)) ADD_FAILURE() << "the paper came out over the match";
    inTown = fought && !match && IsOpen(SubForm::TYPE_NEWS);
  }
  EXPECT_TRUE(fought);
  EXPECT_TRUE(inTown) << "the paper never came out in the town";
}

}  // namespace
