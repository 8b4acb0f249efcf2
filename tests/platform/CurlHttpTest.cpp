// The desktop's HTTP on real sockets, against a bare peer on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/Http.h"
#include "platform/desktop/CurlHttp.h"
#include "tests/support/LoopbackServer.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// A copy of what the transfer reported, so that it outlasts the transfer. With done false the
// limit ran out, and the rest is whatever was known by then.
struct Outcome {
  bool done = false;
  std::string error;
  int status = 0;
  std::string body;
};

// Polls the way the game does, until the transfer ends or `limit` runs out.
Outcome Finish(platform::HttpTransfer& transfer, std::chrono::milliseconds limit = 10s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  Outcome outcome;
  // IsDone is asked before the clock, so a finished transfer counts as done even when the limit
  // has just passed.
  while (!(outcome.done = transfer.IsDone()) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(2ms);
  }
  outcome.error = transfer.Error();
  outcome.status = transfer.Status();
  outcome.body.assign(transfer.Body().begin(), transfer.Body().end());
  return outcome;
}

class CurlHttpTest : public ::testing::Test {
 protected:
  std::unique_ptr<platform::Http> http = platform::MakeCurlHttp();
};

TEST_F(CurlHttpTest, AGetAndAPostOfRawBytesArriveAsSent) {
  LoopbackServer server([](const std::string&) { return LoopbackServer::Status(200, "OK\nhi"); });
  const auto get = http->Start({.url = server.Url("/a.php?x=1")});
  const Outcome got = Finish(*get);
  EXPECT_TRUE(got.done);
  EXPECT_EQ(got.error, "");
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, "OK\nhi");

  // The length is given because the second byte is zero, and a string made from the bare literal
  // would end before it.
  const std::string bytes("a\0b\xff", 4);
  const auto post = http->Start({.url = server.Url("/b.php"),
                                 .body = std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                 .contentType = "application/octet-stream"});
  EXPECT_EQ(Finish(*post).error, "");
  // A body that is set but empty still makes a post; the request above that sets none is a get.
  const auto empty = http->Start({.url = server.Url("/c.php"), .body = std::vector<uint8_t>()});
  EXPECT_EQ(Finish(*empty).error, "");

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  // rfind from position 0 matches at the very start or not at all.
  EXPECT_EQ(requests[0].rfind("GET /a.php?x=1 HTTP/1.1\r\n", 0), 0u) << requests[0];
  EXPECT_EQ(requests[1].rfind("POST /b.php HTTP/1.1\r\n", 0), 0u) << requests[1];
  EXPECT_NE(requests[1].find("Content-Type: application/octet-stream\r\n"), std::string::npos);
  EXPECT_EQ(requests[1].substr(requests[1].find("\r\n\r\n") + 4), bytes);
  EXPECT_EQ(requests[2].rfind("POST /c.php HTTP/1.1\r\n", 0), 0u) << "an empty body is a post";
  EXPECT_NE(requests[2].find("Content-Length: 0\r\n"), std::string::npos);
}

TEST_F(CurlHttpTest, FailuresEndTheTransferWithAnError) {
  struct Case {
    const char* what;
    LoopbackServer::Reply reply;
    const char* inError;  // a part of the error text; "" for any
  };
  // The cut answer promises ten bytes and sends two. The redirect must not be followed, or the
  // body would come from a local file.
  const Case cases[] = {
      {"a missing page", LoopbackServer::Status(404, "gone"), "404"},
      {"a server fault", LoopbackServer::Status(503, "busy"), "503"},
      {"a closed socket", {.bytes = ""}, ""},
      {"a cut answer", {.bytes = "HTTP/1.1 200 X\r\nContent-Length: 10\r\n\r\nOK"}, ""},
      {"a redirect to another scheme",
       LoopbackServer::Status(302, "", "Location: file:///etc/hostname\r\n"), ""},
  };
  for (const Case& c : cases) {
    LoopbackServer server([&](const std::string&) { return c.reply; });
    const auto transfer = http->Start({.url = server.Url("/x.php")});
    const Outcome outcome = Finish(*transfer);
    EXPECT_TRUE(outcome.done) << c.what;
    EXPECT_NE(outcome.error, "") << c.what;
    // An empty inError is found at position 0 of any text, so such a case passes whatever the
    // error says.
    EXPECT_NE(outcome.error.find(c.inError), std::string::npos) << c.what << ": " << outcome.error;
    // A single request shows that the failure was not tried again.
    EXPECT_EQ(server.Requests().size(), 1u) << c.what;
  }

  // Nobody listens on this port, so the connection itself fails. Start still hands back a
  // transfer, and the error is read from that.
  const auto refused = http->Start(
      {.url = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x.php"});
  const Outcome outcome = Finish(*refused);
  EXPECT_TRUE(outcome.done);
  EXPECT_NE(outcome.error, "") << "a refused connection";
  const auto unknown = http->Start({.url = "ftp://127.0.0.1/x"});
  EXPECT_NE(Finish(*unknown).error, "") << "only http and https are spoken";
}

TEST_F(CurlHttpTest, ARedirectWithinHttpIsFollowed) {
  LoopbackServer server([](const std::string& request) {
    if (request.rfind("GET /old.php", 0) == 0) {
      return LoopbackServer::Status(302, "", "Location: /new.php\r\n");
    }
    return LoopbackServer::Status(200, "OK\nmoved");
  });
  const auto transfer = http->Start({.url = server.Url("/old.php")});
  const Outcome outcome = Finish(*transfer);
  EXPECT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.body, "OK\nmoved");
  // The Location has no host and is resolved against the first request's address. The outcome is
  // that of the last answer alone.
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(CurlHttpTest, AStalledTransferWaitsUntilItIsDropped) {
  LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{.stall = true}; });
  auto transfer = http->Start({.url = server.Url("/slow.php")});
  // Running out of time here only ends the polling; the transfer stays open, which the drop below
  // needs.
  EXPECT_FALSE(Finish(*transfer, 300ms).done) << "the caller decides when to give up";
  const auto before = std::chrono::steady_clock::now();
  // The peer never answers, so a destructor that waited for the transfer to end would hang here.
  transfer.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s) << "dropping it cancels at once";
}

}  // namespace
}  // namespace test
