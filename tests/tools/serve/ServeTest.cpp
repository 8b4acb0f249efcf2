// The service over real sockets on 127.0.0.1: what each script keeps and answers, what it
// refuses, and the faults a test can ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <thread>

#include "tests/support/ServeFixture.h"
#include "tests/tools/serve/Requests.h"

namespace {

using test::Requests;

class ServeTest : public ::testing::Test {
 protected:
  ServeTest() : serve_(Fixed()) {
    serve_.Start();
    requests_ = std::make_unique<Requests>(serve_.Port(), serve_.Options());
  }

  static serve::Options Fixed() {
    serve::Options options;
    options.clock = [] { return std::int64_t{1767268800000}; };
    options.maxCount = 20;
    return options;
  }

  // A new player's user id.
  std::string NewPlayer() {
    const auto lines = Requests::Lines(requests_->Call("login.php", {{"c", "GB"}, {"r", "0"}}));
    return lines.size() >= 3 ? lines[2] : "";
  }

  Requests::Answer Support(const std::string& query, const std::optional<std::string>& body = {}) {
    const std::string target = "/Wq3kZ9nE/save.php?pid=1&ver=127" + query;
    return body ? requests_->Post(target, requests_->Marked(*body)) : requests_->Get(target);
  }

  test::ServeFixture serve_;
  std::unique_ptr<Requests> requests_;
};

TEST_F(ServeTest, LoginMakesAPlayerAndKnowsItAgain) {
  const auto first = Requests::Lines(
      requests_->Call("login.php", {{"c", "GB"}, {"pkg", "quilmar.test"}, {"r", "0"}}));
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(first[0], "100");
  EXPECT_EQ(first[1], "1767268800000");
  EXPECT_EQ(first[2].size(), 9u);
  EXPECT_EQ(first[3].size(), 9u);
  EXPECT_EQ(first[4], "0");
  const auto stored = serve_.store().FindPlayer(first[2]);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->friendId, first[3]);
  EXPECT_EQ(stored->country, "GB");

  const auto again = Requests::Lines(
      requests_->Call("login.php", {{"userid", first[2]}, {"c", "JP"}, {"r", "0"}}));
  ASSERT_EQ(again.size(), 6u);
  EXPECT_EQ(again[2], first[2]);
  EXPECT_EQ(again[3], first[3]);
  EXPECT_EQ(serve_.store().RowCount("players"), 1);
  EXPECT_EQ(serve_.store().FindPlayer(first[2])->country, "JP");
  EXPECT_EQ(serve_.Server().Arrived("login.php"), 2u);
  EXPECT_EQ(serve_.Server().Arrived("get_score.php"), 0u);
}

TEST_F(ServeTest, CountersAddUpPerPlayer) {
  const std::string user = NewPlayer();
  EXPECT_EQ(
      requests_->Call("counter.php", {{"values", "boot+1,first_boot+1"}, {"userid", user}}).body,
      "OK\n");
  EXPECT_EQ(requests_->Call("counter.php", {{"values", "boot+2"}, {"userid", user}}).body, "OK\n");
  EXPECT_EQ(
      requests_->Call("user_counter.php", {{"values", "bouts+5,cash-3"}, {"userid", user}}).body,
      "OK\n");
  EXPECT_EQ(serve_.store().Count(0, user, "boot"), 3);
  EXPECT_EQ(serve_.store().Count(0, user, "first_boot"), 1);
  EXPECT_EQ(serve_.store().Count(1, user, "bouts"), 5);
  EXPECT_EQ(serve_.store().Count(1, user, "cash"), -3);
}

TEST_F(ServeTest, TimeAndVersion) {
  EXPECT_EQ(requests_->Call("time.php", {}).body, "OK\n1767268800000");
  EXPECT_EQ(requests_->Call("version.php", {}).body, "OK\n100");
}

TEST_F(ServeTest, BackupsAreKeptAsSent) {
  const std::string user = NewPlayer();
  const std::string data("ZIP\0\x01\x02\xFF", 7);
  EXPECT_EQ(requests_->Call("/cgi/savedata.php", {{"mode", "set"}, {"userid", user}}, data).body,
            "OK\n");
  EXPECT_EQ(requests_->Call("/cgi/server.php", {{"pid", "1"}, {"userid", user}}).body, "OK\n");
  ASSERT_EQ(serve_.store().Backups(user).size(), 1u);
  EXPECT_EQ(serve_.store().Backups(user)[0], data);
  EXPECT_EQ(requests_->Call("/cgi/savedata.php", {{"mode", "get"}, {"userid", user}}).body,
            "OK\n" + data);
}

TEST_F(ServeTest, BatchAnswersEachCommandInOrder) {
  const std::string user = NewPlayer();
  auto command = [&](std::string& body, const std::string& script, const Requests::Query& query,
                     const std::optional<std::string>& commandBody) {
    serve::PutString(body, "http://127.0.0.1:1" + requests_->Target(script, query, commandBody));
    serve::PutString(body, commandBody);
  };
  std::string body;
  serve::PutInt32(body, 4);
  command(body, "login.php", {{"userid", user}, {"c", "GB"}, {"r", "0"}}, std::nullopt);
  command(body, "counter.php", {{"values", "boot+1"}, {"userid", user}}, std::nullopt);
  command(body, "/cgi/savedata.php", {{"mode", "set"}, {"userid", user}}, std::string("abc"));
  command(body, "nothing.php", {}, std::nullopt);
  const auto answer = requests_->Call("batch.php", {{"userid", user}}, body);
  ASSERT_EQ(answer.body.rfind("OK\n", 0), 0u) << answer.body;
  serve::Reader parts(std::string_view(answer.body).substr(3));
  std::vector<std::string> got;
  bool absent = false;
  while (parts.Left() > 0) got.push_back(parts.Block(absent).value_or("?"));
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].rfind("OK\n100\n", 0), 0u);
  EXPECT_NE(got[0].find("\n" + user + "\n"), std::string::npos);
  EXPECT_EQ(got[1], "OK\n");
  EXPECT_EQ(got[2], "OK\n");
  EXPECT_EQ(got[3].rfind("NG\n", 0), 0u);
  EXPECT_EQ(serve_.store().Count(0, user, "boot"), 1);
  EXPECT_EQ(serve_.store().Backups(user), std::vector<std::string>{"abc"});
}

TEST_F(ServeTest, SupportUploadsInBothForms) {
  EXPECT_EQ(Support("&pkg=quilmar.test&file=info&index=0&name=(2026.01.01_12.00.00)%20Ann",
                    std::string("dev=x\n"))
                .body,
            "OK\n");
  EXPECT_EQ(Support("&file=save&index=3&date=(26/1/1 12:00)&uid=77", std::string("\0\1", 2)).body,
            "OK\n");
  const auto uploads = serve_.store().SupportUploads();
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[0].file, "info");
  EXPECT_EQ(uploads[0].name, "(2026.01.01_12.00.00) Ann");
  EXPECT_EQ(uploads[0].data, "dev=x\n");
  EXPECT_EQ(uploads[1].index, 3);
  EXPECT_EQ(uploads[1].userId, "77");
  EXPECT_EQ(uploads[1].data, std::string("\0\1", 2));
  // The game's older upload address has no hidden segment.
  EXPECT_EQ(requests_
                ->Post("/save.php?uid=1&sid=0000&pid=1&ver=127&file=save&index=0&date=(x)",
                       requests_->Marked("z"))
                .body,
            "OK\n");
}

TEST_F(ServeTest, SupportDownloadsBySizeAndPieces) {
  EXPECT_EQ(Support("&load=AB12.bin&size=1").body, "NG\n-200");
  const std::string save = "0123456789";
  serve_.store().PutSupportSave("AB12", save);
  EXPECT_EQ(Support("&load=AB12.bin&size=1").body, "10");
  EXPECT_EQ(Support("&load=AB12.bin&pos=0&len=4").body, "0123");
  EXPECT_EQ(Support("&load=AB12.bin&pos=8&len=4").body, "89");
  EXPECT_EQ(Support("&delete=AB12.bin").body, "OK\n");
  EXPECT_FALSE(serve_.store().SupportSave("AB12"));
  serve_.store().PutSupportSave("save", "s");
  EXPECT_EQ(Support("&load=save.bin&size=1").body, "1");
}

TEST_F(ServeTest, RefusesWhatAPeerCouldAbuse) {
  const std::string user = NewPlayer();
  const std::string good = requests_->Target("counter.php", {{"values", "boot+1"}});
  struct Case {
    const char* what;
    Requests::Answer answer;
    const char* expected;  // the start of the body, or "" for a status check
    int status = 200;
  };
  std::string badDigest = good;
  badDigest.replace(badDigest.find("&_2=") + 4, 1,
                    badDigest[badDigest.find("&_2=") + 4] == '0' ? "1" : "0");
  std::string tooMany;
  for (int i = 0; i < 21; ++i) tooMany += "c" + std::to_string(i) + "+1,";
  tooMany.pop_back();
  serve_.store().PutSupportSave("x", "secret");
  const Case cases[] = {
      {"bad query digest", requests_->Get(badDigest), "NG\n3\n"},
      {"bad body digest",
       requests_->Post(requests_->Target("/cgi/savedata.php", {{"mode", "set"}, {"userid", user}},
                                         std::string("abc")),
                       requests_->Marked("abd")),
       "NG\n3\n"},
      {"no marker",
       requests_->Post(requests_->Target("/cgi/savedata.php", {{"mode", "set"}, {"userid", user}},
                                         std::string("abc")),
                       "abc"),
       "NG\n3\n"},
      {"unknown player", requests_->Call("user_counter.php", {{"values", "a+1"}, {"userid", "1"}}),
       "NG\n6\n"},
      {"too many counts", requests_->Call("counter.php", {{"values", tooMany}}), "NG\n6\n"},
      {"malformed count", requests_->Call("counter.php", {{"values", "boot"}}), "NG\n6\n"},
      {"parent in a code", Support("&load=../x.bin&size=1"), "NG\n6\n"},
      {"slash in a code", Support("&load=a/x.bin&size=1"), "NG\n6\n"},
      {"slash in a file", Support("&file=a/b&index=0&name=n", std::string("d")), "NG\n6\n"},
      {"read without the hidden segment", requests_->Get("/save.php?load=x.bin&size=1"), "", 404},
      {"read under another segment", requests_->Get("/Wq3kZ9nX/save.php?load=x.bin&size=1"), "",
       404},
      {"unknown script", requests_->Call("nothing.php", {}), "", 404},
      {"oversized batch count",
       [&] {
         std::string body;
         serve::PutInt32(body, 21);
         return requests_->Call("batch.php", {}, body);
       }(),
       "NG\n6\n"},
      {"batch command past the end",
       [&] {
         std::string body;
         serve::PutInt32(body, 1);
         serve::PutInt32(body, 50);
         return requests_->Call("batch.php", {}, body + "short");
       }(),
       "NG\n6\n"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.answer.transported) << c.what;
    EXPECT_EQ(c.answer.status, c.status) << c.what;
    if (*c.expected) {
      EXPECT_EQ(c.answer.body.rfind(c.expected, 0), 0u) << c.what << ": " << c.answer.body;
    }
  }
  EXPECT_EQ(serve_.store().Count(0, "", "c0"), 0);
  EXPECT_EQ(serve_.store().Backups(user).size(), 0u);
  EXPECT_EQ(serve_.store().SupportUploads().size(), 0u);
}

TEST_F(ServeTest, OversizedBodyIsRefused) {
  serve::Options options;
  options.maxBody = 1024;
  test::ServeFixture small(options);
  small.Start();
  Requests requests(small.Port(), small.Options());
  const auto answer = requests.Call("/cgi/savedata.php", {{"mode", "set"}, {"userid", "1"}},
                                    std::string(4096, 'x'));
  EXPECT_TRUE(!answer.transported || answer.status == 413) << answer.status;
  EXPECT_EQ(small.store().RowCount("backups"), 0);
}

TEST_F(ServeTest, FaultsOnDemand) {
  using Kind = serve::Fault::Kind;
  struct Case {
    serve::Fault fault;
    bool transported;
    std::string body;
  };
  std::string negative = "OK\n";
  serve::PutInt32(negative, -1);
  const Case cases[] = {
      {{.kind = Kind::Ng, .script = "time.php", .code = 2, .message = "down|soon"},
       true,
       "NG\n2\ndown|soon"},
      {{.kind = Kind::Empty, .script = "time.php"}, true, ""},
      {{.kind = Kind::OneByte, .script = "time.php"}, true, "O"},
      {{.kind = Kind::NegativePart, .script = "time.php"}, true, negative},
      {{.kind = Kind::Close, .script = "time.php"}, false, ""},
      {{.kind = Kind::Status, .script = "time.php", .code = 404, .message = "Not Found"},
       true,
       "404 Not Found"},
  };
  for (const Case& c : cases) {
    serve_.Fault(c.fault);
    const auto version = requests_->Call("version.php", {});  // another script: untouched
    EXPECT_EQ(version.body, "OK\n100");
    const auto answer = requests_->Call("time.php", {});
    EXPECT_EQ(answer.transported, c.transported) << static_cast<int>(c.fault.kind);
    if (c.transported) {
      EXPECT_EQ(answer.body, c.body) << static_cast<int>(c.fault.kind);
      EXPECT_EQ(answer.status, c.fault.kind == Kind::Status ? 404 : 200);
    }
    // Once only, by default.
    EXPECT_EQ(requests_->Call("time.php", {}).body, "OK\n1767268800000");
  }
}

TEST_F(ServeTest, AStallHoldsTheAnswerUntilItEnds) {
  serve_.Fault({.kind = serve::Fault::Kind::Stall, .script = "time.php", .stallMs = 400});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(requests_->Call("time.php", {}).body, "OK\n1767268800000");
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(390));

  // An endless stall times the client out, and stopping the server ends it.
  serve_.Fault({.kind = serve::Fault::Kind::Stall, .script = "time.php"});
  requests_->SetReadTimeout(1);
  EXPECT_FALSE(requests_->Call("time.php", {}).transported);
  serve_.Stop();
}

TEST_F(ServeTest, TheStoreOutlivesARestart) {
  const std::string user = NewPlayer();
  requests_->Call("counter.php", {{"values", "boot+1"}, {"userid", user}});
  serve_.Stop();
  serve_.Start();
  Requests again(serve_.Port(), serve_.Options());
  const auto lines = Requests::Lines(again.Call("login.php", {{"userid", user}, {"r", "0"}}));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], user);
  EXPECT_EQ(serve_.store().Count(0, user, "boot"), 1);
}

}  // namespace

namespace {

TEST(ServeAdmin, TheProgramTakesFaultsFromLoopbackOnly) {
  test::ServeFixture serve;
  serve.StartProcess();
  test::Requests requests(serve.Port(), serve.Options());
  EXPECT_EQ(requests.Get("/_serve/fault?kind=ng&script=time.php&code=2&message=later&times=2").body,
            "OK\n");
  EXPECT_EQ(requests.Call("time.php", {}).body, "NG\n2\nlater");
  EXPECT_EQ(requests.Get("/_serve/clear").body, "OK\n");
  EXPECT_EQ(requests.Call("time.php", {}).body.rfind("OK\n", 0), 0u);
  EXPECT_EQ(requests.Get("/_serve/fault?kind=melt").body.rfind("NG\n6\n", 0), 0u);
  serve.Kill();

  // Without --admin the same address is unknown.
  test::ServeFixture quiet;
  quiet.Start();
  test::Requests plain(quiet.Port(), quiet.Options());
  EXPECT_EQ(plain.Get("/_serve/fault?kind=ng").status, 404);
}

TEST(ServeLog, OneLinePerRequestWithoutQueriesOrBodies) {
  std::ostringstream log;
  serve::Options options;
  options.log = &log;
  test::ServeFixture serve(options);
  serve.Start();
  test::Requests requests(serve.Port(), serve.Options());
  requests.Call("login.php", {{"c", "GB"}, {"r", "0"}});
  requests.Get("/Wq3kZ9nE/save.php?pid=1&load=SECRETCODE.bin&size=1");
  requests.Call("migration.php", {{"mode", "read"}, {"pw", "4242424242"}}, std::string("body"));
  serve.Stop();
  const std::string text = log.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
  EXPECT_NE(text.find("GET /android/tp1/cgi/login.php OK"), std::string::npos) << text;
  EXPECT_NE(text.find("GET /Wq3kZ9nE/save.php NG -200"), std::string::npos) << text;
  for (const char* secret : {"SECRETCODE", "4242424242", "_1=", "body", "userid"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
}

}  // namespace

namespace {

TEST(ServeKeys, TheQueryKeyAndTheMarkAreTheServicesOwn) {
  serve::Options options;
  options.queryKey = {0x01, 0x02, 0x03};
  options.bodyMark = 0x01020304;
  test::ServeFixture serve(options);
  serve.Start();
  test::Requests own(serve.Port(), serve.Options());
  test::Requests stranger(serve.Port(), serve::Options{});
  EXPECT_EQ(own.Call("version.php", {}).body, "OK\n100");
  EXPECT_EQ(stranger.Call("version.php", {}).body.rfind("NG\n3\n", 0), 0u);
  const std::string user = test::Requests::Lines(own.Call("login.php", {{"r", "0"}})).at(2);
  const std::string target =
      own.Target("/cgi/savedata.php", {{"mode", "set"}, {"userid", user}}, std::string("b"));
  EXPECT_EQ(own.Post(target, own.Marked("b")).body, "OK\n");
  EXPECT_EQ(own.Post(target, stranger.Marked("b")).body.rfind("NG\n3\n", 0), 0u);
}

}  // namespace
