// Operations on the player's service account.
#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system {

// False means nothing was sent: there is no client, no user id, or the body could not be built. A
// request that fails is thrown instead, so callers have to handle both. Offline the call succeeds
// without any contact.
bool PivraBase::ConnectUser(const String& mode, const String& other) {
  if (OfflineMode()) return true;
  const auto client = GetInstance();
  if (!client || client->GetUserId().IsNullOrEmpty()) return false;
  Bytes body;
  try {
    java::io::ByteArrayOutputStream out;
    // The id goes first, as an int, and the optional text follows. An id that does not parse ends
    // in the catch below, before any request is made.
    util::StreamUtil::WriteInt(out, java::lang::JInteger::ParseInt(client->GetUserId()));
    if (!other.IsNullOrEmpty()) util::StreamUtil::WriteString(out, other);
    body = out.ToByteArray();
  } catch (const Exception& e) {
    util::Log::Info("user operation: " + e.Message().OrEmpty());
    return false;
  }
  try {
    Connect("user_operation.php" + MakeQuery("pkg", ui::IApplication::GetPackageName()) +
                MakeQuery("c", java::util::JLocale::GetDefault().GetCountry()) +
                MakeQuery("mode", mode),
            body, false, true);
  } catch (const Exception& e) {
    util::Log::Info("user operation: " + e.Message().OrEmpty());
    // Logged here, then passed on, so that the caller can tell a failed request from a missing
    // user.
    throw;
  }
  return true;
}

}  // namespace pivra::morla::system
