// The maker's account on this installation: its key, and the user object that a sign-in names.
#include <memory>

#include "framework/app/root/IApplication.h"
#include "framework/app/root/Routine.h"
#include "framework/foundation/config/Config.h"
#include "framework/services/client/PivraAccount.h"
#include "framework/storage/files/Prefbox.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"

namespace test {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::io::Prefbox;
using pivra::morla::system::PivraAccount;
using pivra::morla::ui::IApplication;

// Drives the account's static state through its key, its two sign-in routines and the root's
// resume, with the preferences as the second place where the key and the user id are checked. A
// sign-in here is a flag and a routine: a test raises IsOpendLoginPage, steps the routine with
// MoveNext while Advance moves the clock, and expects the flag to be down at the end, whether the
// sign-in got an answer or not. Answers come from a scripted server that hands them out in order.
class AccountTest : public MachineTest {};

TEST_F(AccountTest, TheKeyIsMadeOnceAsTwelveHexDigits) {
  const String key = PivraAccount::Key();
  ASSERT_EQ(key.Length(), 12);
  EXPECT_EQ(key.Utf8().find_first_not_of("0123456789abcdef"), std::string::npos) << key.Utf8();
  // The second call has to give the first call's key, and the preference has to hold that same
  // text, so the key is not made anew on each call.
  EXPECT_EQ(PivraAccount::Key(), key);
  EXPECT_EQ(Prefbox::GetString(PivraAccount::PREF_KEY), key);
  // The browser's sign-in is bound to the key, so it is on the disk before anyone uses it.
  auto& files = machine.files();
  const std::vector<uint8_t> kept = files.Read(files.DataFolder() + "/preferences.txt");
  EXPECT_NE(std::string(kept.begin(), kept.end()).find(key.Utf8()), std::string::npos);
}

TEST_F(AccountTest, WithoutAnAccountServerTheSignInEndsAndTheStoredIdStays) {
  Prefbox::SetString(PivraAccount::PREF_USROBJID, "obj-1");
  // The first two values lack a host in different ways: one is a bare path, the other a scheme
  // with no name before the path.
  for (const char* server : {"/ncmb/", "https:///ncmb/", ""}) {
    Config::NUMB_SERVER = server;
    PivraAccount::IsOpendLoginPage = true;
    const auto routine = PivraAccount::UserObjectIdRoutine();
    // False from the very first MoveNext means that the routine ended in its first step, without
    // waiting for time to pass.
    EXPECT_FALSE(routine->MoveNext()) << server << ": ended at once";
    EXPECT_FALSE(PivraAccount::IsOpendLoginPage) << server;
  }
  EXPECT_EQ(PivraAccount::UserObjectId(), String("obj-1"));
  EXPECT_TRUE(PivraAccount::IsLogined());

  // The root's resume asks the same way; without a root the sign-in just ends.
  PivraAccount::IsOpendLoginPage = true;
  PivraAccount::Resume();
  EXPECT_FALSE(PivraAccount::IsOpendLoginPage);
}

class Root final : public IApplication {
 public:
  void OnUpdate() override {}
  void OnDraw() override {}
};

TEST_F(AccountTest, AnAnswerOfTheAccountServerReplacesTheStoredIdAndNoneLeavesIt) {
  const auto server = std::make_shared<ScriptedHttp>();
  machine.SetHttp(server);
  Config::NUMB_SERVER = "https://account.test/ncmb/";
  Root root;
  IApplication::Init(&root);
  // One answer is used in each pass of the loop: an id, an empty body and a transport error. Only
  // the first may change the stored id, so the last two passes still expect obj-2.
  server->answers = {{.body = "obj-2"}, {.body = ""}, {.error = "refused"}};
  for (const char* expected : {"obj-2", "obj-2", "obj-2"}) {
    PivraAccount::IsOpendLoginPage = true;
    const auto routine = PivraAccount::UserObjectIdRoutine();
    // At most 100 steps of 10 ms, so a routine that never ends fails the checks below after one
    // second of game time instead of hanging the test.
    for (int step = 0; step < 100 && routine->MoveNext(); step++) Advance(10);
    EXPECT_FALSE(PivraAccount::IsOpendLoginPage);
    EXPECT_EQ(PivraAccount::UserObjectId(), String(expected));
    EXPECT_EQ(Prefbox::GetString(PivraAccount::PREF_USROBJID), String(expected));
  }
  ASSERT_EQ(server->requests.size(), 3u);
  EXPECT_EQ(server->requests[0].url, "https://account.test/ncmb/getUsrObjId.php");
  const std::vector<uint8_t>& form = *server->requests[0].body;
  EXPECT_EQ(std::string(form.begin(), form.end()), "keyword1=" + PivraAccount::Key().Utf8());
  // The root is a local object, so it is taken back before it goes out of scope and leaves a
  // dangling pointer.
  IApplication::Init(nullptr);
}

TEST_F(AccountTest, ASignInWhoseBrowserDoesNotOpenEndsWithAnError) {
  const auto server = std::make_shared<ScriptedHttp>();
  machine.SetHttp(server);
  machine.headlessWindow().opensUrls = false;
  Config::NUMB_SERVER = "https://account.test/ncmb/";
  Root root;
  IApplication::Init(&root);
  // This one reply lets the routine get past its request, so that opening the browser is the step
  // that fails.
  server->answers = {{.body = "sealed-pid"}};
  PivraAccount::IsOpendLoginPage = true;
  const auto routine = PivraAccount::LoginRoutine();
  for (int step = 0; step < 100 && routine->MoveNext(); step++) Advance(10);
  EXPECT_FALSE(PivraAccount::IsOpendLoginPage) << "no return from a browser would end the wait";
  EXPECT_TRUE(machine.headlessWindow().openedUrls.empty());
  ExpectError("html/login.html");
  IApplication::Init(nullptr);
}

}  // namespace
}  // namespace test
