// The other-games list: its weights, its refresh from a live quilmar-serve on 127.0.0.1, its
// image cache and its show counters.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/foundation/config/Config.h"
#include "framework/graphics/image/Image.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "framework/services/lineup/LineupManager.h"
#include "framework/storage/codec/Compressor.h"
#include "framework/storage/files/Storage.h"
#include "platform/ImageCodec.h"
#include "platform/Settings.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ServeFixture.h"
#include "tests/support/StoredArchive.h"
#include "tests/support/TestService.h"

namespace test {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::io::Http;
using pivra::morla::io::Storage;
using pivra::morla::system::PivraBase;
using pivra::morla::system::appli::GameAppli;
using pivra::morla::system::lineup::ui::LineupData;
using pivra::morla::system::lineup::ui::LineupManager;
using pivra::morla::util::Compressor;

class Service final : public TestService {
 public:
  // Titles of the player's language that are out on this platform.
  void List(std::initializer_list<int> pids) {
    std::vector<GameAppli> apps;
    for (const int pid : pids) apps.push_back({.Pid = pid, .Language_ = "en", .AndDate = 1});
    // The new list replaces the former one whole, so a test can call List again to narrow or widen
    // what the fixture set up.
    appList_ = Array<GameAppli>::CopyOf(apps);
  }
};

// Constructing a Manager makes it the current instance, so a second one built in a test takes over
// that role from the fixture's. The using lines open inherited members, so tests can feed a list
// directly and look at the kept entries and counters.
class Manager final : public LineupManager {
 public:
  Manager() { instance_ = this; }
  using LineupManager::lineupList_;
  using LineupManager::LoadLineupList;
  using LineupManager::showCount_;
};

// A small opaque red image in encoded form. It is returned as a string so that the same bytes can
// be served, packaged and compared with what Cached reads back.
std::string Png() {
  const auto png = platform::EncodePng(platform::Bitmap(4, 4, {255, 0, 0, 255}));
  return std::string(png.begin(), png.end());
}

// Lists travel compressed, both from the service and in the packaged archive. Text handed over
// without this step is refused as "not compressed data".
std::string Packed(const std::string& text) {
  const Bytes packed = Compressor::Compress(Bytes::CopyOf(text));
  return std::string(packed.begin(), packed.end());
}

// The process id in the name keeps test processes that run side by side out of each other's
// folder. The path is worked out anew on each call but stays the same within one process.
std::string PackageFolder() {
  return (std::filesystem::temp_directory_path() / ("quilmar-lineup-" + std::to_string(::getpid())))
      .string();
}

std::string Package(const std::string& archive) {
  std::filesystem::create_directories(PackageFolder() + "/Data");
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // archive is complete on disk before the folder's path is returned.
  std::ofstream(PackageFolder() + "/Data/lineup.dat", std::ios::binary) << archive;
  return PackageFolder();
}

class LineupTest : public MachineTest {
 protected:
  // Package runs while the arguments of the base class are built, so lineup.dat exists before the
  // machine starts and before the manager member is constructed. A derived fixture passes its own
  // archive here; the default one has no entries.
  explicit LineupTest(const std::string& archive = StoredArchive({}))
      : MachineTest({.realClock = true, .realHttp = true, .packageFolder = Package(archive)}) {
    Http::Reset();
    serve.Start();
    // The address is read after Start and given to both the settings and the client. Login is set
    // by hand, without any exchange with the service.
    machine.settings().Set("service.url", serve.Url());
    client.SetHost(serve.Url());
    client.login_ = true;
    client.List({7, 8, 9});
  }
  // The body runs before the members are destroyed, so the server, client and manager still exist
  // while the folder is removed.
  ~LineupTest() override {
    Http::Reset();
    std::filesystem::remove_all(PackageFolder());
  }
  // The bytes go out exactly as given, so a test packs the list itself or serves a damaged one.
  // The stamp is plain text and tells the client whether its cached list is still current.
  void ServeList(const std::string& list, const std::string& stamp) {
    serve.store().PutLineupFile("list.bin", list);
    serve.store().PutLineupFile("update.txt", stamp);
  }
  static std::string Cached(const std::string& key) {
    const Bytes data = LineupManager::GetPreferences(String(key));
    return data ? std::string(data.begin(), data.end()) : "<none>";
  }

  ServeFixture serve;
  Service client;
  Manager manager;
};

TEST_F(LineupTest, AnOverrideForThisGameWinsAndANegativeDefaultIsZero) {
  client.List({7});
  const int pid = Config::PID;
  // Weights are "id,weight" pairs joined by "&", where id 0 is the default. Game 1001 finds its
  // own 30; game 1002 has -1, which does not count, and gets the default 10; game 25 has no pair
  // and gets 10 as well. A default of -5 becomes 0. In the last case the game is title 7 itself,
  // and its own entry gets 0 despite the default of 10.
  struct Case {
    int pid;
    const char* weights;
    int ratio;
  };
  const Case cases[] = {{1001, "0,10&1001,30&1002,-1", 30},
                        {1002, "0,10&1001,30&1002,-1", 10},
                        {25, "0,10&1001,30&1002,-1", 10},
                        {25, "0,-5&1001,30", 0},
                        {7, "0,10", 0}};
  for (const Case& c : cases) {
    // PID is shared by the whole process, so the old value is put back after the loop. EXPECT
    // checks go on after a failure, so a wrong ratio does not skip that.
    Config::PID = c.pid;
    LineupData entry;
    entry.Load(7, String("Try it@http://x@@0@") + c.weights);
    EXPECT_EQ(entry.GetRatio(), c.ratio) << c.pid << " " << c.weights;
  }
  Config::PID = pid;
  LineupData unlisted;
  unlisted.Load(8, "Other@http://x@@0@0,10");
  EXPECT_EQ(unlisted.GetRatio(), 0) << "a title missing from the app list";
  // An entry needs five fields separated by "@", the weights being the last; three are refused
  // with an exception.
  EXPECT_THROW(unlisted.Load(8, "only@three@fields"), Exception);
}

// Rows are separated by line breaks and cells by tabs: the title's id first, then one entry per
// language. The third field of an entry is a suffix for the image name, so title 7 with an empty
// suffix asks for "tp7.png".
TEST_F(LineupTest, ANewListIsFetchedCachedAndItsEntryShownWithItsDownloadedImage) {
  // Language 1 (English) is the second entry cell.
  ServeList(Packed("7\tJa@jp.pkg@@0@0,5\tPlay Ring Stars@ring.stars@@1@0,5\n"
                   "40000\tx@http://a@@1@0,5\tHuge@http://a@@1@0,5\n"
                   "8\tJa@https://b@@0@0,5\tSecure@https://b/page@_b@0@0,0\n"),
            "T2");
  serve.store().PutLineupFile("tp7.png", Png());
  manager.Start(1);
  EXPECT_EQ(Cached("update.txt"), "T2");
  EXPECT_EQ(Cached("tp7.png"), Png()) << "the download is cached";
  ASSERT_TRUE(manager.CheckShowableLineup());
  const auto shown = manager.GetShowableLineups()[0];
  EXPECT_EQ(shown->GetGameId(), 7);
  EXPECT_EQ(shown->GetExplain(), String("Play Ring Stars"));
  EXPECT_TRUE(shown->GetURL().StartsWith("market://details?id=ring.stars&referrer="))
      << shown->GetURL();
  EXPECT_TRUE(shown->GetImage());
  // Counters are indexed by title id, so title 7 needs at least eight of them before the next line
  // may read its count.
  ASSERT_GE(manager.GetShowCount().Length(), 8);
  EXPECT_EQ(manager.GetShowCount()[7], 1);
  ASSERT_EQ(manager.lineupList_.Size(), 1) << "the huge id and the zero weight are left out";

  // A list of the same stamp is not sent again, and the cached one is read.
  Manager again;
  again.Start(1);
  EXPECT_TRUE(again.CheckShowableLineup());
  // The second manager adds a single request, for the list. Its image comes from the cache that
  // the first run filled.
  EXPECT_EQ(serve.Server().Arrived("lineup.php"), 3u) << "list, image, list";
}

TEST_F(LineupTest, LinksOfBothSchemesStayAndOnlyPackageIdsBecomeStoreLinks) {
  ASSERT_TRUE(manager.LoadLineupList(Bytes::CopyOf(
      Packed("7\tj@x@@0@0,1\tA@https://shop.example/a@@0@0,1\n8\tj@x@@0@0,1\tB@http://b@@0@0,1\n"
             "9\tj@x@@0@0,1\tC@pkg.c@@0@0,1\n"))));
  // All three rows stay: the two web links are kept as written, while "pkg.c" has no scheme and is
  // turned into a store link that carries more parameters after the id.
  ASSERT_EQ(manager.lineupList_.Size(), 3);
  EXPECT_EQ(manager.lineupList_[0]->GetURL(), String("https://shop.example/a"));
  EXPECT_EQ(manager.lineupList_[1]->GetURL(), String("http://b"));
  EXPECT_TRUE(manager.lineupList_[2]->GetURL().StartsWith("market://details?id=pkg.c&"));
  // A language without entries falls back to the one below it.
  ASSERT_TRUE(manager.LoadLineupList(Bytes::CopyOf(Packed("7\tOnly Japanese@x@@0@0,1\n"))));
  ASSERT_EQ(manager.lineupList_.Size(), 1);
  EXPECT_EQ(manager.lineupList_[0]->GetExplain(), String("Only Japanese"));
  // "broken@x" has two fields instead of five. The load reports the error and returns false
  // without touching the entries already held.
  EXPECT_FALSE(manager.LoadLineupList(Bytes::CopyOf(Packed("7\tbroken@x\n"))));
  ExpectError("broken@x");
  EXPECT_EQ(manager.lineupList_.Size(), 1) << "a bad list keeps the last one";
}

TEST_F(LineupTest, RowsWhoseIdCannotIndexTheCountersAreSkipped) {
  // All four ids are put on the app list, so the id alone decides which rows drop out. The limit
  // lies at or below 32767, an id that would need 32768 counters.
  client.List({-3, 7, 32767, 40000});
  ASSERT_TRUE(manager.LoadLineupList(Bytes::CopyOf(
      Packed("-3\tj@x@@0@0,1\tA@http://a@@0@0,1\n7\tj@x@@0@0,1\tB@http://b@@0@0,1\n"
             "32767\tj@x@@0@0,1\tC@http://c@@0@0,1\n40000\tj@x@@0@0,1\tD@http://d@@0@0,1\n"))));
  ASSERT_EQ(manager.lineupList_.Size(), 1);
  EXPECT_EQ(manager.lineupList_[0]->GetGameId(), 7);
}

TEST_F(LineupTest, ADamagedReplyIsNotCachedAndIsAskedForAgain) {
  ServeList("not a packed list", "T9");
  manager.Start(1);
  ExpectError("not compressed data");
  // Neither file may be stored. If the stamp T9 were kept without its list, the service would take
  // the client to be up to date and not send the list again.
  EXPECT_EQ(Cached("list.bin"), "<none>");
  EXPECT_EQ(Cached("update.txt"), "<none>");
  EXPECT_FALSE(manager.CheckShowableLineup());
}

TEST_F(LineupTest, AnImageNameLeadingOutOfTheCacheIsAMissingImage) {
  // The suffix "/../../evil" after "tp7" gives "tp7/../../evil.png", a path that climbs out of the
  // folder. The server is given a file of that very name, so the outcome does not rest on the
  // image being absent there.
  ServeList(Packed("7\tj@x@@0@0,1\tEscape@http://a@/../../evil@0@0,5\n"), "T3");
  serve.store().PutLineupFile("tp7/../../evil.png", Png());
  manager.Start(1);
  EXPECT_FALSE(manager.CheckShowableLineup()) << "nothing to show without its image";
  EXPECT_EQ(serve.Server().Arrived("lineup.php"), 1u) << "the image was asked for";
  EXPECT_FALSE(std::filesystem::exists(DataFolder().Utf8() + "/evil.png"));
}

// A counter takes one byte and stops at 127. Kept as bare low bytes, 200 would read back as -56
// and 256 as 0. The block is 302 bytes: one for each of the 300 counters and two more, so the zero
// ones at the end are written too.
TEST_F(LineupTest, CountersStopAt127AndEveryCountIsWritten) {
  Array<int> counts(300);
  counts[0] = 200;
  counts[1] = 256;
  counts[2] = 5;
  manager.showCount_ = counts;
  const Bytes block = manager.Write();
  EXPECT_EQ(block.Length(), 302);
  Manager back;
  back.Load(block);
  ASSERT_EQ(back.GetShowCount().Length(), 300);
  EXPECT_EQ(back.GetShowCount()[0], 127);
  EXPECT_EQ(back.GetShowCount()[1], 127);
  EXPECT_EQ(back.GetShowCount()[2], 5);
}

// The archive uses the same three kinds of names as the cache: list, stamp and image. The list is
// packed as the service would send it; the stamp and the image are stored as they are.
class PackagedLineupTest : public LineupTest {
 protected:
  PackagedLineupTest()
      : LineupTest(StoredArchive({{"list.bin", Packed("9\tj@x@@0@0,1\tPackaged@http://p@@0@0,4\n")},
                                  {"update.txt", "P1"},
                                  {"tp9.png", Png()}})) {}
};

TEST_F(PackagedLineupTest, ThePackagedListAndImageServeWhenTheServiceHasNothingNewer) {
  // The packaged entry is there before Start, so the game has a list even if the service never
  // answers.
  EXPECT_EQ(manager.GetLineups().Size(), 1);
  manager.Start(1);
  ASSERT_TRUE(manager.CheckShowableLineup());
  EXPECT_EQ(manager.GetShowableLineups()[0]->GetExplain(), String("Packaged"));
  EXPECT_EQ(serve.Server().Arrived("lineup.php"), 1u) << "only the list was asked for";
  // Unloading drops the pictures but keeps the entries, and an entry can load its picture again by
  // itself.
  manager.UnloadImage();
  EXPECT_FALSE(manager.GetShowableLineups()[0]->GetImage());
  EXPECT_TRUE(manager.GetShowableLineups()[0]->LoadImage());
}

}  // namespace
}  // namespace test
