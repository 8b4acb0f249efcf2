// The maker's app list as the common server updates it, and the address of that server.
#include "framework/app/manager/ActionReplay.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/Storage.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::system {
namespace {

using common::cfg::Config;

String Setting(const char* name, const String& fallback) {
  const String value(platform::Machine::Current().settings().GetString(name));
  return value.IsEmpty() ? fallback : value;
}

String WithSlash(const String& url) {
  const String trimmed = url.OrEmpty().Trim();
  return trimmed.IsEmpty() || trimmed.EndsWith("/") ? trimmed : trimmed + "/";
}

}  // namespace

// Without settings of their own, the common and the backup servers are the service's host.
String PivraBase::COM_PUB() {
  return WithSlash(Setting("service.common_url", Setting("service.url", "")));
}

String PivraBase::COM_DEV() {
  return WithSlash(Setting("service.common_dev_url", Setting("service.dev_url", COM_PUB())));
}

String PivraBase::SAVE_PUB() {
  return WithSlash(Setting("backup.url", Setting("service.url", "")));
}

String PivraBase::SAVE_DEV() {
  return WithSlash(Setting("backup.dev_url", Setting("service.dev_url", SAVE_PUB())));
}

String PivraBase::GetCommonServer() {
  // An empty address is no choice: it is asked again, so that settings made later count.
  if (COMMON_SERVER.IsNullOrEmpty()) {
    const bool debug = Config::DEBUG || ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None;
    COMMON_SERVER = debug ? COM_DEV() : COM_PUB();
  }
  return COMMON_SERVER;
}

String PivraBase::CommonAddress(const String& script) {
  const String server = GetCommonServer();
  if (server.IsEmpty()) throw IOException("No common server is set for " + script);
  return server + script;
}

Bytes PivraBase::ConnectAppList(int localDate) {
  if (!IsUpdateAppList) return nullptr;
  const Bytes reply =
      Connect(CommonAddress("com/cgi/appli.php") + "?mode=update&date=" + String::Of(localDate));
  return reply && reply.Length() > 0 ? reply : nullptr;
}

void PivraBase::UpdateAppList() {
  try {
    const Bytes data = ConnectAppList(appListDate_);
    if (!data) return;
    int date = -1;
    const Array<appli::GameAppli> apps = LoadAppList(data, date);
    appList_ = apps;
    appListDate_ = date;
    Bytes stored = Bytes::CopyOf(data);
    util::Encrypter::Encode(Span<uint8_t>(stored.data(), stored.size()));
    io::Storage::Write(io::Storage::MEDIA_DATAFOLDER, 1, APPLIST_FILE, stored);
  } catch (const Exception& e) {
    // The list in use stays; the next start asks again.
    if (Config::PRINT) util::Log::Info("app list update", e);
  }
}

}  // namespace pivra::morla::system
