/*
 * Fills in and reads the host settings. FillDefaults writes the service host into the settings
 * themselves, so Get needs no fallback of its own, but it must run before the first read.
 */
#include "framework/services/client/ServiceHosts.h"

#include <string>

#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::system {
namespace {

// Strips outer blanks first and then every closing slash, so " host// " gives "host"; a text of
// blanks alone gives "".
std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

void ServiceHosts::FillDefaults(platform::Settings& settings) {
  const std::string service = Trimmed(settings.GetString(SERVICE));
  if (service.empty()) return;
  for (const char* name : {SERVICE_DEV, COMMON, COMMON_DEV, BACKUP, BACKUP_DEV, SUPPORT, PORTAL,
                           ACCOUNT, ACCOUNT_DEV, NEWS, NOTIFICATION}) {
    // A name holding only blanks counts as unnamed, while one already set is kept exactly as
    // written.
    if (Trimmed(settings.GetString(name)).empty()) settings.Set(name, service);
  }
}

String ServiceHosts::Get(const char* name) {
  return String(platform::Machine::Current().settings().GetString(name));
}

bool ServiceHosts::IsServiceSet() { return !Get(SERVICE).Trim().IsEmpty(); }

String ServiceHosts::HostName(const String& url) {
  String host = url.OrEmpty();
  const int scheme = host.IndexOf("://");
  if (scheme >= 0) host = host.Substring(scheme + 3);
  const int end = host.IndexOf(u'/');
  if (end >= 0) host = host.Substring(0, end);
  const int port = host.LastIndexOf(u':');
  return port >= 0 ? host.Substring(0, port) : host;
}

}  // namespace pivra::morla::system
