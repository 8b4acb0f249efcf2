// The maker's account on this installation: its key, and the user object that a sign-in names.
#include "framework/app/root/Routine.h"
#include "framework/foundation/config/Config.h"
#include "framework/services/client/PivraAccount.h"
#include "framework/storage/files/Prefbox.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::io::Prefbox;
using pivra::morla::system::PivraAccount;

class AccountTest : public MachineTest {};

TEST_F(AccountTest, TheKeyIsMadeOnceAsTwelveHexDigits) {
  const String key = PivraAccount::Key();
  ASSERT_EQ(key.Length(), 12);
  EXPECT_EQ(key.Utf8().find_first_not_of("0123456789abcdef"), std::string::npos) << key.Utf8();
  EXPECT_EQ(PivraAccount::Key(), key);
  EXPECT_EQ(Prefbox::GetString(PivraAccount::PREF_KEY), key);
}

TEST_F(AccountTest, WithoutAnAccountServerTheSignInEndsAndTheStoredIdStays) {
  Prefbox::SetString(PivraAccount::PREF_USROBJID, "obj-1");
  for (const char* server : {"/ncmb/", "https:///ncmb/", ""}) {
    Config::NUMB_SERVER = server;
    PivraAccount::IsOpendLoginPage = true;
    const auto routine = PivraAccount::UserObjectIdRoutine();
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

}  // namespace
}  // namespace test
