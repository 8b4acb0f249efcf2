// The service's scripts, each answering one decoded request.
#pragma once

#include <optional>
#include <string>

#include "tools/serve/Codec.h"
#include "tools/serve/Server.h"

namespace serve {

// A decoded request of a service script.
struct Call {
  std::string script;         // the file name, such as "login.php"
  std::string path;           // the whole path
  Params params;              // the unscrambled query, then the plain parameters
  std::optional<Bytes> body;  // without the marker; none for a GET
  bool inBatch = false;
};

Reply Ok(std::string_view payload = {});
Reply Ng(int code, std::string_view message);

// Known service scripts; none for a name the service does not have.
std::optional<Reply> RunScript(Server& server, const Call& call);

// The support script, plain query.
Reply RunSupport(Server& server, const std::string& path, const Params& params,
                 const std::optional<Bytes>& body);

}  // namespace serve
