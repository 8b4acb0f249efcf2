#pragma once

#include <httplib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/serve/Codec.h"
#include "tools/serve/Server.h"

namespace test {

// Requests as a game sends them: the query scrambled into "_1" with its digests, the body
// followed by the marker; and plain ones.
class Requests {
 public:
  using Query = std::vector<std::pair<std::string, std::string>>;
  struct Answer {
    bool transported = false;  // false when the connection failed
    int status = 0;
    std::string body;
  };

  Requests(int port, const serve::Options& options)
      : client_("127.0.0.1", port), options_(options) {
    client_.set_read_timeout(10, 0);
  }

  void SetReadTimeout(int seconds) { client_.set_read_timeout(seconds, 0); }

  // The target of a service script, as the client builds it.
  std::string Target(const std::string& script, const Query& query,
                     const std::optional<std::string>& body = std::nullopt) const {
    // The caller's parameters, then the common ones that it lacks, as the game adds them.
    std::string text;
    for (const auto& [name, value] : query) text += "&" + name + "=" + serve::PercentEncode(value);
    for (const auto& [name, value] : Query{{"pid", "1"}, {"ver", "100"}, {"pkg", "quilmar.test"}}) {
      if (text.find("&" + name + "=") == std::string::npos) {
        text += "&" + name + "=" + serve::PercentEncode(value);
      }
    }
    std::string target = script.rfind("/", 0) == 0 ? script : "/android/tp1/cgi/" + script;
    target += "?";
    if (!text.empty()) {
      const std::string base64 = serve::Scramble(text.substr(1), options_.queryKey);
      target += "_1=" + serve::PercentEncode(base64) + "&_2=" + serve::Md5Hex(base64) + "&";
    }
    if (body) target += "_3=" + serve::Md5Hex(*body) + "&";
    return target + "hl=en&log=222&pkg=quilmar.test&_ts=20260101120000";
  }

  std::string Marked(std::string body) const {
    serve::PutInt32(body, static_cast<std::int32_t>(options_.bodyMark));
    return body;
  }

  Answer Call(const std::string& script, const Query& query,
              const std::optional<std::string>& body = std::nullopt) {
    const std::string target = Target(script, query, body);
    return body ? Post(target, Marked(*body)) : Get(target);
  }

  Answer Get(const std::string& target) { return Take(client_.Get(target.c_str())); }
  Answer Post(const std::string& target, const std::string& raw) {
    return Take(client_.Post(target.c_str(), raw, "application/octet-stream"));
  }

  // "OK\n" and lines: the lines; an empty list for anything else.
  static std::vector<std::string> Lines(const Answer& answer) {
    std::vector<std::string> lines;
    if (answer.body.rfind("OK\n", 0) != 0) return lines;
    std::string rest = answer.body.substr(3);
    std::size_t start = 0;
    for (;;) {
      const auto at = rest.find('\n', start);
      lines.push_back(rest.substr(start, at == std::string::npos ? at : at - start));
      if (at == std::string::npos) break;
      start = at + 1;
    }
    return lines;
  }

 private:
  static Answer Take(const httplib::Result& result) {
    Answer answer;
    if (!result) return answer;
    answer.transported = true;
    answer.status = result->status;
    answer.body = result->body;
    return answer;
  }

  httplib::Client client_;
  serve::Options options_;
};

}  // namespace test
