// The service client against a live quilmar-serve on 127.0.0.1, over real sockets: the login,
// the counters, the queue and the batch, and what the service's store holds afterwards.
#include <memory>
#include <string>

#include "framework/services/client/ErrorCode.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/files/Prefbox.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ServeFixture.h"
#include "tests/support/TestService.h"

namespace test {
namespace {

using pivra::morla::io::Http;
using pivra::morla::system::ErrorCode;
using pivra::morla::system::PivraBase;

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Each test gets its own service and a client already pointed at it. Tests read results twice
// over: through the client's getters and straight from the service's store.
class ServiceLiveTest : public MachineTest {
 protected:
  // The service has to run before its address can be asked for, so Start comes before SetHost. The
  // real clock and real HTTP are asked for because the requests cross true sockets.
  ServiceLiveTest() : MachineTest({.realClock = true, .realHttp = true}) {
    Http::Reset();
    serve.Start();
    client.SetHost(String(serve.Url()));
  }
  // The batch recording and its saved preference would outlast the client, and the next test would
  // begin with this one's recorded requests. Both are dropped here, while client and serve still
  // exist.
  ~ServiceLiveTest() override {
    client.EndConnectBatching();
    pivra::morla::io::Prefbox::DeleteKey(PivraBase::BATCH_CONNECTION_PREF);
    Http::Reset();
  }

  std::string UserId() const { return client.GetUserId().Utf8(); }

  // Declared before the client, so it is destroyed after it: the client never outlives the service
  // it talks to.
  ServeFixture serve;
  TestService client;
};

// The three counts are made before any login, so they wait in the client's lists until there is a
// user to book them on. The store's first argument tells the lists apart: 0 holds the common
// counts, 1 the user's.
TEST_F(ServiceLiveTest, ALoginIsKnownToTheServiceAndItsCountsArrive) {
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "boot");
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "refund", -3);
  client.AccessCounter(PivraBase::ACCESSCOUNT_USER, "match", 2);
  ASSERT_TRUE(client.ConnectLogin(false, false));
  ASSERT_TRUE(client.CheckUserId()) << "a first login is given its id";
  const auto player = serve.store().FindPlayer(UserId());
  ASSERT_TRUE(player);
  EXPECT_EQ(client.GetFriendId().Utf8(), player->friendId);
  EXPECT_EQ(client.GetLatestVersion(), serve.Options().appVersion);
  // The login's own request ran the upload of both lists.
  EXPECT_EQ(serve.store().Count(0, UserId(), "boot"), 1);
  // A negative step is carried through with its sign, not dropped or clamped to zero.
  EXPECT_EQ(serve.store().Count(0, UserId(), "refund"), -3);
  EXPECT_EQ(serve.store().Count(1, UserId(), "match"), 2);

  // The next login names the player, and the service keeps one.
  const std::string first = UserId();
  // Clears the login flag by hand while the id stays, so the second ConnectLogin is made by a
  // client that is known but not logged in.
  client.login_ = false;
  ASSERT_TRUE(client.ConnectLogin(true, false));
  EXPECT_EQ(UserId(), first);
  EXPECT_EQ(serve.store().RowCount("players"), 1);
}

TEST_F(ServiceLiveTest, FaultsOfTheServiceFailTheLoginAndChangeNothing) {
  struct Case {
    serve::Fault::Kind kind;
    const char* what;
  };
  for (const Case& c :
       {Case{serve::Fault::Kind::Ng, "an error reply"}, Case{serve::Fault::Kind::Empty, "no reply"},
        Case{serve::Fault::Kind::OneByte, "a one-byte reply"},
        Case{serve::Fault::Kind::Close, "a closed socket"}}) {
    // The fault is tied to login.php and is used up by the request it spoils. That is why the
    // login after the loop succeeds without anything being reset.
    serve.Fault({.kind = c.kind, .script = "login.php", .code = ErrorCode::ERROR_DB_CONNECT});
    EXPECT_THROW(client.ConnectLogin(true, false), Exception) << c.what;
    EXPECT_FALSE(client.IsLogin()) << c.what;
    EXPECT_FALSE(client.CheckUserId()) << c.what;
    EXPECT_EQ(client.saves, 0) << c.what;
  }
  // Read after the loop, so it shows what the last case, the closed socket, left behind.
  EXPECT_EQ(Http::GetErrorCode(), Http::HTTP_NG);
  EXPECT_TRUE(client.ConnectLogin(true, false)) << "the service is sound again";
}

TEST_F(ServiceLiveTest, AQueuedRequestOutlastsAClosedServiceAndArrivesOnce) {
  ASSERT_TRUE(client.ConnectLogin(false, false));
  // The %2B is an escaped plus sign, so the service reads "late+1" and adds 1 to the count "late".
  PivraBase::ConnectAsync("counter.php?values=late%2B1", nullptr);
  serve.Fault({.kind = serve::Fault::Kind::Ng,
               .script = "counter.php",
               .times = 3,
               .code = ErrorCode::ERROR_MAINTENANCE});
  // A maintenance reply leaves the request queued at no cost. The closed socket after it costs one
  // of the two tries, and the run after that delivers, which leaves the queue empty and the count
  // at 1, not more.
  for (int run = 0; run < 3; run++) PivraBase::ExecuteAsyncConnects();
  EXPECT_EQ(client.GetAsyncConnectNum(), 1) << "three closed tries use none of its two";
  serve.Fault({.kind = serve::Fault::Kind::Close, .script = "counter.php"});
  PivraBase::ExecuteAsyncConnects();
  EXPECT_EQ(client.GetAsyncConnectNum(), 1) << "one real failure leaves one try";
  PivraBase::ExecuteAsyncConnects();
  EXPECT_EQ(client.GetAsyncConnectNum(), 0);
  EXPECT_EQ(serve.store().Count(0, UserId(), "late"), 1);
}

TEST_F(ServiceLiveTest, TheNextStartAsksForItsRecordedRequestsInOneBatch) {
  ASSERT_TRUE(client.ConnectLogin(false, false));
  // Built once, after the login has given an id, and used for each of the three requests, so that
  // the recorded request and the later ones have the same text.
  const String login = "login.php" + PivraBase::MakeQuery("userid", client.GetUserId());
  // This first round only records: what is requested between StartConnectBatching and
  // EndConnectBatching is what the next StartConnectBatching asks for by itself.
  client.StartConnectBatching(nullptr);
  PivraBase::Connect(login);
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "boot");
  client.ConnectAccessCounter();
  client.EndConnectBatching();
  EXPECT_EQ(serve.store().Count(0, UserId(), "boot"), 1);

  // Taken after the recording round, so the checks below count just the requests made from here
  // on.
  const auto before = serve.Server().Answered();
  client.StartConnectBatching(nullptr);
  EXPECT_EQ(serve.Server().Answered(), before + 1) << "one request for both";
  EXPECT_EQ(serve.store().Count(0, UserId(), "boot"), 2) << "the batch ran the counter";
  const Bytes reply = PivraBase::Connect(login);
  EXPECT_EQ(serve.Server().Answered(), before + 1) << "answered from the batch";
  // The line breaks on both sides make the id match as a whole line of the reply, not as part of a
  // longer number.
  EXPECT_NE(Text(reply).find("\n" + UserId() + "\n"), std::string::npos) << Text(reply);
  // The batched reply was used up by the first Connect, so the same address now goes to the
  // service again and raises the number answered to before + 2.
  PivraBase::Connect(login);
  EXPECT_EQ(serve.Server().Answered(), before + 2) << "only once";
}

TEST_F(ServiceLiveTest, AKilledServiceKeepsTheCountsItAcknowledged) {
  // The fixture's running service is swapped for one in a process of its own, which can be killed.
  // The client must be given the address again, as it still holds the earlier one.
  serve.Stop();
  serve.StartProcess();
  client.SetHost(String(serve.Url()));
  ASSERT_TRUE(client.ConnectLogin(true, false));
  client.AccessCounter(PivraBase::ACCESSCOUNT_USER, "title", 5);
  client.ConnectAccessCounter();
  const std::string id = UserId();
  serve.Kill();
  // The store is opened anew after the kill, so the checks see what had been written out by then
  // and nothing held in the dead process.
  const auto store = serve.OpenStore();
  EXPECT_EQ(store->Count(1, id, "title"), 5);
  EXPECT_TRUE(store->FindPlayer(id));
}

}  // namespace
}  // namespace test
