// Game data rows: their request and stored forms, and storing, fetching, counting, searching and
// ranking them against a live quilmar-serve on 127.0.0.1.
#include <string>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/services/client/GameDataRecord.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/Settings.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ServeFixture.h"
#include "tests/support/TestService.h"

namespace test {
namespace {

using pivra::morla::io::Http;
using pivra::morla::system::GameDataRecord;
using pivra::morla::system::PivraBase;
using pivra::morla::util::StreamUtil;

// Checks game data rows at two levels. The GameDataForms tests need no server: they compare the
// bytes and text that rows, columns and conditions turn into, and read them back. The GameDataTest
// tests log in first and then store rows on a live server and fetch, number, search and rank them.
// The friend id from that login is kept in own and names the player whose rows the later calls ask
// for.
std::string Text(const Bytes& bytes) {
  return bytes ? std::string(bytes.begin(), bytes.end()) : std::string("<null>");
}
Bytes Of(const std::string& text) { return Bytes::CopyOf(text); }

// Blanks go between the bytes and not after the last, so the expected strings have no blank at the
// end.
std::string Hex(const Bytes& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (const uint8_t b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

TEST(GameDataForms, ANewTextRowPacksIntoTheRequestBodyByteForByte) {
  GameDataRecord record(7, 1, true);
  record.Add("s1", "abc");
  java::io::ByteArrayOutputStream body;
  StreamUtil::WriteInt(body, 1);
  record.Copy(true).Pack(body);
  // After the count written above come -1 for the unset user id, friend id 7, number 1 and one
  // entry. The name takes two bytes, 73 31. The value takes five and not three, because the text
  // is sent inside quotes, 27 at either end.
  EXPECT_EQ(Hex(body.ToByteArray()),
            "00 00 00 01 FF FF FF FF 00 00 00 07 00 00 00 01 00 00 00 01 "
            "00 00 00 02 73 31 00 00 00 05 27 61 62 63 27");
  EXPECT_TRUE(StreamUtil::TranslateEnable) << "packing leaves the translation off";
}

TEST(GameDataForms, ColumnTypesAndServerFormsFollowTheColumnName) {
  struct Case {
    const char* table;
    const char* column;
    int type;
  };
  // In t_gamedata 1 marks text, 2 data and 0 the rest; -1 means that the table or column is not
  // known. Blanks around a name are ignored. An "s" followed by digits is text, so "s12" gives 1
  // while "sx" falls through to 0.
  const Case cases[] = {
      {"t_gamedata", "country", 1}, {"t_gamedata", " s_name ", 1}, {"t_gamedata", "str_x", 1},
      {"t_gamedata", "s12", 1},     {"t_gamedata", "sx", 0},       {"t_gamedata", "d3_save", 2},
      {"t_gamedata", "dat", 2},     {"t_gamedata", "v0", 0},       {"t_user", "name", 1},
      {"t_user", "level", -1},      {"t_other", "s1", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PivraBase::GetColumnType(c.table, c.column), c.type) << c.table << "." << c.column;
  }
  EXPECT_EQ(PivraBase::GetColumnType(nullptr, "s1"), -1);

  // Text is trimmed, its quotes are doubled and the whole is put in quotes.
  EXPECT_EQ(Text(PivraBase::ToDBValue("t_gamedata", "s1", Of(" O'Neil "))), "'O''Neil'");
  // This one text goes out bare, since in quotes it would be stored as the words themselves.
  EXPECT_EQ(Text(PivraBase::ToDBValue("t_gamedata", "s1", Of("CURRENT_TIMESTAMP()"))),
            "CURRENT_TIMESTAMP()");
  EXPECT_EQ(Text(PivraBase::ToDBValue("t_gamedata", "v1", Of("12"))), "12");
  // Null stays null and does not become an empty quoted text.
  EXPECT_FALSE(PivraBase::ToDBValue("t_gamedata", "s1", nullptr));

  // Data that does not shrink goes behind a 0; data that does behind a 1, and comes back.
  EXPECT_EQ(Hex(PivraBase::ToDBValue("t_gamedata", "d1", Of("ab"))), "00 61 62");
  const Bytes long_ = Of(std::string(400, 'z'));
  const Bytes packed = PivraBase::ToDBValue("t_gamedata", "d1", long_);
  // The round trip below proves the expanding path only if the 400 equal bytes really shrank.
  ASSERT_LT(packed.Length(), long_.Length());
  EXPECT_EQ(packed[0], 1);
  EXPECT_EQ(Text(PivraBase::FromDBValue("t_gamedata", "d1", packed)), Text(long_));
  // The length is given because a string built from the bare literal would end at the leading
  // zero.
  EXPECT_EQ(Text(PivraBase::FromDBValue("t_gamedata", "d1", Of(std::string("\0ab", 3)))), "ab");
  // Empty data has no leading mark to read, and comes back empty.
  EXPECT_EQ(PivraBase::FromDBValue("t_gamedata", "d1", Bytes(0)).Length(), 0);
  // These two bytes are not valid UTF-8; they must come back as they were, without replacement
  // characters.
  const Bytes broken = Of("\xff\xfe");
  EXPECT_EQ(Text(PivraBase::FromDBValue("t_gamedata", "s1", broken)), Text(broken));

  // Only values of text columns gain quotes, so n=5 stays bare. A term without a name or without a
  // value passes through unchanged.
  EXPECT_EQ(PivraBase::CorrectWhereGameData("s1=abc, n=5,=5,s1=,s2<>x").Utf8(),
            "s1='abc', n=5,=5,s1=,s2<>'x'");
  // Each name is trimmed, but the empty one between the two commas is kept.
  EXPECT_EQ(PivraBase::CorrectGetGameData(" a , b,,c ").Utf8(), "a,b,,c");
  EXPECT_FALSE(PivraBase::CorrectWhereGameData(nullptr));
}

TEST(GameDataForms, EntriesAddFetchAndCopyAsTheirKindAsks) {
  // An entry splits at its first "=", so the value of s1 keeps the second one and its leading
  // blank. A name without "=" is one to fetch, and v1 given twice makes one entry.
  GameDataRecord record(3, 2, " v0=5 , s1 = hi=there ,v1,v1,a.b=9", false);
  EXPECT_EQ(record.GetInteger("v0"), 5);
  EXPECT_EQ(record.GetString("s1").Utf8(), " hi=there");
  EXPECT_FALSE(record.Contains("v1")) << "a name to fetch is not there before it came";
  record.Acquire("v1", Of("77"));
  EXPECT_EQ(record.GetValue("v1"), 77);
  // A missing name does not throw; it gives the smallest value of the type asked for.
  EXPECT_EQ(record.GetInteger("missing"), INT32_MIN);
  EXPECT_EQ(record.GetValue("missing"), INT64_MIN);
  record.Add("v0", int64_t{6});
  EXPECT_EQ(record.GetInteger("v0"), 6) << "a second value replaces the first";
  record.Add("s1", "text");
  EXPECT_THROW(record.GetInteger("s1"), Exception);

  const GameDataRecord sets = record.Copy(true);
  // Copy(true) takes the entries that carry a value to store, here v0 and s1. Copy(false) takes
  // the names to fetch, which still include v1 after its value was acquired. The dotted name is in
  // neither, though the record itself counts it as its fourth.
  ASSERT_EQ(sets.GetNames().Length(), 2) << sets.ToString();
  EXPECT_FALSE(sets.Contains("a.b")) << "a dotted name is never sent";
  EXPECT_EQ(record.Copy(false).GetNames().Length(), 1);
  EXPECT_EQ(record.GetNames().Length(), 4);
  EXPECT_EQ(sets.GetUserId(), -1);

  java::io::ByteArrayOutputStream os;
  record.Serialize(os);
  GameDataRecord back;
  java::io::ByteArrayInputStream in(os.ToByteArray());
  back.Deserialize(in);
  EXPECT_EQ(back.ToString().Utf8(), record.ToString().Utf8());
  EXPECT_EQ(back.GetValue("v1"), 77) << "the acquired mark is kept";
  EXPECT_EQ(back.GetFriendId(), 3);
}

class GameDataTest : public MachineTest {
 protected:
  GameDataTest() : MachineTest({.realClock = true, .realHttp = true}) {
    Http::Reset();
    serve.Start();
    machine.settings().Set("service.url", serve.Url());
    client.SetHost(serve.Url());
    // A real login is needed here, because the rows are stored under the player and own comes from
    // it.
    EXPECT_TRUE(client.ConnectLogin(true, false));
    own = client.GetFriendIdInt();
  }
  ~GameDataTest() override {
    Http::Reset();
    // ClockTime is shared by the whole process, so it does not go away with the fixture.
    pivra::morla::util::ClockTime::Destroy();
  }

  ServeFixture serve;
  TestService client;
  int own = 0;
};

TEST_F(GameDataTest, RowsAreStoredChangedAndFetchedBackInTheCallersOrder) {
  const std::string save(300, 'q');
  // Row 5 stands before row 1 on purpose: the reply must keep this order, while the list of
  // numbers further down comes back ascending.
  Array<GameDataRecord> rows(2);
  rows[0] = GameDataRecord(5, true);
  rows[0].Add("s1", "O'Neil");
  rows[0].Add("v0", 40);
  rows[0].Add("d1", Of(save));
  rows[1] = GameDataRecord(1, true);
  rows[1].Add("v0", 10);
  // A name without a value asks for the column in the reply; row 1 has none, so its text is null.
  rows[1].Add("s1");
  const Array<GameDataRecord> stored = PivraBase::ConnectGameData(rows);
  ASSERT_EQ(stored.Length(), 2);
  EXPECT_EQ(stored[0].GetNumber(), 5);
  EXPECT_EQ(stored[1].GetNumber(), 1);
  EXPECT_TRUE(stored[0].Exist() && stored[1].Exist());
  EXPECT_EQ(stored[1].GetString("s1"), nullptr) << "row 1 has no text yet";

  GameDataRecord change(own, 1, "v0=11", false);
  // The reply is not looked at; the later fetch of row 1 shows whether 11 replaced 10.
  PivraBase::ConnectGameData(change);

  GameDataRecord fetch(own, 5, "s1,v0,d1", false);
  const GameDataRecord fetched = PivraBase::ConnectGameData(fetch);
  EXPECT_TRUE(fetched.Exist());
  EXPECT_EQ(fetched.GetString("s1").Utf8(), "O'Neil");
  EXPECT_EQ(fetched.GetInteger("v0"), 40);
  EXPECT_EQ(Text(fetched.GetData("d1")), save) << "the data column comes back expanded";
  EXPECT_EQ(PivraBase::ConnectGameData(GameDataRecord(own, 1, "v0", false)).GetInteger("v0"), 11);
  // A row that does not exist raises nothing; the record comes back without the column.
  EXPECT_FALSE(PivraBase::ConnectGameData(GameDataRecord(own, 9, "v0", false)).Contains("v0"))
      << "no row 9";

  const Array<int> numbers = PivraBase::ConnectGameDataNumbers(nullptr);
  ASSERT_EQ(numbers.Length(), 2);
  EXPECT_EQ(numbers[0], 1);
  EXPECT_EQ(numbers[1], 5);
}

TEST_F(GameDataTest, SearchAndRankingReadRowsByConditionAndColumn) {
  for (int n = 1; n <= 3; n++) {
    GameDataRecord row(n, true);
    row.Add("v0", n * 10);
    row.Add("s1", n == 2 ? "it's two" : "other");
    PivraBase::ConnectGameData(row);
  }
  // The condition is passed without quotes, and its apostrophe must survive the quoting; only row
  // 2 matches, with v0 = 20.
  const Array<GameDataRecord> found =
      PivraBase::ConnectGameDataSearch("number, v0", "s1=it's two", nullptr, 10, 0);
  ASSERT_EQ(found.Length(), 1);
  EXPECT_EQ(found[0].GetFriendId(), own);
  EXPECT_EQ(found[0].GetNumber(), 2);
  EXPECT_EQ(found[0].GetInteger("v0"), 20);

  // The limit of 2 cuts the first list to the values 30 and 20, ranked 1 and 2. The second list
  // holds all three rows of the player, untouched by the limit.
  const auto ranked = PivraBase::ConnectGameDataRanking(own, "v0", "v0>0", "v0", 2, true, nullptr);
  ASSERT_EQ(ranked.Length(), 2);
  ASSERT_EQ(ranked[0].Length(), 2);
  EXPECT_EQ(ranked[0][0].GetInteger("v0"), 30);
  EXPECT_EQ(ranked[0][0].GetInteger("_rank"), 1);
  EXPECT_EQ(ranked[0][1].GetInteger("_rank"), 2);
  EXPECT_EQ(ranked[1].Length(), 3) << "every row of the player's own";
}

TEST_F(GameDataTest, OfflineEveryCallAnswersWithoutARequest) {
  PivraBase::SetOfflineMode(true);
  GameDataRecord row(own, 1, "v0=1", true);
  // Offline the record's own value is handed back, as if it had been stored.
  EXPECT_EQ(PivraBase::ConnectGameData(row).GetInteger("v0"), 1);
  EXPECT_EQ(PivraBase::ConnectGameDataNumbers(nullptr).Length(), 0);
  EXPECT_EQ(PivraBase::ConnectGameDataSearch(nullptr, nullptr, nullptr, 5, 0).Length(), 0);
  // The ranking still gives both lists, so index 1 can be read offline too.
  EXPECT_EQ(
      PivraBase::ConnectGameDataRanking(own, nullptr, nullptr, "v0", 5, true, nullptr)[1].Length(),
      0);
  // The mode is static and would otherwise stay on for the tests that follow.
  PivraBase::SetOfflineMode(false);
  // The count is taken for this one script, since the fixture's login has already reached the
  // server.
  EXPECT_EQ(serve.Server().Arrived("gamedata.php"), 0u);
}

}  // namespace
}  // namespace test
