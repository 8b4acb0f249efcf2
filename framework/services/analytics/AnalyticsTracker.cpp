#include "framework/services/analytics/AnalyticsTracker.h"

#include <climits>
#include <mutex>
#include <string>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JRandom.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/files/Prefbox.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::analytics {
namespace {

using common::cfg::Config;
using java::lang::JSystem;
using java::lang::JThread;
using util::Log;

constexpr char16_t FORMAT_VERSION = u'1';

String Setting(const char* name) {
  return String(platform::Machine::Current().settings().GetString(name));
}

bool HasCollector() { return !Setting("analytics.url").IsEmpty(); }

java::util::JRandom& Generator() {
  static java::util::JRandom random(JSystem::CurrentTimeMillis());
  return random;
}

String Hex(uint32_t value, int digits) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::u16string text(static_cast<size_t>(digits), u'0');
  for (int i = digits - 1; i >= 0; i--, value >>= 4)
    text[static_cast<size_t>(i)] = DIGITS[value & 15];
  return String(text);
}

String PagePath(bool packageName, const Array<String>& parts) {
  String path = parts ? String::Join("/", parts) : String("");
  if (!path.StartsWith("/")) path = "/" + path;
  if (packageName) path = "/" + native::PivraPlugin::GetPackageName() + path;
  return path;
}

// A stored hit: address, tab, retries, tab, date. None when the line is damaged.
std::optional<AnalyticsTracker::AnalyticsData> ParseLine(const String& line) {
  const Array<String> fields = line.Split('\t');
  if (fields.Length() != 3 || fields[0].IsEmpty()) return std::nullopt;
  try {
    size_t used = 0;
    AnalyticsTracker::AnalyticsData data;
    data.Url = fields[0];
    const std::string retry = fields[1].Utf8();
    data.Retry = std::stoi(retry, &used);
    if (used != retry.size()) return std::nullopt;
    const std::string date = fields[2].Utf8();
    data.Date = std::stoll(date, &used);
    if (used != date.size()) return std::nullopt;
    return data;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

AnalyticsTracker::AnalyticsData::AnalyticsData(const String& url)
    : Url(url), Retry(0), Date(util::ClockTime::GetTime()) {}

void AnalyticsTracker::Setup() {
  if (isSetup_ || !HasCollector()) return;
  isSetup_ = true;
  try {
    const String stored =
        io::Prefbox::HasKey(ANALYTICS_KEY) ? io::Prefbox::GetString(ANALYTICS_KEY) : String();
    if (stored && !stored.IsEmpty()) {
      {
        std::lock_guard guard(lock_);
        analyticsBuffer_.clear();
        const String lines = stored.Substring(1);
        if (!lines.IsEmpty()) {
          // A damaged line is dropped alone: the hits after it are still good.
          for (const String& line : lines.Split('\n')) {
            if (auto data = ParseLine(line)) analyticsBuffer_.push_back(*data);
          }
        }
      }
      DispatchPageView();
      return;
    }

    const String referrer = native::PivraPlugin::GetInstallReferrer(nullptr);
    {
      std::lock_guard guard(lock_);
      analyticsBuffer_.clear();
      const String account = Setting("analytics.account");
      if (referrer && !referrer.IsEmpty()) {
        TrackPageView(true, account, {"referrer", referrer});
      } else if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::MORLA_EDITOR &&
                 !Config::DEBUG) {
        TrackPageView(true, account, {"noreferrer", java::util::JLocale::GetDefault().ToString()});
      }
      Save();
    }
    DispatchPageView();
  } catch (const Exception& e) {
    Log::Info("AnalyticsTracker.Setup", e);
  }
}

void AnalyticsTracker::TrackPageView(bool packageName, const String& id, const Array<String>& p) {
  if (!isSetup_) return;
  const int z =
      java::util::JRandom(static_cast<int32_t>(JSystem::CurrentTimeMillis())).NextInt(INT_MAX);
  const String url = Setting("analytics.url") + "?&v=1" + "&tid=" + id.OrEmpty() +
                     "&cid=" + MakeClientId() + "&t=" + HIT_TYPES[0] +
                     "&dl=" + Encode(Setting("portal.url")) + "&an=" + GetApplicationName() +
                     "&dp=" + Encode(PagePath(packageName, p)) + "&z=" + String::Of(z);
  {
    std::lock_guard guard(lock_);
    analyticsBuffer_.emplace_back(url);
  }
  Save();
}

void AnalyticsTracker::Save() {
  if (!isSetup_) return;
  try {
    ui::IApplication::RunOnUiThread([] {
      String text = String::Of(FORMAT_VERSION);
      {
        std::lock_guard guard(lock_);
        for (size_t i = 0; i < analyticsBuffer_.size(); i++) {
          const AnalyticsData& data = analyticsBuffer_[i];
          text = text + (i > 0 ? "\n" : "") + data.Url + "\t" + String::Of(data.Retry) + "\t" +
                 String::Of(data.Date);
        }
      }
      io::Prefbox::SetString(ANALYTICS_KEY, text);
      io::Prefbox::Save();
    });
  } catch (const Exception& e) {
    Log::Info("AnalyticsTracker.Save", e);
  }
}

void AnalyticsTracker::DispatchPageView() {
  std::lock_guard guard(lock_);
  if (!isSetup_ || analyticsBuffer_.empty() || thread_ || Config::MORLA_EDITOR) return;
  thread_ = MakeRef<JThread>([] { Run(); });
  thread_->Start();
}

void AnalyticsTracker::Run() {
  Finally ended([] {
    std::lock_guard guard(lock_);
    thread_ = nullptr;
  });
  io::HttpObject http(false);
  while (true) {
    String url;
    {
      std::lock_guard guard(lock_);
      if (analyticsBuffer_.empty()) return;
      url = analyticsBuffer_.front().Url;
    }
    try {
      http.Connect(url, nullptr, false);
    } catch (const Exception& e) {
      {
        std::lock_guard guard(lock_);
        if (!analyticsBuffer_.empty()) analyticsBuffer_.front().Retry++;
      }
      Save();
      Log::Info("AnalyticsTracker: " + e.Message());
      return;
    }
    {
      std::lock_guard guard(lock_);
      if (!analyticsBuffer_.empty()) analyticsBuffer_.erase(analyticsBuffer_.begin());
    }
    Save();
  }
}

String AnalyticsTracker::MakeClientId() {
  java::util::JRandom& random = Generator();
  const auto next = [&] { return static_cast<uint32_t>(random.NextInt()); };
  return Hex(next(), 8) + "-" + Hex(next(), 4) + "-" + Hex(next(), 4) + "-" + Hex(next(), 4) + "-" +
         Hex(next(), 8) + Hex(next(), 4);
}

String AnalyticsTracker::Encode(const String& url) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : url.OrEmpty().Utf8()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += DIGITS[c >> 4];
      encoded += DIGITS[c & 15];
    }
  }
  return String(encoded);
}

String AnalyticsTracker::GetApplicationName() {
  const String package = native::PivraPlugin::GetPackageName().OrEmpty();
  return package.Substring(package.LastIndexOf('.') + 1);
}

std::vector<AnalyticsTracker::AnalyticsData> AnalyticsTracker::Queue() {
  std::lock_guard guard(lock_);
  return analyticsBuffer_;
}

void AnalyticsTracker::Reset() {
  std::lock_guard guard(lock_);
  analyticsBuffer_.clear();
  thread_ = nullptr;
  isSetup_ = false;
}

}  // namespace pivra::morla::analytics
