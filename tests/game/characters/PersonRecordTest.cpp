/*
 * Checks the save record of a person by writing a Character2 to a byte array and reading it back
 * into a fresh one. The fixture loads two person rows, and a typical test runs NewPerson or
 * BusyPerson, then Record, then Read, changing fields before the write or patching bytes after it.
 * The cases cover a byte-exact round trip, the layout at both ends of the record, commands dropped
 * on load, and reads that must throw IOException. Some tests address bytes from the end of the
 * record, so a change to its tail shifts what they read.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/town/Tenant.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using pivra::morla::util::StreamUtil;
using quilmar::data::ComboInfo;
using quilmar::game::Character2;
using quilmar::game::Tenant;

class PersonRecordTest : public test::RowsTest {
 protected:
  PersonRecordTest() {
    // Two rows make 0 and 1 the only person ids in the table, which is why 2 counts as outside in
    // the failing reads.
    LoadPeople({PersonRow(0), PersonRow(1, {{13, "600&120"}})});
    // The persons' link to the hub is set at boot; every test has a hub of its own.
    Character2::Setting();
  }
  // Persons made here have object id 7, the first int that the layout test expects in the record.
  static Ref<Character2> NewPerson(int dataId) {
    auto person = MakeRef<Character2>();
    person->Init_param(Character2::OBJTYPE_CHARA, 7, dataId, 0);
    return person;
  }
  static Bytes Record(const Character2& person) {
    ByteArrayOutputStream out;
    person.Serialize(out);
    return out.ToByteArray();
  }
  static Ref<Character2> Read(const Bytes& bytes) {
    auto person = MakeRef<Character2>();
    ByteArrayInputStream in(bytes);
    person->Deserialize(in);
    return person;
  }
  // Requires n to be no larger than the record, since the source index starts at Length() - n.
  static Bytes Tail(const Bytes& bytes, int n) {
    Bytes tail(n);
    for (int i = 0; i < n; i++) tail[i] = bytes[bytes.Length() - n + i];
    return tail;
  }
  // A person that uses every field of the record.
  Ref<Character2> BusyPerson() {
    auto person = NewPerson(1);
    // These two commands go into script_ and are the 2 that the round trip counts after loading;
    // the one added to script2_ is in the other queue.
    person->Add_commandWait(30, 0);
    person->Add_commandGoTenant(Character2::GOTYPE_GOHOME);
    TakeErrors();
    person->script2_.Add(Array<int>{Character2::SCR_CHANGE_SEB, 3});
    // Neighbouring fields get different values, because the byte comparison could not notice two
    // equal fields read in the wrong order.
    person->pos_.Set(150.5f, 2, -40);
    person->goalPos_.Set(250, 0, 50);
    person->v_.Set(1.5f, -2, 0.25f);
    person->address_ = {1, -1};
    person->screen_pos_ = {30, 12};
    person->flag_ = Character2::FLG_GOHOME;
    person->routeData_.Add({3, 4});
    person->routeIndex_ = 1;
    person->usePlaceNum_ = {2, 1};
    person->lastUseTenant_objId_ = 9;
    person->useTenantInfo_[0][Character2::USETENANT_DATAID] = 5;
    person->paramF_[Character2::PARAMF_EFF_JUMPY] = 3.25f;
    // One text is filled, one is empty and PARAMS_CHARAINFO_LOG stays null, so the record has to
    // tell null from empty.
    person->paramS_[Character2::PARAMS_FUKIDASHI_ARG] = "引数";
    person->paramS_[Character2::PARAMS_FUKIDASHI_STR] = "";
    person->poolParamI_[Character2::POOLPARAMI_GETEXP_STOCKEXP] = 40;
    person->damageSaveInfoList_.Add({{1, 2, 3, 4, 5, 6}, {1, 2, 3}});
    person->collisionRopeList_.Add(Array<int>{2, 3});
    person->attackDataList_.Add(Array<int>{4, 0});
    person->optionDrawList_.Add(Array<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 255});
    person->actionLog_.Add("歩く");
    person->cookItemDataList_.Add(hub.itemData_[2]);
    auto combo = MakeRef<ComboInfo>();
    combo->id = 3;
    combo->comboList.Add(Array<int>{1, 0});
    combo->name = "連携";
    // This index is the last int of the record when a combo is present; the layout test reads the
    // 4 back from there.
    combo->comboIconIndex = 4;
    person->comboInfoObjAry_ = combo;
    return person;
  }
};

TEST_F(PersonRecordTest, ANewPersonTakesItsOwnRowsPhysicalAndStamina) {
  const auto person = NewPerson(1);
  EXPECT_EQ(person->Get_objType(), Character2::OBJTYPE_CHARA);
  EXPECT_EQ(person->Get_objId(), 7);
  EXPECT_EQ(person->Get_dataId(), 1);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_PHYSICAL_NOW], Person(1).Get_gameHp(0));
  EXPECT_NE(Person(1).Get_gameHp(0), Person(0).Get_gameHp(0));
  const int eva = Person(1).Get_paramEva(1);
  // Multiplying before the integer division keeps the fraction: an eva of 50 gives 600 + 35000 /
  // 1000 = 635, whereas 700 / 1000 taken first would be 0.
  EXPECT_EQ(person->paramI_[Character2::PARAMI_STAMINA_VALUE_MAX], 600 + eva * 700 / 1000);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_GAMEFLAG], Character2::GAMEFLAG_ANIME);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ROPEINFO], Character2::ROPEINFO_OUT);
  // The expected "none" is -1 in these fields, since 0 is a valid index.
  EXPECT_EQ(person->Get_haveItemDataId(), -1);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_COMBO_ACTID], -1);
  EXPECT_EQ(person->insertScriptIndex_, -1);
  EXPECT_TRUE(person->script_.IsEmpty());
}

TEST_F(PersonRecordTest, SavingLoadingAndSavingAgainGivesTheSameBytes) {
  const auto person = BusyPerson();
  const Bytes first = Record(*person);
  const auto loaded = Read(first);
  const Bytes again = Record(*loaded);
  // Comparing two records covers the stored fields without naming them, but a field that is
  // neither written nor read would pass unseen, hence the direct checks below.
  EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()),
            std::vector<uint8_t>(first.begin(), first.end()));
  // Loading sets this flag when it drops a command, so a clear flag shows that both queues were
  // accepted whole.
  EXPECT_FALSE(loaded->Check_gameFlag(Character2::GAMEFLAG_OBJ_DELETE));
  EXPECT_EQ(loaded->script_.Size(), 2);
  EXPECT_EQ(loaded->paramS_[Character2::PARAMS_FUKIDASHI_ARG], String("引数"));
  EXPECT_FALSE(static_cast<bool>(loaded->paramS_[Character2::PARAMS_CHARAINFO_LOG]));
  EXPECT_TRUE(static_cast<bool>(loaded->paramS_[Character2::PARAMS_FUKIDASHI_STR]));
  ASSERT_TRUE(loaded->comboInfoObjAry_);
  EXPECT_EQ(loaded->comboInfoObjAry_->name, String("連携"));
  // The record holds only an id for the dish; loading has to turn it back into the row of
  // hub.itemData_.
  EXPECT_EQ(loaded->cookItemDataList_[0], hub.itemData_[2]);
}

TEST_F(PersonRecordTest, AbsentLinksAreMinusOneAndTheRecordEndsWithTheComboMark) {
  const auto person = NewPerson(0);
  const Bytes bytes = Record(*person);
  ByteArrayInputStream in(bytes);
  EXPECT_EQ(StreamUtil::ReadInt(in), 7);
  EXPECT_EQ(StreamUtil::ReadShort(in), 0);  // both queues empty
  EXPECT_EQ(StreamUtil::ReadShort(in), 0);
  // These values are skipped unchecked to reach the party id: 4 + 2 + 2 bytes so far, 48 for the
  // floats and 20 for the shorts put it at byte 76.
  for (int i = 0; i < 12; i++) StreamUtil::ReadFloat(in);
  for (int i = 0; i < 10; i++) StreamUtil::ReadShort(in);
  EXPECT_EQ(StreamUtil::ReadInt(in), -1);  // no party
  // The last 30 bytes: five facility links, then the option, log and dish lists, the combo.
  ByteArrayInputStream tail(Tail(bytes, 30));
  // The sizes add up to the 30 bytes taken: five ints are 20, three shorts 6 and the closing int
  // 4. The shorts are list counts, zero for a new person.
  for (int i = 0; i < 5; i++) EXPECT_EQ(StreamUtil::ReadInt(tail), -1);
  for (int i = 0; i < 3; i++) EXPECT_EQ(StreamUtil::ReadShort(tail), 0);
  EXPECT_EQ(StreamUtil::ReadInt(tail), -1);

  // With a combo the record ends in the combo's icon index instead of the -1 mark.
  const auto withCombo = BusyPerson();
  const Bytes comboBytes = Record(*withCombo);
  ByteArrayInputStream end(Tail(comboBytes, 4));
  EXPECT_EQ(StreamUtil::ReadInt(end), 4);
}

TEST_F(PersonRecordTest, AnEmptyOrCutCommandIsDroppedAndThePersonLeaves) {
  for (const auto& bad : {Array<int>(0), Array<int>{Character2::SCR_FOLLOW, 0, -1}}) {
    const auto person = NewPerson(0);
    person->script_.Add(bad);
    // A valid command behind the bad one shows that the reader still consumes the bad one's ints;
    // otherwise the wait would be read from the wrong position.
    person->script_.Add(Array<int>{Character2::SCR_WAIT, 5, 0});
    const auto loaded = Read(Record(*person));
    ASSERT_EQ(loaded->script_.Size(), 1);
    EXPECT_EQ(loaded->script_[0][0], Character2::SCR_WAIT);
    // A dropped command marks the person for deletion but is not a load error, so the rest of the
    // record is still read.
    EXPECT_TRUE(loaded->Check_gameFlag(Character2::GAMEFLAG_OBJ_DELETE));
    EXPECT_FALSE(loaded->Is_loadError);
  }
}

TEST_F(PersonRecordTest, AnOlderRecordWithFewerSlotsLoadsTheRestAsZero) {
  const auto person = NewPerson(0);
  person->paramI_ = Array<int>::Filled(200, 3);
  // The fill value 3 would be a person row outside the two loaded ones and fail the read, so this
  // slot gets a valid id.
  person->paramI_[Character2::PARAMI_DATAID] = 1;
  const auto loaded = Read(Record(*person));
  EXPECT_EQ(loaded->paramI_.Length(), Character2::PARAMI_MAX);
  EXPECT_EQ(loaded->paramI_[199], 3);
  for (int i = 200; i < Character2::PARAMI_MAX; i++) EXPECT_EQ(loaded->paramI_[i], 0);
}

// Each case changes one stored value that an index is later taken from.
TEST_F(PersonRecordTest, ACountOrIdOutsideItsTableFailsTheRead) {
  struct Case {
    const char* what;
    std::function<void(Character2&)> damage;
  };
  // The slot count is one above its limit and the person ids lie directly on either side of 0 to
  // 1. The last case only adds a damage entry here; its count is raised in the written bytes
  // below.
  const Case cases[] = {
      {"too many slots", [](Character2& p) { p.paramI_ = Array<int>(Character2::PARAMI_MAX + 1); }},
      {"too many floats", [](Character2& p) { p.paramF_ = Array<float>(6); }},
      {"too many texts", [](Character2& p) { p.paramS_ = Array<String>(4); }},
      {"a third use slot",
       [](Character2& p) {
         // The inner arrays stay at 5 ints, one fewer than in the next case, so the outer count is
         // what this case tests.
         p.useTenantInfo_ = Array<Array<int>>{Array<int>(5), Array<int>(5), Array<int>(5)};
       }},
      {"a long use slot", [](Character2& p) { p.useTenantInfo_[0] = Array<int>(6); }},
      {"wrestler row outside", [](Character2& p) { p.paramI_[Character2::PARAMI_DATAID] = 2; }},
      {"negative wrestler row", [](Character2& p) { p.paramI_[Character2::PARAMI_DATAID] = -1; }},
      {"long damage entry", [](Character2& p) { p.damageSaveInfoList_.Add({}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto person = NewPerson(0);
    c.damage(*person);
    Bytes bytes = Record(*person);
    if (std::string(c.what) == "long damage entry") {
      // The stored int list of the one damage entry claims 7 ints.
      bool patched = false;
      // Looks for the short 2 followed by the short 6, high byte first, and turns the first match
      // 0 2 0 6 into 0 2 0 7.
      for (int i = 0; i + 3 < bytes.Length() && !patched; i++) {
        if (bytes[i] == 0 && bytes[i + 1] == 2 && bytes[i + 2] == 0 && bytes[i + 3] == 6) {
          bytes[i + 3] = 7;
          patched = true;
        }
      }
      // Without this stop a changed layout would leave the bytes unpatched, and the missing
      // exception would point to the wrong cause.
      ASSERT_TRUE(patched);
    }
    EXPECT_THROW(Read(bytes), IOException);
  }
}

TEST_F(PersonRecordTest, ADishOfAnItemRowOutsideTheTableFailsTheRead) {
  const auto person = NewPerson(0);
  person->cookItemDataList_.Add(hub.itemData_[2]);
  // This person has no combo, so the closing -1 fills the last four bytes and the low byte of the
  // dish id lies at Length() - 5. Patching it turns id 2 into 9 and leaves the list count alone.
  Bytes bytes = Record(*person);
  // The dish id is the short before the final -1 of the combo mark.
  bytes[bytes.Length() - 5] = 9;
  EXPECT_THROW(Read(bytes), IOException);
}

TEST_F(PersonRecordTest, OnlyTheNewestVisitsThatFitAShortAreWritten) {
  const auto person = NewPerson(0);
  // The ids run from 0 to 32771. A signed short counts up to 32767, so the five oldest, 0 to 4,
  // have to go and 5 becomes the first.
  for (int i = 0; i < 32767 + 5; i++) {
    auto tenant = MakeRef<Tenant>();
    tenant->Set_objId(i);
    person->goTenantList_.Add(tenant);
  }
  const auto loaded = Read(Record(*person));
  // After loading, the visits are available as ids in this list, so they can be checked without
  // any tenant in the hub.
  ASSERT_EQ(loaded->deserializeFinal_goTenantIdList_.Size(), 32767);
  EXPECT_EQ(loaded->deserializeFinal_goTenantIdList_[0], 5);
  EXPECT_EQ(loaded->deserializeFinal_goTenantIdList_.LastElement(), 32767 + 4);
}

}  // namespace
