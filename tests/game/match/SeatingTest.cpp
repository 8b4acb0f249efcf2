/*
 * Checks how the match director turns seat blocks into chairs and fills them with spectators. The
 * fixture books a singles match, names the promotion's members and one outside guest, and lays out
 * two small blocks; a test may then change the guest's row before it calls Create_matchGuest().
 * Chairs land in the director's object list and people in the hub's guest list, so the two are
 * counted separately. The last test asks the attendance filter directly, without seating anyone.
 */
#include <gtest/gtest.h>

#include "game/data/rivals/OrganizationData.h"
#include "game/match/MatchGuestPosData.h"
#include "game/match/MatchObj.h"
#include "game/match/RingObj.h"
#include "game/town/Camera.h"
#include "tests/game/match/RingFixture.h"

namespace {

using quilmar::data::CharacterData;
using quilmar::data::MatchGuestPosData;
using quilmar::game::Camera;
using quilmar::game::Character2;
using quilmar::game::MatchInfo;
using quilmar::game::MatchObj;
using quilmar::game::UserData;
using quilmar::main::AppData;
using MatchManager = quilmar::game::MatchManager;

class SeatingTest : public test::RingTest {
 protected:
  SeatingTest() : director(*MatchManager::GetInstance()) {
    // The director is a single shared instance, so it is reset before this test's booking goes in.
    director.Init();
    const auto info = MakeRef<MatchInfo>();
    info->charaList[0].Add(hub.characterData_[1]);
    director.matchInfoList_.Add(info);
    director.Set_battleThread(battle);
    auto org = MakeRef<quilmar::data::OrganizationData>();
    org->stadium_guestEvaMax_ = {1000, 1000};
    hub.organizationData_ = decltype(hub.organizationData_){org};
    // A singles booking against the opponent's wrestler 2.
    state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT] =
        quilmar::data::OrganizationData::MATCHFORMAT_SINGLE;
    state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_TAGDATAID] = -1;
    state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_CHARADATAID] = 2;
    state.memberPlayerDataList_.Clear();
    // Row 1 is booked to fight, which leaves two of these three members to watch.
    for (int i = 0; i < 3; i++) state.memberPlayerDataList_.Add(hub.characterData_[i]);
    // This state lets row 3 attend, and it is the sole entry in the guest list. Tests that want no
    // outside guest set it back to unfound.
    hub.characterData_[3]->state_ = CharacterData::STATE_FINDED;
    CharacterData::data_guestList = Vector<Ptr<CharacterData>>();
    CharacterData::data_guestList.Add(hub.characterData_[3]);
    // Two rows of 3 and 4 seats facing 2, and two columns of 2 facing 1.
    MatchGuestPosData::matchGuestPosDataList = Vector<Ref<MatchGuestPosData>>();
    // The 1 in the fifth argument lengthens each further row by one seat along x, which turns 3
    // seats into 4 in the second row.
    Block(2, {300, -500}, {3, 2}, {50, 60}, {1, 0}, {0, 0});
    Block(1, {-400, 0}, {2, 2}, {70, 50}, {0, 0}, {0, 0});
    TakeErrors();
  }
  // The lists belong to the hub and to static members, so they would otherwise carry over into the
  // next test.
  ~SeatingTest() override {
    hub.matchGuestList_.Clear();
    MatchGuestPosData::matchGuestPosDataList.Clear();
    CharacterData::data_guestList.Clear();
    director.Init();
  }
  // Blocks are seated in the order they are added, which fixes the chair indexes the tests rely
  // on.
  void Block(int direct, Array<int> off, Array<int> num, Array<int> ma, Array<int> addX,
             Array<int> addZ) {
    auto block = MakeRef<MatchGuestPosData>();
    block->direct_ = direct;
    block->offPos_ = off;
    block->num_ = num;
    block->ma_ = ma;
    block->addSeatX_ = addX;
    block->addSeatZ_ = addZ;
    MatchGuestPosData::matchGuestPosDataList.Add(block);
  }
  MatchManager& director;
};

TEST_F(SeatingTest, EverySeatHasAChairAndTheFirstSeatFacingTheRingLeadsTheCheering) {
  director.Create_matchGuest();
  TakeErrors();
  ASSERT_EQ(director.matchObjList_.Size(), 3 + 4 + 2 * 2);
  // The first row has 3 seats, the second one more; both along x from the block's offset.
  EXPECT_EQ(director.matchObjList_[0]->pos_.GetX(), 300.0f);
  // Chair 6 is the last seat of the second row: x is 300 + 3 * 50 = 450 and z is -500 + 1 * 60 =
  // -440. Chair 7 then opens the side block.
  EXPECT_EQ(director.matchObjList_[6]->pos_.GetX(), 450.0f);
  EXPECT_EQ(director.matchObjList_[6]->pos_.GetZ(), -440.0f);
  EXPECT_EQ(director.matchObjList_[7]->Get_direct(), 1);
  int leaders = 0;
  for (const auto& guest : hub.matchGuestList_) {
    if (!guest->Check_gameFlag3(Character2::GAMEFLAG3_MATCHGUEST_FIRSTVOICE)) continue;
    leaders++;
    EXPECT_EQ(guest->pos_.GetX(), 300.0f);
    EXPECT_EQ(guest->pos_.GetZ(), -500.0f);
    EXPECT_EQ(guest->Get_teamId(), 1);
  }
  // The loop above would also pass with no leader at all, so the count matters. The watchers are
  // on team 0 and so do not carry this flag.
  EXPECT_EQ(leaders, 1);
  // The members who do not fight watch from the side block, the first of them leading.
  int watching = 0;
  for (const auto& guest : hub.matchGuestList_) {
    const Ptr<CharacterData> row = guest->Get_characterData();
    // Compared by row identity, because the outside guest is seated among the same list as the
    // members.
    if (row.get() == hub.characterData_[3].get()) continue;
    watching++;
    EXPECT_NE(row.get(), hub.characterData_[1].get());
    EXPECT_EQ(guest->Get_direct(), 1);
    EXPECT_EQ(guest->Get_teamId(), 0);
  }
  EXPECT_EQ(watching, 2);
  int marked = 0;
  for (int i = 0; i < 3; i++) {
    // The watchers' leader is marked on the character row, with a different flag from the one the
    // guests carry.
    if (hub.characterData_[i]->Check_gameFlag(CharacterData::GAMEFLAG_MATCHENTER_FIRSTVOICE)) {
      marked++;
    }
  }
  EXPECT_EQ(marked, 1);
}

TEST_F(SeatingTest, WithNobodyWhoMayAttendTheSeatsStayEmptyButForTheWatchers) {
  hub.characterData_[3]->state_ = CharacterData::STATE_UNFINDED;
  director.Create_matchGuest();
  TakeErrors();
  // The chairs depend on the blocks alone, so all 11 stand even though just the two watchers come.
  EXPECT_EQ(director.matchObjList_.Size(), 11);
  EXPECT_EQ(hub.matchGuestList_.Size(), 2);
  EXPECT_TRUE(director.work_matchGuestDataList.IsEmpty());
}

TEST_F(SeatingTest, TheAudienceRowsAttendByOrganisationBit) {
  auto org = MakeRef<quilmar::data::OrganizationData>();
  hub.characterData_[3]->state_ = CharacterData::STATE_UNFINDED;
  // Organisation n is matched with bit n - 1, so bit 4 admits id 5 but not 4 or 6. Id 37 asks for
  // bit 36, which wraps round at 32 to bit 4 and is admitted too.
  hub.characterData_[3]->customerAppearFlag_ = 1 << 4;
  for (const auto& [orgId, attends] : std::vector<std::pair<int, bool>>{
           {0, false}, {5, true}, {4, false}, {37, true}, {6, false}}) {
    org->id_ = orgId;
    EXPECT_EQ(MatchManager::Get_matchGuestDataList(org).Size(), attends ? 1 : 0) << orgId;
  }
}

}  // namespace
