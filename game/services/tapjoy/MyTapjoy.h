#pragma once

#include "game/services/tapjoy/Tapjoy.h"

namespace quilmar::system::tapjoy {

// The game's offerwall, with its one placement name.
class MyTapjoy final : public ui::Tapjoy {
 public:
  static constexpr const char* SDK_KEY = "";
  static constexpr const char* OFFEREALL_NAME = "GetFreeTicket";

  MyTapjoy() : Tapjoy(SDK_KEY, OFFEREALL_NAME, true) {}

  // The offerwall, made on the first call when there is none yet; it lives as long as the program.
  static Ptr<Tapjoy> GetInstance();
};

}  // namespace quilmar::system::tapjoy
