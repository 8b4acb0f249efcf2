#include <charconv>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/FepPanel.h"
#include "framework/foundation/device/MorlaUtil.h"
#include "framework/foundation/geometry/Alignment.h"
#include "framework/foundation/geometry/Size.h"
#include "framework/services/ads/AdMobView.h"
#include "framework/services/native/bridge/Bridge.h"

namespace pivra::morla::native {

using namespace bridge;
using panel::FepPanel;
using type::Alignment;
using ui::IApplication;

namespace {

constexpr int LAST_SDK_WITH_STATUS_BAR = 25;
constexpr int LAST_ENGINE_WITHOUT_STATUS_BAR = 529;
constexpr int FIRST_SDK_WITH_USERS = 17;
// The store build that uses the whole screen on a recent system.
constexpr int WHOLE_SCREEN_BUILD = 3;
// The editor's preview of a bezel-less phone, in pixels.
constexpr int BEZELLESS_PREVIEW_AREA = 1125 * 2436;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

float ResolutionRatio() {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  return app ? app->resolutionScaleRatio_ : 100;
}

int FromDevicePixels(int value) {
  return ToInt(static_cast<float>(value) * ResolutionRatio() / 100 + 0.01f);
}

bool HasNoStatusBar() {
  return Config::APPLI_TYPE == Config::APPLITYPE_STEAM ||
         (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID &&
          PivraPlugin::GetSDK() > LAST_SDK_WITH_STATUS_BAR);
}

int AskAppWidth() {
  return IsDeviceBuild() ? FromDevicePixels(Plugin().GetAppWidth()) : Window().Width();
}

int AskAppHeight() {
  if (!IsDeviceBuild() || (PivraPlugin::GetSDK() > LAST_SDK_WITH_STATUS_BAR &&
                           Config::BUILD_TYPE == WHOLE_SCREEN_BUILD)) {
    return Window().Height();
  }
  return FromDevicePixels(Plugin().GetAppHeight());
}

float AskScaleRatio(int width, int height) {
  if (!IsDeviceBuild()) {
    return std::min(
        static_cast<float>(PivraPlugin::GetAppWidth()) * 100 / static_cast<float>(width),
        static_cast<float>(PivraPlugin::GetAppHeight()) * 100 / static_cast<float>(height));
  }
  const int adHeight = Config::ADMOB_ENABLE ? ad::AdMobView::GetAdHeight() : 0;
  return Plugin().GetScaleRatio(width, height, 0, -adHeight) * ResolutionRatio() / 100;
}

// An on-screen keyboard shrinks the screen, and the layout must not follow it.
int SizeOutsidePanel(int& last, int now) {
  if (!FepPanel::Current() || last == 0) last = now;
  return last;
}

}  // namespace

int PivraPlugin::GetSDK() {
  return GetState().sdk_.Get([] { return Ask(&NativePlugin::GetSDK, 21); });
}

String PivraPlugin::GetRelease() {
  return GetState().release_.Get([] { return Ask(&NativePlugin::GetRelease, "5.0"); });
}

String PivraPlugin::GetReleaseNumber() {
  std::u16string number(GetRelease().Units());
  std::erase_if(number, [](char16_t c) { return !IsDigit(c) && c != u'.'; });
  return number.empty() ? "7.0" : String(number);
}

bool PivraPlugin::IsTablet() {
  return GetState().isTablet_.Get([] { return Ask(&NativePlugin::IsTablet, false); });
}

int PivraPlugin::GetSystemBarHeight() {
  return GetState().systemBarHeight_.Get(
      [] { return FromDevicePixels(Ask(&NativePlugin::GetSystemBarHeight, 0)); });
}

int PivraPlugin::GetStatusBarHeight() {
  if (HasNoStatusBar() || GetMorlaVarsion() <= LAST_ENGINE_WITHOUT_STATUS_BAR) return 0;
  return std::max(FromDevicePixels(Ask(&NativePlugin::GetStatusBarHeight, 0)), 0);
}

int PivraPlugin::GetStatusBarPosition() {
  if (HasNoStatusBar()) return 0;
  return GetState().statusBarPosition_.Get(
      [] { return Ask(&NativePlugin::GetStatusBarPosition, 0); });
}

int PivraPlugin::GetMorlaVarsion() {
  static const int morlaVarsion = [] {
    std::string digits = morla::util::MorlaUtil::VERSION;
    std::erase(digits, '.');
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
  }();
  return morlaVarsion;
}

void PivraPlugin::Fullscreen(bool enable) {
  if (Config::FULLSCREEN) return;
  OnUiThread([&] { Window().SetFullscreen(enable); });
  Tell(&NativePlugin::Fullscreen, enable);
}

bool PivraPlugin::IsFullscreen() {
  return OnUiThread([] { return Window().IsFullscreen(); });
}

int PivraPlugin::GetWidth() {
  return OnUiThread([] { return SizeOutsidePanel(GetState().lastCanvasWidth_, Window().Width()); });
}

int PivraPlugin::GetHeight() {
  return OnUiThread(
      [] { return SizeOutsidePanel(GetState().lastCanvasHeight_, Window().Height()); });
}

int PivraPlugin::GetAppWidth() {
  return Config::MORLA_EDITOR ? OnUiThread(AskAppWidth) : GetState().appWidth_.Get(AskAppWidth);
}

int PivraPlugin::GetAppHeight() {
  return Config::MORLA_EDITOR ? OnUiThread(AskAppHeight) : GetState().appHeight_.Get(AskAppHeight);
}

void PivraPlugin::UpdateAppSize() {
  State& state = GetState();
  const std::optional<int> width = state.appWidth_.Peek();
  const std::optional<int> height = state.appHeight_.Peek();
  if (!width || !height || (Window().Width() < Window().Height()) == (*width < *height)) return;
  state.appWidth_.Set(height);
  state.appHeight_.Set(width);
}

void PivraPlugin::ResetAppSize() {
  ResetResolution();
  GetAppWidth();
  GetAppHeight();
}

void PivraPlugin::ResetResolution() {
  GetState().appWidth_.Set(std::nullopt);
  GetState().appHeight_.Set(std::nullopt);
}

type::Size PivraPlugin::GetSteamScreenSize() {
  const int width = Window().Width();
  const int height = Window().Height();
  const int widest = height * 250 / 100;
  if (width > widest && IApplication::screenLimit_) return {widest, height};
  return {width, width < height * 100 / 75 ? width * 75 / 100 : height};
}

float PivraPlugin::GetScaleRatio(int width, int height) {
  const ScaleRatio::Key key{width, height, GetAppWidth(), GetAppHeight(),
                            IApplication::TotalFrames()};
  const std::optional<ScaleRatio> last = GetState().scaleRatio_.Peek();
  if (last && last->key == key) return last->ratio;

  const auto side = static_cast<float>((Config::LANDSCAPE_GAME ? height : width) * 100);
  if (last && last->base > 0 && FepPanel::Current()) return side / last->base;

  const float ratio = OnUiThread([&] { return AskScaleRatio(width, height); });
  GetState().scaleRatio_.Set(ScaleRatio{key, ratio, side / ratio});
  return ratio;
}

String PivraPlugin::GetPackageName() {
  return GetState().packageName_.Get([] {
    return Config::MORLA_EDITOR ? Plugin().GetPackageName()
                                : Ask(&NativePlugin::GetPackageName, "");
  });
}

String PivraPlugin::GetModel() {
  return Config::MORLA_EDITOR ? "Editor" : Ask(&NativePlugin::GetModel, "Android");
}

bool PivraPlugin::IsOwner() { return GetSerialNumberForUser() == 0; }

int64_t PivraPlugin::GetSerialNumberForUser() {
  return GetSDK() < FIRST_SDK_WITH_USERS ? 0 : Ask(&NativePlugin::GetSerialNumberForUser, 0);
}

bool PivraPlugin::IsDeviceSoundStopOnResume() {
  constexpr FixedArray<const char*, 7> MODELS{"SC-56B", "SM-A226B", "SM-A225F", "SM-A225M",
                                              "SCV48",  "SC-41A",   "SM-A415x"};
  const String device = Config::GetPlatform();
  return device &&
         std::ranges::any_of(MODELS, [&](String model) { return device.Contains(model); });
}

bool PivraPlugin::IsBezelless() {
  if (GetModel() == "CPH1851") return true;
  const Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  return Config::MORLA_EDITOR && Window().Width() * Window().Height() == BEZELLESS_PREVIEW_AREA &&
         !(forms && forms->IsCapturing());
}

Array<int> PivraPlugin::GetSafeArea(bool /*asymmetrical*/) {
  if (!IsBezelless()) return nullptr;
  return Window().Width() < Window().Height() ? Array<int>{0, 44, 0, 34}
                                              : Array<int>{44, 0, 44, 21};
}

int PivraPlugin::GetSensorHousing() {
  if (!IsBezelless()) return static_cast<int>(Alignment::None);
  if (Window().Height() >= Window().Width()) return static_cast<int>(Alignment::Top);
  if (Config::MORLA_EDITOR) return sensorHousingAlignment_;
  const bool left = Window().GetOrientation() == platform::Orientation::LandscapeLeft;
  return static_cast<int>(left ? Alignment::Left : Alignment::Right);
}

bool PivraPlugin::SupportsDepth24() { return Ask(&NativePlugin::SupportsDepth24, true); }

}  // namespace pivra::morla::native
