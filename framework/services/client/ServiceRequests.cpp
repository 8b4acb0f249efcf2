// How the service client addresses and sends its requests, logs in and uploads its counters.
#include <algorithm>
#include <charconv>

#include "framework/app/manager/ActionReplay.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/lang/JLong.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/language/Language.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/services/notify/NotifyManager.h"
#include "framework/storage/codec/Base64.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/codec/MD5.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::system {
namespace {

using common::cfg::Config;
using java::lang::JInteger;
using java::lang::JLong;
using util::Log;

constexpr int DEFAULT_LOG_LEVEL = 222;
constexpr int LOGIN_PRECISION_MS = 10;
// The server knows the query by this key; "keys.query" replaces it, as pairs of hex digits.
constexpr uint8_t DEFAULT_QUERY_KEY[] = {0x4d, 0x1a, 0x77};
// Obscures debug texts; "keys.debug" replaces it.
constexpr uint8_t DEFAULT_DEBUG_KEY[] = {0x2e, 0x91, 0x5c, 0x07};
// Requests to a host that the caller names go out as this version.
constexpr int SCONNECT_VERSION = 100;

Bytes KeySetting(const char* name, std::span<const uint8_t> fallback) {
  const std::string hex = platform::Machine::Current().settings().GetString(name);
  if (hex.empty()) return Bytes::CopyOf(fallback);
  if (hex.size() % 2 != 0 || hex.find_first_not_of("0123456789abcdefABCDEF") != hex.npos) {
    throw FormatException(String("the setting ") + name + " must be pairs of hexadecimal digits");
  }
  const Bytes key(static_cast<int>(hex.size() / 2));
  for (int i = 0; i < key.Length(); i++) std::from_chars(&hex[2 * i], &hex[2 * i + 2], key[i], 16);
  return key;
}

void Scramble(Bytes& bytes, const Bytes& key) {
  util::Encrypter::Encode(Span<uint8_t>(bytes.data(), bytes.size()),
                          Span<const uint8_t>(key.data(), key.size()));
}

Bytes Utf8Bytes(const String& text) { return Bytes::CopyOf(text.Utf8()); }

String TextOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : String();
}

// "/tp" and digits and "/cgi/": a script given with its own product folder.
bool HasProductPath(const String& script) {
  const std::string text = script.Utf8();
  for (size_t at = text.find("/tp"); at != text.npos; at = text.find("/tp", at + 1)) {
    size_t end = at + 3;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') end++;
    if (end > at + 3 && text.compare(end, 5, "/cgi/") == 0) return true;
  }
  return false;
}

String LogKey(const String& script) {
  int end = script.IndexOf(".php");
  if (end < 0) end = script.IndexOf(".cgi");
  if (end < 0) return script;
  const String name = script.Substring(0, end);
  return name.Substring(name.LastIndexOf(u'/') + 1);
}

bool IsDebug() {
  return Config::DEBUG || ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None;
}

// A decimal number, else one written "0x" and hex digits, else 0.
int ArgumentNumber(const String& text) {
  const std::string digits = text.Trim().Utf8();
  int value = 0;
  const char* end = digits.data() + digits.size();
  if (auto [at, error] = std::from_chars(digits.data(), end, value);
      error == std::errc() && at == end && !digits.empty()) {
    return value;
  }
  if (digits.size() > 2 && digits.compare(0, 2, "0x") == 0) {
    uint32_t hex = 0;
    auto [at, error] = std::from_chars(digits.data() + 2, end, hex, 16);
    if (error == std::errc() && at == end) return static_cast<int>(hex);
  }
  return 0;
}

}  // namespace

// ---- Addresses

void PivraBase::SetHost(const String& host) {
  String url = host.OrEmpty().Trim();
  // No host is no address at all: "http://" alone would read the path as the host.
  if (url.IsEmpty()) {
    host_ = "";
    return;
  }
  if (!url.StartsWith("http")) url = "http://" + url;
  if (!url.EndsWith("/")) url = url + "/";
  host_ = io::Http::GetHttpsUrl(url);
}

String PivraBase::MakeUrl(const String& script, const Bytes& body) {
  return MakeUrl(this, appliVersion_, userId_, host_, script, body);
}

String PivraBase::MakeUrl(Ptr<PivraBase> client, int version, const String& userId,
                          const String& host, const String& script, const Bytes& body) {
  String path = script.OrEmpty();
  String base;
  if ((path.StartsWith("http://") || path.StartsWith("https://")) && path.Contains(u'/')) {
    const int slash = path.LastIndexOf(u'/');
    base = path.Substring(0, slash + 1);
    path = path.Substring(slash + 1);
  }
  const String logKey = LogKey(path);

  String query = "";
  int split = path.IndexOf(u'?');
  if (split < 0) split = path.IndexOf(u'&');
  if (split >= 0) {
    query = path.Substring(split + 1);
    path = path.Substring(0, split);
    if (!query.IsEmpty()) query = "&" + query;
  }
  const auto common = [&](const char* name, const String& value) {
    if (!query.Contains(String("&") + name + "=")) query = query + MakeQuery(name, value);
  };
  common("pid", String::Of(Config::PID));
  common("ver", String::Of(version));
  common("userid", userId);
  common("pkg", ui::IApplication::GetPackageName());
  while (query.Contains("&&")) query = query.Replace("&&", "&");
  const String scriptOnly = path;
  if (!query.IsEmpty()) path = path + "?" + query.Substring(1);

  String url;
  if (base) {
    url = base + path;
  } else {
    if (!host) throw NullReferenceException("the service has no host");
    const bool device = Config::APPLI_TYPE == Config::APPLITYPE_ANDROID ||
                        Config::APPLI_TYPE == Config::APPLITYPE_IPHONE;
    url = HasProductPath(path)
              ? host + path
              : host + (device ? "android" : "") + "/tp" + String::Of(Config::PID) + "/cgi/" + path;
    if (client) url = client->Proc_changeUrl(url, scriptOnly);
  }

  const int mark = url.IndexOf(u'?');
  const String front = mark < 0 ? url : url.Substring(0, mark);
  String params = "";
  if (mark >= 0 && mark + 1 < url.Length()) {
    Bytes scrambled = Utf8Bytes(url.Substring(mark + 1));
    Scramble(scrambled, QueryKey());
    const String text = util::Base64::Encode(scrambled);
    const Bytes textBytes = Utf8Bytes(text);
    params = "&_1=" + java::net::URLEncoder::Encode(text) +
             "&_2=" + util::MD5::GetValue(Span<const uint8_t>(textBytes.data(), textBytes.size()));
  }
  if (body) {
    params = params + "&_3=" + util::MD5::GetValue(Span<const uint8_t>(body.data(), body.size()));
  }
  int level = DEFAULT_LOG_LEVEL;
  if (client) {
    const auto found = client->cgiLogLevel_.find(logKey);
    if (found != client->cgiLogLevel_.end()) level = found->second;
  }
  params = params + "&hl=" + (util::Language::Japanese() ? "ja" : "en") +
           "&log=" + String::Of(level) + "&pkg=" + ui::IApplication::GetPackageName();
  return front + "?" + params.Substring(1);
}

String PivraBase::MakeQuery(const String& name, const String& value) {
  if (value.IsNullOrEmpty()) return "";
  const String plain = value.Replace(String(u'\b', 1), "");
  String key = name;
  if (!key.StartsWith("&")) key = "&" + key;
  if (!key.EndsWith("=")) key = key + "=";
  return key + java::net::URLEncoder::Encode(plain, "UTF-8");
}

String PivraBase::MakeQuery(const String& name, int value) {
  return MakeQuery(name, String::Of(value));
}

Bytes PivraBase::QueryKey() { return KeySetting("keys.query", DEFAULT_QUERY_KEY); }

Bytes PivraBase::SConnect(const String& host, const String& script, const Bytes& body) {
  GetInstance();
  if (!script) return nullptr;
  String server = host.OrEmpty();
  if (!server.StartsWith("http")) server = "http://" + server;
  server = io::Http::GetHttpsUrl(server);
  const String url = MakeUrl(nullptr, SCONNECT_VERSION, nullptr, server, script, body);
  return io::Http::Connect(url, body, true);
}

String PivraBase::Encode(const String& text) {
  if (!Config::DEBUG) return "";
  Bytes bytes = Utf8Bytes(util::Base64::Encode(text.OrEmpty()));
  Scramble(bytes, KeySetting("keys.debug", DEFAULT_DEBUG_KEY));
  String joined = "";
  for (int i = 0; i < bytes.Length(); i++) {
    joined = joined + (i > 0 ? "," : "") + String::Of(static_cast<int>(bytes[i]));
  }
  return joined;
}

String PivraBase::Decode(const Array<int>& values) {
  Bytes bytes(values.Length());
  for (int i = 0; i < values.Length(); i++) bytes[i] = static_cast<uint8_t>(values[i] & 0xff);
  Scramble(bytes, KeySetting("keys.debug", DEFAULT_DEBUG_KEY));
  return TextOf(util::Base64::Decode(TextOf(bytes)));
}

void PivraBase::SetLogLevel(const String& script, int send, int receive, int query) {
  cgiLogLevel_[script] = (send == -1 ? 2 : send) * 100 + (receive == -1 ? 2 : receive) * 10 +
                         (query == -1 ? 3 : query);
}

// ---- Connections

PivraBase::ConnectObject::ConnectObject(Ptr<PivraBase> base)
    : io::HttpObject(false), thread_(std::this_thread::get_id()), base_(base) {
  const std::lock_guard lock(base_->connectsLock_);
  base_->connects_.push_back(this);
}

void PivraBase::ConnectObject::Dispose() {
  const std::lock_guard lock(base_->connectsLock_);
  if (!bound_) return;
  bound_ = false;
  auto& list = base_->connects_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Ptr<PivraBase::ConnectObject> PivraBase::ConnectionOfThisThread() {
  const std::lock_guard lock(connectsLock_);
  for (ConnectObject* connection : connects_) {
    if (connection->thread_ == std::this_thread::get_id()) return connection;
  }
  return nullptr;
}

Array<Bytes> PivraBase::HttpConnect(const String& url, const Bytes& body, bool check, bool split) {
  if (isStartConnectBatching_) {
    if (const Array<Bytes> stored = RegistConnectBatching(url, body, check, split)) return stored;
  }
  if (const auto own = ConnectionOfThisThread()) return own->Connect(url, body, check, split);
  return io::Http::Connect(url, body, check, split);
}

int PivraBase::GetLastErrorCode() {
  if (const auto own = ConnectionOfThisThread()) return own->GetErrorCode();
  return io::Http::GetErrorCode();
}

bool PivraBase::CheckNetwork() { return Config::INTERNET; }

void PivraBase::SetOfflineMode(bool offline) {
  offlineMode_ = offline;
  IsUpdateAppList = !offline;
  IsUpdateLineup = !offline;
}

String PivraBase::GetArgument(int i) const {
  return i >= 0 && i < arguments_.Length() ? arguments_[i] : String("");
}

int PivraBase::GetArgumentInt(int i) const {
  return i >= 0 && i < argumentsInt_.Length() ? argumentsInt_[i] : 0;
}

// ---- Requests and the login

Bytes PivraBase::Connect(const String& script, const Bytes& body) {
  const Array<Bytes> parts = Connect(script, body, false, true);
  return parts && parts.Length() > 0 ? parts[0] : nullptr;
}

Array<Bytes> PivraBase::Connect(const String& script, const Bytes& body, bool split,
                                bool autoLogin) {
  const auto client = GetInstance();
  if (script && !OfflineMode() && !client->login_ && autoLogin) client->ConnectLogin(false, false);
  Array<Bytes> parts;
  if (script) parts = client->HttpConnect(client->MakeUrl(script, body), body, true, split);
  if (!OfflineMode() && autoLogin) client->Connected(script, body, split);
  return parts;
}

Array<String> PivraBase::CgiLogin(const String& userId, const String& country, const String& pkg,
                                  const String& r) {
  if (OfflineMode()) return nullptr;
  String script = "login.php" + MakeQuery("userid", userId) + MakeQuery("c", country) +
                  MakeQuery("pkg", pkg) + MakeQuery("r", r);
  Bytes body = nullptr;
  OnPreConnection(script, body);
  const Bytes reply = HttpConnect(MakeUrl(script, body), body, true);
  OnPostConnection(script, body, reply);
  return util::StringUtil::Split(TextOf(reply), "\n");
}

bool PivraBase::ConnectLogin(bool enforce, bool retry) {
  // The start's login step shows how far the login came.
  const Ptr<StartProcess> step = CurrentStartProcess("login");
  if (!OfflineMode()) {
    const bool retryBefore = io::Http::IsRetryEnable;
    if (retry) io::Http::IsRetryEnable = true;
    Array<String> lines;
    try {
      lines = CgiLogin(userId_, java::util::JLocale::GetDefault().GetCountry(),
                       ui::IApplication::GetPackageName(), "0");
    } catch (const Exception&) {
      io::Http::IsRetryEnable = retryBefore;
      const bool raise = enforce || networkLevel_ >= NETLEVEL_HIGH ||
                         (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork());
      if (raise) throw;
      return false;
    }
    io::Http::IsRetryEnable = retryBefore;
    // Everything is read before anything is kept, so a bad reply changes nothing.
    const int version = JInteger::ParseInt(lines[0].Trim());
    const int64_t time = JLong::ParseLong(lines[1].Trim());
    const String userId = lines[2].Trim();
    const String friendId = lines[3].Trim();
    const int pkgId = JInteger::ParseInt(lines[4].Trim());
    if (lines.Length() > 6) {
      const Array<String> values = lines[6].Split(',');
      Array<int> numbers(values.Length());
      for (int i = 0; i < values.Length(); i++) numbers[i] = ArgumentNumber(values[i]);
      arguments_ = values;
      argumentsInt_ = numbers;
    }
    latestVersion_ = version;
    userId_ = userId;
    friendId_ = friendId;
    pkgId_ = pkgId;
    util::ClockTime::SetTime(time, LOGIN_PRECISION_MS);
    SetSystemStartProgress(25);
    if (step) step->TaskIndex = 1;
  }
  if (accountType_ == -1) accountType_ = IsDebug() ? 0 : 1;
  Save();
  login_ = true;
  if (!OfflineMode()) Connect(nullptr, nullptr, false, true);
  SetSystemStartProgress(50);
  if (step) step->TaskIndex = 2;
  return true;
}

void PivraBase::Connected(const String& /*script*/, const Bytes& /*body*/, bool /*split*/) {
  const auto notify = notification::ui::NotifyManager::instance_;
  if (notify && notify->IsPushEnable()) {
    const String token = native::PivraPlugin::GetGCMRegistrationId();
    if (!token.IsNullOrEmpty() && token != gcmId_) {
      try {
        ConnectNotificationRegist(token);
        gcmId_ = token;
      } catch (const Exception& e) {
        Log::Info(e);
      }
    }
  }
  // Both wait for the next request when the service does not answer them now: the counters keep
  // counting and the queue keeps its tasks.
  try {
    ConnectAccessCounter();
  } catch (const Exception& e) {
    Log::Info("The counters wait for the next request", e);
  }
  try {
    ExecuteConnectTask();
  } catch (const Exception& e) {
    Log::Info("The queued requests wait for the next request", e);
  }
}

void PivraBase::ConnectNotificationRegist(const String& token) {
  if (OfflineMode()) return;
  const String script = "notification.php" + MakeQuery("friendid", friendId_) +
                        MakeQuery("mode", "regist") + MakeQuery("gcmid", token);
  HttpConnect(MakeUrl(script, nullptr), nullptr, true, false);
}

// ---- Access counters

String PivraBase::AccessCount::ToString() const {
  return name_ + (value_ >= 0 ? "+" : "") + String::Of(value_);
}

void PivraBase::AccessCounter(int type, const String& name, int64_t up, bool save) {
  {
    const std::lock_guard lock(countersLock_);
    auto& list = type != ACCESSCOUNT_COMMON ? userCounter_ : accessCounter_;
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const AccessCount& count) { return count.name_ == name; });
    if (found == list.end()) found = list.insert(list.end(), AccessCount{name, 0});
    found->value_ += up;
  }
  if (!save) return;
  try {
    Save();
  } catch (const Exception&) {
    // The counts stay in memory and go with the next save.
  }
}

void PivraBase::ConnectAccessCounter() {
  if (!login_ || OfflineMode()) return;
  for (const int type : {ACCESSCOUNT_COMMON, ACCESSCOUNT_USER}) {
    auto& list = type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
    std::vector<AccessCount> taken;
    {
      const std::lock_guard lock(countersLock_);
      if (list.empty()) continue;
      taken.swap(list);
    }
    String values = "";
    for (const AccessCount& count : taken) {
      values = values + (values.IsEmpty() ? "" : ",") + count.ToString();
    }
    try {
      const String script = type == ACCESSCOUNT_COMMON
                                ? "counter.php" + MakeQuery("values", values) +
                                      MakeQuery("pkg", ui::IApplication::GetPackageName())
                                : "user_counter.php" + MakeQuery("values", values);
      HttpConnect(MakeUrl(script, nullptr), nullptr, true);
      Save();
    } catch (const Exception& e) {
      if (Config::PRINT) Log::Info(e);
      // The counts come back, with what was counted while the upload ran.
      const std::lock_guard lock(countersLock_);
      for (const AccessCount& later : list) {
        auto found = std::find_if(taken.begin(), taken.end(), [&](const AccessCount& count) {
          return count.name_ == later.name_;
        });
        if (found == taken.end()) {
          taken.push_back(later);
        } else {
          found->value_ += later.value_;
        }
      }
      list.swap(taken);
      throw;
    }
  }
}

// ---- Time

String PivraBase::CgiTime() {
  if (OfflineMode()) return String::Of(java::lang::JSystem::CurrentTimeMillis());
  return TextOf(HttpConnect(MakeUrl("time.php", nullptr), nullptr, true));
}

void PivraBase::ConnectTime() {
  const int64_t time = JLong::ParseLong(CgiTime().Trim());
  util::ClockTime::SetTime(time, LOGIN_PRECISION_MS);
}

}  // namespace pivra::morla::system
