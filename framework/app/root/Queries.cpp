/*
 * Answers the game's questions about launch arguments, battery, properties and files, and sends
 * keywords to a server. Most calls go straight to the plug-in or a service and return at once.
 * DoProcOnSrv instead returns a Routine that must be stepped until it ends; it steps a second one
 * from CheckTimeOut inside itself and leaves the reply in ret_.
 */
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/Routine.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Http.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {
namespace {

using java::lang::JSystem;
using native::PivraPlugin;
using util::FileAccess;

constexpr int BATTERY_CHARGING = 2;
constexpr float TIMEOUT_SEC = 10;

platform::HttpRequest KeywordForm(const String& url, const Array<String>& keys) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (const String& key : keys) {
    // The size is read before the field is added, so the names run keyword1, keyword2 and so on.
    fields.emplace_back("keyword" + std::to_string(fields.size() + 1), key.Utf8());
  }
  return platform::HttpRequest::Form(io::Http::GetHttpsUrl(url).Utf8(), fields);
}

}  // namespace

Array<String> IApplication::GetLaunchArguments() {
  if (!launchArguments_) launchArguments_ = SplitArguments(PivraPlugin::GetLaunchArguments());
  return launchArguments_;
}

// Splits at blanks outside quotes: a "" "b c" gives three arguments, a, an empty one and b c. A
// quote also ends the token before it, so x"y z" gives x and y z.
Array<String> IApplication::SplitArguments(const String& text) {
  Vector<String> arguments;
  std::u16string token;
  bool quoted = false;
  const auto endToken = [&](bool evenBlank) {
    const String argument(std::exchange(token, {}));
    if (evenBlank || !argument.Trim().IsEmpty()) arguments.Add(argument);
  };

  for (const char16_t unit : text.OrEmpty()) {
    if (unit == u'"') {
      // Must see quoted before it flips: a closing quote keeps even a blank argument, while an
      // opening quote drops the blank token before it.
      endToken(quoted);
      quoted = !quoted;
    } else if (!quoted && (unit == u' ' || unit == u'\u3000')) {
      // The full-width space separates too. Runs of blanks add nothing, because a blank token is
      // dropped outside quotes.
      endToken(false);
    } else {
      token += unit;
    }
  }
  // Ends the last token, which no separator follows. After an unclosed quote this is the whole
  // rest of the text.
  endToken(false);
  return arguments.ToArray();
}

int IApplication::GetBattery() { return PivraPlugin::GetBatteryInfo()[1]; }

// Charging, draining, full or not charging; the unknown state and a missing plug-in have none.
bool IApplication::HasBattery() { return PivraPlugin::GetBatteryInfo()[0] >= BATTERY_CHARGING; }

bool IApplication::IsBatteryCharging() {
  return PivraPlugin::GetBatteryInfo()[0] == BATTERY_CHARGING;
}

String IApplication::GetPackageName() { return PivraPlugin::GetPackageName(); }

String IApplication::GetSourceURL() { return common::cfg::Config::URL_PACKAGE; }

String IApplication::GetProperty(const String& key) {
  if (key == "microedition.platform" || key == "Platform") return platform_;
  return JSystem::GetProperty(key);
}

Ptr<ResourceManager> IApplication::GetResource() { return R::Library::Pivralib::resource; }

Bytes IApplication::LoadBytes(const String& path) { return FileAccess::Read(path); }

// Does nothing when the source is not a folder. The target is made before its contents are listed,
// so empty folders are copied as well.
void IApplication::CopyDirectory(const String& src, const String& dst) {
  if (!FileAccess::IsFolder(src)) return;
  FileAccess::MakeFolders(dst);
  for (const String& name : FileAccess::ListFiles(src)) {
    FileAccess::Write(dst + "/" + name, FileAccess::Read(src + "/" + name));
  }
  for (const String& name : FileAccess::ListFolders(src)) {
    CopyDirectory(src + "/" + name, dst + "/" + name);
  }
}

Ref<Routine> IApplication::DoProcOnSrv(const String& url, const Array<String>& keys) {
  std::shared_ptr<platform::HttpTransfer> transfer;
  Ref<Routine> waiting;
  return MakeRef<Routine>([=, this]() mutable {
    // The request starts on the first step, not when the routine is made. The mutable lambda holds
    // transfer and waiting from one step to the next.
    if (!transfer) {
      transfer = platform::Machine::Current().http().Start(KeywordForm(url, keys));
      waiting = CheckTimeOut([transfer] { return transfer->IsDone(); }, TIMEOUT_SEC);
    }
    if (waiting->MoveNext()) return true;

    // The wait ends on time-out too, so IsDone is asked again, and Error is read only for a
    // finished transfer. A time-out or an error leaves empty text in ret_.
    const bool answered = transfer->IsDone() && transfer->Error().empty();
    ret_ = answered ? std::string(transfer->Body().begin(), transfer->Body().end()) : "";
    return false;
  });
}

// The clock starts on the first step, and 10 seconds become a limit of 10000 ms. The step that
// finds the end still returns true, and the next one returns false. The caller cannot tell a
// time-out from success by the routine alone.
Ref<Routine> IApplication::CheckTimeOut(WaitMethod isDone, float seconds) {
  std::optional<int64_t> start;
  bool over = false;
  return MakeRef<Routine>([=]() mutable {
    if (over) return false;
    const int64_t now = JSystem::CurrentTimeMillis();
    if (!start) start = now;
    // Asked before the clock, so work that finishes right at the limit does not count as timed
    // out.
    over = isDone();
    if (!over && now - *start >= ToLong(seconds * 1000)) {
      util::Log::Info("TimeOut");
      over = true;
    }
    return true;
  });
}

}  // namespace pivra::morla::ui
