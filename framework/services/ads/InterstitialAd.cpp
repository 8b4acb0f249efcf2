/*
 * Loads a full-screen ad, shows it, and draws a notice meanwhile. Load has to come before Show,
 * which has nothing to present without an ad object. Both hold their caller while they poll the
 * plugin, so the notice appears only if DrawLoading is called during the wait; showLoading_,
 * showCountDown_ and showCountBegin_ tell it what to draw. Show drops the ad at the end, so
 * another showing needs another Load.
 */
#include "framework/services/ads/InterstitialAd.h"

#include <algorithm>
#include <regex>
#include <string>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Font.h"
#include "framework/services/ads/AdMobPlugin.h"

namespace pivra::morla::ad {
namespace {

using java::lang::JSystem;
using java::lang::JThread;
using native::AdMobPlugin;
using ui::Graphics;
using util::Language;

constexpr int64_t POLL_MS = 10;
constexpr int64_t LOAD_LIMIT_MS = 20'000;
constexpr int DOT_STEP_MS = 200;
constexpr int TRANSLUCENT_BLACK = static_cast<int>(0x80000000u);

}  // namespace

void InterstitialAd::SetAdUnitId(const String& adUnitId) {
  if (!adUnitId || !adUnitId.Contains('@')) {
    adUnitId_ = adUnitId;
    return;
  }
  const std::string text = adUnitId.Utf8();
  // Picks the word after the language's mark: "@ja aaa @en bbb" gives aaa in Japanese and bbb in
  // every other language.
  const std::regex pattern(std::string(Language::Japanese() ? "@ja" : "@en") + R"(\s+([^\s@]+))");
  std::smatch match;
  adUnitId_ = std::regex_search(text, match, pattern) ? String(match.str(1)) : String("");
}

int InterstitialAd::GetState() const {
  return object_ ? AdMobPlugin::GetInterstitialAdState(object_) : static_cast<int>(State::None);
}

bool InterstitialAd::IsLoaded() const {
  const int state = GetState();
  return object_ &&
         (state == static_cast<int>(State::Loaded) || state == static_cast<int>(State::Show));
}

void InterstitialAd::WaitWhileLoading() const {
  const int64_t start = JSystem::CurrentTimeMillis();
  // object_ is tested each round because Dispose may clear it during the wait. After the time
  // limit the state can still be Load, so returning from here does not mean success.
  while (object_ && GetState() == static_cast<int>(State::Load)) {
    JThread::Sleep(POLL_MS);
    if (JSystem::CurrentTimeMillis() - start > LOAD_LIMIT_MS) break;
  }
}

bool InterstitialAd::Load() {
  if (!adUnitId_) throw ArgumentException("広告IDが未設定");
  showLoading_ = true;
  Finally done([] { showLoading_ = false; });
  object_ = AdMobPlugin::LoadInterstitialAd(adUnitId_);
  WaitWhileLoading();
  // True means that the plugin gave an ad object, not that it finished loading; IsLoaded tells
  // that.
  return object_ != nullptr;
}

void InterstitialAd::Show() {
  if (object_ && GetState() == static_cast<int>(State::Load)) {
    showLoading_ = true;
    WaitWhileLoading();
  }
  const bool countDown = isEnabledCountDown_;
  showLoading_ = false;
  if (countDown) {
    if (!object_) return;
    // Set before the flag, so that DrawLoading does not count from an earlier start.
    showCountBegin_ = JSystem::CurrentTimeMillis();
    showCountDown_ = true;
    while (JSystem::CurrentTimeMillis() - showCountBegin_ < COUNTDOWN_MILISECOND) {
      JThread::Sleep(POLL_MS);
    }
    showCountDown_ = false;
  }
  // Asked again, since the ad may have been disposed of during the countdown.
  if (!object_) return;
  AdMobPlugin::ShowInterstitialAd(object_);
  while (object_ && GetState() == static_cast<int>(State::Show)) JThread::Sleep(POLL_MS);
  Dispose();
}

void InterstitialAd::Dispose() {
  showLoading_ = false;
  showCountDown_ = false;
  object_ = nullptr;
}

void InterstitialAd::DrawLoading(Graphics& g) {
  const bool countDown = isEnabledCountDown_ && showCountDown_;
  const bool loading = !countDown && showLoading_;
  if (!countDown && !loading) return;

  const auto app = ui::IApplication::GetCurrentApp();
  const auto canvas = ui::Canvas::GetInstance(false);
  if (!app || !canvas) return;
  const float s = app->GetScaleRatio();
  // The ratio is a percentage: 640 canvas pixels at 200 are 320 drawing units.
  const int w = ToInt(canvas->GetWidth() * 100 / s);
  const int h = ToInt(canvas->GetHeight() * 100 / s);
  const int64_t now = JSystem::CurrentTimeMillis();

  g.Scale(s);
  g.PushFont(countDown ? 9 : 10);
  Finally restore([&] {
    g.PopFont();
    g.Scale(s);
  });
  try {
    if (countDown) {
      // Whole seconds left out of 4000 ms: 1500 ms in, 2500 / 1000 shows 2, and from just past
      // 3000 ms it shows 0. The lower bound keeps a late frame from showing a negative number.
      const int n = static_cast<int>(std::max<int64_t>(0, (showCountBegin_ - now + 4000) / 1000));
      const String text = Language::LT("広告まで <0>秒", n);
      const int tw = g.StringWidth(text);
      int bottom = h;
      if (const auto manager = canvas->GetSurfaceManager()) {
        const auto& surfaces = manager->GetSurfaceList();
        if (surfaces && !surfaces.IsEmpty()) {
          const auto& first = surfaces.ElementAt(0);
          bottom = ToInt((first->GetY() + first->GetHeight()) * 100 / s);
        }
      }
      // The box reaches 10 units past the right edge, while the text ends 5 short of it: with w
      // 320 and tw 80, the box spans 230 to 330 and the text 235 to 315.
      const int x = w - (tw + 20) + 10;
      const int y = bottom - 17 - 5;
      g.FillRect(x, y, tw + 20, 17, TRANSLUCENT_BLACK);
      g.DrawRect2(x, y, tw + 20, 17, Graphics::WHITE);
      g.DrawString(text, x + 5, y + 4, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
    } else {
      const String base = Language::LT("広告読み込み中");
      // Measured with all three dots, so that the box and the start of the text stay still while
      // the dots change.
      const int tw = g.StringWidth(base + "...");
      const int u = g.GetFont().GetHeight();
      // Runs through 0 to 3 dots every 800 ms: at 1400, 1400 / 200 is 7, and 7 % 4 gives 3 dots.
      const String text = base + String(u'.', static_cast<int>(now / DOT_STEP_MS % 4));
      const int x = w / 2 - tw / 2;
      const int y = h / 2 - u / 2;
      g.FillRect(x - 12, y - 2, tw + 24, u + 4, TRANSLUCENT_BLACK);
      g.DrawRect2(x - 13, y - 3, tw + 26, u + 6, Graphics::WHITE);
      g.DrawString(text, x, y, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
    }
  } catch (const Exception& e) {
    // A notice that cannot be drawn is left out.
    util::Log::Info("InterstitialAd: the notice could not be drawn", e);
  }
}

}  // namespace pivra::morla::ad
