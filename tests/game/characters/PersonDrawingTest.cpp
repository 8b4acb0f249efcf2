#include <gtest/gtest.h>

#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/town/Group.h"
#include "tests/game/characters/TownFixture.h"

namespace {

using quilmar::game::Character2;
using quilmar::game::Group;
using quilmar::game::Mapchip;

class PersonDrawingTest : public test::TownTest {
 protected:
  PersonDrawingTest() { MakeTown(6, 5, 1, 1, 4, 3); }
};

TEST_F(PersonDrawingTest, TheRingRaisesTheDepthAndAVenueOffTheTownGridAddsNothing) {
  hub.mapchipData_[ROW_PRACTICE]->onMapchipAddDepth_ = 7;
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_MATCHCHARA, 2, 2);
  wrestler->pos_.SetY(16);
  const int ground = wrestler->Get_drawDepth(16, false, false);
  // On the town screen: the ring layer, the tile's extra depth, and the ring's own offset.
  EXPECT_EQ(wrestler->Get_drawDepth(16, true, false) - ground, 200 + 7 - 180);
  // A venue address that the town grid does not have, as during a match.
  wrestler->address_ = {40, -3};
  const int venueGround = wrestler->Get_drawDepth(16, false, true);
  EXPECT_EQ(wrestler->Get_drawDepth(16, true, true) - venueGround, 200);
  // Standing below a raised surface gives the ground layer.
  wrestler->pos_.SetY(4);
  EXPECT_EQ(wrestler->Get_drawDepth(16, true, true), wrestler->Get_drawDepth(16, false, true));
}

TEST_F(PersonDrawingTest, AFollowerHidesOnlyCloseBehindAHiddenLeader) {
  const Ref<Character2> leader = Person(Character2::OBJTYPE_GUEST, 2, 2);
  const Ref<Character2> follower = Person(Character2::OBJTYPE_GUEST, 2, 2);
  const Ref<Group> group = Group::Generate_group(Vector<Ref<Character2>>{leader, follower});
  EXPECT_TRUE(follower->Is_drawAble_checkGroupLeader());
  leader->On_gameFlag(Character2::GAMEFLAG_NOTDISP);
  EXPECT_TRUE(follower->Is_drawAble_checkGroupLeader());
  follower->Add_commandFollow(false, Character2::FOLLOWPATTERN_GUEST_GROUP, -1);
  EXPECT_FALSE(follower->Is_drawAble_checkGroupLeader());
  follower->pos_.SetX(follower->pos_.GetX() + 100);
  EXPECT_TRUE(follower->Is_drawAble_checkGroupLeader());
  leader->group_ = nullptr;
  follower->group_ = nullptr;
  group->memberList_.Clear();
}

TEST_F(PersonDrawingTest, TrainingWearAndTheLastWeaponFillTheWrestlingDrawParameters) {
  using quilmar::data::CharaSebSetWData;
  // Set 0 a practice set, set 1 a weapon set of the match.
  hub.charaSebSetWData_ = decltype(hub.charaSebSetWData_)(2);
  for (int id = 0; id < 2; id++) {
    auto set = MakeRef<CharaSebSetWData>();
    set->id_ = id;
    set->animeFrame_ = Array<int>{10};
    hub.charaSebSetWData_[id] = set;
  }
  hub.charaSebSetWData_[1]->flag_ = CharaSebSetWData::FLAG_MATCHSEB;
  hub.charaSebSetWData_[1]->spProcType_ = CharaSebSetWData::SPPROCTYPE_WEAPONATTACK;
  auto player = MakeRef<quilmar::data::OrganizationData>();
  player->paramI_ = Array<int>(8);
  player->Change_paramValue(4, 2);
  hub.organizationData_ = decltype(hub.organizationData_){player};
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_CHARA, 2, 2);
  wrestler->charaImgInfo_ = Array<int>{21, 22, 23, 24, 25};
  wrestler->paramI_[Character2::PARAMI_ANIME_DRAW_AY] = 5;
  wrestler->Set_drawParam_wrestling();
  EXPECT_EQ(wrestler->draw_param[Character2::DRAW_OY], -6);
  for (const int slot :
       {Character2::DRAW_IMG_BODY, Character2::DRAW_IMG_HAND, Character2::DRAW_IMG_LOWER}) {
    EXPECT_EQ(wrestler->draw_param[slot], 3) << slot;  // the player's colour 2, plus one
  }
  EXPECT_EQ(wrestler->draw_param[Character2::DRAW_IMG_HEAD], 24);
  EXPECT_EQ(wrestler->draw_param[Character2::DRAW_IMG_COSTUME], -1);
  // The mascot bodies have training wear of their own.
  wrestler->Get_characterData()->xls_bodyImgId_ = 4;
  wrestler->Set_drawParam_wrestling();
  EXPECT_EQ(wrestler->draw_param[Character2::DRAW_IMG_BODY], 11);
  // A weapon set with no weapon at hand and no foul-play type shows the last weapon used.
  wrestler->Get_characterData()->Set_lastUseDataId(2, false);
  wrestler->paramI_[Character2::PARAMI_ANIME_DRAW_SEB] = 1;
  wrestler->Set_drawParam_wrestling();
  EXPECT_EQ(wrestler->draw_param[Character2::DRAW_ITEMDATAID], 2);
  EXPECT_EQ(wrestler->draw_param[Character2::DRAW_IMG_BODY], 21);
}

}  // namespace
