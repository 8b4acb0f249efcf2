#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/text/URLDecoder.h"
#include "framework/storage/codec/Base64.h"
#include "platform/Http.h"

namespace test {

// A server that answers every request with the next scripted reply, and keeps the requests; with
// nothing left to say, the transfer fails.
class ScriptedHttp final : public platform::Http {
 public:
  struct Answer {
    std::string body;
    std::string error;
    bool never = false;  // the transfer never ends
    bool held = false;   // the answer comes only once `released` is set
  };

  std::unique_ptr<platform::HttpTransfer> Start(const platform::HttpRequest& request) override {
    requests.push_back(request);
    Answer answer = answers.empty() ? Answer{.error = "nothing scripted"} : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return std::make_unique<Transfer>(answer, released);
  }

  // The request's address without the time stamp that the request path adds.
  std::string Url(size_t index) const {
    const std::string& url = requests.at(index).url;
    const size_t stamp = url.rfind("_ts=");
    return stamp == std::string::npos ? url : url.substr(0, stamp - 1);
  }
  // The body as the caller gave it, without the mark that ends every posted body.
  std::string Body(size_t index) const {
    const auto& body = requests.at(index).body;
    if (!body) return "";
    const size_t mark = pivra::common::cfg::Config::POST_MARK ? 4 : 0;
    return std::string(body->begin(), body->end() - static_cast<std::ptrdiff_t>(mark));
  }

  std::vector<Answer> answers;
  std::vector<platform::HttpRequest> requests;
  std::shared_ptr<std::atomic<bool>> released = std::make_shared<std::atomic<bool>>(false);

 private:
  struct Transfer final : platform::HttpTransfer {
    Transfer(const Answer& answer, std::shared_ptr<std::atomic<bool>> released)
        : error(answer.error),
          body(answer.body.begin(), answer.body.end()),
          never(answer.never),
          held(answer.held),
          released(std::move(released)) {}
    bool IsDone() override { return !never && (!held || *released); }
    std::string Error() const override { return error; }
    int Status() const override { return error.empty() ? 200 : 0; }
    const std::vector<uint8_t>& Body() const override { return body; }

    std::string error;
    std::vector<uint8_t> body;
    bool never;
    bool held;
    std::shared_ptr<std::atomic<bool>> released;
  };
};

// The setting under which the service client scrambles its queries with the key 01 02 03.
constexpr const char* TEST_QUERY_KEY = "[keys]\nquery = 010203\n";

// The value of a parameter of an address, as it stands.
inline std::string UrlParam(const std::string& url, const std::string& name) {
  for (const char* mark : {"?", "&"}) {
    const size_t at = url.find(mark + name + "=");
    if (at == url.npos) continue;
    const size_t from = at + name.size() + 2;
    return url.substr(from, url.find('&', from) - from);
  }
  return "(none)";
}

// The query that "_1" carries, scrambled with the key 01 02 03, read back and decoded: the
// server's encoding escapes letters and digits too.
inline std::string UnscrambledQuery(const std::string& url) {
  const Bytes bytes = pivra::morla::util::Base64::Decode(
      java::net::URLDecoder::Decode(String(UrlParam(url, "_1"))));
  std::string text;
  for (int i = 0; i < bytes.Length(); i++) text += static_cast<char>(bytes[i] ^ (1 + i % 3));
  return java::net::URLDecoder::Decode(String(text)).Utf8();
}

}  // namespace test
