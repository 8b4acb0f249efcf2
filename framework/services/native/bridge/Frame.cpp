#include "framework/foundation/device/JavaPlugin.h"
#include "framework/foundation/device/MorlaUtil.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/services/ads/AdMobPlugin.h"
#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/bridge/Bridge.h"

namespace pivra::morla::native {

using namespace bridge;
using morla::util::Log;

namespace {

std::unique_ptr<State>& Slot() {
  // Never destroyed: a thread may still be asking when the process ends.
  static auto& state = *new std::unique_ptr<State>(std::make_unique<State>());
  return state;
}

}  // namespace

State& bridge::GetState() { return *Slot(); }

NativePlugin& bridge::Plugin() {
  Ref<NativePlugin>& plugin = GetState().plugin;
  if (!plugin) plugin = MakeRef<DesktopPlugin>();
  return *plugin;
}

void PivraPlugin::Install(Ref<NativePlugin> plugin) {
  Slot() = std::make_unique<State>();
  GetState().plugin = std::move(plugin);
}

void PivraPlugin::Init(int language, bool log) {
  java::native::JavaPlugin::Init();
  AdMobPlugin::Init();
  Tell(&NativePlugin::Init, language, log);
  try {
    Tell(&NativePlugin::SetClockReceiverEnable, Config::CLOCK_RECEIVER_ENABLE);
  } catch (const Exception& error) {
    Log::Info(error);
  }
  SetParam("MORLA_VERSION", morla::util::MorlaUtil::VERSION);
}

void PivraPlugin::Finish() { Tell(&NativePlugin::Finish); }

void PivraPlugin::SetParam(const String& key, const String& value) {
  Tell(&NativePlugin::SetParam, key, value);
}

String PivraPlugin::GetParam(const String& key) {
  return Ask([&](NativePlugin& plugin) { return plugin.GetParam(key); }, "");
}

void PivraPlugin::LogAndroidOnly(const String& text) {
  if (IsDeviceBuild() && Config::PRINT) Log::Info(text);
}

}  // namespace pivra::morla::native
