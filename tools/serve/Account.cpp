// The account server's scripts and pages (linking a game to a web account, the web ranking),
// the install bonus, and moving a player's data to another device.
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>

#include "tools/serve/Scripts.h"

namespace serve {
namespace {

// Signature picks digits from this by value (0 to 15), so the order matters. InstallKey accepts
// these characters only, which rules out upper case.
constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::string_view kDigits = "0123456789";

// The values that the account server hands out "enciphered" are signed with a secret of this
// store: the value in Base64 (URL alphabet), ".", and a digest of the kind and the value.
std::string Secret(Server& server) {
  // Every sealed token depends on this value: if it changes, Open refuses all tokens handed out
  // before.
  return server.store().Meta("account_secret", [&] { return RandomCode(server, kHex, 64); });
}

// The kind is part of the signed text, so a token sealed as one kind does not open as another,
// even for the same value. The newline marks where the kind ends.
std::string Signature(Server& server, const std::string& kind, const std::string& value) {
  const std::string key = Secret(server);
  const std::string text = kind + "\n" + value;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &size);
  std::string hex;
  // Only the first 16 bytes of the digest are used, which gives 32 hex characters. Open compares
  // the whole text, so a change of this length invalidates the tokens in circulation.
  for (unsigned int i = 0; i < 16 && i < size; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 15]);
  }
  return hex;
}

// Makes the token that Open reads back. The value is only encoded, so whoever holds the token can
// read it; the signature just shows that it came from this server. The kind is not written into
// the token, so the opener has to know it.
std::string Seal(Server& server, const std::string& kind, const std::string& value) {
  std::string text = Base64Encode(value);
  // '+' and '/' have meanings of their own in a URL. Open has to reverse both replacements before
  // it decodes, because Base64Decode knows only the standard alphabet.
  std::replace(text.begin(), text.end(), '+', '-');
  std::replace(text.begin(), text.end(), '/', '_');
  return text + "." + Signature(server, kind, value);
}

// Returns the value only if the token was sealed under the same kind. A missing dot, bad Base64
// and a wrong signature all give nullopt, so callers cannot tell them apart.
std::optional<std::string> Open(Server& server, const std::string& kind, const std::string& token) {
  // Neither the Base64 text nor the hex digest contains a dot, so in a token from Seal this is the
  // one separator.
  const auto dot = token.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string text = token.substr(0, dot);
  std::replace(text.begin(), text.end(), '-', '+');
  std::replace(text.begin(), text.end(), '_', '/');
  const auto value = Base64Decode(text);
  // The signature is computed over the decoded value, as in Seal, so decoding has to come first.
  if (!value || Signature(server, kind, *value) != token.substr(dot + 1)) return std::nullopt;
  return value;
}

bool InstallKey(const std::string& key) {
  return key.size() == 12 && std::all_of(key.begin(), key.end(), [](char c) {
           return kHex.find(c) != std::string_view::npos;
         });
}

// A copy of one row of accounts. installKey names the game installation, objectId the web account;
// ranks and account migrations refer to the latter.
struct Account {
  std::string objectId;
  std::string installKey;
  std::string friendId;
  std::string name;
};

// The column name goes into the SQL text because a placeholder can only stand for a value; the
// value itself is bound. If several rows match, the first one is returned.
std::optional<Account> FindAccount(Server& server, const char* column, const std::string& value) {
  // `column` is one of this file's own names, never a peer's.
  const std::string sql =
      std::string("SELECT object_id, install_key, friend_id, name FROM accounts WHERE ") + column +
      " = ?";
  const auto rows = server.store().Run(sql.c_str(), {Value::Text(value)});
  if (rows.empty()) return std::nullopt;
  return Account{rows[0][0].s, rows[0][1].s, rows[0][2].s, rows[0][3].s};
}

// The form fields of a post, or the query of a page.
Params Fields(const Call& call) {
  Params fields = call.params;
  if (call.body) {
    // A body field replaces a query field of the same name, and within the body the last duplicate
    // wins.
    for (auto& [name, value] : SplitQuery(*call.body)) fields.insert_or_assign(name, value);
  }
  return fields;
}

// getEncKeyOpenSSL.php: keyword1 the value, keyword2 its kind.
Reply Encipher(Server& server, const Call& call) {
  // The kind decides what may be sealed and which page can open it: LoginPage opens 0 and 4,
  // RankingPage 1 and 3, RegisterRank 2 and 3, MyPage 3, and RankResultPage 4. A new kind needs a
  // branch here and an Open call with the same string.
  const Params f = Fields(call);
  const std::string value = Get(f, "keyword1");
  const std::string kind = Get(f, "keyword2");
  if (value.empty() || value.size() > 512) return Bare("");
  if (kind == "0" || kind == "1" || kind == "2") {
    // Kinds 0 to 2 carry a product id, so the value has to parse as a number.
    if (!ParseInt(value)) return Bare("");
  } else if (kind == "3") {
    // An object id is sealed only while its account exists. The pages look it up again where they
    // need the account, since it may be deleted later.
    if (!FindAccount(server, "object_id", value)) return Bare("");
  } else if (kind != "4") {
    // Kind 4 is free text: beyond the length limit above nothing about it is checked, so pages
    // that open it escape it before showing it.
    return Bare("");
  }
  return Bare(Seal(server, kind, value));
}

// getUsrObjId.php: keyword1 the installation key; the linked account's object id, or nothing.
Reply ObjectId(Server& server, const Call& call) {
  const std::string key = Get(Fields(call), "keyword1");
  // A malformed key and a key without an account get the same empty answer.
  if (!InstallKey(key)) return Bare("");
  const auto account = FindAccount(server, "install_key", key);
  return Bare(account ? account->objectId : "");
}

// Escapes the value but not the name, so the name has to be a literal from the code.
std::string Hidden(const char* name, const std::string& value) {
  return "<input type=\"hidden\" name=\"" + std::string(name) + "\" value=\"" + HtmlEscape(value) +
         "\">";
}

// html/login.html: keyword1 the sealed product id, keyword2 the installation key, keyword3 the
// sealed friend id. The page asks for a name; its post links the installation to an account.
Reply LoginPage(Server& server, const Call& call) {
  // Serves both steps. A request without a body shows the form; the form posts the same three
  // keywords back, so the second request passes through the same checks before anything is
  // written.
  const Params f = Fields(call);
  const std::string key = Get(f, "keyword2");
  const auto pid = Open(server, "0", Get(f, "keyword1"));
  const auto friendId = Open(server, "4", Get(f, "keyword3"));
  // The product id only has to open correctly; it is not stored with the account.
  if (!pid || !friendId || !InstallKey(key)) {
    return Page("Account", "<p>This link is not valid. Open the account page from the game.</p>");
  }
  const std::string name = Trim(Get(f, "name"));
  // The size is counted in bytes while the form's maxlength counts characters, so a name of 30
  // Japanese characters (90 bytes in UTF-8) passes the browser but brings the form up again.
  if (!call.body || name.empty() || name.size() > 64) {
    return Page("Link your game",
                "<p>Choose a name for your account. Your game (friend ID " + HtmlEscape(*friendId) +
                    ") will be linked to it.</p><form method=\"post\">" +
                    Hidden("keyword1", Get(f, "keyword1")) + Hidden("keyword2", key) +
                    Hidden("keyword3", Get(f, "keyword3")) +
                    "<input name=\"name\" maxlength=\"64\" required> "
                    "<button type=\"submit\">Link</button></form>");
  }
  Store& store = server.store();
  // The lookup and the write that depends on it belong to one transaction, so that one
  // installation key does not end up with two accounts.
  store.Transaction([&] {
    if (FindAccount(server, "install_key", key)) {
      // Linking again changes only the name and the friend id. The object id stays, so ranks and
      // bonuses stored under it remain with the account.
      store.Run("UPDATE accounts SET name = ?, friend_id = ? WHERE install_key = ?",
                {Value::Text(name), Value::Text(*friendId), Value::Text(key)});
    } else {
      store.Run(
          "INSERT INTO accounts (object_id, install_key, friend_id, name, created)"
          " VALUES (?, ?, ?, ?, ?)",
          {Value::Text(RandomCode(server, "0123456789abcdefghijklmnopqrstuvwxyz", 20)),
           Value::Text(key), Value::Text(*friendId), Value::Text(name), Value::Of(server.NowMs())});
    }
  });
  return Page("Linked", "<p>Your game is linked to the account " + HtmlEscape(name) +
                            ". Go back to the game.</p>");
}

// mypage.php: keyword the sealed object id.
Reply MyPage(Server& server, const Call& call) {
  const auto objectId = Open(server, "3", Get(call.params, "keyword"));
  // A token that does not open and an account that is gone lead to the same page.
  const auto account = objectId ? FindAccount(server, "object_id", *objectId) : std::nullopt;
  if (!account) return Page("My page", "<p>This account is not known.</p>");
  return Page("My page", "<p>Account: " + HtmlEscape(account->name) +
                             "</p><p>Friend ID: " + HtmlEscape(account->friendId) + "</p>");
}

// friend_find.php: players with a nickname, to find by friend id.
Reply FriendFind(Server& server, const Call&) {
  // Lists at most 50 players, the latest logins first, and leaves out those without a nickname.
  std::string html = "<table><tr><th>Friend ID</th><th>Nickname</th></tr>";
  for (const auto& row :
       server.store().Run("SELECT friend_id, nickname FROM players WHERE nickname <> ''"
                          " ORDER BY last_login DESC LIMIT 50")) {
    html += "<tr><td>" + HtmlEscape(row[0].s) + "</td><td>" + HtmlEscape(row[1].s) + "</td></tr>";
  }
  return Page("Find friends", html + "</table>");
}

// Builds one ranking's table and marks the row whose object id equals `self`. RankingPage calls it
// once, AllRankingsPage once per ranking.
std::string RankTable(Server& server, const std::string& pid, const std::string& type,
                      const std::string& self) {
  std::string html = "<table><tr><th>Rank</th><th>Name</th><th>Score</th></tr>";
  int rank = 0;
  // RegisterRank adds a row for every score, so the inner query first reduces each account to its
  // best: scores of 100 and 300 appear as one line with 300. The join supplies the names and drops
  // ranks whose account no longer exists; 20 lines remain at most.
  for (const auto& row : server.store().Run(
           "SELECT a.name, r.best, r.object_id FROM (SELECT object_id, MAX(value) AS best"
           " FROM account_ranks WHERE pid = ? AND type = ? GROUP BY object_id) r"
           " JOIN accounts a ON a.object_id = r.object_id ORDER BY r.best DESC LIMIT 20",
           {Value::Text(pid), Value::Text(type)})) {
    const bool own = row[2].s == self;
    // The rank is simply the line number, so equal scores get different numbers here, while
    // RegisterRank gives them the same one.
    html += std::string(own ? "<tr style=\"color:#ffd75e\">" : "<tr>") + "<td>" +
            std::to_string(++rank) + "</td><td>" + HtmlEscape(row[0].s) + "</td><td>" +
            std::to_string(row[1].i) + "</td></tr>";
  }
  return html + "</table>";
}

// ranking.php of the account server: keyword1 the sealed product id, keyword2 the sealed object
// id (or nothing), keyword3 the ranking's type.
Reply RankingPage(Server& server, const Call& call) {
  const auto pid = Open(server, "1", Get(call.params, "keyword1"));
  if (!pid) return Page("Ranking", "<p>This link is not valid.</p>");
  // Unlike the product id, this token is optional: when it is missing or does not open, the table
  // is still shown.
  const auto self = Open(server, "3", Get(call.params, "keyword2"));
  return Page("Ranking", RankTable(server, *pid, Get(call.params, "keyword3"), self.value_or("")));
}

// ranking/accessRankData.php: keyword1 the sealed product id, keyword2 the sealed object id,
// keyword3 the type, keyword4 the score; the answer is the score's rank.
Reply RegisterRank(Server& server, const Call& call) {
  // Each of the two tokens has to be of its own kind, and the account is looked up again because
  // it may have been deleted since the token was sealed. Any failure gives an empty answer and
  // stores nothing.
  const Params f = Fields(call);
  const auto pid = Open(server, "2", Get(f, "keyword1"));
  const auto objectId = Open(server, "3", Get(f, "keyword2"));
  const std::string type = Get(f, "keyword3");
  const auto value = ParseInt(Get(f, "keyword4"));
  if (!pid || !objectId || !value || type.size() > 64 ||
      !FindAccount(server, "object_id", *objectId)) {
    return Bare("");
  }
  Store& store = server.store();
  // Adds a row and leaves earlier scores in place; the queries pick out the best one.
  store.Run("INSERT INTO account_ranks (object_id, pid, type, value, at) VALUES (?, ?, ?, ?, ?)",
            {Value::Text(*objectId), Value::Text(*pid), Value::Text(type), Value::Of(*value),
             Value::Of(server.NowMs())});
  // Counts the accounts whose best is strictly higher. With other accounts at 500 and 300, a first
  // score of 400 has one above it and the answer is "2". The row just inserted cannot count
  // against itself, and equal scores share a rank.
  const auto better =
      store
          .Run(
              "SELECT COUNT(*) FROM (SELECT object_id, MAX(value) AS best FROM account_ranks"
              " WHERE pid = ? AND type = ? GROUP BY object_id) WHERE best > ?",
              {Value::Text(*pid), Value::Text(type), Value::Of(*value)})[0][0]
          .i;
  return Bare(std::to_string(better + 1));
}

// retSetRanking.php: keyword the sealed registration answer, "#" and the score.
Reply RankResultPage(Server& server, const Call& call) {
  const auto text = Open(server, "4", Get(call.params, "keyword"));
  if (!text) return Page("Ranking", "<p>This link is not valid.</p>");
  const auto hash = text->find('#');
  // "3#1200" gives rank 3 and score 1200. Without '#', substr gets npos as its length and the
  // whole text becomes the rank.
  const std::string rank = text->substr(0, hash);
  const std::string score = hash == std::string::npos ? "" : text->substr(hash + 1);
  return Page("Ranking",
              "<p>Your score " + HtmlEscape(score) + " is number " + HtmlEscape(rank) + ".</p>");
}

// scoreRanking.php: every ranking of every game.
Reply AllRankingsPage(Server& server, const Call& call) {
  const auto self = Open(server, "3", Get(call.params, "keyword")).value_or("");
  std::string html;
  // Takes the pairs that occur in the stored scores, so a ranking shows up with its first score
  // and needs no registration.
  for (const auto& row :
       server.store().Run("SELECT DISTINCT pid, type FROM account_ranks ORDER BY pid, type")) {
    html += "<h2>" + HtmlEscape(row[0].s) + " / " + HtmlEscape(row[1].s) + "</h2>" +
            RankTable(server, row[0].s, row[1].s, self);
  }
  return Page("Rankings", html.empty() ? "<p>No scores yet.</p>" : html);
}

// installList.php: the maker's apps, for the install bonus's web view.
Reply InstallListPage(Server& server, const Call&) {
  const auto rows = server.store().Run("SELECT text FROM app_list WHERE id = 1");
  std::string html = "<ul>";
  if (!rows.empty()) {
    const auto lines = Split(rows[0][0].s, '\n');
    // The first line is a header, and the column headed "2" holds the names. With a header of
    // "1,2" the second cell of each later line is listed. Without such a column the list stays
    // empty.
    int nameColumn = -1;
    const auto header = Split(lines[0], ',');
    for (std::size_t k = 0; k < header.size(); ++k) {
      if (Trim(header[k]) == "2") nameColumn = static_cast<int>(k);
    }
    for (std::size_t i = 1; i < lines.size() && nameColumn >= 0; ++i) {
      const auto cells = Split(lines[i], ',');
      // Lines with too few cells, such as an empty last line, are skipped.
      if (static_cast<std::size_t>(nameColumn) < cells.size()) {
        html += "<li>" + HtmlEscape(cells[nameColumn]) + "</li>";
      }
    }
  }
  return Page("Our games", html + "</ul>");
}

// The description the install bonus's requests carry: the object id (" " for none), the
// product id and the package name come first.
struct Sender {
  std::string objectId;
  std::int32_t pid = 0;
  std::string package;
};

// The reads have to follow the order of the body, since each one moves the reader on. Whatever
// comes after the package name is ignored.
std::optional<Sender> ReadSender(const std::optional<Bytes>& body) {
  if (!body) return std::nullopt;
  Reader in(*body);
  bool absent = false;
  Sender s;
  const auto objectId = in.Block(absent);
  const auto pid = in.Int32();
  const auto package = in.Block(absent);
  if (!objectId || !pid || !package) return std::nullopt;
  // A single space, an empty text and an absent block all end up as an empty object id, which
  // Receiver takes as "no account".
  s.objectId = Trim(*objectId);
  s.pid = *pid;
  s.package = *package;
  return s;
}

// The bonus is kept per account, or per service user without one.
std::string Receiver(const Sender& sender, const Call& call) {
  // The prefix keeps user ids apart from object ids, which LoginPage makes from digits and
  // lower-case letters only. DeleteAccount builds the same "user:" text to find these rows, so
  // both have to change together.
  return sender.objectId.empty() ? "user:" + Get(call.params, "userid") : sender.objectId;
}

// recv_app_data/oneTimePassword.php: a code for the bonus request that follows.
Reply OneTimeCode(Server& server, const Call& call) {
  // Stores the receiver and the product id with the code. Bonus compares both, so the two requests
  // have to describe the same sender.
  const auto sender = ReadSender(call.body);
  if (!sender) return Ng(6, "body");
  const std::string code = RandomCode(server, kHex, 16);
  server.store().Run(
      "INSERT INTO onetime_codes (code, object_id, pid, package, created) VALUES (?, ?, ?, ?, ?)",
      {Value::Text(code), Value::Text(Receiver(*sender, call)), Value::Of(sender->pid),
       Value::Text(sender->package), Value::Of(server.NowMs())});
  return Ok(code);
}

// recv_app_data/getBonus.php: once per receiver and game, for a fresh code of its own.
Reply Bonus(Server& server, const Call& call) {
  const auto sender = ReadSender(call.body);
  if (!sender) return Ng(6, "body");
  const std::string receiver = Receiver(*sender, call);
  const std::string code = Get(call.params, "code");
  Store& store = server.store();
  const std::int64_t now = server.NowMs();
  // Checking the code, marking it and granting the bonus form one transaction; otherwise two
  // requests at once could both find the bonus not yet granted.
  return store.Transaction([&]() -> Reply {
    const auto rows =
        store.Run("SELECT object_id, pid, created, used FROM onetime_codes WHERE code = ?",
                  {Value::Text(code)});
    // The code has to belong to this receiver and game, be unused and be at most one hour old
    // (3600 * 1000 ms). A refusal is an Ok without an item, not an error.
    if (rows.empty() || rows[0][0].s != receiver || rows[0][1].i != sender->pid ||
        rows[0][3].i != 0 || now - rows[0][2].i > 3600 * 1000) {
      return Ok();
    }
    // Marked before the check for an earlier bonus, so a code counts as used even when nothing is
    // granted for it.
    store.Run("UPDATE onetime_codes SET used = 1 WHERE code = ?", {Value::Text(code)});
    if (!store
             .Run("SELECT 1 FROM bonuses WHERE object_id = ? AND pid = ?",
                  {Value::Text(receiver), Value::Of(sender->pid)})
             .empty()) {
      return Ok();
    }
    store.Run("INSERT INTO bonuses (object_id, pid, at) VALUES (?, ?, ?)",
              {Value::Text(receiver), Value::Of(sender->pid), Value::Of(now)});
    // The client reads these fields by position, so their order and width are fixed.
    Bytes item;
    PutInt32(item, sender->pid);                           // gid
    PutInt32(item, server.options().installBonus);         // bonusValue
    // The high half goes first, so together with PutInt32's byte order the two halves form one
    // big-endian 64-bit number. For 1700000000000 they are 395 and 3487918080; the second does not
    // fit a signed int, but the cast back to unsigned in PutInt32 restores its bits.
    PutInt32(item, static_cast<std::int32_t>(now >> 32));  // receivedTimeMillis, 64 bits
    PutInt32(item, static_cast<std::int32_t>(now & 0xFFFFFFFF));
    PutInt32(item, 1);  // state
    PutInt32(item, 0);  // installDataGid
    PutInt32(item, 0);  // no apps
    return Ok("0|OK|" + Base64Encode(item));
  });
}

// external_pivrahub/pivrahub_migration.php: the body is the account's object id. "start" binds
// the caller's data code to the account; "read" gives user id, code and seconds, or "-99".
Reply AccountMigration(Server& server, const Call& call) {
  // NamedPlayer fills `error` when it returns no player, so the reply is meaningful only in that
  // case.
  Reply error;
  const auto self = NamedPlayer(server, call, error);
  if (!self) return error;
  const std::string objectId = call.body ? Trim(*call.body) : "";
  if (!FindAccount(server, "object_id", objectId)) return Ng(6, "account");
  Store& store = server.store();
  const std::string mode = Get(call.params, "mode");
  if (mode == "start") {
    const std::string code = Get(call.params, "pw");
    // The code comes from Migration's "start", which has to run first. It must still be waiting
    // (state 0, MIGRATION_START) and must have been made by the caller.
    const auto rows = store.Run("SELECT user_id FROM migrations WHERE code = ? AND state = 0",
                                {Value::Text(code)});
    if (rows.empty() || rows[0][0].s != self->userId) return Ng(6, "pw");
    // An account has one binding at a time: a later start replaces the user, the code and the time
    // of the earlier one. The time is kept in seconds, unlike `created` in migrations, which is in
    // milliseconds.
    store.Run(
        "INSERT INTO account_migrations (object_id, user_id, code, at) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (object_id) DO UPDATE SET user_id = excluded.user_id,"
        " code = excluded.code, at = excluded.at",
        {Value::Text(objectId), Value::Text(self->userId), Value::Text(code),
         Value::Of(server.NowMs() / 1000)});
    return Ok("1");
  }
  if (mode == "read") {
    // The join requires the data to be waiting still, so a completed or cancelled migration gives
    // "-99" although the binding's row is still there.
    const auto rows = store.Run(
        "SELECT b.user_id, b.code, b.at FROM account_migrations b JOIN migrations m"
        " ON m.code = b.code WHERE b.object_id = ? AND m.state = 0",
        {Value::Text(objectId)});
    if (rows.empty()) return Ok("-99");
    return Ok(rows[0][0].s + "," + rows[0][1].s + "," + std::to_string(rows[0][2].i));
  }
  return Ng(6, "mode");
}

// Used for a code that does not exist and also stored as the state of a cancelled one, so the two
// look alike to a client. The numbers are sent as answers and kept in the database.
constexpr int MIGRATION_NONE = -1;
constexpr int MIGRATION_START = 0;
constexpr int MIGRATION_COMPLETE = 1;

// The migration page shows a refusal's text to the player as it stands, so it is a sentence in
// the player's language ("hl"), not the name of the field at fault.
Reply UnknownCode(const Call& call) {
  return Ng(6, Get(call.params, "hl") == "ja" ? "そのデータコードのゲームデータはありません"
                                              : "No save is waiting under that data code.");
}

// migration.php: the sending device starts with its data and gets a code; the receiving device
// reads the data by the code and completes; the sender may cancel and asks for the state.
Reply Migration(Server& server, const Call& call) {
  // A code starts in MIGRATION_START and leaves that state once, by "complete" or by "cancel". The
  // row stays either way, so "state" can still report how it ended.
  Reply error;
  const auto self = NamedPlayer(server, call, error);
  if (!self) return error;
  Store& store = server.store();
  const std::string mode = Get(call.params, "mode");
  if (mode == "start") {
    if (!call.body || call.body->empty()) return Ng(5, "body");
    return store.Transaction([&]() -> Reply {
      std::string code;
      // Draws again until no row has the code, whatever its state, so a finished code is not
      // handed out a second time. The insert is in the same transaction, so the code cannot be
      // taken in between.
      do {
        code = RandomCode(server, kDigits, 10);
      } while (!store.Run("SELECT 1 FROM migrations WHERE code = ?", {Value::Text(code)}).empty());
      store.Run(
          "INSERT INTO migrations (code, user_id, data, state, created) VALUES (?, ?, ?, ?, ?)",
          {Value::Text(code), Value::Text(self->userId), Value::Blob(*call.body),
           Value::Of(MIGRATION_START), Value::Of(server.NowMs())});
      return Ok(code);
    });
  }
  const std::string code = Get(call.params, "pw");
  const auto rows = store.Run("SELECT user_id, data, state, created FROM migrations WHERE code = ?",
                              {Value::Text(code)});
  // No row gives MIGRATION_NONE. The branches below rely on this: they touch rows[0] only after
  // the state has turned out to be MIGRATION_START.
  const int state = rows.empty() ? MIGRATION_NONE : static_cast<int>(rows[0][2].i);
  auto setState = [&](int to) {
    store.Run("UPDATE migrations SET state = ? WHERE code = ?", {Value::Of(to), Value::Text(code)});
  };
  if (mode == "read") {
    // Reading leaves the state alone, so a device that lost the answer can read again until it
    // completes.
    if (state != MIGRATION_START) return UnknownCode(call);
    return Ok(rows[0][1].s);
  }
  if (mode == "complete") {
    if (state == MIGRATION_START) setState(MIGRATION_COMPLETE);
    // `state` still holds the value from before the update, hence the choice here. Completing
    // twice answers 1 both times; an unknown or cancelled code answers -1.
    return Ok(std::to_string(state == MIGRATION_START ? MIGRATION_COMPLETE : state));
  }
  if (mode == "cancel") {
    if (state == MIGRATION_START) {
      // Only the sender can cancel. Others get the same text as for an unknown code.
      if (rows[0][0].s != self->userId) return UnknownCode(call);
      setState(MIGRATION_NONE);
      return Ok(std::to_string(MIGRATION_NONE));
    }
    // Too late to cancel: the answer 1 tells the sender that the data has already been taken over.
    return Ok(std::to_string(state));
  }
  if (mode == "state") return Ok(std::to_string(state));
  if (mode == "check") {
    // Confirms that the waiting data belongs to the user named in "back_userid". The answer is the
    // start time in seconds (1700000000123 ms gives "1700000000"), or "0" if it does not match.
    if (state != MIGRATION_START || rows[0][0].s != Get(call.params, "back_userid")) return Ok("0");
    return Ok(std::to_string(rows[0][3].i / 1000));
  }
  return Ng(6, "mode");
}

}  // namespace

// Removes a player's rows from all the tables below in one transaction. A new table that holds
// player data needs a statement here too.
void DeleteAccount(Server& server, const Player& player) {
  Store& store = server.store();
  const Value user = Value::Text(player.userId);
  const Value friendId = Value::Text(player.friendId);
  // The gamedata tables hold the user id as a number, the others as text. An id that does not
  // parse has no rows there to look for.
  const auto userNumber = ParseInt(player.userId);
  store.Transaction([&] {
    // The web accounts that this player linked, and what they hold.
    for (const auto& row :
         store.Run("SELECT object_id FROM accounts WHERE friend_id = ?", {friendId})) {
      const Value objectId = Value::Text(row[0].s);
      store.Run("DELETE FROM account_migrations WHERE object_id = ?", {objectId});
      store.Run("DELETE FROM account_ranks WHERE object_id = ?", {objectId});
      store.Run("DELETE FROM onetime_codes WHERE object_id = ?", {objectId});
      store.Run("DELETE FROM bonuses WHERE object_id = ?", {objectId});
    }
    store.Run("DELETE FROM accounts WHERE friend_id = ?", {friendId});
    const Value receiver = Value::Text("user:" + player.userId);
    store.Run("DELETE FROM onetime_codes WHERE object_id = ?", {receiver});
    store.Run("DELETE FROM bonuses WHERE object_id = ?", {receiver});
    // Needed besides the deletion by object id, since the player may have bound a code to an
    // account linked to another friend id.
    store.Run("DELETE FROM account_migrations WHERE user_id = ?", {user});
    if (userNumber) {
      // The values carry no user id and are found through their rows, so they have to be deleted
      // first. The other way round, EXISTS would match nothing and the values would stay behind.
      store.Run(
          "DELETE FROM gamedata_values WHERE EXISTS (SELECT 1 FROM gamedata_rows r"
          " WHERE r.tbname = gamedata_values.tbname AND r.friend_id = gamedata_values.friend_id"
          " AND r.number = gamedata_values.number AND r.user_id = ?)",
          {Value::Of(*userNumber)});
      store.Run("DELETE FROM gamedata_rows WHERE user_id = ?", {Value::Of(*userNumber)});
    }
    // Each statement takes the user id as its single parameter; ?1 lets friend_links use it for
    // both columns.
    for (const char* sql : {
             "DELETE FROM counters WHERE user_id = ?",
             "DELETE FROM backups WHERE user_id = ?",
             "DELETE FROM support_uploads WHERE user_id = ?",
             "DELETE FROM friend_links WHERE from_user = ?1 OR to_user = ?1",
             "DELETE FROM scores WHERE user_id = ?",
             "DELETE FROM migrations WHERE user_id = ?",
             "DELETE FROM user_operations WHERE user_id = ?",
             "DELETE FROM cloud_data WHERE account = ?",
             "DELETE FROM players WHERE user_id = ?",
         }) {
      store.Run(sql, {user});
    }
    store.Run("DELETE FROM push_tokens WHERE friend_id = ?", {friendId});
    store.Run("DELETE FROM push_messages WHERE from_friend = ?1 OR to_friend = ?1", {friendId});
  });
}

// Returns nullopt for a script that is not handled here, which differs from a handled script that
// answers with an error. Names are compared without their directory.
std::optional<Reply> RunAccountScript(Server& server, const Call& call) {
  const std::string& s = call.script;
  if (!call.scrambled) {
    // The account server's form posts and the browser's pages.
    if (s == "getEncKeyOpenSSL.php") return Encipher(server, call);
    if (s == "getUsrObjId.php") return ObjectId(server, call);
    if (s == "accessRankData.php") return RegisterRank(server, call);
    if (s == "login.html") return LoginPage(server, call);
    if (s == "mypage.php") return MyPage(server, call);
    if (s == "friend_find.php") return FriendFind(server, call);
    if (s == "ranking.php") return RankingPage(server, call);
    if (s == "retSetRanking.php") return RankResultPage(server, call);
    if (s == "scoreRanking.php") return AllRankingsPage(server, call);
    if (s == "installList.php") return InstallListPage(server, call);
    return std::nullopt;
  }
  // These scripts are answered only for scrambled calls, and the pages above only for plain ones;
  // a name that arrives the other way gives nullopt.
  if (s == "oneTimePassword.php") return OneTimeCode(server, call);
  if (s == "getBonus.php") return Bonus(server, call);
  if (s == "pivrahub_migration.php") return AccountMigration(server, call);
  if (s == "migration.php") return Migration(server, call);
  return std::nullopt;
}

}  // namespace serve
