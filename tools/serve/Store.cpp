#include "tools/serve/Store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace serve {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
  user_id TEXT PRIMARY KEY, friend_id TEXT NOT NULL UNIQUE, nickname TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '', package TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL, last_login INTEGER NOT NULL,
  minutes INTEGER NOT NULL DEFAULT 0, updated INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS counters (
  kind INTEGER NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL,
  PRIMARY KEY (kind, user_id, name));
CREATE TABLE IF NOT EXISTS backups (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, package TEXT NOT NULL,
  data BLOB NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS support_uploads (
  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, user_id TEXT NOT NULL,
  file TEXT NOT NULL, idx INTEGER NOT NULL, data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS support_saves (code TEXT PRIMARY KEY, data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS friend_links (
  from_user TEXT NOT NULL, to_user TEXT NOT NULL, state INTEGER NOT NULL, at INTEGER NOT NULL,
  PRIMARY KEY (from_user, to_user));
CREATE TABLE IF NOT EXISTS scores (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, mode TEXT NOT NULL,
  score INTEGER NOT NULL, r TEXT NOT NULL, all_scores TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS app_list (
  id INTEGER PRIMARY KEY CHECK (id = 1), date INTEGER NOT NULL, text TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS lineup_files (name TEXT PRIMARY KEY, data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS langpacks (
  file TEXT PRIMARY KEY, ver INTEGER NOT NULL, hash INTEGER NOT NULL, data BLOB NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS news (
  id INTEGER PRIMARY KEY AUTOINCREMENT, lang TEXT NOT NULL, image_name TEXT NOT NULL,
  intro TEXT NOT NULL, banner_intro TEXT NOT NULL, url TEXT NOT NULL, image BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS migrations (
  code TEXT PRIMARY KEY, user_id TEXT NOT NULL, data BLOB NOT NULL, state INTEGER NOT NULL,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
  object_id TEXT PRIMARY KEY, install_key TEXT NOT NULL UNIQUE, friend_id TEXT NOT NULL,
  name TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS account_migrations (
  object_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, code TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS account_ranks (
  id INTEGER PRIMARY KEY AUTOINCREMENT, object_id TEXT NOT NULL, pid TEXT NOT NULL,
  type TEXT NOT NULL, value INTEGER NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS onetime_codes (
  code TEXT PRIMARY KEY, object_id TEXT NOT NULL, pid INTEGER NOT NULL, package TEXT NOT NULL,
  created INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS bonuses (
  object_id TEXT NOT NULL, pid INTEGER NOT NULL, at INTEGER NOT NULL,
  PRIMARY KEY (object_id, pid));
CREATE TABLE IF NOT EXISTS user_operations (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, mode TEXT NOT NULL,
  other BLOB, country TEXT NOT NULL, package TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS push_tokens (
  friend_id TEXT PRIMARY KEY, token TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS device_tokens (
  token TEXT PRIMARY KEY, fields TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS push_messages (
  id INTEGER PRIMARY KEY AUTOINCREMENT, from_friend TEXT NOT NULL, to_friend TEXT NOT NULL,
  key TEXT NOT NULL, text TEXT NOT NULL, at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS gamedata_rows (
  tbname TEXT NOT NULL, friend_id INTEGER NOT NULL, number INTEGER NOT NULL,
  user_id INTEGER NOT NULL, pid INTEGER NOT NULL, PRIMARY KEY (tbname, friend_id, number));
CREATE TABLE IF NOT EXISTS gamedata_values (
  tbname TEXT NOT NULL, friend_id INTEGER NOT NULL, number INTEGER NOT NULL, name TEXT NOT NULL,
  value BLOB, PRIMARY KEY (tbname, friend_id, number, name));
CREATE TABLE IF NOT EXISTS collect_hits (
  id INTEGER PRIMARY KEY AUTOINCREMENT, query TEXT NOT NULL, body BLOB NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS cloud_data (account TEXT PRIMARY KEY, data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value BLOB NOT NULL);
)sql";

// The tables of the schema above, the only names `RowCount` accepts.
constexpr const char* kTables[] = {
    "players",       "counters",      "backups",         "support_uploads",    "support_saves",
    "friend_links",  "scores",        "app_list",        "lineup_files",       "langpacks",
    "news",          "migrations",    "accounts",        "account_migrations", "account_ranks",
    "onetime_codes", "bonuses",       "user_operations", "push_tokens",        "device_tokens",
    "push_messages", "gamedata_rows", "gamedata_values", "collect_hits",       "cloud_data"};

[[noreturn]] void Fail(sqlite3* db, const char* what) {
  throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Store::Store(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + path + ": " + message);
  }
  sqlite3_busy_timeout(db_, 5000);
  // The write-ahead log keeps every commit once the call returns, whatever becomes of the process.
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  Migrate();
}

Store::~Store() { sqlite3_close(db_); }

void Store::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

void Store::Migrate() {
  std::lock_guard lock(mutex_);
  Exec(kSchema);
}

std::vector<Row> Store::Run(const char* sql, const std::vector<Value>& values) {
  std::lock_guard lock(mutex_);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(db_, "prepare");
  struct Finalizer {
    sqlite3_stmt* s;
    ~Finalizer() { sqlite3_finalize(s); }
  } finalizer{statement};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Value& v = values[i];
    const int at = static_cast<int>(i + 1);
    int rc = SQLITE_OK;
    switch (v.kind) {
      case Value::Kind::Null: rc = sqlite3_bind_null(statement, at); break;
      case Value::Kind::Int: rc = sqlite3_bind_int64(statement, at, v.i); break;
      case Value::Kind::Text:
        rc = sqlite3_bind_text(statement, at, v.s.data(), static_cast<int>(v.s.size()),
                               SQLITE_TRANSIENT);
        break;
      case Value::Kind::Blob:
        rc = sqlite3_bind_blob(statement, at, v.s.data(), static_cast<int>(v.s.size()),
                               SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK) Fail(db_, "bind");
  }
  std::vector<Row> rows;
  for (;;) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) Fail(db_, "step");
    Row row;
    const int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(statement, c)) {
        case SQLITE_NULL: row.push_back(Value::None()); break;
        case SQLITE_INTEGER: row.push_back(Value::Of(sqlite3_column_int64(statement, c))); break;
        case SQLITE_BLOB: {
          const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, c));
          row.push_back(
              Value::Blob(std::string(data ? data : "", sqlite3_column_bytes(statement, c))));
          break;
        }
        default: {
          const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          row.push_back(
              Value::Text(std::string(data ? data : "", sqlite3_column_bytes(statement, c))));
          break;
        }
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

Player Store::ReadPlayer(const Row& row) {
  Player p;
  p.userId = row[0].s;
  p.friendId = row[1].s;
  p.nickname = row[2].s;
  p.country = row[3].s;
  p.package = row[4].s;
  p.created = row[5].i;
  p.lastLogin = row[6].i;
  return p;
}

constexpr const char* kPlayerColumns =
    "SELECT user_id, friend_id, nickname, country, package, created, last_login FROM players ";

std::optional<Player> Store::FindPlayer(const std::string& userId) {
  const auto rows =
      Run((std::string(kPlayerColumns) + "WHERE user_id = ?").c_str(), {Value::Text(userId)});
  if (rows.empty()) return std::nullopt;
  return ReadPlayer(rows[0]);
}

std::optional<Player> Store::FindPlayerByFriendId(const std::string& friendId) {
  const auto rows =
      Run((std::string(kPlayerColumns) + "WHERE friend_id = ?").c_str(), {Value::Text(friendId)});
  if (rows.empty()) return std::nullopt;
  return ReadPlayer(rows[0]);
}

Player Store::Login(const std::string& userId, const std::string& country,
                    const std::string& package, std::int64_t nowMs, std::uint64_t (*draw)(void*),
                    void* source) {
  return Transaction([&] {
    if (!userId.empty()) {
      if (auto known = FindPlayer(userId)) {
        Run("UPDATE players SET last_login = ?, country = ?, package = ? WHERE user_id = ?",
            {Value::Of(nowMs), Value::Text(country), Value::Text(package), Value::Text(userId)});
        known->lastLogin = nowMs;
        known->country = country;
        known->package = package;
        return *known;
      }
    }
    // Nine decimal digits, the first not 0, for both ids (the game keeps them in 32 bits); drawn
    // again until unused.
    auto fresh = [&](const char* column) {
      for (;;) {
        const std::string id = std::to_string(100000000ULL + draw(source) % 900000000ULL);
        const std::string sql = std::string("SELECT 1 FROM players WHERE ") + column + " = ?";
        if (Run(sql.c_str(), {Value::Text(id)}).empty()) return id;
      }
    };
    Player p;
    p.userId = fresh("user_id");
    p.friendId = fresh("friend_id");
    p.country = country;
    p.package = package;
    p.created = nowMs;
    p.lastLogin = nowMs;
    Run("INSERT INTO players (user_id, friend_id, nickname, country, package, created, last_login)"
        " VALUES (?, ?, '', ?, ?, ?, ?)",
        {Value::Text(p.userId), Value::Text(p.friendId), Value::Text(country), Value::Text(package),
         Value::Of(nowMs), Value::Of(nowMs)});
    return p;
  });
}

void Store::AddCount(int kind, const std::string& userId, const std::string& name,
                     std::int64_t by) {
  AddCounts(kind, userId, {{name, by}});
}

void Store::AddCounts(int kind, const std::string& userId,
                      const std::vector<std::pair<std::string, std::int64_t>>& counts) {
  Transaction([&] {
    for (const auto& [name, by] : counts) {
      Run("INSERT INTO counters (kind, user_id, name, value) VALUES (?, ?, ?, ?)"
          " ON CONFLICT (kind, user_id, name) DO UPDATE SET value = value + excluded.value",
          {Value::Of(kind), Value::Text(userId), Value::Text(name), Value::Of(by)});
    }
  });
}

std::int64_t Store::Count(int kind, const std::string& userId, const std::string& name) {
  const auto rows = Run("SELECT value FROM counters WHERE kind = ? AND user_id = ? AND name = ?",
                        {Value::Of(kind), Value::Text(userId), Value::Text(name)});
  return rows.empty() ? 0 : rows[0][0].i;
}

void Store::PutBackup(const std::string& userId, const std::string& package,
                      const std::string& data, std::int64_t nowMs) {
  Run("INSERT INTO backups (user_id, package, data, at) VALUES (?, ?, ?, ?)",
      {Value::Text(userId), Value::Text(package), Value::Blob(data), Value::Of(nowMs)});
}

std::vector<std::string> Store::Backups(const std::string& userId) {
  std::vector<std::string> out;
  for (const auto& row :
       Run("SELECT data FROM backups WHERE user_id = ? ORDER BY id", {Value::Text(userId)})) {
    out.push_back(row[0].s);
  }
  return out;
}

void Store::PutSupportUpload(const SupportUpload& upload) {
  Run("INSERT INTO support_uploads (name, user_id, file, idx, data) VALUES (?, ?, ?, ?, ?)",
      {Value::Text(upload.name), Value::Text(upload.userId), Value::Text(upload.file),
       Value::Of(upload.index), Value::Blob(upload.data)});
}

std::vector<SupportUpload> Store::SupportUploads() {
  std::vector<SupportUpload> out;
  for (const auto& row :
       Run("SELECT id, name, user_id, file, idx, data FROM support_uploads ORDER BY id")) {
    out.push_back({row[0].i, row[1].s, row[2].s, row[3].s, static_cast<int>(row[4].i), row[5].s});
  }
  return out;
}

void Store::PutSupportSave(const std::string& code, const std::string& data) {
  Run("INSERT INTO support_saves (code, data) VALUES (?, ?)"
      " ON CONFLICT (code) DO UPDATE SET data = excluded.data",
      {Value::Text(code), Value::Blob(data)});
}

std::optional<std::string> Store::SupportSave(const std::string& code) {
  const auto rows = Run("SELECT data FROM support_saves WHERE code = ?", {Value::Text(code)});
  if (rows.empty()) return std::nullopt;
  return rows[0][0].s;
}

bool Store::DeleteSupportSave(const std::string& code) {
  std::lock_guard lock(mutex_);
  Run("DELETE FROM support_saves WHERE code = ?", {Value::Text(code)});
  return sqlite3_changes(db_) > 0;
}

void Store::PutAppList(std::int32_t date, const std::string& text) {
  Run("INSERT INTO app_list (id, date, text) VALUES (1, ?, ?)"
      " ON CONFLICT (id) DO UPDATE SET date = excluded.date, text = excluded.text",
      {Value::Of(date), Value::Text(text)});
}

void Store::PutLineupFile(const std::string& name, const std::string& data) {
  Run("INSERT INTO lineup_files (name, data) VALUES (?, ?)"
      " ON CONFLICT (name) DO UPDATE SET data = excluded.data",
      {Value::Text(name), Value::Blob(data)});
}

void Store::AddNews(const NewsItem& item) {
  Run("INSERT INTO news (lang, image_name, intro, banner_intro, url, image)"
      " VALUES (?, ?, ?, ?, ?, ?)",
      {Value::Text(item.lang), Value::Text(item.imageName), Value::Text(item.intro),
       Value::Text(item.bannerIntro), Value::Text(item.url), Value::Blob(item.image)});
}

std::string Store::Meta(const std::string& name, const std::function<std::string()>& make) {
  return Transaction([&] {
    const auto rows = Run("SELECT value FROM meta WHERE name = ?", {Value::Text(name)});
    if (!rows.empty()) return rows[0][0].s;
    std::string value = make();
    Run("INSERT INTO meta (name, value) VALUES (?, ?)", {Value::Text(name), Value::Blob(value)});
    return value;
  });
}

std::int64_t Store::RowCount(const std::string& table) {
  for (const char* known : kTables) {
    if (table == known) {
      return Run((std::string("SELECT COUNT(*) FROM ") + known).c_str())[0][0].i;
    }
  }
  return -1;
}

}  // namespace serve
