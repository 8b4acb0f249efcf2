/*
 * Posts the login's user object id to the account server, with a query that chooses between
 * storing a data code and reading it back. Both calls stop before any request when nobody is
 * logged in. An Exception from the request is logged and becomes the same false or empty result,
 * so callers need not catch it.
 */
#include "game/services/migration/PivraAccountConnect.h"

#include <string>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/services/client/PivraBase.h"
#include "game/services/account/LoginForm.h"

namespace quilmar::system::migration {

using pivra::common::cfg::Config;
using pivra::morla::system::PivraBase;
using pivra::morla::util::Log;
using quilmar::system::form::LoginForm;

namespace {

// A null reply turns into empty text here, so the reader can trim and compare it without a null
// check of its own.
String TextOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : String("");
}

}  // namespace

Ptr<PivraAccountConnect> PivraAccountConnect::GetInstance() {
  // Lives as long as the program.
  static const Ref<PivraAccountConnect> made(
      std::shared_ptr<PivraAccountConnect>(new PivraAccountConnect()));
  return made;
}

String PivraAccountConnect::Address() {
  return Config::PIVRA_ACOUNT_SERVER + "external_pivrahub/pivrahub_migration.php";
}

bool PivraAccountConnect::SendPivraAccountMigData(const String& password) {
  if (!LoginForm::IsLogined()) return false;
  try {
    const Bytes body = Bytes::CopyOf(LoginForm::GetUsrObjId().Utf8());
    const Bytes reply = PivraBase::Connect(
        Address() + PivraBase::MakeQuery("mode", "start") + PivraBase::MakeQuery("pw", password),
        body);
    return reply && reply.Length() > 0;
  } catch (const Exception& e) {
    Log::Info("account migration: " + e.Message().OrEmpty());
    return false;
  }
}

std::optional<FixedArray<String, 3>> PivraAccountConnect::GetPivraAccountMigData() {
  if (!LoginForm::IsLogined()) return std::nullopt;
  try {
    const Bytes body = Bytes::CopyOf(LoginForm::GetUsrObjId().Utf8());
    const String reply =
        TextOf(PivraBase::Connect(Address() + PivraBase::MakeQuery("mode", "read"), body)).Trim();
    // Tested after the trim, so a reply of blanks or "-99" with a line break counts as none too.
    if (reply.IsEmpty() || reply == "-99") return std::nullopt;
    const Array<String> parts = reply.Split(",");
    // Exactly three fields or nothing: "7, AB ,50" gives "7", "AB" and "50", while "7,AB" is
    // refused before parts[2] is touched.
    if (parts.Length() != 3) return std::nullopt;
    return FixedArray<String, 3>{parts[0].Trim(), parts[1].Trim(), parts[2].Trim()};
  } catch (const Exception& e) {
    Log::Info("account migration: " + e.Message().OrEmpty());
    return std::nullopt;
  }
}

}  // namespace quilmar::system::migration
