#pragma once

#include "framework/app/form/FormBase.h"

namespace quilmar::form {

class GameForm final : public pivra::morla::form::FormBase {
 public:
  // The town screen's build mode.
  static constexpr int STATE_BUILD = 1;

  GameForm();
  String GetTypeName() const override { return "Game"; }

  int state_ = 0;
};

}  // namespace quilmar::form
