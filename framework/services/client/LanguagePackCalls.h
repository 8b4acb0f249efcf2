#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"

namespace pivra::morla::system {

// The language chooser's view of the service's language-pack requests on the maker's common
// server: whether a file of a version and hash is wanted, its upload, and the page that shows
// uploaded files. The service client sends them; they block, so they are for worker threads, and
// without a common server they fail before anything is sent.
class LanguagePackCalls {
 public:
  static constexpr const char* SCRIPT = "com/cgi/langpack.php";

  // The common server's address, ending in "/"; empty while the setting is.
  static String GetCommonServer();

  // True when the server asks for the file: its answer is the number 1.
  static bool ConnectLangPackCheck(const String& file, int ver, int hash);
  // The reply is not used.
  static void ConnectLangPackSet(const String& file, int ver, int hash, const String& data);
  // Opens the page of the uploaded files in the browser; `copyFile` may be absent.
  static void ConnectLangPackWeb(const String& file, const String& copyFile);

  // The address of a request, the parameters in the order given, empty values left out; the client
  // scrambles its query when it is sent.
  static String RequestUrl(const String& mode, const String& file, int ver, int hash);
  // The same for every run: the hash of a text's UTF-16 units, each step times 31.
  static int32_t TextHash(const String& text);
};

}  // namespace pivra::morla::system
