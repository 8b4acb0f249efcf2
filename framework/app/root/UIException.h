#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// An error of the user-interface layer.
class UIException : public Exception {
 public:
  static constexpr int UNDEFINED = 0;
  static constexpr int ILLEGAL_STATE = 1;
  static constexpr int NO_RESOURCES = 2;
  static constexpr int BUSY_RESOURCE = 3;
  static constexpr int UNSUPPORTED_FORMAT = 4;

  using Exception::Exception;
  const char* TypeName() const override { return "UIException"; }

  // No raiser records a status.
  int GetStatus() const { return -1; }
};

}  // namespace pivra::morla::ui
