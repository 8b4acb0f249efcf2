// The one road to the network: requests, replies, failures and what reaches the log.
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/diagnostics/Errors.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/http/Http.h"
#include "platform/Http.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"

namespace test {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::io::Http;
using pivra::morla::io::HttpObject;
using pivra::morla::util::PivraException;

// Sends requests through Http and checks the address and body that go out, the parts that come
// back and the error state that a failure leaves behind. The scripted server hands out its answers
// in order and keeps each request, so a test can compare both ends. Error code and text are static
// and outlive the exception, which is why the fixtures that send requests reset Http before and
// after a test. The last tests run the same two checks over a scripted transport and a real local
// peer, and move the game's clock instead of waiting.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes BytesOf(const std::string& text) { return Bytes::CopyOf(text); }

class HttpTest : public MachineTest {
 protected:
  HttpTest() : server(std::make_shared<ScriptedHttp>()) {
    machine.SetHttp(server);
    Http::Reset();
  }
  ~HttpTest() override { Http::Reset(); }

  std::shared_ptr<ScriptedHttp> server;
};

TEST_F(HttpTest, AnAddressWithoutAHostFailsAtOnceAndSendsNothing) {
  for (const char* url : {"/cgi/ranking.php?pid=3", "http:///save.php", "ranking.php"}) {
    Http::IsRetryEnable = true;  // not even the retry question comes up
    EXPECT_THROW(Http::Connect(url, nullptr, true), IOException) << url;
    // The switch is static, so it is put back in each pass and not left on for later tests.
    Http::IsRetryEnable = false;
    EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG) << url;
    EXPECT_TRUE(Http::GetErrorUrl().StartsWith(url)) << url;
  }
  EXPECT_TRUE(server->requests.empty());
}

TEST_F(HttpTest, TheLoggedAddressHidesTheCodesItCarries) {
  Config::PRINT = true;
  Config::TRACE_URL = true;
  server->answers = {{.body = "OK\nfine"}};
  // Only the one request runs between the start and the end of the capture, so the text is what
  // that request logged.
  testing::internal::CaptureStderr();
  Http::Connect("http://service.test/save.php?_1=INQ12345&load=Zq9xx&delete=7&code=ABCD&pid=3",
                nullptr, true);
  const std::string log = testing::internal::GetCapturedStderr();

  EXPECT_NE(log.find("[URL] http://service.test/save.php?_1=***&load=***&delete=***&code=***&pid=3"
                     "&_ts="),
            std::string::npos)
      << log;
  // The value of delete is left out of this search, because a lone 7 could also turn up elsewhere
  // in the log, for example in the time stamp.
  for (const char* secret : {"INQ12345", "Zq9xx", "ABCD"}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
  // The request itself still carries them.
  ASSERT_EQ(server->requests.size(), 1u);
  EXPECT_NE(server->requests[0].url.find("_1=INQ12345&load=Zq9xx"), std::string::npos);
}

TEST_F(HttpTest, MaskingKeepsOtherParametersAndNamesThatOnlyLookAlike) {
  // Names are compared whole: codes and xcode merely contain "code" and keep their values, while
  // code=3 is masked. The last code has no equals sign and so no value to hide.
  EXPECT_EQ(Http::MaskedUrl("http://h.test/a.php?codes=1&xcode=2&code=3&code"),
            String("http://h.test/a.php?codes=1&xcode=2&code=***&code"));
  EXPECT_EQ(Http::MaskedUrl("http://h.test/a.php"), String("http://h.test/a.php"));
}

TEST_F(HttpTest, TheTimeStampJoinsTheQueryAndABodyEndsInTheMark) {
  server->answers = {{.body = "OK"}, {.body = "OK"}, {.body = "OK"}};
  Http::Connect("http://h.test/a.php?x=1", nullptr, true);
  // An address without a query gets the stamp behind "?", one that has a query gets it behind "&".
  // An empty body still makes this a request with a body, unlike the null above.
  Http::Connect("http://h.test/b.php", BytesOf(""), true);
  Config::POST_MARK = false;
  Http::Connect("http://h.test/c.php", BytesOf("ab"), true);
  // Put back before the checks, because a failed ASSERT leaves the test at once and would
  // otherwise leave the mark switched off.
  Config::POST_MARK = true;

  ASSERT_EQ(server->requests.size(), 3u);
  EXPECT_EQ(server->requests[0].url.rfind("http://h.test/a.php?x=1&_ts=2024", 0), 0u)
      << server->requests[0].url;
  EXPECT_FALSE(server->requests[0].body) << "no body, so a GET";
  EXPECT_EQ(server->requests[1].url.rfind("http://h.test/b.php?_ts=", 0), 0u);
  ASSERT_TRUE(server->requests[1].body);
  EXPECT_EQ(server->requests[1].body->size(), 4u) << "an empty body is the mark alone";
  // With the mark switched off, the body is exactly the two bytes that were passed in.
  EXPECT_EQ(*server->requests[2].body, std::vector<uint8_t>({'a', 'b'}));
}

TEST_F(HttpTest, RepliesAreCutIntoParts) {
  struct Case {
    std::string reply;
    bool check;
    bool split;
    std::vector<std::string> parts;
  };
  // The length 12 has to be given, because the text starts with a zero byte and would otherwise
  // end there. It holds length 2 with "ab", then length 5 with only "cd" left.
  const std::string twoParts = std::string("OK\n") + std::string("\0\0\0\2ab\0\0\0\5cd", 12);
  // With the check on, the "OK" line is cut off. What remains of a bare "OK" is one empty part
  // when unsplit, but no part at all when split. With the check off, the reply passes through
  // whole.
  const Case cases[] = {
      {"OK\n", true, false, {""}},
      {"OK\n", true, true, {}},
      {"OK", true, false, {""}},
      {"OK\nhello", true, false, {"hello"}},
      {"raw", false, false, {"raw"}},
      {twoParts, true, true, {"ab", "cd"}},  // the last length runs past the end
  };
  for (const Case& c : cases) {
    server->answers = {{.body = c.reply}};
    const Array<Bytes> parts = Http::Connect("http://h.test/x.php", nullptr, c.check, c.split);
    std::vector<std::string> texts;
    for (const Bytes& part : parts) texts.push_back(Text(part));
    EXPECT_EQ(texts, c.parts) << c.reply;
  }
}

TEST_F(HttpTest, ServerErrorsCarryTheirCodeAndText) {
  struct Case {
    std::string reply;
    int code;
    String text;
  };
  // After "NG" a line that is a number becomes the code, and the rest is the text, in which a bar
  // turns into a line break. Without a number, the general code is used and that line belongs to
  // the text: lines are joined by a space, and angle brackets become round ones.
  const Case cases[] = {
      {"NG\n5\nName|taken", 5, "Name\ntaken"},
      {"NG\n<b>down</b>\nsoon", Http::HTTP_NG, "(b)down(/b) soon"},
      // A code line is a number as a whole, or no code at all.
      {"NG\n12 down\nsoon", Http::HTTP_NG, "12 down soon"},
      {"NG\n-3\nlate", -3, "late"},
  };
  for (const Case& c : cases) {
    server->answers = {{.body = c.reply}};
    try {
      Http::Connect("http://h.test/x.php", nullptr, true);
      // Reached only when Connect returns instead of throwing, which would otherwise pass
      // unnoticed.
      ADD_FAILURE() << c.reply;
    } catch (const PivraException& e) {
      EXPECT_EQ(e.DisplayMessage(), c.text);
    }
    EXPECT_EQ(Http::GetErrorCode(), c.code);
    EXPECT_EQ(Http::GetErrorText(), c.text);
    // The second text keeps the reply as it came, with its "NG" line, code and brackets.
    EXPECT_EQ(Http::GetErrorText2(), String(c.reply));
    // Reading the code leaves it in place; popping returns it once and sets it to 0.
    EXPECT_EQ(Http::PopErrorCode(), c.code);
    EXPECT_EQ(Http::GetErrorCode(), 0);
  }
}

TEST_F(HttpTest, TransportFailuresAndShortRepliesFailWithTheGeneralCode) {
  // The first answer fails in the transport. The second arrives, but its single byte is shorter
  // than the "OK" that the check asks for.
  server->answers = {{.error = "connection refused"}, {.body = "O"}};
  try {
    Http::Connect("http://h.test/x.php", nullptr, true);
    ADD_FAILURE();
  } catch (const IOException& e) {
    // The exception keeps the transport's own words, while the error text checked below is the
    // sentence meant for the player.
    EXPECT_EQ(e.Message(), String("connection refused"));
  }
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
  EXPECT_EQ(Http::GetErrorText(), String("Could not connect.<br>Check your network connection."));
  try {
    Http::Connect("http://h.test/x.php", nullptr, true);
    ADD_FAILURE();
  } catch (const IOException& e) {
    EXPECT_EQ(e.Message(), String("response 1 bytes"));
  }
}

TEST_F(HttpTest, TheScoreAddressIsAnsweredWithoutTheNetwork) {
  HttpObject http(false);
  EXPECT_EQ(Text(http.Connect("http://h.test/get_score.php?m=1", nullptr, true)), "OK\n0,0");
  // Even an address without a host is answered here, so the score address is recognised before the
  // host is looked at.
  EXPECT_EQ(Text(http.Connect("/get_score.php", nullptr, true)), "OK\n0,0");
  EXPECT_TRUE(server->requests.empty());
}

TEST_F(HttpTest, ANegativePartLengthFails) {
  // Four bytes of ff are the length -1 when read as a signed number. A length that is merely too
  // large is cut to the bytes at hand, but a negative one is an error.
  server->answers = {{.body = std::string("OK\n\xff\xff\xff\xff", 7)}};
  EXPECT_THROW(Http::Connect("http://h.test/x.php", nullptr, true, true), IOException);
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

class SecureHostsTest : public MachineTest {
 protected:
  // Pair 1 is complete. Pair 3 has a from without a to and must not swap anything.
  SecureHostsTest()
      : MachineTest({.settings = "[https]\nfrom_1 = old.test\nto_1 = secure.test\nfrom_3 = x\n"}) {}
};

TEST_F(SecureHostsTest, OldHostsAreSwappedOnlyWhenSecureTransportIsAsked) {
  EXPECT_EQ(Http::GetHttpsUrl("http://old.test/a.php"), String("http://old.test/a.php"));
  Config::HTTPS = true;
  // Scheme and host change together, while the path and the query stay as they were.
  EXPECT_EQ(Http::GetHttpsUrl("http://old.test/a.php?x"), String("https://secure.test/a.php?x"));
  // If the half pair were used, the x at the start of this host could be replaced; only the scheme
  // may change.
  EXPECT_EQ(Http::GetHttpsUrl("http://x.test/"), String("https://x.test/")) << "a half pair";
  Config::HTTPS = false;
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A server that never answers.
class SilentHttp final : public platform::Http {
 public:
  std::unique_ptr<platform::HttpTransfer> Start(const platform::HttpRequest& /*request*/) override {
    return std::make_unique<Pending>();
  }

 private:
  // Never done and never in error, so only the time limit or an interrupt can end such a request.
  struct Pending final : platform::HttpTransfer {
    bool IsDone() override { return false; }
    std::string Error() const override { return ""; }
    int Status() const override { return 0; }
    const std::vector<uint8_t>& Body() const override { return body; }
    std::vector<uint8_t> body;
  };
};

// A server that is silent, scripted or a real peer on 127.0.0.1 that keeps its connection open;
// the game's own clock lets a minute pass at once.
class SilentServerTest : public MachineTest, public ::testing::WithParamInterface<bool> {
 protected:
  SilentServerTest() : MachineTest({.realHttp = GetParam()}) {
    // Only the scripted case replaces the network; the other keeps the real transport that the
    // machine was built with.
    if (!GetParam()) machine.SetHttp(std::make_shared<SilentHttp>());
    Http::Reset();
  }
  ~SilentServerTest() override { Http::Reset(); }

  // Runs a request on a worker and tells how it ended.
  Ref<java::lang::JThread> Request(std::shared_ptr<std::string> outcome) {
    // The address is made on the test's thread and copied into the worker, which then does not
    // touch the fixture. The outcome is shared and stays empty until the request has ended, which
    // is how the tests see that it is still running.
    const std::string url = GetParam() ? peer.Url("/slow.php") : "http://h.test/slow.php";
    return java::lang::JThread::StartNew([outcome, url] {
      try {
        Http::Connect(String(url), nullptr, true);
        *outcome = "answered";
      } catch (const Exception& e) {
        *outcome = std::string(e.TypeName()) + " " + std::to_string(Http::GetErrorCode()) + ": " +
                   e.Message().Utf8();
      }
    });
  }
  // Until the request is under way; tells how much of the game's clock that took, which the
  // request's own minute may already have counted.
  int AwaitRequest() {
    int waited = 0;
    // The scripted case leaves the loop at once with 0. With the real peer the clock moves in
    // steps of 10 ms until the request has arrived, for two seconds at most.
    for (; waited < 2'000 && GetParam() && peer.Requests().empty(); waited += 10) Advance(10);
    return waited;
  }

  LoopbackServer peer{[](const std::string&) { return LoopbackServer::Reply{.stall = true}; }};
};

TEST_P(SilentServerTest, ARequestEndsAfterAMinuteWithoutAnswer) {
  const auto outcome = std::make_shared<std::string>();
  const auto worker = Request(outcome);
  const int waited = AwaitRequest();
  // The request's minute may have begun anywhere within the time already waited. With 200 ms
  // waited, this adds 58,800 and makes 59,000 in all, still short of a minute from the earliest
  // beginning.
  Advance(59'000 - waited);
  EXPECT_TRUE(outcome->empty()) << *outcome;
  // With the same 200 ms this adds 2,200, so 61,000 have passed since the wait ended, more than a
  // minute from the latest possible beginning too.
  Advance(2'000 + waited);
  // Joined first, so that the worker has finished writing the outcome before it is compared.
  worker->Join();
  EXPECT_EQ(*outcome, "IOException -98: timeout");
}

TEST_P(SilentServerTest, AnInterruptEndsTheRunningRequests) {
  const auto outcome = std::make_shared<std::string>();
  const auto worker = Request(outcome);
  AwaitRequest();
  // The clock has moved far less than a minute, so the end that follows comes from the interrupt
  // and not from the time limit.
  Advance(100);
  Http::Interrupt();
  Advance(100);
  worker->Join();
  // The code is the same as after a timeout; the exception's type and text tell the two apart.
  EXPECT_EQ(*outcome, "ThreadInterruptedException -98: interrupted");
}

// The parameter chooses the real transport, and the lambda gives each run a readable name in place
// of a bare index.
INSTANTIATE_TEST_SUITE_P(Transports, SilentServerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RealPeer" : "Scripted"; });

}  // namespace
}  // namespace test
