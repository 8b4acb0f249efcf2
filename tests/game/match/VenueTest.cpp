/*
 * Checks how the text of a match venue becomes the tile grid, the start points and the screen
 * positions. File builds a small venue text, LoadMap parses its bytes, and the tests read the
 * result from the map object, from the static sizes of MapMatch and from the grid in the hub. The
 * last test goes through CreateMap instead, which picks a stored venue by the booked organisation.
 * The sizes are static and carry over from load to load, so a test must load a map before it reads
 * them.
 */
#include <gtest/gtest.h>

#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/MapMatch.h"
#include "game/match/MapchipMatchData.h"
#include "game/town/Mapchip.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using pivra::morla::io::RecordStore;
using pivra::morla::util::JarInflater;
using pivra::morla::util::StringUtil;
using quilmar::data::MapchipMatchData;
using quilmar::game::Mapchip;
using quilmar::game::MapMatch;
using quilmar::game::UserData;
using quilmar::main::AppData;

class VenueTest : public test::RowsTest {
 protected:
  VenueTest() {
    // Eight tile kinds; kind i lies on layer i mod 5.
    hub.mapchipMatchData_ = decltype(hub.mapchipMatchData_)(8);
    // Ids 0 to 7 are valid and 99 is not. Kind 6 lands on layer 6 mod 5 = 1, which the first test
    // relies on.
    for (int i = 0; i < 8; i++) {
      auto kind = MakeRef<MapchipMatchData>();
      kind->id_ = i;
      kind->layerId_ = i % 5;
      hub.mapchipMatchData_[i] = kind;
    }
    map.Init();
    TakeErrors();
  }
  // The loads leave their map and grid in the hub, so both references are dropped here.
  ~VenueTest() override {
    hub.mapMatch_ = nullptr;
    hub.mapchipMatch_ = nullptr;
  }

  // A venue of 3 rows of 4 cells on line 1, with `cell` standing first in the first text row.
  static std::string File(const std::string& cell, const std::string& line13 = "") {
    // A cell is written as kind&frame, and -1 stands for no tile. Commas part the cells and tabs
    // part the rows.
    const std::string row = "0&0,0&0,0&0,0&0";
    const std::string first = cell + ",0&0,0&0,0&0";
    const std::string empty = "-1&0,-1&0,-1&0,-1&0";
    const std::string layers = first + "\t" + row + "\t" + row;
    const std::string blank = empty + "\t" + empty + "\t" + empty;
    return "venue\n" + layers + "\n" + blank + "\n" + blank + "\n" + blank + "\n" + blank +
           "\n1\n1,0,2,0\n\n\n1\n0,0,3,2\n1\n" + (line13.empty() ? "0,0,3,2" : line13) + "\n0\n\n";
  }
  static Bytes BytesOf(const std::string& text) {
    Bytes bytes(static_cast<int>(text.size()));
    for (size_t i = 0; i < text.size(); i++)
      bytes[static_cast<int>(i)] = static_cast<int8_t>(text[i]);
    return bytes;
  }

  MapMatch map;
};

TEST_F(VenueTest, TheFirstTextRowIsTheTopRowAndTheKindNamesTheLayer) {
  map.LoadMap(BytesOf(File("6&2")));
  EXPECT_EQ(MapMatch::MAPCHIP_WNUM, 4);
  EXPECT_EQ(MapMatch::MAPCHIP_HNUM, 3);
  const Ptr<Mapchip> top = map.Get_mapchip(0, 2);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->Get_mapchipDataId(1), 6);
  EXPECT_EQ(top->Get_mapchipFrame(1), 2);
  // The cell was written in the first layer of the text, yet layer 0 is empty here: the layer
  // comes from the kind, not from the place in the file.
  EXPECT_EQ(top->Get_mapchipDataId(0), -1);
  EXPECT_EQ(map.Get_mapchip(1, 2)->Get_mapchipDataId(0), 0);
  EXPECT_EQ(map.Get_mapchip(0, 0)->Get_mapchipDataId(0), 0);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) {
    EXPECT_FALSE(map.Get_mapchip(x, y)) << x << "," << y;
    EXPECT_FALSE(map.InMap(x, y));
  }
  // The appear rectangle (1, 0)-(2, 0) lies on the top map row.
  ASSERT_EQ(map.appearPoint_.Size(), 2);
  // Text rows count down and map rows count up, so text row 0 of 3 becomes y = 3 - 1 - 0 = 2.
  EXPECT_EQ(map.appearPoint_[0], (MapMatch::Int2{1, 2}));
  EXPECT_EQ(map.appearPoint_[1], (MapMatch::Int2{2, 2}));
  EXPECT_EQ(map.appearPoint2_.Size(), 2);
  EXPECT_EQ(MapMatch::MAPCHIP_SPOS[2][1], (MapMatch::Int2{90, 30}));
}

TEST_F(VenueTest, ABrokenLaterLineIsLoggedAndKeepsWhatWasRead) {
  map.LoadMap(BytesOf(File("0&0", "zz")));
  EXPECT_EQ(MapMatch::MAPCHIP_HNUM, 3);
  EXPECT_EQ(map.appearPoint_.Size(), 2);
  EXPECT_EQ(MapMatch::EXTENDSTART_ADDRESS.Length(), 1);
  EXPECT_EQ(MapMatch::EXTENDSTART_ADDRESS[0][0], (MapMatch::Int2{0, 2}));
  EXPECT_TRUE(MapMatch::MAPCHIP_SPOS);
  TakeErrors();
}

TEST_F(VenueTest, ABrokenTileLayerFailsTheLoadAndLeavesTheGridAlone) {
  map.LoadMap(BytesOf(File("0&0")));
  const auto before = hub.mapchipMatch_;
  // One id beyond the eight kinds, one that is no number, and one cell without its frame part.
  for (const char* cell : {"99&0", "x&0", "3"}) {
    EXPECT_ANY_THROW(map.LoadMap(BytesOf(File(cell)))) << cell;
    EXPECT_TRUE(hub.mapchipMatch_.SameElements(before));
  }
  EXPECT_ANY_THROW(map.LoadMap(BytesOf("venue\n")));
  TakeErrors();
}

TEST_F(VenueTest, TheBookedOrganisationsVenueIsLoadedFromTheMapStore) {
  AppData::OpenStores();
  JarInflater tables(RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS));
  const Array<String> lines = StringUtil::LoadStringArray(tables, "mapchip_match.txt");
  ASSERT_TRUE(lines);
  // The stored venues name tiles of the real table, so its rows replace the eight made-up kinds.
  hub.mapchipMatchData_ = decltype(hub.mapchipMatchData_)(lines.Length());
  for (int i = 0; i < lines.Length(); i++)
    hub.mapchipMatchData_[i] = MakeRef<MapchipMatchData>(lines[i]);
  auto org = MakeRef<quilmar::data::OrganizationData>();
  hub.organizationData_ = decltype(hub.organizationData_){org};
  // The booking is an index into the organisation table, which has one row here. Changing mapId_
  // on that row is enough to change the venue.
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_ORGANIZATIONDATAID] = 0;
  EXPECT_EQ(MapMatch::Get_mapFileName(3), String("match03.gamemap"));
  for (int venue = 0; venue < 4; venue++) {
    org->mapId_ = venue;
    MapMatch::CreateMap();
    ASSERT_TRUE(hub.mapMatch_);
    EXPECT_GE(MapMatch::MAPCHIP_WNUM, 14) << venue;
    EXPECT_EQ(hub.mapchipMatch_.Length(), MapMatch::MAPCHIP_HNUM);
  }
  // A venue with no file is reported, not played on the last one's grid.
  org->mapId_ = 7;
  EXPECT_ANY_THROW(MapMatch::CreateMap());
  TakeErrors();
}

}  // namespace
