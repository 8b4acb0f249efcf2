// The service client's calls and the support transfers against a live quilmar-serve on
// 127.0.0.1, over real sockets.
#include <memory>
#include <string>

#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "platform/Settings.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ServeFixture.h"

namespace test {
namespace {

using pivra::morla::io::Http;
using pivra::morla::system::PivraBase;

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
  std::string data(length, '\0');
  for (size_t i = 0; i < length; i++) data[i] = static_cast<char>(i * 7 + i / 251);
  return data;
}

class ServeCallsTest : public MachineTest {
 protected:
  ServeCallsTest() : MachineTest({.realClock = true, .realHttp = true}) {
    Http::Reset();
    serve.Start();
    // One setting names the service; the support script is found on the same host.
    machine.settings().Set("service.url", serve.Url());
    client.SetHost(serve.Url());
    client.login_ = true;
  }
  ~ServeCallsTest() override { Http::Reset(); }

  ServeFixture serve;
  Service client;
};

TEST_F(ServeCallsTest, AnUploadToSupportArrivesWholeInItsPieces) {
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
    EXPECT_EQ(uploads[i].index, static_cast<int>(i) - 1);
    joined += uploads[i].data;
  }
  EXPECT_TRUE(joined == data) << "the pieces do not join up to the data";
}

TEST_F(ServeCallsTest, ASavePreparedBySupportIsFetchedOnceByItsCode) {
  const std::string data = Pattern(1'048'576 + 1000);
  serve.store().PutSupportSave("A17", data);
  PivraBase::SpProgress progress;
  EXPECT_TRUE(Text(PivraBase::SpIn(&progress, "A17")) == data) << "not the prepared save";
  EXPECT_EQ(progress.Value, 100);
  EXPECT_FALSE(serve.store().SupportSave("A17")) << "the server kept its copy";
  EXPECT_EQ(PivraBase::SpIn("A17").Length(), 0) << "nothing under the code any more";

  // Without a code the device's own "save" is read, and left where it is.
  serve.store().PutSupportSave("save", "own");
  EXPECT_EQ(Text(PivraBase::SpIn("")), "own");
  EXPECT_TRUE(serve.store().SupportSave("save"));
}

TEST_F(ServeCallsTest, ARefusalFailsTheDownloadAndKeepsTheServersCopy) {
  serve.store().PutSupportSave("B2", "twelve bytes");
  serve.Fault({.kind = serve::Fault::Kind::Ng, .script = "save.php", .times = -1, .code = 6});
  EXPECT_THROW(PivraBase::SpIn("B2"), IOException);
  serve.ClearFaults();
  EXPECT_TRUE(serve.store().SupportSave("B2")) << "deleted after a failure";
}

TEST_F(ServeCallsTest, TheLatestVersionIsTheServicesOwn) {
  client.ConnectVersion();
  EXPECT_EQ(client.GetLatestVersion(), serve.Options().appVersion);
  EXPECT_FALSE(client.CgiTime().IsEmpty());
}

}  // namespace
}  // namespace test
