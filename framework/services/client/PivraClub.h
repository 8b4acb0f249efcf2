#pragma once

#include "framework/foundation/Core.h"
#include "framework/storage/masked/SecureString.h"

namespace pivra::morla::system {

// The maker's companion app: its names, the page that tells of it, and closing its screen. The
// package and the pages are settings ("club.package", "club.site_url" and, for Japanese,
// "club.site_url_ja"); without them the app is named by nothing and no page opens.
class PivraClub {
 public:
  static inline const String APP_NAME = "ピヴラクラブ";
  // Masked, as the other names of the maker's services are.
  static const util::SecureString& PACKAGE_NAME();
  static const util::SecureString& CLASS_NAME();
  static const util::SecureString& LOBI_CLASS_NAME();
  // The guide page in the language in use when it was first asked for.
  static const String& SITE_URL();

  // Closes the companion app's screen through the platform; true when it did.
  static bool FinishActivity();
};

}  // namespace pivra::morla::system
