// The service client as a game without the service sees it: the placeholder and its app list.
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/language/Language.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::io::Storage;
using pivra::morla::system::PivraBase;
using pivra::morla::system::appli::GameAppli;
using pivra::morla::util::Encrypter;
using pivra::morla::util::StreamUtil;

// Builds the stored form of a list: the date as an int, then the table as one string whose first
// line names the columns.
Bytes AppListFile(int date, const String& table) {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, date);
  StreamUtil::WriteString(out, table);
  return out.ToByteArray();
}

// Saving does nothing here, so the tests can deal with the app list alone. The list can be set
// directly, which leaves out the search for stored copies.
class Client final : public PivraBase {
 public:
  void Save() override {}
  void SaveAll() override {}
  void SetList(const Array<GameAppli>& apps) { appList_ = apps; }
  int ListDate() const { return appListDate_; }
  int Count() const { return appList_.Length(); }
};

class PivraBaseTest : public MachineTest {};

TEST_F(PivraBaseTest, ThePlaceholderIsAlwaysTheSameAndNeverLoggedIn) {
  const auto first = PivraBase::GetInstance();
  EXPECT_EQ(first, PivraBase::GetInstance());
  EXPECT_FALSE(first->IsLogin());
  first->Update();
  first->SetReserveSave(true);
  // Reserving a smaller save after a full one must not lose the full one. Running the reserved
  // save clears the mark, which also leaves the shared placeholder without a reservation for later
  // tests.
  first->SetReserveSave(false);
  EXPECT_EQ(first->reserveSave, PivraBase::RESERVE_SAVE_ALL) << "never lowered";
  first->RunReservedSave();
  EXPECT_EQ(first->reserveSave, PivraBase::RESERVE_NONE);
}

TEST_F(PivraBaseTest, AListFileIsReadByItsHeader) {
  int date = 0;
  // The header gives the meaning of each column by number, in any order: here 0 is the id, 2 the
  // name, 1 the language, 12 the Android date and 22 the iOS date. In the first row " JA " is
  // trimmed and lowered to "ja", -5 becomes 0 and -1 stays as it is.
  const Array<GameAppli> apps = PivraBase::LoadAppList(
      AppListFile(20, "0,2,1,12,22\n7,Ring Stars, JA ,-5,-1\n8,Tag Kings,en,20240101,3"), date);
  EXPECT_EQ(date, 20);
  ASSERT_EQ(apps.Length(), 2);
  EXPECT_EQ(apps[0].Pid, 7);
  EXPECT_EQ(apps[0].Name, String("Ring Stars"));
  EXPECT_EQ(apps[0].Language_, String("ja"));
  EXPECT_EQ(apps[0].AndDate, 0) << "below -1 counts as released";
  EXPECT_EQ(apps[0].IOSDate, -1);
  EXPECT_EQ(apps[1].AndDate, 20240101);
  EXPECT_FALSE(apps[1].AndPkg) << "no such column";

  // A column number that is not known, here 50, and an id that is not a number both make the whole
  // file fail instead of skipping a part.
  EXPECT_THROW(PivraBase::LoadAppList(AppListFile(1, "0,50\n1,2"), date), Exception);
  EXPECT_THROW(PivraBase::LoadAppList(AppListFile(1, "0\nseven"), date), Exception);
  EXPECT_EQ(PivraBase::LoadAppList(Bytes(0), date).Length(), 0);
  // An empty file is no error. It sets the date to -1, below the date of any copy used here, and
  // does not leave the earlier value standing.
  EXPECT_EQ(date, -1);
}

TEST_F(PivraBaseTest, TheListIsFilteredByLanguageAndRelease) {
  int date = 0;
  Client client;
  // Four titles cover the cases: 1 is Japanese, 2 has the date -1 and so is not out, 3 has no
  // language and 4 is English and released. The ids have one digit each, so the joined text can be
  // read as a list.
  client.SetList(
      PivraBase::LoadAppList(AppListFile(1, "0,1,12\n1,ja,5\n2,en,-1\n3,,7\n4,en,9"), date));
  const auto pids = [&](bool languageOnly, bool releaseOnly) {
    std::string text;
    for (const GameAppli& app : client.GetAppList(languageOnly, releaseOnly)) {
      text += std::to_string(app.Pid);
    }
    return text;
  };
  EXPECT_EQ(pids(false, false), "1234");
  EXPECT_EQ(pids(false, true), "134") << "a device build needs a release date";
  // The next two results hold for a language other than Japanese. Title 3 passes the language
  // filter because it names none, and title 1 drops out.
  ASSERT_FALSE(pivra::morla::util::Language::Japanese());
  EXPECT_EQ(pids(true, false), "234");
  EXPECT_EQ(pids(true, true), "34");
  // The dates in the table are Android ones, so for a Steam build none of the titles counts as
  // released.
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  EXPECT_EQ(pids(false, true), "");
}

class StoredListsTest : public MachineTest {
 protected:
  StoredListsTest() : MachineTest({.packageFolder = PackageFolder()}) {}
  ~StoredListsTest() override { std::filesystem::remove_all(PackageFolder()); }

  // Static because the base class needs the path before this object is built. Only the path is
  // passed then; the tests write the files later, before they load the list.
  static std::string PackageFolder() {
    return (std::filesystem::temp_directory_path() /
            ("quilmar-applist-" + std::to_string(::getpid())))
        .string();
  }
  // The packaged copy is written as plain bytes, unlike the downloaded one.
  static void Package(const Bytes& data) {
    std::filesystem::create_directories(PackageFolder() + "/Data");
    std::ofstream(PackageFolder() + "/Data/applist.txt", std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), data.Length());
  }
  static void Download(Bytes data) {
    // A downloaded copy is kept encoded, so the bytes are encoded in place before they are written
    // under the name that the client looks for.
    Encrypter::Encode(Span<uint8_t>(data.data(), data.size()));
    ASSERT_TRUE(Storage::Write(Storage::MEDIA_DATAFOLDER, 1, PivraBase::APPLIST_FILE, data));
  }
};

TEST_F(StoredListsTest, TheNewerCopyWinsAndATieKeepsThePackagedOne) {
  // The two copies have different numbers of rows, so the count tells which one was taken: one row
  // for the packaged copy, two for the downloaded one. With both dated 20 the packaged one stays;
  // at 21 against 20 the download wins.
  Package(AppListFile(20, "0\n1"));
  Download(AppListFile(20, "0\n2\n3"));
  Client tie;
  tie.LoadAppList();
  EXPECT_EQ(tie.Count(), 1);
  EXPECT_EQ(tie.ListDate(), 20);

  Download(AppListFile(21, "0\n2\n3"));
  Client newer;
  newer.LoadAppList();
  EXPECT_EQ(newer.Count(), 2);
  EXPECT_EQ(newer.ListDate(), 21);
}

TEST_F(StoredListsTest, ADamagedCopyIsSkipped) {
  // The damaged copy has the later date, 5 against 4, but "bad" is not an id. Its date must not
  // count either, or the readable copy would lose to it.
  Package(AppListFile(5, "0\nbad"));
  Download(AppListFile(4, "0\n2"));
  Client client;
  client.LoadAppList();
  // Takes away the errors reported for the damaged copy, which are expected here.
  TakeErrors();
  EXPECT_EQ(client.Count(), 1);
  EXPECT_EQ(client.ListDate(), 4);
}

}  // namespace
}  // namespace test
