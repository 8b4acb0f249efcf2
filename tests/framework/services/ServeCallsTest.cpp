// The service client's calls and the support transfers against a live quilmar-serve on
// 127.0.0.1, over real sockets.
#include <memory>
#include <string>

#include "framework/foundation/lang/JInteger.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "platform/Settings.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ServeFixture.h"

namespace test {
namespace {

using pivra::morla::io::Http;
using pivra::morla::system::PivraBase;

// Runs the service client against a live server and checks the replies together with what the
// server's store holds afterwards. Constructing Service makes it the instance behind PivraBase's
// static calls, so the fixture's client serves both kinds of call. Tests either put data straight
// into the store and fetch it through the client, or send it through the client and look for it in
// the store.
class Service final : public PivraBase {
 public:
  Service() { instance_ = this; }
  void Save() override {}
  void SaveAll() override {}
  using PivraBase::SetHost;
};

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Bytes that no piece boundary can hide: each position tells its own place.
std::string Pattern(size_t length) {
  // The term i * 7 alone repeats after 256 bytes, so i / 251 is added to shift the later rounds:
  // position 0 holds 0, and position 256 holds 1792 + 1, which is 1 in a byte.
  std::string data(length, '\0');
  for (size_t i = 0; i < length; i++) data[i] = static_cast<char>(i * 7 + i / 251);
  return data;
}

class ServeCallsTest : public MachineTest {
 protected:
  ServeCallsTest() : MachineTest({.realClock = true, .realHttp = true}) {
    Http::Reset();
    // The server has to be running first, since the setting and the client's host both take its
    // address.
    serve.Start();
    // One setting names the service; the support script is found on the same host.
    machine.settings().Set("service.url", serve.Url());
    client.SetHost(serve.Url());
    // Marked as logged in so that the calls go out without a login; the test that needs a real
    // user id sets it back.
    client.login_ = true;
  }
  // The body runs before the members are destroyed, so Http is reset while the server and the
  // client still exist.
  ~ServeCallsTest() override { Http::Reset(); }

  ServeFixture serve;
  Service client;
};

TEST_F(ServeCallsTest, AnUploadToSupportArrivesWholeInItsPieces) {
  // Cut at 1,048,576 bytes this makes two full pieces and one of 402,848; with the description in
  // front that is four uploads.
  const std::string data = Pattern(2'500'000);
  PivraBase::SpProgress progress;
  const IOException failure("the ring collapsed");
  PivraBase::SpOut(&progress, Bytes::CopyOf(data), "Iron Harbour", "slot 1", &failure);
  EXPECT_EQ(progress.Value, 100);

  const auto uploads = serve.store().SupportUploads();
  ASSERT_EQ(uploads.size(), 4u);
  EXPECT_EQ(uploads[0].file, "info");
  EXPECT_NE(uploads[0].data.find("\nslot 1\nerror=IOException: the ring collapsed"),
            std::string::npos)
      << uploads[0].data;
  EXPECT_NE(uploads[0].name.find(") Iron Harbour"), std::string::npos) << uploads[0].name;
  std::string joined;
  for (size_t i = 1; i < uploads.size(); i++) {
    EXPECT_EQ(uploads[i].file, "save");
    // Pieces are numbered from 0, and the description at uploads[0] is not counted: uploads[1] has
    // index 0.
    EXPECT_EQ(uploads[i].index, static_cast<int>(i) - 1);
    joined += uploads[i].data;
  }
  // Comparing with == keeps a mismatch from printing two strings of 2.5 million bytes.
  EXPECT_TRUE(joined == data) << "the pieces do not join up to the data";
}

TEST_F(ServeCallsTest, ASavePreparedBySupportIsFetchedOnceByItsCode) {
  // 1000 bytes more than one full piece, so the download has to join two.
  const std::string data = Pattern(1'048'576 + 1000);
  serve.store().PutSupportSave("A17", data);
  PivraBase::SpProgress progress;
  EXPECT_TRUE(Text(PivraBase::SpIn(&progress, "A17")) == data) << "not the prepared save";
  EXPECT_EQ(progress.Value, 100);
  EXPECT_FALSE(serve.store().SupportSave("A17")) << "the server kept its copy";
  // A code with nothing under it gives empty data and no exception.
  EXPECT_EQ(PivraBase::SpIn("A17").Length(), 0) << "nothing under the code any more";

  // Without a code the device's own "save" is read, and left where it is.
  serve.store().PutSupportSave("save", "own");
  EXPECT_EQ(Text(PivraBase::SpIn("")), "own");
  EXPECT_TRUE(serve.store().SupportSave("save"));
}

TEST_F(ServeCallsTest, ARefusalFailsTheDownloadAndKeepsTheServersCopy) {
  serve.store().PutSupportSave("B2", "twelve bytes");
  serve.Fault({.kind = serve::Fault::Kind::Ng, .script = "save.php", .times = -1, .code = 6});
  // The refusal must throw: empty data would look the same as a code with nothing under it.
  EXPECT_THROW(PivraBase::SpIn("B2"), IOException);
  serve.ClearFaults();
  EXPECT_TRUE(serve.store().SupportSave("B2")) << "deleted after a failure";
}

TEST_F(ServeCallsTest, TheLatestVersionIsTheServicesOwn) {
  client.ConnectVersion();
  EXPECT_EQ(client.GetLatestVersion(), serve.Options().appVersion);
  EXPECT_FALSE(client.CgiTime().IsEmpty());
}

TEST_F(ServeCallsTest, ALoggedInPlayersScoresMigrationAndLanguagePacksReachTheService) {
  // The fixture's mark is taken back so that ConnectLogin really logs in and brings the user id
  // that the migration check needs.
  client.login_ = false;
  ASSERT_TRUE(client.ConnectLogin(true, false));
  const String userId = client.GetUserId();
  ASSERT_FALSE(userId.IsNullOrEmpty());

  EXPECT_EQ(Text(PivraBase::ConnectRegistScore("1", "500", "", "")), "1");
  EXPECT_EQ(Text(PivraBase::ConnectRegistScore("1", "300", "r1", "")), "2") << "the best counts";
  const std::string ranks = Text(PivraBase::ConnectRanking("1", "", "0"));
  EXPECT_EQ(ranks.rfind("1,", 0), 0u) << ranks;
  // The later score of 300 does not displace the 500.
  EXPECT_NE(ranks.find(",500\n"), std::string::npos) << ranks;

  const std::string data = Pattern(5000);
  const String code = PivraBase::ConnectMigrationStart(Bytes::CopyOf(data));
  ASSERT_FALSE(code.IsNullOrEmpty());
  EXPECT_EQ(PivraBase::ConnectMigrationState(code), PivraBase::MIGRATION_START);
  // The login gives the user id as text while this call takes a number, hence the parse.
  EXPECT_GE(PivraBase::ConnectMigrationCheck(code, java::lang::JInteger::ParseInt(userId)), 1);
  EXPECT_EQ(PivraBase::ConnectMigrationCheck(code, 999999), -1) << "another player's code";
  EXPECT_TRUE(Text(PivraBase::ConnectMigrationRead(code)) == data);
  EXPECT_EQ(PivraBase::ConnectMigrationComplete(code), PivraBase::MIGRATION_COMPLETE);
  EXPECT_EQ(PivraBase::ConnectMigrationState("nocode"), PivraBase::MIGRATION_NONE);

  // True means the service lacks this pack; once the same name and numbers have been set, the same
  // question gives false.
  EXPECT_TRUE(PivraBase::ConnectLangPackCheck("pack.csv", 3, 77));
  PivraBase::ConnectLangPackSet("pack.csv", 3, 77, "@version,3");
  EXPECT_FALSE(PivraBase::ConnectLangPackCheck("pack.csv", 3, 77)) << "the service has it now";
  const auto packs = PivraBase::ConnectLangPackLib();
  ASSERT_EQ(packs.Length(), 1);
  EXPECT_EQ(Text(packs[0]), "pack.csv");
  // A message to a player the service knows: here the sender's own friend id.
  PivraBase::ConnectNotificationSend(client.GetFriendId(), "see you at the ring", "k");
  // The send is checked by the row it leaves in the store.
  EXPECT_EQ(serve.store().RowCount("push_messages"), 1);
}

TEST_F(ServeCallsTest, TheAppListAndTheOtherGamesComeFromTheCommonServer) {
  // The table's first line makes no entry; the one app comes from the second line, with 31 as its
  // Pid.
  serve.store().PutAppList(21, "0,2,1\n31,Other Game,en");
  client.UpdateAppList();
  const auto apps = client.GetAppList(false, false);
  ASSERT_EQ(apps.Length(), 1);
  EXPECT_EQ(apps[0].Pid, 31);
  EXPECT_EQ(apps[0].Name, String("Other Game"));
  EXPECT_FALSE(client.ConnectAppList(21)) << "nothing newer than 21";

  serve.store().PutLineupFile("list.bin", "compressed list");
  serve.store().PutLineupFile("update.txt", "7");
  serve.store().PutLineupFile("tp31a.png", "picture");
  // The stamp "0" differs from the "7" in update.txt, so both files come back, the list first and
  // the stamp second. Asking with "7" gives null.
  const auto list = client.ConnectLineupList("0");
  ASSERT_EQ(list.Length(), 2);
  EXPECT_EQ(Text(list[0]), "compressed list");
  EXPECT_EQ(Text(list[1]), "7");
  EXPECT_FALSE(client.ConnectLineupList("7")) << "the game has this stamp";
  EXPECT_EQ(Text(client.ConnectLineupImage("tp31a.png")[0]), "picture");
}

}  // namespace
}  // namespace test
