// Uses of facilities played frame by frame, and how persons leave them.
#include <gtest/gtest.h>

#include <set>

#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/TenantData.h"
#include "game/match/ActionData.h"
#include "game/shell/boot/Tables.h"
#include "game/state/UserData.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using quilmar::data::ActionData;
using quilmar::data::CharaSebSetData;
using quilmar::data::ItemData;
using quilmar::data::TenantData;
using quilmar::game::Character2;
using quilmar::game::Group;
using quilmar::game::Map;
using quilmar::game::Mapchip;
using quilmar::game::Tenant;
using quilmar::game::UserData;
using quilmar::main::AppData;

// Rows: cell 3 the special processing, 11 the second work kind, 45 the action time, 47 the bonus
// items, 51 no research point, 52 the recovery.
constexpr int ROW_COMMON = 0;
// Both machine rows share the special processing and the action time; the full one adds a bonus
// item and a recovery, which bring in steps 6 and 7.
constexpr int ROW_MACHINE_PLAIN = 1;
constexpr int ROW_MACHINE_FULL = 2;
constexpr int ROW_TABLE_BALLOON = 3;
// Has the same work kind as ROW_WORK, so the balloon test shows that the special processing
// overrides it.
constexpr int ROW_SILENT = 4;
constexpr int ROW_WORK = 5;
constexpr int ROW_SHELF_EACH = 6;

// Runs facilities against the real character and action tables but with a handful of facility rows
// of its own. Tests either step a whole use through Play or call a single method on a facility and
// look at its lists and parameters. The hub and several static pointers are shared state, set up
// in the constructor and released in the destructor or at the end of a test.
class TenantSequenceTest : public test::DataTest {
 protected:
  TenantSequenceTest() {
    const auto rows = Rows<TenantData>({
        Facility({{0, "0"}}),
        Facility({{0, "1"}, {3, "2048"}, {45, "5"}, {51, "-1"}}),
        Facility({{0, "2"}, {3, "2048"}, {45, "5"}, {47, "0"}, {51, "-1"}, {52, "5"}}),
        Facility({{0, "3"}, {3, "16384"}, {11, "1"}}),
        Facility({{0, "4"}, {3, "8192"}, {11, "1"}}),
        Facility({{0, "5"}, {11, "1"}}),
        Facility({{0, "6"}, {21, "50"}, {22, "50"}}),
    });
    hub.save_ = AppData::NewGameRecord();
    hub.sysSave_ = AppData::NewSystemRecord();
    AppData::udat_ = UserData::GetInstance();
    // One tile position is enough here, because facilities from Placed stay on their default base
    // tile unless a test moves them.
    Map::MAPCHIP_SPOS = Array<Array<Map::Int2>>{Array<Map::Int2>{Map::Int2{100, 200}}};
    // The persons' moves and sprite sets as the game ships them.
    AppData::OpenStores();
    // The stores have to be open before the record can be read, and the tables have to be loaded
    // before the Setting calls and the NewGame loop that work on them.
    pivra::morla::util::JarInflater tables(
        pivra::morla::io::RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS));
    quilmar::form::boot::LoadAllTables(tables, hub, [] {});
    ActionData::Setting();
    CharaSebSetData::Setting();
    for (int i = 0; i < hub.characterData_.Length(); i++) hub.characterData_[i]->NewGame();
    Character2::apdat_ = &hub;
    UserData::apdat_ = &hub;
    // The test rows go in after the loading, so they, and not the loaded ones, are what the row
    // constants index. The single item is item 0, which the full machine gives as its bonus.
    hub.tenantData_ = rows;
    hub.itemData_ = Array<Ref<ItemData>>{MakeRef<ItemData>()};
    TakeErrors();
    UserData::GetInstance()->tenantList_.Clear();
  }
  ~TenantSequenceTest() override {
    // These statics point at the hub of this fixture and must not carry over into the next test.
    Character2::apdat_ = nullptr;
    UserData::apdat_ = nullptr;
    UserData::GetInstance()->tenantList_.Clear();
    Map::MAPCHIP_SPOS = nullptr;
  }

  static Ref<Tenant> Placed(int row) {
    const Ref<Tenant> tenant = MakeRef<Tenant>();
    tenant->tenantDataId_ = row;
    UserData::GetInstance()->tenantList_.Add(tenant);
    return tenant;
  }

  static Ref<Character2> Person(int objType) {
    const Ref<Character2> chara = MakeRef<Character2>();
    chara->Set_objType(objType);
    return chara;
  }

  // Plays a use from its first frame; returns the steps in the order they were entered and the
  // number of frames until the use ended.
  static std::pair<std::vector<int>, int> Play(Tenant& tenant, int limit = 1000) {
    // Starting the state explicitly makes the count begin at the first frame of step 0.
    tenant.Change_tenantUseState(0);
    std::vector<int> steps{0};
    for (int frame = 1; frame <= limit; frame++) {
      if (tenant.Update_tenantUse()) return {steps, frame};
      const int step = tenant.paramI_[Tenant::PARAMI_TENANTUSE_STATE];
      // A step is noted when it differs from the last one, so a step that comes back would appear
      // twice, and one that is entered and left within a single update would not appear.
      if (step != steps.back()) steps.push_back(step);
    }
    // A count of -1 means that the use did not end within the limit, so the callers that check the
    // frames fail instead of looping forever.
    return {steps, -1};
  }
};

TEST_F(TenantSequenceTest, ACommonUseLastsItsStepsAndEarnsOnce) {
  for (const int objType : {Character2::OBJTYPE_CHARA, Character2::OBJTYPE_GUEST}) {
    const Ref<Tenant> tenant = Placed(ROW_COMMON);
    const Ref<Character2> user = Person(objType);
    tenant->tenantUserList_.Add(user);
    // Read anew for each kind of person, so the 100 earned in the first round does not count in
    // the second.
    const int64_t money = hub.save_->lngs[AppData::SAVEL_MONEY];
    const auto [steps, frames] = Play(*tenant);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4})) << objType;
    // That is 62 frames in all, the same for both kinds of person.
    EXPECT_EQ(frames, 10 + 12 + 10 + 20 + 10);
    EXPECT_EQ(hub.save_->lngs[AppData::SAVEL_MONEY], money + 100);
    // The person's drawing follows the facility's step.
    EXPECT_EQ(user->paramI_[Character2::PARAMI_SAVE_TENANTUSESTATE], 4);
  }
  TakeErrors();
  // Without a user the use is over at once.
  EXPECT_TRUE(Placed(ROW_COMMON)->Update_tenantUse());
}

TEST_F(TenantSequenceTest, AMachineSkipsTheStepsItHasNothingFor) {
  struct Case {
    int row;
    std::vector<int> steps;
  };
  const Case cases[] = {{ROW_MACHINE_PLAIN, {0, 1, 2, 4, 5, 8}},
                        {ROW_MACHINE_FULL, {0, 1, 2, 4, 5, 6, 7, 8}}};
  for (const Case& c : cases) {
    const Ref<Tenant> tenant = Placed(c.row);
    tenant->tenantUserList_.Add(Person(Character2::OBJTYPE_CHARA));
    // The meter is prepared before the first frame because a machine's use, unlike the common one,
    // works on it.
    tenant->Init_tenantUse_meter();
    const auto [steps, frames] = Play(*tenant);
    EXPECT_EQ(steps, c.steps) << c.row;
    // Rules out the -1 of a use that never finished; the exact length is left open.
    EXPECT_GT(frames, 0);
  }
  TakeErrors();
}

TEST_F(TenantSequenceTest, AQueueShortensTheRegisterStepsButNotTheCashiersWait) {
  const Ref<Tenant> register_ = Placed(ROW_COMMON);
  const Ref<Character2> cashier = Person(Character2::OBJTYPE_CHARA);
  EXPECT_EQ(register_->Get_regiStepTime(cashier, 0), 6);
  EXPECT_EQ(register_->Get_regiStepTime(cashier, 1), 12);
  // Four persons wait, which is past the threshold of three: 6 becomes 3 and 12 becomes 6.
  for (int i = 0; i < 4; i++) register_->orderPlayerList_.Add(Person(Character2::OBJTYPE_GUEST));
  // Three or more waiting halve the steps; the cashier's lone wait stays 100.
  EXPECT_EQ(register_->Get_regiStepTime(cashier, 0), 3);
  EXPECT_EQ(register_->Get_regiStepTime(cashier, 1), 6);
  EXPECT_EQ(register_->Get_regiStepTime(cashier, 5), 100);
}

TEST_F(TenantSequenceTest, ALeaverShowsTheBalloonOfTheKindOfFacility) {
  struct Case {
    int row, balloon;
  };
  // A table's own balloon wins over the work kind; a silent row shows none.
  const Case cases[] = {{ROW_COMMON, 1}, {ROW_WORK, 2}, {ROW_TABLE_BALLOON, 20}, {ROW_SILENT, -1}};
  for (const Case& c : cases) {
    const Ref<Tenant> tenant = Placed(c.row);
    EXPECT_EQ(tenant->Get_leaveFukidashiId(Person(Character2::OBJTYPE_GUEST)), c.balloon) << c.row;
  }
}

TEST_F(TenantSequenceTest, LeavingTakesThePersonOffEveryListAndSendsThePartyOn) {
  const Ref<Tenant> tenant = Placed(ROW_SILENT);
  const Ref<Character2> leader = Person(Character2::OBJTYPE_GUEST);
  const Ref<Character2> member = Person(Character2::OBJTYPE_GUEST);
  const Ref<Group> party = MakeRef<Group>();
  party->memberList_.Add(leader);
  party->memberList_.Add(member);
  // Just the leader points at the party here; the member is reached through the party's list.
  leader->group_ = party;
  tenant->tenantUserList_.Add(leader);
  tenant->orderPlayerList_.Add(leader);
  tenant->Regist_roleCharaList(leader);
  tenant->Set_go_useChara(leader);
  leader->paramI_[Character2::PARAMI_USETENANT_CNT] = 30;
  // Without a person the call reports false. The second call reports true and has to clear four
  // places: the users, the queue, the roles and the person on the way.
  EXPECT_FALSE(tenant->Set_tenantOut(nullptr, true, true));
  EXPECT_TRUE(tenant->Set_tenantOut(leader, true, true));
  EXPECT_TRUE(tenant->tenantUserList_.IsEmpty());
  EXPECT_TRUE(tenant->orderPlayerList_.IsEmpty());
  EXPECT_TRUE(tenant->roleCharaList_.IsEmpty());
  EXPECT_FALSE(tenant->Get_go_useChara());
  EXPECT_EQ(leader->paramI_[Character2::PARAMI_USETENANT_CNT], 0);
  // The leader heads on after a short hidden wait; the member follows him.
  EXPECT_TRUE(leader->Is_existScript(Character2::SCR_GOTENANT));
  // The follow script has to stand first, while the leader's is looked for anywhere in his list
  // because his wait comes before it.
  EXPECT_TRUE(member->Is_existScriptFirst(Character2::SCR_FOLLOW));
  // The party holds its leader and the leader holds the party, so the link is cut by hand or
  // neither would be released.
  leader->group_ = nullptr;
  TakeErrors();
}

TEST_F(TenantSequenceTest, APartyBuysOneGoodEachUnlessTheRowSellsByTaste) {
  const Ref<Tenant> shelf = Placed(ROW_SHELF_EACH);
  const Ref<Character2> leader = Person(Character2::OBJTYPE_GUEST);
  // No person and a person without a party both count as one buyer.
  EXPECT_EQ(shelf->Get_buyGoodsNum(nullptr), 1);
  EXPECT_EQ(shelf->Get_buyGoodsNum(leader), 1);
  const Ref<Group> party = MakeRef<Group>();
  for (int i = 0; i < 3; i++) party->memberList_.Add(i == 0 ? leader : Person(1));
  leader->group_ = party;
  EXPECT_EQ(shelf->Get_buyGoodsNum(leader), 3);
  // The purchase is owed at the register, takes stock and times the icons that fly.
  ItemData::data_baseGoods = hub.itemData_[0];
  // Three goods at 40 each make the 120 owed below.
  hub.itemData_[0]->priceAdd_ = 40;
  // The stock is set lower than the three goods bought, so the result of 0 shows that it stops
  // there and does not go negative.
  shelf->Set_stock(2);
  shelf->Proc_buyGoods(leader);
  TakeErrors();
  EXPECT_EQ(shelf->paramI_[Tenant::PARAMI_TENANTUSE_BUYGOODSNUM], 3);
  EXPECT_EQ(leader->Get_tenantUse_buyMoney(), 120);
  EXPECT_EQ(shelf->Get_stockNum(), 0);
  // The time grows by 5 frames for each good: 28 + 15 - 5 = 38 for three.
  EXPECT_EQ(shelf->paramI_[Tenant::PARAMI_TENANTUSE_EFFTIME], 28 + 5 * 3 - 5);
  leader->group_ = nullptr;
  // The base item is a static and would otherwise still refer to this test's item later on.
  ItemData::data_baseGoods = nullptr;
}

TEST_F(TenantSequenceTest, EveryMealAddsWeight) {
  const Ref<Tenant> table = Placed(ROW_COMMON);
  const auto gains = table->Get_eatMeal_paramUpList();
  TakeErrors();
  // Stops the test on a wrong size, so that the next line does not read an entry that is not
  // there.
  ASSERT_EQ(gains.Size(), 1);
  EXPECT_TRUE(gains[0].SameElements(Array<int>{2, 3, 0}));
}

TEST_F(TenantSequenceTest, ATakenPlatePassesToTheFirstDishWithoutOne) {
  const Ref<Tenant> counter = Placed(ROW_COMMON);
  // Three plates are registered for four dishes, so the last dish has to wait for one.
  for (int id = 0; id < 3; id++) counter->Regist_optionDraw(id, 0, 0, 0, 2, 0, 46, 46, 5, 255, 0);
  hub.itemData_ = Array<Ref<ItemData>>(4);
  for (int id = 0; id < 4; id++) {
    hub.itemData_[id] = MakeRef<ItemData>();
    // The first icon value is 10 plus the item id, which lets the image on a plate tell which dish
    // lies on it.
    hub.itemData_[id]->xls_iconParam_ = Array<int>{10 + id, 20 + id, id};
  }
  for (int id = 0; id < 4; id++) counter->Regist_cookInfo(id);
  ASSERT_EQ(counter->cookInfoList_.Size(), 4);
  // An index of -1 marks a dish without a plate; the first three dishes have taken plates 0 to 2.
  EXPECT_EQ(counter->cookInfoList_[3][Tenant::COOKINFO_IDX_REGISTINDEX], -1);
  const Ref<Character2> eater = Person(Character2::OBJTYPE_CHARA);
  eater->Set_objId(7);
  // Dish 1 is reserved for the eater through his object id, so that id has to be set on him first.
  counter->cookInfoList_[1][Tenant::COOKINFO_IDX_CHARAOBJID] = 7;
  EXPECT_TRUE(counter->Is_exsitCharaCook(7));
  // Nobody else may take the reserved dish; he is not given a second one.
  counter->Set_eatCook_charaObjId(eater);
  counter->Remove_charaEatCook(eater);
  EXPECT_EQ(eater->paramI_[Character2::PARAMI_HAVE_ITEMDATAID], 1);
  ASSERT_EQ(counter->cookInfoList_.Size(), 3);
  // Removing dish 1 moves dish 3 from index 3 to index 2, and it takes over the freed plate 1. The
  // plate stays drawn and changes its image to 10 + 3 = 13.
  EXPECT_EQ(counter->cookInfoList_[2][Tenant::COOKINFO_IDX_DATAID], 3);
  EXPECT_EQ(counter->cookInfoList_[2][Tenant::COOKINFO_IDX_REGISTINDEX], 1);
  EXPECT_EQ(counter->optionDrawList_[1][Tenant::OPTIONDRAW_IDX_ISDRAW], 1);
  EXPECT_EQ(counter->optionDrawList_[1][Tenant::OPTIONDRAW_IDX_IMG], 13);
  EXPECT_FALSE(counter->Is_exsitCharaCook(7));
  EXPECT_TRUE(counter->Is_receivableCook(nullptr));
}

TEST_F(TenantSequenceTest, AKindThatIsNotTurnedIsUsedFromTheSideThatTheUserEntersBy) {
  const Ref<Tenant> fountain = Placed(ROW_COMMON);
  // Tile (2, 3) spans 200 to 300 in x and 300 to 400 in z, and each expected position is the
  // middle of one of its sides.
  fountain->baseAddress_ = {2, 3};
  const std::pair<int, std::pair<float, float>> cases[] = {
      {0, {250, 300}}, {1, {200, 350}}, {2, {250, 400}}, {3, {300, 350}}};
  for (const auto& [direct, at] : cases) {
    Tenant::Vector3D pos;
    fountain->Get_usePosList(pos, 0, direct, 0, 1);
    EXPECT_EQ(pos.x_, at.first) << direct;
    EXPECT_EQ(pos.z_, at.second) << direct;
  }
}

TEST_F(TenantSequenceTest, AnOutlineRunsRoundTheFacilityWithAnInnerCorner) {
  Array<Array<Ref<Mapchip>>> grid(3);
  for (int y = 0; y < 3; y++) {
    grid[y] = Array<Ref<Mapchip>>(3);
    for (int x = 0; x < 3; x++) grid[y][x] = MakeRef<Mapchip>(x, y);
  }
  hub.mapchip_ = grid;
  hub.map_ = MakeRef<Map>();
  // An L of three tiles, open at (1, 1).
  const Ref<Tenant> facility = Placed(ROW_COMMON);
  // The grid is indexed by row first, so these are the tiles at x, y of (0, 0), (1, 0) and (0, 1).
  facility->mapchips_ = Array<Ptr<Mapchip>>{grid[0][0], grid[0][1], grid[1][0]};
  // A line left on a tile outside the facility, which the new outline has to wipe.
  grid[2][2]->On_sideLineFlag_animalSpace(Mapchip::SIDELINEFLAG_UP);
  facility->Set_selectSideLine();
  // Collects the set bits of one tile. Bits 0 to 3 are its sides, with 2 towards smaller y and 3
  // towards smaller x. Bit 5 is the inner corner, which tile (0, 0) gets because its neighbours on
  // two sides belong to the facility while the diagonal (1, 1) does not.
  const auto bits = [&](int x, int y) {
    std::set<int> on;
    for (int b = 0; b < 8; b++) {
      if (grid[y][x]->Check_sideLineFlag_animalSpace(b)) on.insert(b);
    }
    return on;
  };
  // Edges face every tile that is not the facility's; the corner tile closes the inner angle.
  EXPECT_EQ(bits(0, 0), (std::set<int>{2, 3, 5}));
  EXPECT_EQ(bits(1, 0), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(bits(0, 1), (std::set<int>{0, 1, 3}));
  EXPECT_TRUE(bits(2, 2).empty());
  // The outline also marks the facility's own tiles with the work flag; the open tile (1, 1) stays
  // unmarked.
  EXPECT_TRUE(grid[0][0]->Check_gameFlag(Mapchip::GAMEFLAG_WORK_FLAG));
  EXPECT_FALSE(grid[1][1]->Check_gameFlag(Mapchip::GAMEFLAG_WORK_FLAG));
  hub.map_ = nullptr;
  quilmar::game::Map::ReleaseGrid();
}

}  // namespace
