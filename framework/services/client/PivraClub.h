#pragma once

#include "framework/foundation/Core.h"
#include "framework/storage/masked/SecureString.h"

namespace pivra::morla::system {

// The maker's companion app: its names, the page that introduces it, and closing its screen. The
// installation's settings name the package ("club.package") and the page ("club.site_url", and
// "club.site_url_en" for every language but Japanese); all are read once, when first asked for.
class PivraClub {
 public:
  static constexpr const char* APP_NAME = "ピヴラクラブ";
  static constexpr const char* PACKAGE_SETTING = "club.package";
  static constexpr const char* SITE_SETTING = "club.site_url";
  static constexpr const char* SITE_SETTING_EN = "club.site_url_en";

  struct Names {
    util::SecureString PACKAGE_NAME;
    util::SecureString CLASS_NAME;       // the app's main screen
    util::SecureString LOBI_CLASS_NAME;  // the screen that takes chat and ranking requests
    String SITE_URL;                     // empty when the settings name no page
  };
  static const Names& Get();
  static String PACKAGE_NAME() { return Get().PACKAGE_NAME; }
  static String CLASS_NAME() { return Get().CLASS_NAME; }
  static String LOBI_CLASS_NAME() { return Get().LOBI_CLASS_NAME; }
  static String SITE_URL() { return Get().SITE_URL; }

  // Whether a screen of the app was open to close.
  static bool FinishActivity();
};

}  // namespace pivra::morla::system
