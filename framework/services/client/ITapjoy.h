#pragma once

namespace pivra::morla::system::tapjoy::ui {

// The offerwall as the service client sees it: it only asks it to fetch the player's balance.
class ITapjoy {
 public:
  virtual ~ITapjoy() = default;
  virtual void CallBalance() = 0;
};

}  // namespace pivra::morla::system::tapjoy::ui
