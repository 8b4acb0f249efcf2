/*
 * Checks the byte record that the game state writes and reads back, and the values a reset
 * restores. The round-trip tests put `state` into a known condition, turn it into bytes with
 * Record and hand those bytes, whole or altered, to Read, which fills the same object. Because
 * writer and reader share that object, a test resets or changes it in between, so that a matching
 * value must have come from the record. The altered records are edited at offsets summed by hand
 * from the layout, so a change to the order or width of the stored values has to be carried into
 * those sums.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using pivra::morla::util::StreamUtil;
using quilmar::game::UserData;

class StateRecordTest : public test::RowsTest {
 protected:
  // Three rows give the ids 0 to 2, which makes 3 the first id outside the table in the damaged
  // cases below.
  StateRecordTest() { LoadPeople({PersonRow(0), PersonRow(1), PersonRow(2)}); }
  // Runs ahead of the base destructor, so the state is reset while the base fixture is still
  // whole.
  ~StateRecordTest() override { state.Init(); }

  Bytes Record() {
    ByteArrayOutputStream out;
    state.Serialize(out);
    return out.ToByteArray();
  }
  void Read(const Bytes& bytes) {
    ByteArrayInputStream in(bytes);
    state.Deserialize(in);
  }
  // The offset of the member list in a record of a fresh state with `members` members:
  // everything after it is fixed.
  static int TailLength(int members) { return 2 + 2 * members + 2 + 2 + 2 + 2 + 17 * 4; }
};

TEST_F(StateRecordTest, AFreshStateReadsBackToTheSameBytes) {
  state.Init();
  const Bytes first = Record();
  // researchPoint_ {10, 20}, then the popularity 10, all big-endian.
  ASSERT_GE(first.Length(), 12);
  EXPECT_EQ(first[3], 10);
  EXPECT_EQ(first[7], 20);
  EXPECT_EQ(first[11], 10);
  // The record holds a null text here. Overwriting it first shows that reading puts the null back
  // instead of skipping absent texts.
  state.paramS_[3] = "changed";
  Read(first);
  EXPECT_FALSE(state.paramS_[3]);
  EXPECT_TRUE(Record().SameElements(first));
}

TEST_F(StateRecordTest, ABusyStateReadsBackToTheSameBytes) {
  state.Init();
  state.researchPoint_[1] = 77;
  // -40000 does not fit in sixteen bits, so it comes back intact only if this value keeps more
  // than two bytes.
  state.records_[1][11][5][1] = -40000;
  state.addTPPList_.AddElement(Array<int>{10, -3, 1});
  state.paramI_[UserData::PARAMI_CAMERASCALE_PINCH] = 120;
  state.paramS_[0] = "log";
  state.timeEventList_.AddElement(Array<int>{1, 2, 3});
  // An empty array inside the list has to keep its place and its length of 0.
  state.timeEventList_.AddElement(Array<int>(0));
  state.testLog_ = "日付\t";
  state.timeDay_[0][4] = 200;
  state.monthDispDataHighFlg_[7] = true;
  state.roleCharaDataList_[3].AddElement(hub.characterData_[2]);
  state.memberPlayerDataList_.AddElement(hub.characterData_[1]);
  state.bonusReportList_.AddElement(Array<int>{1, 0, 2, 3, 0, 0, 0, 0, 0, 0});
  state.mpotParam_[16] = 9;
  const Bytes first = Record();
  state.Init();
  Read(first);
  EXPECT_EQ(state.researchPoint_[1], 77);
  EXPECT_EQ(state.addTPPList_[0][1], -3);
  ASSERT_EQ(state.memberPlayerDataList_.Size(), 1);
  // A member is stored as a two-byte id, and reading has to turn it back into the table's own
  // object.
  EXPECT_EQ(state.memberPlayerDataList_[0], hub.characterData_[1]);
  EXPECT_TRUE(Record().SameElements(first));
}

TEST_F(StateRecordTest, AShortParameterListLeavesTheLaterSlotsAtZero) {
  state.Init();
  ByteArrayOutputStream out;
  state.Serialize(out);
  Bytes bytes = out.ToByteArray();
  // Rewrite the count of the parameter list (after 4 + 16 + 4 + 1152 + 2 + 112 bytes) as 10.
  const int at = 4 * 2 + 4 * 5 + 288 * 4 + 2 + 28 * 2;
  ASSERT_EQ(bytes[at], 1);  // 278 = 0x0116
  ASSERT_EQ(bytes[at + 1], 0x16);
  // 278 - 10 = 268 parameters of four bytes each are dropped, so the record shrinks by 1072 bytes.
  Bytes shorter(bytes.Length() - 268 * 4);
  for (int i = 0; i < at; i++) shorter[i] = bytes[i];
  shorter[at] = 0;
  shorter[at + 1] = 10;
  // Everything behind the count moves up by 1072 bytes. The ten values that remain are those of
  // the old slots 268 to 277, and the fields after the list line up again.
  for (int i = at + 2; i < shorter.Length(); i++) shorter[i] = bytes[i + 268 * 4];
  // A leftover value, so the zero expected below shows that reading clears slots the short list
  // does not reach.
  state.paramI_[UserData::PARAMI_CAMERASCALE_PINCH] = 5;
  Read(shorter);
  EXPECT_EQ(state.paramI_.Length(), UserData::PARAMI_MAX);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_CAMERASCALE_PINCH], 0);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_REPORT_OBJID1], 0);
}

// A damaged record fails the load and leaves the fixed arrays as they were.
TEST_F(StateRecordTest, ACutOrDamagedRecordFailsTheLoad) {
  state.Init();
  state.memberPlayerDataList_.AddElement(hub.characterData_[0]);
  const Bytes good = Record();
  // With one member the tail is 2 + 2 + 8 + 68 = 80 bytes. Skipping the two-byte count gives the
  // high byte of the first id.
  const int memberId = good.Length() - TailLength(1) + 2;
  struct Case {
    const char* what;
    int at;
    int8_t value;
  };
  const Case cases[] = {
      {"a wrestler id outside the table", memberId + 1, 3},
      {"a negative wrestler id", memberId, -1},
      {"a negative member count", memberId - 2, -1},
  };
  for (const Case& c : cases) {
    Bytes bad = good.Clone();
    bad[c.at] = c.value;
    EXPECT_THROW(Read(bad), IOException) << c.what;
  }
  // Three bytes less end the record inside its last four-byte value.
  Bytes cut(good.Length() - 3);
  for (int i = 0; i < cut.Length(); i++) cut[i] = good[i];
  EXPECT_THROW(Read(cut), Exception);
  // An oversized count of a fixed array: the log counters hold 52. Their count follows the
  // parameters, ten null texts, an empty list and an empty log.
  const int counters = 4 * 2 + 4 * 5 + 288 * 4 + 2 + 28 * 2 + 2 + 278 * 4 + 2 + 10 * 4 + 2 + 4;
  // The sum puts the count at byte 2400, so its low byte is at 2401. One more than 52 must be
  // refused, not written past the array.
  ASSERT_EQ(good[counters + 1], 52);
  Bytes big = good.Clone();
  big[counters + 1] = 53;
  EXPECT_THROW(Read(big), IOException);
}

// A new game in the same run starts from the popularity record and visitor lists of nobody.
TEST_F(StateRecordTest, InitForgetsThePopularityRecordAndTheVisitorKinds) {
  state.townPopuarPointStock_ = 5;
  state.townPopuarMaxRecord_ = 300;
  state.townPopuarMaxRecord_old_ = 250;
  state.guestDataList.AddElement(hub.characterData_[1]);
  state.passengerDataList.AddElement(hub.characterData_[2]);
  state.randomCharaDataList = Vector<Ptr<CharacterData>>{hub.characterData_[0]};
  state.Init();
  EXPECT_EQ(state.townPopuarPointStock_, 0);
  EXPECT_EQ(state.townPopuarMaxRecord_, 0);
  EXPECT_EQ(state.townPopuarMaxRecord_old_, 0);
  EXPECT_TRUE(state.guestDataList.IsEmpty());
  EXPECT_TRUE(state.passengerDataList.IsEmpty());
  // This list goes back to null, while the two above become empty lists.
  EXPECT_FALSE(state.randomCharaDataList);
  EXPECT_EQ(state.townPopuarPoint_, 10);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_TICKET_PRICE], 100);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_DEVEL_RECIPEDATAID], -1);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_WEATHER_ID], UserData::WEATHERID_SUNNY);
  EXPECT_EQ(state.mpotParam_[UserData::MPOTP_POTLV], 1);
}

}  // namespace
