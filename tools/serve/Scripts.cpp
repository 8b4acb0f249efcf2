/*
 * Picks the handler for a called script by name and holds the small helpers that the handlers
 * share. RunScript tries the handler groups in a fixed order; a handler that does not know the
 * name returns none and the next one is asked. Handlers read their parameters as text, check them,
 * and answer with Ok or Ng, whose first line tells the client how the call went. Batch sends its
 * commands back through Server::Answer and packs the answers into one. RunSupport is an entry
 * point of its own, with parameters instead of a script name and some answers without the OK line.
 */
#include "tools/serve/Scripts.h"

#include <charconv>

namespace serve {
namespace {
Reply Login(Server& server, const Call& call) {
  // The lambda captures nothing and gets the server through its pointer argument, so it can be
  // passed as a plain function.
  auto draw = [](void* self) { return static_cast<Server*>(self)->Draw(); };
  const std::int64_t now = server.NowMs();
  const Player player = server.store().Login(Get(call.params, "userid"), Get(call.params, "c"),
                                             Get(call.params, "pkg"), now, draw, &server);
  const Options& o = server.options();
  // The client gets values by line position: version, time, user id, friend id, package id, 0,
  // then any extra arguments. A new line in the middle would shift those after it.
  std::string text = std::to_string(o.appVersion) + "\n" + std::to_string(now) + "\n" +
                     player.userId + "\n" + player.friendId + "\n" + std::to_string(o.packageId) +
                     "\n0";
  if (!o.loginArguments.empty()) text += "\n" + o.loginArguments;
  return Ok(text);
}

// "values": counts written as the name, then "+" or "-" and the decimal amount, joined by ",".
Reply Counter(Server& server, const Call& call, int kind) {
  const std::string userId = Get(call.params, "userid");
  if (kind == 1 || !userId.empty()) {
    Reply error;
    if (!NamedPlayer(server, call, error)) return error;
  }
  const std::string values = Get(call.params, "values");
  if (values.empty()) return Ng(5, "values");
  const auto entries = Split(values, ',');
  if (entries.size() > server.options().maxCount) return Ng(6, "too many counts");
  std::vector<std::pair<std::string, std::int64_t>> counts;
  for (const auto& entry : entries) {
    // The last sign splits the entry, so a name may itself hold signs: "a-b+3" adds 3 to "a-b". A
    // sign at the start leaves no name and one at the end no amount, so both are refused.
    const auto sign = entry.find_last_of("+-");
    if (sign == std::string::npos || sign == 0 || sign + 1 >= entry.size()) {
      return Ng(6, "count");
    }
    auto amount = ParseInt(std::string_view(entry).substr(sign + 1));
    if (!amount || *amount < 0) return Ng(6, "count");
    counts.emplace_back(entry.substr(0, sign), entry[sign] == '-' ? -*amount : *amount);
  }
  server.store().AddCounts(kind, userId, counts);
  return Ok();
}

Reply SaveData(Server& server, const Call& call) {
  Reply error;
  const auto player = NamedPlayer(server, call, error);
  if (!player) return error;
  const std::string mode = Get(call.params, "mode");
  if (mode == "set") {
    if (!call.body) return Ng(5, "body");
    server.store().PutBackup(player->userId, Get(call.params, "pkg"), *call.body, server.NowMs());
    return Ok();
  }
  if (mode == "get") {
    const auto backups = server.store().Backups(player->userId);
    // A player without backups gets OK with an empty payload, not an error.
    return Ok(backups.empty() ? std::string() : backups.back());
  }
  return Ng(6, "mode");
}

// Everything after the scheme and host of a command's address.
std::optional<std::string> TargetOf(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    if (url.rfind(scheme, 0) == 0) {
      const auto slash = url.find('/', std::char_traits<char>::length(scheme));
      if (slash == std::string::npos) return std::nullopt;
      return url.substr(slash);
    }
  }
  if (!url.empty() && url[0] == '/') return url;
  return std::nullopt;
}

// Body: the number of commands, then each command's address and body; the answer has one part
// per command, each the whole answer of that command.
Reply Batch(Server& server, const Call& call) {
  // Commands reach this function again through Server::Answer, so this test is what stops batches
  // from nesting.
  if (call.inBatch) return Ng(6, "batch in batch");
  if (!call.body) return Ng(5, "body");
  Reader in(*call.body);
  const auto count = in.Int32();
  if (!count || *count < 0) return Ng(6, "count");
  if (static_cast<std::size_t>(*count) > server.options().maxCount) return Ng(6, "too many");
  Bytes payload;
  for (std::int32_t i = 0; i < *count; ++i) {
    bool urlAbsent = false;
    bool bodyAbsent = false;
    const auto url = in.Block(urlAbsent);
    // A block that cannot be read ends the whole batch, because the start of the next command is
    // then unknown. A bad address, in contrast, spoils just its own part.
    if (!url) return Ng(6, "command");
    const auto body = in.Block(bodyAbsent);
    if (!body) return Ng(6, "command");
    Reply part;
    const auto target = urlAbsent ? std::nullopt : TargetOf(*url);
    if (!target) {
      part = Ng(6, "address");
    } else {
      std::string script;
      // An absent body makes the command a GET; a body that is present but empty still makes it a
      // POST.
      part = server.Answer(bodyAbsent ? "GET" : "POST", *target, *body, "", script, true);
      // A part carries a body and no status, so any other outcome is turned into an NG that names
      // the status.
      if (part.close || part.status != 200) part = Ng(1, std::to_string(part.status));
    }
    PutString(payload, part.body);
  }
  if (in.Left() != 0) return Ng(6, "trailing bytes");
  return Ok(payload);
}

}  // namespace

// A missing parameter and an empty one look the same here; where the difference matters, Has is
// used.
std::string Get(const Params& params, const char* name) {
  const auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

bool Has(const Params& params, const char* name) { return params.count(name) > 0; }

// The whole text must be a decimal integer that fits 64 bits: "-5" passes, while "+5", " 5", "5x"
// and an empty text give none.
std::optional<std::int64_t> ParseInt(std::string_view text) {
  std::int64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

bool SafeName(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
      name.find("..") != std::string_view::npos) {
    return false;
  }
  for (const char c : name) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters, which would refuse UTF-8 names.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// There is one part more than there are separators, so an empty text gives one empty part and
// callers may use parts[0] without a check.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// Cuts spaces and control characters, all bytes up to 0x20, at both ends; a text made of nothing
// else becomes empty.
std::string Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
  return std::string(text.substr(begin, end - begin));
}

// Works in a single pass over the input, so the "&" of an inserted entity is not escaped again.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// `error` is written only when none is returned: 5 for a missing userid, 6 for an unknown one.
std::optional<Player> NamedPlayer(Server& server, const Call& call, Reply& error) {
  const std::string userId = Get(call.params, "userid");
  if (userId.empty()) {
    error = Ng(5, "userid");
    return std::nullopt;
  }
  auto player = server.store().FindPlayer(userId);
  if (!player) error = Ng(6, "userid");
  return player;
}

// The alphabet must not be empty, since its size is the divisor.
std::string RandomCode(Server& server, std::string_view alphabet, int count) {
  std::string code;
  for (int i = 0; i < count; ++i) code.push_back(alphabet[server.Draw() % alphabet.size()]);
  return code;
}

Reply Bare(std::string body) {
  Reply reply;
  reply.body = std::move(body);
  return reply;
}

// The title is escaped here, but html goes in as it is, so callers must escape the values they put
// into it.
Reply Page(const std::string& title, const std::string& html) {
  Reply reply;
  reply.type = "text/html; charset=utf-8";
  reply.body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + HtmlEscape(title) +
               "</title><style>body{font-family:sans-serif;max-width:40em;margin:2em auto;"
               "background:#1d1a2b;color:#f2ecd9}a{color:#ffd75e}table{border-collapse:collapse}"
               "td,th{padding:.2em .8em;border-bottom:1px solid #5a5470}</style></head><body><h1>" +
               HtmlEscape(title) + "</h1>\n" + html + "\n</body></html>\n";
  return reply;
}

Reply Ok(std::string_view payload) {
  Reply reply;
  reply.body = "OK\n";
  reply.body += payload;
  return reply;
}

// Code 5 goes with something missing from the request and 6 with something present but refused;
// Batch uses 1 for a command that failed.
Reply Ng(int code, std::string_view message) {
  Reply reply;
  reply.body = "NG\n" + std::to_string(code) + "\n";
  reply.body += message;
  return reply;
}

std::optional<Reply> RunScript(Server& server, const Call& call) {
  if (auto reply = RunAccountScript(server, call)) return reply;
  if (auto reply = RunContentScript(server, call)) return reply;
  // The rest are service scripts, whose queries always come scrambled.
  if (!call.scrambled) return std::nullopt;
  if (auto reply = RunFriendScript(server, call)) return reply;
  if (auto reply = RunGameData(server, call)) return reply;
  const std::string& s = call.script;
  if (s == "login.php") return Login(server, call);
  if (s == "counter.php") return Counter(server, call, 0);
  if (s == "user_counter.php") return Counter(server, call, 1);
  if (s == "time.php") return Ok(std::to_string(server.NowMs()));
  if (s == "version.php") return Ok(std::to_string(server.options().appVersion));
  if (s == "batch.php") return Batch(server, call);
  if (s == "savedata.php") return SaveData(server, call);
  if (s == "server.php") return Ok();
  return std::nullopt;
}

// A body makes the call an upload; without one, "delete" is looked at before "load".
Reply RunSupport(Server& server, const std::string& /*path*/, const Params& params,
                 const std::optional<Bytes>& body) {
  Store& store = server.store();
  if (body) {
    // An upload: "file" and "index", then "name" (the client's own form) or "date" and "uid".
    const std::string file = Get(params, "file");
    const auto index = ParseInt(Get(params, "index"));
    // The index may run from 0 to 1048576, which lets the later cast to int keep its value.
    if (!SafeName(file) || !index || *index < 0 || *index > 1 << 20) return Ng(6, "file");
    SupportUpload upload;
    upload.name = Has(params, "name") ? Get(params, "name") : Get(params, "date");
    upload.userId = Get(params, "uid");
    upload.file = file;
    upload.index = static_cast<int>(*index);
    upload.data = *body;
    store.PutSupportUpload(upload);
    return Ok();
  }
  // The code of a stored save: "CODE.bin", or "save.bin" without a code.
  auto codeOf = [](const std::string& value) -> std::optional<std::string> {
    constexpr std::string_view kSuffix = ".bin";
    // The name must be longer than the suffix: "AB12.bin" gives "AB12", and ".bin" alone is
    // refused.
    if (value.size() <= kSuffix.size() || !SafeName(value) ||
        value.compare(value.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
      return std::nullopt;
    }
    return value.substr(0, value.size() - kSuffix.size());
  };
  if (Has(params, "delete")) {
    const auto code = codeOf(Get(params, "delete"));
    if (!code) return Ng(6, "code");
    store.DeleteSupportSave(*code);
    return Ok();
  }
  if (!Has(params, "load")) return Ng(5, "load");
  const auto code = codeOf(Get(params, "load"));
  if (!code) return Ng(6, "code");
  const auto data = store.SupportSave(*code);
  if (Has(params, "size")) {
    if (!data) return {200, "NG\n-200", false};
    // The size and the data below go out without an OK line, so a client has to recognise the NG
    // text itself.
    return {200, std::to_string(data->size()), false};
  }
  if (Has(params, "pos") && Has(params, "len")) {
    const auto pos = ParseInt(Get(params, "pos"));
    const auto len = ParseInt(Get(params, "len"));
    if (!pos || !len || *pos < 0 || *len < 0 ||
        static_cast<std::uint64_t>(*len) > server.options().maxBody) {
      return Ng(6, "range");
    }
    if (!data) return {200, "NG\n-200", false};
    // A position equal to the size is allowed and gives an empty piece. Beyond that substr would
    // throw, whereas a length that runs past the end is just cut short.
    if (static_cast<std::uint64_t>(*pos) > data->size()) return Ng(6, "range");
    return {200, data->substr(static_cast<std::size_t>(*pos), static_cast<std::size_t>(*len)),
            false};
  }
  return Ng(5, "size");
}

}  // namespace serve
