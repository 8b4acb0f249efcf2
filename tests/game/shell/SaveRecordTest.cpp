/*
 * Checks the saved records of the game at two levels: the exact bytes of fresh records, and what
 * AppData does when it loads, saves and changes them. RecordWriter builds the expected bytes by
 * hand, so that the layout is compared with something other than the code that writes it. The
 * fixture sets up the record store and gives the hub a default system record before each test.
 * Tests that need real files switch the store to preference mode with a desktop plugin and undo
 * both on leaving, since that state is shared between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/io/DataOutputStream.h"
#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/shell/AppData.h"
#include "tests/support/MachineTest.h"

namespace {

using java::io::ByteArrayOutputStream;
using java::io::DataOutputStream;
using pivra::morla::io::RecordStore;
using pivra::morla::native::DesktopPlugin;
using pivra::morla::native::PivraPlugin;
using pivra::morla::util::Property;
using quilmar::main::AppData;

// The record as the format gives it: five groups, each its type, its count and its elements.
class RecordWriter {
 public:
  // The group count comes before all groups, so it is written on construction and a caller adds
  // exactly five.
  RecordWriter() : out_(bytes_) { out_.WriteInt(5); }
  // Types run 0 for sub-records, 1 for ints, 2 for longs, 3 for strings and 4 for byte blocks. The
  // count is not checked against the elements the caller then writes.
  void Group(int type, int count) {
    out_.WriteInt(type);
    out_.WriteInt(count);
  }
  void Int(int value) { out_.WriteInt(value); }
  void Long(int64_t value) { out_.WriteLong(value); }
  // The length is in UTF-8 bytes, not characters: "5000" gives 4, while the eight characters of
  // "記録がありません" give 24.
  void Text(const std::string& utf8) {
    out_.WriteInt(static_cast<int>(utf8.size()));
    for (const char c : utf8) out_.WriteByte(static_cast<uint8_t>(c));
  }
  Bytes Done() const { return bytes_.ToByteArray(); }

 private:
  // Declared before out_, which is constructed on it; members are initialized in declaration
  // order.
  ByteArrayOutputStream bytes_;
  DataOutputStream out_;
};

class SaveRecordTest : public test::MachineTest {
 protected:
  SaveRecordTest() : hub(MakeRef<AppData>()) {
    RecordStore::Setup();
    hub->sysSave_ = AppData::NewSystemRecord();
  }
  Ref<AppData> hub;
};

TEST_F(SaveRecordTest, FreshSystemRecordHasTheDefaultLayoutByteForByte) {
  RecordWriter expected;
  expected.Group(0, 0);
  expected.Group(1, 31);
  const int ints[31] = {127, 0, 0, 3, 3, 0, -1, -1, 0, 0, 0, -1, -1, -1, 0, 1,
                        0,   0, 0, 0, 0, 0, 0,  0,  0, 0, 0, 0,  0,  0,  0};
  for (const int value : ints) expected.Int(value);
  expected.Group(2, 4);
  for (int i = 0; i < 4; i++) expected.Long(0);
  expected.Group(3, 12);
  for (const char* text : {"記録がありません", "記録がありません", "", "", "5000", "5000", "", "",
                           "5000", "5000", "", ""}) {
    expected.Text(text);
  }
  // Ten blocks of the game, then the service client's record.
  expected.Group(4, 11);
  // An empty block is only its length, 0, with no bytes after it.
  for (int i = 0; i < 11; i++) expected.Int(0);
  EXPECT_TRUE(AppData::NewSystemRecord()->ToByteArray().SameElements(expected.Done()));
}

TEST_F(SaveRecordTest, FreshGameRecordHasTheDefaultLayoutByteForByte) {
  // The one sub-record holds nothing but five empty groups.
  RecordWriter expected;
  // A sub-record is stored as its byte length followed by a whole record of its own, with its own
  // leading 5.
  expected.Group(0, 1);
  RecordWriter counters;
  for (int type = 0; type < 5; type++) counters.Group(type, 0);
  const Bytes sub = counters.Done();
  expected.Int(sub.Length());
  const Bytes head = expected.Done();
  const Bytes bytes = AppData::NewGameRecord()->ToByteArray();
  // Only this opening part is compared byte for byte; the rest of the record is checked through
  // its fields below. The assertion also keeps the indexes of both loops in range.
  ASSERT_GT(bytes.Length(), head.Length() + sub.Length());
  for (int i = 0; i < head.Length(); i++) EXPECT_EQ(bytes[i], head[i]) << "byte " << i;
  for (int i = 0; i < sub.Length(); i++) EXPECT_EQ(bytes[head.Length() + i], sub[i]) << i;
  const Ref<Property> record = AppData::NewGameRecord();
  EXPECT_EQ(record->pros.Length(), 1);
  EXPECT_FALSE(record->pros[0]->ints) << "an empty section would drop the stored counters";
  const int ints[16] = {100, 0, 3, 0, 0, 0, 0, 0, 255, -1, 0, 0, 1, 0, 0, 0};
  ASSERT_EQ(record->ints.Length(), 16);
  for (int i = 0; i < 16; i++) EXPECT_EQ(record->ints[i], ints[i]) << "int " << i;
  EXPECT_EQ(record->lngs[AppData::SAVEL_MONEY], 10000);
  EXPECT_EQ(record->lngs[AppData::SAVEL_VTR], 20);
  EXPECT_EQ(record->strs[AppData::SAVES_NAME], "");
  EXPECT_EQ(record->bins.Length(), AppData::SAVEB_NUM);
}

TEST_F(SaveRecordTest, StoredEventCountersLoadWhateverTheirNumber) {
  const Ref<Property> stored = AppData::NewGameRecord();
  // The receiving record has null ints here, so the length of 3 can come only from the stored
  // bytes.
  stored->pros[0]->ints = Array<int>{4, 0, 7};
  const Ref<Property> loaded = AppData::NewGameRecord();
  loaded->Load(stored->ToByteArray());
  ASSERT_TRUE(loaded->pros[0]->ints);
  EXPECT_TRUE(loaded->pros[0]->ints.SameElements(Array<int>{4, 0, 7}));
}

TEST_F(SaveRecordTest, OlderSystemRecordKeepsTheDefaultsOfWhatItLacks) {
  const Ref<Property> old = AppData::NewSystemRecord();
  // A record with 20 ints instead of 31. The load lays them over the defaults and keeps the longer
  // array: ints[19] becomes 119, while ints[20] onward stay 0.
  Array<int> twenty(20);
  for (int i = 0; i < 20; i++) twenty[i] = 100 + i;
  old->ints = twenty;
  hub->sysSave_->Load(old->ToByteArray());
  EXPECT_EQ(hub->sysSave_->ints[19], 119);
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_PADMODE], 115);
  for (int i = 20; i < AppData::SYSSAVEI_NUM; i++) EXPECT_EQ(hub->sysSave_->ints[i], 0) << i;
}

TEST_F(SaveRecordTest, SystemRecordReadsBackWhatWasWritten) {
  hub->sysSave_->strs[AppData::SYSSAVES_SAVE1_NAME] = "Iron Gulls";
  hub->SetHighScore(4321);
  hub->SaveSystem();
  // A second AppData has none of the hub's values in memory, so what it shows has come through the
  // store.
  const auto reader = MakeRef<AppData>();
  ASSERT_TRUE(reader->LoadSystem());
  EXPECT_EQ(reader->sysSave_->strs[AppData::SYSSAVES_SAVE1_NAME], "Iron Gulls");
  EXPECT_EQ(reader->GetHighScore(), 4321);
}

// Each write replaces the file by a new one; a record that the file already holds is not written
// again, and a file that holds anything else, a damaged one too, is.
TEST_F(SaveRecordTest, TheSystemRecordIsWrittenOnlyWhenTheFileDiffers) {
  // Kept in files, as the game keeps them.
  PivraPlugin::Install(MakeRef<DesktopPlugin>());
  RecordStore::SetPreferenceMode(true);
  // Runs on every way out, also when an ASSERT returns early, so that later tests don't inherit
  // file mode.
  Finally restore([] {
    RecordStore::SetPreferenceMode(false);
    PivraPlugin::Install(nullptr);
  });
  const std::string file =
      (DataFolder() + "/records/" +
       RecordStore::GetFileName(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE) + ".bin")
          .Utf8();
  // Whether SaveSystem replaces the file: a second name keeps the file it finds.
  const std::string kept = (DataFolder() + "/kept").Utf8();
  // The hard link and the file are one file until a new one takes the name; a write in place would
  // leave them equivalent and count as no replacement. The old link goes first, because creating a
  // link over an existing name fails.
  const auto replaces = [&] {
    std::filesystem::remove(kept);
    std::filesystem::create_hard_link(file, kept);
    hub->SaveSystem();
    return !std::filesystem::equivalent(file, kept);
  };
  // The file has to exist before replaces() can link to it.
  hub->SaveSystem();
  EXPECT_FALSE(replaces()) << "an unchanged record was written again";
  hub->SetHighScore(77);
  EXPECT_TRUE(replaces()) << "a changed record was not written";
  EXPECT_FALSE(replaces());
  {
    // Opened for reading and writing, the file is not truncated. The XOR flips all bits of one
    // byte, say 0x3C to 0xC3, so the content surely differs at the same length. The enclosing
    // block closes the stream, which flushes the damage before the next save.
    std::fstream damage(file, std::ios::binary | std::ios::in | std::ios::out);
    damage.seekg(10);
    const int byte = damage.get();
    damage.seekp(10);
    damage.put(static_cast<char>(byte ^ 0xFF));
  }
  // The record in memory has not changed since the last save, so the save must look at the file
  // itself to notice.
  EXPECT_TRUE(replaces()) << "a damaged file was left as it was";
  const auto reader = MakeRef<AppData>();
  ASSERT_TRUE(reader->LoadSystem());
  EXPECT_EQ(reader->GetHighScore(), 77);
}

TEST_F(SaveRecordTest, NoSystemRecordIsNotAnError) { EXPECT_FALSE(hub->LoadSystem()); }

TEST_F(SaveRecordTest, DamagedSystemRecordNamesItsFile) {
  // Kept in files, as the game keeps them.
  PivraPlugin::Install(MakeRef<DesktopPlugin>());
  RecordStore::SetPreferenceMode(true);
  Finally restore([] {
    RecordStore::SetPreferenceMode(false);
    PivraPlugin::Install(nullptr);
  });
  // A record enciphered with another key reads as damaged.
  const Bytes otherKey{1, 2, 3, 4};
  RecordStore::OpenRecordStore(AppData::RS_SYSTEM, nullptr, otherKey)
      ->WriteRecord(AppData::RSSYS_SYSSAVE, hub->sysSave_->ToByteArray());
  const String file = DataFolder() + "/records/" +
                      RecordStore::GetFileName(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE) + ".bin";
  // Proves that the path is the real one before the message is searched for it.
  ASSERT_TRUE(std::filesystem::is_regular_file(file.Utf8()));
  try {
    hub->LoadSystem();
    // FAIL returns from the test and does not throw, so the handler below doesn't catch it.
    FAIL() << "a damaged record loaded";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().Contains(file)) << e.Message().Utf8();
  }
}

// Number n has bit n % 32 of ints[19 + n / 32]: 37 is bit 5 of ints[20], 170 is bit 10 of
// ints[24], and 319 is the sign bit of ints[28].
TEST_F(SaveRecordTest, SeenWrestlersHaveOneBitEach) {
  hub->Find_chara(37);
  hub->Find_chara(170);
  EXPECT_EQ(hub->sysSave_->ints[20], 1 << 5);
  EXPECT_EQ(hub->sysSave_->ints[24], 1 << 10);
  hub->Find_chara(319);
  EXPECT_EQ(hub->sysSave_->ints[28], static_cast<int>(1u << 31));
  EXPECT_TRUE(hub->Is_findChara(37));
  EXPECT_FALSE(hub->Is_findChara(36));
  // 320 would fall in ints[29], still inside the array of 31, so the range needs a check of its
  // own.
  EXPECT_THROW(hub->Find_chara(320), IndexOutOfRangeException);
  EXPECT_THROW(hub->Is_findChara(-1), IndexOutOfRangeException);
}

TEST_F(SaveRecordTest, ErrorLogKeepsItsLast10240Units) {
  hub->sysSave_->strs[AppData::SYSSAVES_ERROR] = String(std::string(10000, 'a'));
  // 10000 and 500 units exceed the limit by 260, which must go from the oldest end.
  hub->AppendErrorLog(String(std::string(499, 'b')) + "c");
  const String log = hub->sysSave_->strs[AppData::SYSSAVES_ERROR];
  EXPECT_EQ(log.Length(), 10240);
  EXPECT_TRUE(log.EndsWith("bc"));
  EXPECT_TRUE(log.StartsWith("a"));
}

TEST_F(SaveRecordTest, GameFlagsAndSwitches) {
  EXPECT_FALSE(hub->Check_sysSaveGameFlag(AppData::SYSSAVEGAMEFLAG_PIVRAKUNZOU));
  hub->On_sysSaveGameFlag(1 | 4);
  EXPECT_TRUE(hub->Check_sysSaveGameFlag(4));
  hub->Off_sysSaveGameFlag(4);
  EXPECT_FALSE(hub->Check_sysSaveGameFlag(4));
  EXPECT_TRUE(hub->Check_sysSaveGameFlag(1));
  hub->Set_ending(true);
  EXPECT_TRUE(hub->Is_ending());
  // Both results fit 1 + slot, plus 2 for an automatic save.
  EXPECT_EQ(AppData::GameRecordNumber(0, false), 1);
  EXPECT_EQ(AppData::GameRecordNumber(1, true), 4);
}

}  // namespace

namespace {

TEST_F(SaveRecordTest, AFailedGameSaveLeavesTheSlotAsItWas) {
  hub->save_ = AppData::NewGameRecord();
  hub->eventNum_ = Array<int>(3);
  // Without a town map the first block cannot be written.
  EXPECT_ANY_THROW(hub->saveGame(false));
  EXPECT_EQ(hub->saveLine_, 1);
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_SAVE1_DATE], -1);
  EXPECT_FALSE(RecordStore::OpenRecordStore(AppData::RS_SYSTEM)->ExistRecord(AppData::RSSYS_SAVE1));
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_SAVEDATA_VERSION], AppData::SAVEDATA_VERSION);
  // These counters were null in the fresh record, so the save fills them in before its first
  // block. A failed save thus changes the record in memory, though not the stored slot or its
  // summary.
  EXPECT_EQ(hub->save_->pros[AppData::SAVEP_EVENT_NUM]->ints, hub->eventNum_);
}

}  // namespace
