#include "framework/services/client/LanguagePackCalls.h"

#include <string>

#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/services/client/PivraBase.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::system {
namespace {

// A file name as the page takes it: without spaces, wide ones included, and not encoded.
String PageName(const String& name) {
  return name.OrEmpty().Replace(" ", "").Replace("\u3000", "");
}

Bytes Utf8(const String& text) { return Bytes::CopyOf(text.OrEmpty().Utf8()); }

}  // namespace

String LanguagePackCalls::GetCommonServer() {
  const String host(platform::Machine::Current().settings().GetString("service.common_url"));
  if (host.IsEmpty()) return "";
  return host.EndsWith("/") ? host : host + "/";
}

String LanguagePackCalls::RequestUrl(const String& mode, const String& file, int ver, int hash) {
  const String query = PivraBase::MakeQuery("mode", mode) + PivraBase::MakeQuery("file", file) +
                       PivraBase::MakeQuery("ver", ver) + PivraBase::MakeQuery("hash", hash);
  return GetCommonServer() + SCRIPT + "?" + query.Substring(1);
}

Bytes LanguagePackCalls::Connect(const String& url, const Bytes& body) {
  // Without a common server the address would name a script of the game's own host.
  if (GetCommonServer().IsEmpty()) throw IOException("The language packs have no server");
  // The client logs in first when it can, and scrambles the query as for its own requests.
  return PivraBase::Connect(url, body);
}

bool LanguagePackCalls::ConnectLangPackCheck(const String& file, int ver, int hash) {
  const Bytes reply = Connect(RequestUrl("check", file, ver, hash), nullptr);
  const std::string text = reply ? std::string(reply.begin(), reply.end()) : std::string();
  return java::lang::JInteger::ParseInt(String(text).Trim()) == 1;
}

void LanguagePackCalls::ConnectLangPackSet(const String& file, int ver, int hash,
                                           const String& data) {
  Connect(RequestUrl("set", file, ver, hash), Utf8(data));
}

void LanguagePackCalls::ConnectLangPackWeb(const String& file, const String& copyFile) {
  const String server = GetCommonServer();
  if (server.IsEmpty()) return;
  String url = server + SCRIPT + "?file=" + PageName(file);
  if (copyFile) url = url + "&file2=" + PageName(copyFile);
  ui::Canvas::OpenBrowser(url);
}

int32_t LanguagePackCalls::TextHash(const String& text) {
  uint32_t hash = 0;
  for (const char16_t unit : text.OrEmpty().Units()) hash = hash * 31 + unit;
  return static_cast<int32_t>(hash);
}

}  // namespace pivra::morla::system
