/*
 * Tests the facility kinds and map tiles of the town: how their rows are read, what a new game and
 * a build do to them, their layout offsets, and their saved records. Facility and Tile produce a
 * full line of default cells in which a test replaces the few it cares about, keyed by column.
 * Setting then binds special rows and builds shared lists from whatever tables the hub holds, so
 * tests fill or empty those tables first. The last two tests use the packed person and type
 * tables, because use gains depend on a real wrestler row.
 */
#include <gtest/gtest.h>

#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/state/UserData.h"
#include "game/town/Tenant.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using pivra::morla::util::Language;
using pivra::morla::util::StreamUtil;
using quilmar::data::MapchipData;
using quilmar::data::TenantData;
using quilmar::game::Tenant;

// The highest column used below is 34.
constexpr int TILE_CELLS = 35;

// Builds a tile line from zeros, then the defaults, then the given cells. The given cells are
// added last, so they win over a default for the same column. List columns start out empty because
// a 0 there would be read as an entry. An index must lie in 0 to 34, since the assignment does not
// check it.
std::string Tile(std::initializer_list<std::pair<int, std::string>> given) {
  std::vector<std::pair<int, std::string>> cells{{1, "tile"}, {8, "-1"}};
  for (const int list : {11, 12, 13, 15, 16, 21, 29, 30, 33}) cells.push_back({list, ""});
  cells.insert(cells.end(), given.begin(), given.end());
  std::vector<std::string> line(TILE_CELLS, "0");
  for (const auto& [index, text] : cells) line[static_cast<size_t>(index)] = text;
  std::string text;
  for (size_t i = 0; i < line.size(); i++) text += (i ? "\t" : "") + line[i];
  return text;
}

class TownTest : public test::DataTest {
 protected:
  // The build mode and its help line are static and would otherwise carry over into the next test.
  ~TownTest() override { TenantData::Reset_buildMode(); }
};

TEST_F(TownTest, AFacilityRowReadsItsColumnsInOrder) {
  const TenantData row(String(Facility({{0, "7"},
                                        {1, " Bench Press\r"},
                                        {5, "8"},
                                        {12, "3&4"},
                                        {13, "1"},
                                        {17, "10"},
                                        {18, "30"},
                                        {25, "5"},
                                        {26, "9"},
                                        {46, "0,2&2,-1&3"},
                                        {53, "100,50,2,1,4,5&0,0,0,0"},
                                        {65, "13"}})));
  EXPECT_EQ(row.id_, 7);
  EXPECT_EQ(row.name_, "Bench Press");
  EXPECT_EQ(row.tenantId_, 8);
  EXPECT_TRUE(row.mapchipDataId_.SameElements(Array<int>{3, 4}));
  // Columns 17 and 18 are one pair, the values of a parameter at its first and last level.
  EXPECT_EQ(row.xls_tenantParam_[TenantData::TENANTPARAM_PRICE][1], 30);
  EXPECT_EQ(row.lvUpNum_[1], 9);
  // Pairs: a row without its second value keeps 0 there.
  ASSERT_EQ(row.use_paramUpAry_.Length(), 3);
  EXPECT_EQ(row.use_paramUpAry_[1], (TenantData::ParamUp{2, -1}));
  EXPECT_EQ(row.use_paramUpAry_[2], (TenantData::ParamUp{3, 0}));
  // The first four numbers of a position are its own values and the rest is its pass list, here
  // 4,5. The second position has just those four, so its list is empty.
  EXPECT_TRUE(row.Get_usePosInfoPassList(0, 0).SameElements(Array<int>{4, 5}));
  EXPECT_EQ(row.Get_usePosInfoPassList(0, 1).Length(), 0);
  // There are two positions, so position 2 does not exist and reads as 0.
  EXPECT_EQ(row.Get_usePosInfoParam(0, 2, 0), 0);
  EXPECT_EQ(row.flag_, 13);
}

TEST_F(TownTest, AFacilityRowThatLacksACellOrANumberStopsTheLoad) {
  std::string shortRow = Facility({});
  // Cuts the line at its last tab, which leaves it exactly one cell short.
  shortRow.erase(shortRow.rfind('\t'));
  EXPECT_THROW(TenantData(String(shortRow)), Exception);
  EXPECT_THROW(TenantData(String(Facility({{14, "ten"}}))), Exception);
  EXPECT_THROW(TenantData(String(Facility({{15, ""}}))), Exception);
}

TEST_F(TownTest, ANewGameHoldsTheStartingKinds) {
  struct Case {
    int flag;
    int state;
    int held;
    bool isNew;
    bool seen;
  };
  // The flag is a set of bits. Bit 1 gives the kind from the start: state 2, one held, seen in the
  // shop. Bit 2 sets the new mark and nothing else, so 3 gives both and 2 alone leaves the kind in
  // state 0.
  for (const Case& c : {Case{0, 0, 0, false, false}, Case{1, 2, 1, false, true},
                        Case{3, 2, 1, true, true}, Case{2, 0, 0, true, false}}) {
    TenantData row(String(Facility({{65, std::to_string(c.flag)}})));
    row.NewGame();
    EXPECT_EQ(row.state_, c.state) << c.flag;
    EXPECT_EQ(row.Get_haveNum(), c.held) << c.flag;
    EXPECT_EQ(row.new_, c.isNew) << c.flag;
    EXPECT_EQ(row.Check_gameFlag(TenantData::GAMEFLAG_IS_SHOPSEE), c.seen) << c.flag;
  }
}

TEST_F(TownTest, TheHeldCountStaysWithinItsRangeAndShowsTheNewMarkOfACountedKind) {
  TenantData row(String(Facility({{3, "8"}})));
  row.NewGame();
  row.Set_haveNum(3);
  row.state_ = TenantData::STATE_HAVE;
  // 3 - 5 stops at 0, and running out does not take the kind back out of its held state.
  row.Add_haveNum(-5);
  EXPECT_EQ(row.Get_haveNum(), 0);
  EXPECT_EQ(row.state_, TenantData::STATE_HAVE);
  row.new_ = true;
  // The mark itself stays set. It is hidden while none are held and shows again as soon as the
  // count reaches 1.
  EXPECT_FALSE(row.Is_new());
  row.Add_haveNum(1);
  EXPECT_TRUE(row.Is_new());
  row.Add_haveNum(200);
  EXPECT_EQ(row.Get_haveNum(), TenantData::HAVENUM_MAX);
  EXPECT_EQ(row.Get_buildCost(), 0);
}

TEST_F(TownTest, AParameterFollowsTheLevelBetweenItsTwoValues) {
  const TenantData row(String(Facility({{19, "10"}, {20, "30"}, {50, "9"}})));
  struct Case {
    int level;
    int value;
  };
  // Columns 19 and 20 are the values at level 1 and at the top level from column 50. Level 5 of 9
  // is halfway: 10 + 20 * 4 / 8 = 20. Levels outside 1 to 9 take the nearer end.
  for (const Case& c : {Case{5, 20}, Case{0, 10}, Case{1, 10}, Case{9, 30}, Case{12, 30}}) {
    EXPECT_EQ(row.Get_param(TenantData::TENANTPARAM_ENVIRONMENT, c.level), c.value) << c.level;
  }
  // Parameter ids outside the table read as 0 instead of failing.
  EXPECT_EQ(row.Get_param(4, 5), 0);
  EXPECT_EQ(row.Get_param(-1, 5), 0);
  // With a top level of 1 there is no span to interpolate over, so these rows also cover a
  // distance of zero between the levels. A value of 25 rates 500.
  const TenantData calm(String(Facility({{19, "25"}, {20, "25"}, {50, "1"}})));
  EXPECT_EQ(calm.Get_evaParam(TenantData::TENANTPARAM_ENVIRONMENT, 3), 500);
  const TenantData lush(String(Facility({{19, "60"}, {20, "60"}, {50, "1"}})));
  // In proportion to the row before, 60 would rate 1200; the rating stops at 1000.
  EXPECT_EQ(lush.Get_evaParam(TenantData::TENANTPARAM_ENVIRONMENT, 1), 1000);
}

TEST_F(TownTest, PatternsCoverTheirTilesInTheirOrder) {
  using Offset = TenantData::Offset;
  const Array<Offset>& oblong = TenantData::SETMAPCHIP_ADDRESS(TenantData::MAPCHIPPATTERN_3_4, 2);
  ASSERT_EQ(oblong.Length(), 12);
  // Here x is the outer step, -2 to 0, and y the inner one, 0 down to -3. With four offsets to
  // each x, the origin is at index 2 * 4 = 8 and the last offset at 11.
  EXPECT_EQ(oblong[0], (Offset{-2, 0}));
  EXPECT_EQ(oblong[8], (Offset{0, 0}));
  EXPECT_EQ(oblong[11], (Offset{0, -3}));
  // In this direction y is the outer step and x the inner one. SameElements compares position by
  // position, so the same tiles in another order would fail.
  const Array<Offset>& turned = TenantData::SETMAPCHIP_ADDRESS(TenantData::MAPCHIPPATTERN_2_3, 3);
  EXPECT_TRUE(
      turned.SameElements(Array<Offset>{{-2, 1}, {-1, 1}, {0, 1}, {-2, 0}, {-1, 0}, {0, 0}}));
  const Array<Offset>& across = TenantData::SETMAPCHIP_ADDRESS(TenantData::MAPCHIPPATTERN_2_3, 1);
  EXPECT_TRUE(across.SameElements(Array<Offset>{{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}}));
  const Array<Offset>& square = TenantData::SETMAPCHIP_ADDRESS(TenantData::MAPCHIPPATTERN_2_2, 3);
  EXPECT_TRUE(square.SameElements(Array<Offset>{{-1, 1}, {-1, 0}, {0, 1}, {0, 0}}));
  const Array<Offset>& line = TenantData::SETMAPCHIP_ADDRESS(TenantData::MAPCHIPPATTERN_1_3, 2);
  EXPECT_TRUE(line.SameElements(Array<Offset>{{0, 0}, {0, -1}, {0, -2}}));
  // Setting also walks the facility table, so an empty one leaves just the shared offset lists to
  // check.
  hub.tenantData_ = Array<Ref<TenantData>>(0);
  TenantData::Setting();
  // One tile with a ring around it is 3 by 3, which makes 9. Two tiles with their ring are 3 by 4,
  // which makes 12.
  EXPECT_EQ(TenantData::MAPCHIPPATTERN_AROUND_ADDRESSLIST[0][0].Length(), 9);
  EXPECT_EQ(TenantData::MAPCHIPPATTERN_AROUND_ADDRESSLIST[1][1].Length(), 12);
}

TEST_F(TownTest, TheShownDirectionDependsOnRotationAndPattern) {
  struct Case {
    int flag;
    int pattern;
    int direct;
    int shown;
  };
  // Without flag bit 8 the direction is 0, even though the row asks for 3. With the bit, a
  // direction of -1 leaves the choice to the pattern, 1 for pattern 1 and 2 for pattern 4, and a
  // given direction wins over that.
  for (const Case& c : {Case{0, 1, 3, 0}, Case{8, 1, -1, 1}, Case{8, 4, -1, 2}, Case{8, 4, 3, 3}}) {
    const TenantData row(String(Facility({{13, std::to_string(c.pattern)},
                                          {35, std::to_string(c.direct)},
                                          {65, std::to_string(c.flag)}})));
    EXPECT_EQ(row.Get_defaultDispDirect(), c.shown) << c.flag << " " << c.pattern;
  }
}

TEST_F(TownTest, ATrainingKindExplainsItselfByTheParametersItRaises) {
  const TenantData row(String(Facility({{10, "1"}, {46, "0,2&2,-1&3,1&4,0"}})));
  // Of the four pairs, 0 and 3 have a positive gain and are named. Parameter 2 with -1 and
  // parameter 4 with 0 are left out.
  EXPECT_EQ(row.Get_explainStr(), String("<pic=sta0><pic=sta3>") + Language::LT("を獲得します"));
  const TenantData other(String(Facility({{10, "12"}, {31, "A bench"}})));
  EXPECT_EQ(other.Get_explainStr(), "A bench");
  // An entertainment kind names the points it earns; one that earns none uses its own words.
  const TenantData show(String(Facility({{10, "2"}, {51, "1"}})));
  // Column 51 picks which points are named. The -1 below stands for none, and the text falls back
  // to column 31.
  EXPECT_EQ(show.Get_explainStr(), "<pic=poi1>" + quilmar::game::UserData::RESEARCHP_NAME(1) +
                                       Language::LT("を獲得します"));
  const TenantData gong(String(Facility({{10, "2"}, {31, "A gong"}, {51, "-1"}})));
  EXPECT_EQ(gong.Get_explainStr(), "A gong");
  EXPECT_EQ(other.Get_name(true), "<pic=con0>Kind");
}

TEST_F(TownTest, AKindWritesItsRecordByteForByteAndReadsItBack) {
  TenantData row(String(Facility({})));
  row.NewGame();
  row.state_ = TenantData::STATE_HAVE;
  row.stateCnt_ = 7;
  row.new_ = true;
  row.Set_haveNum(3);
  // Combination 33 is stored as a bit: word 33 / 32 = 1, bit 33 % 32 = 1, so the second of the ten
  // words becomes 2.
  row.On_combiInfo(33);
  const Bytes bytes = Written([&](java::io::OutputStream& os) { row.Serialize(os); });
  test::DataTest::Expect expected;
  // Unlike the plainer tables, this record has a state counter between the state and the new mark.
  // The held count is slot 1 of the four slots.
  expected.Short(2).Int(7).Byte(1).Short(4).Int(0).Int(3).Int(0).Int(0);
  expected.Short(4).Int(0).Int(0).Int(0).Int(0);
  expected.Short(4).Short(0).Short(0).Short(0).Short(0);
  expected.Short(10).Int(0).Int(2);
  for (int i = 2; i < 10; i++) expected.Int(0);
  EXPECT_TRUE(bytes.SameElements(expected.Done()));

  // The copy needs its own row text and NewGame, as the record holds just what changes during
  // play.
  TenantData copy(String(Facility({})));
  copy.NewGame();
  copy.Deserialize(*Reader(bytes));
  EXPECT_EQ(copy.state_, 2);
  EXPECT_EQ(copy.stateCnt_, 7);
  EXPECT_TRUE(copy.Check_combiInfo(33));
  EXPECT_FALSE(copy.Check_combiInfo(32));
  EXPECT_EQ(copy.Get_haveNum(), 3);
}

TEST_F(TownTest, ADamagedKindRecordFailsTheLoadAndLeavesTheRow) {
  // Builds a record whose counts can lie. The slots are written to match paramCount, all with
  // value 1, and a negative count writes none. Whatever combiCount claims, one combination word
  // follows it.
  const auto record = [](int paramCount, int combiCount) {
    test::DataTest::Expect bytes;
    bytes.Short(2).Int(0).Byte(0).Short(paramCount);
    for (int i = 0; i < std::max(paramCount, 0); i++) bytes.Int(1);
    bytes.Short(4).Int(0).Int(0).Int(0).Int(0).Short(4).Short(0).Short(0).Short(0).Short(0);
    bytes.Short(combiCount).Int(0);
    return bytes.Done();
  };
  for (const Bytes& damaged : {record(5, 1), record(-1, 1), record(4, 500), record(4, -3)}) {
    TenantData row(String(Facility({})));
    row.NewGame();
    EXPECT_THROW(row.Deserialize(*Reader(damaged)), Exception);
    // In the last two cases the slots were well formed and held 1 before the bad combination count
    // was met. The count must still be 0, so slots may not be stored in the row until the whole
    // record has been accepted.
    EXPECT_EQ(row.Get_haveNum(), 0);
    EXPECT_EQ(row.paramI_.Length(), TenantData::PARAMI_MAX);
  }
  TenantData row(String(Facility({})));
  row.NewGame();
  // Counts below the row's own sizes are accepted: two slots set the held count to 1, and the
  // slots after them stay 0.
  row.Deserialize(*Reader(record(2, 1)));
  EXPECT_EQ(row.Get_haveNum(), 1);
  EXPECT_EQ(row.paramI_[TenantData::PARAMI_BUILD_TOWNPOPULAR], 0);
}

TEST_F(TownTest, EachBuildOfAKindBringsHalfThePopularityOfTheLast) {
  TenantData row(String(Facility({{7, "3"}})));
  row.NewGame();
  hub.tenantData_ = Array<Ref<TenantData>>(0);
  TenantData::UpdateTownPopular();
  // Sets the starting value directly, after the calls that could change it, so the series below
  // does not depend on the row's cells.
  row.paramI_[TenantData::PARAMI_BUILD_TOWNPOPULAR] = 20;
  std::vector<int> given;
  for (int i = 0; i < 6; i++) {
    Tenant facility;
    TenantData::Set_buildTownPopular(facility, row);
    given.push_back(facility.build_townPopular);
  }
  // Halved with rounding down, 5 to 2, but not below 1, so a later build still brings something.
  EXPECT_EQ(given, (std::vector<int>{20, 10, 5, 2, 1, 1}));
  Tenant built;
  built.build_townPopular = 7;
  TenantData::Set_buildTownPopular(built, row);
  // A facility that already has its popularity keeps it, so a second call for the same facility
  // does not lower it.
  EXPECT_EQ(built.build_townPopular, 7);
}

TEST_F(TownTest, AHelpLineShowsForTwentyFramesThenTheModesOwnLineReturns) {
  hub.tenantData_ = Array<Ref<TenantData>>(0);
  TenantData::ChangeTBMode(TenantData::TBMODE_D_TENANT);
  TenantData::SetHelpMsg(TenantData::TBMODE_HELPMSG_BUILD);
  // One update fewer than HELPMSG_TIME, so the line must still be there. The update after the loop
  // is the one that brings back the removal mode's own text.
  for (int frame = 1; frame < TenantData::HELPMSG_TIME; frame++) TenantData::UpdateHelpMsg();
  EXPECT_EQ(TenantData::tbmode_helpMsg, TenantData::TBMODE_HELPMSG_BUILD);
  TenantData::UpdateHelpMsg();
  EXPECT_EQ(TenantData::tbmode_helpMsg, "どこを撤去しますか");
}

TEST_F(TownTest, TheRotationArrowSitsByThePattern) {
  using Offset = TenantData::Offset;
  const TenantData single(String(Facility({{13, "0"}, {65, "8"}})));
  EXPECT_EQ(single.Get_buildArrowOffset(1), (Offset{30, 15}));
  const TenantData pair(String(Facility({{13, "1"}, {65, "8"}})));
  EXPECT_EQ(pair.Get_buildArrowOffset(3), (Offset{45, -7}));
  // The cell is parsed as a decimal int, hence to_string for the bit. This row gets an arrow
  // although it lacks flag bit 8.
  const TenantData adjusted(String(Facility({{3, std::to_string(0x40000000)}, {13, "1"}})));
  EXPECT_EQ(adjusted.Get_buildArrowOffset(0), (Offset{30, 15}));
  // Directions run from 0 to 3. Direction 4 here, and pattern 7 below, have no entry and give a
  // zero offset.
  EXPECT_EQ(pair.Get_buildArrowOffset(4), (Offset{0, 0}));
  const TenantData big(String(Facility({{13, "7"}})));
  EXPECT_EQ(big.Get_buildArrowOffset(2), (Offset{0, 0}));
}

TEST_F(TownTest, SettingBindsTheNamedKindsAndTheLaterRowWins) {
  hub.tenantData_ =
      Rows<TenantData>({Facility({{0, "0"}, {3, "1"}}), Facility({{0, "1"}, {5, "4"}}),
                        Facility({{0, "2"}, {5, "4"}}), Facility({{0, "3"}, {5, "24"}})});
  TenantData::Setting();
  EXPECT_EQ(TenantData::data_baseRoad.get(), hub.tenantData_[0].get());
  // Rows 1 and 2 both have 4 in column 5, and the later one is bound. Is_data_regi is about being
  // the bound row, not about the number, so row 1 answers false.
  EXPECT_EQ(TenantData::data_regi.get(), hub.tenantData_[2].get());
  EXPECT_TRUE(hub.tenantData_[2]->Is_data_regi());
  EXPECT_FALSE(hub.tenantData_[1]->Is_data_regi());
}

TEST_F(TownTest, ATileRowReadsItsColumnsAndRefusesAHalfImagePair) {
  const MapchipData row(String(
      Tile({{0, "5"}, {11, "3&7"}, {29, "0&1&0&0"}, {30, "1,2&3"}, {32, "105"}, {34, "8"}})));
  // The name is made from the id; the text in the name column is not used.
  EXPECT_EQ(row.Get_name(), "id=5");
  EXPECT_TRUE(row.mapchipGroundImgId_.SameElements(Array<int>{3, 7}));
  EXPECT_EQ(row.Get_routeNotPassDirect(), 1);
  ASSERT_EQ(row.enterOkPassAry_.Length(), 2);
  EXPECT_TRUE(row.enterOkPassAry_[1].SameElements(Array<int>{3}));
  EXPECT_EQ(row.Get_tenantData(), nullptr);
  // Image columns hold pairs such as 3&7, and a single 4 leaves the second image missing.
  EXPECT_THROW(MapchipData(String(Tile({{12, "4"}}))), Exception);
}

TEST_F(TownTest, SettingBindsTheSpecialTilesAndFillsTheExtensionLists) {
  hub.mapchipData_ = Rows<MapchipData>(
      {Tile({{0, "0"}, {2, "128"}, {32, "0"}}), Tile({{0, "1"}, {2, "136"}, {32, "3"}}),
       Tile({{0, "2"}, {32, "105"}}), Tile({{0, "3"}, {32, "-5"}})});
  MapchipData::Setting();
  // Row 1 has 136, which is 128 + 8. Row 0 also has the 128 bit, but the later row replaces it.
  EXPECT_EQ(MapchipData::data_initGround.get(), hub.mapchipData_[1].get());
  EXPECT_EQ(MapchipData::data_entranceWall.get(), hub.mapchipData_[1].get());
  const auto& lists = MapchipData::data_extendMapchip;
  // Column 32 gives the list in its hundreds and the place in the rest: 3 is place 3 of list 0,
  // and 105 is place 5 of list 1. Places that no tile claims are null, so code walking these lists
  // has to expect gaps.
  ASSERT_EQ(lists[0].Size(), 4);
  EXPECT_EQ(lists[0].ElementAt(0).get(), hub.mapchipData_[0].get());
  EXPECT_EQ(lists[0].ElementAt(1), nullptr);
  EXPECT_EQ(lists[0].ElementAt(3).get(), hub.mapchipData_[1].get());
  ASSERT_EQ(lists[1].Size(), 6);
  EXPECT_EQ(lists[1].ElementAt(5).get(), hub.mapchipData_[2].get());
  // A list that no tile names still has one entry, which is null.
  ASSERT_EQ(lists[2].Size(), 1);
  EXPECT_EQ(lists[2].ElementAt(0), nullptr);
  // A value below 0 names no list.
  for (const auto& list : lists) EXPECT_FALSE(list.Contains(hub.mapchipData_[3]));
}

class UseGainTest : public test::DataTest {
 protected:
  // The packed person and type tables, for a real wrestler row.
  void LoadWrestlers() {
    // The stores have to be open before the packed tables can be read from their record.
    quilmar::main::AppData::OpenStores();
    pivra::morla::util::JarInflater archive(pivra::morla::io::RecordStore::ReadRecord(
        quilmar::main::AppData::RS_RESOURCE, quilmar::main::AppData::RSRES_XLS));
    quilmar::data::LoadTable(
        pivra::morla::util::StringUtil::LoadStringArray(archive, "typeData.txt"), hub.typeData_,
        "typeData.txt");
    quilmar::data::LoadTable(
        pivra::morla::util::StringUtil::LoadStringArray(archive, "character.txt"),
        hub.characterData_, "character.txt");
  }
};

TEST_F(UseGainTest, AUseThatOnlyChangesWeightAlwaysChangesItByOneToThreeTimesTheValue) {
  LoadWrestlers();
  const TenantData kind(String(Facility({{46, "2,-2"}})));
  // The gain is drawn at random, so the range is checked over many uses. With a value of -2 it
  // runs from -2 to -6.
  for (int use = 0; use < 40; use++) {
    const Vector<TenantData::ParamUp> gains = kind.Get_use_paramUpList(*hub.characterData_[3], 500);
    // Stops the test on an empty list, before the lines below read its first element.
    ASSERT_EQ(gains.Size(), 1);
    EXPECT_EQ(gains.ElementAt(0).paramId, 2);
    EXPECT_GE(gains.ElementAt(0).value, -6);
    EXPECT_LE(gains.ElementAt(0).value, -2);
  }
}

TEST_F(UseGainTest, EveryUseOfAKindWithOtherGainsRaisesAtLeastOneParameter) {
  LoadWrestlers();
  const TenantData kind(String(Facility({{46, "3,1&4,1&2,1"}})));
  for (int use = 0; use < 40; use++) {
    const Vector<TenantData::ParamUp> gains = kind.Get_use_paramUpList(*hub.characterData_[3], 0);
    int raised = 0;
    for (int i = 0; i < gains.Size(); i++) {
      const TenantData::ParamUp gain = gains.ElementAt(i);
      // Parameter 2 is the weight and does not count as raised. A use that changed nothing but the
      // weight would therefore fail the check after the loop.
      if (gain.paramId != 2) raised++;
      EXPECT_GE(gain.value, 1);
    }
    EXPECT_GE(raised, 1);
  }
}

}  // namespace
