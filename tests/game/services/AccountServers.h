// The account servers of the game pointed at a live service, and the link to an account.
#pragma once

#include <string>

#include "framework/foundation/config/Config.h"
#include "framework/services/client/PivraAccount.h"
#include "framework/storage/files/Prefbox.h"
#include "game/services/account/LoginForm.h"

namespace test {

// Keeps where the account servers are, and puts them back when it goes. Then no account page
// stays open for a later return to the game to ask about, and the installation is linked to none.
class AccountServers {
 public:
  AccountServers()
      : numb_(pivra::common::cfg::Config::NUMB_SERVER),
        web_(pivra::common::cfg::Config::PIVRA_ACOUNT_SERVER) {}
  ~AccountServers() {
    pivra::common::cfg::Config::NUMB_SERVER = numb_;
    pivra::common::cfg::Config::PIVRA_ACOUNT_SERVER = web_;
    quilmar::system::form::LoginForm::flgLogin = false;
    pivra::morla::system::PivraAccount::IsOpendLoginPage = false;
    Link("");
  }
  AccountServers(const AccountServers&) = delete;
  AccountServers& operator=(const AccountServers&) = delete;

  // Both servers on the service at `url` ("http://127.0.0.1:PORT/").
  static void Use(std::string url) {
    url.pop_back();
    pivra::common::cfg::Config::NUMB_SERVER = String(url) + "/ncmb/";
    pivra::common::cfg::Config::PIVRA_ACOUNT_SERVER = String(url) + "/web/";
  }
  // Links the installation to the account `objectId`, or to none with "".
  static void Link(const String& objectId) {
    pivra::morla::io::Prefbox::SetString(quilmar::system::form::LoginForm::PREF_USR_OBJ_ID,
                                         objectId);
    pivra::morla::system::PivraAccount::ForgetCachedUserObjectId();
  }

 private:
  const String numb_, web_;
};

}  // namespace test
