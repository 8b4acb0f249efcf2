// Request batching: one run records its start-up requests, the next posts them in one batch and
// takes each answer from it once.
#include <memory>
#include <string>
#include <vector>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/files/Prefbox.h"
#include "framework/storage/stream/StreamUtil.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"
#include "tests/support/TestService.h"

namespace test {
namespace {

using pivra::morla::io::Http;
using pivra::morla::io::Prefbox;
using pivra::morla::system::PivraBase;
using pivra::morla::util::StreamUtil;

// Walks request batching through several runs, each lying between StartConnectBatching and
// EndConnectBatching. The requests of a run get a decision on whether to record them, and the
// record outlives the run in a preference. The next start posts the recorded requests as one batch
// and keeps the parts of its reply. A request that has such a part is answered from it, and
// another goes to the scripted server, so the count of sent requests shows which of the two
// happened. The derived client class opens the list of decisions to the tests.
class Service final : public TestService {
 public:
  static std::vector<String> Decisions() { return connectBatchingCgi_; }
};

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A split reply: "OK", a line break, and each part behind its length.
std::string SplitReply(const std::vector<std::string>& parts) {
  std::string reply = "OK\n";
  for (const std::string& part : parts) {
    const auto n = static_cast<uint32_t>(part.size());
    // The length goes out as four bytes, highest first: the part "list" is sent behind 00 00 00
    // 04.
    for (const int shift : {24, 16, 8, 0}) reply += static_cast<char>((n >> shift) & 0xff);
    reply += part;
  }
  return reply;
}

class BatchingTest : public MachineTest {
 protected:
  BatchingTest() : MachineTest({.settings = TEST_QUERY_KEY}) {
    machine.SetHttp(server);
    Http::Reset();
    client.SetHost("svc.test");
    // The same number stands in the login query that the tests ask for.
    client.SetUser("77");
  }
  ~BatchingTest() override {
    // Whether batching is on is static, and the record lies in a preference. A run that a test
    // left open is closed first and its record deleted after that, so the next test starts with
    // neither.
    client.EndConnectBatching();
    Prefbox::DeleteKey(PivraBase::BATCH_CONNECTION_PREF);
    Http::Reset();
  }

  std::string Ask(const std::string& script, bool split = false) {
    const Array<Bytes> parts =
        client.HttpConnect(client.MakeUrl(String(script)), nullptr, true, split);
    std::string joined;
    // A bar stands between the parts of a split reply, "ab" and "cd" giving "ab|cd"; a reply that
    // was not split comes back as its plain text.
    for (const Bytes& part : parts) joined += (joined.empty() ? "" : "|") + Text(part);
    return joined;
  }
  // The addresses that a batch request carries, in their order.
  std::vector<std::string> BatchedUrls(size_t request) {
    EXPECT_NE(server->Url(request).find("/cgi/batch.php?"), std::string::npos);
    const std::string body = server->Body(request);
    java::io::ByteArrayInputStream stream(Bytes::CopyOf(body));
    std::vector<std::string> urls;
    // The batch body starts with the number of requests, followed by two blocks for each one, the
    // address being the first.
    const int count = StreamUtil::ReadInt(stream);
    for (int i = 0; i < count; i++) {
      urls.push_back(Text(StreamUtil::Read(stream, true)));
      // The second block is not needed, but it has to be read, or the next address would be taken
      // from the wrong place.
      StreamUtil::Read(stream, true);
    }
    return urls;
  }
  size_t Sent() const { return server->requests.size(); }

  // Made by its initializer, so it exists by the time the constructor's body hands it to the
  // machine.
  std::shared_ptr<ScriptedHttp> server = std::make_shared<ScriptedHttp>();
  Service client;
};

TEST_F(BatchingTest, ARunRecordsWhatTheNextPostsTogetherAndAnswersOnce) {
  // Kept in a variable because the later runs must ask for exactly the same address to find its
  // stored reply.
  const std::string login = "login.php" + PivraBase::MakeQuery("userid", "77").Utf8();
  client.StartConnectBatching(nullptr);
  EXPECT_EQ(Sent(), 0u) << "a first run has nothing to post";
  // One answer for each of the four requests below, in their order.
  server->answers = {{.body = "OK\nlogged"},
                     {.body = "OK\nfriends"},
                     {.body = "OK\nranks"},
                     {.body = SplitReply({"list"})}};
  Ask(login);
  Ask("friend_get.php?page=1");
  Ask("ranking.php?mode=top");
  Ask("lineup.php?mode=list", true);
  client.EndConnectBatching();
  ASSERT_EQ(Sent(), 4u);
  const std::vector<String> decisions = Service::Decisions();
  ASSERT_EQ(decisions.size(), 4u);
  // A circle marks a request that the next run will post, a cross one that was looked at and left
  // out.
  EXPECT_TRUE(decisions[0].StartsWith("○\t")) << decisions[0].Utf8();
  EXPECT_TRUE(decisions[2].StartsWith("×\t")) << decisions[2].Utf8();
  // The decision holds the address as it was sent, with the parameters that MakeUrl added, here
  // pid=25.
  EXPECT_NE(decisions[2].Utf8().find("ranking.php?mode=top&pid=25"), std::string::npos);

  // The next run: one batch, whose parts answer those requests once each.
  server->answers = {{.body = SplitReply({"OK\nfrom batch", "OK\nold friends",
                                          "OK\n" + SplitReply({"l"}).substr(3)})}};
  // The start itself posts the batch, so the reply had to be scripted before it. That reply's
  // third part is a split reply of its own; substr(3) took away its "OK" line, which is written in
  // front by hand.
  client.StartConnectBatching(nullptr);
  ASSERT_EQ(Sent(), 5u);
  const std::vector<std::string> urls = BatchedUrls(4);
  // Three of the four requests are in the batch, because the ranking got a cross. The lineup,
  // fourth in the first run, is therefore third here.
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_EQ(urls[0], server->Url(0));
  EXPECT_EQ(urls[2], server->Url(3));
  // The part's "OK" line is cut off just as in a direct reply, and the count of sent requests
  // stays at five.
  EXPECT_EQ(Ask(login), "from batch");
  EXPECT_EQ(Sent(), 5u);
  server->answers = {{.body = "OK\nfresh"}};
  EXPECT_EQ(Ask(login), "fresh") << "a stored reply is used once";
  EXPECT_EQ(Sent(), 6u);
  client.EndConnectBatching();

  // Friends were not asked this run and are dropped; the lineup, of mode 1, stays recorded.
  server->answers = {{.body = SplitReply({"OK", "OK"})}};
  client.StartConnectBatching(nullptr);
  // Index 6 is the seventh request: four in the first run, then the batch, the fresh login and
  // this second batch.
  const std::vector<std::string> kept = BatchedUrls(6);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], server->Url(0));
  EXPECT_EQ(kept[1], server->Url(3));
}

TEST_F(BatchingTest, OnlyAGoodStoredReplyAnswersAndOnlyScriptsAreRecorded) {
  // The patterns are regular expressions, so their dots are escaped. A "1" and a tab in front of a
  // pattern set its mode.
  client.StartConnectBatching(Array<String>{"ranking\\.php", "1\tnews\\.php"});
  server->answers = {{.body = "OK"}, {.body = "OK"}, {.body = "OK"}};
  Ask("ranking.php");
  Ask("news.php");
  client.HttpConnect("http://svc.test/banner.png?x=1", nullptr, false);
  client.EndConnectBatching();
  // Three requests went out, but the picture's address leaves no decision, not even a cross.
  EXPECT_EQ(Service::Decisions().size(), 2u) << "an address without a script is not looked at";

  server->answers = {{.body = SplitReply({"NG\n5\nmissing", "O"})}};
  client.StartConnectBatching(Array<String>{"ranking\\.php", "1\tnews\\.php"});
  // The batch has already taken its reply during the start, so these answers are for the two
  // requests that fall through to the network.
  server->answers = {{.body = "OK\nreal"}, {.body = "OK\nreal too"}};
  EXPECT_EQ(Ask("ranking.php"), "real") << "an error reply in the batch is asked again";
  EXPECT_EQ(Ask("news.php"), "real too") << "so is a reply too short to be one";
}

TEST_F(BatchingTest, ABatchWithMorePartsThanRequestsLeavesBatchingOff) {
  client.StartConnectBatching(nullptr);
  server->answers = {{.body = "OK"}};
  Ask("friend_get.php");
  client.EndConnectBatching();
  server->answers = {{.body = SplitReply({"OK\na", "OK\nb"})}};
  // One request was recorded but two parts came back. The start throws, and batching must then be
  // off, so that the next request goes straight to the server.
  EXPECT_THROW(client.StartConnectBatching(nullptr), IndexOutOfRangeException);
  EXPECT_FALSE(PivraBase::IsStartConnectBatching());
  server->answers = {{.body = "OK\nasked"}};
  EXPECT_EQ(Ask("friend_get.php"), "asked");
}

TEST_F(BatchingTest, ADamagedRecordIsDroppedAndBatchingStillStarts) {
  // The first value cannot be base64 because of its spaces and its exclamation mark. The second
  // has valid characters and padding, so its damage shows only at a later step.
  for (const char* saved : {"not base64 at all!", "f////w=="}) {
    Prefbox::SetString(PivraBase::BATCH_CONNECTION_PREF, saved);
    client.StartConnectBatching(nullptr);
    EXPECT_TRUE(PivraBase::IsStartConnectBatching()) << saved;
    EXPECT_EQ(Sent(), 0u) << saved;
    client.EndConnectBatching();
  }
}

TEST_F(BatchingTest, TheReadableAddressHasThePlainQueryOnce) {
  const String url = client.MakeUrl("login.php?userid=77&c=JP", Bytes(0));
  const std::string readable = PivraBase::DecodeUrl(url).Utf8();
  // The caller's own parameters come first and those that MakeUrl adds follow, each of them once
  // although the address is built and then decoded again.
  EXPECT_EQ(readable,
            "http://svc.test/android/tp25/cgi/login.php?userid=77&c=JP&pid=25&ver=0&pkg=" +
                pivra::morla::ui::IApplication::GetPackageName().Utf8() +
                "&_3=d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace test
