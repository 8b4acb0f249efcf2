// The service's scripts, each answering one decoded request.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/serve/Codec.h"
#include "tools/serve/Server.h"

namespace serve {

// A decoded request of a service script.
struct Call {
  std::string script;         // the file name, such as "login.php"
  std::string path;           // the whole path
  Params params;              // the unscrambled query, then the plain parameters
  std::optional<Bytes> body;  // without the marker; none for a GET
  bool scrambled = false;     // the query came in "_1" and passed its digest
  bool inBatch = false;
};

Reply Ok(std::string_view payload = {});
Reply Ng(int code, std::string_view message);
Reply Bare(std::string body);                                   // no "OK": plain requests
Reply Page(const std::string& title, const std::string& html);  // a browser page

// Shared by the scripts.
std::string Get(const Params& params, const char* name);
bool Has(const Params& params, const char* name);
std::optional<std::int64_t> ParseInt(std::string_view text);
// A name that a peer gives for something stored: no path, no parent, no control characters.
bool SafeName(std::string_view name);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Trim(std::string_view text);  // characters up to U+0020 at both ends
std::string HtmlEscape(std::string_view text);
// The player named by "userid"; none, with the error reply in `error`, when absent or unknown.
std::optional<Player> NamedPlayer(Server& server, const Call& call, Reply& error);
// `count` random characters of `alphabet`.
std::string RandomCode(Server& server, std::string_view alphabet, int count);

// The scripts of each area; none when the name is not theirs.
std::optional<Reply> RunFriendScript(Server& server, const Call& call);
std::optional<Reply> RunGameData(Server& server, const Call& call);
std::optional<Reply> RunContentScript(Server& server, const Call& call);
std::optional<Reply> RunAccountScript(Server& server, const Call& call);

// Removes everything the service holds of the player: its records, friends, scores, moves,
// linked web accounts and their rankings.
void DeleteAccount(Server& server, const Player& player);

// Known service scripts; none for a name the service does not have.
std::optional<Reply> RunScript(Server& server, const Call& call);

// The support script, plain query.
Reply RunSupport(Server& server, const std::string& path, const Params& params,
                 const std::optional<Bytes>& body);

}  // namespace serve
