#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::system::appli {

// One game on the maker's list, with what each store knows it by. A date of -1 means that
// the game is not out there.
struct GameAppli {
  int Pid = 0;
  String Language_;
  String Name;
  String AndPkg;
  int AndPrice = 0;
  int AndDate = -1;
  String IOSPkg;
  String IOSId;
  int IOSPrice = 0;
  int IOSDate = -1;

  bool IsReleaseAndroid() const { return AndDate != -1; }
  bool IsReleaseIOS() const { return IOSDate != -1; }
};

}  // namespace pivra::morla::system::appli
