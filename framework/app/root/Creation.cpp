/*
 * Brings an application up in two stages, Awake and then Start, and hands any Exception from
 * either to BootError. Create fixes the order of the first stage: configuration, data path, the
 * game's OnAwake, platform services, the game's OnCreate, then resource packs. Start does nothing
 * once bootError_ or termination_ is set; otherwise it runs OnStart, reports focus and makes the
 * application visible. The destructor takes down the shared canvas and library pack, but only for
 * the current instance.
 */
#include <cmath>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/manager/ActionReplay.h"
#include "framework/app/manager/ApplicationManager.h"
#include "framework/app/manager/CommonControl.h"
#include "framework/app/manager/XboxManager.h"
#include "framework/app/root/DataFolder.h"
#include "framework/app/root/Handler.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/SplashScreen.h"
#include "framework/foundation/device/DisplayMetrics.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JRandom.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/services/analytics/AnalyticsTracker.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/Window.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using native::PivraPlugin;
using R::Library::Pivralib;
using util::Language;

bool IsReplayRun() {
  const auto& preferences = platform::Machine::Current().preferences();
  // Recording counts as well as replaying: a replay file or the preference set to "on" is enough.
  return ActionReplay::CheckReplayFile() ||
         preferences.GetString(ActionReplay::PREF_RECORD, "off") == "on";
}

void LeaveFullscreenUnlessWanted() {
  // Only ever switches fullscreen off; when it is wanted, the window is left as it is.
  if (!Config::FULLSCREEN) PivraPlugin::Fullscreen(false);
}

// Every start of a hosted game begins from the static state of its first one.
void ResetStaticState() {
  // Has to run before OnCreate: a first backup taken later would hold the values that OnCreate
  // changed, and later starts would restore those.
  const auto game = ApplicationManager::Current();
  if (ApplicationManager::CheckBackupedStaticFields(game)) {
    ApplicationManager::RestoreStaticFields(game);
  } else {
    ApplicationManager::BackupStaticFields(game);
  }
}

void LoadLibraryPack() {
  constexpr int EXPIRY_FRAMES = 40;
  const auto pack = MakeRef<ResourceManager>();
  pack->Load("PivraLibrary", "pivralib");
  for (const Ref<Image>& image : pack->img) {
    // A picture decoded from bytes that it did not keep would be thrown away for good, and every
    // overlay drawn from it later would show nothing.
    if (image && image->HasSource()) image->SetExpiration(true, EXPIRY_FRAMES);
  }
  // Published last, so a failed load leaves the earlier value in place instead of a half-loaded
  // pack.
  Pivralib::resource = pack;
}

}  // namespace

IApplication::IApplication()
    : handler_(MakeRef<Handler>()), commonControl_(MakeRef<CommonControl>()) {}

IApplication::~IApplication() {
  // An application that is not the current instance must leave the shared canvas and pack to the
  // one that is.
  if (instance_ != this) return;
  instance_ = nullptr;
  Canvas::Shutdown();
  // The shared pointer is cleared before the pack is disposed of, so nothing can reach the pack
  // through it meanwhile.
  if (const auto pack = std::exchange(Pivralib::resource, nullptr)) pack->Dispose();
}

Ptr<form::FormManagerBase> IApplication::GetFormManager() {
  return form::FormManagerBase::instance_;
}

Assembly& IApplication::GetEntryAssembly() {
  const auto hosted = ApplicationManager::Current();
  // LoadResourcePacks loads by this assembly's name, so a hosted game gets its own packs rather
  // than the root's.
  return hosted ? *hosted : Assembly::Root();
}

void IApplication::Awake() {
  try {
    Create();
  } catch (const Exception& e) {
    BootError(e);
  }
}

void IApplication::Create() {
  Init(this);
  uiThread_ = std::this_thread::get_id();
  XboxManager::Create();
  ActionReplay::Create();
  // Comes before the data path and every later step that reads Config. The joystick setting
  // follows it, with the value from Config as its default.
  Config::Create(GetGameConfig(), ApplicationManager::IsRootApplication());
  // Whether controllers are used belongs to the installation, as the window's opening of them does.
  Config::JOYSTICK_ENABLE =
      platform::Machine::Current().settings().GetBool("JOYSTICK_ENABLE", Config::JOYSTICK_ENABLE);

  dataPath_ = ChooseDataPath();
  created_ = true;
  // Set before OnAwake and OnCreate, so that the game's own start already runs with the flag.
  if (Config::MORLA_EDITOR && IsReplayRun()) java::util::JRandom::fix_ = true;

  OnAwake();
  InitPlatform();
  ActionReplay::Init();
  if (Config::MULTIPLE_PACKAGE) ResetStaticState();
  OnCreate();
  LoadResourcePacks();
  Language::SetTranslateEnable(Config::TRANSLATE && Config::LANG_EN_ENABLE);

  // A SPLASH of 1 or -1 starts the splash screen; any other value, or another application type,
  // does not.
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && Abs(Config::SPLASH) == 1) {
    splash_ = SplashScreen::Start();
  }
}

void IApplication::InitPlatform() {
  PivraPlugin::Init(Language::Get(), Config::PRINT);
  PivraPlugin::CancelNotifications(true, false);
  PivraPlugin::SetNotificationBackground(false);
  analytics::AnalyticsTracker::Setup();
  LeaveFullscreenUnlessWanted();

  util::DisplayMetrics::Update();
  Canvas::GetInstance()->SetDisplayCurrent(this);
  platform_ = java::lang::JSystem::GetProperty("Platform");
  defaultOrientation_ = platform::Machine::Current().window().GetOrientation();
}

void IApplication::LoadResourcePacks() {
  for (const PackSlot& slot : GetFrameworkPacks()) {
    const auto pack = MakeRef<ResourceManager>();
    // A failure here is not caught on the spot: it ends Create and reaches BootError, unlike one
    // in the library pack below.
    pack->Load(GetEntryAssembly().Name, slot.name.ToLower());
    slot.resource = pack;
  }
  try {
    LoadLibraryPack();
  } catch (const Exception& e) {
    // Only what draws from the pack will fail.
    util::Log::Info(e);
  }
}

void IApplication::Start() {
  if (bootError_ || termination_) return;
  try {
    StartFirstFrame();
  } catch (const Exception& e) {
    BootError(e);
  }
}

void IApplication::StartFirstFrame() {
  Language::Init();
  LeaveFullscreenUnlessWanted();
  // NaN stands for no limit set. It needs isnan, as NaN compares unequal even to itself.
  if (!std::isnan(resolutionScaleMax_)) SetResolutionScaleRatio(resolutionScaleMax_);
  OnStart();
  OnApplicationFocus(true);
  if (Config::USE_ADVERTISING_ID) {
    updateAdvertisingId_ = true;
    PivraPlugin::StartAdvertisingId();
  }
  // Set last, so an exception in any step above leaves the application not visible.
  visible_ = true;
}

}  // namespace pivra::morla::ui
