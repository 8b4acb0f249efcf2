// The service's store: one SQLite file. Every value goes in as a bound parameter; no text that a
// peer sent ever becomes part of a statement. Each change is committed before its caller answers,
// so what was answered OK survives a kill of the process.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace serve {

struct Player {
  std::string userId;
  std::string friendId;
  std::string nickname;
  std::string country;
  std::string package;
  std::int64_t created = 0;    // ms
  std::int64_t lastLogin = 0;  // ms
};

struct SupportUpload {
  std::int64_t id = 0;
  std::string name;    // the "name=" form's stamp and name, or the "date=" form's date
  std::string userId;  // "uid=" of the date form, or the "userid=" line of nothing
  std::string file;    // "info" or "save"
  int index = 0;
  std::string data;
};

struct NewsItem {
  std::string lang;  // the language code as the game sends it ("enUS", "ja"); empty for all
  std::string imageName;
  std::string intro;
  std::string bannerIntro;
  std::string url;
  std::string image;  // the banner's bytes, served by getImgData.php
};

// A value bound to a statement.
struct Value {
  enum class Kind { Null, Int, Text, Blob } kind = Kind::Null;
  std::int64_t i = 0;
  std::string s;
  static Value Of(std::int64_t v) { return {Kind::Int, v, {}}; }
  static Value Text(std::string v) { return {Kind::Text, 0, std::move(v)}; }
  static Value Blob(std::string v) { return {Kind::Blob, 0, std::move(v)}; }
  static Value None() { return {}; }
};
using Row = std::vector<Value>;

class Store {
 public:
  // Opens or creates the file; ":memory:" keeps nothing. Throws std::runtime_error on failure.
  explicit Store(const std::string& path);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // One statement of the store's own, with bound values; the rows it gives. Serialised with every
  // other use of the store. Throws std::runtime_error on an SQLite error.
  std::vector<Row> Run(const char* sql, const std::vector<Value>& values = {});
  // Runs `work` inside one transaction: committed when it returns, rolled back when it throws.
  // A transaction inside another one joins it.
  template <class Work>
  auto Transaction(Work&& work) {
    std::lock_guard lock(mutex_);
    const bool outermost = depth_++ == 0;
    struct Depth {
      int& depth;
      ~Depth() { --depth; }
    } depth{depth_};
    if (outermost) Exec("BEGIN IMMEDIATE");
    try {
      if constexpr (std::is_void_v<decltype(work())>) {
        work();
        if (outermost) Exec("COMMIT");
      } else {
        auto result = work();
        if (outermost) Exec("COMMIT");
        return result;
      }
    } catch (...) {
      if (outermost) Exec("ROLLBACK");
      throw;
    }
  }

  // Players.
  Player Login(const std::string& userId, const std::string& country, const std::string& package,
               std::int64_t nowMs, std::uint64_t (*draw)(void*), void* source);
  std::optional<Player> FindPlayer(const std::string& userId);
  std::optional<Player> FindPlayerByFriendId(const std::string& friendId);

  // Counters: kind 0 common, 1 user.
  void AddCount(int kind, const std::string& userId, const std::string& name, std::int64_t by);
  void AddCounts(int kind, const std::string& userId,
                 const std::vector<std::pair<std::string, std::int64_t>>& counts);
  std::int64_t Count(int kind, const std::string& userId, const std::string& name);

  // Backups: the latest comes last.
  void PutBackup(const std::string& userId, const std::string& package, const std::string& data,
                 std::int64_t nowMs);
  std::vector<std::string> Backups(const std::string& userId);

  // Support: uploads as sent, and the saves prepared under a code for a player to fetch.
  void PutSupportUpload(const SupportUpload& upload);
  std::vector<SupportUpload> SupportUploads();
  void PutSupportSave(const std::string& code, const std::string& data);
  std::optional<std::string> SupportSave(const std::string& code);
  bool DeleteSupportSave(const std::string& code);

  // What the service hands out: the app list, the other-games files ("list.bin", "update.txt"
  // and images), news.
  void PutAppList(std::int32_t date, const std::string& text);
  void PutLineupFile(const std::string& name, const std::string& data);
  void AddNews(const NewsItem& item);

  // A value of the store itself, made by `make` the first time it is asked for.
  std::string Meta(const std::string& name, const std::function<std::string()>& make);

  // Rows of a table of the store's own schema; for assertions. Unknown names give -1.
  std::int64_t RowCount(const std::string& table);

 private:
  void Exec(const char* sql);
  void Migrate();
  Player ReadPlayer(const Row& row);

  sqlite3* db_ = nullptr;
  std::recursive_mutex mutex_;
  int depth_ = 0;  // of nested transactions
};

}  // namespace serve
