#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace test {

// A server that answers every request with the next scripted reply, at once; with nothing left to
// say, the transfer fails.
class ScriptedHttp final : public platform::Http {
 public:
  struct Answer {
    std::string body;
    std::string error;
    bool never = false;  // the transfer never ends
  };

  std::unique_ptr<platform::HttpTransfer> Start(const platform::HttpRequest& request) override {
    requests.push_back(request);
    Answer answer = answers.empty() ? Answer{.error = "nothing scripted"} : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return std::make_unique<Transfer>(answer);
  }

  std::vector<Answer> answers;
  std::vector<platform::HttpRequest> requests;

 private:
  struct Transfer final : platform::HttpTransfer {
    explicit Transfer(const Answer& answer)
        : error(answer.error), body(answer.body.begin(), answer.body.end()), never(answer.never) {}
    bool IsDone() override { return !never; }
    std::string Error() const override { return error; }
    int Status() const override { return error.empty() ? 200 : 0; }
    const std::vector<uint8_t>& Body() const override { return body; }

    std::string error;
    std::vector<uint8_t> body;
    bool never;
  };
};

}  // namespace test
