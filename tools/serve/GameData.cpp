// gamedata.php: rows of named values per friend id and row number, in tables the game names.
// Table names, column names, conditions and orders arrive as data: they are checked, mapped to
// the store's fixed columns and bound, and the conditions are evaluated here, never as SQL.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

#include "tools/serve/Scripts.h"

namespace serve {
namespace {

constexpr std::size_t kEntriesMax = 256;
// Identifier applies this limit in bytes to table and column names alike, so a longer tbname, a
// longer entry name or a longer name in "get" is refused.
constexpr std::size_t kNameMax = 64;

// One to 64 ASCII letters, digits or underscores. The ranges are spelled out so that the locale
// plays no part, and a leading digit is allowed. Commas, spaces, quotes and parentheses fail,
// which is why ParseOrder looks for RAND() before it calls this.
bool Identifier(std::string_view name) {
  if (name.empty() || name.size() > kNameMax) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool Digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// 1 text, 2 data, 0 number, as the game decides it from the name.
int ColumnType(const std::string& table, const std::string& column) {
  const std::string name = Trim(column);
  if (table == "t_gamedata") {
    if (name == "country" || name == "ins_date" || name == "login" || name == "upload") return 1;
    // The part before the first underscore decides, or the whole name if it has none. "s_title",
    // "str_a" and "s12_x" are text, as "s12" is an s followed by digits alone. "score" is a
    // number, since "core" is not digits.
    const std::string first = name.substr(0, name.find('_'));
    if (first == "s" || first == "str" ||
        (first.size() > 1 && first[0] == 's' && Digits(first.substr(1)))) {
      return 1;
    }
    if (first == "d" || first == "dat" ||
        (first.size() > 1 && first[0] == 'd' && Digits(first.substr(1)))) {
      return 2;
    }
    return 0;
  }
  if (table == "t_user" && name == "name") return 1;
  return -1;
}

// 'text' with doubled quotes, as the game quotes text values; none when not quoted.
std::optional<std::string> Unquote(std::string_view text) {
  if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '\'') {
      // The bound keeps the closing quote from serving as the second half of a pair. In 'a'' the
      // quote after the a would pair with the last one, so the text is refused.
      if (i + 2 < text.size() && text[i + 1] == '\'') {
        out.push_back('\'');
        ++i;
        continue;
      }
      return std::nullopt;  // a lone quote inside
    }
    out.push_back(text[i]);
  }
  return out;
}

// UTC in whole seconds; the division drops the milliseconds, so 1500 gives "1970-01-01 00:00:01".
std::string Timestamp(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

// A stored value from the game's server form.
std::optional<std::string> Stored(Server& server, const std::string& table, const std::string& name,
                                  const std::optional<std::string>& value, bool& ok) {
  ok = true;
  if (!value) return std::nullopt;
  if (ColumnType(table, name) != 1) return value;
  const std::string text = Trim(*value);
  // This works as a keyword when it stands without quotes. In quotes the comparison fails and the
  // same characters are stored as plain text.
  if (text == "CURRENT_TIMESTAMP()") return Timestamp(server.NowMs());
  if (auto unquoted = Unquote(text)) return unquoted;
  ok = false;
  return std::nullopt;
}

// One record of a set, upd or get group. The entries keep the order of the request, because a get
// answers them in that order, and a value of none stands for null.
struct Record {
  std::int32_t userId = 0;
  std::int32_t friendId = 0;
  std::int32_t number = 0;
  std::vector<std::pair<std::string, std::optional<std::string>>> entries;
};

// `count` packed records; none when the bytes do not hold them.
std::optional<std::vector<Record>> ReadRecords(Reader& in, std::size_t max) {
  const auto count = in.Int32();
  if (!count || *count < 0 || static_cast<std::size_t>(*count) > max) return std::nullopt;
  std::vector<Record> records;
  for (std::int32_t i = 0; i < *count; ++i) {
    Record r;
    const auto userId = in.Int32();
    const auto friendId = in.Int32();
    const auto number = in.Int32();
    const auto entries = in.Int32();
    // Int32 yields none when it cannot be read, so the tests for presence must come before the
    // values are used. The sign is tested before the cast to an unsigned size.
    if (!userId || !friendId || !number || !entries || *entries < 0 ||
        static_cast<std::size_t>(*entries) > kEntriesMax) {
      return std::nullopt;
    }
    r.userId = *userId;
    r.friendId = *friendId;
    r.number = *number;
    for (std::int32_t e = 0; e < *entries; ++e) {
      bool nameAbsent = false;
      bool valueAbsent = false;
      const auto name = in.Block(nameAbsent);
      if (!name) return std::nullopt;
      const auto value = in.Block(valueAbsent);
      if (!value) return std::nullopt;
      // An absent name is refused, while an absent value becomes null below. The name is trimmed
      // both for the check and for keeping, so " v0 " is stored as "v0"; the value keeps its
      // spaces.
      if (nameAbsent || !Identifier(Trim(*name))) return std::nullopt;
      r.entries.emplace_back(Trim(*name),
                             valueAbsent ? std::nullopt : std::optional<std::string>(*value));
    }
    records.push_back(std::move(r));
  }
  return records;
}

// A row with its values, for conditions and orders.
struct Row {
  std::int64_t friendId = 0;
  std::int64_t number = 0;
  std::int64_t userId = 0;
  std::int64_t pid = 0;
  bool registered = false;  // the owner has a nickname
  std::map<std::string, std::optional<std::string>> values;

  // The value of a name, pseudo-columns included; none for null or missing.
  std::optional<std::string> Of(const std::string& name) const {
    if (name == "friendid") return std::to_string(friendId);
    if (name == "number") return std::to_string(number);
    if (name == "userid") return std::to_string(userId);
    if (name == "pid") return std::to_string(pid);
    if (const auto it = values.find(name); it != values.end()) return it->second;
    if (name == "ban") return "0";
    if (name == "is_alive") return "1";
    if (name == "reg_friend") return registered ? "1" : "0";
    return std::nullopt;
  }
};

// Reads the whole table and joins the values to their rows in memory. The map hands the rows back
// by friend id, then number, so the stable sorts that follow start from a fixed order.
std::vector<Row> LoadRows(Store& store, const std::string& table) {
  std::map<std::pair<std::int64_t, std::int64_t>, Row> rows;
  for (const auto& r :
       store.Run("SELECT r.friend_id, r.number, r.user_id, r.pid, COALESCE(p.nickname, '') <> ''"
                 " FROM gamedata_rows r LEFT JOIN players p ON p.user_id = CAST(r.user_id AS TEXT)"
                 " WHERE r.tbname = ?",
                 {Value::Text(table)})) {
    Row row;
    row.friendId = r[0].i;
    row.number = r[1].i;
    row.userId = r[2].i;
    row.pid = r[3].i;
    row.registered = r[4].i != 0;
    rows[{row.friendId, row.number}] = row;
  }
  for (const auto& v :
       store.Run("SELECT friend_id, number, name, value FROM gamedata_values WHERE tbname = ?",
                 {Value::Text(table)})) {
    const auto it = rows.find({v[0].i, v[1].i});
    // Values whose friend id and number have no row are left out, so a row exists through
    // gamedata_rows alone.
    if (it == rows.end()) continue;
    // Null and the empty string stay distinct here, since conditions and sorting treat them
    // differently.
    it->second.values[v[2].s] =
        v[3].kind == Value::Kind::Null ? std::nullopt : std::optional<std::string>(v[3].s);
  }
  std::vector<Row> out;
  for (auto& [key, row] : rows) out.push_back(std::move(row));
  return out;
}

// The whole text has to be a finite number: "12" and "1e3" pass, while "12a", "12 ", "inf" and an
// empty string give none.
std::optional<double> Number(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text->c_str(), &end);
  if (end != text->c_str() + text->size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// -1, 0 or 1; numbers by value, anything else by bytes; null first.
int Compare(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  if (!a || !b) return a ? 1 : (b ? -1 : 0);
  const auto x = Number(a);
  const auto y = Number(b);
  if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
  return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

// A parsed term of a where text. The column has passed Identifier, op is one of the eight
// operators listed in ParseWhere, and a text value is held without its quotes.
struct Condition {
  std::string column;
  std::string op;
  std::optional<std::string> value;  // none for NULL
};

// Terms joined by "," (quoted text may hold commas), all of which must hold.
std::optional<std::vector<Condition>> ParseWhere(const std::string& where) {
  std::vector<std::string> terms;
  std::string term;
  bool quoted = false;
  for (const char c : where) {
    // A doubled quote flips the state twice and so leaves it unchanged: in s_a='x''y,z' the comma
    // is still inside the quotes and does not split the term.
    if (c == '\'') quoted = !quoted;
    if (c == ',' && !quoted) {
      terms.push_back(term);
      term.clear();
    } else {
      term.push_back(c);
    }
  }
  if (quoted) return std::nullopt;
  terms.push_back(term);
  std::vector<Condition> conditions;
  for (const std::string& raw : terms) {
    const std::string t = Trim(raw);
    if (t.empty()) continue;
    std::size_t at = std::string::npos;
    std::string op;
    // The leftmost operator wins, and at the same place the one listed first, so the longer forms
    // must stay in front. In "v0>=5" the ">=" is found at 2; "=" at 3 is further right and ">" at
    // 2 is not nearer. In "s_a='x>=y'" the "=" at 3 beats the ">=" inside the quotes.
    for (const char* candidate : {"<=>", "<>", "!=", ">=", "<=", "=", ">", "<"}) {
      const auto found = t.find(candidate);
      if (found != std::string::npos && (at == std::string::npos || found < at)) {
        at = found;
        op = candidate;
      }
    }
    // An operator at the very start has no column before it, so the text is refused just like one
    // with no operator at all.
    if (at == std::string::npos || at == 0) return std::nullopt;
    Condition c;
    c.column = Trim(t.substr(0, at));
    c.op = op;
    const std::string right = Trim(t.substr(at + op.size()));
    if (!Identifier(c.column) || right.empty()) return std::nullopt;
    if (right == "NULL" || right == "null") {
      c.value = std::nullopt;
    } else if (right.front() == '\'') {
      c.value = Unquote(right);
      if (!c.value) return std::nullopt;
    } else if (Number(right)) {
      c.value = right;
    } else {
      return std::nullopt;
    }
    conditions.push_back(std::move(c));
  }
  return conditions;
}

// "<=>" is equality that also works on NULL: it holds for two nulls and fails for a null and a
// value. With the other operators a null on either side fails, so "v0<>5" skips rows that have no
// v0.
bool Holds(const Row& row, const Condition& c) {
  const auto value = row.Of(c.column);
  if (c.op == "<=>")
    return Compare(value, c.value) == 0 && (value.has_value() == c.value.has_value());
  if (!value || !c.value) return false;  // comparisons with NULL never hold
  const int order = Compare(value, c.value);
  if (c.op == "=") return order == 0;
  if (c.op == "<>" || c.op == "!=") return order != 0;
  if (c.op == "<") return order < 0;
  if (c.op == ">") return order > 0;
  if (c.op == "<=") return order <= 0;
  // What is left is ">=", the last of the eight operators that ParseWhere can put in op.
  return order >= 0;
}

// Sort reads a list of these with the most significant key first.
struct Order {
  std::string column;  // empty for a random order
  bool descending = false;
};

// None means a bad column or direction. An empty text gives an empty list, with which Sort leaves
// the rows as they are.
std::optional<std::vector<Order>> ParseOrder(const std::string& text) {
  std::vector<Order> orders;
  for (const std::string& raw : Split(text, ',')) {
    const std::string part = Trim(raw);
    if (part.empty()) continue;
    if (part == "RAND()" || part == "rand()") {
      // A default Order has an empty column, which Sort takes as the sign to shuffle. A named key
      // cannot look like this, since Identifier refuses empty names.
      orders.push_back({});
      continue;
    }
    Order o;
    const auto space = part.find(' ');
    o.column = part.substr(0, space);
    if (space != std::string::npos) {
      const std::string direction = Trim(part.substr(space + 1));
      if (direction == "DESC" || direction == "desc") {
        o.descending = true;
      } else if (direction != "ASC" && direction != "asc") {
        return std::nullopt;
      }
    }
    if (!Identifier(o.column)) return std::nullopt;
    orders.push_back(o);
  }
  return orders;
}

// The keys are applied from last to first with a stable sort, so the first one ends up deciding.
// For "v0 DESC,number" the rows are sorted by number, then by v0, and equal v0 keep their number
// order. With "v0,RAND()" the shuffle comes first and so settles only ties.
void Sort(Server& server, std::vector<Row>& rows, const std::vector<Order>& orders) {
  for (auto it = orders.rbegin(); it != orders.rend(); ++it) {
    if (it->column.empty()) {
      // A Fisher-Yates shuffle: position i - 1 is swapped with one from 0 to i - 1. It stops at i
      // = 1, so an empty or single-row list makes no draw.
      for (std::size_t i = rows.size(); i > 1; --i) std::swap(rows[i - 1], rows[server.Draw() % i]);
      continue;
    }
    const Order o = *it;
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
      const int c = Compare(a.Of(o.column), b.Of(o.column));
      // Descending tests c > 0 and not the negation of c < 0, because std::stable_sort needs a
      // comparison that is false for equal rows. Nulls come first when ascending and last when
      // descending.
      return o.descending ? c > 0 : c < 0;
    });
  }
}

// The names are split and trimmed but not checked. Search and Ranking pass each through
// Identifier, which also catches the empty name that "v0,,v1" leaves.
std::vector<std::string> Columns(const std::string& get) {
  std::vector<std::string> names;
  for (const std::string& part : Split(get.empty() ? "friendid,number,v0" : get, ',')) {
    names.push_back(Trim(part));
  }
  return names;
}

// Ids travel as 32-bit integers, so a number that would not fit, such as 2147483648, gives none
// instead of being cut.
std::optional<std::int32_t> Int32Of(const std::string& text) {
  const auto value = ParseInt(text);
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

// Works in three passes: read all the groups, check all the values to be written, then write and
// answer in one transaction. RunGameData sends any mode here that it does not know, and the rank
// test refuses those that are not set, upd or get.
Reply StoreRecords(Server& server, const Call& call, const std::string& table, const Player& self) {
  if (!call.body) return Ng(5, "body");
  const auto modes = Split(Get(call.params, "mode"), ',');
  const auto ownFriend = Int32Of(self.friendId);
  const auto ownUser = Int32Of(self.userId);
  if (!ownFriend || !ownUser) return Ng(6, "ids");
  // A missing or unreadable pid is stored as 0 and does not refuse the request.
  const auto pid = ParseInt(Get(call.params, "pid")).value_or(0);
  Reader in(*call.body);
  struct Group {
    std::string mode;
    std::vector<Record> records;
  };
  std::vector<Group> groups;
  std::string last;
  for (const std::string& mode : modes) {
    // The groups come in the order set, upd, get, each once.
    static const char* const kOrder[] = {"set", "upd", "get"};
    const auto rank = [](const std::string& m) {
      return std::find(std::begin(kOrder), std::end(kOrder), m) - std::begin(kOrder);
    };
    // Rank 3 is the end of kOrder, an unknown mode. Otherwise the rank has to rise: "set,get"
    // gives 0 then 2 and passes, "get,set" falls and "set,set" stays level, so both are refused.
    // An empty mode is a single empty part and is refused as unknown.
    if (rank(mode) == 3 || (!last.empty() && rank(mode) <= rank(last))) return Ng(6, "mode");
    last = mode;
    // maxCount limits each group by itself, not the sum of the groups.
    auto records = ReadRecords(in, server.options().maxCount);
    if (!records) return Ng(6, "records");
    groups.push_back({mode, std::move(*records)});
  }
  if (in.Left() != 0) return Ng(6, "trailing bytes");
  // Everything is checked before the first write, so that a refused request stores nothing.
  for (const Group& group : groups) {
    // A get stores nothing, and it may name rows of other friend ids, so it is exempt from the
    // checks below.
    if (group.mode == "get") continue;
    for (const Record& r : group.records) {
      // A player writes only rows of its own.
      if (r.friendId != *ownFriend) return Ng(6, "not your row");
      for (const auto& [name, value] : r.entries) {
        bool ok = true;
        // Called for `ok` alone; the write pass calls it again for the value.
        Stored(server, table, name, value, ok);
        if (!ok) return Ng(6, "text value");
      }
    }
  }

  Store& store = server.store();
  // The groups run in request order, so a get that follows a set in the same request reads the
  // values just written.
  return store.Transaction([&]() -> Reply {
    Bytes payload;
    for (const Group& group : groups) {
      for (const Record& r : group.records) {
        // set and upd are handled alike: the row is created or taken over, the named values are
        // written, and values not named stay as they were.
        if (group.mode != "get") {
          store.Run(
              "INSERT INTO gamedata_rows (tbname, friend_id, number, user_id, pid)"
              " VALUES (?, ?, ?, ?, ?) ON CONFLICT (tbname, friend_id, number)"
              " DO UPDATE SET user_id = excluded.user_id, pid = excluded.pid",
              {Value::Text(table), Value::Of(r.friendId), Value::Of(r.number), Value::Of(*ownUser),
               Value::Of(pid)});
          for (const auto& [name, value] : r.entries) {
            bool ok = true;
            const auto stored = Stored(server, table, name, value, ok);
            store.Run(
                "INSERT INTO gamedata_values (tbname, friend_id, number, name, value)"
                " VALUES (?, ?, ?, ?, ?) ON CONFLICT (tbname, friend_id, number, name)"
                " DO UPDATE SET value = excluded.value",
                {Value::Text(table), Value::Of(r.friendId), Value::Of(r.number), Value::Text(name),
                 stored ? Value::Blob(*stored) : Value::None()});
          }
          // A written record is answered by its ids and an entry count of 0, the same header that
          // a get uses before its values.
          Bytes part;
          PutInt32(part, *ownUser);
          PutInt32(part, r.friendId);
          PutInt32(part, r.number);
          PutInt32(part, 0);
          PutString(payload, part);
          continue;
        }
        const auto owner = store.Run(
            "SELECT user_id FROM gamedata_rows WHERE tbname = ? AND friend_id = ? AND number = ?",
            {Value::Text(table), Value::Of(r.friendId), Value::Of(r.number)});
        // A row that does not exist gets no part at all, so the answer can hold fewer parts than
        // were asked for. The ids at the head of a part show which row it is.
        if (owner.empty()) continue;
        Bytes part;
        PutInt32(part, static_cast<std::int32_t>(owner[0][0].i));
        PutInt32(part, r.friendId);
        PutInt32(part, r.number);
        PutInt32(part, static_cast<std::int32_t>(r.entries.size()));
        for (const auto& [name, unused] : r.entries) {
          PutString(part, name);
          std::optional<std::string> value;
          // These names come from the key and the owner of the row; any other name is looked up
          // among the stored values.
          if (name == "friendid") {
            value = std::to_string(r.friendId);
          } else if (name == "number") {
            value = std::to_string(r.number);
          } else if (name == "userid") {
            value = std::to_string(owner[0][0].i);
          } else {
            const auto rows = store.Run(
                "SELECT value FROM gamedata_values WHERE tbname = ? AND friend_id = ? AND"
                " number = ? AND name = ?",
                {Value::Text(table), Value::Of(r.friendId), Value::Of(r.number),
                 Value::Text(name)});
            // A missing value and a stored null are answered alike, as none.
            if (!rows.empty() && rows[0][0].kind != Value::Kind::Null) value = rows[0][0].s;
          }
          PutString(part, value);
        }
        PutString(payload, part);
      }
    }
    return Ok(payload);
  });
}

// The row numbers of the caller, ascending and joined by commas, such as "1,2,5". With no rows the
// payload is empty and the reply is still OK.
Reply Numbers(Server& server, const std::string& table, const Player& self) {
  std::string text;
  for (const auto& row : server.store().Run(
           "SELECT number FROM gamedata_rows WHERE tbname = ? AND friend_id = ? ORDER BY number",
           {Value::Text(table), Value::Of(ParseInt(self.friendId).value_or(-1))})) {
    text += (text.empty() ? "" : ",") + std::to_string(row[0].i);
  }
  return Ok(text);
}

// `error` is set just when the result is none, so callers may return it only then. No matching
// rows is an empty list, not an error.
std::optional<std::vector<Row>> Select(Server& server, const std::string& table,
                                       const std::string& where, Reply& error) {
  const auto conditions = ParseWhere(where);
  if (!conditions) {
    error = Ng(6, "where");
    return std::nullopt;
  }
  std::vector<Row> rows;
  for (Row& row : LoadRows(server.store(), table)) {
    if (std::all_of(conditions->begin(), conditions->end(),
                    [&](const Condition& c) { return Holds(row, c); })) {
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// Narrows in steps: where, then the bounds, then closeness to a target, then order, then the
// limit. The limit must come last, or it would cut rows before they are sorted.
Reply Search(Server& server, const Call& call, const std::string& table) {
  Reply error;
  auto rows = Select(server, table, Get(call.params, "where"), error);
  if (!rows) return error;
  const auto names = Columns(Get(call.params, "get"));
  for (const auto& name : names) {
    if (!Identifier(name)) return Ng(6, "get");
  }
  // "value" is a column and, after a comma, the value to come close to; "low" and "high" bound it.
  const std::string valueParam = Get(call.params, "value");
  if (!valueParam.empty()) {
    const auto parts = Split(valueParam, ',');
    const std::string column = Trim(parts[0]);
    if (!Identifier(column)) return Ng(6, "value");
    const auto low = ParseInt(Get(call.params, "low"));
    const auto high = ParseInt(Get(call.params, "high"));
    // The bounds take effect when both are given and high is at least 1 above low; otherwise they
    // are ignored. They are inclusive, and rows whose value is not a number drop out.
    if (low && high && *high - *low >= 1) {
      std::erase_if(*rows, [&](const Row& row) {
        const auto v = Number(row.Of(column));
        return !v || *v < static_cast<double>(*low) || *v > static_cast<double>(*high);
      });
    }
    if (parts.size() > 1) {
      const auto target = Number(Trim(parts[1]));
      if (!target) return Ng(6, "value");
      // Nearest first: for a target of 50 the values 47, 60 and 52 are off by 3, 10 and 2, giving
      // 52, 47, 60. Rows without a number go to the end.
      std::stable_sort(rows->begin(), rows->end(), [&](const Row& a, const Row& b) {
        const auto x = Number(a.Of(column));
        const auto y = Number(b.Of(column));
        if (!x || !y) return x.has_value() && !y.has_value();
        return std::abs(*x - *target) < std::abs(*y - *target);
      });
    }
  }
  const auto orders = ParseOrder(Get(call.params, "order"));
  if (!orders) return Ng(6, "order");
  // This sort runs after the one by closeness and is stable, so closeness then decides among rows
  // with equal keys. Without an order it stands unchanged.
  Sort(server, *rows, *orders);
  const auto count = ParseInt(Get(call.params, "count"));
  // A count that is missing, unreadable, zero or negative means 10, and maxCount caps whatever is
  // asked.
  std::size_t limit = count && *count > 0 ? static_cast<std::size_t>(*count) : 10;
  limit = std::min(limit, server.options().maxCount);
  Bytes payload;
  for (std::size_t i = 0; i < rows->size() && i < limit; ++i) {
    const Row& row = (*rows)[i];
    Bytes part;
    PutInt32(part, static_cast<std::int32_t>(row.friendId));
    PutInt32(part, static_cast<std::int32_t>(row.number));
    // The names are not sent, so the client has to match the values to them by their order in
    // "get".
    for (const auto& name : names) PutString(part, row.Of(name));
    PutString(payload, part);
  }
  return Ok(payload);
}

// Here "order" is just a direction for the one ranked column, unlike the list of keys that Search
// takes.
Reply Ranking(Server& server, const Call& call, const std::string& table) {
  Reply error;
  auto rows = Select(server, table, Get(call.params, "where"), error);
  if (!rows) return error;
  const auto names = Columns(Get(call.params, "get"));
  const std::string column = Trim(Get(call.params, "column"));
  for (const auto& name : names) {
    if (!Identifier(name)) return Ng(6, "get");
  }
  if (!Identifier(column)) return Ng(6, "column");
  const std::string order = Get(call.params, "order").empty() ? "DESC" : Get(call.params, "order");
  if (order != "DESC" && order != "ASC" && order != "desc" && order != "asc") {
    return Ng(6, "order");
  }
  const bool descending = order == "DESC" || order == "desc";
  // Rows without a value in the column are removed before ranking, so they neither take up a rank
  // nor appear in the caller's own list.
  std::erase_if(*rows, [&](const Row& row) { return !row.Of(column); });
  std::stable_sort(rows->begin(), rows->end(), [&](const Row& a, const Row& b) {
    const int c = Compare(a.Of(column), b.Of(column));
    return descending ? c > 0 : c < 0;
  });
  // Equal values share a rank: one more than the rows before them.
  std::vector<std::int32_t> ranks(rows->size());
  // Values 90, 80, 80, 70 get ranks 1, 2, 2, 4. Sorting and ranking use the same Compare, so equal
  // values are neighbours and looking one row back is enough.
  for (std::size_t i = 0; i < rows->size(); ++i) {
    ranks[i] = i > 0 && Compare((*rows)[i].Of(column), (*rows)[i - 1].Of(column)) == 0
                   ? ranks[i - 1]
                   : static_cast<std::int32_t>(i + 1);
  }
  // Takes positions and not rows, because ranks is indexed by the position in the sorted list.
  auto list = [&](const std::vector<std::size_t>& picked) {
    Bytes part;
    PutInt32(part, static_cast<std::int32_t>(picked.size()));
    for (const std::size_t i : picked) {
      const Row& row = (*rows)[i];
      PutInt32(part, static_cast<std::int32_t>(row.friendId));
      PutInt32(part, static_cast<std::int32_t>(row.number));
      PutInt32(part, ranks[i]);
      for (const auto& name : names) PutString(part, row.Of(name));
    }
    return part;
  };
  const auto top = ParseInt(Get(call.params, "top"));
  std::size_t limit = top && *top > 0 ? static_cast<std::size_t>(*top) : 10;
  limit = std::min(limit, server.options().maxCount);
  std::vector<std::size_t> best;
  for (std::size_t i = 0; i < rows->size() && i < limit; ++i) best.push_back(i);
  Bytes payload;
  PutString(payload, list(best));
  // A second list with the rows of the given friend id, taken from the full ranking, so a player
  // below the top still learns the rank. It is sent with a count of 0 when friendid is missing or
  // has no rows.
  if (Get(call.params, "self") == "1") {
    const auto friendId = ParseInt(Get(call.params, "friendid"));
    std::vector<std::size_t> own;
    for (std::size_t i = 0; i < rows->size(); ++i) {
      if (friendId && (*rows)[i].friendId == *friendId) own.push_back(i);
    }
    PutString(payload, list(own));
  }
  return Ok(payload);
}

}  // namespace

// None means another script was called, and RunScript goes on looking. The player is checked
// before the table and the mode, so an unknown userid is refused whatever else was asked.
std::optional<Reply> RunGameData(Server& server, const Call& call) {
  if (call.script != "gamedata.php") return std::nullopt;
  Reply error;
  const auto self = NamedPlayer(server, call, error);
  if (!self) return error;
  const std::string table =
      Get(call.params, "tbname").empty() ? "t_gamedata" : Get(call.params, "tbname");
  // The table is a value in the tbname column, not a table of the store. rfind from position 0
  // tests for the prefix alone.
  if (!Identifier(table) || table.rfind("t_", 0) != 0) return Ng(6, "tbname");
  const std::string mode = Get(call.params, "mode");
  if (mode == "num") return Numbers(server, table, *self);
  if (mode == "search") return Search(server, call, table);
  if (mode == "rank") return Ranking(server, call, table);
  return StoreRecords(server, call, table, *self);
}

}  // namespace serve
