/*
 * Carries a cleared game's progress into the next one through byte blocks kept in the system save.
 * Set_continueGameData writes the blocks and raises the count of clears, and
 * Reflect_continueGameData reads them back into the tables. Between the two calls the round-trip
 * tests start a new game and reset tables by hand, so that a value found afterwards must have come
 * from the record. The remaining tests build blocks themselves, in older, longer or damaged forms,
 * or make the write fail, to check that a failure leaves the earlier data in place.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/wrestlers/TrainingData.h"
#include "tests/game/state/StateFixture.h"

namespace {

using java::io::ByteArrayOutputStream;
using pivra::morla::util::StreamUtil;
using quilmar::data::ItemData;
using quilmar::data::TrainingData;
using quilmar::game::UserData;
using quilmar::main::AppData;

class CarryOverTest : public test::StateTest {
 protected:
  CarryOverTest() {
    hub.trainingData_ = Array<Ref<TrainingData>>(2);
    for (auto& row : hub.trainingData_) {
      row = MakeRef<TrainingData>();
      row->NewGame();
    }
  }
  // Returned by reference, so a test can replace a whole saved block by assignment.
  Bytes& Slot(int index) { return hub.sysSave_->bins[index]; }
  int64_t Money() { return hub.save_->lngs[AppData::SAVEL_MONEY]; }

  static Bytes Write(const std::function<void(java::io::OutputStream&)>& write) {
    ByteArrayOutputStream out;
    write(out);
    return out.ToByteArray();
  }
  // A wrestler record of a given version, with a type in slot 0 and no lists.
  static void WriteWrestler(java::io::OutputStream& os, const char* name, int version, int type,
                            int flags) {
    // The fields carry no tags and are read back by position, so their order and number must match
    // the reader exactly. One int too many or too few would shift everything behind it, including
    // the wrestlers that follow.
    StreamUtil::WriteString(os, name);
    StreamUtil::WriteString(os, "s");
    for (int p = 0; p < CharacterData::PARAMID_MAX; p++) StreamUtil::WriteInt(os, 100 + p);
    for (int t = 0; t < 3; t++) StreamUtil::WriteInt(os, t == 0 ? type : -1);
    for (int e = 0; e < 4; e++) StreamUtil::WriteInt(os, -1);
    for (int list = 0; list < 4; list++) StreamUtil::WriteInt(os, 0);
    // A version 100 record ends before this int, version 102 has this one, and version 103 has the
    // flags as well.
    if (version > 100) StreamUtil::WriteInt(os, 1);
    if (version > 102) StreamUtil::WriteInt(os, flags);
  }
  // The version stands here and not in the wrestlers' block, so the header decides how many ints
  // are read for each wrestler.
  static Bytes Header(int version, int count) {
    return Write([&](java::io::OutputStream& os) {
      StreamUtil::WriteInt(os, 3);
      StreamUtil::WriteInt(os, version);
      StreamUtil::WriteInt(os, count);
      StreamUtil::WriteInt(os, 0);
    });
  }
};

TEST_F(CarryOverTest, AClearedGameCarriesItsWrestlersIntoTheNext) {
  Person(3).Set_name("Grown");
  Person(3).param_[CharacterData::PARAMID_POWER] = 777;
  // One flag that is carried over and one that is not, raised together so that the read must tell
  // them apart.
  Person(3).On_gameFlag(CharacterData::GAMEFLAG_CONTINUEDATA_STARTEMPLOY |
                        CharacterData::GAMEFLAG_FIND_ONCE);
  Person(5).On_gameFlag(CharacterData::GAMEFLAG_FIND_ONCE);
  hub.faceImgData_[1]->state_ = 1;
  hub.trainingData_[1]->Set_lv(4);
  hub.itemData_[2]->On_gameFlag(ItemData::GAMEFLAG_COLLECTION_OK);
  state.Set_continueGameData();
  EXPECT_EQ(state.Get_continueGameNum(), 1);

  // The next game starts from the tables' own state.
  state.NewGame(true);
  // Faces, training rows and item flags are put back by hand; without this the checks below could
  // pass on values left from the old game.
  hub.faceImgData_[1]->state_ = 0;
  for (auto& row : hub.trainingData_) row->NewGame();
  hub.itemData_[2]->Off_gameFlag(ItemData::GAMEFLAG_COLLECTION_OK);
  TakeErrors();
  const int64_t money = Money();
  state.Reflect_continueGameData(false);
  // One clear is worth 5000, added to the money the new game starts with.
  EXPECT_EQ(Money(), money + 5000);
  EXPECT_EQ(Person(3).Get_name(0), "Grown");
  EXPECT_EQ(Person(3).param_[CharacterData::PARAMID_POWER], 777);
  EXPECT_TRUE(Person(3).Check_gameFlag(CharacterData::GAMEFLAG_CONTINUEDATA_STARTEMPLOY));
  // No other flag of the old game comes along.
  EXPECT_FALSE(Person(3).Check_gameFlag(CharacterData::GAMEFLAG_FIND_ONCE));
  EXPECT_FALSE(Person(5).Check_gameFlag(CharacterData::GAMEFLAG_FIND_ONCE));
  // The carried parameters come with full hit points, whatever maximum the new game gives him.
  EXPECT_EQ(Person(3).Get_gameHp(0), Person(3).Get_gameHpMax());
  EXPECT_EQ(hub.faceImgData_[1]->state_, 1);
  EXPECT_EQ(hub.trainingData_[1]->Get_lv(), 4);
  EXPECT_TRUE(hub.itemData_[2]->Check_gameFlag(ItemData::GAMEFLAG_COLLECTION_OK));

  // After the third clear the bonus is 15000.
  state.Set_continueGameData();
  // Two more writes bring the count from 1 to 3, and the bonus follows the count at the time of
  // reading.
  state.Set_continueGameData();
  const int64_t before = Money();
  state.Reflect_continueGameData(false);
  EXPECT_EQ(state.Get_continueGameNum(), 3);
  EXPECT_EQ(Money(), before + 15000);
}

TEST_F(CarryOverTest, TheTitleScreenReadsOnlyTheHeaderWrestlersAndFaces) {
  hub.faceImgData_[1]->state_ = 1;
  hub.trainingData_[0]->Set_lv(6);
  hub.itemData_[1]->On_gameFlag(ItemData::GAMEFLAG_COLLECTION_OK);
  Person(0).Set_name("Hero");
  state.Set_continueGameData();
  state.NewGame(true);
  hub.faceImgData_[1]->state_ = 0;
  for (auto& row : hub.trainingData_) row->NewGame();
  hub.itemData_[1]->Off_gameFlag(ItemData::GAMEFLAG_COLLECTION_OK);
  TakeErrors();
  const int64_t money = Money();
  // True selects the title screen's shorter read. The training level and the item flag are in the
  // record too, yet stay at their reset values, and no bonus is paid.
  state.Reflect_continueGameData(true);
  EXPECT_EQ(Money(), money);
  EXPECT_EQ(Person(0).Get_name(0), "Hero");
  EXPECT_EQ(hub.faceImgData_[1]->state_, 1);
  EXPECT_EQ(hub.trainingData_[0]->Get_lv(), 1);
  EXPECT_FALSE(hub.itemData_[1]->Check_gameFlag(ItemData::GAMEFLAG_COLLECTION_OK));
}

// Older records lack the last ints of each wrestler, and a record of a longer table has rows
// that are read and dropped.
TEST_F(CarryOverTest, OlderAndLongerRecordsReadWithoutShifting) {
  for (const int version : {100, 102, 103}) {
    Slot(AppData::SYSSAVEB_CONTINU_PARAM) = Header(version, 0);
    Slot(AppData::SYSSAVEB_CONTINU_CHARA) = Write([&](java::io::OutputStream& os) {
      // The block holds two rows more than the table. They must still be read through, but there
      // is no wrestler to receive them.
      StreamUtil::WriteInt(os, WRESTLERS + 2);
      for (int i = 0; i < WRESTLERS + 2; i++) {
        // Row 1 has a name of its own, so a read that slips by a row or a field shows up in the
        // checks.
        WriteWrestler(os, i == 1 ? "Second" : "Other", version, 0,
                      CharacterData::GAMEFLAG_CONTINUEDATA_STARTEMPLOY);
      }
    });
    state.NewGame(true);
    TakeErrors();
    state.Reflect_continueGameData(true);
    EXPECT_EQ(Person(1).Get_name(0), "Second") << version;
    EXPECT_EQ(Person(WRESTLERS - 1).Get_name(0), "Other") << version;
    // Parameter p was written as 100 + p, so 106 is the value from position 6.
    EXPECT_EQ(Person(1).param_[CharacterData::PARAMID_CHARM], 106) << version;
    EXPECT_EQ(Person(1).paramI_[CharacterData::PARAMI_SAVE_XLS_FACEIMG] == 1, version > 100);
    EXPECT_EQ(Person(1).Check_gameFlag(CharacterData::GAMEFLAG_CONTINUEDATA_STARTEMPLOY),
              version > 102);
  }
}

TEST_F(CarryOverTest, ADamagedBlockChangesNothingAndFails) {
  // A sound header, so that the failure comes from the wrestlers' block.
  Slot(AppData::SYSSAVEB_CONTINU_PARAM) = Header(103, 2);
  const auto wrestlers = [&](int type) {
    return Write([&](java::io::OutputStream& os) {
      StreamUtil::WriteInt(os, 2);
      // The first row is valid on purpose. If rows were applied as they are read, wrestler 0 would
      // already be called First when the second row fails.
      WriteWrestler(os, "First", 103, 0, 0);
      WriteWrestler(os, "Broken", 103, type, 0);
    });
  };
  const String name = Person(0).Get_name(0);
  // Both values lie just outside the range: the table's length is one past the last type, and -2
  // is one below the -1 that marks an empty type slot.
  for (const int type : {hub.typeData_.Length(), -2}) {
    Slot(AppData::SYSSAVEB_CONTINU_CHARA) = wrestlers(type);
    EXPECT_THROW(state.Reflect_continueGameData(true), IOException);
    EXPECT_EQ(Person(0).Get_name(0), name);
  }
  // A move outside the move table.
  Slot(AppData::SYSSAVEB_CONTINU_CHARA) = Write([&](java::io::OutputStream& os) {
    StreamUtil::WriteInt(os, 1);
    StreamUtil::WriteString(os, "Mover");
    StreamUtil::WriteString(os, "m");
    // Covers the parameters, the three types and the four ints after them, which leaves the reader
    // at the first list.
    for (int i = 0; i < CharacterData::PARAMID_MAX + 3 + 4; i++) StreamUtil::WriteInt(os, -1);
    StreamUtil::WriteInt(os, 1);
    StreamUtil::WriteInt(os, 3);
    // The list's one entry has three ints, and the first is the move's id, one past the end of the
    // move table.
    for (const int value : {hub.actionData_.Length(), 0, 1}) StreamUtil::WriteInt(os, value);
    for (int list = 0; list < 3; list++) StreamUtil::WriteInt(os, 0);
    StreamUtil::WriteInt(os, 0);
    StreamUtil::WriteInt(os, 0);
  });
  EXPECT_THROW(state.Reflect_continueGameData(true), IOException);
  EXPECT_EQ(Person(0).Get_name(0), name);
  // A count that the block cannot hold.
  Slot(AppData::SYSSAVEB_CONTINU_CHARA) = Write([](java::io::OutputStream& os) {
    // The count promises two wrestlers but one follows, so the reader runs out of bytes after a
    // row that was good.
    StreamUtil::WriteInt(os, 2);
    WriteWrestler(os, "First", 103, 0, 0);
  });
  EXPECT_THROW(state.Reflect_continueGameData(true), Exception);
  EXPECT_EQ(Person(0).Get_name(0), name);
  Slot(AppData::SYSSAVEB_CONTINU_CHARA) = Bytes(0);
  // The block claims 1 << 30 faces and holds none. The read has to fail without touching the first
  // face's state.
  Slot(AppData::SYSSAVEB_CONTINU_FACEIMG) =
      Write([](java::io::OutputStream& os) { StreamUtil::WriteInt(os, 1 << 30); });
  hub.faceImgData_[0]->state_ = 0;
  EXPECT_THROW(state.Reflect_continueGameData(true), IOException);
  EXPECT_EQ(hub.faceImgData_[0]->state_, 0);
}

// A failure while the record is made leaves the old record and the count as they were.
TEST_F(CarryOverTest, AFailedWriteKeepsTheOldRecord) {
  state.Set_continueGameData();
  // Copies are kept so that the comparison still works if a block were changed in place.
  const Bytes header = Slot(AppData::SYSSAVEB_CONTINU_PARAM).Clone();
  const Bytes wrestlers = Slot(AppData::SYSSAVEB_CONTINU_CHARA).Clone();
  // Gives a new record different contents from the old one, so an overwritten wrestlers' block
  // would be noticed.
  Person(2).Set_name("Changed");
  // Without the training table the record cannot be completed.
  hub.trainingData_ = nullptr;
  EXPECT_THROW(state.Set_continueGameData(), Exception);
  EXPECT_EQ(state.Get_continueGameNum(), 1);
  EXPECT_TRUE(Slot(AppData::SYSSAVEB_CONTINU_PARAM).SameElements(header));
  EXPECT_TRUE(Slot(AppData::SYSSAVEB_CONTINU_CHARA).SameElements(wrestlers));
}

}  // namespace
