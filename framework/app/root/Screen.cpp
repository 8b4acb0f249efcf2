/*
 * Answers for the size, scale and orientation of the screen and changes the render resolution. A
 * change takes two stages: SetResolutionScaleRatio asks the window for a size and notes the
 * target, and UpdateResolution adopts the new ratio once the window reports that size. Until then
 * resolutionScaleRatio_ keeps the old value, which the other size calculations go on using. The
 * resolution ratios are percentages, so 100 is full size.
 */
#include <algorithm>
#include <cmath>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/device/DisplayMetrics.h"
#include "framework/foundation/geometry/Point.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"
#include "platform/Window.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using native::PivraPlugin;
using platform::Orientation;

// The play area that the automatic scale fits to the screen.
constexpr int BASE_SIZE = 240;
constexpr int RESOLUTION_SETTLE_PASSES = 10;
// A screen that has agreed to a size takes it within a frame or two, or never.
constexpr int RESOLUTION_TIMEOUT_FRAMES = 20;

type::Point mouseCursor_ = type::Point::Null;

platform::Window& Window() { return platform::Machine::Current().window(); }

bool IsSteam() { return Config::APPLI_TYPE == Config::APPLITYPE_STEAM; }

// The fallback counts when nothing is stored under the key; any value other than exactly "on"
// means off.
bool IsDeveloperSwitchOn(const char* key, const char* fallback) {
  return platform::Machine::Current().preferences().GetString(key, fallback) == "on";
}

}  // namespace

void IApplication::SetViewport(int width, int height) {
  viewportWidth_ = width;
  viewportHeight_ = height;
}

float IApplication::GetScaleRatio(bool forceAuto) const {
  // NaN in fixedScaleRatio_ stands for automatic scaling. A fixed ratio shrinks with the render
  // resolution: 2 at 50 percent gives 1.
  if (forceAuto || std::isnan(fixedScaleRatio_)) {
    return PivraPlugin::GetScaleRatio(BASE_SIZE, BASE_SIZE);
  }
  return fixedScaleRatio_ * resolutionScaleRatio_ / 100;
}

int IApplication::GetWidth() const { return PivraPlugin::GetAppWidth(); }
int IApplication::GetHeight() const { return PivraPlugin::GetAppHeight(); }
// The width as it would be at 100 percent: 960 at a ratio of 50 gives 1920. The added 0.01 keeps a
// result that float rounding leaves just under a whole number from losing a pixel.
int IApplication::GetWidth2() const {
  return ToInt(GetWidth() * 100 / resolutionScaleRatio_ + 0.01f);
}
int IApplication::GetHeight2() const {
  return ToInt(GetHeight() * 100 / resolutionScaleRatio_ + 0.01f);
}

// Render resolution

void IApplication::SetResolutionScaleRatio(float ratio) {
  RunOnUiThread([&] {
    const float target = resolutionScaleMax_ < ratio ? resolutionScaleMax_ : ratio;
    // While a change is pending, compares with its target rather than the ratio in force, so
    // repeating the same call does not ask the window again or restart the time-out.
    if (target == (changeResolution_ ? changeResolutionScaleRatio_ : resolutionScaleRatio_)) return;

    const auto scaled = [&](int size) {
      // Goes back to full size first and then to the target: 960 at 50 percent is 1920, and 75
      // percent of that is 1440.
      return ToInt(size * 100 / resolutionScaleRatio_ * target / 100 + 0.01f);
    };
    const int width = scaled(Window().Width());
    const int height = scaled(Window().Height());
    // A refusal leaves every field as it was, so a later call with the same ratio tries again.
    if (!Window().SetResolution(width, height)) return;

    changeResolution_ = true;
    changeResolutionWidth_ = width;
    changeResolutionHeight_ = height;
    changeResolutionScaleRatio_ = target;
    changeResolutionFrame_ = totalFrames_;
    // Adopts the ratio at once if the window already has the new size.
    UpdateResolution();
  });
}

void IApplication::UpdateResolution() {
  // Runs on every call, even with no change pending, so the application size keeps following the
  // window.
  PivraPlugin::UpdateAppSize();
  if (!changeResolution_) return;

  if (Window().Width() == changeResolutionWidth_ && Window().Height() == changeResolutionHeight_) {
    resolutionScaleRatio_ = changeResolutionScaleRatio_;
    util::DisplayMetrics::Update();
    PivraPlugin::ResetResolution();
    resolutionChangedWait_ = RESOLUTION_SETTLE_PASSES;
    changeResolution_ = false;
  } else if (totalFrames_ - changeResolutionFrame_ > RESOLUTION_TIMEOUT_FRAMES) {
    changeResolution_ = false;
  }
}

// The ratio at which the short side is the smallest multiple of 240 that is at least half of it.
float IApplication::GetHalfResolutionScaleRatio() const {
  const int shortSide = std::min(GetWidth2(), GetHeight2());
  // Adding 99 before dividing by 100 rounds up. A short side of 1080 gives 225, then 324 / 100 =
  // 3, so 720 pixels or about 66.7 percent. A side of 200 would give 120 percent, which the
  // minimum below holds at 100.
  const int multiple = (shortSide * 100 / (2 * BASE_SIZE) + 99) / 100;
  return std::min(100.0f, static_cast<float>(multiple * BASE_SIZE * 100) / shortSide);
}

// Orientation

// A window cannot turn, so it is the device: one wider than tall lies on its side, whatever
// orientation the game asked for.
bool IApplication::IsSide() const {
  return Config::MORLA_EDITOR || IsSteam() || Window().Width() > Window().Height();
}

// Counts quarter turns, with the same codes that SetOrientation takes. Automatic rotation also
// gives 0, like portrait; IsAutoOrientation tells them apart.
int IApplication::GetOrientation() const {
  if (IsSteam()) return 1;
  switch (Window().GetOrientation()) {
    case Orientation::LandscapeRight: return 1;
    case Orientation::PortraitUpsideDown: return 2;
    case Orientation::LandscapeLeft: return 3;
    default: return 0;
  }
}

void IApplication::SetOrientation(int code) {
  constexpr FixedArray BY_QUARTER_TURNS{Orientation::Portrait, Orientation::LandscapeRight,
                                        Orientation::PortraitUpsideDown,
                                        Orientation::LandscapeLeft};
  // Takes degrees or quarter turns: 270 and 3 both give LandscapeLeft. Anything outside 0 to 3
  // after this, such as -1, or 360 which becomes 4, selects automatic rotation.
  const int turns = code % 90 == 0 ? code / 90 : code;
  const bool fixed = turns >= 0 && turns < BY_QUARTER_TURNS.Length();
  Window().SetOrientation(fixed ? BY_QUARTER_TURNS[turns] : Orientation::AutoRotation);
}

bool IApplication::IsAutoOrientation() const {
  return Window().GetOrientation() == Orientation::AutoRotation;
}

bool IApplication::CanTurn() const { return Window().TurnsWithDevice(); }

void IApplication::ResetOrientation() { Window().SetOrientation(defaultOrientation_); }

// The device

bool IApplication::IsTablet() {
  const auto app = instance_;
  if (!app) return PivraPlugin::IsTablet();
  // -1 means not asked yet; the plug-in's answer is then kept as 0 or 1. Before an instance exists
  // there is nowhere to keep it, so the plug-in is asked each time.
  if (app->isTabletResult_ == -1) app->isTabletResult_ = PivraPlugin::IsTablet() ? 1 : 0;
  return app->isTabletResult_ == 1;
}

int IApplication::GetSystemBarHeight() {
  const auto app = instance_;
  if (!app) return PivraPlugin::GetSystemBarHeight();
  // Uses -1 as the mark for not asked yet, as in IsTablet.
  if (app->getSystemBarHeightResult_ == -1) {
    app->getSystemBarHeightResult_ = PivraPlugin::GetSystemBarHeight();
  }
  return app->getSystemBarHeightResult_;
}

void IApplication::SetScreenLimit(bool limit) {
  screenLimit_ = limit;
  // The new limit is stored first, so the layout run here can already use it; without a surface
  // manager it is just stored.
  if (const auto surfaces = Canvas::GetInstance()->surfaceManager_) {
    surfaces->DoAdjustSurfaceLayout();
  }
}

type::Point IApplication::GetMouseCursor() {
  // Only hides the cursor from the caller: mouseCursor_ keeps its position and is returned again
  // once the mouse is the current device.
  const bool shown =
      IsSteam() && Canvas::GetInstance()->GetCurrentInputDevice() == Canvas::InputDevices::Mouse;
  return shown ? mouseCursor_ : type::Point::Null;
}

void IApplication::SetMouseCursor(const type::Point& cursor) { mouseCursor_ = cursor; }

bool IApplication::IsPaintModeEnable() {
  return Config::MORLA_EDITOR && IsDeveloperSwitchOn("DEVCMD_PAINTMODE", "off");
}

bool IApplication::IsMetaKeyEnable() {
  // On everywhere outside the editor; inside it, on unless the developer switch says otherwise.
  return !Config::MORLA_EDITOR || IsDeveloperSwitchOn("DEVCMD_METAKEY", "on");
}

bool IApplication::IsTimeSkipEnable() {
  // The switch is on by default but has no effect outside the editor, where the answer is false.
  return Config::MORLA_EDITOR && IsDeveloperSwitchOn("DEVCMD_TIMESKIP", "on");
}

}  // namespace pivra::morla::ui
