// The maker's companion app, named by the installation's settings.
#include "framework/services/client/PivraClub.h"

#include "framework/language/Language.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::system {
namespace {

String SettingOf(const char* name) {
  return String(platform::Machine::Current().settings().GetString(name));
}

}  // namespace

const util::SecureString& PivraClub::PACKAGE_NAME() {
  static const util::SecureString name(SettingOf("club.package"));
  return name;
}

const util::SecureString& PivraClub::CLASS_NAME() {
  static const util::SecureString name(String(PACKAGE_NAME()) + ".Main");
  return name;
}

const util::SecureString& PivraClub::LOBI_CLASS_NAME() {
  static const util::SecureString name(String(PACKAGE_NAME()) + ".LobiMain");
  return name;
}

const String& PivraClub::SITE_URL() {
  static const String url = [] {
    const String japanese = SettingOf("club.site_url_ja");
    return util::Language::Japanese() && !japanese.IsEmpty() ? japanese
                                                             : SettingOf("club.site_url");
  }();
  return url;
}

bool PivraClub::FinishActivity() { return native::PivraPlugin::ClosePivraClub(); }

}  // namespace pivra::morla::system
