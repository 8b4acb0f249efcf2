// The service client's requests: their addresses, the login, and the queue of late requests. The
// server is scripted; without a host nothing goes out at all.
#include <memory>
#include <string>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/text/URLDecoder.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/codec/MD5.h"
#include "platform/Clock.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"
#include "tests/support/TestService.h"

namespace test {
namespace {

using pivra::morla::io::Http;
using pivra::morla::system::PivraBase;
using pivra::morla::ui::IApplication;

// Gives the tests a client whose login request they can alter and whose queue they can save and
// load. The hooks only act on a login when loginBody is set, so the other tests get the request as
// the client built it.
class Service final : public TestService {
 public:
  // Both parameters are references, so what is written here is what gets sent. The login test
  // finds the token inside the scrambled query and the digest taken over the new body, so this
  // runs before the address is finished.
  void OnPreConnection(String& url, Bytes& body) override {
    if (!loginBody.empty()) {
      url = url + "&token=t1";
      body = Bytes::CopyOf(loginBody);
    }
  }
  // Joins address, presence of a body and reply with bars, so that one string comparison checks
  // all three. A null body shows as "none".
  void OnPostConnection(const String& url, const Bytes& body, const Bytes& reply) override {
    seen =
        url.Utf8() + "|" + (body ? "body" : "none") + "|" + std::string(reply.begin(), reply.end());
  }

  // The queue as the service record stores it, and read back into this client.
  Bytes SavedQueue() {
    java::io::ByteArrayOutputStream os;
    WriteConnectTasks(os);
    return os.ToByteArray();
  }
  // Reads the bytes in the layout SavedQueue wrote. Limits, tries already made and bodies have to
  // survive the round trip.
  void RestoreQueue(const Bytes& saved) {
    java::io::ByteArrayInputStream stream(saved);
    ReadConnectTasks(stream);
  }

  std::string loginBody;
  std::string seen;
};

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Runs each test with one client and one scripted server. Connection pool, offline mode and plugin
// are process-wide, so they are put back around each test; otherwise one test's settings would
// leak into the next.
class ServiceClientTest : public MachineTest {
 protected:
  // The client member is constructed before this body runs, so it exists before the scripted
  // server is installed. Nothing may be requested until SetHttp has been called.
  ServiceClientTest()
      : MachineTest({.settings = TEST_QUERY_KEY}), server(std::make_shared<ScriptedHttp>()) {
    machine.SetHttp(server);
    Http::Reset();
  }
  ~ServiceClientTest() override {
    Http::Reset();
    PivraBase::SetOfflineMode(false);
    pivra::morla::native::PivraPlugin::Install(nullptr);
  }

  // Uses at(), so asking for a request that was never made throws instead of reading past the end.
  std::string Sent(size_t i) { return server->requests.at(i).url; }

  // Shared with the machine, so a test can script further answers and read the recorded requests
  // while the client is using it.
  std::shared_ptr<ScriptedHttp> server;
  // The static calls of PivraBase work through instance_. A test that constructs a second Service
  // and still needs those calls to reach this client must point instance_ back to it.
  Service client;
};

TEST_F(ServiceClientTest, WithoutAHostNothingIsSentQueuedOrLoggedIn) {
  EXPECT_FALSE(client.ConnectLogin(false, false)) << "at the low network level a failure passes";
  EXPECT_FALSE(client.IsLogin());
  client.SetNetworkLevel(PivraBase::NETLEVEL_HIGH);
  EXPECT_THROW(client.ConnectLogin(false, false), Exception);
  // The call has to throw without leaving an entry behind, which the count of 0 below confirms.
  EXPECT_THROW(PivraBase::ConnectAsync("data.php?mode=set", Bytes::CopyOf(std::string("x"))),
               Exception);
  EXPECT_EQ(client.GetAsyncConnectNum(), 0);
  EXPECT_THROW(client.ConnectTime(), Exception);
  // Set directly because no login can succeed here. Without it the run would be skipped for want
  // of a login, and the empty request list would prove nothing about the queue.
  client.login_ = true;
  PivraBase::ExecuteAsyncConnects();
  EXPECT_TRUE(server->requests.empty());

  // An empty host is the same: the request fails before any socket.
  client.SetHost("");
  EXPECT_THROW(PivraBase::Connect("ranking.php"), IOException);
  EXPECT_TRUE(server->requests.empty()) << (server->requests.empty() ? "" : Sent(0));
}

TEST_F(ServiceClientTest, AFailedLoginIsRaisedByTheNetworkLevel) {
  client.SetHost("svc.test");
  struct Case {
    int level;
    bool enforce, internet, raised;
  };
  // No answer is scripted, so every login fails and only the reporting differs. Low raises when
  // enforced, middle raises when there is no Internet, and high raises even with Internet and
  // without enforcement.
  for (const Case& c : {Case{PivraBase::NETLEVEL_LOW, false, true, false},
                        Case{PivraBase::NETLEVEL_LOW, true, true, true},
                        Case{PivraBase::NETLEVEL_MIDDLE, false, true, false},
                        Case{PivraBase::NETLEVEL_MIDDLE, false, false, true},
                        Case{PivraBase::NETLEVEL_HIGH, false, true, true}}) {
    const std::string where = std::to_string(c.level) + (c.enforce ? " enforced" : "") +
                              (c.internet ? "" : " without Internet");
    client.SetNetworkLevel(c.level);
    pivra::common::cfg::Config::INTERNET = c.internet;
    bool raised = false;
    // A plain try block, because whether the call throws depends on the row. The returned false is
    // checked only in rows that do not raise.
    try {
      EXPECT_FALSE(client.ConnectLogin(c.enforce, false)) << where;
    } catch (const Exception&) {
      raised = true;
    }
    EXPECT_EQ(raised, c.raised) << where;
    EXPECT_FALSE(client.IsLogin()) << where;
    EXPECT_EQ(client.saves, 0) << where;
  }
}

TEST_F(ServiceClientTest, OfflineTheClockIsTheDevicesAndTheLoginAsksNoOne) {
  PivraBase::SetOfflineMode(true);
  EXPECT_FALSE(PivraBase::IsUpdateLineup);
  // Moves the device clock on, so that a time remembered from the start would be 5000 ms off and
  // miss the tolerance of 50.
  Advance(5000);
  client.ConnectTime();
  EXPECT_NEAR(static_cast<double>(pivra::morla::util::ClockTime::GetTime()),
              static_cast<double>(machine.clock().UtcMillis()), 50);
  // Offline, a login succeeds with no host set, and it still saves once, unlike a failed login,
  // which saves nothing.
  EXPECT_TRUE(client.ConnectLogin(false, false));
  EXPECT_TRUE(client.IsLogin());
  EXPECT_EQ(client.saves, 1);
  EXPECT_TRUE(server->requests.empty());
}

TEST_F(ServiceClientTest, AnAddressCarriesTheCommonParametersScrambled) {
  client.SetHost("svc.test");
  // Bytes(0) is an empty body, not a missing one. It gets the MD5 of no input as _3, while the
  // call without a body further down has no _3 at all.
  const std::string url = client.MakeUrl("counter.php?values=boot", Bytes(0)).Utf8();
  EXPECT_EQ(url.rfind("http://svc.test/android/tp25/cgi/counter.php?_1=", 0), 0u) << url;
  EXPECT_EQ(UnscrambledQuery(url),
            "values=boot&pid=25&ver=0&pkg=" + IApplication::GetPackageName().Utf8());
  const std::string base64 = java::net::URLDecoder::Decode(String(UrlParam(url, "_1"))).Utf8();
  // The digest covers the Base64 text after URL decoding. Taken over the escaped form in the
  // address, it would differ whenever a character had been escaped.
  EXPECT_EQ(UrlParam(url, "_2"),
            pivra::morla::util::MD5::GetValue(
                Span<const uint8_t>(reinterpret_cast<const uint8_t*>(base64.data()),
                                    static_cast<int>(base64.size())))
                .Utf8());
  EXPECT_EQ(UrlParam(url, "_3"), "d41d8cd98f00b204e9800998ecf8427e")
      << "an empty body has a digest";
  EXPECT_EQ(UrlParam(url, "hl"), "en");
  EXPECT_EQ(UrlParam(url, "log"), "222");

  client.SetUser("77");
  client.SetLogLevel("login", -1, -1, -1);
  // A pid already in the query wins: pid=7 stays and the usual pid=25 is not added. The stray &
  // after the question mark is dropped too, so the scrambled text begins with pid=7.
  const std::string own = client.MakeUrl("login.php?&pid=7").Utf8();
  EXPECT_EQ(UnscrambledQuery(own).rfind("pid=7&ver=0&userid=77&pkg=", 0), 0u)
      << UnscrambledQuery(own);
  EXPECT_EQ(UrlParam(own, "_3"), "(none)");
  EXPECT_EQ(UrlParam(own, "log"), "223");

  // A full address keeps its own scheme, host and path. Its query starts with & instead of a
  // question mark, yet mode=set must still be cut off the path and moved into the scrambled part.
  const std::string other =
      client.MakeUrl("https://other.test/backup/cgi/savedata.php&mode=set").Utf8();
  EXPECT_EQ(other.rfind("https://other.test/backup/cgi/savedata.php?_1=", 0), 0u) << other;
}

TEST_F(ServiceClientTest, ALoginKeepsWhatTheReplySays) {
  client.SetHost("svc.test");
  // After the status line come version 130, the time in milliseconds, user 77, friend 88 and
  // package 5, then a blank line and the arguments separated by commas.
  server->answers = {{.body = "OK\n130\n1700000000000\n77\n88\n5\n\n12,0x1F,word"}};
  EXPECT_TRUE(client.ConnectLogin(false, false));
  ASSERT_EQ(server->requests.size(), 1u) << "the queue and the counters had nothing to send";
  EXPECT_EQ(UnscrambledQuery(Sent(0)).find("userid="), std::string::npos) << "a first login";
  EXPECT_TRUE(client.IsLogin());
  EXPECT_EQ(client.GetUserId(), String("77"));
  EXPECT_EQ(client.GetFriendId(), String("88"));
  EXPECT_EQ(client.GetPackageId(), 5);
  EXPECT_EQ(client.GetLatestVersion(), 130);
  ASSERT_EQ(client.GetArgumentsNum(), 3);
  EXPECT_EQ(client.GetArgumentInt(0), 12);
  // 0x1F is read as hexadecimal, 16 + 15 = 31. An argument that is no number, such as "word",
  // reads as 0 but keeps its text.
  EXPECT_EQ(client.GetArgumentInt(1), 31);
  EXPECT_EQ(client.GetArgumentInt(2), 0);
  EXPECT_EQ(client.GetArgument(2), String("word"));
  EXPECT_NEAR(static_cast<double>(pivra::morla::util::ClockTime::GetTime()), 1.7e12, 1000);

  // A reply that is short or not a number leaves the client as it was.
  Service again;
  again.SetHost("svc.test");
  // The first reply stops after user 78, and the second has "new" where the version belongs. Both
  // contain a user id, so the empty id checked below shows that nothing is taken over until the
  // whole reply has been parsed.
  for (const char* reply : {"OK\n131\n1700000000000\n78", "OK\nnew\n1700000000000\n78\n89\n5"}) {
    server->answers = {{.body = reply}};
    EXPECT_THROW(again.ConnectLogin(false, false), Exception) << reply;
    EXPECT_FALSE(again.IsLogin());
    EXPECT_EQ(again.GetUserId(), String(""));
  }
}

TEST_F(ServiceClientTest, QueuedRequestsGoOutInOrderAndAFailureEndsTheRun) {
  client.SetHost("svc.test");
  PivraBase::ConnectAsync("first.php", nullptr);
  PivraBase::ConnectAsync("second.php", Bytes::CopyOf(std::string("body")));
  PivraBase::ConnectAsync("third.php", nullptr);
  EXPECT_EQ(client.GetAsyncConnectNum(), 3);
  PivraBase::ExecuteAsyncConnects();
  EXPECT_TRUE(server->requests.empty()) << "only a logged-in client sends its queue";

  client.login_ = true;
  client.SetUser("77");
  // Two answers for three requests: first.php succeeds and second.php fails. A third request would
  // show that the run had gone on after the failure.
  server->answers = {{.body = "OK"}, {.error = "down"}};
  PivraBase::ExecuteAsyncConnects();
  ASSERT_EQ(server->requests.size(), 2u) << "the failure ended the run";
  EXPECT_NE(Sent(0).find("/cgi/first.php?"), std::string::npos);
  EXPECT_EQ(UrlParam(Sent(0), "userid"), "77") << "added at sending, the queue had none";
  EXPECT_EQ(Text(Bytes::CopyOf(*server->requests[1].body)).rfind("body", 0), 0u);
  // first.php is gone and second.php has moved behind third.php, which gives the order of the next
  // run.
  EXPECT_EQ(client.GetAsyncConnectNum(), 2);

  server->answers = {{.body = "OK"}, {.body = "OK"}};
  PivraBase::ExecuteAsyncConnects();
  ASSERT_EQ(server->requests.size(), 4u);
  EXPECT_NE(Sent(2).find("/cgi/third.php?"), std::string::npos) << "the failed one went last";
  EXPECT_NE(Sent(3).find("/cgi/second.php?"), std::string::npos);
  EXPECT_EQ(client.GetAsyncConnectNum(), 0);
}

// Each row queues one request that keeps failing and counts the tries until it is dropped. -1
// switches a limit off, and whichever limit is reached first ends the request.
TEST_F(ServiceClientTest, AQueuedRequestIsTriedWithinItsLimits) {
  client.SetHost("svc.test");
  client.login_ = true;
  struct Case {
    int attempts, days;
    int64_t waitMs;  // between the tries
    int tries;       // until it is dropped; 0 = never
  };
  // 500 attempts are cut to 100. With half a day between tries and a limit of one day, the tries
  // fall at 0, 12 and 24 hours, and the third finds the day used up. With both limits off the
  // request outlives 150 tries, well past that cap of 100.
  for (const Case& c : {Case{2, 1, 0, 2}, Case{500, 3, 0, 100}, Case{-1, 1, 43'200'000, 3},
                        Case{-1, -1, 0, 0}, Case{3, -1, 0, 3}}) {
    const std::string where = std::to_string(c.attempts) + "/" + std::to_string(c.days);
    PivraBase::ConnectAsync("late.php", nullptr, c.attempts, c.days);
    const int rounds = c.tries == 0 ? 150 : c.tries;
    for (int i = 1; i <= rounds; i++) {
      // Checked before each try, so a request dropped too early fails here, and the check after
      // the loop catches one dropped too late.
      ASSERT_EQ(client.GetAsyncConnectNum(), 1) << where << " before try " << i;
      PivraBase::ExecuteAsyncConnects();  // nothing scripted: it fails
      Advance(c.waitMs);
    }
    EXPECT_EQ(client.GetAsyncConnectNum(), c.tries == 0 ? 1 : 0) << where;
    // A success empties the queue in the row that never drops its request. In the other rows
    // nothing is left to send and the answer stays unused, so it is cleared before the next row.
    server->answers = {{.body = "OK"}};
    PivraBase::ExecuteAsyncConnects();
    EXPECT_EQ(client.GetAsyncConnectNum(), 0) << where;
    server->answers.clear();
  }
}

// A request queued without limits gets two tries. If the closed replies counted, first.php would
// be dropped by the second run and never reach the third.
TEST_F(ServiceClientTest, AClosedServerKeepsTheRequestInFrontAndTheTryUncounted) {
  client.SetHost("svc.test");
  client.login_ = true;
  PivraBase::ConnectAsync("first.php", nullptr);
  PivraBase::ConnectAsync("second.php", nullptr);
  server->answers = {
      {.body = "NG\n2\nclosed for work"}, {.body = "NG\n2\nclosed for work"}, {.error = "down"}};
  // Runs one and two meet the closed server and leave first.php in front. Run three is a real
  // failure: it counts as one try and sends first.php to the back, so the next run starts with
  // second.php.
  for (int run = 0; run < 3; run++) PivraBase::ExecuteAsyncConnects();
  EXPECT_EQ(client.GetAsyncConnectNum(), 2) << "two closed and one failed try";
  server->answers = {{.body = "OK"}, {.body = "OK"}};
  PivraBase::ExecuteAsyncConnects();
  ASSERT_EQ(server->requests.size(), 5u);
  EXPECT_NE(Sent(3).find("/cgi/second.php?"), std::string::npos);
  EXPECT_NE(Sent(4).find("/cgi/first.php?"), std::string::npos);
  EXPECT_EQ(client.GetAsyncConnectNum(), 0);
}

TEST_F(ServiceClientTest, TheQueueIsCountedFilledAndSavedWhileARunWaitsForItsReply) {
  client.SetHost("svc.test");
  client.login_ = true;
  PivraBase::ConnectAsync("slow.php", nullptr);
  PivraBase::ConnectAsync("next.php", nullptr);
  // This answer never arrives, so the request stays under way until it times out, and the checks
  // in between run while the worker is still waiting.
  server->answers = {{.never = true}};
  const auto run = java::lang::JThread::StartNew([] { PivraBase::ExecuteAsyncConnects(); });
  // Moves the test clock in steps of 10 ms until the worker's request shows up. The bound of 100
  // steps makes a worker that never sends fail the next check instead of hanging the test.
  for (int i = 0; i < 100 && server->requests.empty(); i++) Advance(10);
  ASSERT_EQ(server->requests.size(), 1u);
  // Taken only after the loop above has stopped moving the clock. Any later wait for the reply
  // would show as a difference.
  const int64_t before = machine.clock().UtcMillis();
  EXPECT_EQ(client.GetAsyncConnectNum(), 2) << "the one on its way is still queued";
  PivraBase::ConnectAsync("later.php", nullptr);
  const Bytes saved = client.SavedQueue();
  PivraBase::ExecuteAsyncConnects();  // the UI thread leaves the queue to the run under way
  EXPECT_EQ(machine.clock().UtcMillis(), before) << "nobody waited for the reply";
  EXPECT_EQ(server->requests.size(), 1u);

  // A save made meanwhile holds the request on its way.
  Service restored;
  // Constructed second, restored must not receive the static calls that follow; they are meant for
  // client, whose run is still under way.
  PivraBase::instance_ = &client;
  restored.RestoreQueue(saved);
  EXPECT_EQ(restored.GetAsyncConnectNum(), 3);

  // Long enough for the pending request to time out. That failure ends the run, so next.php and
  // later.php are not sent by it and the queue becomes next, later, slow.
  Advance(61'000);
  run->Join();
  EXPECT_EQ(client.GetAsyncConnectNum(), 3) << "the timed-out one is back, last";
  server->answers = {{.body = "OK"}, {.body = "OK"}, {.error = "down"}};
  PivraBase::ExecuteAsyncConnects();
  ASSERT_EQ(server->requests.size(), 4u);
  EXPECT_NE(Sent(1).find("/cgi/next.php?"), std::string::npos);
  EXPECT_NE(Sent(2).find("/cgi/later.php?"), std::string::npos);
  EXPECT_NE(Sent(3).find("/cgi/slow.php?"), std::string::npos);
  EXPECT_EQ(client.GetAsyncConnectNum(), 0) << "slow.php had used both of its tries";
}

TEST_F(ServiceClientTest, AStoredTaskKeepsItsBodyLimitsAndTries) {
  client.SetHost("svc.test");
  client.login_ = true;
  // The 500 attempts are cut to 100 here as well, and the numbers below count against 100.
  PivraBase::ConnectAsync("keep.php", Bytes::CopyOf(std::string("data")), 500, 3);
  PivraBase::ExecuteAsyncConnects();  // nothing scripted: the first try fails
  const Bytes saved = client.SavedQueue();

  Service restored;
  PivraBase::instance_ = &client;
  restored.RestoreQueue(saved);
  restored.login_ = true;
  // ExecuteConnectTask makes a single try and throws when it fails, so each call here is exactly
  // one failed try. ExecuteAsyncConnects does not let the failure out.
  const auto run = [&] { EXPECT_THROW(restored.ExecuteConnectTask(), Exception); };
  // It had 1 of its 100 tries; the 100th failure drops it.
  for (int i = 0; i < 98; i++) run();
  EXPECT_EQ(restored.GetAsyncConnectNum(), 1);
  run();
  EXPECT_EQ(restored.GetAsyncConnectNum(), 0);
  ASSERT_EQ(server->requests.size(), 100u);
  // Request 0 was the client's own first try, so request 1 is the first one sent from the restored
  // queue. Its body must have come through the save.
  EXPECT_EQ(server->Body(1), "data");
  EXPECT_NE(Sent(99).find("/cgi/keep.php?"), std::string::npos);

  // Three days is the other limit, for keep.php as for one without a limit of tries.
  PivraBase::ConnectAsync("late.php", nullptr, -1, 3);
  // The client still holds its own keep.php with one try made, because only the restored copy was
  // used up. With late.php added, two tasks are saved.
  restored.RestoreQueue(client.SavedQueue());
  Advance(3 * 86'400'000LL - 1);
  // One millisecond short of three days, the front task keep.php fails and goes to the back
  // instead of being dropped. Once the last millisecond has passed, one try each drops late.php
  // and then keep.php.
  run();
  EXPECT_EQ(restored.GetAsyncConnectNum(), 2) << "not yet three whole days";
  Advance(1);
  run();
  run();
  EXPECT_EQ(restored.GetAsyncConnectNum(), 0);

  // The count comes first: one larger than what follows could hold is refused.
  Bytes damaged = Bytes::CopyOf(saved);
  damaged[0] = 0x7f;
  // The oversized count must end in a FormatException, not in an attempt to read that many tasks.
  EXPECT_THROW(restored.RestoreQueue(damaged), FormatException);
}

// A thread that holds a connection from ReadyConnection sends through it and reads errors from it,
// while other threads use the shared pool. The answers are taken in order, so code 104 goes to the
// worker, which is joined before the main thread sends.
TEST_F(ServiceClientTest, AThreadWithItsOwnConnectionReadsItsOwnFailure) {
  client.SetHost("svc.test");
  server->answers = {{.body = "NG\n104\nquery"}, {.body = "NG\n100\nconnect"}};
  int ownCode = 0;
  // Starts at -1 so that the expected 0 can only come from the worker's reading of the pool.
  int poolCodeThere = -1;
  const auto worker = java::lang::JThread::StartNew([&] {
    // Has to be held in a variable for as long as the worker sends and reads its error code, since
    // both depend on this connection.
    const auto connection = client.ReadyConnection();
    EXPECT_THROW(client.HttpConnect(client.MakeUrl("a.php"), nullptr, true), Exception);
    ownCode = client.GetLastErrorCode();
    poolCodeThere = Http::GetErrorCode();
  });
  worker->Join();
  EXPECT_EQ(ownCode, 104);
  EXPECT_EQ(poolCodeThere, 0) << "the pool saw nothing of it";
  EXPECT_THROW(client.HttpConnect(client.MakeUrl("b.php"), nullptr, true), Exception);
  EXPECT_EQ(client.GetLastErrorCode(), 100);
  EXPECT_EQ(Http::GetErrorCode(), 100);
}

TEST_F(ServiceClientTest, AFailedCounterUploadKeepsTheCounts) {
  client.SetHost("svc.test");
  client.login_ = true;
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "boot");
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "boot");
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "refund", -3);
  // Nothing is scripted yet, so this upload fails. The second one must carry the full counts: two
  // boots as boot+2 and the negative amount as refund-3.
  EXPECT_THROW(client.ConnectAccessCounter(), Exception);
  server->answers = {{.body = "OK"}};
  client.ConnectAccessCounter();
  ASSERT_EQ(server->requests.size(), 2u);
  EXPECT_EQ(UnscrambledQuery(Sent(1)).rfind("values=boot+2,refund-3&pkg=", 0), 0u)
      << UnscrambledQuery(Sent(1));
  client.ConnectAccessCounter();
  EXPECT_EQ(server->requests.size(), 2u) << "emptied by the upload";
}

TEST_F(ServiceClientTest, CountsMadeDuringAFailedUploadAreKeptWithTheRest) {
  client.SetHost("svc.test");
  client.login_ = true;
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "boot");
  // The answer is held back until released is set, which gives the test time to count more while
  // the upload is under way, and only then turns into a failure.
  server->answers = {{.error = "down", .held = true}};
  const auto upload = java::lang::JThread::StartNew(
      [&] { EXPECT_THROW(client.ConnectAccessCounter(), Exception); });
  for (int i = 0; i < 100 && server->requests.empty(); i++) Advance(10);
  ASSERT_EQ(server->requests.size(), 1u);
  // The one boot on its way has to be added to this one when the upload fails, giving boot+2.
  // Overwriting either side with the other would lose a count, and shop+4 must survive as well.
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "boot");
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "shop", 4);
  *server->released = true;
  // Joined before new answers are scripted, so the failure has been dealt with and the second
  // upload sees the merged counts.
  upload->Join();

  server->answers = {{.body = "OK"}};
  client.ConnectAccessCounter();
  ASSERT_EQ(server->requests.size(), 2u);
  EXPECT_EQ(UnscrambledQuery(Sent(1)).rfind("values=boot+2,shop+4&pkg=", 0), 0u)
      << UnscrambledQuery(Sent(1));
}

TEST_F(ServiceClientTest, TheGameMayChangeTheLoginRequestAndSeesItsReply) {
  client.SetHost("svc.test");
  client.loginBody = "who";
  server->answers = {{.body = "OK\n1\n1700000000000\n7\n8\n5"}};
  EXPECT_TRUE(client.ConnectLogin(false, false));
  ASSERT_EQ(server->requests.size(), 1u);
  EXPECT_EQ(server->Body(0), "who") << "a login with a body is a post";
  EXPECT_EQ(UrlParam(Sent(0), "_3"),
            pivra::morla::util::MD5::GetValue(
                Span<const uint8_t>(reinterpret_cast<const uint8_t*>("who"), 3))
                .Utf8());
  EXPECT_NE(UnscrambledQuery(Sent(0)).find("&token=t1"), std::string::npos);
  // The reply reaches the hook without its OK line, and the address still has the token in plain
  // text at its end. Only the tail of the string is compared, as the rest of the address comes
  // before it.
  const std::string after = "&token=t1|body|1\n1700000000000\n7\n8\n5";
  ASSERT_GE(client.seen.size(), after.size());
  EXPECT_EQ(client.seen.substr(client.seen.size() - after.size()), after) << client.seen;
}

TEST_F(ServiceClientTest, AnotherHostIsAskedWithoutUserAndAsVersion100) {
  client.SetHost("svc.test");
  client.SetUser("77");
  server->answers = {{.body = "OK\nstored"}};
  // The slash at the end of the host must not be doubled in the address. The result is what
  // follows the OK line.
  EXPECT_EQ(Text(PivraBase::SConnect("cloud.test/", "data.php?mode=get", nullptr)), "stored");
  ASSERT_EQ(server->requests.size(), 1u);
  EXPECT_EQ(Sent(0).rfind("http://cloud.test/android/tp25/cgi/data.php?_1=", 0), 0u) << Sent(0);
  // User 77 is set on the client, yet no userid appears in the query, and ver is 100 instead of
  // the client's own 0.
  EXPECT_EQ(UnscrambledQuery(Sent(0)),
            "mode=get&pid=25&ver=100&pkg=" + IApplication::GetPackageName().Utf8());
  // Without a page the result is null and nothing is sent, so the number of requests stays at 1.
  EXPECT_EQ(PivraBase::SConnect("cloud.test/", nullptr, nullptr), nullptr);
  EXPECT_EQ(server->requests.size(), 1u);
}

TEST_F(ServiceClientTest, DebugTextIsObscuredOnlyInDebugBuilds) {
  EXPECT_EQ(PivraBase::Encode("秘密 text"), String(""));
  pivra::common::cfg::Config::DEBUG = true;
  const String numbers = PivraBase::Encode("秘密 text");
  EXPECT_FALSE(numbers.Contains("text"));
  const Array<String> fields = numbers.Split(',');
  Array<int> values(fields.Length());
  // Values above a byte keep only their low eight bits.
  for (int i = 0; i < fields.Length(); i++) values[i] = std::stoi(fields[i].Utf8()) + (i % 2) * 256;
  EXPECT_EQ(PivraBase::Decode(values), String("秘密 text"));
}

// Holding the pointer is not enough to keep a thread on its own connection. Once disposed, the
// connection is passed over and the pool sends the request and records its error.
TEST_F(ServiceClientTest, ADisposedConnectionLeavesItsThreadToThePool) {
  client.SetHost("svc.test");
  server->answers = {{.body = "NG\n104\nquery"}};
  const auto connection = client.ReadyConnection();
  connection->Dispose();
  // A second Dispose must change nothing.
  connection->Dispose();
  EXPECT_THROW(client.HttpConnect(client.MakeUrl("a.php"), nullptr, true), Exception);
  EXPECT_EQ(Http::GetErrorCode(), 104) << "the pool made the request";
  EXPECT_EQ(connection->GetErrorCode(), 0);
}

}  // namespace
}  // namespace test
