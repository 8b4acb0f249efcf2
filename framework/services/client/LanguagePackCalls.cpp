#include "framework/services/client/LanguagePackCalls.h"

#include <string>

#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/services/client/PivraBase.h"

namespace pivra::morla::system {
namespace {

// A file name as the page takes it: without spaces, wide ones included, and not encoded.
String PageName(const String& name) {
  return name.OrEmpty().Replace(" ", "").Replace("\u3000", "");
}

Bytes Utf8(const String& text) { return Bytes::CopyOf(text.OrEmpty().Utf8()); }

Array<Bytes> Library(const String& query) {
  return PivraBase::Connect(
      PivraBase::GetInstance()->CommonAddress(LanguagePackCalls::SCRIPT) + query, nullptr, true,
      true);
}

}  // namespace

// ---- The service client's language-pack requests

bool PivraBase::ConnectLangPackCheck(const String& file, int ver, int hash) {
  const Bytes reply = Connect(LanguagePackCalls::RequestUrl("check", file, ver, hash));
  const std::string text = reply ? std::string(reply.begin(), reply.end()) : std::string();
  return java::lang::JInteger::ParseInt(String(text).Trim()) == 1;
}

void PivraBase::ConnectLangPackSet(const String& file, int ver, int hash, const String& data) {
  Connect(LanguagePackCalls::RequestUrl("set", file, ver, hash), Utf8(data));
}

void PivraBase::ConnectLangPackWeb(const String& file, const String& copyFile) {
  const String server = GetInstance()->GetCommonServer();
  if (server.IsEmpty()) return;
  String url = server + LanguagePackCalls::SCRIPT + "?file=" + PageName(file);
  if (copyFile) url = url + "&file2=" + PageName(copyFile);
  ui::Canvas::OpenBrowser(url);
}

Array<Bytes> PivraBase::ConnectLangPackLib() {
  return Library(MakeQuery("mode", "lib") +
                 MakeQuery("lang", java::util::JLocale::GetDefault().ToString()));
}

Array<Bytes> PivraBase::ConnectLangPackLib(const String& fromLang, const String& toLang) {
  return Library(MakeQuery("mode", "lib") + MakeQuery("from", fromLang) +
                 MakeQuery("lang", toLang));
}

// ---- The language chooser's view of them

String LanguagePackCalls::GetCommonServer() { return PivraBase::GetInstance()->GetCommonServer(); }

String LanguagePackCalls::RequestUrl(const String& mode, const String& file, int ver, int hash) {
  const String query = PivraBase::MakeQuery("mode", mode) + PivraBase::MakeQuery("file", file) +
                       PivraBase::MakeQuery("ver", ver) + PivraBase::MakeQuery("hash", hash);
  return PivraBase::GetInstance()->CommonAddress(SCRIPT) + "?" + query.Substring(1);
}

bool LanguagePackCalls::ConnectLangPackCheck(const String& file, int ver, int hash) {
  return PivraBase::ConnectLangPackCheck(file, ver, hash);
}

void LanguagePackCalls::ConnectLangPackSet(const String& file, int ver, int hash,
                                           const String& data) {
  PivraBase::ConnectLangPackSet(file, ver, hash, data);
}

void LanguagePackCalls::ConnectLangPackWeb(const String& file, const String& copyFile) {
  PivraBase::ConnectLangPackWeb(file, copyFile);
}

int32_t LanguagePackCalls::TextHash(const String& text) {
  uint32_t hash = 0;
  for (const char16_t unit : text.OrEmpty().Units()) hash = hash * 31 + unit;
  return static_cast<int32_t>(hash);
}

}  // namespace pivra::morla::system
