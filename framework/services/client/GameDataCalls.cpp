// Game data on the service: storing, fetching, counting, searching and ranking rows of named
// values, and the server form of their values.
#include <string>
#include <vector>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/services/client/GameDataRecord.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/codec/Compressor.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system {
namespace {

using common::cfg::Config;
using util::Log;
using util::StreamUtil;

constexpr const char* SCRIPT = "gamedata.php";
constexpr const char* DEFAULT_TABLE = "t_gamedata";
constexpr const char* DEFAULT_COLUMNS = "friendid,number,v0";

// Null stays null and an empty array becomes an empty text, so callers can still tell a missing
// value from an empty one.
String TextOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : String(nullptr);
}

// Only the ASCII digits 0 to 9 pass. An empty text is refused, so a letter with nothing behind it
// is never taken for a numbered name.
bool Digits(const String& text) {
  if (text.IsEmpty()) return false;
  for (const char16_t unit : text.Units()) {
    if (unit < u'0' || unit > u'9') return false;
  }
  return true;
}

// "s", "str" or "s12" for the letter "s".
bool Prefixed(const String& first, char16_t letter, const char* word) {
  if (first == String(word) || first == String::Of(letter)) return true;
  // Everything behind the letter has to be digits: "s12" passes, while "sx" and "str1" do not.
  return first.Length() > 1 && first[0] == letter && Digits(first.Substring(1));
}

// Decodes each sequence in full instead of only looking at its lead byte, so that overlong forms,
// surrogates and codes above 0x10FFFF are refused too.
bool ValidUtf8(const Bytes& bytes) {
  int i = 0;
  const int n = bytes.Length();
  while (i < n) {
    const uint8_t b = bytes[i];
    int more = 0;
    uint32_t code = 0;
    if (b < 0x80) {
      i++;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      more = 1;
      code = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      more = 2;
      code = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      more = 3;
      code = b & 0x07;
    } else {
      return false;
    }
    // i + more is the index of the last byte this sequence needs. With the two bytes E2 82, more
    // is 2 and 0 + 2 > 1, so the cut-off sequence is refused before the loop reads past the end.
    if (i + more > n - 1) return false;
    for (int k = 1; k <= more; k++) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (bytes[i + k] & 0x3F);
    }
    // The smallest code that needs 1, 2 or 3 further bytes, indexed by more. C0 80 decodes to 0,
    // which is below 0x80, and is refused as overlong.
    const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

// The order of the names matters: search and ranking rows carry no names, so ReadColumns pairs
// values with this list by position.
Array<String> ColumnNames(const String& get) {
  Array<String> names = get.Split(",");
  for (String& name : names) name = name.Trim();
  return names;
}

// A row of a search or a ranking: the values of the columns asked for, as the server sent them.
void ReadColumns(java::io::InputStream& in, const Array<String>& names, GameDataRecord& record) {
  // Each value is a length followed by its bytes. One has to be read for every name, in order, or
  // the values behind it land under the wrong columns. FromDBValue is not applied here.
  for (const String& name : names) {
    record.Add(name, StreamUtil::Read(in, StreamUtil::ReadInt(in)));
  }
}

// Callers that put this first drop the leading character of the joined query, because "?" already
// opens it.
String TableQuery(const String& table) { return PivraBase::MakeQuery("tbname", table); }

}  // namespace

// Tells how a value is written for the server: 1 is quoted text, 2 is bytes behind a flag byte, 0
// goes as it is. -1 means a null argument or a table or column not known here; ToDBValue and
// FromDBValue pass such values through just like type 0.
int PivraBase::GetColumnType(const String& table, const String& column) {
  if (!table || !column) return -1;
  const String name = column.Trim();
  if (table == DEFAULT_TABLE) {
    if (name == "country" || name == "ins_date" || name == "login" || name == "upload") return 1;
    // Only the part before the first underscore decides. "s1_title" gives "s1" and type 1,
    // "d_save" gives "d" and type 2, "v0" gives type 0. The names tested above would come out as 0
    // by this rule, which is why they are listed first.
    const String first = name.Split("_")[0];
    if (Prefixed(first, u's', "str")) return 1;
    if (Prefixed(first, u'd', "dat")) return 2;
    return 0;
  }
  if (table == "t_user") return name == "name" ? 1 : -1;
  return -1;
}

// Builds the server form of one value. GameDataRecord::Pack uses it for request bodies and
// CorrectWhereGameData for conditions, so both write text in the same way. Null stays null and is
// not turned into an empty quoted text.
Bytes PivraBase::ToDBValue(const String& table, const String& name, const Bytes& value) {
  if (!value) return nullptr;
  switch (GetColumnType(table, name)) {
    case 2: {
      Bytes packed;
      try {
        packed = util::Compressor::Compress(value);
      } catch (const Exception& e) {
        // A failed compression does not stop the request: packed becomes null and the plain bytes
        // are sent with flag 0.
        Log::Info("A value goes to the service uncompressed", e);
        packed = nullptr;
      }
      // Compression has to gain at least one byte to be used. 100 bytes that pack to 60 go out as
      // 61 bytes with flag 1; if they pack to 100, the original goes out as 101 bytes with flag 0.
      const bool shorter = packed && packed.Length() < value.Length();
      const Bytes body = shorter ? packed : value;
      Bytes out(body.Length() + 1);
      out[0] = shorter ? 1 : 0;
      for (int i = 0; i < body.Length(); i++) out[i + 1] = body[i];
      return out;
    }
    case 1: {
      String text = TextOf(value).Trim();
      // The timestamp call has to stay bare, since in quotes it would be ordinary text. Any other
      // text is quoted with its inner quotes doubled: O'Neil becomes 'O''Neil'. Blanks around the
      // value are already gone through Trim.
      if (text != "CURRENT_TIMESTAMP()") text = "'" + text.Replace("'", "''") + "'";
      return Bytes::CopyOf(text.Utf8());
    }
    default: return value;
  }
}

// Undoes the flag byte of type 2. For type 1 no quotes are removed, as those belong to the request
// form only.
Bytes PivraBase::FromDBValue(const String& table, const String& name, const Bytes& value) {
  if (!value) return nullptr;
  switch (GetColumnType(table, name)) {
    case 2: {
      // An empty value has no flag byte to take off; without this return the array below would be
      // made with a length of -1.
      if (value.Length() == 0) return value;
      Bytes rest(value.Length() - 1);
      for (int i = 1; i < value.Length(); i++) rest[i - 1] = value[i];
      // Only flag 1 marks compressed bytes. With any other flag the remaining bytes are returned
      // unchanged.
      return value[0] == 1 ? util::Compressor::Expand(rest) : rest;
    }
    case 1:
      // Bytes that do not decode are handed back as received rather than sent through a String.
      if (!ValidUtf8(value)) return value;
      return Bytes::CopyOf(TextOf(value).Utf8());
    default: return value;
  }
}

// Trims the names so that the query and the later reading by position use the same list: "friendid
// , v0" becomes "friendid,v0". Null stays null, which lets callers put in their default first.
String PivraBase::CorrectGetGameData(const String& get) {
  if (!get) return nullptr;
  return String::Join(",", ColumnNames(get));
}

// Quotes the right side of each comma-separated term whose column holds text, and leaves the other
// terms alone: "pid=3,s1=abc" becomes "pid=3,s1='abc'". Values are expected unquoted, because a
// quote already there is doubled as part of the text.
String PivraBase::CorrectWhereGameData(const String& where) {
  if (!where) return nullptr;
  Array<String> terms = where.Split(",");
  // The longer operators have to come before "=". If "=" were tried first, "s_a<=>b" would be
  // split into the column "s_a<" and the value ">b".
  static const char* const OPERATORS[] = {"<=>", "<>", "!=", "="};
  for (String& term : terms) {
    for (const char* op : OPERATORS) {
      const String mark = op;
      const int at = term.IndexOf(mark);
      if (at < 1 || at == term.Length() - 1) continue;
      const String left = term.Substring(0, at);
      if (GetColumnType(DEFAULT_TABLE, left) != 1) continue;
      const String right = term.Substring(at + mark.Length());
      term = left + mark + TextOf(ToDBValue(DEFAULT_TABLE, left, Bytes::CopyOf(right.Utf8())));
      // One operator per term. The value just quoted may itself contain "=", and another pass
      // would split the rewritten term again.
      break;
    }
  }
  return String::Join(",", terms);
}

GameDataRecord PivraBase::ConnectGameData(const GameDataRecord& record) {
  return ConnectGameData(nullptr, record);
}

GameDataRecord PivraBase::ConnectGameData(const String& table, const GameDataRecord& record) {
  Array<GameDataRecord> one(1);
  one[0] = record;
  // Index 0 always exists, because the array form returns either the array it was given or clones
  // of the same length.
  return ConnectGameData(table, one)[0];
}

Array<GameDataRecord> PivraBase::ConnectGameData(const Array<GameDataRecord>& records) {
  return ConnectGameData(nullptr, records);
}

// Sends the values to set and the names to get of all records in one request, then fills the
// answer into clones. Results stand in the caller's order, not in the sorted one, and the records
// passed in are not changed. When offline, with nothing to send or without an answer, the given
// array itself is returned.
Array<GameDataRecord> PivraBase::ConnectGameData(const String& table,
                                                 const Array<GameDataRecord>& records) {
  if (!records || records.Length() == 0 || OfflineMode()) return records;
  // Rows by owner and number; equal keys keep their order.
  std::vector<int> order;
  for (int i = 0; i < records.Length(); i++) order.push_back(i);
  const auto key = [&](int i) {
    // The cast comes before the multiplication, so a large friend id does not overflow an int.
    // Friend 7 with number 2 gives 7002; numbers from 0 to 999 keep the rows of one friend
    // together.
    return static_cast<int64_t>(records[i].GetFriendId()) * 1000 + records[i].GetNumber();
  };
  for (size_t i = 1; i < order.size(); i++) {
    for (size_t j = i; j > 0 && key(order[j - 1]) > key(order[j]); j--) {
      std::swap(order[j - 1], order[j]);
    }
  }
  std::vector<GameDataRecord> groups[3];  // set, upd, get
  for (const int i : order) {
    GameDataRecord values = records[i].Copy(true);
    // Copy(true) leaves out names with a dot, so a record may end up with nothing to write and
    // then joins neither group.
    if (!values.Entries().empty()) groups[records[i].IsInsert() ? 0 : 1].push_back(values);
  }
  // A record that both sets and gets goes into two groups, once with its values and once with its
  // names.
  for (const int i : order) {
    GameDataRecord names = records[i].Copy(false);
    if (!names.Entries().empty()) groups[2].push_back(names);
  }
  static const char* const MODES[] = {"set", "upd", "get"};
  java::io::ByteArrayOutputStream body;
  String mode = "";
  for (int g = 0; g < 3; g++) {
    // An empty group adds neither a mode name nor a count, so the two stay in step. With inserts
    // and names only, mode is "set,get" and the body holds a count and records for each, in that
    // order.
    if (groups[g].empty()) continue;
    mode = mode.IsEmpty() ? String(MODES[g]) : mode + "," + MODES[g];
    StreamUtil::WriteInt(body, static_cast<int>(groups[g].size()));
    for (const GameDataRecord& copy : groups[g]) copy.Pack(body);
  }
  if (mode.IsEmpty()) return records;

  const Array<Bytes> parts =
      Connect(String(SCRIPT) + "?" + MakeQuery("mode", mode).Substring(1) + TableQuery(table),
              body.ToByteArray(), true, true);
  if (!parts || parts.Length() == 0) return records;
  Array<GameDataRecord> clones(records.Length());
  for (int i = 0; i < records.Length(); i++) {
    clones[i] = records[i].Clone();
    // Nothing exists until the server sends its row, so a record without a part in the answer
    // comes back with exist false.
    clones[i].SetExist(false);
  }
  for (const Bytes& part : parts) {
    if (!part || part.Length() == 0) continue;
    java::io::ByteArrayInputStream in(part);
    const int userId = StreamUtil::ReadInt(in);
    const int friendId = StreamUtil::ReadInt(in);
    const int number = StreamUtil::ReadInt(in);
    GameDataRecord* match = nullptr;
    for (GameDataRecord& clone : clones) {
      // A freshly built record has the user id -1 and is found by its friend id; one that knows
      // its user id can be found by either. The number has to agree in both cases.
      if ((clone.GetUserId() == userId || clone.GetFriendId() == friendId) &&
          clone.GetNumber() == number) {
        match = &clone;
        break;
      }
    }
    // One unexpected row discards the whole answer. Only the local clones have been filled by
    // then, so the caller's records keep their state.
    if (!match) {
      throw IOException(String("game data row ") + friendId + "/" + number +
                        " matches no record sent");
    }
    match->SetExist(true);
    const int count = StreamUtil::ReadInt(in);
    for (int e = 0; e < count; e++) {
      const String name = StreamUtil::ReadString(in);
      const Bytes value = StreamUtil::Read(in, StreamUtil::ReadInt(in));
      // Acquire fills entries that asked for this name and ignores other names. The column types
      // come from DEFAULT_TABLE whatever table was named, matching what Pack does on the way out.
      match->Acquire(name, FromDBValue(DEFAULT_TABLE, name, value));
    }
  }
  return clones;
}

Array<int> PivraBase::ConnectGameDataNumbers(const String& table) {
  if (OfflineMode()) return Array<int>(0);
  const String text =
      TextOf(Connect(String(SCRIPT) + "?mode=num" + TableQuery(table), nullptr)).OrEmpty();
  const Array<String> numbers = text.Split(",");
  Array<int> out(numbers.Length());
  for (int i = 0; i < numbers.Length(); i++) out[i] = java::lang::JInteger::ParseInt(numbers[i]);
  return out;
}

Array<GameDataRecord> PivraBase::ConnectGameDataSearch(const String& get, const String& where,
                                                       const String& order, int count, int logic) {
  // Without a column, the value and its two bounds are never put into the query.
  return ConnectGameDataSearch(nullptr, get, where, order, nullptr, GAMEDATA_VALUE_UNSET, 0, 0,
                               count, logic);
}

Array<GameDataRecord> PivraBase::ConnectGameDataSearch(const String& table, const String& get,
                                                       const String& where, const String& order,
                                                       int count, int logic) {
  return ConnectGameDataSearch(table, get, where, order, nullptr, GAMEDATA_VALUE_UNSET, 0, 0, count,
                               logic);
}

Array<GameDataRecord> PivraBase::ConnectGameDataSearch(const String& get, const String& where,
                                                       const String& order, const String& column,
                                                       int64_t value, int64_t low, int64_t high,
                                                       int count, int logic) {
  return ConnectGameDataSearch(nullptr, get, where, order, column, value, low, high, count, logic);
}

Array<GameDataRecord> PivraBase::ConnectGameDataSearch(const String& table, const String& get,
                                                       const String& where, const String& order,
                                                       const String& column, int64_t value,
                                                       int64_t low, int64_t high, int count,
                                                       int logic) {
  if (OfflineMode()) return Array<GameDataRecord>(0);
  String conditions = where;
  // The default applies to null only; an empty text is kept as the caller's own condition. Unlike
  // the ranking's default, it also asks for reg_friend=1.
  if (!conditions) {
    conditions = String("pid=") + Config::PID + ",ban=" + "0" + ",is_alive=1,reg_friend=1";
  }
  const String columns = CorrectGetGameData(get ? get : String(DEFAULT_COLUMNS));
  const bool hasColumn = !column.IsNullOrEmpty();
  if (value == GAMEDATA_VALUE_UNSET && hasColumn && (logic == 1 || logic == 2) && high - low >= 1) {
    // Starts in the middle of the range when the caller gave no value: low 10 and high 15 give 10
    // + 5 / 2 = 12. A range narrower than 1 leaves the value unset.
    value = low + (high - low) / 2;
  }
  String query = TableQuery(table) + MakeQuery("mode", "search") + MakeQuery("get", columns) +
                 MakeQuery("where", CorrectWhereGameData(conditions)) + MakeQuery("order", order);
  if (hasColumn) {
    query = query +
            MakeQuery("value",
                      value == GAMEDATA_VALUE_UNSET ? column : column + "," + String::Of(value)) +
            MakeQuery("low", String::Of(low)) + MakeQuery("high", String::Of(high));
  }
  query = query + MakeQuery("count", count) + MakeQuery("logic", logic < 0 ? 0 : logic);
  const Array<Bytes> parts =
      Connect(String(SCRIPT) + "?" + query.Substring(1), nullptr, true, true);
  // Taken from the corrected list that was sent, not from get, so the defaults are covered and the
  // positions agree with the rows.
  const Array<String> names = ColumnNames(columns);
  std::vector<GameDataRecord> found;
  if (parts) {
    for (const Bytes& part : parts) {
      // Here each part is one row, headed by friend id and number without a user id or a count of
      // values. Empty parts add no record.
      if (!part || part.Length() == 0) continue;
      java::io::ByteArrayInputStream in(part);
      const int friendId = StreamUtil::ReadInt(in);
      const int number = StreamUtil::ReadInt(in);
      GameDataRecord record(friendId, number, true);
      ReadColumns(in, names, record);
      found.push_back(record);
    }
  }
  return Array<GameDataRecord>::CopyOf(found);
}

Array<Array<GameDataRecord>> PivraBase::ConnectGameDataRanking(int friendId, const String& get,
                                                               const String& where,
                                                               const String& column, int top,
                                                               bool self, const String& order) {
  return ConnectGameDataRanking(nullptr, friendId, get, where, column, top, self, order);
}

Array<Array<GameDataRecord>> PivraBase::ConnectGameDataRanking(const String& table, int friendId,
                                                               const String& get,
                                                               const String& where,
                                                               const String& column, int top,
                                                               bool self, const String& order) {
  Array<Array<GameDataRecord>> lists(2);
  // Both lists are filled in from the start, so callers can index 0 and 1 even when offline or
  // when the server sends fewer parts.
  lists[0] = Array<GameDataRecord>(0);
  lists[1] = Array<GameDataRecord>(0);
  if (OfflineMode()) return lists;
  const String conditions = CorrectWhereGameData(
      where ? where : String("pid=") + Config::PID + ",ban=" + "0" + ",is_alive=1");
  const String columns = CorrectGetGameData(get ? get : String(DEFAULT_COLUMNS));
  const String query = TableQuery(table) + MakeQuery("mode", "rank") +
                       MakeQuery("friendid", friendId) + MakeQuery("get", columns) +
                       MakeQuery("where", conditions) + MakeQuery("column", column) +
                       MakeQuery("top", top) + MakeQuery("self", self ? "1" : "0") +
                       MakeQuery("order", order.IsNullOrEmpty() ? String("DESC") : order);
  const Array<Bytes> parts =
      Connect(String(SCRIPT) + "?" + query.Substring(1), nullptr, true, true);
  if (!parts) return lists;
  // The result has room for two lists only; this check keeps lists[p] below within its bounds.
  if (parts.Length() > 2) {
    throw IOException(String("a ranking of ") + parts.Length() + " lists");
  }
  const Array<String> names = ColumnNames(columns);
  for (int p = 0; p < parts.Length(); p++) {
    if (!parts[p] || parts[p].Length() == 0) continue;
    java::io::ByteArrayInputStream in(parts[p]);
    const int rows = StreamUtil::ReadInt(in);
    if (rows < 0) throw IOException(String("a ranking of ") + rows + " rows");
    std::vector<GameDataRecord> list;
    // Unlike in a search, one part holds all rows of a list back to back, so every column has to
    // be read for the next row to start at the right byte.
    for (int r = 0; r < rows; r++) {
      const int rowFriend = StreamUtil::ReadInt(in);
      const int number = StreamUtil::ReadInt(in);
      const int rank = StreamUtil::ReadInt(in);
      GameDataRecord record(rowFriend, number, true);
      // The rank is stored as text like the other values, so GetInteger("_rank") can read it.
      record.Add("_rank", String::Of(rank));
      ReadColumns(in, names, record);
      list.push_back(record);
    }
    lists[p] = Array<GameDataRecord>::CopyOf(list);
  }
  return lists;
}

}  // namespace pivra::morla::system
