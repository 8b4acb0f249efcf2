// What the service hands out and takes in besides players' own data: the app list, the
// other-games list, language packs, news, scores, user operations, push tokens and messages,
// analytics hits and cloud data.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/serve/Scripts.h"
#include "tools/serve/Server.h"

namespace serve {
namespace {

// com/cgi/appli.php?mode=update&date=D: the list when it is newer than D, else nothing.
Reply AppList(Server& server, const Call& call) {
  if (Get(call.params, "mode") != "update") return Ng(6, "mode");
  const auto date = ParseInt(Get(call.params, "date")).value_or(0);
  const auto rows = server.store().Run("SELECT date, text FROM app_list WHERE id = 1");
  if (rows.empty() || rows[0][0].i <= date) return Ok();
  Bytes payload;
  PutInt32(payload, static_cast<std::int32_t>(rows[0][0].i));
  PutString(payload, rows[0][1].s);
  return Ok(payload);
}

std::optional<std::string> LineupFile(Server& server, const std::string& name) {
  const auto rows =
      server.store().Run("SELECT data FROM lineup_files WHERE name = ?", {Value::Text(name)});
  if (rows.empty()) return std::nullopt;
  return rows[0][0].s;
}

// com/cgi/lineup.php: "list" gives the list and its stamp when the game's stamp differs, "img"
// one image; nothing when there is none.
Reply Lineup(Server& server, const Call& call) {
  const std::string mode = Get(call.params, "mode");
  Bytes payload;
  if (mode == "list") {
    const auto list = LineupFile(server, "list.bin");
    const auto stamp = LineupFile(server, "update.txt");
    if (list && stamp && *stamp != Get(call.params, "time")) {
      PutString(payload, *list);
      PutString(payload, *stamp);
    }
    return Ok(payload);
  }
  if (mode == "img") {
    const std::string name = Get(call.params, "files");
    if (!SafeName(name) || name == "list.bin" || name == "update.txt") return Ng(6, "files");
    if (const auto image = LineupFile(server, name)) PutString(payload, *image);
    return Ok(payload);
  }
  return Ng(6, "mode");
}

// com/cgi/langpack.php: "check" answers 1 while the file at that version and hash is not yet
// kept (so the game sends it), "set" keeps it, "lib" gives the names of the packs kept.
Reply LangPack(Server& server, const Call& call) {
  const std::string mode = Get(call.params, "mode");
  Store& store = server.store();
  if (mode == "lib") {
    Bytes payload;
    for (const auto& row : store.Run("SELECT file FROM langpacks ORDER BY file")) {
      PutString(payload, row[0].s);
    }
    return Ok(payload);
  }
  const std::string file = Get(call.params, "file");
  const auto ver = ParseInt(Get(call.params, "ver"));
  const auto hash = ParseInt(Get(call.params, "hash"));
  if (!SafeName(file) || !ver || !hash) return Ng(6, "file");
  if (mode == "check") {
    const auto rows = store.Run("SELECT 1 FROM langpacks WHERE file = ? AND ver = ? AND hash = ?",
                                {Value::Text(file), Value::Of(*ver), Value::Of(*hash)});
    return Ok(rows.empty() ? "1" : "0");
  }
  if (mode == "set") {
    if (!call.body) return Ng(5, "body");
    store.Run(
        "INSERT INTO langpacks (file, ver, hash, data, at) VALUES (?, ?, ?, ?, ?)"
        " ON CONFLICT (file) DO UPDATE SET ver = excluded.ver, hash = excluded.hash,"
        " data = excluded.data, at = excluded.at",
        {Value::Text(file), Value::Of(*ver), Value::Of(*hash), Value::Blob(*call.body),
         Value::Of(server.NowMs())});
    return Ok();
  }
  return Ng(6, "mode");
}

// The browser's page of uploaded packs: "file" and "file2" name them.
Reply LangPackPage(Server& server, const Call& call) {
  std::string html = "<p>Language packs sent from the game:</p><ul>";
  for (const char* key : {"file", "file2"}) {
    const std::string file = Get(call.params, key);
    if (file.empty()) continue;
    const auto rows = server.store().Run("SELECT LENGTH(data) FROM langpacks WHERE file = ?",
                                         {Value::Text(file)});
    html += "<li>" + HtmlEscape(file);
    if (rows.empty() || !SafeName(file)) {
      html += " (not here)";
    } else {
      html += " - <a href=\"../langpack/" + HtmlEscape(PercentEncode(file)) + "\">download</a> (" +
              std::to_string(rows[0][0].i) + " bytes)";
    }
    html += "</li>";
  }
  return Page("Language packs", html + "</ul>");
}

// A pack's text, bare, for the game's download of a pack address.
Reply LangPackFile(Server& server, const std::string& file) {
  if (!SafeName(file)) return {404, "404 Not Found"};
  const auto rows =
      server.store().Run("SELECT data FROM langpacks WHERE file = ?", {Value::Text(file)});
  if (rows.empty()) return {404, "404 Not Found"};
  Reply reply = Bare(rows[0][0].s);
  reply.type = "text/csv; charset=utf-8";
  return reply;
}

// getNews.php?lang=L: items of that language (and those for every language), each the image
// name, the introduction, the banner's introduction and the link joined by "#", joined by "|".
Reply News(Server& server, const Call& call) {
  const std::string lang = Get(call.params, "lang");
  std::string text;
  for (const auto& row : server.store().Run(
           "SELECT image_name, intro, banner_intro, url FROM news WHERE lang = '' OR lang = ?"
           " ORDER BY id",
           {Value::Text(lang)})) {
    if (!text.empty()) text += "|";
    text += row[0].s + "#" + row[1].s + "#" + row[2].s + "#" + row[3].s;
  }
  return Ok(text);
}

Reply NewsImage(Server& server, const Call& call) {
  const std::string name = Get(call.params, "img");
  if (!SafeName(name)) return Bare("");
  const auto rows = server.store().Run(
      "SELECT image FROM news WHERE image_name = ? ORDER BY id DESC LIMIT 1", {Value::Text(name)});
  Reply reply = Bare(rows.empty() ? std::string() : rows[0][0].s);
  reply.type = "image/png";
  return reply;
}

// regist_score.php: m the mode, s the score, r and all as the game gives them; the answer is
// the score's rank in its mode.
Reply RegistScore(Server& server, const Call& call) {
  Reply error;
  const auto self = NamedPlayer(server, call, error);
  if (!self) return error;
  const std::string mode = Get(call.params, "m");
  const auto score = ParseInt(Get(call.params, "s"));
  if (mode.size() > 64 || !score) return Ng(6, "score");
  Store& store = server.store();
  store.Run(
      "INSERT INTO scores (user_id, mode, score, r, all_scores, at) VALUES (?, ?, ?, ?, ?, ?)",
      {Value::Text(self->userId), Value::Text(mode), Value::Of(*score),
       Value::Text(Get(call.params, "r")), Value::Text(Get(call.params, "all")),
       Value::Of(server.NowMs())});
  const auto better =
      store
          .Run(
              "SELECT COUNT(*) FROM (SELECT user_id, MAX(score) AS best FROM scores WHERE mode = ?"
              " GROUP BY user_id) WHERE best > ?",
              {Value::Text(mode), Value::Of(*score)})[0][0]
          .i;
  return Ok(std::to_string(better + 1));
}

// ranking.php: m the mode, p the page of ten (from 0); lines of rank, nickname and best score.
Reply RankingList(Server& server, const Call& call) {
  const std::string mode = Get(call.params, "m");
  const auto page = std::max<std::int64_t>(0, ParseInt(Get(call.params, "p")).value_or(0));
  std::string text;
  std::int64_t rank = page * 10;
  for (const auto& row : server.store().Run(
           "SELECT p.nickname, s.best FROM (SELECT user_id, MAX(score) AS best FROM scores"
           " WHERE mode = ? GROUP BY user_id) s JOIN players p ON p.user_id = s.user_id"
           " ORDER BY s.best DESC, p.user_id LIMIT 10 OFFSET ?",
           {Value::Text(mode), Value::Of(page * 10)})) {
    text += std::to_string(++rank) + "," + PercentEncode(row[0].s) + "," +
            std::to_string(row[1].i) + "\n";
  }
  return Ok(text);
}

// user_operation.php: the body is the user id (int32) and, optionally, a string.
Reply UserOperation(Server& server, const Call& call) {
  Reply error;
  const auto self = NamedPlayer(server, call, error);
  if (!self) return error;
  if (!call.body) return Ng(5, "body");
  Reader in(*call.body);
  const auto userId = in.Int32();
  if (!userId || std::to_string(*userId) != self->userId) return Ng(6, "user");
  std::optional<std::string> other;
  if (in.Left() > 0) {
    bool absent = false;
    other = in.Block(absent);
    if (!other || in.Left() != 0) return Ng(6, "body");
    if (absent) other.reset();
  }
  const std::string mode = Get(call.params, "mode");
  if (mode.empty() || mode.size() > 64) return Ng(6, "mode");
  if (mode == "delete") {
    // Nothing of the player stays, not even the note of this request.
    DeleteAccount(server, *self);
    return Ok();
  }
  server.store().Run(
      "INSERT INTO user_operations (user_id, mode, other, country, package, at)"
      " VALUES (?, ?, ?, ?, ?, ?)",
      {Value::Text(self->userId), Value::Text(mode), other ? Value::Blob(*other) : Value::None(),
       Value::Text(Get(call.params, "c")), Value::Text(Get(call.params, "pkg")),
       Value::Of(server.NowMs())});
  return Ok();
}

// notification.php of the service: "regist" keeps a push token, "send" a message to a friend.
Reply Notification(Server& server, const Call& call) {
  Reply error;
  const auto self = NamedPlayer(server, call, error);
  if (!self) return error;
  // The sender is the caller, whatever friend id the query names.
  if (Get(call.params, "friendid") != self->friendId) return Ng(6, "friendid");
  const std::string mode = Get(call.params, "mode");
  Store& store = server.store();
  if (mode == "regist") {
    const std::string token = Get(call.params, "gcmid");
    if (token.empty() || token.size() > 4096) return Ng(6, "gcmid");
    store.Run(
        "INSERT INTO push_tokens (friend_id, token, at) VALUES (?, ?, ?)"
        " ON CONFLICT (friend_id) DO UPDATE SET token = excluded.token, at = excluded.at",
        {Value::Text(self->friendId), Value::Text(token), Value::Of(server.NowMs())});
    return Ok();
  }
  if (mode == "send") {
    const std::string to = Get(call.params, "to_friendid");
    if (!store.FindPlayerByFriendId(to)) return Ng(6, "to_friendid");
    if (!call.body || call.body->size() > 4096) return Ng(6, "text");
    store.Run(
        "INSERT INTO push_messages (from_friend, to_friend, key, text, at)"
        " VALUES (?, ?, ?, ?, ?)",
        {Value::Text(self->friendId), Value::Text(to), Value::Text(Get(call.params, "key")),
         Value::Text(*call.body), Value::Of(server.NowMs())});
    return Ok();
  }
  return Ng(6, "mode");
}

// The notification server's token registration: a plain post of "fcm=..&adid=..&..".
Reply DeviceToken(Server& server, const Call& call) {
  if (!call.body) return Bare("");
  const auto fields = ToParams(SplitQuery(*call.body));
  const std::string token = Get(fields, "fcm");
  if (token.empty() || token.size() > 4096) return Bare("");
  server.store().Run(
      "INSERT INTO device_tokens (token, fields, at) VALUES (?, ?, ?)"
      " ON CONFLICT (token) DO UPDATE SET fields = excluded.fields, at = excluded.at",
      {Value::Text(token), Value::Text(*call.body), Value::Of(server.NowMs())});
  return Bare("OK");
}

// cgi/user.php: "set_data" keeps the body under the account, "get_data" gives it back.
Reply CloudData(Server& server, const Call& call) {
  const std::string account = Get(call.params, "userid");
  if (account.empty() || account.size() > 200) return Ng(5, "userid");
  const std::string mode = Get(call.params, "mode");
  if (mode == "set_data") {
    if (!call.body) return Ng(5, "body");
    server.store().Run(
        "INSERT INTO cloud_data (account, data) VALUES (?, ?)"
        " ON CONFLICT (account) DO UPDATE SET data = excluded.data",
        {Value::Text(account), Value::Blob(*call.body)});
    return Ok();
  }
  if (mode == "get_data") {
    const auto rows =
        server.store().Run("SELECT data FROM cloud_data WHERE account = ?", {Value::Text(account)});
    return Ok(rows.empty() ? std::string() : rows[0][0].s);
  }
  return Ng(6, "mode");
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

void LoadNews(Store& store, const std::string& folder) {
  const std::filesystem::path list = std::filesystem::path(folder) / NEWS_LIST;
  std::ifstream in(list);
  if (!in) throw std::runtime_error(list.string() + ": cannot be read");
  std::vector<NewsItem> items;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    number++;
    const auto fail = [&](const std::string& problem) {
      return std::runtime_error(list.string() + ":" + std::to_string(number) + ": " + problem);
    };
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    std::vector<std::string> fields = Split(line, '|');
    for (std::string& field : fields) field = Trim(field);
    if (fields.size() != 4 && fields.size() != 5) {
      throw fail("an item is: banner | introduction | banner's introduction | link [| language]");
    }
    // The game's list joins the fields with "#" and the items with "|".
    for (const std::string& field : fields) {
      if (field.find('#') != std::string::npos) throw fail("a field cannot hold '#'");
    }
    NewsItem item;
    item.imageName = fields[0];
    item.intro = fields[1];
    item.bannerIntro = fields[2];
    item.url = fields[3];
    if (fields.size() == 5) item.lang = fields[4];
    // The game keeps its list beside the banners, under the list's own name.
    if (!SafeName(item.imageName) || item.imageName == "news.bin") {
      throw fail("'" + item.imageName + "' is not a plain file name");
    }
    item.image = ReadFileBytes(std::filesystem::path(folder) / item.imageName);
    if (item.image.empty()) throw fail(item.imageName + " is missing or empty");
    items.push_back(std::move(item));
  }
  store.Transaction([&] {
    store.Run("DELETE FROM news");
    for (const NewsItem& item : items) store.AddNews(item);
    return 0;
  });
}

std::optional<Reply> RunContentScript(Server& server, const Call& call) {
  const std::string& s = call.script;
  // Plain requests.
  if (s == "collect" && call.path.size() >= 8 &&
      call.path.compare(call.path.size() - 8, 8, "/collect") == 0) {
    std::string query;
    for (const auto& [name, value] : call.params) {
      query += (query.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
    }
    server.store().Run(
        "INSERT INTO collect_hits (query, body, at) VALUES (?, ?, ?)",
        {Value::Text(query), Value::Blob(call.body.value_or("")), Value::Of(server.NowMs())});
    return Bare("");
  }
  if (s == "getImgData.php") return NewsImage(server, call);
  if (call.path.find("/com/langpack/") != std::string::npos) return LangPackFile(server, s);
  if (s == "langpack.php" && !call.scrambled) return LangPackPage(server, call);
  if (s == "notification.php" && !call.scrambled) return DeviceToken(server, call);
  if (!call.scrambled) return std::nullopt;
  // Service scripts.
  if (s == "appli.php") return AppList(server, call);
  if (s == "lineup.php") return Lineup(server, call);
  if (s == "langpack.php") return LangPack(server, call);
  if (s == "getNews.php") return News(server, call);
  if (s == "regist_score.php") return RegistScore(server, call);
  if (s == "ranking.php") return RankingList(server, call);
  if (s == "user_operation.php") return UserOperation(server, call);
  if (s == "notification.php") return Notification(server, call);
  if (s == "user.php") return CloudData(server, call);
  return std::nullopt;
}

}  // namespace serve
