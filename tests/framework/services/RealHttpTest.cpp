// The request road over real sockets: the machine's own HTTP against a bare peer on 127.0.0.1
// that answers what the test gives, including what no sound service would say.
#include <memory>
#include <string>

#include "framework/services/http/Http.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::io::Http;

// Sends requests through Http::Connect to a LoopbackServer and checks the parts, the failures, the
// error state and the raw text of the requests. Outcome turns a call into one string, so that
// successes and failures fit in the same table. Http keeps its error code, text and address in
// static state: the fixture resets it around each test, and a check of that state has to come
// before the next request.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Four bytes with the highest first, so 2 becomes 00 00 00 02.
std::string Length(uint32_t n) {
  std::string bytes;
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>((n >> shift) & 0xff);
  return bytes;
}

// How a request ended: its parts joined by "|", or the failure with the code it left.
std::string Outcome(const std::string& url, bool split) {
  try {
    const Array<Bytes> parts = Http::Connect(String(url), nullptr, true, split);
    std::string joined = "parts";
    for (const Bytes& part : parts) joined += "|" + Text(part);
    return joined;
  } catch (const Exception& e) {
    // The code is read here, straight after the failure, because it is shared by later requests
    // too.
    return std::string(e.TypeName()) + " " + std::to_string(Http::GetErrorCode()) + ": " +
           e.Message().Utf8();
  }
}

class RealHttpTest : public MachineTest {
 protected:
  RealHttpTest() : MachineTest({.realClock = true, .realHttp = true}) { Http::Reset(); }
  ~RealHttpTest() override { Http::Reset(); }
};

TEST_F(RealHttpTest, RepliesAndFailuresOfALivePeer) {
  struct Case {
    std::string reply;  // the whole HTTP response
    bool split;
    std::string outcome;
  };
  const auto ok = [](const std::string& body) { return LoopbackServer::Status(200, body).bytes; };
  // With split, the text after "OK\n" is a run of lengths and parts: 2 takes "ab", 0 gives an
  // empty part, and 9 with two bytes left gives just "cd". A length of 0xffffffff reads as -1 and
  // fails. "OK" alone succeeds with one empty part, but "O" is too short.
  const Case cases[] = {
      {ok("OK\n" + Length(2) + "ab" + Length(0) + Length(9) + "cd"), true, "parts|ab||cd"},
      {ok("OK\nwhole"), false, "parts|whole"},
      {ok("OK"), false, "parts|"},
      {ok("NG\n2\nclosed|for work"), false, "PivraException 2: http error"},
      {ok(""), false, "IOException -98: response 0 bytes"},
      {ok("O"), false, "IOException -98: response 1 bytes"},
      {ok("OK\n" + Length(0xffffffff) + "x"), true, "IOException -98: a part of negative length"},
      {LoopbackServer::Status(404, "OK\nnot here").bytes, false, "IOException -98: HTTP 404"},
  };
  for (const Case& c : cases) {
    LoopbackServer server([&](const std::string&) { return LoopbackServer::Reply{c.reply}; });
    EXPECT_EQ(Outcome(server.Url("/x.php"), c.split), c.outcome) << c.reply;
  }
  LoopbackServer server(
      [](const std::string&) { return LoopbackServer::Status(200, "NG\n2\nclosed|for work"); });
  // The outcome was compared above; this call is made for the error text and address it leaves
  // behind.
  Outcome(server.Url("/x.php"), false);
  EXPECT_EQ(Http::GetErrorText(), String("closed\nfor work"));
  // A time stamp follows "_ts=", so only the beginning can be compared; rfind with position 0
  // tests for a prefix.
  EXPECT_EQ(Http::GetErrorUrl().Utf8().rfind(server.Url("/x.php?_ts="), 0), 0u);

  const std::string refused =
      Outcome("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x.php", false);
  EXPECT_EQ(refused.rfind("IOException -98: ", 0), 0u) << refused;
  // The temporary server lives to the end of the full expression, and so through the whole
  // request.
  const std::string closed = Outcome(
      LoopbackServer([](const std::string&) { return LoopbackServer::Reply{}; }).Url("/x.php"),
      false);
  EXPECT_EQ(closed.rfind("IOException -98: ", 0), 0u) << closed;
}

TEST_F(RealHttpTest, ABodyIsPostedWithItsMarkAndNoBodyIsAGet) {
  pivra::common::cfg::Config::POST_MARK = true;
  LoopbackServer server([](const std::string&) { return LoopbackServer::Status(200, "OK\n"); });
  Http::Connect(String(server.Url("/a.php")), Bytes::CopyOf(std::string("abc")), true);
  // An empty body is still posted, whereas the null body of the next call makes a GET.
  Http::Connect(String(server.Url("/b.php")), Bytes(0), true);
  Http::Connect(String(server.Url("/c.php?q=1")), nullptr, true);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].substr(requests[0].find("\r\n\r\n") + 4), "abcQMRK");
  EXPECT_EQ(requests[1].substr(requests[1].find("\r\n\r\n") + 4), "QMRK")
      << "an empty body is the mark alone";
  // The address already has a query, so the time stamp is joined with "&" instead of "?".
  EXPECT_EQ(requests[2].rfind("GET /c.php?q=1&_ts=", 0), 0u) << requests[2];
}

}  // namespace
}  // namespace test
