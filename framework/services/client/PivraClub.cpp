/*
 * Builds the companion app's names inside a function-local static, so the first Get() fixes them
 * for the rest of the run and the header's accessors all read that one object. Closing the app's
 * screen is handed straight to the native plugin.
 */
#include "framework/services/client/PivraClub.h"

#include "framework/language/Language.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::system {

const PivraClub::Names& PivraClub::Get() {
  static const Names names = [] {
    const platform::Settings& settings = platform::Machine::Current().settings();
    const String package(settings.GetString(PACKAGE_SETTING));
    // The language is looked at only here, so switching it later keeps the page already chosen.
    const String site(util::Language::Japanese() ? settings.GetString(SITE_SETTING)
                                                 : settings.GetString(SITE_SETTING_EN));
    return Names{package, package + ".Main", package + ".LobiMain", site.Trim()};
  }();
  return names;
}

bool PivraClub::FinishActivity() { return native::PivraPlugin::ClosePivraClub(); }

}  // namespace pivra::morla::system
