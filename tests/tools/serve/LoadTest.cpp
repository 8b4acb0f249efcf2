// The service under load, and killed mid-work.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "tests/support/ServeFixture.h"
#include "tests/tools/serve/Requests.h"

namespace {

using test::Requests;

// Puts the service under parallel requests and then compares the store with what the clients were
// told. The first test runs a fixed mix inside this process and checks exact totals. The second
// runs the service as a process of its own, kills it while writers are busy and opens its store
// again. Both get their users from Login, and each thread has its own Requests object.
std::string Login(Requests& requests) {
  const auto lines = Requests::Lines(requests.Call("login.php", {{"c", "GB"}, {"r", "0"}}));
  // The user id is the third line of the reply. A shorter reply gives empty text, which both tests
  // assert against.
  return lines.size() >= 3 ? lines[2] : "";
}

TEST(ServeLoad, EightClientsAThousandMixedRequests) {
  test::ServeFixture serve;
  serve.Start();
  constexpr int kClients = 8;
  constexpr int kEach = 125;  // the login, then 124 of six kinds by turns
  constexpr int kKinds = 6;
  std::atomic<int> failures{0};
  // Sized before the threads start, so each client writes its own element and the vector never
  // moves under the others.
  std::vector<std::string> users(kClients);
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      Requests requests(serve.Port(), serve.Options());
      users[c] = Login(requests);
      const std::string& user = users[c];
      for (int i = 1; i < kEach; ++i) {
        Requests::Answer answer;
        switch (i % kKinds) {
          case 0:
            answer = requests.Call("counter.php", {{"values", "boot+1"}, {"userid", user}});
            break;
          case 1:
            answer = requests.Call("/cgi/savedata.php", {{"mode", "set"}, {"userid", user}},
                                   "backup " + std::to_string(i));
            break;
          case 2: answer = requests.Call("time.php", {}); break;
          case 3:
            answer = requests.Call("user_counter.php", {{"values", "bouts+2"}, {"userid", user}});
            break;
          case 4:
            answer = requests.Post("/Wq3kZ9nE/save.php?pid=1&ver=127&file=save&index=" +
                                       std::to_string(i) + "&date=(x)&uid=" + user,
                                   requests.Marked("piece " + std::to_string(i)));
            break;
          case 5: {
            std::string body;
            // A batch of one entry: the count, the full address of the counter call, and an absent
            // string in the place of a body.
            serve::PutInt32(body, 1);
            serve::PutString(body, "http://127.0.0.1:1" +
                                       requests.Target("counter.php", {{"values", "batched+1"},
                                                                       {"userid", user}}));
            serve::PutString(body, std::nullopt);
            answer = requests.Call("batch.php", {{"userid", user}}, body);
            std::string part;
            serve::PutString(part, std::string("OK\n"));
            // The batch has its own OK line, then the inner reply as one block. Checking the whole
            // body catches an inner call that failed under an outer OK.
            if (answer.body != "OK\n" + part) ++failures;
            break;
          }
        }
        if (!answer.transported || answer.status != 200 || answer.body.rfind("OK\n", 0) != 0) {
          ++failures;
        }
      }
    });
  }
  for (auto& client : clients) client.join();
  EXPECT_EQ(failures, 0);
  int of[kKinds] = {};
  // With i from 1 to 124, the kinds 1 to 4 come 21 times and the kinds 0 and 5 come 20 times. That
  // makes 8 * 21 = 168 uploads and 2 * 21 = 42 bouts for each user.
  for (int i = 1; i < kEach; ++i) ++of[i % kKinds];
  EXPECT_EQ(serve.store().RowCount("players"), kClients);
  EXPECT_EQ(serve.store().RowCount("support_uploads"), kClients * of[4]);
  for (const auto& user : users) {
    ASSERT_FALSE(user.empty());
    EXPECT_EQ(serve.store().Count(0, user, "boot"), of[0]);
    EXPECT_EQ(serve.store().Backups(user).size(), static_cast<std::size_t>(of[1]));
    EXPECT_EQ(serve.store().Count(1, user, "bouts"), 2 * of[3]);
    EXPECT_EQ(serve.store().Count(0, user, "batched"), of[5]);
  }
  // A batch counts as one answer, so the total is 8 * 125 = 1000.
  EXPECT_EQ(serve.Server().Answered(), static_cast<std::uint64_t>(kClients * kEach));
}

TEST(ServeLoad, AKilledServiceKeepsEverythingItAnsweredOk) {
  test::ServeFixture serve;
  serve.StartProcess();
  std::atomic<int> answeredOk{0};
  std::atomic<bool> stop{false};
  std::string user;
  {
    Requests requests(serve.Port(), serve.Options());
    user = Login(requests);
    ASSERT_FALSE(user.empty());
  }
  std::vector<std::thread> writers;
  std::vector<std::vector<std::string>> kept(4);
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      Requests requests(serve.Port(), serve.Options());
      for (int i = 0; !stop; ++i) {
        const std::string data = std::to_string(w) + ":" + std::to_string(i);
        const auto answer =
            requests.Call("/cgi/savedata.php", {{"mode", "set"}, {"userid", user}}, data);
        if (answer.body != "OK\n") break;  // the kill
        kept[w].push_back(data);
        ++answeredOk;
      }
    });
  }
  // The deadline keeps a stalled service from holding the test for ever; the count is then checked
  // below.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (answeredOk < 200 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(answeredOk, 200);
  // The kill comes before stop is set, so that it meets writers still at work. Their next call
  // fails and ends their loops.
  serve.Kill();
  stop = true;
  for (auto& writer : writers) writer.join();

  const auto backups = serve.OpenStore()->Backups(user);
  for (const auto& list : kept) {
    for (const auto& data : list) {
      EXPECT_NE(std::find(backups.begin(), backups.end(), data), backups.end()) << data;
    }
  }
  // A write may have been stored without its answer getting out, so there can be more backups than
  // answers, but not fewer.
  EXPECT_GE(backups.size(), static_cast<std::size_t>(answeredOk.load()));
}

}  // namespace
