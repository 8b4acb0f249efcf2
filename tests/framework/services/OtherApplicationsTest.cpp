// The game and the other applications of the device: what the desktop answers, the companion app's
// screens, the record database's blocks, the intent's result and the companion account.
#include <string>

#include "framework/app/root/Bundle.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/client/PivraClub.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/Settings.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"
#include "tests/support/ServeFixture.h"

namespace test {
namespace {

using pivra::morla::native::DesktopPlugin;
using pivra::morla::native::Intent;
using pivra::morla::native::PivraPlugin;
using pivra::morla::native::ScriptedPlugin;
using pivra::morla::system::PivraClub;
using pivra::morla::util::StreamUtil;
using Records = PivraPlugin::Records;
using RecordValue = PivraPlugin::RecordValue;

// Every test of the companion app names it alike: its names are fixed when first asked for.
constexpr const char* CLUB_SETTINGS =
    "[club]\npackage = org.example.club\nsite_url = https://club.example/guide\n"
    "site_url_en = https://club.example/guide\n";

// Two lower-case digits per byte, the high half first, so an expected block can be written as a
// string with one piece per field.
std::string Hex(const Bytes& bytes) {
  std::string text;
  for (const uint8_t byte : bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 15];
  }
  return text;
}

// Rows as the plug-in's database answers them: each a length and a block of records.
Bytes SelectAnswer(const std::vector<Records>& rows) {
  // Without rows the loop writes nothing, so the answer is a block of length zero and not null.
  // The tests use that to tell an empty answer from none.
  java::io::ByteArrayOutputStream out;
  for (const Records& row : rows) StreamUtil::Write(out, PivraPlugin::PackRecords(row), true);
  return out.ToByteArray();
}

class OtherApplicationsTest : public MachineTest {
 protected:
  // The companion's names go in with the machine's settings, before anything can ask for them. The
  // device member already exists when the body runs, so it can be installed there.
  OtherApplicationsTest() : MachineTest({.settings = CLUB_SETTINGS}) {
    PivraPlugin::Install(device);
  }
  ~OtherApplicationsTest() override { PivraPlugin::Install(nullptr); }

  // Returns a reference to the window's own list, so each call also sees the pages opened since
  // the last one.
  const std::vector<std::string>& Opened() { return machine.headlessWindow().openedUrls; }

  Ref<ScriptedPlugin> device = MakeRef<ScriptedPlugin>();
};

TEST_F(OtherApplicationsTest, TheDesktopHasNoOtherApplicationIntentDatabaseOrAccount) {
  // Replaces the scripted plug-in of the fixture, so that the answers below are the desktop's own.
  PivraPlugin::Install(MakeRef<DesktopPlugin>());
  EXPECT_FALSE(PivraPlugin::IsInstalledApplication("org.example.club"));
  EXPECT_FALSE(PivraPlugin::IsInstalledPivraClub());
  // Null here says that the desktop has no list to offer, which differs from a list without
  // entries.
  EXPECT_EQ(PivraPlugin::InstalledApplicationList(), nullptr);
  EXPECT_FALSE(PivraPlugin::ClosePivraClub());
  EXPECT_TRUE(PivraPlugin::CheckNotification());

  // The flow always has three parts to its answer, even when it cannot run: the code "-2", an
  // empty text and a null.
  const Array<String> bonus = PivraPlugin::LaunchBonusFlow("data", 11000);
  ASSERT_EQ(bonus.Length(), 3);
  EXPECT_EQ(bonus[0], "-2");
  EXPECT_EQ(bonus[1], "");
  EXPECT_EQ(bonus[2], nullptr);

  EXPECT_FALSE(PivraPlugin::HasIntent());
  EXPECT_EQ(PivraPlugin::GetIntentAction(), nullptr);
  EXPECT_EQ(PivraPlugin::GetIntentScheme(), nullptr);
  EXPECT_EQ(PivraPlugin::GetIntentExtras(), nullptr);

  EXPECT_FALSE(PivraPlugin::ExistsSQL("club_user", "account=1"));
  EXPECT_EQ(PivraPlugin::SelectSQL("club_user", nullptr, nullptr), nullptr);
  EXPECT_EQ(PivraPlugin::GetAccount(), nullptr);
  EXPECT_EQ(PivraPlugin::GetCloudData(), nullptr);
  EXPECT_EQ(PivraPlugin::GetRegionName(), "jp");
}

TEST_F(OtherApplicationsTest, LobiOpensTheCompanionScreenOrElseItsGuidePage) {
  EXPECT_EQ(PivraClub::PACKAGE_NAME(), "org.example.club");
  PivraPlugin::LaunchLobi("packed", 1, 7);
  ASSERT_EQ(Opened().size(), 1u) << "without the app its guide page opens";
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the address and leaves room for parameters after it.
  EXPECT_EQ(Opened()[0].rfind("https://club.example/guide", 0), 0u) << Opened()[0];
  EXPECT_TRUE(device->startedActivities.empty());

  // From here on the device reports one activity that can take the intent, and the companion's
  // screen is started instead of the guide page.
  device->intentActivities = 1;
  struct Case {
    int type;
    const char* action;
  };
  // Type 0 leads to the chat and type 1 to the ranking; type 2 stands for the others, which open
  // the app's main action. Package, class, flags and extras are the same for all three.
  for (const Case c : {Case{0, "net.lumbrel.android.LOBI_CHAT"},
                       Case{1, "net.lumbrel.android.LOBI_RANKING"}, Case{2, Intent::ACTION_MAIN}}) {
    PivraPlugin::LaunchLobi("packed", c.type, 7);
    ASSERT_FALSE(device->startedActivities.empty());
    const Intent& intent = device->startedActivities.back();
    EXPECT_EQ(intent.action, c.action) << c.type;
    EXPECT_EQ(intent.package, "org.example.club");
    EXPECT_EQ(intent.className, "org.example.club.LobiMain");
    EXPECT_EQ(intent.flags, Intent::FLAG_ACTIVITY_NEW_TASK | Intent::FLAG_ACTIVITY_CLEAR_TASK);
    EXPECT_EQ(intent.intExtras.at("net.lumbrel.android.LobiDataVersion"), 100);
    EXPECT_EQ(intent.textExtras.at("net.lumbrel.android.LobiData"), "packed");
  }
  // Still the one page from the first call: none of the three launches opened the guide as well.
  EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(OtherApplicationsTest, TheInstallReferrerGivesOneValueByItsExactName) {
  // The desktop plug-in with a referrer that the test can change between the calls.
  class Referred final : public DesktopPlugin {
   public:
    String GetInstallReferrer() override { return text; }
    String text;
  };
  const auto referred = MakeRef<Referred>();
  PivraPlugin::Install(referred);
  referred->text = " utm_source=a&utm_medium=b c";
  // Without a name the whole referrer comes back untouched, including its leading space.
  EXPECT_EQ(PivraPlugin::GetInstallReferrer(nullptr), " utm_source=a&utm_medium=b c");
  EXPECT_EQ(PivraPlugin::GetInstallReferrer("utm_source"), "a") << "the name is trimmed";
  EXPECT_EQ(PivraPlugin::GetInstallReferrer("utm_medium"), "b c") << "the value is not";
  // Names are compared with their case, and a name that is not there gives null.
  EXPECT_EQ(PivraPlugin::GetInstallReferrer("UTM_SOURCE"), nullptr);
  EXPECT_EQ(PivraPlugin::GetInstallReferrer("utm_term"), nullptr);
  referred->text = "no pairs here";
  // A text without "=" holds no pair, so it cannot be found even under its own full text.
  EXPECT_EQ(PivraPlugin::GetInstallReferrer("no pairs here"), nullptr);
}

TEST_F(OtherApplicationsTest, RecordsPackInTheirOrderAndSelectAnswersReadBack) {
  // A record is the length of its name in four bytes, the name, one byte for the type and then the
  // value. For {"n", 5} that is 00000001, 6e, type 00 and 00000005. A null has type 03 and no
  // value bytes.
  EXPECT_EQ(Hex(PivraPlugin::PackRecords({{"n", 5}, {"s", RecordValue()}})),
            "000000016e"
            "00"
            "00000005"
            "0000000173"
            "03");
  // Text has type 01 and bytes type 02, both with a length in front. That length counts bytes, not
  // characters: "é" is one letter but takes two bytes in UTF-8, c3 a9.
  EXPECT_EQ(Hex(PivraPlugin::PackRecords({{"t", String("é")}, {"b", Bytes{1, 2}}})),
            "0000000174"
            "01"
            "00000002c3a9"
            "0000000162"
            "02"
            "000000020102");

  // A packed row may hold a name twice, but the row read back is a map, where the later "second"
  // takes the place of "first". The other type alternatives, an int and a block of bytes, come
  // back as they went in.
  const Array<PivraPlugin::Row> rows = PivraPlugin::ReadSelectAnswer(
      SelectAnswer({{{"account", String("first")}, {"n", -3}, {"account", String("second")}},
                    {{"x", Bytes{9}}}}));
  ASSERT_EQ(rows.Length(), 2);
  EXPECT_EQ(std::get<String>(rows[0].at("account")), "second") << "a later entry replaces";
  EXPECT_EQ(std::get<int32_t>(rows[0].at("n")), -3);
  EXPECT_EQ(std::get<Bytes>(rows[1].at("x")).Length(), 1);

  // An answer of no bytes is an answer with no rows: the array exists and has length 0.
  const Array<PivraPlugin::Row> none = PivraPlugin::ReadSelectAnswer(Bytes(0));
  ASSERT_TRUE(none);
  EXPECT_EQ(none.Length(), 0);

  java::io::ByteArrayOutputStream damaged;
  Bytes row = PivraPlugin::PackRecords({{"n", 5}});
  // Bytes 0 to 3 hold the length of the name and byte 4 is "n", so byte 5 is the type.
  row[5] = 7;  // a type that no record has
  StreamUtil::Write(damaged, row, true);
  EXPECT_THROW(PivraPlugin::ReadSelectAnswer(damaged.ToByteArray()), IOException);
  // The full answer has 14 bytes: a length of 4 and a row of 10. Cut to 6, the length still
  // announces 10 bytes while only 2 follow, and the reader must throw rather than read past the
  // end.
  Bytes cut = SelectAnswer({{{"n", 5}}});
  EXPECT_THROW(PivraPlugin::ReadSelectAnswer(Bytes::CopyOf(Span<const uint8_t>(cut.data(), 6))),
               IOException)
      << "a row longer than the answer";
}

TEST_F(OtherApplicationsTest, TheAccountComesFromTheCompanionAppsDatabaseOnly) {
  device->selectAnswers["club_user"] = SelectAnswer({{{"account", String("p-77")}}});
  // The database already has an answer at this point; the missing installation alone keeps the
  // account null.
  EXPECT_EQ(PivraPlugin::GetAccount(), nullptr) << "read although the app is not installed";

  device->installedApplications.insert(PivraClub::PACKAGE_NAME());
  EXPECT_TRUE(PivraPlugin::IsInstalledPivraClub());
  EXPECT_EQ(PivraPlugin::GetAccount(), "p-77");

  // Three ways to have no account follow, with the app installed: an answer without rows, a row
  // without an "account" entry, and no answer at all. Each gives null.
  device->selectAnswers["club_user"] = SelectAnswer({});
  EXPECT_TRUE(PivraPlugin::ExistsSQL("club_user", nullptr)) << "an empty answer still counts";
  EXPECT_EQ(PivraPlugin::GetAccount(), nullptr);
  device->selectAnswers["club_user"] = SelectAnswer({{{"name", String("Rook")}}});
  EXPECT_EQ(PivraPlugin::GetAccount(), nullptr);
  device->selectAnswers.erase("club_user");
  EXPECT_EQ(PivraPlugin::GetAccount(), nullptr);
}

TEST_F(OtherApplicationsTest, CloudDataGoesToTheCatalogueFolderOfTheDevelopmentService) {
  const auto server = std::make_shared<ScriptedHttp>();
  // The scripted server goes in first and Http is reset after it, before the first request is
  // made.
  machine.SetHttp(server);
  pivra::morla::io::Http::Reset();
  device->installedApplications.insert(PivraClub::PACKAGE_NAME());
  device->selectAnswers["club_user"] = SelectAnswer({{{"account", String("p7")}}});
  // The public address is set to a different host, so the request shows which of the two was used.
  machine.settings().Set("service.url", "http://public.test");
  machine.settings().Set("service.dev_url", "http://dev.test/");
  machine.settings().Set("service.catalogue", "promo");
  server->answers.push_back({.body = "OK\n"});
  // Sending needs both the installed app and its account, which is why they are set up above.
  PivraPlugin::SetCloudData(Bytes{1});
  ASSERT_EQ(server->requests.size(), 1u);
  EXPECT_EQ(server->Url(0).rfind("http://dev.test/android/promo/cgi/user.php?_1=", 0), 0u)
      << server->Url(0);
  pivra::morla::io::Http::Reset();
}

TEST_F(OtherApplicationsTest, TheResultsExtrasAreQuotedPairs) {
  // No extras at all reach the device as an empty text, not as null.
  PivraPlugin::SetResult(0, nullptr);
  PivraPlugin::SetResult(1, {{"code", "A\"1"}, {"n", "2"}});
  ASSERT_EQ(device->resultExtras.size(), 2u);
  EXPECT_EQ(device->resultExtras[0], "");
  // A quote inside a value gets a backslash, so A"1 is written as "A\"1" and cannot end the value
  // early. Each pair is followed by a space, which is why two stand before the comma and one at
  // the end.
  EXPECT_EQ(device->resultExtras[1], "code = \"A\\\"1\"  , n = \"2\" ");
}

// The data kept under the companion account, on a live quilmar-serve.
class CloudDataTest : public MachineTest {
 protected:
  // Only the development address is set, since the cloud data goes there. The companion app counts
  // as installed from the start, so SignIn alone decides whether there is an account.
  CloudDataTest() : MachineTest({.realClock = true, .realHttp = true, .settings = CLUB_SETTINGS}) {
    pivra::morla::io::Http::Reset();
    PivraPlugin::Install(device);
    serve.Start();
    machine.settings().Set("service.dev_url", serve.Url());
    device->installedApplications.insert(PivraClub::PACKAGE_NAME());
  }
  ~CloudDataTest() override {
    PivraPlugin::Install(nullptr);
    pivra::morla::io::Http::Reset();
  }

  // Replaces the database's answer, so a second call switches the account in the middle of a test.
  void SignIn(const char* account) {
    device->selectAnswers["club_user"] = SelectAnswer({{{"account", String(account)}}});
  }
  // Asks the store directly and not through the client. The account is bound as a parameter, so
  // its special characters are compared as plain text.
  std::vector<serve::Row> Stored(const std::string& account) {
    return serve.store().Run("SELECT data FROM cloud_data WHERE account = ?",
                             {serve::Value::Text(account)});
  }

  Ref<ScriptedPlugin> device = MakeRef<ScriptedPlugin>();
  ServeFixture serve;
};

TEST_F(CloudDataTest, DataIsKeptUnderTheWholeAccountText) {
  // An account text that would add a parameter of its own if it went into the query as it is.
  SignIn("p7&userid=rival#x/y");
  // The data holds a zero byte and a byte of value 1, so anything that treated it as text ending
  // at zero would lose the last two bytes.
  PivraPlugin::SetCloudData(Bytes{'s', 'a', 'v', 'e', 0, 1});
  const auto kept = Stored("p7&userid=rival#x/y");
  ASSERT_EQ(kept.size(), 1u);
  // The length 6 is given explicitly, because a string built from the literal alone would stop at
  // its zero byte.
  EXPECT_EQ(kept[0][0].s, std::string("save\0\1", 6));
  EXPECT_TRUE(Stored("rival").empty()) << "the account text named another account";
  // A row under "p7" would mean that the account was cut at its first "&".
  EXPECT_TRUE(Stored("p7").empty());

  const Bytes back = PivraPlugin::GetCloudData();
  ASSERT_EQ(back.Length(), 6);
  EXPECT_EQ(back[0], 's');
  EXPECT_EQ(back[5], 1);

  SignIn("newcomer");
  EXPECT_EQ(PivraPlugin::GetCloudData(), nullptr) << "nothing kept is no data";
}

TEST_F(CloudDataTest, WithoutAnAccountOrADevelopmentHostNothingIsSent) {
  // Each condition is tried on its own: first a development host without an account, then an
  // account with an empty host. Both saving and loading are called each time.
  PivraPlugin::SetCloudData(Bytes{1});
  EXPECT_EQ(PivraPlugin::GetCloudData(), nullptr);
  SignIn("p7");
  machine.settings().Set("service.dev_url", "");
  PivraPlugin::SetCloudData(Bytes{1});
  EXPECT_EQ(PivraPlugin::GetCloudData(), nullptr);
  // The count on the server covers all four calls, so not even a request that would have been
  // refused was sent.
  EXPECT_EQ(serve.Server().Arrived("user.php"), 0u);
  EXPECT_EQ(serve.store().RowCount("cloud_data"), 0);
}

}  // namespace
}  // namespace test
