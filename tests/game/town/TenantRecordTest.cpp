/*
 * Checks how a facility is written to the save and read back, and how a new one gets its ids. A
 * facility filled with known values is serialised and compared byte for byte with a record spelled
 * out by hand, so Filled and FilledRecord must change together. Two of the reading tests start
 * from those hand-made bytes, whole, altered or cut short. The save version decides whether a name
 * is part of the record, so SetVersion runs before a record is written or read. The id tests count
 * the facilities in the shared list, which the fixture empties before and after each test.
 */
#include <gtest/gtest.h>

#include "framework/storage/records/Property.h"
#include "game/data/town/TenantData.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using pivra::morla::util::StreamUtil;
using quilmar::data::TenantData;
using quilmar::game::Map;
using quilmar::game::Tenant;
using quilmar::game::UserData;
using quilmar::main::AppData;

class TenantRecordTest : public test::DataTest {
 protected:
  TenantRecordTest() {
    // Just rows 0 and 1 exist, which is why row 2 counts as outside the table in the damage test.
    // Cell 16 gives row 0 its build time of 30, and cell 47 gives row 1 the present-box item 7.
    hub.tenantData_ = Rows<TenantData>({
        Facility({{0, "0"}, {16, "30"}}),
        Facility({{0, "1"}, {47, "7"}}),
    });
    hub.save_ = AppData::NewGameRecord();
    UserData::GetInstance()->tenantList_.Clear();
  }
  // The list is reached through UserData and not owned by the fixture, so facilities left in it
  // would count towards the ids handed out in the next test.
  ~TenantRecordTest() override { UserData::GetInstance()->tenantList_.Clear(); }

  static void SetVersion(int version) {
    AppData::GetInstance()->save_->ints[AppData::SAVEI_SAVEDATA_VERSION] = version;
  }

  // A facility in the game state's list with that row and object id.
  static Ref<Tenant> Placed(int row, int objId) {
    // The object id is set directly instead of through Init_param, so a test can choose ids with
    // gaps between them.
    const Ref<Tenant> tenant = MakeRef<Tenant>();
    tenant->tenantDataId_ = row;
    tenant->Set_objId(objId);
    UserData::GetInstance()->tenantList_.Add(tenant);
    return tenant;
  }

  static Bytes Record(const Tenant& tenant) {
    return Written([&](java::io::OutputStream& os) { tenant.Serialize(os); });
  }

  // A facility with every saved field set apart from persons, tiles, nodes, ring and runner.
  static Ref<Tenant> Filled() {
    const Ref<Tenant> t = MakeRef<Tenant>();
    t->tenantObjId_ = 2;
    t->tenantDataId_ = 1;
    t->state_ = Tenant::STATE_BUILD;
    t->stateCnt_ = 77;
    t->build_townPopular = 5;
    t->flag_ = Tenant::FLG_NOT_GOTHROUGH;
    // A balloon entry is its kind, its age in frames and then its argument: here 4 frames old with
    // argument 1.
    t->tenantFukidashi_.Add(Array<int>{Tenant::TF_TYPE_ENVIRONMENT, 4, 1});
    t->baseAddress_ = {12, 3};
    t->bonusValue_ = {0, 6, 0, 0};
    for (int i = 0; i < Tenant::RECORD_MAX; i++) t->records_[i] = {i, -i};
    t->tenantBonusList_.Add(FixedArray<int, 2>{1, 2});
    t->buildTime_ = 30;
    t->strenBonusData = {3, 9};
    // The slots run from -40 in slot 0 to 128 in slot 56, all different, so a slot read or written
    // one place off breaks the comparison.
    for (int i = 0; i < Tenant::PARAMI_MAX; i++) t->paramI_[i] = i * 3 - 40;
    t->bonusI_ = {{{1, 2, 3, 4}, {0, 0, 0, -5}}};
    t->cheerInfoList_.Add(Array<int>{10, 11, 2});
    t->Set_name("Dojo");
    // After the id 4, each argument equals its own index, which lets FilledRecord rebuild the
    // entry with a loop.
    t->Regist_optionDraw(4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    t->cookInfoList_.Add(Array<int>{12, -1, 0});
    return t;
  }

  // Its record as the save holds it; `withName` for saves of version 112 and later.
  static Bytes FilledRecord(bool withName) {
    // The widths and the order matter as much as the values. A list starts with a short count, and
    // each array inside it starts with its own short length, so one balloon is 1, 3 and then three
    // ints.
    Expect e;
    e.Int(2).Short(1).Short(0).Int(77).Short(5).Int(1);
    e.Short(0).Short(0);                       // users, queue
    e.Short(1).Short(3).Int(8).Int(4).Int(1);  // one balloon {8, 4, 1}
    e.Short(12).Short(3);                      // base address
    e.Int(0).Int(6).Int(0).Int(0);             // neighbour bonus
    for (int i = 0; i < Tenant::RECORD_MAX; i++) e.Int(i).Int(-i);
    e.Short(1).Int(1).Int(2);  // bonuses received
    e.Int(30).Int(3).Int(9);   // build time, strengthening
    e.Short(Tenant::PARAMI_MAX);
    for (int i = 0; i < Tenant::PARAMI_MAX; i++) e.Int(i * 3 - 40);
    e.Short(0);  // tiles
    e.Short(4);
    // These zero points are in the record although Filled sets none. They take 4 * (2 + 48) = 200
    // bytes, which NAME_COUNT has to include.
    for (int c = 0; c < 4; c++) {
      e.Short(4);
      for (int i = 0; i < 12; i++) e.Int(0);  // zero points: three floats each
    }
    e.Short(2).Short(4).Int(1).Int(2).Int(3).Int(4).Short(4).Int(0).Int(0).Int(0).Int(-5);
    e.Short(1).Short(3).Int(10).Int(11).Int(2);  // one cheer place
    if (withName) {
      // The short counts the names, the int is the length in bytes, and the letters follow without
      // a terminator.
      e.Short(1).Int(4);
      for (const char c : std::string("Dojo")) e.Byte(c);
    }
    e.Int(0).Int(0);  // no ring, no runner
    e.Short(0);       // nodes
    e.Short(1).Short(Tenant::OPTIONDRAW_IDX_MAX).Int(4);
    for (int i = 1; i < Tenant::OPTIONDRAW_IDX_MAX; i++) e.Int(i);
    e.Short(0).Int(-1).Int(-1);                  // staff, no one on the way
    e.Short(1).Short(3).Int(12).Int(-1).Int(0);  // one dish
    return e.Done();
  }
};

TEST_F(TenantRecordTest, TheSaveRecordHoldsEveryFieldInOrderAndReadsBack) {
  SetVersion(AppData::SAVEDATA_VERSION);
  const Ref<Tenant> filled = Filled();
  const Bytes record = Record(*filled);
  EXPECT_TRUE(record.SameElements(FilledRecord(true)));

  const Ref<Tenant> loaded = MakeRef<Tenant>();
  const auto in = Reader(record);
  loaded->Deserialize(*in);
  loaded->Deserialize_final();
  EXPECT_EQ(in->Available(), 0);
  // Writing the loaded facility again also catches a field that was read with the right width but
  // stored in the wrong place.
  EXPECT_TRUE(Record(*loaded).SameElements(record));
  EXPECT_EQ(loaded->Get_name(), String("Dojo"));
  EXPECT_EQ(loaded->Get_go_useChara(), nullptr);
  EXPECT_EQ(loaded->ringObj_, nullptr);
  EXPECT_EQ(loaded->battleThread_, nullptr);
}

TEST_F(TenantRecordTest, ARecordBeforeNamesLeavesTheNameUnset) {
  SetVersion(111);
  const Ref<Tenant> loaded = MakeRef<Tenant>();
  const auto in = Reader(FilledRecord(false));
  loaded->Deserialize(*in);
  // With no bytes left over and the dish list filled, the reader did not look for a name: the
  // fields behind it were found at their earlier position.
  EXPECT_EQ(in->Available(), 0);
  EXPECT_TRUE(loaded->Get_name() == nullptr);
  EXPECT_EQ(loaded->cookInfoList_.Size(), 1);
}

TEST_F(TenantRecordTest, AnUnsetNameIsWrittenAsAbsentAndStaysAbsent) {
  SetVersion(AppData::SAVEDATA_VERSION);
  const Ref<Tenant> tenant = MakeRef<Tenant>();
  const Ref<Tenant> loaded = MakeRef<Tenant>();
  // The old name shows that an absent name clears what the object held, not just that a fresh
  // object has none.
  loaded->Set_name("old");
  const auto in = Reader(Record(*tenant));
  loaded->Deserialize(*in);
  EXPECT_TRUE(loaded->Get_name() == nullptr);
}

TEST_F(TenantRecordTest, ADamagedRecordFailsTheLoad) {
  SetVersion(AppData::SAVEDATA_VERSION);
  const Bytes good = FilledRecord(true);
  // Offsets of values in the filled record.
  constexpr int ROW_ID = 4;
  // The terms are the widths of the fields in front, in the order of FilledRecord, and add up to
  // 26. A field added or widened there shifts this offset and the later ones derived from it.
  constexpr int BALLOON_KIND = 4 + 2 + 2 + 4 + 2 + 4 + 2 + 2 + 2 + 2;
  constexpr int BASE_TILE = BALLOON_KIND + 12;
  // After the base tile come 16 bytes of neighbour bonus, 96 of records, 10 of received bonuses, 4
  // of build time and 8 of strengthening, so the count stands at 176.
  constexpr int PARAM_COUNT = BASE_TILE + 4 + 16 + 96 + 10 + 4 + 8;
  constexpr int NAME_COUNT = PARAM_COUNT + 2 + 4 * 57 + 2 + 2 + 4 * 50 + 2 + 2 * 18 + 2 + 14;
  struct Case {
    const char* what;
    int offset;
    int width;
    int value;
  };
  const Case cases[] = {
      {"row outside the table", ROW_ID, 2, 2},
      {"negative row", ROW_ID, 2, -1},
      {"balloon kind outside the tables", BALLOON_KIND, 4, 10},
      {"more parameters than a facility has", PARAM_COUNT, 2, 58},
      {"negative parameter count", PARAM_COUNT, 2, -1},
      {"two names", NAME_COUNT, 2, 2},
      {"base tile right of the map", BASE_TILE, 2, 36},
      {"base tile above the map", BASE_TILE + 2, 2, -1},
  };
  // A map of 36 by 36 tiles places the facilities.
  const auto screen = Map::MAPCHIP_SPOS;
  // The map size and positions are static and shared with other tests, so they are kept here and
  // put back below. With 36 columns the last valid one is 35, and 36 is the first outside.
  const int width = Map::MAPCHIP_WNUM, height = Map::MAPCHIP_HNUM;
  Map::MAPCHIP_WNUM = Map::MAPCHIP_HNUM = 36;
  Map::MAPCHIP_SPOS = decltype(Map::MAPCHIP_SPOS)(36);
  for (auto& row : Map::MAPCHIP_SPOS) row = decltype(Map::MAPCHIP_SPOS)::value_type(36);
  for (const Case& c : cases) {
    Bytes bad = good.Clone();
    for (int i = 0; i < c.width; i++) {
      // The record stores the high byte first. For width 2, the value 36 becomes 0 and 36, and -1
      // becomes two bytes of 255.
      bad[c.offset + i] = static_cast<uint8_t>(c.value >> (8 * (c.width - 1 - i)));
    }
    const Ref<Tenant> loaded = MakeRef<Tenant>();
    EXPECT_THROW(loaded->Deserialize(*Reader(bad)), Exception) << c.what;
  }
  // The untouched record holds at those offsets the values that the cases replace.
  const auto at = [&](int offset, int width) {
    int value = 0;
    for (int i = 0; i < width; i++) value = value << 8 | good[offset + i];
    return value;
  };
  // If an offset above were wrong, a case could damage some other field and still throw, so these
  // lines prove that each one hits its target.
  EXPECT_EQ(at(ROW_ID, 2), 1);
  EXPECT_EQ(at(BALLOON_KIND, 4), Tenant::TF_TYPE_ENVIRONMENT);
  EXPECT_EQ(at(PARAM_COUNT, 2), Tenant::PARAMI_MAX);
  EXPECT_EQ(at(NAME_COUNT, 2), Tenant::PARAMS_MAX);
  EXPECT_EQ(at(BASE_TILE, 2), 12);
  EXPECT_EQ(at(BASE_TILE + 2, 2), 3);
  const Ref<Tenant> loaded = MakeRef<Tenant>();
  EXPECT_NO_THROW(loaded->Deserialize(*Reader(good)));
  Map::MAPCHIP_SPOS = screen;
  Map::MAPCHIP_WNUM = width;
  Map::MAPCHIP_HNUM = height;
  // A record cut short anywhere fails too.
  for (const int length : {0, 3, BALLOON_KIND, NAME_COUNT + 1, good.Length() - 1}) {
    // The lengths end the record before its first byte, inside the first int, right before the
    // balloon kind, between the two bytes of the name count and one byte before the end.
    const Ref<Tenant> cut = MakeRef<Tenant>();
    EXPECT_THROW(cut->Deserialize(*Reader(Bytes::CopyOf(Span<const uint8_t>(good.data(), length)))),
                 Exception)
        << length;
  }
}

TEST_F(TenantRecordTest, ObjectIdsAreOneAboveTheLargestAndKindNumbersFillGaps) {
  EXPECT_EQ(Tenant::Get_tenantObjId(), 0);
  EXPECT_EQ(Tenant::Get_tenantData_commonUniqueId(0), 0);
  Placed(0, 0);
  Placed(1, 1);
  Placed(0, 2);
  Placed(0, 3);
  Placed(1, 5);
  // The largest id is 5, so the next is 6; the free 4 is not reused.
  EXPECT_EQ(Tenant::Get_tenantObjId(), 6);
  // Ids 0, 2 and 3 are of kind 0; the 1 of kind 1 does not count.
  EXPECT_EQ(Tenant::Get_tenantData_commonUniqueId(0), 1);
  EXPECT_EQ(Tenant::Get_tenantData_commonUniqueId(1), 0);
  EXPECT_EQ(Tenant::Get_tenant_fromObjId(5)->tenantDataId_, 1);
  EXPECT_EQ(Tenant::Get_tenant_fromObjId(4), nullptr);
}

TEST_F(TenantRecordTest, ANewFacilityOpensWithTheNextIdsAndAPresentBoxOfItsRow) {
  Placed(1, 4);
  // This facility is not put into the list by the test; its starting values come from the
  // constructor until Init_param runs.
  const Ref<Tenant> plain = MakeRef<Tenant>();
  EXPECT_EQ(plain->Get_lv(), Tenant::TENANTLV_MIN);
  EXPECT_EQ(plain->paramI_[Tenant::PARAMI_MYROOM_CHARADATAID], -1);
  plain->Init_param(0, {3, 4});
  EXPECT_EQ(plain->Get_objId(), 5);
  EXPECT_EQ(plain->tenantObjId_, 0);
  EXPECT_EQ(plain->state_, Tenant::STATE_NORMAL);
  EXPECT_EQ(plain->baseAddress_, (FixedArray<int, 2>{3, 4}));
  EXPECT_EQ(plain->paramI_[Tenant::PARAMI_WAITPLACE_RESERVE_CHARAID1], -1);
  // Row 0 lists no present-box item, whatever the slot holds.
  plain->paramI_[Tenant::PARAMI_PRESENTBOX_ITEMDATAID] = 9;
  EXPECT_EQ(plain->Get_presentBoxItemDataId(), -1);

  const Ref<Tenant> boxed = MakeRef<Tenant>();
  boxed->Init_param(1, {0, 0});
  // The kind number counts the object ids of that kind: 4 is taken, 0 is free.
  EXPECT_EQ(boxed->tenantObjId_, 0);
  EXPECT_EQ(boxed->Get_presentBoxItemDataId(), 7);

  // Entering the build state takes the time from cell 16 of the row.
  plain->ChangeState(Tenant::STATE_BUILD);
  EXPECT_TRUE(plain->Is_building());
  EXPECT_EQ(plain->buildTime_, 30);
}

}  // namespace
