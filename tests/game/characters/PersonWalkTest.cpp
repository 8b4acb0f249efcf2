#include <gtest/gtest.h>

#include "tests/game/characters/TownFixture.h"

namespace {

using quilmar::data::TenantData;
using quilmar::game::Character2;
using quilmar::game::Node;
using quilmar::game::Tenant;

class PersonWalkTest : public test::TownTest {
 protected:
  PersonWalkTest() {
    MakeTown(6, 6, 1, 1, 4, 4);
    state.Set_collisionPos();
  }

  // A route over nodes of tile (2, 2) at the given points, whose goal slot names that tile.
  static void Route(Character2& person, std::initializer_list<FixedArray<float, 2>> points) {
    person.nodeList_.Clear();
    int id = 0;
    for (const auto& p : points) {
      const Ref<Node> node = MakeRef<Node>(id++, 2, 2);
      node->pos_.Set(p[0], 0, p[1]);
      person.nodeList_.Add(node);
    }
    person.paramI_[Character2::PARAMI_NODE_ROUTEINDEX] = 0;
    const Array<int>& slot = person.Get_useTenantAry(Character2::USEPLACE_TENANT);
    slot[Character2::USETENANT_AX] = 2;
    slot[Character2::USETENANT_AY] = 2;
    slot[Character2::USETENANT_DATAID] = -1;
  }
};

TEST_F(PersonWalkTest, OneFastStepPassesSeveralNodesAndStopsOnTheLast) {
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 2, 2);
  guest->pos_.Set(205, 0, 250);
  guest->v_.Set(3, 0, 3);
  // A step is 11.2 units: it crosses all three nodes.
  Route(*guest, {{210, 250}, {213, 250}, {216, 250}});
  guest->Proc_moveRoute();
  EXPECT_EQ(guest->pos_.GetX(), 216);
  EXPECT_EQ(guest->pos_.GetZ(), 250);
  EXPECT_EQ(guest->v_.GetX(), 0);
  EXPECT_EQ(guest->paramI_[Character2::PARAMI_EVA_MOVESPEED], 600);
  // The index has run past the end; the next update arrives and walks no further.
  EXPECT_EQ(guest->paramI_[Character2::PARAMI_NODE_ROUTEINDEX], 3);
  guest->Proc_moveRoute();
  EXPECT_EQ(guest->pos_.GetX(), 216);
  EXPECT_EQ(Codes(*guest), (std::vector<int>{Character2::SCR_GUEST_FREEWALK}));
}

TEST_F(PersonWalkTest, TurningACornerPutsThePersonOnTheLineOfTheNodeJustLeft) {
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 2, 2);
  guest->pos_.Set(250, 0, 245);
  Route(*guest, {{250, 250}, {250, 253}, {300, 253}});
  guest->Proc_moveRoute();
  EXPECT_FLOAT_EQ(guest->pos_.GetZ(), 253);
  EXPECT_EQ(guest->pos_.GetX(), 250);
  EXPECT_EQ(guest->paramI_[Character2::PARAMI_NODE_ROUTEINDEX], 2);
  // Without reaching a node nothing advances.
  guest->Proc_moveRoute();
  EXPECT_EQ(guest->paramI_[Character2::PARAMI_NODE_ROUTEINDEX], 2);
  EXPECT_FLOAT_EQ(guest->pos_.GetX(), 261.2f);
}

TEST_F(PersonWalkTest, AtTheRegisterEachKindWalksToItsOwnNode) {
  const Ref<TenantData> regiRow = Row();
  TenantData::data_regi = regiRow;
  const Ref<Tenant> regi = Build(regiRow, {{2, 2}});
  // Node 0 the customer's, facing 2; node 1 the cashier's, facing 0.
  for (int i = 0; i < 2; i++) {
    const Ref<Node> node = MakeRef<Node>(9 + i, 2, 2);
    node->pos_.Set(250, 0, 250 - 30.0f * static_cast<float>(i));
    node->paramI_[Node::PARAMI_USE_DIRECT] = i == 0 ? 2 : 0;
    regi->nodeList_.Add(node);
  }
  // Two guests and no staff: the first at the node, the second 30 units behind it.
  const Ref<Character2> first = Person(Character2::OBJTYPE_GUEST, 2, 2);
  const Ref<Character2> second = Person(Character2::OBJTYPE_GUEST, 2, 2);
  first->pos_.Set(250, 0, 250);
  second->pos_.Set(250, 0, 280);
  EXPECT_FALSE(first->Proc_tenantOrder_regi(regi));
  EXPECT_FALSE(second->Proc_tenantOrder_regi(regi));
  EXPECT_EQ(second->pos_.GetZ(), 280);
  EXPECT_EQ(second->Get_direct(), 2);
  EXPECT_FALSE(second->Check_gameFlag(Character2::GAMEFLAG_ANIME));
  EXPECT_EQ(regi->orderPlayerList_.Size(), 2);
  // A cashier waiting while another serves stands at the cashier's node, whatever node it used
  // at the facility before.
  const Ref<Character2> serving = Person(Character2::OBJTYPE_CHARA, 2, 2);
  regi->tenantUserList_.Add(serving);
  const Ref<Character2> cashier = Person(Character2::OBJTYPE_CHARA, 2, 2);
  cashier->paramI_[Character2::PARAMI_TENANTUSE_NODEINDEX] = 5;
  cashier->pos_.Set(250, 0, 220);
  EXPECT_FALSE(cashier->Proc_tenantOrder_regi(regi));
  EXPECT_EQ(cashier->pos_.GetZ(), 220);
  EXPECT_EQ(cashier->Get_direct(), 0);
}

}  // namespace
