// The service client's start: its host and record are taken once, then named steps run in order,
// weighted for the loading screen, and a failed step is where the next start goes on.
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/config/Config.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/client/ServiceHosts.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/files/Prefbox.h"
#include "platform/Settings.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"

namespace test {
namespace {

using pivra::morla::io::Http;
using pivra::morla::io::Prefbox;
using pivra::morla::system::PivraBase;

// A client that notes which steps ran and how often it was saved, can make a step fail, and opens
// the inherited inner state to the tests.
class Client final : public PivraBase {
 public:
  Client() { instance_ = this; }
  ~Client() override { instance_ = nullptr; }
  void Save() override { saves++; }
  void SaveAll() override {}
  // Init calls this, so a test must fill extra beforehand; steps added to it later are not seen.
  void OnInit() override {
    for (const auto& [name, tasks, weight] : extra) AddStartProcess(name, tasks, weight);
  }
  void OnStart() override { ran.push_back("start"); }
  void OnStart(const String& name) override {
    // The name is noted before the step may throw, so a failed step shows up in ran as well, and
    // once more when it is repeated.
    ran.push_back(name.Utf8());
    // Counts down at each named step and throws while the count is above zero: failing = 1 spoils
    // the first named step and lets its repetition pass.
    if (failing-- > 0) throw IOException("the step failed");
  }

  // A name that has no counter gives 0, so "never counted" and "emptied by an upload" look the
  // same to the tests.
  int Counted(const String& name) {
    for (const AccessCount& count : accessCounter_) {
      if (count.name_ == name) return static_cast<int>(count.value_);
    }
    return 0;
  }
  String Host() const { return host_; }
  void SetStartCount(int count) { startCount_ = count; }
  Ptr<StartProcess> Process(int i) { return processList_[i]; }
  int ProcessCount() const { return processList_.Size(); }
  int Now() const { return processNow_; }

  // The order of the fields matters: OnInit takes them apart by position as name, tasks and
  // weight.
  struct Extra {
    String name;
    int tasks, weight;
  };
  std::vector<Extra> extra;
  std::vector<std::string> ran;
  int failing = 0;
  int saves = 0;
};

class StartUpTest : public MachineTest {
 protected:
  StartUpTest()
      : MachineTest({.settings = "[service]\ncommon_url = http://pub.test\n"}),
        server(std::make_shared<ScriptedHttp>()) {
    // The scripted server is put in place before Http is reset and before any client exists, so no
    // request of these tests reaches a network.
    machine.SetHttp(server);
    Http::Reset();
  }
  // Offline mode is static. Left on, it would keep the next test's login from sending anything.
  ~StartUpTest() override {
    Http::Reset();
    PivraBase::SetOfflineMode(false);
  }

  // All tests start with version 130 and the low net level, and by default without a saved record.
  void Init(Client& client, const Bytes& saved = nullptr) {
    client.Init(130, "dev.test", "pub.test", saved, PivraBase::NETLEVEL_LOW);
  }

  std::shared_ptr<ScriptedHttp> server;
};

// Init must come first: without it Start throws and the client is not marked as started.
TEST_F(StartUpTest, AStartBeforeInitFails) {
  Client client;
  EXPECT_THROW(client.Start(), Exception);
  EXPECT_FALSE(client.IsStart());
}

TEST_F(StartUpTest, InitRunsOnceAndCountsTheBoots) {
  Client client;
  Init(client);
  EXPECT_TRUE(client.IsInit());
  EXPECT_EQ(client.GetAppliVersion(), 130);
  EXPECT_EQ(client.GetLatestVersion(), 130) << "no login reply yet";
  // Init was given the bare name, but the host the client keeps has its scheme and a closing
  // slash, ready for a script name to be added.
  EXPECT_EQ(client.Host(), String("http://pub.test/"));
  EXPECT_EQ(client.Counted("first_boot"), 1);
  EXPECT_EQ(client.Counted("boot"), 1);
  EXPECT_EQ(client.GetStartCount(), 1);
  const int saves = client.saves;
  EXPECT_GT(saves, 0);

  // Each argument differs from the first call's, so anything the second Init took over would show.
  client.Init(1, "x", "y", nullptr, PivraBase::NETLEVEL_HIGH);
  EXPECT_EQ(client.GetAppliVersion(), 130) << "a second Init does nothing";
  EXPECT_EQ(client.saves, saves);

  // Once Rebooted, Init runs again: no first boot now, and the count stops at its top.
  client.Reboot();
  // The largest int: one more boot would overflow it, so the next Init has to leave it as it is.
  client.SetStartCount(2147483647);
  Init(client);
  EXPECT_EQ(client.Counted("first_boot"), 0) << "the counters start empty at each Init";
  EXPECT_EQ(client.Counted("boot"), 1);
  EXPECT_EQ(client.GetStartCount(), 2147483647);
  EXPECT_TRUE(server->requests.empty()) << "Init sends nothing";
}

TEST_F(StartUpTest, TheProgressIsTheMeanUntilTheGameAddsStepsThenWeighted) {
  Client plain;
  Init(plain);
  EXPECT_EQ(plain.ProcessCount(), 4);
  // The two values are averaged: 50 and 30 give 40, the later 20 being ignored. 250 is then cut to
  // 100, and 50 with 100 gives 75.
  plain.SetSystemStartProgress(50);
  plain.SetOnStartProgress(30);
  plain.SetSystemStartProgress(20);
  EXPECT_EQ(plain.GetStartProgress(), 40) << "neither progress is ever lowered";
  plain.SetOnStartProgress(250);
  EXPECT_EQ(plain.GetStartProgress(), 75);

  Client weighted;
  // Two tasks with weight 4. Any step added by the game switches the progress from the plain mean
  // to the weighted sum.
  weighted.extra = {{"friends", 2, 4}};
  Init(weighted);
  ASSERT_EQ(weighted.ProcessCount(), 5);
  EXPECT_EQ(weighted.Process(3)->Name, String("friends")) << "after start, before end";
  EXPECT_EQ(weighted.Process(4)->Name, String("end"));
  // Weights 2 (login), 1, 1, 4 and 1: half of the login is 1 of 9.
  weighted.Process(0)->TaskIndex = 1;
  // One ninth is 11.1 percent, and the fraction is cut off.
  EXPECT_EQ(weighted.GetStartProgress(), 11);
}

TEST_F(StartUpTest, TheStepsRunInOrderAndAFailedOneIsWhereTheNextStartGoesOn) {
  // Offline, the login step succeeds without a request, so the steps alone decide how far Start
  // gets.
  PivraBase::SetOfflineMode(true);
  Client client;
  client.extra = {{"friends", 1, 1}, {"news", 1, 1}};
  client.failing = 1;
  Init(client);

  // The step's own exception reaches the caller of Start, which is how the game learns that it has
  // to start again.
  EXPECT_THROW(client.Start(), IOException);
  EXPECT_EQ(client.ran, (std::vector<std::string>{"start", "friends"}));
  // Index 3 is "friends": the three steps before it are the client's own, and the game's steps
  // follow them.
  EXPECT_EQ(client.Now(), 3) << "left at the failed step";
  EXPECT_TRUE(client.IsLogin()) << "offline, the login asks no one";
  EXPECT_FALSE(client.IsStart());

  // Resumes at index 3, so "start" is not run a second time while "friends" is. Its failure was
  // used up, and "news" follows.
  client.Start();
  EXPECT_EQ(client.ran, (std::vector<std::string>{"start", "friends", "friends", "news"}));
  EXPECT_TRUE(client.IsStart());
  EXPECT_EQ(client.GetStartProgress(), 100);
  client.Start();
  EXPECT_EQ(client.ran.size(), 4u) << "a started client starts no more";
  EXPECT_TRUE(server->requests.empty());

  client.Finish();
  EXPECT_FALSE(client.IsStart());
}

TEST_F(StartUpTest, AStartLogsInAndKeepsTheIds) {
  Client client;
  Init(client);
  // The answers are handed out in order, the login's first. Of its lines, 140 becomes the latest
  // version, 12 the user's id and 34 the friend id; the bare OK replies serve the requests after
  // it.
  server->answers = {
      {.body = "OK\n140\n1700000000000\n12\n34\n5"}, {.body = "OK\n"}, {.body = "OK\n"}};
  client.Start();
  EXPECT_TRUE(client.IsStart());
  EXPECT_TRUE(client.IsLogin());
  EXPECT_EQ(client.GetUserIdInt(), 12);
  EXPECT_EQ(client.GetFriendIdInt(), 34);
  EXPECT_TRUE(client.CheckFriendId());
  EXPECT_EQ(client.GetLatestVersion(), 140);
  // The lines below index the first two requests, so the test must stop here if there are fewer.
  ASSERT_GE(server->requests.size(), 2u);
  EXPECT_NE(server->Url(0).find("http://pub.test/"), std::string::npos) << server->Url(0);
  EXPECT_NE(server->Url(0).find("/login.php?"), std::string::npos) << server->Url(0);
  EXPECT_NE(server->Url(1).find("/counter.php?"), std::string::npos) << "the boots go up";
  EXPECT_EQ(client.Counted("boot"), 0) << "an upload that went through empties the counters";
}

// No answers are scripted, so the login gets no usable reply. At NETLEVEL_LOW, set by Init, that
// does not stop the start: the client ends up started but not logged in, and its numeric id reads
// -1.
TEST_F(StartUpTest, AnUnansweredLoginAtTheLowLevelIsPassedOver) {
  Client client;
  Init(client);
  client.Start();
  EXPECT_TRUE(client.IsStart()) << "the start ends normally";
  EXPECT_FALSE(client.IsLogin());
  EXPECT_FALSE(client.CheckUserId());
  EXPECT_EQ(client.GetNetUserIdInt(), -1);
}

TEST_F(StartUpTest, ARestartStartsOverAsTheGivenUser) {
  PivraBase::SetOfflineMode(true);
  Client client;
  // Before the first Init a restart does no more than store a request in the preferences, which
  // the next Init finds and removes.
  client.Restart("55");
  EXPECT_FALSE(client.IsInit()) << "nothing to restart before the first Init";
  EXPECT_EQ(Prefbox::GetInt(PivraBase::PREF_RESET, 0), 1) << "the next Init ignores the record";

  Init(client);
  EXPECT_EQ(Prefbox::GetInt(PivraBase::PREF_RESET, 0), 0) << "and removes the request";
  // Sets a flag that the restart below must lose.
  client.On(0x30001);
  client.Start();
  // On a started client the restart goes through Init and Start by itself, so the client is ready
  // again when the call returns. The friend id of the former user is gone.
  client.Restart("55");
  EXPECT_TRUE(client.IsInit());
  EXPECT_TRUE(client.IsStart());
  EXPECT_EQ(client.GetUserId(), String("55"));
  EXPECT_FALSE(client.CheckFriendId());
  EXPECT_FALSE(client.Check(0x30001)) << "the flag word starts from nothing";
  // One boot from the Init above and one from the restart: the boot count is not set back with the
  // rest.
  EXPECT_EQ(client.GetStartCount(), 2);
  EXPECT_EQ(Prefbox::GetInt(PivraBase::PREF_RESET, 0), 0);
}

TEST(ServiceHostsTest, OneServiceHostNamesEveryHostTheSettingsLeaveUnnamed) {
  using pivra::morla::system::ServiceHosts;
  // A backup host alone is not spread to the others; the defaults come from the service's url.
  platform::Settings none = platform::Settings::Parse("[backup]\nurl = http://b.test\n");
  ServiceHosts::FillDefaults(none);
  EXPECT_EQ(none.GetString(ServiceHosts::PORTAL), "") << "no service host, no other host";

  // The service url ends in a slash here, and the hosts filled from it below come out without one.
  platform::Settings one = platform::Settings::Parse(
      "[service]\nurl = http://127.0.0.1:40123/\n[backup]\nurl = http://b.test\n");
  ServiceHosts::FillDefaults(one);
  for (const char* name : {ServiceHosts::SERVICE_DEV, ServiceHosts::COMMON, ServiceHosts::SUPPORT,
                           ServiceHosts::PORTAL, ServiceHosts::ACCOUNT, ServiceHosts::NEWS,
                           ServiceHosts::NOTIFICATION, ServiceHosts::BACKUP_DEV}) {
    EXPECT_EQ(one.GetString(name), "http://127.0.0.1:40123") << name;
  }
  // Each name is judged by itself: BACKUP keeps its own host although BACKUP_DEV, which the
  // settings leave out, was filled from the service's.
  EXPECT_EQ(one.GetString(ServiceHosts::BACKUP), "http://b.test") << "a named host stays";
  EXPECT_EQ(one.GetString(ServiceHosts::HOSTING_DOMAIN), "");
  // HostName keeps the bare host: the scheme, the port 8080 and the path are all cut away.
  EXPECT_EQ(ServiceHosts::HostName("https://user.example.test:8080/a/b"),
            String("user.example.test"));
}

}  // namespace
}  // namespace test
