// Page views wait in a stored queue until they are sent.
#include <memory>
#include <string>
#include <vector>

#include "framework/services/analytics/AnalyticsTracker.h"
#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/files/Prefbox.h"
#include "platform/Http.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::analytics::AnalyticsTracker;
using pivra::morla::io::Prefbox;
using pivra::morla::native::DesktopPlugin;
using pivra::morla::native::PivraPlugin;

// Answers every request, or refuses every one, and counts them.
class CountingHttp final : public platform::Http {
 public:
  // The choice holds for the object's whole life; a test that needs the other kind installs a new
  // one.
  explicit CountingHttp(bool up) : up_(up) {}

  // The address is noted before the outcome is known, so refused requests are counted too.
  std::unique_ptr<platform::HttpTransfer> Start(const platform::HttpRequest& request) override {
    urls.push_back(request.url);
    return std::make_unique<Transfer>(up_);
  }

  std::vector<std::string> urls;

 private:
  struct Transfer final : platform::HttpTransfer {
    explicit Transfer(bool up) : up(up) {}
    // Done at the first poll, so a request uses up none of the time that the tests advance.
    bool IsDone() override { return true; }
    // An empty text together with status 200 is a success; a text with status 0 is a connection
    // that failed before any reply came.
    std::string Error() const override { return up ? "" : "The network is unreachable"; }
    int Status() const override { return up ? 200 : 0; }
    const std::vector<uint8_t>& Body() const override { return body; }

    bool up;
    std::vector<uint8_t> body;
  };

  bool up_;
};

class AnalyticsTrackerTest : public MachineTest {
 protected:
  // The settings are a parameter because they go into the machine when it is built; a derived
  // fixture can so leave the collector out.
  explicit AnalyticsTrackerTest(
      const std::string& settings = "[analytics]\nurl = https://collect.test/collect\n")
      : MachineTest({.settings = settings}) {
    PivraPlugin::Install(MakeRef<DesktopPlugin>());
    AnalyticsTracker::Reset();
  }
  ~AnalyticsTrackerTest() override {
    // A sender that is still at work gets a second to finish before the tracker's static state is
    // reset and the plugin is taken away.
    Advance(1000);
    AnalyticsTracker::Reset();
    PivraPlugin::Install(nullptr);
  }

  // The test and the machine share the returned object, so its list of addresses can be read after
  // the requests have gone out.
  std::shared_ptr<CountingHttp> Network(bool up) {
    auto http = std::make_shared<CountingHttp>(up);
    machine.SetHttp(http);
    return http;
  }
};

class WithoutCollectorTest : public AnalyticsTrackerTest {
 protected:
  WithoutCollectorTest() : AnalyticsTrackerTest("") {}
};

TEST_F(AnalyticsTrackerTest, ADamagedStoredLineIsSkippedAndTheHitsAfterItAreKept) {
  const auto network = Network(false);
  // The stored form is a leading "1" and then one line for each hit: address, retry count and
  // date, parted by tabs. Here the second line has a word for its count and the third has no tabs,
  // so two of the four lines survive.
  Prefbox::SetString(AnalyticsTracker::ANALYTICS_KEY,
                     "1https://collect.test/collect?a\t0\t5\n"
                     "https://collect.test/collect?b\tmany\t6\n"
                     "cut short\n"
                     "https://collect.test/collect?c\t2\t7");
  AnalyticsTracker::Setup();
  Advance(1000);

  // The sender tried the first hit, failed, and stored the whole queue again.
  EXPECT_EQ(network->urls.size(), 1u);
  const auto queue = AnalyticsTracker::Queue();
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0].Url, String("https://collect.test/collect?a"));
  // The failed attempt raised this count from 0 to 1. The hit behind it was not tried, so its
  // count stays at 2.
  EXPECT_EQ(queue[0].Retry, 1);
  EXPECT_EQ(queue[1].Url, String("https://collect.test/collect?c"));
  EXPECT_EQ(queue[1].Retry, 2);
  EXPECT_EQ(queue[1].Date, 7);
  EXPECT_EQ(Prefbox::GetString(AnalyticsTracker::ANALYTICS_KEY),
            String("1https://collect.test/collect?a\t1\t5\nhttps://collect.test/collect?c\t2\t7"));
}

TEST_F(AnalyticsTrackerTest, TheFirstStartReportsTheLocaleAndSendsIt) {
  const auto network = Network(true);
  AnalyticsTracker::Setup();
  Advance(1000);

  ASSERT_EQ(network->urls.size(), 1u);
  const String url(network->urls[0]);
  // The comparison stops at cid= because the client id that follows is not known to the test.
  EXPECT_TRUE(url.StartsWith("https://collect.test/collect?&v=1&tid=&cid=")) << url;
  const String path =
      AnalyticsTracker::Encode("/" + PivraPlugin::GetPackageName() + "/noreferrer/en-US");
  EXPECT_TRUE(url.Contains("&t=pageview&dl=&an=" + AnalyticsTracker::GetApplicationName() +
                           "&dp=" + path + "&z="))
      << url;
  EXPECT_TRUE(AnalyticsTracker::Queue().empty());
  // An emptied queue is still stored as its leading "1", not as a missing key.
  EXPECT_EQ(Prefbox::GetString(AnalyticsTracker::ANALYTICS_KEY), String("1"));

  // A later start queues nothing new.
  AnalyticsTracker::Reset();
  // The reset cleared the memory but not the preference, so the stored "1" is what tells this
  // start that it is not the first.
  AnalyticsTracker::Setup();
  Advance(1000);
  EXPECT_EQ(network->urls.size(), 1u);
}

TEST_F(AnalyticsTrackerTest, PathsAndEscapes) {
  // With the "1" already stored, Setup reports no locale, and the queue holds just the two views
  // tracked below.
  Prefbox::SetString(AnalyticsTracker::ANALYTICS_KEY, "1");
  AnalyticsTracker::Setup();
  AnalyticsTracker::TrackPageView(false, "T-1", {"/title", "a b"});
  AnalyticsTracker::TrackPageView(false, "T-1", Array<String>(0));
  const auto queue = AnalyticsTracker::Queue();
  ASSERT_EQ(queue.size(), 2u) << "the stored empty queue adds nothing";
  EXPECT_TRUE(queue[0].Url.Contains("&tid=T-1&")) << queue[0].Url;
  // The parts "/title" and "a b" join to "/title/a b" without a doubled slash in front; escaping
  // then turns each slash into %2F and the space into %20.
  EXPECT_TRUE(queue[0].Url.Contains("&dp=%2Ftitle%2Fa%20b&z=")) << queue[0].Url;
  // A view without any parts is reported as the root path "/".
  EXPECT_TRUE(queue[1].Url.Contains("&dp=%2F&z=")) << queue[1].Url;
  // The letter é is two bytes in UTF-8, C3 and A9, and each is escaped by itself. Of the marks
  // after it only "!" is escaped.
  EXPECT_EQ(AnalyticsTracker::Encode("é~-_.!"), String("%C3%A9~-_.%21"));
  const String id = AnalyticsTracker::MakeClientId();
  EXPECT_EQ(id.Length(), 36);
  // Five groups parted by four hyphens in 36 characters, the shape of a UUID's text.
  EXPECT_EQ(id.Split('-').Length(), 5);
}

TEST_F(WithoutCollectorTest, NothingIsQueuedStoredOrSent) {
  // The network is up, so the empty list of addresses at the end is due to the settings and not to
  // a failed connection.
  const auto network = Network(true);
  AnalyticsTracker::Setup();
  AnalyticsTracker::TrackPageView(true, "T-1", {"title"});
  AnalyticsTracker::DispatchPageView();
  Advance(1000);
  EXPECT_TRUE(AnalyticsTracker::Queue().empty());
  // Not even the "1" of an empty queue is written.
  EXPECT_FALSE(Prefbox::HasKey(AnalyticsTracker::ANALYTICS_KEY));
  EXPECT_TRUE(network->urls.empty());
}

}  // namespace
}  // namespace test
