/*
 * Checks the parts of a facility that work while it stands in the town: the meter that turns use
 * into bonus items, the collecting of those items, construction, balloons, prices and stock, and
 * persons entering. Most tests call one update method directly, frame by frame, and set the
 * counters that a full use would advance. Items won by the meter wait in the facility's own count
 * until a pick-up or the monthly collection credits them to the item data. Each test gets a new
 * save record and an empty facility list.
 */
#include <gtest/gtest.h>

#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/items/ItemData.h"
#include "game/data/story/PopupData.h"
#include "game/data/town/TenantData.h"
#include "game/state/UserData.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using quilmar::data::ItemData;
using quilmar::data::PopupData;
using quilmar::data::TenantData;
using quilmar::game::Character2;
using quilmar::game::Group;
using quilmar::game::Map;
using quilmar::game::Node;
using quilmar::game::Tenant;
using quilmar::game::UserData;
using quilmar::main::AppData;

// Rows: 0 a training machine, 1 a facility without research points, both giving item 0.
constexpr int ROW_TRAINING = 0;
// Differs from the training row in cell 51, where -1 means no research point.
constexpr int ROW_NO_POINTS = 1;
// A map object that takes three frames to build.
constexpr int ROW_MAPOBJ = 2;
// A shop: price 100, environment 37, stock 200, upkeep 9.
constexpr int ROW_SHOP = 3;

// Prepares the tables that the facility looks up by index, so a row constant must match the
// position of its row in the constructor's list.
class TenantUseTest : public test::DataTest {
 protected:
  TenantUseTest() {
    hub.tenantData_ = Rows<TenantData>({
        Facility({{0, "0"}, {10, "1"}, {47, "0"}, {48, "40"}}),
        Facility({{0, "1"}, {10, "0"}, {47, "0"}, {48, "40"}, {51, "-1"}}),
        Facility({{0, "2"}, {7, "2"}, {16, "3"}}),
        Facility({{0, "3"},
                  {17, "100"},
                  {18, "100"},
                  {19, "37"},
                  {20, "37"},
                  {21, "200"},
                  {22, "200"},
                  {23, "9"},
                  {24, "9"},
                  {50, "1"}}),
    });
    // Both meter rows name item 0 as their bonus, so this one item receives everything that is
    // collected.
    hub.itemData_ = Array<Ref<ItemData>>{MakeRef<ItemData>()};
    hub.popupData_ = Array<Ref<PopupData>>(11);
    // Ids 0 to 10 all get the same bare text, since the tests do not look at what a message says.
    for (int id = 0; id < hub.popupData_.Length(); id++) {
      const auto row = MakeRef<PopupData>();
      row->id_ = id;
      row->str_ = "<0>";
      hub.popupData_[id] = row;
    }
    hub.save_ = AppData::NewGameRecord();
    Map::MAPCHIP_SPOS = Array<Array<Map::Int2>>{Array<Map::Int2>{Map::Int2{100, 200}}};
    UserData::GetInstance()->tenantList_.Clear();
  }
  // The list and the tile positions are shared beyond this fixture, so they are emptied for
  // whichever test comes next.
  ~TenantUseTest() override {
    UserData::GetInstance()->tenantList_.Clear();
    Map::MAPCHIP_SPOS = nullptr;
  }

  static Ref<Tenant> Placed(int row) {
    const Ref<Tenant> tenant = MakeRef<Tenant>();
    tenant->tenantDataId_ = row;
    UserData::GetInstance()->tenantList_.Add(tenant);
    return tenant;
  }

  // Runs the meter step of a use that adds `add` to a meter standing at `start`.
  static void RunMeter(Tenant& tenant, int start, int add) {
    // The rest starts equal to the whole amount and runs down to 0 as the frames move it into the
    // meter.
    tenant.paramI_[Tenant::PARAMI_TENANTUSE_METER_VALUE] = start;
    tenant.paramI_[Tenant::PARAMI_TENANTUSE_METER_ADD] = add;
    tenant.paramI_[Tenant::PARAMI_TENANTUSE_METER_ADD_REST] = add;
    for (int frame = 1; frame <= 70; frame++) {
      // The step's frame counter is set here because the meter step is called by itself, without
      // the update that drives a whole use. It starts at 1, and 70 frames are enough for the
      // largest amount tested, 250.
      tenant.paramI_[Tenant::PARAMI_TENANTUSE_STATECNT] = frame;
      tenant.Update_tenantUse_meter();
    }
  }
};

TEST_F(TenantUseTest, TheMeterAddsTheWholeAmountAndTurnsFullMetersIntoItems) {
  struct Case {
    int start, add, value, items;
  };
  // One frame converts at most one full meter, the rest stays in it.
  const Case cases[] = {{0, 40, 40, 0}, {90, 40, 30, 1}, {0, 250, 50, 2}, {0, 1, 1, 0}};
  for (const Case& c : cases) {
    const Ref<Tenant> tenant = Placed(ROW_TRAINING);
    // A full meter is 100 and becomes one item: 90 + 40 = 130 leaves 30 and one item, and 250
    // leaves 50 and two.
    RunMeter(*tenant, c.start, c.add);
    EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_TENANTUSE_METER_VALUE], c.value) << c.add;
    EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_TENANTUSE_METER_ADD_REST], 0);
    // On a new facility the items waiting and the items won by this use are the same number; they
    // part once something is collected.
    EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM], c.items);
    EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_GETNUM], c.items);
  }
}

TEST_F(TenantUseTest, AFacilityWithoutResearchPointsPaysNone) {
  // Filling the meter past many multiples would pay points; no point means no call and no effect.
  const Ref<Tenant> tenant = Placed(ROW_NO_POINTS);
  // A payment would add an effect, so the size is kept to compare; 60 also stays below a full
  // meter, so no item comes into it.
  const int effects = hub.effect_.Size();
  RunMeter(*tenant, 0, 60);
  EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_TENANTUSE_METER_VALUE], 60);
  EXPECT_EQ(hub.effect_.Size(), effects);
}

TEST_F(TenantUseTest, MeterSegmentsLightByTenths) {
  // The result is not a plain division by ten: 55 lights 6 segments and 99 already lights all 10,
  // yet 9 lights none.
  const std::pair<int, int> cases[] = {{0, 0}, {9, 0}, {10, 1}, {55, 6}, {99, 10}, {100, 10}};
  for (const auto& [value, lit] : cases) {
    EXPECT_EQ(Tenant::Get_tenantUse_meterNum(value), lit) << value;
  }
}

TEST_F(TenantUseTest, PickingUpCreditsEveryItemThatFlew) {
  const Ref<Tenant> tenant = Placed(ROW_TRAINING);
  // Two items are put in directly, as if earlier uses had won them.
  tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = 2;
  tenant->Proc_getTenantBonusItem();
  // A second touch while they fly changes nothing.
  tenant->Update_getBonus_eff();
  tenant->Proc_getTenantBonusItem();
  // The number noted at the start stays 2, so the second touch did not begin the pick-up again.
  EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_GETBONUS_EFF_START_HAVENUM], 2);
  // A use fills the meter while the items fly: the new item flies too.
  RunMeter(*tenant, 99, 1);
  // Starts at 1 because the update before the loop already sent off the first item.
  int flights = 1;
  for (int frame = 0; frame < 40; frame++) {
    const int before = tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM];
    tenant->Update_getBonus_eff();
    // The waiting count drops when an item takes off, so each drop is one flight: one before the
    // loop, and then the remaining item and the newly won one.
    if (tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] < before) flights++;
  }
  EXPECT_EQ(flights, 3);
  EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_GETBONUS_EFF_STATE], Tenant::GETBONUS_EFFSTATE_NONE);
  // The credit arrives with the items, so all three, including the late one, must be in the store
  // once the effect is over.
  EXPECT_EQ(hub.itemData_[0]->Get_haveNum(), 3);
  EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM], 0);
}

TEST_F(TenantUseTest, TheMonthlyCollectionTakesItemsInFlightAndEndsTheEffect) {
  const Ref<Tenant> flying = Placed(ROW_TRAINING);
  flying->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = 3;
  flying->Proc_getTenantBonusItem();
  flying->Update_getBonus_eff();  // the first item flies
  const Ref<Tenant> waiting = Placed(ROW_TRAINING);
  waiting->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = 2;
  // Collects from the whole facility list at once: two waiting and one in the air from the first
  // facility and two from the second make 5.
  Tenant::Proc_getBonusItem_collectAll();
  EXPECT_EQ(hub.itemData_[0]->Get_haveNum(), 5);
  for (const Ref<Tenant>& t : {flying, waiting}) {
    EXPECT_EQ(t->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM], 0);
    EXPECT_EQ(t->paramI_[Tenant::PARAMI_GETBONUS_EFF_STATE], Tenant::GETBONUS_EFFSTATE_NONE);
  }
  // Nothing more arrives from the ended effect.
  for (int frame = 0; frame < 30; frame++) flying->Update_getBonus_eff();
  // An item still in flight when the effect ended must not be credited a second time.
  EXPECT_EQ(hub.itemData_[0]->Get_haveNum(), 5);
  EXPECT_EQ(flying->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM], 0);
}

TEST_F(TenantUseTest, ConstructionEndsAfterItsTimeWithTheOpeningBalloonFirst) {
  // The count belongs to the shared user data, so the test measures from its present value instead
  // of assuming 0.
  const int built = UserData::GetInstance()->paramI_[UserData::PARAMI_ACTBUILD_NUM];
  struct Case {
    int row, buildTime, framesToOpen, countsAsBuilt;
  };
  // A build time of 0 opens on the first frame; map objects are not counted as built.
  const Case cases[] = {{ROW_TRAINING, 0, 0, 1}, {ROW_TRAINING, 2, 2, 1}, {ROW_MAPOBJ, 3, 3, 0}};
  int expectedBuilt = built;
  for (const Case& c : cases) {
    const Ref<Tenant> tenant = Placed(c.row);
    tenant->ChangeState(Tenant::STATE_BUILD);
    // Set after ChangeState, which fills in the build time of the row and would overwrite it.
    tenant->buildTime_ = c.buildTime;
    hub.tenantData_[c.row]->paramI_[TenantData::PARAMI_BUILD_TOWNPOPULAR] = 20;
    // Queued before the opening, so the order checked below shows that the opening balloon goes in
    // front and does not just come first by chance.
    tenant->Regist_fukidashi(Tenant::TF_TYPE_UP_PRICE, -1, nullptr);
    for (int frame = 0; frame < c.framesToOpen; frame++) {
      tenant->Update_build();
      EXPECT_TRUE(tenant->Is_building());
      // Update_build compares the counter but does not advance it, so the test does. With a build
      // time of 2 it still builds at 0 and 1 and opens at 2.
      tenant->stateCnt_ += 1;
    }
    tenant->Update_build();
    EXPECT_FALSE(tenant->Is_building()) << c.buildTime;
    // Opening restarts the counter for the new state.
    EXPECT_EQ(tenant->stateCnt_, 0);
    EXPECT_EQ(tenant->build_townPopular, 20);
    ASSERT_EQ(tenant->tenantFukidashi_.Size(), 2);
    EXPECT_EQ(tenant->tenantFukidashi_[0][0], Tenant::TF_TYPE_OPEN);
    EXPECT_EQ(tenant->tenantFukidashi_[1][0], Tenant::TF_TYPE_UP_PRICE);
    expectedBuilt += c.countsAsBuilt;
    EXPECT_EQ(UserData::GetInstance()->paramI_[UserData::PARAMI_ACTBUILD_NUM], expectedBuilt);
  }
}

TEST_F(TenantUseTest, ABalloonKindIsQueuedOnceAndLeavesAtItsEndTime) {
  const Ref<Tenant> tenant = Placed(ROW_TRAINING);
  // The position -1 appends to the queue, while 0 further down puts the balloon in front.
  tenant->Regist_fukidashi(Tenant::TF_TYPE_ENVIRONMENT, -1, Array<int>{1});
  // The second balloon of a kind is dropped, not merged: the entry checked below keeps argument 1.
  tenant->Regist_fukidashi(Tenant::TF_TYPE_ENVIRONMENT, -1, Array<int>{2});
  tenant->Regist_fukidashi(Tenant::TF_TYPE_OPEN, 0, nullptr);
  tenant->Regist_fukidashi(Tenant::TF_TYPE_OPEN, 0, nullptr);
  ASSERT_EQ(tenant->tenantFukidashi_.Size(), 2);
  EXPECT_TRUE(
      tenant->tenantFukidashi_[1].SameElements(Array<int>{Tenant::TF_TYPE_ENVIRONMENT, 0, 1}));
  // Only the first ages: the opening fanfare lasts 44 frames, then the next one starts.
  for (int frame = 0; frame < 43; frame++) tenant->Update_fukidashi();
  EXPECT_EQ(tenant->tenantFukidashi_.Size(), 2);
  // The 44th update removes the fanfare. The balloon behind it still has age 0, so it waited and
  // will be shown for its full time.
  tenant->Update_fukidashi();
  ASSERT_EQ(tenant->tenantFukidashi_.Size(), 1);
  EXPECT_EQ(tenant->tenantFukidashi_[0][1], 0);
}

TEST_F(TenantUseTest, TheEnvironmentRaisesPriceInWholeTensAndStockByItself) {
  struct Case {
    int bonus, environment, price, stock;
  };
  // Environment 37 adds 30 to the price and 37 to the stock; -15 takes 10 and 15 away.
  const Case cases[] = {{0, 37, 130, 237}, {-52, -15, 90, 185}, {3, 40, 140, 240}};
  for (const Case& c : cases) {
    const Ref<Tenant> shop = Placed(ROW_SHOP);
    // Slot 1 is added to the row's environment: 37 - 52 = -15.
    shop->bonusValue_[1] = c.bonus;
    EXPECT_EQ(shop->Get_param(TenantData::TENANTPARAM_ENVIRONMENT, true), c.environment);
    // Whole tens are cut towards zero, so 37 gives +30 and -15 gives -10. The stock takes the
    // environment unrounded: 200 - 15 = 185.
    EXPECT_EQ(shop->Get_param(TenantData::TENANTPARAM_PRICE, true), c.price) << c.bonus;
    EXPECT_EQ(shop->Get_param(TenantData::TENANTPARAM_STOCK, true), c.stock) << c.bonus;
    EXPECT_EQ(shop->Get_param(TenantData::TENANTPARAM_UPKEEP, true), 9);
    // Passing false returns the bare value of the row.
    EXPECT_EQ(shop->Get_param(TenantData::TENANTPARAM_PRICE, false), 100);
  }
  const Ref<Tenant> shop = Placed(ROW_SHOP);
  // The stock is held between 0 and the limit with the environment included, 200 + 37 = 237,
  // whatever amount is added or taken.
  shop->Add_stock(500);
  EXPECT_EQ(shop->Get_stockNum(), 237);
  shop->Add_stock(-1000);
  EXPECT_EQ(shop->Get_stockNum(), 0);
  shop->Set_stock(1);
  // The rate is a whole number, so a single good out of 237 comes out as 0 although the shelf is
  // not empty.
  EXPECT_EQ(shop->Get_stockRate(), 0);
}

TEST_F(TenantUseTest, EnteringPutsThePartyIntoUseAndAPersonAloneToo) {
  const Ref<Tenant> tenant = Placed(ROW_TRAINING);
  // The order of the nodes matters, since a person remembers the index of the nearest one.
  for (const auto& [x, z] : {std::pair{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 100.0f}}) {
    const Ref<Node> node = MakeRef<Node>();
    node->pos_ = Node::Vector3D(x, 0, z);
    tenant->nodeList_.Add(node);
  }
  // A person whose party was lost walks alone.
  const Ref<Character2> alone = MakeRef<Character2>();
  alone->pos_ = Character2::Vector3D(90, 0, 20);
  EXPECT_TRUE(tenant->Set_tenantIn(alone));
  EXPECT_EQ(alone->paramI_[Character2::PARAMI_STATE], Character2::STATE_TENANT_USE);
  // From (90, 20) the node at (100, 0) is the closest, and its index is 1.
  EXPECT_EQ(alone->paramI_[Character2::PARAMI_TENANTUSE_NODEINDEX], 1);

  const Ref<Character2> leader = MakeRef<Character2>();
  const Ref<Character2> member = MakeRef<Character2>();
  const Ref<Group> party = MakeRef<Group>();
  party->memberList_.Add(leader);
  party->memberList_.Add(member);
  leader->group_ = party;
  leader->pos_ = Character2::Vector3D(50, 0, 300);
  // Just the leader enters; the member is put into use through the party.
  tenant->Set_tenantIn(leader);
  EXPECT_EQ(member->paramI_[Character2::PARAMI_STATE], Character2::STATE_TENANT_USE);
  // From (50, 300) the first two nodes are equally far and (100, 100) is nearer, so the index is
  // 2.
  EXPECT_EQ(leader->paramI_[Character2::PARAMI_TENANTUSE_NODEINDEX], 2);
  // The list holds one entry for the lone person and one for the party's leader; the member is not
  // listed.
  ASSERT_EQ(tenant->tenantUserList_.Size(), 2);
  EXPECT_EQ(tenant->tenantUserList_[1], leader);
  tenant->Remove_tenantUseChara(alone);
  EXPECT_EQ(tenant->tenantUserList_.Size(), 1);
  // Leaving the town cuts a party's cycle with its leader; the test leaves it here.
  leader->group_ = nullptr;
  member->group_ = nullptr;
}

}  // namespace
