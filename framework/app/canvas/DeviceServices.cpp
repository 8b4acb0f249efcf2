// The browser, the stores, text entry, vibration and the ad banner.
#include <regex>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/BrowserLink.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/device/MorlaUtil.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/language/Language.h"
#include "framework/services/ads/AdMobPlugin.h"
#include "framework/services/ads/AdMobView.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using native::PivraPlugin;
using system::appli::GameAppli;
using util::Language;

constexpr int64_t SHORT_VIBRATION_MS = 100;

// The first group of the pattern; absent without a match.
String Capture(const String& text, const std::string& pattern) {
  // The match holds iterators into this string, so it needs a name and must outlive the reading of
  // the group.
  const std::string utf8 = text.Utf8();
  std::smatch match;
  return std::regex_search(utf8, match, std::regex(pattern)) ? String(match.str(1)) : nullptr;
}

// The edition in the player's language, or else the first that is listed.
std::optional<GameAppli> FindIosEdition(const String& package) {
  const auto isPackage = [&](const String& name) {
    // Case doesn't matter, and an absent name matches nothing.
    return name && name.ToLower() == package.ToLower();
  };
  std::optional<GameAppli> found;
  for (const GameAppli& game : system::PivraBase::GetInstance()->GetAppList(false, false)) {
    // An edition without an App Store id can't be linked to, so it is passed over. The package may
    // be either its Android or its iOS name.
    if (game.IOSId.IsNullOrEmpty() || !(isPackage(game.AndPkg) || isPackage(game.IOSPkg))) continue;
    // Only Japanese or not Japanese is compared, so a player with any other language gets the
    // first edition that isn't "ja".
    if ((game.Language_ == "ja") == Language::Japanese()) return game;
    if (!found) found = game;
  }
  return found;
}

// Japanese editions take the "jp/" path: id 123 gives "jp/app/id123?mt=8", and other editions give
// "app/id123?mt=8".
String AppStoreLink(const String& package) {
  if (const std::optional<GameAppli> game = FindIosEdition(package)) {
    return Canvas::PageOn(
        "appstore.url", (game->Language_ == "ja" ? "jp/app/id" : "app/id") + game->IOSId + "?mt=8");
  }
  // Only a debug build says why there is no link; otherwise the absent result just makes
  // OpenBrowser return false.
  if (Config::DEBUG) {
    Dialog dialog(Dialog::DIALOG_ERROR, "OpenBrowser");
    dialog.SetText(
        "ﾊﾟｯｹｰｼﾞ「" + package +
        "」からAppleIdへの変換に失敗しました。\n共有DBに登録されているか確認してください。");
    dialog.Show();
  }
  return nullptr;
}

// The link as this target's store has it; absent when it has no such page.
String LinkForTarget(String url) {
  if (Config::Platform() == common::cfg::Platforms::Android && Config::JUMP_TO_PLAY_STORE &&
      url == Config::URL_SITE) {
    url = Canvas::PageOn("store.url", "store/apps/details?id=" + PivraPlugin::GetPackageName());
  }
  if (Config::APPLI_TYPE != Config::APPLITYPE_IPHONE || !system::PivraBase::GetInstance())
    return url;
  // The capture ends at the first character that can't be part of a package name, which cuts off
  // further parameters. A link that isn't to the market captures nothing and is returned
  // unchanged.
  const String package = Capture(url, R"(market://details\?id=([a-zA-Z0-9_.]+))");
  return package ? AppStoreLink(package) : url;
}

String AdUnitId() {
  // Without an "@" the setting is one id for all languages. With it, the id follows its language
  // mark: from "@ja AAA @en BBB" a Japanese player gets AAA and others get BBB.
  if (!Config::AD_UNIT_ID.Contains(u'@')) return Config::AD_UNIT_ID;
  return Capture(Config::AD_UNIT_ID,
                 std::string(Language::Japanese() ? "@ja" : "@en") + R"(\s+([^\s@]+))")
      .OrEmpty();
}

// A banner stays where it was made, so it has to be made anew when the screen's height changes.
bool IsBannerMisplaced() {
  if (Config::APPLI_TYPE != Config::APPLITYPE_ANDROID ||
      !util::MorlaUtil::CheckMorlaVersion("2018.1.0"))
    return false;
  const String height = PivraPlugin::GetParam("ADMOB_SCREEN_HEIGHT");
  // An empty height means that nothing is known about the banner, which then counts as well
  // placed.
  return !height.IsNullOrEmpty() &&
         java::lang::JInteger::ParseInt(height) != context::ScreenHeight();
}

}  // namespace

// Absent when the host setting is empty. The slash is added only when the host doesn't end in one,
// so the path is given without a leading slash.
String Canvas::PageOn(const char* hostSetting, const String& path) {
  const String host = platform::Machine::Current().settings().GetString(hostSetting);
  if (host.IsEmpty()) return nullptr;
  return host + (host.EndsWith("/") ? "" : "/") + path;
}

bool Canvas::OpenBrowser(const String& url) {
  try {
    const String link = LinkForTarget(url);
    if (!link) return false;
    return IApplication::RunOnUiThread([&] {
      // Set on the UI thread just before the link is opened, so the flag is already up when the
      // browser comes.
      if (Config::MORLA_EDITOR) IApplication::GetCurrentApp()->openBrowsing_ = true;
      return OpenBrowserLink(link);
    });
  } catch (const Exception& e) {
    util::Log::Info("ブラウザの起動に失敗しました。" + url, e);
    return false;
  }
}

bool Canvas::JumpReview() {
  return OpenBrowser(PageOn("review.url", String("?gid=") + Config::PID +
                                              (Language::Japanese() ? "&lh=ja" : "&lh=en") +
                                              "&action=write-review"));
}

String Canvas::ImeOnBlock(const String& text, int displayMode, int inputMode) {
  return PivraPlugin::ImeOnBlock(text, displayMode, inputMode);
}

void Canvas::Vibrator(bool flag) {
  // False does nothing here; it doesn't stop a vibration that is running.
  if (flag) Vibrator(SHORT_VIBRATION_MS);
}

// A pattern starts with a pause, so the 0 makes the vibration begin at once and last ms.
void Canvas::Vibrator(int64_t ms) { Vibrator(Array<int64_t>{0, ms}); }
void Canvas::Vibrator(const Array<int64_t>& pattern) { PivraPlugin::Vibrator(pattern); }

bool Canvas::UpdateAdMobView() {
  // One change at a time: while a step is waiting or running, further calls return false and leave
  // the banner as it is.
  if (updateAdMobViewRun_ || !IApplication::GetReadyAd() || Config::MORLA_EDITOR) return false;
  const auto change = [this](std::function<void()> step, bool wait) {
    // Raised here and not in the posted step, so that a call made before the step runs is turned
    // away too. Finally lowers it even when the step throws; otherwise the banner could never
    // change again.
    updateAdMobViewRun_ = true;
    IApplication::RunOnUiThread(
        [this, step] {
          Finally done([&] { updateAdMobViewRun_ = false; });
          step();
        },
        wait);
  };
  const auto remove = [this] { RemoveAdMobView(); };
  const auto create = [this] {
    const Object view =
        native::AdMobPlugin::CreateAdMobView(Config::AD_SIZE, AdUnitId(), Config::AD_LOCATION);
    // When no view was made, admobView_ stays empty, and a later call tries again.
    if (view) admobView_ = MakeRef<ad::AdMobView>(view);
  };

  // Waits for the removal, because the comparison below must find admobView_ empty to go on and
  // create the new banner in the same call.
  if (Config::ADMOB_ENABLE && admobView_ && IsBannerMisplaced()) change(remove, true);
  // Wanted and present, or neither: nothing to do.
  if (Config::ADMOB_ENABLE == static_cast<bool>(admobView_)) return false;
  if (admobView_) {
    change(remove, false);
  } else {
    change(create, false);
  }
  return true;
}

void Canvas::RemoveAdMobView() {
  // The field is emptied before Dispose runs, so a second call finds nothing to dispose of.
  if (admobView_) std::exchange(admobView_, nullptr)->Dispose();
}

}  // namespace pivra::morla::ui
