#pragma once

#include "framework/foundation/Core.h"

namespace platform {
class Settings;
}

namespace pivra::morla::system {

// Where the maker's services are, as the installation's settings name them. One setting turns
// them on: the service host. Every other host that the settings leave unnamed is that one, so a
// single service can answer for all of them; with no service host, nothing is contacted.
class ServiceHosts {
 public:
  static constexpr const char* SERVICE = "service.url";
  static constexpr const char* SERVICE_DEV = "service.dev_url";
  static constexpr const char* COMMON = "service.common_url";
  static constexpr const char* COMMON_DEV = "service.common_dev_url";
  static constexpr const char* BACKUP = "backup.url";
  static constexpr const char* BACKUP_DEV = "backup.dev_url";
  static constexpr const char* SUPPORT = "web.url";
  static constexpr const char* PORTAL = "portal.url";
  static constexpr const char* ACCOUNT = "account.url";
  static constexpr const char* ACCOUNT_DEV = "account.dev_url";
  static constexpr const char* NEWS = "news.url";
  static constexpr const char* NOTIFICATION = "notification.url";
  // A debug build warns when the public host lies under this domain; no default.
  static constexpr const char* HOSTING_DOMAIN = "service.hosting_domain";
  // 0 passes a failed login over, 1 asks when there is no network, 2 always asks.
  static constexpr const char* NETWORK_LEVEL = "service.network_level";

  // Names the unnamed hosts after the service host, without its final "/"; at start-up, before
  // anything reads them.
  static void FillDefaults(platform::Settings& settings);
  // The setting's text, empty when unnamed.
  static String Get(const char* name);
  // Whether the installation names a service host at all.
  static bool IsServiceSet();
  // "host" of "scheme://host:port/path".
  static String HostName(const String& url);
};

}  // namespace pivra::morla::system
