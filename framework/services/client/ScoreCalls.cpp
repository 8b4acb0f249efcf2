// Scores and ranking on the service, the other-games list on the common server, and the latest
// version of the game.
#include <string>

#include "framework/foundation/lang/JInteger.h"
#include "framework/services/client/PivraBase.h"

namespace pivra::morla::system {
namespace {

// Null bytes become the empty string, so the result can be trimmed without a null check.
String TextOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : String("");
}

// Folds an empty list into null, leaving callers a single "nothing came" case to test.
Array<Bytes> NullWhenEmpty(const Array<Bytes>& parts) {
  return parts && parts.Length() > 0 ? parts : Array<Bytes>();
}

}  // namespace

// Offline, this returns null before any query is built, as do the two calls below it.
Bytes PivraBase::ConnectRegistScore(const String& m, const String& s, const String& r,
                                    const String& all) {
  if (OfflineMode()) return nullptr;
  return Connect("regist_score.php" + MakeQuery("m", m) + MakeQuery("s", s) + MakeQuery("r", r) +
                 MakeQuery("all", all));
}

Bytes PivraBase::ConnectGetScore(const String& m) {
  if (OfflineMode()) return nullptr;
  return Connect("get_score.php" + MakeQuery("m", m));
}

Bytes PivraBase::ConnectRanking(const String& m, const String& r, const String& p) {
  if (OfflineMode()) return nullptr;
  return Connect("ranking.php" + MakeQuery("m", m) + MakeQuery("r", r) + MakeQuery("p", p));
}

// Null covers three cases here: the update switch is off, the game is offline, or the reply held
// no parts.
Array<Bytes> PivraBase::ConnectLineupList(const String& time) {
  if (!IsUpdateLineup || OfflineMode()) return nullptr;
  return NullWhenEmpty(Connect(
      CommonAddress("com/cgi/lineup.php") + MakeQuery("mode", "list") + MakeQuery("time", time),
      nullptr, true, false));
}

// Unlike the list call, this ignores IsUpdateLineup and hands an empty reply back as it came.
Array<Bytes> PivraBase::ConnectLineupImage(const String& files) {
  return Connect(
      CommonAddress("com/cgi/lineup.php") + MakeQuery("mode", "img") + MakeQuery("files", files),
      nullptr, true, false);
}

String PivraBase::CgiVersion() {
  // The offline answer has the same form as the server's text, so ConnectVersion parses it alike
  // and latestVersion_ becomes 100.
  if (OfflineMode()) return "100";
  return TextOf(HttpConnect(MakeUrl("version.php", nullptr), nullptr, true));
}

void PivraBase::ConnectVersion() {
  latestVersion_ = java::lang::JInteger::ParseInt(CgiVersion().Trim());
}

}  // namespace pivra::morla::system
